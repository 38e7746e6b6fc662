// The Ctrl level 2 page's gains, relays, MPPT, EU, factory and shipment entries and the Config level 3
// page's battery control, subsidy and ripple control entries on the window loaded from the form
// files: each entry posts what its row says through its own control, fired as a user does; relay
// rows follow the chosen relay and refuse while none is chosen or the mask is not this relay's; the
// time windows take the rows their lists show.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "blocks/WindowSimFixture.h"
#include "common/InstallationSettings.h"
#include "entry/CommandCodes.h"
#include "entry/EntryBindings.h"
#include "PendingPrint.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr int32_t kUntouched = 4242;

class Ctrl2Config3Entry : public polltest::WindowSimTest {
 protected:
  InstallationSettings SavedInstallation;

  void SetUp() override {
    SavedInstallation = Installation();
    Installation().WifiModuleAddress = "127.0.0.1";
    WindowSimTest::SetUp();
  }
  void TearDown() override {
    WindowSimTest::TearDown();
    Installation() = SavedInstallation;
  }
  // As a user does: text typed then Enter in an edit, an item picked in a combo box ("typed:" types
  // the rest instead), a click on anything else.
  void Fire(const std::string& control, const std::string& input = {}) {
    auto* c = F->FindComponent(control);
    if (auto* edit = dynamic_cast<vcl::TEdit*>(c)) {
      edit->TypeText(input);
      edit->KeyDown(vcl::VK_RETURN);
    } else if (auto* combo = dynamic_cast<vcl::TComboBox*>(c)) {
      if (input.rfind("typed:", 0) == 0) {
        combo->TypeText(input.substr(6));
        return;
      }
      const int i = combo->Items->IndexOf(input);
      ASSERT_GE(i, 0) << control << " has no item " << input;
      combo->SelectItem(i);
    } else if (auto* ctl = dynamic_cast<vcl::TControl*>(c)) {
      ctl->UserClick();
    } else {
      FAIL() << "no control " << control;
    }
  }
  void Reset() {
    F->Link.PendingAddress = kUntouched;
    F->Link.PendingValue = kUntouched;
    F->Link.PendingValue2 = 0;
    F->Link.PendingCommand = 0;
    Dialogs.ClearRecords();
  }
  void Blue(const std::string& label) {
    if (!label.empty()) F->Bind<vcl::TLabel>(label)->Font->Color = vcl::clBlue;
  }
  vcl::TColor Colour(const std::string& name) const { return F->Bind<vcl::TLabel>(name)->Font->Color.Get(); }
  void ChooseRelay(int index) { F->Bind<vcl::TComboBox>("Combo_SelectRelay")->SelectItem(index); }
  // RelayErrorMask as the relay block leaves it after reading `relay` of inverter `id`.
  void MaskRead(int32_t mask, int id, int relay) {
    F->RelayErrorMask = mask;
    F->RelayErrorMaskSlaveId = id;
    F->RelayErrorMaskRelay = relay;
  }
  std::vector<polltest::WireRequest> Writes() const {
    std::vector<polltest::WireRequest> out;
    for (const polltest::WireRequest& r : Wire())
      if (r.Function == 5 || r.Function == 6 || r.Function == 16) out.push_back(r);
    return out;
  }
  void ShowPanel(const char* name) {
    auto* panel = F->Bind<vcl::TPanel>(name);
    panel->Height = panel->Tag;
    panel->Visible = true;
  }
  int Reads(int reg) const {
    int n = 0;
    for (const polltest::WireRequest& r : Wire()) n += r.Function == 3 && r.Register == reg;
    return n;
  }
  // Opens the port; `act` runs in the first pump, the port closes once the inverter holds what
  // `written` waits for and the block has read `readBack` again after it.
  void RunPass(std::function<void()> act, std::function<bool()> written, int readBack) {
    auto readsAtWrite = std::make_shared<int>(0);
    polltest::PostWhen([this] { return Sim.RequestCount() >= 1; }, std::move(act));
    polltest::PostWhen([this, written] { return written() && F->Link.PendingCommand == 0; },
                       [this, readsAtWrite, readBack] { *readsAtWrite = Reads(readBack) + (readBack == 0); });
    polltest::PostWhen(
        [this, readsAtWrite, readBack] {
          return (*readsAtWrite > 0 && (readBack == 0 || Reads(readBack) > *readsAtWrite)) || Sim.RequestCount() > 400;
        },
        [this] { F->Bind<vcl::TSpeedButton>("ClosePort")->Click(); });
    F->Bind<vcl::TSpeedButton>("OpenPort")->Click();
  }
};

