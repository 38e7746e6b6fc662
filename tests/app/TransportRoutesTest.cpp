// The routes a user tries beyond RS-485, in the real Qt window against the helvion-sim program: the
// Wi-Fi module and the Sub-1G dongle up to polled values, a Wi-Fi module nobody listens for, ■ and a
// vanished port while a service page holds the port, and F11 on the compact top bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "RealWindowRoute.h"
#include "ScreenshotSupport.h"
#include "AppFixture.h"
#include "SimProcess.h"
#include "blocks/WindowSimFixture.h"
#include "common/Format.h"
#include "common/InstallationSettings.h"
#include "vcl/Buttons.h"
#include "vcl/Clock.h"
#include "vcl/qt/QtBackend.h"
#include "vcl/qt/QtRuntime.h"

namespace {

namespace fs = std::filesystem;
using apptest::SimProcess;
using polltest::PostWhen;

class TransportRoutes : public apptest::RealWindowRouteTest {
 protected:
  std::string shown;  // what a step saw; a member, so a step still queued after a failure finds it
  // Messages pumped until `done` holds or `ms` pass.
  bool PumpUntil(const std::function<bool()>& done, int ms) {
    const int64_t deadline = vcl::GetClock().MonotonicMs() + ms;
    while (!done()) {
      if (Late(deadline)) return false;
      vcl::Application->ProcessMessages();
      vcl::GetClock().SleepMs(10);
    }
    return true;
  }
  // ▶, and a scan of ID 1 once polling runs; `then` runs once the Version panel shows `serial`.
  void PollAndScanUntilSerial(const std::string& serial, int ms, std::function<void()> then) {
    const int64_t deadline = vcl::GetClock().MonotonicMs() + ms;
    PostWhen([this, deadline] { return F->PollCycleRunning == 1 || Late(deadline); },
             [this] {
               ScanToId1();
             });
    PostWhen([this, serial, deadline] { return LabelShows("Label_ZantorSN") == serial || Late(deadline); },
             [this, then] {
               shown = LabelShows("Label_ZantorSN");
               then();
             });
    ClickOnScreen("OpenPort");
  }
  // The service the simulator's WiFi module listens on, from its start-up lines.
  static std::string ModuleService(SimProcess& sim) {
    const std::string line = sim.LineWith("Wi-Fi module on 127.0.0.1 service ", 4, 10000);
    const size_t at = line.find("service ");
    return at == std::string::npos ? std::string() : line.substr(at + 8, line.find(':', at) - at - 8);
  }
  bool PortHeldOpen() const {
    return F->Link.SerialPort.IsOpen() && F->Bind<vcl::TSpeedButton>("ClosePort")->Enabled.Get() &&
           !F->Bind<vcl::TSpeedButton>("OpenPort")->Enabled.Get();
  }
  bool Idle() const {
    return !F->Link.SerialPort.IsOpen() && F->Bind<vcl::TSpeedButton>("OpenPort")->Enabled.Get() &&
           !F->Bind<vcl::TSpeedButton>("ClosePort")->Enabled.Get();
  }
  // F11 as the window system delivers it: to the window, which hands it to its focused widget.
  void PressF11() {
    QWidget* window = vcl::qt::QtPeer::Of(F)->Widget();
    ASSERT_NE(window, nullptr);
    QWindow* handle = window->windowHandle();
    ASSERT_NE(handle, nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
    QGuiApplication::sendEvent(handle, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F11, Qt::NoModifier);
    QGuiApplication::sendEvent(handle, &release);
    vcl::Application->ProcessMessages();
  }
};

TEST_F(TransportRoutes, WifiWithNothingListeningSaysSoOnceAndStops) {
  const std::string service = apptest::FreeLocalPort();
  ASSERT_FALSE(service.empty());
  Installation().WifiModuleService = service;
  ChooseMonitorMode();
  ClickOnScreen("Radio_ComWifi");
  ASSERT_TRUE(F->Bind<vcl::TRadioButton>("Radio_ComWifi")->Checked.Get());
  ClickOnScreen("OpenPort");

  ASSERT_EQ(dialogs_.Records().size(), 1u);
  EXPECT_EQ(dialogs_.Records()[0].text, "Cannot connect to the Wi-Fi module at 127.0.0.1, service " + service +
                                            ": Connection refused\nPolling stopped.");
  EXPECT_TRUE(Idle());
  // The keep-alive went out once and was counted as the Part counts a send that fails.
  EXPECT_EQ(F->Link.TxCount, 1);
  EXPECT_EQ(F->Link.NoConnectCount, 0);
  EXPECT_EQ(F->Link.NoReplyCount, 1);
  for (int s : F->Link.TcpClient.Sockets) ASSERT_EQ(s, 0);

  // A second ▶ tries again and says it again, once.
  ClickOnScreen("OpenPort");
  EXPECT_EQ(dialogs_.Records().size(), 2u);
  EXPECT_TRUE(Idle());
}

TEST_F(TransportRoutes, WifiModuleOfTheSimulatorReachesPolledValues) {
  // Two of the README's registers for the Main page: phase R's grid voltage and PV input 1's voltage.
  SimProcess sim({"--units", "1", "--wifi", "0", "--set", "1:i:49153=2301", "--set", "1:i:45057=3605"});
  const std::string service = ModuleService(sim);
  ASSERT_FALSE(service.empty());
  Installation().WifiModuleService = service;
  ChooseMonitorMode();
  ClickOnScreen("Radio_ComWifi");
  const int64_t deadline = vcl::GetClock().MonotonicMs() + 30000;
  auto volts = [this](int raw) { return FormatScaled(static_cast<float>(raw), F->ScaleVoltage) + " V"; };
  PostWhen([this, deadline, volts] {
             return (LabelShows("Label_VacR_Grid") == volts(2301) && LabelShows("Label_Vdc1") == volts(3605)) ||
                    Late(deadline);
           },
           [this] {
             shown = LabelShows("Label_ZantorSN");
             ClickOnScreen("ClosePort");
           });
  ClickOnScreen("OpenPort");

  EXPECT_EQ(shown, "SIM001");
  EXPECT_EQ(LabelShows("Label_ModelName"), "HV-SIM-10K");
  EXPECT_EQ(LabelShows("Label_VacR_Grid"), volts(2301));
  EXPECT_EQ(LabelShows("Label_Vdc1"), volts(3605));
  EXPECT_EQ(F->Link.TransportMode, 2);
  EXPECT_TRUE(dialogs_.Records().empty()) << dialogs_.Records().front().text;
  for (int s : F->Link.TcpClient.Sockets) ASSERT_EQ(s, 0);
}

TEST_F(TransportRoutes, SubOneGigDongleOfTheSimulatorReachesPolledValues) {
  const std::string port = base_.Path() + "/ttyHVR";
  SimProcess sim({"--units", "1", "--link", base_.Path() + "/ttyHV0", "--dongle", port});
  ASSERT_FALSE(sim.LineWith("Sub-1G dongle on " + port, 4, 10000).empty());
  ChooseMonitorMode();
  // The design mode shows the radio; the route is the same from there.
  F->Bind<vcl::TControl>("Radio_ComSub1g")->Visible = true;
  ClickOnScreen("Radio_ComSub1g");
  ASSERT_TRUE(F->Bind<vcl::TRadioButton>("Radio_ComSub1g")->Checked.Get());
  TypePort(port);
  PollAndScanUntilSerial("SIM001", 120000, [this] { ClickOnScreen("ClosePort"); });

  EXPECT_EQ(shown, "SIM001");
  EXPECT_EQ(F->Link.TransportMode, 3);
  EXPECT_EQ(F->Link.RadioFreq, 928900000);
  EXPECT_TRUE(Idle());
  EXPECT_TRUE(dialogs_.Records().empty()) << dialogs_.Records().front().text;
}

// ■ while a service page holds the port closes it; nothing else would, since no cycle runs.
TEST_F(TransportRoutes, StopOnAServicePageClosesThePort) {
  for (const char* image : {"Image_AutoID", "Image_Firmware"}) {
    SCOPED_TRACE(image);
    const std::string port = base_.Path() + "/ttyHV0";
    SimProcess sim({"--units", "1", "--link", port, "--quiet"});
    ASSERT_EQ(sim.Line(10000), port);
    ChooseMonitorMode();
    TypePort(port);
    PostWhen([this] { return F->PollCycleRunning == 1; }, [this, image] { ClickOnScreen(image); });
    ClickOnScreen("OpenPort");  // returns once polling has stopped for the page
    ASSERT_TRUE(PortHeldOpen());
    ASSERT_EQ(F->ServicePageActive, 1);

    ClickOnScreen("ClosePort");
    EXPECT_TRUE(Idle());
    EXPECT_EQ(F->ServicePageActive, 0);
    EXPECT_EQ(F->StatusBar->PanelText(4), "COM Close");
    EXPECT_TRUE(dialogs_.Records().empty());
    // The page's own actions now ask for a connection.
    ClickOnScreen(image);
    ASSERT_EQ(dialogs_.Records().size(), 1u);
    EXPECT_EQ(dialogs_.Records()[0].text, "Please Connect to Inverters first");
    dialogs_.ClearRecords();
  }
}

// A port that goes away while a service page holds it is announced at once, as while polling.
TEST_F(TransportRoutes, APortLostOnAServicePageIsAnnouncedAtOnce) {
  const std::string port = base_.Path() + "/ttyHV0";
  SimProcess sim({"--units", "1", "--link", port, "--quiet"});
  ASSERT_EQ(sim.Line(10000), port);
  ChooseMonitorMode();
  TypePort(port);
  PostWhen([this] { return F->PollCycleRunning == 1; }, [this] { ClickOnScreen("Image_AutoID"); });
  ClickOnScreen("OpenPort");
  ASSERT_TRUE(PortHeldOpen());

  sim.Stop(SIGKILL);
  EXPECT_TRUE(PumpUntil([this] { return !dialogs_.Records().empty(); }, 10000));
  ASSERT_EQ(dialogs_.Records().size(), 1u);
  EXPECT_EQ(dialogs_.Records()[0].text, "Communication lost: " + port + ": Input/output error\nThe port is closed.");
  EXPECT_TRUE(Idle());
  EXPECT_EQ(F->StatusBar->PanelText(4), "COM Close");
  EXPECT_EQ(F->ServicePageActive, 0);
}

TEST_F(TransportRoutes, F11TwiceRestoresTheTopBar) {
  auto* label = F->Bind<vcl::TLabel>("Label_TopRetract");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    PressF11();
    EXPECT_EQ(F->Group_Top->Height, 14);
    EXPECT_EQ(label->Caption.Get(), "+");
    EXPECT_EQ(F->BorderStyle, vcl::bsNone);
    EXPECT_TRUE(vcl::qt::QtPeer::Of(F)->Widget()->windowFlags() & Qt::FramelessWindowHint);
    PressF11();
    EXPECT_EQ(F->Group_Top->Height, 75);
    EXPECT_EQ(label->Caption.Get(), "_");
    EXPECT_EQ(F->BorderStyle, vcl::bsSizeable);
    EXPECT_FALSE(vcl::qt::QtPeer::Of(F)->Widget()->windowFlags() & Qt::FramelessWindowHint);
  }
}

// What the status bar shows while polling through the WiFi module, from a fresh window and after an
// RS-485 session: the module's inverter is polled as unit 255, so no "ID:" is shown, and there is no
// baud rate; the block read, the frames sent and the reply counts are shown as on RS-485. The port
// panel is written by RS-485 only and keeps what its last session left.
TEST_F(TransportRoutes, WifiStatusBarShowsNoIdNorBaudAndKeepsThePortPanel) {
  SimProcess module({"--units", "1", "--wifi", "0"});
  const std::string service = ModuleService(module);
  ASSERT_FALSE(service.empty());
  Installation().WifiModuleService = service;
  const std::string port = base_.Path() + "/ttyHV0";
  SimProcess serial({"--units", "1", "--link", port, "--quiet"});
  ASSERT_EQ(serial.Line(10000), port);
  ChooseMonitorMode();

  // The first six panels once `frames` have gone out since ▶ (the scan's probes count too), then ■.
  struct Seen {
    std::vector<std::string> panels;
    int32_t frames = 0;
  };
  auto poll = [this](int frames, bool scan) {
    Seen seen;
    const int64_t deadline = vcl::GetClock().MonotonicMs() + 30000;
    if (scan) PostWhen([this, deadline] { return F->PollCycleRunning == 1 || Late(deadline); }, [this] { ScanToId1(); });
    PostWhen([this, frames, deadline] { return F->Link.TxCount >= frames || Late(deadline); },
             [this, &seen] {
               for (int p = 0; p < 6; ++p) seen.panels.push_back(F->StatusBar->PanelText(p));
               seen.frames = F->Link.TxCount;
               ClickOnScreen("ClosePort");
             });
    ClickOnScreen("OpenPort");
    return seen;
  };
  auto expectWifiBar = [](const Seen& seen, const std::string& portPanel) {
    ASSERT_EQ(seen.panels.size(), 6u);
    EXPECT_EQ(seen.panels[0], "");  // no "ID:" while 255 is polled
    EXPECT_EQ(seen.panels[1], "");  // no baud rate over TCP
    EXPECT_NE(seen.panels[2], "");  // the block read
    // The frames sent, written once each exchange ends: the one under way may not be counted yet.
    EXPECT_GE(std::atoi(seen.panels[3].c_str()), seen.frames - 1) << seen.panels[3];
    EXPECT_EQ(seen.panels[4], portPanel);
    EXPECT_EQ(seen.panels[5].rfind("NoCon/NoRx/Error:", 0), 0u) << seen.panels[5];
  };

  ClickOnScreen("Radio_ComWifi");
  const Seen fresh = poll(5, false);
  expectWifiBar(fresh, "");
  EXPECT_EQ(F->Link.CurrentSlaveId, 255);

  ClickOnScreen("Radio_ComRS485");
  TypePort(port);
  const Seen rs485 = poll(20, true);
  ASSERT_EQ(rs485.panels.size(), 6u);
  EXPECT_EQ(rs485.panels[0], "ID: 1");
  EXPECT_NE(rs485.panels[1], "");
  EXPECT_EQ(rs485.panels[4], "COM Open");
  EXPECT_EQ(F->StatusBar->PanelText(4), "COM Close");

  ClickOnScreen("Radio_ComWifi");
  const Seen afterRs485 = poll(5, false);
  expectWifiBar(afterRs485, "COM Close");
  EXPECT_EQ(F->Link.CurrentSlaveId, 255);
  EXPECT_TRUE(dialogs_.Records().empty()) << dialogs_.Records().front().text;
}

}  // namespace
