#pragma once
// What the test inverter holds when nobody sets its registers: a three-phase 10 kW inverter on the
// grid, producing about 8.2 kW from its DC inputs, with its counters, temperatures, energy
// history, a few events and derating records, firmware versions, the settings of a grid code, and a
// clock that runs from the host's time and keeps what Sync Clock writes. Every register block of the
// shipped monitor pages gets an answer that decodes.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace sim {

class SimPeer;

// "UNIT:KIND:REG=VALUE" sets (KIND h, i or c, REG 1-based) of a running inverter at `unit`, its clock
// and the times of its records taken from `hostTime` (seconds since 1970, UTC).
std::vector<std::string> DefaultRegisterSets(uint8_t unit, std::time_t hostTime);

// The paged windows behind the measurement page selector and the event page selector of `unit`.
// Call once the unit exists.
void AddDefaultPages(SimPeer& sim, uint8_t unit, std::time_t hostTime);

// The inverter clock of every unit runs on from what registers 784-785 hold (high word first), and
// the calendar registers 1033-1038 follow it; a write to 784 or 785 (Sync Clock) sets it. Add once,
// before the simulator starts.
void AddRunningClock(SimPeer& sim);

// The inverter's clock for a host time: the host's local wall time counted as seconds since 1970,
// which the inverter shows as its date and time.
uint32_t LocalClockSeconds(std::time_t hostTime);

}  // namespace sim
