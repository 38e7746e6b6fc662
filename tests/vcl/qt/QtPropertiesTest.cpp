// Properties of the components reach their widgets, and the widgets follow every later change.
#include <QBackingStore>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QThread>
#include <QTreeWidget>

#include "QtFixture.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

using namespace vcl;
using qttest::QtBackend;
using vcl::qt::StripAccelerators;

TEST(QtBackendText, AcceleratorsShowAsTheLibraryDrawsThem) {
  const struct {
    const char* caption;
    const char* shown;
  } cases[] = {
      {"Load && Save", "Load & Save"}, {"&Open", "Open"},   {"A&&&B", "A&B"}, {"100%&&", "100%&"},
      {"trailing&", "trailing"},       {"plain", "plain"}, {"&&&&", "&&"},    {"日本&&語", "日本&語"},
  };
  for (const auto& c : cases) EXPECT_EQ(StripAccelerators(c.caption), QString::fromUtf8(c.shown)) << c.caption;
}

TEST(QtBackendText, VirtualKeysAreTheWindowsCodes) {
  using vcl::qt::VirtualKeyOf;
  const struct {
    int key;
    WORD vk;
  } cases[] = {{Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_F11, 122}, {Qt::Key_F1, 112},
               {Qt::Key_Escape, 27}, {Qt::Key_A, 'A'},    {Qt::Key_7, '7'},   {Qt::Key_Delete, 46},
               {Qt::Key_Left, 37},   {Qt::Key_Tab, 9},    {Qt::Key_Backspace, 8}, {Qt::Key_Period, 190}};
  for (const auto& c : cases) EXPECT_EQ(VirtualKeyOf(c.key, Qt::NoModifier), c.vk) << c.key;
}

TEST_F(QtBackend, CaptionsAndTextsReachTheWidgets) {
  auto* label = Make<TLabel>(form, 10, 10, 100, 13);
  auto* button = Make<TButton>(form, 10, 40, 75, 25);
  auto* group = Make<TGroupBox>(form, 10, 80, 200, 100);
  auto* edit = Make<TEdit>(form, 120, 10, 100, 21);
  label->Caption = "Grid Set(Load && Save)";
  button->Caption = "&Open";
  group->Caption = "A && B";
  edit->Text = "928.9";
  ShowForm();
  EXPECT_EQ(Q_<QLabel>(label)->text(), "Grid Set(Load & Save)");
  // Buttons keep the accelerator syntax, which Qt draws the way the library does.
  EXPECT_EQ(Q_<QPushButton>(button)->text(), "&Open");
  EXPECT_EQ(W(group)->accessibleName(), "A & B");
  EXPECT_EQ(Q_<QLineEdit>(edit)->text(), "928.9");
  label->Caption = "V1.23 日本";
  edit->Text = "";
  EXPECT_EQ(Q_<QLabel>(label)->text(), QString::fromUtf8("V1.23 日本"));
  EXPECT_TRUE(Q_<QLineEdit>(edit)->text().isEmpty());
  form->Caption = "Helvion V7.1";
  EXPECT_EQ(W(form)->windowTitle(), "Helvion V7.1");
}

TEST_F(QtBackend, GeometryVisibilityAndEnabledFollowTheComponent) {
  auto* panel = Make<TPanel>(form, 20, 30, 200, 100);
  auto* edit = Make<TEdit>(panel, 5, 6, 80, 21);
  ShowForm();
  EXPECT_EQ(W(panel)->geometry(), QRect(20, 30, 200, 100));
  EXPECT_EQ(W(edit)->geometry(), QRect(5, 6, 80, 21));
  EXPECT_EQ(W(edit)->parentWidget(), W(panel));
  panel->SetBounds(40, 50, 300, 120);
  EXPECT_EQ(W(panel)->geometry(), QRect(40, 50, 300, 120));
  panel->Visible = false;
  EXPECT_FALSE(W(panel)->isVisible());
  panel->Visible = true;
  EXPECT_TRUE(W(edit)->isVisible());
  edit->Enabled = false;
  EXPECT_FALSE(W(edit)->isEnabled());
}

