// The OEM monitor page on the real window against the test inverter: the requests of its seven
// blocks, the summary, the four event logs, the set points chosen by the grid frequency, the
// present values and energies, and replies that leave their labels as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/OemMonitor.h"
#include "blocks/PassTable.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;
using Words = std::vector<uint16_t>;

// Tests use this fixture to call the OEM blocks directly on the window, one block at a time,
// instead of through a poll pass. It points the installation's Wi-Fi module address at loopback
// for the test, and TearDown puts the address back.
class OemMonitorWindow : public polltest::WindowSimTest {
 protected:
  void SetUp() override {
    // The address is saved before the base SetUp runs. TearDown restores it only after the base
    // TearDown, so the window never sees the original address during a test.
    savedAddress_ = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";
    WindowSimTest::SetUp();
    OpenLinkDirect();
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    Installation().WifiModuleAddress = savedAddress_;
  }
  void Show(const char* group) { F->Bind<vcl::TPanel>(group)->Visible = true; }
  // Writing "old" lets a test tell a label the block left alone from one it rewrote, even when the
  // rewrite would give the same text.
  void Mark(const std::string& name) { F->Bind<vcl::TLabel>(name)->Caption = std::string("old"); }
  std::string Text(const std::string& name) const { return F->Bind<vcl::TLabel>(name)->Caption.Get(); }
  // The fault goes to request `k` (1-based) of what the inverter takes from now on.
  void FaultAt(size_t k, const sim::Fault& fault) {
    // With k requests to skip, the fault must be pushed once k - 1 more have been taken. For
    // example, if the count is 10 and k is 2, then before is 11: the fault is queued after the
    // 11th request and answers the 12th.
    const size_t before = Sim.RequestCount() + k - 1;
    // For k == 1 there is nothing to wait for, so the fault is queued at once and takes the very
    // next request.
    if (k == 1) Sim.PushFault(fault);
    else PostWhen([this, before] { return Sim.RequestCount() >= before; }, [this, fault] { Sim.PushFault(fault); });
  }
  // Exception code 2 is Modbus's illegal data address reply. It stands for a refused read, not a
  // lost line.
  static sim::Fault Refused() { return sim::Fault::Of(sim::FaultKind::Exception, 2); }

 private:
  std::string savedAddress_;
};

// Each of the seven OEM calls must sit in the pass table exactly once, at its own step, with a
// block bound. None of them may be listed among the steps still to be built.
TEST(OemMonitorPassSteps, SevenBlocksAreBuiltAtTheirSteps) {
  const std::pair<int, const char*> steps[] = {{125, "ReadOstraneMM"},      {126, "ReadOst_ThermalEvent"},
                                               {127, "ReadOst_OpvEvent"},   {128, "ReadOst_VinEvent"},
                                               {129, "ReadOst_OpvloEvent"}, {130, "ReadOst_SetPoint"},
                                               {131, "ReadOst_Energy"}};
  for (const auto& [number, call] : steps) {
    SCOPED_TRACE(call);
    int found = 0;
    for (const PassStep& s : PassSteps())
      if (std::string(s.Call) == call) {
        ++found;
        EXPECT_EQ(s.Number, number);
        EXPECT_NE(s.Block, nullptr);
      }
    EXPECT_EQ(found, 1);
    for (const PassStep* m : MissingPassSteps()) EXPECT_STRNE(m->Call, call);
  }
}

// ---------------- ReadOstraneMM ----------------

TEST_F(OemMonitorWindow, SummaryFillsItsLabels) {
  Show("Group_OstraneMM");
  // 7384 s is 2 h 3 min 4 s. The shown text drops the seconds.
  SetWords(true, 53254, {7384, 0});
  // The two words join as 0x60000000, with the first word high. This is the opposite order from
  // the event logs and energies below.
  SetWords(true, 55808, {0x6000, 0x0000});  // high word first
  SetWords(true, 1114, {3000, 4123, 512, 4122, 2301});
  // Each version word splits into a high byte and a low byte, each shown as two digits. For
  // example, 0x0117 gives V01.23 and 0x0A63 gives V10.99.
  SetWords(true, 1040, {0x0117, 0x0A63, 0x0000, 1, 2, 3});
  struct Case {
    Words Temps;
    const char* Max;
  };
  // The words are read as signed: 0xFFF6 is -10. The first set's greatest is 5; in the second set
  // all values are negative and the greatest is -3.
  const Case temps[] = {{{0xFFF6, 0x0005, 0x0003, 0x0002}, "5"}, {{0xFFF6, 0xFFFD, 0xFFF9, 0xFFFB}, "-3"}};
  for (const Case& c : temps) {
    SetWords(true, 1152, c.Temps);
    Sim.ClearRequests();
    EXPECT_EQ(ReadOstraneMM(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 53254, 2}, {1, 4, 55808, 2}, {1, 4, 1114, 5},
                                                {1, 4, 1152, 4}, {1, 4, 1040, 6}}));
    EXPECT_EQ(Panel(2), "Monitor...");
    EXPECT_EQ(Text("Label_Ost_TempMax"), c.Max);
  }
  const std::pair<const char*, const char*> texts[] = {
      {"Label_Ost_OutputTime", "2 Hour 3 Min."}, {"Label_Ost_StartTime", "2021/01/14"},
      {"Label_Ost_VdcMax", "412.3"},             {"Label_Ost_VacMax", "230.1"},
      {"Label_Ost_DspMCU", "V01.23"},            {"Label_Ost_RedMCU", "V10.99"},
      {"Label_Ost_CommMCU", "V00.00"}};
  for (const auto& [label, text] : texts) EXPECT_EQ(Text(label), text) << label;
}

