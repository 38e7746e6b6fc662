#pragma once
// Register blocks written as field tables: each read names the words it shows, in which label, in
// which format, with which suffix and whether the label turns blue; radio pairs chosen by a word or
// a coil byte; paged reads; and hooks for the little that does not fit. The labels are bound by
// name once per form, so a block file needs no struct of its components.
//
// A block file written this way reads (the names here are illustrative):
//
//   constexpr int32_t kCurveWindow = 48826, kCurveWindow247 = 48865;
//   const TextTable kRatedActual{{{0, "Rated"}}, "Actual"};
//   std::vector<FieldRead> CurveReads(int32_t first) {
//     return {{.Register = first, .Count = 22,
//              .Fields = {{0, "Label_Curve_Mode", Fmt::TextTable, "", true, &kRatedActual},
//                         {1, "Label_Curve_SetPoint", Fmt::S16, "", true},
//                         {2, "Label_Curve_P0", Fmt::Tenths, "%", true}, ...},
//              .EndOnInvalid = true}};
//   }
//   const FieldBlock& Curve() {
//     static const FieldBlock b("Curve...", {"Group_Curve"}, CurveReads(kCurveWindow));
//     return b;
//   }
//   const FieldBlock& Curve247() {  // the twin: every label and radio name gets "_247"
//     static const FieldBlock b("Curve 247...", {"Group_Curve_247"}, CurveReads(kCurveWindow247), "_247");
//     return b;
//   }
//   int ReadCurve(WindowContext& ctx, uint8_t stop) { return Curve().Run(ctx, stop); }
//
// Blocks that differ by a page and the names of their labels (one block per phase) are one function
// of the phase that builds the FieldBlock, its paged read made by PagedFields:
//   FieldBlock Phase(int p) {  // p = 0, 1, 2 for R, S, T
//     const std::string n(1, "RST"[p]);
//     return FieldBlock(kStatus[p], {kGate[p]},
//                       {PagedFields(kMeasurementPageSelector, p, kMeasurementPageWindow, 8, Echo::LowByte,
//                                    {{1, "Label_Vac" + n + "_Grid", Fmt::Volt, " V"}, ...})});
//   }
// What does not fit goes into the hooks of a read (When, Then, Always; AfterValidRead for a read
// that depends on the one before) or the block's after-hook; components they reach through
// FieldUi::Find are named with .Uses<T>(name) so that they bind, and a missing one is named, with
// the labels. Formats call the common formatting helpers and never restate them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "blocks/BlockContract.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace blocks {

// How a word (or, in a coil read, a data byte) becomes a text.
enum class Fmt {
  U16,            // "%i" of the word
  S16,            // "%hd": the word as signed 16-bit
  Deci,           // FormatDeci(word)
  Centi,          // FormatCenti(word)
  Milli,          // FormatMilli(word)
  Tenths,         // FormatScaledRaw(word, 10, signed): the signed word / 10, one decimal
  Scaled10,       // FormatScaled(word, 10)
  Scaled100,      // FormatScaled(word, 100)
  Volt,           // FormatScaled(word, ScaleVoltage)
  Iac,            // FormatScaledRaw(word, ScaleIac, SignedValues)
  Idc,            // FormatScaledRaw(word, ScaleIdc, SignedValues)
  Power,          // the word (signed when SignedValues is 1) x ScalePower, "%i"
  PowerUnsigned,  // the word, always unsigned, x ScalePower, "%i"
  Hz,             // FormatCenti(word)
  UtcLowFirst,    // FormatUtcTime of this word (low half) and the next (high half), date and time
  Seconds,        // FormatSeconds(word): hh:mm:ss, 0 empty
  IndCapCos100,   // IndCapText(word, CosPhi100)
  IndCapCos1000,  // IndCapText(word, CosPhi1000)
  IndCapPercent,  // IndCapText(word, Percent)
  IndCapCurve,    // IndCapText(word, Curve)
  PowerFactor,    // PowerFactorText(word)
  TextTable,      // the text of (word & Mask) in the field's table
  Own,            // the field's Text(call, word): a text of the block's own (a device's date code)
};

struct TextEntry {
  int32_t Value;
  const char* Text;
};

// A value-to-text table. A value it does not list gets Otherwise, or, when Otherwise is null, leaves
// the label's text as it was (a setting outside its list).
struct TextTable {
  std::vector<TextEntry> Entries{};
  const char* Otherwise = nullptr;
  uint16_t Mask = 0xFFFF;

  // Texts for the values 0, 1, 2, ... in order.
  static TextTable List(std::vector<const char*> texts, const char* otherwise = nullptr);
  std::optional<std::string> Find(uint16_t value) const;
};

struct Field {
  int Word = 0;              // word k of the reply (data byte k in a coil read)
  std::string Label{};       // the TLabel's name, before the block's label suffix
  Fmt Format = Fmt::U16;
  const char* Suffix = "";   // appended as it stands (" V", "A", " sec")
  bool Blue = false;         // paint the label clBlue (read-back settings), also when the text stays
  const blocks::TextTable* Table = nullptr;  // for Fmt::TextTable
  std::string (*Text)(const BlockCall& call, int word) = nullptr;  // for Fmt::Own
};

// Two radio buttons chosen by one value: (value & Mask) == OnValue checks On, anything else Off.
// The value is word Word of the reply, or data byte Word in a coil read (a coil: the defaults).
// The choice is shown through ShowReadBackChoice, so it never runs the radio's click handler.
struct RadioPair {
  int Word = 0;
  std::string On{};
  std::string Off{};
  uint16_t Mask = 0xFFFF;
  uint16_t OnValue = 1;
};

