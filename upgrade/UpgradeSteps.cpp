/*
 * Drives the bootloader steps over the serial bus: device check, boot entry, processor select,
 * bank select, programming of the Grid_HEX rows, bank close with a CRC check, and done. Version-2
 * devices go one at a time through RunDeviceSteps and variant-0x10 frames. Version-3 devices go
 * together through RunTogether, with group-addressed requests readdressed to each ID and
 * variant-0x20 frames. The engine's per-ID tables carry the state between steps: DevSelected and
 * DevListed decide who is listed, DevStepOk holds each device's last step result so a later group
 * step serves only those that passed, and DevFinished and ProgressId record who completed. Each
 * exchange builds its frame in the engine and hands RunExchange a reply check and a failure
 * action.
 */
#include "upgrade/UpgradeSteps.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/LogView.h"
#include "common/Wait.h"
#include "link/Modbus.h"
#include "upgrade/BootProtocol.h"
#include "upgrade/ImageGrid.h"
#include "upgrade/ProductIds.h"
#include "vcl/Clock.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Grids.h"

namespace {

using namespace boot;

// Compared with the link's TransportMode in RunBinProcedure to tell a run through the WiFi module.
constexpr int32_t kTransportModeTcp = 2;  // the link's WiFi module transport

std::string Id(int32_t id) { return std::to_string(id); }

size_t At(int32_t id) { return static_cast<size_t>(id); }

// Excludes 0 and anything from 254 up, so every per-ID table index stays in 1..253.
bool ValidId(int32_t id) { return id > 0 && id < kUpgradeIds; }

// 4800, 9600, 19200 and 38400 select their shift; any other rate leaves the bus as it is.
void ShiftForImageRate(upgradeTool& engine)
{
    const int32_t shift = ShiftOfImageRate(engine.ImageInfo.ImageBaudRate);
    if (shift >= 0) SetEngineBaudShift(engine, shift);
}

bool Listed(const upgradeTool& e, int32_t id)
{
    // A device counts only when it is selected and its DevListed entry holds its own ID; an entry
    // of 0 or of another ID is skipped.
    return e.DevSelected[At(id)] == 1 && e.DevListed[At(id)] == id;
}
// The sets nest: InV3Set adds boot version 3 or above to Listed, and InV3StepSet further needs the
// last step to have passed.
bool InV3Set(const upgradeTool& e, int32_t id) { return Listed(e, id) && e.DevBootVersion[At(id)] >= 3; }
bool InV3StepSet(const upgradeTool& e, int32_t id) { return InV3Set(e, id) && e.DevStepOk[At(id)] == 1; }

void SetDevCell(upgradeTool& e, vcl::TStringGrid* dev, int32_t id, int col, const std::string& text)
{
    // Row 0 is the grid's header and the value an unlisted ID keeps, so such IDs and columns out
    // of range change nothing.
    const int row = e.DevGridRow[At(id)];
    if (!dev || row <= 0 || row >= dev->RowCount || col >= dev->ColCount) return;
    dev->SetCell(col, row, text);
}

void SetPanel(vcl::TStatusBar* bar, int panel, const std::string& text)
{
    if (bar && panel < bar->PanelCount()) bar->SetPanelText(panel, text);
}

int EnterOne(upgradeTool& engine, int32_t id, vcl::TRichEdit* log)
{
    for (int a = 0; a < 5; ++a) {
        // Tries 0, 2 and 4 use the device's own baud shift and tries 1 and 3 use shift 1, so five
        // tries give three at its own rate and two at shift 1.
        SetEngineBaudShift(engine, a % 2 == 0 ? engine.DevBaudIndex[At(id)] : 1);
        engine.DevStepOk[At(id)] = 0;
        // A failed first stage is retried at once; a failed second stage waits 2 s first.
        // DevStepOk turns 1 only when both stages pass.
        if (EnterBootMode1(engine, id, log) != 0) continue;
        if (EnterBootMode2(engine, id, log) != 0) {
            DelayMs(2000);
            continue;
        }
        engine.DevStepOk[At(id)] = 1;
        return 0;
    }
    return 1;
}

int SelectProcessorFor(upgradeTool& engine, int32_t id, int32_t processor, vcl::TRichEdit* log,
                       vcl::TStringGrid* dev, bool each)
{
    // The request is built for the group address; in the per-device form it is readdressed to this
    // ID before the exchange.
    if (BuildProcessorRequest(engine, kGroupAddress, CmdSelectProcessor, processor) != 0) return 1;
    if (each && Retarget(engine, id) != 0) return 1;
    const std::string head = "   ID:" + Id(id) + " Select Processor " + std::to_string(processor);
    const int r = RunExchange(
        engine, each ? Exchange::SelectEach : Exchange::SelectOne, log,
        [&] { return CheckSelectProcessorReply(engine, id); },
        [&](int) {
            LogLineRed(log, head + " Error");
            engine.DevStepOk[At(id)] = 0;
        });
    // A failure leaves DevStepOk at 0, which keeps the device out of every later group step
    // through InV3StepSet.
    if (r != 0) {
        engine.DevStepOk[At(id)] = 0;
        return 1;
    }
    LogLine(log, head + " OK");
    engine.DevStepOk[At(id)] = 1;
    // Column 10 shows 0.00 and column 4 shows Boot; FinishFor later writes Done and Normal into
    // the same cells.
    SetDevCell(engine, dev, id, 10, "0.00");
    SetDevCell(engine, dev, id, 4, "Boot");
    return 0;
}

int SelectBankFor(upgradeTool& engine, int32_t id, uint32_t start, vcl::TRichEdit* log, bool each)
{
    if (BuildBankSelect(engine, kGroupAddress, start) != 0) return 1;
    if (each && Retarget(engine, id) != 0) return 1;
    const std::string head = "   ID" + Id(id) + ": Bank select";
    const int r = RunExchange(
        engine, each ? Exchange::BankSelectEach : Exchange::BankSelectOne, log,
        [&] { return CheckBankSelectReply(engine, id, log); },
        [&](int) {
            LogLineRed(log, head + " Error");
            engine.DevStepOk[At(id)] = 0;
        });
    if (r != 0) {
        engine.DevStepOk[At(id)] = 0;
        return 1;
    }
    LogLine(log, head + " OK");
    engine.DevStepOk[At(id)] = 1;
    return 0;
}

int CloseBankFor(upgradeTool& engine, int32_t id, uint16_t expected, vcl::TRichEdit* log, bool each)
{
    // The close frame carries SentLength, which ProgramImage sets to the image's total length once
    // programming ends.
    if (BuildCloseBank(engine, kGroupAddress, static_cast<uint32_t>(engine.SentLength)) != 0) return 1;
    if (each && Retarget(engine, id) != 0) return 1;
    const std::string head = "   ID" + Id(id) + ": Check SUM CRC";
    const int r = RunExchange(
        engine, Exchange::CloseBank, log, [&] { return CheckCloseBankReply(engine, id, expected, log); },
        [&](int) {
            LogLineRed(log, head + "& Bank Close Error");
            engine.DevStepOk[At(id)] = 0;
        });
    if (r != 0) {
        engine.DevStepOk[At(id)] = 0;
        return 1;
    }
    LogLine(log, head + (each ? "& Bank Close OK" : " & Bank Close OK"));
    engine.DevStepOk[At(id)] = 1;
    return 0;
}

int FinishFor(upgradeTool& engine, int32_t id, vcl::TRichEdit* log, vcl::TStringGrid* dev, bool each)
{
    if (BuildDone(engine, kGroupAddress) != 0) return 1;
    if (each && Retarget(engine, id) != 0) return 1;
    const int r = RunExchange(
        engine, Exchange::Done, log, [&] { return CheckDoneReply(engine, id, log); },
        [&](int) {
            LogLine(log, "   ID" + Id(id) + ": Done - ERROR");
            engine.DevStepOk[At(id)] = 0;
        });
    if (r != 0) {
        engine.DevStepOk[At(id)] = 0;
        return 1;
    }
    engine.DevStepOk[At(id)] = 1;
    SetDevCell(engine, dev, id, 10, "Done");
    SetDevCell(engine, dev, id, 4, "Normal");
    // Deselecting takes the device out of Listed for later passes, and DevFinished is what
    // RunBinProcedure checks after its run.
    engine.DevSelected[At(id)] = 0;
    engine.DevFinished[At(id)] = 1;
    // The progress query after the procedures asks the device that finished last, of either form.
    engine.ProgressId = id;
    return 0;
}

}  // namespace

