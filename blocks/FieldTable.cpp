/*
 * Turns a declarative list of FieldRead entries into the request rows of a RegisterBlock<FieldUi>,
 * and fills the form from each accepted reply. The FieldBlock constructor expands each read into
 * one row, or into two when a selector page must be written first. It records in the shared
 * FieldTableData which read each row belongs to, and the plain-function hooks DecodeFields,
 * ReadGoes, WriteGoes and ReadDone use that map through the FieldUi to reach their FieldRead.
 * FieldUi binds each form's labels and radio pairs, and Fill formats words by their Fmt through
 * ValueText.
 */
#include "blocks/FieldTable.h"

#include <cstdio>
#include <utility>

#include "blocks/IndCapText.h"
#include "common/Format.h"
#include "vcl/Graphics.h"

namespace blocks {

// What every form's FieldUi of one block shares: the reads, the suffix and which row is which read.
struct FieldTableData {
  std::vector<FieldRead> Reads;
  std::string Suffix;
  // One entry per row, in row order: reads A and B, where B has a selector, give rows A, write, B
  // and so {0, -1, 1}.
  std::vector<int> ReadOfRow;  // -1 for a selector write
  FieldAfter After = nullptr;
  // Names and binders added by AddUse; every FieldUi built afterwards binds them in its
  // constructor.
  std::vector<std::pair<std::string, FieldUi::Binder>> Uses;
};

namespace {

std::string Int(int v) {
  char t[16];
  std::snprintf(t, sizeof t, "%i", v);
  return t;
}

// A power word times ScalePower, in 64 bits: a large factor from a profile cannot overflow.
std::string Watts(int32_t word, int32_t scale) {
  char t[24];
  // In 64 bits: word -3 with scale 10 gives "-30".
  std::snprintf(t, sizeof t, "%lld", static_cast<long long>(word) * scale);
  return t;
}

// Word k of a register read, or data byte k of a coil read.
uint16_t RawValue(const BlockCall& call, int function, int k) { return function == 1 ? call.Byte(k) : call.Word(k); }

// OnValid of every read row: it fills the read's fields and radios, then the read's Then hook
// decides the result, or Next when there is none.
Decoded DecodeFields(BlockCall& call, FieldUi& ui, NoScratch&) {
  const auto read = static_cast<size_t>(ui.Table()->ReadOfRow[static_cast<size_t>(call.Row.Index)]);
  ui.Fill(call, read);
  const FieldRead& r = ui.Table()->Reads[read];
  return r.Then ? r.Then(call, ui) : Decoded::Next;
}

const FieldRead& ReadOf(const BlockCall& call, const FieldUi& ui) {
  return ui.Table()->Reads[static_cast<size_t>(ui.Table()->ReadOfRow[static_cast<size_t>(call.Row.Index)])];
}

// The selector write of a paged read shares its read's When: both go or neither does.
const FieldRead& ReadOfWrite(const BlockCall& call, const FieldUi& ui) {
  // A selector write is always pushed right before its read, so the read's entry is at the next
  // row index.
  return ui.Table()->Reads[static_cast<size_t>(ui.Table()->ReadOfRow[static_cast<size_t>(call.Row.Index) + 1])];
}

// These are installed only on rows whose read has a When, or an Always for ReadDone, so the
// pointer called here is never null.
bool ReadGoes(BlockCall& call, FieldUi& ui, NoScratch&) { return ReadOf(call, ui).When(call, ui); }
bool WriteGoes(BlockCall& call, FieldUi& ui, NoScratch&) { return ReadOfWrite(call, ui).When(call, ui); }
void ReadDone(BlockCall& call, FieldUi& ui, NoScratch&) { ReadOf(call, ui).Always(call, ui); }

}  // namespace

// Values are numbered from 0: List({"Off", "On"}, "-") gives Off for 0, On for 1 and "-" for any
// other value.
TextTable TextTable::List(std::vector<const char*> texts, const char* otherwise) {
  TextTable t;
  for (size_t i = 0; i < texts.size(); ++i) t.Entries.push_back({static_cast<int32_t>(i), texts[i]});
  t.Otherwise = otherwise;
  return t;
}

std::optional<std::string> TextTable::Find(uint16_t value) const {
  const int32_t v = value & Mask;
  for (const TextEntry& e : Entries)
    if (e.Value == v) return std::string(e.Text);
  // With no match and no Otherwise the result is empty, and Fill then leaves the label as it was.
  if (Otherwise) return std::string(Otherwise);
  return std::nullopt;
}

bool AfterValidRead(BlockCall& call, FieldUi&) { return call.LastReadValid; }

namespace {

// Sets Checked with the control's OnClick held back; the handler comes back even when a sibling's
// own handler throws while it clears.
template <typename Control>
void CheckHoldingClick(Control& control, bool on) {
  struct Held {
    Control& Owner;
    vcl::TNotifyEvent Handler;
    ~Held() { Owner.OnClick = std::move(Handler); }
  } held{control, std::move(control.OnClick)};
  // The moved-from handler is cleared explicitly, since a moved-from object's state is not
  // specified, so setting Checked runs no handler.
  control.OnClick = nullptr;
  control.Checked = on;
}

}  // namespace

void ShowReadBackChoice(vcl::TRadioButton& radio) {
  if (!radio.Checked) CheckHoldingClick(radio, true);
}

void ShowReadBackCheck(vcl::TCheckBox& box, bool on) {
  if (box.Checked.Get() != on) CheckHoldingClick(box, on);
}

// Only the read is built here; FieldBlock puts the function-6 write of page into selector before
// it because Selector is nonzero.
FieldRead PagedFields(int32_t selector, int32_t page, int32_t window, int32_t count, Echo echo, std::vector<Field> fields,
                      bool endOnInvalid) {
  FieldRead r;
  r.Function = 4;
  r.Register = window;
  r.Count = count;
  r.Fields = std::move(fields);
  r.EndOnInvalid = endOnInvalid;
  r.Selector = selector;
  r.Page = page;
  r.Accept = echo;
  return r;
}

namespace {

// The word is viewed as unsigned, signed and float, and the format picks one view: 0xFFF6 gives
// "65526" as U16 and "-10" as S16.
std::optional<std::string> ValueText(const BlockCall& call, int function, const Field& field) {
  const MainState& s = call.State;
  const int k = field.Word;
  const uint16_t w = RawValue(call, function, k);
  const auto f = static_cast<float>(w);
  const int16_t signedWord = static_cast<int16_t>(w);
  switch (field.Format) {
    case Fmt::U16: return Int(w);
    case Fmt::S16: return Int(signedWord);
    case Fmt::Deci: return FormatDeci(f);
    case Fmt::Centi:
    case Fmt::Hz: return FormatCenti(f);
    case Fmt::Milli: return FormatMilli(f);
    case Fmt::Tenths: return FormatScaledRaw(w, 10, 1);
    case Fmt::Scaled10: return FormatScaled(f, 10);
    case Fmt::Scaled100: return FormatScaled(f, 100);
    case Fmt::Volt: return FormatScaled(f, s.ScaleVoltage);
    case Fmt::Iac: return FormatScaledRaw(w, s.ScaleIac, s.SignedValues);
    case Fmt::Idc: return FormatScaledRaw(w, s.ScaleIdc, s.SignedValues);
    // Power is signed only when SignedValues is 1; any other value keeps the word unsigned.
    case Fmt::Power: return Watts(s.SignedValues == 1 ? signedWord : static_cast<int32_t>(w), s.ScalePower);
    case Fmt::PowerUnsigned: return Watts(static_cast<int32_t>(w), s.ScalePower);
    // A time spans words k and k+1, each split into its high and low bytes.
    case Fmt::UtcLowFirst: return FormatUtcTime(call.Hi(k), call.Lo(k), call.Hi(k + 1), call.Lo(k + 1), 0);
    case Fmt::Seconds: return FormatSeconds(w);
    case Fmt::IndCapCos100: return IndCapText(signedWord, IndCapForm::CosPhi100, s.ReactiveSignFlag);
    case Fmt::IndCapCos1000: return IndCapText(signedWord, IndCapForm::CosPhi1000, s.ReactiveSignFlag);
    case Fmt::IndCapPercent: return IndCapText(signedWord, IndCapForm::Percent, s.ReactiveSignFlag);
    case Fmt::IndCapCurve: return IndCapText(signedWord, IndCapForm::Curve, s.ReactiveSignFlag);
    case Fmt::PowerFactor: return PowerFactorText(w);
    case Fmt::TextTable: return field.Table ? field.Table->Find(w) : std::nullopt;
    // A missing table or text function gives no text, so the label keeps its caption.
    case Fmt::Own: return field.Text ? std::optional(field.Text(call, k)) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FieldText(const BlockCall& call, int function, const Field& field) {
  auto text = ValueText(call, function, field);
  if (text) *text += field.Suffix;
  return text;
}

// ---- FieldUi ----

FieldUi::FieldUi(vcl::TForm& form, std::shared_ptr<const FieldTableData> table) : form_(&form), table_(std::move(table)) {
  const std::string& suffix = table_->Suffix;
  for (const FieldRead& r : table_->Reads) {
    auto& labels = labels_.emplace_back();
    // One label vector and one radio vector per read, even an empty one, so labels_[read] lines up
    // with Reads; each name gets the block's suffix, so Label_IMU_Vac with suffix "2" binds
    // Label_IMU_Vac2.
    for (const Field& f : r.Fields) labels.push_back(form.Bind<vcl::TLabel>(f.Label + suffix));
    auto& radios = radios_.emplace_back();
    for (const RadioPair& p : r.Radios)
      radios.emplace_back(form.Bind<vcl::TRadioButton>(p.On + suffix), form.Bind<vcl::TRadioButton>(p.Off + suffix));
  }
  // Binding the Uses names here makes a missing one fail when the form's FieldUi is built, not at
  // the first reply.
  for (const auto& [name, bind] : table_->Uses) FindComponent(name, bind);
}

const std::string& FieldUi::Suffix() const { return table_->Suffix; }

// Name plus suffix is looked up in a cache held by each FieldUi, so each name is bound at most
// once per form.
vcl::TComponent* FieldUi::FindComponent(const std::string& name, Binder bind) {
  const std::string full = name + table_->Suffix;
  auto it = extra_.find(full);
  if (it != extra_.end()) return it->second;
  vcl::TComponent* c = bind(*form_, full);
  extra_.emplace(full, c);
  return c;
}

void FieldUi::Fill(const BlockCall& call, size_t read) const {
  const FieldRead& r = table_->Reads[read];
  for (size_t i = 0; i < r.Fields.size(); ++i) {
    const Field& f = r.Fields[i];
    vcl::TLabel* label = labels_[read][i];
    if (const auto text = FieldText(call, r.Function, f)) label->Caption = *text;
    // Blue fields are colored on every accepted reply, even when the format gave no text.
    if (f.Blue) label->Font->Color = vcl::clBlue;
  }
  for (size_t i = 0; i < r.Radios.size(); ++i) {
    const RadioPair& p = r.Radios[i];
    // A pair is on when the masked raw value equals OnValue; otherwise the off button is checked.
    const bool on = (RawValue(call, r.Function, p.Word) & p.Mask) == p.OnValue;
    ShowReadBackChoice(*(on ? radios_[read][i].first : radios_[read][i].second));
  }
}

// ---- FieldBlock ----

FieldBlock::FieldBlock(const char* statusText, std::vector<const char*> gates, std::vector<FieldRead> reads,
                       std::string labelSuffix, FieldAfter after) {
  auto table = std::make_shared<FieldTableData>();
  table->Reads = std::move(reads);
  table->Suffix = std::move(labelSuffix);
  std::vector<RowGroup<FieldUi>> rows;
  for (size_t i = 0; i < table->Reads.size(); ++i) {
    const FieldRead& r = table->Reads[i];
    // A nonzero Selector adds a function-6 row before the read, writing Page into the selector
    // with ValueFrom taken from SelectorValue; its ReadOfRow entry is -1.
    if (r.Selector != 0) {
      RequestRow<FieldUi> select;
      select.Function = 6;
      select.Register = r.Selector;
      select.CountOrValue = r.Page;
      select.Param = r.Page;
      if (r.When) select.When = WriteGoes;
      select.ValueFrom = r.SelectorValue;
      rows.emplace_back(select);
      table->ReadOfRow.push_back(-1);
    }
    RequestRow<FieldUi> row;
    row.Function = r.Function;
    row.Register = r.Register;
    row.CountOrValue = r.Count;
    row.OnValid = DecodeFields;
    row.EndOnInvalid = r.EndOnInvalid;
    // Param carries the page to the hooks of the read row as well.
    row.Param = r.Page;
    row.Accept = r.Accept;
    if (r.When) row.When = ReadGoes;
    if (r.Always) row.Always = ReadDone;
    row.ValueFrom = r.RegisterFrom;
    rows.emplace_back(row);
    table->ReadOfRow.push_back(static_cast<int>(i));
  }
  // The block-wide work after the last request is a plain hook of the underlying block; its
  // function pointer is kept in a table read by one shared trampoline.
  struct AfterHolder {
    static void Run(BlockCall& call, FieldUi& ui, NoScratch&) {
      if (ui.Table()->After) ui.Table()->After(call, ui);
    }
  };
  table->After = after;
  table_ = table;
  // The factory lambda holds its own reference to the data, so every form's FieldUi shares the
  // same table as table_.
  std::shared_ptr<const FieldTableData> shared = table;
  block_ = std::make_unique<RegisterBlock<FieldUi>>(
      statusText, std::move(gates), std::move(rows), after ? &AfterHolder::Run : nullptr,
      [shared](vcl::TForm& form) { return FieldUi(form, shared); });
}

FieldBlock::~FieldBlock() = default;
FieldBlock::FieldBlock(FieldBlock&&) noexcept = default;

int FieldBlock::Run(WindowContext& ctx, uint8_t stop) const { return block_->Run(ctx, 0, stop); }
int FieldBlock::Run(WindowContext& ctx, int32_t extra, uint8_t stop) const { return block_->Run(ctx, extra, stop); }
void FieldBlock::Bind(vcl::TForm& form) const { block_->Bind(form); }
void FieldBlock::AddUse(std::string name, FieldUi::Binder bind) { table_->Uses.emplace_back(std::move(name), bind); }

}  // namespace blocks
