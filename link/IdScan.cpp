/*
 * Finds which bus IDs answer and records each one in the link's per-ID tables. ScanIds clears the
 * tables, cuts the range to 1..254, sets each baud shift in turn and calls ProbeId for every ID.
 * ProbeId dispatches on the transport. Over RS-485 the query frame from BuildProbeFrame is written
 * and the answer is checked by IsProbeAnswer. Over the radio a one-register function-4 read goes
 * through SendRequest. Each probe gives 0 when found and 1 otherwise.
 */
#include "link/IdScan.h"

#include <algorithm>
#include <string>

#include "common/Wait.h"
#include "link/Modbus.h"

namespace {

constexpr int kProbeAttempts = 2;
constexpr int kBeforeWriteMs = 50;
constexpr int kAnswerWaitMs = 200;
constexpr int32_t kRadioProbeRegister = 40963;  // any input register every model has
constexpr int kAnswerLength = 10;               // through the four product-ID bytes

// Makes up to two attempts, each a 50 ms pause, a write, a 200 ms wait and a read. A failed write
// or read returns 1 at once with no further attempt.
int ProbeSerial(Modbus& link, int32_t id, int32_t baudShift)
{
    Tcomm& port = link.SerialPort;
    BuildProbeFrame(link, id);
    for (int attempt = 0; attempt < kProbeAttempts; ++attempt) {
        DelayMs(kBeforeWriteMs);
        if (port.WriteFrame(link.TxLength) != 0) return 1;
        ++link.TxCount;
        ShowLinkStatus(link, 3, std::to_string(link.TxCount));
        DelayMs(kAnswerWaitMs);
        if (port.ReadNow() != 0) return 1;
        const auto* rx = reinterpret_cast<const uint8_t*>(port.RxBuffer);
        if (IsProbeAnswer(rx, port.RxCount, id)) {
            link.IdFound[id] = id;
            link.IdBaudShift[id] = baudShift;
            // Bytes 6..9 form the ID low byte first: 01 02 00 00 gives 0x0201, which is 513.
            link.IdProductId[id] = static_cast<int32_t>(static_cast<uint32_t>(rx[6]) | static_cast<uint32_t>(rx[7]) << 8 |
                                                        static_cast<uint32_t>(rx[8]) << 16 | static_cast<uint32_t>(rx[9]) << 24);
            return 0;
        }
    }
    return 1;
}

// Leaves CurrentSlaveId set to the probed ID afterwards.
int ProbeRadio(Modbus& link, int32_t id, int32_t baudShift)
{
    link.CurrentSlaveId = static_cast<uint8_t>(id);
    if (SendRequest(link, kRadioProbeRegister, 1, 4) != 0) return 1;
    // Counts as an answer only when the reply passed its check, echoes the ID and carries function
    // 4.
    if (link.ReplyOk == 1 && link.ReplyFrame[0] == id && link.ReplyFrame[1] == 4) {
        link.IdFound[id] = id;
        link.IdBaudShift[id] = baudShift;
        return 0;
    }
    return 1;
}

}  // namespace

void BuildProbeFrame(Modbus& link, int32_t id)
{
    uint8_t* f = link.SerialPort.TxFrame;
    f[0] = static_cast<uint8_t>(id);
    f[1] = 0x00;
    f[2] = 0xFF;  // the tool's own address
    f[3] = 0xFF;
    f[4] = 0x01;  // one byte follows: the command
    f[5] = 0x00;  // product-ID query
    // The CRC covers the six bytes before it and is stored low byte first.
    const uint16_t crc = Crc16Modbus(f, 6);
    f[6] = static_cast<uint8_t>(crc & 0xFF);
    f[7] = static_cast<uint8_t>(crc >> 8);
    link.TxLength = 8;
}

bool IsProbeAnswer(const uint8_t* bytes, int32_t count, int32_t id)
{
    // Fewer than 10 bytes cannot hold the four product-ID bytes.
    if (count < kAnswerLength) return false;
    return bytes[0] == 0xFF && bytes[1] == 0xFF && bytes[2] == static_cast<uint8_t>(id) && bytes[4] == 0x05 &&
           bytes[5] == 0x00;
}

int ProbeId(Modbus& link, int32_t id, int32_t baudShift)
{
    ShowLinkStatus(link, 0, "ID: " + std::to_string(id));
    // The tables hold one entry per 8-bit ID.
    if (id < 0 || id >= Modbus::kIds) return 1;
    if (link.TransportMode == 1) return ProbeSerial(link, id, baudShift);
    if (link.TransportMode == 3) return ProbeRadio(link, id, baudShift);
    return 1;
}

int ScanIds(Modbus& link)
{
    for (int i = 0; i < Modbus::kIds; ++i) {
        link.IdFound[i] = 0;
        link.IdBaudShift[i] = 0;
        link.IdProductId[i] = 0;
        // Run mode is reset to 1, not 0.
        link.IdRunMode[i] = 1;
        link.IdSpare[i] = 0;
    }
    // 0 is the broadcast address and 255 no bus ID: neither is ever probed.
    const int32_t first = std::max(link.ScanFirstId, kScanIdMin);
    const int32_t last = std::min(link.ScanLastId, kScanIdMax);
    // With the defaults ScanFirstId 0 and ScanLastId 32 the range is 1..32; a first above last
    // probes nothing.
    auto probeRange = [&](int32_t shift) {
        for (int32_t id = first; id <= last; ++id) ProbeId(link, id, shift);
    };
    if (link.TransportMode == 1) {
        // The whole range is probed at each shift, so an ID answering at several shifts keeps the
        // last one in IdBaudShift.
        for (int32_t shift = 1; shift <= 3; ++shift) {
            SetBaudShift(link, shift);
            probeRange(shift);
        }
    } else if (link.TransportMode == 3) {
        SetBaudShift(link, 3);
        probeRange(3);
    }
    // Always 1; the tables carry the outcome.
    return 1;
}
