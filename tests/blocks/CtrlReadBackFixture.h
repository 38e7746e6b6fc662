#pragma once
// The Ctrl page's read-back blocks on the real window against the test inverter: registers given
// word by word, labels preset as a user would find them (a value pending in red), replies made
// invalid one request at a time, and whole passes through the open button.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "blocks/PassTable.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace ctrltest {

using polltest::PostWhen;
using polltest::WireRequest;

// A register run the inverter holds: 'h' holding registers from Register, 'c' one coil.
struct Regs {
  char Kind;
  int Register;
  std::vector<uint16_t> Words;
};

// What the test inverter holds for the eleven blocks, and what the labels then show.
inline std::vector<Regs> BaselineRegs() {
  return {
      {'h', 48253, {1, 125, 20, 40}},                          // FSM
      {'h', 48238, {2, 5, 200}},                               // ROCOF: 2 is the combo's "Invalid"
      {'h', 33580, {65535}},                                   // islanding ON
      {'c', 24652, {1}},                                       // arc detection off
      {'h', 48384, {1}},                                       // arc fault locked
      {'h', 33648, {3}},                                       // anti-islanding ON
      {'h', 853, {2, 150, 90, 20, 10, 300, 1500, 110, 25}},    // LVRT
      {'h', 48905, {1, 120, 130, 20, 150}},                    // HVRT
      {'h', 798, {2, 0xFFF6}},                                 // power limit on at -10 %
      {'h', 864, {0xFFF6}},                                    // ramp-up, unsigned
      {'h', 48514, {30}},
      {'h', 48527, {45}},
      {'h', 48640, {1, 40, 5020, 5150, 5005, 999, 150, 45, 20, 30, 4980, 4990, 10, 2, 300}},
      {'h', 33568, {6500}},                                    // F high off
      {'h', 48544, {2, 60, 20, 10, 2530, 2480, 2400, 2550, 40, 2450}},  // P(U)
      {'h', 48790, {1100, 90, 1080, 50}},                      // voltage suppression
      {'h', 25361, {1, 37, 540}},                              // Japanese active power
  };
}

using Shown = std::vector<std::pair<std::string, std::string>>;

inline Shown ActivePowerTexts() {
  return {{"Label_PowerManageMode", "Enable"},
          {"Label_PowerManage", "-10 %"},
          {"Label_RampUp", "65526 %"},
          {"Label_ActiveSlope", "30 sec"},
          {"Label_ActiveSlopeFall", "45 sec"}};
}
inline Shown PfCtrlWindowTexts() {
  return {{"Label_PROFRMode", "Limit via Rated Power"},
          {"Label_PROFRGradient", "40 %"},
          {"Label_FacStart", "50.20 Hz"},
          {"Label_FacStop", "51.50 Hz"},
          {"Label_FacRec", "50.05 Hz"},
          {"Label_PF_ReocveryTime", "1.50 sec"},
          {"Label_Statism", "4.5 %"},
          {"Label_PROFR_ResponseTime", "0.20 sec"},
          {"Label_PROFRGradient_Under", "30 %"},
          {"Label_FacStart_Under", "49.80 Hz"},
          {"Label_FacRec_Under", "49.90 Hz"},
          {"Label_PminPercent", "10 %"},
          {"Label_PROFRMode_Under", "Limit via Current Power"},
          {"Label_PF_ReocveryTime_Under", "3.00 sec"}};
}
inline Shown PUFunctionTexts() {
  return {{"Label_ProvrMode", "Disable"},          {"Label_ProvrRecTime", "60 sec"},
          {"Label_ProvrLockInP", "20 %"},          {"Label_ProvrLockOutP", "10 %"},
          {"Label_ProvrLockInV", "253.0 V"},       {"Label_ProvrLockOutV", "248.0 V"},
          {"Label_StartVoltage_Vac", "240.0 V"},   {"Label_StopVoltage_Vac", "255.0 V"},
          {"Label_PofU_Pend", "40 %"},             {"Label_PofU_V_Recover", "245.0 V"}};
}
inline Shown VoltageSuppressionTexts() {
  return {{"Label_VoltageSuppression_V1", "110.0 V"},
          {"Label_VoltageSuppression_PF", "0.90"},
          {"Label_VoltageSuppression_V2", "108.0 V"},
          {"Label_VoltageSuppression_PL", "50 %"}};
}
inline Shown JapanActivePowerTexts() {
  return {{"Label_JapanPowerManage", "RATED"}, {"Label_JapanActivePercentage", "37"}, {"Label_JapanActiveSlope", "540"}};
}
inline Shown LvrtTexts() {
  return {{"Label_FRTMode", "Enable(Limit Grid Supprt)"},
          {"Label_T1Time", "1.50 sec"},
          {"Label_UacFault", "90 %"},
          {"Label_FRTU1", "20 %"},
          {"Label_DeadBandUmin", "10 %"},
          {"Label_T2Time", "3.00 sec"},
          {"Label_T3Time", "15.00 sec"},
          {"Label_DeadBandUmax", "110 %"},
          {"Label_KFactor", "2.5"}};
}
inline Shown HvrtTexts() {
  return {{"Label_HVRT_Mode", "Enable"},
          {"Label_HVRT_V1", "120 %"},
          {"Label_HVRT_V2", "130 %"},
          {"Label_HVRT_T1", "0.20 sec"},
          {"Label_HVRT_T2", "1.50 sec"}};
}
inline Shown FsmRocofTexts() {
  return {{"Label_FSM_Mode", "Enable"},        {"Label_FSM_LockinPowerPercent", "12.5 %"},
          {"Label_FSM_FreqDeadband", "0.20 Hz"}, {"Label_FSM_Gradient", "40 %"},
          {"Label_ROCOF_Mode", "Enable"},      {"Label_ROCOF_FreqSlope", "0.5 Hz"},
          {"Label_ROCOF_TripTime", "200 ms"}};
}
inline Shown IslandingTexts() { return {{"Label_IslandingMode", "ON"}, {"Label_AntiIslandMode", "ON"}}; }

