// The OEM monitor panels and the older-protocol test panels as the real Qt window shows them after
// poll passes against the test inverter, every caption read in full, kept as pictures under the
// build's artifacts folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ScreenshotSupport.h"
#include "blocks/OemCorvanaSim.h"
#include "sim/StxResponder.h"
#include "vcl/Buttons.h"

namespace {

using polltest::PostWhen;

// Screenshot tests of the OEM and older-protocol panels. Each test places its panels, polls the
// simulator and the added STX responder until its labels fill, and then checks the texts and the
// layout.
class OemCorvanaScreenshot : public screenshot::MainPageTest {
 protected:
  // This stays null until BeforeStart runs, and PollShown dereferences it.
  sim::StxResponder* Old = nullptr;
  void BeforeStart() override { Old = oemsim::AddStxResponder(Sim); }
  // The base arrangement is applied first, then the window is widened to 1560 so that panels
  // placed at left 1022 still fit.
  void Arrange() override {
    MainPageTest::Arrange();
    F->Width = 1560;
    F->Height = 820;
  }
  // Places the panels, polls until `done` holds and closes; then the window is shown as it stands.
  void PollShown(std::span<const screenshot::Placed> panels, std::function<bool()> done) {
    for (const auto& p : panels) Place(p.Panel, p.Left, p.Top);
    // The register and answer data are given only after the panels are placed and just before the
    // port opens.
    oemsim::GiveOemRegisters(Sim);
    oemsim::GiveCorvanaAnswers(*Old);
    ReadyToOpen();
    auto* close = F->Bind<vcl::TSpeedButton>("ClosePort");
    // The close button is captured by pointer, so the posted step clicks it once `done` holds.
    PostWhen(std::move(done), [close] { close->Click(); });
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
    // After the OpenPort click returns, three message passes run before the window is read.
    for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();
  }
};

TEST_F(OemCorvanaScreenshot, OemMonitorPanels) {
  const screenshot::Placed panels[] = {
      {"Group_OstraneMM", 8, 8},         {"Group_Ost_Energy", 8, 266},     {"Group_Ost_SetPoint", 346, 8},
      {"Group_Ost_ThermalEvent", 684, 8}, {"Group_Ost_OpvEvent", 684, 336}, {"Group_Ost_VinEvent", 1022, 8},
      {"Group_Ost_OpvloEvent", 1022, 336}};
  PollShown(panels, [this] { return Caption("Label_Ost_EnergyAcc") != "??" && Caption("Label_Ost_OpvloDT15") != "??"; });

  const std::pair<const char*, const char*> shown[] = {
      {"Label_Ost_OutputTime", "2 Hour 3 Min."}, {"Label_Ost_StartTime", "2021/01/14"},
      {"Label_Ost_DspMCU", "V01.23"},            {"Group_Ost_ThmST15", "2021/01/14 23:25:36"},
      {"Label_Ost_OpvloDT15", "01:02:05"},       {"Label_Ost_SysOFR", "60.9 Hz"},
      {"Label_Ost_OVRUVRTime", "2.0 秒"},        {"Label_Ost_RecoveryTime", "0xAA55(Set)"},
      {"Label_Ost_Fac", "59.9"},                 {"Label_Ost_Vdc1", "350.1"}};
  for (const auto& [label, text] : shown) EXPECT_EQ(Shows(label), text) << label;
  // Filled but not shown.
  EXPECT_EQ(Caption("Label_Ost_EnergyToday"), "12.4");
  EXPECT_EQ(Shows("Label_Ost_EnergyToday"), "<not shown>");
  // An empty list is expected: PanelProblems finds nothing wrong with any of the placed panels.
  EXPECT_EQ(screenshot::PanelProblems(F, panels), std::vector<std::string>{});
  Shoot("oem-monitor.png");
}

TEST_F(OemCorvanaScreenshot, CorvanaTestPanels) {
  const screenshot::Placed panels[] = {{"Group_CorvanaTest", 8, 8},  {"Group_CorvanaAc1", 8, 186},
                                       {"Group_CorvanaDc1", 316, 8}, {"Group_CorvanaAc2", 316, 166},
                                       {"Group_CorvanaDc2", 624, 8}, {"Group_CorvanaAc3", 624, 166}};
  // Polling stops once the first AC frequency value arrives.
  PollShown(panels, [this] { return Caption("Label_CorvanaFacActual1") != "??"; });

  const std::pair<const char*, const char*> shown[] = {
      {"Label_CorvanaType", "TYPE-1"},          {"Label_CorvanaSN", "SN123456"},
      {"Label_CorvanaSAP", "SAP9"},             {"Label_CorvanaDate", "15/3/2012"},
      {"Label_CorvanaTime", "9:5:7"},           {"Label_CorvanaVdcActual1", "350"},
      {"Label_CorvanaIdcActual2", "12.4"},      {"Label_CorvanaIacActual1", "15.7"},
      {"Label_CorvanaFacActual1", "50"},        {"Label_CorvanaVdcAve1", "??"},
      {"Label_CorvanaVacActual2", "??"},        {"Label_CorvanaFacAve3", "??"}};
  for (const auto& [label, text] : shown) EXPECT_EQ(Shows(label), text) << label;
  EXPECT_EQ(screenshot::PanelProblems(F, panels), std::vector<std::string>{});
  Shoot("corvana-test.png");
}

}  // namespace
