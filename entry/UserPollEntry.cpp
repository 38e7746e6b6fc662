/*
 * Turns Enter in a user poll row's value edit into a pending write of that row's register or coil,
 * and empties a panel's rows on its clear button. A row's address edit, type combo, value edit and
 * value label share the suffix after their prefixes, so PollValueEnter finds a row's siblings from
 * the value edit's suffix, and CleanPollPanel builds the suffixes from panel and row numbers.
 * RegisterUserPollHandlers binds both to form events through raw pointers to the context and form,
 * so both must outlive the handlers.
 */
#include "entry/UserPollEntry.h"

#include "common/Convert.h"
#include "entry/CommandCodes.h"
#include "entry/EntryBindings.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr const char* kValuePrefix = "Edit_PollVal";

using vcl::Find;

}  // namespace

bool PollValueEnter(WindowContext& ctx, const std::string& editName) {
  const std::string prefix = kValuePrefix;
  // The name must be the prefix followed by a nonempty suffix: "Edit_PollVal12" gives suffix "12",
  // while "Edit_PollVal" alone or any other name is refused.
  if (editName.size() <= prefix.size() || editName.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string suffix = editName.substr(prefix.size());
  auto* address = Find<vcl::TEdit>(ctx.Form, "Edit_PollAddr" + suffix);
  auto* type = Find<vcl::TComboBox>(ctx.Form, "Combo_PollType" + suffix);
  auto* value = Find<vcl::TEdit>(ctx.Form, editName);
  if (!address || !type || !value) return false;

  int32_t command = 0;
  // Only codes 3 and 1 lead to a write, code 4 only repaints the label, and every other code
  // returns without touching the row.
  switch (PollTypeToCode(type->ItemIndex)) {
    case 3: command = cmd::CmdWriteRegister; break;
    case 1: command = cmd::CmdWriteCoil; break;
    case 4:
      // Input registers cannot be written: nothing is posted (a setting posted earlier stays
      // pending), and the label turns red until the row's next read repaints it.
      PaintPending(ctx.Form, "Label_PollVal" + suffix);
      return false;
    default: return false;  // a row without a type is never read: nothing to post or paint
  }
  const int32_t reg = TextToInt(address->Text.Get());
  // The range is inclusive, so "1" and "65536" pass while "0" or "70000" show the message and post
  // nothing.
  if (reg <= 0 || reg > 65536) {
    // Never a write to a register the user did not type.
    vcl::ShowMessage("Please input a register or coil number from 1 to 65536");
    return false;
  }
  const auto v = TypedInt(value->Text.Get());
  // When TypedInt gives no value, the label is left unpainted as well as nothing being posted.
  if (!v) return false;
  PostPending(ctx, command, reg, *v);
  PaintPending(ctx.Form, "Label_PollVal" + suffix);
  return true;
}

void CleanPollPanel(vcl::TForm& form, int panel) {
  for (int row = 1; row <= 10; ++row) {
    // The suffix is the zero-based panel digit followed by the row number, so panel 2, row 10
    // gives "110".
    const std::string suffix = std::to_string(panel - 1) + std::to_string(row);
    if (auto* e = Find<vcl::TEdit>(form, "Edit_PollAddr" + suffix)) e->Text = std::string();
    if (auto* c = Find<vcl::TComboBox>(form, "Combo_PollType" + suffix)) {
      // Both the selection and the typed text are cleared so the combo shows blank.
      c->ItemIndex = -1;
      c->Text = std::string();
    }
    if (auto* e = Find<vcl::TEdit>(form, "Edit_PollVal" + suffix)) e->Text = std::string();
  }
}

void RegisterUserPollHandlers(vcl::TForm& form, WindowContext& ctx) {
  WindowContext* c = &ctx;
  form.RegisterHandler("Edit_PollValWorkKeyDown",
                       vcl::TKeyEvent([c](vcl::TObject* sender, vcl::WORD& key, vcl::TShiftState) {
                         // Only Enter acts, and the sender's component name picks the row, so one
                         // handler serves every value edit.
                         if (key != vcl::VK_RETURN) return;
                         if (auto* edit = dynamic_cast<vcl::TComponent*>(sender)) PollValueEnter(*c, edit->Name);
                       }));
  vcl::TForm* f = &form;
  // These names must match the form's event names exactly, including CleanAll for panels 1 and 2
  // and ClearAll for 3 and 4; index panel - 1 pairs each with its panel.
  const char* buttons[] = {"Btn_Poll1CleanAllClick", "Btn_Poll2CleanAllClick", "Btn_Poll3ClearAllClick",
                           "Btn_Poll4ClearAllClick"};
  for (int panel = 1; panel <= 4; ++panel)
    form.RegisterHandler(buttons[panel - 1], vcl::TNotifyEvent([f, panel](vcl::TObject*) { CleanPollPanel(*f, panel); }));
}
