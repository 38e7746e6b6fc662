// Entry bindings of the Ctrl level 1 page's active power and frequency response groups: active
// power, P-F control, P(U), Japanese active power, FSM and ROCOF.
#include "entry/BindingPages.h"

void AddCtrl1ActivePowerRows(std::vector<EntryRow>& rows) {
  const std::vector<EntryRow> table = {};
  rows.insert(rows.end(), table.begin(), table.end());
}
