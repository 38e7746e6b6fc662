#pragma once
// The Qt6 backend: one QWidget per control, kept in step with the control's properties, and user input
// turned into the control's events. Only vcl/qt and its tests include this header.
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vcl/Controls.h"
#include "vcl/Forms.h"

class QMouseEvent;
class QKeyEvent;

namespace vcl::qt {

QString ToQ(const std::string& s);
std::string FromQ(const QString& s);
// 0x00BBGGRR (system colours resolved) as a Qt colour.
QColor ToQColor(TColor c);
// clDefault and clNone name no colour of their own: the widget keeps what it inherits.
bool IsNoColor(TColor c);
// A caption as the library draws it with accelerators: "&&" shows "&", a lone '&' marks a mnemonic and is not shown.
QString StripAccelerators(const std::string& caption);
// The Windows virtual-key code of a Qt key (0 when it has none).
WORD VirtualKeyOf(int qtKey, Qt::KeyboardModifiers mods);
TShiftState ShiftOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons = Qt::NoButton);
// A pixel bitmap as an image; `transparentKey` makes pixels of the bottom-left colour transparent (glyphs).
QImage ToQImage(const TBitmap& bmp, bool transparentKey = false);

class QtPeer;
class QtFormPeer;

class QtBackend : public Backend {
 public:
  QtBackend();
  ~QtBackend() override;
  static QtBackend* Instance();

  std::unique_ptr<ControlPeer> CreatePeer(TControl* control) override;
  void ProcessEvents() override;
  void WaitForEvents(int maxMs) override;
  void Wake() override;
  int64_t SleepUntilInput(int64_t monotonicMs) override;

  // Runs component code for a Qt event: an escaped exception is shown, and the nesting is counted so
  // that widgets freed inside handlers are deleted only once they unwind.
  void Dispatch(const std::function<void()>& handler);
  int HandlerDepth() const { return handlerDepth_; }
  bool InDispatch() const { return handlerDepth_ > 0; }
  // While widgets are torn down, Qt's own notifications (focus loss, index changes) reach no component.
  bool InTeardown() const { return teardown_ > 0; }
  void BeginTeardown() { ++teardown_; }
  void EndTeardown() { --teardown_; }
  // Focus moved by the program: the peers do not report it back as user input.
  bool programmaticFocus = false;

  // The font for a control's TFont: families missing here map to the default family; sizes are points.
  QFont FontFor(const TFont& f);
  const QString& DefaultFamily() const { return defaultFamily_; }
  // The family of the application font: one with CJK glyphs when the system has it.
  static QString ChooseDefaultFamily();

  // A window asked to close: the form's Close runs from the message queue at the next pump, also
  // inside a handler that pumps messages (the poll cycle), as the window system's close message does.
  void RequestClose(QtFormPeer* form);

 private:
  int handlerDepth_ = 0;
  int teardown_ = 0;
  QString defaultFamily_;
  QHash<QString, QString> familyMap_;
  QTimer* waitTimer_ = nullptr;
  bool waiting_ = false;  // inside WaitForEvents, where only a wake-up ends the wait early
};

// The widget of one control.
class QtPeer : public QObject, public ControlPeer {
  Q_OBJECT

 public:
  QtPeer(QtBackend* backend, TControl* control);
  ~QtPeer() override;

  // Makes the widget inside the parent's container and applies every property.
  void Create();
  void Changed(PropId id) override;

  TControl* Control() const { return control_; }
  QWidget* Widget() const { return widget_; }
  // Where the widgets of child controls live.
  virtual QWidget* Container() const { return widget_; }
  // Added to a child's Left/Top (a scroll box's content is offset by its scroll position).
  virtual QPoint ChildOffset() const { return {}; }
  virtual void ChildGeometryChanged() {}
  static QtPeer* Of(const TControl* c);

 protected:
  virtual QWidget* MakeWidget(QWidget* parent) = 0;
  virtual void ApplyAll();
  virtual void Apply(PropId id);
  virtual void ApplyGeometry();
  virtual QRect TargetRect() const;
  virtual void ApplyVisible();
  virtual void ApplyCaption() {}
  virtual void ApplyColors();
  virtual void ApplyFont();
  // Which palette roles carry the control's Color and Font->Color.
  virtual bool FillsBackground() const { return false; }
  virtual QPalette::ColorRole BackgroundRole() const { return QPalette::Window; }
  virtual QPalette::ColorRole TextRole() const { return QPalette::WindowText; }
  void ApplyChildrenStyle();
  void Reparent();
  void ApplyZOrder();
  QWidget* ParentContainer() const;
  QPoint ParentOffset() const;

  // Input. Sub-widgets that receive input for this control (viewports, line edits) are watched too.
  void Watch(QWidget* w);
  bool eventFilter(QObject* o, QEvent* e) override;
  virtual bool MousePress(QWidget* w, QMouseEvent* e);
  virtual bool MouseRelease(QWidget* w, QMouseEvent* e);
  virtual bool MouseDouble(QWidget* w, QMouseEvent* e);
  virtual bool KeyPress(QWidget* w, QKeyEvent* e);
  virtual bool KeyRelease(QWidget* w, QKeyEvent* e);
  // Interactive widgets get the mouse after the component saw it (edits place the caret...).
  virtual bool PassesMouse(QObject*) const { return false; }
  // What a press does after OnMouseDown (a grid selects its cell, a tab bar changes the page).
  virtual void AfterPress(QWidget*, QPoint) {}
  // Whether a completed left click runs the control's ClickAction (lists and trees click on their own).
  virtual bool ClicksOnRelease() const { return true; }
  virtual void ReleasedClick(QWidget*, QPoint) { control_->ClickAction(); }
  virtual void DoubleClicked(QWidget*, QPoint) { control_->DblClick(); }
  void RightClickPopup(QPoint global);
  QPoint ToControl(QObject* from, QPointF pos) const;
  bool Alive(const QPointer<QtPeer>& self) const { return !self.isNull(); }

  QtBackend* backend_;
  TControl* control_;
  QPointer<QWidget> widget_;
  bool syncing_ = false;  // applying a property: Qt's change signals are not user input
  bool leftDown_ = false;
  bool afterDouble_ = false;
};

// A top-level window; closing it is the form's Close, run from the message queue.
class QtFormPeer : public QtPeer {
  Q_OBJECT

 public:
  using QtPeer::QtPeer;
  ~QtFormPeer() override;
  TForm* Form() const { return static_cast<TForm*>(control_); }
  // The window's own close request (title bar button, window manager, Alt+F4).
  void CloseRequested();
  void RunClose();

 protected:
  QWidget* MakeWidget(QWidget* parent) override;
  void Apply(PropId id) override;
  void ApplyGeometry() override;
  void ApplyVisible() override;
  void ApplyCaption() override;
  bool FillsBackground() const override { return true; }
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ApplyWindowState();
  void ApplyBorder();
  bool closePending_ = false;
  bool windowSyncing_ = false;
};

// Every other control class gets its peer from these factories (QtStdPeers.cpp, QtComPeers.cpp).
std::unique_ptr<QtPeer> MakeStdPeer(QtBackend* b, TControl* c);
std::unique_ptr<QtPeer> MakeComPeer(QtBackend* b, TControl* c);
std::unique_ptr<QtPeer> MakeContainerPeer(QtBackend* b, TControl* c);

// Shows popup menus as QMenu (installed as TPopupMenu::ShowHook by the backend).
void ShowPopupMenu(class TPopupMenu* menu, int x, int y);

}  // namespace vcl::qt
