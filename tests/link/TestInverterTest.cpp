// The test inverter's paged windows, write side effects and one-byte-per-coil replies, met through
// the link on a real pty (and, for the byte layout of a reply, through the slave's handler).
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "link/LinkTestSupport.h"
#include "sim/ModbusRtuHandler.h"
#include "sim/RegisterMap.h"
#include "sim/ServiceScripts.h"
#include "sim/TestInverter.h"

namespace {

class TestInverter : public linktest::SimLinkTest {
 protected:
  void SetUp() override {
    linktest::SimLinkTest::SetUp();
    UseVirtualTime();
  }
  // Register numbers here are 1-based, as the link sends them; the simulator keeps wire addresses.
  std::vector<uint16_t> ReadInputs(int reg, int count) {
    EXPECT_EQ(SendRequest(*Link, reg, count, 4), 0);
    std::vector<uint16_t> words;
    if (Link->ReplyOk != 1 || Link->ReplyFrame[1] != 4) return words;
    for (int i = 0; i < count; ++i)
      words.push_back(static_cast<uint16_t>(Link->ReplyFrame[3 + 2 * i] << 8 | Link->ReplyFrame[4 + 2 * i]));
    return words;
  }
};

TEST_F(TestInverter, PagedWindowFollowsTheSelectorWithAScriptedWrongEcho) {
  Sim.SetPagedWindow(1, 799, 64, 1055, {64, 3500, 7});
  Sim.SetPagedWindow(1, 799, 65, 1055, {65, 3400, 8});
  Sim.SetPagedWindow(1, 799, 64, 1067, {901, 902});  // the raw window of the same page, no echo
  Sim.ScriptWrongEcho(1, 799, 65, 1055, 64, 1);

  struct Step {
    int Page;
    int Window;
    std::vector<uint16_t> Expected;
  };
  const Step steps[] = {
      {64, 1056, {64, 3500, 7}},
      {64, 1068, {901, 902}},
      {65, 1056, {64, 3400, 8}},  // the scripted wrong echo, once
      {65, 1056, {65, 3400, 8}},
      {66, 1056, {65, 3400, 8}},  // a page without a window leaves the last one there
      {64, 1056, {64, 3500, 7}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.Page);
    ASSERT_EQ(SendRequest(*Link, 800, s.Page, 6), 0);
    EXPECT_EQ(Sim.Holding(1, 799), s.Page);
    EXPECT_EQ(ReadInputs(s.Window, static_cast<int>(s.Expected.size())), s.Expected);
  }
}

TEST_F(TestInverter, WriteHookSeesEveryStoredWriteAndMayChangeTheMap) {
  std::vector<std::tuple<int, int, int>> seen;  // function, wire address, value
  Sim.SetWriteHook(1, [&seen](sim::UnitMap& u, int fn, uint16_t address, uint16_t value) {
    seen.emplace_back(fn, address, value);
    // Switching the repair coil on makes a status register read 1.
    if (fn == 5 && address == 24608) u.Input[99] = value == 0xFF00 ? 1 : 0;
  });
  ASSERT_EQ(SendRequest(*Link, 24609, 0xFF00, 5), 0);
  EXPECT_EQ(ReadInputs(100, 1), (std::vector<uint16_t>{1}));
  ASSERT_EQ(SendRequest(*Link, 33595, 4947, 6), 0);
  ASSERT_EQ(WriteLongRegister(*Link, 500, 0x00012345), 0);
  ASSERT_EQ(SendRequest(*Link, 24609, 0, 5), 0);
  EXPECT_EQ(ReadInputs(100, 1), (std::vector<uint16_t>{0}));
  EXPECT_EQ(seen, (std::vector<std::tuple<int, int, int>>{
                      {5, 24608, 0xFF00}, {6, 33594, 4947}, {16, 499, 0x0001}, {16, 500, 0x2345}, {5, 24608, 0}}));
  // A write the slave refuses is not stored and not seen.
  Sim.RemoveUnit(1);
  Sim.AddUnit(1, true);
  seen.clear();
  Sim.SetWriteHook(1, [&seen](sim::UnitMap&, int fn, uint16_t address, uint16_t value) {
    seen.emplace_back(fn, address, value);
  });
  ASSERT_EQ(SendRequest(*Link, 33595, 1, 6), 0);
  EXPECT_EQ(Sim.Holding(1, 33594), 0);
  EXPECT_TRUE(seen.empty());
}

TEST(TestInverterCoils, OneBytePerCoilOrPackedBits) {
  sim::RegisterMap map;
  sim::UnitMap& unit = map.AddUnit(1);
  for (uint16_t a = 0; a < 9; ++a) unit.Coils[static_cast<uint16_t>(24640 + a)] = a % 2 == 0;
  auto request = [](uint16_t count) {
    return linktest::WithCrc({1, 1, 0x60, 0x40, 0, static_cast<uint8_t>(count)});
  };
  struct Case {
    bool OneByte;
    uint16_t Count;
    std::vector<uint8_t> Data;  // byte count, then the data bytes
  };
  const Case cases[] = {
      {false, 1, {1, 0x01}},
      {false, 9, {2, 0x55, 0x01}},
      {true, 1, {1, 1}},
      {true, 9, {9, 1, 0, 1, 0, 1, 0, 1, 0, 1}},
  };
  sim::ModbusRtuHandler handler;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.OneByte << " " << c.Count);
    unit.OneBytePerCoil = c.OneByte;
    const auto frame = request(c.Count);
    sim::RequestInfo info;
    const auto answer = handler.Answer(frame.data(), frame.size(), map, info);
    std::vector<uint8_t> expected{1, 1};
    expected.insert(expected.end(), c.Data.begin(), c.Data.end());
    EXPECT_EQ(answer, linktest::WithCrc(expected));
  }
  // A count whose bytes could not fit the reply is refused.
  unit.OneBytePerCoil = true;
  const auto frame = linktest::WithCrc({1, 1, 0x60, 0x40, 0, 251});
  sim::RequestInfo info;
  EXPECT_EQ(handler.Answer(frame.data(), frame.size(), map, info), linktest::WithCrc({1, 0x81, 3}));
}

