// Peers of the standard controls: labels, edits, buttons, check and radio buttons, combo and list boxes,
// group boxes, panels, images, bevels and shapes.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>

#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtFieldPeer.h"

namespace vcl::qt {

namespace {

// A list entry as a single line: entries read from list files keep their line end, which a list or
// drop-down shows as nothing, not as a second line.
QString ItemText(const std::string& s) {
  // Steps back over trailing CR and LF characters only, so "Apple\r\n" (size 7) ends with n = 5
  // and shows as "Apple". Line ends inside the text stay, and an empty string gives an empty text.
  size_t n = s.size();
  while (n > 0 && (s[n - 1] == '\n' || s[n - 1] == '\r')) --n;
  return ToQ(s.substr(0, n));
}

// Converts each entry with ItemText and keeps the order, so row i of the widget is always entry i
// of the component's list. The later index calls depend on that match.
QStringList ItemTexts(const std::vector<std::string>& items) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(items.size()));
  for (const auto& s : items) list << ItemText(s);
  return list;
}

// Any alignment other than right-justify or center becomes left. The result is horizontal only, so
// each caller ORs in its own vertical flag.
Qt::Alignment HorizontalOf(TAlignment a) {
  return a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
}

// A control that only draws: a plain widget (also for classes the backend does not know).
class PlainPeer : public QtPeer {
 public:
  using QtPeer::QtPeer;

 protected:
  QWidget* MakeWidget(QWidget* parent) override { return new QWidget(parent); }
  // Only windowed controls (TWinControl) fill their background. A graphic control returns false
  // and leaves its area to whatever lies behind it.
  bool FillsBackground() const override { return dynamic_cast<TWinControl*>(control_) != nullptr; }
};

// ---- label ----

class LabelPeer : public QtPeer {
 public:
  using QtPeer::QtPeer;
  TLabel* Label() const { return static_cast<TLabel*>(control_); }

 protected:
  QWidget* MakeWidget(QWidget* parent) override {
    auto* l = new QLabel(parent);
    // Plain text, so a caption holding '<' or '&amp;' is shown as typed. Left to Qt, a label would
    // try to detect rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
  }
  // The label is opaque unless the component's Transparent is set.
  bool FillsBackground() const override { return !control_->Transparent; }
  void ApplyCaption() override {
    auto* l = static_cast<QLabel*>(widget_.data());
    l->setText(StripAccelerators(control_->Caption));
    l->setWordWrap(Label()->WordWrap);
    // The library draws a label's text from the top.
    const TTextLayout layout = Label()->Layout;
    l->setAlignment(HorizontalOf(Label()->Alignment) |
                    (layout == tlCenter ? Qt::AlignVCenter : layout == tlBottom ? Qt::AlignBottom : Qt::AlignTop));
    // The geometry is applied again after the text, because TargetRect below measures the new text
    // and wrap mode for an auto-sized label.
    ApplyGeometry();
  }
  void Apply(PropId id) override {
    // These three properties change what ApplyCaption sets or the size TargetRect computes, so
    // they go through it. Every other property goes to the base peer.
    if (id == PropId::Alignment || id == PropId::WordWrap || id == PropId::AutoSize) ApplyCaption();
    else QtPeer::Apply(id);
  }
  QRect TargetRect() const override {
    QRect r = QtPeer::TargetRect();
    const QString text = static_cast<QLabel*>(widget_.data())->text();
    // A label that is not auto-sized, or has no text, keeps the component's rectangle unchanged.
    if (!Label()->AutoSize || text.isEmpty()) return r;
    // An auto-sized label shows its whole text, as the library sizes it; the component keeps its bounds.
    const QFontMetrics fm(widget_->font());
    QSize s;
    // With word wrap the width is kept and only the height is measured. The text is laid out in a
    // box as wide as the control (at least 1) and tall enough never to clip it. Without wrap, the
    // text's own size is used.
    if (Label()->WordWrap) s = QSize(r.width(), fm.boundingRect(QRect(0, 0, std::max(1, r.width()), 100000), Qt::TextWordWrap, text).height());
    else s = fm.size(0, text);
    // A right-justified label keeps its right edge and grows or shrinks to the left. With r
    // spanning x 100..199 and a text 40 wide, the left edge becomes 199 + 1 - 40 = 160, and
    // setSize then keeps 160..199.
    if (Label()->Alignment == taRightJustify) r.setLeft(r.right() + 1 - s.width());
    r.setSize(s);
    return r;
  }
};

