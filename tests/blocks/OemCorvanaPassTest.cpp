// The OEM monitor blocks and the older-protocol test blocks in whole poll passes of the real window,
// started by the open button against the test inverter (Modbus and the STX/ETX responder on one
// line): their requests in pass order, every older-protocol frame with its CRC, the labels filled,
// and each block run only while its own panel shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "blocks/OemCorvanaSim.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "sim/StxResponder.h"
#include "vcl/Buttons.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;

const char* const kOemPanels[] = {"Group_OstraneMM",    "Group_Ost_ThermalEvent", "Group_Ost_OpvEvent",
                                  "Group_Ost_VinEvent", "Group_Ost_OpvloEvent",   "Group_Ost_SetPoint",
                                  "Group_Ost_Energy"};
const char* const kCorvanaPanels[] = {"Group_CorvanaTest", "Group_CorvanaDc1", "Group_CorvanaDc2",
                                      "Group_CorvanaAc1"};

// One pass of each block, as the request log shows it.
const std::vector<std::string> kOemPass = {
    "fc4 53254x2",  "fc4 55808x2", "fc4 1114x5", "fc4 1152x4", "fc4 1040x6",   // summary
    "fc4 21056x48", "fc4 21120x48", "fc4 21184x48", "fc4 21248x48",            // the four event logs
    "fc4 3332x1",   "fc3 25344x17",                                            // set points
    "fc4 3360x12",  "fc4 3328x5",  "fc4 1072x4", "fc4 1076x4"};                // present values, energies
const std::vector<std::string> kCorvanaTestPass = {"stx 0,0", "stx 0,1", "stx 0,9", "stx 0,32", "stx 0,33"};
const std::vector<std::string> kDc1Pass = {"stx 16,2", "stx 16,1", "stx 16,3", "stx 16,12"};
const std::vector<std::string> kDc2Pass = {"stx 16,5", "stx 16,4", "stx 16,6", "stx 16,13"};
const std::vector<std::string> kAc1Pass = {"stx 16,7", "stx 16,8", "stx 16,9", "stx 16,10"};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

class OemCorvanaPass : public polltest::WindowSimTest {
 protected:
  sim::StxResponder* Old = nullptr;
  std::string savedAddress_;

  void BeforeStart() override { Old = oemsim::AddStxResponder(Sim); }
  void SetUp() override {
    savedAddress_ = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";
    WindowSimTest::SetUp();
    oemsim::GiveOemRegisters(Sim);
    oemsim::GiveCorvanaAnswers(*Old);
    ReadyToOpen();
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    Installation().WifiModuleAddress = savedAddress_;
  }

  // Every request the inverter took, in order: "fc<n> <register>x<count>" or "stx <c1>,<c2>".
  std::vector<std::string> Log() const {
    std::vector<std::string> out;
    for (const sim::RequestRecord& r : Sim.Requests()) {
      const std::vector<uint8_t>& b = r.Bytes;
      std::ostringstream s;
      if (b.size() == 9 && b[0] == 0x02 && b[8] == 0x03) {
        s << "stx " << int(b[4]) << "," << int(b[5]);
      } else if (b.size() >= 6) {
        s << "fc" << int(b[1]) << " " << ((b[2] << 8 | b[3]) + 1) << "x" << (b[4] << 8 | b[5]);
      }
      out.push_back(s.str());
    }
    return out;
  }
  // The log with only the requests this test's blocks make.
  std::vector<std::string> Ours() const {
    const std::vector<std::string> known = Join({kOemPass, kCorvanaTestPass, kDc1Pass, kDc2Pass, kAc1Pass});
    std::vector<std::string> out;
    for (const std::string& r : Log())
      if (std::find(known.begin(), known.end(), r) != known.end()) out.push_back(r);
    return out;
  }

  // Opens the port with the button, polls until `done` holds, then closes with the button.
  void PollUntil(std::function<bool()> done) {
    auto* close = F->Bind<vcl::TSpeedButton>("ClosePort");
    PostWhen(std::move(done), [close] { close->Click(); });
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
    EXPECT_FALSE(close->Enabled.Get());
  }
};

