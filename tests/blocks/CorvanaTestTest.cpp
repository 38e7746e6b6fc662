// The older-protocol test blocks on the real window against the test inverter's STX/ETX responder:
// the frames on the wire, the texts of each query, every query sent whatever the one before gave, a
// refusal that leaves its label, and each block gated by its own panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "blocks/CorvanaTest.h"
#include "blocks/OemCorvanaSim.h"
#include "blocks/PassTable.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "sim/StxResponder.h"
#include "vcl/StdCtrls.h"

namespace {

using Bytes = std::vector<uint8_t>;

class CorvanaWindow : public polltest::WindowSimTest {
 protected:
  sim::StxResponder* Old = nullptr;
  void BeforeStart() override { Old = oemsim::AddStxResponder(Sim); }
  void SetUp() override {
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
  void Mark(const std::string& name) { F->Bind<vcl::TLabel>(name)->Caption = std::string("old"); }
  std::string Text(const std::string& name) const { return F->Bind<vcl::TLabel>(name)->Caption.Get(); }
  // The command pairs the inverter took, in order.
  std::vector<std::pair<int, int>> Pairs() const {
    std::vector<std::pair<int, int>> out;
    for (const sim::RequestRecord& r : Sim.Requests())
      if (r.Bytes.size() == 9 && r.Bytes[0] == 0x02) out.push_back({r.Bytes[4], r.Bytes[5]});
    return out;
  }

 private:
  std::string savedAddress_;
};

TEST(CorvanaPassSteps, FourBlocksAreBuiltAtTheirSteps) {
  const std::pair<int, const char*> steps[] = {
      {134, "ReadCorvanaTest"}, {135, "ReadCorvanaDc1"}, {136, "ReadCorvanaDc2"}, {137, "ReadCorvanaAc1"}};
  for (const auto& [number, call] : steps) {
    SCOPED_TRACE(call);
    for (const PassStep& s : PassSteps())
      if (std::string(s.Call) == call) {
        EXPECT_EQ(s.Number, number);
        EXPECT_NE(s.Block, nullptr);
      }
    for (const PassStep* m : MissingPassSteps()) EXPECT_STRNE(m->Call, call);
  }
}

TEST_F(CorvanaWindow, IdentityTextsAndByteExactFrames) {
  Show("Group_CorvanaTest");
  Old->SetAnswer(0, 0, {'x', 'y', 'T', 'Y', 'P', 'E', '-', '1'});  // L = 10: 6 characters from byte 8
  Old->SetAnswer(0, 1, {'S', 'N', '1', '2', '3', '4', '5', '6'});
  Old->SetAnswer(0, 9, {});                                       // L = 2: empty
  Old->SetAnswer(0, 32, {0, 3, 15, 12});
  Old->SetAnswer(0, 33, {9, 5, 7});
  Sim.ClearRequests();
  EXPECT_EQ(ReadCorvanaTest(F->Context, 0), 0);
  EXPECT_EQ(Pairs(), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 9}, {0, 32}, {0, 33}}));
  // The first query on the wire, CRC-16/ARC of bytes 1 to 5, low byte first.
  const Bytes first = Sim.Requests().at(0).Bytes;
  Bytes body{0x05, 1, 2, 0, 0};
  const uint16_t crc = sim::StxCrc(body.data(), body.size());
  EXPECT_EQ(first, (Bytes{0x02, 0x05, 1, 2, 0, 0, static_cast<uint8_t>(crc & 0xFF), static_cast<uint8_t>(crc >> 8), 0x03}));
  EXPECT_EQ(Text("Label_CorvanaType"), "TYPE-1");
  EXPECT_EQ(Text("Label_CorvanaSN"), "SN123456");
  EXPECT_EQ(Text("Label_CorvanaSAP"), "");
  EXPECT_EQ(Text("Label_CorvanaDate"), "15/3/2012");
  EXPECT_EQ(Text("Label_CorvanaTime"), "9:5:7");
  EXPECT_EQ(Panel(2), "Corvana...");
}

// The year byte counts from 2000, whatever its size: a year past 2099 shows as that year.
TEST_F(CorvanaWindow, DateYearCountsFromTwoThousand) {
  Show("Group_CorvanaTest");
  const std::pair<uint8_t, const char*> cases[] = {
      {23, "15/3/2023"}, {99, "15/3/2099"}, {100, "15/3/2100"}, {123, "15/3/2123"}, {5, "15/3/2005"}};
  for (const auto& [year, text] : cases) {
    SCOPED_TRACE(int(year));
    Old->SetAnswer(0, 32, {0, 3, 15, year});
    EXPECT_EQ(ReadCorvanaTest(F->Context, 0), 0);
    EXPECT_EQ(Text("Label_CorvanaDate"), text);
  }
}

