#pragma once
// The curves by which the inverter sets its reactive power Q: from its active power (Q(P), and the
// Q(P) curve that applies around the clock) and from the grid voltage (Q(U)).
#include <cstdint>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// Group_QofP and Group_QofP_247: one procedure on two register windows. 1 when stopped or a request
// failed on the transport.
int ReadQofP(WindowContext& ctx, uint8_t stop);
int ReadQofP_247(WindowContext& ctx, uint8_t stop);
// Group_QUCtrl.
int ReadQUCtrl(WindowContext& ctx, uint8_t stop);

// Binds the components the three blocks fill on this form (throws naming a missing one).
void BindQCurveBlocks(vcl::TForm& form);
