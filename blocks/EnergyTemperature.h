#pragma once
// The energy, temperature and protection measurement blocks: energy and run-time counters,
// temperatures with their maxima, repowering limits, the internal meter of the phases U and W, and
// the insulation, ground-current and DC-injection groups with the settings behind them.
#include <cstdint>
#include <string>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

int ReadOutputPower(WindowContext& ctx, uint8_t stop);     // Group_OutputPower
int ReadTemper1(WindowContext& ctx, uint8_t stop);         // Group_Temper1
int ReadTemper2(WindowContext& ctx, uint8_t stop);         // Group_Temper2
int ReadRepoweringMode(WindowContext& ctx, uint8_t stop);  // Group_RepoweringMode
int ReadInternalMeter(WindowContext& ctx, uint8_t stop);   // any of the three internal meter groups
int ReadInsulation(WindowContext& ctx, uint8_t stop);      // Group_Insulation
int ReadGroundCurr(WindowContext& ctx, uint8_t stop);      // Group_GroundCurr
int ReadDcInj(WindowContext& ctx, uint8_t stop);           // Group_DcInj

// Binds the components of all eight blocks on this form (throws naming a missing one).
void BindEnergyTemperatureBlocks(vcl::TForm& form);

// A whole number of units shown with `decimals` decimals (the value is in 10^-decimals units),
// made exactly from the integer: 16777217 with 3 decimals gives 16777.217, -1 gives -0.001.
std::string FixedPointText(int64_t value, int decimals);
// Seconds as hours:minutes:seconds, each "%i" without leading zeros; the parts truncate toward
// zero and take the sign of the value (3725 gives 1:2:5, -1 gives 0:0:-1).
std::string RunTimeText(int32_t seconds);
// A 32-bit sign-and-magnitude value: bit 31 the sign, bits 0-30 the magnitude (0x80000000 is 0).
int32_t SignMagnitude(uint32_t value);
