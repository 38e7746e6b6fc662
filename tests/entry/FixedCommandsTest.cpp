// The fixed commands against the test inverter, performed by the executor: reads that give no
// usable word write nothing, the dry-contact test keeps relay 1's own function per inverter, the
// grid unlock on every listed inverter, and the guards of values and texts that name nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntryTestSupport.h"
#include "common/InstallationSettings.h"
#include "entry/CommandCodes.h"
#include "entry/Executor.h"
#include "entry/FixedCommands.h"
#include "entry/ServiceHooks.h"
#include "PendingPrint.h"
#include "platform/CodePage.h"
#include "vcl/StdCtrls.h"

using entrytest::WireReq;

namespace {

class FixedCommands : public entrytest::ExecutorSim {
 protected:
  InstallationSettings SavedInstallation;
  ExecutorServiceHooks SavedHooks;
  int WaitShown = 0, WaitClosed = 0;

  void SetUp() override {
    ExecutorSim::SetUp();
    SavedInstallation = Installation();
    Installation().WifiModuleAddress = "127.0.0.1";
    SavedHooks = ExecutorServices();
    ExecutorServices().ShowWaitForm = [this] { ++WaitShown; };
    ExecutorServices().CloseWaitForm = [this] { ++WaitClosed; };
    RegisterFixedCommands();
  }
  void TearDown() override {
    for (const FixedSequence& s : FixedSequences()) UnregisterCommandStep(s.Code);
    for (const FixedReadModifyWrite& r : FixedReadModifyWrites()) UnregisterCommandStep(r.Code);
    for (const FixedStep& s : FixedSteps()) UnregisterCommandStep(s.Code);
    Installation() = SavedInstallation;
    ExecutorServices() = SavedHooks;
    platform::SetLegacyCodePage("WINDOWS-1252");
    ExecutorSim::TearDown();
  }
  int Run(int32_t code, int32_t a = 0, int16_t v = 0) {
    Sim.ClearRequests();
    Window.Dialogs.ClearRecords();
    Post(code, a, v);
    return ExecutePendingCommand(*Ctx);
  }
  void PortGoes() { Link->SerialPort.Close(); }
  // In the first message pump after `n` requests reached the inverter.
  void PortGoesAfterRequests(size_t n) {
    vcl::Application->Post([this, n] {
      if (Sim.RequestCount() >= n) PortGoes();
      else PortGoesAfterRequests(n);
    });
  }
  void ReopenPort() {
    if (!Link->SerialPort.IsOpen()) {
      ASSERT_EQ(OpenSerialPort(*Link, Path, Window.Bar), 0);
      SetBaudShift(*Link, 3);
    }
  }
  vcl::TEdit* Edit(const std::string& name) {
    auto* e = dynamic_cast<vcl::TEdit*>(Window.Form->FindComponent(name));
    return e ? e : Make<vcl::TEdit>(name);
  }
};

// No usable word: an exception, a bad CRC, a short reply, another function's answer, silence.
std::vector<std::pair<const char*, sim::Fault>> BadReplies() {
  return {{"exception reply", sim::Fault::Of(sim::FaultKind::Exception, 2)},
          {"wrong CRC", sim::Fault::Of(sim::FaultKind::WrongCrc)},
          {"short reply", sim::Fault::Of(sim::FaultKind::ShortReply, 5)},
          {"no answer", sim::Fault::Of(sim::FaultKind::Silence)}};
}

TEST_F(FixedCommands, EveryCodeOfTheseCommandsHasItsStep) {
  const int32_t codes[] = {10,  40,  41,  42,   250,   256,   300,  645, 1931, 3597, 4858, 161, 162,   166,  417,
                           418, 8931, 100, 6417, 648, 649, 67501, 67502, 944, 311,  24832, 44032};
  for (int32_t code : codes) EXPECT_TRUE(HasCommandStep(code)) << code;
  // None of them answers that it is missing.
  Link->CurrentSlaveId = 9;  // no such inverter: every request goes unanswered
  Edit("Edit_KeySN")->Text = "ABCDEFGHIJKLM";
  for (int32_t code : codes) {
    Run(code);
    for (const std::string& m : Messages()) EXPECT_NE(m, CommandNotAvailableText(code)) << code;
    EXPECT_EQ(Link->PendingCommand, 0) << code;  // silence is no transport failure
  }
}

TEST_F(FixedCommands, AReadWithoutAUsableWordWritesNothing) {
  struct Case {
    int32_t Code;
    int32_t A;
    int16_t V;
    int Function;
    int32_t Register;
  };
  const std::vector<Case> cases = {
      {cmd::CmdWriteBit0, 300, 1, 3, 300},        {cmd::CmdWifiToggle, 0, 0, 3, 60417},
      {cmd::CmdJapan3PRunMode, 0, 1, 3, 33648},   {cmd::CmdAcCouplingTestMode, 0, 1, 3, 25675},
      {cmd::CmdAntiIslandBits, 33648, 1, 3, 33648},
      {cmd::CmdReleasePermanentFault, 0, 0, 3, 25675}, {cmd::CmdStringSwitch, 0, 17, 3, 48945},
      {cmd::CmdWiringT44G390, 0, 0, 4, 40987},    {cmd::CmdDryContactTestOn, 0, 0, 3, 52738},
  };
  for (const Case& c : cases) {
    for (const auto& [name, fault] : BadReplies()) {
      SCOPED_TRACE(std::to_string(c.Code) + " " + name);
      Sim.SetHolding(1, static_cast<uint16_t>(c.Register - 1), 0x1234);
      Sim.SetInput(1, static_cast<uint16_t>(c.Register - 1), 6);
      Sim.PushFault(fault);
      WaitShown = WaitClosed = 0;
      EXPECT_EQ(Run(c.Code, c.A, c.V), 0);
      Sim.ClearFaults();
      EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, c.Function, c.Register - 1, 1}}));
      EXPECT_EQ(Messages(), std::vector<std::string>{"Error - Read " + std::to_string(c.Register)});
      EXPECT_EQ(Link->PendingCommand, 0);
      EXPECT_EQ(Sim.Holding(1, static_cast<uint16_t>(c.Register - 1)), 0x1234);
      EXPECT_EQ(WaitShown, WaitClosed);  // the string switch's wait form goes again
    }
  }
  EXPECT_TRUE(State.SavedRelayFunctions.empty());
}

