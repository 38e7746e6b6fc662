#pragma once
// The grid protection settings read back into their panels: the AC voltage and frequency limits with
// their trip times (which also put defaults into slow-stage limits an inverter of a matching country
// left unset), the AU/NZ set, the communication protection and the VDE 4110 rescue mode.
#include <cstdint>
#include <string>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

// Group_UacProtection. 1 when stopped or a request (a default write included) failed on the transport.
int ReadUacProtection(WindowContext& ctx, uint8_t stop);
// Group_FreqProtection.
int ReadFreqProtection(WindowContext& ctx, uint8_t stop);
// Group_AustraliaSet.
int ReadAustraliaSet(WindowContext& ctx, uint8_t stop);
// Group_CommProtection.
int ReadCommProtection(WindowContext& ctx, uint8_t stop);
// Group_VDE4110Rescue.
int ReadVDE4110Rescue(WindowContext& ctx, uint8_t stop);

// Binds the components the five blocks fill on this form (throws naming a missing one).
void BindProtectionLimitBlocks(vcl::TForm& form);

// Whether a country text asks for the slow-stage defaults: at least eight characters (as the window
// counts them, not UTF-8 bytes) with "C", "u" and "r" first, second and eighth.
bool CountryWantsSlowDefaults(const std::string& country);