PendingFields P(int32_t address, int32_t value) {
  return {address, static_cast<int16_t>(value & 0xFFFF), 0, cmd::CmdWriteRegister};
}
PendingFields Coil(int32_t coil, bool on) { return {coil, static_cast<int16_t>(on ? 0xFF00 : 0), 0, cmd::CmdWriteCoil}; }
PendingFields Code(int32_t command) { return {kUntouched, kUntouched, 0, command}; }

struct EntryCase {
  std::string Control;
  std::string Input;
  PendingFields Want;
  std::string Label;  // painted red; "" paints nothing
};

TEST_F(Ctrl2Config3Entry, EachEntryPostsItsRowThroughItsControl) {
  const int16_t commit = static_cast<int16_t>(Installation().CommitWord);
  std::vector<EntryCase> cases = {
      // Group_VIPGain: the channel map, then strict integer gains.
      {"Combo_GainIndex", "Pbus", P(33536, 0x40), "Label_GainIndex"},
      {"Combo_GainIndex", "Output1", P(33536, 0), "Label_GainIndex"},
      {"Combo_GainIndex", "Inout9", P(33536, 0x38), "Label_GainIndex"},
      {"Combo_GainIndex", "Input1", P(33536, 0x30), "Label_GainIndex"},
      {"Combo_GainIndex", "Input12", P(33536, 0x3B), "Label_GainIndex"},
      {"Combo_GainIndex", "Nbus", P(33536, 0x41), "Label_GainIndex"},
      {"Combo_GainIndex", "Output3(out)", P(33536, 0x12), "Label_GainIndex"},
      {"Combo_GainIndex", "Total Bus", P(33536, 0x42), "Label_GainIndex"},
      {"Edit_VoltHighGain", "4100", P(33537, 4100), "Label_VoltHighGain"},
      {"Edit_VoltBoundary", "2000", P(33538, 2000), "Label_VoltBoundary"},
      {"Edit_VoltLowGain", "4090", P(33539, 4090), "Label_VoltLowGain"},
      {"Edit_CurrHighGain", "4101", P(33540, 4101), "Label_CurrHighGain"},
      {"Edit_CurrBoundary", "300", P(33541, 300), "Label_CurrBoundary"},
      {"Edit_CurrLowGain", "4096", P(33542, 4096), "Label_CurrLowGain"},
      {"Edit_PowerHighGain", "4102", P(33543, 4102), "Label_PowerHighGain"},
      {"Edit_PowertBoundary", "5000", P(33544, 5000), "Label_PowertBoundary"},
      {"Edit_PowerLowGain", "4095", P(33545, 4095), "Label_PowerLowGain"},
      {"Edit_VoltHighGainRed", "4103", P(33546, 4103), "Label_VoltHighGainRed"},
      {"Edit_VoltBoundaryRed", "2100", P(33547, 2100), "Label_VoltBoundaryRed"},
      {"Edit_VoltLowGainRed", "12", P(33548, 12), "Label_VoltLowGainRed"},
      // Group_Q8NSetting
      {"Radio_EUParallelON", "", Coil(24649, true), ""},
      {"Radio_EUParallelOFF", "", Coil(24649, false), ""},
      {"Radio_EUEffON", "", Coil(24619, true), ""},
      {"Radio_EUEffOFF", "", Coil(24619, false), ""},
      {"Radio_AFCION", "", Coil(24652, true), ""},
      {"Radio_AFCIOFF", "", Coil(24652, false), ""},
      {"Combo_EUShadowMode", "Evening", P(48432, 3), "Label_EUShadowMode"},
      {"Combo_EUShadowMode", "Disable", P(48432, 0), "Label_EUShadowMode"},
      {"Edit_EUShadowInterval", "1.5", P(48433, 15), "Label_EUShadowInterval"},
      // Group_Factory
      {"Btn_ClearMaxVal", "", Coil(24643, true), ""},
      {"Label_GridLockON", "", P(48158, 0x8002), ""},
      {"Label_GridLockOFF", "", P(48158, 0x0002), ""},
      {"Radio_MpptParallelON", "", Coil(24693, true), ""},
      {"Radio_MpptParallelOFF", "", Coil(24693, false), ""},
      {"Btn_SaveData", "", P(24665, commit), "Label_SaveData"},
      {"Btn_ReturnToDefault1", "", Code(cmd::CmdReturnToDefault), ""},
      // Group_ShipmentTest
      {"Btn_ReclosureTime30Sec", "", P(48154, 3000), ""},
      {"Radio_LEDTestON", "", Coil(24627, true), ""},
      {"Radio_LEDTestOFF", "", Coil(24627, false), ""},
      {"Btn_LEDAllOFF", "", P(811, 0), ""},
      {"Btn_LEDTest1", "", P(811, 1), ""},
      {"Btn_LEDTest2", "", P(811, 2), ""},
      // Group_CS_WriteSN: the code alone, the text is the executor's to take.
      {"Edit_CS_WriteSN", "AB", Code(cmd::CmdWriteSerialNumber), "Label_CS_ReadSN"},
      {"Edit_CS_WriteMN", "HV-5K", Code(cmd::CmdWriteModelName), "Label_CS_ReadMN"},
      // Group_BT_CTRL: the mode writes the number its item shows; the hint is advice only.
      {"Combo_BT_CtrlMode", "1: Selfconsumption", P(25627, 1), "Label_BT_CtrlMode"},
      {"Combo_BT_CtrlMode", "6: Without Battery", P(25627, 6), "Label_BT_CtrlMode"},
      {"Edit_SOC_Limit", "80", P(25617, 80), "Label_SOC_Limit"},
      {"Edit_Peak_Cut_Power", "5", P(25620, 5), "Label_Peak_Cut_Power"},
      {"Edit_ExtAcBreakerCap", "63", P(25621, 63), "Label_ExtAcBreakerCap"},
      {"Btn_KZ63_Reset", "", Code(cmd::CmdKZ63Reset), ""},
      // Group_Subsidy
      {"Combo_Subsidy_Mode", "ON", P(25632, 1), "Label_Subsidy_Mode"},
      {"Combo_Subsidy_Mode", "OFF", P(25632, 0), "Label_Subsidy_Mode"},
      {"Edit_PV_Capacity", "5.5", P(25633, 55), "Label_PV_Capacity"},
      {"Edit_Feedin_Percent", "70", P(25634, 70), "Label_Feedin_Percent"},
      // Group_RippleControl: the bandwidth in hertz.
      {"Combo_RippleBandWidth", "725Hz", P(48250, 725), "Label_RippleBandWidth"},
      {"Combo_RippleBandWidth", "OFF", P(48250, 0), "Label_RippleBandWidth"},
      {"Combo_RippleBandWidth", "1025Hz", P(48250, 1025), "Label_RippleBandWidth"},
      {"Edit_RippleGain", "12", P(48251, 12), "Label_RippleGain"},
      {"Edit_RipplePhase", "30", P(48252, 30), "Label_RipplePhase"},
  };
  // Group_MPPTSwitch: MPPT n is coil 24577 + n.
  for (int n = 1; n <= 6; ++n) {
    cases.push_back({"Radio_MPPTSwitchON" + std::to_string(n), "", Coil(24577 + n, true), ""});
    cases.push_back({"Radio_MPPTSwitchOFF" + std::to_string(n), "", Coil(24577 + n, false), ""});
  }
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.Control + " '" + c.Input + "'");
    Reset();
    Blue(c.Label);
    Fire(c.Control, c.Input);
    EXPECT_EQ(LivePending(F->Link), c.Want);
    if (!c.Label.empty()) {
      EXPECT_EQ(Colour(c.Label), vcl::clRed);
    }
  }
  EXPECT_TRUE(Dialogs.Messages().empty());
  // The two worked MPPT cases, by their coils.
  Reset();
  Fire("Radio_MPPTSwitchOFF4");
  EXPECT_EQ(LivePending(F->Link), (PendingFields{24581, 0, 0, 5}));
  Fire("Radio_MPPTSwitchON6");
  EXPECT_EQ(LivePending(F->Link), (PendingFields{24583, static_cast<int16_t>(0xFF00), 0, 5}));
}