TEST_F(FixedCommands, ATransportFailureKeepsTheReadsMark) {
  struct Case {
    int32_t Code;
    int Result;
    int32_t CodeAfter;
    size_t Messages;
  };
  // Go on: the command is done without a write; stop: the run ends and the code stays.
  const std::vector<Case> cases = {
      {cmd::CmdWifiToggle, 0, 0, 1},
      {cmd::CmdWiringT44G390, 0, 0, 1},
      {cmd::CmdStringSwitch, 1, cmd::CmdStringSwitch, 0},
      {cmd::CmdDryContactTestOn, 1, cmd::CmdDryContactTestOn, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Code);
    PortGoes();
    WaitShown = WaitClosed = 0;
    EXPECT_EQ(Run(c.Code, 0, 3), c.Result);
    EXPECT_EQ(Link->PendingCommand, c.CodeAfter);
    EXPECT_EQ(Messages().size(), c.Messages);
    EXPECT_EQ(Sim.RequestCount(), 0u);
    EXPECT_EQ(WaitShown, WaitClosed);  // a failed string switch leaves no wait form behind
    ReopenPort();
  }
}

TEST_F(FixedCommands, WiringOnlyOnItsModel) {
  for (uint16_t model : {5, 7, 0x0106}) {
    SCOPED_TRACE(model);
    Sim.SetInput(1, 40986, model);
    EXPECT_EQ(Run(cmd::CmdWiringT44G390), 0);
    EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 4, 40986, 1}}));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error - Only for T44G_390"});
    EXPECT_EQ(Link->PendingCommand, 0);
  }
}

// The relay panel shows relay 2: relay 1's own function is still what the test puts back.
TEST_F(FixedCommands, DryContactTestRestoresRelay1sOwnFunctionPerInverter) {
  auto* relay = Make<vcl::TComboBox>("Combo_SelectRelay");
  relay->Items->Add("Relay 1");
  relay->Items->Add("Relay 2");
  relay->ItemIndex = 1;
  Make<vcl::TLabel>("Label_MultiRelay1")->Caption = "3: External Load Control";  // relay 2's
  Sim.SetHolding(1, 52737, 4);  // relay 1 of inverter 1 controls fans
  Sim.SetHolding(1, 52749, 3);  // relay 2
  Sim.SetHolding(2, 52737, 1);  // relay 1 of inverter 2 reports faults

  EXPECT_EQ(Run(cmd::CmdDryContactTestOn), 0);
  EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 3, 52737, 1}, {1, 6, 52737, 2}, {1, 6, 52741, 1}}));
  // Switched on twice: the function from before the test is kept, not the test's own 2.
  EXPECT_EQ(Run(cmd::CmdDryContactTestOn), 0);
  Link->CurrentSlaveId = 2;
  EXPECT_EQ(Run(cmd::CmdDryContactTestOn), 0);
  EXPECT_EQ(Sim.Holding(2, 52737), 2);

  Link->CurrentSlaveId = 1;
  EXPECT_EQ(Run(cmd::CmdDryContactTestOff), 0);
  EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 6, 52737, 4}, {1, 6, 52741, 0}, {1, 6, 796, 0}}));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Sim.Holding(1, 52749), 3);  // relay 2 untouched

  // Off again: nothing kept any more for inverter 1; relay 1 is left alone and the user told.
  EXPECT_EQ(Run(cmd::CmdDryContactTestOff), 0);
  EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 6, 52741, 0}, {1, 6, 796, 0}}));
  EXPECT_EQ(Messages(), std::vector<std::string>{kRelayFunctionNotRestoredText});
  EXPECT_EQ(Sim.Holding(1, 52737), 4);

  Link->CurrentSlaveId = 2;
  EXPECT_EQ(Run(cmd::CmdDryContactTestOff), 0);
  EXPECT_EQ(Requests(), (std::vector<WireReq>{{2, 6, 52737, 1}, {2, 6, 52741, 0}, {2, 6, 796, 0}}));
  EXPECT_EQ(Link->PendingCommand, 0);

  // Inverter 3 never had the test.
  Link->CurrentSlaveId = 3;
  EXPECT_EQ(Run(cmd::CmdDryContactTestOff), 0);
  EXPECT_EQ(Requests(), (std::vector<WireReq>{{3, 6, 52741, 0}, {3, 6, 796, 0}}));
  EXPECT_EQ(Messages(), std::vector<std::string>{kRelayFunctionNotRestoredText});
}

