#pragma once
// Entry handlers as data. Each row says which control and event trigger a handler, how the
// control's state becomes the pending value, which register and command are posted and which
// label turns red. BindEntryRows turns the rows into handlers of the form.
//
// A page's table is written with the factories below, which name the handler after the control as
// the form files do (control + "KeyDown", "Change", "MouseDown" or "Click"), and the modifiers for
// what a row adds:
//   EnterRow("Edit_UHighOFF", ValueRule::Real, 33552, 10)
//   RadioRow("Radio_InsulatON", ValueRule::CoilOn, 24641).AlsoBoundTo("Radio_GfONJapan")
//   ComboRow("Combo_Baudrate", ValueRule::IndexPlusK, 33821).Plus(2)
//   ClickRow("Btn_Unlock", cmd::CmdGridUnlock).Handled("Btn_GridUnlockClick")
//   EnterRow("Edit_MaxPower", ValueRule::Int, 33595).WithAccessCheck().DividedWhenSingle(cmd::CmdMaxPowerAll)
// Fields without a modifier are set on the row directly.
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
  ToggleBit,          // the cached word (CachedWord) with bit Bit set (On) or cleared; under
                      // Broadcast the bit alone, over each listed inverter's own word
  IntInRange,         // text as a signed 16-bit integer, posted only within Lo..Hi, else Message
  IntOfComboText,     // the combo box's text as an integer
  IntTimesNOfComboText,  // the combo box's text as an integer x Scale
  RealAway0002,       // single-precision text moved 0.0002 further from zero, x 10, truncated
  IntPlus0x8000,      // text as an integer plus 0x8000 in 16-bit arithmetic
  CosPhiStep,         // CosPhiResolutionFlag 1: text x 1000 to Register2; otherwise x 100 to Register
  TopRowTimePair,     // Sources: start hour, start minute, stop hour, stop minute list boxes; the
                      // rows shown at their tops as HHMM words, start to Register, stop to the next
  MaskToggleBit,      // RelayErrorMask's low word with bit Bit flipped, stored back; register + 12
                      // unless Combo_SelectRelay shows relay 1; under Broadcast the flipped bit
                      // alone, over each listed inverter's own word
  CommitWord,         // the installation's CommitWord as it is when the row posts; a pair (command
                      // 36) gets it as both values
  Custom,             // Compute decides
};

// How the page shows a setting's word when it reads it back, which is the range a typed value may
// take: a word shown unsigned holds 0 to 65535, one shown signed -32768 to 32767. Entries with an
// Ind/Cap list box are shown signed whatever the row says.
enum class WordReading {
  Unsigned,
  Signed,
  SignedWhenSignedValues,  // a power shown signed only while the model's SignedValues option is 1
};

// What a Custom rule yields; no EntryValue means nothing is posted. Without a Value the post stores
// the command (and the register, when there is one) and leaves the pending value as it was.
struct EntryValue {
  std::optional<int32_t> Value{};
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
  std::optional<int32_t> NoItemValue{};  // IndexTable: the value for no item (-1); none posts nothing
  std::string Message{};   // IntInRange's message
  std::optional<int32_t> ClampMin{}, ClampMax{};  // replace a value beyond the bound by the bound
  std::optional<int32_t> SilentMax{};           // a value above it posts nothing and shows nothing
  bool RatedPowerDivisor = false;  // the value / ScalePower, truncated toward zero
  bool RelayOffset = false;        // register + 12 unless Combo_SelectRelay shows relay 1
  // Ind/Cap list box beside a signed entry: the value is negated when its top row is "Cap" (1)
  // while ReactiveSignFlag is 0, or "Ind" (0) while it is 1.
  std::string SignSelector{};
  WordReading Reading = WordReading::Unsigned;
  int32_t Register2 = 0;               // CosPhiStep's thousandths register
  std::vector<std::string> Sources{};  // TopRowTimePair's four list boxes
  std::string Label2{};                // a second label painted red (TopRowTimePair's stop)
  // "" paints the label named after the control for Enter and Change rows and nothing for the
  // others; "-" paints nothing; any other text names the label.
  std::string Label{};
  // ToggleBit: the cached word, no value while it does not describe the current inverter (the row
  // then posts nothing and says so); ForgetCachedWord runs once the toggle is posted, since the
  // word no longer describes the inverter until it is read again.
  std::function<std::optional<int32_t>(WindowContext&)> CachedWord{};
  std::function<void(WindowContext&)> ForgetCachedWord{};
  std::function<std::optional<EntryValue>(WindowContext&, vcl::TObject* sender)> Compute{};  // Custom
  // Asks for the access code first (EntryServices().RequestAccessCode); a refusal posts nothing.
  bool AccessCheck = false;
  // The value / ScalePower only while Single is chosen (Broadcast scales per inverter later).
  bool DivisorWhenSingle = false;
  std::optional<int32_t> CommandWhenBroadcast{};  // replaces Command while Broadcast is chosen
  std::vector<std::string> AlsoBound{};           // further controls that raise the same handler
  // A pause after posting that pumps no messages: the window holds still while the inverter takes
  // the switch (remote control, anti-PID, ARC radios).
  int32_t WaitAfterMs = 0;

