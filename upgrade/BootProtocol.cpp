/*
 * Builds bootloader frames in the engine's FrameBuffer, sends them through the engine's copy of
 * the serial port (or a TCP socket slot) and checks the answers. Every exchange follows one order.
 * A Build function fills FrameBuffer and FrameLength, WriteFrame or WritePort sends them, and
 * ReadPort or ReadAndLog fills EnginePort's RxBuffer and RxCount. Only then do the Check, Answer
 * and Store functions read that buffer. RunExchange and Transact drive that cycle with the delays
 * and retries of a timing row. Results go into the engine's shared device tables (DevProductId,
 * DevSwVersion and the others) and its Tries, Failures and RetryAddress counters.
 */
#include "upgrade/BootProtocol.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/InstallationSettings.h"
#include "common/LogView.h"
#include "common/Wait.h"
#include "link/Crc.h"
#include "link/HvxClient.h"
#include "link/Modbus.h"
#include "upgrade/ImageGrid.h"
#include "vcl/Forms.h"

// BuildFrameRaw writes up to kMaxFrame (528) bytes into FrameBuffer, so the buffer must be exactly
// that long.
static_assert(boot::kMaxFrame == upgradeTool::kFrameBufferSize, "the frame buffer holds the longest frame");

namespace boot {

namespace {

// Attempts, before write, after write, after a miss, discard first.
const Timing kTimings[] = {
    {2, 30, 120, 200, false},     // Version
    {5, 30, 120, 200, false},     // Discovery
    {1, 20, 120, 0, false},       // EnterMode
    {5, 20, 200, 2000, true},     // SelectOne
    {5, 1000, 1000, 2000, true},  // SelectEach: reads every 1000 ms after the write
    {5, 20, 4000, 6000, true},    // BankSelectOne
    {5, 0, 4000, 6000, true},     // BankSelectEach
    {5, 20, 500, 0, true},        // CloseBank
    {5, 20, 200, 0, true},        // Done
    {5, 20, 200, 0, false},       // Progress
    {20, 50, 200, 300, false},    // VersionCheck
};

// Low byte first, as every multi-byte field of the protocol: 0xE000 is written as 00 E0.
void Put16(uint8_t* at, uint16_t v)
{
    at[0] = static_cast<uint8_t>(v);
    at[1] = static_cast<uint8_t>(v >> 8);
}

// Little-endian as well: 0x80000000 is written as 00 00 00 80.
void Put32(uint8_t* at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

bool PortUsable(const upgradeTool& engine)
{
    // The copy shares the link's descriptor: once the link has closed it, the number may already
    // belong to another file.
    return engine.EnginePort.IsOpen() &&
           (!engine.EngineLink || engine.EngineLink->SerialPort.PortHandle == engine.EnginePort.PortHandle);
}

int WritePort(upgradeTool& engine)
{
    if (!PortUsable(engine)) return 1;
    return engine.EnginePort.WriteBuffer(engine.FrameBuffer, engine.FrameLength) != 0 ? 1 : 0;
}

// Clearing RxCount on an unusable port makes later scans of RxBuffer find nothing instead of the
// bytes of an earlier read.
int ReadPort(upgradeTool& engine)
{
    if (!PortUsable(engine)) {
        engine.EnginePort.RxCount = 0;
        return 1;
    }
    return engine.EnginePort.ReadNow() != 0 ? 1 : 0;
}

// Indexes kTimings by the enumerator's value, so the table's eleven rows must stay in the order of
// Exchange.
const Timing& TimingOf(Exchange row)
{
    return kTimings[static_cast<int>(row)];
}

int BuildFrameRaw(upgradeTool& engine, uint16_t destination, uint8_t lengthByte, uint8_t command,
                  const uint8_t* data, int32_t count)
{
    // Six header bytes, count data bytes and two CRC bytes must fit in kMaxFrame, so count may be
    // at most 520. The check happens before anything is written, which leaves the previous frame
    // intact on refusal.
    if (count < 0 || count > kMaxFrame - 8) return 1;
    uint8_t* f = engine.FrameBuffer;
    Put16(f, destination);
    Put16(f + 2, kPcAddress);
    f[4] = lengthByte;
    f[5] = command;
    if (count > 0) std::memcpy(f + 6, data, static_cast<size_t>(count));
    // The CRC covers header and data and follows them low byte first. With count 5 it covers 11
    // bytes, lands at offsets 11 and 12, and FrameLength becomes 13.
    Put16(f + 6 + count, Crc16Modbus(f, 6 + count));
    engine.FrameLength = 8 + count;
    return 0;
}

int BuildFrame(upgradeTool& engine, uint16_t destination, uint8_t command, const uint8_t* data, int32_t count)
{
    // Only the low 8 bits of 1 + count fit the length byte. A 0x20 frame with a 512-byte block has
    // count 520, and 521 & 0xFF gives 9.
    return BuildFrameRaw(engine, destination, static_cast<uint8_t>((1 + count) & 0xFF), command, data, count);
}

namespace {

uint16_t ListedDestination(const upgradeTool& engine, int32_t id)
{
    // IDs inside the table are translated through DevListed. Any other value, such as the group
    // address 0xE000, is used directly as the 16-bit destination.
    return id >= 0 && id < kUpgradeIds ? engine.DevListed[static_cast<size_t>(id)] : static_cast<uint16_t>(id);
}

}  // namespace

int BuildQuery(upgradeTool& engine, int32_t id, uint8_t command)
{
    return BuildFrame(engine, ListedDestination(engine, id), command);
}

int BuildProcessorRequest(upgradeTool& engine, uint16_t destination, uint8_t command, int32_t processor)
{
    const uint8_t p = static_cast<uint8_t>(processor);
    return BuildFrame(engine, destination, command, &p, 1);
}

int BuildEnterBoot(upgradeTool& engine, int32_t id, int mode)
{
    const std::vector<uint8_t>& payload =
        mode == 1 ? Installation().MetaStartMarker : Installation().MetaEndMarker;
    if (payload.size() != static_cast<size_t>(kUnlockLength)) return 1;
    // Any mode other than 1 selects command 0x06 and the end marker.
    return BuildFrame(engine, ListedDestination(engine, id), mode == 1 ? CmdEnterMode1 : CmdEnterMode2,
                      payload.data(), kUnlockLength);
}

int BuildBankSelect(upgradeTool& engine, uint16_t destination, uint32_t startAddress)
{
    // One zero byte, then the start address little-endian, which makes the length byte 6 and the
    // frame 13 bytes.
    uint8_t d[5] = {0x00};
    Put32(d + 1, startAddress);
    return BuildFrame(engine, destination, CmdBankSelect, d, 5);
}

int BuildCloseBank(upgradeTool& engine, uint16_t destination, uint32_t imageLength)
{
    uint8_t d[5] = {0x00};
    Put32(d + 1, imageLength);
    return BuildFrame(engine, destination, CmdCloseBank, d, 5);
}

int BuildDone(upgradeTool& engine, uint16_t destination)
{
    const uint8_t d = 0x00;
    return BuildFrame(engine, destination, CmdDone, &d, 1);
}

int BuildProgress(upgradeTool& engine, int32_t id)
{
    const uint8_t d = 0x00;
    // The destination is the raw ID, not its DevListed entry. The length byte 1 leaves the
    // trailing 0x00 uncounted, matching the extra byte AnnouncedFrameLength adds for 0x90.
    return BuildFrameRaw(engine, static_cast<uint16_t>(id), 1, CmdProgress, &d, 1);
}

int BuildProgramFrame10(upgradeTool& engine, uint32_t address, const uint8_t* data, int32_t n)
{
    // A null data pointer is accepted only with n == 0. The local array holds the largest block.
    if (n < 0 || n > kMaxBlock || (n > 0 && !data)) return 1;
    uint8_t d[4 + kMaxBlock];
    Put32(d, address);
    if (n > 0) std::memcpy(d + 4, data, static_cast<size_t>(n));
    return BuildFrame(engine, kGroupAddress, CmdProgram10, d, 4 + n);
}

int BuildProgramFrame20(upgradeTool& engine, uint32_t address, uint32_t nextAddress, const uint8_t* data, int32_t n)
{
    if (n < 0 || n > kMaxBlock || (n > 0 && !data)) return 1;
    uint8_t d[8 + kMaxBlock];
    Put32(d, address);
    Put32(d + 4, nextAddress);
    if (n > 0) std::memcpy(d + 8, data, static_cast<size_t>(n));
    // With n = 512 the data is 520 bytes, exactly the limit BuildFrameRaw allows.
    return BuildFrame(engine, kGroupAddress, CmdProgram20, d, 8 + n);
}

int Retarget(upgradeTool& engine, int32_t id)
{
    // Only bytes 0 and 1 change and the data stays as built, so the group frame can be sent to
    // each device in turn.
    if (engine.FrameLength < 8) return 1;
    uint8_t* f = engine.FrameBuffer;
    Put16(f, static_cast<uint16_t>(id));
    Put16(f + engine.FrameLength - 2, Crc16Modbus(f, engine.FrameLength - 2));
    return 0;
}

int WriteFrame(upgradeTool& engine, vcl::TRichEdit* log)
{
    if (engine.FrameLength <= 0 || engine.FrameLength > kMaxFrame) return 1;
    LogTxHex(log, engine.FrameBuffer, engine.FrameLength);
    return WritePort(engine);
}

uint32_t Le32(const uint8_t* b)
{
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
           static_cast<uint32_t>(b[3]) << 24;
}

// For example, a 0x16 answer has length byte 6, giving 13 bytes (kVersionAnswer). A progress
// answer has length byte 1, giving 8 bytes plus the uncounted percent, so 9.
int32_t AnnouncedFrameLength(const uint8_t* bytes, int32_t count)
{
    if (count < 6) return 0;
    const uint8_t length = bytes[4];
    const uint8_t command = bytes[5];
    int32_t total = 7 + length;  // 6 header bytes, length - 1 data bytes, 2 CRC bytes
    if (length == 1 && (command == CmdProgress || command == (CmdHwVersion | kRefused) ||
                        command == (CmdSwVersion | kRefused)))
        ++total;
    return total;
}

}  // namespace boot

using namespace boot;

namespace {

const uint8_t* Rx(const upgradeTool& engine)
{
    return reinterpret_cast<const uint8_t*>(engine.EnginePort.RxBuffer);
}

// The caller must pass frameLength of at least 2. The last two bytes must equal the CRC of the
// rest, low byte first.
bool CrcAt(const uint8_t* b, int32_t frameLength)
{
    const uint16_t crc = Crc16Modbus(b, frameLength - 2);
    return b[frameLength - 2] == static_cast<uint8_t>(crc) && b[frameLength - 1] == static_cast<uint8_t>(crc >> 8);
}

// The first offset from which a frame of `frameLength` bytes has FF FF, the ID and a valid CRC, and
// which `accept` takes; -1 when none.
template <class Accept>
int32_t ScanFor(const upgradeTool& engine, int32_t id, bool id16, int32_t frameLength, Accept accept)
{
    const uint8_t* b = Rx(engine);
    const int32_t count = engine.EnginePort.RxCount;
    for (int32_t i = 0; i + frameLength <= count; ++i) {
        const uint8_t* f = b + i;
        if (f[0] != 0xFF || f[1] != 0xFF) continue;
        const bool idOk = id16 ? (f[2] | f[3] << 8) == id : f[2] == static_cast<uint8_t>(id);
        if (!idOk || !CrcAt(f, frameLength)) continue;
        if (accept(f)) return i;
    }
    return -1;
}

}  // namespace

void SetEngineBaudShift(upgradeTool& engine, int32_t shift)
{
    // The link sets the shared line's rate, and the engine's copy takes that rate over so
    // BusBaudRate and EnginePort agree.
    if (engine.EngineLink) {
        SetBaudShift(*engine.EngineLink, shift);
        engine.EnginePort.BaudRate = engine.EngineLink->SerialPort.BaudRate;
    } else {
        engine.EnginePort.SetBaud(shift);
    }
}

int32_t BusBaudRate(const upgradeTool& engine)
{
    return engine.EngineLink ? engine.EngineLink->SerialPort.BaudRate : engine.EnginePort.BaudRate;
}

// Shift n means 4800 << n, so 19200 gives 2 and 57600 gives -1.
int32_t ShiftOfImageRate(int32_t baudRate)
{
    for (int32_t shift = 0; shift <= 3; ++shift)
        if (baudRate == 4800 << shift) return shift;
    return -1;
}

void AttachEnginePort(upgradeTool& engine, Modbus& link)
{
    engine.EngineLink = &link;
    engine.EnginePort = link.SerialPort;
}

int ReadAndLog(upgradeTool& engine, vcl::TRichEdit* log)
{
    if (ReadPort(engine) != 0) return 1;
    LogRxHex(log, Rx(engine), engine.EnginePort.RxCount);
    return 0;
}

// Each attempt waits 30 ms, writes, waits 50 ms × k more from the second attempt on (50, then
// 100), waits 120 ms and reads. A port failure ends the whole call with 1 at once.
int Transact(upgradeTool& engine, int32_t attempts, int32_t pauseMs, vcl::TRichEdit* log)
{
    for (int32_t k = 0; k < attempts; ++k) {
        ++engine.Tries;
        DelayMs(30);
        if (WriteFrame(engine, log) != 0) return 1;
        if (k >= 1) DelayMs(50 * k);
        DelayMs(120);
        if (ReadAndLog(engine, log) != 0) return 1;
        const int32_t count = engine.EnginePort.RxCount;
        // A short read counts as a failure and skips the pauseMs wait.
        if (count < 6) {
            ++engine.Failures;
            continue;
        }
        vcl::Application->ProcessMessages();
        // The CRC is checked over the whole block read, so extra bytes after one frame make the
        // attempt fail.
        if (CrcAt(Rx(engine), count)) return 0;
        DelayMs(pauseMs);
        ++engine.Failures;
    }
    return 1;
}

// Only a frame at offset 0 counts, compared by the ID's low byte with length byte 6. The CRC is
// left to the Transact that read it.
int32_t BootVersionAnswer(const upgradeTool& engine, int32_t id)
{
    const uint8_t* b = Rx(engine);
    if (engine.EnginePort.RxCount < 7 || b[0] != 0xFF || b[1] != 0xFF || b[2] != static_cast<uint8_t>(id) ||
        b[4] != 6 || b[5] != CmdVersion)
        return -1;
    return b[6];
}

int StoreDiscoveryAnswer(upgradeTool& engine, int32_t id, uint8_t command, int32_t processor)
{
    // ID 0 and IDs outside the table are refused before anything is written.
    if (id <= 0 || id >= kUpgradeIds) return 1;
    const size_t at = static_cast<size_t>(id);
    const uint8_t* b = Rx(engine);
    const int32_t count = engine.EnginePort.RxCount;
    if (count < 6 || b[0] != 0xFF || b[1] != 0xFF || b[2] != static_cast<uint8_t>(id)) return 1;
    const uint8_t length = b[4];
    // A refusal is length byte 1 with bit 7 added to the command.
    const bool refused = length == 1 && b[5] == (command | kRefused);
    const size_t slot = static_cast<size_t>(processor & 0xFF);
    switch (command) {
    case CmdProductId:
        if (refused) engine.DevProductId[at] = 0;
        else if (length == 5 && b[5] == command && count >= 10) engine.DevProductId[at] = static_cast<int32_t>(Le32(b + 6));
        else return 1;
        return 0;
    case CmdSerial:
    case CmdModelName: {
        const size_t keep = command == CmdSerial ? 16 : 10;
        char* out = command == CmdSerial ? engine.DevSerial[at].data() : engine.DevModelName[at].data();
        // A refusal stores keep 'x' characters, 16 for the serial and 10 for the model name. An
        // answer with 16 data bytes has only its first keep bytes copied.
        if (refused) std::memset(out, 'x', keep);
        else if (length == 0x11 && b[5] == command && count >= 22) std::memcpy(out, b + 6, keep);
        else return 1;
        // The terminator sits at index keep, so the target arrays need keep + 1 bytes.
        out[keep] = '\0';
        return 0;
    }
    case CmdHwVersion:
    case CmdSwVersion: {
        VersionPair& v = command == CmdHwVersion ? engine.DevHwVersion[at][slot] : engine.DevSwVersion[at][slot];
        // The software entry is cleared first, so a failed answer leaves it empty. The hardware
        // entry keeps its old value instead.
        if (command == CmdSwVersion) v = VersionPair{};
        // A refusal carries the processor byte that its length byte does not count. Only a
        // hardware refusal stores a value, {120, 120}.
        if (refused && count >= 7 && b[6] == static_cast<uint8_t>(processor)) {
            if (command == CmdHwVersion) v = VersionPair{120, 120};
            return 0;
        }
        if (length == 4 && b[5] == command && count >= 9 && b[6] == static_cast<uint8_t>(processor)) {
            // Byte 8 goes to the pair's first member and byte 7 to its second, after the processor
            // byte at 6.
            v = VersionPair{b[8], b[7]};
            return 0;
        }
        return 1;
    }
    default:
        return 1;
    }
}

namespace {

int EnterBootMode(upgradeTool& engine, int32_t id, int mode, vcl::TRichEdit* log)
{
    if (BuildEnterBoot(engine, id, mode) != 0) return 1;
    // EnterMode has one attempt, so no answer means failure with no retry or pause.
    const Timing& t = TimingOf(Exchange::EnterMode);
    DelayMs(t.BeforeWriteMs);
    if (WriteFrame(engine, log) != 0) return 1;
    DelayMs(t.AfterWriteMs);
    if (ReadAndLog(engine, log) != 0) return 1;
    const uint8_t command = mode == 1 ? CmdEnterMode1 : CmdEnterMode2;
    // The first CRC-valid 8-byte frame from the ID decides. A refusal or an echo of the other mode
    // is logged as an error.
    const int32_t at = ScanFor(engine, id, true, kBootModeAnswer, [](const uint8_t*) { return true; });
    if (at < 0) return 1;
    const uint8_t* f = Rx(engine) + at;
    const std::string head = "   ID" + std::to_string(id) + ": Enter bootloader mode" + std::to_string(mode);
    if (f[4] == 1 && f[5] == command) {
        LogLine(log, head + " - OK");
        return 0;
    }
    LogLineRed(log, head + " - ERROR");
    return 1;
}

}  // namespace

int EnterBootMode1(upgradeTool& engine, int32_t id, vcl::TRichEdit* log)
{
    return EnterBootMode(engine, id, 1, log);
}

int EnterBootMode2(upgradeTool& engine, int32_t id, vcl::TRichEdit* log)
{
    return EnterBootMode(engine, id, 2, log);
}

int CheckSelectProcessorReply(upgradeTool& engine, int32_t id)
{
    // The comparison yields 1 when no 9-byte frame with length 2 and command 0x11 came from the
    // ID, and 0 otherwise.
    return ScanFor(engine, id, false, kSelectAnswer,
                   [](const uint8_t* f) { return f[4] == 2 && f[5] == CmdSelectProcessor; }) < 0;
}

int CheckBankSelectReply(upgradeTool& engine, int32_t id, vcl::TRichEdit* log)
{
    // Byte 6 is the bank, and bytes 7 to 10 are the start address, little-endian.
    const int32_t at = ScanFor(engine, id, false, kBankSelectAnswer,
                               [](const uint8_t* f) { return f[4] == 6 && f[5] == CmdBankSelect; });
    if (at < 0) return 1;
    const uint8_t* f = Rx(engine) + at;
    LogLine(log, "   Bank select: " + std::to_string(f[6]));
    LogLine(log, "   This Device Starts address: 0x" + HexDigits(Le32(f + 7), 8));
    return 0;
}

int CheckCloseBankReply(upgradeTool& engine, int32_t id, uint16_t expected, vcl::TRichEdit* log)
{
    bool accepted = false;
    // Every checksum answer is logged; the first decides.
    bool decided = false;
    // The lambda always returns false, so the scan visits every CRC-valid 11-byte frame from the
    // ID. The checksum is in bytes 7 and 8, little-endian.
    ScanFor(engine, id, false, kCloseBankAnswer, [&](const uint8_t* f) {
        if (f[4] != 4) return false;
        const uint16_t sum = static_cast<uint16_t>(f[7] | f[8] << 8);
        LogLine(log, "   ID" + std::to_string(id) + ": INV_CheckSUM - 0x" + HexDigits(sum, 4));
        // A length-4 frame with another command still decides, and decides against. With no
        // length-4 frame the call returns 1.
        if (!decided) accepted = f[5] == CmdCloseBank && sum == expected;
        decided = true;
        return false;
    });
    return accepted ? 0 : 1;
}

int CheckDoneReply(upgradeTool& engine, int32_t id, vcl::TRichEdit* log)
{
    const int32_t at =
        ScanFor(engine, id, false, kDoneAnswer, [](const uint8_t* f) { return f[4] == 2 && f[5] == CmdDone; });
    if (at < 0) return 1;
    LogLine(log, "   ID" + std::to_string(id) + ": Done - Bank = " + std::to_string(Rx(engine)[at + 6]));
    return 0;
}

int SendProgramFrame10(upgradeTool& engine, uint32_t address, const uint8_t* data, int32_t n)
{
    if (BuildProgramFrame10(engine, address, data, n) != 0) return 1;
    return WritePort(engine);
}

int SendProgramFrame20(upgradeTool& engine, uint32_t address, uint32_t nextAddress, const uint8_t* data, int32_t n)
{
    if (BuildProgramFrame20(engine, address, nextAddress, data, n) != 0) return 1;
    return WritePort(engine);
}

int CheckRetryRequest(upgradeTool& engine, int variant, vcl::TStringGrid* grid, vcl::TRichEdit* log)
{
    const uint8_t* b = Rx(engine);
    const int32_t count = engine.EnginePort.RxCount;
    LogRxHex(log, b, count);
    // The whole buffer is logged first. The first 12-byte frame that passes every check below
    // decides.
    for (int32_t i = 0; i + kRetryRequest <= count; ++i) {
        const uint8_t* f = b + i;
        if (f[0] != 0xFF || f[1] != 0xFF) continue;
        const int32_t id = f[2];
        if (id <= 0 || id >= kUpgradeIds) continue;
        const size_t at = static_cast<size_t>(id);
        if (!engine.DevSelected[at] || !engine.DevStepOk[at]) continue;
        // Variant 1 accepts only CurrentId. Any other variant accepts a device whose bootloader
        // version is at least 3.
        if (variant == 1 ? id != engine.CurrentId : engine.DevBootVersion[at] < 3) continue;
        if (f[4] != 5 || (f[5] != CmdProgress && f[5] != CmdBlockAck) || !CrcAt(f, kRetryRequest)) continue;
        engine.RetryAddress = Le32(f + 6);
        // RetryAddress is assigned even when zero, but a zero address is not followed.
        if (engine.RetryAddress == 0) continue;
        LogLine(log, "   ID" + std::to_string(id) + ": Retry Address: 0x" + HexDigits(engine.RetryAddress, 8));
        // The count rises before the test, so a device's first 20 requests are followed. The 21st
        // and later return 0.
        if (++engine.DevRetryCount[at] > 20) return 0;
        return FindGridRowByAddress(engine.RetryAddress, grid);
    }
    return 0;
}

int ProgressAnswer(const upgradeTool& engine, int32_t id, int32_t& percent)
{
    const uint8_t* b = Rx(engine);
    // Only a frame at offset 0 from the 16-bit ID, with length byte 1 and command 0x90, counts.
    // Its CRC is not checked.
    if (engine.EnginePort.RxCount < 7 || b[0] != 0xFF || b[1] != 0xFF || (b[2] | b[3] << 8) != id || b[4] != 1 ||
        b[5] != CmdProgress)
        return 1;
    percent = b[6];
    return 0;
}

int VersionCheckAnswer(const upgradeTool& engine, int32_t processor, VersionPair& version)
{
    const uint8_t* b = Rx(engine);
    // The answering device is not checked, only the length, command and processor byte.
    if (engine.EnginePort.RxCount < 9 || b[0] != 0xFF || b[1] != 0xFF || b[4] != 4 || b[5] != CmdSwVersion ||
        b[6] != static_cast<uint8_t>(processor))
        return 1;
    version = VersionPair{b[8], b[7]};
    return 0;
}

int RunExchange(upgradeTool& engine, Exchange row, vcl::TRichEdit* log, const std::function<int()>& found,
                const std::function<void(int attempt)>& missed)
{
    const Timing& t = TimingOf(row);
    // This read's bytes are neither logged nor checked, so bytes already waiting are not taken for
    // the first attempt's answer.
    if (t.DiscardFirst && ReadPort(engine) != 0) return 1;
    for (int attempt = 0; attempt < t.Attempts; ++attempt) {
        // Twenty VersionCheck attempts try 4800, 9600, 19200 and 38400 baud five times over. On
        // success the bus stays at the rate that answered.
        if (row == Exchange::VersionCheck) SetEngineBaudShift(engine, attempt % 4);
        DelayMs(t.BeforeWriteMs);
        if (WriteFrame(engine, log) != 0) return 1;
        if (row == Exchange::SelectEach) {
            // The devices take their time over it: read each second until an answer's worth came.
            for (int read = 0; read < 60; ++read) {
                DelayMs(t.AfterWriteMs);
                if (ReadAndLog(engine, log) != 0) return 1;
                if (engine.EnginePort.RxCount > 5) break;
            }
        } else {
            DelayMs(t.AfterWriteMs);
            if (ReadAndLog(engine, log) != 0) return 1;
        }
        if (found() == 0) return 0;
        if (missed) missed(attempt);
        // The pause follows the last failed attempt too, before 1 is returned.
        DelayMs(t.AfterFailMs);
    }
    return 1;
}

int QueryProgressOnce(upgradeTool& engine, int32_t id, int32_t& percent, vcl::TRichEdit* log)
{
    if (BuildProgress(engine, id) != 0) return 1;
    return RunExchange(engine, Exchange::Progress, log, [&] { return ProgressAnswer(engine, id, percent); });
}

int CheckVersionAfterUpgrade(upgradeTool& engine, int32_t id, int32_t processor, int32_t expected,
                             vcl::TRichEdit* log)
{
    if (id <= 0 || id >= kUpgradeIds) return 1;
    if (BuildProcessorRequest(engine, ListedDestination(engine, id), CmdSwVersion, processor) != 0) return 1;
    VersionPair v;
    const int r = RunExchange(engine, Exchange::VersionCheck, log, [&] {
        // Expected is major × 100 + minor, so version 2.15 matches 215. Any other version, or no
        // answer, is a miss.
        return VersionCheckAnswer(engine, processor, v) == 0 && v.Major * 100 + v.Minor == expected ? 0 : 1;
    });
    // DevSwVersion is written only when the version matched.
    if (r == 0) engine.DevSwVersion[static_cast<size_t>(id)][static_cast<size_t>(processor & 0xFF)] = v;
    return r;
}

int TcpBootExchange(upgradeTool& engine, HvxClient& client, int32_t slot, int seconds, vcl::TRichEdit* log)
{
    if (client.Send(slot, engine.FrameBuffer, engine.FrameLength) != 0) return kTcpSendFailed;
    LogTxHex(log, engine.FrameBuffer, engine.FrameLength);
    const int r = client.ReceiveUntil(slot, seconds, [](const uint8_t* bytes, int32_t count) {
        HvxClient::ReceiveView view;
        const int32_t wanted = AnnouncedFrameLength(bytes, count);
        // Not an answer of this protocol at all: nothing more will make it one.
        view.Complete = (count >= 2 && (bytes[0] != 0xFF || bytes[1] != 0xFF)) || (wanted > 0 && count >= wanted);
        return view;
    });
    // A closed connection that brought nothing counts as no answer.
    if (r != 0 || client.RecvLength <= 0) return kTcpReceiveFailed;
    LogRxHex(log, reinterpret_cast<const uint8_t*>(client.RecvBuffer), client.RecvLength);
    return 0;
}

bool TcpAnswerIs(const HvxClient& client, int32_t id, uint8_t length, uint8_t command, bool checkSource)
{
    const auto* b = reinterpret_cast<const uint8_t*>(client.RecvBuffer);
    // Length and command must match exactly, so a refusal with bit 7 set fails unless that command
    // is the one passed in.
    if (client.RecvLength < 6 || b[0] != 0xFF || b[1] != 0xFF || b[4] != length || b[5] != command) return false;
    return !checkSource || (b[2] | b[3] << 8) == id;
}
