// Opening, polling and closing end to end: the window's buttons, the test inverter on a pty and over
// TCP, clicks posted into the application's queue, virtual time.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/PollCycle.h"
#include "blocks/PassTable.h"
#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "common/MainState.h"
#include "common/ProgramPaths.h"
#include "sim/RadioDongleSim.h"
#include "sim/TcpServer.h"
#include "vcl/Buttons.h"

namespace {

using polltest::IdentificationWords;
using polltest::PostWhen;
using polltest::WireRequest;

// What the fake blocks of these tests saw.
std::vector<std::string> Calls;
std::vector<int> SlaveIds;

class PollCycleTest : public polltest::WindowSimTest {
 protected:
  vcl::TSpeedButton* OpenPort = nullptr;
  vcl::TSpeedButton* ClosePort = nullptr;

  void SetUp() override {
    WindowSimTest::SetUp();
    OpenPort = F->Bind<vcl::TSpeedButton>("OpenPort");
    ClosePort = F->Bind<vcl::TSpeedButton>("ClosePort");
    Calls.clear();
    SlaveIds.clear();
    DataLogActive = false;
    DataLogRowCount = 0;
  }
  void TearDown() override {
    PollHooks().WriteDataLogRow = nullptr;
    DataLogActive = false;
    WindowSimTest::TearDown();
  }
  void GiveIdentity() {
    SetWords(false, 802, {0});
    SetWords(true, 40963, IdentificationWords());
    SetWords(false, 44032, TextWords("HV-10K-3PH-ABCDE", 8));
    SetWords(false, 25338, {0x3107});
    SetWords(false, 60673, {0x0102});
    const std::vector<uint16_t> id = IdentificationWords();
    SetWords(true, 40975, std::vector<uint16_t>(id.begin() + 12, id.begin() + 19));
  }
  // The close button is clicked in the first pump after `requests` requests reached the inverter.
  void CloseAfterRequests(size_t requests) {
    PostWhen([this, requests] { return Sim.RequestCount() >= requests; }, [this] { ClosePort->Click(); });
  }
  // The close button is clicked in the n-th message pump from now.
  void CloseAfterPumps(int n) {
    auto count = std::make_shared<int>(0);
    PostWhen([count, n] { return ++*count >= n; }, [this] { ClosePort->Click(); });
  }
  void ExpectIdle() {
    EXPECT_TRUE(OpenPort->Enabled.Get());
    EXPECT_FALSE(ClosePort->Enabled.Get());
    EXPECT_FALSE(F->Link.SerialPort.IsOpen());
    EXPECT_EQ(F->PollCycleRunning, 0);
  }
};

const std::vector<WireRequest> kVersionPass = {
    {1, 3, 802, 1}, {1, 4, 40963, 33}, {1, 3, 44032, 8}, {1, 3, 25338, 1}, {1, 3, 60673, 1}};

std::vector<WireRequest> Repeat(const std::vector<WireRequest>& pass, int n) {
  std::vector<WireRequest> all;
  for (int i = 0; i < n; ++i) all.insert(all.end(), pass.begin(), pass.end());
  return all;
}

TEST_F(PollCycleTest, OpenPollsPassAfterPassAndCloses) {
  ReadyToOpen();
  GiveIdentity();
  F->Group_Version->Visible = true;
  int runningSeen = -1;
  PostWhen([this] { return Sim.RequestCount() >= 3; }, [&] {
    runningSeen = F->PollCycleRunning;
    // Another transport chosen while polling changes nothing until the next opening.
    F->Bind<vcl::TRadioButton>("Radio_ComWifi")->Checked = true;
  });
  CloseAfterRequests(15);
  OpenPort->Click();

  EXPECT_EQ(runningSeen, 1);
  EXPECT_EQ(Wire(), Repeat(kVersionPass, 3));
  EXPECT_EQ(Caption("Label_ZantorSN"), "AB12");
  EXPECT_EQ(Caption("Label_DSP_Rev"), "V3.16");
  EXPECT_EQ(Panel(7), "Type:0x3107");
  EXPECT_EQ(Panel(8), "Ind+ 1% , Unlock");
  EXPECT_EQ(Panel(4), "COM Close");
  EXPECT_EQ(F->Link.TransportMode, 1);
  ExpectIdle();
}

TEST_F(PollCycleTest, HiddenPanelsSendNothingAndVisibleOnesKeepPassOrder) {
  ReadyToOpen();
  GiveIdentity();
  CloseAfterPumps(20);
  OpenPort->Click();
  EXPECT_EQ(Sim.RequestCount(), 0u);
  ExpectIdle();

  // Two panels of different pages: identification first, the serial-write panel later in the pass.
  Sim.ClearRequests();
  F->Group_Version->Visible = true;
  F->Group_CS_WriteSN->Visible = true;
  CloseAfterRequests(14);
  OpenPort->Click();
  std::vector<WireRequest> pass = kVersionPass;
  pass.push_back({1, 4, 40975, 7});
  pass.push_back({1, 3, 44032, 8});
  EXPECT_EQ(Wire(), Repeat(pass, 2));
}

TEST_F(PollCycleTest, CloseWhileABlockWaitsLetsItFinishThenEnds) {
  ReadyToOpen();
  GiveIdentity();
  F->Group_Version->Visible = true;
  F->Group_CS_WriteSN->Visible = true;
  CloseAfterRequests(1);
  OpenPort->Click();
  // The block that was reading sends all its requests; the next one sees the stop.
  EXPECT_EQ(Wire(), kVersionPass);
  EXPECT_EQ(Panel(4), "COM Close");
  ExpectIdle();
}

TEST_F(PollCycleTest, RefusedOpenings) {
  // No monitor mode chosen.
  ReadyToOpen();
  F->Bind<vcl::TComboBox>("Combo_SelectMode")->ItemIndex = -1;
  OpenPort->Click();
  EXPECT_EQ(Dialogs.Messages(), (std::vector<std::string>{"You have to select Monitor Mode first"}));
  EXPECT_TRUE(OpenPort->Enabled.Get());
  EXPECT_FALSE(F->Link.SerialPort.IsOpen());

  // A port that does not open returns the buttons to Idle.
  Dialogs.ClearRecords();
  F->Bind<vcl::TComboBox>("Combo_SelectMode")->ItemIndex = 0;
  F->Bind<vcl::TComboBox>("Combo_COM")->Text = "/dev/no-such-port-here";
  OpenPort->Click();
  ExpectIdle();
  EXPECT_EQ(Sim.RequestCount(), 0u);
  ASSERT_EQ(Dialogs.Messages().size(), 1u);
  EXPECT_EQ(Dialogs.Messages()[0].rfind("COM Can't Open\n", 0), 0u) << Dialogs.Messages()[0];
}

TEST_F(PollCycleTest, FailedRequestEndsTheCycleAndClosesTheTransport) {
  ReadyToOpen();
  GiveIdentity();
  F->Group_Version->Visible = true;
  std::string shownBefore;
  PostWhen([this] { return Sim.RequestCount() >= 7; }, [this, &shownBefore] {
    shownBefore = Caption("Label_ZantorSN");
    Sim.ClosePort();  // the device vanishes, as a pulled adapter does
  });
  OpenPort->Click();
  EXPECT_EQ(Panel(4), "COM Close");
  ExpectIdle();
  // Said, with the port and the system's reason, and the values no longer pass for live ones.
  EXPECT_EQ(shownBefore, "AB12");
  EXPECT_EQ(Dialogs.Messages(),
            (std::vector<std::string>{"Communication lost: " + Path + ": Input/output error\nPolling stopped."}));
  EXPECT_EQ(Caption("Label_ZantorSN"), "??");
  EXPECT_EQ(F->Bind<vcl::TLabel>("Label_ZantorSN")->Font->Color.Get(), vcl::clRed);
}

TEST_F(PollCycleTest, ServicePageHoldsTheTransportOpenAndPollingRestarts) {
  ReadyToOpen();
  GiveIdentity();
  F->Group_Version->Visible = true;
  PostWhen([this] { return Sim.RequestCount() >= 5; }, [this] {
    F->ServicePageActive = 1;
    F->StopRequested = 1;
  });
  OpenPort->Click();
  EXPECT_FALSE(OpenPort->Enabled.Get());
  EXPECT_TRUE(ClosePort->Enabled.Get());
  EXPECT_TRUE(F->Link.SerialPort.IsOpen());
  EXPECT_EQ(F->PollCycleRunning, 0);

  // A monitor-mode change restarts the cycle on the open transport.
  Sim.ClearRequests();
  CloseAfterRequests(5);
  EXPECT_EQ(PollCycle(*F), 1);
  EXPECT_EQ(Wire(), kVersionPass);
  ExpectIdle();
}

int MeterBlock(WindowContext& ctx, uint8_t) {
  SlaveIds.push_back(ctx.Link.CurrentSlaveId);
  return SlaveIds.size() >= 2 ? 1 : 0;
}

TEST_F(PollCycleTest, PowerMeterRunsUnderItsIdAndTheInverterIdComesBack) {
  ReadyToOpen();
  auto* meter = F->Bind<vcl::TComboBox>("Combo_PowerMeter_ID");  // the meter panel's ID box
  meter->Text = "509";  // low 8 bits: 253
  ScopedPassStep bind("ReadPowerMeterInfo", &MeterBlock);
  OpenPort->Click();
  // The second call fails: the cycle ends with the inverter's ID current again.
  EXPECT_EQ(SlaveIds, (std::vector<int>{253, 253}));
  EXPECT_EQ(F->Link.CurrentSlaveId, 1);
  ExpectIdle();
}

int AcBlock(WindowContext& ctx, uint8_t) {
  Calls.push_back("AC");
  if (ctx.State.ShowAcMode == 9) ctx.State.ShowAcMode = 2;  // the terminal coil says otherwise
  return 0;
}
int Ac1Block(WindowContext&, uint8_t) {
  Calls.push_back("AC1");
  return 0;
}
int Ac2Block(WindowContext&, uint8_t) {
  Calls.push_back("AC2");
  return 0;
}
int Ac3Block(WindowContext&, uint8_t) {
  Calls.push_back("AC3");
  return 0;
}

TEST_F(PollCycleTest, ShowAcModeChoosesTheAcSteps) {
  ScopedPassStep a("ReadAC", &AcBlock), b("ReadAC1", &Ac1Block), c("ReadAC2", &Ac2Block), d("ReadAC3", &Ac3Block);
  struct Case {
    int mode;
    std::vector<std::string> calls;
  };
  const Case cases[] = {{0, {"AC"}}, {1, {"AC"}}, {2, {"AC1", "AC2", "AC3"}}, {3, {"AC1"}}, {4, {}}, {-1, {}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mode);
    Calls.clear();
    F->ShowAcMode = k.mode;
    EXPECT_EQ(RunPollPass(*F), 0);
    EXPECT_EQ(Calls, k.calls);
  }
  // Each step tests the mode as it is when reached.
  Calls.clear();
  F->ShowAcMode = 0;
  ScopedPassStep e("ReadAC", +[](WindowContext& ctx, uint8_t) {
    Calls.push_back("AC");
    ctx.State.ShowAcMode = 2;
    return 0;
  });
  EXPECT_EQ(RunPollPass(*F), 0);
  EXPECT_EQ(Calls, (std::vector<std::string>{"AC", "AC1", "AC2", "AC3"}));
}

TEST_F(PollCycleTest, ExceptionInABlockIsShownAndTheLinkCloses) {
  ReadyToOpen();
  ScopedPassStep bind("ReadTemper1", +[](WindowContext&, uint8_t) -> int { throw std::runtime_error("bad block"); });
  OpenPort->Click();
  bool shown = false;
  for (const auto& r : Dialogs.Records()) shown |= r.kind == "Exception" && r.text.find("bad block") != std::string::npos;
  EXPECT_TRUE(shown);
  EXPECT_EQ(Panel(4), "COM Close");
  ExpectIdle();
}

TEST_F(PollCycleTest, DataLogRowPerPassAndAStopInThePumpStillWritesIt) {
  ReadyToOpen();
  int rows = 0;
  PollHooks().WriteDataLogRow = [&rows](TForm_Main&) { return ++rows, 0; };
  DataLogActive = true;
  CloseAfterPumps(2);  // no panel is visible: the only pump of a pass is at its end
  OpenPort->Click();
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(Panel(9), "Report: 2");
  EXPECT_FALSE(DataLogActive);
}

TEST_F(PollCycleTest, ACommandLeftAtTheEndOfAPassIsCleared) {
  ReadyToOpen();
  GiveIdentity();
  F->Group_Version->Visible = true;
  // Queued during the first pass: later blocks skip, and the code is gone by the second pass.
  PostWhen([this] { return Sim.RequestCount() >= 1; }, [this] { F->Link.PendingCommand = 99999; });
  CloseAfterRequests(10);
  OpenPort->Click();
  EXPECT_EQ(Wire(), Repeat(kVersionPass, 2));
  EXPECT_EQ(F->Link.PendingCommand, 0);
}

class PollCycleRadio : public PollCycleTest {
 protected:
  sim::RadioDongleSim* Dongle = nullptr;
  void BeforeStart() override {
    auto dongle = std::make_unique<sim::RadioDongleSim>();
    Dongle = dongle.get();
    Sim.AddHandler(std::move(dongle));
  }
};

TEST_F(PollCycleRadio, OpensTheDongleOnThePanelsFrequencyAndPolls) {
  ReadyToOpen();
  GiveIdentity();
  F->Group_Version->Visible = true;
  F->Bind<vcl::TRadioButton>("Radio_ComSub1g")->Checked = true;
  F->Bind<vcl::TEdit>("Edit_RolaNextFreq")->Text = "868.09";  // 8680.9 units of 100 kHz, truncated
  Dongle->SetInverterFreq(868000000);
  PostWhen([this] { return Dongle->CountCommands("rf tx") >= 1; }, [this] { ClosePort->Click(); });
  OpenPort->Click();

  EXPECT_EQ(F->Link.TransportMode, 3);
  EXPECT_EQ(F->Link.RadioFreq, 868000000);
  EXPECT_EQ(F->Link.SerialPort.BaudRate, 38400);
  EXPECT_GE(Dongle->CountCommands("rf set_sf"), 1);
  // One pass of ReadVersion; the link resends the first request once the dongle is retuned.
  EXPECT_EQ(Dongle->CountCommands("rf tx"), 6) << ::testing::PrintToString(Dongle->Commands());
  EXPECT_EQ(Dongle->CountCommands("rf set_freq 868000000"), 1);
  EXPECT_EQ(Caption("Label_InvProtocol"), "Zantor");
  EXPECT_EQ(Caption("Label_ZantorSN"), "AB12");
  EXPECT_EQ(Panel(4), "COM Close");
  ExpectIdle();
}

class PollCycleWifi : public PollCycleTest {
 protected:
  sim::TcpServer Server;
  std::string SavedAddress, SavedService;
  void SetUp() override {
    PollCycleTest::SetUp();
    Server.AddUnit(255);
    Server.SetHolding(255, 801, 5);
    Server.Start();
    SavedAddress = Installation().WifiModuleAddress;
    SavedService = Installation().WifiModuleService;
    Installation().WifiModuleAddress = "127.0.0.1";
    Installation().WifiModuleService = Server.Service();
  }
  void TearDown() override {
    Installation().WifiModuleAddress = SavedAddress;
    Installation().WifiModuleService = SavedService;
    PollCycleTest::TearDown();
    Server.Stop();
  }
  std::vector<WireRequest> TcpWire() const {
    std::vector<WireRequest> out;
    for (const sim::RequestRecord& r : Server.Requests())
      if (r.Bytes.size() >= 6)
        out.push_back({r.Bytes[0], r.Bytes[1], ((r.Bytes[2] << 8) | r.Bytes[3]) + 1, (r.Bytes[4] << 8) | r.Bytes[5]});
    return out;
  }
};

TEST_F(PollCycleWifi, EveryPassBeginsWithTheKeepAlive) {
  ReadyToOpen();
  F->Bind<vcl::TRadioButton>("Radio_ComWifi")->Checked = true;
  F->Group_Version->Visible = true;
  PostWhen([this] { return Server.RequestCount() >= 12; }, [this] { ClosePort->Click(); });
  OpenPort->Click();

  const WireRequest keepAlive{255, 6, WifiKeepAliveRegister, Installation().CommitWord};
  std::vector<WireRequest> pass{keepAlive};
  for (WireRequest r : kVersionPass) pass.push_back({255, r.Function, r.Register, r.Value});
  EXPECT_EQ(TcpWire(), Repeat(pass, 2));
  EXPECT_EQ(Caption("Label_InvProtocol"), "SunSpec");
  EXPECT_TRUE(OpenPort->Enabled.Get());
  for (int s : F->Link.TcpClient.Sockets) ASSERT_EQ(s, 0);
}

TEST_F(PollCycleWifi, AKeepAliveThatCannotBeSentEndsPollingAtOnce) {
  ReadyToOpen();
  F->Bind<vcl::TRadioButton>("Radio_ComWifi")->Checked = true;
  F->Group_Version->Visible = true;
  // No socket can be made for the module: the keep-alive fails on the transport.
  Installation().WifiModuleService = "no-such-service-here";
  OpenPort->Click();
  EXPECT_EQ(Server.RequestCount(), 0u);
  EXPECT_TRUE(OpenPort->Enabled.Get());
  EXPECT_EQ(F->PollCycleRunning, 0);
  // Said once, with the address, the service and the resolver's reason.
  ASSERT_EQ(Dialogs.Records().size(), 1u);
  EXPECT_EQ(Dialogs.Records()[0].text.rfind("Cannot connect to the Wi-Fi module at 127.0.0.1, service no-such-service-here: ", 0), 0u)
      << Dialogs.Records()[0].text;
}

TEST_F(PollCycleWifi, AModuleThatGoesAwayAfterAConnectionIsNotAnnounced) {
  ReadyToOpen();
  F->Bind<vcl::TRadioButton>("Radio_ComWifi")->Checked = true;
  F->Group_Version->Visible = true;
  // Refused after the first pass: the link reconnects request by request and counts, as before.
  PostWhen([this] { return Server.RequestCount() >= 6; }, [this] { Server.Refuse(); });
  PostWhen([this] { return F->Link.NoConnectCount >= 2; }, [this] { ClosePort->Click(); });
  OpenPort->Click();
  EXPECT_TRUE(Dialogs.Records().empty());
  EXPECT_TRUE(OpenPort->Enabled.Get());
}

}  // namespace

