// The maximum-value occurrence times, the derating records and the attached devices on the real
// window against the test inverter: the generated rows, the decoders' edge cases, one call of each
// block, and whole passes through the open button with the power meter as a unit of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "blocks/PassTable.h"
#include "blocks/Records.h"
#include "blocks/RecordsSim.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "link/Modbus.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;
using recordsim::kRecordBase;

// Turns UTC seconds into the "YYYY/MM/DD HH:MM:SS" text the tests expect from the blocks. The
// values 0 and 0xFFFFFFFF give an empty string, because the blocks show nothing for an unset time.
// For example, in the edge-case test the words lo=1, hi=0 give 1 second and "1970/01/01 00:00:01",
// while 0/0 and 0xFFFF/0xFFFF both give "".
std::string TimeText(uint32_t seconds) {
  if (seconds == 0 || seconds == 0xFFFFFFFFu) return "";
  const std::time_t t = seconds;
  std::tm tm{};
  // gmtime_r converts in UTC, so the expected text does not depend on the host's time zone.
  gmtime_r(&t, &tm);
  char s[32];
  // The formatted text has 19 characters plus the terminator, which fits the 32-byte buffer.
  std::strftime(s, sizeof s, "%Y/%m/%d %H:%M:%S", &tm);
  return s;
}

using Texts = std::vector<std::pair<std::string, std::string>>;

// One device block as the form and the wire show it.
struct Device {
  // Matched against PassStep::Call in EveryBlockIsInThePassTable.
  const char* Call;
  // The second argument is the stop flag: with 1 the block returns 1 and sends nothing, as the
  // frame cases check.
  int (*Read)(WindowContext&, uint8_t);
  // Panel that Show() expands; while it is hidden, the block sends no request.
  const char* Group;
  // Expected text of status bar panel 2 after one call.
  const char* Status;
  std::vector<WireRequest> Wire;  // unit 1; the meter's are made for its unit
  Texts Shown;                    // with recordsim::ServeDevices
};

