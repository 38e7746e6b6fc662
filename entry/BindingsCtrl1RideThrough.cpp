// Entry bindings of the Ctrl level 1 page's ride-through, islanding, rescue mode and device test
// groups.
#include "entry/BindingPages.h"
#include "entry/CommandCodes.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

EntryRow Real(const char* name, int32_t reg, int32_t scale) { return EnterRow(name, ValueRule::Real, reg, scale); }
EntryRow Int(const char* name, int32_t reg) { return EnterRow(name, ValueRule::Int, reg); }
EntryRow Strict(const char* name, int32_t reg) { return EnterRow(name, ValueRule::StrictInt, reg); }
EntryRow Index(const char* name, int32_t reg) { return ComboRow(name, ValueRule::Index, reg); }
EntryRow Press(const char* name, int32_t reg, int32_t value) { return RadioRow(name, ValueRule::Const, reg, value); }

// The ARC switch takes a moment in the inverter: the window holds still after posting.
constexpr int32_t kArcSwitchWaitMs = 500;
constexpr int32_t kArcOffCoil = 24652;  // ON: arc detection disabled
constexpr int32_t kDarkCurrentSwitches = 48976;  // bit 0 the function, bit 1 the power; masked bits
constexpr int32_t kDarkCurrentPowerOnTime = 48980;  // seconds
constexpr int32_t kDryContact1Mode = 48173;  // also the rapid shut-down switch (mode 8)

// The dry-contact test's two buttons: each posts its command (which writes the relay's own
// registers), paints the relay group's labels and hands the enabled state to the other button, so
// a test can be switched off only after it was switched on.
EntryRow DryContactTest(const char* button, const char* other, int32_t command) {
  EntryRow row = ClickRow(button, command).Paints("Label_MultiRelay1", "Label_PowerPro1");
  row.Rule = ValueRule::Custom;
  row.Compute = [button, other](WindowContext& ctx, vcl::TObject*) -> std::optional<EntryValue> {
    if (auto* b = dynamic_cast<vcl::TControl*>(ctx.Form.FindComponent(button))) b->Enabled = false;
    if (auto* b = dynamic_cast<vcl::TControl*>(ctx.Form.FindComponent(other))) b->Enabled = true;
    return EntryValue{};
  };
  return row;
}

}  // namespace

void AddCtrl1RideThroughRows(std::vector<EntryRow>& rows) {
  const std::vector<EntryRow> table = {
      // Group_LVFR: times in hundredths of a second, voltages in whole percent.
      Index("Combo_FRTMode", 853),
      Real("Edit_T1Time", 854, 100),
      Strict("Edit_UacFault", 855),
      Strict("Edit_FRTU1", 856),
      Strict("Edit_DeadBandUmin", 857),
      Real("Edit_T2Time", 858, 100),
      Real("Edit_T3Time", 859, 100),
      Strict("Edit_DeadBandUmax", 860),
      Real("Edit_KFactor", 861, 10),
      Index("Combo_HVRT_Mode", 48905),
      Int("Edit_HVRT_V1", 48906),
      Int("Edit_HVRT_V2", 48907),
      Real("Edit_HVRT_T1", 48908, 100),
      Real("Edit_HVRT_T2", 48909, 100),
      // Group_Islanding: "ON" is the whole word set. The slope edit writes its own text.
      ComboRow("Combo_IslandingMode", ValueRule::IndexTable, 33580).WithTable({0, 0xFFFF}),
      Int("Edit3", 48514).Paints("Label_IslandingActiveSlope"),
      // Group_AntiIsland: sets or clears the active and passive detection bits only; the register
      // also holds the Japanese protection mask and run mode, which the command keeps.
      ComboRow("Combo_AntiIslandMode", ValueRule::IndexTable, 33648)
          .WithTable({0, 1})
          .Posting(cmd::CmdAntiIslandBits),
      // Group_VDE4110Rescue: mode 1 is not offered, so every mode after "OFF" is its index + 1.
      ComboRow("Combo_VDE4110RescueMode", ValueRule::IndexTable, 25412).WithTable({0, 2, 3, 4, 5}),
      Int("Edit_VDE4110RescueDisConnectTime", 25413),
      Int("Edit_VDE4110RescueP", 25422),
      Int("Edit_VDE4110RescueQ", 25423).ShownSigned(),
      Real("Edit_VDE4110RescueCosphi", 25424, 1000).ShownSigned(),
      ClickRow("Btn_COMM_Fail_Unlock", ValueRule::Const, 25411, 128),
      // Group_Japan_RemoteCtrl, Group_AntiPid
      Index("Combo_Japan_RemoteCtrlMode", 25409),
      Int("Edit_AntiPidTripTime", 25419),
      // Group_ARCTest
      RadioRow("Radio_ARC_Enable", ValueRule::CoilOff, kArcOffCoil).ThenWaits(kArcSwitchWaitMs),
      RadioRow("Radio_ARC_Disable", ValueRule::CoilOn, kArcOffCoil).ThenWaits(kArcSwitchWaitMs),
      ClickRow("Btn_ARC_Unlock", ValueRule::Const, 48384, 1),
      ClickRow("Btn_ARC_SelfTest", ValueRule::CoilOn, 24675),
      // Group_DarkCurrent: the switches as masked bits, the string current in hundredths of an ampere.
      Press("Radio_DarkCurrentEnable", kDarkCurrentSwitches, 0x8001),
      Press("Radio_DarkCurrentDisable", kDarkCurrentSwitches, 0x0001),
      Index("Combo_DarkCurrentStringSelect", 48978),
      ComboRow("Combo_DarkCurrentStringCurrent", ValueRule::IndexTimesKPlusC, 48979).Times(50),
      Press("Radio_DarkCurrentTime10Min", kDarkCurrentPowerOnTime, 600),
      Press("Radio_DarkCurrentTime20Min", kDarkCurrentPowerOnTime, 1200),
      Press("Radio_DarkCurrentTime30Min", kDarkCurrentPowerOnTime, 1800),
      Press("Radio_DarkCurrentTime60Min", kDarkCurrentPowerOnTime, 3600),
      Press("Radio_DarkCurrentTime90Min", kDarkCurrentPowerOnTime, 5400),
      Press("Radio_DarkCurrentTime120Min", kDarkCurrentPowerOnTime, 7200),
      Press("Radio_DarkCurrentPowerON", kDarkCurrentSwitches, 0x8002),
      Press("Radio_DarkCurrentPowerOFF", kDarkCurrentSwitches, 0x0002),
      // Group_DryContact, Group_RapidShutdown: rapid shut-down is dry contact 1's last mode.
      Index("Combo_DryContact1_Mode", kDryContact1Mode),
      Index("Combo_DryContact2_Mode", 48174),
      Press("Radio_RapidShutdownON", kDryContact1Mode, 8),
      Press("Radio_RapidShutdownOFF", kDryContact1Mode, 0),
      // Group_DryContactTest
      DryContactTest("Btn_DryContactTest3PON", "Btn_DryContactTest3POFF", cmd::CmdDryContactTestOn),
      DryContactTest("Btn_DryContactTest3POFF", "Btn_DryContactTest3PON", cmd::CmdDryContactTestOff),
      // Group_FanTest: the duty goes with bit 15 set.
      Press("Radio_FanON", 824, 32),
      Press("Radio_FanOFF", 824, 0),
      EnterRow("Edit_FanDuty", ValueRule::IntPlus0x8000, 807),
  };
  rows.insert(rows.end(), table.begin(), table.end());
}
