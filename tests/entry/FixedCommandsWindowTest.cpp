// The fixed commands end to end on the main window loaded from the form files: posted during a
// poll pass as an entry handler posts, performed by the executor at the end of that pass on the
// test inverter, checked by the request log and the pauses between requests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "blocks/PassTable.h"
#include "blocks/StringPanel.h"
#include "common/InstallationSettings.h"
#include "EntryTestSupport.h"
#include "entry/CommandCodes.h"
#include "entry/EntryBindings.h"
#include "entry/Executor.h"
#include "entry/FixedCommands.h"
#include "app/FormWait.h"
#include "sim/RegisterMap.h"
#include <unistd.h>
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;

// One request of a command and the pause that the command makes after it.
struct Req {
  int Function;
  int Register;
  int Value;
  int PauseAfter = 0;
};

constexpr uint16_t kCommit = 0xC0DE;
constexpr uint16_t kKeyCommit = 0x0BEE;

class FixedCommandsWindow : public entrytest::EntryWindowTest {
 public:
  void Configure(InstallationSettings& settings) override {
    settings.CommitWord = kCommit;
    settings.KeySerialCommitWord = kKeyCommit;
  }
  void SetUp() override {
    EntryWindowTest::SetUp();
    ReadyToOpen();
    // The identification panel's first read marks the passes around the command.
    GiveVersionPanel();
  }

  // Opens the port; during the first pass's first request the command is posted; the close button
  // is clicked once the command's `count` requests and the next pass's first one went out (that
  // pass's block still sends the rest of its requests).
  void RunThroughPass(int32_t code, int32_t a, int32_t v, size_t count) {
    Sim.ClearRequests();
    Dialogs.ClearRecords();
    PostWhen([this] { return Sim.RequestCount() >= 1; }, [this, code, a, v] { PostPending(F->Context, code, a, v); });
    PostWhen([this, count] { return Sim.RequestCount() >= 5 + count + 1; },
             [this] { ClosePort(); });
    OpenPort();
  }
  // The command's requests between the two passes, with the virtual time from each to the next.
  // `nextPass`: the requests of the pass after the command (more when other panels are shown).
  void ExpectCommand(const std::vector<Req>& expected, size_t nextPass = 5) {
    const auto records = Sim.Requests();
    const std::vector<WireRequest> wire = Wire();
    ASSERT_EQ(wire.size(), 5 + expected.size() + nextPass) << ::testing::PrintToString(wire);
    for (size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE(i);
      const Req& r = expected[i];
      EXPECT_EQ(wire[5 + i], (WireRequest{1, r.Function, r.Register, r.Value}));
      const int64_t gap = records[5 + i + 1].TimeMs - records[5 + i].TimeMs;
      EXPECT_GE(gap, r.PauseAfter);
      EXPECT_LT(gap, r.PauseAfter + 100);  // an exchange (and the pass's 10 ms), no pause of its own
    }
    EXPECT_EQ(wire[5 + expected.size()], (WireRequest{1, 3, 802, 1}));  // polling went on
    EXPECT_EQ(F->Link.PendingCommand, 0);
  }
  vcl::TEdit* Edit(const char* name) { return F->Bind<vcl::TEdit>(name); }
  vcl::TRadioButton* Radio(const char* name) { return F->Bind<vcl::TRadioButton>(name); }
  void Hold(int reg, uint16_t word) { SetWords(false, reg, {word}); }
  void In(int reg, uint16_t word) { SetWords(true, reg, {word}); }
};

std::vector<Req> ClearCloudRequests() {
  std::vector<Req> r;
  for (int coil : {24628, 24629, 24624, 24597, 24643}) r.push_back({5, coil, 0xFF00, 500});
  r.insert(r.end(), {{6, 60416, 0x0200}, {6, 60416, 0x0400}, {6, 60566, 0xFF00}, {6, 60567, kCommit}});
  for (int i = 0; i < 20; ++i) r.insert(r.end(), {{6, 60566, i}, {6, 60567, 0}});
  return r;
}

// Seven text words from `first` on, 500 ms, then the commit word.
std::vector<Req> TextRequests(int first, std::vector<int> words) {
  std::vector<Req> r;
  for (size_t k = 0; k < words.size(); ++k) r.push_back({6, first + static_cast<int>(k), words[k]});
  r.back().PauseAfter = 500;
  r.push_back({6, 24665, kCommit});
  return r;
}

