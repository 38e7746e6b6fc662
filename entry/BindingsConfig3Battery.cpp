// Entry bindings of the Config level 3 page: battery control, subsidy and ripple control.
#include "entry/BindingPages.h"

void AddConfig3BatteryRows(std::vector<EntryRow>& rows) {
  const std::vector<EntryRow> table = {};
  rows.insert(rows.end(), table.begin(), table.end());
}
