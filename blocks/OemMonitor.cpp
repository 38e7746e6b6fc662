/*
 * Fills the OEM monitor page through seven separate read blocks, each a FieldBlock built once on
 * first use and kept in a function-local static. A block lists request rows (function code, first
 * register, word count). Each reply goes either to a Then decoder that writes label captions
 * through Show, or to a Fields list that the field table formats by word offset. The public Read
 * functions only run a block, and BindOemMonitorBlocks hands every block the form so its named
 * labels are bound. In the set-point block the frequency row is listed before the set-point row,
 * because it leaves in ui.Memo the value that picks the 50 Hz or 60 Hz limits.
 */
#include "blocks/OemMonitor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "blocks/BlockContract.h"
#include "blocks/FieldTable.h"
#include "common/Format.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::Decoded;
using blocks::Field;
using blocks::FieldBlock;
using blocks::FieldRead;
using blocks::FieldUi;
using blocks::Fmt;

namespace {

constexpr int32_t kOutputTimeRegister = 53254;  // 32-bit seconds, low word first
constexpr int32_t kStartDateRegister = 55808;   // 32-bit UTC seconds, high word first
constexpr int32_t kVoltageMaxWindow = 1114;     // four DC maxima, then the AC maximum
constexpr int32_t kTemperatureMaxWindow = 1152;
constexpr int32_t kVersionWindow = 1040;        // DSP, redundant, communication
constexpr int32_t kFrequencyRegister = 3332;    // hundredths of a hertz
// The only window here read with function 3; every other row in this file uses function 4.
constexpr int32_t kSetPointWindow = 25344;
constexpr int32_t kDcWindow = 3360;
// Word 4 of this five-word window is register 3332, the same register as kFrequencyRegister.
constexpr int32_t kAcWindow = 3328;
constexpr int32_t kTodayWindow = 1072;
constexpr int32_t kAccumulatedWindow = 1076;

// Formats into a 64-byte stack buffer. snprintf cuts longer output and always terminates it, so
// the result is at most 63 characters.
std::string Printf(const char* format, auto... v) {
  char t[64];
  std::snprintf(t, sizeof t, format, v...);
  return t;
}
// Signed decimal with no padding, so Int(5) is "5"; callers that need fixed digits build them
// themselves.
std::string Int(long v) { return Printf("%li", v); }
// Up to 15 significant digits, no trailing zeros (61, 60.9, 107.5).
std::string General(double v) { return Printf("%.15g", v); }

// Looks the label up by name on each call and replaces its whole caption.
void Show(FieldUi& ui, const char* name, const std::string& text) { ui.Find<vcl::TLabel>(name)->Caption = text; }

// "V01.23" of 0x0117: each byte as two decimal digits.
std::string VersionText(uint16_t w) {
  // For 0x0117, hi is 1 and lo is 23, so the digits are 0, 1, then 2, 3.
  const int hi = w >> 8, lo = w & 0xFF;
  return "V" + Int(hi / 10) + Int(hi % 10) + "." + Int(lo / 10) + Int(lo % 10);
}

// Hours and minutes of generation: "2時間3分".
std::string HoursMinutes(uint32_t s) { return Int(s / 3600) + "時間" + Int(s % 3600 / 60) + "分"; }

// ---- ReadOstraneMM ----

Decoded ShowOutputTime(BlockCall& call, FieldUi& ui) {
  // Words 0 and 1 form one 32-bit count with the low word first, made signed before the divisions.
  const auto seconds = static_cast<int32_t>(call.LowFirst(0));
  // Minutes are what is left after whole hours. 3725 s gives 3725/3600 = 1 and 3725/60 % 60 = 62 %
  // 60 = 2, so the label reads "1 Hour 2 Min.".
  Show(ui, "Label_Ost_OutputTime", Int(seconds / 3600) + " Hour " + Int(seconds / 60 % 60) + " Min.");
  return Decoded::Next;
}
Decoded ShowStartDate(BlockCall& call, FieldUi& ui) {
  // Hands FormatUtcTime the four bytes of word 1 first and then those of word 0, each with its
  // high byte before its low byte.
  Show(ui, "Label_Ost_StartTime", FormatUtcTime(call.Hi(1), call.Lo(1), call.Hi(0), call.Lo(0), 1));
  return Decoded::Next;
}
Decoded ShowVoltageMax(BlockCall& call, FieldUi& ui) {
  // The DC label shows only the largest of words 0 to 3. Raw words 3520, 3610, 0, 0 give 3610,
  // which is then passed to FormatDeci.
  const uint16_t dc = std::max({call.Word(0), call.Word(1), call.Word(2), call.Word(3)});
  Show(ui, "Label_Ost_VdcMax", FormatDeci(dc));
  Show(ui, "Label_Ost_VacMax", FormatDeci(call.Word(4)));
  return Decoded::Next;
}
Decoded ShowTemperatureMax(BlockCall& call, FieldUi& ui) {
  // S16 reads the words as signed, so negative temperatures compare correctly: -5, -2, -7, -9 show
  // "-2".
  Show(ui, "Label_Ost_TempMax", Int(std::max({call.S16(0), call.S16(1), call.S16(2), call.S16(3)})));
  return Decoded::Next;
}
Decoded ShowVersions(BlockCall& call, FieldUi& ui) {
  // Six words are read, but only words 0, 1 and 2 are shown.
  Show(ui, "Label_Ost_DspMCU", VersionText(call.Word(0)));
  Show(ui, "Label_Ost_RedMCU", VersionText(call.Word(1)));
  Show(ui, "Label_Ost_CommMCU", VersionText(call.Word(2)));
  return Decoded::Next;
}

// Built on the first call, and Bind and Run both use that same object. The counts match what the
// decoders index: two words per 32-bit value, five voltage maxima, four temperatures and six
// version words.
const FieldBlock& OstraneMM() {
  static const FieldBlock block =
      FieldBlock("Monitor...", {"Group_OstraneMM"},
                 {{.Function = 4, .Register = kOutputTimeRegister, .Count = 2, .Then = ShowOutputTime},
                  {.Function = 4, .Register = kStartDateRegister, .Count = 2, .Then = ShowStartDate},
                  {.Function = 4, .Register = kVoltageMaxWindow, .Count = 5, .Then = ShowVoltageMax},
                  {.Function = 4, .Register = kTemperatureMaxWindow, .Count = 4, .Then = ShowTemperatureMax},
                  {.Function = 4, .Register = kVersionWindow, .Count = 6, .Then = ShowVersions}})
          .Uses<vcl::TLabel>("Label_Ost_OutputTime")
          .Uses<vcl::TLabel>("Label_Ost_StartTime")
          .Uses<vcl::TLabel>("Label_Ost_VdcMax")
          .Uses<vcl::TLabel>("Label_Ost_VacMax")
          .Uses<vcl::TLabel>("Label_Ost_TempMax")
          .Uses<vcl::TLabel>("Label_Ost_DspMCU")
          .Uses<vcl::TLabel>("Label_Ost_RedMCU")
          .Uses<vcl::TLabel>("Label_Ost_CommMCU");
  return block;
}

// ---- the four event logs: 16 records of start time (low word first) and duration ----

struct EventSet {
  // Passed to FieldBlock as its first argument, the role "Monitor..." has for the summary block.
  const char* Status;
  // The group component listed for this log's block.
  const char* Gate;
  // First register of the log; the four windows are 64 registers apart.
  int32_t Window;
  // Label name prefix; record k's start label is this prefix plus two digits.
  const char* StartPrefix;
  const char* DurationPrefix;
};

// The thermal log's labels carry the panel prefix although they are labels.
const EventSet kEventSets[] = {
    {"OTP...", "Group_Ost_ThermalEvent", 21056, "Group_Ost_ThmST", "Group_Ost_ThmDT"},
    {"OVP...", "Group_Ost_OpvEvent", 21120, "Label_Ost_OpvST", "Label_Ost_OpvDT"},
    {"Vin P...", "Group_Ost_VinEvent", 21184, "Label_Ost_VinST", "Label_Ost_VinDT"},
    {"OVP Low...", "Group_Ost_OpvloEvent", 21248, "Label_Ost_OpvloST", "Label_Ost_OpvloDT"},
};
// Each record takes three words, so each log reads 3 * 16 = 48 registers.
constexpr int kEventRecords = 16;

// Zero-pads so the label suffixes run 00 to 15: TwoDigits(5) is "05".
std::string TwoDigits(int k) { return Printf("%02d", k); }

FieldBlock EventLog(const EventSet& set) {
  std::vector<Field> fields;
  for (int k = 0; k < kEventRecords; ++k) {
    // Record k's start is at offset 3k and its duration at 3k + 2. For k = 5 in the OVP log,
    // offset 15 goes to Label_Ost_OpvST05 and offset 17 goes to Label_Ost_OpvDT05.
    fields.push_back({3 * k, set.StartPrefix + TwoDigits(k), Fmt::UtcLowFirst});
    fields.push_back({3 * k + 2, set.DurationPrefix + TwoDigits(k), Fmt::Seconds});
  }
  // A single row with no Then decoder, so all output comes from the 32 fields.
  return FieldBlock(set.Status, {set.Gate},
                    {{.Function = 4, .Register = set.Window, .Count = 3 * kEventRecords, .Fields = fields}});
}

// Callers pass 0 to 3, an index into kEventSets, and nothing checks the range. All four blocks are
// built together on the first call.
const FieldBlock& EventBlock(int set) {
  static const FieldBlock blocks[] = {EventLog(kEventSets[0]), EventLog(kEventSets[1]), EventLog(kEventSets[2]),
                                      EventLog(kEventSets[3])};
  return blocks[set];
}

// ---- ReadOst_SetPoint ----

const blocks::TextTable kRecoveryTimes =
    blocks::TextTable::List({"10 秒", "60 秒", "150 秒", "300 秒", "0xAA55(Set)"}, "??");
const blocks::TextTable kSingleOperation = blocks::TextTable::List({"OFF", "ON"});
const blocks::TextTable kOutputDerate = blocks::TextTable::List({"0 %", "50 %"});

// The frequency the set points are chosen by; 0 when its reply was unusable.
Decoded KeepFrequency(BlockCall& call, FieldUi& ui) {
  // Keeps the raw frequency word, for example 6000 for 60.00 Hz, in Memo, where ShowSetPoints
  // reads it.
  ui.Memo = call.Word(0);
  return Decoded::Next;
}
void ForgetFrequency(BlockCall& call, FieldUi& ui) {
  // Runs as the row's Always hook. After an invalid reply it sets Memo to 0, so ShowSetPoints
  // matches neither frequency band instead of reusing an older frequency.
  if (!call.Valid()) ui.Memo = 0;
}

// Half-second steps starting at 0.5 s: word 0 gives "0.5 秒" and word 3 gives 0.5 + 1.5 = "2.0 秒".
std::string HalfSeconds(uint16_t w) { return Printf("%.1f", static_cast<double>(0.5f + 0.5f * w)) + " 秒"; }

Decoded ShowSetPoints(BlockCall& call, FieldUi& ui) {
  // Offsets from fixed bases: word 0 = 5 shows "115 V", and word 1 = 5 shows "85 V".
  Show(ui, "Label_Ost_SysOVR", Int(call.Word(0) + 110) + " V");
  Show(ui, "Label_Ost_SysUVR", Int(call.Word(1) + 80) + " V");
  Show(ui, "Label_Ost_OVRUVRTime", HalfSeconds(call.Word(2)));
  const int32_t f = ui.Memo;
  // A 60 Hz grid uses words 3 and 4, and a 50 Hz grid uses words 10 and 11. With any other Memo,
  // including 0, both labels keep their earlier text. For example, f = 6000 and word 3 = 3 gives
  // 60.6 + 0.3 = "60.9 Hz".
  if (f >= 5501 && f <= 6499) {
    Show(ui, "Label_Ost_SysOFR", General(60.6 + 0.1 * call.Word(3)) + " Hz");
    Show(ui, "Label_Ost_SysUFR", General(58.2 + 0.1 * call.Word(4)) + " Hz");
  } else if (f >= 4501 && f <= 5499) {
    Show(ui, "Label_Ost_SysOFR", General(50.5 + 0.1 * call.Word(10)) + " Hz");
    Show(ui, "Label_Ost_SysUFR", General(48.5 + 0.1 * call.Word(11)) + " Hz");
  }
  Show(ui, "Label_Ost_OFRUFRTime", HalfSeconds(call.Word(5)));
  const uint16_t rise2 = call.Word(7);
  // 0 shows OFF. Otherwise the value is 106.5 + 0.5 × word, so word 3 shows "108".
  Show(ui, "Label_Ost_SysVoltDerate2", rise2 == 0 ? "OFF" : General(106.5f + 0.5f * rise2));
  // Word 14 picks a power factor: 1 to 21 give 0.80 to 1.00, and 22 to 41 give -0.99 to -0.80 (22
  // gives -(1.20 - 0.21)). Above 41 the label keeps its earlier text.
  const uint16_t pf = call.Word(14);
  if (pf == 0) Show(ui, "Label_Ost_PowDerate", "OFF");
  else if (pf <= 21) Show(ui, "Label_Ost_PowDerate", Printf("%.2f", static_cast<double>(0.80f + 0.01f * (pf - 1))));
  else if (pf <= 41)
    Show(ui, "Label_Ost_PowDerate", Printf("%.2f", static_cast<double>(-(1.20f - 0.01f * (pf - 1)))));
  const uint16_t rise1 = call.Word(15);
  // Shown as the raw number, unlike rise2, which is scaled.
  Show(ui, "Label_Ost_SysVoltDerate1", rise1 == 0 ? "OFF" : Int(rise1));
  // There is no OFF case here: word 0 shows "0.85" and word 10 shows "0.95".
  Show(ui, "Label_Ost_PhaseNoEffect", Printf("%.2f", static_cast<double>(0.85f + 0.01f * call.Word(16))));
  return Decoded::Next;
}

const FieldBlock& SetPoint() {
  static const char* const kUses[] = {"Label_Ost_SysOVR",        "Label_Ost_SysUVR",     "Label_Ost_OVRUVRTime",
                                      "Label_Ost_SysOFR",        "Label_Ost_SysUFR",     "Label_Ost_OFRUFRTime",
                                      "Label_Ost_SysVoltDerate2", "Label_Ost_PowDerate", "Label_Ost_SysVoltDerate1",
                                      "Label_Ost_PhaseNoEffect"};
  static const FieldBlock block = [] {
    // Words 6, 8 and 9 go through the text tables as fields, and ShowSetPoints formats the rest of
    // the 17 words from Memo and the reply.
    FieldBlock b("SetPoint...", {"Group_Ost_SetPoint"},
                 {{.Function = 4, .Register = kFrequencyRegister, .Then = KeepFrequency, .Always = ForgetFrequency},
                  {.Function = 3,
                   .Register = kSetPointWindow,
                   .Count = 17,
                   .Fields = {{6, "Label_Ost_RecoveryTime", Fmt::TextTable, "", false, &kRecoveryTimes},
                              {8, "Label_Ost_SingleOP", Fmt::TextTable, "", false, &kSingleOperation},
                              {9, "Label_Ost_OutputDerate", Fmt::TextTable, "", false, &kOutputDerate}},
                   .Then = ShowSetPoints}});
    // Registers the ten labels that ShowSetPoints writes; the three field labels are named in the
    // row itself.
    for (const char* name : kUses) std::move(b).Uses<vcl::TLabel>(name);
    return b;
  }();
  return block;
}

// ---- ReadOst_Energy ----

Decoded ShowDc(BlockCall& call, FieldUi& ui) {
  // Four strings of three words each. String k uses words 3k, 3k+1 and 3k+2, so k = 2 reads words
  // 6, 7 and 8 into Label_Ost_Vdc3, Idc3 and Pdc3.
  for (int k = 0; k < 4; ++k) {
    const std::string n = Int(k + 1);
    Show(ui, ("Label_Ost_Vdc" + n).c_str(), FormatDeci(call.Word(3 * k)));
    // The integer division drops the last digit before FormatDeci, so 1234 becomes 123.
    Show(ui, ("Label_Ost_Idc" + n).c_str(), FormatDeci(call.Word(3 * k + 1) / 10));
    Show(ui, ("Label_Ost_Pdc" + n).c_str(), Int(call.Word(3 * k + 2)));
  }
  return Decoded::Next;
}
Decoded ShowAc(BlockCall& call, FieldUi& ui) {
  Show(ui, "Label_Ost_Vac", FormatDeci(call.Word(0)));
  // Word 1 is skipped. Current loses its last digit the same way as the DC current does.
  Show(ui, "Label_Ost_Iac", FormatDeci(call.Word(2) / 10));
  Show(ui, "Label_Ost_Pac", Int(call.Word(3)));
  // Word 4 is register 3332, in hundredths of a hertz; dividing by 10 leaves tenths, so 5998
  // becomes 599.
  Show(ui, "Label_Ost_Fac", FormatDeci(call.Word(4) / 10));
  return Decoded::Next;
}
// Hundredths of a kWh, rounded up at the half by adding 0.05, in single precision.
float Kwh(uint32_t e) { return static_cast<float>(e) * 0.01f + 0.05f; }
Decoded ShowToday(BlockCall& call, FieldUi& ui) {
  // Kwh(12345) = 123.45 + 0.05 = 123.5, printed "123.5".
  Show(ui, "Label_Ost_EnergyToday", Printf("%.1f", static_cast<double>(Kwh(call.LowFirst(0)))));
  // Words 2 and 3 hold the generation seconds, low word first: 7380 gives 2時間3分.
  Show(ui, "Label_Ost_TimeToday", HoursMinutes(call.LowFirst(2)));
  return Decoded::Next;
}
Decoded ShowAccumulated(BlockCall& call, FieldUi& ui) {
  // Truncates after the half-up step, so only whole kWh are shown: 12345 gives 123.5, then 123,
  // printed "123.0".
  Show(ui, "Label_Ost_EnergyAcc", Printf("%.1f", std::trunc(static_cast<double>(Kwh(call.LowFirst(0))))));
  Show(ui, "Label_Ost_TimeAcc", HoursMinutes(call.LowFirst(2)));
  return Decoded::Next;
}

const FieldBlock& Energy() {
  static const FieldBlock block = [] {
    FieldBlock b("Energy...", {"Group_Ost_Energy"},
                 {{.Function = 4, .Register = kDcWindow, .Count = 12, .Then = ShowDc},
                  {.Function = 4, .Register = kAcWindow, .Count = 5, .Then = ShowAc},
                  {.Function = 4, .Register = kTodayWindow, .Count = 4, .Then = ShowToday},
                  {.Function = 4, .Register = kAccumulatedWindow, .Count = 4, .Then = ShowAccumulated}});
    // Registers the twelve names ShowDc builds, Label_Ost_Vdc1 through Label_Ost_Pdc4.
    for (const char* q : {"Vdc", "Idc", "Pdc"})
      for (int k = 1; k <= 4; ++k) std::move(b).Uses<vcl::TLabel>(std::string("Label_Ost_") + q + Int(k));
    for (const char* name : {"Label_Ost_Vac", "Label_Ost_Iac", "Label_Ost_Pac", "Label_Ost_Fac",
                             "Label_Ost_EnergyToday", "Label_Ost_TimeToday", "Label_Ost_EnergyAcc",
                             "Label_Ost_TimeAcc"})
      std::move(b).Uses<vcl::TLabel>(name);
    return b;
  }();
  return block;
}

}  // namespace

