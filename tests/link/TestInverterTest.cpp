// The test inverter's paged windows, write side effects and one-byte-per-coil replies, met through
// the link on a real pty (and, for the byte layout of a reply, through the slave's handler).
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>
#include <tuple>
#include <vector>

#include "link/ClockSync.h"
#include "link/LinkTestSupport.h"
#include "sim/DefaultRegisters.h"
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

// The calendar registers 1033-1038 as seconds since 1970, read as UTC fields.
int64_t CalendarSeconds(const std::vector<uint16_t>& w) {
  if (w.size() != 6) return -1;
  std::tm f{};
  f.tm_year = w[0] - 1900;
  f.tm_mon = w[1] - 1;
  f.tm_mday = w[2];
  f.tm_hour = w[3];
  f.tm_min = w[4];
  f.tm_sec = w[5];
  return static_cast<int64_t>(timegm(&f));
}

// The clock starts at the host's local time, runs with the simulator's time, and keeps what a clock
// write (low word, then high word, as Sync Clock sends them) sets; the seconds copy in 784-785 and the
// calendar copy agree, on every unit.
TEST_F(TestInverterService, ClockRunsFromTheHostAndKeepsWhatSyncClockWrites) {
  const int64_t host = sim::LocalClockSeconds(std::time(nullptr));
  const int64_t begin = vcl::GetClock().MonotonicMs();
  for (uint8_t unit : {1, 2}) {
    SCOPED_TRACE(static_cast<int>(unit));
    Link->CurrentSlaveId = unit;
    const int64_t start = CalendarSeconds(ReadInputs(1033, 6));
    EXPECT_NEAR(static_cast<double>(start), static_cast<double>(host + (vcl::GetClock().MonotonicMs() - begin) / 1000), 5.0);
    vcl::GetClock().SleepMs(90500);
    EXPECT_NEAR(static_cast<double>(CalendarSeconds(ReadInputs(1033, 6))), static_cast<double>(start + 90), 2.0);

    const uint32_t set = 0x65E1A720;  // 2024-03-01 10:00:00
    ASSERT_EQ(SendRequest(*Link, 785, set & 0xFFFF, 6), 0);
    ASSERT_EQ(SendRequest(*Link, 784, set >> 16, 6), 0);
    EXPECT_EQ(ReadInputs(1033, 6), (std::vector<uint16_t>{2024, 3, 1, 10, 0, 0}));
    vcl::GetClock().SleepMs(61000);
    EXPECT_EQ(ReadInputs(1033, 6), (std::vector<uint16_t>{2024, 3, 1, 10, 1, 1}));
    ASSERT_EQ(SendRequest(*Link, 784, 2, 3), 0);
    const uint32_t held = static_cast<uint32_t>(Link->ReplyFrame[3] << 24 | Link->ReplyFrame[4] << 16 |
                                                Link->ReplyFrame[5] << 8 | Link->ReplyFrame[6]);
    EXPECT_EQ(held, set + 61);

    // The program's own clock synchronisation, with the wall time its clock gives.
    ASSERT_EQ(SyncInverterClock(*Link), 0);
    const int64_t wall = std::chrono::system_clock::to_time_t(vcl::GetClock().WallNow());
    EXPECT_NEAR(static_cast<double>(CalendarSeconds(ReadInputs(1033, 6))),
                static_cast<double>(InverterClockValue(wall)), 3.0);
  }
}

}  // namespace
