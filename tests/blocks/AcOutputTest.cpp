// The AC output blocks on the real window against the test inverter: the decodings, the combined and
// the paged views, the inner tests of the totals, and whole poll passes through the open button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "blocks/AcOutput.h"
#include "blocks/OperatingStatus.h"
#include "blocks/PassTable.h"
#include "blocks/StatusAcSim.h"
#include "blocks/WindowSimFixture.h"
#include "profiles/Captions.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Menus.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;
using statusac::SetCoilAt;
using statusac::SetInputs;

// The three phase panels in R, S, T order, indexed by phase 0 to 2; a paged block reads only while
// its own entry is visible.
const char* const kAcGroups[] = {"Group_GetAC1", "Group_GetAC2", "Group_GetAC3"};

// Window tests of the AC output blocks against the simulated inverter; every test starts with the
// status and AC registers given to the simulator and the scaling fields reset, so the case tables
// only name what differs.
class AcOutput : public polltest::WindowSimTest {
 protected:
  // Defaults writes fields of the window, so it follows the base set-up and the register contents.
  void SetUp() override {
    WindowSimTest::SetUp();
    statusac::GiveStatusAndAc(Sim);
    Defaults();
  }
  // The scaling the case tables assume: voltage words in tenths (2301 shows "230.1 V"), currents
  // in hundredths (signed 0xFFFF shows "-0.01 A"), power words times 1, values unsigned, the
  // reactive sign flag clear and ShowAcMode 0, the combined four-wire view.
  void Defaults() {
    F->ScaleVoltage = 10;
    F->ScaleIac = 100;
    F->ScalePower = 1;
    F->SignedValues = 0;
    F->ReactiveSignFlag = 0;
    F->ShowAcMode = 0;
  }
  // Blocks are gated on their panels: with the panel hidden a block sends no request, so each test
  // opens exactly the panels whose reads it expects.
  void ShowGroup(const char* name, bool on = true) { F->Bind<vcl::TPanel>(name)->Visible = on; }
  // A new window as the program starts with: every value label reads "??" again.
  void FreshWindow() {
    // The port is closed and messages pumped before the old window is destroyed, and the global
    // form pointer is cleared before the new one is made; the new window's fields start over, so
    // the groups are hidden and the defaults applied again.
    F->Link.SerialPort.Close();
    vcl::Application->ProcessMessages();
    form_.reset();
    Form_Main = nullptr;
    F = MakeWindow();
    HideAllGroups();
    Defaults();
  }
  // The label name goes with each mismatch, so a failing pair in a long list is identified.
  void ExpectCaptions(const std::vector<std::pair<const char*, const char*>>& shown) {
    for (const auto& [label, text] : shown) EXPECT_EQ(Caption(label), text) << label;
  }
  // One page of the paged view: a function 6 write of the page number, then a function 4 read of
  // `count` words from the window.
  static std::vector<WireRequest> Paged(int page, int count) { return {{1, 6, 800, page}, {1, 4, 1056, count}}; }
  // A phase reads its grid page p (8 words) and then its output page 16 + p (7 words); phase 1,
  // for example, is pages 1 and 17, four requests in all.
  static std::vector<WireRequest> PagedPhase(int p) {
    std::vector<WireRequest> w = Paged(p, 8);
    for (const WireRequest& r : Paged(16 + p, 7)) w.push_back(r);
    return w;
  }
  // Concatenates in the order given, which is the order the pass sends the requests in.
  static std::vector<WireRequest> Join(std::initializer_list<std::vector<WireRequest>> parts) {
    std::vector<WireRequest> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  }
  // Polls through the open button until `requests` requests reached the inverter, then closes.
  void PollUntil(size_t requests) {
    // The close button is clicked from a posted check while the open click runs the poll, so the
    // checks after PollUntil see the finished poll. With no request expected there is nothing to
    // count, so the close comes after 30 pumps; the counter lives in a shared_ptr because the
    // check runs after this frame returns and every copy of the lambda must share one count.
    ReadyToOpen();
    auto* close = F->Bind<vcl::TSpeedButton>("ClosePort");
    if (requests == 0) {
      auto pumps = std::make_shared<int>(0);
      PostWhen([pumps] { return ++*pumps >= 30; }, [close] { close->Click(); });
    } else {
      PostWhen([this, requests] { return Sim.RequestCount() >= requests; }, [close] { close->Click(); });
    }
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  }
};

// ---- the decodings ----

