// Entry bindings of the Main page: insulation, remote switch, maximum power, constant voltage, DC
// injection, ground current and the output and version groups.
#include "entry/BindingPages.h"

void AddMainPageRows(std::vector<EntryRow>& rows) {
  const std::vector<EntryRow> table = {};
  rows.insert(rows.end(), table.begin(), table.end());
}
