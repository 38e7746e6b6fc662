// Entry bindings of the Ctrl level 1 page's reactive power groups: reactive power modes, Q(U) and
// the cos phi curves.
#include "entry/BindingPages.h"

void AddCtrl1ReactiveRows(std::vector<EntryRow>& rows) {
  const std::vector<EntryRow> table = {};
  rows.insert(rows.end(), table.begin(), table.end());
}
