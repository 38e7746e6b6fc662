// Entry bindings of the Config level 2 page's Japan three-phase settings and protection masks.
#include "entry/BindingPages.h"

void AddConfig2Japan3PRows(std::vector<EntryRow>& rows) {
  const std::vector<EntryRow> table = {};
  rows.insert(rows.end(), table.begin(), table.end());
}
