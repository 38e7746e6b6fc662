#pragma once
// The inverters' bootloader protocol, not Modbus: frames of destination (16-bit LE), source
// (16-bit LE), a length byte (1 + data bytes, low 8 bits only), the command, the data and a
// CRC-16/MODBUS low byte first. Requests come from FF FF; answers go to FF FF and repeat the
// command, or set bit 7 to refuse it. Frames are built in the engine's own frame buffer, which
// holds the longest frame the protocol has (a 0x20 frame of a 512-byte block: 528 bytes), and
// leave through the engine's copy of the link's serial port or the WiFi module's socket.
#include <cstdint>
#include <functional>

#include "upgrade/UpgradeEngine.h"

namespace vcl {
class TRichEdit;
class TStringGrid;
}  // namespace vcl
class HvxClient;

namespace boot {

constexpr uint16_t kGroupAddress = 0xE000;  // every device on the bus obeys it
constexpr uint16_t kPcAddress = 0xFFFF;

constexpr uint8_t CmdVersion = 0x16;
constexpr uint8_t CmdProductId = 0x00;
constexpr uint8_t CmdSerial = 0x01;
constexpr uint8_t CmdModelName = 0x02;
constexpr uint8_t CmdHwVersion = 0x03;
constexpr uint8_t CmdSwVersion = 0x04;
constexpr uint8_t CmdEnterMode1 = 0x05;
constexpr uint8_t CmdEnterMode2 = 0x06;
constexpr uint8_t CmdProgram10 = 0x10;
constexpr uint8_t CmdSelectProcessor = 0x11;
constexpr uint8_t CmdBankSelect = 0x12;
constexpr uint8_t CmdCloseBank = 0x13;
constexpr uint8_t CmdDone = 0x14;
constexpr uint8_t CmdProgram20 = 0x20;
constexpr uint8_t CmdProgress = 0x90;
constexpr uint8_t CmdBlockAck = 0xA0;  // a 0x20 frame's acknowledgement over TCP; also a retry request
constexpr uint8_t kRefused = 0x80;

constexpr int32_t kUnlockLength = 7;
constexpr int32_t kMaxBlock = 512;
// Header 6, two addresses 8, the block, CRC 2.
constexpr int32_t kMaxFrame = 6 + 8 + kMaxBlock + 2;

// Answer lengths on the wire, CRC included.
constexpr int32_t kVersionAnswer = 13;
constexpr int32_t kProductIdAnswer = 12;
constexpr int32_t kTextAnswer = 24;
constexpr int32_t kProcessorVersionAnswer = 11;
constexpr int32_t kBootModeAnswer = 8;
constexpr int32_t kSelectAnswer = 9;
constexpr int32_t kBankSelectAnswer = 13;
constexpr int32_t kCloseBankAnswer = 11;
constexpr int32_t kDoneAnswer = 9;
constexpr int32_t kRetryRequest = 12;
constexpr int32_t kProgressAnswer = 9;

// The rows of the serial exchange timing.
enum class Exchange {
  Version,       // 0x16
  Discovery,     // 0x00..0x04
  EnterMode,     // 0x05 / 0x06
  SelectOne,     // 0x11 to the group address
  SelectEach,    // 0x11 to one device of several
  BankSelectOne, // 0x12 to the group address
  BankSelectEach,
  CloseBank,     // 0x13
  Done,          // 0x14
  Progress,      // 0x90
  VersionCheck,  // 0x04 after the upgrade
};

struct Timing {
  int32_t Attempts = 1;
  int32_t BeforeWriteMs = 0;
  int32_t AfterWriteMs = 0;   // before the read
  int32_t AfterFailMs = 0;    // after an attempt that found no answer
  bool DiscardFirst = false;  // read and drop what waits before the first attempt
};
const Timing& TimingOf(Exchange row);

// ---- frames ----

// Builds destination, FF FF, lengthByte, command, data and CRC into the engine's frame buffer;
// FrameLength := its length. A frame longer than the buffer is refused (1) and nothing changes.
int BuildFrameRaw(upgradeTool& engine, uint16_t destination, uint8_t lengthByte, uint8_t command,
                  const uint8_t* data, int32_t count);
// As BuildFrameRaw with the length byte 1 + count (low 8 bits).
int BuildFrame(upgradeTool& engine, uint16_t destination, uint8_t command, const uint8_t* data = nullptr,
               int32_t count = 0);
// The requests of the table. Destinations are the ID (from DevListed) or the group address.
int BuildQuery(upgradeTool& engine, int32_t id, uint8_t command);  // 0x16, 0x00..0x02
int BuildProcessorRequest(upgradeTool& engine, uint16_t destination, uint8_t command, int32_t processor);
// Mode 1 sends the installation's MetaStartMarker, mode 2 its MetaEndMarker; 1 (nothing built)
// when the marker is not 7 bytes.
int BuildEnterBoot(upgradeTool& engine, int32_t id, int mode);
int BuildBankSelect(upgradeTool& engine, uint16_t destination, uint32_t startAddress);
int BuildCloseBank(upgradeTool& engine, uint16_t destination, uint32_t imageLength);
int BuildDone(upgradeTool& engine, uint16_t destination);
// Nine bytes: the 0x00 after the command is not counted by the length byte.
int BuildProgress(upgradeTool& engine, int32_t id);
// Programming frames to the group address: block address (and next address), then n bytes;
// 1 when n is outside 0..512.
int BuildProgramFrame10(upgradeTool& engine, uint32_t address, const uint8_t* data, int32_t n);
int BuildProgramFrame20(upgradeTool& engine, uint32_t address, uint32_t nextAddress, const uint8_t* data,
                        int32_t n);
// The frame built for the group, sent to one device: destination replaced, CRC recomputed.
int Retarget(upgradeTool& engine, int32_t id);
// False when the engine's port is closed or the link it was copied from has closed (or replaced)
// its port since: the shared descriptor is not the engine's to use then.
bool PortUsable(const upgradeTool& engine);
// The built frame written, the waiting bytes read (into EnginePort); 1 when the port is not usable
// or the system call fails.
int WritePort(upgradeTool& engine);
int ReadPort(upgradeTool& engine);
// Writes the built frame on the engine's port and hands it to LogTxHex. 1 when the write fails.
int WriteFrame(upgradeTool& engine, vcl::TRichEdit* log);

// A 32-bit little-endian field of a frame.
uint32_t Le32(const uint8_t* bytes);

// The whole-frame length the bytes at the start announce: the length byte plus the header and
// CRC, plus the bytes the length byte does not count (the percent of a progress answer, the
// processor of a 0x83/0x84 refusal). 0 while fewer than 6 bytes are there.
int32_t AnnouncedFrameLength(const uint8_t* bytes, int32_t count);

}  // namespace boot

