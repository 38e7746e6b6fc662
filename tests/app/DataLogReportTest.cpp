// Starting and stopping the data-log report by clicking the top bar's picture in the real window.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/ConfigSnapshot.h"
#include "common/ProgramPaths.h"
#include "datafiles/DataLog.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "app/PollCycle.h"
#include "vcl/AsOtherUser.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class DataLogReportClick : public apptest::MainWindowTest {
 protected:
  vcl::ScriptedDialogs Dialogs;
  TForm_Main* F = nullptr;
  apptest::TempFolder Base;  // stands for the executable's folder
  void SetUp() override {
    apptest::MainWindowTest::SetUp();
    vcl::Application->SetDialogs(&Dialogs);
    F = MakeWindow();
    DataLogActive = false;
    ConfigFilesFolder = Base.Path() + "/";
  }
  void TearDown() override {
    DataLogActive = false;
    DataLogFilePath.clear();
    DataLogRetryWaitMs = 2000;
    ConfigFilesFolder.clear();
    vcl::Application->SetDialogs(nullptr);
    apptest::MainWindowTest::TearDown();
  }
  vcl::TImage* Picture() { return F->Bind<vcl::TImage>("Image_DataLog"); }
  vcl::TTimer* Timer(const char* n) { return vcl::Find<vcl::TTimer>(*F, n); }
  std::string Folder() const { return Base.Path() + "/DataLog"; }
  // The report of today with this number, in the folder the click uses.
  std::string Report(int n) const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return Folder() + "/" + DataLogFileName(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, n);
  }
  std::vector<vcl::TTabSheet*> Tabs() const {
    return {F->TabSheet1, F->TabSheet2, F->TabSheet3, F->TabSheet4, F->TabSheet5, F->TabSheet6, F->TabSheet7};
  }
  // Which of the seven monitor tabs show, as "1101000".
  std::string TabsShown() const {
    std::string s;
    for (vcl::TTabSheet* t : Tabs()) s += t->TabVisible.Get() ? '1' : '0';
    return s;
  }
  // Polling on the Main page's monitor mode as the open button leaves it; tabs as given.
  void Connected(const std::string& tabs, vcl::TTabSheet* active) {
    F->DesignMode = 0;
    F->Bind<vcl::TSpeedButton>("OpenPort")->Enabled = false;
    for (size_t i = 0; i < 7; ++i) Tabs()[i]->TabVisible = tabs[i] == '1';
    F->PageControl->ActivePage = active;
  }
};