// Checks a radio button to show what the inverter holds: its siblings clear as usual, but its OnClick
// is held back for this change. A choice read back is the inverter's own state, so posting it as a
// command would only write it back (and, under Broadcast, copy one inverter's setting to all of
// them); only a user's click runs the handler. Every block selects radios through this.
void ShowReadBackChoice(vcl::TRadioButton& radio);
// The same for a check box showing a state read back.
void ShowReadBackCheck(vcl::TCheckBox& box, bool on);

class FieldUi;
using FieldHook = Decoded (*)(BlockCall&, FieldUi&);
using FieldTest = bool (*)(BlockCall&, FieldUi&);
using FieldAfter = void (*)(BlockCall&, FieldUi&);

// One read of a field block and what its valid reply fills.
struct FieldRead {
  int Function = 3;
  int32_t Register = 0;
  int32_t Count = 1;
  std::vector<Field> Fields{};
  std::vector<RadioPair> Radios{};
  bool EndOnInvalid = false;   // invalid -> the block returns 0
  FieldHook Then = nullptr;    // after the fields of a valid reply: the irregular rest
  FieldTest When = nullptr;    // false: the read (and its selector write) is skipped
  FieldAfter Always = nullptr; // after the reply, valid or not
  int32_t Selector = 0;        // nonzero: write Selector := Page just before the read
  int32_t Page = 0;            // also the row's Param, the echo Accept tests
  Echo Accept = Echo::None;
  // Made at send time: the selector write's value (a setting read when the write goes out), and the
  // read's request (a register chosen by the pass's argument).
  RequestRow<FieldUi>::Compute SelectorValue = nullptr;
  RequestRow<FieldUi>::Compute RegisterFrom = nullptr;
};

// A When for a read that goes out only after a valid reply to the read before it (the time window
// of an event page whose code window was accepted).
bool AfterValidRead(BlockCall& call, FieldUi& ui);

// A read of one page of a paged window (blocks/PagedWindows.h): the selector write, then the read.
FieldRead PagedFields(int32_t selector, int32_t page, int32_t window, int32_t count, Echo echo,
                      std::vector<Field> fields, bool endOnInvalid = false);

struct FieldTableData;

// The components of one field block on one form, bound by name when the block first runs there.
class FieldUi {
 public:
  FieldUi(vcl::TForm& form, std::shared_ptr<const FieldTableData> table);

  vcl::TLabel* Label(size_t read, size_t field) const { return labels_[read][field]; }
  const std::string& Suffix() const;
  // A further component a hook uses (the block's label suffix is appended). Those the block names
  // in Uses are bound with the labels; any other is bound on its first use.
  template <typename T>
  T* Find(const std::string& name) {
    return dynamic_cast<T*>(FindComponent(name, &BindAs<T>));
  }

  using Binder = vcl::TComponent* (*)(vcl::TForm&, const std::string&);
  template <typename T>
  static vcl::TComponent* BindAs(vcl::TForm& form, const std::string& name) {
    return form.Bind<T>(name);
  }

  // Fills the fields and radios of read `read` from the reply in `call`.
  void Fill(const BlockCall& call, size_t read) const;

  const std::shared_ptr<const FieldTableData>& Table() const { return table_; }

  // A value one read's hook leaves for a later read of the same call. It outlives the call, so the
  // hook that sets it must run on every path before the one that reads it.
  int32_t Memo = 0;

 private:
  vcl::TComponent* FindComponent(const std::string& name, Binder bind);

  vcl::TForm* form_;
  std::shared_ptr<const FieldTableData> table_;
  std::vector<std::vector<vcl::TLabel*>> labels_;
  std::vector<std::vector<std::pair<vcl::TRadioButton*, vcl::TRadioButton*>>> radios_;
  std::unordered_map<std::string, vcl::TComponent*> extra_;
};

// The text of one field from a reply, suffix included; no value when a table leaves the label as it was.
std::optional<std::string> FieldText(const BlockCall& call, int function, const Field& field);

class FieldBlock {
 public:
  FieldBlock(const char* statusText, std::vector<const char*> gates, std::vector<FieldRead> reads,
             std::string labelSuffix = "", FieldAfter after = nullptr);
  ~FieldBlock();
  FieldBlock(FieldBlock&&) noexcept;

  // Names a component the block's hooks reach through FieldUi::Find, so that it is bound (and a
  // missing one named) with the labels. Called while the block is built, before its first run:
  //   static const FieldBlock b = FieldBlock("Status...", {...}, {...}).Uses<vcl::TImage>("Image_X");
  template <typename T>
  FieldBlock&& Uses(std::string name) && {
    AddUse(std::move(name), &FieldUi::BindAs<T>);
    return std::move(*this);
  }

  int Run(WindowContext& ctx, uint8_t stop) const;
  int Run(WindowContext& ctx, int32_t extra, uint8_t stop) const;
  // Binds the gates, every field's label and radio, and what Uses names, on this form now (throws
  // naming a missing one).
  void Bind(vcl::TForm& form) const;

 private:
  void AddUse(std::string name, FieldUi::Binder bind);

  std::shared_ptr<FieldTableData> table_;
  std::unique_ptr<RegisterBlock<FieldUi>> block_;
};

}  // namespace blocks
