#pragma once
// The RPR and OVGR trigger block of the Config level 2 page: the two external trigger inputs (enable,
// contact mode, reconnect type, reconnect time and countdown) and whether each is locked.
#include <cstdint>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// A block of the pass (its last): 1 when stopped or a request failed on the transport, else 0.
int ReadRPR_OVGR(WindowContext& ctx, uint8_t stop);  // Group_RPR_OVGR

// Binds the components of the block on this form (throws naming a missing one).
void BindRprOvgrBlocks(vcl::TForm& form);