TEST_F(AcOutput, DecodingsOfEveryBlock) {
  // One register write to the simulator; for a coil only the first word matters, nonzero meaning
  // ON.
  struct Regs {
    char Kind;  // 'i' input registers, 'h' holding registers, 'c' a coil
    int Register;
    std::vector<uint16_t> Words;
  };
  // The trailing fields take the fixture's defaults and are given by position: "total power, no
  // blank" with 1, 100, 10, 10 means signed values, the current and voltage scales unchanged and
  // ScalePower 10, so signed 0xFFFF is -1, times 10, "-10W".
  struct Case {
    const char* What;
    PassBlock Block;
    const char* Gate;
    std::vector<Regs> Set;
    const char* Label;
    const char* Text;
    // Some blocks decode signed whatever this says: the stand-alone current 0xFF9C shows "-1.00 A"
    // and Q 0x8000, that is -32768 times ScalePower 10, shows "Cap 327680 Var", both with it 0.
    uint8_t SignedValues = 0;
    int32_t ScaleIac = 100, ScaleVoltage = 10, ScalePower = 1, SignFlag = 0, AcMode = 0;
  };
  // Worked numbers: line to line with the coil ON and ShowAcMode 1 is the phase word times √3,
  // 230.0 × 1.732 = 398.4 V; L2-N is the first word minus the second, 2300 − 2310 = −10 in tenths
  // whatever the voltage scale, while L1-N is the second word scaled; the power limit 101 × 10 =
  // 1010 gets "1,010 W", 1000 gets no comma and 1000 × 1000 only one; time words {0, 1} are low
  // word first, 65536 seconds, 18:12:16 on the first day.
  const Case cases[] = {
      {"I signed", &ReadAC, "Group_GetAC1", {{'i', 49154, {0xFFFF}}}, "Label_IacR", "-0.01 A", 1},
      {"total of three signed", &ReadAC, "Group_GetAC1", {{'i', 49154, {0xFFFF, 0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF}}},
       "Label_TotalOutputCurrent", "-0.03A", 1},
      {"I unsigned", &ReadAC, "Group_GetAC2", {{'i', 49158, {0xFFFF}}}, "Label_IacS", "655.35 A"},
      {"total of three unsigned", &ReadAC, "Group_GetAC3", {{'i', 49154, {0xFFFF, 0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF}}},
       "Label_TotalOutputCurrent", "1966.05A"},
      {"total power, no blank", &ReadAC, "Group_GetAC1", {{'i', 49152, {0xFFFF}}}, "Label_TotalOutputPower", "-10W", 1, 100, 10,
       10},
      {"P unsigned", &ReadAC, "Group_GetAC1", {{'i', 49163, {0xFFFF}}}, "Label_PacT", "655350 W", 0, 100, 10, 10},
      {"V", &ReadAC, "Group_GetAC1", {{'i', 49153, {2301}}}, "Label_VacR_Grid", "230.1 V"},
      {"V scale 100", &ReadAC, "Group_GetAC1", {{'i', 49157, {23012}}}, "Label_VacS_Grid", "230.12 V", 0, 100, 100},
      {"F", &ReadAC, "Group_GetAC1", {{'i', 49164, {4999}}}, "Label_FacT", "49.99 Hz"},
      {"stand-alone current always signed", &ReadStandAlone3P, "Group_StandAlone3P", {{'i', 49168, {0xFF9C}}},
       "Label_UW_current", "-1.00 A"},
      {"stand-alone power always signed", &ReadStandAlone3P, "Group_StandAlone3P", {{'i', 49177, {0xFFF6}}},
       "Label_WO_power", "-100 W", 0, 100, 10, 10},
      {"L2-N below L1-N", &ReadLN_ST, "Group_LN_ST", {{'i', 3328, {2300, 2310}}}, "Label_OutL2_N", "-1.0 V"},
      {"L2-N ignores the voltage scale", &ReadLN_ST, "Group_LN_ST", {{'i', 3328, {2300, 2310}}}, "Label_OutL2_N", "-1.0 V",
       0, 100, 100},
      {"L1-N", &ReadLN_ST, "Group_LN_ST", {{'i', 3328, {2300, 2310}}}, "Label_OutL1_N", "23.10 V", 0, 100, 100},
      {"maximum line to line", &ReadMaxOutputValue, "Group_MaxOutputValue", {{'c', 24649, {1}}, {'i', 49215, {2300}}},
       "Label_MaxVac1", "398.4 V", 0, 100, 10, 1, 0, 1},
      {"maximum phase voltage", &ReadMaxOutputValue, "Group_MaxOutputValue", {{'c', 24649, {0}}, {'i', 49215, {2300}}},
       "Label_MaxVac1", "230.0 V"},
      {"maximum current", &ReadMaxOutputValue, "Group_MaxOutputValue", {{'i', 49224, {0xFFFF}}}, "Label_MaxIac3", "-0.01 A",
       1},
      {"Q negative, Ind+", &ReadTotalPower, "Group_TotalPower", {{'i', 49248, {0xFA24}}}, "Label_Q_Sum", "Cap 1500 Var"},
      {"Q negative, Ind-", &ReadTotalPower, "Group_TotalPower", {{'i', 49248, {0xFA24}}}, "Label_Q_Sum", "Ind 1500 Var", 0,
       100, 10, 1, 1},
      {"Q zero is positive", &ReadTotalPower, "Group_TotalPower", {{'i', 49248, {0}}}, "Label_Q_Sum", "Ind 0 Var"},
      {"Q scaled, signed whatever SignedValues", &ReadTotalPower, "Group_TotalPower", {{'i', 49248, {0x8000}}},
       "Label_Q_Sum", "Cap 327680 Var", 0, 100, 10, 10},
      {"PF negative", &ReadTotalPower, "Group_TotalPower", {{'i', 49249, {0xFFA1}}}, "Label_PowerFactor", "Cap 0.95"},
      {"PF positive, Ind-", &ReadTotalPower, "Group_TotalPower", {{'i', 49249, {95}}}, "Label_PowerFactor", "Cap 0.95", 0,
       100, 10, 1, 1},
      {"input power", &ReadTotalPower, "Group_TotalPower", {{'i', 45056, {0xFFFF}}}, "Label_TotalInputPower", "-1 W", 1},
      {"power limit, one comma", &ReadStatus, "Group_Status", {{'h', 33595, {101}}}, "Label_MaxPower", "1,010 W", 0, 100, 10,
       10},
      {"power limit 1000 has none", &ReadStatus, "Group_Status", {{'h', 33595, {100}}}, "Label_MaxPower", "1000 W", 0, 100,
       10, 10},
      {"power limit, no second comma", &ReadStatus, "Group_Status", {{'h', 33595, {1000}}}, "Label_MaxPower", "1000,000 W",
       0, 100, 10, 1000},
      {"time, low word first", &ReadMaxMinFreqRecord, "Group_MaxMinFreqRecord", {{'i', 49304, {0, 1}}},
       "Label_MaxFreqOccurTime", "1970/01/01 18:12:16"},
      {"time zero", &ReadMaxMinFreqRecord, "Group_MaxMinFreqRecord", {{'i', 49306, {0, 0}}}, "Label_MinFreqOccurTime", ""},
      {"time all ones", &ReadMaxMinFreqRecord, "Group_MaxMinFreqRecord", {{'i', 49304, {0xFFFF, 0xFFFF}}},
       "Label_MaxFreqOccurTime", ""},
      {"frequency record", &ReadMaxMinFreqRecord, "Group_MaxMinFreqRecord", {{'i', 49227, {6000, 4750}}},
       "Label_MinFreqOccur", "47.50 Hz"},
  };
  // The link is opened without a poll, so each block can be called directly and its requests read
  // back.
  OpenLinkDirect();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // The registers are given afresh for every case, so a value an earlier case wrote cannot leak
    // into the next.
    statusac::GiveStatusAndAc(Sim);
    // Any kind but 'c' or 'h' goes to the input registers.
    for (const Regs& r : c.Set) {
      if (r.Kind == 'c') SetCoilAt(Sim, r.Register, r.Words[0] != 0);
      else if (r.Kind == 'h') statusac::SetHoldings(Sim, r.Register, r.Words);
      else SetInputs(Sim, r.Register, r.Words);
    }
    // Every other panel is hidden because visibility changes what a block reads: the total power
    // block, for one, skips its totals while DC 1 or Output 1 shows.
    HideAllGroups();
    ShowGroup(c.Gate);
    F->SignedValues = c.SignedValues;
    F->ScaleIac = c.ScaleIac;
    F->ScaleVoltage = c.ScaleVoltage;
    F->ScalePower = c.ScalePower;
    F->ReactiveSignFlag = c.SignFlag;
    F->ShowAcMode = c.AcMode;
    // Without this a block that writes nothing would pass against a caption left by an earlier
    // case.
    F->Bind<vcl::TLabel>(c.Label)->Caption = "before";
    // Every block here returns 0, invalid replies included, so the captions alone show what it
    // did.
    ASSERT_EQ(c.Block(F->Context, 0), 0);
    EXPECT_EQ(Caption(c.Label), c.Text);
  }
}