inline std::vector<std::string> Names(const Shown& shown) {
  std::vector<std::string> n;
  for (const auto& s : shown) n.push_back(s.first);
  return n;
}

// The eleven panels of these blocks.
inline const std::vector<const char*>& Groups() {
  static const std::vector<const char*> g{"Group_ActivePower", "Group_PFCtrl",   "Group_PUFunction",
                                          "Group_VoltageSuppression", "Group_FSM", "Group_ROCOF",
                                          "Group_LVFR",        "Group_Islanding", "Group_ARCTest",
                                          "Group_AntiIsland",  "Group_JapanActivePower"};
  return g;
}

// One pass of the eleven blocks, in pass order.
inline std::vector<WireRequest> OnePass() {
  return {{1, 3, 48253, 4}, {1, 3, 48238, 3}, {1, 3, 798, 2},    {1, 3, 864, 1},    {1, 3, 48514, 1},
          {1, 3, 48527, 1}, {1, 3, 48640, 15}, {1, 3, 33568, 1}, {1, 3, 48544, 10}, {1, 3, 853, 9},
          {1, 3, 48905, 5}, {1, 3, 48790, 4}, {1, 3, 33580, 1},  {1, 3, 33648, 1},  {1, 1, 24652, 1},
          {1, 3, 48384, 1}, {1, 3, 25361, 3}};
}

class CtrlReadBack : public polltest::WindowSimTest {
 protected:
  std::string SavedAddress;

  void SetUp() override {
    SavedAddress = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";  // never the module's own address
    WindowSimTest::SetUp();
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    Installation().WifiModuleAddress = SavedAddress;
  }

  void Give(const Regs& r) {
    if (r.Kind == 'c') Sim.SetCoil(1, static_cast<uint16_t>(r.Register - 1), r.Words.at(0) != 0);
    else SetWords(false, r.Register, r.Words);
  }
  void Give(const std::vector<Regs>& all) {
    for (const Regs& r : all) Give(r);
  }

  void ShowGroup(const char* name, bool on = true) { F->Bind<vcl::TPanel>(name)->Visible = on; }
  vcl::TLabel* L(const std::string& name) const { return F->Bind<vcl::TLabel>(name); }
  vcl::TColor Colour(const std::string& name) const { return L(name)->Font->Color.Get(); }
  bool Checked(const char* name) const { return F->Bind<vcl::TRadioButton>(name)->Checked.Get(); }
  // As a user leaves a label whose new value is still pending.
  void Pending(const std::string& name, const char* text = "pending") {
    L(name)->Caption = text;
    L(name)->Font->Color = vcl::clRed;
  }
  void PendingAll(const std::vector<std::string>& names) {
    for (const std::string& n : names) Pending(n);
  }
  void ExpectPending(const std::vector<std::string>& names) {
    for (const std::string& n : names) {
      EXPECT_EQ(L(n)->Caption.Get(), "pending") << n;
      EXPECT_EQ(Colour(n), vcl::clRed) << n;
    }
  }
  void ExpectShown(const std::vector<std::pair<std::string, std::string>>& shown, bool blue = true) {
    for (const auto& [label, text] : shown) {
      EXPECT_EQ(L(label)->Caption.Get(), text) << label;
      if (blue) {
        EXPECT_EQ(Colour(label), vcl::clBlue) << label;
      }
    }
  }

  // The next request after the one to `reg` is answered with an exception (an invalid reply): the
  // fault goes in while the link pumps messages after that exchange, before the next request.
  void FailRequestAfter(int function, int reg) {
    PostWhen(
        [this, function, reg] {
          const std::vector<WireRequest> w = Wire();
          return !w.empty() && w.back().Function == function && w.back().Register == reg;
        },
        [this] { Sim.PushFault(sim::Fault::Of(sim::FaultKind::Exception, 2)); });
  }
  // The very next request is answered with an exception.
  void FailNextRequest() { Sim.PushFault(sim::Fault::Of(sim::FaultKind::Exception, 2)); }

  // Polls through the open button and closes once the request to `reg` has reached the inverter
  // `times` times: a condition on these blocks' own requests, whatever else a pass may hold.
  void PollUntilSeen(int function, int reg, int times = 1) {
    ReadyToOpen();
    auto* close = F->Bind<vcl::TSpeedButton>("ClosePort");
    PostWhen(
        [this, function, reg, times] {
          int seen = 0;
          for (const WireRequest& r : Wire()) seen += r.Function == function && r.Register == reg;
          return seen >= times;
        },
        [close] { close->Click(); });
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  }
};

// The window with the baseline registers given and the link open, before any pass.
class BaselineOpen : public CtrlReadBack {
 protected:
  void SetUp() override {
    CtrlReadBack::SetUp();
    Give(BaselineRegs());
    OpenLinkDirect();
  }
};

}  // namespace ctrltest