// A negative answer (0x15 in place of 0x06) or a reply whose CRC is wrong leaves its label; the next
// query still goes out.
TEST_F(CorvanaWindow, RefusalLeavesItsLabel) {
  Show("Group_CorvanaTest");
  Old->SetAnswer(0, 1, {'A', 'B'});
  Old->SetAnswer(0, 33, {1, 2, 3});
  for (const char* l : {"Label_CorvanaType", "Label_CorvanaSN", "Label_CorvanaTime"}) Mark(l);
  Sim.ClearRequests();
  Sim.PushFault(sim::Fault::Of(sim::FaultKind::Garbage, 0, sim::StxReply(1, 0, 0, {'x', 'y', 'B', 'A', 'D'}, 0x15)));
  EXPECT_EQ(ReadCorvanaTest(F->Context, 0), 0);
  EXPECT_EQ(Pairs().size(), 5u);
  EXPECT_EQ(Text("Label_CorvanaType"), "old");
  Bytes badCrc = sim::StxReply(1, 0, 0, {'x', 'y', 'B', 'A', 'D'});
  badCrc[badCrc.size() - 2] ^= 0xFF;
  Sim.PushFault(sim::Fault::Of(sim::FaultKind::Garbage, 0, badCrc));
  EXPECT_EQ(ReadCorvanaTest(F->Context, 0), 0);
  EXPECT_EQ(Text("Label_CorvanaType"), "old");
  EXPECT_EQ(Text("Label_CorvanaSN"), "AB");
  EXPECT_EQ(Text("Label_CorvanaTime"), "1:2:3");
}

TEST_F(CorvanaWindow, ValueBlocksAndTheirGates) {
  struct Set {
    int (*Read)(WindowContext&, uint8_t);
    const char* Group;
    std::vector<std::pair<int, int>> Pairs;
    std::vector<const char*> Labels;
  };
  const Set sets[] = {
      {&ReadCorvanaDc1, "Group_CorvanaDc1", {{16, 2}, {16, 1}, {16, 3}, {16, 12}},
       {"Label_CorvanaVdcActual1", "Label_CorvanaIdcActual1", "Label_CorvanaPdcActual1", "Label_CorvanaIsoActual1"}},
      {&ReadCorvanaDc2, "Group_CorvanaDc2", {{16, 5}, {16, 4}, {16, 6}, {16, 13}},
       {"Label_CorvanaVdcActual2", "Label_CorvanaIdcActual2", "Label_CorvanaPdcActual2", "Label_CorvanaIsoActual2"}},
      {&ReadCorvanaAc1, "Group_CorvanaAc1", {{16, 7}, {16, 8}, {16, 9}, {16, 10}},
       {"Label_CorvanaVacActual1", "Label_CorvanaIacActual1", "Label_CorvanaPacActual1", "Label_CorvanaFacActual1"}}};
  const uint16_t values[] = {350, 123, 4500, 50};
  for (const Set& s : sets) {
    SCOPED_TRACE(s.Group);
    for (size_t i = 0; i < 4; ++i) Old->SetValue(16, static_cast<uint8_t>(s.Pairs[i].second), values[i]);
    // Gate closed: nothing goes out.
    Sim.ClearRequests();
    EXPECT_EQ(s.Read(F->Context, 0), 0);
    EXPECT_TRUE(Pairs().empty());
    Show(s.Group);
    EXPECT_EQ(s.Read(F->Context, 0), 0);
    EXPECT_EQ(Pairs(), s.Pairs);
    EXPECT_EQ(Text(s.Labels[0]), "350");
    EXPECT_EQ(Text(s.Labels[1]), "12.3");
    EXPECT_EQ(Text(s.Labels[2]), "4500");
    EXPECT_EQ(Text(s.Labels[3]), "50");
    F->Bind<vcl::TPanel>(s.Group)->Visible = false;
  }
  // The average column is not read.
  EXPECT_EQ(Text("Label_CorvanaVdcAve1"), "??");
}

TEST_F(CorvanaWindow, TransportFailureEndsTheBlock) {
  Show("Group_CorvanaDc1");
  Sim.ClosePort();
  EXPECT_EQ(ReadCorvanaDc1(F->Context, 0), 1);
}

}  // namespace
