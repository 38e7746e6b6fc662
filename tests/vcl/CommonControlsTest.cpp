// String grid, rich edit, page control, tree view, status bar and progress bar.
#include <string>
#include <vector>

#include "VclFixture.h"
#include "vcl/ComCtrls.h"
#include "vcl/Grids.h"

using namespace vcl;
using vcltest::VclTest;

namespace {

using StringGrid = VclTest;
using RichEdit = VclTest;
using PageControl = VclTest;
using TreeView = VclTest;
using StatusBar = VclTest;
using ProgressBar = VclTest;

TEST_F(StringGrid, CellsExistBeyondTheCountsAndSurviveCountChanges) {
  auto* grid = Make<TStringGrid>(form.get(), "Grid_HEX");
  grid->ColCount = 514;
  grid->RowCount = 2;
  // A partial last row is written past the row count and stays readable there.
  grid->Cells[2][5] = "AB";
  grid->Cells[600][1] = "far";
  EXPECT_EQ(grid->Cells[2][5].str(), "AB");
  EXPECT_EQ(grid->Cells[600][1].str(), "far");
  EXPECT_EQ(grid->Cells[3][5].str(), "");
  EXPECT_EQ(grid->Cells[0][1000].str(), "");
  grid->RowCount = 5;  // the row after the last reads blank in its first columns
  EXPECT_EQ(grid->Cells[0][5].str(), "");
  EXPECT_EQ(grid->Cells[2][5].str(), "AB");
  grid->RowCount = 1;
  grid->RowCount = 6;
  EXPECT_EQ(grid->Cells[2][5].str(), "AB");
  grid->RowCount = 0;  // a grid keeps one row
  EXPECT_EQ(grid->RowCount.Get(), 1);
  EXPECT_THROW(grid->Cells[-1][0] = "x", Exception);
  grid->ClearRow(5);
  EXPECT_EQ(grid->Cells[2][5].str(), "");
  grid->Cells[1][1] = grid->Cells[600][1];
  EXPECT_TRUE(grid->Cells[1][1] == "far");
  grid->ClearCells();
  EXPECT_EQ(grid->Cells[1][1].str(), "");
}

TEST_F(StringGrid, FindRowByKeyWalksRowsWithinTheCount) {
  auto* grid = Make<TStringGrid>(form.get(), "Grid_MultiLang");
  grid->RowCount = 3;
  grid->Cells[0][0] = "Key";
  grid->Cells[0][1] = "Sync Clock";
  grid->Cells[0][2] = "Firmware";
  grid->Cells[0][3] = "Beyond";
  auto find = [&](const std::string& key) {
    for (int r = 1; r < grid->RowCount; ++r)
      if (grid->Cells[0][r] == key) return r;
    return 0;
  };
  EXPECT_EQ(find("Firmware"), 2);
  EXPECT_EQ(find("Beyond"), 0);
  EXPECT_EQ(find("Key"), 0);
}

TEST_F(StringGrid, SelectingAndDrawingCells) {
  auto* grid = Make<TStringGrid>(form.get(), "Grid_Dev");
  grid->ColCount = 11;
  grid->RowCount = 4;
  grid->DefaultRowHeight = 28;
  grid->SetColWidth(0, 40);
  std::vector<std::string> drawn;
  grid->OnDrawCell = [&](TObject*, int c, int r, TRect rect, TGridDrawState s) {
    drawn.push_back(std::to_string(c) + "," + std::to_string(r) + (s & gdFixed ? " fixed" : "") +
                    (s & gdSelected ? " selected" : "") + " @" + std::to_string(rect.Left) + "," + std::to_string(rect.Top));
  };
  bool allow = false;
  grid->OnSelectCell = [&](TObject*, int, int, bool& can) { can = allow; };
  int clicks = 0;
  grid->OnClick = [&](TObject*) { ++clicks; };
  grid->SelectCell(1, 2);
  EXPECT_EQ(grid->Col.Get(), 1);  // refused
  EXPECT_EQ(grid->Row.Get(), 1);
  allow = true;
  grid->SelectCell(1, 2);
  grid->SelectCell(0, 2);  // fixed cells cannot be selected
  EXPECT_EQ(grid->Col.Get(), 1);
  EXPECT_EQ(grid->Row.Get(), 2);
  EXPECT_EQ(clicks, 1);
  grid->DrawCell(1, 2);
  grid->DrawCell(0, 0);
  grid->DrawCell(2, 2);
  EXPECT_EQ(drawn, (std::vector<std::string>{"1,2 selected @41,58", "0,0 fixed @0,0", "2,2 @106,58"}));
  // Drawing goes to a canvas of the grid's size.
  grid->Canvas()->Brush.Color = clRed;
  grid->Canvas()->FillRect(grid->CellRect(1, 1));
  EXPECT_EQ(static_cast<TColor>(grid->Canvas()->Pixels[41][29]), clRed);
}

// As the library draws a cell by default before its OnDrawCell, the cell is filled in its look
// (fixed, selected or plain) and that brush is current when the handler runs.
TEST_F(StringGrid, DefaultDrawingFillsTheCellBeforeTheHandler) {
  auto* grid = Make<TStringGrid>(form.get(), "Grid_Fill");
  grid->ColCount = 3;
  grid->RowCount = 3;
  grid->Color = clWhite;
  grid->FixedColor = clSilver;
  grid->SelectCell(1, 1);
  TColor brushSeen = 0;
  grid->OnDrawCell = [&](TObject*, int, int, TRect, TGridDrawState) { brushSeen = grid->Canvas()->Brush.Color; };
  struct Case {
    int Col, Row;
    TColor Fill;
  };
  for (const Case& c : {Case{0, 0, clSilver}, Case{1, 1, clHighlight}, Case{2, 2, clWhite}}) {
    grid->Canvas()->Brush.Color = clRed;
    grid->Canvas()->FillRect(grid->CellRect(c.Col, c.Row));
    grid->DrawCell(c.Col, c.Row);
    const TRect r = grid->CellRect(c.Col, c.Row);
    EXPECT_EQ(static_cast<TColor>(grid->Canvas()->Pixels[r.Left + 1][r.Top + 1]), ColorToRGB(c.Fill)) << c.Col;
    EXPECT_EQ(brushSeen, c.Fill) << c.Col;
  }
}

TEST_F(RichEdit, LinesKeepTheColourTheyWereAddedIn) {
  auto* log = Make<TRichEdit>(form.get(), "List_UpgradeEvent");
  log->Lines->Add("plain");
  const TColor before = log->SelAttributes.Color;
  log->SelAttributes.Color = clRed;
  log->Lines->Add("red");
  log->SelAttributes.Color = before;
  log->Lines->Add("plain again");
  ASSERT_EQ(log->Lines->Count(), 3);
  EXPECT_EQ(log->Lines->LineColor(0), clWindowText);
  EXPECT_EQ(log->Lines->LineColor(1), clRed);
  EXPECT_EQ(log->Lines->LineColor(2), clWindowText);
  EXPECT_EQ((*log->Lines)[1], "red");
  log->Lines->Clear();
  EXPECT_EQ(log->Lines->Count(), 0);
}

TEST_F(RichEdit, ScrollToTheEndIsPostedAndRunsWhenMessagesArePumped) {
  auto* log = Make<TRichEdit>(form.get(), "List_Event");
  for (int i = 0; i < 30; ++i) log->Lines->Add("line " + std::to_string(i));
  log->PostScrollToEnd();
  EXPECT_EQ(log->ScrolledToLine(), 0);
  Application->ProcessMessages();
  EXPECT_EQ(log->ScrolledToLine(), 29);

  // A scroll still queued for a log view that is freed meanwhile does nothing.
  log->PostScrollToEnd();
  delete log;
  Application->ProcessMessages();
}

TEST_F(PageControl, TabIndexCountsVisibleTabsOnly) {
  auto* pc = Make<TPageControl>(form.get(), "PageControl");
  std::vector<TTabSheet*> sheets;
  for (int i = 1; i <= 7; ++i) {
    auto* s = new TTabSheet(form.get());
    s->Name = "TabSheet" + std::to_string(i);
    s->PageControl = pc;
    sheets.push_back(s);
  }
  ASSERT_EQ(pc->PageCount(), 7);
  EXPECT_EQ(sheets[3]->Parent.Get(), pc);
  EXPECT_EQ(sheets[3]->PageIndex(), 3);
  EXPECT_EQ(pc->ActivePage.Get(), sheets[0]);  // the first sheet becomes active
  EXPECT_TRUE(sheets[0]->Visible.Get());
  EXPECT_FALSE(sheets[1]->Visible.Get());

  // Outside design mode: Main, Config, Ctrl visible; the rest hidden.
  for (int i = 3; i < 7; ++i) sheets[static_cast<size_t>(i)]->TabVisible = false;
  pc->ActivePage = sheets[2];
  EXPECT_EQ(pc->TabIndex(), 2);
  EXPECT_EQ(pc->ActivePageIndex(), 2);
  EXPECT_TRUE(sheets[2]->Visible.Get());
  EXPECT_FALSE(sheets[0]->Visible.Get());

  sheets[1]->TabVisible = false;  // "HideTab": Config hidden, Ctrl is now tab 1
  EXPECT_EQ(pc->TabIndex(), 1);
  EXPECT_EQ(pc->VisibleTab(1), sheets[2]);
  EXPECT_EQ(pc->VisibleTab(2), nullptr);

  // A sheet shown while its tab is hidden has no tab index.
  pc->ActivePage = sheets[5];
  EXPECT_EQ(pc->TabIndex(), -1);
  EXPECT_EQ(pc->ActivePageIndex(), 5);
}

TEST_F(PageControl, HidingTheActiveTabMovesToTheNeighbourAndUserTabChoice) {
  auto* pc = Make<TPageControl>(form.get(), "PageControl");
  std::vector<TTabSheet*> s;
  for (int i = 0; i < 4; ++i) s.push_back(Make<TTabSheet>(pc));  // placing by Parent joins the pages too
  ASSERT_EQ(pc->PageCount(), 4);
  pc->ActivePage = s[1];
  s[1]->TabVisible = false;
  EXPECT_EQ(pc->ActivePage.Get(), s[2]);  // same place among the visible tabs
  s[3]->TabVisible = false;
  pc->ActivePage = s[2];
  s[2]->TabVisible = false;
  EXPECT_EQ(pc->ActivePage.Get(), s[0]);  // no tab further right: the last visible one
  s[0]->TabVisible = false;
  EXPECT_EQ(pc->ActivePage.Get(), nullptr);
  s[3]->TabVisible = true;
  EXPECT_EQ(pc->ActivePage.Get(), s[3]);

  for (auto* sh : s) sh->TabVisible = true;
  std::vector<std::string> log;
  bool allow = true;
  pc->OnChanging = [&](TObject*, bool& a) { log.push_back("changing " + std::to_string(pc->TabIndex())); a = allow; };
  pc->OnChange = [&](TObject*) { log.push_back("change " + std::to_string(pc->TabIndex())); };
  pc->SelectTab(1);
  allow = false;
  pc->SelectTab(2);
  pc->SelectTab(1);  // the active tab: nothing
  pc->ActivePage = s[0];  // from code: no events
  EXPECT_EQ(log, (std::vector<std::string>{"changing 3", "change 1", "changing 1"}));
}

TEST_F(PageControl, SheetsAndPageControlMayGoInEitherOrder) {
  auto* pc = Make<TPageControl>(form.get());
  auto* a = Make<TTabSheet>(pc);
  auto* b = Make<TTabSheet>(pc);
  pc->ActivePage = b;
  delete b;
  EXPECT_EQ(pc->PageCount(), 1);
  EXPECT_EQ(pc->ActivePage.Get(), a);
  delete pc;  // the sheet outlives it as an orphan
  EXPECT_EQ(a->PageControl.Get(), nullptr);
  EXPECT_EQ(a->Parent.Get(), nullptr);
  EXPECT_EQ(a->PageIndex(), -1);
}

TEST_F(TreeView, NodesInDisplayOrderAndDeletingFromTheLast) {
  auto* tree = Make<TTreeView>(form.get(), "TreeView");
  TTreeNode* root = tree->Items->Add(nullptr, "Inverters");
  for (int id : {3, 17, 254}) {
    char text[16];
    std::snprintf(text, sizeof text, "ID:%03d", id);
    TTreeNode* n = tree->Items->AddChild(root, text);
    n->ImageIndex = n->SelectedIndex = n->StateIndex = 1;
  }
  tree->Items->Add(root->Item(0), "sibling of ID:003");  // at the sibling's level
  ASSERT_EQ(tree->Items->Count(), 5);
  EXPECT_EQ(tree->Items->Item(0), root);
  EXPECT_EQ(tree->Items->Item(1)->Text(), "ID:003");
  EXPECT_EQ(tree->Items->Item(4)->Text(), "sibling of ID:003");
  EXPECT_EQ(root->Item(1)->Index(), 1);
  EXPECT_EQ(root->Item(1)->Level(), 1);
  EXPECT_THROW(tree->Items->Item(5), Exception);
  tree->FullExpand();
  EXPECT_TRUE(root->Expanded());

  TTreeNode* selected = nullptr;
  int changes = 0;
  tree->OnChange = [&](TObject*, TTreeNode* n) { selected = n; ++changes; };
  tree->ClickNode(root->Item(1));
  EXPECT_EQ(selected, root->Item(1));
  EXPECT_TRUE(root->Item(1)->Selected());
  // Deleting the children from the last to the first; the selection goes with its node.
  for (int i = root->Count() - 1; i >= 0; --i) root->Item(i)->Delete();
  EXPECT_EQ(root->Count(), 0);
  EXPECT_EQ(tree->Selected(), nullptr);
  EXPECT_EQ(tree->Items->Count(), 1);
  EXPECT_EQ(changes, 1);
}

TEST_F(TreeView, DoubleClickSelectsAndRaisesOnDblClick) {
  auto* tree = Make<TTreeView>(form.get(), "TreeView");
  TTreeNode* root = tree->Items->Add(nullptr, "Inverters");
  TTreeNode* id = tree->Items->AddChild(root, "ID:001");
  std::vector<std::string> log;
  tree->OnDblClick = [&](TObject*) { log.push_back("dbl " + (tree->Selected() ? tree->Selected()->Text() : "none")); };
  tree->DblClickNode(id);
  tree->DblClickNode(root);
  EXPECT_EQ(log, (std::vector<std::string>{"dbl ID:001", "dbl Inverters"}));
  EXPECT_TRUE(root->Expanded());  // the tree's own answer to a double click
  tree->Items->Clear();
  EXPECT_EQ(tree->Selected(), nullptr);
  EXPECT_EQ(tree->Items->GetFirstNode(), nullptr);
}

TEST_F(StatusBar, ElevenPanelsWithTexts) {
  auto* bar = Make<TStatusBar>(form.get(), "StatusBar");
  const std::vector<int> widths{45, 75, 85, 90, 100, 160, 250, 100, 120, 200, 50};
  std::vector<TStatusPanel*> refs;
  for (int w : widths) refs.push_back(&bar->AddPanel(w));
  ASSERT_EQ(bar->PanelCount(), 11);
  bar->SetPanelText(2, "ReadVersion");
  refs[9]->Text = "Rows: 12";  // references stay valid while panels are added
  EXPECT_EQ(bar->PanelText(2), "ReadVersion");
  EXPECT_EQ(bar->Panels(9).Text, "Rows: 12");
  EXPECT_EQ(bar->Panels(10).Width, 50);
  EXPECT_THROW(bar->SetPanelText(11, "x"), Exception);
  EXPECT_THROW(bar->Panels(-1), Exception);
}

TEST_F(ProgressBar, PositionStaysWithinMinAndMax) {
  auto* bar = Make<TProgressBar>(form.get(), "ProgressBar");
  bar->Max = 10;
  bar->Position = 7;
  EXPECT_EQ(bar->Position.Get(), 7);
  bar->Position = 11;
  EXPECT_EQ(bar->Position.Get(), 10);
  bar->Max = 5;
  EXPECT_EQ(bar->Position.Get(), 5);
  bar->Min = 8;  // above Max: Max follows
  EXPECT_EQ(bar->Max.Get(), 8);
  EXPECT_EQ(bar->Position.Get(), 8);
}

}  // namespace
