// The RPR and OVGR trigger block and its click rows on the real window against the test inverter:
// flag words choosing the radios (only bits 0 to 2 count), times and lock states, invalid replies and
// a lost line, the radios' handlers run by a user's click only, and whole passes on a bus of two
// inverters with and without Broadcast.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/CtrlReadBackFixture.h"
#include "blocks/FieldTable.h"
#include "blocks/RprOvgr.h"
#include "entry/CommandCodes.h"
#include "entry/Executor.h"
#include "entry/PendingPrint.h"
#include "vcl/Buttons.h"

namespace {

using ctrltest::Regs;
using polltest::PostWhen;
using polltest::WireRequest;

constexpr int kFlags1 = 52672, kFlags2 = 52675, kLock = 25411;

// The radios of one trigger, in the order on, off of each pair.
std::vector<std::string> RadiosOf(int n) {
  const std::string r = "Radio_RPR" + std::to_string(n);
  return {r + "Enabled", r + "Disabled", r + "NormalOpen", r + "NormalClose", r + "ReconnectManual", r + "ReconnectAuto"};
}

const std::vector<std::string> kSixLabels = {"Label_RPR1ReconnectTime", "Label_RPR1CountdownTime",
                                             "Label_RPR2ReconnectTime", "Label_RPR2CountdownTime",
                                             "Label_RPR1Status",        "Label_RPR2Status"};

class RprOvgrBlock : public ctrltest::CtrlReadBack {
 protected:
  void SetUp() override {
    CtrlReadBack::SetUp();
    Give({{'h', kFlags1, {0x0005, 300, 45, 0x0002, 60, 0}}, {'h', kLock, {0x0008}}});
    ShowGroup("Group_RPR_OVGR");
    if (OpenDirect()) OpenLinkDirect();
  }
  // The passes open the link through the window's button instead.
  virtual bool OpenDirect() const { return true; }
  vcl::TRadioButton* R(const std::string& name) const { return F->Bind<vcl::TRadioButton>(name); }
  // Which radios of the twelve are checked, as "1" and "0".
  std::string CheckedRadios(int n) const {
    std::string s;
    for (const std::string& r : RadiosOf(n)) s += R(r)->Checked.Get() ? '1' : '0';
    return s;
  }
  void ShowReadBackChoiceOf(const std::string& name) { blocks::ShowReadBackChoice(*R(name)); }
  // Nothing posted: the fields as a test left them.
  void ClearPending() {
    F->Link.PendingAddress = 0;
    F->Link.PendingValue = 0;
    F->Link.PendingCommand = 0;
  }
};

// Each pair shows one radio; only bits 0 to 2 of a flag word count; the form's handlers stay unrun
// (nothing is posted), whatever the radios showed before.
TEST_F(RprOvgrBlock, FlagWordsChooseOneRadioOfEachPairWithoutACommand) {
  struct Case {
    uint16_t Word1, Word2;
    const char* Trigger1;  // Enabled Disabled NormalOpen NormalClose Manual Auto
    const char* Trigger2;
  };
  const Case cases[] = {
      {0x0005, 0x0002, "100110", "011001"},
      {0xFFF8, 0x0007, "010101", "101010"},
      {0x0000, 0xFFFF, "010101", "101010"},
      {0x0003, 0x0004, "101001", "010110"},
      {0x0005, 0x0002, "100110", "011001"},  // back again: every pair changes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Word1);
    Give({{'h', kFlags1, {c.Word1}}, {'h', kFlags2, {c.Word2}}});
    ClearPending();
    Sim.ClearRequests();
    ASSERT_EQ(ReadRPR_OVGR(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, kFlags1, 6}, {1, 3, kLock, 1}}));
    EXPECT_EQ(CheckedRadios(1), c.Trigger1);
    EXPECT_EQ(CheckedRadios(2), c.Trigger2);
    EXPECT_EQ(LivePending(F->Link), (PendingFields{0, 0, 0, 0}));
    EXPECT_EQ(Panel(2), "RPR...");
  }
  // The radios get no colour.
  EXPECT_NE(R("Radio_RPR1Enabled")->Font->Color.Get(), vcl::clBlue);
}

