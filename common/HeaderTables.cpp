/*
 * Turns event codes into display texts from the tables that EventTexts.h declares. English texts
 * are picked by a low-byte index, with an "S" prefix for family 255. Japanese texts are picked by
 * the whole 16-bit code, found in one of six contiguous code ranges. The static_asserts tie each
 * Japanese table's length to its range, so the lookup may index by the code minus the range's
 * first code without a bounds check.
 */
#include "common/HeaderTables.h"

#include <tuple>

namespace {

struct JaRange {
    uint16_t First;
    uint16_t Last;
    const std::string_view* Texts;
};

template <typename Table>
constexpr size_t Size = std::tuple_size_v<Table>;

// Each table spans exactly its range of codes.
static_assert(Size<decltype(EventTextsJaTables::GridErrors)> == 163 - 129 + 1);
static_assert(Size<decltype(EventTextsJaTables::GridFaults)> == 113 - 1 + 1);
static_assert(Size<decltype(EventTextsJaTables::GridWarnings)> == 238 - 209 + 1);
static_assert(Size<decltype(EventTextsJaTables::StandAloneErrors)> == 0xFFA3 - 0xFF81 + 1);
static_assert(Size<decltype(EventTextsJaTables::StandAloneFaults)> == 0xFF71 - 0xFF01 + 1);
static_assert(Size<decltype(EventTextsJaTables::StandAloneWarnings)> == 0xFFEE - 0xFFD1 + 1);

}  // namespace

std::string EnglishEventText(int32_t family, int32_t index)
{
    std::string text = family == 255 ? "S" : "";
    // A negative index, or one at or past the table's end, adds nothing, so family 255 then gives
    // "S" alone.
    if (index >= 0 && static_cast<size_t>(index) < EventTextsEn.size()) text += EventTextsEn[static_cast<size_t>(index)];
    return text;
}

std::string JapaneseEventText(uint16_t code)
{
    const JaRange ranges[] = {
        {129, 163, EventTextsJa.GridErrors.data()},
        {1, 113, EventTextsJa.GridFaults.data()},
        {209, 238, EventTextsJa.GridWarnings.data()},
        {0xFF81, 0xFFA3, EventTextsJa.StandAloneErrors.data()},
        {0xFF01, 0xFF71, EventTextsJa.StandAloneFaults.data()},
        {0xFFD1, 0xFFEE, EventTextsJa.StandAloneWarnings.data()},
    };
    for (const JaRange& range : ranges) {
        // The six ranges do not overlap, so their order does not matter. For example, 0xFF83 falls
        // in 0xFF81..0xFFA3 and gives StandAloneErrors[2].
        if (code >= range.First && code <= range.Last) return std::string(range.Texts[code - range.First]);
    }
    return "0";
}
