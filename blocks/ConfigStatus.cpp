#include "blocks/ConfigStatus.h"

#include <array>
#include <cstdio>

#include "blocks/BlockContract.h"
#include "blocks/FieldTable.h"
#include "blocks/LogicCountryFetch.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

using blocks::BlockCall;
using blocks::Decoded;
using blocks::Field;
using blocks::FieldBlock;
using blocks::FieldRead;
using blocks::Fmt;
using blocks::TextTable;

namespace {

constexpr int32_t kDeratingRecords = 20991;
constexpr int32_t kFanFaultBits = 53297;  // internal 0-15, 16-31, external 0-15, 16-31
constexpr int32_t kEpoPolarity = 33603;   // EPO1, EPO2
constexpr int32_t kCountry = 48161;
constexpr int32_t kLanguage = 48162;
constexpr int32_t kReclosureCentis = 48154;
constexpr int32_t kReclosureSeconds = 48153;
constexpr int32_t kInverterId = 48163;
constexpr int32_t kBaudRate = 33821;
constexpr int32_t kAcTerminalCoil = 24649;

// The seconds register holds the time only when the hundredths register cannot (above 300 s).
constexpr uint16_t kLongestCentisTime = 300;
// LogicIdList has an entry for codes 0 to 511; a name shorter than this is taken as missing.
constexpr size_t kLogicIdEntries = 512;
constexpr size_t kShortestName = 3;

std::string Int(int v) {
  char t[16];
  std::snprintf(t, sizeof t, "%i", v);
  return t;
}

void PaintBit(vcl::TLabel* label, bool set) { label->Font->Color = set ? kSetBitRed : vcl::clBtnFace; }

// ---- derating records ----

struct DeratingUi {
  explicit DeratingUi(vcl::TForm& f) {
    for (size_t i = 0; i < Records.size(); ++i) Records[i] = f.Bind<vcl::TLabel>("Label_DerateRecord" + Int(int(i) + 1));
  }
  std::array<vcl::TLabel*, 8> Records{};  // bits 1 to 8
};

Decoded DecodeDerating(BlockCall& call, DeratingUi& ui, blocks::NoScratch&) {
  const uint16_t w = call.Word(0);
  for (size_t i = 0; i < ui.Records.size(); ++i) PaintBit(ui.Records[i], (w >> (i + 1)) & 1);
  return Decoded::Next;
}

const blocks::RegisterBlock<DeratingUi>& Derating() {
  static const blocks::RegisterBlock<DeratingUi> b(
      "Derating...", {"Group_DeratingRecords"},
      {blocks::RequestRow<DeratingUi>{.Function = 4, .Register = kDeratingRecords, .CountOrValue = 1, .OnValid = DecodeDerating, .EndOnInvalid = true}});
  return b;
}

// ---- fan faults ----

struct FanUi {
  explicit FanUi(vcl::TForm& f) {
    for (int n = 0; n < 32; ++n) {
      const std::string digits = (n < 10 ? "0" : "") + Int(n);
      Fans[static_cast<size_t>(n)] = f.Bind<vcl::TLabel>("Label_FanInt" + digits);
      Fans[static_cast<size_t>(32 + n)] = f.Bind<vcl::TLabel>("Label_FanExt" + digits);
    }
  }
  std::array<vcl::TLabel*, 64> Fans{};  // internal F00-F31, then external F00-F31: bit 16k+b of the words
};

Decoded DecodeFans(BlockCall& call, FanUi& ui, blocks::NoScratch&) {
  for (int k = 0; k < 4; ++k) {
    const uint16_t w = call.Word(k);
    for (int b = 0; b < 16; ++b) PaintBit(ui.Fans[static_cast<size_t>(16 * k + b)], (w >> b) & 1);
  }
  return Decoded::Next;
}

const blocks::RegisterBlock<FanUi>& FanFail() {
  static const blocks::RegisterBlock<FanUi> b(
      "Fan Fail...", {"Group_FanFail"},
      {blocks::RequestRow<FanUi>{.Function = 4, .Register = kFanFaultBits, .CountOrValue = 4, .OnValid = DecodeFans, .EndOnInvalid = true}});
  return b;
}

// ---- EPO ----

const TextTable kEpoMode{{{0, "Normal Close"}}, "Normal Open"};

const FieldBlock& Epo() {
  static const FieldBlock b("EPO...", {"Group_EPO"},
                            {{.Register = kEpoPolarity,
                              .Count = 2,
                              .Fields = {{0, "Label_EPO1_Mode", Fmt::TextTable, "", true, &kEpoMode},
                                         {1, "Label_EPO2_Mode", Fmt::TextTable, "", true, &kEpoMode}},
                              .EndOnInvalid = true}});
  return b;
}

// ---- country, language, reclosure time, inverter ID, baud rate ----

const TextTable kLanguages =
    TextTable::List({"English", "German", "French", "Italian", "Spanish", "Nederlands"}, "");
// Codes outside the list leave the text as it was.
const TextTable kBaudRates = TextTable::List({"2400", "4800", "9600", "19200", "38400"});

struct CountryUi {
  explicit CountryUi(vcl::TForm& f)
      : Country(f.Bind<vcl::TLabel>("Label_Country")),
        Language(f.Bind<vcl::TLabel>("Label_LanguageSelect")),
        Reclosure(f.Bind<vcl::TLabel>("Label_ReclosureSet")),
        InverterId(f.Bind<vcl::TLabel>("Label_InverterID")),
        BaudRate(f.Bind<vcl::TLabel>("Label_Baudrate")) {}
  vcl::TLabel *Country, *Language, *Reclosure, *InverterId, *BaudRate;
};

struct CountryScratch {
  int Seconds = 0;
  bool SecondsRead = false;  // the time came from a valid reply
};

using CountryRow = blocks::RequestRow<CountryUi, CountryScratch>;

Decoded DecodeCountry(BlockCall& call, CountryUi& ui, CountryScratch&) {
  const uint16_t code = call.Word(0);
  std::string text = CountryText(call.State, code);
  if (code >= 2 && code < kLogicIdEntries && TextLength(text) < kShortestName) {
    // The inverter's list may have changed since it was read: read it again and look once more.
    // Its result does not matter: the entry as it now stands is shown either way.
    FetchLogicCountryList(call.Ctx, 0);
    text = CountryText(call.State, code);
  }
  blocks::ShowValue(ui.Country, text);
  call.State.CountryRead = CountryReadBack{call.State.PassNumber, call.Link.CurrentSlaveId, text};
  return Decoded::Next;
}

Decoded DecodeLanguage(BlockCall& call, CountryUi& ui, CountryScratch&) {
  blocks::ShowValue(ui.Language, kLanguages.Find(call.Word(0)).value_or(""));
  return Decoded::Next;
}

Decoded DecodeReclosureCentis(BlockCall& call, CountryUi&, CountryScratch& s) {
  s.Seconds = call.Word(0) / 100;
  s.SecondsRead = true;
  return Decoded::Next;
}

Decoded DecodeReclosureSeconds(BlockCall& call, CountryUi&, CountryScratch& s) {
  if (call.Word(0) > kLongestCentisTime) {
    s.Seconds = call.Word(0);
    s.SecondsRead = true;
  }
  return Decoded::Next;
}

// Two unanswered reads leave the label as it was (its "??" included) rather than show 0 sec.
void ShowReclosure(BlockCall&, CountryUi& ui, CountryScratch& s) {
  if (s.SecondsRead) blocks::ShowValue(ui.Reclosure, Int(s.Seconds) + " sec");
}

Decoded DecodeInverterId(BlockCall& call, CountryUi& ui, CountryScratch&) {
  blocks::ShowValue(ui.InverterId, Int(call.Word(0)));
  return Decoded::Next;
}

Decoded DecodeBaudRate(BlockCall& call, CountryUi& ui, CountryScratch&) {
  if (const auto text = kBaudRates.Find(call.Word(0))) ui.BaudRate->Caption = *text;
  ui.BaudRate->Font->Color = vcl::clBlue;
  return Decoded::Next;
}

const blocks::RegisterBlock<CountryUi, CountryScratch>& Country() {
  static const blocks::RegisterBlock<CountryUi, CountryScratch> b(
      "Country...", {"Group_Country"},
      {CountryRow{.Register = kCountry, .OnValid = DecodeCountry},
       CountryRow{.Register = kLanguage, .OnValid = DecodeLanguage},
       CountryRow{.Register = kReclosureCentis, .OnValid = DecodeReclosureCentis},
       CountryRow{.Register = kReclosureSeconds, .OnValid = DecodeReclosureSeconds, .Always = ShowReclosure},
       CountryRow{.Register = kInverterId, .OnValid = DecodeInverterId},
       CountryRow{.Register = kBaudRate, .OnValid = DecodeBaudRate, .EndOnInvalid = true}});
  return b;
}

// ---- AC terminal ----

// Setting a radio's state posts nothing: the entry handlers hang on the mouse press.
const FieldBlock& AcTerminal() {
  static const FieldBlock b("AcTerminal...", {"Group_AcTerminal"},
                            {{.Function = 1,
                              .Register = kAcTerminalCoil,
                              .Count = 1,
                              .Radios = {{0, "Radio_3P3W", "Radio_3P4W"}},
                              .EndOnInvalid = true}});
  return b;
}

}  // namespace

