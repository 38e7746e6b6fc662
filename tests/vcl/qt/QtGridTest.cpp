// A string grid of a million cells on screen: a paint visits only the cells it shows (fixed and
// scrolled), and a click selects the cell under the pointer after scrolling.
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <set>
#include <vector>
#include <utility>

#include "QtFixture.h"
#include "vcl/Grids.h"

using namespace vcl;
using qttest::QtBackend;

TEST_F(QtBackend, LargeGridPaintsOnlyTheCellsOnScreenAndClicksHitTheScrolledCell) {
  auto* grid = Make<TStringGrid>(form, 10, 10, 400, 200);
  grid->ColCount = 514;
  grid->RowCount = 2049;
  grid->DefaultColWidth = 25;
  grid->DefaultRowHeight = 18;
  grid->SetColWidth(0, 40);
  grid->SetColWidth(1, 60);
  for (int r = 1; r < 2049; ++r)
    for (int c = 2; c < 514; ++c) grid->SetCell(c, r, "AB");
  std::set<std::pair<int, int>> drawn;
  grid->OnDrawCell = [&](TObject*, int c, int r, TRect, TGridDrawState) { drawn.insert({c, r}); };
  ShowForm();
  auto* view = qobject_cast<QAbstractScrollArea*>(W(grid));
  ASSERT_NE(view, nullptr);

  // Scrolled to the middle: the fixed column and row stay, with the cells beside them.
  view->horizontalScrollBar()->setValue(260 * 26);
  view->verticalScrollBar()->setValue(1000 * 19);
  drawn.clear();
  view->viewport()->repaint();
  ASSERT_FALSE(drawn.empty());
  EXPECT_LT(drawn.size(), 400u);  // a viewport of about 15 x 10 cells, not a million
  EXPECT_TRUE(drawn.count({0, 0}));
  EXPECT_TRUE(drawn.count({0, 1001}));
  EXPECT_TRUE(drawn.count({261, 0}));
  EXPECT_TRUE(drawn.count({261, 1001}));
  EXPECT_FALSE(drawn.count({2, 1}));
  EXPECT_FALSE(drawn.count({513, 2048}));

  // Column 261 starts at 40 + 1 + 60 + 1 + 259 * 26 = 6836, row 1001 at 18 + 1 + 1000 * 19 = 19019.
  const int x = 6836 - 260 * 26 + 5, y = 19019 - 1000 * 19 + 5;
  Click(view->viewport(), QPoint(x, y));
  EXPECT_EQ(grid->Col.Get(), 261);
  EXPECT_EQ(grid->Row.Get(), 1001);
}

// A program that keeps the cell its draw handler last drew selected, and acts on it in a double
// click, sees the cell the double click's press selected, even when no repaint ran in between.
TEST_F(QtBackend, DoubleClickSeesTheCellItsPressSelectedAsDrawn) {
  auto* grid = Make<TStringGrid>(form, 10, 10, 400, 200);
  grid->ColCount = 5;
  grid->RowCount = 6;
  grid->DefaultColWidth = 40;
  grid->DefaultRowHeight = 20;
  std::pair<int, int> lastDrawnSelected{-1, -1};
  std::vector<std::pair<int, int>> doubleClicked;
  grid->OnDrawCell = [&](TObject*, int c, int r, TRect, TGridDrawState s) {
    if (s & gdSelected) lastDrawnSelected = {c, r};
  };
  grid->OnDblClick = [&](TObject*) { doubleClicked.push_back(lastDrawnSelected); };
  ShowForm();
  auto* view = qobject_cast<QAbstractScrollArea*>(W(grid));
  ASSERT_NE(view, nullptr);
  const std::pair<int, int> cells[] = {{1, 3}, {3, 1}, {3, 1}, {2, 5}, {1, 1}};
  std::vector<std::pair<int, int>> expected;
  for (const auto& [c, r] : cells) {
    const TRect rect = grid->CellRect(c, r);
    DoubleClick(view->viewport(), QPoint(rect.Left + 5, rect.Top + 5));
    expected.push_back({c, r});
    EXPECT_EQ(grid->Col.Get(), c);
    EXPECT_EQ(grid->Row.Get(), r);
  }
  EXPECT_EQ(doubleClicked, expected);
}
