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

#include "blocks/ConfigSwitches.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/StdCtrls.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

using polltest::PostWhen;

struct Placed {
  const char* Panel;
  int Left, Top;
};
constexpr Placed kPanels[] = {
    {"Group_DarkCurrent", 8, 8},     {"Group_DryContact", 8, 316},    {"Group_WifiFunction", 346, 8},
    {"Group_RippleControl", 346, 146}, {"Group_AntiPid", 346, 364},    {"Group_NightMode", 684, 8},
    {"Group_RapidShutdown", 684, 126}, {"Group_FanTest", 684, 244},
};

// What keeps a widget's caption from reading in full, or "".
std::string Problem(const QWidget* w) {
  if (auto* r = qobject_cast<const QRadioButton*>(w))
    return r->sizeHint().width() > r->width() ? "radio " + r->text().toStdString() : "";
  if (auto* b = qobject_cast<const QAbstractButton*>(w))
    return QFontMetrics(b->font()).horizontalAdvance(b->text()) + 6 > b->width() ? "button " + b->text().toStdString()
                                                                                 : "";
  if (auto* g = qobject_cast<const QGroupBox*>(w))
    return QFontMetrics(g->font()).horizontalAdvance(g->title()) + 16 > g->width() ? "box " + g->title().toStdString()
                                                                                  : "";
  if (auto* l = qobject_cast<const QLabel*>(w))
    return QFontMetrics(l->font()).horizontalAdvance(l->text()) > l->contentsRect().width()
               ? "label " + l->text().toStdString()
               : "";
  return "";
}

class ConfigSwitchesScreenshot : public polltest::WindowSimTest {
 protected:
  static inline std::unique_ptr<vcl::qt::QtRuntime> Qt;

  static void SetUpTestSuite() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    Qt = std::make_unique<vcl::qt::QtRuntime>(argc, argv);
  }
  static void TearDownTestSuite() { Qt.reset(); }

  void SetUp() override {
    savedAddress_ = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";
    WindowSimTest::SetUp();
    F->Show();
    F->TabSheet1->TabVisible = true;
    F->PageControl->ActivePage = F->TabSheet1;
    F->WindowState = vcl::wsNormal;
    F->Width = 1120;
    F->Height = 780;
    vcl::Application->ProcessMessages();
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    Installation().WifiModuleAddress = savedAddress_;
  }

  QWidget* Widget(const char* name) const {
    vcl::qt::QtPeer* p = vcl::qt::QtPeer::Of(dynamic_cast<vcl::TControl*>(F->FindComponent(name)));
    return p ? p->Widget() : nullptr;
  }
  std::string Shows(const char* name) const {
    auto* label = qobject_cast<QLabel*>(Widget(name));
    return label && label->isVisible() ? label->text().toStdString() : "<not shown>";
  }
  std::vector<std::string> Problems() const {
    std::vector<std::string> out;
    for (const Placed& p : kPanels) {
      QWidget* panel = Widget(p.Panel);
      if (!panel) {
        out.push_back(std::string(p.Panel) + " not realized");
        continue;
      }
      for (QWidget* w : panel->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        const std::string why = Problem(w);
        if (!why.empty()) out.push_back(std::string(p.Panel) + ": " + why);
      }
    }
    return out;
  }

 private:
  std::string savedAddress_;
};

TEST_F(ConfigSwitchesScreenshot, SwitchPanelsFilledByOnePass) {
  for (const Placed& p : kPanels) {
    auto* panel = F->Bind<vcl::TPanel>(p.Panel);
    panel->Left = p.Left;
    panel->Top = p.Top;
    panel->Height = panel->Tag;
    panel->Visible = true;
  }
  SetWords(false, 48158, {0x0040});
  SetWords(false, 60753, {180});
  SetWords(false, 60417, {0x0040});
  SetWords(false, 48173, {0x0008, 0x0007});
  SetWords(false, 48250, {725, 12, 90});
  SetWords(false, 48976, {3, 2, 12, 0xFF9C, 3600});
  SetWords(true, 49255, {0x86A0, 0x0001, 90061 & 0xFFFF, 90061 >> 16});
  SetWords(false, 25419, {300, 6});
  SetWords(false, 824, {0x0020});
  SetWords(false, 807, {0x0050});

  ReadyToOpen();
  // Rapid shutdown is the last of these blocks in a pass.
  PostWhen([this] { return F->Bind<vcl::TRadioButton>("Radio_RapidShutdownON")->Checked.Get(); },
           [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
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

  std::vector<std::string> problems = Problems();
  EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);

  const std::filesystem::path dir = HELVION_BINARY_DIR "/artifacts";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "config-switches.png";
  std::filesystem::remove(file);
  ASSERT_TRUE(vcl::qt::QtRuntime::SaveScreenshot(F, file.string()));
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);

  // The longest texts the blocks can show fit their labels as well.
  const std::pair<const char*, std::vector<std::string>> longest[] = {
      {"Label_DarkCurrentState", {DarkCurrentStateText(2), DarkCurrentStateText(16), DarkCurrentStateText(4)}},
      {"Label_DarkCurrentEnergy", {DarkCurrentEnergyText(0xFFFFFFFFu)}},
      {"Label_DarkCurrentRuntime", {DarkCurrentRuntimeText(0xFFFFFFFFu)}},
      {"Label_DarkCurrentStringCurrent", {"-327.68 A"}},
      {"Label_DryContact2_Mode", {"Insulation"}},
      {"Label_WifiCountdown", {"65535 sec"}},
  };
  for (const auto& [label, texts] : longest)
    for (const std::string& t : texts) {
      F->Bind<vcl::TLabel>(label)->Caption = t;
      vcl::Application->ProcessMessages();
      EXPECT_EQ(Problem(Widget(label)), "") << label;
    }
}

}  // namespace
