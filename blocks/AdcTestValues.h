#pragma once
// Engineering values: the raw converter counts behind the measurement pages (Ctrl page), twelve
// signed test values, and the two test sets chosen through the last two digits of the power limit.
#include <cstdint>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// Each is a block of the pass: 1 when stopped or a request failed on the transport, else 0.
int ReadADC(WindowContext& ctx, uint8_t stop);               // Group_ADC; may switch the repair coil on
int ReadTestValue(WindowContext& ctx, uint8_t stop);         // Group_TestValue
int ReadTestValueSpecify(WindowContext& ctx, uint8_t stop);  // Group_TestValueSpecify; rewrites HR 33595

// The power limit register whose last two digits select a test set.
constexpr int32_t kPowerLimitRegister = 33595;

// Writes back a power limit that a failed test-set selection left behind on the current inverter
// (MainState::OwedPowerLimit). 0 when nothing was owed or the write went out; 1 when the transport
// failed again (the debt is kept and the attempt logged).
int RestoreOwedPowerLimit(WindowContext& ctx);

// Binds the components of the three blocks on this form (throws naming a missing one).
void BindAdcTestValueBlocks(vcl::TForm& form);
