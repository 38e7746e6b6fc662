// The Config level 2 page's Japan user settings, Japan three-phase settings, RPR reconnect times and
// service switches on the window loaded from the form files: each entry posts what its row says
// through its own control as a user works it, refused entries leave the pending command alone, and
// sample writes reach the test inverter at the end of a pass and read back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/InstallationSettings.h"
#include "entry/CommandCodes.h"
#include "entry/EntryBindings.h"
#include "profiles/JapanVariants.h"
#include "EntryTestSupport.h"
#include "PendingPrint.h"
#include "vcl/Buttons.h"
#include "vcl/Clock.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

struct EntryCase {
  const char* Control;
  std::string Input;
  PendingFields Want;
  const char* Label;  // painted red; "" for a row that paints nothing
};

class Config2Entry : public entrytest::EntryWindowTest {
 protected:
  // Every register the three-phase user-setting block reads, so each of its reads is answered.
  void GiveThreePhaseSettings() {
    SetWords(false, 33648, {0});
    SetWords(false, 48154, std::vector<uint16_t>(10, 0));
    SetWords(false, 25411, {0});
    SetWords(false, 33552, std::vector<uint16_t>(21, 0));
    SetWords(false, 797, {0x002E, 0, 100});
    SetWords(false, 48514, {600});
    SetWords(false, 33616, {0});
    SetWords(false, 48790, {1070, 95, 1090, 50});
    SetWords(false, 48769, {95});
  }
  // Likewise for the current Japan user-setting block.
  void GiveJapanUserSettings() {
    SetWords(false, 25344, std::vector<uint16_t>(24, 0));
    SetWords(false, 48147, {50});
    SetWords(false, 44040, {1});
    SetWords(false, 25368, {0, 0});
    SetWords(false, 48235, {0, 0});
    SetWords(false, 25374, {0});
  }
  std::vector<polltest::WireRequest> Writes() const { return WiresOf({5, 6, 16}); }
  // Opens the port, runs `act` once the first pass has begun, and closes the port once `done` holds
  // with nothing pending (or after many requests, so a fault ends the test instead of hanging it).
  void Poll(std::function<void()> act, std::function<bool()> done) {
    ReadyToOpen();
    // The limit is on the program clock, which the passes advance even when they send nothing.
    const int64_t limit = vcl::GetClock().MonotonicMs() + 120000;
    polltest::PostWhen([this] { return F->Link.SerialPort.IsOpen(); }, std::move(act));
    polltest::PostWhen(
        [this, done, limit] {
          return (done() && F->Link.PendingCommand == 0) || vcl::GetClock().MonotonicMs() > limit;
        },
        [this] { ClosePort(); });
    OpenPort();
  }
  // Each case from a pending setting of its own: what is posted, the label turned red, no message.
  void RunCases(const std::vector<EntryCase>& cases) {
    for (const EntryCase& c : cases) {
      SCOPED_TRACE(std::string(c.Control) + " '" + c.Input + "'");
      ResetPending(cmd::CmdWriteRegister);
      const std::string label = c.Label;
      if (!label.empty()) F->Bind<vcl::TLabel>(label)->Font->Color = vcl::clBlue;
      UserEntry(c.Control, c.Input);
      EXPECT_EQ(LivePending(F->Link), c.Want);
      if (!label.empty()) {
        EXPECT_EQ(Colour(label), vcl::clRed);
      }
      EXPECT_TRUE(Dialogs.Messages().empty());
    }
  }
  struct ReadBackCase {
    const char* Group;
    const char* Control;
    const char* Input;
    int Register;
    uint16_t Written;
    const char* Label;
    const char* Shown;  // nullptr: only the colour is checked
  };
  // The entry made while the first pass runs is written at its end, and a later read of the
  // register by the group's block shows it blue.
  void WriteAndReadBack(const ReadBackCase& c) {
    ShowGroup(c.Group);
    auto readsAfter = std::make_shared<int>(-1);
    auto reads = [this, c] {
      int n = 0;
      for (const polltest::WireRequest& r : Wire())
        n += r.Function == 3 && r.Register <= c.Register && c.Register < r.Register + r.Value;
      return n;
    };
    Poll([this, c] { UserEntry(c.Control, c.Input); },
         [this, c, reads, readsAfter] {
           if (*readsAfter < 0 && Sim.Holding(1, static_cast<uint16_t>(c.Register - 1)) == c.Written) *readsAfter = reads();
           return *readsAfter >= 0 && reads() > *readsAfter;
         });
    EXPECT_EQ(Writes(), (std::vector<polltest::WireRequest>{{1, 6, c.Register, c.Written}}));
    EXPECT_EQ(Colour(c.Label), vcl::clBlue);
    if (c.Shown) {
      EXPECT_EQ(Caption(c.Label), c.Shown);
    }
    EXPECT_TRUE(Dialogs.Messages().empty());
  }
};