// A panel hidden when the window is made gets its children's widgets only once it is shown, in their
// order, and a control placed into it meanwhile waits with them.
TEST_F(QtBackend, HiddenPanelsMakeTheirChildrenWidgetsWhenFirstShown) {
  auto* shown = Make<TPanel>(form, 0, 0, 200, 100);
  auto* hidden = Make<TPanel>(form, 0, 100, 200, 100);
  auto* first = Make<TLabel>(hidden, 5, 5, 60, 13);
  auto* second = Make<TEdit>(hidden, 5, 30, 80, 21);
  hidden->Visible = false;
  ShowForm();
  ASSERT_NE(W(hidden), nullptr);
  EXPECT_EQ(W(first), nullptr);
  EXPECT_EQ(W(second), nullptr);

  auto* placed = Make<TLabel>(shown, 5, 55, 60, 13);
  ASSERT_NE(W(placed), nullptr);
  placed->Parent = hidden;
  auto* late = Make<TButton>(hidden, 5, 80, 75, 25);
  EXPECT_EQ(W(late), nullptr);

  hidden->Visible = true;
  for (TControl* c : std::initializer_list<TControl*>{first, second, placed, late}) {
    ASSERT_NE(W(c), nullptr) << c->ClassName();
    EXPECT_EQ(W(c)->parentWidget(), W(hidden));
    EXPECT_TRUE(W(c)->isVisible());
  }
  // Children made together keep their order: the later one lies on top.
  const QObjectList& kids = W(hidden)->children();
  EXPECT_LT(kids.indexOf(W(first)), kids.indexOf(W(second)));
  EXPECT_EQ(W(placed)->geometry(), QRect(5, 55, 60, 13));
}

TEST_F(QtBackend, ColoursAndFontsComeFromTheComponent) {
  auto* panel = Make<TPanel>(form, 0, 0, 200, 100);
  auto* label = Make<TLabel>(panel, 5, 5, 60, 13);
  panel->Color = clRed;
  label->Font->Color = clBlue;
  label->Font->Size = 12;
  label->Font->Style = fsBold;
  ShowForm();
  EXPECT_EQ(W(panel)->palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_TRUE(W(panel)->autoFillBackground());
  EXPECT_EQ(W(label)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_EQ(W(label)->font().pointSize(), 12);
  EXPECT_TRUE(W(label)->font().bold());
  // Tahoma is not on Linux: the default family, one with CJK glyphs where the system has it.
  EXPECT_EQ(W(label)->font().family(), vcl::qt::QtBackend::Instance()->DefaultFamily());
  if (QFontDatabase::families().contains("Noto Sans CJK JP")) {
    EXPECT_EQ(QApplication::font().family(), "Noto Sans CJK JP");
  }
  // System colours are resolved; 0x00BBGGRR is read the library's way round.
  panel->Color = clBtnFace;
  EXPECT_EQ(W(panel)->palette().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));
  panel->Color = RGB(10, 20, 30);
  EXPECT_EQ(W(panel)->palette().color(QPalette::Window), QColor(10, 20, 30));
  // A parent's font does not leak into a child whose own font is the default one.
  auto* other = Make<TLabel>(panel, 5, 30, 60, 13);
  panel->Font->Size = 16;
  EXPECT_EQ(W(other)->font().pointSize(), 8);
  EXPECT_EQ(W(panel)->font().pointSize(), 16);
}

TEST_F(QtBackend, CheckStateItemsAndIndexReachTheWidgets) {
  auto* check = Make<TCheckBox>(form, 10, 10, 100, 17);
  auto* combo = Make<TComboBox>(form, 10, 40, 120, 21);
  combo->Style = csDropDownList;
  combo->Items->Assign(std::vector<std::string>{"RS485", "Wi-Fi", "Sub1G"});
  combo->ItemIndex = 1;
  ShowForm();
  auto* box = Q_<QComboBox>(combo);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->count(), 3);
  EXPECT_EQ(box->currentText(), "Wi-Fi");
  check->Checked = true;
  EXPECT_TRUE(Q_<QCheckBox>(check)->isChecked());
  // Items added one by one reach the widget once the handler is done.
  combo->Items->Add("COM9");
  combo->ItemIndex = 3;
  Pump();
  EXPECT_EQ(box->count(), 4);
  EXPECT_EQ(box->currentText(), "COM9");
  combo->Items->Clear();
  Pump();
  EXPECT_EQ(box->count(), 0);
  // Entries read from list files end in a line feed: shown on one line, the entry itself unchanged.
  combo->Items->Assign(std::vector<std::string>{"Brazil\n", "Taiwan\r\n"});
  combo->ItemIndex = 1;
  Pump();
  EXPECT_EQ(box->itemText(0), "Brazil");
  EXPECT_EQ(box->currentText(), "Taiwan");
  EXPECT_EQ(combo->Text.Get(), "Taiwan\r\n");
}