// The buttons kept off the panel still post their codes when clicked from code; no user reaches them
// (see KeptOffButtonsAreNeitherSeenNorTabbedTo).
TEST_F(Ctrl2Config3Entry, KeptOffButtonsPostTheirCodes) {
  for (const auto& [name, code] : {std::pair{"Btn_ClearCloudRegister", cmd::CmdClearCloudRegister},
                                   std::pair{"Btn_PowerLimit2500", cmd::CmdPowerLimit2500}}) {
    SCOPED_TRACE(name);
    Reset();
    F->Bind<vcl::TButton>(name)->Click();
    EXPECT_EQ(LivePending(F->Link), Code(code));
  }
}

TEST_F(Ctrl2Config3Entry, RelayRowsFollowTheChosenRelay) {
  const std::vector<EntryCase> relay1 = {
      {"Combo_MultiRelay1", "3 : External load control", P(52738, 3), "Label_MultiRelay1"},
      {"Edit_Relay1_FEW1", "101", P(52739, 101), "Label_Relay1_FEW1"},
      {"Edit_Relay1_FEW2", "202", P(52740, 202), "Label_Relay1_FEW2"},
      {"Edit_Relay1_FEW3", "303", P(52741, 303), "Label_Relay1_FEW3"},
      {"Combo_PowerPro1", "1 : Enable", P(52742, 1), "Label_PowerPro1"},
      {"Edit_RelayOP1", "2.5", P(52743, 250), "Label_RelayOP1"},
      {"Edit_RelayDuration1", "15", P(52744, 15), "Label_RelayDuration1"},
      {"Edit_RelayMD1", "7", P(52745, 7), "Label_RelayMD1"},
      {"Edit_Relay1Temp1", "30", P(52746, 300), "Label_Relay1Temp1"},
      {"Edit_Relay1Temp1", "25.5", P(52746, 255), "Label_Relay1Temp1"},
      {"Edit_Relay1Temp1", "-3.7", P(52746, -37), "Label_Relay1Temp1"},
  };
  for (int relay : {0, 1}) {
    Reset();
    ChooseRelay(relay);
    // The choice itself posts nothing and names the relay shown.
    EXPECT_EQ(LivePending(F->Link), (PendingFields{kUntouched, kUntouched, 0, 0}));
    EXPECT_EQ(Caption("Label_SelectRelay"), relay == 0 ? "Relay 1" : "Relay 2");
    for (const EntryCase& c : relay1) {
      SCOPED_TRACE(c.Control + " '" + c.Input + "' relay " + std::to_string(relay + 1));
      Reset();
      Blue(c.Label);
      Fire(c.Control, c.Input);
      PendingFields want = c.Want;
      want.Address += 12 * relay;
      EXPECT_EQ(LivePending(F->Link), want);
      EXPECT_EQ(Colour(c.Label), vcl::clRed);
    }
  }
  EXPECT_TRUE(Dialogs.Messages().empty());
}

