#pragma once
// HeaderTables: the program-wide event-text tables (EventTextsEn, EventTextsJa) and the two
// lookups that turn event codes into the texts the event pages show.
#include <cstdint>
#include <string>

#include "common/EventTexts.h"

// The English text of index (low byte of an event word), preceded by "S" when family (the
// high byte) is 255. An index outside 0 to 256 gives the family prefix alone.
std::string EnglishEventText(int32_t family, int32_t index);

// The Japanese text of a whole 16-bit event code; a code outside the six tables' ranges
// gives "0".
std::string JapaneseEventText(uint16_t code);
