#pragma once
// Learning the devices of an RS-485 bus before an upgrade: which IDs answer, whether each runs its
// normal firmware or sits in its bootloader, its bootloader protocol, product ID, serial number,
// model name and versions for the image's processor; listing them in Grid_Dev, preselecting those
// that need the image, the line quality of the discovery exchanges and listening for another
// bus master. Every operation returning int gives 0 on success and 1 on failure.
#include <cstdint>
#include <string>

#include "upgrade/UpgradeEngine.h"
#include "upgrade/UpgradeSteps.h"

namespace vcl {
class TRichEdit;
class TStringGrid;
}  // namespace vcl

// Grid_Dev's columns.
namespace devgrid {
constexpr int kRowNumber = 0;
constexpr int kTick = 1;
constexpr int kId = 2;
constexpr int kMode = 4;
constexpr int kModel = 5;
constexpr int kSerial = 6;
constexpr int kProductId = 7;
constexpr int kBootVersion = 8;
constexpr int kHw = 9;
constexpr int kSw = 10;
constexpr int kColumns = 11;
}  // namespace devgrid

// The per-ID tables from the link's found-ID tables (engine.EngineLink); serial numbers and model
// names keep what an earlier discovery stored. Without a link no device is listed.
void InitDeviceTable(upgradeTool& engine);
// Bootloader protocol version (0x16) of every listed ID, then its mode by a Modbus read of
// register 802: a proper reply means the normal firmware, anything else the bootloader. 1 when the
// Modbus read fails on the transport (the later IDs keep the mode copied from the link).
int QueryBootVersion(upgradeTool& engine, const StepViews& views);
// Product ID, serial number, model name, hardware and software version of every listed ID, each
// exchange counted in Tries and Failures. 1 when an ID does not answer (the later ones keep their values).
int GetDeviceInfo(upgradeTool& engine, const StepViews& views);
// Column widths, headers and one row per listed ID; DevGridRow of each.
void FillDeviceGrid(upgradeTool& engine, vcl::TStringGrid* grid);
// DevSelected of every listed ID whose software major is not 255: devices older than the image and
// devices in their bootloader, when the device check passes.
void PreselectDevices(upgradeTool& engine, vcl::TRichEdit* log);
// Flips the selection of the device shown in `row`; devices reading software major 255 stay.
void ToggleDevice(upgradeTool& engine, vcl::TStringGrid* grid, int row);
// `reads` reads of what waits on the port, `intervalMs` apart, each logged; ForeignReads counts
// those that brought bytes. 1 when a read fails.
int ListenBus(upgradeTool& engine, int reads, int intervalMs, vcl::TRichEdit* log);

// The share of discovery exchanges that brought an answer, in percent; false when none was made.
bool LineQuality(const upgradeTool& engine, double& percent);
// "RS485 Quality:" + the percentage in general form (up to 15 significant digits) + "%, Please Check RS485".
std::string LineQualityMessage(double percent);
// The quality check passes above this.
constexpr double kLineQualityLimit = 80.0;
// Reads that bring bytes from another master before the upgrade is refused.
constexpr int kForeignReadLimit = 2;

inline constexpr const char* kNoDeviceAnswered = "No device answered on RS-485";
inline constexpr const char* kOtherMasterCaption = "The other monitoring device is detected(RS485)";
inline constexpr const char* kOtherMasterText = "Please disconnect them to continue the FW upgrade process.";