PendingFields P(int32_t address, int32_t value, int32_t command = cmd::CmdWriteRegister) {
  return {address, static_cast<int16_t>(value & 0xFFFF), 0, command};
}
PendingFields Coil(int32_t coil, bool on) { return P(coil, on ? 0xFF00 : 0, cmd::CmdWriteCoil); }

TEST_F(Config2Entry, JapanUserSettingsPostTheirRows) {
  const std::vector<EntryCase> cases = {
      // Current layout: the index of the item, whatever it shows.
      {"Combo_JapOVR", "112", P(25344, 2), "Label_JapOVR"},
      {"Combo_JapUVR", "92", P(25345, 12), "Label_JapUVR"},
      {"Combo_JapVST", "1.5", P(25346, 2), "Label_JapVST"},
      {"Combo_JapOFR60", "62", P(25347, 15), "Label_JapOFR60"},
      {"Combo_JapUFR60", "59.5", P(25348, 25), "Label_JapUFR60"},
      {"Combo_JapFST", "2", P(25349, 3), "Label_JapFST"},
      {"Combo_JapRT", "Set", P(25350, 4), "Label_JapRT"},
      {"Combo_JapSuppVolt", "112", P(25351, 11), "Label_JapSuppVolt"},
      {"Combo_JapSuppVolt", "OFF", P(25351, 0), "Label_JapSuppVolt"},
      {"Combo_JapIslandPass", "ON", P(25352, 1), "Label_JapIslandPass"},
      {"Combo_JapSupLevel", "50", P(25353, 1), "Label_JapSupLevel"},
      {"Combo_JapOFR50", "50.5", P(25354, 0), "Label_JapOFR50"},
      {"Combo_JapUFR50", "49.5", P(25355, 25), "Label_JapUFR50"},
      {"Combo_JapRCMU", "ON", P(25356, 1), "Label_JapRCMU"},
      {"Combo_JapInOutDoor", "Out-door", P(25357, 1), "Label_JapInOutDoor"},
      {"Combo_JapConstPF", "1.00", P(25358, 21), "Label_JapConstPF"},
      {"Combo_JapConstPF", "Ind 0.80", P(25358, 1), "Label_JapConstPF"},
      {"Combo_JapQU_PU", "109.0/112.0", P(25359, 11), "Label_JapQU_PU"},
      {"Combo_JapQU_PF", "1.00", P(25360, 15), "Label_JapQU_PF"},
      {"Combo_JapPMM", "Rated", P(25361, 1), "Label_JapPMM"},
      {"Edit_JapAPP", "100", P(25362, 100), "Label_JapAPP"},
      {"Edit_JapAPP", "0", P(25362, 0), "Label_JapAPP"},
      // The number shown is written: "300" is index 5 here and 4 in the older list.
      {"Combo_JapAPS", "600", P(25363, 600), "Label_JapAPS"},
      {"Combo_JapAPS", "300", P(25363, 300), "Label_JapAPS"},
      {"Combo_JapAPS", "0", P(25363, 0), "Label_JapAPS"},
      {"Combo_JapActiveIslanding", "Gain C", P(25364, 2), "Label_JapActiveIslanding"},
      {"Combo_JapRPRStandbyTime", "1200", P(25365, 1), "Label_JapRPRStandbyTime"},
      {"Combo_JapGroundFault", "ON", P(25366, 1), "Label_JapGroundFault"},
      {"Combo_JapanSetMainLoadCal", "ON", P(25367, 1), "Label_JapanSetMainLoadCal"},
      {"Combo_JapanCurrBackflowProtect", "OFF", P(25368, 0), "Label_JapanCurrBackflowProtect"},
      {"Combo_JapanTraceLoad", "ON", P(25369, 1), "Label_JapanTraceLoad"},
      {"Combo_JapanStandaloneOperation", "外部發電機", P(25374, 2), "Label_JapanStandaloneOperation"},
      // Seconds in hundredths: index x 50 + 50.
      {"Combo_JapUFRDelayTime", "0.5", P(48147, 50), "Label_JapUFRDelayTime"},
      {"Combo_JapUFRDelayTime", "1.5", P(48147, 150), "Label_JapUFRDelayTime"},
      {"Combo_JapUFRDelayTime", "2", P(48147, 200), "Label_JapUFRDelayTime"},
      {"Edit_JapIDsetting", "32", P(44040, 32), "Label_JapIDsetting"},
      {"Edit_JapIDsetting", "1", P(44040, 1), "Label_JapIDsetting"},
      {"Edit_JapanFreqFBGain", "7", P(48235, 7), "Label_JapanFreqFBGain"},
      {"Edit_JapanMaxInjReactivePow", "12", P(48236, 12), "Label_JapanMaxInjReactivePow"},
      // Older layout: same registers, other lists, no range checks.
      {"Combo_JapOVR_Old", "112", P(25344, 2), "Label_JapOVR_Old"},
      {"Combo_JapUVR_Old", "80", P(25345, 0), "Label_JapUVR_Old"},
      {"Combo_JapVST_Old", "1", P(25346, 1), "Label_JapVST_Old"},
      {"Combo_JapOFR60_Old", "61.2", P(25347, 6), "Label_JapOFR60_Old"},
      {"Combo_JapUFR60_Old", "59.4", P(25348, 12), "Label_JapUFR60_Old"},
      {"Combo_JapOFR50_Old", "51.0", P(25354, 5), "Label_JapOFR50_Old"},
      {"Combo_JapUFR50_Old", "48.5", P(25355, 0), "Label_JapUFR50_Old"},
      {"Combo_JapFST_Old", "0.5", P(25349, 0), "Label_JapFST_Old"},
      {"Combo_JapIslandPass_Old", "ON", P(25352, 1), "Label_JapIslandPass_Old"},
      {"Combo_JapRT_Old", "300", P(25350, 3), "Label_JapRT_Old"},
      {"Combo_JapPMM_Old", "OFF", P(25361, 0), "Label_JapPMM_Old"},
      {"Edit_JapAPP_Old", "101", P(25362, 101), "Label_JapAPP_Old"},
      {"Combo_JapAPS_Old", "300", P(25363, 300), "Label_JapAPS_Old"},
      {"Combo_JapAPS_Old", "60", P(25363, 60), "Label_JapAPS_Old"},
      {"Combo_JapConstPF_Old", "Cap 0.80", P(25358, 41), "Label_JapConstPF_Old"},
      {"Combo_JapConstPF_Old", "Cap 0.99", P(25358, 22), "Label_JapConstPF_Old"},
      {"Combo_JapQU_PU_Old", "Index 9", P(25359, 9), "Label_JapQU_PU_Old"},
      {"Combo_JapQU_PF_Old", "0.85", P(25360, 0), "Label_JapQU_PF_Old"},
      {"Combo_JapSuppVolt_Old", "107.5", P(25351, 2), "Label_JapSuppVolt_Old"},
      {"Combo_JapSupLevel_Old", "50", P(25353, 1), "Label_JapSupLevel_Old"},
      {"Edit_JapIDsetting_Old", "0", P(44040, 0), "Label_JapIDsetting_Old"},
      {"Combo_JapInOutDoor_Old", "In-door", P(25357, 0), "Label_JapInOutDoor_Old"},
      {"Combo_JapRCMU_Old", "OFF", P(25356, 0), "Label_JapRCMU_Old"},
      {"Btn_ReturnToDefault", "", Coil(24691, true), ""},
      // The anti-islanding pair: the same registers, their own labels.
      {"Edit_JapanFreqFBGain1", "5", P(48235, 5), "Label_JapanFreqFBGain1"},
      {"Edit_JapanMaxInjReactivePow1", "30", P(48236, 30), "Label_JapanMaxInjReactivePow1"},
  };
  RunCases(cases);
  // The twin's label stays as the read-back left it.
  ResetPending(cmd::CmdWriteRegister);
  F->Bind<vcl::TLabel>("Label_JapanFreqFBGain")->Font->Color = vcl::clBlue;
  UserEntry("Edit_JapanFreqFBGain1", "5");
  EXPECT_EQ(Colour("Label_JapanFreqFBGain"), vcl::clBlue);
  EXPECT_EQ(Colour("Label_JapanFreqFBGain1"), vcl::clRed);
}

