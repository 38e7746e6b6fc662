// The Japanese protection mask panel as the real Qt window shows it after one poll pass: every box
// title, radio and caption read in full, the radios as the inverter's words say, kept as a picture
// under the build's artifacts folder.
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

#include "blocks/JapanProtect.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/StdCtrls.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

using polltest::PostWhen;

// What keeps a widget's caption from reading in full, or "".
std::string Problem(const QWidget* w) {
  if (auto* r = qobject_cast<const QRadioButton*>(w))
    return r->sizeHint().width() > r->width() ? "radio " + r->text().toStdString() : "";
  if (auto* g = qobject_cast<const QGroupBox*>(w))
    return QFontMetrics(g->font()).horizontalAdvance(g->title()) + 16 > g->width() ? "box " + g->title().toStdString()
                                                                                  : "";
  if (auto* l = qobject_cast<const QLabel*>(w))
    return QFontMetrics(l->font()).horizontalAdvance(l->text()) > l->contentsRect().width()
               ? "label " + l->text().toStdString()
               : "";
  return "";
}

class JapanProtectScreenshot : public polltest::WindowSimTest {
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
    F->Height = 900;
    vcl::Application->ProcessMessages();
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    Installation().WifiModuleAddress = savedAddress_;
  }

  QWidget* Widget(const std::string& name) const {
    vcl::qt::QtPeer* p = vcl::qt::QtPeer::Of(dynamic_cast<vcl::TControl*>(F->FindComponent(name)));
    return p ? p->Widget() : nullptr;
  }
  bool Checked(const std::string& name) const {
    auto* r = qobject_cast<QRadioButton*>(Widget(name));
    return r && r->isChecked();
  }

 private:
  std::string savedAddress_;
};

TEST_F(JapanProtectScreenshot, ProtectionPanelFilledByOnePass) {
  auto* panel = F->Bind<vcl::TPanel>("Group_JapanProtectSet");
  panel->Left = 8;
  panel->Top = 8;
  panel->Height = panel->Tag;
  panel->Visible = true;
  SetWords(false, kJapanProtectMask1, {0x3003});
  SetWords(false, kJapanProtectMask2, {0x0005});
  SetWords(false, kJapanInitialState, {1});
  SetWords(false, kJapanGroundFault, {2});
  SetWords(false, kJapanRcmu, {0});
  Sim.SetCoil(1, kJapanThermalDisableCoil - 1, true);

  ReadyToOpen();
  // The thermal coil is the block's last read.
  PostWhen([this] { return F->Bind<vcl::TRadioButton>("Radio_JapanThermalProtectOn")->Checked.Get(); },
           [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  for (const char* on : {"Radio_JapanAntiActiveON", "Radio_JapanAntiPassiveON", "Radio_JapanInherentOFF",
                         "Radio_JapanAdditionalOFF", "Radio_JapanL1L2OVROFF", "Radio_JapanL1L2UVROFF",
                         "Radio_JapanL1L2OFROFF", "Radio_JapanL1L2UFROFF", "Radio_JapanLNOVROFF",
                         "Radio_TarvoBatteryStandyON", "Radio_TarvoReverseDetectON",
                         "Radio_JapanEnaBackToNormalModeON", "Radio_JapanFlicker1_SWOFF", "Radio_JapanFlicker2_SWON",
                         "Radio_JapanInitAction2", "Radio_JapanGroundFaultOn", "Radio_JapanRCMUOff",
                         "Radio_JapanThermalProtectOn"})
    EXPECT_TRUE(Checked(on)) << on;
  // Pairs exclude each other within their own box only.
  EXPECT_FALSE(Checked("Radio_JapanAntiActiveOFF"));
  EXPECT_FALSE(Checked("Radio_JapanGroundFaultOff"));
  EXPECT_FALSE(Checked("Radio_JapanRCMUOn"));

  std::vector<std::string> problems;
  QWidget* top = Widget("Group_JapanProtectSet");
  ASSERT_NE(top, nullptr);
  for (QWidget* w : top->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    const std::string why = Problem(w);
    if (!why.empty()) problems.push_back(why);
  }
  EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);

  const std::filesystem::path dir = HELVION_BINARY_DIR "/artifacts";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "config2-japan-protect.png";
  std::filesystem::remove(file);
  ASSERT_TRUE(vcl::qt::QtRuntime::SaveScreenshot(F, file.string()));
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

}  // namespace
