// Scroll boxes: scroll positions move the children, mouse moves report client positions.
#include "VclFixture.h"
#include "vcl/ExtCtrls.h"

using namespace vcl;
using vcltest::VclTest;

namespace {

using ScrollBox = VclTest;

TEST_F(ScrollBox, ScrollPositionsShiftChildrenAndResetRestoresThem) {
  auto* page = Make<TScrollBox>(form.get(), "Scroll_Page1");
  page->SetBounds(0, 0, 400, 300);
  auto* a = Make<TPanel>(page, "Group_A");
  a->SetBounds(10, 20, 300, 150);
  auto* far = Make<TPanel>(page, "Group_Far");
  far->SetBounds(600, 700, 200, 100);  // content 800 x 800

  page->VertScrollBar->SetPosition(250);
  page->HorzScrollBar->SetPosition(100);
  EXPECT_EQ(page->VertScrollBar->Position(), 250);
  EXPECT_EQ(a->Top.Get(), 20 - 250);
  EXPECT_EQ(a->Left.Get(), 10 - 100);
  EXPECT_EQ(far->Top.Get(), 700 - 250);

  // Beyond the content the position stops at the last page.
  page->VertScrollBar->SetPosition(5000);
  EXPECT_EQ(page->VertScrollBar->Position(), 800 - 300);
  page->VertScrollBar->SetPosition(-7);
  EXPECT_EQ(page->VertScrollBar->Position(), 0);

  // A panel placed while scrolled keeps its Left/Top as positions in the visible area.
  auto* moved = Make<TPanel>(form.get(), "Group_Moved");
  moved->SetBounds(50, 60, 100, 100);
  moved->Parent = page;
  EXPECT_EQ(moved->Left.Get(), 50);
  page->HorzScrollBar->SetPosition(0);
  page->VertScrollBar->SetPosition(0);
  EXPECT_EQ(a->Left.Get(), 10);
  EXPECT_EQ(a->Top.Get(), 20);
  EXPECT_EQ(moved->Left.Get(), 150);  // at page position 150 in the unscrolled page
}

TEST_F(ScrollBox, HiddenChildrenMoveButDoNotCountForTheRange) {
  auto* page = Make<TScrollBox>(form.get());
  page->SetBounds(0, 0, 100, 100);
  auto* hidden = Make<TPanel>(page);
  hidden->SetBounds(0, 500, 10, 10);
  hidden->Visible = false;
  auto* shown = Make<TPanel>(page);
  shown->SetBounds(0, 150, 10, 10);
  page->VertScrollBar->SetPosition(1000);
  EXPECT_EQ(page->VertScrollBar->Position(), 60);
  EXPECT_EQ(hidden->Top.Get(), 440);
}

TEST_F(ScrollBox, MouseMovesReachTheHandler) {
  auto* page = Make<TScrollBox>(form.get(), "Scroll_Page2");
  int lastX = -1, lastY = -1;
  page->OnMouseMove = [&](TObject* sender, TShiftState, int x, int y) {
    EXPECT_EQ(sender, page);
    lastX = x;
    lastY = y;
  };
  Application->Post([page] { page->MouseMove(0, 120, 45); });
  EXPECT_EQ(lastX, -1);  // posted input waits for the pump
  Application->ProcessMessages();
  EXPECT_EQ(lastX, 120);
  EXPECT_EQ(lastY, 45);
}

}  // namespace