TEST_F(Config2Entry, JapanThreePhaseSettingsPostTheirRows) {
  const std::vector<EntryCase> cases = {
      {"Edit_Japan3P_InvID", "7", P(48163, 7), "Label_Japan3P_InvID"},
      {"Radio_Japan3P_Country50Hz", "", P(797, 45), ""},
      {"Radio_Japan3P_Country60Hz", "", P(797, 46), ""},
      {"Radio_Japan3P_InsulationON", "", Coil(24641, true), ""},
      {"Radio_Japan3P_InsulationOFF", "", Coil(24641, false), ""},
      {"Radio_Japan3P_GroundCurrentON", "", Coil(24642, true), ""},
      {"Radio_Japan3P_GroundCurrentOFF", "", Coil(24642, false), ""},
      {"Combo_Japan3P_RunST_Mode", "受動方式", P(33648, 2, cmd::CmdJapan3PRunMode), "Label_Japan3P_RunST_Mode"},
      {"Combo_Japan3P_RunST_Mode", "能動方式&&受動方式", P(33648, 3, cmd::CmdJapan3PRunMode), "Label_Japan3P_RunST_Mode"},
      {"Radio_Japan3P_RemoteON", "", Coil(24576, true), ""},
      {"Radio_Japan3P_RemoteOFF", "", Coil(24576, false), ""},
      {"Radio_Japan3P_GridLockON", "", P(48158, 0x8002), ""},
      {"Radio_Japan3P_GridLockOFF", "", P(48158, 0x0002), ""},
      {"Edit_Japan3P_ReclosureTime", "300", P(48154, 30000), "Label_Japan3P_ReclosureTime"},
      {"Combo_Japan3P_ActivePowerMode", "Enable", P(798, 1), "Label_Japan3P_ActivePowerMode"},
      {"Edit_Japan3P_PowerManage", "80", P(799, 80), "Label_Japan3P_PowerManage"},
      {"Edit_Japan3P_PowerManageTime", "600", P(48514, 600), "Label_Japan3P_PowerManageTime"},
      {"Edit_Japan3P_UHighOff", "115", P(33552, 1150), "Label_Japan3P_UHighOff"},
      {"Edit_Japan3P_UHighOffTime", "1", P(33553, 100), "Label_Japan3P_UHighOffTime"},
      {"Edit_Japan3P_ULowOff", "80.5", P(33555, 805), "Label_Japan3P_ULowOff"},
      {"Edit_Japan3P_ULowOffTime", "2", P(33556, 200), "Label_Japan3P_ULowOffTime"},
      {"Edit_Japan3P_FHighOff", "61.2", P(33568, 6120), "Label_Japan3P_FHighOff"},
      {"Edit_Japan3P_FHighOffTime", "0.5", P(33569, 50), "Label_Japan3P_FHighOffTime"},
      {"Edit_Japan3P_FLowOff", "58.5", P(33571, 5850), "Label_Japan3P_FLowOff"},
      {"Edit_Japan3P_FLowOffTime", "2", P(33572, 200), "Label_Japan3P_FLowOffTime"},
      {"Combo_Japan3P_VoltageSuppressionMode", "系統電圧上昇抑制", P(33616, 8), "Label_Japan3P_VoltageSuppressionMode"},
      {"Combo_Japan3P_VoltageSuppressionMode", "力率一定制御", P(33616, 1), "Label_Japan3P_VoltageSuppressionMode"},
      {"Combo_Japan3P_VoltageSuppressionMode", "OFF", P(33616, 0), "Label_Japan3P_VoltageSuppressionMode"},
      {"Edit_Japan3P_ReactiveStartVoltage", "107", P(48790, 1070), "Label_Japan3P_ReactiveStartVoltage"},
      {"Edit_Japan3P_ReactivePF", "0.95", P(48791, 95), "Label_Japan3P_ReactivePF"},
      {"Edit_Japan3P_ReactiveSuppressVoltage", "109", P(48792, 1090), "Label_Japan3P_ReactiveSuppressVoltage"},
      {"Edit_Japan3P_SuppressLevel", "50", P(48793, 50), "Label_Japan3P_SuppressLevel"},
      {"Edit_Japan3P_PowerSuppress", "0.95", P(48769, 95), "Label_Japan3P_PowerSuppress"},
      // The reconnect times of the RPR triggers.
      {"Edit_RPR1ReconnectTime", "45", P(52673, 45), "Label_RPR1ReconnectTime"},
      {"Edit_RPR2ReconnectTime", "300", P(52676, 300), "Label_RPR2ReconnectTime"},
  };
  RunCases(cases);
}

