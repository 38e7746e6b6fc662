/*
 * Upgrades one device through the WiFi module over TCP. Each step builds a frame in the engine,
 * exchanges it on the EngineLink client through TcpExchange, and checks the answer in the client's
 * receive buffer with AnswerIs and Holds before reading fields. RunTcpUpgrade runs the steps in a
 * fixed order: connect, PID check, two boot-mode unlocks, processor select, bank select, a
 * progress wait, programming, bank close with a CRC compare, done, and a final progress follow. It
 * stops at the first failed step with a red stage line. ProgramImageTcp counts engine.SentLength
 * and CloseBankTcp sends it, so programming must come first.
 */
#include "upgrade/TcpUpgrade.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/InstallationSettings.h"
#include "common/LogView.h"
#include "common/Wait.h"
#include "link/HvxClient.h"
#include "link/Modbus.h"
#include "upgrade/BootProtocol.h"
#include "upgrade/ImageGrid.h"
#include "upgrade/ProductIds.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Grids.h"

using namespace boot;

namespace {

// How long the module gets to accept a connection.
constexpr int kConnectSeconds = 5;

HvxClient* Client(upgradeTool& engine)
{
    // Null when the engine has no link. Only TcpExchange and ConnectModuleTcp test for that, so
    // Answer and AnswerLength are called only after a successful exchange.
    return engine.EngineLink ? &engine.EngineLink->TcpClient : nullptr;
}

const uint8_t* Answer(upgradeTool& engine)
{
    return reinterpret_cast<const uint8_t*>(Client(engine)->RecvBuffer);
}

int32_t AnswerLength(upgradeTool& engine)
{
    return Client(engine)->RecvLength;
}

enum class Quiet { No, Yes };

// The protocol's exchange on the slot, its failures told in the upgrade log unless quiet.
int TcpExchange(upgradeTool& engine, int32_t slot, int seconds, vcl::TRichEdit* log, Quiet quiet,
                const char* receiveError = "Error - Receive")
{
    HvxClient* client = Client(engine);
    if (!client) return 1;
    const int r = TcpBootExchange(engine, *client, slot, seconds, log);
    // A send failure logs "Error - Send" and any other failure logs `receiveError`. Every nonzero
    // result collapses to 1.
    if (r != 0 && quiet == Quiet::No) LogEvent(log, r == kTcpSendFailed ? "Error - Send" : receiveError);
    return r != 0 ? 1 : 0;
}

bool AnswerIs(upgradeTool& engine, int32_t id, uint8_t length, uint8_t command, bool checkSource = true)
{
    return TcpAnswerIs(*Client(engine), id, length, command, checkSource);
}

// Data bytes of the answer are there to read.
bool Holds(upgradeTool& engine, int32_t bytes) { return AnswerLength(engine) >= bytes; }

std::string Id(int32_t id) { return std::to_string(id); }

void SetPanel(vcl::TStatusBar* bar, int panel, const std::string& text)
{
    // Panel indexes past the bar's count are ignored.
    if (bar && panel < bar->PanelCount()) bar->SetPanelText(panel, text);
}

void SetProgress(vcl::TProgressBar* bar, int32_t percent)
{
    if (bar) bar->Position = std::clamp(percent, 0, 100);
}

int EnterMode(upgradeTool& engine, int32_t slot, int mode, vcl::TRichEdit* log)
{
    // Mode 1 sends the start marker as its unlock payload and mode 2 the end marker. A payload not
    // exactly kUnlockLength bytes long, such as an unset empty marker, refuses before anything is
    // sent.
    const std::vector<uint8_t>& payload = mode == 1 ? Installation().MetaStartMarker : Installation().MetaEndMarker;
    const uint8_t command = mode == 1 ? CmdEnterMode1 : CmdEnterMode2;
    const std::string head = "   ID" + Id(slot) + ": Enter bootloader mode" + std::to_string(mode);
    if (payload.size() != static_cast<size_t>(kUnlockLength) ||
        BuildFrame(engine, static_cast<uint16_t>(slot), command, payload.data(), kUnlockLength) != 0)
        return 1;
    if (TcpExchange(engine, slot, kTcpAnswerSeconds, log, Quiet::No) != 0) return 1;
    if (AnswerIs(engine, slot, 1, command)) {
        LogLine(log, head + " - OK");
        return 0;
    }
    LogLineRed(log, head + " - ERROR");
    return 1;
}

// The reconnect between tries, logged into the debug log. 0 connected.
int Reconnect(upgradeTool& engine, int32_t slot, vcl::TRichEdit* debug)
{
    // Only logged here; each caller decides whether a failed reconnect ends its step.
    if (ConnectModuleTcp(engine, slot) == 0) return 0;
    LogEvent(debug, "Error - Could not connect");
    return 1;
}

void StageError(vcl::TRichEdit* log, const std::string& text) { LogLineRed(log, text); }

// Up to `rounds` progress queries a second apart; 0 at 100 %, 1 after more than `maxFailures`
// failed queries, 2 when the rounds ran out. `shown` follows each percent read.
template <class Shown>
int FollowProgress(upgradeTool& engine, int32_t slot, const TcpViews& views, int rounds, int maxFailures, Shown shown)
{
    // Failures add up over all rounds and are never reset by a good query; with maxFailures 15,
    // the 16th failure returns 1. Every round, failed or not, then waits about a second.
    int failures = 0;
    for (int round = 0; round < rounds; ++round) {
        int32_t percent = 0;
        if (QueryProgressTcp(engine, slot, percent, views.Log) != 0) {
            Reconnect(engine, slot, views.Debug);
            DelayMs(200);
            if (++failures > maxFailures) return 1;
        } else {
            shown(percent);
            if (percent == 100) return 0;
        }
        vcl::Application->ProcessMessages();
        DelayMs(1000);
    }
    return 2;
}

}  // namespace

