// Entry bindings of the Config level 2 page's RPR triggers, service switches and energy clone.
#include "entry/BindingPages.h"
#include "entry/CommandCodes.h"

void AddConfig2ServiceRows(std::vector<EntryRow>& rows) {
  const std::vector<EntryRow> table = {
      ClickRow("Btn_OnSiteRepair", cmd::CmdOnSiteRepair),  // one record into the on-site repair file
  };
  rows.insert(rows.end(), table.begin(), table.end());
}