struct Case {
  const char* Name;
  int32_t Code, A, V;
  std::function<void(FixedCommandsWindow&)> Prepare;
  std::vector<Req> Requests;
  std::vector<std::pair<int, int>> HoldingAfter;  // register, word
};

class FixedCommandsTable : public FixedCommandsWindow {
 public:
  void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.Name);
      // Every register and coil written exists, so each write is answered at once.
      for (const Req& r : c.Requests) {
        if (r.Function == 6) Hold(r.Register, 0);
        if (r.Function == 5) Sim.SetCoil(1, static_cast<uint16_t>(r.Register - 1), false);
      }
      if (c.Prepare) c.Prepare(*this);
      RunThroughPass(c.Code, c.A, c.V, c.Requests.size());
      ExpectCommand(c.Requests);
      for (const auto& [reg, word] : c.HoldingAfter) EXPECT_EQ(Sim.Holding(1, static_cast<uint16_t>(reg - 1)), word) << reg;
      EXPECT_TRUE(Dialogs.Messages().empty()) << ::testing::PrintToString(Dialogs.Messages());
    }
  }
};

TEST_F(FixedCommandsTable, SequencesGoOutInOrderWithTheirPauses) {
  const std::vector<Case> cases = {
      {"10 constant voltage on", cmd::CmdConstVoltOn, 0, 0, nullptr, {{6, 824, 0}, {6, 825, 0x0400}}, {}},
      {"40 energy reset", cmd::CmdEnergyReset, 0, 0, nullptr, {{5, 24628, 0xFF00, 500}, {5, 24629, 0xFF00}}, {}},
      {"41 cloud registers cleared", cmd::CmdClearCloudRegister, 0, 0, nullptr, ClearCloudRequests(), {}},
      {"42 power limit 2500",
       cmd::CmdPowerLimit2500, 0, 0, nullptr,
       {{6, 33595, 2500, 200}, {6, 44032, 0x5233, 200}, {6, 44033, 0x2E30, 200}, {6, 44034, 0x5F39, 200},
        {6, 44035, 0x3035, 200}, {6, 44036, 0}, {6, 44037, 0}, {6, 44038, 0}, {6, 44039, 0}},
       {}},
      {"250 test value", cmd::CmdWriteTestValue, 0, -2, nullptr,
       {{6, 824, 16, 200}, {6, 825, 512, 200}, {6, 827, 0xFFFE}}, {}},
      {"256 protocol reset", cmd::CmdResetProtocol, 0, 0, nullptr, {{6, 802, 0, 100}}, {}},
      {"300 life energy", cmd::CmdWriteLifeEnergy, 0, 12345, nullptr, {{6, 44224, 12345}, {6, 44225, 0}}, {}},
      {"645 return to default", cmd::CmdReturnToDefault, 0, 0, nullptr,
       {{5, 24597, 0xFF00}, {5, 24645, 0xFF00}}, {}},
      {"1931 string current DC1/2", cmd::CmdStrCurrentEnableDC12, 0, 0, nullptr,
       {{6, 48931, 0x0909}, {6, 48932, 0}, {6, 48933, 0, 2000}, {6, 24665, kCommit}}, {}},
      {"3597 battery reset", cmd::CmdKZ63Reset, 0, 0, nullptr,
       {{6, 33597, 0}, {6, 25617, 0}, {6, 25619, 0}, {6, 25620, 1}, {6, 25621, 30000}, {6, 48496, 0}, {6, 48497, 0},
        {6, 48498, 0}, {6, 48499, 0}, {6, 25627, 0}, {6, 25367, 1}, {6, 25368, 1}, {6, 25369, 1}, {6, 25372, 0},
        {6, 25374, 0}},
       {}},
      {"4858 apparent power V = 1", cmd::CmdMaxApparentPower, 0, 1, nullptr,
       {{5, 24593, 0, 200}, {5, 24594, 0, 500}, {6, 24858, 1242, 500}, {5, 24593, 0xFF00, 200}, {5, 24594, 0xFF00}},
       {}},
      {"4858 apparent power V = 3: the coils only", cmd::CmdMaxApparentPower, 0, 3, nullptr,
       {{5, 24593, 0, 200}, {5, 24594, 0, 1000}, {5, 24593, 0xFF00, 200}, {5, 24594, 0xFF00}}, {}},
      {"166 grid unlock, one inverter", cmd::CmdGridUnlock, 0, 0, nullptr, {{6, 25411, 1, 200}, {6, 48384, 1}}, {}},
  };
  RunCases(cases);
}

