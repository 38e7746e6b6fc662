// User input and the events it raises, in the library's order.
#include <string>
#include <vector>

#include "VclFixture.h"
#include "vcl/ExtCtrls.h"
#include "vcl/FormReader.h"
#include "vcl/StdCtrls.h"

using namespace vcl;
using vcltest::VclTest;

namespace {

using ControlEvents = VclTest;

// Radio buttons form one group per parent control. Checking one, by a user click or from code,
// clears every sibling under the same group box, while a radio in a different box keeps its own
// state.
TEST_F(ControlEvents, RadioButtonsAreExclusivePerParent) {
  auto* boxA = Make<TGroupBox>(form.get());
  auto* boxB = Make<TGroupBox>(form.get());
  auto* on = Make<TRadioButton>(boxA, "Radio_InsulatON");
  auto* off = Make<TRadioButton>(boxA, "Radio_InsulatOFF");
  auto* other = Make<TRadioButton>(boxB, "Radio_Other");
  // "other" is checked first so that the later assertion shows a click inside boxA leaves boxB's
  // radio alone.
  other->Checked = true;
  on->Checked = true;
  off->UserClick();
  EXPECT_FALSE(on->Checked.Get());
  EXPECT_TRUE(off->Checked.Get());
  EXPECT_TRUE(other->Checked.Get());  // another parent, another group
  on->Checked = true;                 // from code the same
  EXPECT_FALSE(off->Checked.Get());
}

// OnMouseDown runs before the checked state changes and OnClick runs after it, so the two handlers
// see the old and the new value. A click on a radio that is already checked still raises
// OnMouseDown but no OnClick, and a right press raises only OnMouseDown.
TEST_F(ControlEvents, RadioMouseDownSeesTheStateBeforeTheClick) {
  auto* box = Make<TGroupBox>(form.get());
  auto* on = Make<TRadioButton>(box);
  auto* off = Make<TRadioButton>(box);
  // "off" starts checked, so the first click on "on" is a real change from unchecked to checked.
  off->Checked = true;
  std::vector<std::string> log;
  on->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState, int, int) {
    // Each entry records the button and the checked state at the moment of the press, which is
    // what tells "before" from "after".
    log.push_back(std::string("down ") + (b == mbRight ? "right " : "left ") + (on->Checked ? "on" : "off"));
  };
  on->OnClick = [&](TObject*) { log.push_back(std::string("click ") + (on->Checked ? "on" : "off")); };
  on->UserClick();
  EXPECT_EQ(log, (std::vector<std::string>{"down left off", "click on"}));
  log.clear();
  on->UserClick();  // already checked: no change, no click
  EXPECT_EQ(log, (std::vector<std::string>{"down left on"}));

  log.clear();
  // Checking "off" from code unchecks "on" again, and the second clear drops anything that setting
  // raised, so only the right press is logged.
  off->Checked = true;
  log.clear();
  on->UserRightClick();  // a right press reaches the handler but checks nothing
  EXPECT_EQ(log, (std::vector<std::string>{"down right off"}));
  // Still checked, so the right press selected nothing.
  EXPECT_TRUE(off->Checked.Get());
}

// From code, a radio raises OnClick only when it becomes checked. A radio unchecked by a sibling,
// or set to false, raises nothing. A check box raises OnClick on every change in either direction.
// No setting from code raises OnMouseDown.
TEST_F(ControlEvents, CheckedFromCodeRaisesOnClickButNotOnMouseDown) {
  auto* box = Make<TGroupBox>(form.get());
  auto* r1 = Make<TRadioButton>(box);
  auto* r2 = Make<TRadioButton>(box);
  auto* check = Make<TCheckBox>(form.get(), "Check_ConstVolt");
  int r1Clicks = 0, r2Clicks = 0, downs = 0, checkClicks = 0;
  r1->OnClick = [&](TObject*) { ++r1Clicks; };
  r2->OnClick = [&](TObject*) { ++r2Clicks; };
  r1->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++downs; };
  check->OnClick = [&](TObject*) { ++checkClicks; };

  r1->Checked = true;
  EXPECT_EQ(r1Clicks, 1);
  r1->Checked = true;  // no change
  EXPECT_EQ(r1Clicks, 1);
  r2->Checked = true;  // turns r1 off without a click for r1
  EXPECT_EQ(r2Clicks, 1);
  EXPECT_EQ(r1Clicks, 1);
  r2->Checked = false;  // a radio going off from code raises nothing
  EXPECT_EQ(r2Clicks, 1);
  EXPECT_EQ(downs, 0);

  // The three settings are true, false, false: two real changes and one repeat, hence 2 clicks.
  check->Checked = true;
  check->Checked = false;
  check->Checked = false;
  EXPECT_EQ(checkClicks, 2);  // every change of a check box clicks
}

