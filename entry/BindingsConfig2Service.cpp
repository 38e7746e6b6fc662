// Entry bindings of the Config level 2 page's RPR triggers, service switches and energy clone.
#include "entry/BindingPages.h"

#include "entry/CommandCodes.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

// A transfer must not be posted twice: both buttons wait until the executor has finished it.
std::optional<EntryValue> DisableEnergyButtons(WindowContext& ctx, vcl::TObject*) {
  for (const char* name : {"Btn_ReadEnergy", "Btn_WriteEnergy"})
    if (auto* b = dynamic_cast<vcl::TControl*>(ctx.Form.FindComponent(name))) b->Enabled = false;
  return EntryValue{};
}

EntryRow EnergyCloneRow(const char* button, int32_t command) {
  EntryRow row = ClickRow(button, command);
  row.Rule = ValueRule::Custom;
  row.Compute = DisableEnergyButtons;
  return row;
}

// Group_JapanSet: service switches written as coils; the Ctrl level 2 page's factory and shipment
// panels share the repair and reset handlers.
void AddJapanSetRows(std::vector<EntryRow>& rows) {
  const auto on = [](const char* radio, int32_t coil) { return RadioRow(radio, ValueRule::CoilOn, coil); };
  const auto off = [](const char* radio, int32_t coil) { return RadioRow(radio, ValueRule::CoilOff, coil); };
  constexpr int32_t kRepair = 24609;  // also the countdown speed-up
  constexpr int32_t kLedTest = 24713;
  const std::vector<EntryRow> table = {
      on("Radio_StartON", 24576),
      off("Radio_StartOFF", 24576),
      off("Radio_24577GT", 24577),
      on("Radio_24577SA", 24577),
      on("Radio_RCMU1ON", 24595),
      off("Radio_RCMU1OFF", 24595),
      on("Radio_RCMU2ON", 24642),
      off("Radio_RCMU2OFF", 24642),
      on("Radio_ParllModeON", 24649),
      off("Radio_ParllModeOFF", 24649),
      on("Radio_ThermalDisON", 24617),
      off("Radio_ThermalDisOFF", 24617),
      on("Radio_DefaultON", 24626),
      off("Radio_DefaultOFF", 24626),
      on("Radio_RepairONJapan", kRepair).Handled("Radio_RepairONMouseDown").AlsoBoundTo("Radio_RepairON"),
      off("Radio_RepairOFFJapan", kRepair).Handled("Radio_RepairOFFMouseDown").AlsoBoundTo("Radio_RepairOFF"),
      // Coils 24628 and 24629, half a second apart.
      ClickRow("Btn_EnergyReset", cmd::CmdEnergyReset).AlsoBoundTo("Btn_ClearEnergy").AlsoBoundTo("Button1"),
      ClickRow("Btn_EventReset", ValueRule::CoilOn, 24624).AlsoBoundTo("Btn_ClearEvent").AlsoBoundTo("Button2"),
      ClickRow("Btn_LedTestON", ValueRule::CoilOn, kLedTest),
      ClickRow("Btn_LedTestOFF", ValueRule::CoilOff, kLedTest),
      ClickRow("Btn_CountSpeedup", ValueRule::CoilOn, kRepair),
  };
  rows.insert(rows.end(), table.begin(), table.end());
}

}  // namespace

void AddConfig2ServiceRows(std::vector<EntryRow>& rows) {
  AddJapanSetRows(rows);
  const std::vector<EntryRow> table = {
      // Group_EnergyClone
      EnergyCloneRow("Btn_ReadEnergy", cmd::CmdReadEnergyHistory),
      EnergyCloneRow("Btn_WriteEnergy", cmd::CmdWriteEnergyHistory),
      // Group_OnSiteRepair: one record into the on-site repair file
      ClickRow("Btn_OnSiteRepair", cmd::CmdOnSiteRepair),
  };
  rows.insert(rows.end(), table.begin(), table.end());
}