TEST_F(Config2Entry, ServiceSwitchesPostTheirCoils) {
  const std::vector<EntryCase> cases = {
      {"Radio_StartON", "", Coil(24576, true), ""},
      {"Radio_StartOFF", "", Coil(24576, false), ""},
      {"Radio_24577GT", "", Coil(24577, false), ""},
      {"Radio_24577SA", "", Coil(24577, true), ""},
      {"Radio_RCMU1ON", "", Coil(24595, true), ""},
      {"Radio_RCMU1OFF", "", Coil(24595, false), ""},
      {"Radio_RCMU2ON", "", Coil(24642, true), ""},
      {"Radio_RCMU2OFF", "", Coil(24642, false), ""},
      {"Radio_ParllModeON", "", Coil(24649, true), ""},
      {"Radio_ParllModeOFF", "", Coil(24649, false), ""},
      {"Radio_ThermalDisON", "", Coil(24617, true), ""},
      {"Radio_ThermalDisOFF", "", Coil(24617, false), ""},
      {"Radio_DefaultON", "", Coil(24626, true), ""},
      {"Radio_DefaultOFF", "", Coil(24626, false), ""},
      // The ground-fault row is the insulation handler's.
      {"Radio_GfONJapan", "", Coil(24641, true), ""},
      {"Radio_GfOFFJapan", "", Coil(24641, false), ""},
      // Repair here and on the factory panel, and the countdown speed-up: one coil.
      {"Radio_RepairONJapan", "", Coil(24609, true), ""},
      {"Radio_RepairON", "", Coil(24609, true), ""},
      {"Btn_CountSpeedup", "", Coil(24609, true), ""},
      {"Radio_RepairOFFJapan", "", Coil(24609, false), ""},
      {"Radio_RepairOFF", "", Coil(24609, false), ""},
      {"Btn_EventReset", "", Coil(24624, true), ""},
      {"Btn_ClearEvent", "", Coil(24624, true), ""},
      {"Button2", "", Coil(24624, true), ""},
      {"Btn_LedTestON", "", Coil(24713, true), ""},
      {"Btn_LedTestOFF", "", Coil(24713, false), ""},
      // The energy reset posts its code alone; the command writes its two coils itself.
      {"Btn_EnergyReset", "", {kUntouched, kUntouched, 0, cmd::CmdEnergyReset}, ""},
      {"Btn_ClearEnergy", "", {kUntouched, kUntouched, 0, cmd::CmdEnergyReset}, ""},
      {"Button1", "", {kUntouched, kUntouched, 0, cmd::CmdEnergyReset}, ""},
  };
  RunCases(cases);
}