TEST_F(TestInverter, OneBytePerCoilThroughTheLink) {
  Sim.SetCoil(1, 24648, true);
  Sim.SetOneBytePerCoil(1, true);
  ASSERT_EQ(SendRequest(*Link, 24649, 1, 1), 0);
  EXPECT_EQ(Link->ReplyOk, 1);
  EXPECT_EQ(Link->ReplyFrame[3], 1);
}

// The inverter helvion-sim runs answers the input calibration's raw reads and passes the
// string-current gain check; a scripted step list replaces the readings per step.
class TestInverterService : public TestInverter {
 protected:
  void BeforeStart(const std::string& path) override {
    sim::TestInverterOptions options;
    options.Units = {1, 2};
    options.Sets = {"2:i:1069=777"};
    ASSERT_EQ(sim::SetUpTestInverter(Sim, path, options), "");
  }
};

TEST_F(TestInverterService, RawWordsAndGainCheckReadings) {
  EXPECT_EQ(ReadInputs(1068, 3), (std::vector<uint16_t>{1150, 500, 2300}));
  Link->CurrentSlaveId = 2;
  EXPECT_EQ(ReadInputs(1068, 3), (std::vector<uint16_t>{1150, 777, 2300})) << "a --set wins";
  for (int unit : {1, 2}) {
    Link->CurrentSlaveId = static_cast<uint8_t>(unit);
    for (int step = 0; step < sim::kScGainStepCount; ++step) {
      SCOPED_TRACE(step);
      ASSERT_EQ(SendRequest(*Link, sim::kScGainStepRegister, step, 6), 0);
      const sim::ScGainReadings good = sim::ScGainGood(step);
      EXPECT_EQ(ReadInputs(sim::kScGainReadings, 3), (std::vector<uint16_t>(good.begin(), good.end())));
    }
  }
  std::vector<sim::ScGainReadings> steps = sim::ScGainAllGood();
  steps[4] = {1, 2, 3};
  sim::ScriptScGainCheck(Sim, 1, steps);
  Link->CurrentSlaveId = 1;
  ASSERT_EQ(SendRequest(*Link, sim::kScGainStepRegister, 4, 6), 0);
  EXPECT_EQ(ReadInputs(sim::kScGainReadings, 3), (std::vector<uint16_t>{1, 2, 3}));
  // A step beyond the list leaves the readings as they were.
  ASSERT_EQ(SendRequest(*Link, sim::kScGainStepRegister, 12, 6), 0);
  EXPECT_EQ(ReadInputs(sim::kScGainReadings, 3), (std::vector<uint16_t>{1, 2, 3}));
}

}  // namespace
