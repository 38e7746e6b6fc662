// The inverter's clock, its energy history and its error-code counters as the real Qt window shows
// them after a poll pass started by the open button; every filled text reads in full on screen, and
// the picture is kept under the build's artifacts folder.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ScreenshotSupport.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

using polltest::PostWhen;

class HistoryScreenshot : public polltest::WindowSimTest {
 protected:
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;
  std::string SavedAddress;

  static void SetUpTestSuite() { Qt = screenshot::StartQt(); }
  static void TearDownTestSuite() { Qt.reset(); }

  void SetUp() override {
    WindowSimTest::SetUp();
    SavedAddress = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";  // no test dials the WiFi module's own address
    // At its design size: a maximised window would only be as wide as the offscreen screen.
    F->WindowState = vcl::wsNormal;
    F->Show();
    F->TabSheet1->TabVisible = true;
    F->PageControl->ActivePage = F->TabSheet1;
    // The four groups side by side at the top of the Main page, at full height, as a layout places them.
    Place("Group_InvTime", 8, 8);
    Place("Group_DailyEnergy", 8, 106);
    Place("Group_MonthlyEnergy", 346, 8);
    Place("Group_ErrorCodes", 684, 8);
    vcl::Application->ProcessMessages();
  }
  void TearDown() override {
    Installation().WifiModuleAddress = SavedAddress;
    WindowSimTest::TearDown();
  }

  void Place(const char* group, int left, int top) {
    auto* p = F->Bind<vcl::TPanel>(group);
    p->Left = left;
    p->Top = top;
    p->Height = p->Tag.Get();
    p->Visible = true;
  }

  // The label's text on screen, or why it does not read in full.
  std::string OnScreen(const std::string& name) const { return screenshot::LabelReadsInFull(F, name); }
};

TEST_F(HistoryScreenshot, FilledDayMonthAndErrorCodeGroups) {
  SetWords(true, 1033, {2024, 3, 1, 10, 0, 0});
  SetWords(false, 784, {0x65E1, 0xA720});  // 2024-03-01 10:00:00 UTC
  // Energies up to some thousands of KWh, the widest texts these groups show in practice.
  std::vector<uint16_t> days, months, codes;
  for (uint32_t k = 0; k < 32; ++k) {
    const uint32_t v = 1234567 + 98765 * k;  // x 10 Wh
    days.push_back(static_cast<uint16_t>(v));
    days.push_back(static_cast<uint16_t>(v >> 16));
  }
  for (uint32_t k = 0; k < 24; ++k) {
    const uint32_t v = 9876543 + 123457 * k;
    months.push_back(static_cast<uint16_t>(v));
    months.push_back(static_cast<uint16_t>(v >> 16));
  }
  for (uint16_t i = 0; i < 30; ++i) codes.push_back(i == 0 ? 65535 : static_cast<uint16_t>(i * 7));
  // 1168-1170 are the installation date to the clock group and three counts to the error codes.
  codes[16] = 2021;
  codes[17] = 7;
  codes[18] = 15;
  SetWords(true, 2048, days);
  SetWords(true, 2112, months);
  SetWords(true, 1152, codes);
  F->ScaleEnergyLog = 10;

  ReadyToOpen();
  auto* close = F->Bind<vcl::TSpeedButton>("ClosePort");
  PostWhen([this] { return Sim.RequestCount() >= 8; }, [close] { close->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  EXPECT_EQ(OnScreen("Label_InvYMD"), "2024/03/01");
  EXPECT_EQ(OnScreen("Label_InvHMS"), "10:00:00");
  EXPECT_EQ(OnScreen("Label_InstallYMD"), "2021/07/15");
  EXPECT_EQ(OnScreen("Label_EnergyDay0"), "2024/03/01:  12345.670 KWh");
  EXPECT_EQ(OnScreen("Label_EnergyDay31"), "2024/01/30:  42962.820 KWh");
  EXPECT_EQ(OnScreen("Label_EnergyMonth0"), "2024/03:  98765.430 KWh");
  EXPECT_EQ(OnScreen("Label_EnergyMonth23"), "2022/04:  127160.540 KWh");  // every digit, no single precision
  EXPECT_EQ(OnScreen("Label_Codes_F00"), "65535");
  EXPECT_EQ(OnScreen("Label_Codes_d40"), "203");
  for (int k = 0; k < 32; ++k) {
    const std::string name = "Label_EnergyDay" + std::to_string(k);
    EXPECT_EQ(OnScreen(name).rfind("20", 0), 0u) << name << ": " << OnScreen(name);
  }
  for (int k = 0; k < 24; ++k) {
    const std::string name = "Label_EnergyMonth" + std::to_string(k);
    EXPECT_EQ(OnScreen(name).rfind("20", 0), 0u) << name << ": " << OnScreen(name);
  }

  screenshot::SaveShot(F, "main-history-error-codes.png");
}

}  // namespace
