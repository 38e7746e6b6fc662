/*
 * Learns the devices on the bus and what the upgrade needs from each. InitDeviceTable fills per-ID
 * arrays, indexed by the ID itself, from the link's found-ID tables. QueryBootVersion and
 * GetDeviceInfo then add each listed ID's bootloader version, mode and identity. FillDeviceGrid
 * shows one row per listed ID and records that row in DevGridRow, which ToggleDevice uses to map a
 * clicked row back to an ID. The per-processor version columns are read at the slot taken from
 * ImageInfo.Processor, so the image's processor must be set before GetDeviceInfo, FillDeviceGrid
 * and PreselectDevices run.
 */
#include "upgrade/DeviceDiscovery.h"

#include <cstdio>
#include <cstring>

#include "common/LogView.h"
#include "common/Wait.h"
#include "link/Modbus.h"
#include "upgrade/BootProtocol.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Grids.h"

namespace {

constexpr int32_t kModeRegister = 802;  // any register the normal firmware answers
constexpr int kVersionAttempts = 2;
constexpr int kInfoAttempts = 5;
constexpr int kPauseMs = 200;
constexpr int kUnselectableMajor = 255;

size_t At(int32_t id) { return static_cast<size_t>(id); }

// An ID counts as listed only when its DevListed entry holds the ID itself, e.g. DevListed[5] ==
// 5; an entry of 0 lists nothing.
bool Listed(const upgradeTool& engine, int32_t id) { return engine.DevListed[At(id)] == id; }

// Only the low byte of the processor picks the slot: processor 0x0103 uses slot 3.
size_t Slot(const upgradeTool& engine) { return static_cast<size_t>(engine.ImageInfo.Processor & 0xFF); }

void StartGridPass(const StepViews& views) {
  if (views.Dev) views.Dev->RowCount = 1;
  if (views.Progress) views.Progress->Position = 0;
  // Lets the form repaint the emptied grid before the blocking exchanges start.
  vcl::Application->ProcessMessages();
}

// Stops at the first NUL or after `most` characters, so a field filled to its end without a
// terminator still yields at most `most` characters.
std::string Text(const char* chars, size_t most) { return std::string(chars, strnlen(chars, most)); }

}  // namespace

void InitDeviceTable(upgradeTool& engine) {
  const Modbus* link = engine.EngineLink;
  for (int32_t id = 1; id < kUpgradeIds; ++id) {
    const size_t i = At(id);
    engine.DevListed[i] = link ? static_cast<uint8_t>(link->IdFound[id] & 0xFF) : 0;
    engine.DevMode[i] = link ? link->IdRunMode[id] : 0;
    engine.DevBaudIndex[i] = link ? link->IdBaudShift[id] : 0;
    engine.DevGridRow[i] = 0;
    engine.DevSelected[i] = 0;
    engine.DevStepOk[i] = 1;
    engine.DevFinished[i] = 0;
    // Default kept for any ID whose version query fails, because only a non-negative answer
    // overwrites it.
    engine.DevBootVersion[i] = 2;
    // Only the terminators are written, so serial numbers and model names from an earlier
    // discovery survive.
    engine.DevSerial[i][16] = '\0';
    engine.DevModelName[i][10] = '\0';
  }
}

int QueryBootVersion(upgradeTool& engine, const StepViews& views) {
  StartGridPass(views);
  for (int32_t id = 1; id < kUpgradeIds; ++id) {
    if (!Listed(engine, id)) continue;
    // Each exchange uses that ID's own baud index from the link table.
    SetEngineBaudShift(engine, engine.DevBaudIndex[At(id)]);
    if (boot::BuildQuery(engine, id, boot::CmdVersion) != 0) continue;
    // A failed build or exchange skips just this ID, leaving its boot version unchanged.
    if (Transact(engine, kVersionAttempts, kPauseMs, views.Log) != 0) continue;
    const int32_t version = BootVersionAnswer(engine, id);
    if (version >= 0) engine.DevBootVersion[At(id)] = version;
  }
  Modbus* link = engine.EngineLink;
  if (!link) return 0;
  for (int32_t id = 1; id < kUpgradeIds; ++id) {
    if (!Listed(engine, id)) continue;
    SetEngineBaudShift(engine, engine.DevBaudIndex[At(id)]);
    link->CurrentSlaveId = static_cast<uint8_t>(id);
    // Reads one register with function 3; a transport failure ends the pass, and the remaining IDs
    // keep the mode copied from the link.
    if (SendRequest(*link, kModeRegister, 1, 3) != 0) return 1;
    // An exception reply is no proof of the normal firmware: only a proper read is.
    engine.DevMode[At(id)] = link->ReplyOk == 1 && link->ReplyFrame[1] == 3 ? 1 : 0;
  }
  return 0;
}