// ---- exchanges over the engine's serial port ----

// The engine works on a copy of the link's serial port: the same descriptor (so a rate set by
// either applies to both), buffers of its own. Only the link closes it.
void AttachEnginePort(upgradeTool& engine, Modbus& link);

// The bus to 4800 x 2^shift baud, through the link when the engine has one (its port is the
// engine's too); the engine's copy then reads the rate the line runs at.
void SetEngineBaudShift(upgradeTool& engine, int32_t shift);
// The rate the bus runs at now.
int32_t BusBaudRate(const upgradeTool& engine);
// The shift of an image's rate: 0 to 3 for 4800, 9600, 19200 and 38400; -1 for any other rate,
// which leaves the bus as it is.
int32_t ShiftOfImageRate(int32_t baudRate);

// Reads everything waiting into EnginePort's RxBuffer and logs it as hexadecimal. 1 on failure.
int ReadAndLog(upgradeTool& engine, vcl::TRichEdit* log);
// Request/response with retries for 0x16 and 0x00..0x04 on the built frame: 0 when a block whose
// last two bytes are the CRC of the rest was read. Counts Tries and Failures.
int Transact(upgradeTool& engine, int32_t attempts, int32_t pauseMs, vcl::TRichEdit* log);
// After a successful Transact: stores the answer at offset 0 (or the refusal value) of a
// discovery command in the device table. 0 stored, 1 the block is neither.
int StoreDiscoveryAnswer(upgradeTool& engine, int32_t id, uint8_t command, int32_t processor);
// The bootloader version answer at offset 0: its first data byte, or -1.
int32_t BootVersionAnswer(const upgradeTool& engine, int32_t id);

