#pragma once
// The model rating and AC coupling blocks of the Config page: which of three ratings a 125 kW model
// is set to, and the settings of the AC-coupled storage models.
#include <cstdint>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// Each is a block of the pass: 1 when stopped or a request failed on the transport, else 0.
int ReadMaxApparentPowerN270KQ(WindowContext& ctx, uint8_t stop);  // Group_MaxApparentPowerN270KQ
int ReadAcCouplingTest(WindowContext& ctx, uint8_t stop);          // Group_AcCouplingTest

// Binds the components of every block of this file on this form (throws naming a missing one).
void BindRatingAcCouplingBlocks(vcl::TForm& form);