int ConnectModuleTcp(upgradeTool& engine, int32_t slot)
{
    HvxClient* client = Client(engine);
    if (!client) return 1;
    const InstallationSettings& settings = Installation();
    // The module's address and service come from the installation settings.
    if (client->Connect(slot, settings.WifiModuleAddress.c_str(), settings.WifiModuleService.c_str()) != 0) return 1;
    // The connect does not wait; a module that refuses must fail here, not at the first frame.
    return client->WaitConnected(slot, kConnectSeconds);
}

int CheckPidTcp(upgradeTool& engine, int32_t slot, vcl::TRichEdit* log)
{
    // Cleared first, so a missing or short answer leaves 0 as the device ID and the check compares
    // 0.
    engine.DevProductId[1] = 0;
    if (BuildFrame(engine, static_cast<uint16_t>(slot), CmdProductId) != 0) return 1;
    if (TcpExchange(engine, slot, kTcpAnswerSeconds, log, Quiet::No) != 0) return 1;
    // The product-ID answer is not tested for its source.
    if (AnswerIs(engine, slot, 5, CmdProductId, false) && Holds(engine, 10))
        engine.DevProductId[1] = static_cast<int32_t>(Le32(Answer(engine) + 6));
    LogLine(log, "PID: " + std::to_string(engine.DevProductId[1]));
    const auto imagePid = static_cast<uint32_t>(AddressFromText(engine.ImageInfo.ProductIdText));
    if (ProductIdCompatibleTcp(imagePid, engine.ImageInfo.Processor, static_cast<uint32_t>(engine.DevProductId[1])))
        return 0;
    LogEvent(log, "PID don't match");
    return 1;
}

int EnterBootMode1Tcp(upgradeTool& engine, int32_t slot, vcl::TRichEdit* log)
{
    return EnterMode(engine, slot, 1, log);
}

int EnterBootMode2Tcp(upgradeTool& engine, int32_t slot, vcl::TRichEdit* log)
{
    return EnterMode(engine, slot, 2, log);
}

