// The grid support blocks on the real window against the test inverter: decodings with their edge
// values, codes outside a mode's list, the arc radios chosen without a command, and what invalid
// replies and a lost line leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/CtrlReadBackFixture.h"
#include "blocks/GridSupport.h"

namespace {

using ctrltest::Regs;
using polltest::PostWhen;
using polltest::WireRequest;

// Adds nothing to ctrltest::BaselineOpen; the tests below take their window, test inverter and
// helpers from it.
class GridSupport : public ctrltest::BaselineOpen {};

TEST_F(GridSupport, DecodingsWithTheirEdgeValues) {
  // One row per decoding: Block runs against the registers Give sets, with only Gate's group
  // shown, and Label must then read Text in blue.
  struct Case {
    const char* What;
    PassBlock Block;
    const char* Gate;
    std::vector<Regs> Set;  // over the baseline
    const char* Label;
    const char* Text;
  };
  // The edge rows trace the scaling. 65535 in the deadband register shows as 655.35 Hz, so the
  // word is divided by 100, kept to two decimals and not taken as signed. The same word gives
  // 6553.5 as K factor, with one decimal, and stays 65535 % for gradient and fault voltage. ROCOF
  // shows Enable for the baseline and for 0xFFFF, and Disable only for 0. HVRT shows Enable for 7.
  // In the anti-islanding rows the low two bits are 3 in 0x1233 and 0 in 0x1230.
  const Case cases[] = {
      {"FSM on", &ReadFSM, "Group_FSM", {}, "Label_FSM_Mode", "Enable"},
      {"FSM off", &ReadFSM, "Group_FSM", {{'h', 48253, {0}}}, "Label_FSM_Mode", "Disable"},
      {"lock-in power", &ReadFSM, "Group_FSM", {}, "Label_FSM_LockinPowerPercent", "12.5 %"},
      {"deadband", &ReadFSM, "Group_FSM", {}, "Label_FSM_FreqDeadband", "0.20 Hz"},
      {"largest deadband", &ReadFSM, "Group_FSM", {{'h', 48255, {65535}}}, "Label_FSM_FreqDeadband", "655.35 Hz"},
      {"gradient", &ReadFSM, "Group_FSM", {}, "Label_FSM_Gradient", "40 %"},
      {"gradient unsigned", &ReadFSM, "Group_FSM", {{'h', 48256, {65535}}}, "Label_FSM_Gradient", "65535 %"},
      {"ROCOF 'Invalid' choice", &ReadROCOF, "Group_ROCOF", {}, "Label_ROCOF_Mode", "Enable"},
      {"ROCOF 0xFFFF", &ReadROCOF, "Group_ROCOF", {{'h', 48238, {65535}}}, "Label_ROCOF_Mode", "Enable"},
      {"ROCOF off", &ReadROCOF, "Group_ROCOF", {{'h', 48238, {0}}}, "Label_ROCOF_Mode", "Disable"},
      {"slope", &ReadROCOF, "Group_ROCOF", {}, "Label_ROCOF_FreqSlope", "0.5 Hz"},
      {"trip time", &ReadROCOF, "Group_ROCOF", {}, "Label_ROCOF_TripTime", "200 ms"},
      {"islanding on", &ReadIslanding, "Group_Islanding", {}, "Label_IslandingMode", "ON"},
      {"islanding off", &ReadIslanding, "Group_Islanding", {{'h', 33580, {0}}}, "Label_IslandingMode", "OFF"},
      {"anti-islanding on", &ReadAntiIsland, "Group_AntiIsland", {}, "Label_AntiIslandMode", "ON"},
      {"anti-islanding off", &ReadAntiIsland, "Group_AntiIsland", {{'h', 33648, {0}}}, "Label_AntiIslandMode", "OFF"},
      // Only the two detection bits count; the Japanese mask and run mode share the word.
      {"anti-islanding on, other bits set", &ReadAntiIsland, "Group_AntiIsland", {{'h', 33648, {0x1233}}},
       "Label_AntiIslandMode", "ON"},
      {"anti-islanding off, other bits set", &ReadAntiIsland, "Group_AntiIsland", {{'h', 33648, {0x1230}}},
       "Label_AntiIslandMode", "OFF"},
      {"FRT limited support", &ReadLVFR, "Group_LVFR", {}, "Label_FRTMode", "Enable(Limit Grid Supprt)"},
      {"FRT on", &ReadLVFR, "Group_LVFR", {{'h', 853, {1}}}, "Label_FRTMode", "Enable"},
      {"FRT off", &ReadLVFR, "Group_LVFR", {{'h', 853, {0}}}, "Label_FRTMode", "Disable"},
      {"T1", &ReadLVFR, "Group_LVFR", {}, "Label_T1Time", "1.50 sec"},
      {"fault voltage", &ReadLVFR, "Group_LVFR", {}, "Label_UacFault", "90 %"},
      {"fault voltage unsigned", &ReadLVFR, "Group_LVFR", {{'h', 855, {65535}}}, "Label_UacFault", "65535 %"},
      {"U1", &ReadLVFR, "Group_LVFR", {}, "Label_FRTU1", "20 %"},
      {"dead band Umin", &ReadLVFR, "Group_LVFR", {}, "Label_DeadBandUmin", "10 %"},
      {"T2", &ReadLVFR, "Group_LVFR", {}, "Label_T2Time", "3.00 sec"},
      {"T3", &ReadLVFR, "Group_LVFR", {}, "Label_T3Time", "15.00 sec"},
      {"dead band Umax", &ReadLVFR, "Group_LVFR", {}, "Label_DeadBandUmax", "110 %"},
      {"K factor, no unit", &ReadLVFR, "Group_LVFR", {}, "Label_KFactor", "2.5"},
      {"largest K factor", &ReadLVFR, "Group_LVFR", {{'h', 861, {65535}}}, "Label_KFactor", "6553.5"},
      {"HVRT on for any but 0", &ReadLVFR, "Group_LVFR", {{'h', 48905, {7}}}, "Label_HVRT_Mode", "Enable"},
      {"HVRT off", &ReadLVFR, "Group_LVFR", {{'h', 48905, {0}}}, "Label_HVRT_Mode", "Disable"},
      {"HVRT V2", &ReadLVFR, "Group_LVFR", {}, "Label_HVRT_V2", "130 %"},
      {"HVRT T2", &ReadLVFR, "Group_LVFR", {}, "Label_HVRT_T2", "1.50 sec"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // The baseline goes back first on every row, so an override from an earlier row cannot leak
    // into this one; the row's own registers then go over it.
    Give(ctrltest::BaselineRegs());
    Give(c.Set);
    // Only the gate of the block under test is left visible, so each row runs just the block it
    // names against its own group.
    HideAllGroups();
    ShowGroup(c.Gate);
    Pending(c.Label);
    // 0 is what a completed block returns; a lost line gives 1, as the last test shows.
    ASSERT_EQ(c.Block(F->Context, 0), 0);
    EXPECT_EQ(L(c.Label)->Caption.Get(), c.Text);
    EXPECT_EQ(Colour(c.Label), vcl::clBlue);
  }
}

// Codes a mode does not list leave the text; islanding, anti-islanding and FRT still paint blue, the
// arc status keeps its colour.
TEST_F(GridSupport, CodesOutsideTheListKeepTheText) {
  // After is the colour the label must have once the unlisted code has been read.
  struct Case {
    PassBlock Block;
    const char* Gate;
    Regs Set;
    const char* Label;
    vcl::TColor After;
  };
  // Every code here is one its mode does not list: islanding 1 and 65534; anti-islanding words
  // whose low two bits are 1 or 2 (1, 2, 0x1231, 0xFFFE); FRT 3; ARC status 2. Only the ARC row
  // expects the colour to stay red rather than turn blue.
  const Case cases[] = {
      {&ReadIslanding, "Group_Islanding", {'h', 33580, {1}}, "Label_IslandingMode", vcl::clBlue},
      {&ReadIslanding, "Group_Islanding", {'h', 33580, {65534}}, "Label_IslandingMode", vcl::clBlue},
      {&ReadAntiIsland, "Group_AntiIsland", {'h', 33648, {1}}, "Label_AntiIslandMode", vcl::clBlue},
      {&ReadAntiIsland, "Group_AntiIsland", {'h', 33648, {2}}, "Label_AntiIslandMode", vcl::clBlue},
      {&ReadAntiIsland, "Group_AntiIsland", {'h', 33648, {0x1231}}, "Label_AntiIslandMode", vcl::clBlue},
      {&ReadAntiIsland, "Group_AntiIsland", {'h', 33648, {0xFFFE}}, "Label_AntiIslandMode", vcl::clBlue},
      {&ReadLVFR, "Group_LVFR", {'h', 853, {3}}, "Label_FRTMode", vcl::clBlue},
      {&ReadARCTest, "Group_ARCTest", {'h', 48384, {2}}, "Label_ARC_FaultStatus", vcl::clRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    // Only this one register is set, over whatever the fixture and the earlier rows left; no
    // baseline reset is needed because only the one label is checked.
    Give(c.Set);
    HideAllGroups();
    ShowGroup(c.Gate);
    // The label starts as "kept", so a block that wrote any text at all would fail the caption
    // check below.
    Pending(c.Label, "kept");
    ASSERT_EQ(c.Block(F->Context, 0), 0);
    EXPECT_EQ(L(c.Label)->Caption.Get(), "kept");
    EXPECT_EQ(Colour(c.Label), c.After);
  }
}

// The design-time text stays on a first read of a code the list lacks, painted blue.
TEST_F(GridSupport, FirstReadOfAnUnlistedIslandingCodeKeepsTheDesignText) {
  // No Pending call here: the label still carries its design-time text, and the assertion below
  // pins that text down before the read, so the test cannot pass by chance.
  Give({'h', 33580, {1}});
  ShowGroup("Group_Islanding");
  ASSERT_EQ(L("Label_IslandingMode")->Caption.Get(), "???");
  ASSERT_EQ(ReadIslanding(F->Context, 0), 0);
  EXPECT_EQ(L("Label_IslandingMode")->Caption.Get(), "???");
  // Nothing is written, yet the label is still painted blue as read.
  EXPECT_EQ(Colour("Label_IslandingMode"), vcl::clBlue);
}

// Coil ON means detection off. The block checks a radio (its sibling goes off) and queues nothing;
// the status shows in the label's own colour.
TEST_F(GridSupport, ArcRadiosFollowTheCoilWithoutACommand) {
  ShowGroup("Group_ARCTest");
  struct Case {
    bool Coil;
    uint16_t Status;
    bool DisableChecked;
    const char* Text;
  };
  // Coil and status vary independently across the four rows: the coil alone picks the radio (ON
  // checks Disable) and the status alone picks the text (1 gives Lock, 0 gives Normal).
  const Case cases[] = {{true, 1, true, "Lock"}, {false, 0, false, "Normal"}, {true, 0, true, "Normal"},
                        {false, 1, false, "Lock"}};
  // Green is set once, before any row, so a block that repainted the status label would fail in
  // every row.
  L("Label_ARC_FaultStatus")->Font->Color = vcl::clGreen;
  // What a user's press would run: the block's choice must not look like one.
  int presses = 0;
  // Both radios count mouse-down presses. Checking a radio from code must not run these handlers,
  // so presses must still be 0 after every row.
  for (const char* r : {"Radio_ARC_Enable", "Radio_ARC_Disable"})
    F->Bind<vcl::TRadioButton>(r)->OnMouseDown = [&presses](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int,
                                                            int) { ++presses; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    Give({{'c', 24652, {c.Coil}}, {'h', 48384, {c.Status}}});
    // Requests are cleared per row so that Wire holds only this block's two reads.
    Sim.ClearRequests();
    ASSERT_EQ(ReadARCTest(F->Context, 0), 0);
    // Each WireRequest is unit, Modbus function, start address and count: one coil read with
    // function 1, then one holding register read with function 3.
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 1, 24652, 1}, {1, 3, 48384, 1}}));
    EXPECT_EQ(Checked("Radio_ARC_Disable"), c.DisableChecked);
    EXPECT_EQ(Checked("Radio_ARC_Enable"), !c.DisableChecked);
    EXPECT_EQ(L("Label_ARC_FaultStatus")->Caption.Get(), c.Text);
    EXPECT_EQ(Colour("Label_ARC_FaultStatus"), vcl::clGreen);
    // Checking a radio must not queue a write, so PendingCommand stays 0.
    EXPECT_EQ(F->Link.PendingCommand, 0);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(Panel(2), "ARC...");
  }
}

