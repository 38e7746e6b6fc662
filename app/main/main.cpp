// Program entry: the Qt window system and the base folder; the program itself starts in HelvionMain.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AccessCodeConsole.h"
#include "app/AccessCodes.h"
#include "app/FormMain.h"
#include "app/Globals.h"
#include "app/Startup.h"
#include "common/InstallationSettings.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/qt/QtRuntime.h"

namespace {

struct Options {
  std::string base;        // --base DIR
  std::string screenshot;  // --screenshot FILE
  std::string mode;        // --mode NAME: the monitor mode chosen once the window is shown
  bool setAccessCode = false;  // --set-access-code N or --set-access-code=N
  std::string accessLevel;  // that N (the code itself is typed, never given here)
  bool reportFirstPaint = false;  // --report-first-paint: a line on stdout once the window is painted
  std::string error;
  bool showUsage = true;
};

constexpr const char* kCodeNotOnCommandLine =
    "an access code is not taken from the command line, where the shell's history and the process "
    "list would keep it.\nRun helvion --set-access-code N and type the code when asked (it is not shown), "
    "or give it on standard input: helvion --set-access-code N < file";

// An argument's text is repeated in a message only when it cannot hold an access code: an
// option-like word without digits. Anything else could be a code typed in the wrong place.
bool MayRepeat(const std::string& a) {
  return a.size() > 1 && a[0] == '-' &&
         std::none_of(a.begin(), a.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Options ParseOptions(int argc, char** argv, bool consoleRun) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        o.error = a + " needs a value";
        return;
      }
      into = argv[++i];
    };
    if (a == "--base") value(o.base);
    else if (a.rfind("--base=", 0) == 0) o.base = a.substr(7);
    else if (a == "--screenshot") value(o.screenshot);
    else if (a.rfind("--screenshot=", 0) == 0) o.screenshot = a.substr(13);
    else if (a == "--mode") value(o.mode);
    else if (a.rfind("--mode=", 0) == 0) o.mode = a.substr(7);
    else if (a == "--report-first-paint") o.reportFirstPaint = true;
    else if (a == "--set-access-code") {
      o.setAccessCode = true;
      if (i + 1 < argc && argv[i + 1][0] == '-') o.error = a + " needs a value";
      else value(o.accessLevel);
    } else if (a.rfind("--set-access-code=", 0) == 0) {
      o.setAccessCode = true;
      o.accessLevel = a.substr(18);
    } else if (MayRepeat(a)) {
      o.error = "unknown option " + a;
    } else if (consoleRun && a[0] != '-') {
      // A code after the level, or anywhere else, would stay in the shell's history and show in
      // the process list; it is not repeated here either.
      o.error = kCodeNotOnCommandLine;
      o.showUsage = false;
    } else {
      o.error = "argument " + std::to_string(i) + " is not an option (not shown, as it may hold an access code)";
    }
    if (!o.error.empty()) break;
  }
  return o;
}

std::string ExecutableFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path().string() : exe.parent_path().string();
}

// Folders may be written the Windows way; the program uses '/' and no trailing separator.
std::string NormaliseFolder(std::string p) {
  for (char& c : p)
    if (c == '\\') c = '/';
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "helvion: %s\n", message.c_str());
  return 2;
}

// Shows the window, lets it settle, and writes its picture; nonzero when the window did not come up.
int TakeScreenshot(vcl::TForm* form, const std::string& path) {
  for (int i = 0; i < 20; ++i) {
    vcl::Application->ProcessMessages();
    if (vcl::Backend* b = vcl::GetBackend()) b->WaitForEvents(5);
  }
  vcl::Application->ProcessMessages();
  if (!vcl::qt::QtRuntime::SaveScreenshot(form, path)) {
    std::fprintf(stderr, "helvion: the window did not come up, or %s could not be written\n", path.c_str());
    return 1;
  }
  return 0;
}

