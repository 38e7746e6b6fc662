/*
 * Turns the Japanese models' user set point registers into label texts and defines three read
 * blocks over them. JapanSetPointText maps one word's index to a text by the word's position and
 * the layout. FillSetPoints applies it to the whole set point reply and leaves a label as it was
 * when no text comes back. Each block is a FieldBlock built once on first use: it lists its
 * register reads in order, with callbacks that fill and paint labels, and names every label it
 * touches so Bind can check the form. The Read functions run one block each, and
 * BindJapanSetPointBlocks binds all three.
 */
#include "blocks/JapanSetPoints.h"

#include <array>
#include <cstdio>
#include <initializer_list>

#include "blocks/BlockContract.h"
#include "blocks/FieldTable.h"
#include "common/Format.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::Decoded;
using blocks::FieldBlock;
using blocks::FieldRead;
using blocks::FieldUi;
using blocks::Fmt;
using blocks::TextTable;

namespace {

// Word i of this read goes to kSetPointLabels[i]. The current panel reads kCurrentWords words and
// the older one kOldWords, so the older layout uses only the table's first 20 entries.
constexpr int32_t kSetPoints = 25344;          // 24 set point words (20 in the older layout)
constexpr int32_t kUfrDelay = 48147;           // hundredths of a second
constexpr int32_t kDeviceId = 44040;
constexpr int32_t kBackflowAndLoad = 25368;    // low bytes: reverse-power prevention, load following
constexpr int32_t kAntiIslandingGains = 48235; // feedback gain, maximum injected reactive power
constexpr int32_t kStandalone = 25374;
// Both counts index kSetPointLabels, so kOldWords must not exceed kCurrentWords.
constexpr int kCurrentWords = 24;
constexpr int kOldWords = 20;

// The value labels of the set point words in register order; the older layout's add "_Old".
constexpr std::array<const char*, kCurrentWords> kSetPointLabels = {
    "Label_JapOVR",       "Label_JapUVR",        "Label_JapVST",        "Label_JapOFR60",
    "Label_JapUFR60",     "Label_JapFST",        "Label_JapRT",         "Label_JapSuppVolt",
    "Label_JapIslandPass", "Label_JapSupLevel",  "Label_JapOFR50",      "Label_JapUFR50",
    "Label_JapRCMU",      "Label_JapInOutDoor",  "Label_JapConstPF",    "Label_JapQU_PU",
    "Label_JapQU_PF",     "Label_JapPMM",        "Label_JapAPP",        "Label_JapAPS",
    "Label_JapActiveIslanding", "Label_JapRPRStandbyTime", "Label_JapGroundFault", "Label_JapanSetMainLoadCal"};

// Formats into a 48-byte buffer; snprintf truncates anything longer and always ends the text.
std::string Printf(const char* format, auto... args) {
  char t[48];
  std::snprintf(t, sizeof t, format, args...);
  return t;
}

// Indexes the list by k. An index at or past the list's size gives no text, so the label keeps
// what it showed; for example, k = 4 against the four delay texts gives nothing.
std::optional<std::string> FromList(uint16_t k, std::initializer_list<const char*> texts) {
  if (k >= texts.size()) return std::nullopt;
  return std::string(texts.begin()[k]);
}

// base + 0.1 k in double, then to single precision as the panel always showed it.
std::string Hz(double base, int k) { return FormatDecimals(static_cast<float>(base + 0.1 * k), 1) + " Hz"; }

// The under-frequency lists of variant 3 start at `low` and continue after `split` entries from
// `base` upward.
std::string SplitHz(double low, int split, double base, int k) { return k < split ? Hz(low, k) : Hz(base, k - split); }

std::string OnOff(bool on) { return on ? "ON" : "OFF"; }

// Register 48147 shows only its four set times; anything else is shown as read, marked "??".
std::string UfrDelayText(uint16_t v) {
  switch (v) {
    case 50: return "0.5 sec";
    case 100: return "1.0 sec";
    case 150: return "1.5 sec";
    case 200: return "2.0 sec";
    default: return Printf("%i??", static_cast<int>(v));
  }
}

}  // namespace

