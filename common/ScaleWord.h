#pragma once
// The model's scale word to the display factors by which readings are divided or multiplied.
#include <cstdint>

// The five factors as one value, for callers that keep them together.
struct ScaleFactors {
    int32_t ScaleIdc = 100;    // divisor of DC input and string currents
    int32_t ScalePower = 1;    // watts per count of power registers
    int32_t ScaleEnergy = 1;   // multiplier of energy registers (kWh = raw x factor x 0.001)
    int32_t ScaleIac = 100;    // divisor of AC currents
    int32_t ScaleVoltage = 10; // divisor of voltages
};

// Decodes scaleWord (register value 0 to 65535) with the inverter's phase count, which only
// decides the energy default. A word of 0 or with bit 0 set carries no scale information and
// gives the defaults 100, 1, (1 single-phase, else 10), 100, 10. Writes all five; returns 0.
int DecodeScaleWord(int32_t scaleWord, int32_t phaseCount, int32_t& ScaleIdc, int32_t& ScalePower,
                    int32_t& ScaleEnergy, int32_t& ScaleIac, int32_t& ScaleVoltage);
int DecodeScaleWord(int32_t scaleWord, int32_t phaseCount, ScaleFactors& factors);
