#pragma once
// The AC output blocks of the Main page: the three output phases (one combined read that follows the
// terminal wiring, or the paged engineer view with the redundant processor's readings), the totals
// with reactive power and power factor, the stand-alone outputs, the L-N and S-T voltages, the
// recorded maxima and the highest and lowest grid frequency with their times.
#include <cstdint>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// Each is a block of the pass: 1 when stopped or a request failed on the transport, else 0.
int ReadAC(WindowContext& ctx, uint8_t stop);   // Group_GetAC1..3, combined; stores the wiring in ShowAcMode
int ReadAC1(WindowContext& ctx, uint8_t stop);  // Group_GetAC1, pages 0 and 16
int ReadAC2(WindowContext& ctx, uint8_t stop);  // Group_GetAC2, pages 1 and 17
int ReadAC3(WindowContext& ctx, uint8_t stop);  // Group_GetAC3, pages 2 and 18
int ReadStandAlone3P(WindowContext& ctx, uint8_t stop);
int ReadLN_ST(WindowContext& ctx, uint8_t stop);
int ReadMaxOutputValue(WindowContext& ctx, uint8_t stop);
int ReadTotalPower(WindowContext& ctx, uint8_t stop);
int ReadMaxMinFreqRecord(WindowContext& ctx, uint8_t stop);

// Binds the components of every block of this file on this form (throws naming a missing one).
void BindAcOutputBlocks(vcl::TForm& form);
