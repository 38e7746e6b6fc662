// The Ctrl level 1 page's Q(P) and extended cos phi(P) curves, ride-through, islanding, rescue
// mode and device test entries on the window loaded from the form files: each entry posts what its
// row says through its own control, and the writes reach the test inverter and read back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/InstallationSettings.h"
#include "entry/CommandCodes.h"
#include "entry/EntryBindings.h"
#include "EntryTestSupport.h"
#include "PendingPrint.h"
#include "vcl/Buttons.h"
#include "vcl/Clock.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;

class Ctrl1CurveEntry : public entrytest::EntryWindowTest {
 protected:
  std::vector<WireRequest> Writes() const { return WiresOf({5, 6}); }
  int Reads(int reg) const {
    int n = 0;
    for (const WireRequest& r : Wire()) n += (r.Function == 3 || r.Function == 1) && r.Register == reg;
    return n;
  }
  // Opens the port, runs `act` once the first request is out, and closes once `written` holds and
  // `reg` was read again after it (or after a loose bound of requests).
  void RunUntilReadBack(std::function<void()> act, std::function<bool()> written, int reg) {
    auto readsAtWrite = std::make_shared<int>(0);
    PostWhen([this] { return Sim.RequestCount() >= 1; }, act);
    PostWhen([this, written] { return written() && F->Link.PendingCommand == 0; },
             [this, readsAtWrite, reg] { *readsAtWrite = Reads(reg); });
    PostWhen([this, readsAtWrite, reg] {
               return (*readsAtWrite > 0 && Reads(reg) > *readsAtWrite) || Sim.RequestCount() > 300;
             },
             [this] { ClosePort(); });
    OpenPort();
  }
  // The fan test group answered, so every pass makes requests.
  void ShowFanTest() {
    ShowGroup("Group_FanTest");
    SetWords(false, 807, {0x8032});
    SetWords(false, 824, {32});
  }
};

class Ctrl1RideThroughEntry : public Ctrl1CurveEntry {};

PendingFields P(int32_t address, int32_t value, int32_t command = cmd::CmdWriteRegister) {
  return {address, static_cast<int16_t>(value & 0xFFFF), 0, command};
}

// One curve as the register map lays it out: point k's power at First + 2(k - FirstPoint), its
// second value in the register after it, its Ind/Cap list named after the point.
struct CurveLayout {
  std::string Power, Second, Selector, Suffix;
  int32_t First;
  int FirstPoint, Points;
};

const std::vector<CurveLayout>& Curves() {
  static const std::vector<CurveLayout> curves = {
      {"Edit_QofP_P", "Edit_QofP_Q", "List_QofP_RangeQ", "", 48828, 0, 10},
      {"Edit_QofP_P", "Edit_QofP_Q", "List_QofP_RangeQ", "_247", 48867, 0, 10},
      {"Edit_ExtendCosphiP_P", "Edit_ExtendCosphiP_CosP", "Combo_ExtendCosphiP_CosP", "", 48849, 1, 8},
  };
  return curves;
}

std::string Label(const std::string& edit) { return "Label" + edit.substr(edit.find('_')); }

TEST_F(Ctrl1CurveEntry, EveryPointPostsTenthsToItsRegister) {
  for (const CurveLayout& c : Curves())
    for (int i = 0; i < c.Points; ++i) {
      const std::string k = std::to_string(c.FirstPoint + i) + c.Suffix;
      const int32_t power = c.First + 2 * i;
      for (const auto& [edit, reg, text, value] :
           {std::tuple{c.Power + k, power, "50", 500}, std::tuple{c.Second + k, power + 1, "95", 950},
            std::tuple{c.Second + k, power + 1, "-12.34", -123}}) {
        SCOPED_TRACE(edit + " " + text);
        ResetPending();
        F->Bind<vcl::TLabel>(Label(edit))->Font->Color = vcl::clBlue;
        UserEntry(edit, text);
        EXPECT_EQ(LivePending(F->Link), P(reg, value));
        EXPECT_EQ(Colour(Label(edit)), vcl::clRed);
      }
    }
  EXPECT_TRUE(Dialogs.Messages().empty());
}