// No relay shown (before the relay block has run): the rows would address relay 2 unseen, so they
// post nothing and ask for a relay.
TEST_F(Ctrl2Config3Entry, RelayRowsRefuseWhileNoRelayIsChosen) {
  ASSERT_EQ(F->Bind<vcl::TComboBox>("Combo_SelectRelay")->ItemIndex.Get(), -1);
  F->Link.CurrentSlaveId = 1;
  MaskRead(0x0005, 1, 1);
  const std::vector<EntryCase> cases = {
      {"Combo_MultiRelay1", "1 : Fault/Error/warning(only 3)", {}, "Label_MultiRelay1"},
      {"Edit_Relay1_FEW2", "5", {}, "Label_Relay1_FEW2"},
      {"Edit_RelayDuration1", "15", {}, "Label_RelayDuration1"},
      {"Edit_Relay1Temp1", "30", {}, "Label_Relay1Temp1"},
      {"Check_Relay1AllFault", "", {}, ""},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.Control);
    Reset();
    Blue(c.Label);
    Fire(c.Control, c.Input);
    EXPECT_EQ(LivePending(F->Link), (PendingFields{kUntouched, kUntouched, 0, 0}));
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{kRelayNotChosen});
    if (!c.Label.empty()) {
      EXPECT_EQ(Colour(c.Label), vcl::clBlue);
    }
  }
  EXPECT_EQ(F->RelayErrorMask, 0x0005);
}

// The toggles flip one bit of the mask read from this inverter's chosen relay and keep the result,
// so a second toggle before the next read builds on the first. A mask read elsewhere, or never, is
// not written back.
TEST_F(Ctrl2Config3Entry, RelayMaskTogglesNeedTheMaskOfThisRelay) {
  F->Link.CurrentSlaveId = 1;
  ChooseRelay(1);
  MaskRead(0x0005, 1, 1);
  Reset();
  Fire("Check_Relay1AllFault");
  EXPECT_EQ(LivePending(F->Link), P(52760, 0x0007));
  EXPECT_EQ(F->RelayErrorMask, 0x0007);
  Fire("Check_Relay1AllError");
  EXPECT_EQ(LivePending(F->Link), P(52760, 0x0006));
  Fire("Check_Relay1AllWarning");
  EXPECT_EQ(LivePending(F->Link), P(52760, 0x0002));
  ChooseRelay(0);
  MaskRead(0x0000, 1, 0);
  Fire("Check_Relay1AllWarning");
  EXPECT_EQ(LivePending(F->Link), P(52748, 0x0004));
  EXPECT_TRUE(Dialogs.Messages().empty());

  struct Refused {
    const char* Why;
    int Relay;    // chosen now
    int ReadId;   // where the mask came from
    int ReadRelay;
  };
  for (const Refused& r : {Refused{"never read", 0, -1, -1}, Refused{"read from relay 1, relay 2 chosen", 1, 1, 0},
                           Refused{"read from relay 2, relay 1 chosen", 0, 1, 1},
                           Refused{"read from another inverter", 0, 2, 0}}) {
    SCOPED_TRACE(r.Why);
    ChooseRelay(r.Relay);
    MaskRead(0x0005, r.ReadId, r.ReadRelay);
    Reset();
    Fire("Check_Relay1AllFault");
    EXPECT_EQ(LivePending(F->Link), (PendingFields{kUntouched, kUntouched, 0, 0}));
    EXPECT_EQ(F->RelayErrorMask, 0x0005);
    EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{kRelayMaskNotRead});
  }
}