TEST_F(FixedCommands, DryContactWritesAreMarkedStop) {
  Sim.SetHolding(1, 52737, 4);
  ASSERT_EQ(Run(cmd::CmdDryContactTestOn), 0);
  // The port goes before the restore: nothing of it can go out.
  PortGoes();
  Post(cmd::CmdDryContactTestOff);
  EXPECT_EQ(ExecutePendingCommand(*Ctx), 1);
  EXPECT_EQ(Link->PendingCommand, cmd::CmdDryContactTestOff);
  ReopenPort();
  // The function is still kept: the restore was never sent.
  EXPECT_EQ(Run(cmd::CmdDryContactTestOff), 0);
  EXPECT_EQ(Requests().front(), (WireReq{1, 6, 52737, 4}));
}

TEST_F(FixedCommands, GridUnlockUnderBroadcastInTwoLoops) {
  List({1, 2, 3});
  Broadcast->Checked = true;
  Link->CurrentSlaveId = 2;
  Link->IdBaudShift[2] = 3;
  EXPECT_EQ(Run(cmd::CmdGridUnlock), 0);
  EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 6, 25410, 1}, {2, 6, 25410, 1}, {3, 6, 25410, 1},
                                              {1, 6, 48383, 1}, {2, 6, 48383, 1}, {3, 6, 48383, 1}}));
  EXPECT_EQ(Link->CurrentSlaveId, 2);
  EXPECT_EQ(Link->PendingCommand, 0);

  // A silent inverter changes nothing: every write goes on.
  Sim.PushFault(sim::Fault::Of(sim::FaultKind::Silence).Repeat(-1));
  EXPECT_EQ(Run(cmd::CmdGridUnlock), 0);
  Sim.ClearFaults();
  EXPECT_EQ(Requests().size(), 6u);
  EXPECT_EQ(Link->CurrentSlaveId, 2);

  // No inverter listed: nothing sent.
  List({});
  EXPECT_EQ(Run(cmd::CmdGridUnlock), 0);
  EXPECT_TRUE(Requests().empty());
}

TEST_F(FixedCommands, CountryOfTheChosenItem) {
  State.LogicCountryNames[0] = "Brazil";
  State.LogicCountryCodes[0] = 28;
  State.LogicCountryNames[1] = "Taiwan";
  State.LogicCountryCodes[1] = 2;
  State.LogicCountryNames[2] = "NONE";
  State.LogicCountryCodes[2] = -1;  // the "NONE" of a missing list
  State.LogicCountryCodes[3] = 17;  // left from a longer list: no item shows it any more
  struct Case {
    int16_t V;
    std::vector<WireReq> Wire;
  };
  const std::vector<Case> cases = {
      {0, {{1, 6, 48160, 28}}}, {1, {{1, 6, 48160, 2}}}, {2, {}}, {3, {}}, {-1, {}}, {512, {}}, {32767, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.V);
    EXPECT_EQ(Run(cmd::CmdSetCountry, 0, c.V), 0);
    EXPECT_EQ(Requests(), c.Wire);
    EXPECT_EQ(Link->PendingCommand, 0);
  }
}

TEST_F(FixedCommands, RefreshFetchesWithoutTheProbeAndIgnoresTheResult) {
  std::vector<int> probes;
  for (int result : {0, 1}) {
    ExecutorServices().FetchLogicCountryList = [&probes, result](WindowContext&, int probe) {
      probes.push_back(probe);
      return result;
    };
    EXPECT_EQ(Run(cmd::CmdRefreshLogicId), 0);
    EXPECT_EQ(Link->PendingCommand, 0);
  }
  EXPECT_EQ(probes, (std::vector<int>{0, 0}));
}

