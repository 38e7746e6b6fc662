#pragma once
// The seven steps of a serial upgrade (check the device, enter the bootloader, select the
// processor, select the bank, program the blocks, close the bank, finish) and the procedures that
// order them: version-2 devices one after another, version-3 devices (and BIN images) together.
// Every operation returns 0 on success and 1 on failure.
#include <cstdint>
#include <string>

#include "upgrade/UpgradeEngine.h"

namespace vcl {
class TProgressBar;
class TRichEdit;
class TStatusBar;
class TStringGrid;
}  // namespace vcl

// The window parts the steps write to; any may be null.
struct StepViews {
  vcl::TRichEdit* Log = nullptr;          // List_UpgradeEvent
  vcl::TStringGrid* Hex = nullptr;        // Grid_HEX, the staged image
  vcl::TStringGrid* Dev = nullptr;        // Grid_Dev, the device list
  vcl::TStatusBar* Status = nullptr;      // panels 8 and 9
  vcl::TProgressBar* Progress = nullptr;  // ProgressBar
};

// Step1: hardware version and product ID of device `id` against the image.
int CheckDevice(upgradeTool& engine, const HexInfo& image, int32_t id, vcl::TRichEdit* log);
// Whether an image of product `imagePid` may be written to a device of product `devicePid`: its
// own product, or one the installation's compatibility table lists for it (ProductIdAccepted).
bool ProductAccepts(int32_t imagePid, int32_t devicePid);

// Step2. The baud rate argument is not used: each device is entered at its own rate, then 9600.
int EnterBootloader(upgradeTool& engine, int32_t id, int32_t baudRate, vcl::TRichEdit* log);
int EnterBootloaderAll(upgradeTool& engine, int32_t baudRate, vcl::TRichEdit* log);
// Step3.
int SelectProcessor(upgradeTool& engine, int32_t id, int32_t processor, vcl::TRichEdit* log, vcl::TStringGrid* dev);
int SelectProcessorAll(upgradeTool& engine, int32_t processor, vcl::TRichEdit* log, vcl::TStringGrid* dev);
// Step4.
int SelectBank(upgradeTool& engine, int32_t id, uint32_t startAddress, vcl::TRichEdit* log);
int SelectBankAll(upgradeTool& engine, uint32_t startAddress, vcl::TRichEdit* log);
// Step5: variant 1 sends every row as a 0x10 frame, variant 0 the numbered rows as 0x20 frames.
int ProgramImage(upgradeTool& engine, int variant, const StepViews& views);
// Step6.
int CloseBank(upgradeTool& engine, int32_t id, const HexInfo& image, vcl::TRichEdit* log);
int CloseBankAll(upgradeTool& engine, const HexInfo& image, vcl::TRichEdit* log);
// Step7.
int FinishDevice(upgradeTool& engine, int32_t id, const HexInfo& image, vcl::TRichEdit* log, vcl::TStringGrid* dev);
int FinishDeviceAll(upgradeTool& engine, const HexInfo& image, vcl::TRichEdit* log, vcl::TStringGrid* dev);

// Progress of the internal process of device ProgressId.
int QueryProgress(upgradeTool& engine, int32_t& percent, vcl::TRichEdit* log);
// The new software version (major * 100 + minor) of `processor`, read at each of the four rates.
int CheckSoftwareVersion(upgradeTool& engine, int32_t id, int32_t expected, int32_t processor, vcl::TRichEdit* log);

// Step1 to Step7 for one version-2 device.
int RunDeviceSteps(upgradeTool& engine, int32_t id, const StepViews& views);
int RunBootProcedure(upgradeTool& engine, const StepViews& views);
int RunV02Procedure(upgradeTool& engine, const StepViews& views);
int RunV03Procedure(upgradeTool& engine, const StepViews& views);
int RunBinProcedure(upgradeTool& engine, const StepViews& views);

// Waits until the program's clock reaches `deadlineMs` (MonotonicMs), pumping window messages.
void WaitUntilMs(int64_t deadlineMs);
// The pause after one programming frame of n bytes: its time on the wire at the rate the bus runs
// at (0: unknown, left out), the image's delay, and 5 ms (50 when several devices listen).
int32_t ProgramPaceMs(int32_t n, int32_t baudRate, int32_t effectiveDelay, int32_t devices);