TEST_F(RprOvgrBlock, TimesAndLockStates) {
  struct Case {
    std::vector<uint16_t> Window;
    uint16_t Lock;
    std::vector<std::string> Texts;  // the six labels in kSixLabels' order
  };
  const Case cases[] = {
      {{0x0005, 300, 45, 0x0002, 60, 0}, 0x0018, {"300 sec", "45 sec", "60 sec", "0 sec", "ロック", "ロック"}},
      {{0, 0, 0, 0, 65535, 1}, 0x0008, {"0 sec", "0 sec", "65535 sec", "1 sec", "ロック", "ノーマル"}},
      {{0, 1, 2, 0, 3, 4}, 0x0004, {"1 sec", "2 sec", "3 sec", "4 sec", "ノーマル", "ノーマル"}},
      {{0, 1, 2, 0, 3, 4}, 0xFFE7, {"1 sec", "2 sec", "3 sec", "4 sec", "ノーマル", "ノーマル"}},
      {{0, 1, 2, 0, 3, 4}, 0x0010, {"1 sec", "2 sec", "3 sec", "4 sec", "ノーマル", "ロック"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Lock);
    Give({{'h', kFlags1, c.Window}, {'h', kLock, {c.Lock}}});
    PendingAll(kSixLabels);
    ASSERT_EQ(ReadRPR_OVGR(F->Context, 0), 0);
    for (size_t i = 0; i < kSixLabels.size(); ++i) {
      EXPECT_EQ(L(kSixLabels[i])->Caption.Get(), c.Texts[i]) << kSixLabels[i];
      EXPECT_EQ(Colour(kSixLabels[i]), vcl::clBlue) << kSixLabels[i];
    }
  }
}

// An invalid reply leaves what it would fill, colour included: blue means read back, and nothing was
// read. The other read still goes and paints what it fills.
TEST_F(RprOvgrBlock, InvalidRepliesLeaveTheirLabelsAndRadios) {
  const std::vector<std::string> times(kSixLabels.begin(), kSixLabels.begin() + 4);
  const std::vector<std::string> states(kSixLabels.begin() + 4, kSixLabels.end());
  struct Case {
    const char* What;
    bool WindowValid, LockValid;
  };
  const Case cases[] = {{"window invalid", false, true}, {"lock invalid", true, false}, {"both invalid", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ShowReadBackChoiceOf("Radio_RPR1Disabled");
    ShowReadBackChoiceOf("Radio_RPR2Enabled");
    const std::string before1 = CheckedRadios(1), before2 = CheckedRadios(2);
    PendingAll(kSixLabels);
    Sim.ClearRequests();
    if (!c.WindowValid) FailNextRequest();
    if (!c.LockValid) FailRequestAfter(3, kFlags1);
    ASSERT_EQ(ReadRPR_OVGR(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, kFlags1, 6}, {1, 3, kLock, 1}}));
    if (c.WindowValid) {
      ExpectShown({{"Label_RPR1ReconnectTime", "300 sec"}, {"Label_RPR1CountdownTime", "45 sec"}});
      EXPECT_EQ(CheckedRadios(1), "100110");
    } else {
      ExpectPending(times);
      EXPECT_EQ(CheckedRadios(1), before1);
      EXPECT_EQ(CheckedRadios(2), before2);
    }
    if (c.LockValid) ExpectShown({{"Label_RPR1Status", "ロック"}, {"Label_RPR2Status", "ノーマル"}});
    else ExpectPending(states);
    EXPECT_EQ(F->Link.PendingCommand, 0);
    Sim.ClearFaults();
  }
}

// The line lost after the flag window: the block returns 1, what it chose stays, the lock is not read.
TEST_F(RprOvgrBlock, LostLineAfterTheWindowEndsTheBlock) {
  PendingAll(kSixLabels);
  PostWhen([this] { return F->Link.TxCount >= 1 && F->Link.ReplyOk == 1; }, [this] { Sim.ClosePort(); });
  EXPECT_EQ(ReadRPR_OVGR(F->Context, 0), 1);
  EXPECT_EQ(CheckedRadios(1), "100110");
  ExpectShown({{"Label_RPR1ReconnectTime", "300 sec"}, {"Label_RPR2CountdownTime", "0 sec"}});
  ExpectPending({"Label_RPR1Status", "Label_RPR2Status"});
}

TEST_F(RprOvgrBlock, HiddenGroupOrPendingCommandSendsNothing) {
  struct Case {
    bool Shown;
    int32_t Pending;
  };
  for (const Case& c : {Case{false, 0}, Case{true, cmd::CmdWriteRegister}}) {
    ShowGroup("Group_RPR_OVGR", c.Shown);
    F->Link.PendingCommand = c.Pending;
    Sim.ClearRequests();
    ASSERT_EQ(ReadRPR_OVGR(F->Context, 0), 0);
    EXPECT_TRUE(Wire().empty());
    EXPECT_EQ(CheckedRadios(1), "000000");
  }
}

