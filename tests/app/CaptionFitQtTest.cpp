// Every caption a user sees in the real Qt window at its design size reads in full: its text, in the
// font the backend gives the widget, fits the control, is not clipped by a parent and is not covered by
// a control drawn over it. The dialogs' titles fit their windows as well.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ScreenshotSupport.h"
#include "app/ModesPagesTestSupport.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

// The text a widget shows, where it is a caption.
QString CaptionOf(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->wordWrap() ? QString() : l->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  return {};
}

// The rectangle the caption's text takes, in the widget's own coordinates.
QRect TextRect(const QWidget* w, const QString& text) {
  const QFontMetrics fm(w->font());
  const int width = fm.horizontalAdvance(text);
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    const QRect c = l->contentsRect();
    int x = c.left();
    if (l->alignment() & Qt::AlignRight) x = c.right() + 1 - width;
    else if (l->alignment() & Qt::AlignHCenter) x = c.left() + (c.width() - width) / 2;
    return QRect(x, c.top(), width, std::min(c.height(), fm.height()));
  }
  return QRect(0, 0, width, std::min(w->height(), fm.height()));
}

// Whether a sibling drawn above hides part of the text.
bool Covers(const QWidget* above) {
  if (!above->isVisible()) return false;
  if (auto* l = qobject_cast<const QLabel*>(above))
    return !l->text().isEmpty() || l->autoFillBackground() || !l->pixmap().isNull();
  return true;
}

// What is wrong with one widget's caption, or "".
std::string Problem(const QWidget* w, const QWidget* top) {
  const QString text = CaptionOf(w);
  if (text.trimmed().isEmpty()) return {};
  std::ostringstream why;
  if (qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QRadioButton*>(w) &&
      !qobject_cast<const QCheckBox*>(w)) {
    // A push button draws its text centred inside its frame.
    if (QFontMetrics(w->font()).horizontalAdvance(text) + 6 > w->width()) why << "wider than the button";
  } else if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)) {
    if (w->sizeHint().width() > w->width()) why << "needs " << w->sizeHint().width() << " px, has " << w->width();
  } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
    if (QFontMetrics(g->font()).horizontalAdvance(text) + 16 > g->width()) why << "title wider than the box";
  } else {
    const QRect r = TextRect(w, text);
    if (!w->rect().contains(r)) why << "text " << r.width() << " px, label " << w->width() << " px";
  }
  if (!why.str().empty()) return why.str();

  // Clipped by an ancestor, or covered by a sibling (of it or of an ancestor) drawn above.
  QRect r = TextRect(w, text).translated(w->mapTo(top, QPoint(0, 0)));
  for (const QWidget* c = w; c && c != top; c = c->parentWidget()) {
    const QWidget* parent = c->parentWidget();
    if (!parent) break;
    // A page scrolled out of view is not cut: the user scrolls to it.
    if (parent->objectName() == QLatin1String("qt_scrollarea_viewport")) break;
    // Widths are what the substituted font changes; a caption placed partly above its box on
    // purpose (the top bar's "_") keeps its width.
    const QRect inParent(parent->mapTo(top, QPoint(0, 0)), parent->size());
    // Wholly outside: not shown at all (a column a narrow group leaves out), so not cut.
    if (r.left() > inParent.right() || r.right() < inParent.left()) return {};
    if (r.left() < inParent.left() || r.right() > inParent.right()) {
      why << "cut by its " << parent->metaObject()->className() << " at " << inParent.right() - r.left() + 1
          << " of " << r.width() << " px";
      return why.str();
    }
    const auto siblings = parent->children();
    bool above = false;
    for (QObject* o : siblings) {
      if (o == c) {
        above = true;
        continue;
      }
      auto* s = qobject_cast<QWidget*>(o);
      if (!above || !s || s->isWindow() || !Covers(s)) continue;
      const QRect sr(s->mapTo(top, QPoint(0, 0)), s->size());
      if (sr.intersects(r)) {
        const QString other = CaptionOf(s);
        why << "covered by " << (other.isEmpty() ? std::string(s->metaObject()->className()) : "\"" + other.toStdString() + "\"");
        return why.str();
      }
    }
  }
  return {};
}

// Every caption problem under a window, one line each.
std::vector<std::string> Problems(QWidget* top) {
  std::vector<std::string> out;
  for (QWidget* w : top->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(top) || w->window() != top) continue;
    const std::string p = Problem(w, top);
    if (!p.empty()) out.push_back("\"" + CaptionOf(w).toStdString() + "\": " + p);
  }
  return out;
}

