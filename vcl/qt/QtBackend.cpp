#include "vcl/qt/QtBackend.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QThread>
#include <algorithm>
#include <vector>

#ifdef HELVION_HAVE_GLIB
#include <glib.h>
#include <poll.h>
#endif
#include <chrono>

#include "vcl/Clock.h"

#include "vcl/Menus.h"

// Under LeakSanitizer: fontconfig, which Qt's font database uses, keeps caches it never frees.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace vcl::qt {

namespace {
QtBackend* g_instance = nullptr;
}

// ---- conversions ----

QString ToQ(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

std::string FromQ(const QString& s) { return s.toUtf8().toStdString(); }

bool IsNoColor(TColor c) { return c == clDefault || c == clNone; }

QColor ToQColor(TColor c) {
  const TColor rgb = ColorToRGB(c);
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

QString StripAccelerators(const std::string& caption) {
  if (caption.find('&') == std::string::npos) return ToQ(caption);
  std::string out;
  out.reserve(caption.size());
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      out += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
      out += '&';
      ++i;
    }
  }
  return ToQ(out);
}

WORD VirtualKeyOf(int key, Qt::KeyboardModifiers mods) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<WORD>('A' + (key - Qt::Key_A));
  // Digits of the keypad too: the layer derives the typed character from the code.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<WORD>('0' + (key - Qt::Key_0));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<WORD>(112 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Plus:
    case Qt::Key_Equal: return (mods & Qt::KeypadModifier) && key == Qt::Key_Plus ? 107 : 187;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return (mods & Qt::KeypadModifier) ? 109 : 189;
    case Qt::Key_Period: return (mods & Qt::KeypadModifier) ? 110 : 190;
    case Qt::Key_Slash: return (mods & Qt::KeypadModifier) ? 111 : 191;
    case Qt::Key_Asterisk: return 106;
    default: return 0;
  }
}

TShiftState ShiftOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
  TShiftState s = 0;
  if (mods & Qt::ShiftModifier) s |= ssShift;
  if (mods & Qt::ControlModifier) s |= ssCtrl;
  if (mods & Qt::AltModifier) s |= ssAlt;
  if (buttons & Qt::LeftButton) s |= ssLeft;
  if (buttons & Qt::RightButton) s |= ssRight;
  if (buttons & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

QImage ToQImage(const TBitmap& bmp, bool transparentKey) {
  const int w = bmp.Width(), h = bmp.Height();
  if (w <= 0 || h <= 0) return {};
  QImage img(w, h, transparentKey ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  const auto& px = bmp.Data();
  const TColor key = px[static_cast<size_t>(h - 1) * w] & 0xFFFFFF;
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    const TColor* src = px.data() + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      const TColor c = src[x] & 0xFFFFFF;
      const QRgb rgb = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
      line[x] = transparentKey && c == key ? 0u : rgb;
    }
  }
  return img;
}

// ---- backend ----

QtBackend::QtBackend() {
  g_instance = this;
  defaultFamily_ = ChooseDefaultFamily();
  if (qApp) {
    QFont f(defaultFamily_);
    f.setPointSize(8);
    QApplication::setFont(f);
    // Closing is the form's business; hiding the last window must not quit on its own.
    QApplication::setQuitOnLastWindowClosed(false);
  }
  waitTimer_ = new QTimer();
  waitTimer_->setSingleShot(true);
  TPopupMenu::ShowHook = [](TPopupMenu* m, int x, int y) { ShowPopupMenu(m, x, y); };
}

QtBackend::~QtBackend() {
  TPopupMenu::ShowHook = nullptr;
  delete waitTimer_;
  if (g_instance == this) g_instance = nullptr;
}

QtBackend* QtBackend::Instance() { return g_instance; }

