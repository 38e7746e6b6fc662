// The Config level 1 page's entries on the window loaded from the form files: each handler of the
// page is bound once, each entry posts what its row says through its own control, and entries made
// while the page polls reach the test inverter at the end of a pass and read back blue.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "common/InstallationSettings.h"
#include "entry/BindingPages.h"
#include "entry/CommandCodes.h"
#include "entry/EntryBindings.h"
#include "entry/Executor.h"
#include "EntryTestSupport.h"
#include "PendingPrint.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

namespace {

using polltest::PostWhen;
using polltest::WireRequest;

// The page's handlers as the form files name them.
const std::vector<std::string> kConfig1Handlers = {
    "Edit_UHighOFFKeyDown", "Edit_UHighOFFTimeKeyDown", "Edit_UHighONKeyDown", "Edit_ULowOFFKeyDown",
    "Edit_ULowOFFTimeKeyDown", "Edit_ULowONKeyDown", "Edit_UHighOFFSlowKeyDown", "Edit_UHighOFFSlowTimeKeyDown",
    "Edit_UHighONSlowKeyDown", "Edit_ULowOFFSlowKeyDown", "Edit_ULowOFFSlowTimeKeyDown", "Edit_ULowONSlowKeyDown",
    "Edit_UHighOFFSlow2KeyDown", "Edit_UHighOFFSlowTime2KeyDown", "Edit_UHighONSlow2KeyDown",
    "Edit_ULowOFFSlow2KeyDown", "Edit_ULowOFFSlowTime2KeyDown", "Edit_ULowONSlow2KeyDown",
    "Edit_FHighOFFKeyDown", "Edit_FHighOFFTimeKeyDown", "Edit_FHighONKeyDown", "Edit_FLowOFFKeyDown",
    "Edit_FLowOFFTimeKeyDown", "Edit_FLowONKeyDown", "Edit_FHighOFFSlowKeyDown", "Edit_FHighOFFSlowTimeKeyDown",
    "Edit_FHighONSlowKeyDown", "Edit_FLowOFFSlowKeyDown", "Edit_FLowOFFSlowTimeKeyDown", "Edit_FLowONSlowKeyDown",
    "Edit_UHighOff2KeyDown", "Edit_UHighOffTime2KeyDown", "Edit_UHighOn2KeyDown", "Edit_PuStartVoltKeyDown",
    "Edit_PuStopVoltKeyDown", "Combo_CountryChange", "Edit_ReclosureSetKeyDown", "Combo_LanguageSelectChange",
    "Edit_InverterIDKeyDown", "Combo_BaudrateChange", "Btn_RefreshLogicIDClick",
    "Radio_CommProtectionONMouseDown", "Radio_CommProtectionOFFMouseDown", "Edit_CommProDisTimeKeyDown",
    "Radio_3P4WMouseDown", "Radio_3P3WMouseDown", "Combo_EPO1_ModeChange", "Combo_EPO2_ModeChange",
    "Radio_NightModeONMouseDown", "Radio_NightModeOFFMouseDown", "Btn_ClearLogClick",
    "Combo_MaxApparentPowerN270KQChange", "Combo_AcCoupling_DcModeChange", "Combo_AcCoupling_C87152TestModeChange",
    "Combo_AcCoupling_ReleasePermanentFaultChange", "Combo_JapanPowerRatingChange", "Combo_ExtCommProtectModeChange",
    "Btn_WifiResetClick", "Btn_WifiReturnDefaultClick", "Btn_WifiEnabledClick", "Combo_StringNumSetChange",
    "Edit_PVArray_TripTimeKeyDown", "Btn_Wiring_T44G390Click",
};

TEST(Config1Rows, EachHandlerOfThePageHasExactlyOneRow) {
  ASSERT_EQ(kConfig1Handlers.size(), 63u);  // the list itself has no slip
  std::vector<EntryRow> rows;
  AddConfig1Rows(rows);
  std::vector<std::string> got;
  for (const EntryRow& r : rows) got.push_back(r.Handler);
  std::vector<std::string> want = kConfig1Handlers;
  want.push_back("Image_StringSwitchClick");  // the string pictures of the wiring panel
  std::sort(got.begin(), got.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(got, want);
  // Only the irregular handlers compute their own value.
  std::vector<std::string> custom;
  for (const EntryRow& r : rows)
    if (r.Rule == ValueRule::Custom) custom.push_back(r.Handler);
  EXPECT_EQ(custom, (std::vector<std::string>{"Edit_ReclosureSetKeyDown", "Combo_StringNumSetChange",
                                              "Image_StringSwitchClick"}));
}

class Config1Entry : public entrytest::EntryWindowTest {
 protected:
  // Two countries as the landed lists leave them: names in the combo box, their logic codes beside.
  void GiveCountries() {
    auto* combo = F->Bind<vcl::TComboBox>("Combo_Country");
    combo->Items->Clear();
    const std::vector<std::pair<std::string, int32_t>> countries = {{"Austria", 7}, {"Germany", 28}};
    for (size_t k = 0; k < countries.size(); ++k) {
      combo->Items->Add(countries[k].first);
      F->LogicCountryNames[k] = countries[k].first;
      F->LogicCountryCodes[k] = countries[k].second;
    }
  }
  // The divisors of the string total, as the string panel lists them.
  void GiveStrings(int32_t total) {
    F->StringTotal = total;
    auto* combo = F->Bind<vcl::TComboBox>("Combo_StringNumSet");
    combo->Items->Clear();
    for (int d = 1; d <= total; ++d)
      if (total % d == 0) combo->Items->Add(std::to_string(d));
  }
};

PendingFields P(int32_t address, int32_t value, int32_t command = cmd::CmdWriteRegister) {
  return {address, static_cast<int16_t>(value & 0xFFFF), 0, command};
}

TEST_F(Config1Entry, EachEntryPostsItsRowThroughItsControl) {
  struct Case {
    const char* Control;
    std::string Input;  // typed text, item text, or "" for a click
    PendingFields Want;
    const char* Label;  // turns red; "" none
  };
  const std::vector<Case> cases = {
      // Voltage and frequency limits, scaled; the slow frequency stages clamped after scaling.
      {"Edit_UHighOFF", "253", P(33552, 2530), "Label_UHighOFF"},
      {"Edit_ULowOFFSlowTime2", "1.5", P(48180, 150), "Label_ULowOFFSlowTime2"},
      {"Edit_UHighONSlow2", "250", P(48178, 2500), "Label_UHighONSlow2"},
      {"Edit_FHighOFF", "50.5", P(33568, 5050), "Label_FHighOFF"},
      {"Edit_FHighOFFSlow", "70", P(33610, 6500), "Label_FHighOFFSlow"},
      {"Edit_FHighONSlow", "64", P(33612, 6400), "Label_FHighONSlow"},
      {"Edit_FLowONSlow", "40", P(33615, 4500), "Label_FLowONSlow"},
      {"Edit_FLowOFFSlow", "47", P(33613, 4700), "Label_FLowOFFSlow"},
      {"Edit_FHighOFFSlowTime", "700", P(33611, 60000), "Label_FHighOFFSlowTime"},
      {"Edit_FLowOFFSlowTime", "650", P(33614, 60000), "Label_FLowOFFSlowTime"},
      {"Edit_UHighOffTime2", "2", P(33565, 200), "Label_UHighOffTime2"},
      {"Edit_PuStopVolt", "250.5", P(48551, 2505), "Label_PuStopVolt"},
      // Country group.
      {"Combo_Country", "Germany", {kUntouched, 1, 0, cmd::CmdSetCountry}, "Label_Country"},
      {"Edit_ReclosureSet", "300", P(48154, 30000), "Label_ReclosureSet"},
      {"Edit_ReclosureSet", "301", P(48153, 301), "Label_ReclosureSet"},
      {"Edit_ReclosureSet", "0", P(48154, 0), "Label_ReclosureSet"},
      {"Combo_LanguageSelect", "Nederlands", P(48162, 5), "Label_LanguageSelect"},
      {"Edit_InverterID", "7", P(48163, 7), "Label_InverterID"},
      {"Combo_Baudrate", "9600", P(33821, 2), "Label_Baudrate"},
      {"Combo_Baudrate", "38400", P(33821, 4), "Label_Baudrate"},
      {"Button3", "", {kUntouched, kUntouched, 0, cmd::CmdRefreshLogicId}, ""},
      // Communication protection, terminal, EPO, night mode, clear log.
      {"Radio_CommProtectionON", "", P(25412, 1), ""},
      {"Radio_CommProtectionOFF", "", P(25412, 0), ""},
      {"Edit_CommProDisTime", "30", P(25413, 30), "Label_CommProDisTime"},
      {"Radio_3P4W", "", P(24649, 0, cmd::CmdWriteCoil), ""},
      {"Radio_3P3W", "", P(24649, 0xFF00, cmd::CmdWriteCoil), ""},
      {"Combo_EPO2_Mode", "Normal Open", P(33604, 1), "Label_EPO2_Mode"},
      {"Radio_NightModeON", "", P(48158, 0x8040), ""},
      {"Radio_NightModeOFF", "", P(48158, 0x0040), ""},
      {"Btn_ClearLog", "", P(24624, 0xFF00, cmd::CmdWriteCoil), ""},
      // Ratings and the AC-coupling test.
      {"Combo_MaxApparentPowerN270KQ", "125KW/125KVA/120.0A", {kUntouched, 2, 0, cmd::CmdMaxApparentPower},
       "Label_MaxApparentPowerN270KQ"},
      {"Combo_AcCoupling_DcMode", "ON", P(24594, 0, cmd::CmdWriteCoil), "Label_AcCoupling_DcMode"},
      {"Combo_AcCoupling_DcMode", "OFF", P(24594, 0xFF00, cmd::CmdWriteCoil), "Label_AcCoupling_DcMode"},
      {"Combo_AcCoupling_C87152TestMode", "ON", {kUntouched, 1, 0, cmd::CmdAcCouplingTestMode},
       "Label_AcCoupling_C87152TestMode"},
      {"Combo_AcCoupling_ReleasePermanentFault", "ON", {kUntouched, 1, 0, cmd::CmdReleasePermanentFault},
       "Label_AcCoupling_ReleasePermanentFault"},
      {"Combo_JapanPowerRating", "VK5.1J_AC", P(33597, 30210), "Label_JapanPowerRating"},
      {"Combo_JapanPowerRating", "VK10.2JAC", P(33597, 45220), "Label_JapanPowerRating"},
      {"Combo_ExtCommProtectMode", "ON", P(25412, 1), "Label_ExtCommProtectMode"},
      // WiFi, string number (total 12), wiring.
      {"Btn_WifiReset", "", P(60753, 6), ""},
      {"Btn_WifiReturnDefault", "", P(60753, 25), ""},
      {"Btn_WifiEnabled", "", {kUntouched, kUntouched, 0, cmd::CmdWifiToggle}, ""},
      {"Combo_StringNumSet", "12", P(822, 0), "Label_StringNumSet"},
      {"Combo_StringNumSet", "6", P(822, 2), "Label_StringNumSet"},
      {"Combo_StringNumSet", "4", P(822, 3), "Label_StringNumSet"},
      {"Combo_StringNumSet", "1", P(822, 12), "Label_StringNumSet"},
      {"Edit_PVArray_TripTime", "15", P(48948, 15), "Label_PVArray_TripTime"},
      {"Btn_Wiring_T44G390", "", {kUntouched, kUntouched, 0, cmd::CmdWiringT44G390}, ""},
  };
  GiveCountries();
  GiveStrings(12);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Control) + " " + c.Input);
    F->Link.PendingAddress = kUntouched;
    F->Link.PendingValue = kUntouched;
    F->Link.PendingValue2 = 0;
    F->Link.PendingCommand = 0;
    if (*c.Label) F->Bind<vcl::TLabel>(c.Label)->Font->Color = vcl::clBlue;
    UserEntry(c.Control, c.Input);
    EXPECT_EQ(LivePending(F->Link), c.Want);
    if (*c.Label) { EXPECT_EQ(Colour(c.Label), vcl::clRed); }
  }
  EXPECT_TRUE(Dialogs.Messages().empty());
}

