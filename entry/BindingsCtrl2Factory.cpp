// Entry bindings of the Ctrl level 2 page's MPPT, EU settings, factory and shipment tests.
#include "entry/BindingPages.h"

#include "entry/CommandCodes.h"

void AddCtrl2FactoryRows(std::vector<EntryRow>& rows) {
  const std::vector<EntryRow> table = {
      // Group_StringCurrentSetting: the executor checks every listed inverter and shows the result.
      ClickRow("Btn_CheckScGain", cmd::CmdCheckScGain),
  };
  rows.insert(rows.end(), table.begin(), table.end());
}