// Chosen by word position. Word 0 gives 110 + k volts for k up to 10 (k = 3 shows "113 V"), and
// word 1 gives 80 + k up to 92 V. Words 3, 4, 10 and 11 are 0.1 Hz steps from a base that the
// layout picks. Anything out of range returns no value, so the caller skips that label.
std::optional<std::string> JapanSetPointText(int word, uint16_t k, JapanLayout layout) {
  const bool extended = layout == JapanLayout::Extended, old = layout == JapanLayout::Old;
  switch (word) {
    case 0: return k <= 10 ? std::optional(Printf("%d V", 110 + k)) : std::nullopt;
    case 1: return k <= 12 ? std::optional(Printf("%d V", 80 + k)) : std::nullopt;
    case 2:
    case 5: return FromList(k, {"0.5 sec", "1.0 sec", "1.5 sec", "2.0 sec"});
    // The extended and older layouts start this list at 60.6 Hz and the current one at 60.5 Hz; in
    // the current layout k = 2 gives 60.7 Hz.
    case 3: return Hz(extended || old ? 60.6 : 60.5, k);
    case 4:
      if (old) return Hz(58.2, k);
      // In the extended layout the first 14 entries run up from 58.2 Hz (k = 13 gives 59.5 Hz),
      // and k = 14 restarts at 57.0 Hz.
      return extended ? SplitHz(58.2, 14, 57.0, k) : Hz(57.0, k);
    case 6: return FromList(k, {"10 sec", "60 sec", "150 sec", "300 sec", "Set"});
    case 7: {
      if (k == 0) return "OFF";
      if (k > 11) return std::nullopt;
      // k = 1 gives 1070 and "107 V"; k = 2 gives 1075 and "107.5 V"; k = 11 ends the list at 1120
      // and "112 V".
      const int tenths = 1065 + 5 * k;  // 106.5 + 0.5 k volts, whole values without decimals
      return tenths % 10 == 0 ? Printf("%d V", tenths / 10) : Printf("%d.5 V", tenths / 10);
    }
    case 8: return OnOff(k == 1);
    case 9: return k == 1 ? "50 %" : "0 %";
    case 10: return Hz(50.5, k);
    case 11:
      if (old) return Hz(48.5, k);
      // In the extended layout k = 10 gives 49.5 Hz from 48.5 Hz, and k = 11 restarts at 47.0 Hz.
      return extended ? SplitHz(48.5, 11, 47.0, k) : Hz(47.0, k);
    case 12: return OnOff(k != 0);
    case 13: return k == 0 ? "In-door" : "Out-door";
    case 14: return PowerFactorText(k);
    case 15:
      // The older layout shows only the index of each level, not its voltages.
      if (old) {
        if (k == 0) return "OFF";
        return k <= 11 ? std::optional(Printf("Index%d", static_cast<int>(k))) : std::nullopt;
      }
      return FromList(k, {"OFF", "105.0/107.0V", "105.0/107.5V", "105.0/108.0V",
                          "105.5/108.5V", "106.0/109.0V", "106.5/109.5V", "107.0/110.0V", "107.5/110.5V",
                          "108.0/111.0V", "108.5/111.5V", "109.0/112.0V"});
    // Counts up from 0.85 in steps of 0.01, so k = 5 shows 0.90; no upper bound is checked here.
    case 16: return FormatDecimals(static_cast<float>(0.85 + 0.01 * k), 2);
    case 17: return k == 0 ? "OFF" : "Rated";
    case 18: return Printf("%i %%", static_cast<int>(k));
    case 19: return Printf("%i", static_cast<int>(k));
    case 20: return FromList(k, {"Gain 0", "Gain A", "Gain C"});
    case 21: return FromList(k, {"0", "1200", "2400", "3600", "4800", "6000"});
    case 22:
    case 23: return OnOff(k != 0);
    default: return std::nullopt;
  }
}