QString QtBackend::ChooseDefaultFamily() {
  const QStringList families = QFontDatabase::families();
  for (const char* name : {"Noto Sans CJK JP", "Noto Sans CJK SC", "Noto Sans JP", "Droid Sans Fallback"})
    if (families.contains(QString::fromLatin1(name))) return QString::fromLatin1(name);
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont QtBackend::FontFor(const TFont& f) {
  const QString name = ToQ(f.Name.Get());
  auto it = familyMap_.find(name);
  if (it == familyMap_.end()) {
    // The Windows user-interface faces are not here: they mean the default family.
    static const QStringList windowsUi = {"", "tahoma", "ms sans serif", "ms shell dlg", "ms shell dlg 2",
                                          "microsoft sans serif", "segoe ui", "system"};
    QString family = defaultFamily_;
    if (!windowsUi.contains(name.toLower()) && QFontDatabase::hasFamily(name)) family = name;
    it = familyMap_.insert(name, family);
  }
  QFont font(it.value());
  font.setPointSize(f.Size > 0 ? f.Size.Get() : 8);
  const TFontStyles st = f.Style;
  if (st & fsBold) font.setBold(true);
  if (st & fsItalic) font.setItalic(true);
  if (st & fsUnderline) font.setUnderline(true);
  if (st & fsStrikeOut) font.setStrikeOut(true);
  return font;
}

std::unique_ptr<ControlPeer> QtBackend::CreatePeer(TControl* control) {
  std::unique_ptr<QtPeer> peer = MakeContainerPeer(this, control);
  if (!peer) peer = MakeComPeer(this, control);
  if (!peer) peer = MakeStdPeer(this, control);
  peer->Create();
  return peer;
}

void QtBackend::Dispatch(const std::function<void()>& handler) {
  ++handlerDepth_;
  struct Leave {
    QtBackend* b;
    ~Leave() { --b->handlerDepth_; }
  } leave{this};
  if (Application) Application->Guard(handler);
  else handler();
}

void QtBackend::ProcessEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Widgets of controls freed inside handlers were deleted later; at the top level they can go now.
  if (handlerDepth_ == 0 && (!Application || Application->Depth() <= 1))
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QtBackend::WaitForEvents(int maxMs) {
  if (maxMs <= 0) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return;
  }
  // The timer ends the wait at the latest after maxMs; any other event ends it sooner.
  waitTimer_->start(maxMs);
  waiting_ = true;
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  waiting_ = false;
  waitTimer_->stop();
}

void QtBackend::Wake() {
  // The window thread outside the wait runs its queue before it next waits: waking it would only
  // cost a write, and the next pump a poll and a read, at every message posted.
  if (!waiting_ && qApp && QThread::currentThread() == qApp->thread()) return;
  if (auto* d = QAbstractEventDispatcher::instance(qApp ? qApp->thread() : nullptr)) d->wakeUp();
}

int64_t QtBackend::SleepUntilInput(int64_t monotonicMs) {
#ifdef HELVION_HAVE_GLIB
  // Qt's loop on the window thread runs on glib's default context: its sources say whether a pump
  // has work (posted events, queued window-system events, due Qt timers) and which descriptors and
  // time-out end the wait, the same way Qt's own blocking wait asks them. Nothing is dispatched here;
  // the next pump does that.
  auto* dispatcher = QAbstractEventDispatcher::instance();
  if (!qApp || QThread::currentThread() != qApp->thread() || !dispatcher ||
      !dispatcher->inherits("QEventDispatcherGlib"))
    return -1;
  GMainContext* context = g_main_context_default();
  if (!g_main_context_acquire(context)) return -1;
  static std::vector<GPollFD> fds(8);
  gint priority = 0;
  g_main_context_prepare(context, &priority);
  gint timeout = -1;
  gint n = g_main_context_query(context, priority, &timeout, fds.data(), static_cast<gint>(fds.size()));
  if (n > static_cast<gint>(fds.size())) {
    fds.resize(static_cast<size_t>(n));
    n = g_main_context_query(context, priority, &timeout, fds.data(), n);
  }
  Clock& clock = GetClock();
  const int64_t queried = clock.MonotonicMs();
  // The deadline is the very moment (the real clock's milliseconds count from the steady clock's
  // epoch), not a whole millisecond after it as poll's time-out would round.
  using namespace std::chrono;
  nanoseconds wait = steady_clock::time_point(milliseconds(monotonicMs)) - steady_clock::now();
  if (timeout >= 0) wait = std::min<nanoseconds>(wait, milliseconds(timeout));
  int ready = 0;
  if (wait > nanoseconds::zero()) {
    const timespec ts{static_cast<time_t>(wait.count() / 1000000000), static_cast<long>(wait.count() % 1000000000)};
    waiting_ = true;
    // On Unix glib's poll records are struct pollfd.
    static_assert(sizeof(GPollFD) == sizeof(pollfd));
    ready = ::ppoll(reinterpret_cast<pollfd*>(fds.data()), static_cast<nfds_t>(n), &ts, nullptr);
    waiting_ = false;
  }
  g_main_context_release(context);
  if (ready > 0) return clock.MonotonicMs();
  if (timeout >= 0 && queried + timeout < monotonicMs) return queried + timeout;
  return monotonicMs;
#else
  (void)monotonicMs;
  return -1;
#endif
}

void QtBackend::RequestClose(QtFormPeer* form) {
  // Closing only asks (OnClose hides the window and requests the stop); what the form owns is freed
  // after the message loop has unwound, so running it nested is safe.
  QPointer<QtFormPeer> peer = form;
  if (Application) Application->Post([peer] {
      if (peer) peer->RunClose();
    });
}

}  // namespace vcl::qt