// Nine device blocks. The whole-pass test slices their flattened requests by position (3, then 4,
// then the rest), so changing the order or a request count here shifts those slices.
const std::vector<Device>& Devices() {
  static const std::vector<Device> d = {
      {"ReadVersion_BTDD", &ReadVersion_BTDD, "Group_Version_BTDD", "DD Ver...", {{1, 4, 1792, 4}},
       {{"Label_BTVersion_DD1", "V1.23"}, {"Label_BTDate_DD1", "Y21W07"},
        {"Label_BTVersion_DD2", "V1.123"}, {"Label_BTDate_DD2", "Y22W50"}}},
      {"ReadVersion_EV", &ReadVersion_EV, "Group_Version_EV", "EV Ver...", {{1, 4, 1808, 2}},
       {{"Label_Version_EV", "V2.05"}, {"Label_Date_EV", "Y21W16"}}},
      {"ReadInformation_EV", &ReadInformation_EV, "Group_Information_EV", "EV Info...", {{1, 4, 1811, 3}},
       {{"Label_EVInformation_Volt", "230.5 V"}, {"Label_EVInformation_Curr", "-2.00 A"},
        {"Label_EVInformation_Power", "-2000 W"}}},
      {"ReadBT_Module1", &ReadBT_Module1, "Group_BT_Module1", "BTM1...", {{1, 4, 1600, 14}, {1, 4, 1666, 8}},
       {{"Label_BTM1_Status", "3"}, {"Label_BTM1_Alarm", "2"}, {"Label_BTM1_Error", "1"},
        {"Label_BTM1_SOC", "95.5 %"}, {"Label_BTM1_SOH", "100.0 %"}, {"Label_BTM1_MaxVolt", "3350 mV"},
        {"Label_BTM1_MinVolt", "3290 mV"}, {"Label_BTM1_Current", "-2.00 A"},
        {"Label_BTM1_MaxT", "-10.0 \u00B0C"}, {"Label_BTM1_MinT", "25.1 \u00B0C"},
        {"Label_BTM1_InputCap", "12kWh"}, {"Label_BTM1_OutputCap", "11kWh"}, {"Label_BTM1_SN", "BTMONE:1"}}},
      {"ReadBT_Module2", &ReadBT_Module2, "Group_BT_Module2", "BTM2...", {{1, 4, 1616, 14}, {1, 4, 1682, 8}},
       {{"Label_BTM2_Status", "4"}, {"Label_BTM2_SOC", "95.5 %"}, {"Label_BTM2_Current", "-2.00 A"},
        {"Label_BTM2_MaxT", "-10.0 \u00B0C"}, {"Label_BTM2_OutputCap", "11kWh"}, {"Label_BTM2_SN", "BTMTWO:2"}}},
      {"ReadKz60Info", &ReadKz60Info, "Group_Kz60Info", "KZ60...", {{1, 3, 24832, 8}, {1, 4, 1044, 2}, {1, 4, 31026, 26}},
       {{"Label_KZ60_SN", "KZ6012345"}, {"Label_KZ60_FwVersion", "V3.18"}, {"Label_KZ60_FwDate", "Y23W01"},
        {"Label_KZ60_WarnFlags", "1"}, {"Label_KZ60_AlarmFlags", "2"}, {"Label_KZ60_ErrorFlags", "3"},
        {"Label_KZ60_SOC", "88"}, {"Label_KZ60_SOH", "97"}, {"Label_KZ60_TotalVolt", "512"},
        {"Label_KZ60_MaxCellVolt", "3401"}, {"Label_KZ60_MinCellVolt", "3377"}}},
      {"ReadMasterDCB", &ReadMasterDCB, "Group_MasterDCB", "M_DCB...", {{1, 4, 35209, 8}, {1, 4, 35122, 3}, {1, 4, 35139, 22}},
       {{"Label_MasterDCB_BarcodeLabel", "MDCB0001"}, {"Label_MasterDCB_WarnFlags", "10"},
        {"Label_MasterDCB_AlarmFlags", "20"}, {"Label_MasterDCB_ErrorFlags", "30"}, {"Label_MasterDCB_SOC", "80"},
        {"Label_MasterDCB_SOH", "99"}, {"Label_MasterDCB_CycleCount", "412"}, {"Label_MasterDCB_DCBVolt", "4850"},
        {"Label_MasterDCB_MaxCellVolt", "3400"}, {"Label_MasterDCB_MinCellVolt", "3350"},
        {"Label_MasterDCB_MaxCellTemper", "31"}, {"Label_MasterDCB_MinCellTemper", "24"},
        {"Label_MasterDCB_OutputCapacity", "5000"}}},
      {"ReadSlaveDCB", &ReadSlaveDCB, "Group_SlaveDCB", "S_DCB...", {{1, 4, 35337, 8}, {1, 4, 35250, 3}, {1, 4, 35267, 22}},
       {{"Label_SlaveDCB_BarcodeLabel", "SDCB0002"}, {"Label_SlaveDCB_WarnFlags", "11"},
        {"Label_SlaveDCB_SOC", "80"}, {"Label_SlaveDCB_OutputCapacity", "5001"}}},
      {"ReadPowerMeterInfo", &ReadPowerMeterInfo, "Group_PowerMeterInfo", "Meter...", {{253, 3, 3072, 7}, {253, 4, 258, 2}},
       {{"Label_PowerMeter_SN", "PM2023:77"}, {"Label_PowerMeter_FW_Version", "V2.08"},
        {"Label_PowerMeter_FW_Date", "Y23W51"}}},
  };
  // Function-local static, built once, so the returned reference stays valid for every test.
  return d;
}

// What table t shows with recordsim::ServeRecords, label by label.
Texts RecordTexts(size_t t) {
  // Tables 0 and 1 are the two input occurrence tables, 2 is the output table, and 3 to 10 are the
  // derating tables, matching what recordsim::ServeRecords writes where.
  const RecordTable& table = RecordTables()[t];
  Texts out;
  if (!table.Derating) {
    // Mirrors ServeRecords: the table at 45312 got base+1000, the one at 45348 got base+2000, and
    // the output table at 49280 got the bare base.
    const uint32_t base = kRecordBase + (t == 0 ? 1000u : t == 1 ? 2000u : 0u);
    // Slot k holds base + k·86401, one day and one second apart. For example, k=2 gives
    // base+172802.
    for (size_t k = 0; k < table.Labels.size(); ++k)
      out.push_back({table.Labels[k], TimeText(base + static_cast<uint32_t>(k) * 86401u)});
    return out;
  }
  // Derating tables sit 64 registers apart from 21056, so 21120 gives place 1 and base
  // kRecordBase+100000, the same i that ServeRecords used.
  const int place = static_cast<int>((table.First - 21056) / 64);
  const uint32_t base = kRecordBase + 100000u * static_cast<uint32_t>(place);
  // Record r starts r hours after its base and lasts 60·r seconds. For example, r=3 gives
  // base+10800 and "180 sec".
  for (int r = 1; r <= 12; ++r) {
    out.push_back({DeratingLabel(table, r, false), TimeText(base + static_cast<uint32_t>(r) * 3600u)});
    out.push_back({DeratingLabel(table, r, true), std::to_string(60 * r) + " sec"});
  }
  return out;
}

