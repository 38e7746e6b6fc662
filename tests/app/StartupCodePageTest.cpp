// Start-up takes the installation's Windows code page for list files and for INI text that is not UTF-8.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AppFixture.h"
#include "app/Startup.h"
#include "common/InstallationSettings.h"
#include "platform/CodePage.h"
#include "vcl/IniFiles.h"
#include "vcl/StdCtrls.h"

namespace {

namespace fs = std::filesystem;

// Each start gets its own runtime folder and instance key, so its single-instance lock meets no
// other run; dialogs are scripted so their messages can be read afterwards.
class StartupCodePage : public ::testing::Test {
 protected:
  void SetUp() override {
    FormFilesFolder = HELVION_SOURCE_DIR "/forms";
    setenv("XDG_RUNTIME_DIR", runtime_.Path().c_str(), 1);
    key_ = apptest::UniqueKey("codepage");
    setenv("HELVION_INSTANCE_KEY", key_.c_str(), 1);
    vcl::Application->SetDialogs(&dialogs_);
    // The shipped data gives the start a full base folder, and each case then overwrites two of
    // its files.
    fs::copy(HELVION_SOURCE_DIR "/data", base_.Path(), fs::copy_options::recursive);
    BaseFolderAtStart = base_.Path();
  }
  void TearDown() override {
    vcl::Application->SetDialogs(nullptr);
    unsetenv("HELVION_INSTANCE_KEY");
    BaseFolderAtStart.clear();
    // The settings, the code page and the INI codec outlive the run, so they go back to their
    // defaults for whatever test runs next in the process.
    Installation() = InstallationSettings{};
    platform::SetLegacyCodePage("WINDOWS-1252");
    vcl::SetIniTextCodec({});
  }
  void Write(const std::string& rel, const std::string& bytes) {
    // Binary mode keeps the CRLF endings and the lone 0xB0 byte exactly as given.
    std::ofstream(base_.Path() + "/" + rel, std::ios::binary | std::ios::trunc) << bytes;
  }
  // Starts the program, notes what the shown window holds, and closes it.
  std::string Run() {
    std::string startId;
    StartupHooks hooks;
    hooks.MainWindowShown = [&](TForm_Main* form) {
      startId = form->Bind<vcl::TEdit>("Edit_StartID")->Text.Get();
      // The close is posted, so it runs from the message loop after the hook returns; HelvionMain
      // then returns.
      vcl::Application->Post([form] { form->Close(); });
    };
    HelvionMain(0, nullptr, hooks);
    return startId;
  }

  apptest::TempFolder runtime_, base_;
  std::string key_;
  vcl::ScriptedDialogs dialogs_;
  vcl::VirtualClock clock_;
  vcl::ScopedClock scoped_{&clock_};
};

struct CodePageCase {
  const char* name;
  const char* setting;  // nullptr: no such line
  const char* codePage;
  const char* startId;  // what "StartID=\xB0" reads as
  // True when some dialog message names LegacyCodePage.
  bool refused;
};

// Lets gtest print a case by its name rather than dumping its raw bytes.
void PrintTo(const CodePageCase& c, std::ostream* os) { *os << c.name; }

class StartupCodePageCase : public StartupCodePage, public ::testing::WithParamInterface<CodePageCase> {};

// One start per process: the application ends for good when its main window closes.
TEST_P(StartupCodePageCase, TheInstallationsCodePageReadsIniText) {
  const CodePageCase& c = GetParam();
  // No test reaches the WiFi module's own address.
  std::string settings = "[Installation]\r\nWifiModuleAddress=127.0.0.1\r\n";
  if (c.setting) settings += std::string("LegacyCodePage=") + c.setting + "\r\n";
  Write("profile/Installation.ini", settings);
  // 0xB0 alone is not UTF-8, so StartID is read through the installation's code page and expected
  // back as that character in UTF-8.
  Write("profile/PreviousSet.ZRV", "[Search]\r\nStartID=\xB0\r\nEndID=32\r\n");
  EXPECT_EQ(Run(), c.startId);
  EXPECT_EQ(platform::LegacyCodePage(), c.codePage);
  EXPECT_EQ(vcl::IniCodec().Name, c.codePage);
  bool named = false;
  for (const auto& m : dialogs_.Messages()) named = named || m.find("LegacyCodePage") != std::string::npos;
  EXPECT_EQ(named, c.refused);
}

// In the Unknown case the refused name leaves WINDOWS-1252 in use, so it reads like Default but
// with a message.
INSTANTIATE_TEST_SUITE_P(Cases, StartupCodePageCase,
                         ::testing::Values(CodePageCase{"Default", nullptr, "WINDOWS-1252", "\xC2\xB0", false},
                                           CodePageCase{"Cyrillic", "ISO-8859-5", "ISO-8859-5", "\xD0\x90", false},
                                           CodePageCase{"Unknown", "NO-SUCH-PAGE", "WINDOWS-1252", "\xC2\xB0", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
