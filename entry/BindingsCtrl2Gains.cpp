// Entry bindings of the Ctrl level 2 page's gains, input calibration and multi-function relays.
#include "entry/BindingPages.h"

void AddCtrl2GainsRows(std::vector<EntryRow>& rows) {
  const std::vector<EntryRow> table = {};
  rows.insert(rows.end(), table.begin(), table.end());
}