// ---- edits ----

class EditPeer : public QtFieldPeer {
 public:
  using QtFieldPeer::QtFieldPeer;
  TCustomEdit* Edit() const { return static_cast<TCustomEdit*>(control_); }

 protected:
  QWidget* MakeWidget(QWidget* parent) override {
    auto* e = new QLineEdit(parent);
    e->setAcceptDrops(false);  // files dropped on an edit go to the window
    e->setFrame(true);
    // textEdited fires only for the user's typing, not for setText. So text the component sets is
    // not sent back, and changes made while syncing_ is set are dropped as well.
    QObject::connect(e, &QLineEdit::textEdited, this, [this](const QString& t) {
      if (syncing_) return;
      backend_->Dispatch([&] { Edit()->TypeText(FromQ(t)); });
    });
    return e;
  }
  void ApplyAll() override {
    // Applies each property the edit handles itself, then the base peer's set. Other carries
    // NumbersOnly.
    for (PropId id : {PropId::Text, PropId::ReadOnly, PropId::MaxLength, PropId::PasswordChar, PropId::Alignment,
                      PropId::Other})
      Apply(id);
    QtPeer::ApplyAll();
  }
  void Apply(PropId id) override {
    auto* e = static_cast<QLineEdit*>(widget_.data());
    switch (id) {
      case PropId::Text: {
        const QString t = ToQ(Edit()->Text);
        // The text is compared first because QLineEdit::setText moves the caret to the end and
        // clears undo. An echo of the text just typed would otherwise jump the caret.
        if (e->text() != t) e->setText(t);
        break;
      }
      case PropId::ReadOnly: e->setReadOnly(Edit()->ReadOnly); break;
      // A MaxLength of zero or less means no limit here; 32767 is QLineEdit's own default maximum.
      case PropId::MaxLength: e->setMaxLength(Edit()->MaxLength > 0 ? Edit()->MaxLength.Get() : 32767); break;
      // Any nonzero PasswordChar switches to Qt's password echo, which draws Qt's mask character
      // rather than the component's.
      case PropId::PasswordChar: e->setEchoMode(Edit()->PasswordChar ? QLineEdit::Password : QLineEdit::Normal); break;
      case PropId::Alignment: e->setAlignment(HorizontalOf(Edit()->Alignment) | Qt::AlignVCenter); break;
      case PropId::Other:
        // The validator is added only when none is present and removed only when the flag clears.
        // Repeated Other applies therefore never stack validators. The pattern accepts the empty
        // text and any run of digits.
        if (Edit()->NumbersOnly && !e->validator()) {
          static const QRegularExpression digits(QStringLiteral("[0-9]*"));
          e->setValidator(new QRegularExpressionValidator(digits, e));
        } else if (!Edit()->NumbersOnly && e->validator()) {
          e->setValidator(nullptr);
        }
        e->update();
        break;
      default: QtPeer::Apply(id);
    }
  }
};

class MemoPeer : public QtFieldPeer {
 public:
  using QtFieldPeer::QtFieldPeer;
  TMemo* Memo() const { return static_cast<TMemo*>(control_); }

 protected:
  QWidget* MakeWidget(QWidget* parent) override {
    auto* e = new QPlainTextEdit(parent);
    e->setAcceptDrops(false);
    // A plain text edit receives mouse input on its viewport, not on the edit widget, so the
    // viewport is the widget watched.
    Watch(e->viewport());
    // textChanged fires for programmatic changes too. syncing_ is held for the whole dispatch, so
    // text put back while the component takes the change is not sent again.
    QObject::connect(e, &QPlainTextEdit::textChanged, this, [this, e] {
      if (syncing_) return;
      syncing_ = true;
      backend_->Dispatch([&] { Memo()->Lines->SetText(FromQ(e->toPlainText())); });
      syncing_ = false;
    });
    return e;
  }
  void ApplyAll() override {
    Apply(PropId::Lines);
    Apply(PropId::ReadOnly);
    QtPeer::ApplyAll();
  }
  void Apply(PropId id) override {
    auto* e = static_cast<QPlainTextEdit*>(widget_.data());
    if (id == PropId::Lines) {
      QString t = ToQ(Memo()->Lines->Text());
      // The component's text ends its last line with a line end. One trailing newline is dropped,
      // so "a\nb\n" shows two lines, not a third empty one. The comparison keeps the caret in
      // place when nothing differs.
      if (t.endsWith('\n')) t.chop(1);
      if (e->toPlainText() != t) e->setPlainText(t);
    } else if (id == PropId::ReadOnly) {
      e->setReadOnly(Memo()->ReadOnly);
    } else {
      QtPeer::Apply(id);
    }
  }
};

