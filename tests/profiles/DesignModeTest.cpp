// Editing the monitor pages by hand on the real window: dragging a group panel by its title label
// inside the page, hiding it by a double-click, and what the same mouse actions do outside design mode.
#include <string>
#include <vector>

#include "ProfilesFixture.h"
#include "profiles/DesignMode.h"
#include "profiles/GroupPanels.h"
#include "profiles/PopupMenu.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

using namespace vcl;

class DesignModeTest : public proftest::DesignModeWindowTest {
 protected:
  void SetUp() override {
    DesignModeWindowTest::SetUp();
    panel = form->Group_Version;
    Place(panel, form->Scroll_Page1, 100, 100);
    title = FindTitleLabel(*panel);
    ASSERT_NE(title, nullptr);
  }
  // The scroll box of the page shown, whose size bounds a drag.
  int W() const { return form->Scroll_Page1->Width; }
  int H() const { return form->Scroll_Page1->Height; }

  TPanel* panel = nullptr;
  TLabel* title = nullptr;
};

TEST_F(DesignModeTest, EveryGroupPanelTitleLabelCarriesTheEditingHandlers) {
  int panels = 0;
  for (const auto& entry : GroupPanelTable) {
    auto* p = dynamic_cast<TPanel*>(form->FindComponent(entry.Panel));
    ASSERT_NE(p, nullptr) << entry.Panel;
    TLabel* label = FindTitleLabel(*p);
    ASSERT_NE(label, nullptr) << entry.Panel;
    EXPECT_LT(label->Top, 30) << entry.Panel << ": the title sits at the panel's top";
    EXPECT_TRUE(label->OnMouseDown && label->OnMouseMove && label->OnMouseUp && label->OnDblClick) << entry.Panel;
    // Only the title edits the panel: its other labels stay plain.
    for (int i = 0; i < p->ControlCount(); ++i) {
      auto* other = dynamic_cast<TLabel*>(p->Controls(i));
      if (other && other != label) {
        EXPECT_FALSE(other->OnMouseDown) << other->Name.Get();
      }
    }
    ++panels;
  }
  EXPECT_EQ(panels, GroupPanelCount);
  // Only the first four pages report where the mouse is.
  for (TScrollBox* box : {form->Scroll_Page1, form->Scroll_Page2, form->Scroll_Page3, form->Scroll_Page4})
    EXPECT_TRUE(box->OnMouseMove) << box->Name.Get();
  for (TScrollBox* box : {form->Scroll_Page5, form->Scroll_Page6, form->Scroll_Page7})
    EXPECT_FALSE(box->OnMouseMove) << box->Name.Get();
}

struct DragCase {
  const char* what;
  int left, top;              // the panel before the move
  int x, y;                   // the move, in the title label (pressed at 10, 5)
  int wantLeft, wantTop;      // negative: relative to the page size (W + n, H + n)
};

