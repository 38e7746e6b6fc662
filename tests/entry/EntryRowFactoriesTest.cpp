// Rows as the page tables write them: the factories name each handler after its control and pick
// the command from the rule, the modifiers add what a row needs, and each row is fired through its
// control's own event. Also the access check, the commit word and posts that carry no value.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "common/InstallationSettings.h"
#include "common/MainState.h"
#include "entry/CommandCodes.h"
#include "entry/EntryBindings.h"
#include "entry/Executor.h"
#include "entry/ServiceHooks.h"
#include "PendingPrint.h"
#include "link/Modbus.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

// Fixture for rows built by the factories. The installation settings and the service hooks are
// global, so SetUp saves them and TearDown restores them; a test's commit word or access hook
// therefore does not reach the next test.
class EntryRowFactories : public ::testing::Test {
 protected:
  std::unique_ptr<vcl::TForm> Form = std::make_unique<vcl::TForm>(nullptr);
  Modbus Link;
  MainState State;
  FoundIdList Ids{};
  WindowContext Ctx{Link, State, Ids, *Form};
  vcl::ScriptedDialogs Dialogs;
  InstallationSettings SavedInstallation;
  EntryServiceHooks SavedHooks;

  void SetUp() override {
    vcl::Application->SetDialogs(&Dialogs);
    SavedInstallation = Installation();
    Installation().WifiModuleAddress = "127.0.0.1";
    // The hooks are saved before any test replaces RequestAccessCode.
    SavedHooks = EntryServices();
  }
  void TearDown() override {
    EntryServices() = SavedHooks;
    Installation() = SavedInstallation;
    vcl::Application->SetDialogs(nullptr);
  }
  template <typename T>
  T* Make(const std::string& name) {
    auto* c = new T(Form.get());
    c->Name = name;
    return c;
  }
  vcl::TLabel* LabelOf(const std::string& name) { return Form->Bind<vcl::TLabel>(name); }
  // Unlike the other fixture, the second value field is marked as well, because pair posts and
  // posts without a value are checked through it here.
  void Mark() {
    Link.PendingAddress = 4242;
    Link.PendingValue = 4242;
    Link.PendingValue2 = 4242;
    Link.PendingCommand = 4242;
  }
};

// Fires the control's event as a user does.
void Fire(vcl::TComponent* c, EntryEvent e, const std::string& text, int item) {
  // Each event is raised the way a user raises it: an edit gets typed text and Return, a combo
  // gets its item chosen, and MouseDown and Click rows both go through UserClick.
  switch (e) {
    case EntryEvent::Enter: {
      auto* edit = dynamic_cast<vcl::TEdit*>(c);
      edit->TypeText(text);
      edit->KeyDown(vcl::VK_RETURN);
      break;
    }
    case EntryEvent::Change: dynamic_cast<vcl::TComboBox*>(c)->SelectItem(item); break;
    case EntryEvent::MouseDown:
    case EntryEvent::Click: dynamic_cast<vcl::TControl*>(c)->UserClick(); break;
  }
}

