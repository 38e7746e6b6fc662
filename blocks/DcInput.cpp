#include "blocks/DcInput.h"

#include <string>
#include <vector>

#include "blocks/BlockContract.h"
#include "blocks/FieldTable.h"
#include "blocks/PagedWindows.h"
#include "common/Format.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::Decoded;
using blocks::Echo;
using blocks::Field;
using blocks::FieldBlock;
using blocks::FieldRead;
using blocks::Fmt;

namespace {

constexpr int32_t kInputWindow = 45056;      // x19: total input power, then inputs 1-6 (V, I, P each)
constexpr int32_t kInputWindowWords = 19;
constexpr int32_t kInputWindow7 = 45093;     // x18: inputs 7-12 (V, I, P each)
constexpr int32_t kInputWindow7Words = 18;
constexpr int32_t kInputMaxWindow = 45075;   // x18: maxima of inputs 1-6
constexpr int32_t kInputMaxWindow7 = 45111;  // x6: maxima of inputs 7 and 8
constexpr int32_t kPositiveBusPage = 64;
constexpr int32_t kNegativeBusPage = 65;
constexpr int32_t kTotalBusPage = 66;        // x14: word 1 total bus, word 12 a plain count
constexpr int kTotalBusCountWord = 12;

const std::vector<const char*> kInputs1to6 = {"Group_GetDC1", "Group_GetDC2", "Group_GetDC3",
                                              "Group_GetDC4", "Group_GetDC5", "Group_GetDC6"};
const std::vector<const char*> kInputs7to12 = {"Group_GetDC7",  "Group_GetDC8",  "Group_GetDC9",
                                               "Group_GetDC10", "Group_GetDC11", "Group_GetDC12"};

// Voltage, current and power of DC input n, from word `first` of a reply on. The recorded maxima
// ("Label_Max...") take their power unsigned whatever SignedValues says.
std::vector<Field> InputFields(int n, int first, bool maximum = false) {
  const std::string k = std::to_string(n), pre = maximum ? "Label_Max" : "Label_";
  return {{first, pre + "Vdc" + k, Fmt::Volt, " V"},
          {first + 1, pre + "Idc" + k, Fmt::Idc, " A"},
          {first + 2, pre + "Pdc" + k, maximum ? Fmt::PowerUnsigned : Fmt::Power, " W"}};
}

void Append(std::vector<Field>& to, std::vector<Field> more) {
  for (Field& f : more) to.push_back(std::move(f));
}

// ---- ReadDC1to6, ReadDC7to12 ----

// A DC current word as its input shows it: signed 16-bit when SignedValues is 1, else unsigned.
int32_t ShownInputCurrent(uint16_t word, uint8_t signedValues) {
  return signedValues == 1 ? static_cast<int32_t>(static_cast<int16_t>(word)) : static_cast<int32_t>(word);
}

// The total input current is the sum of the currents as their labels show them; twelve words fit in
// 32 bits, so the sum is shown whole, never cut to 16 bits. "A" without a blank.
std::string TotalInputCurrentText(int32_t sum, int32_t scaleIdc) { return FormatScaledRaw(sum, scaleIdc, 0) + "A"; }

// The labels one DC block fills, bound from its field list, and the panels of the other block's
// inputs (each block tests them inside).
struct InputUi {
  InputUi(vcl::TForm& f, std::vector<Field> fields, const std::vector<const char*>& otherInputs)
      : Fields(std::move(fields)),
        OtherInputs(blocks::BindGate(f, otherInputs)),
        TotalCurrent(f.Bind<vcl::TLabel>("Label_TotalInputCurrent")) {
    for (const Field& x : Fields) Labels.push_back(f.Bind<vcl::TLabel>(x.Label));
  }
  std::vector<Field> Fields;
  std::vector<vcl::TLabel*> Labels;
  blocks::BlockGate OtherInputs;
  vcl::TLabel* TotalCurrent;
};

using InputRow = blocks::RequestRow<InputUi>;

// Fills the labels and adds each input's current, as its label shows it, to the pass's sum.
void FillInputs(BlockCall& call, InputUi& ui) {
  MainState& s = call.State;
  for (size_t i = 0; i < ui.Fields.size(); ++i) {
    const Field& f = ui.Fields[i];
    ui.Labels[i]->Caption = blocks::FieldText(call, 4, f).value_or("");
    if (f.Format == Fmt::Idc) s.InputCurrentSum += ShownInputCurrent(call.Word(f.Word), s.SignedValues);
  }
}

void ShowTotalCurrent(BlockCall& call, InputUi& ui) {
  ui.TotalCurrent->Caption = TotalInputCurrentText(call.State.InputCurrentSum, call.State.ScaleIdc);
}

// The sum covers the inputs read in this pass only, also when the reply turns out invalid.
void RestartSum(BlockCall& call, InputUi&, blocks::NoScratch&) { call.State.InputCurrentSum = 0; }

// Inputs 1-6 restarted the sum in this pass only when one of their panels is visible.
void RestartSumUnlessFirstSixRead(BlockCall& call, InputUi& ui, blocks::NoScratch&) {
  if (!ui.OtherInputs.Open()) call.State.InputCurrentSum = 0;
}

// With a panel of inputs 7-12 visible, ReadDC7to12 shows the total of all twelve.
Decoded ShowInputs1to6(BlockCall& call, InputUi& ui, blocks::NoScratch&) {
  FillInputs(call, ui);
  if (!ui.OtherInputs.Open()) ShowTotalCurrent(call, ui);
  return Decoded::Next;
}

Decoded ShowInputs7to12(BlockCall& call, InputUi& ui, blocks::NoScratch&) {
  FillInputs(call, ui);
  ShowTotalCurrent(call, ui);
  return Decoded::Next;
}

std::vector<Field> Inputs1to6Fields() {
  std::vector<Field> f{{0, "Label_TotalInputPower", Fmt::Power, "W"}};
  for (int n = 1; n <= 6; ++n) Append(f, InputFields(n, 3 * n - 2));
  return f;
}

std::vector<Field> Inputs7to12Fields() {
  std::vector<Field> f;
  for (int n = 7; n <= 12; ++n) Append(f, InputFields(n, 3 * (n - 7)));
  return f;
}

const blocks::RegisterBlock<InputUi>& Inputs1to6Block() {
  static const auto* block = new blocks::RegisterBlock<InputUi>(
      "Input...", kInputs1to6,
      {InputRow{.Function = 4,
                .Register = kInputWindow,
                .CountOrValue = kInputWindowWords,
                .OnValid = ShowInputs1to6,
                .EndOnInvalid = true,
                .Before = RestartSum}},
      nullptr, [](vcl::TForm& f) { return InputUi(f, Inputs1to6Fields(), kInputs7to12); });
  return *block;
}

const blocks::RegisterBlock<InputUi>& Inputs7to12Block() {
  static const auto* block = new blocks::RegisterBlock<InputUi>(
      "I7~12...", kInputs7to12,
      {InputRow{.Function = 4,
                .Register = kInputWindow7,
                .CountOrValue = kInputWindow7Words,
                .OnValid = ShowInputs7to12,
                .EndOnInvalid = true,
                .Before = RestartSumUnlessFirstSixRead}},
      nullptr, [](vcl::TForm& f) { return InputUi(f, Inputs7to12Fields(), kInputs1to6); });
  return *block;
}

// ---- ReadMaxInputValue ----

std::vector<Field> MaximaFields(int firstInput, int lastInput) {
  std::vector<Field> f;
  for (int n = firstInput; n <= lastInput; ++n) Append(f, InputFields(n, 3 * (n - firstInput), true));
  return f;
}

const FieldBlock& MaxInputBlock() {
  static const FieldBlock block("Max in...", {"Group_MaxInputValue"},
                                {{.Function = 4, .Register = kInputMaxWindow, .Count = 18, .Fields = MaximaFields(1, 6)},
                                 {.Function = 4,
                                  .Register = kInputMaxWindow7,
                                  .Count = 6,
                                  .Fields = MaximaFields(7, 8),
                                  .EndOnInvalid = true}});
  return block;
}

// ---- ReadVbus, ReadTotalBus ----

const FieldBlock& BusBlock() {
  static const FieldBlock block(
      "BUS...", {"Group_GetVbus"},
      {blocks::PagedFields(blocks::kMeasurementPageSelector, kPositiveBusPage, blocks::kMeasurementPageWindow, 2,
                           Echo::LowByte, {{1, "Label_PBus", Fmt::Volt, " V"}}),
       blocks::PagedFields(blocks::kMeasurementPageSelector, kNegativeBusPage, blocks::kMeasurementPageWindow, 2,
                           Echo::LowByte, {{1, "Label_NBus", Fmt::Volt, " V"}}, true)});
  return block;
}

// Label_PbusAdcVolt sits in Group_ADC; it is written whether that group is visible or not.
const FieldBlock& TotalBusBlock() {
  static const FieldBlock block(
      "Total BUS...", {"Group_GetTotalBus"},
      {blocks::PagedFields(blocks::kMeasurementPageSelector, kTotalBusPage, blocks::kMeasurementPageWindow, 14,
                           Echo::LowByte,
                           {{1, "Label_TotalBus", Fmt::Volt, " V"}, {kTotalBusCountWord, "Label_PbusAdcVolt", Fmt::U16}},
                           true)});
  return block;
}

}  // namespace

int ReadDC1to6(WindowContext& ctx, uint8_t stop) { return Inputs1to6Block().Run(ctx, stop); }
int ReadDC7to12(WindowContext& ctx, uint8_t stop) { return Inputs7to12Block().Run(ctx, stop); }
int ReadMaxInputValue(WindowContext& ctx, uint8_t stop) { return MaxInputBlock().Run(ctx, stop); }
int ReadVbus(WindowContext& ctx, uint8_t stop) { return BusBlock().Run(ctx, stop); }
int ReadTotalBus(WindowContext& ctx, uint8_t stop) { return TotalBusBlock().Run(ctx, stop); }

void BindDcInputBlocks(vcl::TForm& form) {
  Inputs1to6Block().Bind(form);
  Inputs7to12Block().Bind(form);
  MaxInputBlock().Bind(form);
  BusBlock().Bind(form);
  TotalBusBlock().Bind(form);
}
