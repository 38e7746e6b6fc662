/*
 * Checks the event-text tables and their two lookups: an English table of 257 entries indexed by
 * event number, and Japanese tables that cover six ranges of 16-bit codes. Shape tests check each
 * table's size and the code every entry starts with. A fingerprint test pins every byte of both
 * tables. Lookup tests trace the edges of each range, the "S" prefix of family 255, and what lies
 * outside the ranges.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <iterator>
#include <cstdio>
#include <string>

#include "common/HeaderTables.h"

namespace {

// Builds the code an English entry must start with. For example, Code('F', 5) gives "F05-" and
// Code('F', 128) gives "F128-". %02d only pads to two digits, and 8 bytes hold the longest code
// plus its terminator.
std::string Code(char letter, int number)
{
    char text[8];
    std::snprintf(text, sizeof text, "%c%02d-", letter, number);
    return text;
}

TEST(EventText, EnglishTableShape)
{
    ASSERT_EQ(EventTextsEn.size(), 257u);
    EXPECT_EQ(EventTextsEn[0], "");
    // Each text starts with its class letter and number by index range; all ASCII.
    for (int i = 1; i <= 256; ++i) {
        // Index 1 to 128 is F01 to F128, 129 to 175 is E01 to E47, and 176 to 208 continues the
        // faults as F129 to F161. For example, i = 176 gives 176 - 47 = 129. Index 209 to 256 is
        // W01 to W48.
        const std::string expected = i <= 128   ? Code('F', i)
                                     : i <= 175 ? Code('E', i - 128)
                                     : i <= 208 ? Code('F', i - 47)
                                                : Code('W', i - 208);
        // Only the leading code is compared, since the description after the dash differs from
        // entry to entry.
        const std::string_view text = EventTextsEn[static_cast<size_t>(i)];
        EXPECT_EQ(text.substr(0, expected.size()), expected) << i;
        // Every byte must be printable ASCII from space to tilde, so a tab, a line end or any byte
        // of a multibyte character fails here.
        for (char c : text) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << i;
    }
}

// FNV-1a of all texts joined by line feeds: any edit of a table, a blank included, shows here.
uint64_t Fingerprint(const std::string_view* texts, size_t count, uint64_t hash = 0xcbf29ce484222325ull,
                     bool first = true)
{
    // The `first` flag lets calls be chained as if all tables were one list. A line feed goes
    // before every text except the very first, so passing false on later calls puts a separator
    // between tables. Blank entries still add their separator, which is why adding or removing one
    // changes the hash.
    for (size_t i = 0; i < count; ++i) {
        if (!first) hash = (hash ^ '\n') * 0x100000001b3ull;
        first = false;
        for (unsigned char c : texts[i]) hash = (hash ^ c) * 0x100000001b3ull;
    }
    return hash;
}

TEST(EventText, TablesUnchanged)
{
    // These constants are the recorded hashes. Any intended edit to a table must come with the new
    // value here.
    EXPECT_EQ(Fingerprint(EventTextsEn.data(), EventTextsEn.size()), 0x2431183f081215e4ull);
    const auto& t = EventTextsJa;
    // The six Japanese tables are hashed in a fixed order, and the result depends on that order.
    uint64_t hash = Fingerprint(t.GridErrors.data(), t.GridErrors.size());
    hash = Fingerprint(t.StandAloneErrors.data(), t.StandAloneErrors.size(), hash, false);
    hash = Fingerprint(t.GridFaults.data(), t.GridFaults.size(), hash, false);
    hash = Fingerprint(t.StandAloneFaults.data(), t.StandAloneFaults.size(), hash, false);
    hash = Fingerprint(t.GridWarnings.data(), t.GridWarnings.size(), hash, false);
    hash = Fingerprint(t.StandAloneWarnings.data(), t.StandAloneWarnings.size(), hash, false);
    EXPECT_EQ(hash, 0xb42aef1bbd26ae05ull);
}

// Family 255 puts "S" before the text, while every other family shown (-1, 0, 7, 511) adds
// nothing. An index outside 0 to 256, including INT_MIN and INT_MAX, yields the prefix alone.
TEST(EventText, EnglishLookupBoundaries)
{
    const struct {
        int Family;
        int Index;
        const char* Expected;
    } cases[] = {
        {0, 0, ""}, {255, 0, "S"}, {255, 1, "SF01-DC Injection"}, {7, 1, "F01-DC Injection"},
        {0, 128, "F128-"}, {0, 129, "E01- AC Freq High"}, {0, 175, "E47-"},
        {0, 176, "F129-EVPS Temperature High"}, {0, 208, "F161-"}, {0, 209, "W01-DC  Voltage Low"},
        {0, 46, "F46--"}, {0, 116, "F116-"}, {0, 125, "F125- VSG COMM. Fault"},
        {0, 159, "E31- DC  Voltage High"}, {0, 255, "W47-"}, {0, 256, "W48-"}, {255, 256, "SW48-"},
        {-1, 1, "F01-DC Injection"}, {511, 1, "F01-DC Injection"},
        // outside the table: the family prefix alone
        {0, 257, ""}, {255, 257, "S"}, {255, -1, "S"}, {0, INT_MIN, ""}, {0, INT_MAX, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(EnglishEventText(c.Family, c.Index), c.Expected) << c.Family << "/" << c.Index;
    // Besides the chosen cases, every index is checked against the table itself for both kinds of
    // family.
    for (int i = 0; i <= 256; ++i) {
        EXPECT_EQ(EnglishEventText(0, i), EventTextsEn[static_cast<size_t>(i)]);
        EXPECT_EQ(EnglishEventText(255, i), "S" + std::string(EventTextsEn[static_cast<size_t>(i)]));
    }
}

// One range of the Japanese lookup. Codes First to First + Size - 1 map to entries numbered 1 to
// Size, shown as Prefix, a two-digit number and "- ".
struct JaTable {
    const char* Prefix;
    uint16_t First;
    size_t Size;
    size_t Described;  // entries with a description (the rest are bare)
};

// Grid codes sit low and stand-alone codes from 0xFF00 up. In each half, faults start at 1 or
// 0xFF01, errors at 129 or 0xFF81, and warnings at 209 or 0xFFD1. The order must match the sizes
// array of the shape test, and the sizes sum to 35 + 35 + 113 + 113 + 30 + 30 = 356.
const JaTable JaTables[] = {
    {"G_E", 129, 35, 13}, {"S_E", 0xFF81, 35, 4}, {"G_F", 1, 113, 46},
    {"S_F", 0xFF01, 113, 37}, {"G_W", 209, 30, 3}, {"S_W", 0xFFD1, 30, 4},
};

TEST(EventText, JapaneseTablesShape)
{
    const auto& t = EventTextsJa;
    const size_t sizes[] = {t.GridErrors.size(), t.StandAloneErrors.size(), t.GridFaults.size(),
                            t.StandAloneFaults.size(), t.GridWarnings.size(), t.StandAloneWarnings.size()};
    size_t total = 0;
    // The loop pairs sizes[k] with JaTables[k], so it relies on both lists having the same order.
    for (size_t k = 0; k < std::size(JaTables); ++k) {
        EXPECT_EQ(sizes[k], JaTables[k].Size) << JaTables[k].Prefix;
        total += sizes[k];
    }
    EXPECT_EQ(total, 356u);
}

// Every 16-bit code: inside a range the entry carries the table's prefix and number, bare or
// described; outside every range "0".
TEST(EventText, JapaneseLookupCoversExactlyTheRanges)
{
    size_t described[std::size(JaTables)] = {};
    size_t found = 0;
    // The counter is 32-bit so that code <= 0xFFFF can end. A 16-bit counter would wrap to 0 and
    // never stop.
    for (uint32_t code = 0; code <= 0xFFFF; ++code) {
        const std::string text = JapaneseEventText(static_cast<uint16_t>(code));
        const JaTable* table = nullptr;
        size_t k = 0;
        for (; k < std::size(JaTables); ++k) {
            // Ranges are half-open. For G_E, 129 <= code < 164, so 163 is G_E35 and 164 falls
            // outside.
            if (code >= JaTables[k].First && code < JaTables[k].First + JaTables[k].Size) {
                table = &JaTables[k];
                break;
            }
        }
        if (table == nullptr) {
            // ASSERT ends the test at the first wrong code instead of reporting up to 65536
            // failures.
            ASSERT_EQ(text, "0") << code;
            continue;
        }
        ++found;
        char head[16];
        // For example, code 0xFF4A in S_F gives 0xFF4A - 0xFF01 + 1 = 74, so the head is "S_F74-
        // ". The head keeps its trailing space, so a bare entry equals its head exactly.
        std::snprintf(head, sizeof head, "%s%02u- ", table->Prefix, code - table->First + 1);
        ASSERT_EQ(text.substr(0, std::string(head).size()), head) << code;
        // Any text beyond the head counts the entry as described, to be compared with the
        // Described column.
        if (text.size() > std::string(head).size()) ++described[k];
    }
    EXPECT_EQ(found, 356u);
    for (size_t k = 0; k < std::size(JaTables); ++k) EXPECT_EQ(described[k], JaTables[k].Described) << JaTables[k].Prefix;
}

TEST(EventText, JapaneseLookupBoundariesAndCharacters)
{
    const struct {
        uint16_t Code;
        const char* Expected;
    } cases[] = {
        {0, "0"}, {1, "G_F01- 直流分検出"}, {113, "G_F113- 蓄電池寿命"}, {114, "0"},
        {128, "0"}, {129, "G_E01- 系統過周波数"}, {132, "G_E04- 単独運転 能動的方式検出-1"},
        {158, "G_E30- 太陽電池過電圧〈連係〉"}, {163, "G_E35- 地絡過電圧"}, {164, "0"},
        {78, "G_F78- 逆電力（RPR）"}, {55, "G_F55- 温度センサのオープン、ショート"},
        {208, "0"}, {209, "G_W01- "}, {238, "G_W30- "}, {239, "0"},
        {0xFF00, "0"}, {0xFF01, "S_F01- "}, {0xFF47, "S_F71- "}, {0xFF48, "S_F72- "},
        {0xFF4A, "S_F74- 外部通信異"}, {0xFF71, "S_F113- 蓄電池寿命"}, {0xFF72, "0"}, {0xFF80, "0"},
        {0xFF81, "S_E01- "}, {0xFF9E, "S_E30- 太陽電池過電圧〈自立〉"}, {0xFFA3, "S_E35- 地絡過電圧"},
        {0xFFA4, "0"}, {0xFFD0, "0"}, {0xFFD1, "S_W01- "}, {0xFFE4, "S_W20- 自立運転操作警告"},
        {0xFFEE, "S_W30- "}, {0xFFEF, "0"}, {0xFFFF, "0"},
    };
    // Failing codes print in hex, to match how the stand-alone codes are written in the table.
    for (const auto& c : cases) EXPECT_EQ(JapaneseEventText(c.Code), c.Expected) << std::hex << c.Code;
}

}  // namespace
