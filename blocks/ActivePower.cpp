/*
 * Defines five active-power register blocks as static tables and gives each a read entry and a
 * shared bind entry. Each block is a function-local static FieldBlock built on first use, naming
 * its group box, the register windows to read and, for each word offset in a window, the label,
 * format, unit suffix, blue flag and optional text table. The Read functions run one block against
 * the context. BindActivePowerBlocks binds the same five instances to a form.
 */
#include "blocks/ActivePower.h"

#include "blocks/FieldTable.h"

using blocks::Field;
using blocks::FieldBlock;
using blocks::Fmt;
using blocks::TextTable;

namespace {

constexpr int32_t kPowerManageRegister = 798;  // x2: mode, limit in % (signed)
constexpr int32_t kRampUpRegister = 864;
constexpr int32_t kActiveSlopeRegister = 48514;
constexpr int32_t kActiveSlopeFallRegister = 48527;
constexpr int32_t kPfCtrlWindow = 48640;  // x15: over- and under-frequency reduction
// Matches the x15 of kPfCtrlWindow; the PF Ctrl field offsets 0 to 14 index into this window.
constexpr int32_t kPfCtrlWords = 15;
constexpr int32_t kFreqHighOffRegister = 33568;  // also shown by the frequency protection group
constexpr int32_t kPofUWindow = 48544;           // x10
constexpr int32_t kVoltageSuppressionWindow = 48790;  // x4: V1, PF, V2, power level
constexpr int32_t kJapanActivePowerWindow = 25361;    // x3: management, percentage, slope

// Any mode but 0 is on.
const TextTable kOffIfZero{{{0, "Disable"}}, "Enable"};
// P(U) is on only for 1.
const TextTable kOnIfOne{{{1, "Enable"}}, "Disable"};
// A mode outside the list leaves the label's text.
const TextTable kPfModes = TextTable::List({"Disable", "Limit via Rated Power", "Limit via Current Power"});
// Like kPfModes, the list runs in order from value 0: 0 shows "OFF" and 1 shows "RATED".
const TextTable kJapanPowerManage = TextTable::List({"OFF", "RATED"});

// Every field of this file passes this flag, so a valid reply turns each of its labels blue.
constexpr bool kBlue = true;

const FieldBlock& ActivePowerBlock() {
  // Built once, on the first call of either ReadActivePower or BindActivePowerBlocks; both then
  // use this same instance.
  static const FieldBlock block(
      "Active P...", {"Group_ActivePower"},
      {{.Register = kPowerManageRegister,
        .Count = 2,
        .Fields = {{0, "Label_PowerManageMode", Fmt::TextTable, "", kBlue, &kOffIfZero},
                   {1, "Label_PowerManage", Fmt::S16, " %", kBlue}}},
       {.Register = kRampUpRegister, .Fields = {{0, "Label_RampUp", Fmt::U16, " %", kBlue}}},
       {.Register = kActiveSlopeRegister, .Fields = {{0, "Label_ActiveSlope", Fmt::U16, " sec", kBlue}}},
       {.Register = kActiveSlopeFallRegister,
        .Fields = {{0, "Label_ActiveSlopeFall", Fmt::U16, " sec", kBlue}},
        .EndOnInvalid = true}});
  return block;
}

// Word 5 of the window is not shown; the hidden statism and under-frequency recovery rows are
// filled all the same. Every label turns blue on a valid reply, a mode left unchanged included.
const FieldBlock& PfCtrlBlock() {
  static const FieldBlock block(
      "PF Ctrl...", {"Group_PFCtrl"},
      {{.Register = kPfCtrlWindow,
        .Count = kPfCtrlWords,
        .Fields = {{0, "Label_PROFRMode", Fmt::TextTable, "", kBlue, &kPfModes},
                   {1, "Label_PROFRGradient", Fmt::U16, " %", kBlue},
                   {2, "Label_FacStart", Fmt::Centi, " Hz", kBlue},
                   {3, "Label_FacStop", Fmt::Centi, " Hz", kBlue},
                   {4, "Label_FacRec", Fmt::Centi, " Hz", kBlue},
                   {6, "Label_PF_ReocveryTime", Fmt::Centi, " sec", kBlue},
                   {7, "Label_Statism", Fmt::Deci, " %", kBlue},
                   {8, "Label_PROFR_ResponseTime", Fmt::Centi, " sec", kBlue},
                   {9, "Label_PROFRGradient_Under", Fmt::U16, " %", kBlue},
                   {10, "Label_FacStart_Under", Fmt::Centi, " Hz", kBlue},
                   {11, "Label_FacRec_Under", Fmt::Centi, " Hz", kBlue},
                   {12, "Label_PminPercent", Fmt::U16, " %", kBlue},
                   {13, "Label_PROFRMode_Under", Fmt::TextTable, "", kBlue, &kPfModes},
                   {14, "Label_PF_ReocveryTime_Under", Fmt::Centi, " sec", kBlue}}},
       {.Register = kFreqHighOffRegister,
        .Fields = {{0, "Label_FHighOFF1", Fmt::Centi, " Hz", kBlue}},
        .EndOnInvalid = true}});
  return block;
}

const FieldBlock& PUFunctionBlock() {
  // A single 10-word window from register 48544, offsets 0 to 9 all shown.
  static const FieldBlock block(
      "P(U)...", {"Group_PUFunction"},
      {{.Register = kPofUWindow,
        .Count = 10,
        .Fields = {{0, "Label_ProvrMode", Fmt::TextTable, "", kBlue, &kOnIfOne},
                   {1, "Label_ProvrRecTime", Fmt::U16, " sec", kBlue},
                   {2, "Label_ProvrLockInP", Fmt::U16, " %", kBlue},
                   {3, "Label_ProvrLockOutP", Fmt::U16, " %", kBlue},
                   {4, "Label_ProvrLockInV", Fmt::Deci, " V", kBlue},
                   {5, "Label_ProvrLockOutV", Fmt::Deci, " V", kBlue},
                   {6, "Label_StartVoltage_Vac", Fmt::Deci, " V", kBlue},
                   {7, "Label_StopVoltage_Vac", Fmt::Deci, " V", kBlue},
                   {8, "Label_PofU_Pend", Fmt::U16, " %", kBlue},
                   {9, "Label_PofU_V_Recover", Fmt::Deci, " V", kBlue}},
        .EndOnInvalid = true}});
  return block;
}

const FieldBlock& VoltageSuppressionBlock() {
  static const FieldBlock block(
      "Suppress...", {"Group_VoltageSuppression"},
      {{.Register = kVoltageSuppressionWindow,
        .Count = 4,
        .Fields = {{0, "Label_VoltageSuppression_V1", Fmt::Scaled10, " V", kBlue},
                   {1, "Label_VoltageSuppression_PF", Fmt::Scaled100, "", kBlue},
                   {2, "Label_VoltageSuppression_V2", Fmt::Scaled10, " V", kBlue},
                   {3, "Label_VoltageSuppression_PL", Fmt::U16, " %", kBlue}},
        .EndOnInvalid = true}});
  return block;
}

// Blue only after a valid reply: a value pending in red must not turn blue without being read back.
const FieldBlock& JapanActivePowerBlock() {
  // Unlike the other four blocks, its one read sets no EndOnInvalid. The percentage and the slope
  // show with no unit suffix.
  static const FieldBlock block(
      "Active Pow...", {"Group_JapanActivePower"},
      {{.Register = kJapanActivePowerWindow,
        .Count = 3,
        .Fields = {{0, "Label_JapanPowerManage", Fmt::TextTable, "", kBlue, &kJapanPowerManage},
                   {1, "Label_JapanActivePercentage", Fmt::U16, "", kBlue},
                   {2, "Label_JapanActiveSlope", Fmt::U16, "", kBlue}}}});
  return block;
}

}  // namespace

// Each Read function passes on the block's Run result unchanged, so the pass sees this block's 1
// or 0 directly.
int ReadActivePower(WindowContext& ctx, uint8_t stop) { return ActivePowerBlock().Run(ctx, stop); }
int ReadPFCtrl(WindowContext& ctx, uint8_t stop) { return PfCtrlBlock().Run(ctx, stop); }
int ReadPUFunction(WindowContext& ctx, uint8_t stop) { return PUFunctionBlock().Run(ctx, stop); }
int ReadVoltageSuppression(WindowContext& ctx, uint8_t stop) { return VoltageSuppressionBlock().Run(ctx, stop); }
int ReadJapanActivePower(WindowContext& ctx, uint8_t stop) { return JapanActivePowerBlock().Run(ctx, stop); }

// Bound in this order; since a missing component throws, a throw from an earlier block leaves
// every later one unbound.
void BindActivePowerBlocks(vcl::TForm& form) {
  ActivePowerBlock().Bind(form);
  PfCtrlBlock().Bind(form);
  PUFunctionBlock().Bind(form);
  VoltageSuppressionBlock().Bind(form);
  JapanActivePowerBlock().Bind(form);
}
