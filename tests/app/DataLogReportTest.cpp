// Starting and stopping the data-log report by clicking the top bar's picture in the real window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "AppFixture.h"
#include "common/ProgramPaths.h"
#include "datafiles/DataLog.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "app/PollCycle.h"

namespace {

class DataLogReportClick : public apptest::MainWindowTest {
 protected:
  vcl::ScriptedDialogs Dialogs;
  TForm_Main* F = nullptr;
  void SetUp() override {
    apptest::MainWindowTest::SetUp();
    vcl::Application->SetDialogs(&Dialogs);
    F = MakeWindow();
    DataLogActive = false;
  }
  void TearDown() override {
    if (!DataLogFilePath.empty()) std::filesystem::remove(DataLogFilePath);
    DataLogActive = false;
    DataLogFilePath.clear();
    vcl::Application->SetDialogs(nullptr);
    apptest::MainWindowTest::TearDown();
  }
  vcl::TImage* Picture() { return F->Bind<vcl::TImage>("Image_DataLog"); }
  vcl::TTimer* Timer(const char* n) { return vcl::Find<vcl::TTimer>(*F, n); }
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

TEST_F(DataLogReportClick, PollCycleRowHookIsSetAtStartUp) {
  EXPECT_TRUE(static_cast<bool>(PollHooks().WriteDataLogRow));
}

}  // namespace
