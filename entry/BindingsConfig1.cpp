// Entry bindings of the Config level 1 page: voltage and frequency protection, country, language,
// ID and baud rate, communication protection, AC terminal, EPO, night mode, AC-coupling test,
// WiFi, string number and PV-array wiring.
#include <string>

#include "entry/BindingPages.h"

#include "entry/CommandCodes.h"
#include "common/MainState.h"
#include "vcl/Classes.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

// A string picture posts its string, numbered from 0 by the pictures' Tags from 101; the executor
// finds the register from it, so the pending address stays as it was.
std::optional<EntryValue> ClickedString(WindowContext&, vcl::TObject* sender) {
  const auto* picture = dynamic_cast<vcl::TComponent*>(sender);
  if (!picture) return std::nullopt;
  return EntryValue{.Value = picture->Tag - 101};
}

// The reclosure time has two registers: up to 300 s it goes in hundredths to one, a longer time in
// whole seconds to the other.
constexpr int32_t kReclosureHundredths = 48154;
constexpr int32_t kReclosureSeconds = 48153;
constexpr int32_t kReclosureFineMax = 300;

std::optional<EntryValue> ReclosureSplit(WindowContext& ctx, vcl::TObject*) {
  auto* edit = dynamic_cast<vcl::TEdit*>(ctx.Form.FindComponent("Edit_ReclosureSet"));
  if (!edit) return std::nullopt;
  // Both registers are shown unsigned: a negative time would be written as a long one.
  const std::optional<int32_t> v = TypedInt(edit->Text, false);
  if (!v) return std::nullopt;
  if (*v <= kReclosureFineMax) return EntryValue{.Value = (*v * 100) & 0xFFFF, .Register = kReclosureHundredths};
  return EntryValue{.Value = *v, .Register = kReclosureSeconds};
}

// The combo box lists the divisors of the string total; the inverter keeps the total divided by the
// chosen number, with 0 standing for 1. Text that is not a positive number posts nothing (a zero
// would divide by zero).
std::optional<EntryValue> StringDivision(WindowContext& ctx, vcl::TObject*) {
  auto* combo = dynamic_cast<vcl::TComboBox*>(ctx.Form.FindComponent("Combo_StringNumSet"));
  if (!combo) return std::nullopt;
  const std::string text = combo->Text;
  int32_t n = 0;
  if (text.empty() || text.size() > 6) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n <= 0) return std::nullopt;
  int32_t value = ctx.State.StringTotal / n;
  if (value == 1) value = 0;
  return EntryValue{.Value = value};
}

void AddUacProtection(std::vector<EntryRow>& rows) {
  // Volts x10, times x100; the last six are the second slow stage.
  const auto volts = [&](const char* name, int32_t reg) { rows.push_back(EnterRow(name, ValueRule::Real, reg, 10)); };
  const auto time = [&](const char* name, int32_t reg) { rows.push_back(EnterRow(name, ValueRule::Real, reg, 100)); };
  volts("Edit_UHighOFF", 33552);
  time("Edit_UHighOFFTime", 33553);
  volts("Edit_UHighON", 33554);
  volts("Edit_ULowOFF", 33555);
  time("Edit_ULowOFFTime", 33556);
  volts("Edit_ULowON", 33557);
  volts("Edit_UHighOFFSlow", 33558);
  time("Edit_UHighOFFSlowTime", 33559);
  volts("Edit_UHighONSlow", 33560);
  volts("Edit_ULowOFFSlow", 33561);
  time("Edit_ULowOFFSlowTime", 33562);
  volts("Edit_ULowONSlow", 33563);
  volts("Edit_UHighOFFSlow2", 48176);
  time("Edit_UHighOFFSlowTime2", 48177);
  volts("Edit_UHighONSlow2", 48178);
  volts("Edit_ULowOFFSlow2", 48179);
  time("Edit_ULowOFFSlowTime2", 48180);
  volts("Edit_ULowONSlow2", 48181);
}

void AddFreqProtection(std::vector<EntryRow>& rows) {
  // The slow stages are clamped to 45.00 .. 65.00 Hz and 600.00 s after scaling.
  constexpr int32_t kMaxHz = 6500, kMinHz = 4500, kMaxTime = 60000;
  const auto f = [&](const char* name, int32_t reg) { rows.push_back(EnterRow(name, ValueRule::Real, reg, 100)); };
  f("Edit_FHighOFF", 33568);
  f("Edit_FHighOFFTime", 33569);
  f("Edit_FHighON", 33570);
  f("Edit_FLowOFF", 33571);
  f("Edit_FLowOFFTime", 33572);
  f("Edit_FLowON", 33573);
  rows.push_back(EnterRow("Edit_FHighOFFSlow", ValueRule::Real, 33610, 100).Clamped(std::nullopt, kMaxHz));
  rows.push_back(EnterRow("Edit_FHighOFFSlowTime", ValueRule::Real, 33611, 100).Clamped(std::nullopt, kMaxTime));
  rows.push_back(EnterRow("Edit_FHighONSlow", ValueRule::Real, 33612, 100).Clamped(std::nullopt, kMaxHz));
  rows.push_back(EnterRow("Edit_FLowOFFSlow", ValueRule::Real, 33613, 100).Clamped(kMinHz, std::nullopt));
  rows.push_back(EnterRow("Edit_FLowOFFSlowTime", ValueRule::Real, 33614, 100).Clamped(std::nullopt, kMaxTime));
  rows.push_back(EnterRow("Edit_FLowONSlow", ValueRule::Real, 33615, 100).Clamped(kMinHz, std::nullopt));
}

}  // namespace