// The first click sees false and the second sees true, and two toggles leave the box unchecked. A
// disabled box ignores UserClick entirely, so nothing more is logged.
TEST_F(ControlEvents, CheckBoxMouseDownSeesTheOldState) {
  auto* check = Make<TCheckBox>(form.get());
  std::vector<bool> seen;
  check->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { seen.push_back(check->Checked); };
  check->UserClick();
  check->UserClick();
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  EXPECT_FALSE(check->Checked.Get());
  check->Enabled = false;
  check->UserClick();
  EXPECT_EQ(seen.size(), 2u);
}

// SelectItem acts as a user choice and raises OnClick then OnChange, both already seeing the new
// index and text. TypeText raises only OnChange and matches the whole text exactly against the
// items. Settings from code keep ItemIndex and Text in step but raise nothing.
TEST_F(ControlEvents, ComboBoxSelectionAndTypedText) {
  auto* combo = Make<TComboBox>(form.get(), "Combo_PowerMeter_ID");
  combo->Items->Assign(std::vector<std::string>{"252", "253", "254"});
  std::vector<std::string> log;
  combo->OnClick = [&](TObject*) { log.push_back("click " + std::to_string(combo->ItemIndex)); };
  combo->OnChange = [&](TObject*) { log.push_back("change " + std::to_string(combo->ItemIndex) + " " + combo->Text.Get()); };

  // Item 1 is "253", so the log reads "click 1", "change 1 253".
  combo->SelectItem(1);
  EXPECT_EQ(log, (std::vector<std::string>{"click 1", "change 1 253"}));
  log.clear();
  // Each TypeText replaces the whole text: "25" and "2545" match no item (index -1), while "254"
  // matches item 2.
  combo->TypeText("25");
  combo->TypeText("254");
  combo->TypeText("2545");
  EXPECT_EQ(log, (std::vector<std::string>{"change -1 25", "change 2 254", "change -1 2545"}));

  // Setting from code raises nothing.
  log.clear();
  combo->ItemIndex = 0;
  EXPECT_EQ(combo->Text.Get(), "252");
  // Text set from code selects the matching item, "253" at index 1.
  combo->Text = "253";
  EXPECT_EQ(combo->ItemIndex.Get(), 1);
  EXPECT_TRUE(log.empty());
  combo->ItemIndex = 7;  // out of range: nothing selected
  EXPECT_EQ(combo->ItemIndex.Get(), -1);
  EXPECT_EQ(combo->Text.Get(), "");
}

// In csDropDownList style typing is ignored. Text set from code matches an item ignoring case and
// takes that item's spelling, and a text with no match clears both text and index.
TEST_F(ControlEvents, DropDownListShowsOnlyItsItems) {
  auto* combo = Make<TComboBox>(form.get(), "Combo_SelectMode");
  combo->Style = csDropDownList;
  combo->Items->Assign(std::vector<std::string>{"MoonRiver", "Standard"});
  int changes = 0, selects = 0;
  combo->OnChange = [&](TObject*) { ++changes; };
  combo->TypeText("Standard");  // nothing can be typed into a list
  EXPECT_EQ(combo->ItemIndex.Get(), -1);
  // Lower-case "standard" finds "Standard" at index 1, and Text becomes the item's own spelling.
  combo->Text = "standard";
  EXPECT_EQ(combo->ItemIndex.Get(), 1);
  EXPECT_EQ(combo->Text.Get(), "Standard");
  combo->Text = "Nothing";
  EXPECT_EQ(combo->ItemIndex.Get(), -1);
  EXPECT_EQ(combo->Text.Get(), "");
  // With an OnSelect handler, a choice raises OnSelect instead of OnChange.
  combo->OnSelect = [&](TObject*) { ++selects; };
  // With OnSelect set, the choice raises OnSelect only; changes stays 0, which also shows the
  // earlier settings from code raised no OnChange.
  combo->SelectItem(0);
  EXPECT_EQ(selects, 1);
  EXPECT_EQ(changes, 0);
  // With no items left there is no valid index, so the selection and the text reset.
  combo->Items->Clear();
  EXPECT_EQ(combo->ItemIndex.Get(), -1);
  EXPECT_EQ(combo->Text.Get(), "");
}

// TopIndex is clamped into 0..count-1: with two items, 5 becomes 1 and -3 becomes 0. Scrolling
// never changes ItemIndex.
TEST_F(ControlEvents, ListBoxTopIndexIsWhatTheUserScrolledTo) {
  auto* list = Make<TListBox>(form.get(), "List_IndCap");
  list->Items->Assign(std::vector<std::string>{"Ind", "Cap"});
  EXPECT_EQ(list->TopIndex.Get(), 0);
  list->TopIndex = 1;
  EXPECT_EQ(list->TopIndex.Get(), 1);
  EXPECT_EQ(list->ItemIndex.Get(), -1);  // scrolling selects nothing
  list->TopIndex = 5;
  EXPECT_EQ(list->TopIndex.Get(), 1);
  list->TopIndex = -3;
  EXPECT_EQ(list->TopIndex.Get(), 0);
  list->SelectItem(1);
  EXPECT_EQ(list->ItemIndex.Get(), 1);
}

