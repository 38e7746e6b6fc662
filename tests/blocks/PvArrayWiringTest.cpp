// The PV array wiring and string count blocks on the real window against the test inverter: what
// each reply fills, what an invalid reply leaves, and the string total of two registers.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "blocks/PassTable.h"
#include "blocks/PvArrayWiring.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Graphics.h"

namespace {

using polltest::WireRequest;

class PvWiringFixture : public polltest::WindowSimTest {
 protected:
  std::string SavedAddress;
  void SetUp() override {
    WindowSimTest::SetUp();
    SavedAddress = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";
    OpenLinkDirect();
  }
  void TearDown() override {
    Installation().WifiModuleAddress = SavedAddress;
    WindowSimTest::TearDown();
  }
  // The reply to the request of this index (0-based, in the block's order) is an exception.
  void RefuseRequest(int index) {
    if (index > 0) Sim.PushFault(sim::Fault::Of(sim::FaultKind::None).Repeat(index));
    Sim.PushFault(sim::Fault::Of(sim::FaultKind::Exception, 2));
  }
  vcl::TLabel* L(const char* name) const { return F->Bind<vcl::TLabel>(name); }
};

// ---- ReadPVArrayWiring ----

class PvArrayWiringBlock : public PvWiringFixture {
 protected:
  void SetUp() override {
    PvWiringFixture::SetUp();
    F->Bind<vcl::TPanel>("Group_PVArrayWiring")->Visible = true;
  }
  void GiveWiring() {
    SetWords(false, 25338, {0x3107});
    SetWords(false, 48931, {0x0302, 0x0004, 0, 0, 0, 0, 0, 0x0510});
    SetWords(false, 48944, {0x8001, 0x0001, 0, 0x8000});
    SetWords(true, 53305, {0x0004, 0, 0x0100, 0});
    SetWords(false, 48948, {15});
  }
  // What an earlier pass left, so that a step that does not decode shows.
  void Stale() {
    F->TypeCode = 0x4000;
    F->StringsPerMppt.fill(9);
    F->StringSwitchOn.fill(1);
    F->StringAlarm.fill(1);
    L("Label_PVArray_TripTime")->Caption = "7 min";
    L("Label_PVArray_TripTime")->Font->Color = vcl::clRed;  // a new trip time is pending
  }
  static std::vector<int> Set(const std::array<uint8_t, 64>& map) {
    std::vector<int> on;
    for (int s = 0; s < 64; ++s)
      if (map[s]) on.push_back(s);
    return on;
  }
  int Run(uint8_t stop = 0) { return ReadPVArrayWiring(F->Context, stop); }
};

TEST_F(PvArrayWiringBlock, RepliesFillTheStringModelAndTheTripTime) {
  GiveWiring();
  Stale();
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{
                        {1, 3, 25338, 1}, {1, 3, 48931, 8}, {1, 3, 48944, 4}, {1, 4, 53305, 4}, {1, 3, 48948, 1}}));
  EXPECT_EQ(Panel(2), "String...");
  EXPECT_EQ(F->TypeCode, 0x3107);
  // Input 1 from the low byte of the first register, input 2 from its high byte.
  EXPECT_EQ(F->StringsPerMppt, (std::array<int32_t, 16>{2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10, 5}));
  EXPECT_EQ(Set(F->StringSwitchOn), (std::vector<int>{0, 15, 16, 63}));
  EXPECT_EQ(Set(F->StringAlarm), (std::vector<int>{2, 40}));
  EXPECT_EQ(Caption("Label_PVArray_TripTime"), "15 min");
  EXPECT_EQ(L("Label_PVArray_TripTime")->Font->Color.Get(), vcl::clBlue);

  // The trip time is unsigned.
  SetWords(false, 48948, {0xFFFF});
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Caption("Label_PVArray_TripTime"), "65535 min");
}

// Each request refused in turn: its step leaves what the block cleared before it, or what the last
// pass showed; the other steps decode.
TEST_F(PvArrayWiringBlock, AnInvalidReplyLeavesItsStepClearedOrKept) {
  GiveWiring();
  const struct {
    const char* What;
    int Refused;
    int32_t TypeCode;
    int32_t Input16;  // StringsPerMppt[15]
    std::vector<int> On, Alarm;
    const char* TripTime;
    vcl::TColor TripColour;
  } cases[] = {
      {"type code", 0, 0x4000, 5, {0, 15, 16, 63}, {2, 40}, "15 min", vcl::clBlue},
      {"strings per input: every input at 0, the sixteenth included", 1, 0x3107, 0, {0, 15, 16, 63}, {2, 40},
       "15 min", vcl::clBlue},
      {"switch map: every string off", 2, 0x3107, 5, {}, {2, 40}, "15 min", vcl::clBlue},
      {"alarm map: no string flagged", 3, 0x3107, 5, {0, 15, 16, 63}, {}, "15 min", vcl::clBlue},
      // Not blue without a value read back: the label stays red while its new value is pending.
      {"trip time", 4, 0x3107, 5, {0, 15, 16, 63}, {2, 40}, "7 min", vcl::clRed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Stale();
    Sim.ClearRequests();
    RefuseRequest(c.Refused);
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Sim.RequestCount(), 5u);
    EXPECT_EQ(F->TypeCode, c.TypeCode);
    EXPECT_EQ(F->StringsPerMppt[15], c.Input16);
    EXPECT_EQ(F->StringsPerMppt[0], c.Refused == 1 ? 0 : 2);
    EXPECT_EQ(Set(F->StringSwitchOn), c.On);
    EXPECT_EQ(Set(F->StringAlarm), c.Alarm);
    EXPECT_EQ(Caption("Label_PVArray_TripTime"), c.TripTime);
    EXPECT_EQ(L("Label_PVArray_TripTime")->Font->Color.Get(), c.TripColour);
  }
}

