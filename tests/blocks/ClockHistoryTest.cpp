// The inverter's clock and its energy history on the real window against the test inverter: the
// calendar fields, the dating of each day from the inverter's count of seconds (whatever the
// computer's time zone), the months, the invalid replies that end or skip a read, and whole poll
// passes started by the open button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "blocks/ClockHistory.h"
#include "blocks/PassTable.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/Graphics.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;

constexpr uint16_t kException = 2;  // illegal data address

// The seconds clock as the two holding registers carry it, high word first.
std::vector<uint16_t> SecondsClock(uint32_t seconds) {
  return {static_cast<uint16_t>(seconds >> 16), static_cast<uint16_t>(seconds)};
}

// 32-bit energies as the history registers hold them, low word first.
std::vector<uint16_t> LowFirstWords(const std::vector<uint32_t>& values) {
  std::vector<uint16_t> w;
  for (uint32_t v : values) {
    w.push_back(static_cast<uint16_t>(v));
    w.push_back(static_cast<uint16_t>(v >> 16));
  }
  return w;
}

// Raw energies 1000 + k (with scale 10: 10.000 + k/100 KWh) for slots 0..n-1.
std::vector<uint32_t> Ramp(int n, uint32_t base) {
  std::vector<uint32_t> v;
  for (int k = 0; k < n; ++k) v.push_back(base + static_cast<uint32_t>(k));
  return v;
}

class ClockHistory : public polltest::WindowSimTest {
 protected:
  std::string SavedAddress;

  void SetUp() override {
    WindowSimTest::SetUp();
    SavedAddress = Installation().WifiModuleAddress;
    Installation().WifiModuleAddress = "127.0.0.1";  // no test dials the WiFi module's own address
    F->ScaleEnergyLog = 10;
  }
  void TearDown() override {
    Installation().WifiModuleAddress = SavedAddress;
    WindowSimTest::TearDown();
  }

  void Show(const char* group, bool visible = true) { F->Bind<vcl::TPanel>(group)->Visible = visible; }

  // One poll pass through the open button, closed in the pump after `requests` requests.
  void PollOnePass(size_t requests) {
    Sim.ClearRequests();
    ReadyToOpen();
    auto* close = F->Bind<vcl::TSpeedButton>("ClosePort");
    PostWhen([this, requests] { return Sim.RequestCount() >= requests; }, [close] { close->Click(); });
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
    vcl::Application->ProcessMessages();
  }

  // The next request with this function code gets an exception reply.
  void RefuseNext(int function) {
    sim::Fault f = sim::Fault::Of(sim::FaultKind::Exception, kException);
    f.Function = function;
    Sim.PushFault(f);
  }

  std::string Day(int k) const { return Caption(("Label_EnergyDay" + std::to_string(k)).c_str()); }
  std::string Month(int k) const { return Caption(("Label_EnergyMonth" + std::to_string(k)).c_str()); }
  void SetLabel(const std::string& name, const char* text) { F->Bind<vcl::TLabel>(name)->Caption = text; }
};

// ---- texts ----

TEST(ClockHistoryText, TwoDigitFieldsShowTensThenUnits) {
  const struct {
    uint16_t Value;
    const char* Text;
  } cases[] = {{0, "00"}, {5, "05"}, {9, "09"}, {10, "10"}, {59, "59"}, {99, "99"},
               {100, "100"}, {123, "123"}, {65535, "65535"}};
  for (const auto& c : cases) EXPECT_EQ(TwoDigitField(c.Value), c.Text) << c.Value;
}

TEST(ClockHistoryText, EnergyIsRawTimesScaleInKilowattHours) {
  const struct {
    uint32_t Raw;
    int32_t Scale;
    const char* Text;
  } cases[] = {
      {0x00011234, 10, "d:  701.960 KWh"},
      {0, 10, "d:  0.000 KWh"},
      {1, 1, "d:  0.001 KWh"},
      {0xFFFFFFFF, 1, "d:  -0.001 KWh"},             // top bit set: a negative count
      {0x80000000, 1, "d:  -2147483.648 KWh"},       // every digit, no single precision
      {0x40000000, 4, "d:  4294967.296 KWh"},        // the product does not wrap at 32 bits
      {0x7FFFFFFF, 2, "d:  4294967.294 KWh"},
      {0x80000000, 1000, "d:  -2147483648.000 KWh"},
      {16777217, 1, "d:  16777.217 KWh"},
      {1234, 0, "d:  0.000 KWh"},                    // no scale read yet
  };
  for (const auto& c : cases) EXPECT_EQ(EnergyHistoryText("d", c.Raw, c.Scale), c.Text) << c.Raw << " x " << c.Scale;
}

