#pragma once
// Shared set-up of the profile tests: a private base folder, scripted dialogs, file helpers, and the
// real main window loaded headless from the repository's form files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/FormMain.h"
#include "common/ProgramPaths.h"
#include "profiles/DesignMode.h"
#include "profiles/PopupMenu.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace proftest {

inline std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void WriteFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream f(path, std::ios::binary);
  f << text;
}

inline bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// Files in a folder (to see that no temporary file stays behind).
inline int FileCount(const std::string& folder) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) n += e.is_regular_file();
  return n;
}

// Makes every file write beyond `bytes` fail (EFBIG) until it goes: a full disk, even for root.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    old_ = signal(SIGXFSZ, SIG_IGN);
    rlimit r = saved_;
    r.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, old_);
  }

 private:
  rlimit saved_{};
  void (*old_)(int) = nullptr;
};

// A form of our own with just the controls a test names, for the code that finds controls by name.
class TProfileForm : public vcl::TForm {
 public:
  VCL_CLASS(TProfileForm)
  explicit TProfileForm(vcl::TComponent* owner) : vcl::TForm(owner) {}
};

class ProfilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vcl::Application->SetDialogs(&dialogs);
    base = folder_.Path() + "/";
    SettingFilePath.clear();
  }
  void TearDown() override {
    vcl::Application->ProcessMessages();
    vcl::Application->SetDialogs(nullptr);
  }
  std::vector<std::string> Messages() const { return dialogs.Messages(); }

  apptest::TempFolder folder_;
  std::string base;
  vcl::ScriptedDialogs dialogs;
};

// A form of our own named as the main window, with the event log the profile code writes to.
class EventLogFormTest : public ProfilesTest {
 protected:
  void SetUp() override {
    ProfilesTest::SetUp();
    form = std::make_unique<TProfileForm>(nullptr);
    form->Name = "Form_Main";
    eventLog = new vcl::TRichEdit(form.get());
    eventLog->Name = "List_Event";
  }
  std::vector<std::string> LogLines() const {
    std::vector<std::string> out;
    for (int i = 0; i < eventLog->Lines->Count(); ++i) out.push_back((*eventLog->Lines)[i]);
    return out;
  }

  std::unique_ptr<TProfileForm> form;
  vcl::TRichEdit* eventLog = nullptr;
};

// The real main window, for layouts (its group panels, scroll boxes and page control).
class MainWindowProfilesTest : public apptest::MainWindowTest {
 protected:
  void SetUp() override {
    apptest::MainWindowTest::SetUp();
    vcl::Application->SetDialogs(&dialogs);
    base = folder_.Path() + "/";
    SettingFilePath.clear();
    form = MakeWindow();
    form->BaseFolder = base;
    // The mode list is added to the window by the page code; the layout code only looks it up.
    modes = dynamic_cast<vcl::TComboBox*>(form->FindComponent("Combo_SelectMode"));
    if (!modes) {
      modes = new vcl::TComboBox(form);
      modes->Name = "Combo_SelectMode";
    }
  }
  void TearDown() override {
    apptest::MainWindowTest::TearDown();
    vcl::Application->ProcessMessages();
    vcl::Application->SetDialogs(nullptr);
  }
  std::vector<std::string> Messages() const { return dialogs.Messages(); }
  // Every group panel collapsed and hidden, as the window's showing leaves them.
  void CollapseAll() {
    for (int i = 0; i < form->ComponentCount(); ++i) {
      auto* p = dynamic_cast<vcl::TPanel*>(form->Components(i));
      if (p && p->Tag > 0) {
        p->Height = 40;
        p->Visible = false;
      }
    }
  }
  // Puts a panel on a page at its full height.
  void Place(vcl::TPanel* p, vcl::TScrollBox* page, int left, int top) {
    p->Parent = page;
    p->Height = p->Tag;
    p->Left = left;
    p->Top = top;
    p->Visible = true;
  }

  apptest::TempFolder folder_;
  std::string base;
  vcl::ScriptedDialogs dialogs;
  TForm_Main* form = nullptr;
  vcl::TComboBox* modes = nullptr;
};

// The real main window in design mode on its first page (the Auto-ID page hidden), panels collapsed.
class DesignModeWindowTest : public MainWindowProfilesTest {
 protected:
  void SetUp() override {
    MainWindowProfilesTest::SetUp();
    CollapseAll();
    form->DesignMode = 1;
    form->PageControl->SetActivePageIndex(0);
    form->Tab_AutoID->TabVisible = false;
    designer = &InstallDesignMode(*form, *form);
  }

  PanelDesigner* designer = nullptr;
};

}  // namespace proftest
