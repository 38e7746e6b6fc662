// Entry bindings of the Config level 2 page's Japan user settings.
#include "entry/BindingPages.h"

void AddConfig2JapanUserRows(std::vector<EntryRow>& rows) {
  const std::vector<EntryRow> table = {};
  rows.insert(rows.end(), table.begin(), table.end());
}
