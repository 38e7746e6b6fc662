// Entry bindings of the Ctrl level 2 page's MPPT, EU settings, factory and shipment tests.
#include "entry/BindingPages.h"

void AddCtrl2FactoryRows(std::vector<EntryRow>& rows) {
  const std::vector<EntryRow> table = {};
  rows.insert(rows.end(), table.begin(), table.end());
}