TEST_F(QtBackend, TreeNodesAndRichEditLinesReachTheWidgets) {
  auto* tree = Make<TTreeView>(form, 0, 0, 150, 200);
  auto* log = Make<TRichEdit>(form, 160, 0, 300, 200);
  TTreeNode* root = tree->Items->Add(nullptr, "Inverters");
  tree->Items->AddChild(root, "ID 1");
  tree->Items->AddChild(root, "ID 2");
  root->Expand();
  ShowForm();
  auto* view = Q_<QTreeWidget>(tree);
  ASSERT_EQ(view->topLevelItemCount(), 1);
  EXPECT_EQ(view->topLevelItem(0)->text(0), "Inverters");
  EXPECT_EQ(view->topLevelItem(0)->childCount(), 2);
  EXPECT_TRUE(view->topLevelItem(0)->isExpanded());
  tree->Items->Delete(tree->Items->Item(1));
  tree->SetSelected(tree->Items->Item(1));
  Pump();
  EXPECT_EQ(view->topLevelItem(0)->childCount(), 1);
  EXPECT_EQ(view->currentItem()->text(0), "ID 2");

  // Each line keeps its colour; lines leaving at the front and arriving at the end keep the others.
  log->SelAttributes.Color = clRed;
  log->Lines->Add("TX 01 03 00 00");
  log->SelAttributes.Color = clBlue;
  log->Lines->Add("RX 01 03 02");
  log->Lines->Add("RX 01 03 04");
  Pump();
  auto* edit = Q_<QTextEdit>(log);
  QTextDocument* doc = edit->document();
  ASSERT_EQ(doc->blockCount(), 3);
  EXPECT_EQ(doc->findBlockByNumber(0).text(), "TX 01 03 00 00");
  EXPECT_EQ(doc->findBlockByNumber(0).begin().fragment().charFormat().foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(doc->findBlockByNumber(1).begin().fragment().charFormat().foreground().color(), QColor(0, 0, 255));
  log->Lines->Delete(0);
  log->Lines->Add("RX last");
  Pump();
  EXPECT_EQ(doc->toPlainText(), "RX 01 03 02\nRX 01 03 04\nRX last");
  log->Lines->SetString(0, "changed");
  Pump();
  EXPECT_EQ(doc->toPlainText(), "changed\nRX 01 03 04\nRX last");
  log->Lines->Clear();
  Pump();
  EXPECT_TRUE(doc->toPlainText().isEmpty());
}

TEST_F(QtBackend, ImagePixelsRepaintWhenTheBitmapChanges) {
  auto* image = Make<TImage>(form, 0, 0, 20, 20);
  image->Picture->Bitmap->SetSize(20, 20);
  image->Canvas()->Brush.Color = clRed;
  image->Canvas()->FillRect(Rect(0, 0, 20, 20));
  ShowForm();
  EXPECT_EQ(W(image)->grab().toImage().pixelColor(5, 5), QColor(255, 0, 0));
  image->Canvas()->Pixels[5][5] = clBlue;
  EXPECT_EQ(W(image)->grab().toImage().pixelColor(5, 5), QColor(0, 0, 255));
  EXPECT_EQ(W(image)->grab().toImage().pixelColor(6, 5), QColor(255, 0, 0));
}

TEST_F(QtBackend, ReparentingAndZOrderMoveTheWidget) {
  auto* a = Make<TPanel>(form, 0, 0, 100, 100);
  auto* b = Make<TPanel>(form, 100, 0, 100, 100);
  auto* label = Make<TLabel>(a, 1, 1, 50, 13);
  ShowForm();
  EXPECT_EQ(W(label)->parentWidget(), W(a));
  label->Parent = b;
  EXPECT_EQ(W(label)->parentWidget(), W(b));
  EXPECT_TRUE(W(label)->isVisible());
  // Children in z-order: the last is on top.
  auto stackIndex = [&](TControl* c) { return W(form)->children().indexOf(W(c)); };
  EXPECT_LT(stackIndex(a), stackIndex(b));
  a->BringToFront();
  EXPECT_GT(stackIndex(a), stackIndex(b));
  a->SendToBack();
  EXPECT_LT(stackIndex(a), stackIndex(b));
}

TEST_F(QtBackend, ScrollBoxChildrenLiveInTheContentAtTheirScrolledPlace) {
  auto* box = Make<TScrollBox>(form, 0, 0, 200, 150);
  auto* panel = Make<TPanel>(box, 10, 500, 100, 80);
  ShowForm();
  auto* area = Q_<QScrollArea>(box);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(W(panel)->parentWidget(), area->widget());
  EXPECT_EQ(W(panel)->geometry(), QRect(10, 500, 100, 80));
  EXPECT_GE(area->widget()->height(), 580);
  // The user scrolls: the component's children move as the library moves them; the picture stays put.
  area->verticalScrollBar()->setValue(100);
  EXPECT_EQ(box->VertScrollBar->Position(), 100);
  EXPECT_EQ(panel->Top.Get(), 400);
  EXPECT_EQ(W(panel)->geometry(), QRect(10, 500, 100, 80));
  // The program scrolls: the bar follows.
  box->VertScrollBar->SetPosition(0);
  EXPECT_EQ(area->verticalScrollBar()->value(), 0);
  EXPECT_EQ(panel->Top.Get(), 500);
}

TEST_F(QtBackend, StatusPanelsAndFormSizePaintWithoutErrors) {
  auto* bar = new TStatusBar(form);
  bar->Parent = form;
  for (int w : {45, 75, 85}) bar->AddPanel(w);
  bar->SetPanelText(1, "9600");
  ShowForm();
  EXPECT_EQ(W(bar)->geometry().bottom(), form->Height - 1);
  EXPECT_EQ(W(bar)->width(), form->Width.Get());
  const QImage shot = W(bar)->grab().toImage();
  EXPECT_FALSE(shot.isNull());
}

namespace {
struct PaintCount : QObject {
  int n = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    n += e->type() == QEvent::Paint;
    return false;
  }
};
}  // namespace