// Messages are pumped at least once even when the deadline has already passed, and each sleep
// lasts at most 5 ms.
void WaitUntilMs(int64_t deadlineMs)
{
    vcl::Clock& clock = vcl::GetClock();
    for (;;) {
        vcl::Application->ProcessMessages();
        const int64_t left = deadlineMs - clock.MonotonicMs();
        if (left <= 0) return;
        // Short sleeps keep timers and repaints on time without spinning.
        clock.SleepMs(static_cast<int>(std::min<int64_t>(left, 5)));
    }
}

// Wire time is n bytes at 10 bits each, plus 12 bytes more, in milliseconds. Example: n 512, 19200
// baud, delay 200, one device gives 5240000/19200 = 272, so 272+200+5 = 477 ms; with two or more
// devices the result is 522 ms.
int32_t ProgramPaceMs(int32_t n, int32_t baudRate, int32_t effectiveDelay, int32_t devices)
{
    // An unknown rate would divide by zero: the frame's own time is left out.
    const int32_t wire = baudRate > 0 ? static_cast<int32_t>((static_cast<int64_t>(n) * 10000 + 120000) / baudRate) : 0;
    return wire + std::max(effectiveDelay, 0) + (devices > 1 ? 50 : 5);
}

bool ProductAccepts(int32_t imagePid, int32_t devicePid)
{
    // The casts keep the bit pattern, so a negative int32 ID is compared as its unsigned value.
    return ProductIdAccepted(static_cast<uint32_t>(imagePid), static_cast<uint32_t>(devicePid));
}