// Focus raises OnEnter. A whole TypeText raises one OnChange, not one per character. Return raises
// OnKeyDown (key 13, text unchanged) and then OnKeyPress with CR. Text set from code raises
// OnChange, and focusing another control raises OnExit on the one left.
TEST_F(ControlEvents, EditKeysChangeAndExit) {
  auto* edit = Make<TEdit>(form.get(), "Edit_UHighOFF");
  auto* next = Make<TEdit>(form.get(), "Edit_Next");
  std::vector<std::string> log;
  edit->OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
    log.push_back("key " + std::to_string(key) + " " + edit->Text.Get());
  };
  edit->OnKeyPress = [&](TObject*, char& k) { log.push_back(std::string("press ") + (k == '\r' ? "CR" : std::string(1, k))); };
  edit->OnChange = [&](TObject*) { log.push_back("change " + edit->Text.Get()); };
  edit->OnExit = [&](TObject*) { log.push_back("exit"); };
  edit->OnEnter = [&](TObject*) { log.push_back("enter"); };

  edit->SetFocus();
  edit->TypeText("0.29");
  edit->KeyDown(VK_RETURN);
  edit->Text = "1";  // from code too
  next->SetFocus();
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "change 0.29", "key 13 0.29", "press CR", "change 1", "exit"}));
  EXPECT_TRUE(next->Focused());
  EXPECT_FALSE(edit->Focused());
}

// A typed string with a non-digit is rejected whole under NumbersOnly, so "1a" leaves "12". Typing
// replaces the text, so MaxLength 3 cuts "12345" to "123" rather than extending "12". ReadOnly
// ignores typing, and SelectAll covers all 3 characters from 0.
TEST_F(ControlEvents, EditInputLimits) {
  auto* edit = Make<TEdit>(form.get(), "Edit_StartID");
  edit->NumbersOnly = true;
  edit->TypeText("12");
  edit->TypeText("1a");
  EXPECT_EQ(edit->Text.Get(), "12");
  edit->NumbersOnly = false;
  edit->MaxLength = 3;
  edit->TypeText("12345");
  EXPECT_EQ(edit->Text.Get(), "123");
  edit->ReadOnly = true;
  edit->TypeText("9");
  EXPECT_EQ(edit->Text.Get(), "123");
  edit->SelectAll();
  EXPECT_EQ(edit->SelStart, 0);
  EXPECT_EQ(edit->SelLength, 3);
}

// The form's OnShortCut sees every key first, with the form as sender, and setting key to 0 stops
// all later handlers. The form's OnKeyDown runs only under KeyPreview, and before the edit's.
// Trace: F11 logs shortcut 122 and edit 122; 'Q' logs only shortcut 81; Return with preview logs
// shortcut, form and edit, each 13.
TEST_F(ControlEvents, KeysReachTheFormsShortcutHandlerFirst) {
  auto* edit = Make<TEdit>(form.get(), "Edit_EndID");
  std::vector<std::string> log;
  form->OnShortCut = [&](TObject* sender, WORD& key, TShiftState) {
    EXPECT_EQ(sender, form.get());
    log.push_back("shortcut " + std::to_string(key));
    if (key == 'Q') key = 0;  // consumed
  };
  form->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { log.push_back("form " + std::to_string(key)); };
  edit->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { log.push_back("edit " + std::to_string(key)); };
  edit->KeyDown(VK_F11);
  edit->KeyDown('Q');
  form->KeyPreview = true;
  edit->KeyDown(VK_RETURN);
  EXPECT_EQ(log, (std::vector<std::string>{"shortcut 122", "edit 122", "shortcut 81", "shortcut 13", "form 13",
                                           "edit 13"}));
}

// UserDblClick plays two presses at the same point. The first gives down, click, up; the second
// carries ssDouble in the shift state and gives down, dbl, up. OnClick comes between down and up
// here.
TEST_F(ControlEvents, ClickOrderAndDoubleClick) {
  auto* label = Make<TLabel>(form.get(), "Label_Title");
  std::vector<std::string> log;
  label->OnMouseDown = [&](TObject*, TMouseButton, TShiftState s, int x, int y) {
    log.push_back("down" + std::string(s & ssDouble ? "2" : "") + " " + std::to_string(x) + "," + std::to_string(y));
  };
  label->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); };
  label->OnClick = [&](TObject*) { log.push_back("click"); };
  label->OnDblClick = [&](TObject*) { log.push_back("dbl"); };
  label->UserDblClick(5, 6);
  EXPECT_EQ(log, (std::vector<std::string>{"down 5,6", "click", "up", "down2 5,6", "dbl", "up"}));
}

