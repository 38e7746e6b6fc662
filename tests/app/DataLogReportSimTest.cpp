// A report recorded against the test inverter as the user records it: open the port, click the
// picture while polling, close the port; the file holds the header and one row per completed pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "blocks/WindowSimFixture.h"
#include "common/ProgramPaths.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"

namespace {

namespace fs = std::filesystem;
using polltest::PostWhen;

class DataLogReportSim : public polltest::WindowSimTest {
 protected:
  apptest::TempFolder base_;
  void SetUp() override {
    WindowSimTest::SetUp();
    fs::copy(HELVION_SOURCE_DIR "/data", base_.Path(), fs::copy_options::recursive);
    fs::create_directories(base_.Path() + "/Test");
    fs::copy_file(base_.Path() + "/Monitor/MonitorSet.ZRV", base_.Path() + "/Test/MonitorSet.ZRV");
    BaseFolderAtStart = base_.Path();
  }
  void TearDown() override {
    if (!DataLogFilePath.empty()) fs::remove(DataLogFilePath);
    DataLogFilePath.clear();
    DataLogActive = false;
    WindowSimTest::TearDown();
    BaseFolderAtStart.clear();
  }
};

TEST_F(DataLogReportSim, RowsFollowThePassesUntilThePortCloses) {
  F->TabSheet1->TabVisible = true;
  F->Group_Version->Height = F->Group_Version->Tag;
  F->Group_Version->Visible = true;
  F->PageControl->ActivePage = F->TabSheet1;
  ReadyToOpen();
  auto* picture = F->Bind<vcl::TImage>("Image_DataLog");
  auto* closePort = F->Bind<vcl::TSpeedButton>("ClosePort");
  PostWhen([closePort] { return closePort->Enabled.Get(); }, [picture] { picture->UserClick(); });
  PostWhen([] { return DataLogActive && DataLogRowCount >= 3; }, [closePort] { closePort->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  EXPECT_FALSE(DataLogActive);
  ASSERT_FALSE(DataLogFilePath.empty());
  std::ifstream in(DataLogFilePath, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  size_t lines = 0;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(text.rfind(",ID,SN,PC Time,", 0), 0u) << text;
  EXPECT_EQ(static_cast<int>(lines), DataLogRowCount + 1) << text;
  EXPECT_NE(text.find("\r\n,1,"), std::string::npos) << text;
  EXPECT_EQ(Panel(9), "Report: " + std::to_string(DataLogRowCount));
  EXPECT_NE(std::find(Dialogs.Messages().begin(), Dialogs.Messages().end(), "Start reporting"),
            Dialogs.Messages().end());
}

}  // namespace