int CheckDevice(upgradeTool& engine, const HexInfo& image, int32_t id, vcl::TRichEdit* log)
{
    if (!ValidId(id)) return 1;
    // The processor is masked to 0..255 to index the 256-slot version table; major and minor are
    // checked separately and each logs its own line.
    const VersionPair hw = engine.DevHwVersion[At(id)][static_cast<size_t>(image.Processor & 0xFF)];
    if (hw.Major != image.HwMajor) {
        LogLineRed(log, "ID" + Id(id) + ": HW Version No Match");
        return 1;
    }
    if (hw.Minor != image.HwMinor) {
        LogLineRed(log, "ID" + Id(id) + ": HW Version  No Match");
        return 1;
    }
    const auto pid = static_cast<int32_t>(AddressFromText(image.ProductIdText));
    if (ProductAccepts(pid, engine.DevProductId[At(id)])) return 0;
    LogLineRed(log, "ID" + Id(id) + ": PID No Match ");
    return 1;
}

// The image baud rate passed as the third argument is not used here.
int EnterBootloader(upgradeTool& engine, int32_t id, int32_t, vcl::TRichEdit* log)
{
    if (!ValidId(id) || ReadPort(engine) != 0) return 1;
    return EnterOne(engine, id, log);
}

int EnterBootloaderAll(upgradeTool& engine, int32_t, vcl::TRichEdit* log)
{
    // Failures are not counted: a device whose entry fails keeps DevStepOk 0 and is skipped by the
    // group steps that follow, while the call still returns 0.
    if (ReadPort(engine) != 0) return 1;
    for (int32_t id = 1; id < kUpgradeIds; ++id) {
        if (!InV3Set(engine, id)) continue;
        vcl::Application->ProcessMessages();
        EnterOne(engine, id, log);
    }
    return 0;
}

int SelectProcessor(upgradeTool& engine, int32_t id, int32_t processor, vcl::TRichEdit* log, vcl::TStringGrid* dev)
{
    if (!ValidId(id)) return 1;
    return SelectProcessorFor(engine, id, processor, log, dev, false);
}

int SelectProcessorAll(upgradeTool& engine, int32_t processor, vcl::TRichEdit* log, vcl::TStringGrid* dev)
{
    // Per-device results are dropped here too; DevStepOk alone carries them forward.
    for (int32_t id = 1; id < kUpgradeIds; ++id)
        if (InV3StepSet(engine, id)) SelectProcessorFor(engine, id, processor, log, dev, true);
    return 0;
}