// A refused request leaves only its own labels; the next request still goes out.
TEST_F(OemMonitorWindow, SummaryRefusedReplyLeavesItsLabels) {
  Show("Group_OstraneMM");
  SetWords(true, 53254, {7384, 0});
  SetWords(true, 55808, {0x6000, 0x0000});
  // Summary text "0.4" here and "412.3" above fit the greatest of words 1 and 3 shown in tenths:
  // max(2, 4) is 4, and max(4123, 4122) is 4123.
  SetWords(true, 1114, {1, 2, 3, 4, 5});
  SetWords(true, 1152, {1, 2, 3, 4});
  SetWords(true, 1040, {0x0117, 0x0117, 0x0117, 0, 0, 0});
  for (const char* l : {"Label_Ost_OutputTime", "Label_Ost_StartTime", "Label_Ost_VdcMax", "Label_Ost_DspMCU"}) Mark(l);
  Sim.ClearRequests();
  // The second request, the start time at 55808, is refused. Only Label_Ost_StartTime should keep
  // "old".
  FaultAt(2, Refused());
  EXPECT_EQ(ReadOstraneMM(F->Context, 0), 0);
  EXPECT_EQ(Wire().size(), 5u);
  EXPECT_EQ(Text("Label_Ost_OutputTime"), "2 Hour 3 Min.");
  EXPECT_EQ(Text("Label_Ost_StartTime"), "old");
  EXPECT_EQ(Text("Label_Ost_VdcMax"), "0.4");
  EXPECT_EQ(Text("Label_Ost_DspMCU"), "V01.23");
}

// ---------------- the four event logs ----------------

TEST_F(OemMonitorWindow, EventLogsShowSixteenRecords) {
  struct Set {
    int (*Read)(WindowContext&, uint8_t);
    const char* Group;
    int Window;
    const char* Start;
    const char* Duration;
    const char* Status;
  };
  const Set sets[] = {
      {&ReadOst_ThermalEvent, "Group_Ost_ThermalEvent", 21056, "Group_Ost_ThmST", "Group_Ost_ThmDT", "OTP..."},
      {&ReadOst_OpvEvent, "Group_Ost_OpvEvent", 21120, "Label_Ost_OpvST", "Label_Ost_OpvDT", "OVP..."},
      {&ReadOst_VinEvent, "Group_Ost_VinEvent", 21184, "Label_Ost_VinST", "Label_Ost_VinDT", "Vin P..."},
      {&ReadOst_OpvloEvent, "Group_Ost_OpvloEvent", 21248, "Label_Ost_OpvloST", "Label_Ost_OpvloDT", "OVP Low..."}};
  for (const Set& s : sets) {
    SCOPED_TRACE(s.Group);
    Show(s.Group);
    // Each log is 16 records of three words: the time's low word, its high word, then a duration
    // in seconds. Record k starts at word 3k.
    Words w(48, 0);
    for (int k = 1; k < 16; ++k) {
      const uint32_t t = 0x60000000u + static_cast<uint32_t>(k) * 3600u;  // 2021/01/14 08:25:36 + k h
      w[3 * k] = static_cast<uint16_t>(t & 0xFFFF);
      w[3 * k + 1] = static_cast<uint16_t>(t >> 16);
      // 3725 s is 01:02:05. Record 15 gets a zero duration, so its duration label must come out
      // empty.
      w[3 * k + 2] = static_cast<uint16_t>(k == 15 ? 0 : 3725);
    }
    // Record 0 keeps a zero time. This shows a zero start is written as an empty label, while its
    // nonzero duration is still shown.
    w[2] = 59;  // record 0: no start, a duration
    SetWords(true, s.Window, w);
    Sim.ClearRequests();
    EXPECT_EQ(s.Read(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, s.Window, 48}}));
    EXPECT_EQ(Panel(2), s.Status);
    // Label names take a two-digit record number, so record 1 of the thermal log is
    // Group_Ost_ThmST01.
    auto name = [](const char* prefix, int k) { return std::string(prefix) + (k < 10 ? "0" : "") + std::to_string(k); };
    EXPECT_EQ(Text(name(s.Start, 0)), "");
    EXPECT_EQ(Text(name(s.Duration, 0)), "00:00:59");
    EXPECT_EQ(Text(name(s.Start, 1)), "2021/01/14 09:25:36");
    EXPECT_EQ(Text(name(s.Duration, 1)), "01:02:05");
    EXPECT_EQ(Text(name(s.Start, 15)), "2021/01/14 23:25:36");
    EXPECT_EQ(Text(name(s.Duration, 15)), "");
  }
}