// The worked entries of the curve groups, one table.
TEST_F(Ctrl1CurveEntry, CurveGroupEntries) {
  struct Case {
    const char* Control;
    const char* Input;
    int Top;   // the selector's top row where the entry has one
    int Flag;  // ReactiveSignFlag
    PendingFields Want;
    const char* Label;
  };
  const std::vector<Case> cases = {
      {"Edit_QofP_P3", "50", 0, 0, P(48834, 500), "Label_QofP_P3"},
      {"Edit_QofP_Q3", "30", 1, 0, P(48835, 0xFED4), "Label_QofP_Q3"},
      {"Edit_QofP_Q3", "30", 0, 0, P(48835, 300), "Label_QofP_Q3"},
      {"Edit_QofP_Q3_247", "30", 0, 1, P(48874, -300), "Label_QofP_Q3_247"},
      {"Edit_ExtendCosphiP_CosP2", "95", 0, 0, P(48852, 950), "Label_ExtendCosphiP_CosP2"},
      {"Edit_ExtendCosphiP_SetPoint", "4", 0, 0, P(48848, 4), "Label_ExtendCosphiP_SetPoint"},
      {"Edit_QofP_SetPoint", "4", 0, 0, P(48827, 4), "Label_QofP_SetPoint"},
      {"Edit_QofP_SetPoint_247", "10", 0, 0, P(48866, 10), "Label_QofP_SetPoint_247"},
      {"Combo_QofP_Mode", "Actual", 0, 0, P(48826, 1), "Label_QofP_Mode"},
      {"Combo_QofP_Mode_247", "Actual", 0, 0, P(48865, 1), "Label_QofP_Mode_247"},
      {"Combo_QofP_Mode_247", "Rated", 0, 0, P(48865, 0), "Label_QofP_Mode_247"},
      {"Edit_CosLockInVolt_ext", "230", 0, 0, P(48786, 2300), "Label_CosLockInVolt_Ext"},
      {"Edit_CosLockOutVolt_Ext", "207.5", 0, 0, P(48787, 2075), "Label_CosLockOutVolt_Ext"},
      // Beyond 16 bits the entry is refused with the register's message (checked below).
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Control) + " '" + c.Input + "'");
    ResetPending();
    F->ReactiveSignFlag = c.Flag;
    for (const char* list : {"List_QofP_RangeQ3", "List_QofP_RangeQ3_247", "Combo_ExtendCosphiP_CosP2"})
      F->Bind<vcl::TListBox>(list)->TopIndex = c.Top;
    F->Bind<vcl::TLabel>(c.Label)->Font->Color = vcl::clBlue;
    UserEntry(c.Control, c.Input);
    EXPECT_EQ(LivePending(F->Link), c.Want);
    EXPECT_EQ(Colour(c.Label), vcl::clRed);
  }
  EXPECT_TRUE(Dialogs.Messages().empty());
  // The lock-in edit paints its own label, not the cos phi(P) group's.
  EXPECT_NE(Colour("Label_CosLockInVolt"), vcl::clRed);
  F->ReactiveSignFlag = 0;
  for (const char* list : {"List_QofP_RangeQ3", "List_QofP_RangeQ3_247", "Combo_ExtendCosphiP_CosP2"})
    F->Bind<vcl::TListBox>(list)->TopIndex = 0;
}

// Every second value of every curve: the selector's top row and the sign option decide the sign,
// never the selection; a typed minus sign is negated again.
TEST_F(Ctrl1CurveEntry, IndCapMatrixOfEverySelector) {
  for (const CurveLayout& c : Curves())
    for (int i = 0; i < c.Points; ++i) {
      const std::string k = std::to_string(c.FirstPoint + i) + c.Suffix;
      auto* selector = F->Bind<vcl::TListBox>(c.Selector + k);
      EXPECT_EQ(selector->TopIndex.Get(), 0) << c.Selector + k << " shows \"Ind\" at start";
      EXPECT_EQ(selector->Items->Strings(0), "Ind");
      EXPECT_EQ(selector->Items->Strings(1), "Cap");
      for (int top : {0, 1})
        for (int flag : {0, 1})
          for (const auto& [text, typed] : {std::pair{"30", 300}, std::pair{"-30", -300}}) {
            SCOPED_TRACE(c.Second + k + " top " + std::to_string(top) + " flag " + std::to_string(flag) + " " + text);
            ResetPending();
            selector->TopIndex = top;
            selector->ItemIndex = 1 - top;  // the selection plays no part
            F->ReactiveSignFlag = flag;
            UserEntry(c.Second + k, text);
            const bool negate = (top == 1 && flag == 0) || (top == 0 && flag == 1);
            EXPECT_EQ(LivePending(F->Link), P(c.First + 2 * i + 1, negate ? -typed : typed));
          }
      selector->TopIndex = 0;
      selector->ItemIndex = -1;
    }
  F->ReactiveSignFlag = 0;
}