int SelectBank(upgradeTool& engine, int32_t id, uint32_t startAddress, vcl::TRichEdit* log)
{
    if (!ValidId(id)) return 1;
    return SelectBankFor(engine, id, startAddress, log, false);
}

int SelectBankAll(upgradeTool& engine, uint32_t startAddress, vcl::TRichEdit* log)
{
    for (int32_t id = 1; id < kUpgradeIds; ++id)
        if (InV3StepSet(engine, id)) SelectBankFor(engine, id, startAddress, log, true);
    return 0;
}

int ProgramImage(upgradeTool& engine, int variant, const StepViews& views)
{
    vcl::TRichEdit* log = views.Log;
    vcl::TStringGrid* grid = views.Hex;
    const HexInfo& image = engine.ImageInfo;
    if (!grid || ReadPort(engine) != 0) return 1;
    engine.SentLength = 0;
    // Images of 33 to 63 bytes per block are staged in 32-byte rows: frames carry what a row holds.
    int32_t n = image.ProgramSize < 64 ? 32 : std::min(image.ProgramSize, kMaxBlock);
    engine.DevRetryCount.fill(0);
    int32_t devices = 0;
    // Devices are counted only to pace the frames: more than one adds 50 ms per frame instead of
    // 5.
    for (int32_t id = 1; id < kUpgradeIds; ++id)
        if (Listed(engine, id) && engine.DevStepOk[At(id)] == 1) ++devices;
    if (devices == 0) {
        LogLineRed(log, "   No Inverter to Program");
        return 1;
    }
    // A retry request is looked for only once this many bytes are waiting: 12 for variant 1 and 20
    // for variant 0.
    const int32_t threshold = variant == 1 ? 12 : 20;
    // At least 1, so the percentages below never divide by zero.
    const int32_t rowCount = std::max(grid->RowCount.Get(), 1);
    // The bus runs at the image's rate only when that is one the bus can be switched to.
    const int32_t pace = ProgramPaceMs(n, BusBaudRate(engine), image.EffectiveDelay, devices);
    int row = 1;
    int j = 0;
    ProgramBlock block;
    for (;;) {
        if (engine.EnginePort.BytesWaiting() >= threshold) {
            if (ReadPort(engine) != 0) return 1;
            const int r = CheckRetryRequest(engine, variant, grid, log);
            // CheckRetryRequest returns -1 to abort the run, a row number from 1 up to restart
            // there after 500 ms, and 0 to carry on.
            if (r == -1) {
                LogLine(log, "Retry Address Error");
                return 1;
            }
            if (r >= 1) {
                DelayMs(500);
                // j restarts so that the ninth-frame port drain counts from the new row.
                j = 0;
                row = r;
            }
        }
        // Variant 0 sends the numbered rows only, so Length20 and Crc20 cover what the devices got:
        // an empty block at row 1 or at a retry's row is stepped over like any other.
        if (variant == 0)
            while (IsEmptyBlockRow(grid, row)) ++row;
        // A non-zero return means the row lies past the image's end. Programming then waits 5 s
        // and ends unless at least 12 bytes carry a valid retry row.
        if (ReadGridBlock(row, block, grid, n, image.StopAddressText) != 0) {
            // Past the end: late retry requests still restart from their row.
            DelayMs(5000);
            if (engine.EnginePort.BytesWaiting() < 12) break;
            if (ReadPort(engine) != 0) return 1;
            const int r = CheckRetryRequest(engine, variant, grid, log);
            if (r < 1) break;
            DelayMs(500);
            row = r;
            j = 0;
            continue;
        }
        const int sent = variant == 1
                             ? SendProgramFrame10(engine, block.Address, block.Data.data(), n)
                             : SendProgramFrame20(engine, block.Address, block.NextAddress, block.Data.data(), n);
        if (sent != 0) return 1;
        WaitUntilMs(vcl::GetClock().MonotonicMs() + pace);
        // SentLength grows by n per frame whatever the row's own length and also on frames sent
        // again, so it can run past the image length; it is set to the exact length after the
        // loop.
        engine.SentLength += n;
        SetPanel(views.Status, 9, "Addr: 0x" + HexDigits(block.Address, 8) + "   Len: " + std::to_string(n));
        // With 100 rows, row 1 shows "Processing... 3%" and sets the bar to 2%; the bar is capped
        // at 100.
        SetPanel(views.Status, 8, "Processing... " + std::to_string((row * 100 + 200) / rowCount) + "%");
        if (views.Progress) views.Progress->Position = std::min((row * 100 + 100) / rowCount, 100);
        vcl::Application->ProcessMessages();
        ++row;
        // Every ninth frame since the start or the last restart, the port is read and its receive
        // count emptied.
        if (++j >= 9) {
            if (ReadPort(engine) != 0) return 1;
            engine.EnginePort.RxCount = 0;
            j = 0;
        }
    }
    const int32_t length = variant == 1 ? image.Length10 : image.Length20;
    // Fewer bytes sent than the image length ends the step with 1; an equal or larger count
    // passes.
    if (engine.SentLength < length) {
        LogLine(log, variant == 1 ? "TX Total Length Error(0x10" : "TX Total Length Error(0x20)");
        return 1;
    }
    engine.SentLength = length;
    LogLine(log, "   Total Hex Length: " + std::to_string(length));
    SetPanel(views.Status, 8, "Processing... 100%");
    if (views.Progress) views.Progress->Position = 100;
    return 0;
}