// The commit word is set before the table is run, so the CommitWord rows post 0x2B2B.
TEST_F(EntryRowFactories, EachRowPostsThroughTheHandlerNamedAfterItsControl) {
  Installation().CommitWord = 0x2B2B;
  struct Case {
    EntryRow Row;
    const char* Handler;
    std::function<vcl::TComponent*()> Control;
    std::string Text;
    int Item;
    PendingFields Posted;
    const char* Label;  // painted red, or "" for none
  };
  // Each control is made only when its case runs, so it exists on the form before that case binds
  // its row.
  auto edit = [this](const char* n) { return [this, n] { return Make<vcl::TEdit>(n); }; };
  auto combo = [this](const char* n) {
    return [this, n] {
      auto* c = Make<vcl::TComboBox>(n);
      for (const char* item : {"9600", "19200", "38400"}) c->Items->Add(item);
      return c;
    };
  };
  auto radio = [this](const char* n) { return [this, n] { return Make<vcl::TRadioButton>(n); }; };
  auto button = [this](const char* n) { return [this, n] { return Make<vcl::TButton>(n); }; };
  // The time lists of one window, scrolled to 07:30 .. 16:00.
  const char* lists[] = {"List_T1StartHour", "List_T1StartMin", "List_T1StopHour", "List_T1StopMin"};
  const int tops[] = {7, 1, 16, 0};
  for (int i = 0; i < 4; ++i) {
    auto* list = Make<vcl::TListBox>(lists[i]);
    for (int item = 0; item < (i % 2 ? 2 : 24); ++item) list->Items->Add(std::to_string(item));
    list->TopIndex = tops[i];
  }
  // The handler is the control's name plus KeyDown, Change, MouseDown or Click, unless Handled
  // names another. Clamped(4500, none) raises 40 x 100 = 4000 to 4500. The country row posts at
  // register 0 yet leaves the address at the marker. CoilOn picks the coil command and the time
  // pair picks the pair command.
  const std::vector<Case> cases = {
      {EnterRow("Edit_UHighOFF", ValueRule::Real, 33552, 10), "Edit_UHighOFFKeyDown", edit("Edit_UHighOFF"), "253.1", 0,
       {33552, 2531, 4242, 6}, "Label_UHighOFF"},
      {EnterRow("Edit_FLowONSlow", ValueRule::Real, 33615, 100).Clamped(4500, std::nullopt), "Edit_FLowONSlowKeyDown",
       edit("Edit_FLowONSlow"), "40", 0, {33615, 4500, 4242, 6}, "Label_FLowONSlow"},
      {EnterRow("Edit_Limit", ValueRule::Int, 48000).RangeChecked(0, 100, "Please input 0~100"), "Edit_LimitKeyDown",
       edit("Edit_Limit"), "100", 0, {48000, 100, 4242, 6}, "Label_Limit"},
      {ComboRow("Combo_Baudrate", ValueRule::IndexPlusK, 33821).Plus(2), "Combo_BaudrateChange", combo("Combo_Baudrate"),
       "", 2, {33821, 4, 4242, 6}, "Label_Baudrate"},
      {ComboRow("Combo_Step", ValueRule::IndexTimesKPlusC, 48001).Times(50).Plus(50), "Combo_StepChange",
       combo("Combo_Step"), "", 1, {48001, 100, 4242, 6}, "Label_Step"},
      {ComboRow("Combo_Rating", ValueRule::IndexTable, 33597).WithTable({30210, 45220}), "Combo_RatingChange",
       combo("Combo_Rating"), "", 1, {33597, static_cast<int16_t>(45220), 4242, 6}, "Label_Rating"},
      {ComboRow("Combo_Country", ValueRule::Index, 0).Posting(cmd::CmdSetCountry), "Combo_CountryChange",
       combo("Combo_Country"), "", 2, {4242, 2, 4242, cmd::CmdSetCountry}, "Label_Country"},
      {RadioRow("Radio_InsulatON", ValueRule::CoilOn, 24641), "Radio_InsulatONMouseDown", radio("Radio_InsulatON"), "", 0,
       {24641, static_cast<int16_t>(0xFF00), 4242, cmd::CmdWriteCoil}, ""},
      {RadioRow("Radio_NightModeON", ValueRule::Const, 48158, 0x8040), "Radio_NightModeONMouseDown",
       radio("Radio_NightModeON"), "", 0, {48158, static_cast<int16_t>(0x8040), 4242, 6}, ""},
      {ClickRow("Btn_Unlock", cmd::CmdGridUnlock).Handled("Btn_GridUnlockClick"), "Btn_GridUnlockClick",
       button("Btn_Unlock"), "", 0, {4242, 4242, 4242, cmd::CmdGridUnlock}, ""},
      {ClickRow("Btn_LEDTest1", ValueRule::Const, 811, 1), "Btn_LEDTest1Click", button("Btn_LEDTest1"), "", 0,
       {811, 1, 4242, 6}, ""},
      {ClickRow("Btn_SaveData", ValueRule::CommitWord, 24665).Paints("Label_SaveData"), "Btn_SaveDataClick",
       button("Btn_SaveData"), "", 0, {24665, 0x2B2B, 4242, 6}, "Label_SaveData"},
      {ClickRow("Btn_T1Clear", ValueRule::CommitWord, 25635).Posting(cmd::CmdWriteRegisterPair).Paints("Label_T1Start", "Label_T1Stop"),
       "Btn_T1ClearClick", button("Btn_T1Clear"), "", 0, {25635, 0x2B2B, 0x2B2B, cmd::CmdWriteRegisterPair}, "Label_T1Start"},
      {ClickRow("Btn_T1Set", ValueRule::TopRowTimePair, 25635)
           .WithSources({"List_T1StartHour", "List_T1StartMin", "List_T1StopHour", "List_T1StopMin"})
           .Paints("Label_T1Start", "Label_T1Stop"),
       "Btn_T1SetClick", button("Btn_T1Set"), "", 0, {25635, 730, 1600, cmd::CmdWriteRegisterPair}, "Label_T1Start"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Handler);
    vcl::TComponent* control = c.Control();
    const std::string label = c.Label;
    // The T1 labels are shared by two cases, so a label is made only if it is not already on the
    // form.
    for (const std::string& name : {label, c.Row.Label2})
      if (!name.empty() && !Form->FindComponent(name)) Make<vcl::TLabel>(name);
    for (const std::string& name : {label, c.Row.Label2})
      if (!name.empty()) LabelOf(name)->Font->Color = vcl::clBlue;
    EXPECT_EQ(c.Row.Handler, c.Handler);
    // The bind returns an empty list for every row in this table.
    EXPECT_EQ(BindEntryRows(*Form, Ctx, {c.Row}), std::vector<std::string>{});
    EXPECT_NE(Form->FindHandler(c.Handler), nullptr);
    Mark();
    Fire(control, c.Row.Event, c.Text, c.Item);
    EXPECT_EQ(LivePending(Link), c.Posted);
    // Rows fired by mouse or button report no label unless Paints names one.
    EXPECT_EQ(EntryLabelName(c.Row), label);
    if (!label.empty()) {
      EXPECT_EQ(LabelOf(label)->Font->Color, vcl::clRed);
    }
    if (!c.Row.Label2.empty()) {
      EXPECT_EQ(LabelOf(c.Row.Label2)->Font->Color, vcl::clRed);
    }
  }
  // Not one row in the table raised a dialog.
  EXPECT_TRUE(Dialogs.Records().empty());
}

