#include "vcl/qt/QtRuntime.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QPixmap>
#include <QSpacerItem>
#include <QStyle>

#include "vcl/qt/QtBackend.h"

namespace vcl::qt {

namespace {

QWidget* ActiveWindow() {
  if (QWidget* w = QApplication::activeWindow()) return w;
  if (Application && Application->MainForm)
    if (QtPeer* p = QtPeer::Of(Application->MainForm)) return p->Widget();
  return nullptr;
}

// "Text files (*.txt)|*.txt|All files|*.*" in the library's form becomes Qt's "Text files (*.txt);;All files (*)".
QString QtFilter(const std::string& filter) {
  const QStringList parts = ToQ(filter).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
    // Names match in any letter case, as on the file systems the patterns were written for.
    QString anyCase;
    for (const QChar ch : patterns) {
      if (ch.isLetter() && ch.toLower() != ch.toUpper()) anyCase += QStringLiteral("[%1%2]").arg(ch.toLower(), ch.toUpper());
      else anyCase += ch;
    }
    patterns = anyCase;
    QString desc = parts[i];
    const int paren = desc.indexOf('(');
    if (paren >= 0) desc = desc.left(paren).trimmed();
    out << QStringLiteral("%1 (%2)").arg(desc, patterns);
  }
  return out.join(QStringLiteral(";;"));
}

// While a modal dialog runs its own loop, the program's queued messages and timers go on, as they
// would in the library's modal loop.
class ModalPump {
 public:
  ModalPump() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [] {
      if (Application) Application->HandleQueued();
    });
    timer_.start();
  }

 private:
  QTimer timer_;
};

// The width a dialog needs so the window frame shows its whole title: the title in a bold, larger
// face than the text (title bars use one) plus the frame's icon and buttons.
int WidthForTitle(const QString& title) {
  QFont f = QApplication::font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.25);
  return QFontMetrics(f).horizontalAdvance(title) + 160;
}

// A message box sizes itself to its text: a short text ("Password Error") left its title cut to "…".
void FitTitle(QMessageBox& box) {
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(WidthForTitle(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

class QtDialogs : public DialogProvider {
 public:
  int MessageBox(const std::string& text, const std::string& caption, int flags) override {
    QMessageBox box(ActiveWindow());
    box.setWindowTitle(ToQ(caption));
    box.setText(ToQ(text));
    switch (flags & 0xF0) {
      case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
      case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
      case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
      case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
      default: break;
    }
    QMessageBox::StandardButtons buttons;
    switch (flags & 0xF) {
      case MB_OKCANCEL: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
      case MB_YESNOCANCEL: buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
      case MB_YESNO: buttons = QMessageBox::Yes | QMessageBox::No; break;
      default: buttons = QMessageBox::Ok; break;
    }
    box.setStandardButtons(buttons);
    FitTitle(box);
    ModalPump pump;
    switch (box.exec()) {
      case QMessageBox::Cancel: return IDCANCEL;
      case QMessageBox::Yes: return IDYES;
      case QMessageBox::No: return IDNO;
      default:
        // Closing the box without a button: Cancel where there is one, else the only answer.
        if ((flags & 0xF) == MB_OKCANCEL || (flags & 0xF) == MB_YESNOCANCEL)
          if (!box.clickedButton()) return IDCANCEL;
        if ((flags & 0xF) == MB_YESNO && !box.clickedButton()) return IDNO;
        return IDOK;
    }
  }
  bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value, bool masked) override {
    QInputDialog dlg(ActiveWindow());
    dlg.setWindowTitle(ToQ(caption));
    dlg.setLabelText(ToQ(prompt));
    dlg.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    dlg.setTextValue(ToQ(value));
    // The box's layout fixes its size from its contents: the edit is widened instead.
    if (auto* edit = dlg.findChild<QLineEdit*>())
      edit->setMinimumWidth(WidthForTitle(dlg.windowTitle()) - 2 * dlg.style()->pixelMetric(QStyle::PM_LayoutLeftMargin));
    ModalPump pump;
    const bool ok = dlg.exec() == QDialog::Accepted;
    if (ok) value = FromQ(dlg.textValue());
    return ok;
  }
  bool SelectDirectory(const std::string& caption, std::string& directory) override {
    ModalPump pump;
    const QString r = QFileDialog::getExistingDirectory(ActiveWindow(), ToQ(caption), ToQ(directory));
    if (r.isEmpty()) return false;
    directory = FromQ(r);
    return true;
  }
  bool OpenFile(const std::string& title, const std::string& filter, std::string& path) override {
    ModalPump pump;
    const QString r = QFileDialog::getOpenFileName(ActiveWindow(), ToQ(title), ToQ(path), QtFilter(filter));
    if (r.isEmpty()) return false;
    path = FromQ(r);
    return true;
  }
  bool SaveFile(const std::string& title, const std::string& filter, std::string& path) override {
    ModalPump pump;
    const QString r = QFileDialog::getSaveFileName(ActiveWindow(), ToQ(title), ToQ(path), QtFilter(filter));
    if (r.isEmpty()) return false;
    path = FromQ(r);
    return true;
  }
  void ShowException(const std::string& message) override {
    QMessageBox box(QMessageBox::Critical, ToQ(Application ? Application->Title : std::string()), ToQ(message),
                    QMessageBox::Ok, ActiveWindow());
    FitTitle(box);
    ModalPump pump;
    box.exec();
  }
};

// Waits for the main window's first paint; the mark is given once that whole paint has run.
class FirstPaintWatch : public QObject {
 public:
  explicit FirstPaintWatch(std::function<void()> painted) : QObject(qApp), painted_(std::move(painted)) {
    qApp->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !painted_ || !Application || !Application->MainForm) return false;
    // The form's own widget is covered by its children and may get no paint of its own: any widget of
    // its window painting is the window's paint, which runs whole before the queued mark.
    QtPeer* main = QtPeer::Of(Application->MainForm);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!main || !main->Widget() || !widget || widget->window() != main->Widget()) return false;
    qApp->removeEventFilter(this);
    QTimer::singleShot(0, [f = std::move(painted_)] { f(); });
    painted_ = nullptr;
    deleteLater();
    return false;
  }

 private:
  std::function<void()> painted_;
};

}  // namespace

std::unique_ptr<DialogProvider> MakeQtDialogs() { return std::make_unique<QtDialogs>(); }

struct QtRuntime::Impl {
  Impl(int& argc, char** argv) : app(argc, argv) {}
  QApplication app;
  std::unique_ptr<QtBackend> backend;
  std::unique_ptr<DialogProvider> dialogs;
};

QtRuntime::QtRuntime(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {
  impl_->backend = std::make_unique<QtBackend>();
  impl_->dialogs = MakeQtDialogs();
  SetBackend(impl_->backend.get());
  Application->SetDialogs(impl_->dialogs.get());
}

QtRuntime::~QtRuntime() {
  if (Application) Application->SetDialogs(nullptr);
  if (GetBackend() == impl_->backend.get()) SetBackend(nullptr);
}

bool QtRuntime::SaveScreenshot(TForm* form, const std::string& path) {
  QtPeer* p = QtPeer::Of(form);
  if (!p || !p->Widget() || !p->Widget()->isVisible()) return false;
  const QPixmap shot = p->Widget()->grab();
  return !shot.isNull() && shot.save(ToQ(path), "PNG");
}

void QtRuntime::WhenMainFormFirstPainted(std::function<void()> painted) { new FirstPaintWatch(std::move(painted)); }

std::string QtRuntime::FontFamily() { return FromQ(QApplication::font().family()); }

}  // namespace vcl::qt