// The three currents are added as shown, in 32 bits: a total beyond 16 bits is not cut short.
TEST_F(AcOutput, TotalOutputCurrentIsTheSumAsShown) {
  struct Case {
    uint8_t SignedValues;
    uint16_t R, S, T;
    const char* Total;
  };
  // Signed 0xFFFF three times is -3, "-0.03A"; unsigned 3 × 65535 = 196605, "1966.05A", past 16
  // bits; 100 and 0xFF9C (-100) cancel; 20000 + 20000 = 40000 stays positive with signed values; 3
  // × -32768 = -98304, "-983.04A".
  const Case cases[] = {
      {1, 0xFFFF, 0xFFFF, 0xFFFF, "-0.03A"}, {0, 0xFFFF, 0xFFFF, 0xFFFF, "1966.05A"},
      {1, 100, 0xFF9C, 0, "0.00A"},          {1, 20000, 20000, 0, "400.00A"},
      {1, 0x8000, 0x8000, 0x8000, "-983.04A"}, {0, 20000, 20000, 0, "400.00A"},
  };
  OpenLinkDirect();
  ShowGroup("Group_GetAC1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Total);
    // The three currents sit four words apart from 49154 (R, S, T), the words between them left
    // zero.
    SetInputs(Sim, 49154, {c.R, 0, 0, 0, c.S, 0, 0, 0, c.T});
    F->SignedValues = c.SignedValues;
    ASSERT_EQ(ReadAC(F->Context, 0), 0);
    EXPECT_EQ(Caption("Label_TotalOutputCurrent"), c.Total);
  }
}

// ---- the combined view ----

TEST_F(AcOutput, CombinedViewFollowsTheTerminalWiring) {
  OpenLinkDirect();
  ShowGroup("Group_GetAC3");  // only the last gate open: the block runs in full
  // The engineer labels are shown first, so the test can see the combined view hide them.
  ApplyVoltageLabels(*F, 2);  // engineer labels shown by an earlier choice
  ASSERT_TRUE(Shown("Label_VacR_Out"));

  // Coil ON is the three-wire terminal: the block switches ShowAcMode to 1, sets the L-L captions
  // and takes the voltages from the line-to-line words.
  SetCoilAt(Sim, 24649, true);
  ASSERT_EQ(ReadAC(F->Context, 0), 0);
  // One coil read and one 30-word window from 49152 serve all three phases and the totals.
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 1, 24649, 1}, {1, 4, 49152, 30}}));
  EXPECT_EQ(Panel(2), "Output...");
  EXPECT_EQ(F->ShowAcMode, 1);
  ExpectCaptions({{"Label19", "Voltage(L-L)"}, {"Label153", "Voltage(L-L)"}, {"Label54", "Voltage(L-L)"},
                  {"Label_VacR_Grid", "399.0 V"}, {"Label_VacS_Grid", "399.1 V"}, {"Label_VacT_Grid", "399.2 V"},
                  {"Label_IacR", "12.34 A"}, {"Label_PacS", "1001 W"}, {"Label_FacT", "49.99 Hz"},
                  {"Label_TotalOutputPower", "3000W"}, {"Label_TotalOutputCurrent", "37.05A"}});
  EXPECT_FALSE(Shown("Label_VacR_Out"));
  EXPECT_FALSE(Shown("Label244"));

  // Coil OFF returns to four-wire: mode 0, L-N captions and the phase words.
  SetCoilAt(Sim, 24649, false);
  ASSERT_EQ(ReadAC(F->Context, 0), 0);
  EXPECT_EQ(F->ShowAcMode, 0);
  ExpectCaptions({{"Label19", "Voltage(L-N)"}, {"Label_VacR_Grid", "230.1 V"}, {"Label_VacS_Grid", "230.2 V"},
                  {"Label_VacT_Grid", "230.3 V"}});

  // An invalid coil read keeps the view and the captions; an invalid window ends the block.
  ApplyVoltageLabels(*F, -1);
  // Only function 1, the coil read, gets the exception; the window read still succeeds.
  sim::Fault ex = sim::Fault::Of(sim::FaultKind::Exception, 2);
  ex.Function = 1;
  Sim.PushFault(ex);
  // With the wiring unknown the block keeps ShowAcMode 1, so the voltages come from the three-wire
  // words though 49153 now holds 2400, and the captions stay as set.
  F->ShowAcMode = 1;
  SetInputs(Sim, 49153, {2400});
  ASSERT_EQ(ReadAC(F->Context, 0), 0);
  EXPECT_EQ(F->ShowAcMode, 1);
  EXPECT_EQ(Caption("Label19"), "Voltage");
  EXPECT_EQ(Caption("Label_VacR_Grid"), "399.0 V");  // three-wire view: words 27-29
  // Now the coil read succeeds and reads OFF, so ShowAcMode becomes 0 before the failing window
  // read ends the block, and every value label keeps the last valid text.
  ex.Function = 4;
  Sim.PushFault(ex);
  ASSERT_EQ(ReadAC(F->Context, 0), 0);
  EXPECT_EQ(F->ShowAcMode, 0);
  EXPECT_EQ(Caption("Label_VacR_Grid"), "399.0 V");
  EXPECT_EQ(Caption("Label_IacR"), "12.34 A");
}