namespace {

TEST(PollCycleOptions, Panel8Text) {
  struct Case {
    int sign, cosphi;
    uint8_t lock;
    const char* text;
  };
  const Case cases[] = {{0, 0, 0, "Ind+ 1% , Unlock"}, {1, 1, 1, "Ind- 0.1% , Lock"}, {2, 5, 2, " , Unlock"},
                        {0, 1, 0, "Ind+ 0.1% , Unlock"}};
  for (const Case& c : cases) {
    MainState s;
    s.ReactiveSignFlag = c.sign;
    s.CosPhiResolutionFlag = c.cosphi;
    s.CommandLocked = c.lock;
    EXPECT_EQ(OptionsPanelText(s), c.text);
  }
}

}  // namespace

namespace {

TEST_F(PollCycleTest, PendingWriteRunsBetweenPassesAndPollingGoesOn) {
  ReadyToOpen();
  GiveIdentity();
  F->Group_Version->Visible = true;
  Sim.SetHolding(1, 1233, 0);
  // Queued during the first pass's first request, as an entry handler does.
  PostWhen([this] { return Sim.RequestCount() >= 1; }, [this] {
    F->Link.PendingAddress = 1234;
    F->Link.PendingValue = 7;
    F->Link.PendingCommand = 6;
  });
  CloseAfterRequests(7);
  OpenPort->Click();
  const auto wire = Wire();
  ASSERT_GE(wire.size(), 7u);
  EXPECT_EQ(std::vector<WireRequest>(wire.begin(), wire.begin() + 5), kVersionPass);
  EXPECT_EQ(wire[5], (WireRequest{1, 6, 1234, 7}));
  EXPECT_EQ(wire[6], kVersionPass[0]);
  EXPECT_EQ(Sim.Holding(1, 1233), 7);
  EXPECT_EQ(F->Link.PendingCommand, 0);
  ExpectIdle();
}

}  // namespace
