// The Main page's Version panel while the inverter is silent, in the real Qt window against the test
// inverter on a pty: the README's serial BIN route to "COMPLETED", the dialog closed and "Monitor"
// chosen again at once, so polling runs while the unit restarts in its new firmware and answers
// nothing. Each row of the panel is read off the screen as the polling passes go: the revisions and
// the model name keep what they showed ("Monitor" shows no date codes); the serial number empties at
// the end of the first pass's version reads, turns red "??" with the page's other values when ten
// requests in a row went unanswered, and is emptied again by the next pass; the "Sub-1G FW Version"
// row drops its caption and shows "." until the unit answers again.
//
// The unit restarts on the simulator's clock, so the window runs on that virtual clock too.
#include <gtest/gtest.h>

#include <QColor>
#include <QLabel>
#include <QPalette>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RealWindowRoute.h"
#include "ScreenshotSupport.h"
#include "app/FormMessage.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "sim/BootMarkers.h"
#include "sim/BootloaderHandler.h"
#include "sim/SimClock.h"
#include "sim/SimProgram.h"
#include "vcl/Buttons.h"

namespace {

using polltest::PostWhen;

// What one label of the panel shows on screen: its text ("<not shown>" when hidden) and colour.
struct Shown {
  std::string Text;
  std::string Colour;
  bool operator==(const Shown&) const = default;
};

// The panel as one look at the screen saw it.
struct Look {
  int64_t AtMs = 0;  // after the result dialog appeared
  uint32_t Pass = 0;
  int Miss = 0;
  int Red = 0;
  std::map<std::string, Shown> Rows;
};

// The value labels of the Version panel, and the caption beside each optional row.
const char* const kValueRows[] = {"Label_Display_Rev", "Label_COMM_Date", "Label_DSP_Rev",       "Label_DSP_Date",
                                  "Label_Redundant_Rev", "Label_RED_Date", "Label_ARC_Rev",     "Label_SCM_Rev",
                                  "Label_Sub1G_Rev",   "Label_ZantorSN",  "Label_ModelName"};
const char* const kCaptionRows[] = {"Label_CommCaption", "Label482", "Label486", "Label783", "Label_SerialCaption",
                                    "Label_ModelCaption"};

class VersionPanelWhileSilent : public apptest::ResultDialogRouteTest {
 protected:
  sim::SimProgram Program;
  std::unique_ptr<sim::SimClock> SimTime;
  std::unique_ptr<vcl::ScopedClock> UseSimTime;
  int64_t DialogAt = -1;          // when the result dialog appeared
  std::vector<Look> Looks;        // one per polling pass and every 0.5 s, from the dialog on
  bool Looking = false;
  std::string serial;             // what polling showed before the upgrade

  bool RealTime() const override { return false; }

  // The README's set-up for the serial route: the markers in the installation file, one unit.
  void BeforeWindow() override {
    const std::string ini = base_.Path() + "/profile/Installation.ini";
    std::ofstream(ini, std::ios::app) << "\nMetaStartMarker=" << sim::kMetaStartMarkerText
                                      << "\nMetaEndMarker=" << sim::kMetaEndMarkerText << "\n";
    for (const std::string& m : Installation().Load(ini)) ADD_FAILURE() << m;
    Installation().WifiModuleAddress = "127.0.0.1";
    sim::SimProgramOptions options;
    ASSERT_TRUE(sim::ParseSimArguments({"--units", "1", "--quiet"}, options));
    std::string error;
    ASSERT_EQ(Program.SetUp(options, error), 0) << error;
    Program.Start();
    SimTime = std::make_unique<sim::SimClock>(std::initializer_list<sim::Simulator*>{&Program.Line()});
    UseSimTime = std::make_unique<vcl::ScopedClock>(SimTime.get());
  }
  void DialogShown() override { DialogAt = vcl::GetClock().MonotonicMs(); }
  void DialogRead() override { Looks.push_back(LookNow()); }
  void TearDown() override {
    Looking = false;
    apptest::ResultDialogRouteTest::TearDown();
    UseSimTime.reset();
    Program.Stop();
  }