// ---- the groups in the form ----

// Each history group: heading, then value labels "??" in blue, label k being k days or months back,
// in two columns with the newest at the top of the left one.
TEST_F(ClockHistory, HistoryGroupsInTheForm) {
  const struct {
    const char* Group;
    const char* Heading;
    const char* HeadingText;
    const char* Prefix;
    int Count;
  } groups[] = {{"Group_DailyEnergy", "Label_DailyEnergy", "Energy - Day", "Label_EnergyDay", 32},
                {"Group_MonthlyEnergy", "Label_Title_MonthlyEnergy", "Energy - Month", "Label_EnergyMonth", 24}};
  for (const auto& g : groups) {
    SCOPED_TRACE(g.Group);
    auto* group = F->Bind<vcl::TPanel>(g.Group);
    EXPECT_EQ(Caption(g.Heading), g.HeadingText);
    const int half = g.Count / 2;
    for (int k = 0; k < g.Count; ++k) {
      SCOPED_TRACE(k);
      vcl::TLabel* l = F->Bind<vcl::TLabel>(g.Prefix + std::to_string(k));
      EXPECT_EQ(l->Parent.Get(), group);
      EXPECT_EQ(l->Caption.Get(), "??");
      EXPECT_EQ(l->Font->Color.Get(), vcl::clBlue);
      EXPECT_EQ(l->Left.Get() > group->Width.Get() / 2, k >= half);
      EXPECT_LE(l->Top.Get() + l->Height.Get(), group->Tag.Get());
      if (k % half != 0) {
        vcl::TLabel* above = F->Bind<vcl::TLabel>(g.Prefix + std::to_string(k - 1));
        EXPECT_GT(l->Top.Get(), above->Top.Get());
      }
    }
  }
  // The clock group: its captions, its values, and the hidden RTC row.
  EXPECT_EQ(Caption("Label_InvClockTitle"), "Clock");
  EXPECT_EQ(Caption("Label_InstallTitle"), "Installation");
  EXPECT_EQ(Caption("Label_InvRTCTitle"), "RTC");
  EXPECT_FALSE(Shown("Label_InvRTCTitle"));
  EXPECT_FALSE(Shown("Label_InvRTC"));
  for (const char* name : {"Label_InvYMD", "Label_InvHMS", "Label_InstallYMD", "Label_InvRTC"}) {
    EXPECT_EQ(Caption(name), "??") << name;
    EXPECT_EQ(F->Bind<vcl::TLabel>(name)->Font->Color.Get(), vcl::clBlue) << name;
  }
}

// ---- ReadInvTime ----

TEST_F(ClockHistory, ClockAndInstallationDateAsTheyCome) {
  OpenLinkDirect();
  Show("Group_InvTime");
  const struct {
    std::vector<uint16_t> Clock;
    std::vector<uint16_t> Install;
    const char *Ymd, *Hms, *InstallYmd;
  } cases[] = {
      {{2024, 12, 31, 23, 59, 5}, {1970, 1, 1}, "2024/12/31", "23:59:05", ""},
      {{2024, 3, 5, 7, 8, 9}, {1971, 1, 1}, "2024/03/05", "07:08:09", "1971/01/01"},
      {{2024, 13, 100, 0, 75, 123}, {2023, 0, 0}, "2024/13/100", "00:75:123", "2023/00/00"},
      {{0, 0, 0, 0, 0, 0}, {1970, 12, 31}, "0/00/00", "00:00:00", ""},
      {{65535, 65535, 1, 24, 60, 60}, {65535, 99, 100}, "65535/65535/01", "24:60:60", "65535/99/100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Ymd);
    Sim.ClearRequests();
    SetWords(true, 1033, c.Clock);
    SetWords(true, 1168, c.Install);
    ASSERT_EQ(ReadInvTime(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 1033, 6}, {1, 4, 1168, 3}}));
    EXPECT_EQ(Panel(2), "Inv Time...");
    EXPECT_EQ(Caption("Label_InvYMD"), c.Ymd);
    EXPECT_EQ(Caption("Label_InvHMS"), c.Hms);
    EXPECT_EQ(Caption("Label_InstallYMD"), c.InstallYmd);
  }
  // The hidden RTC row is no block's.
  EXPECT_FALSE(Shown("Label_InvRTC"));
  EXPECT_EQ(Caption("Label_InvRTC"), "??");
}

