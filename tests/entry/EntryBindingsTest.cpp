// Entry rows turned into handlers: one representative row per value rule, the triggers, the
// limits and the refusals of values a register cannot hold.
#include <gtest/gtest.h>

#include <memory>

#include "common/FileHelpers.h"
#include "common/MainState.h"
#include "entry/CommandCodes.h"
#include "entry/EntryBindings.h"
#include "entry/Executor.h"
#include "PendingPrint.h"
#include "link/Modbus.h"
#include "vcl/Clock.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

// Fixture for the entry-row tests: each test puts controls on one form, binds rows to them, fires
// the controls' events and then reads the fields the link holds pending. Installing the scripted
// dialogs lets a test read the messages a refusal raises.
class EntryRows : public ::testing::Test {
 protected:
  // Every control made through Make gets this form as its owner, and the bindings look controls up
  // on it by name.
  std::unique_ptr<vcl::TForm> Form = std::make_unique<vcl::TForm>(nullptr);
  Modbus Link;
  MainState State;
  FoundIdList Ids{};
  // Members are built in declaration order, so the link, state, id list and form already exist
  // when the context takes references to them.
  WindowContext Ctx{Link, State, Ids, *Form};
  vcl::ScriptedDialogs Dialogs;

  // The dialog hook is cleared in TearDown, so the application never keeps a pointer to this
  // fixture's Dialogs after the member is destroyed.
  void SetUp() override { vcl::Application->SetDialogs(&Dialogs); }
  void TearDown() override { vcl::Application->SetDialogs(nullptr); }

  template <typename T>
  T* Make(const std::string& name) {
    // The name is set right after construction because the bindings and FindComponent find
    // controls only by their Name.
    auto* c = new T(Form.get());
    c->Name = name;
    return c;
  }
  // The label is made alongside the edit because a posting row paints the label named after its
  // control red, and the tests check that colour.
  vcl::TEdit* EditWithLabel(const std::string& suffix) {
    Make<vcl::TLabel>("Label_" + suffix);
    return Make<vcl::TEdit>("Edit_" + suffix);
  }
  // dynamic_cast gives null when the component found is not a label.
  vcl::TLabel* LabelOf(const std::string& name) { return dynamic_cast<vcl::TLabel*>(Form->FindComponent(name)); }
  // Return is the only key that triggers an edit's row, so setting the text alone posts nothing.
  void Enter(vcl::TEdit* e, const std::string& text) {
    e->Text = text;
    e->KeyDown(vcl::VK_RETURN);
  }
  // Pending fields set to a marker, so a refusal shows as "unchanged".
  void Mark() {
    Link.PendingAddress = 4242;
    Link.PendingValue = 4242;
    Link.PendingCommand = 4242;
  }
};

// Value is the signed 16-bit word expected in PendingValue. An unsigned result above 32767 shows
// as its two's complement, so 65535 is expected as -1 and 60000 as -5536.
struct TextCase {
  const char* Text;
  bool Posts;
  int16_t Value;
};

// One row plus the texts typed into it; each text is judged on its own against that row.
struct RuleCase {
  const char* Name;
  EntryRow Row;
  std::vector<TextCase> Texts;
};

