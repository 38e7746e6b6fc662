#pragma once
// The active power control blocks of the Ctrl page: the power limit with its ramp and slopes, power
// reduction by grid frequency (over and under) with the high-frequency switch-off, P(U), voltage
// suppression, and the active power management of the Japanese models.
#include <cstdint>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// Each is a block of the pass: 1 when stopped or a request failed on the transport, else 0.
int ReadActivePower(WindowContext& ctx, uint8_t stop);         // Group_ActivePower
int ReadPFCtrl(WindowContext& ctx, uint8_t stop);              // Group_PFCtrl
int ReadPUFunction(WindowContext& ctx, uint8_t stop);          // Group_PUFunction
int ReadVoltageSuppression(WindowContext& ctx, uint8_t stop);  // Group_VoltageSuppression
int ReadJapanActivePower(WindowContext& ctx, uint8_t stop);    // Group_JapanActivePower

// Binds the components of every block of this file on this form (throws naming a missing one).
void BindActivePowerBlocks(vcl::TForm& form);
