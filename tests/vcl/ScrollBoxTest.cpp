// Scroll boxes: scroll positions move the children, mouse moves report client positions.
#include "VclFixture.h"
#include "vcl/ExtCtrls.h"

#include <algorithm>
#include <limits>
#include <string>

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

// Children placed near the ends of the int range (a layout file may say so) give a range that stops
// at the largest int instead of wrapping, and scrolling moves them without wrapping either.
TEST_F(ScrollBox, FarOutChildrenSaturateTheRange) {
  struct Case {
    int Left, Top;
    int HorzRange, VertRange;
  };
  const int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  const Case cases[] = {
      {kMax - 10, kMax - 5, kMax, kMax},
      {kMax, 0, kMax, 10},
      {kMin, kMin, 0, 0},
      {100, 200, 110, 210},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Left) + "," + std::to_string(c.Top));
    auto* page = Make<TScrollBox>(form.get());
    page->SetBounds(0, 0, 100, 100);
    auto* panel = Make<TPanel>(page);
    panel->SetBounds(c.Left, c.Top, 10, 10);
    auto* far = Make<TPanel>(page);
    far->SetBounds(kMin + 1, kMin + 1, 10, 10);  // scrolling moves it further down
    EXPECT_EQ(page->HorzScrollBar->Range(), c.HorzRange);
    EXPECT_EQ(page->VertScrollBar->Range(), c.VertRange);
    page->HorzScrollBar->SetPosition(kMax);
    page->VertScrollBar->SetPosition(kMax);
    EXPECT_EQ(page->HorzScrollBar->Position(), std::max(0, c.HorzRange - 100));
    EXPECT_EQ(far->Left.Get(), c.HorzRange > 100 ? kMin : kMin + 1);
    page->HorzScrollBar->SetPosition(0);
    page->VertScrollBar->SetPosition(0);
    EXPECT_EQ(panel->Left.Get(), c.Left);
  }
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