// Fixture for the record and device blocks against the simulated inverter, with unit 253 added as
// the default meter.
class RecordBlocks : public polltest::WindowSimTest {
 protected:
  std::string SavedAddress;
  // The meter unit must exist before the simulator starts, so that the meter registers
  // ServeDevices writes for 253 get answers.
  void BeforeStart() override { Sim.AddUnit(253, true); }
  void SetUp() override {
    WindowSimTest::SetUp();
    // Kept so TearDown can put back the setting the test replaces, and later tests see it
    // unchanged.
    SavedAddress = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";  // no test dials the WiFi module's own address
  }
  void TearDown() override {
    // Restored before the base teardown, mirroring the order in SetUp.
    Installation().WifiModuleAddress = SavedAddress;
    WindowSimTest::TearDown();
  }
  vcl::TLabel* L(const std::string& name) const { return F->Bind<vcl::TLabel>(name); }
  std::string Text(const std::string& name) const { return L(name)->Caption.Get(); }
  // A group's Tag holds its expanded height. Setting Height from it and making it visible is what
  // lets a block read; hidden groups send nothing.
  void Show(const char* group) {
    auto* p = F->Bind<vcl::TPanel>(group);
    p->Height = p->Tag;
    p->Visible = true;
  }
  void ExpectTexts(const Texts& texts) {
    // The label name is streamed so a failing expectation says which label differs.
    for (const auto& [name, text] : texts) EXPECT_EQ(Text(name), text) << name;
  }
  // The registers these blocks read, whatever the unit.
  static const std::set<int>& OwnRegisters() {
    // Built once from every record table's first register and every device request register.
    // Filtering by register alone keeps the meter's requests whatever unit they go to.
    static const std::set<int> r = [] {
      std::set<int> s;
      for (const RecordTable& t : RecordTables()) s.insert(t.First);
      for (const Device& d : Devices())
        for (const WireRequest& w : d.Wire) s.insert(w.Register);
      return s;
    }();
    return r;
  }
  std::vector<WireRequest> OwnWire() const {
    std::vector<WireRequest> w;
    // Drops the traffic of other pass steps, so whole-pass tests compare only these blocks'
    // requests.
    for (const WireRequest& r : Wire())
      if (OwnRegisters().count(r.Register)) w.push_back(r);
    return w;
  }
};

// ---- the form ----

TEST_F(RecordBlocks, GeneratedRowsOfTheRecordPanels) {
  for (const RecordTable& t : RecordTables()) {
    SCOPED_TRACE(t.Call);
    auto* group = F->Bind<vcl::TPanel>(t.Group);
    std::vector<std::string> values;
    // Derating panels have twelve numbered rows. Each row number label ("01." to "12.") is named
    // from Labels[0] and must share its Top with the start and add-up labels of that row.
    if (t.Derating) {
      for (int r = 1; r <= 12; ++r) {
        char two[8];
        std::snprintf(two, sizeof two, "%02d", r);
        const std::string no = "Label_Records" + t.Labels[0] + "No" + two;
        char cap[8];
        std::snprintf(cap, sizeof cap, "%02d.", r);
        EXPECT_EQ(Text(no), cap);
        EXPECT_EQ(L(no)->Top.Get(), L(DeratingLabel(t, r, false))->Top.Get());
        EXPECT_EQ(L(no)->Top.Get(), L(DeratingLabel(t, r, true))->Top.Get());
        values.push_back(DeratingLabel(t, r, false));
        values.push_back(DeratingLabel(t, r, true));
      }
      EXPECT_EQ(Text("Label_Records" + t.Labels[0] + "HeadStart"), "Start Time");
      EXPECT_EQ(Text("Label_Records" + t.Labels[0] + "HeadAddUp"), "Add up Time");
    } else {
      // Occurrence tables list their value labels directly.
      values = t.Labels;
    }
    for (const std::string& v : values) {
      SCOPED_TRACE(v);
      EXPECT_EQ(L(v)->Parent.Get(), group);
      EXPECT_EQ(Text(v), "??");
      EXPECT_EQ(L(v)->Font->Color.Get(), vcl::clBlue);
      // Bounded by Tag, the expanded height, rather than Height, which may still be collapsed.
      EXPECT_LE(L(v)->Top.Get() + L(v)->Height.Get(), group->Tag.Get());
      EXPECT_LE(L(v)->Left.Get() + L(v)->Width.Get(), group->Width.Get());
    }
  }
  const Texts captions = {
      {"Label_Title_DeratingRecordsOPVLo", "Derating Records for OPV_Lo"},
      {"Label_Title_DeratingRecordsRampUp", "Derating Records for Ramp Up"},
      {"Label_MaxOccurCap0_Out", "Vac1"}, {"Label_MaxOccurCap3_Out", "Fac1"}, {"Label_MaxOccurCap4_Out", "Vac2"},
      {"Label_MaxOccurCap12_Out", "Freq Max occur time - DSP"}, {"Label_MaxOccurCap13_Out", "Freq Min occur time - DSP"},
      {"Label_MaxOccurCap0_In1", "Vdc1"}, {"Label_MaxOccurCap17_In1", "Pdc6"}, {"Label_MaxOccurCap0_In2", "Vdc7"},
      {"Label_MaxOccurCap17_In2", "Pdc12"}, {"Label_Title_PowerMeterInfo", "Power Meter Info."},
      {"Label_PowerMeter_ID_Cap", "Meter ID"},
  };
  ExpectTexts(captions);
  // Caption 13 must line up with the DSP minimum frequency value on the same row.
  EXPECT_EQ(L("Label_MaxOccurCap13_Out")->Top.Get(), L("Label_MaxOccurTimeDSP_MinFac")->Top.Get());
  auto* meter = F->Bind<vcl::TComboBox>("Combo_PowerMeter_ID");
  // Default meter ID text is "252", and the list holds three IDs, the last being "254".
  EXPECT_EQ(meter->Text.Get(), "252");
  ASSERT_EQ(meter->Items->Count(), 3);
  EXPECT_EQ(meter->Items->Strings(2), "254");
  for (const Device& d : Devices())
    for (const auto& [name, text] : d.Shown) {
      EXPECT_EQ(Text(name), "??") << name;
      EXPECT_EQ(L(name)->Font->Color.Get(), vcl::clBlue) << name;
      EXPECT_EQ(L(name)->Parent.Get(), F->Bind<vcl::TPanel>(d.Group)) << name;
    }
}

