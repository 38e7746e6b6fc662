/*
 * Each component control is tied to a Qt widget. Create builds the widget inside the parent peer's
 * container and pushes every property through ApplyAll, and Changed forwards each later property
 * change to Apply with syncing_ set, so widget signals caused by the layer are not sent back. The
 * event filter sits on the widget and on each watched child widget. It turns Qt mouse, key and
 * focus events into component calls through the backend's Dispatch, and after each call a QPointer
 * checks whether the peer survived the handler. Form peers also sync window bounds, window state
 * and close requests in both directions, with windowSyncing_ stopping the echo. ShowPopupMenu
 * builds a throwaway QMenu from a popup's items.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QShortcut>
#include <QUrl>
#include <QWindow>

#include "vcl/Menus.h"
#include "vcl/qt/QtBackend.h"

namespace vcl::qt {

// ---- base peer ----

QtPeer::QtPeer(QtBackend* backend, TControl* control) : backend_(backend), control_(control) {}

// The teardown bracket makes the event filters and signal handlers ignore the events caused by
// hiding and deleting the widget. The filter is removed first, so no event reaches this peer while
// it is being destroyed.
QtPeer::~QtPeer() {
  if (!widget_) return;
  backend_->BeginTeardown();
  QWidget* w = widget_;
  w->removeEventFilter(this);
  w->hide();
  // Inside a handler the widget may be the one whose event is being delivered: it goes later.
  if (backend_->InDispatch()) w->deleteLater();
  else delete w;
  backend_->EndTeardown();
}

// Gives null for a null control and for a peer that is not a QtPeer.
QtPeer* QtPeer::Of(const TControl* c) { return c ? dynamic_cast<QtPeer*>(c->Peer()) : nullptr; }

// Null when there is no parent or the parent has no Qt peer, in which case the widget has no
// parent.
QWidget* QtPeer::ParentContainer() const {
  QtPeer* p = Of(control_->Parent.Get());
  return p ? p->Container() : nullptr;
}

QPoint QtPeer::ParentOffset() const {
  QtPeer* p = Of(control_->Parent.Get());
  return p ? p->ChildOffset() : QPoint();
}

// MakeWidget may ignore the parent (a form does), so the parent is set afterwards when there is
// one. The widget must exist before ApplyAll, because every Apply touches widget_.
void QtPeer::Create() {
  QWidget* parent = ParentContainer();
  widget_ = MakeWidget(parent);
  if (parent && widget_->parentWidget() != parent) widget_->setParent(parent);
  widget_->setMouseTracking(true);
  Watch(widget_);
  ApplyAll();
}

// syncing_ stays set while the properties are pushed, so widget signals are ignored. Visibility
// comes last, after the flag is cleared, so the widget appears with its final font, colours and
// geometry.
void QtPeer::ApplyAll() {
  syncing_ = true;
  ApplyFont();
  ApplyColors();
  ApplyCaption();
  for (PropId id : {PropId::Enabled, PropId::Hint, PropId::Cursor, PropId::TabStop}) Apply(id);
  ApplyGeometry();
  syncing_ = false;
  ApplyVisible();
}

// Without a widget, only a Parent change into a container does anything: it rebuilds this widget
// and then tells each child, whose widgets need rebuilding too. Any other change is dropped until
// then.
void QtPeer::Changed(PropId id) {
  if (!widget_) {
    // The widget went with a parent's; a control placed again gets a new one.
    if (id == PropId::Parent && ParentContainer()) {
      Create();
      if (auto* w = dynamic_cast<TWinControl*>(control_))
        for (int i = 0; i < w->ControlCount(); ++i)
          if (QtPeer* p = Of(w->Controls(i))) p->Changed(PropId::Parent);
    }
    return;
  }
  // syncing_ is saved and restored, so a Changed call inside another sync does not clear the outer
  // flag early.
  const bool was = syncing_;
  syncing_ = true;
  Apply(id);
  syncing_ = was;
}

void QtPeer::Apply(PropId id) {
  switch (id) {
    case PropId::Left:
    case PropId::Top:
    case PropId::Width:
    case PropId::Height:
    case PropId::Align:
      ApplyGeometry();
      break;
    case PropId::Visible: ApplyVisible(); break;
    case PropId::Enabled: widget_->setEnabled(control_->Enabled); break;
    // Only the TabFocus bit is removed, so a widget with a strong focus policy keeps click focus.
    // Turning TabStop back on adds the bit only to a widget that takes focus at all.
    case PropId::TabStop:
      // A control off the tab order still takes the focus from a click, as the platform's does.
      if (auto* w = dynamic_cast<TWinControl*>(control_)) {
        const int policy = widget_->focusPolicy();
        if (!w->TabStop) widget_->setFocusPolicy(Qt::FocusPolicy(policy & ~Qt::TabFocus));
        else if (policy != Qt::NoFocus) widget_->setFocusPolicy(Qt::FocusPolicy(policy | Qt::TabFocus));
      }
      break;
    case PropId::Caption: ApplyCaption(); break;
    case PropId::Color:
    case PropId::FontColor:
    case PropId::Transparent:
      ApplyColors();
      break;
    case PropId::FontSize:
    case PropId::FontName:
    case PropId::FontStyle:
      ApplyFont();
      ApplyGeometry();  // an auto-sized label follows its font
      break;
    case PropId::Parent: Reparent(); break;
    case PropId::ZOrder: ApplyZOrder(); break;
    case PropId::Hint:
    case PropId::ShowHint:
      // With ShowHint off, the tooltip is emptied rather than left stale.
      widget_->setToolTip(control_->ShowHint ? ToQ(control_->Hint) : QString());
      break;
    case PropId::Cursor: {
      // Only four component cursor values map to Qt shapes. Any other value unsets the cursor, so
      // the widget shows its parent's.
      const int c = control_->Cursor;
      if (c == -21) widget_->setCursor(Qt::PointingHandCursor);
      else if (c == -11) widget_->setCursor(Qt::WaitCursor);
      else if (c == -1) widget_->setCursor(Qt::BlankCursor);
      else if (c == -4) widget_->setCursor(Qt::IBeamCursor);
      else widget_->unsetCursor();
      break;
    }
    case PropId::Focus:
      // Only a visible widget without focus is focused. programmaticFocus tells the FocusIn filter
      // not to send SetFocus back into the component.
      if (!widget_->hasFocus() && widget_->isVisible()) {
        backend_->programmaticFocus = true;
        widget_->setFocus(Qt::OtherFocusReason);
        backend_->programmaticFocus = false;
      }
      break;
    // Other properties only repaint the widget.
    default:
      widget_->update();
      break;
  }
}

// Sizes below 0 become 0. A child at Left 10 in a scroll box scrolled to 40 gets x 50.
QRect QtPeer::TargetRect() const {
  const QPoint off = ParentOffset();
  return QRect(control_->Left + off.x(), control_->Top + off.y(), std::max(0, control_->Width.Get()),
               std::max(0, control_->Height.Get()));
}

// The parent peer is told after every call, even when nothing moved, so a scroll box can
// re-measure.
void QtPeer::ApplyGeometry() {
  const QRect r = TargetRect();
  if (widget_->geometry() != r) widget_->setGeometry(r);
  if (QtPeer* p = Of(control_->Parent.Get())) p->ChildGeometryChanged();
}

// isHidden() equals v exactly when the widget's state differs from the wanted one: wanted visible
// but hidden, or wanted hidden but shown.
void QtPeer::ApplyVisible() {
  // A control placed nowhere shows nowhere (not as a window of its own).
  const bool v = control_->Visible && widget_->parentWidget();
  if (widget_->isHidden() == v) widget_->setVisible(v);
  if (QtPeer* p = Of(control_->Parent.Get())) p->ChildGeometryChanged();
}

// set() also writes a colour the palette already shows when that role is not yet in the resolve
// mask, so the colour becomes the widget's own and no longer follows its parent. A "no colour"
// font colour leaves the text role as it is.
void QtPeer::ApplyColors() {
  QWidget* w = widget_;
  QPalette pal = w->palette();
  bool changed = false;
  auto set = [&](QPalette::ColorRole role, const QColor& c) {
    if (pal.color(role) != c || !(pal.resolveMask() & (1ULL << role))) {
      pal.setColor(role, c);
      changed = true;
    }
  };
  const TColor fc = control_->Font->Color;
  if (!IsNoColor(fc)) {
    const QColor q = ToQColor(fc);
    if (w->palette().color(TextRole()) != q) set(TextRole(), q);
  }
  const TColor bc = control_->Color;
  const bool fill = FillsBackground() && !IsNoColor(bc);
  if (fill) {
    const QColor q = ToQColor(bc);
    if (w->palette().color(BackgroundRole()) != q) set(BackgroundRole(), q);
  }
  if (changed) w->setPalette(pal);
  // The automatic fill is only toggled for the Window role; field peers, which use Base, keep
  // theirs.
  if (w->autoFillBackground() != fill && BackgroundRole() == QPalette::Window) w->setAutoFillBackground(fill);
  if (changed) ApplyChildrenStyle();
}

void QtPeer::ApplyFont() {
  const QFont f = backend_->FontFor(*control_->Font);
  if (widget_->font() != f) {
    widget_->setFont(f);
    ApplyChildrenStyle();
  }
}

// Only direct children are redone. A child's ApplyFont goes on to its own children only when its
// font actually changes, while ApplyColors does so whenever its palette changed. Children without
// a widget are skipped.
void QtPeer::ApplyChildrenStyle() {
  // Qt hands fonts and colours down to children; the layer gives every control its own.
  auto* w = dynamic_cast<TWinControl*>(control_);
  if (!w) return;
  for (int i = 0; i < w->ControlCount(); ++i)
    if (QtPeer* p = Of(w->Controls(i)); p && p->widget_) {
      p->ApplyFont();
      p->ApplyColors();
    }
}

// After a new parent, the font and colours are reapplied over what Qt handed down. Geometry
// follows because the parent's offset may differ, and visibility because a parentless widget stays
// hidden.
void QtPeer::Reparent() {
  QWidget* parent = ParentContainer();
  if (widget_->parentWidget() != parent) {
    widget_->setParent(parent);
    ApplyFont();
    ApplyColors();
  }
  ApplyGeometry();
  ApplyVisible();
  ApplyZOrder();
}

// For siblings A, B and C, B goes under C's widget if C has one under the same parent widget. If
// no later sibling has such a widget, B is raised to the top. A control not in its parent's list
// is left alone.
void QtPeer::ApplyZOrder() {
  TWinControl* p = control_->Parent;
  if (!p) return;
  const int n = p->ControlCount();
  // Stacked under the next sibling that has a widget, or on top when it is the last.
  for (int i = n - 1; i >= 0; --i) {
    if (p->Controls(i) != control_) continue;
    for (int j = i + 1; j < n; ++j)
      if (QtPeer* next = Of(p->Controls(j)); next && next->widget_ && next->widget_->parentWidget() == widget_->parentWidget()) {
        widget_->stackUnder(next->widget_);
        return;
      }
    widget_->raise();
    return;
  }
}

void QtPeer::Watch(QWidget* w) {
  if (!w) return;
  w->installEventFilter(this);
  w->setMouseTracking(true);
}

// Positions from a watched child widget are mapped into the peer's widget, so the component always
// gets its own coordinates.
QPoint QtPeer::ToControl(QObject* from, QPointF pos) const {
  auto* w = qobject_cast<QWidget*>(from);
  QPoint p = pos.toPoint();
  if (w && w != widget_ && widget_) p = w->mapTo(widget_.data(), p);
  return p;
}

namespace {
// Any button that is not right or middle counts as left.
TMouseButton ButtonOf(Qt::MouseButton b) {
  if (b == Qt::RightButton) return mbRight;
  if (b == Qt::MiddleButton) return mbMiddle;
  return mbLeft;
}
TShiftState ButtonShift(Qt::MouseButton b) {
  if (b == Qt::RightButton) return ssRight;
  if (b == Qt::MiddleButton) return ssMiddle;
  return ssLeft;
}
}  // namespace

// Returning true consumes the event, and false passes it on to the widget. The component's
// MouseDown runs first; the button's pressed look and AfterPress follow only for the left button.
// If a handler destroyed the peer or its widget, the event is consumed.
bool QtPeer::MousePress(QWidget* w, QMouseEvent* e) {
  QPointer<QtPeer> self(this);
  const QPoint p = ToControl(w, e->position());
  const TShiftState s = ShiftOf(e->modifiers(), e->buttons()) | ButtonShift(e->button());
  if (e->button() == Qt::LeftButton) {
    leftDown_ = true;
    afterDouble_ = false;
  }
  // The component sees the press before the widget changes any state.
  backend_->Dispatch([&] { control_->MouseDown(ButtonOf(e->button()), s, p.x(), p.y()); });
  if (!self || !widget_) return true;
  if (e->button() == Qt::LeftButton) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setDown(true);
    backend_->Dispatch([&] { AfterPress(w, p); });
    if (!self || !widget_) return true;
  }
  return !PassesMouse(w);
}

// A click needs a left press on this peer that was not a double click, a release inside the
// widget, and a peer that clicks on release. The click runs before MouseUp. The popup opens after
// MouseUp, and only for an enabled control.
bool QtPeer::MouseRelease(QWidget* w, QMouseEvent* e) {
  QPointer<QtPeer> self(this);
  const QPoint p = ToControl(w, e->position());
  const TShiftState s = ShiftOf(e->modifiers(), e->buttons());
  if (e->button() == Qt::LeftButton) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setDown(false);
    const bool click = leftDown_ && !afterDouble_ && widget_->rect().contains(p) && ClicksOnRelease();
    leftDown_ = false;
    afterDouble_ = false;
    if (click) {
      backend_->Dispatch([&] { ReleasedClick(w, p); });
      if (!self || !widget_) return true;
    }
  }
  backend_->Dispatch([&] { control_->MouseUp(ButtonOf(e->button()), s, p.x(), p.y()); });
  if (!self || !widget_) return true;
  if (e->button() == Qt::RightButton && control_->Enabled) RightClickPopup(e->globalPosition().toPoint());
  if (!self || !widget_) return true;
  return !PassesMouse(w);
}

// A double click with another button is treated as a plain press. A left one sends MouseDown with
// ssDouble, and afterDouble_ keeps the following release from clicking.
bool QtPeer::MouseDouble(QWidget* w, QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return MousePress(w, e);
  QPointer<QtPeer> self(this);
  const QPoint p = ToControl(w, e->position());
  const TShiftState s = ShiftOf(e->modifiers(), e->buttons()) | ssLeft | ssDouble;
  leftDown_ = true;
  afterDouble_ = true;
  backend_->Dispatch([&] { control_->MouseDown(mbLeft, s, p.x(), p.y()); });
  if (!self || !widget_) return true;
  backend_->Dispatch([&] { DoubleClicked(w, p); });
  if (!self || !widget_) return true;
  return !PassesMouse(w);
}

void QtPeer::RightClickPopup(QPoint global) {
  // The control's own menu, else its nearest parent's; only a menu that pops up by itself opens.
  TPopupMenu* menu = control_->EffectivePopupMenu();
  if (!menu || !menu->AutoPopup) return;
  backend_->Dispatch([&] {
    menu->PopupComponent = control_;
    menu->Popup(global.x(), global.y());
  });
}

// Keys without a virtual-key code, and keys on controls that are not TWinControls, go to the
// widget untouched. The key is consumed only when the component handled it or the peer died.
bool QtPeer::KeyPress(QWidget*, QKeyEvent* e) {
  auto* wc = dynamic_cast<TWinControl*>(control_);
  const WORD vk = VirtualKeyOf(e->key(), e->modifiers());
  if (!wc || vk == 0) return false;
  QPointer<QtPeer> self(this);
  const TShiftState s = ShiftOf(e->modifiers());
  bool handled = false;
  backend_->Dispatch([&] {
    // The component layer offers the key to the form's shortcut and preview handlers first.
    handled = wc->KeyDown(vk, s);
  });
  if (!self || !widget_) return true;
  return handled;
}

// Only called when an OnKeyUp handler is set and the key is not auto-repeated. The event is
// consumed only when the handler destroyed the peer or its widget.
bool QtPeer::KeyRelease(QWidget*, QKeyEvent* e) {
  auto* wc = dynamic_cast<TWinControl*>(control_);
  const WORD vk = VirtualKeyOf(e->key(), e->modifiers());
  if (!wc || vk == 0 || !wc->OnKeyUp || e->isAutoRepeat()) return false;
  QPointer<QtPeer> self(this);
  backend_->Dispatch([&] {
    // The handler gets a copy, so any change it makes to the key is not used.
    WORD k = vk;
    wc->OnKeyUp(wc, k, ShiftOf(e->modifiers()));
  });
  return !self || !widget_;
}

// A disabled control swallows every mouse button event, so neither the component nor the widget
// sees it.
bool QtPeer::eventFilter(QObject* o, QEvent* e) {
  if (backend_->InTeardown() || !widget_) return false;
  auto* w = qobject_cast<QWidget*>(o);
  if (!w) return false;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
      if (!control_->Enabled) return true;
      return MousePress(w, static_cast<QMouseEvent*>(e));
    case QEvent::MouseButtonRelease:
      if (!control_->Enabled) return true;
      return MouseRelease(w, static_cast<QMouseEvent*>(e));
    case QEvent::MouseButtonDblClick:
      if (!control_->Enabled) return true;
      return MouseDouble(w, static_cast<QMouseEvent*>(e));
    case QEvent::MouseMove: {
      // Moves over a control are its own, never its parent's.
      if (!control_->OnMouseMove) return !PassesMouse(w);
      auto* me = static_cast<QMouseEvent*>(e);
      const QPoint p = ToControl(w, me->position());
      QPointer<QtPeer> self(this);
      backend_->Dispatch([&] { control_->MouseMove(ShiftOf(me->modifiers(), me->buttons()), p.x(), p.y()); });
      // Only the peer is checked here; PassesMouse takes the event source, not widget_.
      if (!self) return true;
      return !PassesMouse(w);
    }
    case QEvent::Enter:
      // Enter and Leave count only on the peer's own widget, not on watched children, and are
      // never consumed.
      if (o == widget_ && control_->OnMouseEnter) backend_->Dispatch([&] { control_->OnMouseEnter(control_); });
      return false;
    case QEvent::Leave:
      if (o == widget_ && control_->OnMouseLeave) backend_->Dispatch([&] { control_->OnMouseLeave(control_); });
      return false;
    case QEvent::ContextMenu:
      // Right clicks are handled on release; a control under a menu shows no widget menu of its own.
      return control_->EffectivePopupMenu() != nullptr;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // Only the focused control gets the key; a key its widget ignores climbs to the parent widgets,
      // which must not take it as theirs. The focus is the window's own: a window the window system
      // has not (yet) activated, as after its frame changed, still hands its keys to that widget.
      QWidget* focus = w->window()->focusWidget();
      // A window with no focus widget takes its keys itself.
      if (w != focus && !(w->isWindow() && !focus)) return false;
      auto* ke = static_cast<QKeyEvent*>(e);
      return e->type() == QEvent::KeyPress ? KeyPress(w, ke) : KeyRelease(w, ke);
    }
    // Forms and focus set by the layer are skipped. A user's focus reaches the component through
    // SetFocus only when the form names another active control.
    case QEvent::FocusIn: {
      auto* wc = dynamic_cast<TWinControl*>(control_);
      if (!wc || backend_->programmaticFocus || dynamic_cast<TForm*>(wc)) return false;
      TForm* form = control_->ParentForm();
      // A window coming back gives the focus to the control that had it: no events then.
      if (form && form->ActiveControl.Get() != wc) backend_->Dispatch([&] { wc->SetFocus(); });
      return false;
    }
    case QEvent::FocusOut: {
      auto* fe = static_cast<QFocusEvent*>(e);
      auto* wc = dynamic_cast<TWinControl*>(control_);
      if (!wc || backend_->programmaticFocus || dynamic_cast<TForm*>(wc)) return false;
      // Losing focus to a window switch or a popup does not count as leaving. On a real exit,
      // ActiveControl is cleared through Raw() before DoExit runs.
      if (fe->reason() == Qt::ActiveWindowFocusReason || fe->reason() == Qt::PopupFocusReason) return false;
      TForm* form = control_->ParentForm();
      if (form && form->ActiveControl.Get() == wc) {
        form->ActiveControl.Raw() = nullptr;
        backend_->Dispatch([&] { wc->DoExit(); });
      }
      return false;
    }
    default:
      return false;
  }
}

// ---- forms ----

namespace {
// A top-level window that accepts file drops.
class FormWidget : public QWidget {
 public:
  explicit FormWidget(QtFormPeer* peer) : QWidget(nullptr, Qt::Window), peer_(peer) {
    setAcceptDrops(true);
    // Alt+F4 closes the window where no window manager takes the key first.
    auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    altF4->setContext(Qt::WindowShortcut);
    QObject::connect(altF4, &QShortcut::activated, this, [this] {
      if (peer_) peer_->CloseRequested();
    });
  }

 protected:
  void closeEvent(QCloseEvent* e) override {
    // The window stays; the form decides (and may be busy in a handler that pumps messages).
    e->ignore();
    if (peer_) peer_->CloseRequested();
  }
  void dragEnterEvent(QDragEnterEvent* e) override {
    if (HasFiles(e->mimeData())) e->acceptProposedAction();
  }
  void dragMoveEvent(QDragMoveEvent* e) override {
    if (HasFiles(e->mimeData())) e->acceptProposedAction();
  }
  // Only local files count, and a drop with none is not accepted.
  void dropEvent(QDropEvent* e) override {
    std::vector<std::string> files;
    for (const QUrl& u : e->mimeData()->urls())
      if (u.isLocalFile()) files.push_back(FromQ(u.toLocalFile()));
    if (files.empty() || !peer_) return;
    e->acceptProposedAction();
    // Posted, as the window system's drop message is: the handler runs from the message queue.
    QPointer<QtFormPeer> peer = peer_;
    // The peer is checked again when the posted call runs, since the form may be gone by then.
    Application->Post([peer, files] {
      if (peer) peer->Form()->DropFiles(files);
    });
  }

 private:
  static bool HasFiles(const QMimeData* m) {
    if (!m || !m->hasUrls()) return false;
    for (const QUrl& u : m->urls())
      if (u.isLocalFile()) return true;
    return false;
  }
  QPointer<QtFormPeer> peer_;
};
}  // namespace

QtFormPeer::~QtFormPeer() = default;

// The parent is ignored, so forms are always top-level. The widget is not deleted on close, so the
// peer keeps it.
QWidget* QtFormPeer::MakeWidget(QWidget*) {
  auto* w = new FormWidget(this);
  w->setAttribute(Qt::WA_DeleteOnClose, false);
  return w;
}

// Bringing a form to the front restores it from minimized first. ClientSize changes only set the
// minimum size, clamped at 0.
void QtFormPeer::Apply(PropId id) {
  if (id == PropId::WindowState) ApplyWindowState();
  else if (id == PropId::BorderStyle) ApplyBorder();
  else if (id == PropId::ZOrder) {
    if (Form()->WindowState == wsMinimized) widget_->showNormal();
    widget_->raise();
    widget_->activateWindow();
  } else if (id == PropId::ClientSize) {
    widget_->setMinimumSize(std::max(0, Form()->MinWidth.Get()), std::max(0, Form()->MinHeight.Get()));
  } else {
    QtPeer::Apply(id);
  }
}

// The main form with an empty caption shows the application title.
void QtFormPeer::ApplyCaption() {
  const std::string& c = control_->Caption;
  widget_->setWindowTitle(ToQ(c.empty() && Application->MainForm == Form() ? Application->Title : c));
}

// Bounds that came from the window itself are not written back. A maximized or minimized visible
// window is left where the window system put it, and sizes are at least 1x1.
void QtFormPeer::ApplyGeometry() {
  if (windowSyncing_) return;
  const TForm* f = Form();
  if (f->WindowState != wsNormal && widget_->isVisible()) return;  // the window system places it
  const QSize size(std::max(1, f->Width.Get()), std::max(1, f->Height.Get()));
  if (widget_->size() != size) widget_->resize(size);
  if (widget_->pos() != QPoint(f->Left, f->Top)) widget_->move(f->Left, f->Top);
}

// Dialog and tool styles replace the flags rather than add to them. Changing the flags hides a
// shown widget in Qt, so a visible form is shown again.
void QtFormPeer::ApplyBorder() {
  Qt::WindowFlags flags = Qt::Window;
  switch (Form()->BorderStyle.Get()) {
    case bsNone: flags |= Qt::FramelessWindowHint; break;
    case bsDialog: flags = Qt::Dialog; break;
    case bsToolWindow:
    case bsSizeToolWin: flags = Qt::Tool; break;
    default: break;
  }
  if (widget_->windowFlags() == flags) return;
  const bool visible = widget_->isVisible();
  widget_->setWindowFlags(flags);
  if (!visible) return;
  ApplyVisible();
  // A new frame maps the window anew; it must keep the keyboard (F11 toggles the frame back).
  widget_->activateWindow();
}

// Changes that came from the window system are not pushed back to the window.
void QtFormPeer::ApplyWindowState() {
  if (windowSyncing_) return;
  Qt::WindowStates st = Qt::WindowNoState;
  if (Form()->WindowState == wsMaximized) st = Qt::WindowMaximized;
  else if (Form()->WindowState == wsMinimized) st = Qt::WindowMinimized;
  const bool wasMinimized = widget_->windowState() & Qt::WindowMinimized;
  if (widget_->windowState() != st) widget_->setWindowState(st);
  // Back from the task bar, the window takes the keyboard again.
  if (wasMinimized && st != Qt::WindowMinimized && widget_->isVisible()) widget_->activateWindow();
}

// A shown window is left alone, so the border and geometry are applied only before it appears.
void QtFormPeer::ApplyVisible() {
  if (!Form()->Visible) {
    widget_->hide();
    return;
  }
  if (widget_->isVisible()) return;
  ApplyBorder();
  ApplyGeometry();
  switch (Form()->WindowState.Get()) {
    case wsMaximized: widget_->showMaximized(); break;
    case wsMinimized: widget_->showMinimized(); break;
    default: widget_->show(); break;
  }
}

// Every event still goes on to the base filter afterwards.
bool QtFormPeer::eventFilter(QObject* o, QEvent* e) {
  if (o == widget_ && !backend_->InTeardown()) {
    if (e->type() == QEvent::Resize || e->type() == QEvent::Move) {
      // The window system sized or moved the window: the form's bounds follow, and it realigns.
      TForm* f = Form();
      const QRect g(widget_->pos(), widget_->size());
      if ((g.width() != f->Width || g.height() != f->Height || g.x() != f->Left || g.y() != f->Top)) {
        windowSyncing_ = true;
        backend_->Dispatch([&] {
          f->Left = g.x();
          f->Top = g.y();
          f->Width = g.width();
          f->Height = g.height();
        });
        windowSyncing_ = false;
      }
    } else if (e->type() == QEvent::WindowStateChange) {
      const Qt::WindowStates st = widget_->windowState();
      // Full screen counts as maximized for the component.
      const TWindowState ws = st & Qt::WindowMinimized ? wsMinimized
                              : st & (Qt::WindowMaximized | Qt::WindowFullScreen) ? wsMaximized
                                                                                   : wsNormal;
      if (Form()->WindowState != ws) {
        windowSyncing_ = true;
        backend_->Dispatch([&] { Form()->WindowState = ws; });
        windowSyncing_ = false;
      }
    }
  }
  return QtPeer::eventFilter(o, e);
}

// Only one request is pending at a time; more are dropped until RunClose clears closePending_.
void QtFormPeer::CloseRequested() {
  if (closePending_) return;
  closePending_ = true;
  backend_->RequestClose(this);
}

void QtFormPeer::RunClose() {
  closePending_ = false;
  backend_->Dispatch([&] { Form()->Close(); });
}

// ---- popup menus ----

namespace {
// Builds the menu recursively. Hidden items are skipped, items with children become submenus, and
// each leaf action carries its item's pointer. Only checked items are made checkable.
void AddItems(QMenu* menu, TMenuItem* parent) {
  for (int i = 0; i < parent->Count(); ++i) {
    TMenuItem* item = parent->Items(i);
    if (!item->Visible) continue;
    if (item->IsLine()) {
      menu->addSeparator();
      continue;
    }
    // Menus take "&" as the library does: a mnemonic, "&&" for the character.
    if (item->Count() > 0) {
      QMenu* sub = menu->addMenu(ToQ(item->Caption));
      sub->setEnabled(item->Enabled);
      AddItems(sub, item);
      continue;
    }
    QAction* a = menu->addAction(ToQ(item->Caption));
    a->setEnabled(item->Enabled);
    if (item->Checked) {
      a->setCheckable(true);
      a->setChecked(true);
    }
    a->setData(QVariant::fromValue(reinterpret_cast<quintptr>(item)));
  }
}

// A depth-first search of the whole item tree.
bool StillInMenu(TMenuItem* root, TMenuItem* item) {
  for (int i = 0; i < root->Count(); ++i)
    if (root->Items(i) == item || StillInMenu(root->Items(i), item)) return true;
  return false;
}
}  // namespace

// An empty menu is never shown. exec blocks until the menu closes, and the chosen item is clicked
// through Dispatch when a backend exists, or directly otherwise.
void ShowPopupMenu(TPopupMenu* m, int x, int y) {
  QMenu menu;
  AddItems(&menu, m->Items());
  if (menu.isEmpty()) return;
  QPointer<QObject> guard(&menu);
  QAction* chosen = menu.exec(QPoint(x, y));
  if (!chosen) return;
  auto* item = reinterpret_cast<TMenuItem*>(chosen->data().value<quintptr>());
  // The menu's items may have changed while it was open; only a live item is clicked.
  if (item && StillInMenu(m->Items(), item)) {
    if (QtBackend* b = QtBackend::Instance()) b->Dispatch([&] { item->Click(); });
    else item->Click();
  }
}

}  // namespace vcl::qt