// ---- buttons ----

// Qt buttons never change their own state: the component's ClickAction does, and the peer shows it.
class ButtonPeerBase : public QtPeer {
 public:
  using QtPeer::QtPeer;

 protected:
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget_.data()); }
  // The caption keeps its '&amp;', so Qt underlines the next letter and raises a Shortcut event,
  // which eventFilter turns into the component's click.
  void ApplyCaption() override { Button()->setText(ToQ(control_->Caption)); }
  bool eventFilter(QObject* o, QEvent* e) override {
    // The Shortcut event is eaten even when the control is disabled, so Qt's own button never
    // clicks itself.
    if (o == widget_ && e->type() == QEvent::Shortcut && !backend_->InTeardown()) {
      // An accelerator ("&Open") clicks the control, as the library's does.
      if (control_->Enabled) backend_->Dispatch([&] { control_->ClickAction(); });
      return true;
    }
    return QtPeer::eventFilter(o, e);
  }
  bool KeyPress(QWidget* w, QKeyEvent* e) override {
    // The base handler can run program code that destroys this peer. When the guard shows the peer
    // or its widget is gone, no member is touched and the key counts as handled.
    QPointer<QtPeer> self(this);
    const bool handled = QtPeer::KeyPress(w, e);
    if (!self || !widget_) return true;
    if (e->key() == Qt::Key_Space) return true;  // clicks on release
    // Enter clicks only for peers whose EnterClicks is true, and only when the base handler did
    // not take the key.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && EnterClicks() && !handled) {
      backend_->Dispatch([&] { control_->ClickAction(); });
      return true;
    }
    return handled;
  }
  bool KeyRelease(QWidget* w, QKeyEvent* e) override {
    QPointer<QtPeer> self(this);
    const bool handled = QtPeer::KeyRelease(w, e);
    if (!self || !widget_) return true;
    // Auto-repeated releases are skipped, so holding Space down gives one click when it is finally
    // let go.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
      if (control_->Enabled) backend_->Dispatch([&] { control_->ClickAction(); });
      return true;
    }
    return handled;
  }
  virtual bool EnterClicks() const { return false; }
};

class ButtonPeer : public ButtonPeerBase {
 public:
  using ButtonPeerBase::ButtonPeerBase;

 protected:
  QWidget* MakeWidget(QWidget* parent) override {
    auto* b = new QPushButton(parent);
    // Auto-default is off so that Enter is not given to Qt's default-button logic; KeyPress
    // handles Enter instead.
    b->setAutoDefault(false);
    return b;
  }
  QPalette::ColorRole TextRole() const override { return QPalette::ButtonText; }
  bool EnterClicks() const override { return true; }
  void ApplyAll() override {
    ApplyGlyph();
    ButtonPeerBase::ApplyAll();
  }
  void Apply(PropId id) override {
    if (id == PropId::Picture) ApplyGlyph();
    else ButtonPeerBase::Apply(id);
  }
  void ApplyGlyph() {
    // Only a TBitBtn has a glyph; a plain TButton keeps whatever icon it has. A null image clears
    // the icon, and a real one is shown at its own pixel size, not the style's icon size.
    auto* bit = dynamic_cast<TBitBtn*>(control_);
    if (!bit) return;
    const QImage img = ToQImage(*bit->Glyph, true);
    Button()->setIcon(img.isNull() ? QIcon() : QIcon(QPixmap::fromImage(img)));
    if (!img.isNull()) Button()->setIconSize(img.size());
  }
};

class CheckPeer : public ButtonPeerBase {
 public:
  using ButtonPeerBase::ButtonPeerBase;

 protected:
  QWidget* MakeWidget(QWidget* parent) override {
    QAbstractButton* b;
    if (dynamic_cast<TRadioButton*>(control_)) {
      auto* r = new QRadioButton(parent);
      r->setAutoExclusive(false);  // the component keeps its siblings exclusive
      b = r;
    } else {
      b = new QCheckBox(parent);
    }
    b->setCheckable(true);
    return b;
  }
  bool Checked() const {
    // MakeStdPeer builds this peer only for radio buttons and check boxes, so anything that is not
    // a radio button is read as a TCheckBox.
    if (auto* r = dynamic_cast<TRadioButton*>(control_)) return r->Checked;
    return static_cast<TCheckBox*>(control_)->Checked;
  }
  void ApplyAll() override {
    Apply(PropId::Checked);
    ButtonPeerBase::ApplyAll();
  }
  void Apply(PropId id) override {
    if (id == PropId::Checked) {
      // setChecked is called only on a real difference, so applying an unchanged state emits no
      // toggle.
      if (Button()->isChecked() != Checked()) Button()->setChecked(Checked());
    } else {
      ButtonPeerBase::Apply(id);
    }
  }
};

