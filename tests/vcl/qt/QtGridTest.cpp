// A string grid of a million cells on screen: a paint visits only the cells it shows (fixed and
// scrolled), and a click selects the cell under the pointer after scrolling.
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <set>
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