// Chooses a monitor mode as the user would; a name not in the list is reported.
void ChooseMonitorMode(TForm_Main* form, const std::string& mode) {
  auto* modes = dynamic_cast<vcl::TComboBox*>(form->FindComponent("Combo_SelectMode"));
  const int index = modes ? modes->Items->IndexOf(mode) : -1;
  if (index < 0) {
    std::fprintf(stderr, "helvion: no monitor mode %s\n", mode.c_str());
    return;
  }
  modes->SelectItem(index);
}

// Setting an access code is a step at the console: it needs no window system. A misspelt or
// malformed form of its option counts too, so that it ends with a message and never opens the window.
bool IsConsoleRun(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.empty() || a[0] != '-') continue;
    std::string word;
    for (char c : a)
      if (c != '-' && c != '_') word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word.find("accesscode") != std::string::npos) return true;
  }
  return false;
}

// A function of its own, never inlined: the start-up benchmark counts instructions up to its entry.
[[gnu::noinline]] void ReportFirstPaint() {
  std::fputs("helvion: first paint\n", stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<vcl::qt::QtRuntime> qt;
  const bool consoleRun = IsConsoleRun(argc, argv);
  if (!consoleRun) qt = std::make_unique<vcl::qt::QtRuntime>(argc, argv);  // takes Qt's own options out of argv
  const Options opt = ParseOptions(argc, argv, consoleRun);
  if (!opt.error.empty())
    return Fail(opt.error + (opt.showUsage ? "\nusage: helvion [--base DIR] [--screenshot FILE] [--mode NAME] [--report-first-paint]\n"
                                             "       helvion [--base DIR] --set-access-code LEVEL   "
                                             "(the code is asked for, or read from standard input)"
                                           : ""));

  const std::string exeFolder = ExecutableFolder();
  std::string base = opt.base;
  if (base.empty())
    if (const char* env = std::getenv("HELVION_BASE"); env && *env) base = env;
  if (base.empty()) base = exeFolder;
  base = NormaliseFolder(base);
  // A run with a window may come from a desktop launcher: its failure is shown in a window too.
  if (const std::string why = CheckBaseFolder(base); !why.empty()) return FailStart(why, qt && opt.screenshot.empty());

  BaseFolderAtStart = base;
  if (opt.setAccessCode) {
    // An installer's step: the code's salted hash goes into the installation settings; the code
    // itself is neither stored nor echoed.
    const std::string level = opt.accessLevel;
    const int n = (level.size() == 1 && level[0] >= '1' && level[0] <= '3') ? level[0] - '0' : 0;
    if (n == 0) return Fail("access code not set: the access level must be 1, 2 or 3");
    std::string code;
    std::string why = ReadAccessCode(STDIN_FILENO, STDERR_FILENO, n, code);
    if (why.empty()) why = SetAccessCode(base + "/" + kInstallationFile, n, code);
    std::fill(code.begin(), code.end(), '\0');
    if (!why.empty()) return Fail("access code not set: " + why);
    std::printf("helvion: access code of level %d set in %s/%s\n", n, base.c_str(), kInstallationFile);
    return 0;
  }
  // The start-up benchmark's mark: it times the run from exec to this line.
  if (opt.reportFirstPaint && qt) vcl::qt::QtRuntime::WhenMainFormFirstPainted(ReportFirstPaint);
  StartupHooks hooks;
  int rc = 0;
  // A picture run never waits for a person: its dialogs take their default answers and are
  // reported on stderr instead.
  vcl::ScriptedDialogs toolDialogs;
  if (!opt.screenshot.empty()) {
    vcl::Application->SetDialogs(&toolDialogs);
    // A picture of the window is a tool run: it does not count as the user's running instance.
    hooks.SingleInstance = false;
    rc = 1;  // stays so when the window never comes up
    hooks.MainWindowShown = [&](TForm_Main* form) {
      if (!opt.mode.empty()) ChooseMonitorMode(form, opt.mode);
      rc = TakeScreenshot(form, opt.screenshot);
      vcl::Application->Terminate();
    };
  }
  const int result = HelvionMain(argc, argv, hooks);
  for (const auto& r : toolDialogs.Records())
    if (r.kind == "MessageBox" || r.kind == "Exception") std::fprintf(stderr, "helvion: %s\n", r.text.c_str());
  return rc != 0 ? rc : result;
}