  static std::string ColourName(const QColor& c) {
    if (c == QColor(Qt::blue)) return "blue";
    if (c == QColor(Qt::red)) return "red";
    if (c == QColor(Qt::black)) return "black";
    return c.name().toStdString();
  }
  Shown RowShows(const char* name) const {
    auto* l = qobject_cast<QLabel*>(WidgetOf(name));
    if (!l || !l->isVisible()) return {"<not shown>", ""};
    return {l->text().toStdString(), ColourName(l->palette().color(QPalette::WindowText))};
  }
  Look LookNow() const {
    Look look{vcl::GetClock().MonotonicMs() - DialogAt, F->PassNumber, F->Link.MissRun, 0, {}};
    for (int i = 0; i < F->ComponentCount(); ++i) {
      vcl::TComponent* c = F->Components(i);
      if (std::string(c->ClassName()) == "TLabel" && static_cast<vcl::TLabel*>(c)->Font->Color.Get() == vcl::clRed) ++look.Red;
    }
    for (const char* name : kValueRows) look.Rows[name] = RowShows(name);
    for (const char* name : kCaptionRows) look.Rows[name] = RowShows(name);
    return look;
  }
  // A look at the panel at the start of every polling pass (what the pass before left) and every
  // 0.5 s between, while Looking holds; a step still queued when the test has ended does nothing.
  void LookEachPass() {
    Looking = true;
    nextLook_ = 0;
    lookedPass_ = F->PassNumber;
    const int test = polltest::EndedTests();
    vcl::Application->Post([this, test] { LookStep(test); });
  }
  void LookStep(int test) {
    if (test != polltest::EndedTests() || !Looking) return;
    const int64_t at = vcl::GetClock().MonotonicMs() - DialogAt;
    if (F->PassNumber != lookedPass_ || at >= nextLook_) {
      Looks.push_back(LookNow());
      lookedPass_ = F->PassNumber;
      while (nextLook_ <= at) nextLook_ += 500;
    }
    vcl::Application->Post([this, test] { LookStep(test); });
  }
  int64_t nextLook_ = 0;
  uint32_t lookedPass_ = 0;
  bool PageFilledAgain() const {
    return LabelShows("Label_Display_Rev") == "V1.10" && LabelShows("Label_ZantorSN") == "SIM001" &&
           RowShows("Label_ZantorSN").Colour == "blue" && LabelShows("Label_Sub1G_Rev") == "V1.02";
  }