TEST_F(DataLogReportClick, RefusedWithoutAnOpenPortOrAMonitorMode) {
  struct Case {
    const char* what;
    bool portOpen;
    bool mainTab;
    const char* message;
  };
  const Case cases[] = {
      {"port closed", false, true, "You have to communicate with Inverters first"},
      {"no monitor mode", true, false, "Please Select Monitor Mode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dialogs.ClearRecords();
    F->DesignMode = 0;
    F->Bind<vcl::TSpeedButton>("OpenPort")->Enabled = !c.portOpen;
    F->TabSheet1->TabVisible = c.mainTab;
    Picture()->UserClick();
    ASSERT_EQ(Dialogs.Messages(), std::vector<std::string>{c.message});
    EXPECT_FALSE(DataLogActive);
    EXPECT_FALSE(Timer("Timer_Datalog")->Enabled.Get());
  }
}

TEST_F(DataLogReportClick, DesignModeStartsOnTheActivePageAndStopShowsAllTabs) {
  F->DesignMode = 1;
  F->Bind<vcl::TSpeedButton>("OpenPort")->Enabled = true;  // no tests in design mode
  F->TabSheet1->TabVisible = false;
  F->PageControl->ActivePage = F->TabSheet2;
  Picture()->UserClick();
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Start reporting"});
  ASSERT_TRUE(DataLogActive);
  EXPECT_TRUE(Timer("Timer_Datalog")->Enabled.Get());
  EXPECT_TRUE(Timer("Timer_Record")->Enabled.Get());
  EXPECT_TRUE(F->TabSheet2->TabVisible.Get());
  EXPECT_FALSE(F->TabSheet1->TabVisible.Get());
  EXPECT_EQ(DataLogRowCount, 0);
  std::ifstream in(DataLogFilePath, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text.rfind(",ID,SN,PC Time,", 0), 0u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");

  // The animation paints a 47 x 48 frame and counts its Tag on.
  const int tag = Timer("Timer_Datalog")->Tag;
  Timer("Timer_Datalog")->Fire();
  EXPECT_EQ(Timer("Timer_Datalog")->Tag.Get(), tag + 1);
  EXPECT_EQ(Picture()->Picture->Bitmap->Width(), 47);

  Picture()->UserClick();
  EXPECT_FALSE(DataLogActive);
  EXPECT_FALSE(Timer("Timer_Datalog")->Enabled.Get());
  for (vcl::TTabSheet* t : {F->TabSheet1, F->TabSheet2, F->TabSheet3, F->TabSheet4, F->TabSheet5, F->TabSheet6,
                            F->TabSheet7})
    EXPECT_TRUE(t->TabVisible.Get()) << t->Name.Get();
}

TEST_F(DataLogReportClick, StartOutsideDesignModeShowsOnlyTheMainPageAndStopShowsTheFirstThree) {
  // The Ctrl tab was hidden by the state file; the user looks at the Config page.
  Connected("1010000", F->TabSheet3);
  Picture()->UserClick();
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Start reporting"});
  ASSERT_TRUE(DataLogActive);
  EXPECT_EQ(F->PageControl->ActivePage.Get(), F->TabSheet1);
  EXPECT_EQ(TabsShown(), "1000000");
  EXPECT_TRUE(Timer("Timer_Datalog")->Enabled.Get());
  EXPECT_TRUE(Timer("Timer_Record")->Enabled.Get());
  EXPECT_EQ(DataLogFilePath, Report(1));
  const std::string header = ReadAll(DataLogFilePath);
  EXPECT_EQ(header.rfind(",ID,SN,PC Time,", 0), 0u) << header;

  Dialogs.ClearRecords();
  Picture()->UserClick();
  EXPECT_FALSE(DataLogActive);
  EXPECT_TRUE(Dialogs.Messages().empty());
  EXPECT_FALSE(Timer("Timer_Datalog")->Enabled.Get());
  EXPECT_FALSE(Timer("Timer_Record")->Enabled.Get());
  EXPECT_EQ(TabsShown(), "1110000");
  EXPECT_EQ(ReadAll(DataLogFilePath), header);

  // The next start of the day takes the next name.
  Picture()->UserClick();
  EXPECT_EQ(DataLogFilePath, Report(2));
  EXPECT_EQ(ReadAll(Report(1)), header);
}

// With every name of the day taken nothing starts: no box, no timers, tabs and page as they were,
// and the last report (whose path is still held) keeps its rows.
TEST_F(DataLogReportClick, EveryNameOfTheDayTakenRefusesTheStart) {
  fs::create_directories(Folder());
  for (int n = 1; n <= 998; ++n) std::ofstream(Report(n), std::ios::binary) << "report " << n << "\r\n";
  DataLogFilePath = Report(998);
  Connected("1110000", F->TabSheet2);
  Picture()->UserClick();
  ASSERT_EQ(Dialogs.Messages().size(), 1u);
  EXPECT_EQ(Dialogs.Messages()[0].rfind("Cannot start reporting: all 998 report names of today exist in " + Folder(), 0),
            0u)
      << Dialogs.Messages()[0];
  EXPECT_FALSE(DataLogActive);
  EXPECT_FALSE(Timer("Timer_Datalog")->Enabled.Get());
  EXPECT_FALSE(Timer("Timer_Record")->Enabled.Get());
  EXPECT_EQ(TabsShown(), "1110000");
  EXPECT_EQ(F->PageControl->ActivePage.Get(), F->TabSheet2);
  EXPECT_EQ(DataLogFilePath, Report(998));
  for (int n = 1; n <= 998; ++n) ASSERT_EQ(ReadAll(Report(n)), "report " + std::to_string(n) + "\r\n") << n;
}

// A header that cannot be written turns reporting off again with a message naming the file, and no
// file already there is touched.
TEST_F(DataLogReportClick, HeaderThatCannotBeWrittenTurnsReportingOff) {
  enum class Blocked { FolderIsAFile, ReadOnlyFolder, LinkIntoMissingFolder };
  struct Case {
    const char* what;
    Blocked how;
  };
  const Case cases[] = {
      {"the folder cannot be made: a file holds its name", Blocked::FolderIsAFile},
      {"the folder is read-only", Blocked::ReadOnlyFolder},
      {"the free name links into a missing folder", Blocked::LinkIntoMissingFolder},
  };
  DataLogRetryWaitMs = 1;
  const std::string oldReport = ",ID,SN,PC Time,\r\n,1,AB12,9:5:7,\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Folder());
    Dialogs.ClearRecords();
    std::vector<std::pair<std::string, std::string>> kept;
    if (c.how == Blocked::FolderIsAFile) {
      std::ofstream(Folder(), std::ios::binary) << "not a folder";
      kept.push_back({Folder(), "not a folder"});
    } else {
      fs::create_directories(Folder());
      std::ofstream(Report(1), std::ios::binary) << oldReport;
      kept.push_back({Report(1), oldReport});
      if (c.how == Blocked::LinkIntoMissingFolder) fs::create_symlink(Base.Path() + "/missing/report.csv", Report(2));
    }
    // Permissions count only for an ordinary user: the click runs as one, in a child process.
    testsupport::GiveToPieceUser(Base.Path(), 0755);
    testsupport::GiveToPieceUser(Folder(), c.how == Blocked::ReadOnlyFolder ? 0555 : 0755);
    const std::string seen = testsupport::RunAsOrdinaryUser([this] {
      Connected("1010000", F->TabSheet3);
      Picture()->UserClick();
      std::string out;
      for (const std::string& m : Dialogs.Messages()) out += m + "\n";
      return out + "active " + std::to_string(DataLogActive) + ", timers " +
             std::to_string(Timer("Timer_Datalog")->Enabled.Get()) +
             std::to_string(Timer("Timer_Record")->Enabled.Get()) + ", tabs " + TabsShown();
    });
    const std::string expected = c.how == Blocked::FolderIsAFile ? Report(1) : Report(2);
    EXPECT_EQ(seen, "Start reporting\nCannot write the report file " + expected +
                        "; reporting is off\nactive 0, timers 00, tabs 1110000");
    for (const auto& [path, text] : kept) EXPECT_EQ(ReadAll(path), text) << path;
    EXPECT_FALSE(fs::exists(Base.Path() + "/missing"));
    if (c.how != Blocked::LinkIntoMissingFolder) {
      EXPECT_FALSE(fs::exists(Report(2)));
    }
    std::error_code ec;
    fs::remove(Report(2), ec);
  }
}

// A dialog script that also does something while a given message box is open.
class DialogsWithStep : public vcl::ScriptedDialogs {
 public:
  std::string When;
  std::function<void()> Step;
  int MessageBox(const std::string& text, const std::string& caption, int flags) override {
    if (text == When && Step) Step();
    return ScriptedDialogs::MessageBox(text, caption, flags);
  }
};

// A file made at the chosen name while the "Start reporting" box is open is someone else's: it is
// left byte for byte and the report takes the next free name.
TEST_F(DataLogReportClick, AFileThatAppearsAtTheNameDuringTheBoxIsLeftAlone) {
  Connected("1010000", F->TabSheet3);
  const std::string theirs = "someone else's file\r\n1,2,3\r\n";
  DialogsWithStep dialogs;
  dialogs.When = "Start reporting";
  dialogs.Step = [&] {
    fs::create_directories(Folder());
    std::ofstream(Report(1), std::ios::binary) << theirs;
  };
  vcl::Application->SetDialogs(&dialogs);
  Picture()->UserClick();
  vcl::Application->SetDialogs(&Dialogs);
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Start reporting"});
  EXPECT_EQ(std::hash<std::string>{}(ReadAll(Report(1))), std::hash<std::string>{}(theirs));
  ASSERT_TRUE(DataLogActive);
  EXPECT_EQ(DataLogFilePath, Report(2));
  EXPECT_EQ(ReadAll(Report(2)).rfind(",ID,SN,PC Time,", 0), 0u);
}

TEST_F(DataLogReportClick, PollCycleRowHookIsSetAtStartUp) {
  EXPECT_TRUE(static_cast<bool>(PollHooks().WriteDataLogRow));
}

}  // namespace