// A flat picture button without focus; drawn here.
class SpeedButtonWidget : public QWidget {
 public:
  SpeedButtonWidget(QWidget* parent, TSpeedButton* b) : QWidget(parent), b_(b) {}
  // Clears the cached revision so that the next paint converts the glyph again.
  void Invalidate() { revision_ = ~0ull; update(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The glyph is converted only when its revision differs from the one last drawn.
    if (revision_ != b_->Glyph->Revision()) {
      image_ = ToQImage(*b_->Glyph, true);
      revision_ = b_->Glyph->Revision();
    }
    const QRect r = rect();
    // A button draws pressed when the component says Down or the mouse holds it. A flat button
    // shows its frame only while pressed or hovered. The raised frame is light at top-left and
    // dark at bottom-right; pressed swaps the two.
    const bool down = b_->Down || pressed_;
    if (down || !b_->Flat || underMouse()) {
      const QColor light = palette().color(QPalette::Light), dark = palette().color(QPalette::Dark);
      p.setPen(down ? dark : light);
      p.drawLine(r.topLeft(), r.topRight());
      p.drawLine(r.topLeft(), r.bottomLeft());
      p.setPen(down ? light : dark);
      p.drawLine(r.bottomLeft(), r.bottomRight());
      p.drawLine(r.topRight(), r.bottomRight());
    }
    const QString text = StripAccelerators(b_->Caption);
    // Alone, the image is centred: width 80 and image 16 put it at x = 32. With a caption it moves
    // to x = 4, and the text area then starts at 4 + 16 + 4 = 24.
    int x = (r.width() - image_.width()) / 2;
    if (!text.isEmpty() && !image_.isNull()) x = 4;
    // Pressed content moves one pixel right and down.
    const int shift = down ? 1 : 0;
    if (!image_.isNull()) {
      QImage img = image_;
      if (!isEnabled()) img = img.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32);
      p.drawImage(QPoint(x + shift, (r.height() - image_.height()) / 2 + shift), img);
    }
    if (!text.isEmpty()) {
      QRect tr = r.adjusted(shift, shift, shift, shift);
      if (!image_.isNull()) tr.setLeft(x + image_.width() + 4 + shift);
      p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
      p.drawText(tr, Qt::AlignCenter, text);
    }
  }
  // Entering and leaving repaint because a flat button's frame depends on underMouse.
  void enterEvent(QEnterEvent*) override { update(); }
  void leaveEvent(QEvent*) override { update(); }

 public:
  bool pressed_ = false;

 private:
  TSpeedButton* b_;
  QImage image_;
  uint64_t revision_ = ~0ull;
};

class SpeedButtonPeer : public QtPeer {
 public:
  using QtPeer::QtPeer;

 protected:
  QWidget* MakeWidget(QWidget* parent) override {
    return new SpeedButtonWidget(parent, static_cast<TSpeedButton*>(control_));
  }
  void Apply(PropId id) override {
    // A new picture drops the cached image; other properties go to the base peer.
    if (id == PropId::Picture) static_cast<SpeedButtonWidget*>(widget_.data())->Invalidate();
    else QtPeer::Apply(id);
  }
  void ApplyCaption() override { widget_->update(); }
  // pressed_ is set here and cleared on release, so the widget can draw the pressed look before
  // the component's Down changes.
  void AfterPress(QWidget*, QPoint) override {
    static_cast<SpeedButtonWidget*>(widget_.data())->pressed_ = true;
    widget_->update();
  }
  bool MouseRelease(QWidget* w, QMouseEvent* e) override {
    static_cast<SpeedButtonWidget*>(widget_.data())->pressed_ = false;
    widget_->update();
    return QtPeer::MouseRelease(w, e);
  }
};

// ---- combo and list boxes ----

