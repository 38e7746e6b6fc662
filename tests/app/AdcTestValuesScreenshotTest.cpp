// The raw converter counts and the two test value panels as the real Qt window shows them after one
// poll pass against the test inverter, kept as a picture under the build's artifacts folder.
#include <gtest/gtest.h>

#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ScreenshotSupport.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;

class AdcTestValuesScreenshot : public screenshot::MainPageTest {
 protected:
  // The Main page at the size the window opens with.
  void Arrange() override {
    F->TabSheet1->TabVisible = true;
    F->PageControl->ActivePage = F->TabSheet1;
  }

  // The group shown at this place of the Main page (the ADC group lives on the Ctrl page).
  void Place(const std::string& group, int left, int top) {
    F->Bind<vcl::TPanel>(group)->Parent = F->Bind<vcl::TPanel>("Group_TestValue")->Parent;
    MainPageTest::Place(group, left, top);
  }
};

TEST_F(AdcTestValuesScreenshot, CountsAndTestValues) {
  constexpr uint16_t kSelector = 799, kRawWindow = 1067, kTestWindow = 24127, kSpare = 21503;
  const int pages[] = {0, 1, 2, 16, 17, 18, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 64, 65};
  for (int p : pages) {
    std::vector<uint16_t> w;
    for (int k = 0; k < 4; ++k) w.push_back(static_cast<uint16_t>(p == 48 && k == 0 ? 0xFFFF : 100 * p + k));
    Sim.SetPagedWindow(1, kSelector, static_cast<uint16_t>(p), kRawWindow, w);
  }
  Sim.SetHolding(1, kSelector, 0);
  Sim.SetCoil(1, 24608, true);
  Sim.SetHolding(1, 33594, 5000);
  Sim.SetWriteHook(1, [](sim::UnitMap& u, int fn, uint16_t address, uint16_t value) {
    if (fn != 6 || address != 33594) return;
    for (int k = 0; k < 12; ++k)
      u.Input[static_cast<uint16_t>(kTestWindow + k)] =
          static_cast<uint16_t>(value % 100 == 47 ? 470 + k : value % 100 == 48 ? -480 - k : 1000 + k);
  });
  for (int k = 0; k < 12; ++k) {
    Sim.SetInput(1, static_cast<uint16_t>(kTestWindow + k), static_cast<uint16_t>(k == 0 ? 0x8000 : 1000 + k));
    Sim.SetInput(1, static_cast<uint16_t>(kSpare + k), static_cast<uint16_t>(-k));
  }
  F->Group_Version->Visible = false;
  Place("Group_ADC", 8, 8);
  Place("Group_TestValue", 416, 8);
  Place("Group_TestValueSpecify", 416, 306);
  F->WindowState = vcl::wsNormal;
  F->Width = 1120;
  F->Height = 900;
  ReadyToOpen();
  auto* close = F->Bind<vcl::TSpeedButton>("ClosePort");
  // Closed once the test-set block has written the power limit back.
  PostWhen(
      [this] {
        for (const WireRequest& r : Wire())
          if (r == WireRequest{1, 6, 33595, 5000}) return true;
        return Sim.RequestCount() > 200;
      },
      [close] { close->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  EXPECT_EQ(Shows("Label_Output1AdcVolt"), "0");
  EXPECT_EQ(Shows("Label_Output2AdcVoutRed"), "1703");
  EXPECT_EQ(Shows("Label_Input1AdcVolt"), "65535");
  EXPECT_EQ(Shows("Label_Input12AdcPower"), "5902");
  EXPECT_EQ(Shows("Label_NbusAdcVolt"), "6500");
  EXPECT_EQ(Shows("Label_TestValN0"), "-32768");
  EXPECT_EQ(Shows("Label_TestValN11"), "1011");
  EXPECT_EQ(Shows("Label_TestValFix00"), "470");
  EXPECT_EQ(Shows("Label_TestValFix23"), "-491");

  Shoot("adc-test-values.png");
}

}  // namespace
