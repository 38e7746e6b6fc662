// Entry bindings of the Config level 2 page's RPR triggers, service switches and energy clone.
#include "entry/BindingPages.h"

void AddConfig2ServiceRows(std::vector<EntryRow>& rows) {
  const std::vector<EntryRow> table = {};
  rows.insert(rows.end(), table.begin(), table.end());
}