// ---- the paged view ----

TEST_F(AcOutput, PagedPhaseFillsGridAndOutputSide) {
  OpenLinkDirect();
  struct Case {
    PassBlock Block;
    int Phase;
    const char* Status;
    std::vector<std::pair<const char*, const char*>> Shown;
  };
  const Case cases[] = {
      {&ReadAC1, 0, "AC_1...",
       {{"Label_VacR_Grid", "230.0 V"}, {"Label_IacR", "10.00 A"}, {"Label_PacR", "2000 W"}, {"Label_FacR", "50.00 Hz"},
        {"Label_VacR_GridRed", "231.0 V"}, {"Label_FacR_Red", "49.90 Hz"}, {"Label_VacR_Out", "232.0 V"},
        {"Label_VacR_OutRed", "233.0 V"}}},
      {&ReadAC2, 1, "AC_2...",
       {{"Label_VacS_Grid", "230.1 V"}, {"Label_IacS", "10.01 A"}, {"Label_PacS", "2001 W"}, {"Label_FacS", "50.01 Hz"},
        {"Label_VacS_GridRed", "231.1 V"}, {"Label_FacS_Red", "49.91 Hz"}, {"Label_VacS_Out", "232.1 V"},
        {"Label_VacS_OutRed", "233.1 V"}}},
      {&ReadAC3, 2, "AC_3...",
       {{"Label_VacT_Grid", "230.2 V"}, {"Label_IacT", "10.02 A"}, {"Label_PacT", "2002 W"}, {"Label_FacT", "50.02 Hz"},
        {"Label_VacT_GridRed", "231.2 V"}, {"Label_FacT_Red", "49.92 Hz"}, {"Label_VacT_Out", "232.2 V"},
        {"Label_VacT_OutRed", "233.2 V"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Status);
    HideAllGroups();
    // Another phase's panel does not open this block's gate.
    ShowGroup(kAcGroups[(c.Phase + 1) % 3]);
    // Cleared so the count proves the other phase's panel sent nothing.
    Sim.ClearRequests();
    ASSERT_EQ(c.Block(F->Context, 0), 0);
    EXPECT_EQ(Sim.RequestCount(), 0u);
    ShowGroup(kAcGroups[c.Phase]);
    // ShowAcMode 2 is the engineer view, which reads both the grid and the output pages.
    F->ShowAcMode = 2;
    ASSERT_EQ(c.Block(F->Context, 0), 0);
    EXPECT_EQ(Wire(), PagedPhase(c.Phase));
    EXPECT_EQ(Panel(2), c.Status);
    ExpectCaptions(c.Shown);
    EXPECT_EQ(F->ShowAcMode, 2);
    // The paged block leaves the output total as the window held it from its start.
    EXPECT_EQ(Caption("Label_TotalOutputPower"), "??");
  }
}

TEST_F(AcOutput, PageEchoDecidesWhatIsShown) {
  OpenLinkDirect();
  ShowGroup("Group_GetAC1");
  struct Case {
    const char* What;
    uint16_t Page, Echo;
    const char* Grid;     // Label_VacR_Grid afterwards
    const char* GridRed;  // Label_VacR_GridRed
    const char* Out;      // Label_VacR_Out
  };
  // Page 0 echoed as 1 skips page 0's grid, current, power, frequency and red labels, yet page 16
  // is still asked and its output labels show; 0x0100 has low byte 0 and matches page 0; a wrong
  // echo on page 16 drops only the output side.
  const Case cases[] = {
      {"another page's echo on page 0: page 16 is still read", 0, 1, "before", "before", "232.0 V"},
      {"only the low byte is compared", 0, 0x0100, "230.0 V", "231.0 V", "232.0 V"},
      {"a wrong echo on page 16", 16, 17, "230.0 V", "231.0 V", "before"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    for (const char* l : {"Label_VacR_Grid", "Label_IacR", "Label_PacR", "Label_FacR", "Label_VacR_GridRed",
                          "Label_FacR_Red", "Label_VacR_Out", "Label_VacR_OutRed"})
      F->Bind<vcl::TLabel>(l)->Caption = "before";
    Sim.ScriptWrongEcho(1, statusac::kPageSelector, c.Page, statusac::kPageWindow, c.Echo);
    Sim.ClearRequests();
    ASSERT_EQ(ReadAC1(F->Context, 0), 0);
    // Whatever the echo, all four requests of phase 0 go out.
    EXPECT_EQ(Wire(), PagedPhase(0));
    EXPECT_EQ(Caption("Label_VacR_Grid"), c.Grid);
    EXPECT_EQ(Caption("Label_FacR"), std::string(c.Grid) == "before" ? "before" : "50.00 Hz");
    EXPECT_EQ(Caption("Label_VacR_GridRed"), c.GridRed);
    EXPECT_EQ(Caption("Label_VacR_Out"), c.Out);
    EXPECT_EQ(Caption("Label_VacR_OutRed"), std::string(c.Out) == "before" ? "before" : "233.0 V");
  }
}

// ---- the other blocks ----

TEST_F(AcOutput, StandAloneLineVoltagesAndFrequencyRecord) {
  OpenLinkDirect();
  for (const char* g : {"Group_StandAlone3P", "Group_LN_ST", "Group_MaxMinFreqRecord"}) ShowGroup(g);
  ASSERT_EQ(ReadStandAlone3P(F->Context, 0), 0);
  ASSERT_EQ(ReadLN_ST(F->Context, 0), 0);
  EXPECT_EQ(Panel(2), "LN&&ST...");
  ASSERT_EQ(ReadMaxMinFreqRecord(F->Context, 0), 0);
  // The stand-alone block reads 16 words from 49167, the line block 6 from 3328, the record block
  // the two frequencies and then the two times.
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 49167, 16}, {1, 4, 3328, 6}, {1, 4, 49227, 2}, {1, 4, 49304, 4}}));
  ExpectCaptions({{"Label_UW_voltage", "230.0 V"}, {"Label_UW_current", "-1.00 A"}, {"Label_UW_Power", "-10 W"},
                  {"Label_UW_frequency", "50.00 Hz"}, {"Label_UO_voltage", "115.0 V"}, {"Label_UO_current", "1.00 A"},
                  {"Label_UO_power", "50 W"}, {"Label_UO_frequency", "50.01 Hz"}, {"Label_WO_voltage", "115.1 V"},
                  {"Label_WO_current", "1.01 A"}, {"Label_WO_power", "51 W"}, {"Label_WO_frequency", "50.02 Hz"},
                  {"Label_OutL1_N", "230.0 V"}, {"Label_OutL2_N", "170.0 V"}, {"Label_Out_ST", "399.5 V"},
                  {"Label_MaxFreqOccur", "50.12 Hz"}, {"Label_MinFreqOccur", "49.88 Hz"},
                  {"Label_MaxFreqOccurTime", "2023/11/14 22:13:20"}, {"Label_MinFreqOccurTime", "1970/01/01 18:12:16"}});

  // Invalid replies: the stand-alone and line windows end their blocks, the first frequency read is
  // skipped and the times are still read.
  statusac::GiveStatusAndAc(Sim);
  SetInputs(Sim, 49227, {1, 2});
  SetInputs(Sim, 49304, {0, 2, 0, 2});
  // The three exceptions take the next three requests: the stand-alone window, the line window and
  // the first frequency read, so the registers written here never show; the time read, fourth,
  // gets {0, 2, 0, 2}, low word first 131072 seconds, 1970/01/02 12:24:32.
  Sim.PushFault(sim::Fault::Of(sim::FaultKind::Exception, 2).Repeat(3));
  SetInputs(Sim, 49167, {1});
  SetInputs(Sim, 3328, {0, 1});
  ASSERT_EQ(ReadStandAlone3P(F->Context, 0), 0);
  ASSERT_EQ(ReadLN_ST(F->Context, 0), 0);
  ASSERT_EQ(ReadMaxMinFreqRecord(F->Context, 0), 0);
  ExpectCaptions({{"Label_UW_voltage", "230.0 V"}, {"Label_UW_current", "-1.00 A"}, {"Label_OutL2_N", "170.0 V"},
                  {"Label_MaxFreqOccur", "50.12 Hz"}, {"Label_MaxFreqOccurTime", "1970/01/02 12:24:32"}});
}

