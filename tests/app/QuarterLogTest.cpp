// The quarter-hour log: day dates across month and year ends, the hover colour, and the download
// end to end from a click on the real top-bar picture against a test inverter on a pty.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ConfigSnapshot.h"
#include "app/InverterTree.h"
#include "app/QuarterLog.h"
#include "app/TopBar.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "datafiles/NewFile.h"
#include "entry/CommandCodes.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;

std::time_t LocalNoon(int y, int m, int d) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = m - 1;
  tm.tm_mday = d;
  tm.tm_hour = 12;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

using apptest::CrLfLines;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(QuarterLogDates, DayDatesAndFileName) {
  struct Case {
    int Y, M, D, Day;
    const char* Date;
  };
  const Case cases[] = {
      {2023, 3, 1, 0, "2023/3/1"},   {2023, 3, 1, 1, "2023/2/28"}, {2023, 3, 1, 31, "2023/1/29"},
      {2024, 3, 1, 1, "2024/2/29"},  {2024, 1, 2, 2, "2023/12/31"}, {2024, 1, 1, 31, "2023/12/1"},
      {2024, 11, 9, 9, "2024/10/31"},
  };
  for (const Case& c : cases) {
    const QuarterLogDate d = QuarterLogDay(LocalNoon(c.Y, c.M, c.D), c.Day);
    EXPECT_EQ(std::to_string(d.Year) + "/" + std::to_string(d.Month) + "/" + std::to_string(d.Day), c.Date)
        << c.Y << "-" << c.M << "-" << c.D << " day " << c.Day;
  }
  EXPECT_EQ(QuarterLogFileName(12, LocalNoon(2024, 11, 9)), "Quarter Log ID12_1109.csv");
  EXPECT_EQ(QuarterLogFileName(1, LocalNoon(2024, 3, 5)), "Quarter Log ID1_0305.csv");
}

TEST(QuarterLogHover, GreenSaturatesWithoutCarry) {
  struct Case {
    vcl::TColor In, Out;
  };
  const Case cases[] = {{0x10FA20, 0x10FF20}, {0x10FB20, 0x10FF20}, {0x10FF20, 0x10FF20}, {0x000000, 0x000500}};
  for (const Case& c : cases) EXPECT_EQ(AddColour(c.In, 0x500), c.Out) << std::hex << c.In;
}

class QuarterLogWindow : public polltest::WindowSimTest {
 protected:
  InstallationSettings SavedInstallation;
  apptest::TempFolder Folder;

  void SetUp() override {
    SavedInstallation = Installation();
    Installation().WifiModuleAddress = "127.0.0.1";
    WindowSimTest::SetUp();
    ReadyToOpen();
    ConfigFilesFolder = Folder.Path() + "/";
    SetWords(false, 808, {0});
    for (uint16_t d = 0; d < 32; ++d) {
      std::vector<uint16_t> words(96);
      for (uint16_t j = 0; j < 96; ++j) words[j] = static_cast<uint16_t>(d * 100 + j);
      if (d == 3) words[95] = 0xFFFF;
      Sim.SetPagedWindow(1, 807, d, 2159, words);
    }
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    ConfigFilesFolder.clear();
    Installation() = SavedInstallation;
  }

  std::string LogPath(std::time_t base) const { return Folder.Path() + "/DataLog/" + QuarterLogFileName(1, base); }
  // Where a failed run keeps what it read, beside the log.
  std::string KeptPath(std::time_t base) const { return IncompleteFilePath(LogPath(base)); }
  std::vector<std::string> FailedMessages(std::time_t base, bool earlier) const {
    return {FailedRunMessage("The quarter-hour log of inverter ID1", KeptPath(base), LogPath(base), earlier),
            "COMM Error"};
  }