TEST_F(EntryRows, TypedRulesPostTheirValueOrRefuseWhatARegisterCannotHold) {
  // Worked values: with scale 10, "230.5" gives 2305 and "6553.5" gives 65535, held as -1, while
  // "6553.6" would need 65536 and is refused. Shown signed, "-3276.8" gives -32768 and "-3276.9"
  // is refused. With scale 100, "600" gives 60000, held as -5536. Int reads "0x10" as 16 and
  // "$FFFF" as 65535, and it accepts a leading blank but not a trailing blank or a tab.
  const std::vector<RuleCase> cases = {
      // A register shown unsigned takes 0 .. 65535, one shown signed -32768 .. 32767.
      {"real x10", {.Handler = "Edit_AKeyDown", .Control = "Edit_A", .Rule = ValueRule::Real, .Register = 33552, .Scale = 10},
       {{"230.5", true, 2305}, {"-1.5", false, 0}, {"abc", false, 0}, {"", false, 0}, {"6553.5", true, -1},
        {"6553.6", false, 0}, {"-3276.8", false, 0}, {"0", true, 0}, {"-0.1", false, 0},
        // Exactly the texts the decimal conversion reads: blanks around, a bare point, an exponent.
        {" 5", true, 50}, {"5 ", true, 50}, {"+5", true, 50}, {".5", true, 5}, {"5.", true, 50},
        {"1e2", true, 1000}, {"\t5", false, 0}, {"5\t", false, 0}, {"0x10", false, 0}, {"1e400", false, 0},
        {"inf", false, 0}, {"5e", false, 0}}},
      {"real x10 shown signed", {.Handler = "Edit_AKeyDown", .Control = "Edit_A", .Rule = ValueRule::Real, .Register = 33552,
                                 .Scale = 10, .Reading = WordReading::Signed},
       {{"-1.5", true, -15}, {"-3276.8", true, -32768}, {"-3276.9", false, 0}, {"3276.7", true, 32767},
        {"3276.8", false, 0}, {"6553.5", false, 0}, {"abc", false, 0}}},
      {"real x100", {.Handler = "Edit_AKeyDown", .Control = "Edit_A", .Rule = ValueRule::Real, .Register = 1, .Scale = 100},
       {{"0.29", true, 29}, {"600", true, -5536}, {"700", false, 0}}},
      {"int", {.Handler = "Edit_AKeyDown", .Control = "Edit_A", .Rule = ValueRule::Int, .Register = 2},
       {{"65535", true, -1}, {"-1", false, 0}, {"0x10", true, 16}, {"0", true, 0}, {"65536", false, 0},
        {"-32769", false, 0}, {"12a", false, 0}, {" 5", true, 5}, {"\t5", false, 0}, {"5 ", false, 0},
        {"$FFFF", true, -1}, {"-", false, 0}}},
      {"int shown signed", {.Handler = "Edit_AKeyDown", .Control = "Edit_A", .Rule = ValueRule::Int, .Register = 2,
                            .Reading = WordReading::Signed},
       {{"-1", true, -1}, {"32767", true, 32767}, {"32768", false, 0}, {"65535", false, 0}, {"$FFFF", false, 0},
        {"-32768", true, -32768}}},
      {"strict int", {.Handler = "Edit_AKeyDown", .Control = "Edit_A", .Rule = ValueRule::StrictInt, .Register = 7},
       {{"65535", true, -1}, {"-32768", false, 0}, {"70000", false, 0}, {"-1", false, 0}}},
      {"strict int shown signed", {.Handler = "Edit_AKeyDown", .Control = "Edit_A", .Rule = ValueRule::StrictInt,
                                   .Register = 7, .Reading = WordReading::Signed},
       {{"65535", false, 0}, {"-32768", true, -32768}, {"70000", false, 0}, {"-32769", false, 0}}},
      {"clamp at most", {.Handler = "Edit_AKeyDown", .Control = "Edit_A", .Rule = ValueRule::Real, .Register = 3, .Scale = 100,
                         .ClampMax = 6500},
       {{"70", true, 6500}, {"1000", true, 6500}, {"60", true, 6000}}},
      {"clamp at least", {.Handler = "Edit_AKeyDown", .Control = "Edit_A", .Rule = ValueRule::Real, .Register = 3, .Scale = 100,
                          .ClampMin = 4500},
       {{"40", true, 4500}, {"-1000", true, 4500}}},
      {"silent limit", {.Handler = "Edit_AKeyDown", .Control = "Edit_A", .Rule = ValueRule::Real, .Register = 3, .Scale = 100,
                        .SilentMax = 60000},
       {{"600", true, -5536}, {"600.01", false, 0}}},
      {"0.0002 away", {.Handler = "Edit_AKeyDown", .Control = "Edit_A", .Rule = ValueRule::RealAway0002, .Register = 4},
       {{"0.3", true, 3}, {"-0.3", false, 0}, {"6553.5", true, -1}, {"6553.6", false, 0}, {"abc", false, 0},
        {"5 ", true, 50}, {"\t5", false, 0}}},
      {"0.0002 away shown signed", {.Handler = "Edit_AKeyDown", .Control = "Edit_A", .Rule = ValueRule::RealAway0002,
                                    .Register = 4, .Reading = WordReading::Signed},
       {{"-0.3", true, -3}, {"6553.5", false, 0}, {"3276.7", true, 32767}}},
      {"int + 0x8000", {.Handler = "Edit_AKeyDown", .Control = "Edit_A", .Rule = ValueRule::IntPlus0x8000, .Register = 5},
       {{"5", true, static_cast<int16_t>(0x8005)}, {"x", false, 0}}},
      {"range", {.Handler = "Edit_AKeyDown", .Control = "Edit_A", .Rule = ValueRule::IntInRange, .Register = 6, .Lo = 0, .Hi = 100,
                 .Message = "Please input 0~100"},
       {{"100", true, 100}, {"101", false, 0}, {"-1", false, 0}}},
  };
  // One edit and its label serve every rule; only the handler bound to the edit changes between
  // cases.
  auto* edit = EditWithLabel("A");
  for (const RuleCase& c : cases) {
    BindEntryRows(*Form, Ctx, {c.Row});
    // A handler already set on the control is kept by BindEntryRows, so the previous case's
    // handler must be cleared before the second bind can install this case's row. In the first
    // case the first bind already takes.
    edit->OnKeyDown = nullptr;
    BindEntryRows(*Form, Ctx, {c.Row});
    for (const TextCase& t : c.Texts) {
      SCOPED_TRACE(std::string(c.Name) + " / '" + t.Text + "'");
      // The marker, the blue label and the cleared records are reset for every text, so a post or
      // a message is never carried over from the text before.
      Mark();
      LabelOf("Label_A")->Font->Color = vcl::clBlue;
      Dialogs.ClearRecords();
      Enter(edit, t.Text);
      if (t.Posts) {
        // Every value rule in this table posts command 6, at the row's own register.
        EXPECT_EQ(Link.PendingCommand, 6);
        EXPECT_EQ(Link.PendingAddress, c.Row.Register);
        EXPECT_EQ(Link.PendingValue, t.Value);
        EXPECT_EQ(LabelOf("Label_A")->Font->Color, vcl::clRed);
        EXPECT_TRUE(Dialogs.Messages().empty());
      } else {
        EXPECT_EQ(Link.PendingCommand, 4242);
        EXPECT_EQ(Link.PendingAddress, 4242);
        EXPECT_EQ(Link.PendingValue, 4242);
        // A refused text leaves the label as it was, so red marks only entries that actually
        // posted.
        EXPECT_EQ(LabelOf("Label_A")->Font->Color, vcl::clBlue);
        // Only the silent limit refuses without a word.
        EXPECT_EQ(Dialogs.Messages().size(), c.Row.SilentMax ? 0u : 1u);
      }
    }
  }
  // The messages speak in the units typed, and a row's own message wins.
  Dialogs.ClearRecords();
  // cases[2] is the scale-100 row. "700" would need 70000, so the message gives the register limit
  // in typed units: 65535 / 100 = 655.35.
  BindEntryRows(*Form, Ctx, {cases[2].Row});
  edit->OnKeyDown = nullptr;
  BindEntryRows(*Form, Ctx, {cases[2].Row});
  Enter(edit, "700");
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Please input a number from 0 to 655.35"});
  for (const char* text : {"6553.6", "abc"}) {
    SCOPED_TRACE(text);
    edit->OnKeyDown = nullptr;
    // The row names no scale, yet "0.3" posted 3 above, so this rule carries its own factor of 10.
    // Its message gives 0 to 6553.5 both for an out-of-range number and for text that is not a
    // number.
    BindEntryRows(*Form, Ctx, {{.Handler = "Edit_AKeyDown", .Control = "Edit_A", .Rule = ValueRule::RealAway0002, .Register = 4}});
    Dialogs.ClearRecords();
    Enter(edit, text);
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Please input a number from 0 to 6553.5"});
  }
  edit->OnKeyDown = nullptr;
  // cases.back() is the 0~100 range row. "70000" is also beyond what the register holds, yet the
  // row's own message is the only one shown.
  BindEntryRows(*Form, Ctx, {cases.back().Row});
  Dialogs.ClearRecords();
  Enter(edit, "70000");
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Please input 0~100"});
}

