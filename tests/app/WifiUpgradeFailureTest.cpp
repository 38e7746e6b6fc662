// Failed upgrade runs over Wi-Fi as the real Qt window shows them, each from a fresh start: Monitor,
// Wi-Fi, ▶, the Firmware picture, Open... and Upgrade against helvion-sim's WiFi module on 127.0.0.1.
//
// A module that goes away (the simulator ended: the connection closes and every new connect is
// refused) shows "Error - Receive" or "Error - Could not connect" in the Upgrade log and the refused
// reconnects in the event log; a red stage line shows only where the stage has no reconnect of its
// own (the processor select, the programming), not at the bank select nor in the progress queries.
// A module that answers while nothing answers at ID 1 fails its first stage in red each try. Every
// failed try ends "Retry...", the last one too with no attempt after it, and the dialog says "Failed".
//
// The module's devices follow the tool's requests, not the time, so the window keeps the fixture's
// virtual clock: the engine's pauses cost nothing; only the module's own silence is waited out.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ReadmeSteps.h"
#include "RealWindowRoute.h"
#include "ScreenshotSupport.h"
#include "app/FormMessage.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "sim/BootMarkers.h"
#include "sim/BootloaderHandler.h"
#include "sim/SimProgram.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;

// When the module goes away, as the user sees the run at that moment.
enum class Loss {
  Never,
  BeforeTheClick,            // after the image was opened, before "Upgrade" is clicked
  InThePauseBeforeProcessor, // in the pause after "ID1: Enter bootloader mode2 - OK"
  InThePauseBeforeBank,      // in the pause after "ID:1 Select Processor N OK"
  BeforeTheBankProgress,     // at "ID1: Bank select OK", before the progress queries
  InTheProgramming,          // as the first frames of "5. Programming Data" go
  InTheInternalProcedure,    // after the first percent of "8. Internal Procedure" is shown
};

struct FailedRun {
  Loss When;
  std::string From;                 // the run's lines are compared from this one on ("": all)
  std::vector<std::string> Lines;   // the Upgrade log from `From` to the run's end; red ones "(red) "
  std::vector<std::string> Events;  // the lines the event log gained
};

const std::string kNoConnect = "Error - Could not connect";

// The three tries after the first failed, each ending "Retry...", with nothing after the last.
std::vector<std::string> LaterTriesRefused() {
  return {"Retry...", kNoConnect, "Retry...", kNoConnect, "Retry..."};
}