// ---------------- ReadOst_SetPoint ----------------

class OemSetPoint : public OemMonitorWindow {
 protected:
  void SetUp() override {
    OemMonitorWindow::SetUp();
    Show("Group_Ost_SetPoint");
  }
  // These are the 17 holding words at 25344 from which the set point labels below are drawn.
  // IndexTables varies words 6, 7, 8, 9, 14 and 15 one at a time against this base.
  Words Base() const {
    Words w(17, 0);
    w[0] = 5;
    w[1] = 3;
    w[2] = 3;
    w[3] = 3;
    w[4] = 10;
    w[5] = 1;
    w[6] = 4;
    w[7] = 1;
    w[8] = 1;
    w[9] = 1;
    w[10] = 5;
    w[11] = 0;
    w[14] = 1;
    w[15] = 109;
    w[16] = 5;
    return w;
  }
};

TEST_F(OemSetPoint, FrequencyChoosesTheRows) {
  struct Case {
    int F;
    bool FrequencyRefused;
    const char* Ofr;
    const char* Ufr;
  };
  // The grid frequency is in hundredths of a hertz. 4500, 5500 and 6500 leave both labels as
  // "old". 5499 picks the 50 Hz rows and 5501 the 60 Hz rows, so the bands are open at their ends.
  const Case cases[] = {{6000, false, "60.9 Hz", "59.2 Hz"}, {5000, false, "51 Hz", "48.5 Hz"},
                        {5500, false, "old", "old"},         {6500, false, "old", "old"},
                        {4500, false, "old", "old"},         {5501, false, "60.9 Hz", "59.2 Hz"},
                        {5499, false, "51 Hz", "48.5 Hz"},   {6000, true, "old", "old"}};
  SetWords(false, 25344, Base());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.F);
    SetWords(true, 3332, {static_cast<uint16_t>(c.F)});
    Mark("Label_Ost_SysOFR");
    Mark("Label_Ost_SysUFR");
    Sim.ClearRequests();
    // Refusing the frequency read keeps both rows. The holding read is still sent, as the Wire
    // check shows.
    if (c.FrequencyRefused) FaultAt(1, Refused());
    EXPECT_EQ(ReadOst_SetPoint(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 3332, 1}, {1, 3, 25344, 17}}));
    EXPECT_EQ(Text("Label_Ost_SysOFR"), c.Ofr);
    EXPECT_EQ(Text("Label_Ost_SysUFR"), c.Ufr);
  }
  EXPECT_EQ(Panel(2), "SetPoint...");
  const std::pair<const char*, const char*> texts[] = {
      {"Label_Ost_SysOVR", "115 V"},        {"Label_Ost_SysUVR", "83 V"},
      {"Label_Ost_OVRUVRTime", "2.0 秒"},   {"Label_Ost_OFRUFRTime", "1.0 秒"},
      {"Label_Ost_RecoveryTime", "0xAA55(Set)"}, {"Label_Ost_SysVoltDerate2", "107"},
      {"Label_Ost_SingleOP", "ON"},         {"Label_Ost_OutputDerate", "50 %"},
      {"Label_Ost_PowDerate", "0.80"},      {"Label_Ost_SysVoltDerate1", "109"},
      {"Label_Ost_PhaseNoEffect", "0.90"}};
  for (const auto& [label, text] : texts) EXPECT_EQ(Text(label), text) << label;
}