// A digit key and Tab leave the marker in place; only Return posts.
TEST_F(EntryRows, OnlyEnterTriggersAnEdit) {
  auto* edit = EditWithLabel("B");
  BindEntryRows(*Form, Ctx, {{.Handler = "Edit_BKeyDown", .Control = "Edit_B", .Rule = ValueRule::Int, .Register = 9}});
  edit->Text = "5";
  Mark();
  edit->KeyDown('5');
  edit->KeyDown(vcl::VK_TAB);
  EXPECT_EQ(Link.PendingCommand, 4242);
  edit->KeyDown(vcl::VK_RETURN, 1 /* shift state is not looked at */);
  EXPECT_EQ(Link.PendingCommand, 6);
  EXPECT_EQ(Link.PendingValue, 5);
}

// A strict-int conversion failure appears as a single dialog of kind "Exception", not as a range
// message. The next valid entry still posts, so the handler stays usable after the error.
TEST_F(EntryRows, StrictIntShowsTheConversionErrorAndPostsNothing) {
  auto* edit = EditWithLabel("C");
  BindEntryRows(*Form, Ctx, {{.Handler = "Edit_CKeyDown", .Control = "Edit_C", .Rule = ValueRule::StrictInt, .Register = 9}});
  Mark();
  Enter(edit, "1x");
  EXPECT_EQ(Link.PendingCommand, 4242);
  ASSERT_EQ(Dialogs.Records().size(), 1u);
  EXPECT_EQ(Dialogs.Records()[0].kind, "Exception");
  Enter(edit, "12");
  EXPECT_EQ(Link.PendingValue, 12);
}