// The page variants may refill the frequency-trip lists: the index chosen in the list shown is written.
TEST_F(Config2Entry, FrequencyTripListsOfEveryVariantWriteTheIndexShown) {
  struct Case {
    int Variant;
    const char* Combo;
    const char* Item;
    int32_t Register, Index;
  };
  const std::vector<Case> cases = {
      {JapanVariantN, "Combo_JapOFR60", "62", 25347, 15},
      {JapanVariantO, "Combo_JapOFR60", "62.0", 25347, 15},
      {JapanVariantO, "Combo_JapUFR60", "58.0", 25348, 10},
      {JapanVariantE, "Combo_JapUFR60", "57.0", 25348, 14},
      {JapanVariantE, "Combo_JapUFR50", "47.0", 25355, 11},
      {JapanVariantE, "Combo_JapOFR50", "51.5", 25354, 10},
      // Switching back to a variant that keeps the lists keeps the last refilled list.
      {JapanVariantA, "Combo_JapUFR50", "48.5", 25355, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Variant) + " " + c.Combo + " " + c.Item);
    ApplyJapanUserSettingMode(*F, c.Variant);
    ResetPending(cmd::CmdWriteRegister);
    UserEntry(c.Combo, c.Item);
    EXPECT_EQ(LivePending(F->Link), P(c.Register, c.Index));
  }
}