TEST_F(DesignModeTest, DragKeepsEachAxisInsideThePageApart) {
  const int w = W(), h = H();
  auto at = [](int v, int size) { return v < 0 ? size + v : v; };
  const DragCase cases[] = {
      {"plain move", 100, 100, 40, 25, 130, 120},
      {"left to 0 refused, top follows", 10, 100, 0, 25, 10, 120},
      {"left negative refused", 10, 100, -20, 25, 10, 120},
      {"left to 1 taken", 10, 100, 1, 25, 1, 120},
      {"left to W-50 refused", -60, 100, 20, 25, -60, 120},
      {"left to W-51 taken", -60, 100, 19, 25, -51, 120},
      {"top to 0 refused, left follows", 100, 10, 40, -5, 130, 10},
      {"top to 1 taken", 100, 10, 40, -4, 130, 1},
      {"top to H-80 refused", 100, -90, 40, 15, 130, -90},
      {"top to H-81 taken", 100, -90, 40, 14, 130, -81},
      {"both refused", 10, 10, 0, -5, 10, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    panel->Left = at(c.left, w);
    panel->Top = at(c.top, h);
    title->MouseDown(mbLeft, ssLeft, 10, 5);
    title->MouseMove(ssLeft, c.x, c.y);
    EXPECT_EQ(panel->Left, at(c.wantLeft, w));
    EXPECT_EQ(panel->Top, at(c.wantTop, h));
    title->MouseUp(mbLeft, 0, c.x, c.y);
  }
}

TEST_F(DesignModeTest, EachMoveShiftsByTheDistanceFromThePressUntilRelease) {
  title->MouseDown(mbLeft, ssLeft, 10, 5);
  // The label moves with the panel, so a mouse held still over it keeps shifting the panel.
  title->MouseMove(ssLeft, 15, 8);
  title->MouseMove(ssLeft, 15, 8);
  EXPECT_EQ(panel->Left, 110);
  EXPECT_EQ(panel->Top, 106);
  title->MouseUp(mbLeft, 0, 15, 8);
  EXPECT_EQ(designer->Drag.DragStartX, 0);
  EXPECT_EQ(designer->Drag.DragStartY, 0);
  title->MouseMove(0, 50, 50);
  EXPECT_EQ(panel->Left, 110);
  EXPECT_EQ(panel->Top, 106);
}

TEST_F(DesignModeTest, PressAtTheLabelsOwnOriginStartsNoDrag) {
  title->MouseDown(mbLeft, ssLeft, 0, 0);
  title->MouseMove(ssLeft, 30, 30);
  EXPECT_EQ(panel->Left, 100);
  EXPECT_EQ(panel->Top, 100);
  // The next press elsewhere drags again.
  title->MouseDown(mbLeft, ssLeft, 1, 0);
  title->MouseMove(ssLeft, 31, 30);
  EXPECT_EQ(panel->Left, 130);
  EXPECT_EQ(panel->Top, 130);
}

TEST_F(DesignModeTest, BoundsComeFromThePageShown) {
  // A small third page: its size bounds the drag while its tab is shown, whatever page 1 measures.
  form->PageControl->SetActivePageIndex(2);
  form->Scroll_Page3->Align = alNone;  // a fixed size, whatever the sheet measures
  form->Scroll_Page3->Width = 300;
  form->Scroll_Page3->Height = 200;
  Place(panel, form->Scroll_Page3, 100, 100);
  ASSERT_EQ(form->PageControl->TabIndex(), 2);
  ASSERT_EQ(form->Scroll_Page3->Width, 300);
  title->MouseDown(mbLeft, ssLeft, 10, 5);
  title->MouseMove(ssLeft, 10 + 150, 5 + 20);  // left 250 = W - 50: refused; top 120 = H - 80: refused
  EXPECT_EQ(panel->Left, 100);
  EXPECT_EQ(panel->Top, 100);
  title->MouseMove(ssLeft, 10 + 149, 5 + 19);
  EXPECT_EQ(panel->Left, 249);
  EXPECT_EQ(panel->Top, 119);
}

TEST_F(DesignModeTest, OutsideDesignModeAPressOnlyRaisesThePanel) {
  form->DesignMode = 0;
  TPanel* other = form->Group_Status;
  Place(other, form->Scroll_Page1, 120, 120);
  other->BringToFront();
  ASSERT_EQ(form->Scroll_Page1->Controls(form->Scroll_Page1->ControlCount() - 1), other);
  title->MouseDown(mbLeft, ssLeft, 10, 5);
  EXPECT_EQ(form->Scroll_Page1->Controls(form->Scroll_Page1->ControlCount() - 1), panel) << "raised";
  title->MouseMove(ssLeft, 60, 60);
  EXPECT_EQ(panel->Left, 100);
  EXPECT_EQ(panel->Top, 100);
  title->MouseUp(mbLeft, 0, 60, 60);
  title->UserDblClick(10, 5);
  EXPECT_TRUE(panel->Visible.Get());
  EXPECT_EQ(panel->Height, panel->Tag);
  // Any button raises: a right press too.
  other->BringToFront();
  FindTitleLabel(*panel)->MouseDown(mbRight, ssRight, 3, 3);
  EXPECT_EQ(form->Scroll_Page1->Controls(form->Scroll_Page1->ControlCount() - 1), panel);
}

TEST_F(DesignModeTest, DoubleClickCollapsesAndHidesWherePanelStands) {
  title->UserDblClick(10, 5);
  EXPECT_EQ(panel->Height, 40);
  EXPECT_FALSE(panel->Visible.Get());
  EXPECT_EQ(panel->Parent.Get(), form->Scroll_Page1);
  EXPECT_EQ(panel->Left, 100);
  EXPECT_EQ(panel->Top, 100);
  EXPECT_EQ(designer->Drag.DragStartX, 0);
  EXPECT_EQ(designer->Drag.DragStartY, 0);
}

TEST_F(DesignModeTest, OnlyTheFirstFourPagesRecordTheMouse) {
  form->Scroll_Page3->MouseMove(0, 321, 123);
  EXPECT_EQ(designer->Drag.LastMouseX, 321);
  EXPECT_EQ(designer->Drag.LastMouseY, 123);
  form->Scroll_Page5->MouseMove(0, 5, 6);
  form->Scroll_Page7->MouseMove(0, 7, 8);
  EXPECT_EQ(designer->Drag.LastMouseX, 321);
  EXPECT_EQ(designer->Drag.LastMouseY, 123);
  form->Scroll_Page4->MouseMove(0, 44, 55);
  EXPECT_EQ(designer->Drag.LastMouseX, 44);
  EXPECT_EQ(designer->Drag.LastMouseY, 55);
}

TEST_F(DesignModeTest, ShownPanelGoesToTheLastMousePositionOnThePageShown) {
  title->UserDblClick(10, 5);
  form->Scroll_Page2->MouseMove(0, 210, 77);
  for (int tab = 0; tab < 7; ++tab) {
    SCOPED_TRACE(tab);
    form->PageControl->SetActivePageIndex(tab);
    designer->BeginPanelDrag(3, 3);
    designer->ShowPanel(*panel, panel->Tag);
    EXPECT_TRUE(panel->Visible.Get());
    EXPECT_EQ(panel->Height, panel->Tag);
    EXPECT_EQ(panel->Left, 210);
    EXPECT_EQ(panel->Top, 77);
    EXPECT_EQ(panel->Parent.Get(), form->FindComponent("Scroll_Page" + std::to_string(tab + 1)));
    EXPECT_EQ(designer->Drag.DragStartX, 0);
  }
}

TEST_F(DesignModeTest, ShownPanelGoesToTheAutoIdPageWhileItsTabIsShown) {
  form->Scroll_Page1->MouseMove(0, 12, 34);
  form->Tab_AutoID->TabVisible = true;
  designer->ShowPanel(*panel, panel->Tag);
  EXPECT_EQ(panel->Parent.Get(), form->Scroll_AutoID);
  EXPECT_EQ(panel->Left, 12);
  EXPECT_EQ(panel->Top, 34);
}

// The auto-ID page's maximum-power box is edited by its title label like a group panel.
TEST(DesignModeAutoId, MaxPowerBoxTitleHidesTheBoxInDesignMode) {
  proftest::TProfileForm form(nullptr);
  auto* pages = new TPageControl(&form);
  pages->Name = "PageControl";
  pages->Parent = &form;
  auto* box = new TPanel(&form);
  box->Name = "Group_AutoID_MaxApparentPow";
  box->Parent = &form;
  box->SetBounds(20, 30, 300, 120);
  auto* caption = new TLabel(&form);
  caption->Parent = box;
  caption->Top = 6;
  caption->Caption = std::string("Max. Apparent Power Setting");
  auto* lower = new TLabel(&form);
  lower->Parent = box;
  lower->Top = 40;
  MainState state;
  auto* designer = new PanelDesigner(form, state);  // owned by the form
  EXPECT_EQ(designer->BindTitleLabels(), 1);
  EXPECT_FALSE(lower->OnDblClick);
  caption->UserDblClick(5, 5);
  EXPECT_TRUE(box->Visible.Get()) << "outside design mode";
  state.DesignMode = 1;
  caption->UserDblClick(5, 5);
  EXPECT_FALSE(box->Visible.Get());
  EXPECT_EQ(box->Height, 40);
  EXPECT_EQ(box->Left, 20);
  EXPECT_EQ(box->Top, 30);
}

}  // namespace
