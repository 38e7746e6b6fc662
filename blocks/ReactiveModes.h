#pragma once
// How the inverter supplies reactive power: the mode with its fixed cos phi, fixed Q and response
// time, the mode used at night, and the parameters of reactive power by night.
#include <cstdint>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// Group_ReactivePower. 1 when stopped or a request failed on the transport.
int ReadReactivePower(WindowContext& ctx, uint8_t stop);
// Group_NightTimeReactive.
int ReadNightTimeReactive(WindowContext& ctx, uint8_t stop);
// Group_QbyNight.
int ReadQbyNight(WindowContext& ctx, uint8_t stop);

// Binds the components the three blocks fill on this form (throws naming a missing one).
void BindReactiveModeBlocks(vcl::TForm& form);
