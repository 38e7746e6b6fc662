// Which unit polling through the WiFi module addresses, in the real Qt window against helvion-sim's
// module on 127.0.0.1. ▶ over Wi-Fi polls unit 255, the inverter the module sits on. Choosing a
// monitor mode makes the tree's first listed ID current on every transport, so in a window whose
// tree still lists an inverter (remembered in the state file, or found by an RS-485 scan before),
// choosing "Monitor" again, at once or after the Upgrade page, sends the requests to that ID; a
// module whose inverter has another ID answers none of them and the page turns red "??". ▶ is
// greyed while polling; ■ and then ▶ bring polling back to 255.
#include <gtest/gtest.h>

#include <QLabel>

#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "RealWindowRoute.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "sim/SimProgram.h"
#include "sim/TransportFaces.h"
#include "vcl/Buttons.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;

// The module's requests from `from` on, as "unit:answered" words, runs of the same word once.
std::vector<std::string> UnitsOf(const std::vector<sim::RequestRecord>& requests, size_t from = 0) {
  std::vector<std::string> out;
  for (size_t i = from; i < requests.size(); ++i) {
    const std::string w = std::to_string(requests[i].Unit) + (requests[i].Answered ? ":answered" : ":silent");
    if (out.empty() || out.back() != w) out.push_back(w);
  }
  return out;
}

// What polling sent after the monitor mode was chosen at record `from`. The request then on its way
// to 255 may reach the module's record only after the choice (the module runs on its own thread), so
// one such request at the front belongs to before the choice.
std::vector<std::string> UnitsAfterChoice(const std::vector<sim::RequestRecord>& requests, size_t from) {
  if (from < requests.size() && requests[from].Unit == 255) ++from;
  return UnitsOf(requests, from);
}

class WifiPolledUnit : public apptest::RealWindowRouteTest {
 protected:
  sim::SimProgram Module;
  // What the steps saw; members, so a step still queued after a failure finds them.
  std::string serialBefore, serialSilent, serialBack, colourSilent, gridSilent;
  bool playEnabledWhilePolling = true;
  uint8_t pollingAfterPlay = 0;
  size_t atChoice = 0, atStop = 0;
  uint32_t passAtChoice = 0;
  std::string grid;

  // The inverter behind the module: its own unit ID, and so the serial the simulator gives it.
  virtual std::string ModuleUnit() const { return "2"; }
  std::string ModuleSerial() const { return "SIM00" + ModuleUnit(); }
  // How the tree came to list ID:001: here the state file remembers it from an earlier session.
  virtual void ListId1() {
    const std::string path = base_.Path() + "/profile/PreviousSet.ZRV";
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    const std::string remembered = std::regex_replace(text.str(), std::regex("\nID1=0"), "\nID1=3");
    ASSERT_NE(remembered, text.str());
    std::ofstream(path, std::ios::trunc) << remembered;
  }

  void BeforeWindow() override {
    sim::SimProgramOptions options;
    ASSERT_TRUE(sim::ParseSimArguments({"--units", ModuleUnit(), "--wifi", "0", "--quiet"}, options));
    std::string error;
    ASSERT_EQ(Module.SetUp(options, error), 0) << error;
    Module.Start();
    Installation().WifiModuleService = Module.Module()->Service();
    ListId1();
  }
  void SetUp() override {
    apptest::RealWindowRouteTest::SetUp();
    if (HasFatalFailure()) return;
    // The module's 6 s wait for an answer, shortened so that ten unanswered requests take seconds.
    F->Link.TcpClient.ReplyWaitSeconds = 1;
  }
  void TearDown() override {
    apptest::RealWindowRouteTest::TearDown();
    Module.Stop();
  }

  int64_t In(int ms) const { return vcl::GetClock().MonotonicMs() + ms; }
  vcl::TColor Colour(const char* name) const { return F->Bind<vcl::TLabel>(name)->Font->Color.Get(); }
  bool SerialRed() const { return LabelShows("Label_ZantorSN") == "??" && Colour("Label_ZantorSN") == vcl::clRed; }
  bool TreeListsId1Only() const {
    return F->FoundIds.Count == 1 && F->IdTreeRoot && F->IdTreeRoot->Count() == 1 &&
           F->IdTreeRoot->Item(0)->Text() == "ID:001";
  }
  std::vector<sim::RequestRecord> Requests() { return Module.Module()->Requests(); }

