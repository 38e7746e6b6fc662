#pragma once
// The counters the inverter keeps for 30 of its error codes.
#include <cstdint>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

int ReadErrorCodes(WindowContext& ctx, uint8_t stop);

void BindErrorCodesBlocks(vcl::TForm& form);