// Post queues the click to run inside ShowModal's loop. A button with a ModalResult ends that loop
// with its value after its OnClick has run, and the form is hidden afterwards.
TEST_F(ControlEvents, ButtonWithModalResultClosesItsModalForm) {
  auto* ok = Make<TButton>(form.get(), "Btn_OK");
  ok->ModalResult = IDOK;
  int clicks = 0;
  ok->OnClick = [&](TObject*) { ++clicks; };
  Application->Post([ok] { ok->UserClick(); });
  EXPECT_EQ(form->ShowModal(), IDOK);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(form->Visible.Get());
  // Nobody answering: a headless modal form is cancelled.
  EXPECT_EQ(form->ShowModal(), IDCANCEL);
}

}  // namespace

namespace {

// Tab moves through the tab stops in child order, into group boxes but never onto them, past hidden
// or disabled controls and those a form file takes off the tab order, and wraps around both ways.
TEST_F(ControlEvents, TabWalksTheTabStopsInChildOrder) {
  // The file name passed with the text is the one error messages report.
  LoadFormText(form.get(),
               "object Form_Test: TTestForm\n"
               "  object Panel1: TPanel\n"
               "    object Edit_A: TEdit\n    end\n"
               "    object Box: TGroupBox\n"
               "      object Radio_B: TRadioButton\n      end\n"
               "      object Radio_Off: TRadioButton\n        TabStop = False\n      end\n"
               "    end\n"
               "    object Btn_Hidden: TButton\n      Visible = False\n    end\n"
               "    object Btn_Disabled: TButton\n      Enabled = False\n    end\n"
               "    object Btn_Kept: TButton\n      TabStop = False\n    end\n"
               "    object Btn_C: TButton\n    end\n"
               "  end\n"
               "end\n",
               "Tab.hfm");
  auto* panel = form->Bind<TPanel>("Panel1");
  // Containers such as the panel and the group box load with TabStop false. A plain button is a
  // stop unless its file line says otherwise.
  EXPECT_FALSE(panel->TabStop.Get());
  EXPECT_FALSE(form->Bind<TGroupBox>("Box")->TabStop.Get());
  EXPECT_FALSE(form->Bind<TButton>("Btn_Kept")->TabStop.Get());
  EXPECT_TRUE(form->Bind<TButton>("Btn_C")->TabStop.Get());
  struct Case {
    const char* From;  // "" for no focused control
    bool Forward;
    const char* To;
  };
  // Traces: no start forward gives Edit_A, the first stop. Edit_A gives Radio_B inside Box.
  // Radio_B skips the hidden, disabled and kept buttons to reach Btn_C. Btn_C wraps to Edit_A.
  // Backward, no start gives the last stop Btn_C, Edit_A wraps to Btn_C, and Btn_C gives Radio_B.
  // Btn_Kept, not a stop itself, gives Edit_A rather than the Btn_C after it.
  for (const Case& c : {Case{"", true, "Edit_A"}, Case{"Edit_A", true, "Radio_B"}, Case{"Radio_B", true, "Btn_C"},
                        Case{"Btn_C", true, "Edit_A"}, Case{"", false, "Btn_C"}, Case{"Edit_A", false, "Btn_C"},
                        Case{"Btn_C", false, "Radio_B"}, Case{"Btn_Kept", true, "Edit_A"}}) {
    SCOPED_TRACE(std::string(c.From) + (c.Forward ? " forward" : " back"));
    // dynamic_cast yields nullptr if the named component is not a TWinControl.
    TWinControl* from = *c.From ? dynamic_cast<TWinControl*>(form->FindComponent(c.From)) : nullptr;
    TWinControl* to = panel->FindNextControl(from, c.Forward);
    // ASSERT leaves the whole test, so a null result never reaches the dereference below.
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(to->Name.Get(), c.To);
  }
  // Shown and enabled again, they are stops once more; the kept one stays off.
  form->Bind<TButton>("Btn_Hidden")->Visible = true;
  form->Bind<TButton>("Btn_Disabled")->Enabled = true;
  // Once shown again, Btn_Hidden is the next stop after Radio_B in child order.
  EXPECT_EQ(panel->FindNextControl(form->Bind<TRadioButton>("Radio_B"), true)->Name.Get(), "Btn_Hidden");
  // Btn_Kept, between Btn_Disabled and Btn_C, is still off the tab order.
  EXPECT_EQ(panel->FindNextControl(form->Bind<TButton>("Btn_Disabled"), true)->Name.Get(), "Btn_C");
  EXPECT_EQ(form->Bind<TPanel>("Panel1")->FindNextControl(nullptr, true)->Name.Get(), "Edit_A");
}

}  // namespace