TEST_F(PvArrayWiringBlock, EntryTestsSendNothing) {
  GiveWiring();
  const struct {
    const char* What;
    bool Visible;
    int32_t Pending;
    uint8_t Stop;
    int Result;
  } cases[] = {
      {"hidden", false, 0, 0, 0},
      {"command pending", true, 944, 0, 0},
      {"stop", true, 944, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Stale();
    Sim.ClearRequests();
    F->Bind<vcl::TPanel>("Group_PVArrayWiring")->Visible = c.Visible;
    F->Link.PendingCommand = c.Pending;
    EXPECT_EQ(Run(c.Stop), c.Result);
    EXPECT_EQ(Sim.RequestCount(), 0u);
    EXPECT_EQ(F->StringSwitchOn[5], 1);  // nothing cleared either
    EXPECT_EQ(F->StringsPerMppt[3], 9);
  }
  F->Link.PendingCommand = 0;
}

// ---- ReadStringNumSet ----

class StringNumSetBlock : public PvWiringFixture {
 protected:
  void SetUp() override {
    PvWiringFixture::SetUp();
    F->Bind<vcl::TPanel>("Group_StringNumSet")->Visible = true;
  }
  int Run() { return ReadStringNumSet(F->Context, 0); }
};

TEST_F(StringNumSetBlock, StringNumberIsTheTotalOverTheInputsJoined) {
  const struct {
    uint16_t Total, Joined;
    int32_t Number;
    const char* Shown;
  } cases[] = {
      {12, 0, 12, "12"},  // 0 inputs joined is read as 1
      {12, 1, 12, "12"},
      {12, 5, 2, "2"},  // the remainder dropped
      {12, 4, 3, "3"},
      {7, 7, 1, "1"},
      {0, 3, 0, "0"},
      {3, 12, 0, "0"},  // more inputs joined than strings: no string
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Total) + "/" + std::to_string(c.Joined));
    Sim.ClearRequests();
    SetWords(true, 40987, {c.Total});
    SetWords(false, 822, {c.Joined});
    L("Label_StringNumSet")->Font->Color = vcl::clRed;
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 40987, 1}, {1, 3, 822, 1}}));
    EXPECT_EQ(Panel(2), "Conn T...");
    EXPECT_EQ(F->StringTotal, c.Total);
    EXPECT_EQ(F->StringsPerGroup, c.Number);
    EXPECT_EQ(Caption("Label_StringNumSet"), c.Shown);
    EXPECT_EQ(L("Label_StringNumSet")->Font->Color.Get(), vcl::clBlue);
  }
}

TEST_F(StringNumSetBlock, InvalidRepliesKeepWhatEarlierReadsLeft) {
  SetWords(true, 40987, {12});
  SetWords(false, 822, {4});
  ASSERT_EQ(Run(), 0);
  ASSERT_EQ(F->StringsPerGroup, 3);

  // The string total refused: the one the identification block read stays and is divided.
  F->StringTotal = 8;
  RefuseRequest(0);
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(F->StringTotal, 8);
  EXPECT_EQ(F->StringsPerGroup, 2);
  EXPECT_EQ(Caption("Label_StringNumSet"), "2");

  // The inputs joined refused: the string number and its label stay, not repainted blue.
  L("Label_StringNumSet")->Font->Color = vcl::clRed;
  Sim.ClearRequests();
  RefuseRequest(1);
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Sim.RequestCount(), 2u);
  EXPECT_EQ(F->StringTotal, 12);
  EXPECT_EQ(F->StringsPerGroup, 2);
  EXPECT_EQ(Caption("Label_StringNumSet"), "2");
  EXPECT_EQ(L("Label_StringNumSet")->Font->Color.Get(), vcl::clRed);
}

TEST(PvArrayWiringPass, BlocksAndRepaintsAreBuiltSteps) {
  for (const char* call : {"ReadStringNumSet", "UpdateStringWiring", "ReadPVArrayWiring", "RefreshStringPanel"}) {
    SCOPED_TRACE(call);
    for (const PassStep* s : MissingPassSteps()) EXPECT_STRNE(s->Call, call);
  }
}

}  // namespace