int SelectProcessorTcp(upgradeTool& engine, int32_t slot, int32_t processor, vcl::TRichEdit* log)
{
    const std::string head = "   ID:" + Id(slot) + " Select Processor " + std::to_string(processor);
    if (BuildProcessorRequest(engine, static_cast<uint16_t>(slot), CmdSelectProcessor, processor) != 0) return 1;
    if (TcpExchange(engine, slot, kTcpSelectProcessorSeconds, log, Quiet::No) != 0) return 1;
    if (AnswerIs(engine, slot, 2, CmdSelectProcessor)) {
        LogLine(log, head + " OK");
        return 0;
    }
    LogLineRed(log, head + " Error");
    return 1;
}

int SelectBankTcp(upgradeTool& engine, int32_t slot, uint32_t startAddress, vcl::TRichEdit* log)
{
    if (BuildBankSelect(engine, static_cast<uint16_t>(slot), startAddress) != 0) return 1;
    if (TcpExchange(engine, slot, kTcpAnswerSeconds, log, Quiet::No) != 0) return 1;
    // Answer byte 6 is the bank, and bytes 7 to 10 are the device's start address, little-endian:
    // 11 bytes in all.
    if (AnswerIs(engine, slot, 6, CmdBankSelect) && Holds(engine, 11)) {
        const uint8_t* b = Answer(engine);
        LogLine(log, "   Bank select: " + std::to_string(b[6]));
        LogLine(log, "   This Device Starts address: 0x" + HexDigits(Le32(b + 7), 8));
        LogLine(log, "   ID" + Id(slot) + ": Bank select OK");
        return 0;
    }
    LogLineRed(log, "   ID" + Id(slot) + ": Bank select Error");
    return 1;
}

int SendProgramFrameTcp(upgradeTool& engine, int32_t slot, uint32_t address, uint32_t nextAddress,
                        const uint8_t* data, int32_t n, vcl::TRichEdit* log)
{
    // BuildProgramFrame20 takes no slot; Retarget is given the slot after the build, and either
    // failing sends nothing.
    if (BuildProgramFrame20(engine, address, nextAddress, data, n) != 0 || Retarget(engine, slot) != 0) return 1;
    if (TcpExchange(engine, slot, kTcpAnswerSeconds, log, Quiet::No, "     ...") != 0) return 1;
    // The acknowledgement must echo this block's address at offset 6, so an acknowledgement for
    // another block counts as a failure.
    if (AnswerIs(engine, slot, 5, CmdBlockAck) && Holds(engine, 10) && Le32(Answer(engine) + 6) == address) return 0;
    LogLineRed(log, "   ID" + Id(slot) + ": Programming Error");
    return 1;
}

