// The Japanese protection mask read-back and its radio rows on the real window against the test
// inverter: the block called directly for its edge cases, the rows pressed on their radios, and the
// whole poll cycle on a bus of two inverters.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/InverterTree.h"
#include "blocks/JapanProtect.h"
#include "blocks/PassTable.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "entry/CommandCodes.h"
#include "entry/EntryBindings.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;

// The bit radio pairs of mask word 1 and 2, with their bits.
struct BitPair {
  const char* Pair;
  int Bit;
};
// Word 1 has no radio for bits 9 to 11, 14 and 15, so a word such as 0x0E00 leaves every pair of
// this table OFF while the cached word still holds those bits.
constexpr BitPair kWord1Pairs[] = {{"Radio_JapanAntiActive", 0},     {"Radio_JapanAntiPassive", 1},
                                   {"Radio_JapanInherent", 2},       {"Radio_JapanAdditional", 3},
                                   {"Radio_JapanL1L2OVR", 4},        {"Radio_JapanL1L2UVR", 5},
                                   {"Radio_JapanL1L2OFR", 6},        {"Radio_JapanL1L2UFR", 7},
                                   {"Radio_JapanLNOVR", 8},          {"Radio_TarvoBatteryStandy", 12},
                                   {"Radio_TarvoReverseDetect", 13}};
// Word 2 has radios only for bits 0 to 2; its higher bits, as in 0xFFF0, are carried in the cached
// word without any radio showing them.
constexpr BitPair kWord2Pairs[] = {
    {"Radio_JapanEnaBackToNormalMode", 0}, {"Radio_JapanFlicker1_SW", 1}, {"Radio_JapanFlicker2_SW", 2}};
// Listed in order of the initial state they stand for: state 0 checks Action1, 1 checks Action2
// and 2 checks Action3, and pressing Action3 queues the value 2.
constexpr const char* kInitRadios[] = {"Radio_JapanInitAction1", "Radio_JapanInitAction2", "Radio_JapanInitAction3"};

// Script pushes one of these per coming request: Invalid makes the simulator answer that request
// with an exception, Answered lets it reply normally.
sim::Fault Invalid() { return sim::Fault::Of(sim::FaultKind::Exception, 1); }
sim::Fault Answered() { return sim::Fault::Of(sim::FaultKind::None); }

// What Load puts into one simulated unit; every field defaults to zero or off, so a case names
// only the registers it cares about.
struct Registers {
  uint16_t Mask1 = 0, Mask2 = 0, Init = 0, Ground = 0, Rcmu = 0;
  bool Thermal = false;
};

class JapanProtectWindow : public polltest::WindowSimTest {
 protected:
  // The module address is saved and pointed at loopback before the base setup runs, and TearDown
  // puts the saved value back. The group panel is given the height held in its Tag and shown.
  void SetUp() override {
    savedAddress_ = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";
    WindowSimTest::SetUp();
    OpenLinkDirect();
    auto* p = F->Bind<vcl::TPanel>("Group_JapanProtectSet");
    p->Height = p->Tag;
    p->Visible = true;
  }
  // The base teardown runs first, and only then is the saved address restored, so the installation
  // setting is back in place once the test ends.
  void TearDown() override {
    WindowSimTest::TearDown();
    Installation().WifiModuleAddress = savedAddress_;
  }

