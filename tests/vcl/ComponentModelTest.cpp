// Ownership, names, class names, parents and geometry of components.
#include <string>
#include <vector>

#include "VclFixture.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

using namespace vcl;
using vcltest::TGroupPanel;
using vcltest::VclTest;

namespace {

using ComponentModel = VclTest;

// The form counts every component made here, whatever first argument Make got (the form, a panel,
// a group or nullptr). The count and order follow the calls to Make.
TEST_F(ComponentModel, ComponentsWalkInCreationOrderWithExactClassNames) {
  auto* panel = Make<TPanel>(form.get(), "Group_Version");
  auto* label = Make<TLabel>(panel, "Label_DSP_Rev");
  auto* sub = Make<TGroupPanel>(form.get(), "Group_Sub");
  // Even with no parent given, the timer appears in the form's list at index 3.
  auto* timer = Make<TTimer>(nullptr, "Timer_Wait");
  auto* edit = Make<TEdit>(sub, "Edit_UHighOFF");

  ASSERT_EQ(form->ComponentCount(), 5);
  const std::vector<TComponent*> expected{panel, label, sub, timer, edit};
  const std::vector<std::string> classes{"TPanel", "TLabel", "TGroupPanel", "TTimer", "TEdit"};
  int panels = 0;
  for (int i = 0; i < form->ComponentCount(); ++i) {
    EXPECT_EQ(form->Components(i), expected[static_cast<size_t>(i)]);
    // ClassName gives the exact runtime class, so Group_Sub reports "TGroupPanel".
    EXPECT_STREQ(form->Components(i)->ClassName(), classes[static_cast<size_t>(i)].c_str());
    // The class-name walk of the layouts: a subclass of TPanel is not a "TPanel".
    if (std::string(form->Components(i)->ClassName()) == "TPanel") ++panels;
  }
  // Only Group_Version is counted: Group_Sub is skipped, though Bind shows it is a TPanel.
  EXPECT_EQ(panels, 1);
  EXPECT_TRUE(sub->ClassNameIs("TGroupPanel"));
  EXPECT_FALSE(sub->ClassNameIs("TPanel"));
}

TEST_F(ComponentModel, NamesAreFoundWithoutRegardToCaseAndMustBeUnique) {
  auto* panel = Make<TPanel>(form.get(), "Group_Version");
  // A lowercase spelling still finds the panel.
  EXPECT_EQ(form->FindComponent("group_version"), panel);
  EXPECT_EQ(form->FindComponent("Group_Other"), nullptr);
  auto* other = Make<TPanel>(form.get(), "Group_Other");
  // The new name clashes because names are compared without regard to case.
  EXPECT_THROW(other->Name = "GROUP_VERSION", Exception);
  EXPECT_EQ(other->Name.Get(), "Group_Other");  // a refused name leaves the old one
  other->Name = "Group_Renamed";
  EXPECT_EQ(form->FindComponent("Group_Other"), nullptr);
  EXPECT_EQ(form->FindComponent("Group_Renamed"), other);
  // Deleting removes the component from its owner's list, which leaves only the panel.
  delete other;
  EXPECT_EQ(form->FindComponent("Group_Renamed"), nullptr);
  EXPECT_EQ(form->ComponentCount(), 1);
}

TEST_F(ComponentModel, BindChecksNameAndClass) {
  Make<TPanel>(form.get(), "Group_Version");
  Make<TGroupPanel>(form.get(), "Group_Sub");
  // Bind looks up by name, then checks the type.
  EXPECT_NE(form->Bind<TPanel>("Group_Version"), nullptr);
  EXPECT_NE(form->Bind<TPanel>("Group_Sub"), nullptr);  // a subclass binds to its base type
  // The name is found but the class does not match, so Bind throws. A missing name throws too.
  EXPECT_THROW(form->Bind<TLabel>("Group_Version"), Exception);
  EXPECT_THROW(form->Bind<TPanel>("Group_Missing"), Exception);
}

TEST_F(ComponentModel, ReparentingKeepsClientPositionAndMovesBetweenContainers) {
  auto* page1 = Make<TScrollBox>(form.get(), "Scroll_Page1");
  auto* page2 = Make<TScrollBox>(form.get(), "Scroll_Page2");
  auto* group = Make<TPanel>(page1, "Group_Status");
  // The arguments are left, top, width, height; Tag holds 150 so the height can be compared after
  // the move.
  group->SetBounds(30, 40, 200, 150);
  group->Tag = 150;
  ASSERT_EQ(page1->ControlCount(), 1);

  // Assigning Parent takes the group out of page1's controls and adds it to page2's.
  group->Parent = page2;
  EXPECT_EQ(group->Parent.Get(), page2);
  EXPECT_EQ(page1->ControlCount(), 0);
  ASSERT_EQ(page2->ControlCount(), 1);
  EXPECT_EQ(page2->Controls(0), group);
  EXPECT_EQ(group->Left.Get(), 30);
  EXPECT_EQ(group->Top.Get(), 40);
  EXPECT_EQ(group->Height.Get(), group->Tag.Get());

  group->Parent = nullptr;
  EXPECT_EQ(page2->ControlCount(), 0);
  // A control cannot be its own parent. The throw leaves Parent at nullptr.
  EXPECT_THROW(group->Parent = static_cast<TWinControl*>(group), Exception);
  EXPECT_EQ(group->Parent.Get(), nullptr);
}

TEST_F(ComponentModel, BringToFrontAndSendToBackReorderSiblings) {
  auto* page = Make<TScrollBox>(form.get());
  auto* a = Make<TPanel>(page, "A");
  auto* b = Make<TPanel>(page, "B");
  auto* c = Make<TPanel>(page, "C");
  // BringToFront moves a to the end, so a, b, c becomes b, c, a. SendToBack below then makes it c,
  // b, a.
  a->BringToFront();
  EXPECT_EQ(page->Controls(0), b);
  EXPECT_EQ(page->Controls(1), c);
  EXPECT_EQ(page->Controls(2), a);
  c->SendToBack();
  EXPECT_EQ(page->Controls(0), c);
  EXPECT_EQ(page->Controls(2), a);
  // The owner's order is the creation order whatever the z-order.
  EXPECT_EQ(form->Components(0), page);
  // Panel a stays at index 1 despite the reordering.
  EXPECT_EQ(form->Components(1), a);
}

TEST_F(ComponentModel, VisibilityEnabledAndShowing) {
  auto* page = Make<TScrollBox>(form.get());
  auto* group = Make<TPanel>(page);
  auto* label = Make<TLabel>(group);
  // Showing needs the control and each parent up to the form to be visible.
  form->Visible = true;
  EXPECT_TRUE(label->Showing());
  // Hiding the group leaves the label's own Visible true, but the label stops showing.
  group->Visible = false;
  EXPECT_TRUE(label->Visible.Get());
  EXPECT_FALSE(label->Showing());
  group->Visible = true;
  EXPECT_TRUE(label->Showing());
  label->Enabled = false;
  EXPECT_FALSE(label->Enabled.Get());
}

TEST_F(ComponentModel, FontColourKeepsTheExactValue) {
  auto* label = Make<TLabel>(form.get(), "Label_UHighOFF");
  EXPECT_EQ(label->Font->Color.Get(), clWindowText);
  label->Font->Color = clRed;
  // Colours keep the exact value: clRed has red in the low byte, and clBlue below has blue in the
  // third byte.
  EXPECT_EQ(label->Font->Color.Get(), static_cast<TColor>(0x0000FF));
  label->Font->Color = clBlue;
  EXPECT_EQ(label->Font->Color.Get(), static_cast<TColor>(0xFF0000));
  // clNavy is a different value from clBlue.
  EXPECT_NE(label->Font->Color.Get(), clNavy);
  label->Font->Color = RGB(0, 0, 254);
  EXPECT_NE(label->Font->Color.Get(), clBlue);  // almost blue is not blue
  label->Font->Style = fsBold;
  // Style is a set, and fsBold becomes the one-element set.
  EXPECT_EQ(label->Font->Style.Get(), static_cast<TFontStyles>(fsBold));
}

TEST_F(ComponentModel, AlignedChildrenFillTheirParent) {
  auto* top = Make<TPanel>(form.get(), "Group_Top");
  auto* left = Make<TPanel>(form.get(), "Panel_LeftDown");
  auto* client = Make<TPageControl>(form.get(), "PageControl");
  auto* status = Make<TStatusBar>(form.get(), "StatusBar");
  form->SetClientSize(1106, 741);
  top->Height = 75;
  top->Align = alTop;
  left->Width = 140;
  left->Align = alLeft;
  client->Align = alClient;
  // The status bar is bottom-aligned without being set.
  EXPECT_EQ(status->Align.Get(), alBottom);
  EXPECT_EQ(top->Width.Get(), 1106);
  // The status bar sits at the bottom and the top panel takes the first 75 rows. The left panel
  // fills the height between them, and the page control takes 1106 - 140 = 966 columns.
  EXPECT_EQ(status->Top.Get(), 741 - status->Height);
  EXPECT_EQ(left->Top.Get(), 75);
  EXPECT_EQ(left->Height.Get(), 741 - 75 - status->Height);
  EXPECT_EQ(client->Left.Get(), 140);
  EXPECT_EQ(client->Width.Get(), 1106 - 140);
  // Retracting the left panel gives the page control the room.
  left->Width = 5;
  EXPECT_EQ(client->Left.Get(), 5);
  // 1106 - 5 = 1101.
  EXPECT_EQ(client->Width.Get(), 1101);
}

TEST_F(ComponentModel, DestroyingAContainerOrphansChildrenOwnedElsewhere) {
  auto* panel = Make<TPanel>(form.get(), "Group_A");
  auto* label = Make<TLabel>(panel, "Label_A");
  auto* edit = Make<TEdit>(panel, "Edit_A");
  // SetFocus makes the edit the form's ActiveControl.
  edit->SetFocus();
  EXPECT_EQ(form->ActiveControl.Get(), edit);
  delete edit;  // the focused control goes: the form forgets it
  EXPECT_EQ(form->ActiveControl.Get(), nullptr);
  // Freeing the panel clears the label's Parent, but the form still owns the label, so the count
  // is 1.
  delete panel;
  EXPECT_EQ(label->Parent.Get(), nullptr);
  EXPECT_EQ(form->ComponentCount(), 1);
  EXPECT_EQ(form->Components(0), label);
}

TEST_F(ComponentModel, StringListBasics) {
  TStringList l;
  int changes = 0;
  // Two Adds and one SetText fire OnChange three times; the failing Delete and Insert throw
  // without firing it.
  l.OnChange = [&] { ++changes; };
  l.Add("COM3");
  l.Add("com10");
  EXPECT_EQ(l.IndexOf("COM10"), 1);  // compared without regard to case
  EXPECT_EQ(l.IndexOf("COM4"), -1);
  // Both CRLF and LF split lines.
  l.SetText("a\r\nb\nc");
  EXPECT_EQ(l.Count(), 3);
  EXPECT_EQ(l[1], "b");
  // Text() joins the lines with LF and ends with a trailing LF.
  EXPECT_EQ(l.Text(), "a\nb\nc\n");
  // With three items, index 3 is out of range.
  EXPECT_THROW(l.Delete(3), Exception);
  EXPECT_THROW(l.Insert(-1, "x"), Exception);
  EXPECT_EQ(changes, 3);
}

}  // namespace