// A user's click on each control of the group runs the handler the form names: the masked-bit word
// (bit 15 the flag's new state) to the trigger's flags, or the unlock word to the lock register.
TEST_F(RprOvgrBlock, UserClicksPostTheirWords) {
  struct Case {
    const char* Control;
    int32_t Register;
    int32_t Value;
  };
  const Case cases[] = {
      {"Radio_RPR1Enabled", kFlags1, 0x8001},         {"Radio_RPR1Disabled", kFlags1, 0x0001},
      {"Radio_RPR1NormalClose", kFlags1, 0x0002},     {"Radio_RPR1NormalOpen", kFlags1, 0x8002},
      {"Radio_RPR1ReconnectManual", kFlags1, 0x8004}, {"Radio_RPR1ReconnectAuto", kFlags1, 0x0004},
      {"Btn_RPR1TrigUnlock", kLock, 0x8008},          {"Radio_RPR2Enabled", kFlags2, 0x8001},
      {"Radio_RPR2Disabled", kFlags2, 0x0001},        {"Radio_RPR2NormalClose", kFlags2, 0x0002},
      {"Radio_RPR2NormalOpen", kFlags2, 0x8002},      {"Radio_RPR2ReconnectManual", kFlags2, 0x8004},
      {"Radio_RPR2ReconnectAuto", kFlags2, 0x0004},   {"Btn_RPR2TrigUnlock", kLock, 0x8010},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Control);
    auto* control = dynamic_cast<vcl::TControl*>(F->FindComponent(c.Control));
    ASSERT_NE(control, nullptr);
    if (auto* radio = dynamic_cast<vcl::TRadioButton*>(control)) {
      // Its sibling shown as read back, so the click changes the choice.
      vcl::TWinControl* box = radio->Parent;
      for (int i = 0; i < box->ControlCount(); ++i)
        if (auto* other = dynamic_cast<vcl::TRadioButton*>(box->Controls(i)); other && other != radio)
          blocks::ShowReadBackChoice(*other);
      ASSERT_FALSE(radio->Checked.Get());
    }
    ClearPending();
    control->UserClick();
    EXPECT_EQ(LivePending(F->Link),
              (PendingFields{c.Register, static_cast<int16_t>(c.Value), 0, cmd::CmdWriteRegister}));
    if (auto* radio = dynamic_cast<vcl::TRadioButton*>(control)) {
      EXPECT_TRUE(radio->Checked.Get());
    }
  }
  // No value label turns red: the flags have no label of their own.
  for (const std::string& l : kSixLabels) EXPECT_NE(Colour(l), vcl::clRed) << l;
}

// The read-back finds trigger 1 enabled while "disabled" is shown: it shows "enabled" and queues
// nothing. The handler stays with the radio: the user's click on "disabled" posts its word, and a
// selection shown while a user's word is pending leaves that word alone.
TEST_F(RprOvgrBlock, ReadBackChoiceKeepsTheHandlerForTheUser) {
  ShowReadBackChoiceOf("Radio_RPR1Disabled");
  Give({'h', kFlags1, {0x0001}});
  ClearPending();
  ASSERT_EQ(ReadRPR_OVGR(F->Context, 0), 0);
  EXPECT_TRUE(R("Radio_RPR1Enabled")->Checked.Get());
  EXPECT_FALSE(R("Radio_RPR1Disabled")->Checked.Get());
  EXPECT_EQ(F->Link.PendingCommand, 0);
  EXPECT_TRUE(static_cast<bool>(R("Radio_RPR1Enabled")->OnClick));

  R("Radio_RPR1Disabled")->UserClick();
  EXPECT_EQ(LivePending(F->Link), (PendingFields{kFlags1, 0x0001, 0, cmd::CmdWriteRegister}));
  ShowReadBackChoiceOf("Radio_RPR2NormalOpen");
  ShowReadBackChoiceOf("Radio_RPR1Enabled");
  EXPECT_TRUE(R("Radio_RPR1Enabled")->Checked.Get());
  EXPECT_EQ(LivePending(F->Link), (PendingFields{kFlags1, 0x0001, 0, cmd::CmdWriteRegister}));
}

// Whole passes through the open button on a bus of two inverters, only this group shown. The first
// pass after start chooses one radio of each pair and nothing is written back to either inverter;
// a user's click is written at the end of its pass to both inverters under Broadcast, to the current
// one otherwise, and the poll comes back to the current inverter.
class RprOvgrPass : public RprOvgrBlock {
 protected:
  void BeforeStart() override { Sim.AddUnit(2, true); }
  bool OpenDirect() const override { return false; }
  void SetUp() override {
    RprOvgrBlock::SetUp();
    // Trigger 1 on each: enabled, normally closed, automatic reconnect; different times.
    Give({{'h', kFlags1, {0x0001, 300, 45, 0x0006, 60, 0}}, {'h', kLock, {0x0008}}});
    for (const auto& [reg, words] : std::vector<std::pair<int, std::vector<uint16_t>>>{
             {kFlags1, {0x0005, 10, 0, 0x0002, 20, 0}}, {kLock, {0x0010}}})
      SetWords(false, reg, words, 2);
    ReadyToOpen();
    F->FoundIds.Count = 2;
    F->FoundIds.Ids[1] = 2;
    F->FoundIds.BaudShifts[1] = 3;
    F->Link.IdBaudShift[2] = 3;
    BuildIdTree(*F);
    HideAllGroups();
    ShowGroup("Group_RPR_OVGR");
  }
  void Choose(bool broadcast) {
    F->Bind<vcl::TRadioButton>(broadcast ? "Radio_CmdBroadcast" : "Radio_SendSingle")->Checked = true;
  }
  int ReadsOfLock() const {
    int n = 0;
    for (const WireRequest& r : Wire()) n += r.Function == 3 && r.Register == kLock;
    return n;
  }
  static bool IsTriggerWrite(const WireRequest& r) {
    return r.Function != 3 && r.Function != 4 && (r.Register == kFlags1 || r.Register == kFlags2 || r.Register == kLock);
  }
};