int CloseBank(upgradeTool& engine, int32_t id, const HexInfo& image, vcl::TRichEdit* log)
{
    if (!ValidId(id)) return 1;
    // The one-by-one form checks the CRC over all rows (Crc10), truncated to 16 bits, because it
    // sent variant-0x10 frames.
    LogLine(log, "   PC_CheckSUM - 0x" + HexDigits(static_cast<uint16_t>(image.Crc10), 4));
    return CloseBankFor(engine, id, static_cast<uint16_t>(image.Crc10), log, false);
}

int CloseBankAll(upgradeTool& engine, const HexInfo& image, vcl::TRichEdit* log)
{
    // The group form checks Crc20, the CRC over the numbered rows that variant 0x20 sent.
    LogLine(log, "   PC_CheckSUM - 0x" + HexDigits(static_cast<uint16_t>(image.Crc20), 4));
    for (int32_t id = 1; id < kUpgradeIds; ++id)
        if (InV3StepSet(engine, id)) CloseBankFor(engine, id, static_cast<uint16_t>(image.Crc20), log, true);
    return 0;
}

int FinishDevice(upgradeTool& engine, int32_t id, const HexInfo&, vcl::TRichEdit* log, vcl::TStringGrid* dev)
{
    if (!ValidId(id)) return 1;
    return FinishFor(engine, id, log, dev, false);
}

int FinishDeviceAll(upgradeTool& engine, const HexInfo&, vcl::TRichEdit* log, vcl::TStringGrid* dev)
{
    // Cleared so that ProgressId names only a device finished in this pass; if none finishes,
    // QueryProgress logs "Error - No Inv ID".
    engine.ProgressId = 0;
    for (int32_t id = 1; id < kUpgradeIds; ++id)
        if (InV3StepSet(engine, id)) FinishFor(engine, id, log, dev, true);
    return 0;
}

int QueryProgress(upgradeTool& engine, int32_t& percent, vcl::TRichEdit* log)
{
    if (engine.ProgressId == 0 || !ValidId(engine.ProgressId)) {
        LogLine(log, "Error - No Inv ID");
        return 1;
    }
    return QueryProgressOnce(engine, engine.ProgressId, percent, log);
}

int CheckSoftwareVersion(upgradeTool& engine, int32_t id, int32_t expected, int32_t processor, vcl::TRichEdit* log)
{
    if (CheckVersionAfterUpgrade(engine, id, processor, expected, log) == 0) return 0;
    LogLineRed(log, "   ID" + Id(id) + ": Check SV Error");
    return 1;
}

