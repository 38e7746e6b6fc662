// Entry bindings of the Config level 1 page: voltage and frequency protection, country, language,
// ID and baud rate, communication protection, AC terminal, EPO, night mode, AC-coupling test,
// WiFi, string number and PV-array wiring.
#include "entry/BindingPages.h"

void AddConfig1Rows(std::vector<EntryRow>& rows) {
  const std::vector<EntryRow> table = {};
  rows.insert(rows.end(), table.begin(), table.end());
}