class ComboWidget : public QComboBox {
 public:
  ComboWidget(QWidget* parent, QtBackend* b, TComboBox* c) : QComboBox(parent), backend_(b), combo_(c) {}
  // OnDropDown runs before the list opens, so the handler can refill the items first. If the
  // handler destroys the box, the guard stops showPopup from touching it.
  void showPopup() override {
    if (combo_->OnDropDown && combo_->Enabled) {
      QPointer<QComboBox> self(this);
      backend_->Dispatch([&] { combo_->OnDropDown(combo_); });
      if (!self) return;
    }
    QComboBox::showPopup();
  }

 private:
  QtBackend* backend_;
  TComboBox* combo_;
};

class ComboPeer : public QtFieldPeer {
 public:
  using QtFieldPeer::QtFieldPeer;
  TComboBox* Combo() const { return static_cast<TComboBox*>(control_); }

 protected:
  QComboBox* Box() const { return static_cast<QComboBox*>(widget_.data()); }
  QWidget* MakeWidget(QWidget* parent) override {
    auto* c = new ComboWidget(parent, backend_, Combo());
    c->setAcceptDrops(false);
    // NoInsert keeps Enter in the edit part from adding the typed text as an item; items come only
    // from the component.
    c->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(c, &QComboBox::activated, this, [this](int i) {
      if (syncing_) return;
      QPointer<QtPeer> self(this);
      backend_->Dispatch([&] { Combo()->SelectItem(i); });
      // The guard covers a handler that destroys the form during SelectItem.
      if (self && widget_) Changed(PropId::ItemIndex);  // a refused choice shows the old one again
    });
    return c;
  }
  void ApplyStyle() {
    // csDropDownList is the only non-editable style. The early return means the line edit is set
    // up only when editability actually flips.
    const bool editable = Combo()->Style != csDropDownList;
    if (Box()->isEditable() == editable) return;
    Box()->setEditable(editable);
    if (editable) {
      QLineEdit* e = Box()->lineEdit();
      e->setAcceptDrops(false);
      // Qt makes a fresh line edit each time a box turns editable, so it is watched and connected
      // here, not once in MakeWidget.
      Watch(e);
      QObject::connect(e, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (syncing_) return;
        backend_->Dispatch([&] { Combo()->TypeText(FromQ(t)); });
      });
    }
  }
  void SyncItems() {
    // The flag is cleared first. Applies of ItemIndex and Text are skipped while it is set,
    // because this rebuild ends by syncing the selection itself. The widget may be gone by the
    // time a queued sync runs.
    syncQueued_ = false;
    if (!widget_) return;
    // The previous syncing_ value is restored, not false, so a sync nested in another guarded step
    // does not end the outer guard early.
    const bool was = syncing_;
    syncing_ = true;
    // Read before clear(), which changes the edit text and its selection.
    const bool all = AllSelected();
    Box()->clear();
    Box()->addItems(ItemTexts(Combo()->Items->Items()));
    SyncSelection(all);
    syncing_ = was;
  }
  // Whether the edit part shows its whole text selected, as a combo box entered leaves it.
  bool AllSelected() const {
    const QLineEdit* e = Box()->isEditable() ? Box()->lineEdit() : nullptr;
    // An empty text never counts as all selected.
    return e && !e->text().isEmpty() && e->selectedText() == e->text();
  }
  void SyncSelection() { SyncSelection(AllSelected()); }
  // A refill that the entry handler makes keeps the text selected, so typing still replaces it.
  void SyncSelection(bool keepAllSelected) {
    const int i = Combo()->ItemIndex;
    // An index of -1 clears the current row. setEditText then shows text that matches no item.
    if (Box()->currentIndex() != i) Box()->setCurrentIndex(i);
    if (Box()->isEditable()) {
      const QString t = ItemText(Combo()->Text);
      if (Box()->currentText() != t) Box()->setEditText(t);
      if (keepAllSelected && !AllSelected()) Box()->lineEdit()->selectAll();
    }
  }
  // Entering an editable combo box selects its text, and so does every click into it, also into a box
  // that already has the focus (as after a message box): what the user types then replaces the text
  // instead of going in at the caret. A drag still selects the part it covers.
  bool eventFilter(QObject* o, QEvent* e) override {
    const bool handled = QtFieldPeer::eventFilter(o, e);
    // A box being destroyed is a plain QWidget by now while its edit part still sends events.
    auto* box = qobject_cast<QComboBox*>(widget_.data());
    if (!box || !box->isEditable()) return handled;
    QLineEdit* edit = box->lineEdit();
    const bool mine = o == widget_.data() || o == edit;
    if (e->type() == QEvent::FocusIn && mine) {
      const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
      // On a mouse focus the selection waits for the release, since the press would place the
      // caret and undo it. Focus coming back from the popup or from another window leaves the
      // selection alone. Any other reason, such as Tab, selects at once.
      if (why == Qt::MouseFocusReason) clickEntered_ = true;
      else if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason) edit->selectAll();
    } else if (e->type() == QEvent::FocusOut && mine) {
      // Focus moving between the box and its edit part (the component's own focus call) stays inside.
      const QWidget* now = QApplication::focusWidget();
      // Only focus leaving both the box and its edit clears the pending click.
      if (now != widget_.data() && now != edit) clickEntered_ = false;
    } else if (e->type() == QEvent::MouseButtonPress && o == edit) {
      const auto* me = static_cast<QMouseEvent*>(e);
      if (me->button() == Qt::LeftButton) pressAt_ = me->position().toPoint();
    } else if (e->type() == QEvent::MouseButtonRelease && o == edit &&
               static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
      const QPoint moved = static_cast<QMouseEvent*>(e)->position().toPoint() - pressAt_;
      // With a drag distance of 10, a release 3 right and 4 down (Manhattan length 7) counts as a
      // click and selects all. A 12-pixel move keeps the dragged selection unless focus came by
      // that click.
      const bool dragged = moved.manhattanLength() >= QApplication::startDragDistance();
      if (clickEntered_ || !dragged) {
        // After the edit has placed its caret for the click.
        clickEntered_ = false;
        QPointer<QLineEdit> target(edit);
        // Queued so it runs after the line edit has handled the release. The QPointer covers an
        // edit deleted in between, as when the style changes.
        QMetaObject::invokeMethod(
            this, [target] { if (target) target->selectAll(); }, Qt::QueuedConnection);
      }
    }
    return handled;
  }
  void ApplyAll() override {
    ApplyStyle();
    SyncItems();
    // DropDownCount is clamped to at least 1 visible row.
    Box()->setMaxVisibleItems(std::max(1, Combo()->DropDownCount.Get()));
    QtPeer::ApplyAll();
  }
  void Apply(PropId id) override {
    switch (id) {
      case PropId::Items:
        // The rebuild is deferred through QueueSync. Until it runs, syncQueued_ makes ItemIndex
        // and Text skip, since the widget still holds the old items.
        QueueSync([this] { SyncItems(); });
        break;
      case PropId::ItemIndex:
      case PropId::Text:
        if (!syncQueued_) SyncSelection();
        break;
      case PropId::Style:
        // A style change recreates or removes the line edit, so the items and text are refilled
        // right away.
        ApplyStyle();
        SyncItems();
        break;
      case PropId::Other: Box()->setMaxVisibleItems(std::max(1, Combo()->DropDownCount.Get())); break;
      default: QtPeer::Apply(id);
    }
  }
  bool ClicksOnRelease() const override { return false; }

 private:
  bool clickEntered_ = false;  // focus came by a mouse press; its release selects the text
  QPoint pressAt_;             // where the left button went down in the edit part
};

