// The Ctrl level 2 service panels as the real Qt window shows them against the test inverter: the
// string-current gain check after a click on "Check", beside the input calibration, and the gains
// of one channel read back; each kept as a picture under the build's artifacts folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ScreenshotSupport.h"
#include "blocks/WindowSimFixture.h"
#include "sim/ServiceScripts.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;

class ServicePanelsScreenshot : public screenshot::MainPageTest {
 protected:
  void Arrange() override {
    F->TabSheet1->TabVisible = true;
    F->PageControl->ActivePage = F->TabSheet1;
    F->WindowState = vcl::wsNormal;
    F->Width = 1120;
    F->Height = 780;
  }
  // The group shown at this place of the Main page (these groups live on the Ctrl level 2 page).
  void Place(const std::string& group, int left, int top) {
    F->Bind<vcl::TPanel>(group)->Parent = F->Bind<vcl::TPanel>("Group_Version")->Parent;
    MainPageTest::Place(group, left, top);
  }
  vcl::TSpeedButton* CloseButton() { return F->Bind<vcl::TSpeedButton>("ClosePort"); }
  void Open() {
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
    for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();
  }
};

TEST_F(ServicePanelsScreenshot, GainCheckAfterAClick) {
  Sim.SetHolding(1, sim::kScGainStepRegister - 1, 0);
  std::vector<sim::ScGainReadings> steps = sim::ScGainAllGood();
  steps[11][2] = 5011;  // the last L reading off by one
  sim::ScriptScGainCheck(Sim, 1, steps);
  // The calibration panel beside it, with input 2 chosen.
  Sim.SetHolding(1, 800 - 1, 0);
  Sim.SetHolding(1, 33536 - 1, 0);
  F->Group_Version->Visible = false;
  Place("Group_StringCurrentSetting", 8, 8);
  Place("Group_CalibrateInput", 346, 8);
  // Something to poll, so the click lands inside a pass.
  Sim.SetHolding(1, 802 - 1, 0);
  SetWords(true, 40963, polltest::IdentificationWords());
  SetWords(false, 44032, TextWords("HV-10K-3PH-ABCDE", 8));
  SetWords(false, 25338, {0x3107});
  SetWords(false, 60673, {0x0102});
  F->Group_Version->Visible = true;
  ReadyToOpen();
  auto* result = F->Bind<vcl::TLabel>("Label_ResultScGain");
  auto* combo = F->Bind<vcl::TComboBox>("Combo_GainSelect");
  auto* close = CloseButton();
  PostWhen([this] { return Sim.RequestCount() >= 1; }, [combo] { combo->SelectItem(1); });
  PostWhen([this] { return Sim.Holding(1, 800 - 1) == 49 && F->Link.PendingCommand == 0; },
           [this] { F->Bind<vcl::TButton>("Btn_CheckScGain")->Click(); });
  PostWhen([this, result] { return F->Link.PendingCommand == 0 && result->Caption.Get() == "Fail"; },
           [close] { close->Click(); });
  Open();
  F->Group_Version->Visible = false;
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();

  EXPECT_EQ(Shows("Label_ResultScGain"), "Fail");
  EXPECT_EQ(Shows("Label_GainSelect"), "1");
  auto* list = F->Bind<vcl::TRichEdit>("List_ScGain");
  ASSERT_EQ(list->Lines->Count(), 37);
  EXPECT_EQ(list->Lines->Strings(36), "PV6_B_L: Fail");
  const screenshot::Placed panels[] = {{"Group_StringCurrentSetting", 8, 8}, {"Group_CalibrateInput", 346, 8}};
  EXPECT_TRUE(screenshot::PanelProblems(F, panels).empty())
      << ::testing::PrintToString(screenshot::PanelProblems(F, panels));
  Shoot("string-current-gain-check.png");
}

TEST_F(ServicePanelsScreenshot, GainsOfOneChannelFilled) {
  std::vector<uint16_t> gains{53};
  for (int k = 1; k <= 12; ++k) gains.push_back(static_cast<uint16_t>(8000 + 16 * k));
  gains[2] = 1150;
  SetWords(false, 33536, gains);
  F->Group_Version->Visible = false;
  Place("Group_VIPGain", 8, 8);
  ReadyToOpen();
  auto* close = CloseButton();
  PostWhen(
      [this] {
        for (const WireRequest& r : Wire())
          if (r == WireRequest{1, 3, 33536, 13}) return true;
        return Sim.RequestCount() > 50;
      },
      [close] { close->Click(); });
  Open();

  EXPECT_EQ(Shows("Label_GainIndex"), "Input6");
  EXPECT_EQ(Shows("Label_VoltHighGain"), "8016");
  EXPECT_EQ(Shows("Label_VoltBoundary"), "1150");
  EXPECT_EQ(Shows("Label_VoltLowGainRed"), "8192");
  const screenshot::Placed panels[] = {{"Group_VIPGain", 8, 8}};
  EXPECT_TRUE(screenshot::PanelProblems(F, panels).empty())
      << ::testing::PrintToString(screenshot::PanelProblems(F, panels));
  Shoot("vip-gain-filled.png");
}

}  // namespace