TEST_F(AcOutput, TotalPowerReadsTheTotalsOnlyWhereTheirPanelsAreHidden) {
  OpenLinkDirect();
  struct Case {
    bool Dc1, Ac1;
    std::vector<WireRequest> Wire;
    const char* InputCurrent;
    const char* OutputCurrent;
  };
  // A visible DC 1 drops the input power read at 45056 and leaves the input current alone, a
  // hidden one reads the power and empties the current; Output 1 does the same for 49152 and the
  // output current; reactive power at 49248 is read in every case.
  const Case cases[] = {
      {false, false, {{1, 4, 45056, 1}, {1, 4, 49152, 1}, {1, 4, 49248, 2}}, "", ""},
      {true, false, {{1, 4, 49152, 1}, {1, 4, 49248, 2}}, "kept", ""},
      {false, true, {{1, 4, 45056, 1}, {1, 4, 49248, 2}}, "", "kept"},
      {true, true, {{1, 4, 49248, 2}}, "kept", "kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Dc1 << c.Ac1);
    HideAllGroups();
    ShowGroup("Group_TotalPower");
    ShowGroup("Group_GetDC1", c.Dc1);
    ShowGroup("Group_GetAC1", c.Ac1);
    for (const char* l : {"Label_TotalInputPower", "Label_TotalInputCurrent", "Label_TotalOutputPower",
                          "Label_TotalOutputCurrent"})
      F->Bind<vcl::TLabel>(l)->Caption = "kept";
    Sim.ClearRequests();
    ASSERT_EQ(ReadTotalPower(F->Context, 0), 0);
    EXPECT_EQ(Wire(), c.Wire);
    EXPECT_EQ(Panel(2), "Total Pow...");
    EXPECT_EQ(Caption("Label_TotalInputPower"), c.Dc1 ? "kept" : "5000 W");
    EXPECT_EQ(Caption("Label_TotalOutputPower"), c.Ac1 ? "kept" : "3000 W");
    EXPECT_EQ(Caption("Label_TotalInputCurrent"), c.InputCurrent);
    EXPECT_EQ(Caption("Label_TotalOutputCurrent"), c.OutputCurrent);
    EXPECT_EQ(Caption("Label_Q_Sum"), "Cap 1500 Var");
    EXPECT_EQ(Caption("Label_PowerFactor"), "Cap 0.95");
  }

  // The output reply invalid: its power text stays, its current is emptied all the same; an invalid
  // reactive reply leaves Q and PF.
  HideAllGroups();
  ShowGroup("Group_TotalPower");
  ShowGroup("Group_GetDC1");
  F->Bind<vcl::TLabel>("Label_TotalOutputPower")->Caption = "kept";
  F->Bind<vcl::TLabel>("Label_TotalOutputCurrent")->Caption = "kept";
  // 100 and 90 would show as new Q and PF if read; the two exceptions take both requests of this
  // pass, the output power and the reactive pair.
  SetInputs(Sim, 49248, {100, 90});
  Sim.PushFault(sim::Fault::Of(sim::FaultKind::Exception, 2).Repeat(2));
  ASSERT_EQ(ReadTotalPower(F->Context, 0), 0);
  ExpectCaptions({{"Label_TotalOutputPower", "kept"}, {"Label_TotalOutputCurrent", ""}, {"Label_Q_Sum", "Cap 1500 Var"},
                  {"Label_PowerFactor", "Cap 0.95"}});
}

// The paged views write no output totals of their own: the total power block reads them, current
// included, from the first pass of a fresh window, whether Output 1 shows or not. The combined views
// keep their reads: the phase block's totals while Output 1 shows, else the power alone.
TEST_F(AcOutput, OutputTotalsOfEveryViewFromAFreshWindow) {
  struct Case {
    const char* What;
    int32_t Mode;
    bool Ac1;
    std::vector<WireRequest> Pass;
    const char* Power;
    const char* Current;
  };
  // The total power block reads 11 words from 49152 in the paged views, power and current; in the
  // combined views with Output 1 hidden it reads the power word alone.
  const std::vector<WireRequest> input{{1, 4, 45056, 1}}, reactive{{1, 4, 49248, 2}};
  const std::vector<WireRequest> totals{{1, 4, 49152, 11}}, powerAlone{{1, 4, 49152, 1}};
  const std::vector<WireRequest> combined{{1, 1, 24649, 1}, {1, 4, 49152, 30}};
  // The format tells which block wrote: the phase block writes "3000W" with no space, the total
  // power block "3000 W"; the paged phase pages always precede the totals in the pass.
  const Case cases[] = {
      {"engineer", 2, true, Join({PagedPhase(0), input, totals, reactive}), "3000 W", "37.05 A"},
      {"engineer, output 1 hidden", 2, false, Join({input, totals, reactive}), "3000 W", "37.05 A"},
      {"single phase", 3, true, Join({PagedPhase(0), input, totals, reactive}), "3000 W", "37.05 A"},
      {"single phase, output 1 hidden", 3, false, Join({input, totals, reactive}), "3000 W", "37.05 A"},
      {"combined, four-wire", 0, true, Join({combined, input, reactive}), "3000W", "37.05A"},
      {"combined, three-wire", 1, true, Join({combined, input, reactive}), "3000W", "37.05A"},
      {"combined, output 1 hidden", 0, false, Join({input, powerAlone, reactive}), "3000 W", ""},
      {"combined three-wire, output 1 hidden", 1, false, Join({input, powerAlone, reactive}), "3000 W", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    FreshWindow();
    ASSERT_EQ(Caption("Label_TotalOutputPower"), "??");
    ASSERT_EQ(Caption("Label_TotalOutputCurrent"), "??");
    ShowGroup("Group_TotalPower");
    ShowGroup("Group_GetAC1", c.Ac1);
    F->ShowAcMode = c.Mode;
    Sim.ClearRequests();
    // The poll closes after exactly one pass's requests.
    PollUntil(c.Pass.size());
    EXPECT_EQ(Wire(), c.Pass);
    EXPECT_EQ(Caption("Label_TotalOutputPower"), c.Power);
    EXPECT_EQ(Caption("Label_TotalOutputCurrent"), c.Current);
  }

  // In the paged view an invalid reply leaves both totals as the last valid read showed them.
  F->ShowAcMode = 2;
  ShowGroup("Group_GetDC1");
  OpenLinkDirect();
  ASSERT_EQ(ReadTotalPower(F->Context, 0), 0);
  ExpectCaptions({{"Label_TotalOutputPower", "3000 W"}, {"Label_TotalOutputCurrent", "37.05 A"}});
  SetInputs(Sim, 49152, {4000});
  // One exception takes the totals read, so 4000 never shows and both totals keep the valid pass's
  // text.
  Sim.PushFault(sim::Fault::Of(sim::FaultKind::Exception, 2));
  Sim.ClearRequests();
  ASSERT_EQ(ReadTotalPower(F->Context, 0), 0);
  EXPECT_EQ(Wire(), Join({totals, reactive}));
  ExpectCaptions({{"Label_TotalOutputPower", "3000 W"}, {"Label_TotalOutputCurrent", "37.05 A"}});
}

// The maxima follow this pass's wiring; only the combined view takes the wiring into ShowAcMode,
// so a visible maximum group never drops the engineer or single-phase view.
TEST_F(AcOutput, MaximaFollowTheWiringAndLeaveThePagedViews) {
  OpenLinkDirect();
  ShowGroup("Group_MaxOutputValue");
  struct Case {
    int32_t ModeBefore;
    int Coil;  // 1 ON, 0 OFF, -1 invalid reply
    int32_t ModeAfter;
    const char* Vac1;
  };
  // The line-to-line maximum is the phase maximum times √3: 250.0 × 1.732 = 433.0 V, 252.0 × 1.732
  // = 436.5 V. A valid coil decides the decoding; an invalid one leaves it to ShowAcMode being 1.
  // Only modes 0 and 1 follow the coil; 2, 3 and 4 are kept.
  const Case cases[] = {
      {0, 1, 1, "433.0 V"}, {1, 0, 0, "250.0 V"},  {1, -1, 1, "433.0 V"}, {0, -1, 0, "250.0 V"},
      {2, 1, 2, "433.0 V"}, {2, 0, 2, "250.0 V"},  {2, -1, 2, "250.0 V"}, {3, 1, 3, "433.0 V"},
      {3, 0, 3, "250.0 V"}, {4, 1, 4, "433.0 V"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.ModeBefore << " coil " << c.Coil);
    F->ShowAcMode = c.ModeBefore;
    // For the invalid case the coil is also OFF, so a three-wire result can only come from
    // ShowAcMode.
    SetCoilAt(Sim, 24649, c.Coil == 1);
    if (c.Coil < 0) {
      sim::Fault ex = sim::Fault::Of(sim::FaultKind::Exception, 2);
      ex.Function = 1;
      Sim.PushFault(ex);
    }
    Sim.ClearRequests();
    ASSERT_EQ(ReadMaxOutputValue(F->Context, 0), 0);
    // The coil is read in every case, the invalid one too.
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 1, 24649, 1}, {1, 4, 49215, 12}}));
    EXPECT_EQ(F->ShowAcMode, c.ModeAfter);
    EXPECT_EQ(Caption("Label_MaxVac1"), c.Vac1);
    EXPECT_EQ(Caption("Label_MaxVac3"), std::string(c.Vac1) == "433.0 V" ? "436.5 V" : "252.0 V");
    ExpectCaptions({{"Label_MaxIac2", "20.10 A"}, {"Label_MaxPac3", "3020 W"}, {"Label_MaxFac1", "51.00 Hz"}});
    EXPECT_EQ(Caption("Label19"), "Voltage");  // the captions are never changed here
  }

  // The maximum reply invalid: no maximum label changes, in the three-wire view too.
  F->ShowAcMode = 1;
  SetCoilAt(Sim, 24649, true);
  F->Bind<vcl::TLabel>("Label_MaxVac1")->Caption = "kept";
  sim::Fault ex = sim::Fault::Of(sim::FaultKind::Exception, 2);
  ex.Function = 4;
  Sim.PushFault(ex);
  ASSERT_EQ(ReadMaxOutputValue(F->Context, 0), 0);
  EXPECT_EQ(Caption("Label_MaxVac1"), "kept");
}