// Each Read runs its block with the caller's context and stop flag and returns Run's result.
int ReadOstraneMM(WindowContext& ctx, uint8_t stop) { return OstraneMM().Run(ctx, stop); }
int ReadOst_ThermalEvent(WindowContext& ctx, uint8_t stop) { return EventBlock(0).Run(ctx, stop); }
int ReadOst_OpvEvent(WindowContext& ctx, uint8_t stop) { return EventBlock(1).Run(ctx, stop); }
int ReadOst_VinEvent(WindowContext& ctx, uint8_t stop) { return EventBlock(2).Run(ctx, stop); }
int ReadOst_OpvloEvent(WindowContext& ctx, uint8_t stop) { return EventBlock(3).Run(ctx, stop); }
int ReadOst_SetPoint(WindowContext& ctx, uint8_t stop) { return SetPoint().Run(ctx, stop); }
int ReadOst_Energy(WindowContext& ctx, uint8_t stop) { return Energy().Run(ctx, stop); }

void BindOemMonitorBlocks(vcl::TForm& form) {
  OstraneMM().Bind(form);
  // Bind also builds any block not built yet; indices 0 to 3 match the four event Read functions
  // above.
  for (int i = 0; i < 4; ++i) EventBlock(i).Bind(form);
  SetPoint().Bind(form);
  Energy().Bind(form);
}