// A refused entry shows its message (or the conversion error) and leaves the earlier pending
// setting and the label's colour as they were.
TEST_F(Config2Entry, RefusedEntriesLeaveThePendingSettingAlone) {
  struct Case {
    const char* Edit;
    const char* Text;
    const char* Label;
    std::vector<std::string> Messages;
  };
  const std::vector<std::string> percent = {"Please input 0~100"}, id = {"Please input 1~32"};
  const std::vector<Case> cases = {
      {"Edit_JapAPP", "101", "Label_JapAPP", percent},
      {"Edit_JapAPP", "-1", "Label_JapAPP", percent},
      // Beyond the register's range: not taken as its low 16 bits (which would read 100).
      {"Edit_JapAPP", "65636", "Label_JapAPP", percent},
      {"Edit_JapAPP", "abc", "Label_JapAPP", percent},
      {"Edit_JapIDsetting", "0", "Label_JapIDsetting", id},
      {"Edit_JapIDsetting", "33", "Label_JapIDsetting", id},
      {"Edit_JapIDsetting", "abc", "Label_JapIDsetting", id},
      {"Edit_JapIDsetting", "", "Label_JapIDsetting", id},
      {"Edit_JapIDsetting", "65569", "Label_JapIDsetting", id},
      // A strict integer raises the conversion error through the application's handler.
      {"Edit_Japan3P_PowerManage", "12x", "Label_Japan3P_PowerManage", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Edit) + " '" + c.Text + "'");
    ResetPending(cmd::CmdWriteRegister);
    F->Bind<vcl::TLabel>(c.Label)->Font->Color = vcl::clBlue;
    UserEntry(c.Edit, c.Text);
    EXPECT_EQ(LivePending(F->Link), P(kUntouched, kUntouched));
    EXPECT_EQ(Colour(c.Label), vcl::clBlue);
    EXPECT_EQ(Dialogs.Messages(), c.Messages);
  }
}

// The two editable combo boxes run their handler on typed text too: a text that names no item
// names no choice, so nothing is posted (not 0xFFFF for "no item") and the label keeps its colour.
TEST_F(Config2Entry, TypedTextNamingNoItemPostsNothing) {
  for (const char* combo : {"Combo_Japan3P_ActivePowerMode", "Combo_Japan3P_VoltageSuppressionMode"}) {
    const std::string label = "Label" + std::string(combo).substr(5);
    for (const char* text : {"nothing like an item", "", "2"}) {
      SCOPED_TRACE(std::string(combo) + " '" + text + "'");
      ResetPending(cmd::CmdWriteRegister);
      F->Bind<vcl::TLabel>(label)->Font->Color = vcl::clBlue;
      F->Bind<vcl::TComboBox>(combo)->TypeText(text);
      EXPECT_EQ(LivePending(F->Link), P(kUntouched, kUntouched));
      EXPECT_EQ(Colour(label), vcl::clBlue);
    }
    // Typing an item's whole text chooses it.
    ResetPending(cmd::CmdWriteRegister);
    F->Bind<vcl::TComboBox>(combo)->TypeText(std::string(combo).find("Active") != std::string::npos ? "Enable" : "系統電圧上昇抑制");
    EXPECT_EQ(F->Link.PendingValue, std::string(combo).find("Active") != std::string::npos ? 1 : 8);
  }
}