// ---- whole passes through the open button ----

TEST_F(AcOutput, EachViewSendsItsRequestsPassAfterPass) {
  struct Case {
    const char* What;
    int32_t Mode;
    std::vector<const char*> Visible;
    std::vector<WireRequest> Pass;
  };
  const std::vector<WireRequest> combined{{1, 1, 24649, 1}, {1, 4, 49152, 30}};
  // The combined read goes once per pass whichever of the three panels show; the engineer view
  // pages each visible phase; single phase pages only phase R with all panels visible; mode 4 and
  // hidden panels send nothing, so PollUntil(0) ends after its pumps.
  const Case cases[] = {
      {"engineer", 2, {"Group_GetAC1", "Group_GetAC2", "Group_GetAC3"},
       Join({PagedPhase(0), PagedPhase(1), PagedPhase(2)})},
      {"engineer without phase S", 2, {"Group_GetAC1", "Group_GetAC3"}, Join({PagedPhase(0), PagedPhase(2)})},
      {"single phase", 3, {"Group_GetAC1", "Group_GetAC2", "Group_GetAC3"}, PagedPhase(0)},
      {"combined, four-wire", 0, {"Group_GetAC1", "Group_GetAC2", "Group_GetAC3"}, combined},
      {"combined, three-wire", 1, {"Group_GetAC2"}, combined},
      {"no AC view", 4, {"Group_GetAC1", "Group_GetAC2", "Group_GetAC3"}, {}},
      {"hidden panels, combined", 0, {}, {}},
      {"hidden panels, engineer", 2, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    HideAllGroups();
    for (const char* g : c.Visible) ShowGroup(g);
    F->ShowAcMode = c.Mode;
    Sim.ClearRequests();
    // Twice the pass's requests checks that the pass repeats unchanged.
    PollUntil(2 * c.Pass.size());
    EXPECT_EQ(Wire(), Join({c.Pass, c.Pass}));
    EXPECT_EQ(F->ShowAcMode, c.Mode == 1 ? 0 : c.Mode);  // the terminal is four-wire
  }
}

TEST_F(AcOutput, WiringChangeShowsOnTheNextPass) {
  ShowGroup("Group_GetAC1");
  ApplyVoltageLabels(*F, 2);
  // ON for the first pass only; the posted step below turns it OFF.
  SetCoilAt(Sim, 24649, true);
  std::vector<std::string> afterFirst;
  int modeAfterFirst = -1;
  bool engineerShown = true;
  // The coil turns OFF after the first pass read it; the first pass's texts are taken before the
  // second pass decodes anything.
  PostWhen([this] { return Sim.RequestCount() >= 2; }, [this] { SetCoilAt(Sim, 24649, false); });
  PostWhen([this] { return Sim.RequestCount() >= 3; }, [&] {
    for (const char* l : {"Label19", "Label153", "Label54", "Label_VacR_Grid", "Label_VacS_Grid", "Label_VacT_Grid"})
      afterFirst.push_back(Caption(l));
    modeAfterFirst = F->ShowAcMode;
    engineerShown = Shown("Label_VacR_Out");
  });
  // Four requests are two passes of the combined view.
  PollUntil(4);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 1, 24649, 1}, {1, 4, 49152, 30}, {1, 1, 24649, 1}, {1, 4, 49152, 30}}));
  EXPECT_EQ(afterFirst, (std::vector<std::string>{"Voltage(L-L)", "Voltage(L-L)", "Voltage(L-L)", "399.0 V", "399.1 V",
                                                  "399.2 V"}));
  EXPECT_EQ(modeAfterFirst, 1);
  EXPECT_FALSE(engineerShown);
  ExpectCaptions({{"Label19", "Voltage(L-N)"}, {"Label153", "Voltage(L-N)"}, {"Label54", "Voltage(L-N)"},
                  {"Label_VacR_Grid", "230.1 V"}, {"Label_VacS_Grid", "230.2 V"}, {"Label_VacT_Grid", "230.3 V"}});
  // The second pass read the coil OFF and went back to mode 0 and the L-N captions.
  EXPECT_EQ(F->ShowAcMode, 0);
}

