#pragma once
// The program's entry: the program-wide objects, the three forms in their order and the message loop.
#include <csignal>
#include <functional>
#include <memory>
#include <string>

class TForm_Main;
namespace vcl {
class TForm;
class TTimer;
}  // namespace vcl

// SIGTERM and SIGINT close the window as the user would (OnClose, its saves, the stop of a running
// poll cycle); the previous handlers come back when the watch ends.
class CloseSignalWatch {
 public:
  explicit CloseSignalWatch(vcl::TForm* form);
  ~CloseSignalWatch();
  CloseSignalWatch(const CloseSignalWatch&) = delete;
  CloseSignalWatch& operator=(const CloseSignalWatch&) = delete;

 private:
  std::unique_ptr<vcl::TTimer> timer_;
  struct sigaction oldTerm_ {};
  struct sigaction oldInt_ {};
};

struct StartupHooks {
  // Runs once the main window is shown, before the message loop (a screenshot, a scripted close).
  std::function<void(TForm_Main*)> MainWindowShown;
  // Off for tool runs that must not count as the user's running instance.
  bool SingleInstance = true;
};

// Returns 0, also when start-up failed after showing why.
int HelvionMain(int argc, char** argv, const StartupHooks& hooks = {});

// Why the base folder cannot be used, or "" when it is a folder.
std::string CheckBaseFolder(const std::string& base);
// A start that cannot go on: the message on standard error and, with `window` (a run with a window
// system, perhaps started from a desktop launcher where nobody reads standard error), in a message
// box as well. Returns 2, the exit status of such a start.
int FailStart(const std::string& message, bool window);