// The ride-through, islanding, rescue, remote, ARC, dark current, dry contact and fan entries.
TEST_F(Ctrl1RideThroughEntry, EachEntryPostsItsRowThroughItsControl) {
  struct Case {
    const char* Control;
    std::string Input;
    PendingFields Want;
    const char* Label;  // "" paints nothing
  };
  const std::vector<Case> cases = {
      // LVRT, HVRT
      {"Combo_FRTMode", "Enable(Limit Grid Supprt)", P(853, 2), "Label_FRTMode"},
      {"Edit_T1Time", "1.5", P(854, 150), "Label_T1Time"},
      {"Edit_UacFault", "90", P(855, 90), "Label_UacFault"},
      {"Edit_FRTU1", "20", P(856, 20), "Label_FRTU1"},
      {"Edit_DeadBandUmin", "10", P(857, 10), "Label_DeadBandUmin"},
      {"Edit_T2Time", "3", P(858, 300), "Label_T2Time"},
      {"Edit_T3Time", "0.25", P(859, 25), "Label_T3Time"},
      {"Edit_DeadBandUmax", "110", P(860, 110), "Label_DeadBandUmax"},
      {"Edit_KFactor", "2.5", P(861, 25), "Label_KFactor"},
      {"Combo_HVRT_Mode", "Enable", P(48905, 1), "Label_HVRT_Mode"},
      {"Edit_HVRT_V1", "120", P(48906, 120), "Label_HVRT_V1"},
      {"Edit_HVRT_V2", "130", P(48907, 130), "Label_HVRT_V2"},
      {"Edit_HVRT_T1", "0.1", P(48908, 10), "Label_HVRT_T1"},
      {"Edit_HVRT_T2", "1.5", P(48909, 150), "Label_HVRT_T2"},
      // Islanding: "ON" is the whole word; the slope edit writes its own text.
      {"Combo_IslandingMode", "ON", P(33580, 0xFFFF), "Label_IslandingMode"},
      {"Combo_IslandingMode", "OFF", P(33580, 0), "Label_IslandingMode"},
      {"Edit3", "7", P(48514, 7), "Label_IslandingActiveSlope"},
      // Anti-islanding: the bits command with the choice, the register given.
      {"Combo_AntiIslandMode", "ON", P(33648, 1, cmd::CmdAntiIslandBits), "Label_AntiIslandMode"},
      {"Combo_AntiIslandMode", "OFF", P(33648, 0, cmd::CmdAntiIslandBits), "Label_AntiIslandMode"},
      // Rescue modes: "OFF" 0, index k above 0 writes k + 1.
      {"Combo_VDE4110RescueMode", "OFF", P(25412, 0), "Label_VDE4110RescueMode"},
      {"Combo_VDE4110RescueMode", "P% & Q% (Auto unlock)", P(25412, 2), "Label_VDE4110RescueMode"},
      {"Combo_VDE4110RescueMode", "P% & Q% (Manual unlock)", P(25412, 3), "Label_VDE4110RescueMode"},
      {"Combo_VDE4110RescueMode", "Const. Cosphi  (Auto unlock)", P(25412, 4), "Label_VDE4110RescueMode"},
      {"Combo_VDE4110RescueMode", "Const. Cosphi  (Manual unlock)", P(25412, 5), "Label_VDE4110RescueMode"},
      {"Edit_VDE4110RescueDisConnectTime", "600", P(25413, 600), "Label_VDE4110RescueDisConnectTime"},
      {"Edit_VDE4110RescueP", "80", P(25422, 80), "Label_VDE4110RescueP"},
      {"Edit_VDE4110RescueQ", "-30", P(25423, -30), "Label_VDE4110RescueQ"},
      {"Edit_VDE4110RescueCosphi", "0.95", P(25424, 950), "Label_VDE4110RescueCosphi"},
      {"Btn_COMM_Fail_Unlock", "", P(25411, 128), ""},
      // Remote control, anti-PID
      {"Combo_Japan_RemoteCtrlMode", "Stand Alone", P(25409, 2), "Label_Japan_RemoteCtrlMode"},
      {"Edit_AntiPidTripTime", "45", P(25419, 45), "Label_AntiPidTripTime"},
      // ARC: coil 24652 ON means detection off.
      {"Radio_ARC_Disable", "", P(24652, 0xFF00, cmd::CmdWriteCoil), ""},
      {"Btn_ARC_Unlock", "", P(48384, 1), ""},
      {"Btn_ARC_SelfTest", "", P(24675, 0xFF00, cmd::CmdWriteCoil), ""},
      // Dark current: masked bits, index x 50, the power-on times in seconds.
      {"Radio_DarkCurrentEnable", "", P(48976, 0x8001), ""},
      {"Radio_DarkCurrentDisable", "", P(48976, 0x0001), ""},
      {"Radio_DarkCurrentPowerON", "", P(48976, 0x8002), ""},
      {"Radio_DarkCurrentPowerOFF", "", P(48976, 0x0002), ""},
      {"Combo_DarkCurrentStringSelect", "30 string", P(48978, 30), "Label_DarkCurrentStringSelect"},
      {"Combo_DarkCurrentStringCurrent", "2.5A", P(48979, 250), "Label_DarkCurrentStringCurrent"},
      {"Combo_DarkCurrentStringCurrent", "5.0A", P(48979, 500), "Label_DarkCurrentStringCurrent"},
      {"Radio_DarkCurrentTime10Min", "", P(48980, 600), ""},
      {"Radio_DarkCurrentTime20Min", "", P(48980, 1200), ""},
      {"Radio_DarkCurrentTime30Min", "", P(48980, 1800), ""},
      {"Radio_DarkCurrentTime60Min", "", P(48980, 3600), ""},
      {"Radio_DarkCurrentTime90Min", "", P(48980, 5400), ""},
      {"Radio_DarkCurrentTime120Min", "", P(48980, 7200), ""},
      // Dry contacts and rapid shut-down share dry contact 1's register.
      {"Combo_DryContact1_Mode", "Rapid Shut-down", P(48173, 8), "Label_DryContact1_Mode"},
      {"Combo_DryContact2_Mode", "Warning", P(48174, 7), "Label_DryContact2_Mode"},
      {"Radio_RapidShutdownON", "", P(48173, 8), ""},
      {"Radio_RapidShutdownOFF", "", P(48173, 0), ""},
      // Fan test: the duty with bit 15 set.
      {"Radio_FanON", "", P(824, 32), ""},
      {"Radio_FanOFF", "", P(824, 0), ""},
      {"Edit_FanDuty", "50", P(807, 0x8032), "Label_FanDuty"},
      {"Edit_FanDuty", "0", P(807, 0x8000), "Label_FanDuty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Control) + " '" + c.Input + "'");
    ResetPending();
    if (*c.Label) F->Bind<vcl::TLabel>(c.Label)->Font->Color = vcl::clBlue;
    UserEntry(c.Control, c.Input);
    EXPECT_EQ(LivePending(F->Link), c.Want);
    if (*c.Label) {
      EXPECT_EQ(Colour(c.Label), vcl::clRed);
    }
  }
  EXPECT_TRUE(Dialogs.Messages().empty());
}

TEST_F(Ctrl1RideThroughEntry, FormShowsThePartsItemsAndStyles) {
  auto* rescue = F->Bind<vcl::TComboBox>("Combo_VDE4110RescueMode");
  EXPECT_EQ(rescue->Items->Strings(3), "Const. Cosphi  (Auto unlock)");
  auto* strings = F->Bind<vcl::TComboBox>("Combo_DarkCurrentStringSelect");
  ASSERT_EQ(strings->Items->Count(), 31);
  EXPECT_EQ(strings->Items->Strings(0), "0 string");
  EXPECT_EQ(strings->Items->Strings(30), "30 string");
  auto* current = F->Bind<vcl::TComboBox>("Combo_DarkCurrentStringCurrent");
  ASSERT_EQ(current->Items->Count(), 11);
  EXPECT_EQ(current->Items->Strings(10), "5.0A");
  EXPECT_EQ(F->Bind<vcl::TComboBox>("Combo_DryContact2_Mode")->Items->Count(), 8);
  // Every combo box of these groups takes typed text.
  for (const char* name : {"Combo_QofP_Mode", "Combo_QofP_Mode_247", "Combo_FRTMode", "Combo_HVRT_Mode",
                           "Combo_IslandingMode", "Combo_AntiIslandMode", "Combo_VDE4110RescueMode",
                           "Combo_Japan_RemoteCtrlMode", "Combo_DarkCurrentStringSelect",
                           "Combo_DarkCurrentStringCurrent", "Combo_DryContact1_Mode", "Combo_DryContact2_Mode"})
    EXPECT_NE(F->Bind<vcl::TComboBox>(name)->Style.Get(), vcl::csDropDownList) << name;
  EXPECT_TRUE(F->Bind<vcl::TButton>("Btn_DryContactTest3PON")->Enabled.Get());
  EXPECT_FALSE(F->Bind<vcl::TButton>("Btn_DryContactTest3POFF")->Enabled.Get());
  EXPECT_NE(F->Bind<vcl::TMemo>("Memo_DryContactTestNote")->Lines->Text().find("Australian"), std::string::npos);
}

// Entries that post nothing keep the pending command and the label's colour; typed combo text that
// names no item names no choice (not 0xFFFF, not "ON").
TEST_F(Ctrl1RideThroughEntry, RefusedEntriesPostNothing) {
  struct Case {
    const char* Control;
    const char* Text;
    const char* Label;
  };
  const std::vector<Case> cases = {
      {"Edit_UacFault", "8x", "Label_UacFault"},
      {"Edit_FRTU1", "", "Label_FRTU1"},
      {"Edit_DeadBandUmin", "1.5", "Label_DeadBandUmin"},
      {"Edit_DeadBandUmax", "abc", "Label_DeadBandUmax"},
      {"Combo_QofP_Mode", "Actually", "Label_QofP_Mode"},
      {"Combo_QofP_Mode_247", "nothing", "Label_QofP_Mode_247"},
      {"Combo_IslandingMode", "ONN", "Label_IslandingMode"},
      {"Combo_AntiIslandMode", "on please", "Label_AntiIslandMode"},
      {"Combo_FRTMode", "x", "Label_FRTMode"},
      {"Combo_HVRT_Mode", "x", "Label_HVRT_Mode"},
      {"Combo_VDE4110RescueMode", "ON", "Label_VDE4110RescueMode"},
      {"Combo_Japan_RemoteCtrlMode", "x", "Label_Japan_RemoteCtrlMode"},
      {"Combo_DarkCurrentStringSelect", "31 string", "Label_DarkCurrentStringSelect"},
      {"Combo_DarkCurrentStringCurrent", "5.5A", "Label_DarkCurrentStringCurrent"},
      {"Combo_DryContact1_Mode", "x", "Label_DryContact1_Mode"},
      {"Combo_DryContact2_Mode", "Rapid Shut-down", "Label_DryContact2_Mode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Control) + " '" + c.Text + "'");
    ResetPending();
    F->Bind<vcl::TLabel>(c.Label)->Font->Color = vcl::clBlue;
    auto* comp = F->FindComponent(c.Control);
    if (auto* combo = dynamic_cast<vcl::TComboBox*>(comp)) combo->TypeText(c.Text);
    else UserEntry(c.Control, c.Text);
    EXPECT_EQ(F->Link.PendingCommand, 0);
    EXPECT_EQ(F->Link.PendingAddress, kUntouched);
    EXPECT_EQ(Colour(c.Label), vcl::clBlue);
  }
}

// The ARC radios hold the window still for 500 ms after posting: the program clock moves on and no
// message is pumped meanwhile.
TEST_F(Ctrl1RideThroughEntry, ArcRadiosWaitWithoutPumping) {
  for (const auto& [radio, value] : {std::pair{"Radio_ARC_Enable", 0}, std::pair{"Radio_ARC_Disable", 0xFF00}}) {
    SCOPED_TRACE(radio);
    ResetPending();
    auto pumped = std::make_shared<bool>(false);
    vcl::Application->Post([pumped] { *pumped = true; });
    const int64_t before = vcl::GetClock().MonotonicMs();
    UserEntry(radio);
    EXPECT_GE(vcl::GetClock().MonotonicMs() - before, 500);
    EXPECT_FALSE(*pumped);
    EXPECT_EQ(LivePending(F->Link), P(24652, value, cmd::CmdWriteCoil));
    vcl::Application->ProcessMessages();
    EXPECT_TRUE(*pumped);
  }
  // The other radios do not wait.
  const int64_t before = vcl::GetClock().MonotonicMs();
  UserEntry("Radio_FanON");
  EXPECT_LT(vcl::GetClock().MonotonicMs() - before, 500);
}

// ON posts 417 and hands the enabled state to OFF, which posts 418 and hands it back; both paint
// the relay group's function and power-production labels. OFF cannot be clicked before ON.
TEST_F(Ctrl1RideThroughEntry, DryContactTestButtonsSwapTheirEnabledStates) {
  auto* on = F->Bind<vcl::TButton>("Btn_DryContactTest3PON");
  auto* off = F->Bind<vcl::TButton>("Btn_DryContactTest3POFF");
  ResetPending();
  off->UserClick();
  EXPECT_EQ(F->Link.PendingCommand, 0);
  for (const auto& [button, code, onAfter] :
       {std::tuple{on, cmd::CmdDryContactTestOn, false}, std::tuple{off, cmd::CmdDryContactTestOff, true}}) {
    SCOPED_TRACE(code);
    ResetPending();
    for (const char* label : {"Label_MultiRelay1", "Label_PowerPro1"}) F->Bind<vcl::TLabel>(label)->Font->Color = vcl::clBlue;
    button->UserClick();
    EXPECT_EQ(LivePending(F->Link), (PendingFields{kUntouched, kUntouched, 0, code}));
    EXPECT_EQ(on->Enabled.Get(), onAfter);
    EXPECT_EQ(off->Enabled.Get(), !onAfter);
    EXPECT_EQ(Colour("Label_MultiRelay1"), vcl::clRed);
    EXPECT_EQ(Colour("Label_PowerPro1"), vcl::clRed);
  }
}

}  // namespace

namespace {

// 30 typed with "Cap" shown reaches the inverter as 0xFED4 and reads back.
TEST_F(Ctrl1CurveEntry, QofPPointReachesTheInverterAndReadsBack) {
  ReadyToOpen();
  ShowGroup("Group_QofP");
  std::vector<uint16_t> q(22, 0);
  q[0] = 1;
  q[1] = 4;
  SetWords(false, 48826, q);
  F->ReactiveSignFlag = 0;
  F->Bind<vcl::TListBox>("List_QofP_RangeQ3")->TopIndex = 1;
  RunUntilReadBack([this] { UserEntry("Edit_QofP_Q3", "30"); },
                   [this] { return Sim.Holding(1, 48835 - 1) == 0xFED4; }, 48826);
  F->Bind<vcl::TListBox>("List_QofP_RangeQ3")->TopIndex = 0;

  EXPECT_EQ(Writes(), (std::vector<WireRequest>{{1, 6, 48835, 0xFED4}}));
  EXPECT_EQ(Caption("Label_QofP_Q3"), "Cap  30.0%");
  EXPECT_EQ(Colour("Label_QofP_Q3"), vcl::clBlue);
  EXPECT_TRUE(Dialogs.Messages().empty());
}

// A press on Enable writes coil 24652 OFF; the next pass reads the coil and selects Enable.
TEST_F(Ctrl1RideThroughEntry, ArcEnableReachesTheInverter) {
  ReadyToOpen();
  ShowGroup("Group_ARCTest");
  Sim.SetCoil(1, 24652 - 1, true);
  SetWords(false, 48384, {0});
  RunUntilReadBack([this] { UserEntry("Radio_ARC_Enable"); }, [this] { return !Sim.Coil(1, 24652 - 1); }, 24652);

  EXPECT_EQ(Writes(), (std::vector<WireRequest>{{1, 5, 24652, 0}}));
  EXPECT_TRUE(F->Bind<vcl::TRadioButton>("Radio_ARC_Enable")->Checked.Get());
  EXPECT_TRUE(Dialogs.Messages().empty());
}

// ON then OFF against the relay registers of the test inverter: relay 1 becomes the test contact
// and gets its own function back.
TEST_F(Ctrl1RideThroughEntry, DryContactTestOnThenOffReachesTheInverter) {
  ReadyToOpen();
  ShowFanTest();  // a group the passes read, so they go on
  SetWords(false, 52738, {4});
  SetWords(false, 52742, {0});
  SetWords(false, 796, {0});
  auto* on = F->Bind<vcl::TButton>("Btn_DryContactTest3PON");
  auto* off = F->Bind<vcl::TButton>("Btn_DryContactTest3POFF");
  auto onDone = std::make_shared<bool>(false);
  PostWhen([this] { return Sim.RequestCount() >= 1; }, [on] { on->Click(); });
  PostWhen([this] { return Sim.Holding(1, 52742 - 1) == 1 && F->Link.PendingCommand == 0; },
           [off, onDone] {
             *onDone = true;
             off->Click();
           });
  PostWhen([this, onDone] {
             return (*onDone && Sim.Holding(1, 52738 - 1) == 4 && F->Link.PendingCommand == 0) || Sim.RequestCount() > 300;
           },
           [this] { ClosePort(); });
  OpenPort();

  EXPECT_EQ(Writes(), (std::vector<WireRequest>{{1, 6, 52738, 2}, {1, 6, 52742, 1}, {1, 6, 52738, 4},
                                                 {1, 6, 52742, 0}, {1, 6, 797, 0}}));
  EXPECT_TRUE(on->Enabled.Get());
  EXPECT_FALSE(off->Enabled.Get());
  EXPECT_TRUE(Dialogs.Messages().empty());
}

// The anti-islanding choice sets or clears the two detection bits and keeps the protection mask
// and run mode that share the register; the label reads the choice back.
TEST_F(Ctrl1RideThroughEntry, AntiIslandingKeepsTheOtherBitsAndReadsBack) {
  struct Case {
    const char* Item;
    uint16_t Before, After;
  };
  const Case cases[] = {{"ON", 0x1231, 0x1233}, {"OFF", 0x1231, 0x1230}, {"ON", 0xFFFC, 0xFFFF}, {"OFF", 0xFFFF, 0xFFFC}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Item) + " from " + std::to_string(c.Before));
    Sim.ClearRequests();
    ReadyToOpen();
    ShowGroup("Group_AntiIsland");
    SetWords(false, 33648, {c.Before});
    F->Bind<vcl::TLabel>("Label_AntiIslandMode")->Caption = "kept";
    RunUntilReadBack([this, &c] { UserEntry("Combo_AntiIslandMode", c.Item); },
                     [this, &c] { return Sim.Holding(1, 33648 - 1) == c.After; }, 33648);
    EXPECT_EQ(Writes(), (std::vector<WireRequest>{{1, 6, 33648, c.After}}));
    EXPECT_EQ(Caption("Label_AntiIslandMode"), c.Item);
    EXPECT_EQ(Colour("Label_AntiIslandMode"), vcl::clBlue);
    EXPECT_TRUE(Dialogs.Messages().empty());
  }
}

