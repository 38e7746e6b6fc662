#pragma once
// The OEM monitor page of the Japanese market: the power conditioner's summary, four logs of
// suppression events, the grid-interconnection set points and the present values with the energies.
#include <cstdint>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// Each reads only; 1 when stopped or a request failed on the transport.
int ReadOstraneMM(WindowContext& ctx, uint8_t stop);
int ReadOst_ThermalEvent(WindowContext& ctx, uint8_t stop);
int ReadOst_OpvEvent(WindowContext& ctx, uint8_t stop);
int ReadOst_VinEvent(WindowContext& ctx, uint8_t stop);
int ReadOst_OpvloEvent(WindowContext& ctx, uint8_t stop);
int ReadOst_SetPoint(WindowContext& ctx, uint8_t stop);
int ReadOst_Energy(WindowContext& ctx, uint8_t stop);

// Binds the components the seven blocks fill on this form (throws naming a missing one).
void BindOemMonitorBlocks(vcl::TForm& form);
