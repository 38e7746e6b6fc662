#pragma once
// The fixed event-text tables. Constant-initialised, so they exist before any form and
// need no start-up order; read them through EnglishEventText and JapaneseEventText
// (common/HeaderTables.h).
#include <array>
#include <cstddef>
#include <string_view>

// English texts, indexed 0 to 256 by the low byte of an event code; index 0 is empty.
inline constexpr size_t EventTextsEnCount = 257;
extern const std::array<std::string_view, EventTextsEnCount> EventTextsEn;

// Japanese texts: six tables, each indexed by the event number minus one.
// G is the grid-connected family (code high byte 0), S the stand-alone family (high byte 255).
struct EventTextsJaTables {
    std::array<std::string_view, 35> GridErrors;           // codes 129 to 163
    std::array<std::string_view, 35> StandAloneErrors;     // codes 0xFF81 to 0xFFA3
    std::array<std::string_view, 113> GridFaults;          // codes 1 to 113
    std::array<std::string_view, 113> StandAloneFaults;    // codes 0xFF01 to 0xFF71
    std::array<std::string_view, 30> GridWarnings;         // codes 209 to 238
    std::array<std::string_view, 30> StandAloneWarnings;   // codes 0xFFD1 to 0xFFEE
};
extern const EventTextsJaTables EventTextsJa;
