#pragma once
// The grid support blocks of the Ctrl page: frequency-sensitive mode, ROCOF protection, islanding,
// arc-fault detection, the Japanese anti-islanding mode and fault ride-through (LVRT and HVRT).
#include <cstdint>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// Each is a block of the pass: 1 when stopped or a request failed on the transport, else 0.
int ReadFSM(WindowContext& ctx, uint8_t stop);         // Group_FSM
int ReadROCOF(WindowContext& ctx, uint8_t stop);       // Group_ROCOF
int ReadIslanding(WindowContext& ctx, uint8_t stop);   // Group_Islanding
int ReadARCTest(WindowContext& ctx, uint8_t stop);     // Group_ARCTest
int ReadAntiIsland(WindowContext& ctx, uint8_t stop);  // Group_AntiIsland
int ReadLVFR(WindowContext& ctx, uint8_t stop);        // Group_LVFR

// Binds the components of every block of this file on this form (throws naming a missing one).
void BindGridSupportBlocks(vcl::TForm& form);