  // Opens the port; the picture is clicked in the first pump; the port closes once the executor
  // has cleared the command.
  void ClickDuringPolling() {
    Dialogs.ClearRecords();
    bool clicked = false;
    PostWhen([] { return true; },
             [this, &clicked] {
               F->Bind<vcl::TImage>("Image_QuarterLog")->Click();
               EXPECT_EQ(F->Link.PendingCommand, cmd::CmdQuarterLog);
               clicked = true;
             });
    PostWhen([this, &clicked] { return clicked && F->Link.PendingCommand == 0; },
             [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
    ASSERT_TRUE(clicked);
  }
};

TEST_F(QuarterLogWindow, ClickWritesThirtyTwoDays) {
  const std::time_t base = std::time(nullptr);
  ClickDuringPolling();
  const std::vector<std::string> lines = CrLfLines(LogPath(base));
  if (lines.size() != 3136u) {
    for (const auto& r : Wire()) if (r.Function == 6 || r.Register >= 800) ADD_FAILURE() << r.Unit << " " << r.Function << " " << r.Register << " " << r.Value;
    for (const auto& m : Dialogs.Messages()) ADD_FAILURE() << m;
  }
  ASSERT_EQ(lines.size(), 3136u);
  for (int d = 0; d < 32; ++d) {
    const QuarterLogDate date = QuarterLogDay(base, d);
    const size_t at = static_cast<size_t>(d) * 98;
    EXPECT_EQ(lines[at], std::to_string(date.Year) + "/" + std::to_string(date.Month) + "/" + std::to_string(date.Day));
    EXPECT_EQ(lines[at + 1], "Quarter0," + std::to_string(d * 100));
    EXPECT_EQ(lines[at + 96], "Quarter95," + std::to_string(d == 3 ? 65535 : d * 100 + 95));
    EXPECT_EQ(lines[at + 97], "");
  }
  EXPECT_TRUE(Dialogs.Messages().empty());
}

TEST_F(QuarterLogWindow, FailuresOnDayFiveKeepEarlierDays) {
  // Day 5's selection: no reply (a lost link), or five invalid replies in a row.
  for (sim::FaultKind kind : {sim::FaultKind::Silence, sim::FaultKind::WrongCrc}) {
    Sim.ClearFaults();
    sim::Fault pass;
    pass.Function = 6;
    pass.Times = 5;
    Sim.PushFault(pass);
    sim::Fault bad;
    bad.Kind = kind;
    bad.Function = 6;
    bad.Times = -1;
    Sim.PushFault(bad);
    const std::time_t base = std::time(nullptr);
    ClickDuringPolling();
    Sim.ClearFaults();
    EXPECT_FALSE(std::filesystem::exists(LogPath(base)));  // only a complete log takes its name
    const std::vector<std::string> lines = CrLfLines(KeptPath(base));
    ASSERT_EQ(lines.size(), 5u * 98 + 1) << static_cast<int>(kind);
    const QuarterLogDate five = QuarterLogDay(base, 5);
    EXPECT_EQ(lines.back(), std::to_string(five.Year) + "/" + std::to_string(five.Month) + "/" + std::to_string(five.Day));
    EXPECT_EQ(lines[4 * 98 + 96], "Quarter95,495");
    EXPECT_EQ(Dialogs.Messages(), FailedMessages(base, false));
  }
}

// Day 5's values: the selection is confirmed, then the read gets five invalid replies (a broken
// frame, a refusal) or none at all. The download ends there: no values from an old reply, no later
// day, and "COMM Error".
TEST_F(QuarterLogWindow, FailedDayReadEndsTheDownload) {
  struct Case {
    const char* what;
    sim::FaultKind kind;
    bool invalid;  // answered, but not with the values
  };
  const Case cases[] = {{"wrong CRC", sim::FaultKind::WrongCrc, true},
                        {"refused", sim::FaultKind::Exception, true},
                        {"no reply", sim::FaultKind::Silence, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sim.ClearFaults();
    Sim.ClearRequests();
    sim::Fault pass;
    pass.Function = 4;
    pass.Times = 5;
    Sim.PushFault(pass);
    sim::Fault bad = sim::Fault::Of(c.kind, 4);
    bad.Function = 4;
    bad.Times = -1;
    Sim.PushFault(bad);
    const std::time_t base = std::time(nullptr);
    ClickDuringPolling();
    Sim.ClearFaults();
    const std::vector<std::string> lines = CrLfLines(KeptPath(base));
    ASSERT_EQ(lines.size(), 5u * 98 + 1);
    const QuarterLogDate five = QuarterLogDay(base, 5);
    EXPECT_EQ(lines.back(), std::to_string(five.Year) + "/" + std::to_string(five.Month) + "/" + std::to_string(five.Day));
    EXPECT_EQ(lines[4 * 98 + 96], "Quarter95,495");
    EXPECT_EQ(Dialogs.Messages(), FailedMessages(base, false));
    // Day 5 was selected once and read until the download gave up; nothing was sent for day 6.
    int selections = 0, reads = 0;
    for (const polltest::WireRequest& r : Wire()) {
      if (r.Function == 6 && r.Register == 808) {
        EXPECT_LE(r.Value, 5);
        selections += r.Value == 5;
      }
      reads += r.Function == 4 && r.Register == 2160;
    }
    EXPECT_EQ(selections, 1);
    if (c.invalid) {
      EXPECT_EQ(reads, 5 + 5);
      // Day 5's five reads are resent 200 ms apart.
      std::vector<int64_t> at;
      for (const sim::RequestRecord& r : Sim.Requests())
        if (r.Bytes.size() >= 2 && r.Bytes[1] == 4) at.push_back(r.TimeMs);
      ASSERT_EQ(at.size(), 10u);
      for (size_t i = 6; i < at.size(); ++i) EXPECT_GE(at[i] - at[i - 1], 200) << i;
    }
  }
}

// A rerun that fails, on a lost link or on five invalid replies, leaves the complete log of the
// run before byte for byte; what it read is kept beside it and the message names both files. The
// next run that succeeds replaces the log and leaves no partial file.
TEST_F(QuarterLogWindow, FailedRerunLeavesTheCompleteLogUnchanged) {
  const std::time_t base = std::time(nullptr);
  ClickDuringPolling();
  ASSERT_TRUE(Dialogs.Messages().empty());
  const std::string complete = ReadFile(LogPath(base));
  ASSERT_EQ(CrLfLines(LogPath(base)).size(), 3136u);
  const size_t hash = std::hash<std::string>{}(complete);

  for (sim::FaultKind kind : {sim::FaultKind::Silence, sim::FaultKind::WrongCrc}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Sim.ClearFaults();
    sim::Fault pass;
    pass.Function = 4;
    pass.Times = 2;
    Sim.PushFault(pass);
    sim::Fault bad = sim::Fault::Of(kind, 4);
    bad.Function = 4;
    bad.Times = -1;
    Sim.PushFault(bad);
    ClickDuringPolling();
    Sim.ClearFaults();
    EXPECT_EQ(std::hash<std::string>{}(ReadFile(LogPath(base))), hash);
    EXPECT_EQ(CrLfLines(KeptPath(base)).size(), 2u * 98 + 1);
    EXPECT_EQ(Dialogs.Messages(), FailedMessages(base, true));
  }

  std::vector<uint16_t> changed(96, 7);
  Sim.SetPagedWindow(1, 807, 0, 2159, changed);
  ClickDuringPolling();
  EXPECT_TRUE(Dialogs.Messages().empty());
  EXPECT_EQ(CrLfLines(LogPath(base))[1], "Quarter0,7");
  EXPECT_FALSE(std::filesystem::exists(KeptPath(base)));
}

TEST_F(QuarterLogWindow, UnwritableFileSendsNothing) {
  const std::time_t base = std::time(nullptr);
  std::filesystem::create_directories(KeptPath(base));  // a folder in the place of the run's file
  Sim.ClearRequests();
  ClickDuringPolling();
  for (const auto& r : Wire()) EXPECT_NE(r.Function, 6);
  EXPECT_EQ(Dialogs.Messages(),
            std::vector<std::string>{"Cannot create \u201C" + KeptPath(base) + "\u201D: Is a directory."});
  EXPECT_FALSE(std::filesystem::exists(LogPath(base)));
}

TEST_F(QuarterLogWindow, LogThatCannotTakeItsPlaceIsKeptBesideIt) {
  const std::time_t base = std::time(nullptr);
  std::filesystem::create_directories(LogPath(base));  // a folder in the log's place
  ClickDuringPolling();
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Cannot replace \u201C" + LogPath(base) +
                                                         "\u201D (Is a directory); the log read now is in \u201C" +
                                                         KeptPath(base) + "\u201D."});
  EXPECT_TRUE(std::filesystem::is_directory(LogPath(base)));
  EXPECT_EQ(CrLfLines(KeptPath(base)).size(), 3136u);
}

TEST_F(QuarterLogWindow, HoverBrightensAndRestores) {
  auto* image = F->Bind<vcl::TImage>("Image_QuarterLog");
  F->QuarterLogImagePixels[3][4] = 0x20FB10;
  ASSERT_TRUE(image->OnMouseEnter && image->OnMouseLeave);  // bound from the form file
  image->OnMouseEnter(image);
  EXPECT_EQ(image->Picture->Bitmap->GetPixel(3, 4), static_cast<vcl::TColor>(0x20FF10));
  image->OnMouseLeave(image);
  EXPECT_EQ(image->Picture->Bitmap->GetPixel(3, 4), static_cast<vcl::TColor>(0x20FB10));
}

// The whole download for inverter 12 from the click, as the tree and the open button leave it.
class QuarterLogUnit12 : public QuarterLogWindow {
 protected:
  void BeforeStart() override { Sim.AddUnit(12, true); }
  void SetUp() override {
    QuarterLogWindow::SetUp();
    SetWords(false, 808, {0}, 12);
    for (uint16_t d = 0; d < 32; ++d) {
      std::vector<uint16_t> words(96);
      for (uint16_t j = 0; j < 96; ++j) words[j] = static_cast<uint16_t>(1200 + d * 96 + j);
      Sim.SetPagedWindow(12, 807, d, 2159, words);
    }
    F->FoundIds.Ids[0] = 12;
    for (int i = F->IdTreeRoot->Count() - 1; i >= 0; --i) F->IdTreeRoot->Item(i)->Delete();
    BuildIdTree(*F);
  }
};

TEST_F(QuarterLogUnit12, ClickWritesTheFileOfInverter12) {
  const std::time_t base = std::time(nullptr);
  ClickDuringPolling();
  EXPECT_TRUE(Dialogs.Messages().empty()) << ::testing::PrintToString(Dialogs.Messages());
  const QuarterLogDate today = QuarterLogDay(base, 0);
  char mmdd[8];
  std::snprintf(mmdd, sizeof mmdd, "%02d%02d", today.Month, today.Day);
  const std::string path = Folder.Path() + "/DataLog/Quarter Log ID12_" + mmdd + ".csv";
  ASSERT_EQ(path, Folder.Path() + "/DataLog/" + QuarterLogFileName(12, base));
  EXPECT_FALSE(std::filesystem::exists(LogPath(base)));  // nothing under inverter 1's name
  const std::vector<std::string> lines = CrLfLines(path);
  ASSERT_EQ(lines.size(), 3136u);
  for (int d = 0; d < 32; ++d) {
    SCOPED_TRACE(d);
    const QuarterLogDate date = QuarterLogDay(base, d);
    const size_t at = static_cast<size_t>(d) * 98;
    EXPECT_EQ(lines[at], std::to_string(date.Year) + "/" + std::to_string(date.Month) + "/" + std::to_string(date.Day));
    for (int j = 0; j < 96; j += 19)
      EXPECT_EQ(lines[at + 1 + static_cast<size_t>(j)], "Quarter" + std::to_string(j) + "," + std::to_string(1200 + d * 96 + j));
    EXPECT_EQ(lines[at + 97], "");
  }
  // Every request of the download went to inverter 12, each day selected once and read once.
  std::vector<int> selected;
  int reads = 0;
  for (const polltest::WireRequest& r : Wire()) {
    EXPECT_EQ(r.Unit, 12);
    if (r.Function == 6 && r.Register == 808) selected.push_back(r.Value);
    reads += r.Function == 4 && r.Register == 2160 && r.Value == 96;
  }
  std::vector<int> days(32);
  for (int d = 0; d < 32; ++d) days[static_cast<size_t>(d)] = d;
  EXPECT_EQ(selected, days);
  EXPECT_EQ(reads, 32);
}

}  // namespace
