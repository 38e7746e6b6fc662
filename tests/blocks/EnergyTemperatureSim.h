#pragma once
// The test inverter's diagnostic selector as a single-phase model has it: writing 1111 to holding
// register 832 makes input register 1131 hold the present leakage resistance R1; any other
// selection leaves 0 there.
#include <cstdint>

#include "sim/Simulator.h"

namespace energytest {

inline void SelectLeakageByDiagnosticWrite(sim::Simulator& sim, uint16_t r1, uint8_t unit = 1) {
  sim.SetWriteHook(unit, [r1](sim::UnitMap& u, int fn, uint16_t address, uint16_t value) {
    if (fn == 6 && address == 832 - 1) u.Input[1131 - 1] = value == 1111 ? r1 : 0;
  });
}

}  // namespace energytest
