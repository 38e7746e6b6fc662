#include "link/AutoId.h"

#include <cstring>

#include "common/Wait.h"
#include "link/Crc.h"
#include "link/Modbus.h"
#include "vcl/Clock.h"
#include "vcl/Forms.h"

namespace {

constexpr uint8_t kQueryHead[4] = {0x55, 0xAA, 0xAC, 0x0F};

void PumpMessages() {
  if (vcl::Application) vcl::Application->ProcessMessages();
}

// The slot holding exactly these 16 bytes, the first empty slot when none does (-1 when full).
int32_t SlotFor(const Modbus& link, const uint8_t* serial) {
  for (int32_t i = 0; i < kAutoIdSlots; ++i) {
    const char* slot = link.AutoIdSerial[i];
    if (slot[0] == '\0') return i;
    if (std::memcmp(slot, serial, kAutoIdSerialBytes) == 0) return -2;
  }
  return -1;
}

}  // namespace

int ClearSerialTable(Modbus& link) {
  std::memset(link.AutoIdTarget, 0, sizeof link.AutoIdTarget);
  std::memset(link.AutoIdSerial, 0, sizeof link.AutoIdSerial);
  link.AutoIdCount = 0;
  return 0;
}

int BroadcastSerialQuery(Modbus& link) {
  uint8_t* tx = link.SerialPort.TxFrame;
  std::memcpy(tx, kQueryHead, sizeof kQueryHead);
  const uint16_t crc = Crc16Modbus(tx, 4);
  tx[4] = static_cast<uint8_t>(crc & 0xFF);
  tx[5] = static_cast<uint8_t>(crc >> 8);
  link.TxLength = kAutoIdQueryLength;
  if (link.SerialPort.WriteFrame(kAutoIdQueryLength) != 0) return 1;
  LogTxFrame(link);
  return 0;
}

bool IsSerialAnswer(const uint8_t* bytes) {
  if (bytes[0] != 0x55 || bytes[1] != 0xAA) return false;
  const uint16_t crc = Crc16Modbus(bytes, kAutoIdAnswerLength - 2);
  return bytes[18] == (crc & 0xFF) && bytes[19] == (crc >> 8);
}

void TakeSerialAnswers(Modbus& link, const uint8_t* bytes, int32_t count) {
  // Every position is looked at, whatever was found before it: the search never reads past
  // `count` and copies only the 16 serial bytes of a valid answer into its slot.
  for (int32_t p = 0; p + kAutoIdAnswerLength <= count; ++p) {
    const uint8_t* answer = bytes + p;
    if (!IsSerialAnswer(answer)) continue;
    const uint8_t* serial = answer + 2;
    if (serial[0] == 0) continue;  // would read as an empty slot
    const int32_t slot = SlotFor(link, serial);
    if (slot < 0) continue;  // known already, or the table is full
    std::memcpy(link.AutoIdSerial[slot], serial, kAutoIdSerialBytes);
    link.AutoIdSerial[slot][kAutoIdSerialBytes] = '\0';
    ++link.AutoIdCount;
  }
}

int CollectSerialReplies(Modbus& link) {
  DelayMs(kAutoIdCollectMs);
  PumpMessages();
  Tcomm& port = link.SerialPort;
  if (port.ReadNow() != 0) return -1;
  LogRxFrame(link);
  if (port.RxCount <= 0) return 0;
  const int32_t count = port.RxCount < Tcomm::kRxBufferSize ? port.RxCount : Tcomm::kRxBufferSize;
  TakeSerialAnswers(link, reinterpret_cast<const uint8_t*>(port.RxBuffer), count);
  return 0;
}

int AssignIdsBySerial(Modbus& link) {
  Tcomm& port = link.SerialPort;
  for (int32_t i = 0; i < kAutoIdSlots; ++i) {
    link.AutoIdDone[i] = 0;
    const int32_t target = link.AutoIdTarget[i];
    if (target < kAutoIdMinTarget || target > kAutoIdMaxTarget) continue;
    const auto id = static_cast<uint8_t>(target & 0xFF);
    uint8_t* tx = port.TxFrame;
    tx[0] = 0xAA;
    tx[1] = 0x55;
    tx[2] = id;
    std::memcpy(tx + 3, link.AutoIdSerial[i], kAutoIdSerialBytes);
    tx[19] = 0x55;
    tx[20] = id;
    link.TxLength = kAutoIdAssignLength;
    for (int32_t attempt = 0; attempt < kAutoIdAssignAttempts; ++attempt) {
      // Only an answer to this frame counts: an acknowledgement that came after its 200 ms (of this
      // slot or of the one before) must not count for this frame or for the next inverter.
      port.PurgeInput();
      if (port.WriteFrame(kAutoIdAssignLength) != 0) return 1;
      LogTxFrame(link);
      vcl::GetClock().SleepMs(kAutoIdAckWaitMs);
      if (port.ReadNow() != 0) return 1;
      LogRxFrame(link);
      const auto* rx = reinterpret_cast<const uint8_t*>(port.RxBuffer);
      if (port.RxCount >= 3 && rx[0] == 0xAA && rx[1] == 0x55 && rx[2] == id) {
        link.AutoIdDone[i] = 1;
        break;
      }
      link.AutoIdDone[i] = 0;
      vcl::GetClock().SleepMs(kAutoIdRetryPauseMs);
    }
  }
  return 0;
}