TEST_F(RprOvgrPass, FirstPassesChooseTheRadiosAndWriteNothing) {
  Choose(true);
  ASSERT_EQ(CheckedRadios(1) + CheckedRadios(2), "000000000000");  // none chosen in the form
  PostWhen([this] { return ReadsOfLock() >= 2; }, [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();

  const std::vector<WireRequest> wire = Wire();
  for (const WireRequest& r : wire) EXPECT_FALSE(IsTriggerWrite(r)) << r;
  ASSERT_GE(ReadsOfLock(), 2);
  EXPECT_EQ(CheckedRadios(1), "100101");
  EXPECT_EQ(CheckedRadios(2), "011010");
  EXPECT_EQ(Caption("Label_RPR1Status"), "ロック");
  EXPECT_EQ(Caption("Label_RPR2ReconnectTime"), "60 sec");
  EXPECT_EQ(Sim.Holding(1, kFlags1 - 1), 0x0001);
  EXPECT_EQ(Sim.Holding(1, kFlags2 - 1), 0x0006);
  EXPECT_EQ(Sim.Holding(2, kFlags1 - 1), 0x0005);
  EXPECT_EQ(Sim.Holding(2, kFlags2 - 1), 0x0002);
  EXPECT_EQ(Sim.Holding(2, kLock - 1), 0x0010);
  EXPECT_EQ(F->Link.PendingCommand, 0);
}

TEST_F(RprOvgrPass, UserClickIsWrittenAtTheEndOfThePass) {
  struct Case {
    bool Broadcast;
    std::vector<WireRequest> Writes;
  };
  const Case cases[] = {
      {true, {{1, 6, kFlags1, 0x8002}, {2, 6, kFlags1, 0x8002}}},
      {false, {{1, 6, kFlags1, 0x8002}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Broadcast);
    Give({'h', kFlags1, {0x0001}});
    SetWords(false, kFlags1, {0x0005}, 2);
    Choose(c.Broadcast);
    Sim.ClearRequests();
    PendingFields seen;
    // Clicked once the first pass has chosen the radios: trigger 1 shows "normally closed".
    PostWhen([this] { return ReadsOfLock() >= 1; }, [&] {
      ASSERT_TRUE(R("Radio_RPR1NormalClose")->Checked.Get());
      R("Radio_RPR1NormalOpen")->UserClick();
      seen = LivePending(F->Link);
    });
    PostWhen([this] { return ReadsOfLock() >= 2; }, [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();

    EXPECT_EQ(seen, (PendingFields{kFlags1, static_cast<int16_t>(0x8002), 0, cmd::CmdWriteRegister}));
    const std::vector<WireRequest> wire = Wire();
    std::vector<WireRequest> writes;
    size_t afterWrites = 0;
    for (size_t i = 0; i < wire.size(); ++i)
      if (IsTriggerWrite(wire[i])) {
        writes.push_back(wire[i]);
        afterWrites = i + 1;
      }
    EXPECT_EQ(writes, c.Writes);
    // The write came after the first pass's last read, and the next pass polls the current inverter.
    ASSERT_LT(afterWrites, wire.size());
    EXPECT_EQ(wire[afterWrites - c.Writes.size() - 1], (WireRequest{1, 3, kLock, 1}));
    EXPECT_EQ(wire[afterWrites].Unit, 1);
    for (const WireRequest& r : wire)
      if (r.Function == 3) {
        EXPECT_EQ(r.Unit, 1) << r;
      }
    EXPECT_EQ(F->Link.CurrentSlaveId, 1);
    EXPECT_EQ(Sim.Holding(1, kFlags1 - 1), 0x8002);
    EXPECT_EQ(Sim.Holding(2, kFlags1 - 1), c.Broadcast ? 0x8002 : 0x0005);
    EXPECT_EQ(F->Link.PendingCommand, 0);
  }
}

}  // namespace