// Each window's Set takes the rows its four lists show at their tops (not their selections) as
// hhmm words; Clear writes the commit word to both. Both paint the window's two labels.
TEST_F(Ctrl2Config3Entry, TimeWindowsTakeTheRowsTheirListsShow) {
  struct Window {
    const char* Box;
    const char* Lists;
    const char* Labels;
    int T;
    int32_t Register;
  };
  const std::vector<Window> windows = {
      {"BTCharge", "BTC", "BT_Charge", 1, 25635}, {"BTCharge", "BTC", "BT_Charge", 2, 25637},
      {"BTCharge", "BTC", "BT_Charge", 3, 25639}, {"BTDCHG", "BTDCHG", "BT_DCHG", 1, 25641},
      {"BTDCHG", "BTDCHG", "BT_DCHG", 2, 25643}, {"BTDCHG", "BTDCHG", "BT_DCHG", 3, 25645},
  };
  struct Shown {
    int StartHour, StartMin, StopHour, StopMin;
    int16_t Start, Stop;
  };
  const int16_t commit = static_cast<int16_t>(Installation().CommitWord);
  for (const Window& w : windows) {
    const std::string t = "T" + std::to_string(w.T);
    const std::string lists = std::string("List_") + w.Lists + "_" + t;
    const std::string start = std::string("Label_") + w.Labels + "_" + t + "Start";
    const std::string stop = std::string("Label_") + w.Labels + "_" + t + "Stop";
    for (const Shown& s : {Shown{7, 1, 16, 0, 730, 1600}, Shown{18, 0, 9, 1, 1800, 930}, Shown{0, 0, 23, 1, 0, 2330}}) {
      SCOPED_TRACE(std::string(w.Box) + " " + t + " " + std::to_string(s.Start));
      const int tops[] = {s.StartHour, s.StartMin, s.StopHour, s.StopMin};
      const char* parts[] = {"StartHour", "StartMin", "StopHour", "StopMin"};
      for (int i = 0; i < 4; ++i) {
        auto* list = F->Bind<vcl::TListBox>(lists + parts[i]);
        ASSERT_EQ(list->Items->Count(), i % 2 ? 2 : 24);
        list->SelectItem(i % 2 ? 1 - tops[i] : (tops[i] + 9) % 24);  // the selection plays no part
        list->TopIndex = tops[i];                                      // scrolled by the user
      }
      Reset();
      Blue(start);
      Blue(stop);
      Fire(std::string("Btn_") + w.Box + t + "Set");
      EXPECT_EQ(LivePending(F->Link), (PendingFields{w.Register, s.Start, s.Stop, cmd::CmdWriteRegisterPair}));
      EXPECT_EQ(Colour(start), vcl::clRed);
      EXPECT_EQ(Colour(stop), vcl::clRed);
    }
    Reset();
    Blue(start);
    Blue(stop);
    Fire(std::string("Btn_") + w.Box + t + "Clear");
    EXPECT_EQ(LivePending(F->Link), (PendingFields{w.Register, commit, commit, cmd::CmdWriteRegisterPair}));
    EXPECT_EQ(Colour(start), vcl::clRed);
    EXPECT_EQ(Colour(stop), vcl::clRed);
  }
  EXPECT_TRUE(Dialogs.Messages().empty());
}

// Typed text that names no item: the channel box falls back to the first input, a valid channel;
// the other editable boxes post nothing (no 0xFFFF, no mode 0 "Standby" the list does not offer).
TEST_F(Ctrl2Config3Entry, TypedComboTextMatchingNoItem) {
  for (const char* combo : {"Combo_EUShadowMode", "Combo_Subsidy_Mode", "Combo_RippleBandWidth", "Combo_BT_CtrlMode"}) {
    SCOPED_TRACE(combo);
    const std::string label = std::string("Label_") + (combo + 6);
    Reset();
    Blue(label);
    Fire(combo, "typed:nothing like an item");
    EXPECT_EQ(LivePending(F->Link), (PendingFields{kUntouched, kUntouched, 0, 0}));
    EXPECT_EQ(Colour(label), vcl::clBlue);
  }
  Reset();
  Fire("Combo_GainIndex", "typed:Input");
  EXPECT_EQ(LivePending(F->Link), P(33536, 0x30));
  Fire("Combo_GainIndex", "typed:Pbus");  // typed in full, it is the item
  EXPECT_EQ(LivePending(F->Link), P(33536, 0x40));
  Fire("Combo_RippleBandWidth", "typed:485Hz");
  EXPECT_EQ(LivePending(F->Link), P(48250, 485));
}