TEST_F(ClockHistory, InvalidClockSkipsToTheInstallationDate) {
  OpenLinkDirect();
  Show("Group_InvTime");
  SetWords(true, 1033, {2024, 3, 5, 7, 8, 9});
  SetWords(true, 1168, {2022, 4, 1});
  RefuseNext(4);
  ASSERT_EQ(ReadInvTime(F->Context, 0), 0);
  EXPECT_EQ(Caption("Label_InvYMD"), "??");
  EXPECT_EQ(Caption("Label_InvHMS"), "??");
  EXPECT_EQ(Caption("Label_InstallYMD"), "2022/04/01");

  Sim.ClearRequests();
  SetWords(true, 1168, {2021, 4, 1});
  Sim.PushFault([] {
    sim::Fault f = sim::Fault::Of(sim::FaultKind::Exception, kException);
    f.Function = 4;
    return f;
  }().Repeat(2));
  ASSERT_EQ(ReadInvTime(F->Context, 0), 0);
  EXPECT_EQ(Wire().size(), 2u);
  EXPECT_EQ(Caption("Label_InstallYMD"), "2022/04/01");
  EXPECT_EQ(F->Bind<vcl::TLabel>("Label_InstallYMD")->Font->Color.Get(), vcl::clBlue);
}

// ---- ReadDailyEnergy ----

TEST_F(ClockHistory, DaysAreDatedBackFromTheInverterSeconds) {
  OpenLinkDirect();
  Show("Group_DailyEnergy");
  std::vector<uint32_t> energies = Ramp(32, 1000);
  energies[0] = 0x00011234;
  SetWords(true, 2048, LowFirstWords(energies));
  const struct {
    uint32_t Clock;
    int Day;
    const char* Date;
  } cases[] = {
      {0x65E1A720, 0, "2024/03/01"},  // 2024-03-01 10:00:00
      {0x65E1A720, 1, "2024/02/29"},  {0x65E1A720, 29, "2024/02/01"}, {0x65E1A720, 31, "2024/01/30"},
      {0, 0, "1970/01/01"},
      {0, 1, "2106/02/06"},  // the sum wraps to 2^32 - 86400
      {0, 31, "2106/01/07"},
      {86399, 1, "2106/02/07"},       {86400, 1, "1970/01/01"},
      {0xFFFFFFFF, 0, "2106/02/07"},  {0xFFFFFFFF, 31, "2106/01/07"},
      {951782400, 0, "2000/02/29"},   {951782400, 1, "2000/02/28"},  // a leap day of a century year
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Clock << " day " << c.Day);
    Sim.ClearRequests();
    SetWords(false, 784, SecondsClock(c.Clock));
    ASSERT_EQ(ReadDailyEnergy(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 784, 2}, {1, 4, 2048, 32}, {1, 4, 2080, 32}}));
    EXPECT_EQ(Panel(2), "Daily Energy...");
    const std::string energy = c.Day == 0 ? "701.960" : "10." + std::to_string(c.Day / 10) + std::to_string(c.Day % 10) + "0";
    EXPECT_EQ(Day(c.Day), std::string(c.Date) + ":  " + energy + " KWh");
  }
}

