// Entry bindings of the Ctrl level 1 page's Q(P) and extended cos phi(P) curves.
#include "entry/BindingPages.h"

void AddCtrl1QofPRows(std::vector<EntryRow>& rows) {
  const std::vector<EntryRow> table = {};
  rows.insert(rows.end(), table.begin(), table.end());
}