int RunDeviceSteps(upgradeTool& engine, int32_t id, const StepViews& views)
{
    if (!ValidId(id)) return 1;
    vcl::TRichEdit* log = views.Log;
    const HexInfo& image = engine.ImageInfo;
    // CurrentId names the device being served for as long as its steps run.
    engine.CurrentId = id;
    LogLine(log, "Step1 - Check Device");
    if (CheckDevice(engine, image, id, log) != 0) return 1;
    LogLine(log, "Step2 - Enter bootloader mode");
    if (EnterBootloader(engine, id, image.ImageBaudRate, log) != 0) return 1;
    // Each stage is followed by a fixed pause of 5 s, or 2 s after the bank close.
    DelayMs(5000);
    // The bus moves to the image's rate only after boot entry, which ran at the device's own
    // rates.
    ShiftForImageRate(engine);
    LogLine(log, "Step3 - Select Processor");
    if (SelectProcessor(engine, id, image.Processor, log, views.Dev) != 0) return 1;
    DelayMs(5000);
    LogLine(log, "Step4 - Select Bank");
    if (SelectBank(engine, id, AddressFromText(image.StartAddressText), log) != 0) return 1;
    DelayMs(5000);
    LogLine(log, "Step5 - Programming");
    // Variant 1 sends every row in 0x10 frames, which matches Length10 and the Crc10 checked at
    // the close.
    if (ProgramImage(engine, 1, views) != 0) return 1;
    DelayMs(5000);
    LogLine(log, "Step6 - Bank Close");
    if (CloseBank(engine, id, image, log) != 0) return 1;
    DelayMs(2000);
    LogLine(log, "Step7 - Done");
    return FinishDevice(engine, id, image, log, views.Dev);
}

namespace {

int RunOneByOne(upgradeTool& engine, const StepViews& views, const char* title, bool bootOnly)
{
    for (int32_t id = 1; id < kUpgradeIds; ++id) {
        // Only listed version-2 devices take part; the boot-only form further needs DevMode 0. The
        // first device that fails stops the pass and skips the rest.
        if (!Listed(engine, id) || engine.DevBootVersion[At(id)] != 2) continue;
        if (bootOnly && engine.DevMode[At(id)] != 0) continue;
        LogLine(views.Log, title);
        if (RunDeviceSteps(engine, id, views) != 0) return 1;
    }
    return 0;
}

// Step2 to Step7 for every version-3 device at once.
int RunTogether(upgradeTool& engine, const StepViews& views, int32_t shiftAfterEntry)
{
    vcl::TRichEdit* log = views.Log;
    const HexInfo& image = engine.ImageInfo;
    LogLine(log, "Step2 - Enter bootloader mode");
    // EnterBootloaderAll fails only when the port cannot be read; a device that fails entry just
    // drops out.
    if (EnterBootloaderAll(engine, image.ImageBaudRate, log) != 0) return 1;
    DelayMs(5000);
    ShiftForImageRate(engine);
    // A shift given here overrides the image-rate shift: the BIN run passes 2 and the V03 run
    // passes -1, which leaves the image rate.
    if (shiftAfterEntry >= 0) SetEngineBaudShift(engine, shiftAfterEntry);
    LogLine(log, "Step3 - Select Processor");
    if (SelectProcessorAll(engine, image.Processor, log, views.Dev) != 0) return 1;
    DelayMs(5000);
    LogLine(log, "Step4 - Select Bank");
    if (SelectBankAll(engine, AddressFromText(image.StartAddressText), log) != 0) return 1;
    DelayMs(5000);
    LogLine(log, "Step5 - Programming");
    if (ProgramImage(engine, 0, views) != 0) return 1;
    DelayMs(5000);
    LogLine(log, "Step6 - Bank Close");
    if (CloseBankAll(engine, image, log) != 0) return 1;
    DelayMs(2000);
    LogLine(log, "Step7 - Done");
    return FinishDeviceAll(engine, image, log, views.Dev);
}

}  // namespace

int RunBootProcedure(upgradeTool& engine, const StepViews& views)
{
    return RunOneByOne(engine, views, "In Boot Procedure", true);
}

int RunV02Procedure(upgradeTool& engine, const StepViews& views)
{
    return RunOneByOne(engine, views, "In V02 Procedure", false);
}

int RunV03Procedure(upgradeTool& engine, const StepViews& views)
{
    bool any = false;
    // No version-3 device means nothing to do, and 0 is returned.
    for (int32_t id = 1; id < kUpgradeIds && !any; ++id) any = InV3Set(engine, id);
    if (!any) return 0;
    vcl::TRichEdit* log = views.Log;
    LogLine(log, "In V03 Procedure");
    LogLine(log, "Step1 - Check Device");
    for (int32_t id = 1; id < kUpgradeIds; ++id)
        if (Listed(engine, id) && CheckDevice(engine, engine.ImageInfo, id, log) != 0) return 1;
    return RunTogether(engine, views, -1);
}

