// Rows made by their factories and given to the form: handlers registered by name before the form
// files are read, then attached to the controls the rows name.
#include <set>
#include <utility>

#include "entry/CommandCodes.h"
#include "entry/EntryBindings.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

// ---- factories and modifiers ----

int32_t DefaultCommand(ValueRule rule) {
  // Coil rules write a coil, ToggleBit a single register and the time pair two registers; every
  // other rule, None and Custom included, falls to the plain register write.
  switch (rule) {
    case ValueRule::CoilOn:
    case ValueRule::CoilOff: return cmd::CmdWriteCoil;
    case ValueRule::ToggleBit: return cmd::CmdWriteRegisterSingle;
    case ValueRule::TopRowTimePair: return cmd::CmdWriteRegisterPair;
    default: return cmd::CmdWriteRegister;
  }
}

namespace {

// Every factory passes through here, so the handler is named after the control plus the event's
// suffix: "Combo_Baudrate" with "Change" gives "Combo_BaudrateChange".
EntryRow MakeRow(std::string control, const char* event, EntryEvent kind, ValueRule rule, int32_t reg) {
  EntryRow row;
  // Must run before the move on the next line, which leaves control in an unspecified state.
  row.Handler = control + event;
  row.Control = std::move(control);
  row.Event = kind;
  row.Rule = rule;
  row.Register = reg;
  row.Command = DefaultCommand(rule);
  return row;
}

}  // namespace

EntryRow EnterRow(std::string control, ValueRule rule, int32_t reg, int32_t scale) {
  EntryRow row = MakeRow(std::move(control), "KeyDown", EntryEvent::Enter, rule, reg);
  // Only the Enter factory takes a scale; rows from the other factories keep Scale 1 unless Times
  // changes it.
  row.Scale = scale;
  return row;
}

EntryRow ComboRow(std::string control, ValueRule rule, int32_t reg) {
  return MakeRow(std::move(control), "Change", EntryEvent::Change, rule, reg);
}

EntryRow RadioRow(std::string control, ValueRule rule, int32_t reg, int32_t value) {
  EntryRow row = MakeRow(std::move(control), "MouseDown", EntryEvent::MouseDown, rule, reg);
  row.Value = value;
  return row;
}

EntryRow ClickRow(std::string control, int32_t command) {
  EntryRow row = MakeRow(std::move(control), "Click", EntryEvent::Click, ValueRule::None, 0);
  // Register stays 0, so the post leaves the address alone and the command fixes its own
  // registers; the command replaces None's default.
  row.Command = command;
  return row;
}

EntryRow ClickRow(std::string control, ValueRule rule, int32_t reg, int32_t value) {
  EntryRow row = MakeRow(std::move(control), "Click", EntryEvent::Click, rule, reg);
  row.Value = value;
  return row;
}

EntryRow EntryRow::ShownSigned() const { return ShownAs(WordReading::Signed); }
// Each modifier copies the row and changes only its own fields, so table expressions can chain
// them and the row they start from is left untouched.
EntryRow EntryRow::ShownAs(WordReading reading) const {
  EntryRow r = *this;
  r.Reading = reading;
  return r;
}
EntryRow EntryRow::Handled(std::string handler) const {
  EntryRow r = *this;
  r.Handler = std::move(handler);
  return r;
}
EntryRow EntryRow::Posting(int32_t command) const {
  EntryRow r = *this;
  r.Command = command;
  return r;
}
EntryRow EntryRow::Paints(std::string label, std::string second) const {
  EntryRow r = *this;
  r.Label = std::move(label);
  r.Label2 = std::move(second);
  return r;
}
EntryRow EntryRow::AlsoBoundTo(std::string control) const {
  EntryRow r = *this;
  // Appends, so chained AlsoBoundTo calls add controls instead of replacing the earlier ones.
  r.AlsoBound.push_back(std::move(control));
  return r;
}
EntryRow EntryRow::WithAccessCheck() const {
  EntryRow r = *this;
  r.AccessCheck = true;
  return r;
}
EntryRow EntryRow::DividedWhenSingle(int32_t broadcastCommand) const {
  EntryRow r = *this;
  // Both fields are set together: dividing only while Single is chosen goes with a different
  // command while Broadcast is.
  r.DivisorWhenSingle = true;
  r.CommandWhenBroadcast = broadcastCommand;
  return r;
}
EntryRow EntryRow::Clamped(std::optional<int32_t> min, std::optional<int32_t> max) const {
  EntryRow r = *this;
  r.ClampMin = min;
  r.ClampMax = max;
  return r;
}
EntryRow EntryRow::RangeChecked(int32_t lo, int32_t hi, std::string message) const {
  EntryRow r = *this;
  // Also switches the rule to IntInRange, overriding whatever rule the factory was given.
  r.Rule = ValueRule::IntInRange;
  r.Lo = lo;
  r.Hi = hi;
  r.Message = std::move(message);
  return r;
}
EntryRow EntryRow::Times(int32_t k) const {
  EntryRow r = *this;
  r.Scale = k;
  return r;
}
EntryRow EntryRow::Plus(int32_t c) const {
  EntryRow r = *this;
  r.Offset = c;
  return r;
}
EntryRow EntryRow::WithTable(std::vector<int32_t> table) const {
  EntryRow r = *this;
  r.Table = std::move(table);
  return r;
}

EntryRow EntryRow::WhenNoItem(int32_t value) const {
  EntryRow r = *this;
  r.NoItemValue = value;
  return r;
}

EntryRow EntryRow::WithSources(std::vector<std::string> lists) const {
  EntryRow r = *this;
  r.Sources = std::move(lists);
  return r;
}

