// Entry bindings of the Ctrl level 1 page's ride-through, islanding, rescue mode and device test
// groups.
#include "entry/BindingPages.h"

void AddCtrl1RideThroughRows(std::vector<EntryRow>& rows) {
  const std::vector<EntryRow> table = {};
  rows.insert(rows.end(), table.begin(), table.end());
}