size_t TextLength(const std::string& text) {
  size_t n = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++n;
    if (c >= 0xF0) ++n;  // beyond the BMP: a surrogate pair
  }
  return n;
}

std::string CountryText(const MainState& state, uint16_t code) {
  if (code == 0) return "DEFAULT";
  if (code == 1) return "CUSTOM";
  // The register holds codes the list has no entry for: show the code rather than read past it.
  if (code >= kLogicIdEntries) return Int(code);
  return state.LogicIdList[code];
}

int ReadDeratingRecords(WindowContext& ctx, uint8_t stop) { return Derating().Run(ctx, stop); }
int ReadFanFail(WindowContext& ctx, uint8_t stop) { return FanFail().Run(ctx, stop); }
int ReadEPO(WindowContext& ctx, uint8_t stop) { return Epo().Run(ctx, stop); }
int ReadCountry(WindowContext& ctx, int32_t productId, uint8_t stop) { return Country().Run(ctx, productId, stop); }
int ReadAcTerminal(WindowContext& ctx, uint8_t stop) { return AcTerminal().Run(ctx, stop); }

void BindConfigStatusBlocks(vcl::TForm& form) {
  Derating().Bind(form);
  FanFail().Bind(form);
  Epo().Bind(form);
  Country().Bind(form);
  AcTerminal().Bind(form);
}
