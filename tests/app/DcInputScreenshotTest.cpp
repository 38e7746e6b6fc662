// The DC side of the Main page as the real Qt window shows it after one poll pass: the twelve inputs,
// the input maxima, the bus voltages and the currents of 48 strings, kept as a picture under the
// build's artifacts folder.
#include <gtest/gtest.h>

#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ScreenshotSupport.h"
#include "blocks/DcInputSim.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;

class DcInputScreenshot : public screenshot::MainPageTest {
 protected:
  // The Main page at the size the window opens with.
  void Arrange() override {
    F->TabSheet1->TabVisible = true;
    F->PageControl->ActivePage = F->TabSheet1;
  }
};

TEST_F(DcInputScreenshot, TwelveInputsAndFortyEightStrings) {
  dcinput::GiveDcSide(Sim);
  F->ScaleVoltage = 10;
  F->ScaleIdc = 100;
  F->ScalePower = 1;
  F->SignedValues = 1;
  F->Group_Version->Visible = false;
  // Inputs 1-12 in three rows of four; the strings, maxima and buses below and beside them.
  for (int n = 1; n <= 12; ++n) Place("Group_GetDC" + std::to_string(n), 8 + 208 * ((n - 1) % 4), 8 + 138 * ((n - 1) / 4));
  Place("Group_StringCurr", 8, 422);
  Place("Group_StringCurr2", 266, 422);
  Place("Group_MaxInputValue", 524, 422);
  Place("Group_GetVbus", 524, 600);
  Place("Group_GetTotalBus", 732, 600);
  // Taller than the design size, so that the whole DC side is in view at once.
  F->WindowState = vcl::wsNormal;
  F->Width = 1120;
  F->Height = 900;
  ReadyToOpen();
  auto* close = F->Bind<vcl::TSpeedButton>("ClosePort");
  // Closed once the last block of the DC side in the pass, the input maxima, has sent its last read.
  PostWhen(
      [this] {
        for (const WireRequest& r : Wire())
          if (r.Register == 45111) return true;
        return Sim.RequestCount() > 100;
      },
      [close] { close->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  EXPECT_EQ(Shows("Label_Vdc1"), "300.1 V");
  EXPECT_EQ(Shows("Label_Idc6"), "1.06 A");
  EXPECT_EQ(Shows("Label_Pdc12"), "1012 W");
  EXPECT_EQ(Shows("Label_StringCurr1"), "1.00 A");
  EXPECT_EQ(Shows("Label_StringCurr48"), "-2.40 A");
  EXPECT_EQ(Shows("Label_MaxPdc8"), "2008 W");
  EXPECT_EQ(Shows("Label_PBus"), "380.0 V");
  EXPECT_EQ(Shows("Label_TotalBus"), "759.0 V");
  EXPECT_EQ(Caption("Label_TotalInputCurrent"), "12.78A");

  Shoot("main-dc-inputs.png");
}

}  // namespace
