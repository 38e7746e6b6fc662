/*
 * Builds and checks frames of the older STX protocol. A request is written into the Modbus link's
 * TxFrame, its CRC is taken through the Modbus overload of Crc16Stx, and the frame is handed to
 * ExchangeRequest. CheckStxReply tests the STX and ETX ends of a reply and compares its CRC, low
 * byte first.
 */
#include "link/StxFrame.h"

#include "link/Modbus.h"
#include "vcl/Forms.h"

namespace {

constexpr uint8_t kStx = 0x02;
constexpr uint8_t kEnq = 0x05;
constexpr uint8_t kEtx = 0x03;
constexpr int32_t kRequestLength = 9;

}  // namespace

uint16_t Crc16Stx(const uint8_t* bytes, int32_t first, int32_t last)
{
    uint16_t crc = 0;
    // A null buffer or a negative start gives 0, and so does a last below first, since the loop
    // then never runs.
    if (bytes == nullptr || first < 0) return crc;
    for (int32_t i = first; i <= last; ++i) {
        crc ^= bytes[i];
        // One step per bit: shift right, and XOR with 0xA001 when the bit shifted out was 1.
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1u) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001u) : static_cast<uint16_t>(crc >> 1);
    }
    return crc;
}

uint16_t Crc16Stx(const Modbus& link, int32_t first, int32_t last)
{
    // Clamping keeps the read inside TxFrame: a last of 600 becomes 511.
    if (last >= Tcomm::kTxFrameSize) last = Tcomm::kTxFrameSize - 1;
    return Crc16Stx(link.SerialPort.TxFrame, first, last);
}

bool IsStxRequest(const uint8_t* bytes, int32_t length)
{
    return bytes != nullptr && length == kRequestLength && bytes[0] == kStx && bytes[1] == kEnq &&
           bytes[kRequestLength - 1] == kEtx;
}

bool IsStxFrame(const uint8_t* bytes, int32_t length)
{
    return bytes != nullptr && length >= 2 && bytes[0] == kStx && bytes[length - 1] == kEtx;
}

int CheckStxReply(const uint8_t* bytes, int32_t length)
{
    // STX, at least one byte under the CRC, the CRC and ETX.
    if (length < 5 || !IsStxFrame(bytes, length)) return 0;
    // For a 10-byte reply the CRC covers bytes 1 to 6, sits in bytes 7 (low) and 8 (high), and
    // byte 9 is ETX.
    const uint16_t crc = Crc16Stx(bytes, 1, length - 4);
    return bytes[length - 3] == (crc & 0xFF) && bytes[length - 2] == (crc >> 8) ? 1 : 0;
}

int SendStxRequest(Modbus& link, uint8_t command1, uint8_t command2)
{
    if (link.TransportMode == 3) {
        // The dongle would send the text line of the previous request instead of this frame.
        ClearReply(link);
        return 0;
    }
    uint8_t* f = link.SerialPort.TxFrame;
    f[0] = kStx;
    f[1] = kEnq;
    f[2] = link.CurrentSlaveId;
    f[3] = 0x02;
    f[4] = command1;
    f[5] = command2;
    const uint16_t crc = Crc16Stx(link, 1, 5);
    f[6] = static_cast<uint8_t>(crc & 0xFF);
    f[7] = static_cast<uint8_t>(crc >> 8);
    f[8] = kEtx;
    link.TxLength = kRequestLength;
    if (ExchangeRequest(link) != 0) return 1;
    // Messages are pumped only after a successful exchange, and only when an Application exists.
    if (vcl::Application) vcl::Application->ProcessMessages();
    return 0;
}
