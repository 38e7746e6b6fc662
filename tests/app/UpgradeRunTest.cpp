// Upgrade runs started as a user starts them: a click on Btn_UpgradeStart of the window loaded
// from the form files, the result dialog closed with its Close button, and the upgrade log saved
// as a file. Over TCP the test inverter answers behind a module on 127.0.0.1.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ctime>
#include <functional>
#include <fstream>
#include <sstream>

#include "app/ConfigSnapshot.h"
#include "app/FormMessage.h"
#include "upgrade/TcpModuleFixture.h"
#include "upgrade/UpgradeRun.h"
#include "vcl/StdCtrls.h"

namespace {

using namespace upgradetest;

struct DialogSeen {
  std::string Line1, Line2;
  vcl::TColor Colour = 0;
  int Line2Size = 0;
};

class UpgradeRunTest : public TcpModuleTest {
 protected:
  std::unique_ptr<TForm_Message> Message;
  std::vector<DialogSeen> Seen;
  apptest::TempFolder ProgramFolder;

  void SetUp() override {
    TcpModuleTest::SetUp();
    Message = std::make_unique<TForm_Message>(nullptr);
    Form_Message = Message.get();
    // The user reads the dialog and presses Close.
    Message->OnShow = [this](vcl::TObject*) {
      Seen.push_back({Message->Label1->Caption.Get(), Message->Label2->Caption.Get(),
                      Message->Label1->Font->Color.Get(), Message->Label2->Font->Size.Get()});
      vcl::Application->Post([this] { Message->BitBtn1->UserClick(); });
    };
    ConfigFilesFolder = ProgramFolder.Path();
    C<vcl::TComboBox>("Combo_Delay")->Text = "100";
  }
  void TearDown() override {
    ConfigFilesFolder.clear();
    Form_Message = nullptr;
    Message.reset();
    TcpModuleTest::TearDown();
  }
  vcl::TButton* Start() const { return C<vcl::TButton>("Btn_UpgradeStart"); }
  // Starts a run as the user does: the button enabled by a load, then clicked.
  void ClickStart() {
    Start()->Enabled = true;
    Start()->UserClick();
  }
  // The program's clock at this local time.
  void SetLocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    Clock.SetWall(std::chrono::system_clock::from_time_t(std::mktime(&tm)));
  }
  std::string LogFile(const std::string& name) const { return ProgramFolder.Path() + "/UpgradeLog/" + name; }
  static bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void ClearLog() { C<vcl::TRichEdit>("List_UpgradeEvent")->Lines->Clear(); }
};

TEST_F(UpgradeRunTest, TcpRunCompletesWithAReconnectInProgramming) {
  Stage(2048);
  // Stage waits of 7.05 s, the reconnect's 3.2 s and 20 rounds before the 21st query ends the
  // internal process: 30.25 s.
  AddDevice(M.ProductId, 0, 21);
  ClearLog();
  Module.PushFault(sim::TcpFault::Of(sim::TcpFaultKind::CloseNoReply).SkipFirst(RequestsBeforeProgramming(0) + 20));
  SetLocalTime(2024, 1, 31, 23, 59, 50);
  ClickStart();
  ASSERT_EQ(Seen.size(), 1u) << Dump();
  EXPECT_EQ(Seen[0].Line1, "FIRMWARE UPGRADE");
  EXPECT_EQ(Seen[0].Line2, "COMPLETED");
  EXPECT_EQ(Seen[0].Colour, vcl::RGB(0, 128, 0));
  EXPECT_EQ(Seen[0].Line2Size, 28);
  EXPECT_FALSE(Message->Visible.Get());
  EXPECT_FALSE(Start()->Enabled.Get());
  EXPECT_EQ(FlashOf(1), Image);
  const auto log = UpgradeLog();
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(log[0], kProgrammingBegin);
  EXPECT_EQ(log[1], "Start Time: 23:59:50");
  EXPECT_EQ(log[log.size() - 2], "End Time: 0:0:20");
  EXPECT_EQ(log.back(), "Total Time: 30 S");
  EXPECT_EQ(Count(log, "     ..."), 1);
  EXPECT_EQ(Count(log, "Retry..."), 0);
  EXPECT_EQ(Module.Accepted(), 2);
  // The log of the run is saved under the day the run ended.
  const std::string file = LogFile("Log20240201_1.txt");
  ASSERT_TRUE(FileExists(file));
  const std::string rtf = Read(file);
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(rtf.find("Upgrade Finish\\par"), std::string::npos);
  EXPECT_NE(rtf.find("Total Time: 30 S\\par"), std::string::npos);
}

TEST_F(UpgradeRunTest, ThreeFailedTcpFlowsAndASecondRunOfTheDay) {
  Stage(512);
  AddDevice(M.ProductId + 1);  // another product: every flow stops at the product check
  SetLocalTime(2024, 3, 5, 10, 0, 0);
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    ClearLog();
    Seen.clear();
    ClickStart();
    ASSERT_EQ(Seen.size(), 1u);
    EXPECT_EQ(Seen[0].Line1, "Failed");
    EXPECT_EQ(Seen[0].Line2, "");
    EXPECT_EQ(Seen[0].Colour, vcl::RGB(180, 0, 0));
    const auto log = UpgradeLog();
    EXPECT_EQ(Count(log, "Retry..."), 3);
    EXPECT_EQ(Count(log, "1. Check PID - Error"), 3);
    EXPECT_EQ(ColourOf("1. Check PID - Error"), vcl::ColorToRGB(vcl::clRed));
    EXPECT_EQ(log.back(), "Total Time: 6 S");  // three flows with their 2-s pauses (and 50 ms each)
    const std::string file = LogFile("Log20240305_" + std::to_string(run) + ".txt");
    ASSERT_TRUE(FileExists(file));
    const std::string rtf = Read(file);
    // The red lines keep their colour in the file: the colour table holds red and they use it.
    EXPECT_NE(rtf.find("\\red255\\green0\\blue0;"), std::string::npos);
    EXPECT_NE(rtf.find("1. Check PID - Error\\par"), std::string::npos);
  }
  EXPECT_FALSE(FileExists(LogFile("Log20240305_3.txt")));
  EXPECT_TRUE(Dialogs.Messages().empty());
}