TEST_F(RecordBlocks, EveryBlockIsInThePassTable) {
  std::vector<std::string> calls;
  for (const RecordTable& t : RecordTables()) calls.push_back(t.Call);
  for (const Device& d : Devices()) calls.push_back(d.Call);
  // No block of this test may appear among the steps the pass table lacks.
  for (const PassStep* m : MissingPassSteps())
    for (const std::string& c : calls) EXPECT_NE(c, m->Call);
  for (const std::string& c : calls) {
    bool built = false;
    // The loop does not break, so the last PassStep with a matching Call decides built.
    for (const PassStep& s : PassSteps())
      if (c == s.Call) built = s.Built();
    EXPECT_TRUE(built) << c;
  }
}

// ---- decoders ----

TEST(RecordTexts, DeviceTextsFromTheirWords) {
  // High byte gives the major number and low byte a two-digit minor in decimal. For example,
  // 0x0117 gives 1 and 23, so "V1.23", and 0x0000 gives "V0.00".
  const std::pair<uint16_t, const char*> versions[] = {{0x0117, "V1.23"}, {0x017B, "V1.123"}, {0x0000, "V0.00"}, {0xFFFF, "V255.255"}};
  for (const auto& [w, t] : versions) EXPECT_EQ(DeviceVersionText(w), t) << w;
  // High byte is the year and low byte the week with two digits. For example, 0x1634 gives 22 and
  // 52, so "Y22W52".
  const std::pair<uint16_t, const char*> dates[] = {{0x1507, "Y21W07"}, {0x1634, "Y22W52"}, {0x00FF, "Y0W255"}};
  for (const auto& [w, t] : dates) EXPECT_EQ(DeviceDateCodeText(w), t) << w;
  // Only characters from '0' to 'Z' survive: ':' and '@' stay, while '-', lowercase letters, '/',
  // '[', space, 0x7F, 0xFF and NUL are dropped.
  const std::pair<std::string, std::string> serials[] = {
      {"AB-12cd:", "AB12:"}, {std::string(16, '\0'), ""}, {"0Z9@", "0Z9@"}, {"/[ \x7F\xFF", ""}};
  for (const auto& [in, out] : serials) EXPECT_EQ(DeviceSerialText({in.begin(), in.end()}), out) << in;
  // Signed tenths of a degree: 0xFF9C is -100, which gives "-10.0", and 251 gives "25.1".
  const std::pair<uint16_t, const char*> temps[] = {{0xFF9C, "-10.0 \u00B0C"}, {251, "25.1 \u00B0C"}, {0, "0.0 \u00B0C"}};
  for (const auto& [w, t] : temps) EXPECT_EQ(DeviceTemperatureText(w), t) << w;
}