// FailNextRequest hits the coil read, the first of the two. The radios keep the state set below,
// while the status read still goes out and fills the label.
TEST_F(GridSupport, InvalidArcCoilChangesNoRadioAndTheStatusIsStillRead) {
  ShowGroup("Group_ARCTest");
  F->Bind<vcl::TRadioButton>("Radio_ARC_Enable")->Checked = true;  // the coil says otherwise
  FailNextRequest();
  ASSERT_EQ(ReadARCTest(F->Context, 0), 0);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 1, 24652, 1}, {1, 3, 48384, 1}}));
  EXPECT_TRUE(Checked("Radio_ARC_Enable"));
  EXPECT_FALSE(Checked("Radio_ARC_Disable"));
  EXPECT_EQ(L("Label_ARC_FaultStatus")->Caption.Get(), "Lock");

  // An invalid status reply leaves the label; the radio still follows a valid coil.
  Pending("Label_ARC_FaultStatus");
  // The None fault takes the coil request, so the failure queued next falls on the status read.
  Sim.PushFault(sim::Fault::Of(sim::FaultKind::None));
  FailNextRequest();
  ASSERT_EQ(ReadARCTest(F->Context, 0), 0);
  // The coil reply is valid this time and moves the radio to Disable, away from the Enable set
  // earlier.
  EXPECT_TRUE(Checked("Radio_ARC_Disable"));
  ExpectPending({"Label_ARC_FaultStatus"});
}

