#pragma once
// Entry handlers as data. Each row says which control and event trigger a handler, how the
// control's state becomes the pending value, which register and command are posted and which
// label turns red. BindEntryRows turns the rows into handlers of the form.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
class TObject;
}  // namespace vcl

enum class EntryEvent {
  Enter,      // edit, key-down: acts on key 13 only
  MouseDown,  // radio button or check box: any button, before the checked state changes
  Change,     // combo box: every selection (and every typed change of an editable one)
  Click,      // button, image or label
};

enum class ValueRule {
  None,               // posts the code only
  Real,               // text as a decimal number x Scale, truncated toward zero
  Int,                // text as an integer
  StrictInt,          // text as an integer; bad text is a conversion error and posts nothing
  Index,              // the combo box's item index
  IndexPlusK,         // item index + Offset
  IndexTimesKPlusC,   // item index x Scale + Offset
  IndexTable,         // Table[item index]
  CoilOn,             // 0xFF00
  CoilOff,            // 0
  Const,              // Value (a masked bit gives both its values as two rows of this rule)
  ToggleBit,          // the cached word (CachedWord) with bit Bit set (On) or cleared
  IntInRange,         // text as a signed 16-bit integer, posted only within Lo..Hi, else Message
  IntOfComboText,     // the combo box's text as an integer
  IntTimesNOfComboText,  // the combo box's text as an integer x Scale
  RealAway0002,       // single-precision text moved 0.0002 further from zero, x 10, truncated
  IntPlus0x8000,      // text as an integer plus 0x8000 in 16-bit arithmetic
  CosPhiStep,         // CosPhiResolutionFlag 1: text x 1000 to Register2; otherwise x 100 to Register
  TopRowTimePair,     // Sources: start hour, start minute, stop hour, stop minute list boxes; the
                      // rows shown at their tops as HHMM words, start to Register, stop to the next
  MaskToggleBit,      // RelayErrorMask's low word with bit Bit flipped, stored back; register + 12
                      // unless Combo_SelectRelay shows relay 1
  Custom,             // Compute decides
};

// What a Custom rule yields; no value means nothing is posted.
struct EntryValue {
  int32_t Value = 0;
  std::optional<int32_t> Value2{};
  std::optional<int32_t> Register{};  // replaces the row's register
  std::optional<int32_t> Command{};   // replaces the row's command
};

struct EntryRow {
  std::string Handler{};   // the handler's name, as form files bind it
  std::string Control{};   // the control read and, when found without a handler, given one
  EntryEvent Event = EntryEvent::Enter;
  ValueRule Rule = ValueRule::None;
  int32_t Register = 0;  // 0: the command fixes its registers and the address is left alone
  int32_t Command = 6;
  int32_t Scale = 1;     // N of Real, k of IndexTimesKPlusC, N of IntTimesNOfComboText
  int32_t Offset = 0;    // K of IndexPlusK, c of IndexTimesKPlusC
  int32_t Value = 0;     // Const
  int32_t Bit = 0;       // ToggleBit
  bool On = true;        // ToggleBit
  int32_t Lo = 0, Hi = 0;  // IntInRange
  std::vector<int32_t> Table{};  // IndexTable
  std::string Message{};   // IntInRange's message
  std::optional<int32_t> ClampMin{}, ClampMax{};  // replace a value beyond the bound by the bound
  std::optional<int32_t> SilentMax{};           // a value above it posts nothing and shows nothing
  bool RatedPowerDivisor = false;  // the value / ScalePower, truncated toward zero
  bool RelayOffset = false;        // register + 12 unless Combo_SelectRelay shows relay 1
  // Ind/Cap list box beside a signed entry: the value is negated when its top row is "Cap" (1)
  // while ReactiveSignFlag is 0, or "Ind" (0) while it is 1.
  std::string SignSelector{};
  int32_t Register2 = 0;               // CosPhiStep's thousandths register
  std::vector<std::string> Sources{};  // TopRowTimePair's four list boxes
  std::string Label2{};                // a second label painted red (TopRowTimePair's stop)
  // "" paints the label named after the control for Enter and Change rows and nothing for the
  // others; "-" paints nothing; any other text names the label.
  std::string Label{};
  std::function<int32_t(WindowContext&)> CachedWord{};  // ToggleBit
  std::function<std::optional<EntryValue>(WindowContext&, vcl::TObject* sender)> Compute{};  // Custom
};

// The label a row paints, or "" for none.
std::string EntryLabelName(const EntryRow& row);

// Runs one row as its handler does after the trigger: value rule, range check or clamp, the stores
// of the pending fields, the red label. Returns true when a command was posted.
bool RunEntryRow(WindowContext& ctx, const EntryRow& row, vcl::TObject* sender);

// Registers every row's handler with the form by its name (so form files bind it) and gives the
// handler to the row's control when the control exists and has no handler for that event yet.
// A handler name shared by rows is registered by its first row.
void BindEntryRows(vcl::TForm& form, WindowContext& ctx, const std::vector<EntryRow>& rows);

// The pending command: stores the code and the fields given, counted as a post for the executor.
void PostPending(WindowContext& ctx, int32_t command, std::optional<int32_t> address,
                 std::optional<int32_t> value, std::optional<int32_t> value2 = std::nullopt);
// The setting's label turns red while its value is pending.
void PaintPending(vcl::TForm& form, const std::string& labelName);

// Typed numbers. Each shows its message and gives no value for text that is not a number or whose
// scaled value does not fit a 16-bit register (-32768 to 65535, both readings of the word).
std::optional<int32_t> TypedInt(const std::string& text);
std::optional<int32_t> TypedReal(const std::string& text, int32_t scale);
// The message for a value outside what a register holds, in the units typed.
std::string RegisterRangeText(int32_t scale);
