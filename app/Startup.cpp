#include "app/Startup.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AccessCodes.h"
#include "app/FormMain.h"
#include "app/FormMessage.h"
#include "app/FormWait.h"
#include "app/Globals.h"
#include "common/InstallationSettings.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

namespace {

volatile std::sig_atomic_t g_closeRequested = 0;

extern "C" void RequestClose(int) { g_closeRequested = 1; }

void ShowEscaped(const std::exception& e) {
  std::fprintf(stderr, "helvion: %s\n", e.what());
  vcl::Application->HandleException(e);
}

void ShowEscapedUnknown() {
  // Any other thrown object becomes an exception with an empty message.
  std::fprintf(stderr, "helvion: unknown exception\n");
  vcl::Application->HandleException(std::string());
}

// The installation's settings, once, before any window; the messages about refused values (and
// locked access levels), each naming its key, for the instance that stays to show.
std::vector<std::string> LoadInstallationSettings() {
  std::string base = BaseFolderAtStart.empty() ? platform::ExecutableFolder() : BaseFolderAtStart;
  if (!base.empty() && base.back() != '/') base += '/';
  std::vector<std::string> messages = Installation().Load(base + kInstallationFile);
  for (auto& m : CheckAccessCodeHashes()) messages.push_back(std::move(m));
  return messages;
}

void ShowInstallationMessages(const std::vector<std::string>& messages) {
  for (const auto& m : messages) {
    std::fprintf(stderr, "helvion: %s\n", m.c_str());
    vcl::ShowMessage(m);
  }
}

void FreeForms() {
  delete Form_wait;
  Form_wait = nullptr;
  delete Form_Message;
  Form_Message = nullptr;
  delete Form_Main;
  Form_Main = nullptr;
}

}  // namespace

CloseSignalWatch::CloseSignalWatch(vcl::TForm* form) : timer_(std::make_unique<vcl::TTimer>(nullptr)) {
  g_closeRequested = 0;
  struct sigaction sa {};
  sa.sa_handler = RequestClose;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &sa, &oldTerm_);
  sigaction(SIGINT, &sa, &oldInt_);
  // The timer runs in every message pump, also inside the poll cycle's, so the close is not held up.
  timer_->Interval = 50;
  timer_->OnTimer = [form](vcl::TObject*) {
    if (!g_closeRequested) return;
    g_closeRequested = 0;
    if (form) form->Close();
  };
}

CloseSignalWatch::~CloseSignalWatch() {
  timer_.reset();
  sigaction(SIGTERM, &oldTerm_, nullptr);
  sigaction(SIGINT, &oldInt_, nullptr);
}

std::string CheckBaseFolder(const std::string& base) {
  std::error_code ec;
  if (std::filesystem::is_directory(base, ec)) return {};
  if (std::filesystem::exists(base, ec)) return "the base folder " + base + " is not a folder";
  return "the base folder " + base + " does not exist";
}

int FailStart(const std::string& message, bool window) {
  std::fprintf(stderr, "helvion: %s\n", message.c_str());
  if (window) vcl::Application->MessageBox("Helvion cannot start: " + message, "Helvion", vcl::MB_OK | vcl::MB_ICONERROR);
  return 2;
}

int HelvionMain(int argc, char** argv, const StartupHooks& hooks) {
  (void)argc;
  (void)argv;
  vcl::TApplication* app = vcl::Application;
  try {
    app->MainFormOnTaskBar = true;
    CreateProgramObjects();
    const std::vector<std::string> settingMessages = LoadInstallationSettings();
    // List files, INI text not in UTF-8 and texts written into an inverter use the installation's code page.
    platform::SetLegacyCodePage(Installation().LegacyCodePage);
    platform::UseLegacyCodePageForIniFiles();

    Form_Main = new TForm_Main(app);
    app->MainForm = Form_Main;
    Form_Main->UseSingleInstance = hooks.SingleInstance;
    if (Form_Main->OnCreate) Form_Main->OnCreate(Form_Main);
    else Form_Main->FormCreate(Form_Main);
    Form_Message = new TForm_Message(app);
    Form_wait = new TForm_wait(app);

    if (!app->Terminated()) {
      // Only now, past the single-instance check: a second start ends silently.
      ShowInstallationMessages(settingMessages);
      CloseSignalWatch closeWatch(Form_Main);
      if (app->ShowMainForm) {
        Form_Main->WindowState = vcl::wsMaximized;
        Form_Main->Show();
        if (hooks.MainWindowShown) hooks.MainWindowShown(Form_Main);
      }
      // An exception that escapes the pump is shown and the loop goes on.
      while (!app->Terminated()) {
        try {
          app->Run();
        } catch (const std::exception& e) {
          ShowEscaped(e);
        } catch (...) {
          ShowEscapedUnknown();
        }
      }
    }
  } catch (const std::exception& e) {
    ShowEscaped(e);
  } catch (...) {
    ShowEscapedUnknown();
  }
  if (Form_Main) Form_Main->ReleaseSingleInstance();
  FreeForms();
  DestroyProgramObjects();
  return 0;
}