int ProgramImageTcp(upgradeTool& engine, int32_t slot, const TcpViews& views)
{
    vcl::TStringGrid* grid = views.Hex;
    const HexInfo& image = engine.ImageInfo;
    if (!grid) return 1;
    engine.SentLength = 0;
    // Images of 33 to 63 bytes per block are staged in 32-byte rows: frames carry what a row holds.
    const int32_t n = image.ProgramSize < 64 ? 32 : std::min(image.ProgramSize, kMaxBlock);
    // At least 1, so the percent divisions below never divide by zero.
    const int32_t rowCount = std::max(grid->RowCount.Get(), 1);
    ProgramBlock block;
    for (int row = 1;; ++row) {
        // Only numbered rows go, as Length20 and Crc20 count them: row 1 included.
        while (IsEmptyBlockRow(grid, row)) ++row;
        // A row past the image makes ReadGridBlock return 1, which is the normal end of the loop.
        if (ReadGridBlock(row, block, grid, n, image.StopAddressText) != 0) break;
        int tries = 0;
        for (;;) {
            if (SendProgramFrameTcp(engine, slot, block.Address, block.NextAddress, block.Data.data(), n, views.Log) == 0)
                break;
            // Three failed sends of one block abort the whole programming step, with a 3-second
            // wait and a reconnect between tries.
            if (++tries >= 3) return 1;
            vcl::Application->ProcessMessages();
            DelayMs(3000);
            Reconnect(engine, slot, views.Debug);
            DelayMs(200);
        }
        // The acknowledgement paces the transfer: no wait of our own.
        vcl::Application->ProcessMessages();
        engine.SentLength += n;
        SetPanel(views.Status, 9, "Addr: 0x" + HexDigits(block.Address, 8) + "   Len: " + std::to_string(n));
        // Both are estimates from the row index: row 10 of 100 rows shows 12 % in the panel and 11
        // % on the bar.
        SetPanel(views.Status, 8, "Processing... " + std::to_string((row * 100 + 200) / rowCount) + "%");
        SetProgress(views.Progress, (row * 100 + 100) / rowCount);
    }
    // Short of Length20 fails. A larger count is cut to Length20, so CloseBankTcp sends the
    // image's own length.
    if (engine.SentLength < image.Length20) {
        LogLine(views.Log, "TX Total Length Error(0x20)");
        return 1;
    }
    engine.SentLength = image.Length20;
    LogLine(views.Log, "   Total Hex Length: " + std::to_string(image.Length20));
    SetPanel(views.Status, 8, "Processing... 100%");
    SetProgress(views.Progress, 100);
    return 0;
}

int CloseBankTcp(upgradeTool& engine, int32_t slot, vcl::TRichEdit* log)
{
    // Only the low 16 bits of Crc20 are compared with the device's sum.
    const auto expected = static_cast<uint16_t>(engine.ImageInfo.Crc20);
    LogLine(log, "   PC_CheckSUM - 0x" + HexDigits(expected, 4));
    if (BuildCloseBank(engine, static_cast<uint16_t>(slot), static_cast<uint32_t>(engine.SentLength)) != 0) return 1;
    if (TcpExchange(engine, slot, kTcpAnswerSeconds, log, Quiet::No) != 0) return 1;
    const uint8_t* b = Answer(engine);
    // The answer is checked field by field: bytes 0-1 0xFF, bytes 2-3 the slot little-endian, byte
    // 4 length 4, then byte 5 the command and bytes 7-8 the device CRC. The device sum is logged
    // even when the command does not match.
    if (Holds(engine, 9) && b[0] == 0xFF && b[1] == 0xFF && (b[2] | b[3] << 8) == slot && b[4] == 4) {
        const auto sum = static_cast<uint16_t>(b[7] | b[8] << 8);
        LogLine(log, "   ID" + Id(slot) + ": INV_CheckSUM - 0x" + HexDigits(sum, 4));
        if (b[5] == CmdCloseBank && sum == expected) return 0;
    }
    LogLineRed(log, "   ID" + Id(slot) + ": Check SUM CRC& Bank Close Error");
    return 1;
}

int FinishDeviceTcp(upgradeTool& engine, int32_t slot, vcl::TRichEdit* log)
{
    if (BuildDone(engine, static_cast<uint16_t>(slot)) != 0) return 1;
    if (TcpExchange(engine, slot, kTcpAnswerSeconds, log, Quiet::No) != 0) return 1;
    if (AnswerIs(engine, slot, 2, CmdDone) && Holds(engine, 7)) {
        // Answer byte 6 reports the bank.
        LogLine(log, "   ID" + Id(slot) + ": Done - Bank = " + std::to_string(Answer(engine)[6]));
        return 0;
    }
    LogLineRed(log, "   ID" + Id(slot) + ": Done - ERROR");
    return 1;
}