namespace {

// A row that cannot be written is lost alone: reporting goes on, the loss is said once, and status
// panel 9 counts the lost rows beside the report's; rows are written again once the file can be.
TEST_F(DataLogReportClick, ARowThatCannotBeWrittenIsCountedAndReportingGoesOn) {
  DataLogRetryWaitMs = 1;
  fs::remove_all(Folder());
  Connected("1010000", F->TabSheet3);
  Picture()->UserClick();
  ASSERT_TRUE(DataLogActive);
  ASSERT_EQ(DataLogFilePath, Report(1));
  ASSERT_EQ(PollHooks().WriteDataLogRow(*F), 0);
  const std::string written = ReadAll(Report(1));
  // Another program holds the report for a while: a row cannot be appended.
  fs::rename(Report(1), Report(1) + ".kept");
  fs::create_directory(Report(1));
  Dialogs.ClearRecords();
  for (int row = 2; row <= 3; ++row) {
    DataLogRowCount = row;
    EXPECT_EQ(PollHooks().WriteDataLogRow(*F), 1);
    EXPECT_TRUE(DataLogActive);
    EXPECT_TRUE(Timer("Timer_Datalog")->Enabled.Get());
    for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();
  }
  EXPECT_EQ(F->StatusBar->PanelText(9), "Report: 3, lost: 2");
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"A row could not be written to the report file " + Report(1) +
                                                         " and is lost; reporting goes on, and the status bar counts "
                                                         "the lost rows."});
  fs::remove(Report(1));
  fs::rename(Report(1) + ".kept", Report(1));
  DataLogRowCount = 4;
  EXPECT_EQ(PollHooks().WriteDataLogRow(*F), 0);
  EXPECT_EQ(F->StatusBar->PanelText(9), "Report: 4, lost: 2");
  const std::string now = ReadAll(Report(1));
  EXPECT_EQ(now.rfind(written, 0), 0u);
  EXPECT_GT(now.size(), written.size());
  EXPECT_EQ(Dialogs.Messages().size(), 1u);

  // A new start counts afresh.
  Picture()->UserClick();
  Picture()->UserClick();
  EXPECT_EQ(DataLogLostRowCount, 0);
}

}  // namespace
