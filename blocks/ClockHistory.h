#pragma once
// The inverter's clock and installation date, and the energy of its last 32 days and 24 months.
#include <cstdint>
#include <string>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

int ReadInvTime(WindowContext& ctx, uint8_t stop);
int ReadDailyEnergy(WindowContext& ctx, uint8_t stop);
int ReadMonthlyEnergy(WindowContext& ctx, uint8_t stop);

// A calendar field as the clock group shows it: tens then units, so 0 to 9 get a leading zero and
// 100 or more keeps all its digits.
std::string TwoDigitField(uint16_t value);
// One line of the energy history: "date:  energy KWh", the energy being raw x scale watt-hours.
std::string EnergyHistoryText(const std::string& date, uint32_t raw, int32_t scale);
// The same line written over `out`, whose buffer is kept: the history labels are refilled every pass.
void SetEnergyHistoryText(std::string& out, const std::string& date, uint32_t raw, int32_t scale);

void BindClockHistoryBlocks(vcl::TForm& form);
