/*
 * Defines eight measurement blocks, each a FieldBlock built on first use in a function-local
 * static and then shared by every Read and Bind call. A block is a list of reads. Plain 16-bit
 * words go straight to labels through Field entries. Values that span two words, sign-magnitude
 * powers and sums go through a Then hook, which writes its labels by name and declares them with
 * Uses. The insulation block picks between a three-phase and a single-phase leakage read from
 * InverterStateMode.
 */
#include "blocks/EnergyTemperature.h"

#include <cinttypes>
#include <cstdio>
#include <vector>

#include "blocks/BlockContract.h"
#include "blocks/FieldTable.h"
#include "common/Format.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::Decoded;
using blocks::Field;
using blocks::FieldBlock;
using blocks::FieldRead;
using blocks::FieldUi;
using blocks::Fmt;

namespace {

// ShowCounters takes the 32-bit values at words 0, 2, 4 and 6 of this eight-word read.
constexpr int32_t kEnergyCounters = 1072;       // x8: today's energy, run time; total energy, run time
constexpr int32_t kTemperatures1 = 1080;        // x4, s16 degrees
constexpr int32_t kTemperatures2 = 1084;
constexpr int32_t kTemperatureMax1 = 1152;      // x4, s16 degrees
constexpr int32_t kTemperatureMax2 = 1156;
constexpr int32_t kRepoweringLimits = 48165;    // x2: current per phase (0.01 A), apparent power
constexpr int32_t kInternalMeter = 26176;       // x20: phase U words 0-5, 12-15; phase W 6-11, 16-19
constexpr int32_t kInsulationCoil = 24641;
constexpr int32_t kLeakageNow3P = 53288;        // x5: R1 at word 0, R2 at word 4
// The single-phase R1 read first writes kLeakageSelection here, in a selector row that FieldBlock
// puts before it, and only then reads kLeakageNow1P.
constexpr int32_t kDiagnosticSelector = 832;
constexpr int32_t kLeakageSelection = 1111;     // makes register 1131 hold R1
constexpr int32_t kLeakageNow1P = 1131;
constexpr int32_t kLeakageExtremes = 53504;     // x4: R1 max, R1 min, R2 max, R2 min
constexpr int32_t kInsulationLimit = 33584;
constexpr int32_t kGroundCurrCoil = 24642;
constexpr int32_t kGroundCurrLimits = 33593;    // x2: limit (0.1 A), time (0.1 s)
constexpr int32_t kResidualCurrent = 1150;      // x2: RMS, average, mA
constexpr int32_t kDcInjCoil = 24640;
constexpr int32_t kDcInjLimits = 33576;         // x2: limit (0.01 A), time (0.1 s)

// The literal is split after the escapes so that the C is not read as one more hex digit of the
// \xB0 escape.
const char* const kDegrees = " \xC2\xB0" "C";

std::string Int(int64_t v) {
  char t[24];
  std::snprintf(t, sizeof t, "%" PRId64, v);
  return t;
}

// Casting the 32-bit value LowFirst gives at word k to int32_t makes a value with bit 31 set
// negative: 0xFFFFFFFF becomes -1.
int32_t SignedLowFirst(const BlockCall& call, int k) { return static_cast<int32_t>(call.LowFirst(k)); }

// ---- ReadOutputPower ----

// The counters in watt-hours as 64-bit products, so a large lifetime total neither wraps nor loses
// its last digit on the way to the text.
std::string EnergyText(const BlockCall& call, int k) {
  // The counter times ScaleEnergy, shown with three decimals: counter 1234 with scale 10 gives
  // 12340 and so "12.340 KWh".
  return FixedPointText(static_cast<int64_t>(SignedLowFirst(call, k)) * call.State.ScaleEnergy, 3) + " KWh";
}

// The Then hook of the counter read, which has no fields of its own; it writes the four labels
// that OutputPower declares with Uses.
Decoded ShowCounters(BlockCall& call, FieldUi& ui) {
  ui.Find<vcl::TLabel>("Label_TodayWh")->Caption = EnergyText(call, 0);
  ui.Find<vcl::TLabel>("Label_Runtime")->Caption = RunTimeText(SignedLowFirst(call, 2));
  // The lifetime energy is a setting: blue only when this pass read it back.
  blocks::ShowValue(ui.Find<vcl::TLabel>("Label_TotalWh"), EnergyText(call, 4));
  ui.Find<vcl::TLabel>("Label_TotalRuntime")->Caption = RunTimeText(SignedLowFirst(call, 6));
  return Decoded::Next;
}

// The labels ShowCounters sets are not fields, so Uses names them; the FieldUi constructor binds
// them along with the field labels, so a missing one is reported at Bind.
const FieldBlock& OutputPower() {
  static const FieldBlock block =
      FieldBlock("OutP...", {"Group_OutputPower"},
                 {{.Function = 4, .Register = kEnergyCounters, .Count = 8, .Then = ShowCounters}})
          .Uses<vcl::TLabel>("Label_TodayWh")
          .Uses<vcl::TLabel>("Label_Runtime")
          .Uses<vcl::TLabel>("Label_TotalWh")
          .Uses<vcl::TLabel>("Label_TotalRuntime");
  return block;
}

// ---- ReadTemper1, ReadTemper2 ----

std::vector<Field> TemperatureFields(const std::string& prefix) {
  std::vector<Field> f;
  // With prefix "Label_Temperature1" this makes Label_Temperature11 to Label_Temperature14 for
  // words 0 to 3, each a signed degree value.
  for (int k = 0; k < 4; ++k) f.push_back({k, prefix + std::to_string(k + 1), Fmt::S16, kDegrees});
  return f;
}

// Two reads of four words each, the present temperatures and then the maxima, and only the maxima
// read is marked EndOnInvalid. Block n fills Label_Temperature<n><k> and Label_MaxTemp<n><k>.
FieldBlock TemperatureBlock(const char* status, const char* gate, int n, int32_t now, int32_t max) {
  const std::string g = std::to_string(n);
  return FieldBlock(status, {gate},
                    {{.Function = 4, .Register = now, .Count = 4, .Fields = TemperatureFields("Label_Temperature" + g)},
                     {.Function = 4,
                      .Register = max,
                      .Count = 4,
                      .Fields = TemperatureFields("Label_MaxTemp" + g),
                      .EndOnInvalid = true}});
}

const FieldBlock& Temper1() {
  static const FieldBlock block = TemperatureBlock("Temper1...", "Group_Temper1", 1, kTemperatures1, kTemperatureMax1);
  return block;
}
const FieldBlock& Temper2() {
  static const FieldBlock block = TemperatureBlock("Temper2...", "Group_Temper2", 2, kTemperatures2, kTemperatureMax2);
  return block;
}

// ---- ReadRepoweringMode ----

Decoded ShowMaxCurrent(BlockCall& call, FieldUi& ui) {
  // Word 0 is the per-phase current limit in hundredths of an ampere, signed or not as
  // SignedValues says, and is shown through ShowValue like the other read-back settings.
  blocks::ShowValue(ui.Find<vcl::TLabel>("Label_MaxIacPhase"),
                    FormatScaledRaw(call.Word(0), 100, call.State.SignedValues) + " A");
  return Decoded::Next;
}

// One two-word read with no Function given, so the FieldRead default applies; word 1 goes to a
// field and word 0 goes to ShowMaxCurrent after it.
const FieldBlock& RepoweringMode() {
  static const FieldBlock block =
      FieldBlock("Repower...", {"Group_RepoweringMode"},
                 {{.Register = kRepoweringLimits,
                   .Count = 2,
                   .Fields = {{1, "Label_MaxApparentPower", Fmt::Power, " VA", true}},
                   .EndOnInvalid = true,
                   .Then = ShowMaxCurrent}})
          .Uses<vcl::TLabel>("Label_MaxIacPhase");
  return block;
}

// ---- ReadInternalMeter ----

// Powers and energies of one phase, from the first word of its power and of its energy in.
struct MeterPhase {
  const char* Name;
  // Word where the phase's 32-bit sign-magnitude power starts.
  int Power;
  // Word where the energy in starts; the energy out follows at Energy + 2.
  int Energy;
};
constexpr MeterPhase kPhaseU{"U", 2, 12};
constexpr MeterPhase kPhaseW{"W", 8, 16};

// Energies in tenths of a kWh, made exactly from the integer.
std::string MeterEnergyText(int64_t tenths) { return FixedPointText(tenths, 1) + " kWh"; }

Decoded ShowMeterPowersAndEnergies(BlockCall& call, FieldUi& ui) {
  int64_t power = 0, in = 0, out = 0;
  for (const MeterPhase& p : {kPhaseU, kPhaseW}) {
    const std::string n = std::string("Label_IM") + p.Name;
    // Sign and magnitude, not two's complement: 0x80000064 gives -100 W, while the energies are
    // plain signed values.
    const int32_t watts = SignMagnitude(call.LowFirst(p.Power));
    const int32_t energyIn = SignedLowFirst(call, p.Energy);
    const int32_t energyOut = SignedLowFirst(call, p.Energy + 2);
    ui.Find<vcl::TLabel>(n + "_Pac")->Caption = Int(watts) + " W";
    ui.Find<vcl::TLabel>(n + "_WacIn")->Caption = MeterEnergyText(energyIn);
    ui.Find<vcl::TLabel>(n + "_WacOut")->Caption = MeterEnergyText(energyOut);
    // The sums in 64 bits: two large readings never overflow.
    power += watts;
    in += energyIn;
    out += energyOut;
  }
  // The UW voltage is the sum of both phase voltages, words 0 and 6, scaled by 10 as the per-phase
  // ones are: 2301 and 2299 give 4600 before scaling.
  ui.Find<vcl::TLabel>("Label_IMUW_Vac")->Caption = FormatScaled(static_cast<float>(call.Word(0) + call.Word(6)), 10) + " V";
  // The U+W totals: 1500 W and -200 W give 1300 W.
  ui.Find<vcl::TLabel>("Label_IMUW_Pac")->Caption = Int(power) + " W";
  ui.Find<vcl::TLabel>("Label_IMUW_WacIn")->Caption = MeterEnergyText(in);
  ui.Find<vcl::TLabel>("Label_IMUW_WacOut")->Caption = MeterEnergyText(out);
  return Decoded::Next;
}

const FieldBlock& InternalMeter() {
  static const FieldBlock block =
      FieldBlock("Meter...", {"Group_InternalMeterPhaseU", "Group_InternalMeterPhaseW", "Group_InternalMeterPhaseUW"},
                 {{.Function = 4,
                   .Register = kInternalMeter,
                   .Count = 20,
                   .Fields = {{0, "Label_IMU_Vac", Fmt::Scaled10, " V"},
                              {1, "Label_IMU_Iac", Fmt::Scaled100, " A"},
                              {1, "Label_IMUW_Iac", Fmt::Scaled100, " A"},
                              {5, "Label_IMU_Fac", Fmt::Scaled100, " Hz"},
                              {5, "Label_IMUW_Fac", Fmt::Scaled100, " Hz"},
                              {6, "Label_IMW_Vac", Fmt::Scaled10, " V"},
                              {7, "Label_IMW_Iac", Fmt::Scaled100, " A"},
                              {11, "Label_IMW_Fac", Fmt::Scaled100, " Hz"}},
                   .EndOnInvalid = true,
                   .Then = ShowMeterPowersAndEnergies}})
          .Uses<vcl::TLabel>("Label_IMU_Pac")
          .Uses<vcl::TLabel>("Label_IMU_WacIn")
          .Uses<vcl::TLabel>("Label_IMU_WacOut")
          .Uses<vcl::TLabel>("Label_IMW_Pac")
          .Uses<vcl::TLabel>("Label_IMW_WacIn")
          .Uses<vcl::TLabel>("Label_IMW_WacOut")
          .Uses<vcl::TLabel>("Label_IMUW_Vac")
          .Uses<vcl::TLabel>("Label_IMUW_Pac")
          .Uses<vcl::TLabel>("Label_IMUW_WacIn")
          .Uses<vcl::TLabel>("Label_IMUW_WacOut");
  return block;
}

// ---- ReadInsulation ----

// Where the present leakage resistances come from: three-phase models keep both in a window,
// single-phase ones give R1 after the diagnostic selector is set; any other mode reads neither.
bool ThreePhaseModel(BlockCall& call, FieldUi&) { return call.State.InverterStateMode == 0; }
bool SinglePhaseModel(BlockCall& call, FieldUi&) { return call.State.InverterStateMode == 1; }

// A single-phase model has no R2.
Decoded ClearR2(BlockCall&, FieldUi& ui) {
  // Runs only after an accepted single-phase read, so R2 is emptied instead of keeping an older
  // caption.
  ui.Find<vcl::TLabel>("Label_LeakageR2_Avg")->Caption = "";
  return Decoded::Next;
}

// Five reads in this order: the on/off coil, the three-phase R1 and R2, the single-phase R1 behind
// its selector write, the extremes, and the limit. A mode other than 0 or 1 skips both
// present-value reads, while the extremes and the limit are read in every mode.
const FieldBlock& Insulation() {
  static const FieldBlock block(
      "Insulation...", {"Group_Insulation"},
      {{.Function = 1, .Register = kInsulationCoil, .Radios = {{0, "Radio_InsulatON", "Radio_InsulatOFF"}}},
       {.Function = 4,
        .Register = kLeakageNow3P,
        .Count = 5,
        .Fields = {{0, "Label_LeakageR1_Avg"}, {4, "Label_LeakageR2_Avg"}},
        .When = ThreePhaseModel},
       {.Function = 4,
        .Register = kLeakageNow1P,
        .Count = 1,
        .Fields = {{0, "Label_LeakageR1_Avg"}},
        .Then = ClearR2,
        .When = SinglePhaseModel,
        .Selector = kDiagnosticSelector,
        .Page = kLeakageSelection},
       {.Function = 4,
        .Register = kLeakageExtremes,
        .Count = 4,
        .Fields = {{0, "Label_LeakageR1_Max"},
                   {1, "Label_LeakageR1_Min"},
                   {2, "Label_LeakageR2_Max"},
                   {3, "Label_LeakageR2_Min"}}},
       // The limit is a setting: blue only when this pass read it back.
       {.Register = kInsulationLimit, .Fields = {{0, "Label_RLimit", Fmt::U16, "", true}}}});
  return block;
}

// ---- ReadGroundCurr, ReadDcInj ----

const FieldBlock& GroundCurr() {
  // The coil sets one of the two radios from byte 0. The two limit words are settings in tenths
  // and are shown blue. The residual-current read is the one marked EndOnInvalid.
  static const FieldBlock block(
      "GroundCurr...", {"Group_GroundCurr"},
      {{.Function = 1, .Register = kGroundCurrCoil, .Radios = {{0, "Radio_GroundCurrON", "Radio_GroundCurrOFF"}}},
       {.Register = kGroundCurrLimits,
        .Count = 2,
        .Fields = {{0, "Label_GroundCurrAmp", Fmt::Deci, " A", true}, {1, "Label_GroundCurrTime", Fmt::Deci, " Sec", true}}},
       {.Function = 4,
        .Register = kResidualCurrent,
        .Count = 2,
        .Fields = {{0, "Label_RCMU_RMS", Fmt::U16, " mA"}, {1, "Label_RCMU_AVG", Fmt::U16, " mA"}},
        .EndOnInvalid = true}});
  return block;
}

const FieldBlock& DcInj() {
  // Like GroundCurr but without a measured value: the current limit is in hundredths (Centi) and
  // the time is in tenths (Deci).
  static const FieldBlock block(
      "Dc Inj...", {"Group_DcInj"},
      {{.Function = 1, .Register = kDcInjCoil, .Radios = {{0, "Radio_DcInjON", "Radio_DcInjOFF"}}},
       {.Register = kDcInjLimits,
        .Count = 2,
        .Fields = {{0, "Label_DcInjAmp", Fmt::Centi, " A", true}, {1, "Label_DcInjTime", Fmt::Deci, " Sec", true}},
        .EndOnInvalid = true}});
  return block;
}

}  // namespace