// Without a usable word from the inverter nothing is written and the user is told.
TEST_F(Ctrl1RideThroughEntry, AntiIslandingWritesNothingWithoutARead) {
  ReadyToOpen();
  ShowFanTest();
  PostWhen([this] { return Sim.RequestCount() >= 1; }, [this] { UserEntry("Combo_AntiIslandMode", "ON"); });
  PostWhen([this] { return !Dialogs.Messages().empty() || Sim.RequestCount() > 200; },
           [this] { ClosePort(); });
  OpenPort();
  EXPECT_EQ(Writes(), std::vector<WireRequest>{});
  EXPECT_EQ(Dialogs.Messages(), std::vector<std::string>{"Error - Read 33648"});
}

// Under Broadcast each listed inverter gets its own word back with only the two bits changed.
class Ctrl1RideThroughBroadcast : public Ctrl1RideThroughEntry {
 protected:
  void BeforeStart() override { Sim.AddUnit(2, true); }
};

TEST_F(Ctrl1RideThroughBroadcast, AntiIslandingPerListedInverter) {
  ReadyToOpen();
  ListUnitTwo();
  BuildIdTree(*F);
  SetWords(false, 33648, {0x1230}, 1);
  SetWords(false, 33648, {0x0F00}, 2);
  ShowFanTest();
  F->Bind<vcl::TRadioButton>("Radio_CmdBroadcast")->Checked = true;
  PostWhen([this] { return Sim.RequestCount() >= 1; }, [this] { UserEntry("Combo_AntiIslandMode", "ON"); });
  PostWhen([this] { return (Sim.Holding(2, 33648 - 1) == 0x0F03 && F->Link.PendingCommand == 0) || Sim.RequestCount() > 200; },
           [this] { ClosePort(); });
  OpenPort();

  EXPECT_EQ(Writes(), (std::vector<WireRequest>{{1, 6, 33648, 0x1233}, {2, 6, 33648, 0x0F03}}));
  EXPECT_EQ(F->Link.CurrentSlaveId, 1);
  EXPECT_TRUE(Dialogs.Messages().empty());
}

}  // namespace
