#pragma once
// Cloning an inverter's energy history: the day history (366 days), the month history (120
// months), the lifetime totals and the serial number are read from one inverter into the link
// and written into the current inverter, through paged register windows.
//
// Each returns 0 on success and 1 on failure: a transport failure, a block whose reply is missing
// or invalid (then a message says where the transfer stopped), or a write refused because the
// link holds no complete read.
#include <cstdint>

class Modbus;

// Day history into DayEnergy, then TotalsBackup and SerialNoBackup.
int ReadDayHistory(Modbus& link);
// Month history into MonthEnergy.
int ReadMonthHistory(Modbus& link);
// DayEnergy, TotalsBackup and SerialNoBackup into the inverter, bracketed by the guard words.
int WriteDayHistory(Modbus& link);
// MonthEnergy into the inverter, bracketed by the guard words.
int WriteMonthHistory(Modbus& link);

// True when both histories, the totals and the serial number come from complete, valid reads.
bool EnergyCopyComplete(const Modbus& link);

constexpr const char* kEnergyWriteRefused = "Write refused: no complete energy history has been read";
