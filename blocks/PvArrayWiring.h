#pragma once
// How the DC side is wired: the type code, the strings of each MPPT input, the switch and alarm bit
// maps of up to 64 strings and the string trip time (drawn by the string panel, blocks/StringPanel.h),
// and the string total with the number of inputs joined into one string.
#include <cstdint>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// Group_PVArrayWiring: fills TypeCode, StringsPerMppt, StringSwitchOn, StringAlarm; shows the trip time.
int ReadPVArrayWiring(WindowContext& ctx, uint8_t stop);
// Group_StringNumSet: fills StringTotal and StringsPerGroup; shows the string number.
int ReadStringNumSet(WindowContext& ctx, uint8_t stop);

// Binds the components both blocks fill on this form (throws naming a missing one).
void BindPvArrayWiringBlocks(vcl::TForm& form);