class ListBoxPeer : public QtFieldPeer {
 public:
  using QtFieldPeer::QtFieldPeer;
  TListBox* List() const { return static_cast<TListBox*>(control_); }

 protected:
  QListWidget* Box() const { return static_cast<QListWidget*>(widget_.data()); }
  QWidget* MakeWidget(QWidget* parent) override {
    auto* l = new QListWidget(parent);
    l->setAcceptDrops(false);
    Watch(l->viewport());
    QObject::connect(l, &QListWidget::currentRowChanged, this, [this](int row) {
      // clear() reports row -1, and that is ignored. A real row goes to the component, and
      // re-applying ItemIndex shows a refused choice reverted.
      if (syncing_ || row < 0) return;
      QPointer<QtPeer> self(this);
      backend_->Dispatch([&] { List()->SelectItem(row); });
      if (self && widget_) Changed(PropId::ItemIndex);
    });
    return l;
  }
  void SyncItems() {
    syncQueued_ = false;
    if (!widget_) return;
    const bool was = syncing_;
    syncing_ = true;
    Box()->clear();
    Box()->addItems(ItemTexts(List()->Items->Items()));
    // An ItemIndex of -1 leaves no row current.
    Box()->setCurrentRow(List()->ItemIndex);
    SyncTop();
    syncing_ = was;
  }
  void SyncTop() {
    // item() gives null for a TopIndex outside the list, and then nothing scrolls.
    if (QListWidgetItem* it = Box()->item(List()->TopIndex)) Box()->scrollToItem(it, QAbstractItemView::PositionAtTop);
  }
  void ApplyAll() override {
    SyncItems();
    QtPeer::ApplyAll();
  }
  void Apply(PropId id) override {
    switch (id) {
      case PropId::Items:
        QueueSync([this] { SyncItems(); });
        break;
      case PropId::ItemIndex:
        // Set only on a real difference, so the component's own selection is not dispatched back
        // through currentRowChanged.
        if (!syncQueued_ && Box()->currentRow() != List()->ItemIndex) Box()->setCurrentRow(List()->ItemIndex);
        break;
      case PropId::TopIndex:
        if (!syncQueued_) SyncTop();
        break;
      default: QtPeer::Apply(id);
    }
  }
  bool ClicksOnRelease() const override { return false; }
};

