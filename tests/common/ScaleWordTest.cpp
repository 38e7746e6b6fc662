#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "common/ScaleWord.h"

namespace {

// Results in the order ScaleIdc, ScalePower, ScaleEnergy, ScaleIac, ScaleVoltage.
using Factors = std::array<int32_t, 5>;

Factors Decode(int32_t word, int32_t phaseCount)
{
    Factors f{-1, -1, -1, -1, -1};
    EXPECT_EQ(DecodeScaleWord(word, phaseCount, f[0], f[1], f[2], f[3], f[4]), 0);
    return f;
}

TEST(ScaleWord, DefaultsForNoScaleInformation)
{
    const Factors single{100, 1, 1, 100, 10};
    const Factors three{100, 1, 10, 100, 10};
    for (int32_t word : {0x0000, 0x0001, 0x3FFF, 0xFFFF, 0x155B, 0x0003}) {
        EXPECT_EQ(Decode(word, 1), single) << std::hex << word;
        EXPECT_EQ(Decode(word, 3), three) << std::hex << word;
    }
    EXPECT_EQ(Decode(0, 0)[2], 10);  // only a phase count of exactly 1 gives 1
    EXPECT_EQ(Decode(0, 2)[2], 10);
}

TEST(ScaleWord, WholeWords)
{
    const struct {
        int32_t Word;
        int32_t Phases;
        Factors Expected;
    } cases[] = {
        {0x0002, 1, {100, 1, 1, 100, 10}},
        {0x0002, 3, {100, 1, 10, 100, 10}},
        {0x155A, 1, {100, 10, 10, 100, 100}},  // fields 1, 3, 5, 1, 1
        {0x39A4, 1, {10, 100, 100, 10, 1}},    // fields 2, 4, 6, 2, 3
        {0x3FFE, 1, {1, 1, 10, 1, 1}},         // every field at its largest
        {0xC002, 3, {100, 1, 10, 100, 10}},    // bits 14 and 15 carry nothing
    };
    for (const auto& c : cases) EXPECT_EQ(Decode(c.Word, c.Phases), c.Expected) << std::hex << c.Word;
}

// One field set alone (bit 1 or another field keeps the word valid where the field is 0).
TEST(ScaleWord, EachFieldTableIncludingItsRepeatedEntries)
{
    const struct {
        int Shift;
        int32_t Field;
        size_t Factor;  // index into Factors
        int32_t Expected;
    } cases[] = {
        {1, 1, 0, 100}, {1, 2, 0, 10}, {1, 3, 0, 1},                      // ScaleIdc
        {3, 1, 1, 1}, {3, 3, 1, 10}, {3, 5, 1, 1000}, {3, 6, 1, 1}, {3, 7, 1, 1},  // ScalePower
        {6, 1, 2, 1}, {6, 4, 2, 1}, {6, 5, 2, 10}, {6, 6, 2, 100}, {6, 7, 2, 1000},
        {6, 8, 2, 10}, {6, 15, 2, 10},                                    // ScaleEnergy
        {10, 1, 3, 100}, {10, 2, 3, 10}, {10, 3, 3, 1},                   // ScaleIac
        {12, 1, 4, 100}, {12, 2, 4, 10}, {12, 3, 4, 1},                   // ScaleVoltage
    };
    const Factors defaults{100, 1, 1, 100, 10};
    for (const auto& c : cases) {
        const int32_t word = c.Field << c.Shift;
        Factors expected = defaults;
        expected[c.Factor] = c.Expected;
        EXPECT_EQ(Decode(word, 1), expected) << "field at bit " << c.Shift << " = " << c.Field;
    }
    // A field of 0 in a valid word: ScaleVoltage 10 (not 100), ScaleEnergy the phase default.
    EXPECT_EQ(Decode(0x1 << 3, 3), (Factors{100, 1, 10, 100, 10}));
    EXPECT_EQ(Decode(0x1 << 12, 1)[4], 100);
}

TEST(ScaleWord, StructFormMatches)
{
    for (int32_t word : {0x0000, 0x155A, 0x39A4, 0x3FFE, 0x0001, -2}) {
        ScaleFactors f;
        EXPECT_EQ(DecodeScaleWord(word, 3, f), 0);
        EXPECT_EQ((Factors{f.ScaleIdc, f.ScalePower, f.ScaleEnergy, f.ScaleIac, f.ScaleVoltage}), Decode(word, 3))
            << word;
    }
}

}  // namespace
