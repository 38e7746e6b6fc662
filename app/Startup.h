#pragma once
// The program's entry: the program-wide objects, the three forms in their order and the message loop.
#include <functional>

class TForm_Main;

struct StartupHooks {
  // Runs once the main window is shown, before the message loop (a screenshot, a scripted close).
  std::function<void(TForm_Main*)> MainWindowShown;
  // Off for tool runs that must not count as the user's running instance.
  bool SingleInstance = true;
};

// Returns 0, also when start-up failed after showing why.
int HelvionMain(int argc, char** argv, const StartupHooks& hooks = {});