// Edge cases of one derating table and one occurrence table read from the inverter.
TEST_F(RecordBlocks, DeratingAndOccurrenceEdgeCases) {
  OpenLinkDirect();
  // Twelve derating records of three words each: time low word, time high word, seconds.
  std::vector<uint16_t> w(36, 0);
  auto rec = [&w](int r, uint16_t lo, uint16_t hi, uint16_t secs) {
    w[3 * (r - 1)] = lo;
    w[3 * (r - 1) + 1] = hi;
    w[3 * (r - 1) + 2] = secs;
  };
  // A nonzero time shows even with zero seconds; zero seconds shows an empty add-up.
  rec(1, 1, 0, 0);
  // hi=1 gives 65536 s = 18·3600 + 12·60 + 16, hence 18:12:16.
  rec(2, 0, 1, 3600);
  // Start and add-up are decided separately: time 0 empties the start while 65535 seconds still
  // shows.
  rec(3, 0, 0, 65535);
  rec(4, 0xFFFF, 0xFFFF, 1);
  rec(6, 0x1234, 0x5678, 15);      // words 15-17
  rec(12, 0x9ABC, 0x6000, 33);     // words 33-35
  // 21120 is place 1, the table RecordTables()[3] describes.
  recordsim::SetInputs(Sim, 1, 21120, w);
  Show("Group_DeratingRecordsOPV");
  // Every label is preset to "old", so an empty result proves the block overwrote it. Records 5
  // and 11, all zero, must come back empty.
  for (int r = 1; r <= 12; ++r) {
    L(DeratingLabel(RecordTables()[3], r, false))->Caption = "old";
    L(DeratingLabel(RecordTables()[3], r, true))->Caption = "old";
  }
  Sim.ClearRequests();
  ASSERT_EQ(ReadDeratingRecordsOPV(F->Context, 0), 0);
  // The whole table is read in one request of 36 words.
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 21120, 36}}));
  EXPECT_EQ(Panel(2), "D_OPV...");
  ExpectTexts({{"Label_RecordsOPVStart01", "1970/01/01 00:00:01"}, {"Label_RecordsOPVAddUp01", ""},
               {"Label_RecordsOPVStart02", "1970/01/01 18:12:16"}, {"Label_RecordsOPVAddUp02", "3600 sec"},
               {"Label_RecordsOPVStart03", ""}, {"Label_RecordsOPVAddUp03", "65535 sec"},
               {"Label_RecordsOPVStart04", ""}, {"Label_RecordsOPVAddUp04", "1 sec"},
               {"Label_RecordsOPVStart06", TimeText(0x56781234u)}, {"Label_RecordsOPVAddUp06", "15 sec"},
               {"Label_RecordsOPVStart12", TimeText(0x60009ABCu)}, {"Label_RecordsOPVAddUp12", "33 sec"},
               {"Label_RecordsOPVStart05", ""}, {"Label_RecordsOPVAddUp11", ""}});

  // The output table with every register 0 empties all fourteen labels.
  recordsim::SetInputs(Sim, 1, 49280, std::vector<uint16_t>(28, 0));
  Show("Group_MaxOutputOccurTime");
  for (const std::string& l : RecordTables()[2].Labels) L(l)->Caption = "old";
  // All-zero words mean time 0, so each of the fourteen labels is emptied rather than left as
  // "old".
  ASSERT_EQ(ReadMaxOutputOccurTime(F->Context, 0), 0);
  for (const std::string& l : RecordTables()[2].Labels) EXPECT_EQ(Text(l), "") << l;
  // Input 2's current time is registers 45320-45321, input 12's power time 45382-45383.
  recordsim::SetInputs(Sim, 1, 45312, std::vector<uint16_t>(72, 0));
  recordsim::SetInputs(Sim, 1, 45320, {5, 0});
  // A high word of 2 with a low word of 0 is 131072 seconds.
  recordsim::SetInputs(Sim, 1, 45382, {0, 2});
  Show("Group_MaxInputOccurTime1");
  Show("Group_MaxInputOccurTime2");
  ASSERT_EQ(ReadMaxInputOccurTime1(F->Context, 0), 0);
  ASSERT_EQ(ReadMaxInputOccurTime2(F->Context, 0), 0);
  EXPECT_EQ(Text("Label_MaxOccurTime_Idc2"), "1970/01/01 00:00:05");
  EXPECT_EQ(Text("Label_MaxOccurTime_Pdc12"), TimeText(131072));
}

