// The general switch panels (night mode, WiFi, rapid shutdown, fan test, dry contacts, dark current,
// anti-PID, ripple control) as the real Qt window shows them after one poll pass, every caption and
// value read in full, kept as a picture under the build's artifacts folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ScreenshotSupport.h"
#include "blocks/ConfigSwitches.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/StdCtrls.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

using polltest::PostWhen;

using screenshot::CaptionProblem;
using screenshot::Placed;

// Each panel is placed at its left and top, in three columns at x 8, 346 and 684. The same list is
// later given to PanelProblems, so the panels checked are exactly the panels placed.
constexpr Placed kPanels[] = {
    {"Group_DarkCurrent", 8, 8},     {"Group_DryContact", 8, 316},    {"Group_WifiFunction", 346, 8},
    {"Group_RippleControl", 346, 146}, {"Group_AntiPid", 346, 364},    {"Group_NightMode", 684, 8},
    {"Group_RapidShutdown", 684, 126}, {"Group_FanTest", 684, 244},
};

class ConfigSwitchesScreenshot : public screenshot::MainPageTest {
 protected:
  std::vector<std::string> Problems() const { return screenshot::PanelProblems(F, kPanels); }
};

// One poll pass fills every placed panel from the words set here. The port then closes, and each
// label, radio and caption is read back from the Qt widgets.
TEST_F(ConfigSwitchesScreenshot, SwitchPanelsFilledByOnePass) {
  screenshot::PlacePanels(F, kPanels);
  SetWords(false, 48158, {0x0040});
  SetWords(false, 60753, {180});
  SetWords(false, 60417, {0x0040});
  SetWords(false, 48173, {0x0008, 0x0007});
  SetWords(false, 48250, {725, 12, 90});
  SetWords(false, 48976, {3, 2, 12, 0xFF9C, 3600});
  // The two words carry 90061 split low word first. The runtime label reads it as "25:1:1", since
  // 25·3600 + 60 + 1 = 90061.
  SetWords(true, 49255, {0x86A0, 0x0001, 90061 & 0xFFFF, 90061 >> 16});
  SetWords(false, 25419, {300, 6});
  SetWords(false, 824, {0x0020});
  // 0x0050 has low byte 80, which is the "80" expected in Label_FanDuty.
  SetWords(false, 807, {0x0050});

  ReadyToOpen();
  // Rapid shutdown is the last of these blocks in a pass.
  PostWhen([this] { return F->Bind<vcl::TRadioButton>("Radio_RapidShutdownON")->Checked.Get(); },
           [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  // Opening the port starts the pass, and the posted condition closes it. The three
  // ProcessMessages calls let the queued events reach the Qt widgets before they are read.
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  EXPECT_EQ(Shows("Label_Title_DarkCurrent"), "PRO EL Mode");
  EXPECT_EQ(Shows("Label_Title_NightMode"), "Night Mode(JP)");
  EXPECT_EQ(Shows("Label_Title_WifiFunction"), "Wi-Fi Function");
  EXPECT_EQ(Shows("Label_DarkCurrentState"), "Dark Current Standby for Power On");
  EXPECT_EQ(Shows("Label_DarkCurrentStringCurrent"), "-1.00 A");
  EXPECT_EQ(Shows("Label_DarkCurrentEnergy"), "1000000");
  EXPECT_EQ(Shows("Label_DarkCurrentRuntime"), "25:1:1");
  EXPECT_EQ(Shows("Label_DryContact1_Mode"), "Rapid Shut-down");
  EXPECT_EQ(Shows("Label_DryContact2_Mode"), "Warning");
  EXPECT_EQ(Shows("Label_WifiCountdown"), "180 sec");
  EXPECT_EQ(Shows("Label_WifiEnabled"), "ON");
  EXPECT_EQ(Shows("Label_RippleBandWidth"), "725");
  EXPECT_EQ(Shows("Label_AntiPidState"), "Relay_Test_Fail");
  EXPECT_EQ(Shows("Label_FanDuty"), "80");
  for (const char* r : {"Radio_NightModeON", "Radio_RapidShutdownON", "Radio_FanON", "Radio_DarkCurrentEnable",
                        "Radio_DarkCurrentPowerON", "Radio_DarkCurrentTime60Min"})
    EXPECT_TRUE(qobject_cast<QRadioButton*>(Widget(r))->isChecked()) << r;

  // Collected only after the pass, so every caption is checked at its polled length.
  std::vector<std::string> problems = Problems();
  EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);

  // Taken before the loop below overwrites captions, so the picture shows the polled values.
  Shoot("config-switches.png");

  // The longest texts the blocks can show fit their labels as well.
  const std::pair<const char*, std::vector<std::string>> longest[] = {
      {"Label_DarkCurrentState", {DarkCurrentStateText(2), DarkCurrentStateText(16), DarkCurrentStateText(4)}},
      {"Label_DarkCurrentEnergy", {DarkCurrentEnergyText(0xFFFFFFFFu)}},
      {"Label_DarkCurrentRuntime", {DarkCurrentRuntimeText(0xFFFFFFFFu)}},
      {"Label_DarkCurrentStringCurrent", {"-327.68 A"}},
      {"Label_DryContact2_Mode", {"Insulation"}},
      {"Label_WifiCountdown", {"65535 sec"}},
  };
  // Each text is written straight into the caption, not polled. The widget is then measured; an
  // empty CaptionProblem means the text fits. "-327.68 A" is the most negative 16-bit word,
  // -32768, at two decimals.
  for (const auto& [label, texts] : longest)
    for (const std::string& t : texts) {
      F->Bind<vcl::TLabel>(label)->Caption = t;
      vcl::Application->ProcessMessages();
      EXPECT_EQ(CaptionProblem(Widget(label)), "") << label;
    }
}

}  // namespace