namespace {

// A word whose text has no value is skipped, so that label keeps its previous caption.
void FillSetPoints(BlockCall& call, FieldUi& ui, int words, JapanLayout layout) {
  for (int i = 0; i < words; ++i)
    if (auto text = JapanSetPointText(i, call.Word(i), layout)) ui.Find<vcl::TLabel>(kSetPointLabels[i])->Caption = *text;
}

// Paints the first `words` set point labels and the named extras blue; with words = 0 only the
// extras are painted.
void PaintBlue(FieldUi& ui, int words, std::initializer_list<const char*> more) {
  for (int i = 0; i < words; ++i) ui.Find<vcl::TLabel>(kSetPointLabels[i])->Font->Color = vcl::clBlue;
  for (const char* name : more) ui.Find<vcl::TLabel>(name)->Font->Color = vcl::clBlue;
}

// ---- the current layout ----

// The protocol label reads "Zantor" unless this pass read register 802, which says what it is.
bool LabelProtocol(BlockCall& call, FieldUi& ui) {
  // A ProtocolReadPass of 0 counts as "never read". Any other value must equal the current
  // PassNumber for the existing caption to stay.
  const uint32_t read = call.State.ProtocolReadPass;
  if (read == 0 || read != call.State.PassNumber) ui.Find<vcl::TLabel>("Label_InvProtocol")->Caption = "Zantor";
  // Always true, so the set point read goes ahead either way.
  return true;
}

Decoded FillCurrent(BlockCall& call, FieldUi& ui) {
  // An Extra of 3 selects the extended frequency lists; every other value uses the current ones.
  FillSetPoints(call, ui, kCurrentWords, call.Extra == 3 ? JapanLayout::Extended : JapanLayout::Current);
  return Decoded::Next;
}

Decoded FillUfrDelay(BlockCall& call, FieldUi& ui) {
  ui.Find<vcl::TLabel>("Label_JapUFRDelayTime")->Caption = UfrDelayText(call.Word(0));
  return Decoded::Next;
}

// After the set times' read, answered or not: the set points of a valid first reply turn blue. The
// UFR delay turns blue only when its own read was valid, and the device ID by its own read: blue
// says the text was read back, never that an old text stands.
void PaintCurrentBlue(BlockCall& call, FieldUi& ui) {
  PaintBlue(ui, kCurrentWords, {});
  if (call.LastReadValid) PaintBlue(ui, 0, {"Label_JapUFRDelayTime"});
}

Decoded FillBackflow(BlockCall& call, FieldUi& ui) {
  auto* backflow = ui.Find<vcl::TLabel>("Label_JapanCurrBackflowProtect");
  auto* trace = ui.Find<vcl::TLabel>("Label_JapanTraceLoad");
  // Only the low byte counts: 0x0101 shows ON, and 0x0002 shows OFF.
  backflow->Caption = OnOff((call.Word(0) & 0xFF) == 1);
  trace->Caption = OnOff((call.Word(1) & 0xFF) == 1);
  backflow->Font->Color = vcl::clBlue;
  trace->Font->Color = vcl::clBlue;
  return Decoded::Next;
}

const TextTable kStandaloneModes = TextTable::List({"外部切替器", "純負載", "外部發電機"});

FieldBlock MakeCurrent() {
  // The reads run in this order. The set point read first passes through LabelProtocol, and only
  // the standalone read, which is the last, ends the block on an invalid reply.
  FieldBlock b("Japan User...", {"Group_JapUserSet"},
               {FieldRead{.Register = kSetPoints, .Count = kCurrentWords, .Then = FillCurrent, .When = LabelProtocol},
                FieldRead{.Register = kUfrDelay,
                          .Count = 1,
                          .Then = FillUfrDelay,
                          .When = blocks::AfterValidRead,
                          .Always = PaintCurrentBlue},
                FieldRead{.Register = kDeviceId, .Count = 1, .Fields = {{0, "Label_JapIDsetting", Fmt::U16, "", true}}},
                FieldRead{.Register = kBackflowAndLoad, .Count = 2, .Then = FillBackflow},
                FieldRead{.Register = kAntiIslandingGains,
                          .Count = 2,
                          .Fields = {{0, "Label_JapanFreqFBGain", Fmt::U16, "", true},
                                     {1, "Label_JapanMaxInjReactivePow", Fmt::U16, "", true}}},
                FieldRead{.Register = kStandalone,
                          .Count = 1,
                          .Fields = {{0, "Label_JapanStandaloneOperation", Fmt::TextTable, "", true, &kStandaloneModes}},
                          .EndOnInvalid = true}});
  // Registers every set point label so that Bind can report one missing from the form.
  for (int i = 0; i < kCurrentWords; ++i) std::move(b).Uses<vcl::TLabel>(kSetPointLabels[i]);
  return std::move(b)
      .Uses<vcl::TLabel>("Label_InvProtocol")
      .Uses<vcl::TLabel>("Label_JapUFRDelayTime")
      .Uses<vcl::TLabel>("Label_JapanCurrBackflowProtect")
      .Uses<vcl::TLabel>("Label_JapanTraceLoad");
}

const FieldBlock& Current() {
  // Built on the first call as a function-local static; later calls return the same block.
  static const FieldBlock b = MakeCurrent();
  return b;
}

// ---- the older layout ----

Decoded FillOld(BlockCall& call, FieldUi& ui) {
  // The older layout has 20 words and its own frequency and voltage lists.
  FillSetPoints(call, ui, kOldWords, JapanLayout::Old);
  return Decoded::Next;
}

// The device ID only after its own valid read, as in the current layout.
void PaintOldBlue(BlockCall& call, FieldUi& ui) {
  PaintBlue(ui, kOldWords, {});
  if (call.LastReadValid) PaintBlue(ui, 0, {"Label_JapIDsetting"});
}

FieldBlock MakeOld() {
  // An invalid set point reply ends the block at once, so the device ID is read only after a valid
  // one.
  FieldBlock b("Japan User...", {"Group_JapUserSet_Old"},
               {FieldRead{.Register = kSetPoints, .Count = kOldWords, .EndOnInvalid = true, .Then = FillOld},
                FieldRead{.Register = kDeviceId,
                          .Count = 1,
                          .Fields = {{0, "Label_JapIDsetting", Fmt::U16, "", false}},
                          .When = blocks::AfterValidRead,
                          .Always = PaintOldBlue}},
               "_Old");
  for (int i = 0; i < kOldWords; ++i) std::move(b).Uses<vcl::TLabel>(kSetPointLabels[i]);
  return b;
}

const FieldBlock& Old() {
  static const FieldBlock b = MakeOld();
  return b;
}

// ---- anti-islanding ----

const FieldBlock& AntiIslanding() {
  // Reads the same two gain registers as the current layout, but shows them on their own labels
  // with a " %" suffix; an invalid reply ends the block.
  static const FieldBlock b("Anti Set...", {"Group_AntiIslandingSetting"},
                            {FieldRead{.Register = kAntiIslandingGains,
                                       .Count = 2,
                                       .Fields = {{0, "Label_JapanFreqFBGain1", Fmt::U16, " %", true},
                                                  {1, "Label_JapanMaxInjReactivePow1", Fmt::U16, " %", true}},
                                       .EndOnInvalid = true}});
  return b;
}

}  // namespace

int ReadJapUserSet(WindowContext& ctx, int32_t variant, uint8_t stop) { return Current().Run(ctx, variant, stop); }
int ReadJapUserSet_Old(WindowContext& ctx, uint8_t stop) { return Old().Run(ctx, stop); }
int ReadAntiIslandingSetting(WindowContext& ctx, uint8_t stop) { return AntiIslanding().Run(ctx, stop); }

// Binds in order. A throw from one block leaves the blocks after it unbound.
void BindJapanSetPointBlocks(vcl::TForm& form) {
  Current().Bind(form);
  Old().Bind(form);
  AntiIslanding().Bind(form);
}