TEST_F(FixedCommandsTable, ReadModifyWritesAndTextsWriteTheirWords) {
  const std::vector<Case> cases = {
      {"100 bit 0 cleared", cmd::CmdWriteBit0, 300, 0, [](FixedCommandsWindow& t) { t.Hold(300, 0x1235); },
       {{3, 300, 1}, {6, 300, 0x1234}}, {{300, 0x1234}}},
      {"100 bit 0 set", cmd::CmdWriteBit0, 300, 1, [](FixedCommandsWindow& t) { t.Hold(300, 0x1234); },
       {{3, 300, 1}, {6, 300, 0x1235}}, {{300, 0x1235}}},
      {"6417 WiFi off", cmd::CmdWifiToggle, 0, 0, [](FixedCommandsWindow& t) { t.Hold(60417, 0x0041); },
       {{3, 60417, 1}, {6, 60417, 0x0001}}, {}},
      {"6417 WiFi on", cmd::CmdWifiToggle, 0, 0, [](FixedCommandsWindow& t) { t.Hold(60417, 0x0001); },
       {{3, 60417, 1}, {6, 60417, 0x0041}}, {}},
      {"648 run mode 1", cmd::CmdJapan3PRunMode, 0, 1, [](FixedCommandsWindow& t) { t.Hold(33648, 0x0127); },
       {{3, 33648, 1}, {6, 33648, 0x012D}}, {}},
      {"648 run mode 7: low bits cleared", cmd::CmdJapan3PRunMode, 0, 7, [](FixedCommandsWindow& t) { t.Hold(33648, 0x0127); },
       {{3, 33648, 1}, {6, 33648, 0x0120}}, {}},
      {"67501 test mode on", cmd::CmdAcCouplingTestMode, 0, 1, [](FixedCommandsWindow& t) { t.Hold(25675, 0x8001); },
       {{3, 25675, 1}, {6, 25675, 0x8801}}, {}},
      {"67501 V = 2 unchanged", cmd::CmdAcCouplingTestMode, 0, 2, [](FixedCommandsWindow& t) { t.Hold(25675, 0x8801); },
       {{3, 25675, 1}, {6, 25675, 0x8801}}, {}},
      {"67502 permanent fault released", cmd::CmdReleasePermanentFault, 0, 0, [](FixedCommandsWindow& t) { t.Hold(25675, 0x8801); },
       {{3, 25675, 1}, {6, 25675, 0x0801}}, {}},
      {"944 string 17: register 48945 bit 1", cmd::CmdStringSwitch, 0, 17, [](FixedCommandsWindow& t) { t.Hold(48945, 0x0001); },
       {{3, 48945, 1}, {6, 48945, 0x0003, 200}}, {{48945, 0x0003}}},
      {"8931 wiring on T44G_390", cmd::CmdWiringT44G390, 0, 0,
       [](FixedCommandsWindow& t) {
         t.In(40987, 6);
         for (int r : {48931, 48932, 48933}) t.Hold(r, 0);
       },
       {{4, 40987, 1}, {6, 48931, 0x0202}, {6, 48932, 0x0202}, {6, 48933, 0x0202}}, {{48932, 0x0202}}},
      {"417 dry-contact test on: relay 1's function read first", cmd::CmdDryContactTestOn, 0, 0,
       [](FixedCommandsWindow& t) { t.Hold(52738, 4); },
       {{3, 52738, 1}, {6, 52738, 2}, {6, 52742, 1}}, {{52738, 2}}},
      {"418 dry-contact test off: the function read put back", cmd::CmdDryContactTestOff, 0, 0,
       [](FixedCommandsWindow& t) { t.Hold(52738, 2); },
       {{6, 52738, 4}, {6, 52742, 0}, {6, 797, 0}}, {{52738, 4}}},
      {"311 key serial", cmd::CmdWriteKeySN, 0, 0, [](FixedCommandsWindow& t) { t.Edit("Edit_KeySN")->TypeText("ABCDEFGHIJKLMNOP"); },
       {{6, 24832, 0x4142}, {6, 24833, 0x4344}, {6, 24834, 0x4546}, {6, 24835, 0x4748}, {6, 24836, 0x494A},
        {6, 24837, 0x4B4C}, {6, 24838, 0x4D00}, {6, 24665, kKeyCommit}},
       {}},
      {"24832 ABC under 3P", cmd::CmdWriteSerialNumber, 0, 0,
       [](FixedCommandsWindow& t) { t.Edit("Edit_CS_WriteSN")->TypeText("ABC"); },
       TextRequests(24832, {0x4241, 0x0043, 0, 0, 0, 0, 0}), {}},
      {"24832 ABC under 1P", cmd::CmdWriteSerialNumber, 0, 0,
       [](FixedCommandsWindow& t) {
         t.Radio("Radio_CS_SN1P")->UserClick();
         t.Edit("Edit_CS_WriteSN")->TypeText("ABC");
       },
       TextRequests(24832, {0x4142, 0x4300, 0, 0, 0, 0, 0}), {}},
      {"24832 twenty characters: the first fourteen", cmd::CmdWriteSerialNumber, 0, 0,
       [](FixedCommandsWindow& t) {
         t.Radio("Radio_CS_SN3P")->UserClick();
         t.Edit("Edit_CS_WriteSN")->TypeText("ABCDEFGHIJKLMNOPQRST");
       },
       TextRequests(24832, {0x4241, 0x4443, 0x4645, 0x4847, 0x4A49, 0x4C4B, 0x4E4D}), {}},
      {"44032 model name of twenty characters, first in the high byte", cmd::CmdWriteModelName, 0, 0,
       [](FixedCommandsWindow& t) { t.Edit("Edit_CS_WriteMN")->TypeText("ABCDEFGHIJKLMNOPQRST"); },
       TextRequests(44032, {0x4142, 0x4344, 0x4546, 0x4748, 0x494A, 0x4B4C, 0x4D4E}), {}},
  };
  RunCases(cases);
}

