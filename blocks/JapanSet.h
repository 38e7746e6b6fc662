#pragma once
// The "Japan Set" page of the Japanese-market inverters: nine ON/OFF switches held in coils, the
// rating, model name and serial number, the processors' versions and dates, the derating time, the
// operating state and the countdown.
#include <cstdint>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// Group_JapanSet. 1 when stopped or a request failed on the transport.
int ReadJapanSet(WindowContext& ctx, uint8_t stop);

// Binds the components the block fills on this form (throws naming a missing one).
void BindJapanSetBlocks(vcl::TForm& form);