  // The wire addresses are the constants themselves, but the simulator stores the coil, like the
  // holding registers read by Sim.Holding, one below the constant.
  void Load(const Registers& r, uint8_t unit = 1) {
    SetWords(false, kJapanProtectMask1, {r.Mask1}, unit);
    SetWords(false, kJapanProtectMask2, {r.Mask2}, unit);
    SetWords(false, kJapanInitialState, {r.Init}, unit);
    SetWords(false, kJapanGroundFault, {r.Ground}, unit);
    SetWords(false, kJapanRcmu, {r.Rcmu}, unit);
    Sim.SetCoil(unit, kJapanThermalDisableCoil - 1, r.Thermal);
  }
  // The faults are used in request order, so the n-th flag applies to the n-th request of the next
  // read. With the six-request order used here, index 0 is mask 1 and index 5 is the thermal coil.
  void Script(const std::vector<bool>& invalid) {
    for (bool bad : invalid) Sim.PushFault(bad ? Invalid() : Answered());
  }
  // Check sets a radio without a user click, so its handler posts nothing; Press goes through
  // UserClick, as a user would, and runs the row's handler.
  bool Checked(const std::string& name) const { return F->Bind<vcl::TRadioButton>(name)->Checked.Get(); }
  void Check(const std::string& name) { F->Bind<vcl::TRadioButton>(name)->Checked = true; }
  void Press(const std::string& name) { F->Bind<vcl::TRadioButton>(name)->UserClick(); }
  // Every pair of the word shows the word's bit.
  void ExpectPairs(const BitPair* pairs, size_t n, uint16_t word) {
    for (size_t i = 0; i < n; ++i) {
      // For example, with word 0x3003 the pair at bit 12 gives 1 and must show ON checked and OFF
      // unchecked, while the pair at bit 2 gives 0.
      const bool on = (word >> pairs[i].Bit) & 1;
      const std::string p = pairs[i].Pair;
      EXPECT_EQ(Checked(p + "ON"), on) << p;
      EXPECT_EQ(Checked(p + "OFF"), !on) << p;
    }
  }
  void ExpectWord1Pairs(uint16_t w) { ExpectPairs(kWord1Pairs, std::size(kWord1Pairs), w); }
  void ExpectWord2Pairs(uint16_t w) { ExpectPairs(kWord2Pairs, std::size(kWord2Pairs), w); }
  // Returns the name of every checked initial-state radio, so comparing it with a one-element
  // vector proves that exactly one is checked.
  std::vector<std::string> CheckedInit() const {
    std::vector<std::string> out;
    for (const char* r : kInitRadios)
      if (Checked(r)) out.emplace_back(r);
    return out;
  }
  // The pending command as (command, address, value).
  std::vector<int> Pending() const {
    // The cast keeps only the low 16 bits, unsigned, so a posted 0xFFF1 compares as 65521 against
    // the cases' hex literals.
    return {F->Link.PendingCommand, F->Link.PendingAddress, static_cast<uint16_t>(F->Link.PendingValue)};
  }
  // Zeroing the pending post lets each case see only what its own press queued.
  void ClearPending() {
    F->Link.PendingCommand = 0;
    F->Link.PendingAddress = 0;
    F->Link.PendingValue = 0;
  }

 private:
  std::string savedAddress_;
};

// ---------------- the read-back ----------------

TEST_F(JapanProtectWindow, MaskBitsCheckTheirPairsAndFillTheCache) {
  struct Case {
    const char* Name;
    uint16_t Mask1, Mask2;
  };
  // The names talk of word 1. In case two, word 2 is 0x0007 and shows all three of its pairs ON;
  // 0xFFFA in word 2 shows bits 0 and 2 ON and bit 1 OFF.
  const Case cases[] = {
      {"bits 0, 1, 12 and 13", 0x3003, 0x0000},
      {"bits 9 to 11 only: every pair off", 0x0E00, 0x0007},
      {"every bit", 0xFFFF, 0xFFFA},
      {"bits 2 to 8", 0x01FC, 0x0002},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Load({.Mask1 = c.Mask1, .Mask2 = c.Mask2});
    EXPECT_EQ(ReadJapanProtectSet(F->Context, 0), 0);
    EXPECT_EQ(F->JapanProtectWord1, c.Mask1);
    EXPECT_EQ(F->JapanProtectWord2, c.Mask2);
    // The id records which unit each cached word was read from; here both words come from unit 1,
    // the current inverter.
    EXPECT_EQ(F->JapanProtectWordId1, 1);
    EXPECT_EQ(F->JapanProtectWordId2, 1);
    ExpectWord1Pairs(c.Mask1);
    ExpectWord2Pairs(c.Mask2);
    // Checking the radios queued nothing.
    EXPECT_EQ(F->Link.PendingCommand, 0);
  }
  // Each read overwrites the cache, so after the loop it holds the last case's 0x01FC.
  EXPECT_EQ(F->JapanProtectWord1, 0x01FC);
}

