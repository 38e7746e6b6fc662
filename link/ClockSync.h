#pragma once
// Setting an inverter's clock to the PC's local time. The inverter counts seconds since
// 1970-01-01 00:00:00 in local standard time (registers 784 high word, 785 low word) and shows
// its time of day in input registers 1036 to 1038.
#include <cstdint>

class Modbus;
struct FoundIdList;

// The value written for the instant t (seconds since 1970 UTC): t plus the local zone's standard
// offset (daylight saving not counted) plus the 3-s lead that covers the exchange. Where the wall
// clock differs from standard time by anything but one hour ahead (winter marked as daylight time
// behind standard time, half-hour shifts) the wall clock's offset is used, since the hour
// correction after the read-back could not put that right.
uint32_t InverterClockValue(int64_t t);
// The PC's local time of day at t in seconds, daylight saving applied.
int32_t LocalSecondsOfDay(int64_t t);

// Sets the clock of CurrentSlaveId at the baud rate already set: writes the time twice, reads
// the inverter's time of day back and, when it lags the local wall clock by about an hour
// (daylight saving), writes the time an hour later twice. 0 only when the inverter took the
// time and its read-back was valid; 1 on a transport failure (at once), when neither write of
// the time was acknowledged, or when the read-back was missing or invalid (then no correction
// is written: an unknown clock is never moved by an hour).
int SyncInverterClock(Modbus& link);

// The clock command for the inverters of the link's transport: over RS-485 each listed inverter
// in turn at its baud shift (the previous one made current again afterwards, the port at the rate
// it had before), over WiFi the
// module's inverter, over the radio none. Each inverter that fails shows "Sync Clock Fail".
// 0 only when every inverter was synchronised; 1 when any failed, when the list is empty, or
// over the radio, where nothing is sent.
int SyncListedClocks(Modbus& link, const FoundIdList& ids);