EntryRow EntryRow::ThenWaits(int32_t ms) const {
  EntryRow r = *this;
  r.WaitAfterMs = ms;
  return r;
}

// ---- binding ----

namespace {

// The row's handler in the shape its event takes.
struct RowHandler {
  // Only the member matching the row's event is filled, plus Any with the same callable; the other
  // members stay empty.
  vcl::TKeyEvent Key;
  vcl::TMouseEvent Mouse;
  vcl::TNotifyEvent Notify;
  vcl::THandler Any;
};

RowHandler MakeHandler(WindowContext& ctx, const EntryRow& r) {
  // The row is copied into shared const storage held by every copy of the lambda, so a handler
  // does not depend on the caller's vector; the context is held by pointer and must outlive the
  // form's handlers.
  auto row = std::make_shared<const EntryRow>(r);
  WindowContext* c = &ctx;
  RowHandler h;
  switch (row->Event) {
    case EntryEvent::Enter:
      h.Key = [c, row](vcl::TObject* s, vcl::WORD& key, vcl::TShiftState) {
        // Only Enter runs the row; other keys pass through with key unchanged.
        if (key == vcl::VK_RETURN) RunEntryRow(*c, *row, s);
      };
      // Any lets RegisterHandler take one handler type whatever the event.
      h.Any = h.Key;
      break;
    case EntryEvent::MouseDown:
      h.Mouse = [c, row](vcl::TObject* s, vcl::TMouseButton, vcl::TShiftState, int, int) { RunEntryRow(*c, *row, s); };
      h.Any = h.Mouse;
      break;
    case EntryEvent::Change:
    case EntryEvent::Click:
      h.Notify = [c, row](vcl::TObject* s) { RunEntryRow(*c, *row, s); };
      h.Any = h.Notify;
      break;
  }
  return h;
}

const char* EventName(EntryEvent e) {
  switch (e) {
    case EntryEvent::Enter: return "key-down";
    case EntryEvent::MouseDown: return "mouse-down";
    case EntryEvent::Change: return "change";
    case EntryEvent::Click: return "click";
  }
  // Reached only for a value outside the enumerators; the text then names no event.
  return "";
}

// Gives the handler to the control; false when the control cannot raise the row's event.
bool Attach(vcl::TComponent* target, EntryEvent event, const RowHandler& h) {
  switch (event) {
    case EntryEvent::Enter:
      // Any windowed control can raise key-down; returning true even when an existing handler is
      // kept means a handler bound by the form file is not reported as a problem.
      if (auto* w = dynamic_cast<vcl::TWinControl*>(target)) {
        if (!w->OnKeyDown) w->OnKeyDown = h.Key;
        return true;
      }
      return false;
    case EntryEvent::MouseDown:
      if (auto* ctl = dynamic_cast<vcl::TControl*>(target)) {
        if (!ctl->OnMouseDown) ctl->OnMouseDown = h.Mouse;
        return true;
      }
      return false;
    case EntryEvent::Change:
      // Change is accepted only from combo boxes; another control with a change event is reported
      // as the wrong kind.
      if (auto* cb = dynamic_cast<vcl::TComboBox*>(target)) {
        if (!cb->OnChange) cb->OnChange = h.Notify;
        return true;
      }
      return false;
    case EntryEvent::Click:
      if (auto* ctl = dynamic_cast<vcl::TControl*>(target)) {
        if (!ctl->OnClick) ctl->OnClick = h.Notify;
        return true;
      }
      return false;
  }
  return false;
}

}  // namespace

void RegisterEntryRowHandlers(vcl::TForm& form, WindowContext& ctx, const std::vector<EntryRow>& rows) {
  // A name seen before is skipped, so the first row with a shared handler name wins; rows with an
  // empty handler register nothing.
  std::set<std::string> registered;
  for (const EntryRow& row : rows)
    if (!row.Handler.empty() && registered.insert(row.Handler).second) form.RegisterHandler(row.Handler, MakeHandler(ctx, row).Any);
}

std::vector<std::string> AttachEntryRows(vcl::TForm& form, WindowContext& ctx, const std::vector<EntryRow>& rows) {
  std::vector<std::string> problems;
  for (const EntryRow& row : rows) {
    std::vector<std::string> controls;
    // A row without a control of its own serves controls that name its handler in the form files.
    if (!row.Control.empty()) controls.push_back(row.Control);
    // Further controls follow the row's own, and all of them get the same handler.
    controls.insert(controls.end(), row.AlsoBound.begin(), row.AlsoBound.end());
    // Such a row relies on the form files alone and adds no problem text.
    if (controls.empty()) continue;
    // One handler per row, shared by all of its controls.
    const RowHandler h = MakeHandler(ctx, row);
    for (const std::string& name : controls) {
      vcl::TComponent* target = form.FindComponent(name);
      if (!target) {
        problems.push_back(row.Handler + ": no control " + name);
      } else if (!Attach(target, row.Event, h)) {
        // For example "Btn_UnlockClick: Btn_Unlock is a TEdit, which raises no click event for
        // it", when the name exists but the cast fails.
        problems.push_back(row.Handler + ": " + name + " is a " + target->ClassName() + ", which raises no " +
                           EventName(row.Event) + " event for it");
      }
    }
  }
  return problems;
}

std::vector<std::string> BindEntryRows(vcl::TForm& form, WindowContext& ctx, const std::vector<EntryRow>& rows) {
  // Registration comes first, as in the two-step path, and the attach step then fills the controls
  // still left without a handler.
  RegisterEntryRowHandlers(form, ctx, rows);
  return AttachEntryRows(form, ctx, rows);
}