// Each request is {unit, function, address, count}: five single-register reads with function 3
// (mask 1, mask 2, initial state, ground fault, RCMU), then a single coil read with function 1 of
// the thermal coil, all to unit 1.
TEST_F(JapanProtectWindow, SixRequestsInOrderFromTheCurrentInverter) {
  Load({.Mask1 = 0x3003});
  Sim.ClearRequests();
  ASSERT_EQ(ReadJapanProtectSet(F->Context, 0), 0);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 33648, 1},
                                              {1, 3, 33658, 1},
                                              {1, 3, 33659, 1},
                                              {1, 3, 25366, 1},
                                              {1, 3, 25356, 1},
                                              {1, 1, 24617, 1}}));
}

// The cached word keeps the bits without a radio, so a later press writes them back unchanged.
TEST_F(JapanProtectWindow, BitsWithoutRadioSurviveALaterPress) {
  // 0x0E00 is 3584, bits 9 to 11 only. Pressing AntiActive ON sets bit 0 over the cached word, so
  // 0x0E00 | 0x0001 posts 0x0E01 to 33648 under command 6500.
  Load({.Mask1 = 0x0E00});
  ASSERT_EQ(ReadJapanProtectSet(F->Context, 0), 0);
  EXPECT_EQ(F->JapanProtectWord1, 3584);
  ExpectWord1Pairs(0);
  Press("Radio_JapanAntiActiveON");
  EXPECT_EQ(Pending(), (std::vector<int>{6500, 33648, 0x0E01}));
}

