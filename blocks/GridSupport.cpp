/*
 * Describes the grid support read-back of the Ctrl page as data. Each block is a static FieldBlock
 * of register reads, and each field maps a word offset in a reply to a label, a format and a unit,
 * while a radio pair maps a coil to two radios. BindGridSupportBlocks resolves every named
 * component on the form, and each Read function runs its block for one pass. Bind and Run use the
 * same static object, so each table is written only once.
 */
#include "blocks/GridSupport.h"

#include "blocks/FieldTable.h"

using blocks::FieldBlock;
using blocks::Fmt;
using blocks::RadioPair;
using blocks::TextTable;

namespace {

// Start of a four-word window: a field's first member is its word offset from here, so the
// gradient at offset 3 is register 48256.
constexpr int32_t kFsmWindow = 48253;    // x4: mode, lock-in power, deadband, gradient
constexpr int32_t kRocofWindow = 48238;  // x3: mode, slope, trip time
constexpr int32_t kIslandingRegister = 33580;
constexpr int32_t kArcOffCoil = 24652;          // ON: arc detection disabled
constexpr int32_t kArcStatusRegister = 48384;   // 1 locked, 0 normal
constexpr int32_t kAntiIslandRegister = 33648;  // bits 0-1: active and passive detection
// Nine words from 853, so the K factor at offset 8 is register 861; the HVRT window starts at
// 48905, so its T2 at offset 4 is register 48909.
constexpr int32_t kLvrtWindow = 853;            // x9
constexpr int32_t kHvrtWindow = 48905;          // x5

// 0 shows Disable and the second argument gives the text for every other code, so the FSM, ROCOF
// and HVRT modes read Enable for any nonzero word.
const TextTable kOffIfZero{{{0, "Disable"}}, "Enable"};
// Codes outside these lists leave the label's text.
const TextTable kIslandingModes{{{0, "OFF"}, {65535, "ON"}}};
// Any code other than 0 or 1 leaves the fault status text as it was.
const TextTable kArcStatus{{{1, "Lock"}, {0, "Normal"}}};
// Only the two detection bits count: the rest of the word is the Japanese protection mask and run
// mode. One bit alone leaves the text.
const TextTable kAntiIslandModes{{{0, "OFF"}, {3, "ON"}}, nullptr, 0x0003};
const TextTable kFrtModes = TextTable::List({"Disable", "Enable", "Enable(Limit Grid Supprt)"});

// Value of each field's fifth member; the ARC fault status passes false instead, so that label
// keeps its colour.
constexpr bool kBlue = true;

const FieldBlock& FsmBlock() {
  // A function-local static, built on first use and shared by ReadFSM and BindGridSupportBlocks.
  static const FieldBlock block(
      "FSM...", {"Group_FSM"},
      {{.Register = kFsmWindow,
        .Count = 4,
        .Fields = {{0, "Label_FSM_Mode", Fmt::TextTable, "", kBlue, &kOffIfZero},
                   {1, "Label_FSM_LockinPowerPercent", Fmt::Scaled10, " %", kBlue},
                   {2, "Label_FSM_FreqDeadband", Fmt::Scaled100, " Hz", kBlue},
                   {3, "Label_FSM_Gradient", Fmt::U16, " %", kBlue}},
        .EndOnInvalid = true}});
  return block;
}

const FieldBlock& RocofBlock() {
  static const FieldBlock block(
      "ROCOF...", {"Group_ROCOF"},
      {{.Register = kRocofWindow,
        .Count = 3,
        .Fields = {{0, "Label_ROCOF_Mode", Fmt::TextTable, "", kBlue, &kOffIfZero},
                   {1, "Label_ROCOF_FreqSlope", Fmt::Scaled10, " Hz", kBlue},
                   {2, "Label_ROCOF_TripTime", Fmt::U16, " ms", kBlue}},
        .EndOnInvalid = true}});
  return block;
}

// The mode is all or nothing: 0 reads OFF and 65535 reads ON, and a word such as 1 leaves the
// label unchanged.
const FieldBlock& IslandingBlock() {
  static const FieldBlock block(
      "Islanding...", {"Group_Islanding"},
      {{.Register = kIslandingRegister,
        .Fields = {{0, "Label_IslandingMode", Fmt::TextTable, "", kBlue, &kIslandingModes}},
        .EndOnInvalid = true}});
  return block;
}

// The radios react to a mouse press only, so checking one here queues nothing. The fault status
// keeps its colour.
const FieldBlock& ArcTestBlock() {
  // The coil is read with function 1, and the pair's first radio, Radio_ARC_Disable, is the one
  // checked when the coil is ON. The fault status is a separate register request.
  static const FieldBlock block(
      "ARC...", {"Group_ARCTest"},
      {{.Function = 1, .Register = kArcOffCoil, .Radios = {RadioPair{0, "Radio_ARC_Disable", "Radio_ARC_Enable"}}},
       {.Register = kArcStatusRegister,
        .Fields = {{0, "Label_ARC_FaultStatus", Fmt::TextTable, "", false, &kArcStatus}},
        .EndOnInvalid = true}});
  return block;
}

// The table masks the word with 0x0003 before the lookup: 0x0103 gives 3 and reads ON, 0x0100
// gives 0 and reads OFF, and 0x0002 gives 2 and leaves the label as it was.
const FieldBlock& AntiIslandBlock() {
  static const FieldBlock block(
      "Anti-Islanding...", {"Group_AntiIsland"},
      {{.Register = kAntiIslandRegister,
        .Fields = {{0, "Label_AntiIslandMode", Fmt::TextTable, "", kBlue, &kAntiIslandModes}},
        .EndOnInvalid = true}});
  return block;
}

// An invalid LVRT reply still lets the HVRT read go out.
const FieldBlock& LvfrBlock() {
  // Two reads under one group, with only the HVRT read carrying EndOnInvalid.
  static const FieldBlock block(
      "FRT...", {"Group_LVFR"},
      {{.Register = kLvrtWindow,
        .Count = 9,
        .Fields = {{0, "Label_FRTMode", Fmt::TextTable, "", kBlue, &kFrtModes},
                   {1, "Label_T1Time", Fmt::Centi, " sec", kBlue},
                   {2, "Label_UacFault", Fmt::U16, " %", kBlue},
                   {3, "Label_FRTU1", Fmt::U16, " %", kBlue},
                   {4, "Label_DeadBandUmin", Fmt::U16, " %", kBlue},
                   {5, "Label_T2Time", Fmt::Centi, " sec", kBlue},
                   {6, "Label_T3Time", Fmt::Centi, " sec", kBlue},
                   {7, "Label_DeadBandUmax", Fmt::U16, " %", kBlue},
                   {8, "Label_KFactor", Fmt::Deci, "", kBlue}}},
       {.Register = kHvrtWindow,
        .Count = 5,
        .Fields = {{0, "Label_HVRT_Mode", Fmt::TextTable, "", kBlue, &kOffIfZero},
                   {1, "Label_HVRT_V1", Fmt::U16, " %", kBlue},
                   {2, "Label_HVRT_V2", Fmt::U16, " %", kBlue},
                   {3, "Label_HVRT_T1", Fmt::Centi, " sec", kBlue},
                   {4, "Label_HVRT_T2", Fmt::Centi, " sec", kBlue}},
        .EndOnInvalid = true}});
  return block;
}

}  // namespace

// Each wrapper passes the caller's stop flag through and returns the block's result unchanged.
int ReadFSM(WindowContext& ctx, uint8_t stop) { return FsmBlock().Run(ctx, stop); }
int ReadROCOF(WindowContext& ctx, uint8_t stop) { return RocofBlock().Run(ctx, stop); }
int ReadIslanding(WindowContext& ctx, uint8_t stop) { return IslandingBlock().Run(ctx, stop); }
int ReadARCTest(WindowContext& ctx, uint8_t stop) { return ArcTestBlock().Run(ctx, stop); }
int ReadAntiIsland(WindowContext& ctx, uint8_t stop) { return AntiIslandBlock().Run(ctx, stop); }
int ReadLVFR(WindowContext& ctx, uint8_t stop) { return LvfrBlock().Run(ctx, stop); }

// A missing component throws out of the first Bind that meets it, so the blocks after it stay
// unbound.
void BindGridSupportBlocks(vcl::TForm& form) {
  FsmBlock().Bind(form);
  RocofBlock().Bind(form);
  IslandingBlock().Bind(form);
  ArcTestBlock().Bind(form);
  AntiIslandBlock().Bind(form);
  LvfrBlock().Bind(form);
}
