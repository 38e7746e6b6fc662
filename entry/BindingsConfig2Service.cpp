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

}  // namespace

void AddConfig2ServiceRows(std::vector<EntryRow>& rows) {
  const std::vector<EntryRow> table = {
      // Group_EnergyClone
      EnergyCloneRow("Btn_ReadEnergy", cmd::CmdReadEnergyHistory),
      EnergyCloneRow("Btn_WriteEnergy", cmd::CmdWriteEnergyHistory),
      // Group_OnSiteRepair: one record into the on-site repair file
      ClickRow("Btn_OnSiteRepair", cmd::CmdOnSiteRepair),
  };
  rows.insert(rows.end(), table.begin(), table.end());
}