// Text that is no number, or whose scaled value does not fit a register, posts nothing and says so;
// the label keeps its colour. A string number with no total to divide posts nothing.
TEST_F(Config1Entry, RefusedEntriesPostNothing) {
  struct Case {
    const char* Control;
    const char* Text;
    const char* Label;
    bool Message;
  };
  const std::vector<Case> cases = {
      {"Edit_FHighOFF", "700", "Label_FHighOFF", true},         // 70000 is beyond 16 bits
      {"Edit_UHighOFF", "abc", "Label_UHighOFF", true},
      {"Edit_ReclosureSet", "70000", "Label_ReclosureSet", true},
      {"Edit_ReclosureSet", "", "Label_ReclosureSet", true},
      {"Edit_InverterID", "1e9", "Label_InverterID", true},
      {"Edit_PVArray_TripTime", "-40000", "Label_PVArray_TripTime", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Control) + " " + c.Text);
    Dialogs.ClearRecords();
    F->Link.PendingCommand = 0;
    F->Bind<vcl::TLabel>(c.Label)->Font->Color = vcl::clBlue;
    UserEntry(c.Control, c.Text);
    EXPECT_EQ(F->Link.PendingCommand, 0);
    EXPECT_EQ(Colour(c.Label), vcl::clBlue);
    EXPECT_EQ(Dialogs.Messages().empty(), !c.Message);
  }
  // The combo box as it stands before the first total is known: an item "0" would divide by zero.
  F->StringTotal = 0;
  auto* strings = F->Bind<vcl::TComboBox>("Combo_StringNumSet");
  strings->Items->Clear();
  strings->Items->Add("0");
  F->Link.PendingCommand = 0;
  strings->SelectItem(0);
  EXPECT_EQ(F->Link.PendingCommand, 0);
}