TEST_F(GridSupport, EachBlockSendsItsReadsUnderItsStatusText) {
  struct Case {
    PassBlock Block;
    const char* Gate;
    const char* Status;
    std::vector<WireRequest> Wire;
  };
  // The counts cover the registers the decodings above use. FSM reads 4 words from 48253, reaching
  // the gradient at 48256. ROCOF reads 3 words from 48238. The FRT block makes two reads: 9 words
  // from 853, running to the K factor at 861, and 5 words from 48905 for HVRT.
  const Case cases[] = {
      {&ReadFSM, "Group_FSM", "FSM...", {{1, 3, 48253, 4}}},
      {&ReadROCOF, "Group_ROCOF", "ROCOF...", {{1, 3, 48238, 3}}},
      {&ReadIslanding, "Group_Islanding", "Islanding...", {{1, 3, 33580, 1}}},
      {&ReadARCTest, "Group_ARCTest", "ARC...", {{1, 1, 24652, 1}, {1, 3, 48384, 1}}},
      {&ReadAntiIsland, "Group_AntiIsland", "Anti-Islanding...", {{1, 3, 33648, 1}}},
      {&ReadLVFR, "Group_LVFR", "FRT...", {{1, 3, 853, 9}, {1, 3, 48905, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Status);
    HideAllGroups();
    ShowGroup(c.Gate);
    Sim.ClearRequests();
    ASSERT_EQ(c.Block(F->Context, 0), 0);
    EXPECT_EQ(Wire(), c.Wire);
    EXPECT_EQ(Panel(2), c.Status);
    // A pending command: nothing sent, even with the gate open.
    F->Link.PendingCommand = 6;
    Sim.ClearRequests();
    ASSERT_EQ(c.Block(F->Context, 0), 0);
    EXPECT_TRUE(Wire().empty());
    F->Link.PendingCommand = 0;
  }
  // These checks cover the texts that each block filled during its valid run in the loop.
  ExpectShown(ctrltest::FsmRocofTexts());
  ExpectShown(ctrltest::IslandingTexts());
  ExpectShown(ctrltest::LvrtTexts());
  ExpectShown(ctrltest::HvrtTexts());
}

// Each of these blocks makes a single request. Failing that request leaves every label of its
// group pending.
TEST_F(GridSupport, InvalidRepliesOfTheOneReadBlocksKeepTheirLabels) {
  struct Case {
    PassBlock Block;
    const char* Gate;
    std::vector<std::string> Labels;
  };
  const Case cases[] = {
      {&ReadFSM, "Group_FSM",
       {"Label_FSM_Mode", "Label_FSM_LockinPowerPercent", "Label_FSM_FreqDeadband", "Label_FSM_Gradient"}},
      {&ReadROCOF, "Group_ROCOF", {"Label_ROCOF_Mode", "Label_ROCOF_FreqSlope", "Label_ROCOF_TripTime"}},
      {&ReadIslanding, "Group_Islanding", {"Label_IslandingMode"}},
      {&ReadAntiIsland, "Group_AntiIsland", {"Label_AntiIslandMode"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Gate);
    HideAllGroups();
    ShowGroup(c.Gate);
    PendingAll(c.Labels);
    FailNextRequest();
    ASSERT_EQ(c.Block(F->Context, 0), 0);
    ExpectPending(c.Labels);
  }
}

// The LVRT read fails, but the HVRT read still goes out and fills its labels, and the block
// returns 0.
TEST_F(GridSupport, InvalidLvrtReplyStillReadsHvrt) {
  ShowGroup("Group_LVFR");
  const auto lvrt = ctrltest::Names(ctrltest::LvrtTexts());
  const auto hvrt = ctrltest::Names(ctrltest::HvrtTexts());
  PendingAll(lvrt);
  PendingAll(hvrt);
  FailNextRequest();
  ASSERT_EQ(ReadLVFR(F->Context, 0), 0);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 853, 9}, {1, 3, 48905, 5}}));
  ExpectPending(lvrt);
  ExpectShown(ctrltest::HvrtTexts());

  // An invalid HVRT reply ends the block with 0 and the LVRT values shown.
  PendingAll(hvrt);
  // The None fault lets the LVRT read through, so the failure queued next hits the HVRT read.
  Sim.PushFault(sim::Fault::Of(sim::FaultKind::None));
  FailNextRequest();
  ASSERT_EQ(ReadLVFR(F->Context, 0), 0);
  ExpectShown(ctrltest::LvrtTexts());
  ExpectPending(hvrt);
}

// The line lost after the LVRT reply: the block returns 1, what it showed stays, HVRT is not read.
TEST_F(GridSupport, LostLineAfterTheLvrtReadEndsTheBlock) {
  ShowGroup("Group_LVFR");
  const auto hvrt = ctrltest::Names(ctrltest::HvrtTexts());
  PendingAll(ctrltest::Names(ctrltest::LvrtTexts()));
  PendingAll(hvrt);
  // The port closes as soon as the first request has been sent and answered well, so the second
  // read finds no line.
  PostWhen([this] { return F->Link.TxCount >= 1 && F->Link.ReplyOk == 1; }, [this] { Sim.ClosePort(); });
  // 1 is the return for a lost line.
  EXPECT_EQ(ReadLVFR(F->Context, 0), 1);
  ExpectShown(ctrltest::LvrtTexts());
  ExpectPending(hvrt);
}

}  // namespace