TEST_F(OemSetPoint, IndexTables) {
  struct Case {
    int Word;
    uint16_t Value;
    const char* Label;
    const char* Text;
  };
  const Case cases[] = {
      {14, 0, "Label_Ost_PowDerate", "OFF"},    {14, 1, "Label_Ost_PowDerate", "0.80"},
      {14, 21, "Label_Ost_PowDerate", "1.00"},  {14, 22, "Label_Ost_PowDerate", "-0.99"},
      {14, 41, "Label_Ost_PowDerate", "-0.80"}, {14, 42, "Label_Ost_PowDerate", "old"},
      {6, 0, "Label_Ost_RecoveryTime", "10 秒"}, {6, 3, "Label_Ost_RecoveryTime", "300 秒"},
      {6, 5, "Label_Ost_RecoveryTime", "??"},   {7, 0, "Label_Ost_SysVoltDerate2", "OFF"},
      {7, 2, "Label_Ost_SysVoltDerate2", "107.5"}, {8, 0, "Label_Ost_SingleOP", "OFF"},
      {8, 2, "Label_Ost_SingleOP", "old"},      {9, 0, "Label_Ost_OutputDerate", "0 %"},
      {9, 7, "Label_Ost_OutputDerate", "old"},  {15, 0, "Label_Ost_SysVoltDerate1", "OFF"}};
  // The frequency is fixed at 60 Hz so that only the changed word moves between cases.
  SetWords(true, 3332, {6000});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Label) + " " + std::to_string(c.Value));
    Words w = Base();
    w[c.Word] = c.Value;
    SetWords(false, 25344, w);
    Mark(c.Label);
    EXPECT_EQ(ReadOst_SetPoint(F->Context, 0), 0);
    EXPECT_EQ(Text(c.Label), c.Text);
  }
}

// ---------------- ReadOst_Energy ----------------

TEST_F(OemMonitorWindow, EnergyFillsPresentValuesAndHiddenBoxes) {
  Show("Group_Ost_Energy");
  // The triples are a voltage in tenths, a current in hundredths and a power in watts, at words
  // 0–2, 3–5 and 9–11. The current is cut to one decimal, so 99 shows "0.9" and 1234 shows "12.3".
  SetWords(true, 3360, {3501, 1234, 4300, 3502, 99, 0, 0, 0, 0, 10, 20, 30});
  // The first, third and fifth words give Vac, Iac and Fac. 1579 shows "15.7" and 5999 shows
  // "59.9", truncated rather than rounded.
  SetWords(true, 3328, {2301, 7, 1579, 3600, 5999});
  struct Case {
    Words Today, Acc;
    const char* TodayText;
    const char* AccText;
  };
  const Case cases[] = {{{1234, 0, 7384, 0}, {1234, 0, 0, 1}, "12.4", "12.0"},
                        {{0x0000, 0x0100, 0, 0}, {0x0000, 0x0100, 0, 0}, "167772.2", "167772.0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.TodayText);
    SetWords(true, 1072, c.Today);
    SetWords(true, 1076, c.Acc);
    Sim.ClearRequests();
    EXPECT_EQ(ReadOst_Energy(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 3360, 12}, {1, 4, 3328, 5}, {1, 4, 1072, 4}, {1, 4, 1076, 4}}));
    EXPECT_EQ(Text("Label_Ost_EnergyToday"), c.TodayText);
    EXPECT_EQ(Text("Label_Ost_EnergyAcc"), c.AccText);
  }
  EXPECT_EQ(Panel(2), "Energy...");
  const std::pair<const char*, const char*> texts[] = {
      {"Label_Ost_Vdc1", "350.1"}, {"Label_Ost_Idc1", "12.3"}, {"Label_Ost_Pdc1", "4300"},
      {"Label_Ost_Vdc2", "350.2"}, {"Label_Ost_Idc2", "0.9"},  {"Label_Ost_Pdc2", "0"},
      {"Label_Ost_Vdc4", "1.0"},   {"Label_Ost_Idc4", "0.2"},  {"Label_Ost_Pdc4", "30"},
      {"Label_Ost_Vac", "230.1"},  {"Label_Ost_Iac", "15.7"},  {"Label_Ost_Pac", "3600"},
      {"Label_Ost_Fac", "59.9"},   {"Label_Ost_TimeToday", "0時間0分"}, {"Label_Ost_TimeAcc", "0時間0分"}};
  for (const auto& [label, text] : texts) EXPECT_EQ(Text(label), text) << label;
  // The first case's times: 7384 s and 65536 s.
  SetWords(true, 1072, {1234, 0, 7384, 0});
  // 65536 s is 18 h 12 min 16 s, and the label drops the seconds.
  SetWords(true, 1076, {1234, 0, 0, 1});
  EXPECT_EQ(ReadOst_Energy(F->Context, 0), 0);
  EXPECT_EQ(Text("Label_Ost_TimeToday"), "2時間3分");
  EXPECT_EQ(Text("Label_Ost_TimeAcc"), "18時間12分");
  // The boxes stay hidden though filled.
  EXPECT_FALSE(Shown("GroupBox_Ost_Today"));
  EXPECT_FALSE(Shown("GroupBox_Ost_Accumulated"));
}

// A lost line ends the block with 1.
TEST_F(OemMonitorWindow, TransportFailureEndsTheBlock) {
  Show("Group_Ost_Energy");
  Sim.ClosePort();
  EXPECT_EQ(ReadOst_Energy(F->Context, 0), 1);
}

}  // namespace