TEST_F(JapanProtectWindow, InitialStateGroundFaultRcmuAndThermal) {
  struct Case {
    const char* Name;
    Registers R;
    const char* InitBefore;  // the radio checked before the read
    const char* Init;        // the one checked after
    bool GroundOn, RcmuOn, ThermalOn;
  };
  // A ground fault value of 2 or 1 and an RCMU value of 0xFFFF all count as on. Initial states 3
  // and 0xFFFF have no radio, so the radio checked beforehand must stay checked.
  const Case cases[] = {
      {"state 0, all off", {.Init = 0}, "Radio_JapanInitAction3", "Radio_JapanInitAction1", false, false, false},
      {"state 1, ground 2", {.Init = 1, .Ground = 2}, "Radio_JapanInitAction1", "Radio_JapanInitAction2", true, false, false},
      {"state 2, RCMU and coil on", {.Init = 2, .Rcmu = 0xFFFF, .Thermal = true}, "Radio_JapanInitAction1",
       "Radio_JapanInitAction3", false, true, true},
      {"state 3 leaves the radios", {.Init = 3, .Ground = 1, .Rcmu = 0}, "Radio_JapanInitAction2",
       "Radio_JapanInitAction2", true, false, false},
      {"state 0xFFFF leaves the radios", {.Init = 0xFFFF}, "Radio_JapanInitAction3", "Radio_JapanInitAction3", false,
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The radio is preset before the read so that the out-of-range states can show it left
    // untouched.
    Check(c.InitBefore);
    Load(c.R);
    ASSERT_EQ(ReadJapanProtectSet(F->Context, 0), 0);
    EXPECT_EQ(CheckedInit(), std::vector<std::string>{c.Init});
    EXPECT_EQ(Checked("Radio_JapanGroundFaultOn"), c.GroundOn);
    EXPECT_EQ(Checked("Radio_JapanGroundFaultOff"), !c.GroundOn);
    EXPECT_EQ(Checked("Radio_JapanRCMUOn"), c.RcmuOn);
    EXPECT_EQ(Checked("Radio_JapanRCMUOff"), !c.RcmuOn);
    EXPECT_EQ(Checked("Radio_JapanThermalProtectOn"), c.ThermalOn);
    EXPECT_EQ(Checked("Radio_JapanThermalProtectOff"), !c.ThermalOn);
  }
}

TEST_F(JapanProtectWindow, InvalidMaskRepliesKeepWordAndRadios) {
  // A first read fills cache and radios from 0x0011 / 0x0001.
  Load({.Mask1 = 0x0011, .Mask2 = 0x0001, .Init = 0});
  ASSERT_EQ(ReadJapanProtectSet(F->Context, 0), 0);
  struct Case {
    const char* Name;
    std::vector<bool> Invalid;
    uint16_t Word1, Word2;
    const char* Init;
    bool GroundOn;
  };
  // In each case the faulted register keeps its old view while the others take the new values. For
  // example, with mask 1 invalid, word 1 stays 0x0011 but word 2 becomes 0x0004, state 2 checks
  // Action3, and ground value 5 shows on.
  const Case cases[] = {
      {"mask 1 invalid", {true, false, false, false, false, false}, 0x0011, 0x0004, "Radio_JapanInitAction3", true},
      {"mask 2 invalid", {false, true, false, false, false, false}, 0x2000, 0x0001, "Radio_JapanInitAction3", true},
      {"the initial state invalid", {false, false, true, false, false, false}, 0x2000, 0x0004, "Radio_JapanInitAction1",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Every case first re-reads the old values, so whatever the previous case left, it starts from
    // 0x0011, 0x0001 and Action1.
    Load({.Mask1 = 0x0011, .Mask2 = 0x0001, .Init = 0, .Ground = 0});
    ASSERT_EQ(ReadJapanProtectSet(F->Context, 0), 0);
    Load({.Mask1 = 0x2000, .Mask2 = 0x0004, .Init = 2, .Ground = 5});
    // The faults are pushed after Load and just before the read they must hit, so they apply to
    // its six requests in order.
    Script(c.Invalid);
    EXPECT_EQ(ReadJapanProtectSet(F->Context, 0), 0);
    EXPECT_EQ(F->JapanProtectWord1, c.Word1);
    EXPECT_EQ(F->JapanProtectWord2, c.Word2);
    ExpectWord1Pairs(c.Word1);
    ExpectWord2Pairs(c.Word2);
    EXPECT_EQ(CheckedInit(), std::vector<std::string>{c.Init});
    EXPECT_EQ(Checked("Radio_JapanGroundFaultOn"), c.GroundOn);
  }
}

TEST_F(JapanProtectWindow, InvalidCoilReplyEndsTheBlockWithZero) {
  Check("Radio_JapanThermalProtectOff");
  Sim.SetCoil(1, kJapanThermalDisableCoil - 1, true);
  Load({.Thermal = true});
  // Only the sixth request, the coil read, fails. The block still returns 0, and the thermal OFF
  // radio stays checked although the coil is set.
  Script({false, false, false, false, false, true});
  EXPECT_EQ(ReadJapanProtectSet(F->Context, 0), 0);
  EXPECT_TRUE(Checked("Radio_JapanThermalProtectOff"));
}

// ---------------- the rows ----------------

TEST_F(JapanProtectWindow, PressesQueueTheirWordsFromTheCache) {
  struct Case {
    const char* Name;
    int32_t Word1, Word2;
    const char* Radio;
    std::vector<int> Queued;  // command, register, value
  };
  // Register words post command 6500 and the coil posts command 5. For example, 0x0003 with bit 4
  // set gives 0x0013, 0x0003 with bit 0 cleared gives 0x0002, and 0xC000 with bit 7 set gives
  // 0xC080. Thermal protection ON writes the disable coil with 0xFF00, and OFF writes it with 0.
  const Case cases[] = {
      {"OVR on beside bits 0 and 1", 0x0003, 0, "Radio_JapanL1L2OVRON", {6500, 33648, 0x0013}},
      {"active off", 0x0003, 0, "Radio_JapanAntiActiveOFF", {6500, 33648, 0x0002}},
      {"reverse detection off", 0x2000, 0, "Radio_TarvoReverseDetectOFF", {6500, 33648, 0x0000}},
      {"battery standby on", 0x2000, 0, "Radio_TarvoBatteryStandyON", {6500, 33648, 0x3000}},
      {"bit already set stays", 0x0100, 0, "Radio_JapanLNOVRON", {6500, 33648, 0x0100}},
      {"the high bits kept", 0xC000, 0, "Radio_JapanL1L2UFRON", {6500, 33648, 0xC080}},
      {"disturbance 2 off", 0, 0x0007, "Radio_JapanFlicker2_SWOFF", {6500, 33658, 0x0003}},
      {"back to normal on", 0, 0xFFF0, "Radio_JapanEnaBackToNormalModeON", {6500, 33658, 0xFFF1}},
      {"initial state 3", 0, 0, "Radio_JapanInitAction3", {6500, 33659, 2}},
      {"initial state 1", 0, 0, "Radio_JapanInitAction1", {6500, 33659, 0}},
      {"ground fault on", 0, 0, "Radio_JapanGroundFaultOn", {6500, 25366, 1}},
      {"RCMU off", 0, 0, "Radio_JapanRCMUOff", {6500, 25356, 0}},
      {"thermal protection disabled", 0, 0, "Radio_JapanThermalProtectOn", {5, 24617, 0xFF00}},
      {"thermal protection enabled", 0, 0, "Radio_JapanThermalProtectOff", {5, 24617, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ClearPending();
    F->JapanProtectWord1 = c.Word1;
    F->JapanProtectWord2 = c.Word2;
    // Both words are marked as read from unit 1, the current inverter, so every toggle passes the
    // read-from check.
    F->JapanProtectWordId1 = F->JapanProtectWordId2 = 1;
    Press(c.Radio);
    EXPECT_EQ(Pending(), c.Queued);
    // The handler never writes the cached word.
    EXPECT_EQ(F->JapanProtectWord1, c.Word1);
    EXPECT_EQ(F->JapanProtectWord2, c.Word2);
  }
  EXPECT_TRUE(Dialogs.Messages().empty());
}

// A toggle writes a whole mask word: it posts only a word read from the inverter it writes to.
TEST_F(JapanProtectWindow, TogglesRefuseAMaskNotReadFromTheCurrentInverter) {
  struct Case {
    const char* Name;
    uint8_t Id1, Id2;
    const char* Radio;
  };
  // An id of 0 means the word was never read. Only the id of the word a radio writes is tested:
  // case three has word 1 read from unit 1 but word 2 read from unit 3.
  const Case cases[] = {
      {"never read", 0, 0, "Radio_JapanL1L2OVRON"},
      {"read from inverter 2", 2, 1, "Radio_JapanAntiActiveOFF"},
      {"word 2 read from inverter 3", 1, 3, "Radio_JapanFlicker1_SWON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ClearPending();
    const size_t shown = Dialogs.Messages().size();
    F->JapanProtectWord1 = 0x0003;
    F->JapanProtectWord2 = 0x0007;
    F->JapanProtectWordId1 = c.Id1;
    F->JapanProtectWordId2 = c.Id2;
    Press(c.Radio);
    EXPECT_EQ(F->Link.PendingCommand, 0);
    const std::vector<std::string> all = Dialogs.Messages();
    // Only the messages added during this case are compared, by slicing from the count taken
    // before the press.
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(shown), all.end()),
              std::vector<std::string>{kProtectionMaskNotRead});
  }
}

// Once a toggle is posted the word no longer describes the inverter: a second toggle of the same
// register waits for the read-back, one of the other register does not.
TEST_F(JapanProtectWindow, APostedToggleForgetsItsWordUntilReadAgain) {
  Load({.Mask1 = 0x0003, .Mask2 = 0x0001});
  ASSERT_EQ(ReadJapanProtectSet(F->Context, 0), 0);
  // With cache 0x0003, setting bit 4 posts 0x0013; posting clears WordId1 to 0 and leaves WordId2
  // at 1.
  Press("Radio_JapanL1L2OVRON");
  EXPECT_EQ(Pending(), (std::vector<int>{6500, 33648, 0x0013}));
  EXPECT_EQ(F->JapanProtectWordId1, 0);
  EXPECT_EQ(F->JapanProtectWordId2, 1);
  // The refused press leaves the earlier post in place and shows kProtectionMaskNotRead once.
  Press("Radio_JapanL1L2UVRON");
  EXPECT_EQ(Pending(), (std::vector<int>{6500, 33648, 0x0013}));
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{kProtectionMaskNotRead});
  // Word 2 still has its id, so 0x0001 with bit 2 set posts 0x0005 and replaces the pending word-1
  // post.
  Press("Radio_JapanFlicker2_SWON");
  EXPECT_EQ(Pending(), (std::vector<int>{6500, 33658, 0x0005}));
  // Read again: the next toggle builds on the fresh word.
  ClearPending();
  Load({.Mask1 = 0x0013, .Mask2 = 0x0005});
  ASSERT_EQ(ReadJapanProtectSet(F->Context, 0), 0);
  Press("Radio_JapanL1L2UVRON");
  // The fresh read cached 0x0013, so setting bit 5 gives 0x0033.
  EXPECT_EQ(Pending(), (std::vector<int>{6500, 33648, 0x0033}));
}

// ---------------- the poll cycle ----------------

class JapanProtectPoll : public JapanProtectWindow {
 protected:
  // Unit 2 is added before the base setup opens the link. The port is then closed and the found-id
  // list is given a second entry, id 2 with baud shift 3, before the id tree is built from it.
  void SetUp() override {
    Sim.AddUnit(2, true);
    JapanProtectWindow::SetUp();
    F->Link.SerialPort.Close();
    ReadyToOpen();
    F->FoundIds.Count = 2;
    F->FoundIds.Ids[1] = 2;
    F->FoundIds.BaudShifts[1] = 3;
    BuildIdTree(*F);
  }
  // Reads of the mask word 1 from that inverter so far.
  size_t MaskReads(int unit) const {
    const auto w = Wire();
    return static_cast<size_t>(std::count(w.begin(), w.end(), WireRequest{unit, 3, kJapanProtectMask1, 1}));
  }
  // Keeps only the requests with function 5, 6 or 16 from the wire log, in the order they were
  // sent.
  std::vector<WireRequest> Writes() const {
    std::vector<WireRequest> out;
    for (const WireRequest& r : Wire())
      if (r.Function == 5 || r.Function == 6 || r.Function == 16) out.push_back(r);
    return out;
  }
  // Fills the link's found ids and baud shifts for units 1 and 2 before the double-click, since
  // the tree reads them there. In the test, node 1 makes unit 2 current.
  void DoubleClickInverter(int node) {
    // The bus scan's findings, as the tree's double-click reads them.
    for (int id : {1, 2}) {
      F->Link.IdFound[id] = static_cast<uint8_t>(id);
      F->Link.IdBaudShift[id] = 3;
    }
    F->TreeView->SetSelected(F->IdTreeRoot->Item(node));
    F->TreeView->UserDblClick();
  }
};

// The loop is posted before OpenPort is clicked, and the assertions that follow the click run only
// once it returns. Each turn advances the stage machine and posts itself again, until Done is
// reached with no post pending, when it clicks ClosePort.
TEST_F(JapanProtectPoll, APressWritesTheCurrentInverterOnlyAndWaitsForTheOtherOnesMask) {
  Load({.Mask1 = 0x0003, .Mask2 = 0x0001, .Init = 1}, 1);
  Load({.Mask1 = 0x0100, .Mask2 = 0x0000, .Init = 2}, 2);
  // A word left from an earlier port: opening forgets whose it was.
  F->JapanProtectWord1 = 0x7FFF;
  F->JapanProtectWordId1 = 1;
  Sim.ClearRequests();
  enum Stage { Opened, FirstRead, Written, ReadBack, Switched, OtherRead, Done };
  Stage stage = Opened;
  std::vector<std::string> notes;
  uint8_t idAtOpen = 99;
  size_t seen = 0;
  std::function<void()> step;
  step = [&] {
    switch (stage) {
      case Opened:
        idAtOpen = F->JapanProtectWordId1;
        stage = FirstRead;
        break;
      case FirstRead:
        // Waits until a mask read has reached unit 1 and the cache is marked as from it, so the
        // press builds on 0x0003 and not on the stale 0x7FFF.
        if (F->JapanProtectWordId1 != 1 || MaskReads(1) == 0) break;
        Press("Radio_JapanL1L2OVRON");
        // 0x0003 with bit 4 set is 0x0013, recorded as 19.
        notes.push_back("pressed " + std::to_string(F->Link.PendingValue));
        // Records the read count at the press, so ReadBack waits for a read sent after it.
        seen = MaskReads(1);
        stage = Written;
        break;
      case Written:
        if (Writes().empty()) break;
        stage = ReadBack;
        break;
      case ReadBack:
        if (MaskReads(1) <= seen || F->JapanProtectWordId1 != 1) break;
        EXPECT_EQ(F->JapanProtectWord1, 0x0013);
        EXPECT_TRUE(Checked("Radio_JapanL1L2OVRON"));
        DoubleClickInverter(1);
        EXPECT_EQ(F->Link.CurrentSlaveId, 2);
        // Inverter 2's mask was never read: the same press posts nothing.
        Press("Radio_JapanL1L2OVRON");
        notes.push_back("second press pending " + std::to_string(F->Link.PendingCommand));
        stage = OtherRead;
        break;
      case OtherRead:
        if (MaskReads(2) == 0 || F->JapanProtectWordId1 != 2) break;
        EXPECT_EQ(F->JapanProtectWord1, 0x0100);
        // 0x0100 from unit 2 with bit 4 set is 0x0110, recorded as 272.
        Press("Radio_JapanL1L2OVRON");
        notes.push_back("third press " + std::to_string(F->Link.PendingValue));
        stage = Done;
        break;
      default: break;
    }
  };
  std::function<void()> loop;
  loop = [&] {
    step();
    // Closing waits until the third post has been taken from the pending slot, so its write
    // reaches the wire log.
    if (stage == Done && F->Link.PendingCommand == 0) {
      F->Bind<vcl::TSpeedButton>("ClosePort")->Click();
      return;
    }
    vcl::Application->Post(loop);
  };
  vcl::Application->Post(loop);
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();

  EXPECT_EQ(idAtOpen, 0);
  EXPECT_EQ(notes, (std::vector<std::string>{"pressed 19", "second press pending 0", "third press 272"}));
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{kProtectionMaskNotRead});
  // One write to each inverter, each of its own mask with one bit more.
  EXPECT_EQ(Writes(), (std::vector<WireRequest>{{1, 6, kJapanProtectMask1, 0x0013}, {2, 6, kJapanProtectMask1, 0x0110}}));
  EXPECT_EQ(Sim.Holding(1, kJapanProtectMask1 - 1), 0x0013);
  EXPECT_EQ(Sim.Holding(2, kJapanProtectMask1 - 1), 0x0110);
}

// Under Broadcast a press changes its one bit on every listed inverter over the mask that inverter
// holds, so two inverters with different masks keep their other bits. The group is shown as a user
// reaches it, from the design mode's page menu; a second bit of the same word pressed before the
// executor runs joins the first.
TEST_F(JapanProtectPoll, BroadcastPressChangesTheOneBitOnEachInverter) {
  Load({.Mask1 = 0x0003, .Mask2 = 0x0001}, 1);
  Load({.Mask1 = 0x1100, .Mask2 = 0x0006}, 2);
  F->Bind<vcl::TPanel>("Group_JapanProtectSet")->Visible = false;
  F->DesignMode = 1;
  // The group is hidden first and then shown through the menu item tagged 50311 in design mode, so
  // the test depends on that menu path.
  vcl::TMenuItem* item = F->Bind<vcl::TPopupMenu>("ScrollPopMenu")->Items()->FindByTag(50311);
  ASSERT_NE(item, nullptr);
  item->Click();
  ASSERT_TRUE(F->Bind<vcl::TPanel>("Group_JapanProtectSet")->Visible.Get());
  F->Bind<vcl::TRadioButton>("Radio_CmdBroadcast")->UserClick();
  Sim.ClearRequests();
  bool pressed = false;
  size_t readsAtWrite = 0;
  std::function<void()> loop;
  loop = [&] {
    // Both presses land in word 1 before the executor runs. Unit 1: 0x0003 with bit 4 set and bit
    // 0 cleared gives 0x0012. Unit 2: 0x1100 gives 0x1110, its bit 0 already clear.
    if (!pressed && F->JapanProtectWordId1 == 1) {
      Press("Radio_JapanL1L2OVRON");
      Press("Radio_JapanAntiActiveOFF");
      pressed = true;
    } else if (pressed && readsAtWrite == 0 && F->Link.PendingCommand == 0 && !Writes().empty()) {
      readsAtWrite = MaskReads(1);
    } else if (readsAtWrite > 0 && MaskReads(1) > readsAtWrite && F->JapanProtectWordId1 == 1) {
      F->Bind<vcl::TSpeedButton>("ClosePort")->Click();
      return;
    }
    // Past 400 requests the loop closes the port anyway, so the test ends and the expectations
    // below report the failure.
    if (Sim.RequestCount() > 400) {
      F->Bind<vcl::TSpeedButton>("ClosePort")->Click();
      return;
    }
    vcl::Application->Post(loop);
  };
  vcl::Application->Post(loop);
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();

  EXPECT_EQ(Writes(), (std::vector<WireRequest>{{1, 6, kJapanProtectMask1, 0x0012}, {2, 6, kJapanProtectMask1, 0x1110}}));
  EXPECT_EQ(Sim.Holding(1, kJapanProtectMask1 - 1), 0x0012);
  EXPECT_EQ(Sim.Holding(2, kJapanProtectMask1 - 1), 0x1110);
  // Mask word 2 of unit 2 keeps 0x0006, since nothing was pressed in word 2 and the write list has
  // no entry for it.
  EXPECT_EQ(Sim.Holding(2, kJapanProtectMask2 - 1), 0x0006);
  EXPECT_EQ(F->Link.CurrentSlaveId, 1);
  // The read-back shows the current inverter's new bits.
  EXPECT_TRUE(Checked("Radio_JapanL1L2OVRON"));
  EXPECT_TRUE(Checked("Radio_JapanAntiActiveOFF"));
  EXPECT_TRUE(Checked("Radio_JapanAntiPassiveON"));
  EXPECT_TRUE(Dialogs.Messages().empty()) << testing::PrintToString(Dialogs.Messages());
}

// Under Broadcast the press needs no word read before: each inverter's own is read when it is
// written. An inverter whose word cannot be read is skipped and named. The radios that write one
// inverter at a time refuse at once and say why.
TEST_F(JapanProtectWindow, BroadcastPostsTheBitAloneAndRefusesSingleInverterSettings) {
  F->Bind<vcl::TRadioButton>("Radio_CmdBroadcast")->Checked = true;
  F->JapanProtectWordId1 = 0;
  Press("Radio_JapanFlicker1_SWON");
  // Under Broadcast the post carries the bit mask in PendingValue and the bit's new value in
  // PendingValue2: Flicker1 ON gives 0x0002 and 0x0002, with no read needed since WordId1 is 0.
  EXPECT_EQ(F->Link.PendingCommand, cmd::CmdWriteMaskBits);
  EXPECT_EQ(F->Link.PendingAddress, kJapanProtectMask2);
  EXPECT_EQ(F->Link.PendingValue, 0x0002);
  EXPECT_EQ(F->Link.PendingValue2, 0x0002);
  // Another register replaces the post; its OFF radio clears the bit.
  Press("Radio_TarvoReverseDetectOFF");
  EXPECT_EQ(F->Link.PendingAddress, kJapanProtectMask1);
  EXPECT_EQ(F->Link.PendingValue, 0x2000);
  EXPECT_EQ(F->Link.PendingValue2, 0x0000);
  EXPECT_TRUE(Dialogs.Messages().empty());
  // These rows write one inverter's register, so under Broadcast each one refuses with
  // kSingleInverterOnly and posts nothing.
  for (const char* radio : {"Radio_JapanInitAction2", "Radio_JapanGroundFaultOn", "Radio_JapanRCMUOff"}) {
    SCOPED_TRACE(radio);
    ClearPending();
    Dialogs.ClearRecords();
    Press(radio);
    EXPECT_EQ(F->Link.PendingCommand, 0);
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{kSingleInverterOnly});
  }
}

