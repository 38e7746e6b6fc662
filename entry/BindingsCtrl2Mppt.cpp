// Entry bindings of the Ctrl level 2 page's MPPT, EU settings, factory and shipment tests.
#include "entry/BindingPages.h"

#include <string>

#include "entry/CommandCodes.h"

namespace {

constexpr int32_t kFirstMpptCoil = 24578;  // MPPT 1; MPPT n is coil 24577 + n
constexpr int32_t kCommitRegister = 24665;

EntryRow On(const char* radio, int32_t coil) { return RadioRow(radio, ValueRule::CoilOn, coil); }
EntryRow Off(const char* radio, int32_t coil) { return RadioRow(radio, ValueRule::CoilOff, coil); }

}  // namespace

void AddCtrl2FactoryRows(std::vector<EntryRow>& rows) {
  // ---- MPPT, EU settings, factory and shipment tests ----
  // Group_MPPTSwitch: one ON/OFF pair per input.
  for (int n = 1; n <= 6; ++n) {
    const std::string row = std::to_string(n);
    rows.push_back(RadioRow("Radio_MPPTSwitchON" + row, ValueRule::CoilOn, kFirstMpptCoil + n - 1));
    rows.push_back(RadioRow("Radio_MPPTSwitchOFF" + row, ValueRule::CoilOff, kFirstMpptCoil + n - 1));
  }
  const std::vector<EntryRow> table = {
      // Group_StringCurrentSetting: the executor checks every listed inverter and shows the result.
      ClickRow("Btn_CheckScGain", cmd::CmdCheckScGain),
      // ---- MPPT, EU settings, factory and shipment tests ----
      // Group_Q8NSetting
      On("Radio_EUParallelON", 24649),
      Off("Radio_EUParallelOFF", 24649),
      On("Radio_EUEffON", 24619),
      Off("Radio_EUEffOFF", 24619),
      On("Radio_AFCION", 24652),
      Off("Radio_AFCIOFF", 24652),
      ComboRow("Combo_EUShadowMode", ValueRule::Index, 48432),
      EnterRow("Edit_EUShadowInterval", ValueRule::Real, 48433, 10),  // tenths of a minute
      // Group_Factory. Grid lock is bit 1 of the word, bit 15 carrying its new state.
      ClickRow("Btn_ClearMaxVal", ValueRule::CoilOn, 24643),
      RadioRow("Label_GridLockON", ValueRule::Const, 48158, 0x8002),
      RadioRow("Label_GridLockOFF", ValueRule::Const, 48158, 0x0002),
      On("Radio_MpptParallelON", 24693),
      Off("Radio_MpptParallelOFF", 24693),
      ClickRow("Btn_SaveData", ValueRule::CommitWord, kCommitRegister).Paints("Label_SaveData"),
      ClickRow("Btn_ReturnToDefault1", cmd::CmdReturnToDefault),
      // Kept off the screen and out of the tab order in the form: they clear the WiFi module's cloud
      // settings and overwrite the model name.
      ClickRow("Btn_ClearCloudRegister", cmd::CmdClearCloudRegister),
      ClickRow("Btn_PowerLimit2500", cmd::CmdPowerLimit2500),
      // Group_ShipmentTest: the start-up time in hundredths of a second.
      ClickRow("Btn_ReclosureTime30Sec", ValueRule::Const, 48154, 3000),
      On("Radio_LEDTestON", 24627),
      Off("Radio_LEDTestOFF", 24627),
      ClickRow("Btn_LEDAllOFF", ValueRule::Const, 811, 0),
      ClickRow("Btn_LEDTest1", ValueRule::Const, 811, 1),
      ClickRow("Btn_LEDTest2", ValueRule::Const, 811, 2),
      // Group_CS_WriteSN: the executor takes the text when it writes, so Enter posts the code alone.
      EnterRow("Edit_CS_WriteSN", ValueRule::None, 0).Posting(cmd::CmdWriteSerialNumber).Paints("Label_CS_ReadSN"),
      EnterRow("Edit_CS_WriteMN", ValueRule::None, 0).Posting(cmd::CmdWriteModelName).Paints("Label_CS_ReadMN"),
  };
  rows.insert(rows.end(), table.begin(), table.end());
}