TEST_F(OemCorvanaPass, BlocksRunInPassOrderWhileTheirPanelsShow) {
  struct Case {
    const char* what;
    std::vector<const char*> panels;
    std::vector<std::string> pass;  // the requests of one pass
    const char* lastLabel;          // filled by the pass's last query
  };
  std::vector<const char*> all(std::begin(kOemPanels), std::end(kOemPanels));
  all.insert(all.end(), std::begin(kCorvanaPanels), std::end(kCorvanaPanels));
  const Case cases[] = {
      {"every panel", all, Join({kOemPass, kCorvanaTestPass, kDc1Pass, kDc2Pass, kAc1Pass}),
       "Label_CorvanaFacActual1"},
      {"only DC 2 of the older protocol", {"Group_CorvanaDc2"}, kDc2Pass, "Label_CorvanaIsoActual2"},
      {"only the OEM energies", {"Group_Ost_Energy"}, {"fc4 3360x12", "fc4 3328x5", "fc4 1072x4", "fc4 1076x4"},
       "Label_Ost_EnergyAcc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HideAllGroups();
    for (const char* p : c.panels) F->Bind<vcl::TPanel>(p)->Visible = true;
    F->Bind<vcl::TLabel>(c.lastLabel)->Caption = std::string("??");
    Sim.ClearRequests();
    // Closed once the pass's last query has filled its label and a second pass has begun.
    const std::string first = c.pass.front();
    PollUntil([this, &c, first] {
      if (Caption(c.lastLabel) == "??") return false;
      const std::vector<std::string> ours = Ours();
      return ours.size() > c.pass.size() && ours[c.pass.size()] == first;
    });
    const std::vector<std::string> ours = Ours();
    ASSERT_GT(ours.size(), c.pass.size());
    EXPECT_EQ(std::vector<std::string>(ours.begin(), ours.begin() + static_cast<long>(c.pass.size())), c.pass);
    // Later passes repeat it, as far as they got.
    for (size_t i = c.pass.size(); i < ours.size(); ++i) EXPECT_EQ(ours[i], c.pass[i % c.pass.size()]) << i;
    // Every older-protocol frame on the wire is whole, with CRC-16/ARC over bytes 1 to 5, low byte first.
    for (const sim::RequestRecord& r : Sim.Requests()) {
      if (r.Bytes.empty() || r.Bytes[0] != 0x02) continue;
      ASSERT_EQ(r.Bytes.size(), 9u);
      const uint16_t crc = sim::StxCrc(r.Bytes.data() + 1, 5);
      EXPECT_EQ(r.Bytes[1], 0x05);
      EXPECT_EQ(r.Bytes[2], 1);
      EXPECT_EQ(r.Bytes[3], 2);
      EXPECT_EQ(r.Bytes[6], crc & 0xFF);
      EXPECT_EQ(r.Bytes[7], crc >> 8);
      EXPECT_EQ(r.Bytes[8], 0x03);
    }
  }
}

TEST_F(OemCorvanaPass, PanelsFilledByThePass) {
  for (const char* p : kOemPanels) F->Bind<vcl::TPanel>(p)->Visible = true;
  for (const char* p : kCorvanaPanels) F->Bind<vcl::TPanel>(p)->Visible = true;
  PollUntil([this] { return Caption("Label_CorvanaFacActual1") != "??"; });
  const std::pair<const char*, const char*> shown[] = {
      {"Label_Ost_OutputTime", "2 Hour 3 Min."},
      {"Label_Ost_StartTime", "2021/01/14"},
      {"Label_Ost_VdcMax", "412.3"},
      {"Label_Ost_TempMax", "5"},
      {"Label_Ost_DspMCU", "V01.23"},
      {"Group_Ost_ThmST01", "2021/01/14 09:25:36"},
      {"Label_Ost_OpvDT15", "01:02:05"},
      {"Label_Ost_SysOFR", "60.9 Hz"},
      {"Label_Ost_OVRUVRTime", "2.0 秒"},
      {"Label_Ost_Fac", "59.9"},
      {"Label_Ost_EnergyToday", "12.4"},
      {"Label_Ost_TimeAcc", "18時間12分"},
      {"Label_CorvanaType", "TYPE-1"},
      {"Label_CorvanaSN", "SN123456"},
      {"Label_CorvanaSAP", "SAP9"},
      {"Label_CorvanaDate", "15/3/2012"},
      {"Label_CorvanaTime", "9:5:7"},
      {"Label_CorvanaIdcActual1", "12.3"},
      {"Label_CorvanaPdcActual2", "4501"},
      {"Label_CorvanaIacActual1", "15.7"},
      {"Label_CorvanaFacActual1", "50"},
  };
  for (const auto& [label, text] : shown) EXPECT_EQ(Caption(label), text) << label;
  // Not read by any block.
  EXPECT_EQ(Caption("Label_CorvanaVdcAve1"), "??");
}

}  // namespace