TEST_F(AcOutput, WrongPageEchoInAPollKeepsPhaseRAndReadsPage16) {
  ShowGroup("Group_GetAC1");
  // Single phase pages phase R only.
  F->ShowAcMode = 3;
  Sim.ScriptWrongEcho(1, statusac::kPageSelector, 0, statusac::kPageWindow, 2);
  // Four requests are one pass.
  PollUntil(4);
  EXPECT_EQ(Wire(), PagedPhase(0));
  for (const char* l : {"Label_VacR_Grid", "Label_IacR", "Label_PacR", "Label_FacR", "Label_VacR_GridRed", "Label_FacR_Red"})
    EXPECT_EQ(Caption(l), "??") << l;
  ExpectCaptions({{"Label_VacR_Out", "232.0 V"}, {"Label_VacR_OutRed", "233.0 V"}});
}

// With the maximum group visible the engineer view stays the engineer view from pass to pass.
TEST_F(AcOutput, EngineerViewSurvivesTheMaximumGroup) {
  ShowGroup("Group_GetAC1");
  ShowGroup("Group_MaxOutputValue");
  F->ShowAcMode = 2;
  SetCoilAt(Sim, 24649, true);
  // Twelve requests are two passes of six: phase R's four paged requests and the maximum block's
  // coil and window.
  PollUntil(12);
  const std::vector<WireRequest> pass = Join({PagedPhase(0), {{1, 1, 24649, 1}, {1, 4, 49215, 12}}});
  EXPECT_EQ(Wire(), Join({pass, pass}));
  // The coil read ON leaves the view alone, yet the maximum takes the line-to-line decoding, 433.0
  // V.
  EXPECT_EQ(F->ShowAcMode, 2);
  EXPECT_EQ(Caption("Label_MaxVac1"), "433.0 V");
  EXPECT_EQ(Caption("Label_VacR_Out"), "232.0 V");
}

