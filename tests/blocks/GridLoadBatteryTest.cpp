// The storage and load blocks on the real window against the test inverter: their requests, their
// decodings with the edge values, what unusable replies leave (a pending value stays red), the relay
// choice with its error mask, the access word setting, and the blocks through the poll cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "blocks/CtrlReadBackFixture.h"
#include "blocks/GridLoadBattery.h"
#include "blocks/PagedWindows.h"
#include "common/InstallationSettings.h"

namespace {

using ctrltest::Regs;
using polltest::WireRequest;

// What the test inverter holds for these blocks.
std::vector<Regs> StorageRegs() {
  // Each entry gives a register kind, a start address and the words stored from there on. The 'c'
  // addresses are read with function 1 and the 'h' ones with function 3 in AllBlocks. Times in the
  // 25635 block are hours and minutes: 2359 becomes "23:59" and 945 becomes "09:45". Signed words
  // include 0xFF9C, which is -100 and shows as "-10.0 A", and 0xFF06, which is -250 and shows as
  // "-25.0 °C". Each relay's mask sits six words after its enable word: 52748 holds 3 and 52760
  // holds 5.
  return {
      {'c', 24649, {1}},                                                 // parallel mode on
      {'c', 24619, {0}},                                                 // efficiency mode off
      {'h', 48432, {3, 300}},                                            // shadow: evening, 30 min
      {'h', 25632, {1, 123, 70}},                                        // subsidy
      {'h', 25617, {80, 0, 0, 5, 63}},                                   // SOC limit, peak cut, breaker
      {'h', 25627, {1}},                                                 // self-consumption
      {'h', 25635, {0, 2359, 945, 1200, 0xA55A, 0xA55A, 100, 200, 300, 400, 500, 600}},
      {'h', 25614, {250, 0xFF9C}},                                       // max. charge, discharge current
      {'h', 52738, {2, 101, 102, 103}},                                  // relay 1: function, events
      {'h', 52742, {1, 150, 5, 6, 0xFF06, 0, 3}},                        // enable .. mask
      {'h', 52750, {3, 201, 202, 203}},                                  // relay 2
      {'h', 52754, {0, 250, 7, 8, 455, 0, 5}},
  };
}

// Each test gets a fresh inverter holding StorageRegs plus the input words and paged load windows
// set up below, with the link opened directly.
class GridLoadBattery : public ctrltest::CtrlReadBack {
 protected:
  // The base SetUp must run before any registers are given, and the link is opened only after all
  // values and the power scale are in place.
  void SetUp() override {
    CtrlReadBack::SetUp();
    Give(StorageRegs());
    // Arc-fault counter and revision, battery state and power.
    SetWords(true, 1128, {17});
    // SetWords(true, ...) fills the addresses the blocks read with function 4 (1128, 1046, 1536,
    // 1564). The selector below is filled with false and written with function 6.
    SetWords(true, 1046, {3});
    std::vector<uint16_t> state(19, 0);
    // Worked values: word 2 of 855 shows as "85.5 %" SOC, and word 9 of 0xFFF6 is -10 and shows as
    // "-10 °C". Word 13 of 102 shows as "10.2 KWh" and word 18 of 861 shows as "86.1 %" real SOC.
    state[0] = 2, state[2] = 855, state[3] = 98, state[5] = 12, state[6] = 3345, state[8] = 3301;
    state[9] = 0xFFF6, state[10] = 215, state[13] = 102, state[16] = 4, state[18] = 861;
    SetWords(true, 1536, state);
    // 0xFFFB is -5 and becomes "-50 W", 5123 becomes "512.3 V", 0xFF38 is -200 and becomes "-2.00
    // A", and 0xFFF6 becomes "-100 W". Both powers come out ten times the signed word, matching
    // ScalePower below.
    SetWords(true, 1564, {0xFFFB, 5123, 0xFF38, 0xFFF6});
    // The three load outputs behind the measurement page selector, the echo in word 0; the
    // selector must exist for the strict inverter to take the page write.
    SetWords(false, blocks::kMeasurementPageSelector, {0});
    // Page 32 echoes 32 and decodes to 230.1 V, 5.12 A, 1180 W and 50.01 Hz. The paged-window
    // calls take the selector and window addresses less one, while SetWords above takes the
    // selector as it is.
    Sim.SetPagedWindow(1, blocks::kMeasurementPageSelector - 1, 32, blocks::kMeasurementPageWindow - 1,
                       {32, 2301, 512, 1180, 5001});
    // 0x0021 is 33. The power word 0xFFFF is expected as "65535 W", so load power is read
    // unsigned.
    Sim.SetPagedWindow(1, blocks::kMeasurementPageSelector - 1, 33, blocks::kMeasurementPageWindow - 1,
                       {0x0021, 2302, 45, 0xFFFF, 4999});
    // Only the low byte 0x22, which is 34, matches page 34, yet the load 3 case still shows "60.00
    // Hz". The echo is therefore judged by its low byte.
    Sim.SetPagedWindow(1, blocks::kMeasurementPageSelector - 1, 34, blocks::kMeasurementPageWindow - 1,
                       {0x1122, 2303, 0, 7, 6000});
    // The battery power expectations ("-100 W" from 0xFFF6) depend on this factor of ten.
    F->ScalePower = 10;
    OpenLinkDirect();
  }
  void TearDown() override {
    // ArcFaultAccessWordComesFromTheSetting changes this setting. Restoring the default keeps
    // later tests' expected write to 832 equal to kAccess.
    Installation().ArcFaultAccessWord = InstallationSettings{}.ArcFaultAccessWord;
    CtrlReadBack::TearDown();
  }
  vcl::TComboBox* RelayCombo() const { return F->Bind<vcl::TComboBox>("Combo_SelectRelay"); }
  // Reads the box's state without clicking it, so the mask test can check ticks while its click
  // counter stays untouched.
  bool Ticked(const char* name) const { return F->Bind<vcl::TCheckBox>(name)->Checked.Get(); }
  // The request after the one to `reg` meets `fault`.
  void FailRequestAfterWith(int function, int reg, sim::Fault fault) {
    // The predicate looks only at the newest request on the wire. Once that request matches
    // `function` and `reg`, the fault is queued, so the request sent right after it is the one
    // that meets the fault.
    polltest::PostWhen(
        [this, function, reg] {
          const std::vector<WireRequest> w = Wire();
          return !w.empty() && w.back().Function == function && w.back().Register == reg;
        },
        [this, fault] { Sim.PushFault(fault); });
  }
};

using Block = int (*)(WindowContext&, uint8_t);
// These adapters fix the relay index at 0 or 1 so that ReadRelayFunction1 fits the Block signature
// shared with the other blocks.
int Relay1(WindowContext& c, uint8_t stop) { return ReadRelayFunction1(c, 0, stop); }
int Relay2(WindowContext& c, uint8_t stop) { return ReadRelayFunction1(c, 1, stop); }

// The value a default installation writes with function 6 to 832 before the arc-fault counter is
// read.
const uint16_t kAccess = InstallationSettings{}.ArcFaultAccessWord;

// Gate is the group box that must be visible for the block to send anything, and Status is the
// expected text of status panel 2. Wire lists the exact requests in order, each as {1, function,
// register, count}. For function 6 the last field is the written value (a page number or the
// access word) rather than a count.
struct BlockCase {
  const char* Name;
  Block Run;
  const char* Gate;
  const char* Status;
  std::vector<WireRequest> Wire;
};

// Both relays share one group box and one status text. Each relay reads 5 words from its function
// register and then 7 from its enable register, 8 addresses further on. Every load block writes
// its page, 32 to 34, to 800 and then reads the same 5 words at 1056.
std::vector<BlockCase> AllBlocks() {
  return {
      {"Q8N", &ReadQ8NSetting, "Group_Q8NSetting", "EU Set...",
       {{1, 1, 24649, 1}, {1, 1, 24619, 1}, {1, 6, 832, kAccess}, {1, 4, 1128, 1}, {1, 4, 1046, 1}, {1, 3, 48432, 2}}},
      {"load 1", &ReadLoadPower1, "Group_LoadPower1", "Load1...", {{1, 6, 800, 32}, {1, 4, 1056, 5}}},
      {"load 2", &ReadLoadPower2, "Group_LoadPower2", "Load2...", {{1, 6, 800, 33}, {1, 4, 1056, 5}}},
      {"load 3", &ReadLoadPower3, "Group_LoadPower3", "Load3...", {{1, 6, 800, 34}, {1, 4, 1056, 5}}},
      {"subsidy", &ReadSubsidy, "Group_Subsidy", "Subsidy...", {{1, 3, 25632, 3}}},
      {"battery control", &ReadBT_CTRL, "Group_BT_CTRL", "BT CTRL...",
       {{1, 3, 25617, 5}, {1, 3, 25627, 1}, {1, 3, 25635, 12}}},
      {"battery info", &ReadBT_Info, "Group_BT_Info", "BT Info...",
       {{1, 4, 1536, 19}, {1, 4, 1564, 4}, {1, 3, 25614, 2}}},
      {"relay 1", &Relay1, "Group_RelayFunction1", "Relay...", {{1, 3, 52738, 5}, {1, 3, 52742, 7}}},
      {"relay 2", &Relay2, "Group_RelayFunction1", "Relay...", {{1, 3, 52750, 5}, {1, 3, 52754, 7}}},
  };
}

// Every block's requests in order and its status text; a hidden panel, a pending command and the
// stop flag send nothing.
TEST_F(GridLoadBattery, RequestsInOrderAndTheFrameChecks) {
  // Item 1 is selected, yet relay 1's case still expects 52738. With a choice present, the read
  // follows the index argument and not the combo.
  RelayCombo()->ItemIndex = 1;
  for (const BlockCase& c : AllBlocks()) {
    SCOPED_TRACE(c.Name);
    HideAllGroups();
    Sim.ClearRequests();
    // With every group hidden, the block returns 0 and sends nothing.
    EXPECT_EQ(c.Run(F->Context, 0), 0);
    EXPECT_TRUE(Wire().empty());
    ShowGroup(c.Gate);
    // A pending command keeps the block quiet too. Nothing is checked on the wire until after the
    // stop flag run, so this run and the next must both send nothing for Wire() to be empty there.
    F->Link.PendingCommand = 100;
    EXPECT_EQ(c.Run(F->Context, 0), 0);
    F->Link.PendingCommand = 0;
    F->StatusBar->SetPanelText(2, "before");
    // The stop flag returns 1 without sending a request or touching the status panel.
    EXPECT_EQ(c.Run(F->Context, 1), 1);
    EXPECT_TRUE(Wire().empty());
    EXPECT_EQ(Panel(2), "before");
    // Only now, visible and with no command or stop, does the block send its requests and write
    // its status text.
    EXPECT_EQ(c.Run(F->Context, 0), 0);
    EXPECT_EQ(Wire(), c.Wire);
    EXPECT_EQ(Panel(2), c.Status);
  }
}

// The texts with their edge values, and whether the label turns blue (only read-back settings do).
TEST_F(GridLoadBattery, DecodingsWithTheirEdgeValues) {
  // Set overlays StorageRegs for a single case. Blue is true for labels that the read repaints
  // blue; the others are expected to stay red.
  struct Case {
    const char* What;
    Block Run;
    const char* Gate;
    std::vector<Regs> Set;  // over the test inverter's registers
    const char* Label;
    const char* Text;
    bool Blue;
  };
  // A space, the UTF-8 bytes of the degree sign, and C, as the temperature labels end.
  const char* kDeg = " \xC2\xB0" "C";
  // Relay 1's 0xFF06 is -250 in tenths, so "-25.0"; relay 2's 455 gives "45.5".
  const std::string relayT = std::string("-25.0") + kDeg;
  const std::string relayT2 = std::string("45.5") + kDeg;
  const Case cases[] = {
      {"AFCI count", &ReadQ8NSetting, "Group_Q8NSetting", {}, "Label_AFCICount", "17", true},
      {"AFCI revision", &ReadQ8NSetting, "Group_Q8NSetting", {}, "Label_AFCIREV", "3", true},
      {"shadow evening", &ReadQ8NSetting, "Group_Q8NSetting", {}, "Label_EUShadowMode", "Evening", true},
      {"shadow off", &ReadQ8NSetting, "Group_Q8NSetting", {{'h', 48432, {0}}}, "Label_EUShadowMode", "Disable", true},
      {"shadow all day", &ReadQ8NSetting, "Group_Q8NSetting", {{'h', 48432, {4}}}, "Label_EUShadowMode", "All Day", true},
      {"shadow word 5", &ReadQ8NSetting, "Group_Q8NSetting", {{'h', 48432, {5}}}, "Label_EUShadowMode", "Error", true},
      {"interval in minutes", &ReadQ8NSetting, "Group_Q8NSetting", {}, "Label_EUShadowInterval", "30.0", true},
      {"interval 7.5 min", &ReadQ8NSetting, "Group_Q8NSetting", {{'h', 48433, {75}}}, "Label_EUShadowInterval", "7.5", true},
      {"load 1 voltage", &ReadLoadPower1, "Group_LoadPower1", {}, "Label_Vload1", "230.1 V", false},
      {"load 1 current", &ReadLoadPower1, "Group_LoadPower1", {}, "Label_Iload1", "5.12 A", false},
      {"load 1 power", &ReadLoadPower1, "Group_LoadPower1", {}, "Label_Pload1", "1180 W", false},
      {"load 1 frequency", &ReadLoadPower1, "Group_LoadPower1", {}, "Label_Fload1", "50.01 Hz", false},
      {"load 2 power unsigned", &ReadLoadPower2, "Group_LoadPower2", {}, "Label_Pload2", "65535 W", false},
      {"load 3 echo in the low byte", &ReadLoadPower3, "Group_LoadPower3", {}, "Label_Fload3", "60.00 Hz", false},
      {"subsidy on", &ReadSubsidy, "Group_Subsidy", {}, "Label_Subsidy_Mode", "ON", true},
      {"subsidy off", &ReadSubsidy, "Group_Subsidy", {{'h', 25632, {0}}}, "Label_Subsidy_Mode", "OFF", true},
      {"subsidy mode 2 keeps", &ReadSubsidy, "Group_Subsidy", {{'h', 25632, {2}}}, "Label_Subsidy_Mode", "pending", true},
      {"PV capacity", &ReadSubsidy, "Group_Subsidy", {}, "Label_PV_Capacity", "12.3 KWh", true},
      {"feed-in", &ReadSubsidy, "Group_Subsidy", {}, "Label_Feedin_Percent", "70 %", true},
      {"SOC limit", &ReadBT_CTRL, "Group_BT_CTRL", {}, "Label_SOC_Limit", "80 %", true},
      {"peak cut", &ReadBT_CTRL, "Group_BT_CTRL", {}, "Label_Peak_Cut_Power", "5 kW", true},
      {"AC breaker", &ReadBT_CTRL, "Group_BT_CTRL", {}, "Label_ExtAcBreakerCap", "63 A", true},
      {"mode 1", &ReadBT_CTRL, "Group_BT_CTRL", {}, "Label_BT_CtrlMode", "Selfconsumption", true},
      {"mode 8", &ReadBT_CTRL, "Group_BT_CTRL", {{'h', 25627, {8}}}, "Label_BT_CtrlMode", "Standalone", true},
      {"mode 9 keeps its text", &ReadBT_CTRL, "Group_BT_CTRL", {{'h', 25627, {9}}}, "Label_BT_CtrlMode", "pending", true},
      {"window 0", &ReadBT_CTRL, "Group_BT_CTRL", {}, "Label_BT_Charge_T1Start", "00:00", true},
      {"window 2359", &ReadBT_CTRL, "Group_BT_CTRL", {}, "Label_BT_Charge_T1Stop", "23:59", true},
      {"window 945", &ReadBT_CTRL, "Group_BT_CTRL", {}, "Label_BT_Charge_T2Start", "09:45", true},
      {"discharge T3 stop", &ReadBT_CTRL, "Group_BT_CTRL", {}, "Label_BT_DCHG_T3Stop", "06:00", true},
      {"battery status", &ReadBT_Info, "Group_BT_Info", {}, "Label_BT_Status", "2", false},
      {"SOC", &ReadBT_Info, "Group_BT_Info", {}, "Label_BT_SOC", "85.5 %", false},
      {"SOH", &ReadBT_Info, "Group_BT_Info", {}, "Label_BT_SOH", "98 %", false},
      {"event", &ReadBT_Info, "Group_BT_Info", {}, "Label_BT_Event", "12", false},
      {"max cell", &ReadBT_Info, "Group_BT_Info", {}, "Label_BT_MaxVolt", "3345 mV", false},
      {"min cell", &ReadBT_Info, "Group_BT_Info", {}, "Label_BT_MinVolt", "3301 mV", false},
      {"max temperature signed", &ReadBT_Info, "Group_BT_Info", {}, "Label_BT_MaxT", "-10 \xC2\xB0" "C", false},
      {"min temperature", &ReadBT_Info, "Group_BT_Info", {}, "Label_BT_MinT", "215 \xC2\xB0" "C", false},
      {"capacity", &ReadBT_Info, "Group_BT_Info", {}, "Label_BT_Capacity", "10.2 KWh", false},
      {"battery mode", &ReadBT_Info, "Group_BT_Info", {}, "Label_BT_Mode", "4", false},
      {"real SOC", &ReadBT_Info, "Group_BT_Info", {}, "Label_BT_RealSOC", "86.1 %", false},
      {"RPR power", &ReadBT_Info, "Group_BT_Info", {}, "Label_BT_RPRPwr", "-50 W", false},
      {"battery voltage", &ReadBT_Info, "Group_BT_Info", {}, "Label_BT_Voltage", "512.3 V", false},
      {"battery current signed", &ReadBT_Info, "Group_BT_Info", {}, "Label_BT_Current", "-2.00 A", false},
      {"battery power 0xFFF6 x 10", &ReadBT_Info, "Group_BT_Info", {}, "Label_BT_Power", "-100 W", false},
      {"max charge current", &ReadBT_Info, "Group_BT_Info", {}, "Label_BT_MCCL", "25.0 A", false},
      {"max discharge current signed", &ReadBT_Info, "Group_BT_Info", {}, "Label_BT_MDCL", "-10.0 A", false},
      {"relay function", &Relay1, "Group_RelayFunction1", {}, "Label_MultiRelay1", "2: Power Production", true},
      {"relay function 0", &Relay1, "Group_RelayFunction1", {{'h', 52738, {0}}}, "Label_MultiRelay1", "0: Disable", true},
      {"relay function 4", &Relay1, "Group_RelayFunction1", {{'h', 52738, {4}}}, "Label_MultiRelay1",
       "4: Control External Fans", true},
      {"relay function 5", &Relay1, "Group_RelayFunction1", {{'h', 52738, {5}}}, "Label_MultiRelay1", "??", true},
      {"relay event 1", &Relay1, "Group_RelayFunction1", {}, "Label_Relay1_FEW1", "101", true},
      {"relay event 3", &Relay1, "Group_RelayFunction1", {}, "Label_Relay1_FEW3", "103", true},
      {"relay enable", &Relay1, "Group_RelayFunction1", {}, "Label_PowerPro1", "1: Enable", true},
      {"relay enable 2", &Relay1, "Group_RelayFunction1", {{'h', 52742, {2}}}, "Label_PowerPro1", "??", true},
      {"relay output power", &Relay1, "Group_RelayFunction1", {}, "Label_RelayOP1", "1.50 KW", true},
      {"relay on delay", &Relay1, "Group_RelayFunction1", {}, "Label_RelayDuration1", "5 min", true},
      {"relay off delay", &Relay1, "Group_RelayFunction1", {}, "Label_RelayMD1", "6 min", true},
      {"relay temperature signed", &Relay1, "Group_RelayFunction1", {}, "Label_Relay1Temp1", relayT.c_str(), true},
      {"relay 2 function", &Relay2, "Group_RelayFunction1", {}, "Label_MultiRelay1", "3: External Load Control", true},
      {"relay 2 enable", &Relay2, "Group_RelayFunction1", {}, "Label_PowerPro1", "0: Disable", true},
      {"relay 2 temperature", &Relay2, "Group_RelayFunction1", {}, "Label_Relay1Temp1", relayT2.c_str(), true},
      {"hidden temperature only painted", &Relay2, "Group_RelayFunction1", {}, "Label_Relay1Temp2", "pending", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // The stock registers are given back first so a previous case's overlay does not carry into
    // this one.
    Give(StorageRegs());
    Give(c.Set);
    HideAllGroups();
    ShowGroup(c.Gate);
    // Item 0 keeps the combo non-empty. The relay index itself comes from the Block adapter.
    RelayCombo()->ItemIndex = 0;
    // The label starts as "pending" in red. Cases expecting "pending" show that the read left the
    // text, and for "mode 9", "subsidy mode 2" and the hidden Temp2, the label still turned blue.
    Pending(c.Label);
    ASSERT_EQ(c.Run(F->Context, 0), 0);
    EXPECT_EQ(L(c.Label)->Caption.Get(), c.Text);
    EXPECT_EQ(Colour(c.Label), c.Blue ? vcl::clBlue : vcl::clRed);
  }
}

// A load window is used on its echo alone: 0x0021 is page 33's, so only the second load shows it.
TEST_F(GridLoadBattery, LoadPagesTakeTheirOwnEchoOnly) {
  // Page is the page whose window receives echo 0x0021 in this case. Shown tells whether the block
  // is expected to take that window's values.
  struct Case {
    const char* What;
    Block Run;
    const char* Gate;
    int Page;  // the page whose window the inverter fills with the echo 0x0021
    bool Shown;
  };
  const Case cases[] = {
      {"load 2 on its own echo", &ReadLoadPower2, "Group_LoadPower2", 33, true},
      {"load 1 ignores page 33's echo", &ReadLoadPower1, "Group_LoadPower1", 32, false},
      {"load 3 ignores page 33's echo", &ReadLoadPower3, "Group_LoadPower3", 34, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Overwrites only this case's page. Pages 32 and 34 then hold 0x0021, whose low byte does not
    // match them, while page 33 keeps a matching echo.
    Sim.SetPagedWindow(1, blocks::kMeasurementPageSelector - 1, static_cast<uint16_t>(c.Page),
                       blocks::kMeasurementPageWindow - 1, {0x0021, 1111, 222, 333, 4444});
    HideAllGroups();
    ShowGroup(c.Gate);
    // Pages 32, 33 and 34 map to the label suffixes "1", "2" and "3".
    const std::string n = std::to_string(c.Page - 31);
    const std::vector<std::string> labels{"Label_Vload" + n, "Label_Iload" + n, "Label_Pload" + n, "Label_Fload" + n};
    PendingAll(labels);
    ASSERT_EQ(c.Run(F->Context, 0), 0);
    if (c.Shown) {
      // 1111, 222, 333 and 4444 decode to 111.1 V, 2.22 A, 333 W and 44.44 Hz, with the same
      // scaling as page 32's stock window.
      ExpectShown({{labels[0], "111.1 V"}, {labels[1], "2.22 A"}, {labels[2], "333 W"}, {labels[3], "44.44 Hz"}},
                  false);
      // Load values get new text but keep the colour set by PendingAll, unlike the read-back
      // settings.
      for (const std::string& l : labels) EXPECT_EQ(Colour(l), vcl::clRed) << l;  // never repainted
    } else {
      ExpectPending(labels);
    }
    EXPECT_EQ(L("Label_PFload" + n)->Caption.Get(), "??");
  }
}

// The load window's reply is judged by its echo alone: one whose CRC is damaged still shows when its
// page matches; an exception reply carries no echo and leaves the labels.
TEST_F(GridLoadBattery, LoadReplyJudgedByItsEchoAlone) {
  struct Case {
    const char* What;
    sim::FaultKind Kind;
    bool Shown;
  };
  const Case cases[] = {
      {"good reply", sim::FaultKind::None, true},
      {"damaged CRC, right echo", sim::FaultKind::WrongCrc, true},
      {"exception", sim::FaultKind::Exception, false},
  };
  // The group stays shown across cases, and the labels are reset to "pending" in every pass.
  ShowGroup("Group_LoadPower1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    PendingAll({"Label_Vload1", "Label_Fload1"});
    // The page write to 800 succeeds. The window read right after it carries the fault, so only
    // that reply's handling is tested.
    if (c.Kind != sim::FaultKind::None) FailRequestAfterWith(6, 800, sim::Fault::Of(c.Kind, 2));
    ASSERT_EQ(ReadLoadPower1(F->Context, 0), 0);
    EXPECT_EQ(Caption("Label_Vload1"), c.Shown ? "230.1 V" : "pending");
    EXPECT_EQ(Caption("Label_Fload1"), c.Shown ? "50.01 Hz" : "pending");
  }
}

// An unusable reply leaves its labels' text and colour: a pending value whose read-back failed stays
// red. The relay's second read goes out only after a usable first one.
TEST_F(GridLoadBattery, UnusableRepliesLeavePendingLabelsRed) {
  // Kept labels must stay "pending" in red. Filled labels get text and turn blue although another
  // read failed. FilledRed labels get text but stay red.
  struct Case {
    const char* What;
    Block Run;
    const char* Gate;
    int FailFunction, FailRegister;  // the request answered with an exception
    std::vector<std::string> Kept;
    std::vector<std::string> Filled;  // painted blue all the same
    std::vector<WireRequest> Wire;
    std::vector<std::string> FilledRed{};  // new text, but only the failed read would paint them
  };
  // Labels painted from the 5-word read at the relay's function register.
  const std::vector<std::string> relayFirst{"Label_MultiRelay1", "Label_Relay1_FEW1", "Label_Relay1_FEW2",
                                            "Label_Relay1_FEW3"};
  // Labels painted from the 7-word read at the relay's enable register, including Temp2, which the
  // decoding test shows is only painted.
  const std::vector<std::string> relaySecond{"Label_PowerPro1", "Label_RelayOP1", "Label_RelayDuration1",
                                             "Label_RelayMD1", "Label_Relay1Temp1", "Label_Relay1Temp2"};
  std::vector<std::string> relayAll = relayFirst;
  relayAll.insert(relayAll.end(), relaySecond.begin(), relaySecond.end());
  // Relay 1's failed first read stops the block after one request, while relay 2's failed second
  // read still fills the first read's labels. An arc counter exception does not stop the later
  // requests in the Q8N block.
  const Case cases[] = {
      {"subsidy", &ReadSubsidy, "Group_Subsidy", 3, 25632,
       {"Label_Subsidy_Mode", "Label_PV_Capacity", "Label_Feedin_Percent"}, {}, {{1, 3, 25632, 3}}},
      {"relay first read", &Relay1, "Group_RelayFunction1", 3, 52738, relayAll, {}, {{1, 3, 52738, 5}}},
      {"relay second read", &Relay2, "Group_RelayFunction1", 3, 52754, relaySecond, relayFirst,
       {{1, 3, 52750, 5}, {1, 3, 52754, 7}}},
      {"battery mode", &ReadBT_CTRL, "Group_BT_CTRL", 3, 25627, {"Label_BT_CtrlMode"},
       {"Label_SOC_Limit", "Label_BT_DCHG_T1Start"},
       {{1, 3, 25617, 5}, {1, 3, 25627, 1}, {1, 3, 25635, 12}}},
      {"battery windows", &ReadBT_CTRL, "Group_BT_CTRL", 3, 25635,
       {"Label_BT_Charge_T1Start", "Label_BT_DCHG_T3Stop"},
       {"Label_ExtAcBreakerCap", "Label_BT_CtrlMode"}, {{1, 3, 25617, 5}, {1, 3, 25627, 1}, {1, 3, 25635, 12}},
       {"Label_SOC_Limit", "Label_Peak_Cut_Power"}},
      {"arc counter", &ReadQ8NSetting, "Group_Q8NSetting", 4, 1128, {"Label_AFCICount"},
       {"Label_AFCIREV", "Label_EUShadowMode"},
       {{1, 1, 24649, 1}, {1, 1, 24619, 1}, {1, 6, 832, kAccess}, {1, 4, 1128, 1}, {1, 4, 1046, 1}, {1, 3, 48432, 2}}},
      {"shadow mode", &ReadQ8NSetting, "Group_Q8NSetting", 3, 48432, {"Label_EUShadowMode", "Label_EUShadowInterval"},
       {"Label_AFCICount"},
       {{1, 1, 24649, 1}, {1, 1, 24619, 1}, {1, 6, 832, kAccess}, {1, 4, 1128, 1}, {1, 4, 1046, 1}, {1, 3, 48432, 2}}},
      {"battery power", &ReadBT_Info, "Group_BT_Info", 4, 1564, {"Label_BT_Power", "Label_BT_Voltage"}, {},
       {{1, 4, 1536, 19}, {1, 4, 1564, 4}, {1, 3, 25614, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    HideAllGroups();
    ShowGroup(c.Gate);
    RelayCombo()->ItemIndex = 0;
    PendingAll(c.Kept);
    PendingAll(c.Filled);
    PendingAll(c.FilledRed);
    Sim.ClearRequests();
    const std::vector<WireRequest>& wire = c.Wire;
    // Finds the failing request in the expected wire so the fault can be queued on whatever
    // request goes out just before it.
    const auto before = std::find_if(wire.begin(), wire.end(), [&c](const WireRequest& r) {
      return r.Function == c.FailFunction && r.Register == c.FailRegister;
    });
    // A case whose failing request is missing from its own Wire list is a table error and stops
    // the test.
    ASSERT_NE(before, wire.end());
    // When the failing request is the first one, there is no earlier request to wait for, so the
    // fault is queued at once.
    if (before == wire.begin()) FailNextRequest();
    else FailRequestAfter((before - 1)->Function, (before - 1)->Register);
    ASSERT_EQ(c.Run(F->Context, 0), 0);
    EXPECT_EQ(Wire(), c.Wire);
    ExpectPending(c.Kept);
    for (const std::string& l : c.Filled) {
      EXPECT_NE(L(l)->Caption.Get(), "pending") << l;
      EXPECT_EQ(Colour(l), vcl::clBlue) << l;
    }
    for (const std::string& l : c.FilledRed) {
      EXPECT_NE(L(l)->Caption.Get(), "pending") << l;
      EXPECT_EQ(Colour(l), vcl::clRed) << l;
    }
  }
}

// Mask word 5: "All Error" and "All Warning" checked, "All Fault" not; the whole word is kept with the
// inverter and relay it came from, and the boxes' own handlers do not run for a read-back.
TEST_F(GridLoadBattery, RelayMaskFollowsTheChosenRelay) {
  // Counts clicks on all three boxes. A read-back that fired any box's handler would leave the
  // count above zero at the end.
  int clicks = 0;
  for (const char* n : {"Check_Relay1AllError", "Check_Relay1AllFault", "Check_Relay1AllWarning"})
    F->Bind<vcl::TCheckBox>(n)->OnClick = [&clicks](vcl::TObject*) { ++clicks; };
  // AllFault starts ticked so that mask 5 must clear it. The counter is then reset so only clicks
  // during the reads are counted.
  F->Bind<vcl::TCheckBox>("Check_Relay1AllFault")->Checked = true;
  clicks = 0;
  ShowGroup("Group_RelayFunction1");
  struct Case {
    int Index;
    uint16_t Mask;
    bool Error, Fault, Warning;
  };
  // Only the low three bits count: bit 0 is All Error, bit 1 is All Fault and bit 2 is All
  // Warning. So 5 ticks Error and Warning, 3 ticks Error and Fault, 0xFFF8 ticks none, and 0x8002
  // ticks Fault alone, while the whole word is still stored.
  const Case cases[] = {{1, 5, true, false, true}, {0, 3, true, true, false}, {1, 0xFFF8, false, false, false},
                        {0, 0x8002, false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Mask);
    // 52760 is relay 2's mask word and 52748 is relay 1's, each the seventh word of the enable
    // read.
    Give({'h', c.Index == 1 ? 52760 : 52748, {c.Mask}});
    RelayCombo()->ItemIndex = c.Index;
    ASSERT_EQ(ReadRelayFunction1(F->Context, c.Index, 0), 0);
    EXPECT_EQ(F->RelayErrorMask, c.Mask);
    EXPECT_EQ(F->RelayErrorMaskSlaveId, 1);
    EXPECT_EQ(F->RelayErrorMaskRelay, c.Index);
    EXPECT_EQ(Ticked("Check_Relay1AllError"), c.Error);
    EXPECT_EQ(Ticked("Check_Relay1AllFault"), c.Fault);
    EXPECT_EQ(Ticked("Check_Relay1AllWarning"), c.Warning);
  }
  EXPECT_EQ(clicks, 0);
  // The read-back must not queue a write command to the inverter.
  EXPECT_EQ(F->Link.PendingCommand, 0);
}

// An empty relay choice becomes item 0, shown in Label_SelectRelay, and relay 1 is read whatever
// index the pass gave.
TEST_F(GridLoadBattery, EmptyRelayChoiceReadsRelayOne) {
  ShowGroup("Group_RelayFunction1");
  // No item is chosen, and the index argument below asks for relay 2.
  RelayCombo()->ItemIndex = -1;
  Sim.ClearRequests();
  ASSERT_EQ(ReadRelayFunction1(F->Context, 1, 0), 0);
  // Relay 1's addresses go out despite index 1.
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 52738, 5}, {1, 3, 52742, 7}}));
  EXPECT_EQ(RelayCombo()->ItemIndex.Get(), 0);
  EXPECT_EQ(Caption("Label_SelectRelay"), "Relay 1");
  EXPECT_EQ(F->RelayErrorMaskRelay, 0);
}

// The access word written before the arc-fault counter is the installation's setting.
TEST_F(GridLoadBattery, ArcFaultAccessWordComesFromTheSetting) {
  ShowGroup("Group_Q8NSetting");
  // Default, arbitrary and zero words are all written as they are. The write to 832 is the third
  // request of the block.
  for (uint16_t word : {kAccess, uint16_t{0x1234}, uint16_t{0}}) {
    SCOPED_TRACE(word);
    Installation().ArcFaultAccessWord = word;
    Sim.ClearRequests();
    ASSERT_EQ(ReadQ8NSetting(F->Context, 0), 0);
    // Guards the index into Wire() below so a short wire fails cleanly.
    ASSERT_GE(Wire().size(), 3u);
    EXPECT_EQ(Wire()[2], (WireRequest{1, 6, 832, word}));
  }
}

// The coils choose the radios without running their handlers.
TEST_F(GridLoadBattery, ModeCoilsChooseTheRadios) {
  ShowGroup("Group_Q8NSetting");
  int clicks = 0;
  for (const char* n : {"Radio_EUParallelON", "Radio_EUParallelOFF", "Radio_EUEffON", "Radio_EUEffOFF"})
    F->Bind<vcl::TRadioButton>(n)->OnClick = [&clicks](vcl::TObject*) { ++clicks; };
  for (bool parallel : {true, false}) {
    SCOPED_TRACE(parallel);
    // The two coils always disagree in these cases, so each pass flips all four radios away from
    // the previous pass's state.
    Give({{'c', 24649, {parallel}}, {'c', 24619, {!parallel}}});
    ASSERT_EQ(ReadQ8NSetting(F->Context, 0), 0);
    EXPECT_EQ(Checked("Radio_EUParallelON"), parallel);
    EXPECT_EQ(Checked("Radio_EUParallelOFF"), !parallel);
    // The efficiency coil holds the opposite of parallel, so its radios invert relative to the
    // parallel ones.
    EXPECT_EQ(Checked("Radio_EUEffON"), !parallel);
    EXPECT_EQ(Checked("Radio_EUEffOFF"), parallel);
  }
  EXPECT_EQ(clicks, 0);
}

TEST(GridLoadBatterySteps, TheEightStepsAreBuilt) {
  for (const char* call : {"ReadQ8NSetting", "ReadLoadPower1", "ReadLoadPower2", "ReadLoadPower3", "ReadSubsidy",
                           "ReadBT_CTRL", "ReadBT_Info", "ReadRelayFunction1"}) {
    SCOPED_TRACE(call);
    bool found = false;
    // If a call name appears more than once, the last matching step decides found.
    for (const PassStep& s : PassSteps())
      if (std::string(s.Call) == call) found = s.Built();
    EXPECT_TRUE(found);
    // A step that is built must also be absent from the missing list.
    for (const PassStep* missing : MissingPassSteps()) EXPECT_NE(std::string(missing->Call), call);
  }
}

// Through the poll cycle, opened with the open button, relay 2 chosen by the user: every block once
// per pass in pass order, the relay read last.
TEST_F(GridLoadBattery, ThroughThePollCycle) {
  // The port is closed so the poll cycle starts from a closed link.
  F->Link.SerialPort.Close();
  for (const char* g : {"Group_Q8NSetting", "Group_BT_Info", "Group_BT_CTRL", "Group_Subsidy", "Group_LoadPower1",
                        "Group_LoadPower2", "Group_LoadPower3", "Group_RelayFunction1"})
    ShowGroup(g);
  // SelectItem acts as the user's choice, so the cycle reads relay 2 (52750, 52754) instead of
  // relay 1.
  RelayCombo()->SelectItem(1);
  Sim.ClearRequests();
  // Once this cycle's first request goes out, these labels are reset to "pending". Their final
  // text must therefore come from reads later in the same pass.
  polltest::PostWhen([this] { return !Wire().empty(); },
                     [this] { PendingAll({"Label_BT_CtrlMode", "Label_PowerPro1", "Label_Subsidy_Mode"}); });
  // Polls until relay 2's enable read, the last request of the pass, has been seen.
  PollUntilSeen(3, 52754);
  std::vector<WireRequest> mine;
  // Keeps only requests that appear in some block's expected list other than relay 1's, so other
  // traffic drops out. Requests belonging only to relay 1 are left out of mine as well.
  for (const WireRequest& r : Wire())
    for (const BlockCase& c : AllBlocks())
      if (std::string(c.Name) != "relay 1" && std::find(c.Wire.begin(), c.Wire.end(), r) != c.Wire.end()) {
        mine.push_back(r);
        break;
      }
  // Pass order: Q8N, battery info, battery control, subsidy, loads 1 to 3, and then relay 2.
  const std::vector<WireRequest> expected{
      {1, 1, 24649, 1}, {1, 1, 24619, 1},  {1, 6, 832, kAccess}, {1, 4, 1128, 1},  {1, 4, 1046, 1},
      {1, 3, 48432, 2}, {1, 4, 1536, 19},  {1, 4, 1564, 4},      {1, 3, 25614, 2}, {1, 3, 25617, 5},
      {1, 3, 25627, 1}, {1, 3, 25635, 12}, {1, 3, 25632, 3},     {1, 6, 800, 32},  {1, 4, 1056, 5},
      {1, 6, 800, 33},  {1, 4, 1056, 5},   {1, 6, 800, 34},      {1, 4, 1056, 5},  {1, 3, 52750, 5},
      {1, 3, 52754, 7}};
  EXPECT_EQ(mine, expected);
  ExpectShown({{"Label_BT_CtrlMode", "Selfconsumption"}, {"Label_PowerPro1", "0: Disable"},
               {"Label_Subsidy_Mode", "ON"}, {"Label_BT_Power", "-100 W"}, {"Label_BT_Charge_T1Stop", "23:59"}},
              false);
  EXPECT_EQ(Colour("Label_PowerPro1"), vcl::clBlue);
  // 5 is relay 2's mask at 52760.
  EXPECT_EQ(F->RelayErrorMask, 5);
  // 230.2 V comes from page 33's window, showing load 2 took its own echo during the cycle.
  EXPECT_EQ(Caption("Label_Vload2"), "230.2 V");
}

}  // namespace
