#pragma once
// The test page of the older Corvana inverters, read with the older STX/ETX protocol: type, serial,
// SAP number, date and time, and the actual values of DC inputs 1 and 2 and AC output 1.
#include <cstdint>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// Each: 1 when stopped or a query failed on the transport, otherwise 0.
int ReadCorvanaTest(WindowContext& ctx, uint8_t stop);
int ReadCorvanaDc1(WindowContext& ctx, uint8_t stop);
int ReadCorvanaDc2(WindowContext& ctx, uint8_t stop);
int ReadCorvanaAc1(WindowContext& ctx, uint8_t stop);

// Binds the panels and labels the four blocks fill on this form (throws naming a missing one).
void BindCorvanaBlocks(vcl::TForm& form);