// The controls the commands read, as the form files place them.
TEST_F(FixedCommandsWindow, TextControlsLieInTheirPanels) {
  vcl::TControl* writeSn = F->Bind<vcl::TPanel>("Group_CS_WriteSN");
  for (const char* name : {"Edit_CS_WriteSN", "Edit_CS_WriteMN"}) EXPECT_EQ(Edit(name)->Parent.Get(), writeSn) << name;
  EXPECT_EQ(Radio("Radio_CS_SN3P")->Parent.Get(), writeSn);
  EXPECT_EQ(Radio("Radio_CS_SN1P")->Parent.Get(), writeSn);
  // "3P" is the choice when the window opens, and the two are one choice.
  EXPECT_TRUE(Radio("Radio_CS_SN3P")->Checked.Get());
  EXPECT_FALSE(Radio("Radio_CS_SN1P")->Checked.Get());
  Radio("Radio_CS_SN1P")->UserClick();
  EXPECT_FALSE(Radio("Radio_CS_SN3P")->Checked.Get());
  // The key serial's edit is hidden, in the identification panel beside the serial it writes.
  EXPECT_FALSE(Edit("Edit_KeySN")->Visible.Get());
  EXPECT_EQ(Edit("Edit_KeySN")->Parent.Get(), F->Group_Version);
}

// The refresh reads the country flags again without probing for an inverter; choosing a country
// then writes the code of that item.
TEST_F(FixedCommandsWindow, RefreshedCountryListGivesTheCodeWritten) {
  apptest::TempFolder base;
  F->BaseFolder = base.Path() + "/";
  std::filesystem::create_directories(F->BaseFolder + "LogicCountry");
  {
    std::ofstream list(F->BaseFolder + "LogicCountry/LogicID.ZRV", std::ios::binary);
    for (int i = 0; i < 40; ++i) list << (i == 2 ? "Taiwan" : i == 28 ? "Brazil" : "Code" + std::to_string(i)) << "\r\n";
  }
  std::vector<uint16_t> mask(20, 0);
  mask[0] = 1 << 2;
  mask[1] = 1 << 12;
  SetWords(true, 41269, mask);
  RunThroughPass(cmd::CmdRefreshLogicId, 0, 0, 1);
  ExpectCommand({{4, 41269, 20}});
  auto* country = F->Bind<vcl::TComboBox>("Combo_Country");
  ASSERT_EQ(country->Items->Count(), 2);
  EXPECT_EQ(country->Items->Strings(0), "Brazil\n");

  Hold(48161, 0);
  RunThroughPass(cmd::CmdSetCountry, 0, 0, 1);
  ExpectCommand({{6, 48161, 28}});
  RunThroughPass(cmd::CmdSetCountry, 0, 1, 1);
  ExpectCommand({{6, 48161, 2}});
  EXPECT_EQ(Sim.Holding(1, 48160), 2);
}

