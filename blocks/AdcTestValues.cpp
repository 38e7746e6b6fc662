#include "blocks/AdcTestValues.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "blocks/BlockContract.h"
#include "blocks/FieldTable.h"
#include "blocks/PagedWindows.h"
#include "common/LogView.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::Decoded;
using blocks::Echo;

namespace {

constexpr int32_t kRepairCoil = 24609;
constexpr int32_t kCoilOn = 0xFF00;
constexpr int32_t kTestValueWindow = 24128;
constexpr int32_t kSpareTestValueWindow = 21504;
constexpr int kTestValueCount = 12;
// The last two digits of the power limit that select the first and the second test set.
constexpr int32_t kFirstSetDigits = 47;
constexpr int32_t kSecondSetDigits = 48;
// After each selection the inverter is given about three seconds to fill the window.
constexpr int kSelectionWaitMs = 1000;
constexpr int kSelectionWaits = 3;

std::string Text(const char* format, int value) {
  char t[32];
  std::snprintf(t, sizeof t, format, value);
  return t;
}

// ---- ReadADC ----

// One measurement page of raw counts: the page, how many words it has, and the label of each word
// (null: read, not shown).
struct AdcPage {
  int32_t Page;
  int32_t Count;
  std::array<const char*, 4> Labels;
};

const std::array<AdcPage, 20> kAdcPages{{
    {0, 4, {"Label_Output1AdcVolt", "Label_Output1AdcCurr", "Label_Output1AdcPower", "Label_Output1AdcVRed"}},
    {1, 4, {"Label_Output2AdcVolt", "Label_Output2AdcCurr", "Label_Output2AdcPower", "Label_Output2AdcVRed"}},
    {2, 4, {"Label_Output3AdcVolt", "Label_Output3AdcCurr", "Label_Output3AdcPower", "Label_Output3AdcVRed"}},
    {16, 4, {"Label_Output1AdcVout", nullptr, nullptr, "Label_Output1AdcVoutRed"}},
    {17, 4, {"Label_Output2AdcVout", nullptr, nullptr, "Label_Output2AdcVoutRed"}},
    {18, 4, {"Label_Output3AdcVout", nullptr, nullptr, "Label_Output3AdcVoutRed"}},
    {48, 3, {"Label_Input1AdcVolt", "Label_Input1AdcCurr", "Label_Input1AdcPower", nullptr}},
    {49, 3, {"Label_Input2AdcVolt", "Label_Input2AdcCurr", "Label_Input2AdcPower", nullptr}},
    {50, 3, {"Label_Input3AdcVolt", "Label_Input3AdcCurr", "Label_Input3AdcPower", nullptr}},
    {51, 3, {"Label_Input4AdcVolt", "Label_Input4AdcCurr", "Label_Input4AdcPower", nullptr}},
    {52, 3, {"Label_Input5AdcVolt", "Label_Input5AdcCurr", "Label_Input5AdcPower", nullptr}},
    {53, 3, {"Label_Input6AdcVolt", "Label_Input6AdcCurr", "Label_Input6AdcPower", nullptr}},
    {54, 3, {"Label_Input7AdcVolt", "Label_Input7AdcCurr", "Label_Input7AdcPower", nullptr}},
    {55, 3, {"Label_Input8AdcVolt", "Label_Input8AdcCurr", "Label_Input8AdcPower", nullptr}},
    {56, 3, {"Label_Input9AdcVolt", "Label_Input9AdcCurr", "Label_Input9AdcPower", nullptr}},
    {57, 3, {"Label_Input10AdcVolt", "Label_Input10AdcCurr", "Label_Input10AdcPower", nullptr}},
    {58, 3, {"Label_Input11AdcVolt", "Label_Input11AdcCurr", "Label_Input11AdcPower", nullptr}},
    {59, 3, {"Label_Input12AdcVolt", "Label_Input12AdcCurr", "Label_Input12AdcPower", nullptr}},
    {64, 1, {"Label_PbusAdcVolt", nullptr, nullptr, nullptr}},
    {65, 1, {"Label_NbusAdcVolt", nullptr, nullptr, nullptr}},
}};

// The coil read tells whether the repair switch must be turned on before the pages are read; the
// memo is set on every path (an unusable reply turns nothing on).
void NoteRepairCoil(BlockCall& call, blocks::FieldUi& ui) { ui.Memo = call.LastReadValid && call.Byte(0) != 1; }
bool RepairCoilOff(BlockCall&, blocks::FieldUi& ui) { return ui.Memo != 0; }

// Counts are unsigned; a word without a label is read and not shown.
std::vector<blocks::FieldRead> AdcReads() {
  std::vector<blocks::FieldRead> reads;
  reads.push_back({.Function = 1, .Register = kRepairCoil, .Count = 1, .Always = NoteRepairCoil});
  reads.push_back({.Function = 5, .Register = kRepairCoil, .Count = kCoilOn, .When = RepairCoilOff});
  for (const AdcPage& page : kAdcPages) {
    std::vector<blocks::Field> fields;
    for (int k = 0; k < page.Count; ++k)
      if (page.Labels[static_cast<size_t>(k)]) fields.push_back({k, page.Labels[static_cast<size_t>(k)], blocks::Fmt::U16});
    reads.push_back(blocks::PagedFields(blocks::kMeasurementPageSelector, page.Page, blocks::kRawAdcWindow, page.Count,
                                        Echo::None, std::move(fields)));
  }
  return reads;
}

const blocks::FieldBlock& AdcBlock() {
  static const blocks::FieldBlock block("ADC...", {"Group_ADC"}, AdcReads());
  return block;
}

// ---- ReadTestValue ----

std::vector<blocks::Field> SignedValues(const char* prefix) {
  std::vector<blocks::Field> fields;
  for (int k = 0; k < kTestValueCount; ++k) fields.push_back({k, prefix + std::to_string(k), blocks::Fmt::S16});
  return fields;
}

// A valid first window ends the block: the spare window is read only when the first one failed.
Decoded EndAfterFirstWindow(BlockCall&, blocks::FieldUi&) { return Decoded::End; }

const blocks::FieldBlock& TestValueBlock() {
  static const blocks::FieldBlock block(
      "Test Value...", {"Group_TestValue"},
      {{.Function = 4,
        .Register = kTestValueWindow,
        .Count = kTestValueCount,
        .Fields = SignedValues("Label_TestValN"),
        .Then = EndAfterFirstWindow},
       {.Function = 4,
        .Register = kSpareTestValueWindow,
        .Count = kTestValueCount,
        .Fields = SignedValues("Label_TestVal"),
        .EndOnInvalid = true}});
  return block;
}

// ---- ReadTestValueSpecify ----

struct SpecifyUi {
  explicit SpecifyUi(vcl::TForm& f) {
    for (int k = 0; k < 2 * kTestValueCount; ++k)
      Labels[static_cast<size_t>(k)] = f.Bind<vcl::TLabel>(Text("Label_TestValFix%02d", k));
  }
  std::array<vcl::TLabel*, 2 * kTestValueCount> Labels{};
};

struct SpecifyScratch {
  uint16_t Limit = 0;  // the power limit as read; 0 when it could not be read
};

using SpecifyRow = blocks::RequestRow<SpecifyUi, SpecifyScratch>;

// Set while a call of the block has a selector out that it has not yet written back.
bool g_selectionOut = false;

// The hundred below the limit with `digits` as its last two (5000 and 5047 give 4947 for 47). A limit
// below 100 has no hundred below it (the plain formula would go negative): the digits themselves.
int32_t SelectorFor(uint16_t limit, int32_t digits) {
  if (limit < 100) return digits;
  return limit / 100 * 100 - (100 - digits);
}

Decoded DecodeLimit(BlockCall& call, SpecifyUi&, SpecifyScratch& s) {
  s.Limit = call.Word(0);
  return Decoded::Next;
}

bool HaveLimit(BlockCall&, SpecifyUi&, SpecifyScratch& s) { return s.Limit != 0; }

// The selector goes out now: from here on the limit read is owed to the inverter until written back.
void SelectSet(BlockCall& call, SpecifyUi&, SpecifyScratch& s, blocks::SendArgs& args) {
  args.CountOrValue = SelectorFor(s.Limit, call.Row.Param);
  call.State.OwedPowerLimit[call.Link.CurrentSlaveId] = s.Limit;
  g_selectionOut = true;
}

void RestoreLimit(BlockCall&, SpecifyUi&, SpecifyScratch& s, blocks::SendArgs& args) { args.CountOrValue = s.Limit; }

void LimitRestored(BlockCall& call, SpecifyUi&, SpecifyScratch&) {
  call.State.OwedPowerLimit.erase(call.Link.CurrentSlaveId);
  g_selectionOut = false;
}

Decoded DecodeSet(BlockCall& call, SpecifyUi& ui, SpecifyScratch&) {
  for (int k = 0; k < kTestValueCount; ++k)
    ui.Labels[static_cast<size_t>(call.Row.Param + k)]->Caption = Text("%hd", static_cast<short>(call.S16(k)));
  return Decoded::Next;
}

SpecifyRow Selection(int32_t digits) {
  return SpecifyRow{.Function = 6,
                    .Register = kPowerLimitRegister,
                    .Param = digits,
                    .When = HaveLimit,
                    .ValueFrom = SelectSet,
                    .WaitMs = kSelectionWaitMs,
                    .WaitRepeats = kSelectionWaits};
}

SpecifyRow SetRead(int32_t firstLabel) {
  return SpecifyRow{.Function = 4,
                    .Register = kTestValueWindow,
                    .CountOrValue = kTestValueCount,
                    .OnValid = DecodeSet,
                    .Param = firstLabel};
}

const blocks::RegisterBlock<SpecifyUi, SpecifyScratch>& SpecifyBlock() {
  static const blocks::RegisterBlock<SpecifyUi, SpecifyScratch> block(
      "Test Val sp...", {"Group_TestValueSpecify"},
      {SpecifyRow{.Function = 3, .Register = kPowerLimitRegister, .CountOrValue = 1, .OnValid = DecodeLimit},
       Selection(kFirstSetDigits), SetRead(0), Selection(kSecondSetDigits), SetRead(kTestValueCount),
       SpecifyRow{.Function = 6,
                  .Register = kPowerLimitRegister,
                  .When = HaveLimit,
                  .ValueFrom = RestoreLimit,
                  .Always = LimitRestored}});
  return block;
}

}  // namespace

