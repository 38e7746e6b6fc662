/*
 * Builds requests in the port's TxFrame and runs them through ExchangeRequest over the transport
 * that TransportMode names (1 to 3). BuildRequest writes the six-byte header. Serial modes add a
 * CRC for 8 bytes; mode 3 appends the radio frequency, 0xFF and a CRC for 13 bytes and also writes
 * them as the "rf tx" hex TextLine. The send functions exchange whatever BuildRequest last left in
 * TxFrame and TxLength, so building must precede each exchange.
 */
#include "link/Modbus.h"

#include <cstdio>
#include <exception>

#include "common/LogView.h"
#include "vcl/Clock.h"
#include "vcl/Forms.h"

namespace {

constexpr int kRetryPauseMs = 1000;
constexpr int kAttemptPauseMs = 200;

void Pump()
{
    if (vcl::Application) vcl::Application->ProcessMessages();
}

bool KnownTransport(const Modbus& link)
{
    return link.TransportMode >= 1 && link.TransportMode <= 3;
}

}  // namespace

void BuildRequest(Modbus& link, int32_t reg, int32_t value, int32_t functionCode)
{
    uint8_t* f = link.SerialPort.TxFrame;
    // Register numbers start at 1, so register 40 goes out as address 0x0027.
    const uint16_t address = static_cast<uint16_t>(reg - 1);  // register 0 gives 0xFFFF
    const uint16_t word = static_cast<uint16_t>(value);
    f[0] = link.CurrentSlaveId;
    f[1] = static_cast<uint8_t>(functionCode);
    f[2] = static_cast<uint8_t>(address >> 8);
    f[3] = static_cast<uint8_t>(address & 0xFF);
    f[4] = static_cast<uint8_t>(word >> 8);
    f[5] = static_cast<uint8_t>(word & 0xFF);
    if (link.TransportMode != 3) {
        const uint16_t crc = Crc16Modbus(f, 6);
        f[6] = static_cast<uint8_t>(crc & 0xFF);
        f[7] = static_cast<uint8_t>(crc >> 8);
        link.TxLength = 8;
        return;
    }
    // The frequency goes big-endian: for example, 900000000 Hz becomes 35 A4 E9 00.
    const uint32_t hz = static_cast<uint32_t>(link.RadioFreq);
    f[6] = static_cast<uint8_t>(hz >> 24);
    f[7] = static_cast<uint8_t>(hz >> 16);
    f[8] = static_cast<uint8_t>(hz >> 8);
    f[9] = static_cast<uint8_t>(hz);
    f[10] = 0xFF;
    const uint16_t crc = Crc16Modbus(f, 11);
    f[11] = static_cast<uint8_t>(crc & 0xFF);
    f[12] = static_cast<uint8_t>(crc >> 8);
    link.TxLength = 13;
    std::string text = "rf tx ";
    char hex[3];
    // Thirteen bytes give 26 hex digits after "rf tx "; hex holds two digits plus the terminator.
    for (int i = 0; i < 13; ++i) {
        std::snprintf(hex, sizeof hex, "%02X", f[i]);
        text += hex;
    }
    link.SerialPort.TextLine = text;
}

int SendRequest(Modbus& link, int32_t reg, int32_t value, int32_t functionCode)
{
    if (!KnownTransport(link)) {
        // Nothing is exchanged; the previous reply must not pass for this request's.
        ClearReply(link);
        return 0;
    }
    BuildRequest(link, reg, value, functionCode);
    int result = 0;
    if (link.TransportMode == 1) {
        try {
            result = ExchangeRequest(link);
        } catch (...) {
            // A port error mid-exchange: give the device a moment, then one more try.
            vcl::GetClock().SleepMs(kRetryPauseMs);
            try {
                result = ExchangeRequest(link);
            } catch (...) {
                return 1;
            }
        }
    } else {
        result = ExchangeRequest(link);
    }
    // Messages are pumped only after an exchange that succeeded.
    if (result != 0) return 1;
    Pump();
    return 0;
}

int SendRequestRetry(Modbus& link, int32_t reg, int32_t value, int32_t functionCode, int32_t attempts)
{
    // Unlike SendRequest, an unknown transport counts as a failure here.
    if (!KnownTransport(link)) {
        ClearReply(link);
        return 1;
    }
    BuildRequest(link, reg, value, functionCode);
    // When attempts is 0 or less, nothing is sent and the result is 1.
    for (int32_t i = 0; i < attempts; ++i) {
        try {
            if (ExchangeRequest(link) != 0) return 1;
        } catch (...) {
            return 1;
        }
        // The reply must have passed its check and must carry the function code that was asked
        // for. An exception reply carries fc|0x80 instead, so it is retried.
        if (link.ReplyOk == 1 && link.ReplyFrame[1] == static_cast<uint8_t>(functionCode)) return 0;
        vcl::GetClock().SleepMs(kAttemptPauseMs);
        Pump();
    }
    return 1;
}

int WriteLongRegister(Modbus& link, int32_t reg, int32_t value)
{
    if (link.TransportMode == 3) {
        // The dongle's frame has room for a 6-byte request only; sending its text line would
        // repeat the previous request instead of this write. Nothing is sent, and it is said.
        ClearReply(link);
        LogEvent(link.Window.EventLog, kLongWriteOverRadioText);
        return 1;
    }
    uint8_t* f = link.SerialPort.TxFrame;
    const uint16_t address = static_cast<uint16_t>(reg - 1);
    // The value fills two registers (quantity 2, byte count 4) high word first, so 0x00012345 goes
    // out as 00 01 23 45.
    const uint32_t v = static_cast<uint32_t>(value);
    f[0] = link.CurrentSlaveId;
    f[1] = 0x10;
    f[2] = static_cast<uint8_t>(address >> 8);
    f[3] = static_cast<uint8_t>(address & 0xFF);
    f[4] = 0x00;
    f[5] = 0x02;
    f[6] = 0x04;
    f[7] = static_cast<uint8_t>(v >> 24);
    f[8] = static_cast<uint8_t>(v >> 16);
    f[9] = static_cast<uint8_t>(v >> 8);
    f[10] = static_cast<uint8_t>(v);
    const uint16_t crc = Crc16Modbus(f, 11);
    f[11] = static_cast<uint8_t>(crc & 0xFF);
    f[12] = static_cast<uint8_t>(crc >> 8);
    link.TxLength = 13;
    return ExchangeRequest(link) != 0 ? 1 : 0;
}
