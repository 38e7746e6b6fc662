#pragma once
// The read-back of the Japanese grid code's protection mask: which islanding-detection and
// protection functions are on (two mask words, bit by bit), the initial operating state and the
// ground-fault, RCMU and thermal switches. It keeps each mask word, with the inverter it came from,
// for the toggles that write one bit of it back. Checking a radio here queues nothing: their entry
// handlers hang on the mouse press.
#include <cstdint>

#include "link/WindowContext.h"

namespace vcl {
class TForm;
}

inline constexpr int32_t kJapanProtectMask1 = 33648;
inline constexpr int32_t kJapanProtectMask2 = 33658;
inline constexpr int32_t kJapanInitialState = 33659;
inline constexpr int32_t kJapanGroundFault = 25366;
inline constexpr int32_t kJapanRcmu = 25356;
inline constexpr int32_t kJapanThermalDisableCoil = 24617;

// Group_JapanProtectSet. 1 when stopped or a request failed on the transport.
int ReadJapanProtectSet(WindowContext& ctx, uint8_t stop);

// Binds the block's components on this form (throws naming a missing one).
void BindJapanProtectBlocks(vcl::TForm& form);
