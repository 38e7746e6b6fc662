// The real Qt window while a report is recorded: the top bar's report picture animated, the Main
// page polled, and "Report: " with the row count in the status bar, kept as a picture under the
// build's artifacts folder.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <string>

#include "app/ConfigSnapshot.h"
#include "app/ScreenshotSupport.h"
#include "blocks/DcInputSim.h"
#include "common/ProgramPaths.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"

namespace {

using polltest::IdentificationWords;
using polltest::PostWhen;

class DataLogReportScreenshot : public screenshot::MainPageTest {
 protected:
  apptest::TempFolder Base;  // DataLog/ goes here in place of the executable's folder
  void SetUp() override {
    MainPageTest::SetUp();
    ConfigFilesFolder = Base.Path() + "/";
  }
  void TearDown() override {
    DataLogActive = false;
    DataLogFilePath.clear();
    ConfigFilesFolder.clear();
    MainPageTest::TearDown();
  }
};

TEST_F(DataLogReportScreenshot, TopBarAndStatusBarWhileReporting) {
  SetWords(false, 802, {0});
  SetWords(true, 40963, IdentificationWords());
  SetWords(false, 44032, TextWords("HV-10K-3PH-ABCDE", 8));
  dcinput::GiveDcSide(Sim);
  Place("Group_Version", 8, 8);
  Place("Group_GetDC1", 416, 8);
  ReadyToOpen();
  auto* picture = F->Bind<vcl::TImage>("Image_DataLog");
  auto* timer = vcl::Find<vcl::TTimer>(*F, "Timer_Datalog");
  auto* close = F->Bind<vcl::TSpeedButton>("ClosePort");
  const int firstTag = timer->Tag;
  std::string shownPanel9;
  PostWhen([close] { return close->Enabled.Get(); }, [picture] { picture->UserClick(); });
  // Shot while polling goes on, once a few rows are written and the picture has been animated.
  PostWhen([timer, firstTag] { return DataLogActive && DataLogRowCount >= 3 && timer->Tag > firstTag; },
           [this, close, &shownPanel9] {
             vcl::Application->ProcessMessages();
             shownPanel9 = Panel(9);
             Shoot("datalog-reporting.png");
             close->Click();
           });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();

  ASSERT_EQ(shownPanel9.rfind("Report: ", 0), 0u) << shownPanel9;
  EXPECT_GE(std::stoi(shownPanel9.substr(8)), 3);
  // Panel 9 lies inside the bar and is wide enough for a count of four digits.
  QWidget* bar = Widget("StatusBar");
  ASSERT_NE(bar, nullptr);
  int left = 0;
  for (int i = 0; i < 9; ++i) left += F->StatusBar->Panels(i).Width;
  const int room = std::min(F->StatusBar->Panels(9).Width, bar->width() - left) - 8;
  EXPECT_LE(QFontMetrics(bar->font()).horizontalAdvance("Report: 9999"), room);
  // The picture shows an animation frame: the page is white, the top corner keeps the bar's colour.
  const vcl::TBitmap& bmp = *picture->Picture->Bitmap;
  ASSERT_EQ(bmp.Width(), 47);
  EXPECT_EQ(bmp.GetPixel(20, 6), vcl::clWhite);
  EXPECT_NE(bmp.GetPixel(2, 2), vcl::clWhite);
}

}  // namespace