// Gains are strict integers: text with a fraction raises the conversion error and posts nothing.
TEST_F(Ctrl2Config3Entry, GainsRefuseTextThatIsNoInteger) {
  for (const char* text : {"4096.5", "12a", ""}) {
    SCOPED_TRACE(text);
    Reset();
    Blue("Label_CurrLowGain");
    Fire("Edit_CurrLowGain", text);
    EXPECT_EQ(LivePending(F->Link), (PendingFields{kUntouched, kUntouched, 0, 0}));
    EXPECT_EQ(Colour("Label_CurrLowGain"), vcl::clBlue);
  }
}

TEST_F(Ctrl2Config3Entry, HiddenControlsStayHidden) {
  for (const char* name : {"Edit_VoltCaliHigh", "Edit_VoltCaliLow", "Edit_CurrCaliHigh", "Edit_CurrCaliLow",
                           "Edit_PowerCaliHigh", "Edit_PowerCaliLow", "Edit_VoltRedCaliHigh", "Edit_VoltRedCaliLow",
                           "Edit_RelayTemp2"}) {
    SCOPED_TRACE(name);
    auto* edit = F->Bind<vcl::TEdit>(name);
    EXPECT_FALSE(edit->Visible.Get());
    EXPECT_FALSE(edit->OnKeyDown);
  }
  EXPECT_FALSE(F->Bind<vcl::TLabel>("Label_Calibration")->Visible.Get());
  EXPECT_EQ(F->Bind<vcl::TEdit>("Edit_VoltCaliHigh")->Parent.Get(), F->Bind<vcl::TPanel>("Group_VIPGain"));
  EXPECT_EQ(F->Bind<vcl::TEdit>("Edit_RelayTemp2")->Parent.Get(), F->Bind<vcl::TPanel>("Group_RelayFunction1"));
}

// The cloud clear and the fixed power limit are not for the user's hand: unseen, and Tab through the
// factory panel never stops on them, even were they shown.
TEST_F(Ctrl2Config3Entry, KeptOffButtonsAreNeitherSeenNorTabbedTo) {
  auto* panel = F->Bind<vcl::TPanel>("Group_Factory");
  auto* cloud = F->Bind<vcl::TButton>("Btn_ClearCloudRegister");
  auto* limit = F->Bind<vcl::TButton>("Btn_PowerLimit2500");
  for (vcl::TButton* b : {cloud, limit}) {
    EXPECT_FALSE(b->Visible.Get());
    EXPECT_FALSE(b->TabStop.Get());
    EXPECT_GE(b->Left.Get(), panel->Width.Get());
    EXPECT_EQ(b->Parent.Get(), panel);
  }
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "shown" : "as loaded");
    cloud->Visible = shown;
    limit->Visible = shown;
    std::vector<std::string> order;
    vcl::TWinControl* at = nullptr;
    for (int i = 0; i < 40; ++i) {
      at = panel->FindNextControl(at, true);
      ASSERT_NE(at, nullptr);
      if (!order.empty() && at->Name.Get() == order.front()) break;
      order.push_back(at->Name.Get());
      at->SetFocus();
      EXPECT_FALSE(cloud->Focused() || limit->Focused());
    }
    const std::vector<std::string> want = {"Radio_RepairON",       "Radio_RepairOFF", "Radio_MpptParallelON",
                                           "Radio_MpptParallelOFF", "Label_GridLockON", "Label_GridLockOFF",
                                           "Btn_ClearMaxVal",       "Btn_ClearEnergy",  "Btn_ClearEvent",
                                           "Btn_SaveData",          "Btn_ReturnToDefault1"};
    std::vector<std::string> sorted = order, wanted = want;
    std::sort(sorted.begin(), sorted.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(sorted, wanted);
    // Backwards too.
    at = nullptr;
    for (size_t i = 0; i < order.size(); ++i) {
      at = panel->FindNextControl(at, false);
      ASSERT_NE(at, nullptr);
      EXPECT_NE(at, cloud);
      EXPECT_NE(at, limit);
    }
  }
}

// ---- end to end on the test inverter ----

// "Relay 2" chosen, then 15 typed with Enter in the ON delay: the write goes to relay 2's register
// and the relay block reads it back blue.
TEST_F(Ctrl2Config3Entry, RelayTwoDelayReachesTheInverter) {
  ReadyToOpen();
  ShowPanel("Group_RelayFunction1");
  SetWords(false, 52738, std::vector<uint16_t>(23, 0));
  RunPass(
      [this] {
        ChooseRelay(1);
        F->Bind<vcl::TEdit>("Edit_RelayDuration1")->TypeText("15");
        F->Bind<vcl::TEdit>("Edit_RelayDuration1")->KeyDown(13);
      },
      [this] { return Sim.Holding(1, 52756 - 1) == 15; }, 52754);
  EXPECT_EQ(Writes(), (std::vector<polltest::WireRequest>{{1, 6, 52756, 15}}));
  EXPECT_EQ(Sim.Holding(1, 52744 - 1), 0);
  EXPECT_EQ(Caption("Label_RelayDuration1"), "15 min");
  EXPECT_EQ(Colour("Label_RelayDuration1"), vcl::clBlue);
  EXPECT_TRUE(Dialogs.Messages().empty());
}