int EnterBootMode1(upgradeTool& engine, int32_t id, vcl::TRichEdit* log);
int EnterBootMode2(upgradeTool& engine, int32_t id, vcl::TRichEdit* log);

// Scans RxBuffer for the answer of the given ID: 0 found (and for the checksum, accepted).
int CheckSelectProcessorReply(upgradeTool& engine, int32_t id);
int CheckBankSelectReply(upgradeTool& engine, int32_t id, vcl::TRichEdit* log);
int CheckCloseBankReply(upgradeTool& engine, int32_t id, uint16_t expected, vcl::TRichEdit* log);
int CheckDoneReply(upgradeTool& engine, int32_t id, vcl::TRichEdit* log);

// One programming frame to the group address, written; no read. 1 when n is outside 0..512 or
// the write fails.
int SendProgramFrame10(upgradeTool& engine, uint32_t address, const uint8_t* data, int32_t n);
int SendProgramFrame20(upgradeTool& engine, uint32_t address, uint32_t nextAddress, const uint8_t* data,
                       int32_t n);

// Looks through RxBuffer for a device's retry request (variant 1: from CurrentId; otherwise from
// any selected device of version 3 or more). The Grid_HEX row of its address, -1 when no row holds
// it, 0 when there is none to follow.
int CheckRetryRequest(upgradeTool& engine, int variant, vcl::TStringGrid* grid, vcl::TRichEdit* log);

// Answers looked for at offset 0 without CRC.
int ProgressAnswer(const upgradeTool& engine, int32_t id, int32_t& percent);
int VersionCheckAnswer(const upgradeTool& engine, int32_t processor, VersionPair& version);

// One row of the timing table on the frame already built: the discard read when the row has one,
// then per attempt the wait, the write, the wait, the read and `found` (0 ends with 0). `missed`
// runs after each miss, before the pause. A port failure: 1 at once.
int RunExchange(upgradeTool& engine, boot::Exchange row, vcl::TRichEdit* log, const std::function<int()>& found,
                const std::function<void(int attempt)>& missed = {});
// Progress of device `id`: 0 with its percent, 1 when no answer came.
int QueryProgressOnce(upgradeTool& engine, int32_t id, int32_t& percent, vcl::TRichEdit* log);
// The software version of `processor` read until it equals `expected` (major * 100 + minor),
// cycling the baud shift 0..3. 0 found (stored in DevSwVersion), 1 not.
int CheckVersionAfterUpgrade(upgradeTool& engine, int32_t id, int32_t processor, int32_t expected,
                             vcl::TRichEdit* log);

// ---- over TCP (socket slot 1 of the link's client) ----

// Sends the built frame on the slot and receives one answer of this protocol (complete by its own
// length byte, not by Modbus rules) within `seconds`; the answer is logged. 0 with the answer in the
// client's RecvBuffer; kTcpSendFailed or kTcpReceiveFailed (no bytes before the time-out or a
// closed connection) otherwise.
constexpr int kTcpSendFailed = 1;
constexpr int kTcpReceiveFailed = 2;
int TcpBootExchange(upgradeTool& engine, HvxClient& client, int32_t slot, int seconds, vcl::TRichEdit* log);
// True when the received block starts with an answer: FF FF, the length and command bytes and
// (unless `checkSource` is false) the 16-bit source equal to the ID. The CRC is not checked.
bool TcpAnswerIs(const HvxClient& client, int32_t id, uint8_t length, uint8_t command, bool checkSource = true);
