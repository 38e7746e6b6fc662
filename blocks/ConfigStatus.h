#pragma once
// The status blocks of the level-1 Config page: which derating causes and which fans the inverter
// has flagged (captions painted by their bits), and the read-backs of the EPO inputs' polarity, the
// country with language, reclosure time, inverter ID and baud rate, and the AC terminal wiring.
#include <cstdint>
#include <string>

#include "link/WindowContext.h"
#include "vcl/Graphics.h"

namespace vcl {
class TForm;
}

// A flagged cause or fan: pure red 250. Not clRed, which the link's "??" marking takes for a value
// label waiting for its write.
constexpr vcl::TColor kSetBitRed = 250;

int ReadDeratingRecords(WindowContext& ctx, uint8_t stop);
int ReadFanFail(WindowContext& ctx, uint8_t stop);
int ReadEPO(WindowContext& ctx, uint8_t stop);
// `productId` is what the pass hands the block; the read-back does not depend on it.
int ReadCountry(WindowContext& ctx, int32_t productId, uint8_t stop);
int ReadAcTerminal(WindowContext& ctx, uint8_t stop);

// Binds the components of the five blocks on this form (throws naming a missing one).
void BindConfigStatusBlocks(vcl::TForm& form);

// What Label_Country shows for country code `code`, from the list as it stands (no reload).
std::string CountryText(const MainState& state, uint16_t code);
// Characters of a text as the window counts them (UTF-16 units), not its UTF-8 bytes.
size_t TextLength(const std::string& text);
