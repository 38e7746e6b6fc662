// The engineering and service blocks on the real window against the test inverter: the relay
// counters signed and unsigned, the coil bytes of the LED test, the factory switches and the MPPT
// switches, the save-data and grid-lock words, and the calibration channel and gains.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/CtrlReadBackFixture.h"
#include "blocks/PassTable.h"
#include "blocks/ServiceBlocks.h"

namespace {

using ctrltest::Regs;
using polltest::PostWhen;
using polltest::WireRequest;

class ServiceBlock : public ctrltest::CtrlReadBack {
 protected:
  void SetUp() override {
    CtrlReadBack::SetUp();
    Sim.SetOneBytePerCoil(1, true);
    OpenLinkDirect();
  }
  void Coil(int reg, uint8_t byte) { Sim.SetCoilByte(1, static_cast<uint16_t>(reg - 1), byte); }
  void Run(PassBlock block, const char* gate) {
    HideAllGroups();
    ShowGroup(gate);
    Sim.ClearRequests();
    ASSERT_EQ(block(F->Context, 0), 0);
  }
};

// The first block shows the counts unsigned, the second as signed 32-bit numbers (an unset
// register in between would be refused by the inverter, so the whole window is given).
TEST_F(ServiceBlock, RelayCountersUnsignedAndSigned) {
  struct Case {
    std::vector<uint16_t> Words;  // low word first
    const char* Unsigned;
    const char* Signed;
  };
  const Case cases[] = {
      {{0, 0x8000}, "2147483648", "-2147483648"},
      {{0xFFFF, 0xFFFF}, "4294967295", "-1"},
      {{1234, 1}, "66770", "66770"},
      {{0, 0}, "0", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Unsigned);
    SetWords(true, 23050, {c.Words[0], c.Words[1], 0, 0, 0, 0, 0, 0, 7, 0});
    Run(&ReadInvRelayTimes, "Group_InvRelayTimes");
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 23050, 10}}));
    EXPECT_EQ(Panel(2), "Relay...");
    EXPECT_EQ(L("Label_TimesDCRelayP1")->Caption.Get(), c.Unsigned);
    EXPECT_EQ(L("Label_TimesACRelay")->Caption.Get(), "7");
    Run(&ReadDcRelayAccTimes, "Group_DcRelayAccTimes");
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 23050, 8}}));
    EXPECT_EQ(Panel(2), "DC Relay...");
    EXPECT_EQ(L("Label_DCRelayTimesP1")->Caption.Get(), c.Signed);
  }
  // An invalid reply changes nothing.
  L("Label_TimesDCRelayP1")->Caption = "kept";
  FailNextRequest();
  Run(&ReadInvRelayTimes, "Group_InvRelayTimes");
  EXPECT_EQ(L("Label_TimesDCRelayP1")->Caption.Get(), "kept");
}

