/*
 * Splits the scale word into bit fields, each mapped through its own table. Bits 1-2 give the DC
 * current divisor, bits 3-5 the power multiplier, bits 6-9 the energy multiplier, bits 10-11 the
 * AC current divisor and bits 12-13 the voltage divisor.
 */
#include "common/ScaleWord.h"

#include <array>

namespace {

// Each field has its own table: the repeated entries are the models' encodings, not a formula.
constexpr std::array<int32_t, 4> CurrentDivisors = {100, 100, 10, 1};  // ScaleIdc, ScaleIac
constexpr std::array<int32_t, 4> VoltageDivisors = {10, 100, 10, 1};
constexpr std::array<int32_t, 8> PowerMultipliers = {1, 1, 1, 10, 100, 1000, 1, 1};
// Field value 0 is the phase-count default, filled in below.
constexpr std::array<int32_t, 16> EnergyMultipliers = {0, 1, 1, 1, 1, 10, 100, 1000, 10, 10, 10, 10, 10, 10, 10, 10};

}  // namespace

int DecodeScaleWord(int32_t scaleWord, int32_t phaseCount, int32_t& ScaleIdc, int32_t& ScalePower,
                    int32_t& ScaleEnergy, int32_t& ScaleIac, int32_t& ScaleVoltage)
{
    // The unsigned copy keeps the shifts and masks free of sign effects.
    const uint32_t word = static_cast<uint32_t>(scaleWord);
    const int32_t energyDefault = phaseCount == 1 ? 1 : 10;
    if (word == 0 || (word & 1u) != 0) {
        ScaleIdc = 100;
        ScalePower = 1;
        ScaleEnergy = energyDefault;
        ScaleIac = 100;
        ScaleVoltage = 10;
        return 0;
    }
    // For example, the word 0x195A gives the fields 1, 3, 5, 2 and 1, and so the factors Idc 100,
    // Power 10, Energy 10, Iac 10 and Voltage 100.
    ScaleIdc = CurrentDivisors[(word >> 1) & 0x3u];
    ScalePower = PowerMultipliers[(word >> 3) & 0x7u];
    const uint32_t energyField = (word >> 6) & 0xFu;
    ScaleEnergy = energyField == 0 ? energyDefault : EnergyMultipliers[energyField];
    ScaleIac = CurrentDivisors[(word >> 10) & 0x3u];
    ScaleVoltage = VoltageDivisors[(word >> 12) & 0x3u];
    return 0;
}

// Forwards to the five-reference form, filling the fields of factors.
int DecodeScaleWord(int32_t scaleWord, int32_t phaseCount, ScaleFactors& factors)
{
    return DecodeScaleWord(scaleWord, phaseCount, factors.ScaleIdc, factors.ScalePower, factors.ScaleEnergy,
                           factors.ScaleIac, factors.ScaleVoltage);
}