// The Custom row's Compute records the box's Checked state at the moment the handler runs. The
// click sequence shows the handler sees the state from before the click flips it.
TEST_F(EntryRows, RadiosAndCheckBoxesActOnMouseDownBeforeTheirStateChanges) {
  auto* on = Make<vcl::TRadioButton>("Radio_XON");
  auto* off = Make<vcl::TRadioButton>("Radio_XOFF");
  auto* also = Make<vcl::TRadioButton>("Radio_XONJapan");
  auto* box = Make<vcl::TCheckBox>("Check_X");
  bool checkedSeen = true;
  // Two rows share the handler name Radio_XONMouseDown but name different controls, so
  // Radio_XONJapan raises the same post as Radio_XON.
  BindEntryRows(*Form, Ctx,
                {{.Handler = "Radio_XONMouseDown", .Control = "Radio_XON", .Event = EntryEvent::MouseDown,
                  .Rule = ValueRule::CoilOn, .Register = 24641, .Command = 5},
                 {.Handler = "Radio_XONMouseDown", .Control = "Radio_XONJapan", .Event = EntryEvent::MouseDown,
                  .Rule = ValueRule::CoilOn, .Register = 24641, .Command = 5},
                 {.Handler = "Radio_XOFFMouseDown", .Control = "Radio_XOFF", .Event = EntryEvent::MouseDown,
                  .Rule = ValueRule::CoilOff, .Register = 24641, .Command = 5},
                 {.Handler = "Check_XMouseDown", .Control = "Check_X", .Event = EntryEvent::MouseDown, .Rule = ValueRule::Custom,
                  .Compute = [&checkedSeen, box](WindowContext&, vcl::TObject*) -> std::optional<EntryValue> {
                    checkedSeen = box->Checked;
                    // The fields are given in order: value, an empty field, register 825, then
                    // command 6 when checked or 10 when unchecked. 0xFFFF is later read back as
                    // -1.
                    return EntryValue{box->Checked ? 0xFFFF : 0, {}, 825, box->Checked ? 6 : 10};
                  }}});
  // The bound handler is registered on the form under its name, not only set on the control.
  EXPECT_NE(Form->FindHandler("Radio_XONMouseDown"), nullptr);
  on->MouseDown(vcl::mbRight, 0, 1, 1);  // any button
  EXPECT_EQ(Link.PendingCommand, 5);
  // CoilOn posts 0xFF00, and the command comes from the row's Command (5), not from the rule.
  EXPECT_EQ(Link.PendingValue, static_cast<int16_t>(0xFF00));
  EXPECT_EQ(Link.PendingAddress, 24641);
  // UserClick reaches the MouseDown handler; CoilOff posts 0 at the same coil.
  off->UserClick();
  EXPECT_EQ(Link.PendingValue, 0);
  // PendingValue is moved off 0xFF00 first, so the next check proves the second radio posted again
  // rather than leaving the old value.
  Link.PendingValue = 1;
  also->UserClick();
  EXPECT_EQ(Link.PendingValue, static_cast<int16_t>(0xFF00));

  // First click: Compute sees unchecked and returns value 0 with command 10. Second click: it sees
  // checked and returns 0xFFFF, held as -1, with command 6.
  box->UserClick();  // unchecked before the click: switching on
  EXPECT_FALSE(checkedSeen);
  EXPECT_TRUE(box->Checked);
  EXPECT_EQ(Link.PendingCommand, 10);
  box->UserClick();
  EXPECT_TRUE(checkedSeen);
  EXPECT_EQ(Link.PendingCommand, 6);
  EXPECT_EQ(Link.PendingValue, -1);
}