// A request marked stop that cannot go out ends the run: the rest is not sent, polling ends with the
// code still pending and the inverter that failed still current.
TEST_F(FixedCommandsWindow, AStopMarkedFailureEndsPollingWithTheCodePending) {
  for (int reg : {33597, 25617, 25619}) Hold(reg, 7);
  Sim.ClearRequests();
  PostWhen([this] { return Sim.RequestCount() >= 1; }, [this] { PostPending(F->Context, cmd::CmdKZ63Reset, 0, 0); });
  // The port goes in the pump after the battery reset's second write.
  PostWhen([this] { return Sim.RequestCount() >= 7; }, [this] { F->Link.SerialPort.Close(); });
  OpenPort();
  const std::vector<WireRequest> wire = Wire();
  ASSERT_EQ(wire.size(), 7u);
  EXPECT_EQ(wire[5], (WireRequest{1, 6, 33597, 0}));
  EXPECT_EQ(wire[6], (WireRequest{1, 6, 25617, 0}));
  EXPECT_EQ(Sim.Holding(1, 25618), 7);  // never reached
  EXPECT_EQ(F->Link.PendingCommand, cmd::CmdKZ63Reset);
  EXPECT_EQ(F->Link.CurrentSlaveId, 1);
  EXPECT_EQ(F->PollCycleRunning, 0);
  EXPECT_TRUE(F->Bind<vcl::TSpeedButton>("OpenPort")->Enabled.Get());
}

// The words set in the installation's file are what the commands write, read when they run.
TEST_F(FixedCommandsWindow, CommitWordsFromInstallationIniReachTheirRegisters) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("helvion-commit-" + std::to_string(getpid()));
  fs::create_directories(dir / "profile");
  {
    std::ofstream ini(dir / "profile" / "Installation.ini");
    ini << "[Installation]\r\nCommitWord=4951\r\nKeySerialCommitWord=9029\r\nWifiModuleAddress=127.0.0.1\r\n";
  }
  EXPECT_TRUE(Installation().Load((dir / "profile" / "Installation.ini").string()).empty());
  fs::remove_all(dir);
  ASSERT_EQ(Installation().CommitWord, 4951);
  ASSERT_EQ(Installation().WifiModuleAddress, "127.0.0.1");

  Hold(24665, 0);
  Hold(60567, 0);
  std::vector<int> seen;
  Sim.SetWriteHook(1, [&seen](sim::UnitMap&, int function, uint16_t address, uint16_t value) {
    if (function == 6 && (address == 24664 || address == 60566) && value != 0) seen.push_back(value);
  });
  Edit("Edit_KeySN")->Text = "ABCDEFGHIJKLM";
  const std::vector<std::pair<int32_t, size_t>> commands = {
      {cmd::CmdClearCloudRegister, 52}, {cmd::CmdStrCurrentEnableDC12, 4}, {cmd::CmdWriteKeySN, 8},
      {cmd::CmdWriteSerialNumber, 8},   {cmd::CmdWriteModelName, 8}};
  for (const auto& [code, count] : commands) RunThroughPass(code, 0, 0, count);
  Sim.SetWriteHook(1, nullptr);
  EXPECT_EQ(seen, (std::vector<int>{4951, 4951, 9029, 4951, 4951}));
}

int StringPanelRepaints = 0;
bool WaitShownAtRepaint = false;
// The string panel's own repaint, counted, noting whether the wait form was still up when it ran.
int CountStringPanelRepaint(WindowContext& ctx) {
  ++StringPanelRepaints;
  WaitShownAtRepaint = Form_wait && Form_wait->Visible.Get();
  return RefreshStringPanel(ctx);
}

