/*
 * Gives each test a main window over a fresh copy of the source data folder, with scripted dialogs
 * installed, and resets the installation settings on both set-up and tear-down. Choose and Tab
 * drive the mode list and the page control. Loaded, Age and Rewritten read back which layout file
 * was loaded and which files were written.
 */
#pragma once
// A shown main window over a copy of the shipped base folder, with scripted dialogs.
#include <gtest/gtest.h>

#include <filesystem>

#include "AppFixture.h"
#include "common/InstallationSettings.h"
#include "common/ProgramPaths.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace apptest {

namespace fs = std::filesystem;

class ShownWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    fs::copy(HELVION_SOURCE_DIR "/data", base_.Path(), fs::copy_options::recursive);
    BaseFolderAtStart = base_.Path();
    Installation() = InstallationSettings{};
    vcl::Application->SetDialogs(&dialogs_);
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    vcl::Application->SetDialogs(nullptr);
    BaseFolderAtStart.clear();
    Installation() = InstallationSettings{};
  }
  std::string Base() const { return base_.Path() + "/"; }
  TForm_Main* Shown() {
    TForm_Main* f = MakeWindow();
    f->FormShow(f);
    return f;
  }
  vcl::TComboBox* Modes() const { return form_->Bind<vcl::TComboBox>("Combo_SelectMode"); }
  void Choose(const std::string& mode) {
    const int i = Modes()->Items->IndexOf(mode);
    ASSERT_GE(i, 0) << mode;
    Modes()->SelectItem(i);
  }
  void Tab(int index) { form_->PageControl->SelectTab(index); }
  int Prompts() const {
    int n = 0;
    for (const auto& r : dialogs_.Records()) n += r.kind == "InputQuery";
    return n;
  }
  // The layout file last loaded, relative to the base folder.
  std::string Loaded() const {
    const std::string base = Base();
    // The rfind(base, 0) call is a starts-with test: paths inside the copy lose the base prefix,
    // and any other path is returned whole.
    return SettingFilePath.rfind(base, 0) == 0 ? SettingFilePath.substr(base.size()) : SettingFilePath;
  }
  // A file's time set far back, so a rewrite shows.
  void Age(const std::string& rel) {
    // Setting the time a year back means Rewritten, which looks for a write within the last hour,
    // turns true only after a real write.
    fs::last_write_time(Base() + rel, fs::file_time_type::clock::now() - std::chrono::hours(24 * 365));
  }
  bool Rewritten(const std::string& rel) const {
    return fs::last_write_time(Base() + rel) > fs::file_time_type::clock::now() - std::chrono::hours(1);
  }

  TempFolder base_;
  vcl::ScriptedDialogs dialogs_;
};

}  // namespace apptest
