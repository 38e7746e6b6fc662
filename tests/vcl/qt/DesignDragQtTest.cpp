// A group panel dragged by its title label with real Qt mouse events: the widgets follow the panel,
// the page bounds hold, and a double-click hides it.
#include <QLabel>

#include "QtFixture.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

// The panel editing works on the component layer alone; this suite links only that layer and Qt,
// so it takes the editing code in directly.
#include "profiles/DesignMode.cpp"

using namespace vcl;
using qttest::QtBackend;

namespace {

class DesignDragQt : public QtBackend {
 protected:
  void SetUp() override {
    QtBackend::SetUp();
    page = Make<TScrollBox>(form, 0, 0, 480, 380);
    page->Name = "Scroll_Page1";
    panel = Make<TPanel>(page, 50, 50, 150, 100);
    panel->Name = "Group_Test";
    panel->Tag = 100;
    title = Make<TLabel>(panel, 6, 8, 120, 14);
    title->Caption = std::string("Test");
    body = Make<TLabel>(panel, 6, 40, 120, 14);
    state.DesignMode = 1;
    designer = new PanelDesigner(*form, state);
    ASSERT_EQ(designer->BindTitleLabels(), 1);
    ShowForm();
  }
  void Press(QPoint p) { Mouse(W(title), QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
  void Move(QPoint p) { Mouse(W(title), QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
  void Release(QPoint p) { Mouse(W(title), QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }

  MainState state;
  TScrollBox* page = nullptr;
  TPanel* panel = nullptr;
  TLabel* title = nullptr;
  TLabel* body = nullptr;
  PanelDesigner* designer = nullptr;
};

TEST_F(DesignDragQt, DragMovesThePanelAndItsWidget) {
  ASSERT_NE(W(title), nullptr);
  Press(QPoint(10, 5));
  Move(QPoint(40, 25));
  Pump();
  EXPECT_EQ(panel->Left, 80);
  EXPECT_EQ(panel->Top, 70);
  EXPECT_EQ(W(panel)->pos(), QPoint(80, 70));
  // Past the right bound (W - 50) the panel stays put across, yet still follows down.
  Move(QPoint(10 + 400, 5 + 10));
  Pump();
  EXPECT_EQ(panel->Left, 80);
  EXPECT_EQ(panel->Top, 80);
  Release(QPoint(10, 5));
  Move(QPoint(60, 60));
  Pump();
  EXPECT_EQ(W(panel)->pos(), QPoint(80, 80)) << "no drag after the release";
}

TEST_F(DesignDragQt, OutsideDesignModeAPressRaisesWithoutMoving) {
  auto* cover = Make<TPanel>(page, 60, 60, 100, 100);
  cover->BringToFront();
  Pump();
  state.DesignMode = 0;
  Press(QPoint(10, 5));
  Move(QPoint(40, 25));
  Release(QPoint(40, 25));
  Pump();
  EXPECT_EQ(W(panel)->pos(), QPoint(50, 50));
  EXPECT_EQ(page->Controls(page->ControlCount() - 1), panel);
}

TEST_F(DesignDragQt, DoubleClickOnTheTitleHidesThePanel) {
  DoubleClick(W(title), QPoint(10, 5));
  Pump();
  EXPECT_FALSE(panel->Visible.Get());
  EXPECT_EQ(panel->Height, 40);
  EXPECT_FALSE(W(panel)->isVisible());
  // A double-click on another label of the panel does nothing.
  designer->ShowPanel(*panel, panel->Tag);
  Pump();
  DoubleClick(W(body), QPoint(5, 5));
  Pump();
  EXPECT_TRUE(panel->Visible.Get());
}

}  // namespace