// A mask toggle after the relay block read relay 2's mask: the other bits survive on the inverter.
TEST_F(Ctrl2Config3Entry, RelayMaskToggleBuildsOnTheMaskRead) {
  ReadyToOpen();
  ShowPanel("Group_RelayFunction1");
  std::vector<uint16_t> words(23, 0);
  words[52760 - 52738] = 0x0005;
  SetWords(false, 52738, words);
  F->Bind<vcl::TComboBox>("Combo_SelectRelay")->ItemIndex = 1;
  RunPass(
      [this] {
        polltest::PostWhen([this] { return F->RelayErrorMaskRelay == 1; },
                           [this] { F->Bind<vcl::TCheckBox>("Check_Relay1AllFault")->UserClick(); });
      },
      [this] { return Sim.Holding(1, 52760 - 1) == 7; }, 52754);
  EXPECT_EQ(Writes(), (std::vector<polltest::WireRequest>{{1, 6, 52760, 7}}));
  EXPECT_TRUE(F->Bind<vcl::TCheckBox>("Check_Relay1AllFault")->Checked.Get());
  EXPECT_EQ(F->RelayErrorMask, 7);
  EXPECT_TRUE(Dialogs.Messages().empty());
}

// The charge T2 lists scrolled to 07, 30, 16 and 00, then "T2 Set": both registers of the window.
TEST_F(Ctrl2Config3Entry, ChargeWindowReachesTheInverter) {
  ReadyToOpen();
  ShowPanel("Group_BT_CTRL");
  SetWords(false, 25617, std::vector<uint16_t>(30, 0));
  const char* lists[] = {"List_BTC_T2StartHour", "List_BTC_T2StartMin", "List_BTC_T2StopHour", "List_BTC_T2StopMin"};
  const int tops[] = {7, 1, 16, 0};
  for (int i = 0; i < 4; ++i) F->Bind<vcl::TListBox>(lists[i])->TopIndex = tops[i];
  RunPass([this] { F->Bind<vcl::TButton>("Btn_BTChargeT2Set")->UserClick(); },
          [this] { return Sim.Holding(1, 25637 - 1) == 730 && Sim.Holding(1, 25638 - 1) == 1600; }, 0);
  EXPECT_EQ(Sim.Holding(1, 25637 - 1), 730);
  EXPECT_EQ(Sim.Holding(1, 25638 - 1), 1600);
  for (const polltest::WireRequest& w : Writes()) EXPECT_TRUE(w.Register == 25637 || w.Register == 25638) << w;
  EXPECT_FALSE(Writes().empty());
  EXPECT_TRUE(Dialogs.Messages().empty());
}

// SN "AB" under "3P": A in the low byte, zero-filled, then the commit word.
TEST_F(Ctrl2Config3Entry, SerialNumberReachesTheInverter) {
  ReadyToOpen();
  ShowPanel("Group_CS_WriteSN");  // a block to read, so the passes make requests
  SetWords(false, 24832, std::vector<uint16_t>(7, 0x2020));
  SetWords(false, 24665, {0});
  ASSERT_TRUE(F->Bind<vcl::TRadioButton>("Radio_CS_SN3P")->Checked.Get());
  RunPass(
      [this] {
        F->Bind<vcl::TEdit>("Edit_CS_WriteSN")->TypeText("AB");
        F->Bind<vcl::TEdit>("Edit_CS_WriteSN")->KeyDown(13);
      },
      [this] { return Sim.Holding(1, 24665 - 1) == Installation().CommitWord; }, 0);
  EXPECT_EQ(Sim.Holding(1, 24832 - 1), 0x4241);
  for (int r = 24833; r <= 24838; ++r) EXPECT_EQ(Sim.Holding(1, r - 1), 0) << r;
  const std::vector<polltest::WireRequest> writes = Writes();
  ASSERT_FALSE(writes.empty());
  EXPECT_EQ(writes.back(), (polltest::WireRequest{1, 6, 24665, Installation().CommitWord}));
  EXPECT_EQ(Colour("Label_CS_ReadSN"), vcl::clRed);
}

