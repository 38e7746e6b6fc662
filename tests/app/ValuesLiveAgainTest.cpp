// Values marked silent come back to life after ▶, in the real Qt window against helvion-sim: after a
// Wi-Fi module that refused the connection (the first good reply repaints them; the opening resets the
// link's run of misses, so the repaint must not hang on that run alone), and after an RS-485 port that
// went away while polling ("Communication lost"; there ▶ selects the first listed inverter, which
// repaints them too).
#include <gtest/gtest.h>

#include <QLabel>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "RealWindowRoute.h"
#include "SimProcess.h"
#include "blocks/WindowSimFixture.h"
#include "common/Format.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/Clock.h"

namespace {

using apptest::SimProcess;
using polltest::PostWhen;

class ValuesLiveAgain : public apptest::RealWindowRouteTest {
 protected:
  // What the steps saw; members, so a step still queued after a failure finds them.
  std::string grid, pv;
  vcl::TColor gridColour = vcl::clBlack, pvColour = vcl::clBlack;
  QColor gridOnScreen;
  int redWhileLive = -1;

  std::string Volts(int raw) const { return FormatScaled(static_cast<float>(raw), F->ScaleVoltage) + " V"; }
  vcl::TColor Colour(const char* name) const { return F->Bind<vcl::TLabel>(name)->Font->Color.Get(); }
  // Value labels in pure red: marked silent, or (none here) waiting for a typed value.
  int RedLabels() const {
    int n = 0;
    for (int i = 0; i < F->ComponentCount(); ++i) {
      vcl::TComponent* c = F->Components(i);
      if (std::string(c->ClassName()) == "TLabel" && static_cast<vcl::TLabel*>(c)->Font->Color.Get() == vcl::clRed) ++n;
    }
    return n;
  }
  bool Idle() const {
    return F->Bind<vcl::TSpeedButton>("OpenPort")->Enabled.Get() && !F->Bind<vcl::TSpeedButton>("ClosePort")->Enabled.Get();
  }
  // The grid voltage of phase R and PV input 1's voltage, as the Main page shows them once polled.
  bool ValuesShown(int gridRaw, int pvRaw) const {
    return LabelShows("Label_VacR_Grid") == Volts(gridRaw) && LabelShows("Label_Vdc1") == Volts(pvRaw);
  }
  // Once `ready` holds (or the time is up): what the labels show and their colours, then ■.
  void RecordThenStop(std::function<bool()> ready, int ms) {
    const int64_t deadline = vcl::GetClock().MonotonicMs() + ms;
    PostWhen([ready, deadline] { return ready() || vcl::GetClock().MonotonicMs() > deadline; },
             [this] {
               grid = LabelShows("Label_VacR_Grid");
               pv = LabelShows("Label_Vdc1");
               gridColour = Colour("Label_VacR_Grid");
               pvColour = Colour("Label_Vdc1");
               auto* l = qobject_cast<QLabel*>(WidgetOf("Label_VacR_Grid"));
               if (l) gridOnScreen = l->palette().color(QPalette::WindowText);
               redWhileLive = RedLabels();
               ClickOnScreen("ClosePort");
             });
  }
  void ExpectMarkedSilent() {
    EXPECT_EQ(LabelShows("Label_VacR_Grid"), "??");
    EXPECT_EQ(Colour("Label_VacR_Grid"), vcl::clRed);
    EXPECT_GT(RedLabels(), 100);
  }
  void ExpectLiveAndBlue(int gridRaw, int pvRaw) {
    EXPECT_EQ(grid, Volts(gridRaw));
    EXPECT_EQ(pv, Volts(pvRaw));
    EXPECT_EQ(gridColour, vcl::clBlue);
    EXPECT_EQ(pvColour, vcl::clBlue);
    EXPECT_EQ(gridOnScreen, QColor(Qt::blue));
    // Every label the silence marked was repainted, not only the ones this pass filled.
    EXPECT_EQ(redWhileLive, 0);
  }
};

TEST_F(ValuesLiveAgain, AfterARefusedWifiConnection) {
  const std::string closed = apptest::FreeLocalPort();
  ASSERT_FALSE(closed.empty());
  Installation().WifiModuleService = closed;
  ChooseMonitorMode();
  ClickOnScreen("Radio_ComWifi");
  ClickOnScreen("OpenPort");
  ASSERT_EQ(dialogs_.Records().size(), 1u);
  EXPECT_EQ(dialogs_.Records()[0].text.rfind("Cannot connect to the Wi-Fi module at 127.0.0.1", 0), 0u);
  ASSERT_TRUE(Idle());
  ExpectMarkedSilent();

  // The module is there now: ▶ again.
  SimProcess sim({"--units", "1", "--wifi", "0", "--set", "1:i:49153=2301", "--set", "1:i:45057=3605"});
  const std::string line = sim.LineWith("Wi-Fi module on 127.0.0.1 service ", 4, 10000);
  ASSERT_FALSE(line.empty());
  const size_t at = line.find("service ") + 8;
  Installation().WifiModuleService = line.substr(at, line.find(':', at) - at);
  dialogs_.ClearRecords();
  RecordThenStop([this] { return ValuesShown(2301, 3605); }, 30000);
  ClickOnScreen("OpenPort");

  EXPECT_TRUE(dialogs_.Records().empty()) << dialogs_.Records().front().text;
  ExpectLiveAndBlue(2301, 3605);
  EXPECT_TRUE(Idle());
}

TEST_F(ValuesLiveAgain, AfterCommunicationLostOnRs485) {
  const std::string port = base_.Path() + "/ttyHV0";
  ChooseMonitorMode();
  {
    SimProcess sim({"--units", "1", "--link", port, "--quiet", "--set", "1:i:49153=2290", "--set", "1:i:45057=3500"});
    ASSERT_EQ(sim.Line(10000), port);
    TypePort(port);
    // ▶, a scan of ID 1 once polling runs, and the simulator killed once the values show.
    const int64_t deadline = vcl::GetClock().MonotonicMs() + 60000;
    auto late = [deadline] { return vcl::GetClock().MonotonicMs() > deadline; };
    PostWhen([this, late] { return F->PollCycleRunning == 1 || late(); },
             [this] {
               ScanToId1();
             });
    PostWhen([this, late] { return ValuesShown(2290, 3500) || late(); },
             [this, &sim] {
               grid = LabelShows("Label_VacR_Grid");
               sim.Stop(SIGKILL);
             });
    ClickOnScreen("OpenPort");
    ASSERT_EQ(grid, Volts(2290));
  }
  ASSERT_EQ(dialogs_.Records().size(), 1u);
  EXPECT_EQ(dialogs_.Records()[0].text, "Communication lost: " + port + ": Input/output error\nPolling stopped.");
  ASSERT_TRUE(Idle());
  ExpectMarkedSilent();

  // The inverter is back on the same port: ▶ again; the scan left ID 1 in the tree.
  SimProcess sim({"--units", "1", "--link", port, "--quiet", "--set", "1:i:49153=2301", "--set", "1:i:45057=3605"});
  ASSERT_EQ(sim.Line(10000), port);
  dialogs_.ClearRecords();
  RecordThenStop([this] { return ValuesShown(2301, 3605); }, 30000);
  ClickOnScreen("OpenPort");

  EXPECT_TRUE(dialogs_.Records().empty()) << dialogs_.Records().front().text;
  ExpectLiveAndBlue(2301, 3605);
  EXPECT_TRUE(Idle());
}

}  // namespace
