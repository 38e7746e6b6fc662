/*
 * Describes the device reads behind the AC output panels and writes their results into form
 * labels. Each block is built once, on its first use, as a list of requests, each holding a
 * function code, a start register, a word count or value, the fields to format, and hooks to run
 * after a read. The public Read* functions each run one block against a WindowContext, and
 * BindAcOutputBlocks binds every block to a form. The blocks share call.State.ShowAcMode: the
 * wiring coil reads set it, and the combined view, the maxima and the total-power conditions read
 * it to choose voltages and which totals to fetch.
 */
#include "blocks/AcOutput.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "blocks/BlockContract.h"
#include "blocks/FieldTable.h"
#include "blocks/PagedWindows.h"
#include "common/Format.h"
#include "profiles/Captions.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::Decoded;
using blocks::Echo;
using blocks::Field;
using blocks::FieldBlock;
using blocks::FieldRead;
using blocks::FieldUi;
using blocks::Fmt;

namespace {

// TakeWiring and TakeMaxWiring read byte 0 of this one-coil read, and treat only the value 1 as
// three-wire.
constexpr int32_t kTerminalCoil = 24649;         // ON: three-phase three-wire
// Word 0 holds the total power and phase p starts at word 1 + 4p, so the phase currents sit at
// words 2, 6 and 10 and the line-to-line voltages at words 27 to 29.
constexpr int32_t kAcWindow = 49152;             // x30: total, phases R S T (4 words each), ..., L-L at 27-29
constexpr int32_t kAcWindowWords = 30;
constexpr int kLineToLineWord = 27;
// Words 0 to 10 are enough for ShowOutputTotals, which needs word 0 and the currents at words 2, 6
// and 10.
constexpr int32_t kOutputTotalsWords = 11;       // the total and phases R S T through phase T's current
constexpr int32_t kStandAloneWindow = 49167;     // x16: U-W, U-O, W-O (4 words each)
constexpr int32_t kLineVoltageWindow = 3328;     // x6: L1-L2, L1-N, ..., S-T at word 5
constexpr int32_t kMaxOutputWindow = 49215;      // x12: maxima of R S T (4 words each)
constexpr int32_t kInputPowerRegister = 45056;
constexpr int32_t kReactiveWindow = 49248;       // x2: reactive power, power factor
constexpr int32_t kFreqRecordWindow = 49227;     // x2: highest, lowest frequency
constexpr int32_t kFreqTimeWindow = 49304;       // x4: their times, each low word first
// PagedPhaseBlock asks for page 16 + p, so phase R uses 16, S uses 17 and T uses 18.
constexpr int kOutputSidePage = 16;              // pages 16-18: output side of phases R S T
// The recorded maxima are phase voltages; on a three-wire terminal they are shown line to line.
constexpr float kSqrt3 = 1.73205f;

// p must be 0, 1 or 2; for example, 1 gives "S".
std::string Phase(int p) { return std::string(1, "RST"[p]); }

// The four words of one phase: voltage, current, power, frequency.
std::vector<Field> PhaseFields(int first, const std::string& volt, const std::string& curr, const std::string& power,
                               const std::string& freq) {
  // The words run from first to first + 3, in the order voltage, current, power, frequency.
  return {{first, volt, Fmt::Volt, " V"},
          {first + 1, curr, Fmt::Iac, " A"},
          {first + 2, power, Fmt::Power, " W"},
          {first + 3, freq, Fmt::Hz, " Hz"}};
}

// Formats one word with an unnamed field, and gives an empty string when FieldText returns no
// value.
std::string Text(const BlockCall& call, int word, Fmt format, const char* suffix) {
  return blocks::FieldText(call, 4, Field{word, "", format, suffix}).value_or("");
}

// Twenty-four bytes hold any long long in decimal: up to 19 digits, a sign and the terminator.
std::string Int(long long v) {
  char t[24];
  std::snprintf(t, sizeof t, "%lld", v);
  return t;
}

// ---- ReadAC: the combined view ----

// The wiring of the AC terminal chooses the view's voltages; the captions follow it on every read.
Decoded TakeWiring(BlockCall& call, FieldUi&) {
  // Any value other than 1 gives mode 0, so a value of 2 counts as not three-wire.
  const int mode = call.Byte(0) == 1 ? 1 : 0;
  // The stored mode is what ShowLineToLineAndTotal and the total-power conditions later read
  // during the same pass.
  call.State.ShowAcMode = mode;
  ApplyVoltageLabels(call.Ctx.Form, mode);
  return Decoded::Next;
}

// This is the field list's index, not the register word. For example, p = 2 gives 9, counted past
// the total and the two earlier phases of 4 fields each.
int VoltageField(int p) { return 1 + 4 * p; }  // in the window read's field list (0 is the total)

// The three phase currents of the AC window (words 2, 6, 10) added as shown, in 32 bits: a large
// total is not cut to 16 bits. The unit is the caller's.
std::string TotalOutputCurrent(const BlockCall& call) {
  const MainState& s = call.State;
  // The sum is held in 32 bits. Three unsigned words of 65535 give 196605, which 16 bits could not
  // hold.
  int32_t sum = 0;
  for (int p = 0; p < 3; ++p) {
    const uint16_t w = call.Word(2 + 4 * p);
    // When SignedValues is 1, a word of 0xFFFF counts as -1; otherwise it counts as 65535.
    sum += s.SignedValues == 1 ? static_cast<int16_t>(w) : static_cast<int32_t>(w);
  }
  return FormatScaledRaw(sum, s.ScaleIac, 0);
}

Decoded ShowLineToLineAndTotal(BlockCall& call, FieldUi& ui) {
  // In mode 1 this overwrites the phase voltages that the field list took from words 1, 5 and 9
  // with the line-to-line words 27 to 29. The 1 passed to ui.Label matches the window read's
  // position, after the coil read at 0.
  if (call.State.ShowAcMode == 1)
    for (int p = 0; p < 3; ++p) ui.Label(1, VoltageField(p))->Caption = Text(call, kLineToLineWord + p, Fmt::Volt, " V");
  // The Uses call in CombinedBlock declares this label, because it is set here and not by the
  // field list.
  ui.Find<vcl::TLabel>("Label_TotalOutputCurrent")->Caption = TotalOutputCurrent(call) + "A";
  return Decoded::Next;
}

std::vector<Field> CombinedFields() {
  // The list ends with 13 fields: the total, then four per phase, starting at word 1 + 4p.
  std::vector<Field> f{{0, "Label_TotalOutputPower", Fmt::Power, "W"}};
  for (int p = 0; p < 3; ++p) {
    const std::string n = Phase(p);
    for (Field& x : PhaseFields(1 + 4 * p, "Label_Vac" + n + "_Grid", "Label_Iac" + n, "Label_Pac" + n, "Label_Fac" + n))
      f.push_back(std::move(x));
  }
  return f;
}

const FieldBlock& CombinedBlock() {
  // The coil read comes first so that TakeWiring sets the mode before the window's hook reads it.
  static const FieldBlock block =
      FieldBlock("Output...", {"Group_GetAC1", "Group_GetAC2", "Group_GetAC3"},
                 {{.Function = 1, .Register = kTerminalCoil, .Count = 1, .Then = TakeWiring},
                  {.Function = 4,
                   .Register = kAcWindow,
                   .Count = kAcWindowWords,
                   .Fields = CombinedFields(),
                   .EndOnInvalid = true,
                   .Then = ShowLineToLineAndTotal}})
          .Uses<vcl::TLabel>("Label_TotalOutputCurrent");
  return block;
}

// ---- ReadAC1..3: the paged view of one phase ----

FieldBlock PagedPhaseBlock(int p) {
  // kStatus and kGate are indexed by the phase number, so p must be 0 to 2.
  static const char* const kStatus[] = {"AC_1...", "AC_2...", "AC_3..."};
  static const char* const kGate[] = {"Group_GetAC1", "Group_GetAC2", "Group_GetAC3"};
  const std::string n = Phase(p);
  // PhaseFields(1, ...) puts the four quantities at words 1 to 4 of the 8-word page window. Words
  // 6 and 7 are added below; words 0 and 5 are not shown.
  std::vector<Field> grid = PhaseFields(1, "Label_Vac" + n + "_Grid", "Label_Iac" + n, "Label_Pac" + n, "Label_Fac" + n);
  grid.push_back({6, "Label_Vac" + n + "_GridRed", Fmt::Volt, " V"});
  grid.push_back({7, "Label_Fac" + n + "_Red", Fmt::Hz, " Hz"});
  // The two paged reads differ only in their page number (p, then 16 + p), their window length (8,
  // then 7) and their fields.
  return FieldBlock(
      kStatus[p], {kGate[p]},
      {blocks::PagedFields(blocks::kMeasurementPageSelector, p, blocks::kMeasurementPageWindow, 8, Echo::LowByte,
                           std::move(grid)),
       blocks::PagedFields(blocks::kMeasurementPageSelector, kOutputSidePage + p, blocks::kMeasurementPageWindow, 7,
                           Echo::LowByte,
                           {{1, "Label_Vac" + n + "_Out", Fmt::Volt, " V"}, {6, "Label_Vac" + n + "_OutRed", Fmt::Volt, " V"}},
                           true)});
}

const FieldBlock& PagedPhase(int p) {
  // Each of the three phase blocks is built once, on the first call. p must be 0 to 2.
  static const FieldBlock blocks[] = {PagedPhaseBlock(0), PagedPhaseBlock(1), PagedPhaseBlock(2)};
  return blocks[p];
}

// ---- ReadStandAlone3P ----

// Current and power of the stand-alone outputs are signed whatever SignedValues says.
const char* const kStandAloneCurrent[] = {"Label_UW_current", "Label_UO_current", "Label_WO_current"};
// Both arrays are indexed by the output o, in the order U-W, U-O, W-O.
const char* const kStandAlonePower[] = {"Label_UW_Power", "Label_UO_power", "Label_WO_power"};

Decoded ShowStandAloneSigned(BlockCall& call, FieldUi& ui) {
  // The voltage and frequency of each output (words 4o and 4o + 3) come from the field list. This
  // hook adds the current and power at words 4o + 1 and 4o + 2.
  const MainState& s = call.State;
  for (int o = 0; o < 3; ++o) {
    const int16_t current = call.S16(4 * o + 1), power = call.S16(4 * o + 2);
    ui.Find<vcl::TLabel>(kStandAloneCurrent[o])->Caption = FormatScaled(static_cast<float>(current), s.ScaleIac) + " A";
    // For example, a power word of -120 with a ScalePower of 10 gives "-1200 W".
    ui.Find<vcl::TLabel>(kStandAlonePower[o])->Caption = Int(static_cast<long long>(power) * s.ScalePower) + " W";
  }
  return Decoded::Next;
}

const FieldBlock& StandAloneBlock() {
  // Only the voltages and frequencies are listed as fields. The six Uses calls declare the labels
  // that ShowStandAloneSigned fills.
  static const FieldBlock block =
      FieldBlock("SA...", {"Group_StandAlone3P"},
                 {{.Function = 4,
                   .Register = kStandAloneWindow,
                   .Count = 16,
                   .Fields = {{0, "Label_UW_voltage", Fmt::Volt, " V"},
                              {3, "Label_UW_frequency", Fmt::Hz, " Hz"},
                              {4, "Label_UO_voltage", Fmt::Volt, " V"},
                              {7, "Label_UO_frequency", Fmt::Hz, " Hz"},
                              {8, "Label_WO_voltage", Fmt::Volt, " V"},
                              {11, "Label_WO_frequency", Fmt::Hz, " Hz"}},
                   .EndOnInvalid = true,
                   .Then = ShowStandAloneSigned}})
          .Uses<vcl::TLabel>(kStandAloneCurrent[0])
          .Uses<vcl::TLabel>(kStandAloneCurrent[1])
          .Uses<vcl::TLabel>(kStandAloneCurrent[2])
          .Uses<vcl::TLabel>(kStandAlonePower[0])
          .Uses<vcl::TLabel>(kStandAlonePower[1])
          .Uses<vcl::TLabel>(kStandAlonePower[2]);
  return block;
}

// ---- ReadLN_ST ----

// L2-N is L1-L2 less L1-N, in tenths of a volt whatever the voltage scale.
Decoded ShowL2N(BlockCall& call, FieldUi& ui) {
  // Both words are widened to int before subtracting, so 2300 - 2400 gives -100 and not a wrapped
  // unsigned value.
  const int diff = static_cast<int>(call.Word(0)) - static_cast<int>(call.Word(1));
  ui.Find<vcl::TLabel>("Label_OutL2_N")->Caption = FormatDeci(static_cast<float>(diff)) + " V";
  return Decoded::Next;
}

const FieldBlock& LineVoltageBlock() {
  // Fields sit at words 1 and 5 of the six; ShowL2N uses words 0 and 1.
  static const FieldBlock block =
      FieldBlock("LN&&ST...", {"Group_LN_ST"},
                 {{.Function = 4,
                   .Register = kLineVoltageWindow,
                   .Count = 6,
                   .Fields = {{1, "Label_OutL1_N", Fmt::Volt, " V"}, {5, "Label_Out_ST", Fmt::Volt, " V"}},
                   .EndOnInvalid = true,
                   .Then = ShowL2N}})
          .Uses<vcl::TLabel>("Label_OutL2_N");
  return block;
}

// ---- ReadMaxMinFreqRecord ----

const FieldBlock& FreqRecordBlock() {
  // The values come first, then their times. Only the time read carries EndOnInvalid.
  static const FieldBlock block(
      "Freq...", {"Group_MaxMinFreqRecord"},
      {{.Function = 4,
        .Register = kFreqRecordWindow,
        .Count = 2,
        .Fields = {{0, "Label_MaxFreqOccur", Fmt::Hz, " Hz"}, {1, "Label_MinFreqOccur", Fmt::Hz, " Hz"}}},
       {.Function = 4,
        .Register = kFreqTimeWindow,
        .Count = 4,
        .Fields = {{0, "Label_MaxFreqOccurTime", Fmt::UtcLowFirst}, {2, "Label_MinFreqOccurTime", Fmt::UtcLowFirst}},
        .EndOnInvalid = true}});
  return block;
}

// ---- ReadMaxOutputValue ----

struct MaxUi {
  // Binds twelve labels named by quantity and phase number 1 to 3, for example Label_MaxVac1 and
  // Label_MaxFac3.
  explicit MaxUi(vcl::TForm& f) {
    static const char* const kQuantity[] = {"Vac", "Iac", "Pac", "Fac"};
    for (int p = 0; p < 3; ++p)
      for (int q = 0; q < 4; ++q)
        Labels[p][q] = f.Bind<vcl::TLabel>(std::string("Label_Max") + kQuantity[q] + Int(p + 1));
  }
  vcl::TLabel* Labels[3][4];  // [phase][voltage, current, power, frequency]
};

// This pass's reading of the wiring coil.
struct MaxScratch {
  // Reset for each pass, so ShowMaxima can tell whether this pass read the coil.
  bool CoilRead = false;
  bool ThreeWire = false;
};

using MaxRow = blocks::RequestRow<MaxUi, MaxScratch>;

// The combined view follows the wiring; the paged views are the user's choice and stay as they are.
Decoded TakeMaxWiring(BlockCall& call, MaxUi&, MaxScratch& scratch) {
  // Modes 2 and 3 are left alone. For example, mode 2 with a coil value of 1 stays 2, while mode 0
  // becomes 1.
  scratch.CoilRead = true;
  scratch.ThreeWire = call.Byte(0) == 1;
  int32_t& mode = call.State.ShowAcMode;
  if (mode == 0 || mode == 1) mode = scratch.ThreeWire ? 1 : 0;
  return Decoded::Next;
}

// Fills all twelve labels from words 4p + q first, then may replace the voltages.
Decoded ShowMaxima(BlockCall& call, MaxUi& ui, MaxScratch& scratch) {
  static const Fmt kFormat[] = {Fmt::Volt, Fmt::Iac, Fmt::Power, Fmt::Hz};
  static const char* const kSuffix[] = {" V", " A", " W", " Hz"};
  for (int p = 0; p < 3; ++p)
    for (int q = 0; q < 4; ++q) ui.Labels[p][q]->Caption = Text(call, 4 * p + q, kFormat[q], kSuffix[q]);
  // When the coil was not read this pass, this falls back on the stored mode.
  const bool threeWire = scratch.CoilRead ? scratch.ThreeWire : call.State.ShowAcMode == 1;
  // On three wires, each recorded phase maximum is multiplied by 1.73205 before scaling. For
  // example, a raw 2300 becomes about 3983.7.
  if (threeWire)
    for (int p = 0; p < 3; ++p)
      ui.Labels[p][0]->Caption =
          FormatScaled(static_cast<float>(call.Word(4 * p)) * kSqrt3, call.State.ScaleVoltage) + " V";
  return Decoded::Next;
}

const blocks::RegisterBlock<MaxUi, MaxScratch>& MaxOutputBlock() {
  // The block is allocated once, on the first call, and kept behind a static pointer.
  static const auto* block = new blocks::RegisterBlock<MaxUi, MaxScratch>(
      "Max out...", {"Group_MaxOutputValue"},
      {
          MaxRow{1, kTerminalCoil, 1, TakeMaxWiring},
          MaxRow{4, kMaxOutputWindow, 12, ShowMaxima, nullptr, true},
      });
  return *block;
}

// ---- ReadTotalPower ----

struct TotalUi {
  // Binds the six labels and the two panels whose visibility decides which totals are read here.
  explicit TotalUi(vcl::TForm& f)
      : InputPower(f.Bind<vcl::TLabel>("Label_TotalInputPower")),
        InputCurrent(f.Bind<vcl::TLabel>("Label_TotalInputCurrent")),
        OutputPower(f.Bind<vcl::TLabel>("Label_TotalOutputPower")),
        OutputCurrent(f.Bind<vcl::TLabel>("Label_TotalOutputCurrent")),
        QSum(f.Bind<vcl::TLabel>("Label_Q_Sum")),
        PowerFactor(f.Bind<vcl::TLabel>("Label_PowerFactor")),
        Dc1(f.Bind<vcl::TPanel>("Group_GetDC1")),
        Ac1(f.Bind<vcl::TPanel>("Group_GetAC1")) {}
  vcl::TLabel *InputPower, *InputCurrent, *OutputPower, *OutputCurrent, *QSum, *PowerFactor;
  vcl::TPanel *Dc1, *Ac1;
};

using TotalRow = blocks::RequestRow<TotalUi>;

// Modes 2 and 3 are the paged views; modes 0 and 1 are the combined view, two-wire or three-wire.
bool PagedView(const MainState& s) { return s.ShowAcMode == 2 || s.ShowAcMode == 3; }

// The input and output totals are read here only while their own panels do not show them. The paged
// views write no output totals at all, so there they are read here whatever Output 1 shows.
bool Dc1Hidden(BlockCall&, TotalUi& ui, blocks::NoScratch&) { return !ui.Dc1->Visible.Get(); }
// This condition needs the combined view and InPagedView needs a paged view, so at most one of the
// two output-total rows is read in a pass.
bool Ac1HiddenOutsidePagedView(BlockCall& call, TotalUi& ui, blocks::NoScratch&) {
  return !PagedView(call.State) && !ui.Ac1->Visible.Get();
}
bool InPagedView(BlockCall& call, TotalUi&, blocks::NoScratch&) { return PagedView(call.State); }

Decoded ShowInputPower(BlockCall& call, TotalUi& ui, blocks::NoScratch&) {
  ui.InputPower->Caption = Text(call, 0, Fmt::Power, " W");
  return Decoded::Next;
}
// Blanks the input current caption.
void EmptyInputCurrent(BlockCall&, TotalUi& ui, blocks::NoScratch&) { ui.InputCurrent->Caption = ""; }

Decoded ShowOutputPower(BlockCall& call, TotalUi& ui, blocks::NoScratch&) {
  ui.OutputPower->Caption = Text(call, 0, Fmt::Power, " W");
  return Decoded::Next;
}
void EmptyOutputCurrent(BlockCall&, TotalUi& ui, blocks::NoScratch&) { ui.OutputCurrent->Caption = ""; }

// In a paged view, the 11-word read supplies both the output power and the summed phase currents.
Decoded ShowOutputTotals(BlockCall& call, TotalUi& ui, blocks::NoScratch&) {
  ui.OutputPower->Caption = Text(call, 0, Fmt::Power, " W");
  ui.OutputCurrent->Caption = TotalOutputCurrent(call) + " A";
  return Decoded::Next;
}

// Zero counts as positive; the sign flag swaps which word a positive value gets.
const char* ReactivePrefix(int32_t value, int32_t signFlag) {
  // The table is: a flag of 0 gives Ind for values of zero or more and Cap for negatives; any
  // nonzero flag reverses this.
  const bool positive = value >= 0;
  if (signFlag == 0) return positive ? "Ind " : "Cap ";
  return positive ? "Cap " : "Ind ";
}

Decoded ShowReactive(BlockCall& call, TotalUi& ui, blocks::NoScratch&) {
  const MainState& s = call.State;
  // std::abs of a 16-bit value widened to int32 cannot overflow: -32768 becomes 32768.
  const int32_t q = call.S16(0), pf = call.S16(1);
  ui.QSum->Caption = std::string(ReactivePrefix(q, s.ReactiveSignFlag)) +
                     Int(static_cast<long long>(std::abs(q)) * s.ScalePower) + " Var";
  // The sign picks the prefix and the magnitude goes to FormatCenti. For example, -95 with a flag
  // of 0 gives "Cap " followed by FormatCenti(95).
  ui.PowerFactor->Caption = std::string(ReactivePrefix(pf, s.ReactiveSignFlag)) + FormatCenti(static_cast<float>(std::abs(pf)));
  return Decoded::Next;
}

const blocks::RegisterBlock<TotalUi>& TotalPowerBlock() {
  // Input power depends on the DC1 panel, and the output totals on the view and the AC1 panel. The
  // reactive power and power factor row has no condition and carries EndOnInvalid.
  static const auto* block = new blocks::RegisterBlock<TotalUi>(
      "Total Pow...", {"Group_TotalPower"},
      {
          TotalRow{.Function = 4,
                   .Register = kInputPowerRegister,
                   .CountOrValue = 1,
                   .OnValid = ShowInputPower,
                   .When = Dc1Hidden,
                   .Always = EmptyInputCurrent},
          TotalRow{.Function = 4,
                   .Register = kAcWindow,
                   .CountOrValue = 1,
                   .OnValid = ShowOutputPower,
                   .When = Ac1HiddenOutsidePagedView,
                   .Always = EmptyOutputCurrent},
          TotalRow{.Function = 4,
                   .Register = kAcWindow,
                   .CountOrValue = kOutputTotalsWords,
                   .OnValid = ShowOutputTotals,
                   .When = InPagedView},
          TotalRow{.Function = 4, .Register = kReactiveWindow, .CountOrValue = 2, .OnValid = ShowReactive, .EndOnInvalid = true},
      });
  return *block;
}

}  // namespace

