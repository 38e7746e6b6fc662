#pragma once
// The DC side of the Main page: voltage, current and power of up to twelve DC inputs with the total
// input power and current, the recorded maxima of inputs 1 to 8, and the DC bus voltages read
// through the measurement pages.
#include <cstdint>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// Each is a block of the pass: 1 when stopped or a request failed on the transport, else 0.
int ReadDC1to6(WindowContext& ctx, uint8_t stop);   // Group_GetDC1..6; restarts InputCurrentSum
int ReadDC7to12(WindowContext& ctx, uint8_t stop);  // Group_GetDC7..12; runs right after ReadDC1to6
int ReadMaxInputValue(WindowContext& ctx, uint8_t stop);
int ReadVbus(WindowContext& ctx, uint8_t stop);      // pages 64 and 65
int ReadTotalBus(WindowContext& ctx, uint8_t stop);  // page 66, also Label_PbusAdcVolt of Group_ADC

// Binds the components of every block of this file on this form (throws naming a missing one).
void BindDcInputBlocks(vcl::TForm& form);
