// What the screenshot tests share: the Qt backend started offscreen for a suite, the real window
// shown on its Main page, group panels placed at full height, what a widget on screen reads, which
// captions do not read in full, and the picture kept under the build's artifacts folder.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace screenshot {

// The Qt backend on the offscreen platform; the rest of the app tests run without a window system.
inline std::unique_ptr<vcl::qt::QtRuntime> StartQt() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "test_app";
  static char* argv[] = {name, nullptr};
  return std::make_unique<vcl::qt::QtRuntime>(argc, argv);
}

// The widget on screen for the named control of the window, or null.
inline QWidget* WidgetOf(vcl::TForm* f, const std::string& name) {
  vcl::qt::QtPeer* p = vcl::qt::QtPeer::Of(dynamic_cast<vcl::TControl*>(f->FindComponent(name)));
  return p ? p->Widget() : nullptr;
}

// A left click in the middle of the widget, as the mouse gives it.
inline void ClickMiddle(QWidget* w) {
  const QPointF c = QRectF(w->rect()).center();
  const QPointF g = w->mapToGlobal(c);
  QMouseEvent press(QEvent::MouseButtonPress, c, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, c, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

// What the label's widget on screen shows, not only its caption; a name the window lacks fails.
inline std::string LabelShows(vcl::TForm* f, const std::string& name) {
  if (!f->FindComponent(name)) {
    ADD_FAILURE() << "the window has no " << name;
    return "<missing>";
  }
  auto* label = qobject_cast<QLabel*>(WidgetOf(f, name));
  return label && label->isVisible() ? label->text().toStdString() : "<not shown>";
}

// The label's text on screen, or why it does not read in full ("<not shown>", "<cut: ...>").
inline std::string LabelReadsInFull(vcl::TForm* f, const std::string& name) {
  auto* label = qobject_cast<QLabel*>(WidgetOf(f, name));
  if (!label || !label->isVisible()) return "<not shown>";
  const int needs = QFontMetrics(label->font()).horizontalAdvance(label->text());
  if (needs > label->contentsRect().width())
    return "<cut: needs " + std::to_string(needs) + " px, has " + std::to_string(label->contentsRect().width()) + ">";
  return label->text().toStdString();
}

// The panel at full height where the page's layout could have put it.
inline void PlacePanel(vcl::TForm* f, const std::string& name, int left, int top) {
  auto* p = f->Bind<vcl::TPanel>(name);
  p->Left = left;
  p->Top = top;
  p->Height = p->Tag;
  p->Visible = true;
}

// A group panel and where it goes on the page.
struct Placed {
  const char* Panel;
  int Left, Top;
};

inline void PlacePanels(vcl::TForm* f, std::span<const Placed> panels) {
  for (const Placed& p : panels) PlacePanel(f, p.Panel, p.Left, p.Top);
}

// What keeps a widget's caption from reading in full, or "".
inline std::string CaptionProblem(const QWidget* w) {
  if (auto* r = qobject_cast<const QRadioButton*>(w))
    return r->sizeHint().width() > r->width() ? "radio " + r->text().toStdString() : "";
  if (auto* b = qobject_cast<const QAbstractButton*>(w))
    return QFontMetrics(b->font()).horizontalAdvance(b->text()) + 6 > b->width() ? "button " + b->text().toStdString()
                                                                                 : "";
  if (auto* g = qobject_cast<const QGroupBox*>(w))
    return QFontMetrics(g->font()).horizontalAdvance(g->title()) + 16 > g->width() ? "box " + g->title().toStdString()
                                                                                  : "";
  // A wrapped label reads in full when all its lines fit its height.
  if (auto* l = qobject_cast<const QLabel*>(w); l && l->wordWrap())
    return l->heightForWidth(l->contentsRect().width()) > l->contentsRect().height() ? "label " + l->text().toStdString()
                                                                                      : "";
  if (auto* l = qobject_cast<const QLabel*>(w))
    return QFontMetrics(l->font()).horizontalAdvance(l->text()) > l->contentsRect().width()
               ? "label " + l->text().toStdString()
               : "";
  return "";
}

// The visible captions inside the panels that do not read in full, each with its panel.
inline std::vector<std::string> PanelProblems(vcl::TForm* f, std::span<const Placed> panels) {
  std::vector<std::string> out;
  for (const Placed& p : panels) {
    QWidget* panel = WidgetOf(f, p.Panel);
    if (!panel) {
      out.push_back(std::string(p.Panel) + " not realized");
      continue;
    }
    for (QWidget* w : panel->findChildren<QWidget*>()) {
      if (!w->isVisible()) continue;
      const std::string why = CaptionProblem(w);
      if (!why.empty()) out.push_back(std::string(p.Panel) + ": " + why);
    }
  }
  return out;
}

// The window saved as build/artifacts/<name>, a picture of some size.
inline void SaveShot(vcl::TForm* f, const std::string& name) {
  const std::filesystem::path dir = HELVION_BINARY_DIR "/artifacts";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / name;
  std::filesystem::remove(file);
  ASSERT_TRUE(vcl::qt::QtRuntime::SaveScreenshot(f, file.string()));
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

// The real window against the test inverter, shown on its Main page at the window's design size,
// with the WiFi module's own address never dialled.
class MainPageTest : public polltest::WindowSimTest {
 protected:
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;
  static void SetUpTestSuite() { Qt = StartQt(); }
  static void TearDownTestSuite() { Qt.reset(); }

  void SetUp() override {
    savedAddress_ = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";
    WindowSimTest::SetUp();
    F->Show();
    Arrange();
    vcl::Application->ProcessMessages();
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    Installation().WifiModuleAddress = savedAddress_;
  }
  // Showing hides every tab until a mode is chosen; the Main page comes back as a mode's layout
  // leaves it, at the window's design size, unless a test needs another page or size.
  virtual void Arrange() {
    F->TabSheet1->TabVisible = true;
    F->PageControl->ActivePage = F->TabSheet1;
    F->WindowState = vcl::wsNormal;
    F->Width = 1120;
    F->Height = 780;
  }

  void Place(const std::string& name, int left, int top) { PlacePanel(F, name, left, top); }
  QWidget* Widget(const std::string& name) const { return WidgetOf(F, name); }
  std::string Shows(const std::string& name) const { return LabelShows(F, name); }
  void Shoot(const std::string& name) { SaveShot(F, name); }

 private:
  std::string savedAddress_;
};

}  // namespace screenshot
