#include "blocks/ProtectionLimits.h"

#include <array>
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
using blocks::FieldUi;
using blocks::Fmt;

namespace {

constexpr int32_t kUacLimits = 33552;        // fast stage, then the first slow stage from 33558
constexpr int32_t kUacSlowLimits2 = 48176;   // the second slow stage
constexpr int32_t kFreqLimits = 33568;       // fast stage
constexpr int32_t kFreqSlowLimits = 33610;   // slow stage
constexpr int32_t kDrmValue = 1793;          // input register
constexpr int32_t kAustraliaUac2 = 33564;    // second over-voltage stage
constexpr int32_t kPofULimits = 48550;       // P(U) start and stop voltage
constexpr int32_t kCommProtection = 25412;   // mode, disconnection time; the rescue set runs to 25424

// Where the first slow-stage register sits in the reply that carries it.
constexpr int kUacSlowWord = 6;
constexpr int kFreqSlowWord = 0;

// ---- the labels, in word order ----

// Painted blue after the defaults of its slow stage are written (UacDefaults).
const std::vector<Field> kUacStages = {
    {0, "Label_UHighOFF", Fmt::Deci, " V"},        {1, "Label_UHighOFFTime", Fmt::Centi, " Sec"},
    {2, "Label_UHighON", Fmt::Deci, " V"},         {3, "Label_ULowOFF", Fmt::Deci, " V"},
    {4, "Label_ULowOFFTime", Fmt::Centi, " Sec"},  {5, "Label_ULowON", Fmt::Deci, " V"},
    {6, "Label_UHighOFFSlow", Fmt::Deci, " V"},    {7, "Label_UHighOFFSlowTime", Fmt::Centi, " Sec"},
    {8, "Label_UHighONSlow", Fmt::Deci, " V"},     {9, "Label_ULowOFFSlow", Fmt::Deci, " V"},
    {10, "Label_ULowOFFSlowTime", Fmt::Centi, " Sec"}, {11, "Label_ULowONSlow", Fmt::Deci, " V"},
};

const std::vector<Field> kUacSlowStage2 = {
    {0, "Label_UHighOFFSlow2", Fmt::Deci, " V", true},    {1, "Label_UHighOFFSlowTime2", Fmt::Centi, " Sec", true},
    {2, "Label_UHighONSlow2", Fmt::Deci, " V", true},     {3, "Label_ULowOFFSlow2", Fmt::Deci, " V", true},
    {4, "Label_ULowOFFSlowTime2", Fmt::Centi, " Sec", true}, {5, "Label_ULowONSlow2", Fmt::Deci, " V", true},
};

// Blue only from a valid reply of this pass: an unanswered read leaves a pending red as it is.
const std::vector<Field> kFreqFastStage = {
    {0, "Label_FHighOFF", Fmt::Centi, " Hz", true}, {1, "Label_FHighOFFTime", Fmt::Centi, " Sec", true},
    {2, "Label_FHighON", Fmt::Centi, " Hz", true},  {3, "Label_FLowOFF", Fmt::Centi, " Hz", true},
    {4, "Label_FLowOFFTime", Fmt::Centi, " Sec", true}, {5, "Label_FLowON", Fmt::Centi, " Hz", true},
};

// Painted blue after its defaults are written (FreqDefaults).
const std::vector<Field> kFreqSlowStage = {
    {0, "Label_FHighOFFSlow", Fmt::Centi, " Hz"},      {1, "Label_FHighOFFSlowTime", Fmt::Centi, " Sec"},
    {2, "Label_FHighONSlow", Fmt::Centi, " Hz"},       {3, "Label_FLowOFFSlow", Fmt::Centi, " Hz"},
    {4, "Label_FLowOFFSlowTime", Fmt::Centi, " Sec"},  {5, "Label_FLowONSlow", Fmt::Centi, " Hz"},
};

// ---- the slow-stage defaults ----

struct SlowDefault {
  int32_t Register;
  uint16_t Value;
};
using SlowDefaults = std::array<SlowDefault, 6>;

constexpr SlowDefaults kVoltageDefaults{{
    {33558, 2760},   // U High Off Slow, 276.0 V
    {33559, 60000},  // U High Off Slow Time, 600.00 s
    {33560, 2760},   // U High On Slow
    {33561, 1840},   // U Low Off Slow, 184.0 V
    {33562, 60000},  // U Low Off Slow Time
    {33563, 1840},   // U Low On Slow
}};

constexpr SlowDefaults kFrequencyDefaults{{
    {33610, 6500},   // F High Off Slow, 65.00 Hz
    {33611, 60000},  // F High Off Slow Time, 600.00 s
    {33612, 6500},   // F High On Slow
    {33613, 4500},   // F Low Off Slow, 45.00 Hz
    {33614, 60000},  // F Low Off Slow Time
    {33615, 4500},   // F Low On Slow
}};

// Whether the country of this very pass, read from this inverter, asks for defaults. Label_Country
// keeps an earlier pass's text when its group is hidden or its read failed, possibly another
// inverter's; limits are never written on such a text.
bool CountryOfThisPassWantsDefaults(const BlockCall& call) {
  const CountryReadBack& read = call.State.CountryRead;
  return read.Pass == call.State.PassNumber && read.Id == call.Link.CurrentSlaveId &&
         CountryWantsSlowDefaults(read.Text);
}

// Writes each default whose register read back unset (0 or 0xFFFF), in ascending order, to the
// current ID. A write's reply is not judged: only a transport failure ends the block.
Decoded WriteSlowDefaults(BlockCall& call, int firstWord, const SlowDefaults& defaults) {
  if (!CountryOfThisPassWantsDefaults(call)) return Decoded::Next;
  // Taken first: each write's reply replaces the frame the values came in.
  std::array<uint16_t, 6> read{};
  for (size_t i = 0; i < read.size(); ++i) read[i] = call.Word(firstWord + static_cast<int>(i));
  for (size_t i = 0; i < read.size(); ++i) {
    if (read[i] != 0 && read[i] != 0xFFFF) continue;
    if (call.Send(6, defaults[i].Register, defaults[i].Value) != 0) return Decoded::TransportFailed;
  }
  return Decoded::Next;
}

void PaintRead(FieldUi& ui, size_t read, size_t count) {
  for (size_t i = 0; i < count; ++i) ui.Label(read, i)->Font->Color = vcl::clBlue;
}

// ---- ReadUacProtection ----

// The labels of the first read turn blue once its defaults are written.
Decoded UacDefaults(BlockCall& call, FieldUi& ui) {
  const Decoded d = WriteSlowDefaults(call, kUacSlowWord, kVoltageDefaults);
  if (d == Decoded::Next) PaintRead(ui, 0, kUacStages.size());
  return d;
}

const FieldBlock& UacProtection() {
  static const FieldBlock b(
      "Vac Set...", {"Group_UacProtection"},
      {{.Register = kUacLimits, .Count = 12, .Fields = kUacStages, .Then = UacDefaults},
       {.Register = kUacSlowLimits2, .Count = 6, .Fields = kUacSlowStage2, .EndOnInvalid = true}});
  return b;
}

// ---- ReadFreqProtection ----

Decoded FreqDefaults(BlockCall& call, FieldUi& ui) {
  const Decoded d = WriteSlowDefaults(call, kFreqSlowWord, kFrequencyDefaults);
  if (d == Decoded::Next) PaintRead(ui, 1, kFreqSlowStage.size());
  return d;
}

const FieldBlock& FreqProtection() {
  static const FieldBlock b(
      "Freq Set...", {"Group_FreqProtection"},
      {{.Register = kFreqLimits, .Count = 6, .Fields = kFreqFastStage},
       {.Register = kFreqSlowLimits, .Count = 6, .Fields = kFreqSlowStage, .Then = FreqDefaults}});
  return b;
}

// ---- ReadAustraliaSet ----

// Label_DRM keeps the colour the form gives it.
const FieldBlock& AustraliaSet() {
  static const FieldBlock b("Australia Set...", {"Group_AustraliaSet"},
                            {{.Function = 4, .Register = kDrmValue, .Count = 1, .Fields = {{0, "Label_DRM", Fmt::U16}}},
                             {.Register = kAustraliaUac2,
                              .Count = 3,
                              .Fields = {{0, "Label_UHighOff2", Fmt::Deci, " V", true},
                                         {1, "Label_UHighOffTime2", Fmt::Centi, " Sec", true},
                                         {2, "Label_UHighOn2", Fmt::Deci, " V", true}}},
                             {.Register = kPofULimits,
                              .Count = 2,
                              .Fields = {{0, "Label_PuStartVolt", Fmt::Deci, " V", true},
                                         {1, "Label_PuStopVolt", Fmt::Deci, " V", true}}}});
  return b;
}

// ---- ReadCommProtection ----

// Only the low byte of the mode counts. Selecting a radio posts nothing: its handler hangs on the
// mouse press.
const FieldBlock& CommProtection() {
  static const FieldBlock b(
      "Comm Prot...", {"Group_CommProtection"},
      {{.Register = kCommProtection,
        .Count = 2,
        .Fields = {{1, "Label_CommProDisTime", Fmt::U16, " Sec", true}},
        .Radios = {{0, "Radio_CommProtectionON", "Radio_CommProtectionOFF", 0x00FF, 1}}}});
  return b;
}

// ---- ReadVDE4110Rescue ----

// "&&" is how a label shows one "&"; a mode outside the list leaves the text.
const blocks::TextTable kRescueModes = blocks::TextTable::List(
    {"OFF", "ON", "P% && Q% (Auto unlock)", "P% && Q% (Manual unlock)", "Const. Cosphi (Auto unlock)",
     "Const. Cosphi (Manual unlock)"});

Decoded ShowRescueCosphi(BlockCall& call, FieldUi& ui) {
  blocks::ShowValue(ui.Find<vcl::TLabel>("Label_VDE4110RescueCosphi"),
                    FormatScaled(static_cast<float>(call.S16(12)), 1000));
  return Decoded::Next;
}

const FieldBlock& Vde4110Rescue() {
  static const FieldBlock b =
      FieldBlock("VDE41...", {"Group_VDE4110Rescue"},
                 {{.Register = kCommProtection,
                   .Count = 13,
                   .Fields = {{0, "Label_VDE4110RescueMode", Fmt::TextTable, "", true, &kRescueModes},
                              {1, "Label_VDE4110RescueDisConnectTime", Fmt::U16, " sec", true},
                              {10, "Label_VDE4110RescueP", Fmt::U16, " %", true},
                              {11, "Label_VDE4110RescueQ", Fmt::S16, " %", true}},
                   .EndOnInvalid = true,
                   .Then = ShowRescueCosphi}})
          .Uses<vcl::TLabel>("Label_VDE4110RescueCosphi");
  return b;
}

}  // namespace