// ---- group box, panel ----

// Drawn here rather than by the style: a flat fill in the control's colour, an etched frame, the caption.
class GroupBoxWidget : public QWidget {
 public:
  GroupBoxWidget(QWidget* parent, TControl* c) : QWidget(parent), c_(c) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QFontMetrics fm(font());
    const QString title = ToQ(c_->Caption);
    // With a caption, the frame starts half a text line down, so the caption sits across its top
    // edge.
    const int top = title.isEmpty() ? 0 : fm.height() / 2;
    // The right and bottom are cut by 2 so the light copy, drawn one pixel down-right, stays
    // inside the widget.
    const QRect r = rect().adjusted(0, top, -2, -2);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(r);
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(r.translated(1, 1));
    if (title.isEmpty()) return;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
    // The caption box starts 8 pixels in and is limited to the width less 16. It is widened by 2
    // on each side and filled with the window colour to cut the frame line behind the text.
    QRect tr = fm.boundingRect(QRect(8, 0, std::max(0, width() - 16), fm.height()), flags, title);
    tr.adjust(-2, 0, 2, 0);
    p.fillRect(tr, palette().color(QPalette::Window));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(tr, flags | Qt::AlignHCenter, title);
  }

 private:
  TControl* c_;
};

class GroupBoxPeer : public QtPeer {
 public:
  using QtPeer::QtPeer;

 protected:
  QWidget* MakeWidget(QWidget* parent) override { return new GroupBoxWidget(parent, control_); }
  void ApplyCaption() override {
    widget_->setAccessibleName(StripAccelerators(control_->Caption));
    widget_->update();
  }
  bool FillsBackground() const override { return true; }
};

class PanelWidget : public QWidget {
 public:
  PanelWidget(QWidget* parent, TPanel* p) : QWidget(parent), panel_(p) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QRect r = rect();
    const QColor light = palette().color(QPalette::Light), dark = palette().color(QPalette::Dark);
    auto bevel = [&](TBevelCut cut) {
      // Only lowered and raised bevels draw, and each drawn one shrinks r by a pixel. For a 100x40
      // panel with both raised, the outer bevel runs 0..99 and the inner one 1..98.
      if (cut != bvLowered && cut != bvRaised) return;
      p.setPen(cut == bvRaised ? light : dark);
      p.drawLine(r.topLeft(), r.topRight());
      p.drawLine(r.topLeft(), r.bottomLeft());
      p.setPen(cut == bvRaised ? dark : light);
      p.drawLine(r.bottomLeft(), r.bottomRight());
      p.drawLine(r.topRight(), r.bottomRight());
      r.adjust(1, 1, -1, -1);
    };
    bevel(panel_->BevelOuter);
    bevel(panel_->BevelInner);
    // The caption is inset 2 pixels from the inner bevel on each side and centred vertically.
    if (!panel_->Caption.Get().empty()) {
      p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
      p.drawText(r.adjusted(2, 0, -2, 0), HorizontalOf(panel_->Alignment) | Qt::AlignVCenter | Qt::TextShowMnemonic,
                 ToQ(panel_->Caption));
    }
  }

 private:
  TPanel* panel_;
};

class PanelPeer : public QtPeer {
 public:
  using QtPeer::QtPeer;

 protected:
  QWidget* MakeWidget(QWidget* parent) override { return new PanelWidget(parent, static_cast<TPanel*>(control_)); }
  void ApplyCaption() override {
    widget_->setAccessibleName(StripAccelerators(control_->Caption));
    widget_->update();
  }
  bool FillsBackground() const override { return true; }
};

