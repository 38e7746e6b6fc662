// Start-up: the three forms in their order, the message loop that survives escaped exceptions, and
// the quiet end of a second start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "AppFixture.h"
#include "app/FormMessage.h"
#include "app/FormWait.h"
#include "app/Startup.h"
#include "common/InstallationSettings.h"
#include "platform/CodePage.h"
#include "platform/SingleInstance.h"

namespace {

using apptest::TempFolder;

class FormMainStartup : public ::testing::Test {
 protected:
  void SetUp() override {
    FormFilesFolder = HELVION_SOURCE_DIR "/forms";
    setenv("XDG_RUNTIME_DIR", runtime_.Path().c_str(), 1);
    key_ = apptest::UniqueKey("startup");
    setenv("HELVION_INSTANCE_KEY", key_.c_str(), 1);
    vcl::Application->SetDialogs(&dialogs_);
  }
  void TearDown() override {
    vcl::Application->SetDialogs(nullptr);
    unsetenv("HELVION_INSTANCE_KEY");
  }
  int IndexInApplication(vcl::TComponent* c) const {
    for (int i = 0; i < vcl::Application->ComponentCount(); ++i)
      if (vcl::Application->Components(i) == c) return i;
    return -1;
  }

  TempFolder runtime_;
  std::string key_;
  vcl::ScriptedDialogs dialogs_;
  vcl::VirtualClock clock_;
  vcl::ScopedClock scoped_{&clock_};
};

TEST_F(FormMainStartup, ThreeFormsInOrderAndALoopThatSurvivesExceptions) {
  bool shown = false;
  StartupHooks hooks;
  hooks.MainWindowShown = [&](TForm_Main* form) {
    shown = true;
    EXPECT_EQ(form, Form_Main);
    EXPECT_EQ(vcl::Application->MainForm, form);
    ASSERT_NE(Form_Message, nullptr);
    ASSERT_NE(Form_wait, nullptr);
    EXPECT_LT(IndexInApplication(Form_Main), IndexInApplication(Form_Message));
    EXPECT_LT(IndexInApplication(Form_Message), IndexInApplication(Form_wait));
    EXPECT_TRUE(form->Visible);
    EXPECT_EQ(form->WindowState, vcl::wsMaximized);
    EXPECT_EQ(vcl::Application->Title, "Helvion V7.1");
    EXPECT_NE(UpgradeEngine, nullptr);
    // A handler that throws is shown; the loop runs on and handles the close after it.
    vcl::Application->Post([] { throw std::runtime_error("handler failed"); });
    vcl::Application->Post([] { throw 42; });
    vcl::Application->Post([form] { form->Close(); });
  };
  EXPECT_EQ(HelvionMain(0, nullptr, hooks), 0);
  EXPECT_TRUE(shown);
  std::vector<std::string> shownExceptions;
  for (const auto& r : dialogs_.Records())
    if (r.kind == "Exception") shownExceptions.push_back(r.text);
  EXPECT_EQ(shownExceptions, (std::vector<std::string>{"handler failed", ""}));
  EXPECT_EQ(Form_Main, nullptr);
  EXPECT_EQ(Form_wait, nullptr);
  EXPECT_EQ(UpgradeEngine, nullptr);
  platform::SingleInstance next;
  EXPECT_TRUE(next.Acquire(key_)) << "the lock is free after the run";
}

TEST_F(FormMainStartup, SecondStartShowsNothingAndAsksTheFirstToRaise) {
  platform::SingleInstance first;
  ASSERT_TRUE(first.Acquire(key_));
  bool shown = false;
  StartupHooks hooks;
  hooks.MainWindowShown = [&](TForm_Main*) { shown = true; };
  EXPECT_EQ(HelvionMain(0, nullptr, hooks), 0);
  EXPECT_FALSE(shown);
  EXPECT_TRUE(first.PollRaiseRequest());
  EXPECT_TRUE(dialogs_.Records().empty()) << "ends silently";
}

// An installation whose settings file holds a refused value and a damaged access code line.
class DamagedSettingsStartup : public FormMainStartup {
 protected:
  void SetUp() override {
    FormMainStartup::SetUp();
    std::filesystem::create_directories(base_.Path() + "/profile");
    std::ofstream(base_.Path() + "/" + kInstallationFile) << "[Installation]\nCommitWord=zz\nAccessCode2=2468\n";
    BaseFolderAtStart = base_.Path();
  }
  void TearDown() override {
    BaseFolderAtStart.clear();
    Installation() = InstallationSettings{};
    FormMainStartup::TearDown();
  }
  TempFolder base_;
};

// The messages come past the single-instance check: a second start shows nothing at all.
TEST_F(DamagedSettingsStartup, SecondStartShowsNoSettingMessages) {
  platform::SingleInstance first;
  ASSERT_TRUE(first.Acquire(key_));
  EXPECT_EQ(HelvionMain(0, nullptr, {}), 0);
  EXPECT_TRUE(dialogs_.Records().empty()) << "a second start ends silently: " << dialogs_.Records()[0].text;
  EXPECT_TRUE(first.PollRaiseRequest());
}

// The instance that stays shows each refused setting and each locked level, before its window.
TEST_F(DamagedSettingsStartup, TheInstanceThatStaysShowsThem) {
  bool shown = false;
  size_t messagesBeforeWindow = 0;
  StartupHooks hooks;
  hooks.MainWindowShown = [&](TForm_Main* form) {
    shown = true;
    messagesBeforeWindow = dialogs_.Messages().size();
    form->Close();
  };
  EXPECT_EQ(HelvionMain(0, nullptr, hooks), 0);
  EXPECT_TRUE(shown);
  const auto messages = dialogs_.Messages();
  ASSERT_GE(messages.size(), 2u);
  EXPECT_GE(messagesBeforeWindow, 2u);
  EXPECT_NE(messages[0].find("CommitWord"), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find("AccessCode2"), std::string::npos) << messages[1];
  EXPECT_NE(messages[1].find("level 2 is locked"), std::string::npos) << messages[1];
}

// A base folder that cannot be used ends the start with its reason on standard error and, for a run
// with a window (a desktop launcher shows no terminal), in a message box too.
TEST(StartFailure, BaseFolderReasonIsShownInAWindowToo) {
  TempFolder folder;
  const std::string file = folder.Path() + "/file";
  std::ofstream(file) << "x";
  struct Case {
    std::string Base;
    const char* Reason;  // "" when the folder can be used
  };
  const Case cases[] = {{folder.Path(), ""},
                        {folder.Path() + "/missing", "does not exist"},
                        {file, "is not a folder"}};
  for (const auto& c : cases) EXPECT_NE(CheckBaseFolder(c.Base).find(c.Reason), std::string::npos) << c.Base;
  EXPECT_EQ(CheckBaseFolder(folder.Path()), "");

  for (const bool window : {true, false}) {
    vcl::ScriptedDialogs dialogs;
    vcl::Application->SetDialogs(&dialogs);
    testing::internal::CaptureStderr();
    EXPECT_EQ(FailStart(CheckBaseFolder(folder.Path() + "/missing"), window), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    vcl::Application->SetDialogs(nullptr);
    EXPECT_NE(err.find("missing does not exist"), std::string::npos) << err;
    if (window) {
      ASSERT_EQ(dialogs.Messages().size(), 1u);
      EXPECT_NE(dialogs.Messages()[0].find("missing does not exist"), std::string::npos);
    } else {
      EXPECT_TRUE(dialogs.Records().empty()) << "a console run shows no window";
    }
  }
}

TEST_F(FormMainStartup, MissingFormFilesAreShownAndEndTheRun) {
  TempFolder empty;
  FormFilesFolder = empty.Path();
  EXPECT_EQ(HelvionMain(0, nullptr, {}), 0);
  ASSERT_EQ(dialogs_.Records().size(), 1u);
  EXPECT_EQ(dialogs_.Records()[0].kind, "Exception");
  EXPECT_NE(dialogs_.Records()[0].text.find("Main.dfm"), std::string::npos) << dialogs_.Records()[0].text;
  EXPECT_EQ(Form_Main, nullptr);
}

}  // namespace

namespace {

// The installation's code page is the one 8-bit texts are converted with from the start on; a name
// that no converter knows is refused by name and the code page in use stays. (One start per test:
// the application object ends with the run.)
class InstallationCodePage : public FormMainStartup {
 protected:
  void StartWith(const char* setting) {
    platform::SetLegacyCodePage("WINDOWS-1252");
    TempFolder base;
    std::filesystem::create_directories(base.Path() + "/profile");
    {
      std::ofstream ini(base.Path() + "/profile/Installation.ini");
      ini << "[Installation]\r\nWifiModuleAddress=127.0.0.1\r\nLegacyCodePage=" << setting << "\r\n";
    }
    BaseFolderAtStart = base.Path();
    StartupHooks hooks;
    hooks.MainWindowShown = [this](TForm_Main* form) {
      InUse = platform::LegacyCodePage();
      vcl::Application->Post([form] { form->Close(); });
    };
    EXPECT_EQ(HelvionMain(0, nullptr, hooks), 0);
    BaseFolderAtStart.clear();
    Installation() = InstallationSettings{};
    for (const std::string& m : dialogs_.Messages())
      if (m.find("LegacyCodePage") != std::string::npos) Refusals.push_back(m);
  }
  void TearDown() override {
    platform::SetLegacyCodePage("WINDOWS-1252");
    FormMainStartup::TearDown();
  }
  std::string InUse;
  std::vector<std::string> Refusals;
};

TEST_F(InstallationCodePage, KnownNameIsUsed) {
  StartWith("ISO-8859-5");
  EXPECT_EQ(InUse, "ISO-8859-5");
  EXPECT_TRUE(Refusals.empty());
}

TEST_F(InstallationCodePage, UnknownNameIsRefusedByName) {
  StartWith("NO-SUCH-PAGE");
  EXPECT_EQ(InUse, "WINDOWS-1252");
  EXPECT_EQ(Refusals, std::vector<std::string>{
                          "Installation setting LegacyCodePage = \"NO-SUCH-PAGE\" is no code page this system knows; the default is used"});
}

}  // namespace
