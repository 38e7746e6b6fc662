// The active power and grid support blocks through the real poll cycle, opened with the open button:
// their requests in pass order, the texts a pass leaves, and what one invalid reply in a pass leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "blocks/CtrlReadBackFixture.h"

namespace {

using polltest::WireRequest;

// The eleven steps of the pass call their blocks now; the report of steps still to be built omits them.
TEST(CtrlReadBackSteps, TheElevenStepsAreBuilt) {
  const std::vector<std::pair<int, std::string>> steps{
      {34, "ReadFSM"},        {35, "ReadROCOF"},   {55, "ReadActivePower"},        {56, "ReadPFCtrl"},
      {57, "ReadPUFunction"}, {59, "ReadLVFR"},    {60, "ReadVoltageSuppression"}, {61, "ReadIslanding"},
      {62, "ReadAntiIsland"}, {63, "ReadARCTest"}, {133, "ReadJapanActivePower"}};
  for (const auto& [number, call] : steps) {
    SCOPED_TRACE(call);
    const PassStep* step = nullptr;
    for (const PassStep& s : PassSteps())
      if (s.Number == number) step = &s;
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->Call, call);
    EXPECT_NE(step->Block, nullptr);
    for (const PassStep* missing : MissingPassSteps()) EXPECT_NE(missing->Call, call);
  }
}

class CtrlReadBackPass : public ctrltest::CtrlReadBack {
 protected:
  void SetUp() override {
    CtrlReadBack::SetUp();
    Give(ctrltest::BaselineRegs());
    for (const char* g : ctrltest::Groups()) ShowGroup(g);
  }
  // One pass: closed once the last of these blocks has sent its request.
  void PollOnePass() { PollUntilSeen(3, 25361); }
  // Opening the port marks the labels of the inverter chosen before; values still pending are
  // marked once the pass is under way (in the pump after its first exchange, before any decoding).
  void PendingOncePolling(const std::vector<std::string>& names) {
    polltest::PostWhen([this] { return !Wire().empty(); }, [this, names] { PendingAll(names); });
  }

  static ctrltest::Shown AllTexts() {
    ctrltest::Shown all;
    for (const ctrltest::Shown& part :
         {ctrltest::FsmRocofTexts(), ctrltest::ActivePowerTexts(), ctrltest::PfCtrlWindowTexts(),
          ctrltest::Shown{{"Label_FHighOFF1", "65.00 Hz"}}, ctrltest::PUFunctionTexts(), ctrltest::LvrtTexts(),
          ctrltest::HvrtTexts(), ctrltest::VoltageSuppressionTexts(), ctrltest::IslandingTexts(),
          ctrltest::JapanActivePowerTexts()})
      all.insert(all.end(), part.begin(), part.end());
    return all;
  }
};

TEST_F(CtrlReadBackPass, ElevenBlocksInPassOrder) {
  PendingOncePolling(ctrltest::Names(AllTexts()));
  PollOnePass();
  EXPECT_EQ(Wire(), ctrltest::OnePass());
  ExpectShown(AllTexts());
  EXPECT_EQ(L("Label_ARC_FaultStatus")->Caption.Get(), "Lock");
  EXPECT_TRUE(Checked("Radio_ARC_Disable"));
  EXPECT_FALSE(Checked("Radio_ARC_Enable"));
  // The radio chosen by the block posted nothing: no write went out and none is pending.
  EXPECT_EQ(F->Link.PendingCommand, 0);
  EXPECT_FALSE(F->Link.SerialPort.IsOpen());
}

TEST_F(CtrlReadBackPass, PassAfterPassTheSameRequests) {
  PollUntilSeen(3, 25361, 2);
  std::vector<WireRequest> two = ctrltest::OnePass();
  const std::vector<WireRequest> one = ctrltest::OnePass();
  two.insert(two.end(), one.begin(), one.end());
  EXPECT_EQ(Wire(), two);
}

// One invalid reply in a pass: its own labels keep text and colour, the pass sends everything else.
TEST_F(CtrlReadBackPass, OneInvalidReplyInAPass) {
  const ctrltest::Shown all = AllTexts();
  struct Case {
    const char* What;
    int AfterFunction, AfterRegister;  // the request before the invalid one
    std::vector<std::string> Kept;
  };
  const Case cases[] = {
      {"power limit", 3, 48238, {"Label_PowerManageMode", "Label_PowerManage"}},
      {"P-F window", 3, 48527, ctrltest::Names(ctrltest::PfCtrlWindowTexts())},
      {"LVRT", 3, 48544, ctrltest::Names(ctrltest::LvrtTexts())},
      {"arc coil", 3, 33648, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Sim.ClearRequests();
    PendingOncePolling(ctrltest::Names(all));
    F->Bind<vcl::TRadioButton>("Radio_ARC_Enable")->Checked = true;
    FailRequestAfter(c.AfterFunction, c.AfterRegister);
    PollOnePass();
    EXPECT_EQ(Wire(), ctrltest::OnePass());
    ExpectPending(c.Kept);
    ctrltest::Shown updated;
    for (const auto& s : all)
      if (std::find(c.Kept.begin(), c.Kept.end(), s.first) == c.Kept.end()) updated.push_back(s);
    ExpectShown(updated);
    // The arc radios move only on a valid coil reply; the status is read either way.
    EXPECT_EQ(Checked("Radio_ARC_Disable"), std::string(c.What) != "arc coil");
    EXPECT_EQ(L("Label_ARC_FaultStatus")->Caption.Get(), "Lock");
  }
}

}  // namespace
