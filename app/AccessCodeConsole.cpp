#include "app/AccessCodeConsole.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>

namespace {

constexpr size_t kMaxLine = 256;

// The terminal's settings while echo is off, so that a signal can give them back before it ends us.
struct termios g_saved;
volatile std::sig_atomic_t g_echoOffFd = -1;
const int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};

extern "C" void RestoreEchoAndRaise(int sig) {
  if (g_echoOffFd >= 0) tcsetattr(g_echoOffFd, TCSANOW, &g_saved);
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

class EchoOff {
 public:
  explicit EchoOff(int fd) : fd_(fd) {
    if (tcgetattr(fd, &g_saved) != 0) return;
    struct termios quiet = g_saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK);
    quiet.c_lflag |= ECHONL;  // the Enter still moves to the next line
    struct sigaction sa {};
    sa.sa_handler = RestoreEchoAndRaise;
    sigemptyset(&sa.sa_mask);
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &sa, &old_[i]);
    g_echoOffFd = fd;
    on_ = tcsetattr(fd, TCSANOW, &quiet) == 0;
  }
  ~EchoOff() {
    if (g_echoOffFd < 0) return;
    tcsetattr(fd_, TCSANOW, &g_saved);
    g_echoOffFd = -1;
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &old_[i], nullptr);
  }
  bool On() const { return on_; }

 private:
  int fd_;
  bool on_ = false;
  struct sigaction old_[std::size(kSignals)] {};
};

void Say(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

// One line without its line end; false at the end of the input before any character. A line longer
// than kMaxLine is read whole and kept too long, so that it is refused rather than cut.
bool ReadLine(int fd, std::string& line) {
  line.clear();
  bool any = false;
  char c = 0;
  for (;;) {
    const ssize_t n = ::read(fd, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return any;
    any = true;
    if (c == '\n') break;
    if (line.size() <= kMaxLine) line += c;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

void Wipe(std::string& s) {
  volatile char* p = s.data();
  for (size_t i = 0; i < s.size(); ++i) p[i] = 0;
  s.clear();
}

}  // namespace

std::string ReadAccessCode(int inFd, int promptFd, int level, std::string& code) {
  code.clear();
  const std::string n = std::to_string(level);
  if (!isatty(inFd)) {
    if (!ReadLine(inFd, code) || code.empty()) return "no access code on standard input";
    return {};
  }
  EchoOff quiet(inFd);
  if (!quiet.On()) return "the terminal's echo could not be turned off, so the code is not asked for";
  std::string again;
  Say(promptFd, "Access code of level " + n + " (not shown): ");
  const bool first = ReadLine(inFd, code);
  if (first) Say(promptFd, "The same code again: ");
  const bool second = first && ReadLine(inFd, again);
  const bool same = second && again == code;
  Wipe(again);
  if (!second || code.empty()) {
    if (!second) Say(promptFd, "\n");
    Wipe(code);
    return "no access code was typed";
  }
  if (!same) {
    Wipe(code);
    return "the two codes typed differ";
  }
  return {};
}