// Each of the twenty blocks alone: its requests, its status text and what it shows; then the frame's
// rules (stop flag, pending command, hidden group, rejected replies) on every one.
TEST_F(RecordBlocks, EachBlockAloneAndTheFrame) {
  OpenLinkDirect();
  recordsim::ServeRecords(Sim);
  recordsim::ServeDevices(Sim);
  for (size_t t = 0; t < RecordTables().size(); ++t) {
    const RecordTable& table = RecordTables()[t];
    SCOPED_TRACE(table.Call);
    // Only this block's group is visible, so the wire shows its requests alone.
    HideAllGroups();
    Show(table.Group);
    Sim.ClearRequests();
    ASSERT_EQ(table.Read(F->Context, 0), 0);
    // Each record table is one read-input request of its whole run.
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, table.First, table.Count}}));
    EXPECT_EQ(Panel(2), table.Status);
    ExpectTexts(RecordTexts(t));
  }
  for (const Device& d : Devices()) {
    SCOPED_TRACE(d.Call);
    HideAllGroups();
    Show(d.Group);
    const bool meter = std::string(d.Call) == "ReadPowerMeterInfo";
    F->Link.CurrentSlaveId = meter ? 253 : 1;  // the pass sets the meter's ID around its block
    Sim.ClearRequests();
    ASSERT_EQ(d.Read(F->Context, 0), 0);
    // Put back so the next block addresses the inverter.
    F->Link.CurrentSlaveId = 1;
    EXPECT_EQ(Wire(), d.Wire);
    EXPECT_EQ(Panel(2), d.Status);
    ExpectTexts(d.Shown);
  }

  // Each frame rule is checked on all twenty blocks: stop returns 1; a pending command or a hidden
  // group returns 0. In every case nothing is sent and the status text is untouched.
  struct Frame {
    const char* What;
    uint8_t Stop;
    int Pending;
    bool Shown;
    int Result;
  };
  const Frame frames[] = {{"stop", 1, 0, true, 1}, {"pending", 0, 403, true, 0}, {"hidden", 0, 0, false, 0}};
  std::vector<std::pair<const char*, int (*)(WindowContext&, uint8_t)>> all;
  std::vector<const char*> groups;
  for (const RecordTable& t : RecordTables()) all.push_back({t.Group, t.Read});
  for (const Device& d : Devices()) all.push_back({d.Group, d.Read});
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.What);
    for (const auto& [group, read] : all) {
      SCOPED_TRACE(group);
      HideAllGroups();
      if (f.Shown) Show(group);
      F->Link.PendingCommand = f.Pending;
      // Sentinel that must survive, proving no status text was written.
      F->StatusBar->SetPanelText(2, "before");
      Sim.ClearRequests();
      EXPECT_EQ(read(F->Context, f.Stop), f.Result);
      // Reset so the pending command does not leak into the next block.
      F->Link.PendingCommand = 0;
      EXPECT_TRUE(Wire().empty());
      EXPECT_EQ(Panel(2), "before");
    }
  }
}

