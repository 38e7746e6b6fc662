// The grid protection panels as the real Qt window shows them after one poll pass, kept as a picture
// under the build's artifacts folder.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ScreenshotSupport.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/StdCtrls.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

using polltest::PostWhen;

class ProtectionScreenshot : public screenshot::MainPageTest {
 protected:
  // True only when the radio button's Qt peer exists, its widget is a QRadioButton, and that
  // widget is both visible and checked; a hidden but checked button counts as false.
  bool ShownChecked(const char* name) const {
    vcl::qt::QtPeer* p = vcl::qt::QtPeer::Of(F->Bind<vcl::TRadioButton>(name));
    auto* radio = p ? qobject_cast<QRadioButton*>(p->Widget()) : nullptr;
    return radio && radio->isVisible() && radio->isChecked();
  }
};

TEST_F(ProtectionScreenshot, LimitPanelsFilledByOnePass) {
  Place("Group_UacProtection", 8, 8);
  Place("Group_FreqProtection", 536, 8);
  Place("Group_CommProtection", 8, 416);
  Place("Group_AustraliaSet", 346, 416);
  Place("Group_VDE4110Rescue", 684, 416);
  // Each call gives a block of simulator words starting at the register shown, and the
  // expectations below read them back. For example, 2530 is expected as "253.0 V" and 60000 as
  // "600.00 Sec".
  SetWords(false, 33552, {2530, 10, 2500, 1950, 20, 2000, 2640, 60000, 2600, 1840, 150, 1900});
  SetWords(false, 48176, {2600, 100, 2550, 1900, 200, 1950});
  SetWords(false, 33568, {5150, 20, 5050, 4750, 16, 4950});
  SetWords(false, 33610, {5200, 500, 5100, 4700, 300, 4800});
  // All 13 words start at zero, so only indices 0, 1, 10, 11 and 12 carry values.
  std::vector<uint16_t> rescue(13, 0);
  rescue[0] = 2;
  rescue[1] = 600;
  rescue[10] = 80;
  // -10 is stored as 65526 in two's complement, and the panel is expected to show it signed, as
  // "-10 %".
  rescue[11] = static_cast<uint16_t>(-10);
  rescue[12] = 950;
  SetWords(false, 25412, rescue);
  SetWords(true, 1793, {3});
  SetWords(false, 33564, {2650, 150, 2600});
  SetWords(false, 48550, {2530, 2600});

  ReadyToOpen();
  // One pass: voltage 2 requests, frequency 2, rescue 1, comm protection 1, AU/NZ 3.
  PostWhen([this] { return Sim.RequestCount() >= 9 && Caption("Label_PuStopVolt") != "??"; },
           [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  // Three more pumps let updates still queued after the close reach the widgets before they are
  // read.
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  EXPECT_EQ(Shows("Label_UHighOFF"), "253.0 V");
  EXPECT_EQ(Shows("Label_UHighOFFSlowTime"), "600.00 Sec");
  EXPECT_EQ(Shows("Label_UHighOFFSlow2"), "260.0 V");
  EXPECT_EQ(Shows("Label_ULowONSlow2"), "195.0 V");
  EXPECT_EQ(Shows("Label_FLowOFFTime"), "0.16 Sec");
  EXPECT_EQ(Shows("Label_FLowONSlow"), "48.00 Hz");
  EXPECT_EQ(Shows("Label_CommProDisTime"), "600 Sec");
  // This checks the button's visible and checked state on screen, not only the form's value.
  EXPECT_TRUE(ShownChecked("Radio_CommProtectionOFF"));
  EXPECT_EQ(Shows("Label_DRM"), "3");
  EXPECT_EQ(Shows("Label_UHighOffTime2"), "1.50 Sec");
  EXPECT_EQ(Shows("Label_PuStopVolt"), "260.0 V");
  EXPECT_EQ(Shows("Label_VDE4110RescueDisConnectTime"), "600 sec");
  EXPECT_EQ(Shows("Label_VDE4110RescueQ"), "-10 %");
  EXPECT_EQ(Shows("Label_VDE4110RescueCosphi"), "0.950");

  Shoot("config-protection.png");
}

}  // namespace