// The remote radios hold the window for half a second after posting; the others do not.
TEST_F(Config2Entry, RemoteRadiosHoldTheWindowHalfASecond) {
  struct Case {
    const char* Radio;
    int64_t Pause;
  };
  const std::vector<Case> cases = {{"Radio_Japan3P_RemoteON", 500},
                                   {"Radio_Japan3P_RemoteOFF", 500},
                                   {"Radio_StartON", 0},
                                   {"Radio_Japan3P_GridLockON", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Radio);
    ResetPending(cmd::CmdWriteRegister);
    bool pumped = false;
    vcl::Application->Post([&pumped] { pumped = true; });
    const int64_t start = vcl::GetClock().MonotonicMs();
    UserEntry(c.Radio);
    EXPECT_EQ(vcl::GetClock().MonotonicMs() - start, c.Pause);
    EXPECT_FALSE(pumped);  // the pause pumps no messages
    vcl::Application->ProcessMessages();
    EXPECT_TRUE(pumped);
  }
}

// The form's controls that lie outside their panel stay hidden, so they are out of view and out of
// the keyboard's way; the covered duplicate box of the protection masks is not on the page.
TEST_F(Config2Entry, ControlsOutsideTheirPanelStayHidden) {
  for (const char* name : {"Combo_JapActiveIslanding", "Label_JapActiveIslandingCaption"}) {
    auto* c = dynamic_cast<vcl::TControl*>(F->FindComponent(name));
    ASSERT_NE(c, nullptr) << name;
    EXPECT_FALSE(c->Visible.Get()) << name;
  }
  for (const char* name : {"GroupBox78", "RadioButton5", "RadioButton6"}) {
    auto* c = dynamic_cast<vcl::TControl*>(F->FindComponent(name));
    EXPECT_TRUE(c == nullptr || !c->Visible.Get()) << name;
  }
}

}  // namespace

// ---- end to end on the test inverter ----

