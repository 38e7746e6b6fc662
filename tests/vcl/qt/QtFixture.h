#pragma once
// In-process tests of the Qt backend: one QApplication on the offscreen platform, the backend installed,
// a form per test, and synthetic mouse and key events delivered through Qt's own dispatch.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <memory>
#include <string>
#include <vector>

#include "vcl/Forms.h"
#include "vcl/qt/QtBackend.h"

// QtGui's own entry to its shortcut map, the one Qt's test library sends keys through.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false,
                                               ushort count = 1);

namespace qttest {

inline void EnsureQt() {
  static QApplication* app = nullptr;
  if (app) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "test_vcl_qt";
  static char* argv[] = {name, nullptr};
  app = new QApplication(argc, argv);
  static vcl::qt::QtBackend backend;
  vcl::SetBackend(&backend);
}

class TQtTestForm : public vcl::TForm {
 public:
  VCL_CLASS(TQtTestForm)
  explicit TQtTestForm(vcl::TComponent* owner) : vcl::TForm(owner) {}
};

class QtBackend : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQt(); }
  void SetUp() override {
    vcl::Application->SetDialogs(&dialogs);
    form = new TQtTestForm(nullptr);
    form->Name = "Form_Test";
    form->SetBounds(10, 10, 500, 400);
  }
  void TearDown() override {
    delete form;
    Pump();
    vcl::Application->ProcessMessages();
    vcl::Application->SetDialogs(nullptr);
    EXPECT_TRUE(dialogs.Records().empty()) << "unexpected dialog: " << dialogs.Records().front().text;
  }
  template <typename T>
  T* Make(vcl::TWinControl* parent, int l = 0, int t = 0, int w = 0, int h = 0) {
    auto* c = new T(form);
    c->Parent = parent;
    if (w > 0) c->SetBounds(l, t, w, h);
    return c;
  }
  void ShowForm() {
    form->Show();
    Pump();
    QApplication::setActiveWindow(W(form));
    Pump();
  }
  // Qt's pending events, queued peer updates and deferred deletions.
  static void Pump() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static QWidget* W(const vcl::TControl* c) {
    vcl::qt::QtPeer* p = vcl::qt::QtPeer::Of(c);
    return p ? p->Widget() : nullptr;
  }
  template <typename Q>
  static Q* Q_(const vcl::TControl* c) {
    return qobject_cast<Q*>(W(c));
  }

  static void Mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton b, Qt::MouseButtons held,
                    Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), b, held, mods);
    QApplication::sendEvent(w, &e);
  }
  static void Click(QWidget* w, QPoint p = QPoint(5, 5), Qt::MouseButton b = Qt::LeftButton) {
    Mouse(w, QEvent::MouseButtonPress, p, b, b);
    Mouse(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
  }
  // What Qt delivers for a double click: press, release, double-click, release.
  static void DoubleClick(QWidget* w, QPoint p = QPoint(5, 5)) {
    Click(w, p);
    Mouse(w, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  }
  static void Key(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &up);
  }

  // A key as the window system delivers it: shortcuts of the window first, then the widget.
  static void WindowKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    if (qt_sendShortcutOverrideEvent(w, 0, key, mods)) return;
    Key(w, key, {}, mods);
  }

  vcl::ScriptedDialogs dialogs;
  TQtTestForm* form = nullptr;
  std::vector<std::string> log;
};

}  // namespace qttest