TEST_F(JapanProtectPoll, BroadcastSkipsAndNamesAnInverterWhoseMaskCannotBeRead) {
  // Unit 1's 0x0003 with bit 2 set gives the only write, 0x0007. The read for unit 2 fails, and
  // the message names the register address and the unit id.
  Load({.Mask1 = 0x0003}, 1);  // unit 2 holds no mask register
  F->Bind<vcl::TRadioButton>("Radio_CmdBroadcast")->Checked = true;
  Sim.ClearRequests();
  bool pressed = false;
  std::function<void()> loop;
  loop = [&] {
    if (!pressed && F->JapanProtectWordId1 == 1) {
      Press("Radio_JapanInherentON");
      pressed = true;
    } else if ((pressed && F->Link.PendingCommand == 0 && !Writes().empty()) || Sim.RequestCount() > 400) {
      F->Bind<vcl::TSpeedButton>("ClosePort")->Click();
      return;
    }
    vcl::Application->Post(loop);
  };
  vcl::Application->Post(loop);
  F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  EXPECT_EQ(Writes(), (std::vector<WireRequest>{{1, 6, kJapanProtectMask1, 0x0007}}));
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Error - Read 33648 - ID2"});
}

TEST_F(JapanProtectPoll, NoLongerReportedMissing) {
  // None of the pass steps reported as missing may name ReadJapanProtectSet.
  for (const PassStep* s : MissingPassSteps()) EXPECT_STRNE(s->Call, "ReadJapanProtectSet");
}

}  // namespace
