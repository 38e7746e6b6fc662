#pragma once
// The Qt side of the program as one object, so the program's entry needs no Qt header: it makes the
// Qt application, installs the backend and the Qt dialogs, and grabs windows to picture files.
#include <functional>
#include <memory>
#include <string>

#include "vcl/Forms.h"

namespace vcl::qt {

class QtRuntime {
 public:
  // argc/argv go to Qt (which takes its own options out of them).
  QtRuntime(int& argc, char** argv);
  ~QtRuntime();
  QtRuntime(const QtRuntime&) = delete;
  QtRuntime& operator=(const QtRuntime&) = delete;

  // Renders the form's window into a PNG file; false when the window is not shown or the file fails.
  static bool SaveScreenshot(TForm* form, const std::string& path);
  // Calls `painted` once, after the application's main form has been painted for the first time (the
  // start-up benchmark's mark). Set it before the main form is made.
  static void WhenMainFormFirstPainted(std::function<void()> painted);
  // The family of the application font.
  static std::string FontFamily();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Modal Qt dialogs behind Application->Dialogs().
std::unique_ptr<DialogProvider> MakeQtDialogs();

}  // namespace vcl::qt