// Worked values with the items 9600, 19200, 38400: item 2 plus 2 gives 4; item 2 times 50 plus 50
// gives 150; the table maps item 1 to 45220; a one-entry table has no item 2, so nothing is
// posted; item 2's text gives 38400; item 0's text times 2 gives 19200; item 1's text times 10
// would be 192000, beyond a register, so it is refused.
TEST_F(EntryRows, ComboRulesPostTheChosenItem) {
  auto* combo = Make<vcl::TComboBox>("Combo_Y");
  Make<vcl::TLabel>("Label_Y");
  for (const char* item : {"9600", "19200", "38400"}) combo->Items->Add(item);
  struct ComboCase {
    const char* Name;
    EntryRow Row;
    int Item;
    bool Posts;
    int16_t Value;
  };
  const std::vector<ComboCase> cases = {
      {"index", {.Rule = ValueRule::Index}, 1, true, 1},
      {"index+K", {.Rule = ValueRule::IndexPlusK, .Offset = 2}, 2, true, 4},
      {"index x k + c", {.Rule = ValueRule::IndexTimesKPlusC, .Scale = 50, .Offset = 50}, 2, true, 150},
      {"index via table", {.Rule = ValueRule::IndexTable, .Table = {30210, 45220}}, 1, true, static_cast<int16_t>(45220)},
      {"table without the item", {.Rule = ValueRule::IndexTable, .Table = {1}}, 2, false, 0},
      {"int of the text", {.Rule = ValueRule::IntOfComboText}, 2, true, static_cast<int16_t>(38400)},
      {"int x N of the text", {.Rule = ValueRule::IntTimesNOfComboText, .Scale = 2}, 0, true, 19200},
      {"int x N too big", {.Rule = ValueRule::IntTimesNOfComboText, .Scale = 10}, 1, false, 0},
  };
  for (const ComboCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Every case shares the handler, control, Change event and register; only the rule and its
    // parameters differ.
    EntryRow row = c.Row;
    row.Handler = "Combo_YChange";
    row.Control = "Combo_Y";
    row.Event = EntryEvent::Change;
    row.Register = 33821;
    // The previous case's OnChange must be cleared, or the bind would keep it.
    combo->OnChange = nullptr;
    BindEntryRows(*Form, Ctx, {row});
    // Each case starts with nothing selected before its item is chosen.
    combo->ItemIndex = -1;
    Mark();
    LabelOf("Label_Y")->Font->Color = vcl::clBlue;
    combo->SelectItem(c.Item);
    if (c.Posts) {
      EXPECT_EQ(Link.PendingCommand, 6);
      EXPECT_EQ(Link.PendingValue, c.Value);
      EXPECT_EQ(LabelOf("Label_Y")->Font->Color, vcl::clRed);
    } else {
      EXPECT_EQ(Link.PendingCommand, 4242);
    }
  }
}

