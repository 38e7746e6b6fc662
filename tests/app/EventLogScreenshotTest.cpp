// The event log, its Japanese list and the warnings on the Config level 1 page of the real Qt window
// after a poll pass started by the open button: the longest texts read in full on screen, and the
// picture is kept under the build's artifacts folder.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ScreenshotSupport.h"
#include "blocks/EventLogSim.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

using polltest::PostWhen;

class EventLogScreenshot : public polltest::WindowSimTest {
 protected:
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;
  std::string SavedAddress;

  static void SetUpTestSuite() { Qt = screenshot::StartQt(); }
  static void TearDownTestSuite() { Qt.reset(); }

  void SetUp() override {
    WindowSimTest::SetUp();
    SavedAddress = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";  // no test dials the WiFi module's own address
    F->WindowState = vcl::wsNormal;
    F->Width = 1300;
    F->Height = 820;
    F->Show();
    F->TabSheet2->TabVisible = true;
    F->PageControl->ActivePage = F->TabSheet2;
    Place("Group_ErrorEvent", 8, 8);
    Place("Group_JapanErrorList", 416, 8);
    Place("Group_WarnEvent", 824, 8);
    vcl::Application->ProcessMessages();
  }
  void TearDown() override {
    Installation().WifiModuleAddress = SavedAddress;
    WindowSimTest::TearDown();
  }

  void Place(const char* group, int left, int top) {
    auto* p = F->Bind<vcl::TPanel>(group);
    p->Parent = F->Bind<vcl::TScrollBox>("Scroll_Page2");
    p->Left = left;
    p->Top = top;
    p->Height = p->Tag.Get();
    p->Visible = true;
  }

  // The label's text on screen, or why it does not read in full.
  std::string OnScreen(const std::string& name) const { return screenshot::LabelReadsInFull(F, name); }
};

TEST_F(EventLogScreenshot, FilledEventLogJapaneseListAndWarnings) {
  // Codes with the longest English and Japanese texts among ordinary ones; times late in the century
  // so every digit is wide (from 2100/01/01 down).
  const uint16_t codes[] = {0xFF66, 0x0066, 55, 0xFF37, 21, 0x008F, 0xFF70, 1, 0, 113};
  eventsim::ServeEventPages(
      Sim, 0, 3, [&codes](int e) { return codes[(e % 10 + e / 10) % 10]; },
      [](int e) { return 4102444800u - static_cast<uint32_t>(e) * 7777777u; });
  SetWords(true, 53282, {0x8886, 0x0006});

  ReadyToOpen();
  auto* close = F->Bind<vcl::TSpeedButton>("ClosePort");
  PostWhen([this] { return Caption("Label_ET29") != "??"; }, [close] { close->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  EXPECT_EQ(OnScreen("Label_Event0"), "SF102-Battery Cell Voltage Imbalancing");
  EXPECT_EQ(OnScreen("Label_Event1"), "F102-Battery Cell Voltage Imbalancing");
  EXPECT_EQ(OnScreen("Label_EventTime0"), "2100/01/01 00:00:00");
  EXPECT_EQ(OnScreen("Label_Japan_E02"), "02 G_F55- 温度センサのオープン、ショート");
  EXPECT_EQ(OnScreen("Label_WarnEvent04"), "W15-SPD");
  EXPECT_EQ(OnScreen("Label_WarnEvent05"), "W11-Fan Fail");
  for (int e = 0; e < 30; ++e) {
    const std::string two = (e < 10 ? "0" : "") + std::to_string(e);
    for (const std::string& name : {"Label_Event" + std::to_string(e), "Label_EventTime" + std::to_string(e),
                                    "Label_Japan_E" + two, "Label_ET" + two}) {
      const std::string shown = OnScreen(name);
      EXPECT_EQ(shown.find("<"), std::string::npos) << name << ": " << shown;
    }
  }

  screenshot::SaveShot(F, "config1-event-logs.png");
}

}  // namespace