// Each entry point runs one block, built on its first use, with the caller's context and stop
// value, and returns what Run returns.
int ReadAC(WindowContext& ctx, uint8_t stop) { return CombinedBlock().Run(ctx, stop); }
int ReadAC1(WindowContext& ctx, uint8_t stop) { return PagedPhase(0).Run(ctx, stop); }
int ReadAC2(WindowContext& ctx, uint8_t stop) { return PagedPhase(1).Run(ctx, stop); }
int ReadAC3(WindowContext& ctx, uint8_t stop) { return PagedPhase(2).Run(ctx, stop); }
int ReadStandAlone3P(WindowContext& ctx, uint8_t stop) { return StandAloneBlock().Run(ctx, stop); }
int ReadLN_ST(WindowContext& ctx, uint8_t stop) { return LineVoltageBlock().Run(ctx, stop); }
int ReadMaxOutputValue(WindowContext& ctx, uint8_t stop) { return MaxOutputBlock().Run(ctx, stop); }
int ReadTotalPower(WindowContext& ctx, uint8_t stop) { return TotalPowerBlock().Run(ctx, stop); }
int ReadMaxMinFreqRecord(WindowContext& ctx, uint8_t stop) { return FreqRecordBlock().Run(ctx, stop); }

// Binds every block to the form's controls, including each of the three paged phase blocks.
void BindAcOutputBlocks(vcl::TForm& form) {
  CombinedBlock().Bind(form);
  for (int p = 0; p < 3; ++p) PagedPhase(p).Bind(form);
  StandAloneBlock().Bind(form);
  LineVoltageBlock().Bind(form);
  MaxOutputBlock().Bind(form);
  TotalPowerBlock().Bind(form);
  FreqRecordBlock().Bind(form);
}