  // Modifiers for the tables.
  EntryRow Handled(std::string handler) const;   // a handler not named after the control
  EntryRow Posting(int32_t command) const;       // another command than the factory's
  EntryRow Paints(std::string label, std::string second = {}) const;  // other labels ("-": none)
  EntryRow AlsoBoundTo(std::string control) const;
  EntryRow WithAccessCheck() const;
  // Rated-power divisor while Single is chosen, `command` in place of the row's while Broadcast is.
  EntryRow DividedWhenSingle(int32_t broadcastCommand) const;
  EntryRow Clamped(std::optional<int32_t> min, std::optional<int32_t> max) const;
  EntryRow RangeChecked(int32_t lo, int32_t hi, std::string message) const;
  EntryRow Times(int32_t k) const;  // Scale: k of index x k + c, N of int x N of the combo's text
  EntryRow Plus(int32_t c) const;   // Offset: K of index+K, c of index x k + c
  EntryRow WithTable(std::vector<int32_t> table) const;  // index via table
  EntryRow WhenNoItem(int32_t value) const;              // NoItemValue
  // Top-row time: start hour, start minute, stop hour, stop minute list boxes.
  EntryRow WithSources(std::vector<std::string> lists) const;
  EntryRow ThenWaits(int32_t ms) const;  // WaitAfterMs
  EntryRow ShownSigned() const;          // Reading: the read-back shows the word signed
  EntryRow ShownAs(WordReading reading) const;
};

// The factories. The command follows the rule: CoilOn/CoilOff 5, ToggleBit 6500, TopRowTimePair
// 36, any other rule 6; Posting() changes it.
EntryRow EnterRow(std::string control, ValueRule rule, int32_t reg, int32_t scale = 1);  // key-down, Enter
EntryRow ComboRow(std::string control, ValueRule rule, int32_t reg);  // change
EntryRow RadioRow(std::string control, ValueRule rule, int32_t reg, int32_t value = 0);  // mouse down
// A click that posts its code only (the command fixes its own registers).
EntryRow ClickRow(std::string control, int32_t command);
// A click that posts a value by a rule (const, coil on, commit word, ...).
EntryRow ClickRow(std::string control, ValueRule rule, int32_t reg, int32_t value = 0);
// The command a rule posts unless the row says otherwise.
int32_t DefaultCommand(ValueRule rule);

// The label a row paints, or "" for none.
std::string EntryLabelName(const EntryRow& row);

// Runs one row as its handler does after the trigger: value rule, range check or clamp, the stores
// of the pending fields, the red label. Returns true when a command was posted.
bool RunEntryRow(WindowContext& ctx, const EntryRow& row, vcl::TObject* sender);

// Registers every row's handler with the form by its name, so form files bind it. A handler name
// shared by rows is registered by its first row. Call before the form files are read.
void RegisterEntryRowHandlers(vcl::TForm& form, WindowContext& ctx, const std::vector<EntryRow>& rows);
// Gives each row's handler to its control and to the controls it is also bound to, where the
// control has no handler for that event yet (one that the form file bound is kept). Returns one
// text per control that is missing or cannot raise the row's event; those rows stay unbound.
// Call after the form files are read.
std::vector<std::string> AttachEntryRows(vcl::TForm& form, WindowContext& ctx, const std::vector<EntryRow>& rows);
// Both, for a form that is already loaded; returns what AttachEntryRows found.
std::vector<std::string> BindEntryRows(vcl::TForm& form, WindowContext& ctx, const std::vector<EntryRow>& rows);

// The pending command: stores the code and the fields given, counted as a post for the executor.
void PostPending(WindowContext& ctx, int32_t command, std::optional<int32_t> address,
                 std::optional<int32_t> value, std::optional<int32_t> value2 = std::nullopt);
// The setting's label turns red while its value is pending.
void PaintPending(vcl::TForm& form, const std::string& labelName);

// True when the row's word is shown signed now (its reading, or an Ind/Cap list box beside it).
bool RowShownSigned(const WindowContext& ctx, const EntryRow& row);

// Typed numbers. Each shows its message and gives no value for text that is not a number or whose
// scaled value does not fit a 16-bit register: -32768 to 65535 (both readings of the word, for a
// register no page shows), or the one range of the reading given.
std::optional<int32_t> TypedInt(const std::string& text);
std::optional<int32_t> TypedInt(const std::string& text, bool shownSigned);
std::optional<int32_t> TypedReal(const std::string& text, int32_t scale);
// The message for a value outside what a register holds, in the units typed (the register's word
// times `multiplier` and divided by `scale`): both readings of the word, or the one shown.
std::string RegisterRangeText(int32_t scale);
std::string RegisterRangeText(int32_t scale, bool shownSigned, int64_t multiplier = 1);
// What a bit toggle shows when its cached word was not read from the current inverter.
// What a cos phi step edit shows when the resolution option is neither 0 nor 1.
inline constexpr const char* kCosPhiResolutionInvalid = "The cos phi resolution option must be 0 or 1";
inline constexpr const char* kProtectionMaskNotRead = "Protection mask not read from this inverter yet";
// What a relay row shows while Combo_SelectRelay names no relay, and what a relay mask toggle shows
// while RelayErrorMask was not read from the current inverter and the relay now chosen.
inline constexpr const char* kRelayNotChosen = "Please choose a relay first";
inline constexpr const char* kRelayMaskNotRead = "Relay event mask not read from this relay yet";
// What a setting written to one inverter at a time shows when clicked under Broadcast.
inline constexpr const char* kSingleInverterOnly = "This setting is written to one inverter at a time: please choose Single";