int QueryProgressTcp(upgradeTool& engine, int32_t slot, int32_t& percent, vcl::TRichEdit* log)
{
    if (BuildProgress(engine, slot) != 0) return 1;
    // Quiet, so repeated progress polls do not each add an error line.
    if (TcpExchange(engine, slot, kTcpProgressSeconds, log, Quiet::Yes) != 0) return 1;
    if (!AnswerIs(engine, slot, 1, CmdProgress) || !Holds(engine, 7)) return 1;
    // The percent is the single answer byte at offset 6.
    percent = Answer(engine)[6];
    return 0;
}

int RunTcpUpgrade(upgradeTool& engine, const TcpViews& views)
{
    // The module is always addressed at slot 1.
    constexpr int32_t slot = 1;
    vcl::TRichEdit* log = views.Log;
    const HexInfo& image = engine.ImageInfo;
    if (ConnectModuleTcp(engine, slot) != 0) {
        LogEvent(log, "Error - Could not connect");
        return 1;
    }
    DelayMs(50);

    LogEvent(log, "1. Check PID");
    if (CheckPidTcp(engine, slot, log) != 0) {
        StageError(log, "1. Check PID - Error");
        return 1;
    }

    LogEvent(log, "2. Enter Bootloader Mode");
    if (EnterBootMode1Tcp(engine, slot, log) != 0) {
        StageError(log, "2. Enter Bootloader Mode1 - Error");
        return 1;
    }
    if (EnterBootMode2Tcp(engine, slot, log) != 0) {
        StageError(log, "2. Enter Bootloader Mode2 - Error");
        return 1;
    }
    DelayMs(2000);

    LogEvent(log, "3. Processor Select");
    if (SelectProcessorTcp(engine, slot, image.Processor, log) != 0) {
        StageError(log, "3. Processor Select - Error");
        return 1;
    }
    DelayMs(5000);

    LogEvent(log, "4. Bank Select");
    for (int tries = 1;; ++tries) {
        // The start address is parsed from the meta text on every try.
        if (SelectBankTcp(engine, slot, AddressFromText(image.StartAddressText), log) == 0) break;
        if (tries >= 3) {
            StageError(log, "4. Bank Select - Error");
            return 1;
        }
        LogEvent(views.Debug, "Try to connect");
        // Here a failed reconnect ends the upgrade at once; the Done step below ignores it and
        // tries again.
        if (Reconnect(engine, slot, views.Debug) != 0) return 1;
        LogEvent(views.Debug, "connect OK");
        DelayMs(200);
    }

    // The device prepares its bank and reports that as progress; programming starts after 100
    // rounds whatever it says, as the acknowledgements still guard every frame.
    if (FollowProgress(engine, slot, views, 100, 15, [](int32_t) {}) == 1) return 1;

    LogEvent(log, "5. Programming Data");
    if (ProgramImageTcp(engine, slot, views) != 0) {
        StageError(log, "5. Programming Data - Error");
        return 1;
    }

    LogEvent(log, "6. Bank Close");
    for (int tries = 1;; ++tries) {
        if (CloseBankTcp(engine, slot, log) == 0) break;
        if (tries >= 3) {
            StageError(log, "6. Bank Close - Error");
            return 1;
        }
        if (Reconnect(engine, slot, views.Debug) != 0) return 1;
        DelayMs(200);
    }

    LogEvent(log, "7. Done");
    for (int tries = 1;; ++tries) {
        if (FinishDeviceTcp(engine, slot, log) == 0) break;
        if (tries >= 3) {
            StageError(log, "7. Done - Error");
            return 1;
        }
        Reconnect(engine, slot, views.Debug);
        DelayMs(200);
    }

    LogEvent(log, "8. Internal Procedure");
    // Up to 1200 rounds of about a second each with 20 failures allowed. Unlike the wait before
    // programming, running out of rounds also fails.
    const int r = FollowProgress(engine, slot, views, 1200, 20, [&](int32_t percent) {
        SetProgress(views.Progress, percent);
        SetPanel(views.Status, 8, "Processing... " + std::to_string(percent) + "%");
    });
    if (r != 0) return 1;
    LogEvent(log, "Upgrade Finish");
    return 0;
}