TEST_F(ServiceBlock, CoilBytesChooseTheirPairs) {
  struct Case {
    const char* What;
    PassBlock Block;
    const char* Gate;
    int Coil;
    uint8_t Byte;
    const char* Checked;
    const char* Clear;
  };
  const Case cases[] = {
      {"LED test byte 3", &ReadShipmentTest, "Group_ShipmentTest", 24627, 3, "Radio_LEDTestON", "Radio_LEDTestOFF"},
      {"LED test byte 2", &ReadShipmentTest, "Group_ShipmentTest", 24627, 2, "Radio_LEDTestOFF", "Radio_LEDTestON"},
      {"LED test byte 1", &ReadShipmentTest, "Group_ShipmentTest", 24627, 1, "Radio_LEDTestON", "Radio_LEDTestOFF"},
      {"repair byte 3", &ReadFactory, "Group_Factory", 24609, 3, "Radio_RepairOFF", "Radio_RepairON"},
      {"repair byte 1", &ReadFactory, "Group_Factory", 24609, 1, "Radio_RepairON", "Radio_RepairOFF"},
      {"parallel byte 1", &ReadFactory, "Group_Factory", 24693, 1, "Radio_MpptParallelON", "Radio_MpptParallelOFF"},
      {"parallel byte 255", &ReadFactory, "Group_Factory", 24693, 255, "Radio_MpptParallelOFF",
       "Radio_MpptParallelON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Coil(c.Coil, c.Byte);
    Run(c.Block, c.Gate);
    EXPECT_TRUE(Checked(c.Checked));
    EXPECT_FALSE(Checked(c.Clear));
  }
}

// The shipment block reads its one coil and says so in the status bar; an invalid reply leaves the
// pair as it was.
TEST_F(ServiceBlock, ShipmentTestReadsItsCoil) {
  Coil(24627, 1);
  Run(&ReadShipmentTest, "Group_ShipmentTest");
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 1, 24627, 1}}));
  EXPECT_EQ(Panel(2), "Ship...");
  EXPECT_TRUE(Checked("Radio_LEDTestON"));
  Coil(24627, 0);
  FailNextRequest();
  Run(&ReadShipmentTest, "Group_ShipmentTest");
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 1, 24627, 1}}));
  EXPECT_TRUE(Checked("Radio_LEDTestON"));
}

// The line lost after the second factory reply: the block ends with 1 at once, the switches read
// so far keep their new state and nothing after is sent or shown.
TEST_F(ServiceBlock, FactoryEndsAtATransportFailureKeepingWhatItRead) {
  Coil(24609, 1);
  Coil(24693, 1);
  Give({{'h', 24665, {4660}}, {'h', 48158, {2}}});
  Pending("Label_SaveData");
  F->Bind<vcl::TRadioButton>("Label_GridLockOFF")->Checked = true;
  HideAllGroups();
  ShowGroup("Group_Factory");
  Sim.ClearRequests();
  const int32_t sent = F->Link.TxCount;
  PostWhen([this, sent] { return F->Link.TxCount >= sent + 2 && F->Link.ReplyOk == 1; },
           [this] { F->Link.SerialPort.Close(); });
  EXPECT_EQ(ReadFactory(F->Context, 0), 1);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 1, 24609, 1}, {1, 1, 24693, 1}}));
  EXPECT_TRUE(Checked("Radio_RepairON"));
  EXPECT_TRUE(Checked("Radio_MpptParallelON"));
  ExpectPending({"Label_SaveData"});
  EXPECT_TRUE(Checked("Label_GridLockOFF"));
}

TEST_F(ServiceBlock, FactoryReadsJudgedApart) {
  Coil(24609, 1);
  Coil(24693, 0);
  Give({{'h', 24665, {4660}}, {'h', 48158, {2}}});
  Pending("Label_SaveData");
  Run(&ReadFactory, "Group_Factory");
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 1, 24609, 1}, {1, 1, 24693, 1}, {1, 3, 24665, 1}, {1, 3, 48158, 1}}));
  EXPECT_EQ(Panel(2), "Factory...");
  ExpectShown({{"Label_SaveData", "4660"}});
  EXPECT_TRUE(Checked("Radio_RepairON"));
  EXPECT_TRUE(Checked("Radio_MpptParallelOFF"));
  EXPECT_TRUE(Checked("Label_GridLockON"));
  // The pairs are groups of their own: each shows one of its two while the others show theirs.
  EXPECT_FALSE(Checked("Radio_RepairOFF"));
  EXPECT_FALSE(Checked("Radio_MpptParallelON"));
  EXPECT_FALSE(Checked("Label_GridLockOFF"));

  struct Case {
    uint16_t Word;
    const char* Checked;
  };
  for (const Case& c : {Case{2, "Label_GridLockON"}, Case{0x8000, "Label_GridLockOFF"}, Case{0xFFFD, "Label_GridLockOFF"},
                        Case{3, "Label_GridLockON"}}) {
    SCOPED_TRACE(c.Word);
    Give({'h', 48158, {c.Word}});
    Run(&ReadFactory, "Group_Factory");
    EXPECT_TRUE(Checked(c.Checked));
  }

  // A rejected save-data reply skips only its label: the grid lock read still goes.
  Pending("Label_SaveData");
  Give({'h', 48158, {2}});
  FailRequestAfter(1, 24693);
  Run(&ReadFactory, "Group_Factory");
  EXPECT_EQ(Wire().size(), 4u);
  ExpectPending({"Label_SaveData"});
  EXPECT_TRUE(Checked("Label_GridLockON"));
}