TEST_F(EntryRowFactories, ASecondControlRaisesTheSameHandler) {
  auto* main = Make<vcl::TRadioButton>("Radio_InsulatON");
  auto* japan = Make<vcl::TRadioButton>("Radio_GfONJapan");
  EXPECT_EQ(BindEntryRows(*Form, Ctx, {RadioRow("Radio_InsulatON", ValueRule::CoilOn, 24641).AlsoBoundTo("Radio_GfONJapan")}),
            std::vector<std::string>{});
  for (vcl::TRadioButton* r : {main, japan}) {
    SCOPED_TRACE(r->Name.Get());
    Mark();
    r->MouseDown(vcl::mbLeft, 0, 1, 1);
    EXPECT_EQ(LivePending(Link), (PendingFields{24641, static_cast<int16_t>(0xFF00), 4242, cmd::CmdWriteCoil}));
  }
}

TEST_F(EntryRowFactories, AHandlerTheFormFileBoundIsKept) {
  auto* edit = Make<vcl::TEdit>("Edit_Bound");
  bool own = false;
  // The control already has an OnKeyDown, so the bind leaves it in place: Return runs this handler
  // and posts nothing.
  edit->OnKeyDown = [&own](vcl::TObject*, vcl::WORD&, vcl::TShiftState) { own = true; };
  EXPECT_EQ(BindEntryRows(*Form, Ctx, {EnterRow("Edit_Bound", ValueRule::Int, 1)}), std::vector<std::string>{});
  Mark();
  edit->KeyDown(vcl::VK_RETURN);
  EXPECT_TRUE(own);
  EXPECT_EQ(Link.PendingCommand, 4242);
}