// The toggle rows take the word from CachedWord, 0x0101. Setting bit 4 gives 0x0111 and clearing
// bit 0 gives 0x0100. Both post the row's Command, 6500, instead of 6.
TEST_F(EntryRows, ConstantsBitsAndModifiers) {
  auto* button = Make<vcl::TButton>("Btn_Z");
  auto* edit = EditWithLabel("Power");
  auto* relay = Make<vcl::TComboBox>("Combo_SelectRelay");
  relay->Items->Add("Relay 1");
  relay->Items->Add("Relay 2");
  int32_t cached = 0x0101;

  struct Case {
    const char* Name;
    EntryRow Row;
    int32_t Command, Address;
    int16_t Value;
  };
  const std::vector<Case> cases = {
      {"const", {.Rule = ValueRule::Const, .Register = 60753, .Value = 25}, 6, 60753, 25},
      {"masked bit", {.Rule = ValueRule::Const, .Register = 48158, .Value = 0x8040}, 6, 48158, static_cast<int16_t>(0x8040)},
      {"toggle on", {.Rule = ValueRule::ToggleBit, .Register = 48158, .Command = 6500, .Bit = 4, .On = true,
                     .CachedWord = [&cached](WindowContext&) { return cached; }}, 6500, 48158, 0x0111},
      {"toggle off", {.Rule = ValueRule::ToggleBit, .Register = 48158, .Command = 6500, .Bit = 0, .On = false,
                      .CachedWord = [&cached](WindowContext&) { return cached; }}, 6500, 48158, 0x0100},
      {"code only", {.Rule = ValueRule::None, .Command = 166}, 166, 4242, 4242},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EntryRow row = c.Row;
    row.Handler = "Btn_ZClick";
    row.Control = "Btn_Z";
    row.Event = EntryEvent::Click;
    button->OnClick = nullptr;
    BindEntryRows(*Form, Ctx, {row});
    Mark();
    button->Click();
    EXPECT_EQ(Link.PendingCommand, c.Command);
    EXPECT_EQ(Link.PendingAddress, c.Address);
    EXPECT_EQ(Link.PendingValue, c.Value);
  }

  // With RatedPowerDivisor, the typed integer is divided by ScalePower before posting: 5000 / 10 =
  // 500.
  State.ScalePower = 10;
  BindEntryRows(*Form, Ctx, {{.Handler = "Edit_PowerKeyDown", .Control = "Edit_Power", .Rule = ValueRule::Int,
                              .Register = 33595, .RatedPowerDivisor = true}});
  Enter(edit, "5000");
  EXPECT_EQ(Link.PendingValue, 500);
  EXPECT_EQ(LabelOf("Label_Power")->Font->Color, vcl::clRed);

  edit->OnKeyDown = nullptr;
  // Label "-" means the row paints no label. RelayOffset moves the register by the chosen relay:
  // relay index 0 posts to 52738, and index 1 to 52750, 12 higher.
  BindEntryRows(*Form, Ctx, {{.Handler = "Edit_PowerKeyDown", .Control = "Edit_Power", .Rule = ValueRule::Int,
                              .Register = 52738, .RelayOffset = true, .Label = "-"}});
  relay->ItemIndex = 0;
  Enter(edit, "1");
  EXPECT_EQ(Link.PendingAddress, 52738);
  relay->ItemIndex = 1;
  Enter(edit, "1");
  EXPECT_EQ(Link.PendingAddress, 52750);
}

