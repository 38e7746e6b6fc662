#pragma once
// The functions by which the inverter sets its power factor from the grid voltage (cos phi(U)) or
// from its active power (cos phi(P) with two points, and the extended curve with eight points).
#include <cstdint>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// Group_CosphiOfU. 1 when stopped or a request failed on the transport.
int ReadCosphiOfU(WindowContext& ctx, uint8_t stop);
// Group_CosPCtrl.
int ReadCosPCtrl(WindowContext& ctx, uint8_t stop);
// Group_ExtendCosphiP.
int ReadExtendCosphiP(WindowContext& ctx, uint8_t stop);

// Binds the components the three blocks fill on this form (throws naming a missing one).
void BindCosPhiCurveBlocks(vcl::TForm& form);