TEST_F(EntryRowFactories, TheCommitWordIsTheOneSetWhenTheRowPosts) {
  auto* button = Make<vcl::TButton>("Btn_SaveData");
  // The row is bound once, before the loop, yet each click posts the word set just before it. The
  // word is therefore read when the row posts, not when it is bound.
  BindEntryRows(*Form, Ctx, {ClickRow("Btn_SaveData", ValueRule::CommitWord, 24665)});
  for (uint16_t word : {uint16_t(0xA55A), uint16_t(0x0102), uint16_t(0xFFFF)}) {
    Installation().CommitWord = word;
    button->Click();
    EXPECT_EQ(static_cast<uint16_t>(Link.PendingValue), word);
  }
}

// A post whose code uses no value keeps the pending value (and the address when it names none).
TEST_F(EntryRowFactories, APostWithoutAValueKeepsTheOtherFields) {
  auto* box = Make<vcl::TCheckBox>("Check_ConstVolt");
  auto* button = Make<vcl::TButton>("Btn_Unlock");
  BindEntryRows(*Form, Ctx,
                {{.Handler = "Check_ConstVoltMouseDown", .Control = "Check_ConstVolt", .Event = EntryEvent::MouseDown,
                  .Rule = ValueRule::Custom,
                  .Compute = [box](WindowContext&, vcl::TObject*) -> std::optional<EntryValue> {
                    // Checked: a register write of 0xFFFF to 825. Unchecked: only a command, with
                    // no value or register.
                    if (box->Checked) return EntryValue{.Value = 0xFFFF, .Register = 825, .Command = 6};
                    return EntryValue{.Command = cmd::CmdConstVoltOn};
                  }},
                 ClickRow("Btn_Unlock", cmd::CmdGridUnlock)});
  Mark();
  box->UserClick();  // unchecked before the click: constant voltage on, a code alone
  EXPECT_EQ(LivePending(Link), (PendingFields{4242, 4242, 4242, cmd::CmdConstVoltOn}));
  box->UserClick();
  EXPECT_EQ(LivePending(Link), (PendingFields{825, -1, 4242, 6}));
  Mark();
  button->Click();
  EXPECT_EQ(LivePending(Link), (PendingFields{4242, 4242, 4242, cmd::CmdGridUnlock}));
}

// The access hook runs before the text is converted. Returning 0 refuses without a dialog even for
// "12x", and with no hook installed nothing is posted. Returning 1 lets the strict conversion run,
// which then posts 500 or refuses "12x" with one dialog.
TEST_F(EntryRowFactories, TheAccessCheckComesFirstAndARefusalPostsNothing) {
  auto* edit = Make<vcl::TEdit>("Edit_MaxPower");
  Make<vcl::TLabel>("Label_MaxPower")->Font->Color = vcl::clBlue;
  BindEntryRows(*Form, Ctx, {EnterRow("Edit_MaxPower", ValueRule::StrictInt, 33595).WithAccessCheck()});
  int asked = 0;
  struct Case {
    const char* Name;
    std::function<int(WindowContext&)> Hook;
    const char* Text;
    bool Posts;
    size_t Dialogs;
  };
  const std::vector<Case> cases = {
      {"refused: the text is never converted", [&asked](WindowContext&) { return ++asked, 0; }, "12x", false, 0},
      {"no check installed", nullptr, "500", false, 0},
      {"granted", [&asked](WindowContext&) { return ++asked, 1; }, "500", true, 0},
      {"granted, then the conversion refuses", [&asked](WindowContext&) { return ++asked, 1; }, "12x", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EntryServices().RequestAccessCode = c.Hook;
    Dialogs.ClearRecords();
    asked = 0;
    Mark();
    LabelOf("Label_MaxPower")->Font->Color = vcl::clBlue;
    edit->Text = std::string(c.Text);
    edit->KeyDown(vcl::VK_RETURN);
    EXPECT_EQ(asked, c.Hook ? 1 : 0);
    EXPECT_EQ(Link.PendingCommand, c.Posts ? 6 : 4242);
    EXPECT_EQ(Dialogs.Records().size(), c.Dialogs);
    EXPECT_EQ(LabelOf("Label_MaxPower")->Font->Color, c.Posts ? vcl::clRed : vcl::clBlue);
  }
}

}  // namespace