int ReadADC(WindowContext& ctx, uint8_t stop) { return AdcBlock().Run(ctx, stop); }
int ReadTestValue(WindowContext& ctx, uint8_t stop) { return TestValueBlock().Run(ctx, stop); }

int ReadTestValueSpecify(WindowContext& ctx, uint8_t stop) {
  g_selectionOut = false;
  const int r = SpecifyBlock().Run(ctx, stop);
  // A request failed with a test selector in place of the power limit: one attempt now; what that
  // cannot write back is owed and written first in the next pass that polls this inverter.
  if (r == 1 && g_selectionOut) {
    g_selectionOut = false;
    RestoreOwedPowerLimit(ctx);
  }
  return r;
}

int RestoreOwedPowerLimit(WindowContext& ctx) {
  auto& owed = ctx.State.OwedPowerLimit;
  const uint8_t id = ctx.Link.CurrentSlaveId;
  const auto it = owed.find(id);
  if (it == owed.end()) return 0;
  const uint16_t value = it->second;
  BlockCall call(ctx);
  if (call.Send(6, kPowerLimitRegister, value) == 0) {
    owed.erase(id);
    return 0;
  }
  LogEvent(ctx.Link.Window.EventLog,
           "Power limit not restored: ID " + std::to_string(id) + ", value " + std::to_string(value));
  return 1;
}

void BindAdcTestValueBlocks(vcl::TForm& form) {
  AdcBlock().Bind(form);
  TestValueBlock().Bind(form);
  SpecifyBlock().Bind(form);
}