class StringSwitchWindow : public FixedCommandsWindow {
 protected:
  std::unique_ptr<TForm_wait> Wait;
  std::unique_ptr<ScopedPassStep> Repaint;
  void SetUp() override {
    FixedCommandsWindow::SetUp();
    Wait = std::make_unique<TForm_wait>(nullptr);
    Form_wait = Wait.get();
    Repaint = std::make_unique<ScopedPassStep>("RefreshStringPanel", PassRepaint{&CountStringPanelRepaint});
    StringPanelRepaints = 0;
    WaitShownAtRepaint = false;
    F->Bind<vcl::TPanel>("Group_PVArrayWiring")->Visible = true;
    // Four inputs of six strings: string 17 is the sixth picture of input 3 (Tag 118).
    Hold(25338, 0x3107);
    SetWords(false, 48931, {0x0606, 0x0606, 0, 0, 0, 0, 0, 0});
    SetWords(false, 48944, {0, 0, 0, 0});
    SetWords(true, 53305, {0, 0, 0, 0});
    Hold(48948, 5);
  }
  bool ShowsOn(int tag) {
    const vcl::TBitmap& on = *F->Bind<vcl::TImage>("Image_StringSwitchON")->Picture->Bitmap;
    auto* group = F->Bind<vcl::TPanel>("Group_PVArrayWiring");
    for (int i = 0; i < group->ControlCount(); ++i)
      if (auto* p = dynamic_cast<vcl::TImage*>(group->Controls(i)); p && p->Tag == tag) {
        for (int y = 0; y < 20; ++y)
          for (int x = 0; x < 60; ++x)
            if (p->Picture->Bitmap->GetPixel(x, y) != on.GetPixel(x, y)) return false;
        return p->Visible;
      }
    return false;
  }
  void TearDown() override {
    Repaint.reset();
    Form_wait = nullptr;
    Wait.reset();
    FixedCommandsWindow::TearDown();
  }
};

// The switch waits on screen until the string panel has been painted again with the new state.
TEST_F(StringSwitchWindow, WaitFormStaysUntilThePanelIsRepaintedAndGoesOnFailure) {
  Hold(48945, 0x0001);
  int repaintsBefore = -1;
  bool shownAfterWrite = false;
  PostWhen([this] { return Sim.RequestCount() >= 7; }, [&] {
    shownAfterWrite = Form_wait->Visible.Get();
    repaintsBefore = StringPanelRepaints;
  });
  // Closed once the second pass has repainted the panel, not on a request count: how soon a pass
  // notices the stop depends on which blocks lie between the identification and the repaint.
  Sim.ClearRequests();
  Dialogs.ClearRecords();
  PostWhen([this] { return Sim.RequestCount() >= 1; },
           [this] { PostPending(F->Context, cmd::CmdStringSwitch, 0, 17); });
  PostWhen([] { return StringPanelRepaints >= 2; }, [this] { ClosePort(); });
  OpenPort();
  // The next pass: the identification and the string panel's five reads.
  ExpectCommand({{3, 48945, 1}, {6, 48945, 0x0003, 200}}, 10);
  EXPECT_TRUE(ShowsOn(118));  // string 17 switched on, as the panel shows it now
  EXPECT_TRUE(ShowsOn(117));
  EXPECT_TRUE(shownAfterWrite);
  EXPECT_EQ(repaintsBefore, 1);  // the first pass's; the next one follows the write
  EXPECT_EQ(StringPanelRepaints, 2);
  EXPECT_TRUE(WaitShownAtRepaint);
  EXPECT_FALSE(Form_wait->Visible.Get());
  EXPECT_EQ(F->Link.PendingAddress, 48945);

  // The write cannot go out: the poll cycle ends and takes the wait form with it.
  Sim.ClearRequests();
  PostWhen([this] { return Sim.RequestCount() >= 1; }, [this] { PostPending(F->Context, cmd::CmdStringSwitch, 0, 17); });
  PostWhen([this] { return Sim.RequestCount() >= 6; }, [this] { F->Link.SerialPort.Close(); });
  OpenPort();
  EXPECT_EQ(Wire().size(), 6u);
  EXPECT_EQ(F->Link.PendingCommand, cmd::CmdStringSwitch);
  EXPECT_FALSE(Form_wait->Visible.Get());
  EXPECT_EQ(Sim.Holding(1, 48944), 0x0003);

  // Closed by the user while the switch was written: no pass repaints the panel, and the wait form
  // does not outlive the cycle.
  ReadyToOpen();
  Sim.ClearRequests();
  PostWhen([this] { return Sim.RequestCount() >= 1; }, [this] { PostPending(F->Context, cmd::CmdStringSwitch, 0, 17); });
  PostWhen([this] { return Sim.RequestCount() >= 7; }, [this] { ClosePort(); });
  StringPanelRepaints = 0;
  OpenPort();
  EXPECT_EQ(Wire().size(), 7u);
  EXPECT_EQ(Sim.Holding(1, 48944), 0x0001);
  EXPECT_EQ(StringPanelRepaints, 1);
  EXPECT_EQ(F->Link.PendingCommand, 0);
  EXPECT_FALSE(Form_wait->Visible.Get());
}

}  // namespace
