/*
 * Reads how the inverter's DC side is wired and leaves most of it in the shared pass state, which
 * other code draws; only the trip time and the string number reach labels here. Each block is a
 * fixed list of request rows that run in order. The wiring block reads the type code, the MPPT
 * string counts, the switch map, the alarm map and then the trip time. The string-number block
 * reads the string total before the row that divides it. BindPvArrayWiringBlocks binds the labels
 * each block's UI struct takes from the form.
 */
#include "blocks/PvArrayWiring.h"

#include <array>
#include <cstdio>

#include "blocks/BlockContract.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::Decoded;

namespace {

constexpr int32_t kTypeCodeRegister = 25338;
constexpr int32_t kStringsPerMpptRegister = 48931;  // 8 registers, two inputs each, low byte first
constexpr int32_t kStringSwitchRegister = 48944;    // 4 registers, 16 strings each
constexpr int32_t kStringAlarmRegister = 53305;     // input registers, same layout
constexpr int32_t kTripTimeRegister = 48948;        // minutes
constexpr int32_t kStringTotalRegister = 40987;     // input register
constexpr int32_t kInputsPerStringRegister = 822;   // 0 means 1

std::string Int(int v) {
  char t[16];
  std::snprintf(t, sizeof t, "%i", v);
  return t;
}

// ---- ReadPVArrayWiring ----

struct WiringUi {
  explicit WiringUi(vcl::TForm& f) : TripTime(f.Bind<vcl::TLabel>("Label_PVArray_TripTime")) {}
  vcl::TLabel* TripTime;
};
using WiringRow = blocks::RequestRow<WiringUi>;

// A reply that fails shows its strings off and unflagged, not those of the last pass.
void ClearStringMaps(BlockCall& call, WiringUi&, blocks::NoScratch&) {
  call.State.StringSwitchOn.fill(0);
  call.State.StringAlarm.fill(0);
}

Decoded DecodeTypeCode(BlockCall& call, WiringUi&, blocks::NoScratch&) {
  call.State.TypeCode = call.Word(0);
  return Decoded::Next;
}

void ClearStringsPerMppt(BlockCall& call, WiringUi&, blocks::NoScratch&) { call.State.StringsPerMppt.fill(0); }

Decoded DecodeStringsPerMppt(BlockCall& call, WiringUi&, blocks::NoScratch&) {
  // Input 2i is the low byte of word i and input 2i+1 the high byte: a word 3 of 0x0201 gives
  // input 6 one string and input 7 two.
  for (int i = 0; i < 8; ++i) {
    call.State.StringsPerMppt[2 * i] = call.Lo(i);
    call.State.StringsPerMppt[2 * i + 1] = call.Hi(i);
  }
  return Decoded::Next;
}

// String s is bit (s mod 16) of word (s div 16).
void DecodeBitMap(const BlockCall& call, std::array<uint8_t, 64>& map) {
  // String 37 is word 2 (37 / 16), bit 5 (37 % 16); the 64 strings take all four words of a reply.
  for (int s = 0; s < 64; ++s) map[s] = static_cast<uint8_t>((call.Word(s / 16) >> (s % 16)) & 1);
}

Decoded DecodeSwitchMap(BlockCall& call, WiringUi&, blocks::NoScratch&) {
  DecodeBitMap(call, call.State.StringSwitchOn);
  return Decoded::Next;
}

Decoded DecodeAlarmMap(BlockCall& call, WiringUi&, blocks::NoScratch&) {
  DecodeBitMap(call, call.State.StringAlarm);
  return Decoded::Next;
}

// Blue only for a value read back: a refused read leaves the label as it was (red while pending).
Decoded DecodeTripTime(BlockCall& call, WiringUi& ui, blocks::NoScratch&) {
  // Word(0) of 15 shows "15 min".
  blocks::ShowValue(ui.TripTime, Int(call.Word(0)) + " min");
  return Decoded::Next;
}

const blocks::RegisterBlock<WiringUi>& WiringBlock() {
  // Built once on the first call and kept for the rest of the program, so Bind and both Read calls
  // see the same block and its rows.
  static const auto* block = new blocks::RegisterBlock<WiringUi>(
      "String...", {"Group_PVArrayWiring"},
      {
          WiringRow{3, kTypeCodeRegister, 1, DecodeTypeCode, nullptr, false, ClearStringMaps},
          WiringRow{3, kStringsPerMpptRegister, 8, DecodeStringsPerMppt, nullptr, false, ClearStringsPerMppt},
          WiringRow{3, kStringSwitchRegister, 4, DecodeSwitchMap},
          WiringRow{4, kStringAlarmRegister, 4, DecodeAlarmMap},
          WiringRow{3, kTripTimeRegister, 1, DecodeTripTime},
      });
  return *block;
}

// ---- ReadStringNumSet ----

struct StringNumUi {
  explicit StringNumUi(vcl::TForm& f) : StringNum(f.Bind<vcl::TLabel>("Label_StringNumSet")) {}
  vcl::TLabel* StringNum;
};
using StringNumRow = blocks::RequestRow<StringNumUi>;

Decoded DecodeStringTotal(BlockCall& call, StringNumUi&, blocks::NoScratch&) {
  call.State.StringTotal = call.Word(0);
  return Decoded::Next;
}

// The string number: the strings divided by the inputs joined into one (0 read as 1).
Decoded DecodeInputsPerString(BlockCall& call, StringNumUi& ui, blocks::NoScratch&) {
  // Integer division, for example a total of 10 strings with 4 inputs joined gives 2, and a read
  // of 0 leaves 10 as 10.
  const int32_t inputs = call.Word(0) == 0 ? 1 : call.Word(0);
  call.State.StringsPerGroup = call.State.StringTotal / inputs;
  blocks::ShowValue(ui.StringNum, Int(call.State.StringsPerGroup));
  return Decoded::Next;
}

const blocks::RegisterBlock<StringNumUi>& StringNumBlock() {
  static const auto* block = new blocks::RegisterBlock<StringNumUi>(
      "Conn T...", {"Group_StringNumSet"},
      {
          StringNumRow{4, kStringTotalRegister, 1, DecodeStringTotal},
          StringNumRow{.Register = kInputsPerStringRegister, .OnValid = DecodeInputsPerString, .EndOnInvalid = true},
      });
  return *block;
}

}  // namespace

int ReadPVArrayWiring(WindowContext& ctx, uint8_t stop) { return WiringBlock().Run(ctx, stop); }

int ReadStringNumSet(WindowContext& ctx, uint8_t stop) { return StringNumBlock().Run(ctx, stop); }

// Must run on the form before either Read function, since the UI structs hold the labels they bind
// here.
void BindPvArrayWiringBlocks(vcl::TForm& form) {
  WiringBlock().Bind(form);
  StringNumBlock().Bind(form);
}
