#pragma once
// The binding tables of the entry pages, one source per page group. Each appends its rows, one
// table per group panel in the order the page shows them, to the rows of EntryPageRows().
// Registration is explicit: the libraries are static, so a table that registered itself would be
// dropped by the linker.
#include <vector>

#include "entry/EntryBindings.h"

void AddMainPageRows(std::vector<EntryRow>& rows);
void AddConfig1Rows(std::vector<EntryRow>& rows);
void AddCtrl1ActivePowerRows(std::vector<EntryRow>& rows);
void AddCtrl1ReactiveRows(std::vector<EntryRow>& rows);
void AddCtrl1QofPRows(std::vector<EntryRow>& rows);
void AddCtrl1RideThroughRows(std::vector<EntryRow>& rows);
void AddConfig2JapanUserRows(std::vector<EntryRow>& rows);
void AddConfig2Japan3PRows(std::vector<EntryRow>& rows);
void AddConfig2ServiceRows(std::vector<EntryRow>& rows);
void AddConfig2RprRows(std::vector<EntryRow>& rows);
void AddCtrl2GainsRows(std::vector<EntryRow>& rows);
void AddCtrl2FactoryRows(std::vector<EntryRow>& rows);
void AddConfig3BatteryRows(std::vector<EntryRow>& rows);
