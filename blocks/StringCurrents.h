#pragma once
// The currents of up to 48 DC strings on the Main page, 24 per group panel.
#include <cstdint>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// Each is a block of the pass: 1 when stopped or a request failed on the transport, else 0.
int ReadStringCurr(WindowContext& ctx, uint8_t stop);   // Group_StringCurr, strings 1-24
int ReadStringCurr2(WindowContext& ctx, uint8_t stop);  // Group_StringCurr2, strings 25-48

// Binds the components of both blocks on this form (throws naming a missing one).
void BindStringCurrentBlocks(vcl::TForm& form);