std::string FixedPointText(int64_t value, int decimals) {
  // Clamping keeps 10^decimals within uint64_t, with 18 decimals the most allowed.
  decimals = decimals < 0 ? 0 : decimals > 18 ? 18 : decimals;
  uint64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const bool negative = value < 0;
  // Negating in unsigned arithmetic is defined for every value, so INT64_MIN gives magnitude 2^63
  // instead of overflowing.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  // Holds the longest result: a sign, 20 digits, a point and 18 decimals.
  char t[48];
  // The fraction is zero-padded to `decimals` digits: 1005 with 3 decimals gives 1 and 005, so
  // "1.005".
  if (decimals == 0)
    std::snprintf(t, sizeof t, "%s%" PRIu64, negative ? "-" : "", magnitude);
  else
    std::snprintf(t, sizeof t, "%s%" PRIu64 ".%0*" PRIu64, negative ? "-" : "", magnitude / scale, decimals,
                  magnitude % scale);
  return t;
}

std::string RunTimeText(int32_t seconds) {
  // Hours are not wrapped into days: 90061 gives 25:1:1.
  return Int(seconds / 3600) + ":" + Int(seconds % 3600 / 60) + ":" + Int(seconds % 60);
}

int32_t SignMagnitude(uint32_t value) {
  // Bits 0 to 30 fit an int32_t, so negating the magnitude never overflows.
  const auto magnitude = static_cast<int32_t>(value & 0x7FFFFFFFu);
  return (value & 0x80000000u) ? -magnitude : magnitude;
}

