/*
 * Sets up service-function registers through SimPeer: raw ADC words are written directly, and a
 * write hook puts one step's three readings in place whenever the step register is written.
 */
#include "sim/ServiceScripts.h"

#include <utility>

namespace sim {

ScGainReadings ScGainGood(int step)
{
    if (step % 2 == 0) return {4540, 228, 4556};
    return {5010, 135, 5010};
}

std::vector<ScGainReadings> ScGainAllGood()
{
    std::vector<ScGainReadings> steps;
    for (int i = 0; i < kScGainStepCount; ++i) steps.push_back(ScGainGood(i));
    return steps;
}

void SetRawAdc(SimPeer& sim, uint8_t unit, uint16_t vdc, uint16_t idc, uint16_t pdc)
{
    const uint16_t words[3] = {vdc, idc, pdc};
    // The constants are 1-based, so register 1068 lands at wire addresses 1067, 1068 and 1069.
    for (int k = 0; k < 3; ++k) sim.SetInput(unit, static_cast<uint16_t>(kRawAdcRegister - 1 + k), words[k]);
}

void ScriptScGainCheck(SimPeer& sim, uint8_t unit, std::vector<ScGainReadings> steps)
{
    // The window exists from the start, so a read before any step is answered too.
    for (int k = 0; k < 3; ++k) sim.SetInput(unit, static_cast<uint16_t>(kScGainReadings - 1 + k), 0);
    sim.SetWriteHook(unit, [steps = std::move(steps)](UnitMap& u, int function, uint16_t address, uint16_t value) {
        if ((function != 6 && function != 16) || address != kScGainStepRegister - 1) return;
        // The list is moved into the hook. A step at or past its size changes nothing: with twelve
        // steps, writing 12 leaves the readings as they are.
        if (value >= steps.size()) return;
        for (int k = 0; k < 3; ++k) u.Input[static_cast<uint16_t>(kScGainReadings - 1 + k)] = steps[value][k];
    });
}

}  // namespace sim