void AddConfig1Rows(std::vector<EntryRow>& rows) {
  AddUacProtection(rows);
  AddFreqProtection(rows);

  // Group_AustraliaSet: the second over-voltage stage and the P(U) limits.
  rows.push_back(EnterRow("Edit_UHighOff2", ValueRule::Real, 33564, 10));
  rows.push_back(EnterRow("Edit_UHighOffTime2", ValueRule::Real, 33565, 100));
  rows.push_back(EnterRow("Edit_UHighOn2", ValueRule::Real, 33566, 10));
  rows.push_back(EnterRow("Edit_PuStartVolt", ValueRule::Real, 48550, 10));
  rows.push_back(EnterRow("Edit_PuStopVolt", ValueRule::Real, 48551, 10));

  // Group_Country: the executor writes the chosen item's logic-country code.
  rows.push_back(ComboRow("Combo_Country", ValueRule::Index, 0).Posting(cmd::CmdSetCountry));
  {
    EntryRow reclosure = EnterRow("Edit_ReclosureSet", ValueRule::Custom, kReclosureHundredths);
    reclosure.Compute = ReclosureSplit;
    rows.push_back(reclosure);
  }
  rows.push_back(ComboRow("Combo_LanguageSelect", ValueRule::Index, 48162));
  rows.push_back(EnterRow("Edit_InverterID", ValueRule::Int, 48163));
  rows.push_back(ComboRow("Combo_Baudrate", ValueRule::IndexPlusK, 33821).Plus(2));  // 9600 is 2
  rows.push_back(ClickRow("Button3", cmd::CmdRefreshLogicId).Handled("Btn_RefreshLogicIDClick"));

  // Group_CommProtection
  rows.push_back(RadioRow("Radio_CommProtectionON", ValueRule::Const, 25412, 1));
  rows.push_back(RadioRow("Radio_CommProtectionOFF", ValueRule::Const, 25412, 0));
  rows.push_back(EnterRow("Edit_CommProDisTime", ValueRule::Int, 25413));

  // Group_AcTerminal, Group_EPO, Group_NightMode, Group_ErrorEvent
  rows.push_back(RadioRow("Radio_3P4W", ValueRule::CoilOff, 24649));
  rows.push_back(RadioRow("Radio_3P3W", ValueRule::CoilOn, 24649));
  rows.push_back(ComboRow("Combo_EPO1_Mode", ValueRule::Index, 33603));
  rows.push_back(ComboRow("Combo_EPO2_Mode", ValueRule::Index, 33604));
  // Bit 6 of the mode word; bit 15 carries its new state so the other bits stay.
  rows.push_back(RadioRow("Radio_NightModeON", ValueRule::Const, 48158, 0x8040));
  rows.push_back(RadioRow("Radio_NightModeOFF", ValueRule::Const, 48158, 0x0040));
  rows.push_back(ClickRow("Btn_ClearLog", ValueRule::CoilOn, 24624));

  // Group_MaxApparentPowerN270KQ, Group_AcCouplingTest
  rows.push_back(ComboRow("Combo_MaxApparentPowerN270KQ", ValueRule::Index, 0).Posting(cmd::CmdMaxApparentPower));
  // The coil is set while DC mode is off.
  rows.push_back(ComboRow("Combo_AcCoupling_DcMode", ValueRule::IndexTable, 24594)
                     .WithTable({0xFF00, 0})
                     .Posting(cmd::CmdWriteCoil));
  rows.push_back(ComboRow("Combo_AcCoupling_C87152TestMode", ValueRule::Index, 0).Posting(cmd::CmdAcCouplingTestMode));
  rows.push_back(
      ComboRow("Combo_AcCoupling_ReleasePermanentFault", ValueRule::Index, 0).Posting(cmd::CmdReleasePermanentFault));
  rows.push_back(ComboRow("Combo_JapanPowerRating", ValueRule::IndexTable, 33597).WithTable({30210, 45220}));
  rows.push_back(ComboRow("Combo_ExtCommProtectMode", ValueRule::Index, 25412));

  // Group_WifiFunction, Group_StringNumSet, Group_PVArrayWiring
  rows.push_back(ClickRow("Btn_WifiReset", ValueRule::Const, 60753, 6));
  rows.push_back(ClickRow("Btn_WifiReturnDefault", ValueRule::Const, 60753, 25));
  rows.push_back(ClickRow("Btn_WifiEnabled", cmd::CmdWifiToggle));
  {
    EntryRow strings = ComboRow("Combo_StringNumSet", ValueRule::Custom, 822);
    strings.Compute = StringDivision;
    rows.push_back(strings);
  }
  rows.push_back(EnterRow("Edit_PVArray_TripTime", ValueRule::Real, 48948, 1));
  rows.push_back(ClickRow("Btn_Wiring_T44G390", cmd::CmdWiringT44G390));

  // The 64 string pictures name this handler in the form.
  rows.push_back({.Handler = "Image_StringSwitchClick",
                  .Event = EntryEvent::Click,
                  .Rule = ValueRule::Custom,
                  .Register = 0,
                  .Command = cmd::CmdStringSwitch,
                  .Label = "-",
                  .Compute = ClickedString});
}
