// The active power control blocks on the real window against the test inverter: their decodings
// with the edge values, the requests each sends, what an invalid reply leaves, and the Japanese
// labels that stay red until a value is really read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "blocks/ActivePower.h"
#include "blocks/CtrlReadBackFixture.h"

namespace {

using ctrltest::Regs;
using polltest::WireRequest;

// Adds nothing of its own; every helper the tests call (Give, ShowGroup, Pending, L, Colour, Wire,
// Panel, Sim, F) comes from ctrltest::BaselineOpen.
class ActivePower : public ctrltest::BaselineOpen {};

// Each case changes at most one register over the baseline, opens only the block's gate group and
// checks one label's text and colour after a single run of the block.
TEST_F(ActivePower, DecodingsWithTheirEdgeValues) {
  struct Case {
    const char* What;
    PassBlock Block;
    const char* Gate;
    std::vector<Regs> Set;  // over the baseline
    const char* Label;
    const char* Text;
  };
  // The numbers trace the scalings and signedness: 0x8000 read signed gives -32768, and 65526 is
  // the 16-bit pattern of -10 read unsigned; 65535 becomes 655.35 Hz for a frequency, 6553.5 V for
  // the recovery voltage and stays 65535 for seconds; a power factor of 100 becomes 1.00. Units
  // are omitted where the expected text has none, as for the power factor and the Japanese
  // percentage and slope.
  const Case cases[] = {
      {"any mode but 0 is on", &ReadActivePower, "Group_ActivePower", {}, "Label_PowerManageMode", "Enable"},
      {"mode 0", &ReadActivePower, "Group_ActivePower", {{'h', 798, {0}}}, "Label_PowerManageMode", "Disable"},
      {"mode 65535", &ReadActivePower, "Group_ActivePower", {{'h', 798, {65535}}}, "Label_PowerManageMode", "Enable"},
      {"limit signed", &ReadActivePower, "Group_ActivePower", {}, "Label_PowerManage", "-10 %"},
      {"limit most negative", &ReadActivePower, "Group_ActivePower", {{'h', 799, {0x8000}}}, "Label_PowerManage",
       "-32768 %"},
      {"limit 100", &ReadActivePower, "Group_ActivePower", {{'h', 799, {100}}}, "Label_PowerManage", "100 %"},
      {"ramp-up unsigned", &ReadActivePower, "Group_ActivePower", {}, "Label_RampUp", "65526 %"},
      {"slope", &ReadActivePower, "Group_ActivePower", {{'h', 48514, {65535}}}, "Label_ActiveSlope", "65535 sec"},
      {"falling slope", &ReadActivePower, "Group_ActivePower", {{'h', 48527, {0}}}, "Label_ActiveSlopeFall", "0 sec"},
      {"over-frequency mode 0", &ReadPFCtrl, "Group_PFCtrl", {{'h', 48640, {0}}}, "Label_PROFRMode", "Disable"},
      {"over-frequency mode 2", &ReadPFCtrl, "Group_PFCtrl", {{'h', 48640, {2}}}, "Label_PROFRMode",
       "Limit via Current Power"},
      {"under-frequency mode 1", &ReadPFCtrl, "Group_PFCtrl", {{'h', 48653, {1}}}, "Label_PROFRMode_Under",
       "Limit via Rated Power"},
      {"start frequency", &ReadPFCtrl, "Group_PFCtrl", {}, "Label_FacStart", "50.20 Hz"},
      {"recovery time", &ReadPFCtrl, "Group_PFCtrl", {}, "Label_PF_ReocveryTime", "1.50 sec"},
      {"hidden statism filled", &ReadPFCtrl, "Group_PFCtrl", {}, "Label_Statism", "4.5 %"},
      {"hidden under recovery filled", &ReadPFCtrl, "Group_PFCtrl", {}, "Label_PF_ReocveryTime_Under", "3.00 sec"},
      {"gradient unsigned", &ReadPFCtrl, "Group_PFCtrl", {{'h', 48641, {65535}}}, "Label_PROFRGradient", "65535 %"},
      {"largest frequency", &ReadPFCtrl, "Group_PFCtrl", {{'h', 48651, {65535}}}, "Label_FacRec_Under", "655.35 Hz"},
      {"high-off limit", &ReadPFCtrl, "Group_PFCtrl", {}, "Label_FHighOFF1", "65.00 Hz"},
      {"P(U) on only for 1", &ReadPUFunction, "Group_PUFunction", {{'h', 48544, {1}}}, "Label_ProvrMode", "Enable"},
      {"P(U) word 2", &ReadPUFunction, "Group_PUFunction", {}, "Label_ProvrMode", "Disable"},
      {"P(U) word 0", &ReadPUFunction, "Group_PUFunction", {{'h', 48544, {0}}}, "Label_ProvrMode", "Disable"},
      {"lock-in voltage", &ReadPUFunction, "Group_PUFunction", {}, "Label_ProvrLockInV", "253.0 V"},
      {"recovery seconds", &ReadPUFunction, "Group_PUFunction", {{'h', 48545, {65535}}}, "Label_ProvrRecTime",
       "65535 sec"},
      {"V recover", &ReadPUFunction, "Group_PUFunction", {{'h', 48553, {65535}}}, "Label_PofU_V_Recover", "6553.5 V"},
      {"suppression V1", &ReadVoltageSuppression, "Group_VoltageSuppression", {}, "Label_VoltageSuppression_V1",
       "110.0 V"},
      {"suppression PF, no unit", &ReadVoltageSuppression, "Group_VoltageSuppression", {},
       "Label_VoltageSuppression_PF", "0.90"},
      {"suppression PF 1", &ReadVoltageSuppression, "Group_VoltageSuppression", {{'h', 48791, {100}}},
       "Label_VoltageSuppression_PF", "1.00"},
      {"suppression V2", &ReadVoltageSuppression, "Group_VoltageSuppression", {}, "Label_VoltageSuppression_V2",
       "108.0 V"},
      {"suppression level", &ReadVoltageSuppression, "Group_VoltageSuppression", {}, "Label_VoltageSuppression_PL",
       "50 %"},
      {"Japanese RATED", &ReadJapanActivePower, "Group_JapanActivePower", {}, "Label_JapanPowerManage", "RATED"},
      {"Japanese OFF", &ReadJapanActivePower, "Group_JapanActivePower", {{'h', 25361, {0}}}, "Label_JapanPowerManage",
       "OFF"},
      {"percentage, no unit", &ReadJapanActivePower, "Group_JapanActivePower", {}, "Label_JapanActivePercentage", "37"},
      {"slope, no unit", &ReadJapanActivePower, "Group_JapanActivePower", {{'h', 25363, {65535}}},
       "Label_JapanActiveSlope", "65535"},
  };
  // SCOPED_TRACE names the failing case, since all cases share one assertion site.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Giving the whole baseline again before each Set stops one case's register from leaking into
    // the next.
    Give(ctrltest::BaselineRegs());
    Give(c.Set);
    // Hiding every group first leaves only this case's gate open, so only the block under test can
    // read.
    HideAllGroups();
    ShowGroup(c.Gate);
    // Marking the label pending first makes the blue check below prove that this run confirmed it.
    Pending(c.Label);
    // Every block returns 0 here; the test reads its result only through the label.
    ASSERT_EQ(c.Block(F->Context, 0), 0);
    EXPECT_EQ(L(c.Label)->Caption.Get(), c.Text);
    EXPECT_EQ(Colour(c.Label), vcl::clBlue);
  }
}