TEST_F(FixedCommands, StringSwitchOnlyForThePanelsStrings) {
  for (int16_t v : {-1, -16, 64, 1000}) {
    SCOPED_TRACE(v);
    WaitShown = 0;
    EXPECT_EQ(Run(cmd::CmdStringSwitch, 7, v), 0);
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(WaitShown, 0);
    EXPECT_EQ(Link->PendingCommand, 0);
    EXPECT_EQ(Link->PendingAddress, 7);
  }
  Sim.SetHolding(1, 48946, 0x8000);
  EXPECT_EQ(Run(cmd::CmdStringSwitch, 7, 63), 0);  // the last string: register 48947, bit 15
  EXPECT_EQ(Requests(), (std::vector<WireReq>{{1, 3, 48946, 1}, {1, 6, 48946, 0}}));
  EXPECT_EQ(Link->PendingAddress, 48947);
}

TEST_F(FixedCommands, KeySerialIsNeverWrittenInPart) {
  Installation().KeySerialCommitWord = 0x0BAD;
  for (const char* text : {"", "ABCDEFGHIJKL"}) {
    SCOPED_TRACE(text);
    Edit("Edit_KeySN")->Text = text;
    EXPECT_EQ(Run(cmd::CmdWriteKeySN), 0);
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{kKeySerialTooShortText});
    EXPECT_EQ(Link->PendingCommand, 0);
  }
  Edit("Edit_KeySN")->Text = "0123456789ABC";
  EXPECT_EQ(Run(cmd::CmdWriteKeySN), 0);
  EXPECT_EQ(Requests().back(), (WireReq{1, 6, 24664, 0x0BAD}));
  EXPECT_EQ(Requests()[6], (WireReq{1, 6, 24837, 0x4300}));
}

TEST_F(FixedCommands, TextsGoOutInTheInstallationsCodePageAsUnsignedBytes) {
  auto* threePhase = Make<vcl::TRadioButton>("Radio_CS_SN3P");
  auto* onePhase = Make<vcl::TRadioButton>("Radio_CS_SN1P");
  struct Case {
    const char* CodePage;
    const char* Text;
    bool OnePhase;
    uint16_t First, Second;
  };
  const std::vector<Case> cases = {
      {"WINDOWS-1252", "\xC3\x84" "B\xC3\xBF", false, 0x42C4, 0x00FF},  // ÄBÿ
      {"WINDOWS-1252", "\xC3\x84" "B\xC3\xBF", true, 0xC442, 0xFF00},
      {"ISO-8859-5", "\xD0\x94" "A", true, 0xB441, 0x0000},  // Д is 0xB4 there
      {"WINDOWS-1252", "\xE2\x82\xAC" "\xF0\x9F\x98\x80", true, 0x803F, 0},  // € and a character it lacks
      {"WINDOWS-1252", "A\xFF" "B", true, 0x413F, 0x4200},  // a byte that is no UTF-8 at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    platform::SetLegacyCodePage(c.CodePage);
    onePhase->Checked = c.OnePhase;
    threePhase->Checked = !c.OnePhase;
    Edit("Edit_CS_WriteSN")->Text = c.Text;
    EXPECT_EQ(Run(cmd::CmdWriteSerialNumber), 0);
    const auto wire = Requests();
    ASSERT_EQ(wire.size(), 8u);
    EXPECT_EQ(wire[0], (WireReq{1, 6, 24831, c.First}));
    EXPECT_EQ(wire[1], (WireReq{1, 6, 24832, c.Second}));
  }
}

TEST_F(FixedCommands, TextWritesAreMarkedStop) {
  Edit("Edit_CS_WriteSN")->Text = "ABC";
  Edit("Edit_CS_WriteMN")->Text = "XYZ";
  Installation().CommitWord = 0x1357;
  for (int32_t code : {cmd::CmdWriteSerialNumber, cmd::CmdWriteModelName}) {
    SCOPED_TRACE(code);
    // The port goes in the message pump after the first write: the rest and the commit word never
    // go out, and the code stays for the next opening.
    PortGoesAfterRequests(1);
    EXPECT_EQ(Run(code), 1);
    EXPECT_EQ(Sim.RequestCount(), 1u);
    EXPECT_EQ(Link->PendingCommand, code);
    ReopenPort();
    EXPECT_EQ(Run(code), 0);
    EXPECT_EQ(Requests().size(), 8u);
    EXPECT_EQ(Requests().back(), (WireReq{1, 6, 24664, 0x1357}));
    EXPECT_EQ(Link->PendingCommand, 0);
  }
}

}  // namespace