// The views chosen as a user does, from the monitor page's popup menu, then polled.
TEST_F(AcOutput, PopupViewItemsChooseWhatThePassReads) {
  F->DesignMode = 1;
  auto* menu = F->Bind<vcl::TPopupMenu>("ScrollPopMenu");
  // A missing tag fails the case and yields null, which the assertion below stops on before any
  // click.
  auto item = [menu](int tag) {
    vcl::TMenuItem* found = menu->Items()->FindByTag(tag);
    EXPECT_NE(found, nullptr) << tag;
    return found;
  };
  for (const char* g : kAcGroups) ShowGroup(g);
  struct Case {
    int Tag;
    const char* Caption;  // of Label19 after the pass
    bool Engineer;        // the engineer labels shown
    std::vector<WireRequest> Pass;
  };
  // Tag 1032 gives the engineer view, all three phases paged; 1038 single phase, phase R only,
  // captioned "Voltage"; 1030 the combined view, read with the coil OFF, so its caption is L-N.
  const Case cases[] = {
      {1032, "Voltage(L-N)", true, Join({PagedPhase(0), PagedPhase(1), PagedPhase(2)})},
      {1038, "Voltage", false, PagedPhase(0)},
      {1030, "Voltage(L-N)", false, {{1, 1, 24649, 1}, {1, 4, 49152, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Tag);
    ASSERT_NE(item(c.Tag), nullptr);
    item(c.Tag)->Click();
    Sim.ClearRequests();
    PollUntil(c.Pass.size());
    EXPECT_EQ(Wire(), c.Pass);
    EXPECT_EQ(Caption("Label19"), c.Caption);
    EXPECT_EQ(Shown("Label_VacS_OutRed"), c.Engineer);
    EXPECT_EQ(Shown("Label227"), c.Engineer);
  }
  // Phase T's output label keeps the engineer pass's text through the later views, which do not
  // read it.
  EXPECT_EQ(Caption("Label_VacT_Out"), "232.2 V");
}

TEST_F(AcOutput, OnePassOfEveryGroupInPassOrder) {
  for (const char* g : {"Group_Status", "Group_GetAC1", "Group_GetAC2", "Group_GetAC3", "Group_TotalPower",
                        "Group_StandAlone3P", "Group_LN_ST", "Group_MaxOutputValue", "Group_MaxMinFreqRecord"})
    ShowGroup(g);
  // Every power word is multiplied by 10: 3000 becomes "30000W", 101 in the limit "1,010 W".
  F->ScalePower = 10;
  PollUntil(16);
  // The order is the pass's, not the list's: the status group's reads follow the frequency record,
  // the coil at 24649 is read twice, by the phase block and the maximum block, and the total power
  // block skips the output power since Output 1 shows.
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 1, 24649, 1},   {1, 4, 49152, 30}, {1, 4, 3328, 6},
                                              {1, 4, 45056, 1},   {1, 4, 49248, 2},  {1, 4, 49227, 2},
                                              {1, 4, 49304, 4},   {1, 1, 24576, 1},  {1, 4, 1048, 2},
                                              {1, 3, 825, 5},     {1, 3, 33595, 1},  {1, 3, 25411, 1},
                                              {1, 3, 48384, 1},   {1, 4, 49167, 16}, {1, 1, 24649, 1},
                                              {1, 4, 49215, 12}}));
  // The output totals have no space, so the phase block wrote them; the input current is emptied
  // because DC 1 is hidden.
  ExpectCaptions({{"Label_InvStatus", "On Grid(2)"},        {"Label_MaxPower", "1,010 W"},
                  {"Label_TotalOutputPower", "30000W"},     {"Label_TotalOutputCurrent", "37.05A"},
                  {"Label_TotalInputPower", "50000 W"},     {"Label_TotalInputCurrent", ""},
                  {"Label_Q_Sum", "Cap 15000 Var"},         {"Label_UW_Power", "-100 W"},
                  {"Label_MaxPac1", "30000 W"},             {"Label_OutL2_N", "170.0 V"},
                  {"Label_MinFreqOccurTime", "1970/01/01 18:12:16"}});
}

}  // namespace