int GetDeviceInfo(upgradeTool& engine, const StepViews& views) {
  StartGridPass(views);
  // Reset here so LineQuality reflects only this discovery pass.
  engine.Tries = 0;
  engine.Failures = 0;
  const int32_t processor = engine.ImageInfo.Processor;
  for (int32_t id = 1; id < kUpgradeIds; ++id) {
    if (!Listed(engine, id)) continue;
    SetEngineBaudShift(engine, engine.DevBaudIndex[At(id)]);
    LogLine(views.Log, "ID" + std::to_string(id) + ": Getting Information");
    // The split below relies on the numeric order of these codes: those up to CmdModelName go as
    // plain queries, the rest as processor requests.
    for (const uint8_t command : {boot::CmdProductId, boot::CmdSerial, boot::CmdModelName, boot::CmdHwVersion,
                                  boot::CmdSwVersion}) {
      // A device whose software version does not come is taken as one without firmware.
      if (command == boot::CmdSwVersion) engine.DevSwVersion[At(id)][Slot(engine)] = VersionPair{};
      const int built = command <= boot::CmdModelName
                            ? boot::BuildQuery(engine, id, command)
                            : boot::BuildProcessorRequest(engine, engine.DevListed[At(id)], command, processor);
      // The first build or exchange failure ends the whole pass with 1.
      if (built != 0 || Transact(engine, kInfoAttempts, kPauseMs, views.Log) != 0) return 1;
      // An answer of another ID, command or length leaves the entry as it was.
      StoreDiscoveryAnswer(engine, id, command, processor);
    }
    vcl::Application->ProcessMessages();
  }
  return 0;
}

void FillDeviceGrid(upgradeTool& engine, vcl::TStringGrid* grid) {
  if (!grid) return;
  using namespace devgrid;
  struct Column {
    int Index;
    int Width;  // 0: the grid's default
    const char* Header;
  };
  // Column 3 gets neither a header nor a width.
  static const Column kLayout[] = {
      {kRowNumber, 0, ""},     {kTick, 30, ""},           {kId, 30, "ID"},
      {3, 0, ""},              {kMode, 50, "Mode"},       {kModel, 90, "Model Name"},
      {kSerial, 105, "Serial Number"}, {kProductId, 70, "Product ID"}, {kBootVersion, 45, "Boot SW"},
      {kHw, 40, "HW"},         {kSw, 40, "SW"},
  };
  // Only widens the grid; extra columns are kept.
  if (grid->ColCount < kColumns) grid->ColCount = kColumns;
  for (const Column& c : kLayout) {
    if (c.Width > 0) grid->SetColWidth(c.Index, c.Width);
    grid->Cells[c.Index][0] = std::string(c.Header);
  }
  const size_t slot = Slot(engine);
  int row = 0;
  for (int32_t id = 1; id < kUpgradeIds; ++id) {
    if (!Listed(engine, id)) continue;
    const size_t i = At(id);
    ++row;
    char boot[8];
    // Low byte in two hex digits: version 2 shows "V02", 0x16 shows "V16".
    std::snprintf(boot, sizeof boot, "V%02X", static_cast<unsigned>(engine.DevBootVersion[i]) & 0xFFu);
    grid->ClearRow(row);
    grid->Cells[kRowNumber][row] = std::to_string(row);
    grid->Cells[kId][row] = " " + std::to_string(id);
    grid->Cells[kMode][row] = std::string(engine.DevMode[i] == 1 ? "Normal" : "Boot");
    grid->Cells[kModel][row] = Text(engine.DevModelName[i].data(), 10);
    grid->Cells[kSerial][row] = Text(engine.DevSerial[i].data(), 16);
    grid->Cells[kProductId][row] = std::to_string(engine.DevProductId[i]);
    grid->Cells[kBootVersion][row] = std::string(boot);
    grid->Cells[kHw][row] = FormatVersion(engine.DevHwVersion[i][slot]);
    grid->Cells[kSw][row] = FormatVersion(engine.DevSwVersion[i][slot]);
    // Rows count listed IDs in ID order: IDs 3 and 7 fill rows 1 and 2. Unlisted IDs keep row 0,
    // which ToggleDevice never matches.
    engine.DevGridRow[i] = row;
    grid->RowCount = row + 1;
  }
  // A grid emptied to its header loses its fixed row; with devices listed the header stays put.
  if (grid->RowCount > 1 && grid->FixedRows < 1) grid->FixedRows = 1;
}