int RunBinProcedure(upgradeTool& engine, const StepViews& views)
{
    // ID 1 is forced into the version-3 set at baud shift 2, and the image fields are fixed for
    // 512-byte BIN rows.
    engine.DevSelected[1] = 1;
    engine.DevListed[1] = 1;
    engine.DevBootVersion[1] = 3;
    engine.DevBaudIndex[1] = 2;
    HexInfo& image = engine.ImageInfo;
    image.ProgramSize = 512;
    image.StopAddressText = "0xF0000000";
    image.StartAddressText = "0x80000000";
    image.Processor = 9;
    image.ImageBaudRate = 19200;
    image.EffectiveDelay = 200;
    SetEngineBaudShift(engine, 2);
    // The devices this run serves, judged at its end; a finish from an earlier run does not count.
    std::vector<int32_t> served;
    // served holds every version-3 device, ID 1 included; its finish flags are cleared so that
    // only this run's finish counts.
    for (int32_t id = 1; id < kUpgradeIds; ++id) {
        if (!InV3Set(engine, id)) continue;
        served.push_back(id);
        engine.DevFinished[At(id)] = 0;
    }
    // A BIN image carries no device check of its own: each device is asked for its product ID and
    // held to the rule the WiFi path applies, so an image never reaches a product it was not made for.
    const auto pid = static_cast<int32_t>(AddressFromText(image.ProductIdText));
    for (const int32_t id : served) {
        engine.DevProductId[At(id)] = 0;
        // The product-ID exchange of discovery, at the rate the link found the device at (the
        // setup above has put ID 1 at 19200 for the steps that follow); a device the link has not
        // found is asked at its table's rate. No answer is told as the WiFi path tells it.
        const Modbus* link = engine.EngineLink;
        // The link's found table must hold this ID in its low byte before its baud shift is used.
        const bool found = link && (link->IdFound[At(id)] & 0xFF) == id;
        SetEngineBaudShift(engine, found ? link->IdBaudShift[At(id)] : engine.DevBaudIndex[At(id)]);
        if (BuildQuery(engine, id, CmdProductId) != 0 || Transact(engine, 5, 200, views.Log) != 0) {
            LogEvent(views.Log, "Error - Receive");
            // A deselected device leaves the V3 set, so RunTogether skips it, but it stays in
            // served and is counted as unfinished at the end.
            engine.DevSelected[At(id)] = 0;
            continue;
        }
        // A block that is not the product-ID answer (nor its refusal) leaves 0 and never passes.
        const bool valid = StoreDiscoveryAnswer(engine, id, CmdProductId, 0) == 0;
        LogEvent(views.Log, "PID: " + std::to_string(engine.DevProductId[At(id)]));
        if (!valid || !ProductIdCompatibleTcp(static_cast<uint32_t>(pid), image.Processor,
                                                  static_cast<uint32_t>(engine.DevProductId[At(id)]))) {
            LogEvent(views.Log, "PID don't match");
            engine.DevSelected[At(id)] = 0;
        }
    }
    // The bus goes back to shift 2 after the per-device rates used by the product-ID queries.
    SetEngineBaudShift(engine, 2);
    LogLine(views.Log, "In BIN Procedure");
    int result = RunTogether(engine, views, 2);
    // Steps 2 to 7 let a device drop out and still return 0: the image is in only where every
    // device served finished, and a device refused by its product did not. Over the WiFi module
    // these serial exchanges cannot succeed and the module's own flow follows and judges the
    // device, so naming it unfinished here would only contradict that flow's outcome.
    const bool overModule = engine.EngineLink && engine.EngineLink->TransportMode == kTransportModeTcp;
    // Any served device without DevFinished turns the result to 1 even when RunTogether returned
    // 0; the red line is logged only when the link is not using the WiFi module.
    for (const int32_t id : served) {
        if (engine.DevFinished[At(id)] == 1) continue;
        if (!overModule) LogLineRed(views.Log, "   ID" + Id(id) + ": Not Finished");
        result = 1;
    }
    return result;
}
