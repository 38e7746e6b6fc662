/*
 * The currents of 48 DC strings are read in two windows of 24 registers with function 4 and shown
 * on labels numbered 1 to 48. StringUi binds one window's 24 labels on a form. MakeStringBlock
 * builds a one-row RegisterBlock whose factory lambda carries the first string number. Each
 * function-static block is built on first use, and each Read wrapper runs one of them.
 */
#include "blocks/StringCurrents.h"

#include <array>
#include <string>

#include "blocks/BlockContract.h"
#include "common/Format.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::Decoded;

namespace {

// The second window starts exactly 24 registers after the first (53776 + 24 = 53800), so the two
// reads together cover one run of 48 registers.
constexpr int32_t kStringWindow = 53776;   // x24: strings 1-24
constexpr int32_t kStringWindow2 = 53800;  // x24: strings 25-48
constexpr int kStringsPerWindow = 24;

// The 24 value labels of one window, from string `first` on.
struct StringUi {
  // With first = 25, the labels bound are Label_StringCurr25 to Label_StringCurr48, held at
  // indices 0 to 23.
  StringUi(vcl::TForm& f, int first) {
    for (int k = 0; k < kStringsPerWindow; ++k)
      Labels[static_cast<size_t>(k)] = f.Bind<vcl::TLabel>("Label_StringCurr" + std::to_string(first + k));
  }
  std::array<vcl::TLabel*, kStringsPerWindow> Labels{};
};

using StringRow = blocks::RequestRow<StringUi>;

// String currents are signed whatever SignedValues says.
Decoded ShowStringCurrents(BlockCall& call, StringUi& ui, blocks::NoScratch&) {
  // Word k goes to label k as a signed value, so a raw 0xFFFF is scaled as -1 before FormatScaled
  // applies ScaleIdc.
  for (int k = 0; k < kStringsPerWindow; ++k)
    ui.Labels[static_cast<size_t>(k)]->Caption = FormatScaled(static_cast<float>(call.S16(k)), call.State.ScaleIdc) + " A";
  return Decoded::Next;
}

blocks::RegisterBlock<StringUi>* MakeStringBlock(const char* gate, int32_t window, int first) {
  return new blocks::RegisterBlock<StringUi>(
      "CS...", {gate},
      {StringRow{.Function = 4,
                 .Register = window,
                 .CountOrValue = kStringsPerWindow,
                 .OnValid = ShowStringCurrents,
                 .EndOnInvalid = true}},
      nullptr, [first](vcl::TForm& f) { return StringUi(f, first); });
}

const blocks::RegisterBlock<StringUi>& Strings1to24() {
  static const auto* block = MakeStringBlock("Group_StringCurr", kStringWindow, 1);
  return *block;
}

const blocks::RegisterBlock<StringUi>& Strings25to48() {
  static const auto* block = MakeStringBlock("Group_StringCurr2", kStringWindow2, 1 + kStringsPerWindow);
  return *block;
}

}  // namespace

int ReadStringCurr(WindowContext& ctx, uint8_t stop) { return Strings1to24().Run(ctx, stop); }
int ReadStringCurr2(WindowContext& ctx, uint8_t stop) { return Strings25to48().Run(ctx, stop); }

void BindStringCurrentBlocks(vcl::TForm& form) {
  Strings1to24().Bind(form);
  Strings25to48().Bind(form);
}