TEST_F(ClockHistory, InvalidRepliesOfTheDailyBlock) {
  OpenLinkDirect();
  Show("Group_DailyEnergy");
  SetWords(false, 784, SecondsClock(0x65E1A720));
  SetWords(true, 2048, LowFirstWords(Ramp(32, 2000)));
  for (int k = 0; k < 32; ++k) SetLabel("Label_EnergyDay" + std::to_string(k), "old");

  // No clock: no energy request, nothing changes.
  RefuseNext(3);
  ASSERT_EQ(ReadDailyEnergy(F->Context, 0), 0);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 784, 2}}));
  for (int k = 0; k < 32; ++k) EXPECT_EQ(Day(k), "old") << k;

  // The first half refused: the second still comes.
  Sim.ClearRequests();
  RefuseNext(4);
  ASSERT_EQ(ReadDailyEnergy(F->Context, 0), 0);
  EXPECT_EQ(Wire().size(), 3u);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(Day(k), "old") << k;
  EXPECT_EQ(Day(16), "2024/02/14:  20.160 KWh");
  EXPECT_EQ(Day(31), "2024/01/30:  20.310 KWh");

  // The second half refused: the first half shows, the second keeps its texts.
  for (int k = 16; k < 32; ++k) SetLabel("Label_EnergyDay" + std::to_string(k), "old");
  Sim.ClearRequests();
  Sim.PushFault([] {
    sim::Fault f = sim::Fault::Late(0);
    f.Function = 4;
    return f;
  }());
  RefuseNext(4);
  ASSERT_EQ(ReadDailyEnergy(F->Context, 0), 0);
  EXPECT_EQ(Day(0), "2024/03/01:  20.000 KWh");
  EXPECT_EQ(Day(15), "2024/02/15:  20.150 KWh");
  for (int k = 16; k < 32; ++k) EXPECT_EQ(Day(k), "old") << k;
}

TEST_F(ClockHistory, TransportFailureKeepsWhatTheDailyBlockShowedSoFar) {
  OpenLinkDirect();
  Show("Group_DailyEnergy");
  SetWords(false, 784, SecondsClock(0x65E1A720));
  SetWords(true, 2048, LowFirstWords(Ramp(32, 3000)));
  // The port goes away once days 0-15 are answered.
  PostWhen([this] { return F->Link.TxCount >= 2 && F->Link.ReplyOk == 1; }, [this] { Sim.ClosePort(); });
  EXPECT_EQ(ReadDailyEnergy(F->Context, 0), 1);
  EXPECT_EQ(Day(0), "2024/03/01:  30.000 KWh");
  EXPECT_EQ(Day(16), "??");
}

// ---- ReadMonthlyEnergy ----

TEST_F(ClockHistory, MonthsCountBackFromTheClockYearAndMonth) {
  OpenLinkDirect();
  Show("Group_MonthlyEnergy");
  std::vector<uint32_t> energies = Ramp(24, 5000);
  energies[1] = 34560;
  SetWords(true, 2112, LowFirstWords(energies));
  const struct {
    uint16_t Year, Month;
    int K;
    const char* Date;
  } cases[] = {
      {2024, 1, 0, "2024/01"},  {2024, 1, 1, "2023/12"}, {2024, 1, 12, "2023/01"}, {2024, 1, 13, "2022/12"},
      {2024, 3, 0, "2024/03"},  {2024, 3, 2, "2024/01"}, {2024, 3, 3, "2023/12"},  {2024, 3, 23, "2022/04"},
      {2024, 12, 0, "2024/12"}, {2024, 12, 12, "2023/12"},
      {2024, 13, 0, "2025/01"},  // the month word is taken as it comes
      {2024, 0, 0, "2023/12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Year << "/" << c.Month << " k " << c.K);
    Sim.ClearRequests();
    SetWords(true, 1033, {c.Year, c.Month});
    ASSERT_EQ(ReadMonthlyEnergy(F->Context, 0), 0);
    EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 1033, 2}, {1, 4, 2112, 48}}));
    EXPECT_EQ(Panel(2), "Month Energy...");
    const std::string energy = c.K == 1 ? "345.600" : "50." + std::to_string(c.K / 10) + std::to_string(c.K % 10) + "0";
    EXPECT_EQ(Month(c.K), std::string(c.Date) + ":  " + energy + " KWh");
  }
}