void PreselectDevices(upgradeTool& engine, vcl::TRichEdit* log) {
  const size_t slot = Slot(engine);
  const HexInfo& image = engine.ImageInfo;
  // Versions compare as major*100+minor: an image of 1.05 gives 105, so a device at 1.04 (104) is
  // older.
  const int32_t w = image.SwMajor * 100 + image.SwMinor;
  for (int32_t id = 1; id < kUpgradeIds; ++id) {
    if (!Listed(engine, id)) continue;
    const size_t i = At(id);
    const VersionPair sw = engine.DevSwVersion[i][slot];
    // Entries with major 255 keep whatever selection they had.
    if (sw.Major == kUnselectableMajor) continue;
    const int32_t v = sw.Major * 100 + sw.Minor;
    const int c = CheckDevice(engine, image, id, log);
    if (v < w && c == 0) {
      engine.DevSelected[i] = 1;
      if (v == 0) engine.DevMode[i] = 0;  // no firmware at all: it can only be in its bootloader
    } else {
      // Devices at or above the image version are picked only when they are in the bootloader and
      // pass the check.
      engine.DevSelected[i] = engine.DevMode[i] == 0 && c == 0 ? 1 : 0;
    }
  }
}

void ToggleDevice(upgradeTool& engine, vcl::TStringGrid*, int row) {
  // Row 0 is the header.
  if (row <= 0) return;
  const size_t slot = Slot(engine);
  for (int32_t id = 1; id < kUpgradeIds; ++id) {
    const size_t i = At(id);
    if (engine.DevGridRow[i] != row) continue;
    if (engine.DevSwVersion[i][slot].Major == kUnselectableMajor) return;
    engine.DevSelected[i] = engine.DevSelected[i] ? 0 : 1;
    return;
  }
}

int ListenBus(upgradeTool& engine, int reads, int intervalMs, vcl::TRichEdit* log) {
  // Counts reads that brought any bytes, not the number of bytes; callers compare it with
  // kForeignReadLimit.
  engine.ForeignReads = 0;
  for (int n = 0; n < reads; ++n) {
    if (boot::ReadPort(engine) != 0) return 1;
    const int32_t count = engine.EnginePort.RxCount;
    LogRxHex(log, reinterpret_cast<const uint8_t*>(engine.EnginePort.RxBuffer), count);
    if (count > 0) ++engine.ForeignReads;
    DelayMs(intervalMs);
  }
  return 0;
}

bool LineQuality(const upgradeTool& engine, double& percent) {
  // With no tries this returns false and leaves `percent` untouched, avoiding a division by zero.
  if (engine.Tries <= 0) return false;
  // With 10 tries and 1 failure this gives 90.
  percent = static_cast<double>(engine.Tries - engine.Failures) / static_cast<double>(engine.Tries) * 100.0;
  return true;
}

std::string LineQualityMessage(double percent) {
  char buf[64];
  // General form drops trailing zeros: 90 prints "90", and two thirds of 100 prints
  // "66.6666666666667".
  std::snprintf(buf, sizeof buf, "%.15g", percent);
  return std::string("RS485 Quality:") + buf + "%, Please Check RS485";
}