// A rejected reply leaves the labels of that request, and the block goes on with the next request;
// only module 2 leaves out its serial after an unusable first reply.
TEST_F(RecordBlocks, UnusableRepliesLeaveTheirLabels) {
  OpenLinkDirect();
  recordsim::ServeDevices(Sim);
  struct Case {
    const char* What;
    int (*Read)(WindowContext&, uint8_t);
    const char* Group;
    int Unserved;                       // register left out: the inverter answers with an exception
    std::vector<WireRequest> Wire;
    Texts Shown;                        // every label starts as "old"
  };
  const Case cases[] = {
      {"module 1 without its values", &ReadBT_Module1, "Group_BT_Module1", 1600, {{1, 4, 1600, 14}, {1, 4, 1666, 8}},
       {{"Label_BTM1_Status", "old"}, {"Label_BTM1_OutputCap", "old"}, {"Label_BTM1_SN", "BTMONE:1"}}},
      {"module 2 without its values", &ReadBT_Module2, "Group_BT_Module2", 1616, {{1, 4, 1616, 14}},
       {{"Label_BTM2_Status", "old"}, {"Label_BTM2_SN", "old"}}},
      {"module 2 without its serial", &ReadBT_Module2, "Group_BT_Module2", 1682, {{1, 4, 1616, 14}, {1, 4, 1682, 8}},
       {{"Label_BTM2_Status", "4"}, {"Label_BTM2_SN", "old"}}},
      {"KZ60 without its version", &ReadKz60Info, "Group_Kz60Info", 1044,
       {{1, 3, 24832, 8}, {1, 4, 1044, 2}, {1, 4, 31026, 26}},
       {{"Label_KZ60_SN", "KZ6012345"}, {"Label_KZ60_FwVersion", "old"}, {"Label_KZ60_FwDate", "old"}, {"Label_KZ60_SOC", "88"}}},
      {"slave DCB without its flags", &ReadSlaveDCB, "Group_SlaveDCB", 35250,
       {{1, 4, 35337, 8}, {1, 4, 35250, 3}, {1, 4, 35267, 22}},
       {{"Label_SlaveDCB_BarcodeLabel", "SDCB0002"}, {"Label_SlaveDCB_WarnFlags", "old"}, {"Label_SlaveDCB_SOC", "80"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Re-adding unit 1 wipes the registers the previous case served, so the run left out this time
    // is truly unset.
    Sim.RemoveUnit(1);
    Sim.AddUnit(1, true);
    // Meter 0 writes no meter registers; only unit 1's devices are served.
    recordsim::ServeDevices(Sim, 1, 0, {c.Unserved});
    HideAllGroups();
    Show(c.Group);
    // Preset labels show which requests' values were left alone.
    for (const auto& [name, text] : c.Shown) L(name)->Caption = "old";
    Sim.ClearRequests();
    ASSERT_EQ(c.Read(F->Context, 0), 0);
    EXPECT_EQ(Wire(), c.Wire);
    ExpectTexts(c.Shown);
  }
}

// ---- whole passes through the open button ----

class RecordBlocksPoll : public RecordBlocks {
 protected:
  // Makes the sheet active and moves each group onto that sheet's scroll box before expanding it.
  void ShowOn(vcl::TTabSheet* sheet, const char* scroll, const std::vector<const char*>& groups) {
    auto* page = F->Bind<vcl::TScrollBox>(scroll);
    F->PageControl->ActivePage = sheet;
    for (const char* g : groups) {
      F->Bind<vcl::TPanel>(g)->Parent = page;
      Show(g);
    }
  }
  void ShowDevicePanels() {
    std::vector<const char*> g;
    for (const Device& d : Devices()) g.push_back(d.Group);
    ShowOn(F->TabSheet6, "Scroll_Page6", g);
  }
  // Clicks open to start passing and posts the close click for when done holds. ProcessMessages
  // runs the passes until then.
  void PollUntil(std::function<bool()> done) {
    ReadyToOpen();
    PostWhen(std::move(done), [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
    vcl::Application->ProcessMessages();
  }
  // Expected device requests in Devices() order. The meter's requests are retargeted to meterUnit
  // or dropped when it is 0. For example, 44 gives {44,3,3072,7} and {44,4,258,2}.
  static std::vector<WireRequest> DevicePass(int meterUnit) {
    std::vector<WireRequest> w;
    for (const Device& d : Devices())
      for (WireRequest r : d.Wire) {
        if (r.Unit == 253) {
          if (meterUnit == 0) continue;
          r.Unit = meterUnit;
        }
        w.push_back(r);
      }
    return w;
  }
};

TEST_F(RecordBlocksPoll, AllTwentyBlocksInPassOrder) {
  recordsim::ServeRecords(Sim);
  recordsim::ServeDevices(Sim);
  std::vector<const char*> records;
  for (const RecordTable& t : RecordTables()) records.push_back(t.Group);
  ShowOn(F->TabSheet2, "Scroll_Page2", records);
  ShowDevicePanels();
  F->Bind<vcl::TComboBox>("Combo_PowerMeter_ID")->TypeText("253");
  // Pass order: input occurrence 1 and 2, converter and EV blocks, output occurrence, the modules,
  // the eight derating tables, KZ60, the DC batteries, the meter.
  std::vector<WireRequest> pass;
  // A record table is one request with its first register and count.
  auto record = [&pass](size_t t) { pass.push_back({1, 4, RecordTables()[t].First, RecordTables()[t].Count}); };
  const std::vector<WireRequest> dev = DevicePass(253);
  record(0);
  record(1);
  // The first three device requests: the converter's versions and the two EV requests.
  pass.insert(pass.end(), dev.begin(), dev.begin() + 3);
  record(2);
  // Requests 3 to 6: two for each battery module.
  pass.insert(pass.end(), dev.begin() + 3, dev.begin() + 7);
  for (size_t t = 3; t < 11; ++t) record(t);
  // The rest: KZ60, master and slave DC batteries (three each), then the meter's two.
  pass.insert(pass.end(), dev.begin() + 7, dev.end());
  // Two full passes back to back show that the pass repeats in the same order.
  std::vector<WireRequest> two = pass;
  two.insert(two.end(), pass.begin(), pass.end());
  Sim.ClearRequests();
  PollUntil([this, &two] { return OwnWire().size() >= two.size(); });
  std::vector<WireRequest> own = OwnWire();
  ASSERT_GE(own.size(), two.size());
  // Requests after the second pass are cut off before comparing.
  own.resize(two.size());
  EXPECT_EQ(own, two);
  // Only the meter's requests went to unit 253; the block after it is back on the inverter's ID.
  const std::vector<WireRequest> all = Wire();
  // After the meter's last register 258, the next other request must be on unit 1. checked proves
  // such a request came, i.e. the pass wrapped after the meter.
  bool afterMeter = false, checked = false;
  for (const WireRequest& r : all) {
    const bool meterReg = r.Register == 3072 || r.Register == 258;
    EXPECT_EQ(r.Unit, meterReg ? 253 : 1) << r;
    if (afterMeter && !meterReg) {
      EXPECT_EQ(r.Unit, 1);
      checked = true;
      afterMeter = false;
    }
    if (r.Register == 258) afterMeter = true;
  }
  EXPECT_TRUE(checked);
  for (size_t t = 0; t < RecordTables().size(); ++t) ExpectTexts(RecordTexts(t));
  for (const Device& d : Devices()) ExpectTexts(d.Shown);
}

// The meter's ID as typed: a number (taken modulo 256) or a text that gives unit 0, which sends nothing.
TEST_F(RecordBlocksPoll, MeterIdAsTyped) {
  struct Case {
    const char* Typed;
    int Unit;
  };
  // "300" wraps to 44, since 300 − 256 = 44. Text that is not a number gives unit 0, which drops
  // the meter's requests.
  const Case cases[] = {{"253", 253}, {"254", 254}, {"300", 44}, {"meter", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    // Unit 0 is never added, so no unit answers for the meter.
    if (c.Unit) Sim.AddUnit(static_cast<uint8_t>(c.Unit), true);
    // The meter registers are served on the unit this case types; 0 serves none.
    recordsim::ServeDevices(Sim, 1, static_cast<uint8_t>(c.Unit));
    HideAllGroups();
    ShowDevicePanels();
    F->Bind<vcl::TComboBox>("Combo_PowerMeter_ID")->TypeText(c.Typed);
    const std::vector<WireRequest> pass = DevicePass(c.Unit);
    std::vector<WireRequest> two = pass;
    two.insert(two.end(), pass.begin(), pass.end());
    Sim.ClearRequests();
    PollUntil([this, &two] { return OwnWire().size() >= two.size(); });
    std::vector<WireRequest> own = OwnWire();
    ASSERT_GE(own.size(), two.size());
    own.resize(two.size());
    EXPECT_EQ(own, two);
    // The meter's labels are checked only when a meter unit was served.
    if (c.Unit) { EXPECT_EQ(Text("Label_PowerMeter_FW_Version"), "V2.08"); }
  }
}

}  // namespace

namespace {

// Both modules' first reads refused in every pass: module 1 still reads its serial, module 2 sends
// nothing more.
TEST_F(RecordBlocksPoll, ModuleTwoStopsAfterARefusedFirstRead) {
  // Leaving out 1600 and 1616 makes both modules' first reads get an exception reply, and there is
  // no meter.
  recordsim::ServeDevices(Sim, 1, 0, {1600, 1616});
  std::vector<const char*> groups = {"Group_BT_Module1", "Group_BT_Module2", "Group_Kz60Info"};
  ShowOn(F->TabSheet6, "Scroll_Page6", groups);
  for (const char* l : {"Label_BTM1_Status", "Label_BTM1_SN", "Label_BTM2_Status", "Label_BTM2_SN"})
    L(l)->Caption = "old";
  // Module 1 goes on to its serial, module 2 stops after its first request, and KZ60 reads all
  // three runs. The record groups are not shown, so they send nothing.
  const std::vector<WireRequest> pass = {{1, 4, 1600, 14}, {1, 4, 1666, 8}, {1, 4, 1616, 14},
                                         {1, 3, 24832, 8}, {1, 4, 1044, 2}, {1, 4, 31026, 26}};
  std::vector<WireRequest> two = pass;
  two.insert(two.end(), pass.begin(), pass.end());
  Sim.ClearRequests();
  PollUntil([this, &two] { return OwnWire().size() >= two.size(); });
  std::vector<WireRequest> own = OwnWire();
  ASSERT_GE(own.size(), two.size());
  own.resize(two.size());
  EXPECT_EQ(own, two);
  // Refused reads leave their labels as "old", while the served serial and KZ60 values appear.
  ExpectTexts({{"Label_BTM1_Status", "old"}, {"Label_BTM1_SN", "BTMONE:1"}, {"Label_BTM2_Status", "old"},
               {"Label_BTM2_SN", "old"}, {"Label_KZ60_SOC", "88"}});
}

}  // namespace