// Without a valid year and month the energies still show, under "??" rather than under a month that
// was never read in this pass (neither an invented one nor the last pass's).
TEST_F(ClockHistory, MonthsWithoutAYearAndMonthShowNoDate) {
  OpenLinkDirect();
  Show("Group_MonthlyEnergy");
  std::vector<uint32_t> energies = Ramp(24, 5000);
  energies[1] = 34560;
  SetWords(true, 2112, LowFirstWords(energies));
  SetWords(true, 1033, {2024, 1});
  ASSERT_EQ(ReadMonthlyEnergy(F->Context, 0), 0);
  ASSERT_EQ(Month(1), "2023/12:  345.600 KWh");

  Sim.ClearRequests();
  RefuseNext(4);
  ASSERT_EQ(ReadMonthlyEnergy(F->Context, 0), 0);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 1033, 2}, {1, 4, 2112, 48}}));
  EXPECT_EQ(Month(0), "??:  50.000 KWh");
  EXPECT_EQ(Month(1), "??:  345.600 KWh");
  EXPECT_EQ(Month(23), "??:  50.230 KWh");

  // The month comes back with the next valid reply.
  ASSERT_EQ(ReadMonthlyEnergy(F->Context, 0), 0);
  EXPECT_EQ(Month(1), "2023/12:  345.600 KWh");

  // An invalid energy window keeps every label.
  SetWords(true, 1033, {2025, 6});
  Sim.PushFault(sim::Fault::Late(0));
  RefuseNext(4);
  ASSERT_EQ(ReadMonthlyEnergy(F->Context, 0), 0);
  EXPECT_EQ(Month(1), "2023/12:  345.600 KWh");
}

// ---- the blocks' entry tests ----

TEST_F(ClockHistory, StopPendingCommandAndHiddenGroups) {
  OpenLinkDirect();
  const struct {
    const char* Group;
    int (*Block)(WindowContext&, uint8_t);
    const char* Label;
  } blocks[] = {{"Group_InvTime", &ReadInvTime, "Label_InvYMD"},
                {"Group_DailyEnergy", &ReadDailyEnergy, "Label_EnergyDay0"},
                {"Group_MonthlyEnergy", &ReadMonthlyEnergy, "Label_EnergyMonth0"}};
  SetWords(true, 1033, {2024, 3, 5, 7, 8, 9});
  SetWords(true, 1168, {2022, 4, 1});
  SetWords(false, 784, SecondsClock(0x65E1A720));
  SetWords(true, 2048, LowFirstWords(Ramp(32, 1)));
  SetWords(true, 2112, LowFirstWords(Ramp(24, 1)));
  for (const auto& b : blocks) {
    SCOPED_TRACE(b.Group);
    F->StatusBar->SetPanelText(2, "before");
    Show(b.Group, false);
    EXPECT_EQ(b.Block(F->Context, 0), 0);
    Show(b.Group);
    F->Link.PendingCommand = 7;
    EXPECT_EQ(b.Block(F->Context, 0), 0);
    EXPECT_EQ(b.Block(F->Context, 1), 1);
    F->Link.PendingCommand = 0;
    EXPECT_EQ(b.Block(F->Context, 1), 1);
    EXPECT_EQ(Sim.RequestCount(), 0u);
    EXPECT_EQ(Caption(b.Label), "??");
    EXPECT_EQ(Panel(2), "before");
  }
}

TEST(ClockHistoryPass, TheBlocksAreBuiltSteps) {
  for (const char* call : {"ReadInvTime", "ReadDailyEnergy", "ReadMonthlyEnergy"}) {
    bool found = false;
    for (const PassStep& s : PassSteps())
      if (std::string(s.Call) == call) found = s.Built();
    EXPECT_TRUE(found) << call;
    for (const PassStep* s : MissingPassSteps()) EXPECT_NE(std::string(s->Call), call);
  }
}

// ---- whole passes through the open button ----

TEST_F(ClockHistory, PassWithAnInvalidClockAsksForNoEnergy) {
  Show("Group_DailyEnergy");
  SetWords(false, 784, SecondsClock(0x65E1A720));
  SetWords(true, 2048, LowFirstWords(Ramp(32, 1000)));
  RefuseNext(3);
  PollOnePass(1);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 784, 2}}));
  for (int k = 0; k < 32; ++k) EXPECT_EQ(Day(k), "??") << k;
}