// A mode outside its list leaves the label's text, yet a valid reply still paints it blue.
TEST_F(ActivePower, ModesOutsideTheirListKeepTheirText) {
  // Each case holds one register over the baseline, set to a mode the block has no text for.
  struct Case {
    PassBlock Block;
    const char* Gate;
    Regs Set;
    const char* Label;
  };
  // On a first read the design-time text stays.
  Give({'h', 48640, {7}});
  ShowGroup("Group_PFCtrl");
  // The label starts in the window text colour, so the blue below can come only from this read.
  ASSERT_EQ(Colour("Label_PROFRMode"), vcl::clWindowText);
  ASSERT_EQ(ReadPFCtrl(F->Context, 0), 0);
  EXPECT_EQ(L("Label_PROFRMode")->Caption.Get(), "??");
  EXPECT_EQ(Colour("Label_PROFRMode"), vcl::clBlue);

  const Case cases[] = {
      {&ReadPFCtrl, "Group_PFCtrl", {'h', 48640, {3}}, "Label_PROFRMode"},
      {&ReadPFCtrl, "Group_PFCtrl", {'h', 48653, {65535}}, "Label_PROFRMode_Under"},
      {&ReadJapanActivePower, "Group_JapanActivePower", {'h', 25361, {2}}, "Label_JapanPowerManage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Give(ctrltest::BaselineRegs());
    Give(c.Set);
    HideAllGroups();
    ShowGroup(c.Gate);
    // Pending with an explicit text writes "kept" into the label, so the check below can tell that
    // the block left it.
    Pending(c.Label, "kept");
    ASSERT_EQ(c.Block(F->Context, 0), 0);
    EXPECT_EQ(L(c.Label)->Caption.Get(), "kept");
    EXPECT_EQ(Colour(c.Label), vcl::clBlue);
  }
}

// Checks the exact list and order of requests, the status panel text and every label each block
// fills, then that a shut gate silences the block.
TEST_F(ActivePower, EachBlockSendsItsReadsUnderItsStatusText) {
  struct Case {
    PassBlock Block;
    const char* Gate;
    const char* Status;
    std::vector<WireRequest> Wire;
    ctrltest::Shown Texts;
  };
  // The PF labels come from the window read; Label_FHighOFF1 is filled by the block's separate
  // second read, so it is added to the expected texts here.
  ctrltest::Shown pf = ctrltest::PfCtrlWindowTexts();
  pf.push_back({"Label_FHighOFF1", "65.00 Hz"});
  // ReadActivePower sends four separate requests, ReadPFCtrl two, and each of the other blocks
  // one.
  const Case cases[] = {
      {&ReadActivePower, "Group_ActivePower", "Active P...",
       {{1, 3, 798, 2}, {1, 3, 864, 1}, {1, 3, 48514, 1}, {1, 3, 48527, 1}}, ctrltest::ActivePowerTexts()},
      {&ReadPFCtrl, "Group_PFCtrl", "PF Ctrl...", {{1, 3, 48640, 15}, {1, 3, 33568, 1}}, pf},
      {&ReadPUFunction, "Group_PUFunction", "P(U)...", {{1, 3, 48544, 10}}, ctrltest::PUFunctionTexts()},
      {&ReadVoltageSuppression, "Group_VoltageSuppression", "Suppress...", {{1, 3, 48790, 4}},
       ctrltest::VoltageSuppressionTexts()},
      {&ReadJapanActivePower, "Group_JapanActivePower", "Active Pow...", {{1, 3, 25361, 3}},
       ctrltest::JapanActivePowerTexts()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Status);
    HideAllGroups();
    ShowGroup(c.Gate);
    PendingAll(ctrltest::Names(c.Texts));
    // Clearing the recorded requests leaves Wire() with only this block's traffic.
    Sim.ClearRequests();
    ASSERT_EQ(c.Block(F->Context, 0), 0);
    EXPECT_EQ(Wire(), c.Wire);
    EXPECT_EQ(Panel(2), c.Status);
    ExpectShown(c.Texts);
    // The gate shut: nothing sent, the status text stays.
    ShowGroup(c.Gate, false);
    // Writing "other" into panel 2 lets the test tell that the block left the panel untouched.
    F->StatusBar->SetPanelText(2, "other");
    Sim.ClearRequests();
    // With the gate shut the block still returns 0.
    ASSERT_EQ(c.Block(F->Context, 0), 0);
    EXPECT_TRUE(Wire().empty());
    EXPECT_EQ(Panel(2), "other");
  }
  // Labels that no block fills keep their design-time texts.
  EXPECT_EQ(L("Label_ReDelayT1")->Caption.Get(), "??");
  EXPECT_EQ(L("Label422")->Caption.Get(), "???");
}

// Each read of the power limit skips its own labels only; the last one ends the block with 0.
TEST_F(ActivePower, InvalidRepliesLeaveOnlyTheirOwnLabels) {
  // The first request fills two labels, so failing it keeps both.
  const std::vector<std::string> step1{"Label_PowerManageMode", "Label_PowerManage"};
  struct Case {
    int Fails;  // the request answered with an exception, 0-based
    std::vector<std::string> Kept;
  };
  const Case cases[] = {
      {0, step1}, {1, {"Label_RampUp"}}, {2, {"Label_ActiveSlope"}}, {3, {"Label_ActiveSlopeFall"}}};
  ShowGroup("Group_ActivePower");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Fails);
    const ctrltest::Shown all = ctrltest::ActivePowerTexts();
    PendingAll(ctrltest::Names(all));
    // PushFault with FaultKind::None repeated Fails times lets the earlier requests pass, and
    // FailNextRequest then fails the next one: with Fails 2, requests 0 and 1 succeed and the read
    // behind Label_ActiveSlope fails.
    if (c.Fails > 0) Sim.PushFault(sim::Fault::Of(sim::FaultKind::None).Repeat(c.Fails));
    FailNextRequest();
    Sim.ClearRequests();
    ASSERT_EQ(ReadActivePower(F->Context, 0), 0);
    // All four requests are still sent, so a failed read does not stop the ones after it.
    EXPECT_EQ(Wire().size(), 4u);
    ExpectPending(c.Kept);
    ctrltest::Shown updated;
    // The expected shown set is every active power label except the kept ones.
    for (const auto& s : all)
      if (std::find(c.Kept.begin(), c.Kept.end(), s.first) == c.Kept.end()) updated.push_back(s);
    ExpectShown(updated);
  }
}