TEST_F(UpgradeRunTest, RefusedModuleAndAFullDayOfLogs) {
  Stage(512);
  AddDevice(M.ProductId);
  Module.Refuse();
  SetLocalTime(2024, 6, 1, 12, 0, 0);
  // Every name of the day is taken: the log is not saved, and the user is told where.
  const std::string folder = ProgramFolder.Path() + "/UpgradeLog";
  ::mkdir(folder.c_str(), 0755);
  for (int n = 1; n <= 999; ++n) std::ofstream(LogFile(UpgradeLogName(RunClock{2024, 6, 1}, n)));
  ClickStart();
  ASSERT_EQ(Seen.size(), 1u);
  EXPECT_EQ(Seen[0].Line1, "Failed");
  EXPECT_EQ(Count(UpgradeLog(), "Error - Could not connect"), 3);
  EXPECT_EQ(Count(UpgradeLog(), "Retry..."), 3);
  ASSERT_EQ(Dialogs.Messages().size(), 1u);
  EXPECT_NE(Dialogs.Messages()[0].find(folder), std::string::npos) << Dialogs.Messages()[0];
  EXPECT_EQ(Read(LogFile("Log20240601_999.txt")), "");  // nothing saved over
}

TEST_F(UpgradeRunTest, DialogClosesWithCloseOrEsc) {
  struct Case {
    const char* What;
    std::function<void(TForm_Message&)> Close;
  };
  const Case cases[] = {
      {"Close clicked", [](TForm_Message& m) { m.BitBtn1->UserClick(); }},
      {"Esc on the Close button", [](TForm_Message& m) { m.BitBtn1->KeyDown(vcl::VK_ESCAPE); }},
  };
  Stage(512);
  AddDevice(M.ProductId);
  Module.Refuse();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    bool closed = false;
    Message->OnShow = [&](vcl::TObject*) {
      vcl::Application->Post([&] {
        c.Close(*Message);
        closed = Message->ModalDone();
      });
    };
    ClickStart();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Message->Visible.Get());
    EXPECT_EQ(Message->Label1->Caption.Get(), "Failed");
  }
}

TEST_F(UpgradeRunTest, BinImageOverTcp) {
  // The BIN procedure's serial exchanges fail at once (no serial port), but it sets the BIN values
  // (512-byte blocks at 0x80000000, processor 9) the module's flow then programs with.
  M.Processor = 9;
  const std::vector<uint8_t> bin = imagetest::BinWithMeta(M, 2048, 600, 23);
  ASSERT_EQ(LoadBin(bin), 0);
  AddDevice(M.ProductId, 0, 2, sim::BootChecksum::SeedChained);
  ClearLog();
  ClickStart();
  ASSERT_EQ(Seen.size(), 1u) << Dump();
  EXPECT_EQ(Seen[0].Line2, "COMPLETED") << Dump();
  const auto log = UpgradeLog();
  const auto stop = std::find(log.begin(), log.end(), "Procedure Stop");
  const auto begin = std::find(log.begin(), log.end(), std::string(kProgrammingBegin));
  ASSERT_NE(stop, log.end());
  EXPECT_LT(stop, begin);
  // The module's flow judges the device; the BIN procedure names none unfinished before it.
  EXPECT_EQ(Count(log, "   ID1: Not Finished"), 0) << Dump();
  EXPECT_EQ(Boot->ProcessorSelected(1), 9);
  std::vector<uint8_t> flash;
  for (const auto& [address, bytes] : Boot->Flash(1)) flash.insert(flash.end(), bytes.begin(), bytes.end());
  EXPECT_EQ(flash, bin);
  EXPECT_EQ(Boot->Flash(1).begin()->first, 0x80000000u);
}

TEST_F(UpgradeRunTest, Rs485RunRefusedWithoutImageOrDevice) {
  struct Case {
    const char* What;
    int32_t Length10, Length20;
    bool Selected;
    const char* Message;
  };
  const Case cases[] = {
      {"image below 1000 bytes", 999, 999, true, "Please Load Hex File First"},
      {"no device selected", 0, 1000, false, "Please Select least one inverter"},
  };
  F->Link.TransportMode = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Dialogs.ClearRecords();
    ClearLog();
    Engine().ImageInfo.Length10 = c.Length10;
    Engine().ImageInfo.Length20 = c.Length20;
    Engine().DevSelected.fill(0);
    Engine().DevSelected[7] = c.Selected ? 1 : 0;
    ClickStart();
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{c.Message});
    EXPECT_TRUE(UpgradeLog().empty());
    EXPECT_TRUE(Seen.empty());
    EXPECT_TRUE(Start()->Enabled.Get());
    EXPECT_FALSE(FileExists(ProgramFolder.Path() + "/UpgradeLog"));
  }
}

}  // namespace