  // ▶ over Wi-Fi until the module's inverter shows; then `choose` (the monitor mode chosen again,
  // at once or after the Upgrade page), polling until the serial reads red "??", ■; then ▶ again
  // until the inverter shows once more, ■.
  void Walk(bool throughUpgradePage) {
    ASSERT_TRUE(TreeListsId1Only());
    ClickOnScreen("Radio_ComWifi");
    const int64_t deadline = In(60000);
    auto stopWhenRed = [this, deadline] {
      PostWhen([this, deadline] { return SerialRed() || Late(deadline); },
               [this] {
                 serialSilent = LabelShows("Label_ZantorSN");
                 gridSilent = LabelShows("Label_VacR_Grid");
                 colourSilent = Colour("Label_VacR_Grid") == vcl::clRed ? "red" : "not red";
                 atStop = Requests().size();
                 ClickOnScreen("ClosePort");
               });
    };
    PostWhen([this, deadline] { return LabelShows("Label_ZantorSN") == ModuleSerial() || Late(deadline); },
             [this, throughUpgradePage, stopWhenRed] {
               serialBefore = LabelShows("Label_ZantorSN");
               playEnabledWhilePolling = F->Bind<vcl::TSpeedButton>("OpenPort")->Enabled.Get();
               pollingAfterPlay = F->Link.CurrentSlaveId;
               if (throughUpgradePage) {
                 ClickOnScreen("Image_Firmware");
                 return;
               }
               atChoice = Requests().size();
               stopWhenRed();
               ChooseMonitorMode();
             });
    ClickOnScreen("OpenPort");
    if (throughUpgradePage) {
      ASSERT_EQ(F->ServicePageActive, 1);
      atChoice = Requests().size();
      stopWhenRed();
      ChooseMonitorMode();
    }
    ASSERT_EQ(serialBefore, ModuleSerial());
    EXPECT_EQ(pollingAfterPlay, 255);
    EXPECT_FALSE(playEnabledWhilePolling);

    // What polling sent: unit 255 until the choice, answered; then the tree's ID 1, unanswered.
    const std::vector<sim::RequestRecord> polled = Requests();
    EXPECT_EQ(UnitsOf(std::vector<sim::RequestRecord>(polled.begin(), polled.begin() + atChoice)),
              std::vector<std::string>{"255:answered"});
    EXPECT_EQ(UnitsAfterChoice(polled, atChoice), std::vector<std::string>{"1:silent"});
    EXPECT_GE(atStop - atChoice, 10u);
    EXPECT_EQ(serialSilent, "??");
    EXPECT_EQ(gridSilent, "??");
    EXPECT_EQ(colourSilent, "red");
    EXPECT_TRUE(TreeListsId1Only());

    // ■ ended polling; ▶ addresses 255 again, and the module's inverter answers.
    ASSERT_TRUE(F->Bind<vcl::TSpeedButton>("OpenPort")->Enabled.Get());
    const size_t atPlay = Requests().size();
    const int64_t back = In(60000);
    PostWhen([this, back] { return LabelShows("Label_ZantorSN") == ModuleSerial() || Late(back); },
             [this] {
               serialBack = LabelShows("Label_ZantorSN");
               ClickOnScreen("ClosePort");
             });
    ClickOnScreen("OpenPort");
    EXPECT_EQ(serialBack, ModuleSerial());
    EXPECT_EQ(Colour("Label_ZantorSN"), vcl::clBlue);
    EXPECT_EQ(UnitsOf(Requests(), atPlay), std::vector<std::string>{"255:answered"});
  }
};

TEST_F(WifiPolledUnit, MonitorChosenAgainWhilePollingGoesToTheTreesIdUntilStopAndPlay) {
  ChooseMonitorMode();
  Walk(false);
}

TEST_F(WifiPolledUnit, MonitorChosenAfterTheUpgradePageGoesToTheTreesIdUntilStopAndPlay) {
  ChooseMonitorMode();
  Walk(true);
}

// The tree's ID:001 found by an RS-485 scan in the same window, before the user turned to Wi-Fi.
class WifiPolledUnitAfterRs485Scan : public WifiPolledUnit {
 protected:
  sim::SimProgram Line;
  void ListId1() override {
    sim::SimProgramOptions options;
    ASSERT_TRUE(sim::ParseSimArguments({"--units", "1", "--quiet"}, options));
    std::string error;
    ASSERT_EQ(Line.SetUp(options, error), 0) << error;
    Line.Start();
  }
  void TearDown() override {
    WifiPolledUnit::TearDown();
    Line.Stop();
  }
};

TEST_F(WifiPolledUnitAfterRs485Scan, MonitorChosenAgainWhilePollingGoesToTheScannedId) {
  ChooseMonitorMode();
  EXPECT_EQ(F->FoundIds.Count, 0);
  TypePort(Line.Port());
  const int64_t deadline = In(60000);
  PostWhen([this, deadline] { return F->PollCycleRunning == 1 || Late(deadline); }, [this] { ScanToId1(); });
  PostWhen([this, deadline] { return (TreeListsId1Only() && LabelShows("Label_ZantorSN") == "SIM001") || Late(deadline); },
           [this] { ClickOnScreen("ClosePort"); });
  ClickOnScreen("OpenPort");
  ASSERT_TRUE(TreeListsId1Only());
  Walk(false);
}

// A module whose inverter has the tree's first ID answers it under that ID too: the values stay.
class WifiPolledUnitSameId : public WifiPolledUnit {
 protected:
  std::string ModuleUnit() const override { return "1"; }
};

TEST_F(WifiPolledUnitSameId, MonitorChosenAgainKeepsTheValuesLive) {
  ChooseMonitorMode();
  ClickOnScreen("Radio_ComWifi");
  const int64_t deadline = In(60000);
  PostWhen([this, deadline] { return LabelShows("Label_ZantorSN") == "SIM001" || Late(deadline); },
           [this] {
             atChoice = Requests().size();
             passAtChoice = F->PassNumber;
             ChooseMonitorMode();
           });
  // A whole pass after the choice: every value the page shows has come from unit 1.
  PostWhen([this, deadline] { return (atChoice > 0 && F->PassNumber >= passAtChoice + 2) || Late(deadline); },
           [this] {
             grid = LabelShows("Label_VacR_Grid");
             serialSilent = LabelShows("Label_ZantorSN");
             atStop = Requests().size();
             ClickOnScreen("ClosePort");
           });
  ClickOnScreen("OpenPort");
  ASSERT_GT(atChoice, 0u);
  EXPECT_EQ(UnitsAfterChoice(Requests(), atChoice), std::vector<std::string>{"1:answered"});
  EXPECT_EQ(serialSilent, "SIM001");
  EXPECT_EQ(Colour("Label_ZantorSN"), vcl::clBlue);
  EXPECT_NE(grid.find(" V"), std::string::npos) << grid;
  EXPECT_EQ(Colour("Label_VacR_Grid"), vcl::clBlue);
}

}  // namespace