// "KZ6.3 Reset" writes the fifteen battery settings.
TEST_F(Ctrl2Config3Entry, Kz63ResetWritesTheFifteenSettings) {
  ReadyToOpen();
  const std::vector<std::pair<int, uint16_t>> settings = {
      {33597, 0}, {25617, 0}, {25619, 0}, {25620, 1}, {25621, 30000}, {48496, 0}, {48497, 0}, {48498, 0},
      {48499, 0}, {25627, 0}, {25367, 1}, {25368, 1}, {25369, 1},     {25372, 0}, {25374, 0}};
  for (const auto& [reg, value] : settings) SetWords(false, reg, {static_cast<uint16_t>(value + 7)});
  ShowPanel("Group_Subsidy");  // a block to read, so the passes make requests
  SetWords(false, 25632, {0, 0, 0});
  RunPass([this] { F->Bind<vcl::TButton>("Btn_KZ63_Reset")->UserClick(); },
          [this] { return Sim.Holding(1, 25374 - 1) == 0; }, 0);
  std::vector<polltest::WireRequest> want;
  for (const auto& [reg, value] : settings) {
    EXPECT_EQ(Sim.Holding(1, reg - 1), value) << reg;
    want.push_back({1, 6, reg, value});
  }
  EXPECT_EQ(Writes(), want);
}

// Under Broadcast a mask toggle is a change of its one bit on every listed inverter, each over the
// mask it holds itself: two inverters with different masks keep their other bits.
class Ctrl2Config3Broadcast : public Ctrl2Config3Entry {
 protected:
  void BeforeStart() override { Sim.AddUnit(2, true); }
  void ListUnitTwo() {
    F->FoundIds.Count = 2;
    F->FoundIds.Ids[1] = 2;
    F->FoundIds.BaudShifts[1] = 3;
    F->Link.IdBaudShift[2] = 3;
  }
};

TEST_F(Ctrl2Config3Broadcast, RelayMaskToggleKeepsEachInvertersOtherBits) {
  ReadyToOpen();
  ListUnitTwo();
  BuildIdTree(*F);
  ShowPanel("Group_RelayFunction1");
  std::vector<uint16_t> words(23, 0);
  words[52760 - 52738] = 0x0005;
  SetWords(false, 52738, words, 1);
  words[52760 - 52738] = 0x0018;
  SetWords(false, 52738, words, 2);
  F->Bind<vcl::TComboBox>("Combo_SelectRelay")->ItemIndex = 1;
  F->Bind<vcl::TRadioButton>("Radio_CmdBroadcast")->Checked = true;
  RunPass(
      [this] {
        polltest::PostWhen([this] { return F->RelayErrorMaskRelay == 1; }, [this] {
          // Two bits before the executor runs: both reach every inverter.
          F->Bind<vcl::TCheckBox>("Check_Relay1AllFault")->UserClick();
          F->Bind<vcl::TCheckBox>("Check_Relay1AllError")->UserClick();
        });
      },
      [this] { return Sim.Holding(2, 52760 - 1) != 0x0018; }, 52754);
  EXPECT_EQ(Writes(), (std::vector<polltest::WireRequest>{{1, 6, 52760, 0x0006}, {2, 6, 52760, 0x001A}}));
  EXPECT_EQ(Sim.Holding(1, 52760 - 1), 0x0006);
  EXPECT_EQ(Sim.Holding(2, 52760 - 1), 0x001A);
  EXPECT_EQ(F->Link.CurrentSlaveId, 1);
  EXPECT_TRUE(F->Bind<vcl::TCheckBox>("Check_Relay1AllFault")->Checked.Get());
  EXPECT_FALSE(F->Bind<vcl::TCheckBox>("Check_Relay1AllError")->Checked.Get());
  EXPECT_TRUE(Dialogs.Messages().empty());
}

// An inverter whose mask cannot be read is skipped and named; the others are written.
TEST_F(Ctrl2Config3Broadcast, RelayMaskToggleSkipsAndNamesAnInverterThatGaveNoMask) {
  ReadyToOpen();
  ListUnitTwo();
  BuildIdTree(*F);
  ShowPanel("Group_RelayFunction1");
  SetWords(false, 52738, std::vector<uint16_t>(23, 0), 1);  // unit 2 holds no relay registers
  F->Bind<vcl::TComboBox>("Combo_SelectRelay")->ItemIndex = 0;
  F->Bind<vcl::TRadioButton>("Radio_CmdBroadcast")->Checked = true;
  RunPass(
      [this] {
        polltest::PostWhen([this] { return F->RelayErrorMaskSlaveId == 1; },
                           [this] { F->Bind<vcl::TCheckBox>("Check_Relay1AllWarning")->UserClick(); });
      },
      [this] { return Sim.Holding(1, 52748 - 1) == 0x0004; }, 52742);
  EXPECT_EQ(Writes(), (std::vector<polltest::WireRequest>{{1, 6, 52748, 0x0004}}));
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Error - Read 52748 - ID2"});
}

}  // namespace