  // The serial BIN route to "COMPLETED"; the dialog closed, "Monitor" is chosen again at once and
  // the panel is looked at until it is filled again (or the clock passes a minute), then ■.
  void WalkAndLook() {
    ChooseMonitorMode();
    TypePort(Program.Port());
    const int64_t deadline = vcl::GetClock().MonotonicMs() + 60000;
    PostWhen([this, deadline] { return F->PollCycleRunning == 1 || Late(deadline); }, [this] { ScanToId1(); });
    PostWhen(
        [this, deadline] {
          return (LabelShows("Label_ZantorSN") == "SIM001" && F->Link.PendingCommand == 0) || Late(deadline);
        },
        [this] {
          serial = LabelShows("Label_ZantorSN");
          ClickOnScreen("Image_Firmware");
        });
    ClickOnScreen("OpenPort");
    ASSERT_EQ(serial, "SIM001");
    ASSERT_EQ(F->ServicePageActive, 1);

    dialogs_.PushText(HELVION_SOURCE_DIR "/tests/sim/sample-firmware.bin");
    ClickOnScreen("Btn_LoadHEX");
    vcl::Application->ProcessMessages();
    ASSERT_TRUE(dialogs_.Messages().empty()) << dialogs_.Messages().front();
    ClickOnScreen("Btn_UpgradeStart");
    vcl::Application->ProcessMessages();
    ASSERT_EQ(Seen, std::vector<std::string>{"FIRMWARE UPGRADE / COMPLETED"});
    ASSERT_EQ(Looks.size(), 1u);

    LookEachPass();
    const int64_t backDeadline = vcl::GetClock().MonotonicMs() + 60000;
    PostWhen([this, backDeadline] { return PageFilledAgain() || Late(backDeadline); },
             [this] {
               Looks.push_back(LookNow());
               Looking = false;
               ClickOnScreen("ClosePort");
             });
    ChooseMonitorMode();
    EXPECT_TRUE(PageFilledAgain());
    EXPECT_EQ(Program.LineDevices()->Restarts(1), 1);
  }
};

// What each row of the panel goes through, from the first pass after "Monitor" was chosen again
// until the unit answers: the distinct states in order, as the screen showed them.
std::vector<Shown> StatesOf(const std::vector<Look>& looks, const char* name) {
  std::vector<Shown> out;
  for (const Look& l : looks)
    if (out.empty() || !(out.back() == l.Rows.at(name))) out.push_back(l.Rows.at(name));
  return out;
}

std::string Said(const std::vector<Shown>& states) {
  std::string t;
  for (const Shown& s : states) t += "[" + s.Text + " " + s.Colour + "]";
  return t;
}

TEST_F(VersionPanelWhileSilent, AfterTheBinUpgradeEachRowKeepsItsValueOrShowsTheSilence) {
  WalkAndLook();
  if (HasFatalFailure()) return;

  // The unit's silence on the line: from its "Done" answer to its restart.
  int64_t answeredAgain = -1;
  for (const sim::RequestRecord& r : Program.Line().Requests())
    if (r.TimeMs > DialogAt && r.Answered) {
      answeredAgain = r.TimeMs - DialogAt;
      break;
    }
  ASSERT_GT(answeredAgain, 0);
  // The first look is the Upgrade page with the dialog in front; the next is the Main page as the
  // mode choice left it, before any request of the new pass.
  ASSERT_GE(Looks.size(), 3u);
  std::vector<Look> silent;
  for (size_t i = 1; i < Looks.size(); ++i)
    if (Looks[i].AtMs < answeredAgain) silent.push_back(Looks[i]);
  ASSERT_GE(silent.size(), 2u);
  ASSERT_EQ(silent.front().Miss, 0);

  // Rows filled only from a valid reply keep what the last one said, in the window's text colour.
  struct Kept {
    const char* Row;
    const char* Text;
  };
  const Kept kept[] = {
      {"Label_CommCaption", "Comm. FW Version"}, {"Label_Display_Rev", "V2.05"},
      {"Label_DSP_Rev", "V3.16"},                {"Label_Redundant_Rev", "V1.123"},
      {"Label482", "ARC FW Version"},            {"Label_ARC_Rev", "V1.04"},
      {"Label486", "SCM FW Version"},            {"Label_SCM_Rev", "V2.03"},
      {"Label_SerialCaption", "Serial Number"},  {"Label_ModelCaption", "Model Name"},
      {"Label_ModelName", "HV-SIM-10K"},
  };
  for (const Kept& k : kept)
    EXPECT_EQ(Said(StatesOf(silent, k.Row)), Said({{k.Text, "black"}})) << k.Row;
  // "Monitor" shows no date codes.
  for (const char* date : {"Label_COMM_Date", "Label_DSP_Date", "Label_RED_Date"})
    EXPECT_EQ(Said(StatesOf(silent, date)), Said({{"<not shown>", ""}})) << date;

  // The serial number is made anew at the end of every pass's version reads: empty when none was
  // answered. The tenth unanswered request marks the page's blue values red "??", the serial with
  // them; the next pass empties it again.
  EXPECT_EQ(Said(StatesOf(silent, "Label_ZantorSN")),
            Said({{"SIM001", "blue"}, {"", "blue"}, {"??", "red"}, {"", "blue"}}));
  const Look* emptied = nullptr;
  const Look* red = nullptr;
  const Look* emptiedAgain = nullptr;
  for (const Look& l : silent) {
    const Shown& sn = l.Rows.at("Label_ZantorSN");
    if (!emptied && sn.Text.empty()) emptied = &l;
    if (!red && sn.Text == "??") red = &l;
    if (red && !emptiedAgain && sn.Text.empty()) emptiedAgain = &l;
  }
  ASSERT_TRUE(emptied && red && emptiedAgain);
  EXPECT_EQ(emptied->Pass, silent.front().Pass) << "emptied by the first pass";
  EXPECT_LT(emptied->Miss, 10);
  EXPECT_EQ(red->Miss, 10);
  EXPECT_GT(red->Red, 100) << "the page's values turned red with it";
  EXPECT_EQ(emptiedAgain->Pass, red->Pass + 1);
  EXPECT_GT(emptiedAgain->Red, 100) << "the other values stay red";

  // An unanswered radio-module read reads as no module: the caption goes and the value shows ".".
  EXPECT_EQ(Said(StatesOf(silent, "Label783")), Said({{"Sub-1G FW Version", "black"}, {"<not shown>", ""}}));
  EXPECT_EQ(Said(StatesOf(silent, "Label_Sub1G_Rev")), Said({{"V1.02", "black"}, {".", "black"}}));
  for (const Look& l : silent)
    EXPECT_EQ(l.Rows.at("Label783").Text == "<not shown>", l.Rows.at("Label_ZantorSN").Text != "SIM001")
        << "the caption goes with the first empty serial, at the end of the same reads; at " << l.AtMs << " ms";

  // Once the unit answers, the next version reads fill the panel again.
  const Look& last = Looks.back();
  EXPECT_GE(last.AtMs, answeredAgain);
  EXPECT_EQ(last.Rows.at("Label_Display_Rev"), (Shown{"V1.10", "black"}));
  EXPECT_EQ(last.Rows.at("Label_ZantorSN"), (Shown{"SIM001", "blue"}));
  EXPECT_EQ(last.Rows.at("Label783"), (Shown{"Sub-1G FW Version", "black"}));
  EXPECT_EQ(last.Rows.at("Label_Sub1G_Rev"), (Shown{"V1.02", "black"}));
}

}  // namespace