TEST_F(ClockHistory, PassWithTheFirstHalfRefusedChangesOnlyDays16To31) {
  Show("Group_DailyEnergy");
  SetWords(false, 784, SecondsClock(0x65E1A720));
  SetWords(true, 2048, LowFirstWords(Ramp(32, 1000)));
  RefuseNext(4);
  PollOnePass(3);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 3, 784, 2}, {1, 4, 2048, 32}, {1, 4, 2080, 32}}));
  for (int k = 0; k < 16; ++k) EXPECT_EQ(Day(k), "??") << k;
  EXPECT_EQ(Day(16), "2024/02/14:  10.160 KWh");
  EXPECT_EQ(Day(31), "2024/01/30:  10.310 KWh");
}

// The days are the calendar days of the inverter's own count of seconds: the computer's zone, with or
// without daylight saving, changes none of them. The clock is 00:30 UTC, when most zones west of
// Greenwich are still on the day before.
TEST_F(ClockHistory, DatesDoNotDependOnTheComputerTimeZone) {
  Show("Group_DailyEnergy");
  SetWords(false, 784, SecondsClock(0x65E12188));  // 2024-03-01 00:30:00 UTC
  SetWords(true, 2048, LowFirstWords(Ramp(32, 1000)));
  const char* saved = std::getenv("TZ");
  const std::optional<std::string> savedTz = saved ? std::optional<std::string>(saved) : std::nullopt;
  for (const char* tz : {"America/New_York", "Pacific/Auckland", "EST5EDT,M3.2.0,M11.1.0", "UTC0", "UTC"}) {
    SCOPED_TRACE(tz);
    setenv("TZ", tz, 1);
    tzset();
    for (int k = 0; k < 32; ++k) SetLabel("Label_EnergyDay" + std::to_string(k), "??");
    PollOnePass(3);
    EXPECT_EQ(Day(0), "2024/03/01:  10.000 KWh");
    EXPECT_EQ(Day(1), "2024/02/29:  10.010 KWh");
    EXPECT_EQ(Day(10), "2024/02/20:  10.100 KWh");
    EXPECT_EQ(Day(31), "2024/01/30:  10.310 KWh");
  }
  if (savedTz) setenv("TZ", savedTz->c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

TEST_F(ClockHistory, PassFillsClockDaysAndMonths) {
  Show("Group_InvTime");
  Show("Group_DailyEnergy");
  Show("Group_MonthlyEnergy");
  SetWords(true, 1033, {2024, 3, 1, 10, 0, 0});
  SetWords(true, 1168, {2021, 7, 15});
  SetWords(false, 784, SecondsClock(0x65E1A720));
  SetWords(true, 2048, LowFirstWords(Ramp(32, 1000)));
  SetWords(true, 2112, LowFirstWords(Ramp(24, 5000)));
  PollOnePass(7);
  EXPECT_EQ(Wire(), (std::vector<WireRequest>{{1, 4, 1033, 6},
                                              {1, 4, 1168, 3},
                                              {1, 3, 784, 2},
                                              {1, 4, 2048, 32},
                                              {1, 4, 2080, 32},
                                              {1, 4, 1033, 2},
                                              {1, 4, 2112, 48}}));
  EXPECT_EQ(Caption("Label_InvYMD"), "2024/03/01");
  EXPECT_EQ(Caption("Label_InvHMS"), "10:00:00");
  EXPECT_EQ(Caption("Label_InstallYMD"), "2021/07/15");
  EXPECT_EQ(Day(0), "2024/03/01:  10.000 KWh");
  EXPECT_EQ(Month(0), "2024/03:  50.000 KWh");
  EXPECT_EQ(Month(23), "2022/04:  50.230 KWh");
  // The blocks change texts only: the form's blue stays.
  EXPECT_EQ(F->Bind<vcl::TLabel>("Label_EnergyMonth23")->Font->Color.Get(), vcl::clBlue);
}

}  // namespace