TEST_F(Config1Entry, PanelsHoldTheEntryControlsAsDesigned) {
  struct Case {
    const char* Name;
    const char* Hint;  // shown when given
    bool Visible;
  };
  const std::vector<Case> cases = {
      {"Edit_UHighOff2", "Max: 276V", true},   {"Edit_UHighOffTime2", "Max: 5 sec", true},
      {"Edit_UHighOn2", "Max: 276V", true},    {"Edit_PuStartVolt", "Max: 276V", true},
      {"Edit_PuStopVolt", "Max: 276V", true},
      {"Combo_Country",
       "When changing country setting, previously made settings will automatically return to default values.", true},
      {"Edit_UHighOFF", "", true},             {"Edit_UHighOFFSlow2", "", true},
      {"Button3", "", false},                  {"Btn_ClearLog", "", false},
      {"Btn_Wiring_T44G390", "", true},        {"Edit_PVArray_TripTime", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto* control = dynamic_cast<vcl::TControl*>(F->FindComponent(c.Name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Visible.Get(), c.Visible);
    EXPECT_EQ(control->Hint.Get(), std::string(c.Hint));
    EXPECT_EQ(control->ShowHint.Get(), *c.Hint != 0);
  }
  // The second stage's high side sits in its box inside the voltage panel.
  EXPECT_EQ(F->Bind<vcl::TEdit>("Edit_UHighOFFSlow2")->Parent.Get(), F->FindComponent("GroupBox39"));
  EXPECT_EQ(F->Bind<vcl::TButton>("Btn_Wiring_T44G390")->Caption.Get(), "T44G_390");
  EXPECT_EQ(F->Bind<vcl::TButton>("Button3")->Caption.Get(), "Refresh");
  EXPECT_EQ(F->Bind<vcl::TButton>("Btn_ClearLog")->Caption.Get(), "Clear Log");
}

// Entries made one after another while the voltage and frequency panels poll: each is written at
// the end of its pass, and the limits read back in the next passes come back blue.
TEST_F(Config1Entry, EntriesReachTheInverterWhilePolling) {
  ReadyToOpen();
  ShowGroup("Group_UacProtection");
  ShowGroup("Group_FreqProtection");
  GiveCountries();
  GiveStrings(12);
  // The inverter takes writes only to the registers it has.
  SetWords(false, 33552, {2400, 10, 2500, 1950, 20, 2000, 2700, 500, 2650, 1840, 300, 1800});
  SetWords(false, 48176, {2600, 100, 2550, 1900, 200, 1950});
  SetWords(false, 33568, {5150, 20, 5050, 4750, 16, 4950});
  SetWords(false, 33610, {5200, 500, 5100, 4700, 300, 4800});
  for (int reg : {48161, 33821, 822, 48158}) SetWords(false, reg, {0});
  Sim.SetCoil(1, 24693 - 1, true);

  struct Step {
    const char* Control;
    std::string Input;
    int Register;  // lands when the inverter holds Value here
    uint16_t Value;
  };
  static const std::vector<Step> steps = {
      {"Edit_UHighOFF", "253", 33552, 2530},       {"Edit_FHighOFFSlow", "70", 33610, 6500},
      {"Combo_Country", "Germany", 48161, 28},     {"Combo_Baudrate", "38400", 33821, 4},
      {"Combo_StringNumSet", "6", 822, 2},         {"Radio_NightModeON", "", 48158, 0x8040},
  };
  // The posts below may outlive a failed run, so they share their state by value.
  auto landed = [this](const Step& s) {
    return Sim.Holding(1, s.Register - 1) == s.Value && F->Link.PendingCommand == 0;
  };
  auto reads = [this](int reg) {
    int n = 0;
    for (const WireRequest& r : Wire()) n += r.Function == 3 && r.Register == reg;
    return n;
  };
  auto readsAtEnd = std::make_shared<std::pair<int, int>>(0, 0);
  auto close = [this] { ClosePort(); };
  PostWhen([this] { return Sim.RequestCount() >= 1; }, [this] { UserEntry(steps[0].Control, steps[0].Input); });
  for (size_t i = 1; i < steps.size(); ++i)
    PostWhen([landed, i] { return landed(steps[i - 1]); }, [this, i] { UserEntry(steps[i].Control, steps[i].Input); });
  PostWhen([landed] { return landed(steps.back()); }, [reads, readsAtEnd] {
    *readsAtEnd = {reads(33552), reads(33610)};
  });
  // One more read of both panels after the last write, then the close button; a run that stalls
  // is closed after many passes and fails below.
  PostWhen([reads, readsAtEnd] {
    return (readsAtEnd->first > 0 && reads(33552) > readsAtEnd->first && reads(33610) > readsAtEnd->second) ||
           reads(33552) > 60;
  }, close);
  OpenPort();

  const std::vector<sim::RequestRecord> records = Sim.Requests();
  const std::vector<WireRequest> wire = Wire();
  std::vector<WireRequest> writes;
  std::vector<size_t> at;
  for (size_t i = 0; i < wire.size(); ++i)
    if (wire[i].Function == 5 || wire[i].Function == 6) {
      writes.push_back(wire[i]);
      at.push_back(i);
    }
  EXPECT_EQ(writes, (std::vector<WireRequest>{{1, 6, 33552, 2530},
                                              {1, 6, 33610, 6500},
                                              {1, 6, 48161, 28},
                                              {1, 6, 33821, 4},
                                              {1, 6, 822, 2},
                                              {1, 5, 24693, 0},
                                              {1, 6, 48158, 0x8040}}));
  // The string number is applied by its coil after the executor's pause.
  ASSERT_EQ(at.size(), 7u);
  EXPECT_GE(records[at[5]].TimeMs - records[at[4]].TimeMs, 250);
  EXPECT_EQ(F->Bind<vcl::TLabel>("Label_UHighOFF")->Caption.Get(), "253.0 V");
  EXPECT_EQ(Colour("Label_UHighOFF"), vcl::clBlue);
  EXPECT_EQ(F->Bind<vcl::TLabel>("Label_FHighOFFSlow")->Caption.Get(), "65.00 Hz");
  EXPECT_EQ(Colour("Label_FHighOFFSlow"), vcl::clBlue);
  EXPECT_EQ(F->Link.PendingCommand, 0);
  EXPECT_TRUE(Dialogs.Messages().empty());
}

// Under Broadcast a row's write goes to every listed inverter; the poll stays on the current one.
class Config1EntryBroadcast : public Config1Entry {
 protected:
  void BeforeStart() override { Sim.AddUnit(2, true); }
};

TEST_F(Config1EntryBroadcast, OneWritePerListedInverter) {
  ReadyToOpen();
  ListUnitTwo();
  BuildIdTree(*F);
  ShowGroup("Group_UacProtection");
  for (uint8_t unit : {1, 2}) SetWords(false, 33552, {2400}, unit);
  F->Bind<vcl::TRadioButton>("Radio_CmdBroadcast")->Checked = true;
  PostWhen([this] { return Sim.RequestCount() >= 1; }, [this] { UserEntry("Edit_UHighOFF", "253"); });
  PostWhen([this] {
    return (Sim.Holding(2, 33552 - 1) == 2530 && F->Link.PendingCommand == 0) || Sim.RequestCount() > 200;
  },
           [this] { ClosePort(); });
  OpenPort();

  std::vector<WireRequest> writes;
  for (const WireRequest& r : Wire())
    if (r.Function == 6) writes.push_back(r);
  EXPECT_EQ(writes, (std::vector<WireRequest>{{1, 6, 33552, 2530}, {2, 6, 33552, 2530}}));
  EXPECT_EQ(Sim.Holding(1, 33552 - 1), 2530);
  EXPECT_EQ(F->Link.CurrentSlaveId, 1);
}

}  // namespace