TEST_F(EntryRows, SignedCosPhiTimeWindowsAndRelayMasks) {
  auto* edit = EditWithLabel("FixCos");
  auto* selector = Make<vcl::TListBox>("List_CosRange");
  selector->Items->Add("Ind");
  selector->Items->Add("Cap");
  BindEntryRows(*Form, Ctx, {{.Handler = "Edit_FixCosKeyDown", .Control = "Edit_FixCos", .Rule = ValueRule::CosPhiStep,
                              .Register = 33617, .SignSelector = "List_CosRange", .Register2 = 48795}});
  struct Case {
    int Top, SignFlag, Resolution;
    int32_t Register;
    int16_t Value;
  };
  for (const Case& c : {Case{1, 0, 0, 33617, -95}, Case{1, 0, 1, 48795, -950}, Case{0, 0, 0, 33617, 95},
                        Case{0, 1, 0, 33617, -95}, Case{1, 1, 1, 48795, 950}, Case{1, 2, 0, 33617, 95}}) {
    SCOPED_TRACE(std::to_string(c.Top) + "/" + std::to_string(c.SignFlag) + "/" + std::to_string(c.Resolution));
    selector->TopIndex = c.Top;
    State.ReactiveSignFlag = c.SignFlag;
    State.CosPhiResolutionFlag = c.Resolution;
    Enter(edit, "0.95");
    EXPECT_EQ(Link.PendingAddress, c.Register);
    EXPECT_EQ(Link.PendingValue, c.Value);
  }
  selector->TopIndex = 1;
  State.ReactiveSignFlag = 0;
  State.CosPhiResolutionFlag = 0;
  // The typed minus is kept and then negated by the selector's top row, so -0.9 posts +90.
  Enter(edit, "-0.9");  // typed with its own sign and negated again
  EXPECT_EQ(Link.PendingValue, 90);

  // Hour lists hold 24 rows and minute lists 2 rows, and each list is read by its top row. Start 7
  // with minute row 1 posts 730; stop 22 with minute row 0 posts 2200.
  const char* lists[] = {"List_T1StartHour", "List_T1StartMin", "List_T1StopHour", "List_T1StopMin"};
  const int tops[] = {7, 1, 22, 0};
  for (int i = 0; i < 4; ++i) {
    auto* list = Make<vcl::TListBox>(lists[i]);
    for (int item = 0; item < (i % 2 ? 2 : 24); ++item) list->Items->Add(std::to_string(item));
    list->TopIndex = tops[i];
  }
  Make<vcl::TButton>("Btn_T1Set");
  Make<vcl::TLabel>("Label_T1Start");
  Make<vcl::TLabel>("Label_T1Stop");
  BindEntryRows(*Form, Ctx, {{.Handler = "Btn_T1SetClick", .Control = "Btn_T1Set", .Event = EntryEvent::Click,
                              .Rule = ValueRule::TopRowTimePair, .Register = 25635, .Command = 36,
                              .Sources = {lists[0], lists[1], lists[2], lists[3]}, .Label2 = "Label_T1Stop",
                              .Label = "Label_T1Start"}});
  Form->Bind<vcl::TButton>("Btn_T1Set")->Click();
  // The fields are address, first value, second value and command: the start time, then the stop
  // time, posted under the row's command 36. Both labels turn red.
  EXPECT_EQ(LivePending(Link), (PendingFields{25635, 730, 2200, 36}));
  EXPECT_EQ(LabelOf("Label_T1Start")->Font->Color, vcl::clRed);
  EXPECT_EQ(LabelOf("Label_T1Stop")->Font->Color, vcl::clRed);

  auto* relay = Make<vcl::TComboBox>("Combo_SelectRelay");
  relay->Items->Add("Relay 1");
  relay->Items->Add("Relay 2");
  auto* box = Make<vcl::TCheckBox>("Check_Relay1AllFault");
  BindEntryRows(*Form, Ctx, {{.Handler = "Check_Relay1AllFaultMouseDown", .Control = "Check_Relay1AllFault",
                              .Event = EntryEvent::MouseDown, .Rule = ValueRule::MaskToggleBit, .Register = 52748,
                              .Bit = 1}});
  // The mask is only used when it was read for the current slave and the relay now chosen in
  // Combo_SelectRelay.
  State.RelayErrorMask = 0x0005;
  State.RelayErrorMaskSlaveId = Link.CurrentSlaveId;  // read from this inverter's relay 1
  State.RelayErrorMaskRelay = 0;
  relay->ItemIndex = 0;
  // Setting bit 1 in 0x0005 gives 0x0007. The second value field was not written by this rule, so
  // it still holds the stop time from the earlier post.
  box->UserClick();
  EXPECT_EQ(LivePending(Link), (PendingFields{52748, 0x0007, 2200, 6}));  // V2 is not this code's: kept
  box->UserClick();  // the cache followed the first toggle
  EXPECT_EQ(LivePending(Link), (PendingFields{52748, 0x0005, 2200, 6}));
  EXPECT_EQ(State.RelayErrorMask, 0x0005);
  // Relay 2 chosen with relay 1's mask at hand: nothing is written from it.
  relay->ItemIndex = 1;
  // The command is zeroed first, so a missing post shows as 0 staying put.
  Link.PendingCommand = 0;
  box->UserClick();
  EXPECT_EQ(Link.PendingCommand, 0);
  EXPECT_EQ(State.RelayErrorMask, 0x0005);
  // Once the mask belongs to relay index 1, the post goes to 52748 + 12 = 52760, with bit 1 set
  // again in 0x0005.
  State.RelayErrorMaskRelay = 1;
  box->UserClick();
  EXPECT_EQ(LivePending(Link), (PendingFields{52760, 0x0007, 2200, 6}));
}