bool CountryWantsSlowDefaults(const std::string& country) {
  // The text's first eight characters as the window counts them: one unit per character, two for
  // one beyond the basic plane; only their ASCII letters matter here.
  std::array<unsigned, 8> units{};
  size_t n = 0;
  for (size_t i = 0; i < country.size() && n < units.size(); ++i) {
    const auto c = static_cast<unsigned char>(country[i]);
    if ((c & 0xC0) == 0x80) continue;
    units[n++] = c < 0x80 ? c : 0xFFFD;
    if (c >= 0xF0 && n < units.size()) units[n++] = 0xFFFD;
  }
  return n == units.size() && units[0] == 'C' && units[1] == 'u' && units[7] == 'r';
}

int ReadUacProtection(WindowContext& ctx, uint8_t stop) { return UacProtection().Run(ctx, stop); }
int ReadFreqProtection(WindowContext& ctx, uint8_t stop) { return FreqProtection().Run(ctx, stop); }
int ReadAustraliaSet(WindowContext& ctx, uint8_t stop) { return AustraliaSet().Run(ctx, stop); }
int ReadCommProtection(WindowContext& ctx, uint8_t stop) { return CommProtection().Run(ctx, stop); }
int ReadVDE4110Rescue(WindowContext& ctx, uint8_t stop) { return Vde4110Rescue().Run(ctx, stop); }

void BindProtectionLimitBlocks(vcl::TForm& form) {
  UacProtection().Bind(form);
  FreqProtection().Bind(form);
  AustraliaSet().Bind(form);
  CommProtection().Bind(form);
  Vde4110Rescue().Bind(form);
}