std::vector<std::string> Then(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Where a stage has no reconnect of its own, its red line shows even when the module went away.
const FailedRun kGoneBeforeTheProcessorSelect{
    Loss::InThePauseBeforeProcessor, "3. Processor Select",
    Then({"3. Processor Select", "Error - Receive", "(red) 3. Processor Select - Error"}, LaterTriesRefused()),
    {}};
// A frame is tried three times, a refused reconnect between tries; the later tries find no connection.
const FailedRun kGoneInTheProgramming{
    Loss::InTheProgramming, "5. Programming Data",
    Then({"5. Programming Data", "     ...", "Error - Send", "Error - Send", "(red) 5. Programming Data - Error"},
         LaterTriesRefused()),
    {kNoConnect, kNoConnect}};
const FailedRun kNothingListens{Loss::BeforeTheClick, "", Then({kNoConnect}, LaterTriesRefused()), {}};
// The bank select goes out on the closed connection; the reconnect between tries is refused.
const FailedRun kGoneInThePause{Loss::InThePauseBeforeBank, "4. Bank Select",
                                Then({"4. Bank Select", "Error - Receive"}, LaterTriesRefused()),
                                {"Try to connect", kNoConnect}};
// Progress queries fail quietly: only the event log counts their reconnects, sixteen before the try ends.
const FailedRun kGoneBeforeTheBankProgress{Loss::BeforeTheBankProgress, "   ID1: Bank select OK",
                                           Then({"   ID1: Bank select OK"}, LaterTriesRefused()),
                                           std::vector<std::string>(16, kNoConnect)};
// The same for the internal process, twenty-one of them.
const FailedRun kGoneInTheInternalProcedure{Loss::InTheInternalProcedure, "8. Internal Procedure",
                                            Then({"8. Internal Procedure"}, LaterTriesRefused()),
                                            std::vector<std::string>(21, kNoConnect)};
// Each try waits out the silence at ID 1 and fails its first stage in red.
const FailedRun kNothingAtId1{Loss::Never, "",
                              {"1. Check PID", "Error - Receive", "(red) 1. Check PID - Error", "Retry...",
                               "1. Check PID", "Error - Receive", "(red) 1. Check PID - Error", "Retry...",
                               "1. Check PID", "Error - Receive", "(red) 1. Check PID - Error", "Retry..."},
                              {}};

class WifiUpgradeModuleGone : public apptest::ResultDialogRouteTest {
 protected:
  sim::SimProgram Program;
  std::string serial;
  bool lost = false;

  bool RealTime() const override { return false; }
  // The units behind the module.
  virtual std::string Units() const { return "1"; }

  void BeforeWindow() override {
    sim::SimProgramOptions options;
    ASSERT_TRUE(sim::ParseSimArguments({"--units", Units(), "--wifi", "0", "--quiet"}, options));
    std::string error;
    ASSERT_EQ(Program.SetUp(options, error), 0) << error;
    ASSERT_NE(Program.Module(), nullptr);
    Program.Start();
    // The installer's lines: the markers and the module on this machine.
    const std::string ini = base_.Path() + "/profile/Installation.ini";
    std::ofstream(ini, std::ios::app) << "\nMetaStartMarker=4DE7219A3C58B6\nMetaEndMarker=B62E71D40F936A\n"
                                      << "WifiModuleAddress=127.0.0.1\nWifiModuleService="
                                      << Program.Module()->Port() << "\n";
    for (const std::string& m : Installation().Load(ini)) ADD_FAILURE() << m;
  }
  void SetUp() override {
    apptest::ResultDialogRouteTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(Installation().WifiModuleAddress, "127.0.0.1");
    ASSERT_EQ(Installation().MetaStartMarker, sim::kMetaStartMarker);
  }
  void TearDown() override {
    apptest::ResultDialogRouteTest::TearDown();
    Program.Stop();
  }

  vcl::TRichEdit* UpgradeLog() const { return F->Bind<vcl::TRichEdit>("List_UpgradeEvent"); }
  bool LogHas(const std::string& line) const { return UpgradeLog()->Lines->IndexOf(line) >= 0; }
  bool LogHasLineStarting(const std::string& head, const std::string& tail) const {
    auto* v = UpgradeLog();
    for (int i = 0; i < v->Lines->Count(); ++i) {
      const std::string& l = v->Lines->Strings(i);
      if (l.rfind(head, 0) == 0 && l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0)
        return true;
    }
    return false;
  }
  // The run's lines between "Start Time" and "End Time", red ones marked; the answers' bytes left out.
  std::vector<std::string> RunLines() const {
    std::vector<std::string> out;
    auto* v = UpgradeLog();
    bool in = false;
    for (int i = 0; i < v->Lines->Count(); ++i) {
      const std::string& l = v->Lines->Strings(i);
      if (l.rfind("Start Time: ", 0) == 0) {
        in = true;
        continue;
      }
      if (l.rfind("End Time: ", 0) == 0) break;
      if (!in || l.rfind("   Rx: ", 0) == 0) continue;
      out.push_back((v->Lines->LineColor(i) == vcl::clRed ? "(red) " : "") + l);
    }
    return out;
  }
  std::string Dump() const {
    std::string t;
    for (const auto& l : RunLines()) t += l + "\n";
    return t;
  }

  // The simulator's module ends: its connections close and nothing listens on its port.
  void EndModule() {
    Program.Module()->Refuse();
    lost = true;
  }
  void EndModuleWhen(Loss when) {
    switch (when) {
      case Loss::Never:
      case Loss::BeforeTheClick:
        return;
      case Loss::InThePauseBeforeProcessor:
        PostWhen([this] { return LogHas("   ID1: Enter bootloader mode2 - OK"); }, [this] { EndModule(); });
        return;
      case Loss::InTheProgramming:
        // At the first pump of the stage: the frame then on its way fails, or the next one does.
        PostWhen([this] { return LogHas("5. Programming Data"); }, [this] { EndModule(); });
        return;
      case Loss::InThePauseBeforeBank:
        PostWhen([this] { return LogHasLineStarting("   ID:1 Select Processor ", " OK"); }, [this] { EndModule(); });
        return;
      case Loss::BeforeTheBankProgress:
        PostWhen([this] { return LogHas("   ID1: Bank select OK"); }, [this] { EndModule(); });
        return;
      case Loss::InTheInternalProcedure:
        // Programming leaves "Processing... 100%"; the first percent read in stage 8 replaces it.
        PostWhen(
            [this] {
              return LogHas("8. Internal Procedure") && F->StatusBar->PanelText(8) != "Processing... 100%";
            },
            [this] { EndModule(); });
        return;
    }
  }

  // Monitor, Wi-Fi, ▶ until the Version panel shows a serial, the Firmware picture, Open... and
  // the sample; then Upgrade, with the module ended when the case says.
  void Walk(const FailedRun& run) {
    ChooseMonitorMode();
    ClickOnScreen("Radio_ComWifi");
    const int64_t deadline = vcl::GetClock().MonotonicMs() + 60000;
    PostWhen(
        [this, deadline] {
          const std::string sn = LabelShows("Label_ZantorSN");
          return (sn.rfind("SIM", 0) == 0) || vcl::GetClock().MonotonicMs() > deadline;
        },
        [this] {
          serial = LabelShows("Label_ZantorSN");
          ClickOnScreen("Image_Firmware");
        });
    ClickOnScreen("OpenPort");
    ASSERT_EQ(serial, "SIM00" + Units()) << "the module answered polling";
    ASSERT_EQ(F->ServicePageActive, 1);
    ASSERT_EQ(F->Link.TransportMode, 2);
    dialogs_.PushText(HELVION_SOURCE_DIR "/tests/sim/sample-firmware.hex");
    ClickOnScreen("Btn_LoadHEX");
    vcl::Application->ProcessMessages();
    ASSERT_TRUE(dialogs_.Messages().empty()) << dialogs_.Messages().front();

    if (run.When == Loss::BeforeTheClick) EndModule();
    EndModuleWhen(run.When);
    const int eventsBefore = F->List_Event->Lines->Count();
    ClickOnScreen("Btn_UpgradeStart");
    vcl::Application->ProcessMessages();

    EXPECT_EQ(lost, run.When != Loss::Never);
    EXPECT_EQ(Seen, std::vector<std::string>{"Failed / "}) << Dump();
    const std::vector<std::string> lines = RunLines();
    auto from = lines.begin();
    if (!run.From.empty()) from = std::find(lines.begin(), lines.end(), run.From);
    ASSERT_NE(from, lines.end()) << run.From << " is not in the run's log:\n" << Dump();
    EXPECT_EQ(std::vector<std::string>(from, lines.end()), run.Lines) << Dump();
    // Red lines only where the case has them.
    for (auto l = lines.begin(); l != from; ++l) EXPECT_NE(l->rfind("(red) ", 0), 0u) << *l << "\n" << Dump();
    std::vector<std::string> events;
    for (int i = eventsBefore; i < F->List_Event->Lines->Count(); ++i) events.push_back(F->List_Event->Lines->Strings(i));
    EXPECT_EQ(events, run.Events);
  }
};

TEST_F(WifiUpgradeModuleGone, NothingListensAtTheClick) { Walk(kNothingListens); }
TEST_F(WifiUpgradeModuleGone, EndedInThePauseAfterBootloaderModeShowsTheStageInRed) {
  Walk(kGoneBeforeTheProcessorSelect);
}
TEST_F(WifiUpgradeModuleGone, EndedInThePauseAfterProcessorSelect) { Walk(kGoneInThePause); }
TEST_F(WifiUpgradeModuleGone, EndedWhenTheBankIsSelected) { Walk(kGoneBeforeTheBankProgress); }
TEST_F(WifiUpgradeModuleGone, EndedDuringTheProgrammingShowsTheStageInRed) { Walk(kGoneInTheProgramming); }
TEST_F(WifiUpgradeModuleGone, EndedDuringTheInternalProcedure) { Walk(kGoneInTheInternalProcedure); }

// After "Failed" the user brings the module back and tries again: "Upgrade" stays greyed until the
// image is opened again, and the run from the same page then ends "COMPLETED" with the image in flash.
TEST_F(WifiUpgradeModuleGone, RetryAfterFailedNeedsTheImageOpenedAgainThenCompletes) {
  Walk(kNothingListens);
  if (HasFatalFailure()) return;
  Program.Module()->Accept();
  ASSERT_FALSE(WidgetOf("Btn_UpgradeStart")->isEnabled());
  Seen.clear();
  const std::string image = HELVION_SOURCE_DIR "/tests/sim/sample-firmware.hex";
  dialogs_.PushText(image);
  ClickOnScreen("Btn_LoadHEX");
  vcl::Application->ProcessMessages();
  ASSERT_TRUE(dialogs_.Messages().empty()) << dialogs_.Messages().front();
  ASSERT_TRUE(WidgetOf("Btn_UpgradeStart")->isEnabled());
  ClickOnScreen("Btn_UpgradeStart");
  vcl::Application->ProcessMessages();
  EXPECT_EQ(Seen, std::vector<std::string>{"FIRMWARE UPGRADE / COMPLETED"}) << Dump();
  std::vector<uint8_t> flash;
  for (const auto& [address, bytes] : Program.ModuleDevices()->Flash(1)) flash.insert(flash.end(), bytes.begin(), bytes.end());
  EXPECT_EQ(flash, apptest::ImageProgramBytes(image));
  EXPECT_FALSE(WidgetOf("Btn_UpgradeStart")->isEnabled());
}

// The module answers polling for its unit 2, but nothing answers at ID 1, the one the upgrade asks.
class WifiUpgradeNothingAtId1 : public WifiUpgradeModuleGone {
 protected:
  std::string Units() const override { return "2"; }
};
TEST_F(WifiUpgradeNothingAtId1, CheckPidFailsInRedEachTry) { Walk(kNothingAtId1); }

}  // namespace