// Each Read runs its block through the two-argument FieldBlock::Run, which passes an extra value
// of 0.
int ReadOutputPower(WindowContext& ctx, uint8_t stop) { return OutputPower().Run(ctx, stop); }
int ReadTemper1(WindowContext& ctx, uint8_t stop) { return Temper1().Run(ctx, stop); }
int ReadTemper2(WindowContext& ctx, uint8_t stop) { return Temper2().Run(ctx, stop); }
int ReadRepoweringMode(WindowContext& ctx, uint8_t stop) { return RepoweringMode().Run(ctx, stop); }
int ReadInternalMeter(WindowContext& ctx, uint8_t stop) { return InternalMeter().Run(ctx, stop); }
int ReadInsulation(WindowContext& ctx, uint8_t stop) { return Insulation().Run(ctx, stop); }
int ReadGroundCurr(WindowContext& ctx, uint8_t stop) { return GroundCurr().Run(ctx, stop); }
int ReadDcInj(WindowContext& ctx, uint8_t stop) { return DcInj().Run(ctx, stop); }

// Builds any block not yet built and binds them in this order; a missing component throws before
// the later blocks are bound.
void BindEnergyTemperatureBlocks(vcl::TForm& form) {
  for (const FieldBlock* b : {&OutputPower(), &Temper1(), &Temper2(), &RepoweringMode(), &InternalMeter(), &Insulation(),
                              &GroundCurr(), &DcInj()})
    b->Bind(form);
}