namespace {

// The run mode's bits go into the low four bits of the word the inverter holds.
TEST_F(Config2Entry, RunModeSetsTheLowBitsOfTheMaskWord) {
  ShowGroup("Group_UserSetJapan3P");
  GiveThreePhaseSettings();
  SetWords(false, 33648, {0x1235});
  Poll([this] { UserEntry("Combo_Japan3P_RunST_Mode", "受動方式"); },
       [this] { return Sim.Holding(1, 33648 - 1) == 0x1232 && Caption("Label_Japan3P_RunST_Mode") == "受動方式"; });
  EXPECT_EQ(Writes(), (std::vector<polltest::WireRequest>{{1, 6, 33648, 0x1232}}));
  EXPECT_EQ(Sim.Holding(1, 33648 - 1), 0x1232);
  EXPECT_EQ(Colour("Label_Japan3P_RunST_Mode"), vcl::clBlue);
  EXPECT_TRUE(Dialogs.Messages().empty());
}

TEST_F(Config2Entry, ManualReturnWritesItsMaskedBit) {
  ShowGroup("Group_UserSetJapan3P");
  GiveThreePhaseSettings();
  Poll([this] { F->Bind<vcl::TRadioButton>("Radio_Japan3P_GridLockON")->MouseDown(vcl::mbLeft, {}, 1, 1); },
       [this] { return Sim.Holding(1, 48158 - 1) == 0x8002; });
  EXPECT_EQ(Writes(), (std::vector<polltest::WireRequest>{{1, 6, 48158, 0x8002}}));
  EXPECT_TRUE(Dialogs.Messages().empty());
}

// The event-log reset of the service switches and its twin on the shipment panel write the same coil.
TEST_F(Config2Entry, BothEventResetButtonsWriteTheCoil) {
  Sim.SetCoil(1, 24624 - 1, false);
  auto firstDone = std::make_shared<bool>(false);
  Poll([this] { F->Bind<vcl::TButton>("Btn_EventReset")->Click(); },
       [this, firstDone] {
         if (!*firstDone && Writes().size() == 1 && F->Link.PendingCommand == 0) {
           *firstDone = true;
           Sim.SetCoil(1, 24624 - 1, false);
           F->Bind<vcl::TButton>("Button2")->Click();
         }
         return *firstDone && Writes().size() == 2;
       });
  EXPECT_EQ(Writes(), (std::vector<polltest::WireRequest>{{1, 5, 24624, 0xFF00}, {1, 5, 24624, 0xFF00}}));
  EXPECT_TRUE(Sim.Coil(1, 24624 - 1));
}

// The energy reset of the shipment panel runs the reset command: both counters' coils, half a second apart.
TEST_F(Config2Entry, ShipmentEnergyResetWritesBothCoilsApart) {
  for (int coil : {24628, 24629}) Sim.SetCoil(1, static_cast<uint16_t>(coil - 1), false);
  Poll([this] { F->Bind<vcl::TButton>("Button1")->Click(); }, [this] { return Writes().size() >= 2; });
  EXPECT_EQ(Writes(), (std::vector<polltest::WireRequest>{{1, 5, 24628, 0xFF00}, {1, 5, 24629, 0xFF00}}));
  std::vector<int64_t> at;
  for (const sim::RequestRecord& r : Sim.Requests())
    if (r.Bytes.size() >= 2 && r.Bytes[1] == 5) at.push_back(r.TimeMs);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_GE(at[1] - at[0], 500);
  EXPECT_TRUE(Sim.Coil(1, 24628 - 1));
  EXPECT_TRUE(Sim.Coil(1, 24629 - 1));
}

// A refused entry sends nothing however many passes follow.
TEST_F(Config2Entry, OutOfRangePercentSendsNothing) {
  ShowGroup("Group_JapUserSet");
  GiveJapanUserSettings();
  int passes = 0;
  auto reads = [this] {
    int n = 0;
    for (const polltest::WireRequest& r : Wire()) n += r.Function == 3 && r.Register == 25344;
    return n;
  };
  Poll([this] { UserEntry("Edit_JapAPP", "101"); }, [&] { return (passes = reads()) >= 3; });
  EXPECT_GE(passes, 3);
  EXPECT_EQ(Writes(), std::vector<polltest::WireRequest>{});
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Please input 0~100"});
}

// Set points written at the end of a pass read back blue in the panels that show them.
TEST_F(Config2Entry, JapanSetPointReadsBack) {
  GiveJapanUserSettings();
  WriteAndReadBack({"Group_JapUserSet", "Combo_JapOVR", "112", 25344, 2, "Label_JapOVR", "112 V"});
}

TEST_F(Config2Entry, OlderLayoutSetPointReadsBack) {
  SetWords(false, 25344, std::vector<uint16_t>(20, 0));
  SetWords(false, 44040, {1});
  WriteAndReadBack({"Group_JapUserSet_Old", "Combo_JapConstPF_Old", "Cap 0.80", 25358, 41, "Label_JapConstPF_Old", nullptr});
}

TEST_F(Config2Entry, ReconnectTimeReadsBack) {
  SetWords(false, 52672, {0x0005, 30, 45, 0x0002, 60, 0});
  SetWords(false, 25411, {0});
  WriteAndReadBack({"Group_RPR_OVGR", "Edit_RPR2ReconnectTime", "300", 52676, 300, "Label_RPR2ReconnectTime", "300 sec"});
}

TEST_F(Config2Entry, ThreePhaseTripLevelReadsBack) {
  GiveThreePhaseSettings();
  WriteAndReadBack({"Group_UserSetJapan3P", "Edit_Japan3P_FHighOff", "61.2", 33568, 6120, "Label_Japan3P_FHighOff", nullptr});
}

}  // namespace