// ---- image, bevel, shape ----

class ImageWidget : public QWidget {
 public:
  ImageWidget(QWidget* parent, TImage* img) : QWidget(parent), image_(img) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    const TBitmap& bmp = *image_->Picture->Bitmap;
    // The picture is converted again only when its pixels changed since the last paint.
    if (revision_ != bmp.Revision()) {
      cached_ = ToQImage(bmp);
      revision_ = bmp.Revision();
    }
    // An empty picture draws nothing.
    if (cached_.isNull()) return;
    QPainter p(this);
    // Stretch wins over Center. A centred picture larger than the widget gets a negative offset
    // and is cut evenly on both sides.
    if (image_->Stretch) {
      p.drawImage(rect(), cached_);
    } else if (image_->Center) {
      p.drawImage(QPoint((width() - cached_.width()) / 2, (height() - cached_.height()) / 2), cached_);
    } else {
      p.drawImage(QPoint(0, 0), cached_);
    }
  }

 private:
  TImage* image_;
  QImage cached_;
  uint64_t revision_ = ~0ull;
};

class ImagePeer : public QtPeer {
 public:
  using QtPeer::QtPeer;

 protected:
  QWidget* MakeWidget(QWidget* parent) override { return new ImageWidget(parent, static_cast<TImage*>(control_)); }
  void Apply(PropId id) override {
    // paintEvent reads the picture, Stretch and Center each time, so a repaint is all these need.
    if (id == PropId::Picture || id == PropId::Stretch || id == PropId::Other) widget_->update();
    else QtPeer::Apply(id);
  }
};

class ShapeWidget : public QWidget {
 public:
  ShapeWidget(QWidget* parent, TControl* c) : QWidget(parent), c_(c) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // A shape fills its rectangle with the brush colour and outlines it with a pen at least 1
    // wide. The rect is cut by one so the right and bottom lines fall inside the widget. A TBevel,
    // the only other control given this peer, gets the lowered frame below.
    if (auto* s = dynamic_cast<TShape*>(c_)) {
      p.setBrush(ToQColor(s->Brush.Color));
      p.setPen(QPen(ToQColor(s->Pen.Color), std::max(1, s->Pen.Width)));
      p.drawRect(rect().adjusted(0, 0, -1, -1));
      return;
    }
    // A bevel: a lowered frame.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
  }

 private:
  TControl* c_;
};

class ShapePeer : public QtPeer {
 public:
  using QtPeer::QtPeer;

 protected:
  QWidget* MakeWidget(QWidget* parent) override { return new ShapeWidget(parent, control_); }
};

}  // namespace

// The first matching test wins, so TMemo is tested before TCustomEdit. Classes not listed fall
// through to PlainPeer, which only draws.
std::unique_ptr<QtPeer> MakeStdPeer(QtBackend* b, TControl* c) {
  if (dynamic_cast<TLabel*>(c)) return std::make_unique<LabelPeer>(b, c);
  if (dynamic_cast<TMemo*>(c)) return std::make_unique<MemoPeer>(b, c);
  if (dynamic_cast<TCustomEdit*>(c)) return std::make_unique<EditPeer>(b, c);
  if (dynamic_cast<TButton*>(c) || dynamic_cast<TBitBtn*>(c)) return std::make_unique<ButtonPeer>(b, c);
  if (dynamic_cast<TCheckBox*>(c) || dynamic_cast<TRadioButton*>(c)) return std::make_unique<CheckPeer>(b, c);
  if (dynamic_cast<TSpeedButton*>(c)) return std::make_unique<SpeedButtonPeer>(b, c);
  if (dynamic_cast<TComboBox*>(c)) return std::make_unique<ComboPeer>(b, c);
  if (dynamic_cast<TListBox*>(c)) return std::make_unique<ListBoxPeer>(b, c);
  if (dynamic_cast<TGroupBox*>(c)) return std::make_unique<GroupBoxPeer>(b, c);
  if (dynamic_cast<TPanel*>(c)) return std::make_unique<PanelPeer>(b, c);
  if (dynamic_cast<TImage*>(c)) return std::make_unique<ImagePeer>(b, c);
  if (dynamic_cast<TShape*>(c) || dynamic_cast<TBevel*>(c)) return std::make_unique<ShapePeer>(b, c);
  return std::make_unique<PlainPeer>(b, c);
}

}  // namespace vcl::qt