// The two PF requests succeed or fail independently, and each leaves only its own labels pending.
TEST_F(ActivePower, PfControlReadsTheHighOffLimitAfterAnInvalidWindow) {
  ShowGroup("Group_PFCtrl");
  const ctrltest::Shown window = ctrltest::PfCtrlWindowTexts();
  PendingAll(ctrltest::Names(window));
  Pending("Label_FHighOFF1");
  // Only the window request fails here, yet both requests still go out and the high-off label is
  // read.
  FailNextRequest();
  ASSERT_EQ(ReadPFCtrl(F->Context, 0), 0);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 48640, 15}, {1, 3, 33568, 1}}));
  ExpectPending(ctrltest::Names(window));
  ExpectShown({{"Label_FHighOFF1", "65.00 Hz"}});

  // An invalid high-off reply ends the block with the window shown.
  Pending("Label_FHighOFF1");
  // The None fault lets the window request through, so FailNextRequest hits the high-off read
  // instead.
  Sim.PushFault(sim::Fault::Of(sim::FaultKind::None));
  FailNextRequest();
  ASSERT_EQ(ReadPFCtrl(F->Context, 0), 0);
  ExpectShown(window);
  ExpectPending({"Label_FHighOFF1"});
}

// Covers the blocks that send a single request, where an exception, a wrong CRC or silence each
// keeps every label pending.
TEST_F(ActivePower, OneReadBlocksKeepEverythingOnAnInvalidReply) {
  struct Case {
    PassBlock Block;
    const char* Gate;
    ctrltest::Shown Texts;
  };
  const Case cases[] = {
      {&ReadPUFunction, "Group_PUFunction", ctrltest::PUFunctionTexts()},
      {&ReadVoltageSuppression, "Group_VoltageSuppression", ctrltest::VoltageSuppressionTexts()},
      {&ReadJapanActivePower, "Group_JapanActivePower", ctrltest::JapanActivePowerTexts()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Gate);
    HideAllGroups();
    ShowGroup(c.Gate);
    PendingAll(ctrltest::Names(c.Texts));
    // The labels are marked pending once and stay so across all three fault kinds, so no fault
    // paints any of them blue.
    for (const auto kind : {sim::FaultKind::Exception, sim::FaultKind::WrongCrc, sim::FaultKind::Silence}) {
      Sim.PushFault(sim::Fault::Of(kind, 2));
      ASSERT_EQ(c.Block(F->Context, 0), 0);
      ExpectPending(ctrltest::Names(c.Texts));
    }
    // This read comes after the loop and expects every label shown, so the three faults are used
    // up by then.
    ASSERT_EQ(c.Block(F->Context, 0), 0);
    ExpectShown(c.Texts);
  }
}

// A Japanese value entered and still pending in red stays red until a valid reply reads it back: an
// invalid reply does not paint it blue over a text that was never confirmed.
TEST_F(ActivePower, JapaneseLabelsTurnBlueOnlyWhenReadBack) {
  ShowGroup("Group_JapanActivePower");
  const ctrltest::Shown texts = ctrltest::JapanActivePowerTexts();
  PendingAll(ctrltest::Names(texts));
  // The failed reply leaves every Japanese label red.
  FailNextRequest();
  ASSERT_EQ(ReadJapanActivePower(F->Context, 0), 0);
  ExpectPending(ctrltest::Names(texts));
  // No fault is queued for this second read, so its valid reply confirms every label.
  ASSERT_EQ(ReadJapanActivePower(F->Context, 0), 0);
  ExpectShown(texts);
}

}  // namespace