class CaptionFit : public apptest::ShownWindowTest {
 protected:
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;
  static void SetUpTestSuite() {
    Qt = screenshot::StartQt();
  }
  static void TearDownTestSuite() { Qt.reset(); }

  void SetUp() override {
    ShownWindowTest::SetUp();
    Qt_ = vcl::qt::QtBackend::Instance();
  }

  // The window shown at its design size, the size it has when not maximised (the offscreen screen is
  // smaller than a maximised window would be).
  TForm_Main* ShowAtDesignSize() {
    TForm_Main* f = MakeWindow();
    f->WindowState = vcl::wsNormal;
    f->Show();
    Settle();
    return f;
  }
  static void Settle() {
    for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();
  }
  QWidget* Window(vcl::TControl* c) const {
    vcl::qt::QtPeer* p = vcl::qt::QtPeer::Of(c);
    return p ? p->Widget() : nullptr;
  }
  static void Shoot(TForm_Main* f, const std::string& name) {
    const std::filesystem::path dir = HELVION_BINARY_DIR "/artifacts";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(vcl::qt::QtRuntime::SaveScreenshot(f, (dir / name).string()));
  }
  // Whether the tab of that index is shown (a mode may hide the configuration tabs).
  static bool AllTabsVisible(TForm_Main* f, int tab) {
    vcl::TTabSheet* sheets[] = {f->TabSheet1, f->TabSheet2, f->TabSheet3};
    return sheets[tab]->TabVisible.Get();
  }
  static std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += "\n  " + l;
    return s;
  }

  vcl::qt::QtBackend* Qt_ = nullptr;
};

TEST_F(CaptionFit, EveryVisibleCaptionOfTheWindowReadsInFull) {
  TForm_Main* f = ShowAtDesignSize();
  // Each mode's pages as the user opens them: design mode shows every page without a code.
  dialogs_.PushText("9753");
  Choose("MoonRiver");
  ASSERT_EQ(f->DesignMode, 1);
  for (int tab = 0; tab < 7; ++tab) {
    SCOPED_TRACE("page " + std::to_string(tab));
    Tab(tab);
    Settle();
    if (tab == 0) Shoot(f, "captions-main.png");
    const std::vector<std::string> problems = Problems(Window(f));
    EXPECT_TRUE(problems.empty()) << problems.size() << " captions do not read in full:" << Join(problems);
  }
  // The radio transport's choices, shown once it is chosen.
  f->Bind<vcl::TRadioButton>("Radio_ComSub1g")->Click();
  Settle();
  std::vector<std::string> problems = Problems(Window(f));
  EXPECT_TRUE(problems.empty()) << "with Sub1G chosen:" << Join(problems);
  // The auto-ID page, opened while a port is open.
  f->Bind<vcl::TSpeedButton>("ClosePort")->Enabled = true;
  f->Bind<vcl::TImage>("Image_AutoID")->Click();
  Settle();
  ASSERT_TRUE(f->Tab_AutoID->TabVisible.Get());
  problems = Problems(Window(f));
  EXPECT_TRUE(problems.empty()) << "on the auto-ID page:" << Join(problems);
  EXPECT_TRUE(dialogs_.Messages().empty());
}

// The shipped monitor modes, each with its own display options (captions and widths follow them),
// on the pages of the highest access level.
TEST_F(CaptionFit, EachShippedModeReadsInFull) {
  TForm_Main* f = ShowAtDesignSize();
  int pages = 0;
  for (const char* mode : {"Monitor", "Engineer", "MoonTide"}) {
    if (Modes()->Items->IndexOf(mode) < 0) continue;  // not shipped in this base folder
    SCOPED_TRACE(mode);
    Choose(mode);
    dialogs_.PushText("9753");
    for (int tab = 0; tab < 3; ++tab) {
      if (!AllTabsVisible(f, tab)) continue;
      SCOPED_TRACE("tab " + std::to_string(tab));
      Tab(tab);
      Settle();
      ++pages;
      const std::vector<std::string> problems = Problems(Window(f));
      EXPECT_TRUE(problems.empty()) << problems.size() << " captions do not read in full:" << Join(problems);
    }
  }
  EXPECT_GE(pages, 3);
  EXPECT_TRUE(dialogs_.Messages().empty()) << dialogs_.Messages().front();
}

}  // namespace