// By default the control's prefix is replaced with "Label_". MouseDown rows get no label, an
// explicit Label is used as given, and "-" yields none.
TEST_F(EntryRows, LabelNames) {
  EXPECT_EQ(EntryLabelName({.Control = "Edit_UHighOFF"}), "Label_UHighOFF");
  EXPECT_EQ(EntryLabelName({.Control = "Combo_Country", .Event = EntryEvent::Change}), "Label_Country");
  EXPECT_EQ(EntryLabelName({.Control = "Radio_X", .Event = EntryEvent::MouseDown}), "");
  EXPECT_EQ(EntryLabelName({.Control = "Edit_MaxPower", .Label = "Label_MaxPower"}), "Label_MaxPower");
  EXPECT_EQ(EntryLabelName({.Control = "Edit_X", .Label = "-"}), "");
}

// Two posts before the executor runs: only the second is pending.
TEST_F(EntryRows, ALaterPostReplacesTheEarlier) {
  auto* a = EditWithLabel("P");
  auto* b = EditWithLabel("Q");
  BindEntryRows(*Form, Ctx, {{.Handler = "Edit_PKeyDown", .Control = "Edit_P", .Rule = ValueRule::Int, .Register = 1},
                             {.Handler = "Edit_QKeyDown", .Control = "Edit_Q", .Rule = ValueRule::Int, .Register = 2}});
  Enter(a, "1");
  Enter(b, "2");
  // Only the second edit's register and value remain. The second value field was set by neither
  // post and reads 0.
  EXPECT_EQ(LivePending(Link), (PendingFields{2, 2, 0, 6}));
}

}  // namespace

// The remote-control radios hold the window still for a while after posting; a refused entry
// does not wait.
TEST_F(EntryRows, APostedRowWaitsItsPauseOnTheProgramClock) {
  vcl::VirtualClock clock;
  vcl::ScopedClock use(&clock);
  auto* radio = Make<vcl::TRadioButton>("Radio_RemoteON");
  auto* edit = EditWithLabel("Limit");
  BindEntryRows(*Form, Ctx,
                {RadioRow("Radio_RemoteON", ValueRule::CoilOn, 24641).ThenWaits(500),
                 EnterRow("Edit_Limit", ValueRule::Int, 100).ThenWaits(500)});
  const int64_t start = clock.MonotonicMs();
  radio->UserClick();
  EXPECT_EQ(Link.PendingAddress, 24641);
  EXPECT_EQ(clock.MonotonicMs() - start, 500);
  Enter(edit, "not a number");
  EXPECT_EQ(clock.MonotonicMs() - start, 500);
  Enter(edit, "12");
  EXPECT_EQ(Link.PendingValue, 12);
  EXPECT_EQ(clock.MonotonicMs() - start, 1000);
}
