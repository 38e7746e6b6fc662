#pragma once
// Service functions of the test inverter: the raw converter words the input calibration reads, and
// the string-current gain check, where writing a step number selects the three readings the tool
// then reads and compares.
#include <array>
#include <cstdint>
#include <vector>

#include "sim/SimPeer.h"

namespace sim {

// 1-based registers, as the tool names them.
inline constexpr int kRawAdcRegister = 1068;       // DC voltage, current and power, one word each
inline constexpr int kScGainStepRegister = 48928;  // holding: the step 0..11
inline constexpr int kScGainReadings = 53760;      // input: H, B and L of the selected step
inline constexpr int kScGainStepCount = 12;

using ScGainReadings = std::array<uint16_t, 3>;

// The readings of a sound inverter at `step`: channel A on even steps, B on odd ones.
ScGainReadings ScGainGood(int step);
// Twelve steps of sound readings.
std::vector<ScGainReadings> ScGainAllGood();

// The raw words of the chosen input: voltage, current, power.
void SetRawAdc(SimPeer& sim, uint8_t unit, uint16_t vdc, uint16_t idc, uint16_t pdc);

// Writing step i to the step register puts steps[i] into the three reading registers; a step
// beyond the list leaves them as they are. Replaces the unit's write hook.
void ScriptScGainCheck(SimPeer& sim, uint8_t unit, std::vector<ScGainReadings> steps);

}  // namespace sim
