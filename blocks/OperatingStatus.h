#pragma once
// The operating status block of the Main page: the remote on/off switch, the inverter's state with
// its code, the countdown to reconnection, the constant-voltage function, the active power limit and
// the grid lock.
#include <cstdint>
#include <string>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// Group_Status. 1 when stopped or a request failed on the transport.
int ReadStatus(WindowContext& ctx, uint8_t stop);

// Binds the components the block fills on this form (throws naming a missing one).
void BindOperatingStatusBlocks(vcl::TForm& form);

// The state text of a code in the table of the state mode (0 three-phase, 1 single-phase); any
// other mode has no texts.
std::string InverterStateText(int32_t stateMode, uint16_t code);
// Watts with one thousands comma: 1000 stays 1000, 1010 is 1,010, 1000000 is 1000,000 (64-bit, so
// that a large scale factor from a profile cannot overflow).
std::string PowerLimitText(int64_t watts);