TEST_F(ServiceBlock, SixIndependentMpptSwitches) {
  const uint8_t bytes[] = {1, 0, 1, 0, 0, 1};
  for (int k = 0; k < 6; ++k) Coil(24578 + k, bytes[k]);
  Run(&ReadMPPTSwitch, "Group_MPPTSwitch");
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 1, 24578, 6}}));
  EXPECT_EQ(Panel(2), "MPPT...");
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k + 1);
    const std::string n = std::to_string(k + 1);
    EXPECT_EQ(Checked(("Radio_MPPTSwitchON" + n).c_str()), bytes[k] == 1);
    EXPECT_EQ(Checked(("Radio_MPPTSwitchOFF" + n).c_str()), bytes[k] != 1);
  }
}

TEST_F(ServiceBlock, GainChannelTextsAndGains) {
  struct Case {
    uint16_t Code, FirstGain;
    const char* Text;
  };
  const Case cases[] = {{0, 1, "Output1"},    {2, 1, "Output3"},       {16, 1, "Output1(out)"}, {18, 1, "Output3(out)"},
                        {48, 1, "Input1"},    {53, 1, "Input6"},       {59, 1, "Input12"},      {64, 1, "Pbus"},
                        {65, 1, "Nbus"},      {66, 1, "Total Bus"},    {3, 1200, "Error(1200)"}, {60, 7, "Error(7)"},
                        {0xFFFF, 65535, "Error(65535)"}};
  std::vector<std::string> gains = {"Label_VoltHighGain",   "Label_VoltBoundary",  "Label_VoltLowGain",
                                    "Label_CurrHighGain",   "Label_CurrBoundary",  "Label_CurrLowGain",
                                    "Label_PowerHighGain",  "Label_PowertBoundary", "Label_PowerLowGain",
                                    "Label_VoltHighGainRed", "Label_VoltBoundaryRed", "Label_VoltLowGainRed"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    std::vector<uint16_t> words{c.Code, c.FirstGain};
    for (uint16_t k = 2; k <= 12; ++k) words.push_back(static_cast<uint16_t>(60000 + k));
    Give({'h', 33536, words});
    PendingAll(gains);
    Pending("Label_GainIndex");
    Run(&ReadVIPGain, "Group_VIPGain");
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 33536, 13}}));
    EXPECT_EQ(Panel(2), "Gain...");
    ExpectShown({{"Label_GainIndex", c.Text}, {gains[0], std::to_string(c.FirstGain)}});
    for (size_t k = 1; k < gains.size(); ++k) ExpectShown({{gains[k], std::to_string(60001 + k)}});
  }
  // An invalid reply: nothing changes.
  PendingAll(gains);
  Pending("Label_GainIndex");
  FailNextRequest();
  Run(&ReadVIPGain, "Group_VIPGain");
  ExpectPending(gains);
  ExpectPending({"Label_GainIndex"});
}

TEST(ServiceBlockSteps, TheSixStepsAreBuilt) {
  for (const char* call : {"ReadInvRelayTimes", "ReadDcRelayAccTimes", "ReadShipmentTest", "ReadFactory",
                           "ReadMPPTSwitch", "ReadVIPGain"}) {
    SCOPED_TRACE(call);
    bool found = false;
    for (const PassStep& s : PassSteps())
      if (std::string(s.Call) == call) found = s.Block != nullptr;
    EXPECT_TRUE(found);
    for (const PassStep* m : MissingPassSteps()) EXPECT_STRNE(m->Call, call);
  }
}

}  // namespace