// The link rewrites a panel at every request: the first change paints at once, a burst of changes paints
// at most every 200 ms, and the window ends showing the last text.
TEST_F(QtBackend, StatusPanelRewrittenInABurstPaintsSeldomAndEndsShowingTheLastText) {
  auto* bar = new TStatusBar(form);
  bar->Parent = form;
  for (int w : {45, 75, 85}) bar->AddPanel(w);
  ShowForm();
  QWidget* w = W(bar);
  PaintCount paints;
  w->installEventFilter(&paints);
  // What the window shows of the bar (its backing store) against the bar drawn now with its current texts.
  auto shown = [&] {
    auto* image = static_cast<QImage*>(w->window()->backingStore()->paintDevice());
    return image->copy(QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()));
  };
  auto drawnNow = [&] { return w->grab().toImage().convertToFormat(shown().format()); };
  auto pumpFor = [](int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
      Pump();
      QThread::msleep(5);
    }
  };
  pumpFor(250);

  const int before = paints.n;
  bar->SetPanelText(1, "1");
  Pump();
  EXPECT_GE(paints.n, before + 1);
  EXPECT_EQ(shown(), drawnNow()) << "the first change after a quiet spell paints at once";

  const int afterFirst = paints.n;
  QElapsedTimer burst;
  burst.start();
  for (int i = 2; i <= 40; ++i) {
    bar->SetPanelText(1, std::to_string(i));
    Pump();
  }
  const qint64 burstMs = burst.elapsed();
  EXPECT_LE(paints.n - afterFirst, 1 + burstMs / 200) << "40 changes in " << burstMs << " ms";
  pumpFor(300);
  EXPECT_GE(paints.n, afterFirst + 1);
  EXPECT_EQ(shown(), drawnNow()) << "the last text reaches the window";
  EXPECT_EQ(bar->Panels(1).Text, "40");
  w->removeEventFilter(&paints);
}
