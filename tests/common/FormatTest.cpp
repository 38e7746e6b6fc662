/*
 * Tests the text formatters: numbers scaled by a power-of-ten divisor, raw register values with a
 * signed flag, fixed decimals, numbers with a suffix, clock digits and second counts, UTC stamps
 * built from four register bytes, date sums that wrap in 32 bits, year and month arithmetic, and
 * the power-factor table. Several expected strings show single-precision float rounding rather
 * than exact decimal results.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "common/Format.h"

namespace {

// Divisors 1, 10, 100 and 1000 give 0 to 3 decimals. For example, 2305 / 10 gives "230.5", and 0 /
// 1000 keeps all three zeros. Any other divisor gives empty text.
TEST(Format, ScaledByDivisor)
{
    const struct {
        float Value;
        int32_t Divisor;
        const char* Expected;
    } cases[] = {
        {2305, 10, "230.5"}, {2305, 1, "2305"}, {5, 1000, "0.005"}, {12345, 100, "123.45"},
        {-5, 10, "-0.5"}, {0, 1, "0"}, {0, 1000, "0.000"}, {65535, 1000, "65.535"},
        {33554435.0f, 1, "33554436"},  // the value itself is single precision
        {2305, 7, ""}, {2305, 0, ""}, {2305, -10, ""},  // no divisor of ours: no text
    };
    for (const auto& c : cases) EXPECT_EQ(FormatScaled(c.Value, c.Divisor), c.Expected) << c.Value << "/" << c.Divisor;
}

// Flag 1 reads the low 16 bits as signed. For example, 65535 becomes -1, and -1 / 10 gives "-0.1";
// 0x1FFFF gives the same. Flags 0 and 2 use the raw value as it is. 16777217 needs more than a
// float's 24-bit mantissa, so it shows as 16777216.
TEST(Format, ScaledRawSignedFlagAndSinglePrecision)
{
    const struct {
        int32_t Raw;
        int32_t Divisor;
        uint8_t Flag;
        const char* Expected;
    } cases[] = {
        {65535, 10, 1, "-0.1"}, {65535, 10, 0, "6553.5"}, {65535, 10, 2, "6553.5"},
        {0x1FFFF, 10, 1, "-0.1"},  // only the low 16 bits count when signed
        {0x8000, 1, 1, "-32768"}, {0x7FFF, 1, 1, "32767"}, {-20, 10, 0, "-2.0"},
        {2305, 100, 1, "23.05"}, {5, 1000, 0, "0.005"},
        {16777217, 1, 0, "16777216"},     // the quotient is shown with single precision
        {123456789, 10, 0, "12345679.0"},
        {INT_MIN, 1, 0, "-2147483648"},
        {100, 3, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatScaledRaw(c.Raw, c.Divisor, c.Flag), c.Expected) << c.Raw << "/" << c.Divisor;
}

// Milli, Centi and Deci always show 3, 2 and 1 decimals, including for negative and zero values.
// FormatDecimals returns empty text for a count of 0, a negative count, or 10 and up.
TEST(Format, MilliCentiDeciAndDecimals)
{
    EXPECT_EQ(FormatMilli(12345), "12.345");
    EXPECT_EQ(FormatMilli(1), "0.001");
    EXPECT_EQ(FormatCenti(5), "0.05");
    EXPECT_EQ(FormatCenti(-250), "-2.50");
    EXPECT_EQ(FormatDeci(0), "0.0");
    EXPECT_EQ(FormatDeci(2305), "230.5");
    EXPECT_EQ(FormatDeci(-15), "-1.5");
    EXPECT_EQ(FormatDeci(123456789), "12345679.0");  // product rounded to single precision

    EXPECT_EQ(FormatDecimals(1.5f, 1), "1.5");
    EXPECT_EQ(FormatDecimals(1.25f, 2), "1.25");
    EXPECT_EQ(FormatDecimals(-3.0f, 3), "-3.000");
    // Nine decimals expose the float nearest 0.1, which lies just above it.
    EXPECT_EQ(FormatDecimals(0.1f, 9), "0.100000001");  // the float itself, not 0.1
    for (int n : {0, -1, 10, INT_MAX}) EXPECT_EQ(FormatDecimals(1.5f, n), "") << n;
}

// Zero gives empty text rather than "0 sec". INT_MIN is printed in full.
TEST(Format, NumberWithSuffix)
{
    EXPECT_EQ(NumberWithSuffix(0, " sec"), "");
    EXPECT_EQ(NumberWithSuffix(12, " sec"), "12 sec");
    EXPECT_EQ(NumberWithSuffix(-3, "%"), "-3%");
    EXPECT_EQ(NumberWithSuffix(5, ""), "5");
    EXPECT_EQ(NumberWithSuffix(INT_MIN, ""), "-2147483648");
}

// FormatClockDigits puts the last two decimal digits after the colon and the rest before it, with
// no range check, so 65535 gives "655:35". FormatSeconds splits seconds into hours, minutes and
// seconds with no cap on hours: 3661 gives "01:01:01" and 360000 gives "100:00:00". Zero gives
// empty text.
TEST(Format, ClockDigitsAndSeconds)
{
    const struct {
        int32_t Value;
        const char* Clock;
        const char* Seconds;
    } cases[] = {
        {0, "00:00", ""},
        {5, "00:05", "00:00:05"},
        {59, "00:59", "00:00:59"},
        {945, "09:45", "00:15:45"},
        {1730, "17:30", "00:28:50"},
        {2359, "23:59", "00:39:19"},
        {3661, "36:61", "01:01:01"},
        {65535, "655:35", "18:12:15"},
        {86399, "863:99", "23:59:59"},
        {360000, "3600:00", "100:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatClockDigits(c.Value), c.Clock) << c.Value;
        EXPECT_EQ(FormatSeconds(c.Value), c.Seconds) << c.Value;
    }
    // Out-of-range inputs give some text, never undefined arithmetic.
    EXPECT_FALSE(FormatClockDigits(INT_MIN).empty());
    EXPECT_FALSE(FormatSeconds(INT_MIN).empty());
}

// For example, b3 b4 b1 b2 = 0x65 0x92 0x00 0x80 gives 0x65920080 = 1704067200. Mode 0 gives date
// and time, mode 1 the date alone, and any other mode "0".
TEST(Format, UtcTimeStamps)
{
    // v = b3 b4 b1 b2: the first register is the low word.
    const struct {
        uint8_t B1, B2, B3, B4;
        const char* DateTime;
    } cases[] = {
        {0x00, 0x01, 0x00, 0x00, "1970/01/01 00:00:01"},
        {0x00, 0x80, 0x65, 0x92, "2024/01/01 00:00:00"},  // 1704067200
        {0xC8, 0xFF, 0x65, 0xDF, "2024/02/28 23:59:59"},
        {0x0C, 0x00, 0x38, 0xBB, "2000/02/29 00:00:00"},
        {0xFF, 0xFF, 0x7F, 0xFF, "2038/01/19 03:14:07"},
        {0x00, 0x00, 0x80, 0x00, "2038/01/19 03:14:08"},  // b3 of 128 or more is a later date
        {0xFF, 0xFE, 0xFF, 0xFF, "2106/02/07 06:28:14"},
    };
    for (const auto& c : cases) {
        const std::string dateTime = c.DateTime;
        EXPECT_EQ(FormatUtcTime(c.B1, c.B2, c.B3, c.B4, 0), dateTime);
        EXPECT_EQ(FormatUtcTime(c.B1, c.B2, c.B3, c.B4, 1), dateTime.substr(0, 10));
        EXPECT_EQ(FormatUtcTime(c.B1, c.B2, c.B3, c.B4, 2), "0");
        EXPECT_EQ(FormatUtcTime(c.B1, c.B2, c.B3, c.B4, -1), "0");
    }
    // A value of 0 or 0xFFFFFFFF means no time and gives empty text in every mode. That check
    // comes before the mode, so mode 2 yields "" here rather than "0".
    for (int mode : {0, 1, 2}) {
        EXPECT_EQ(FormatUtcTime(0, 0, 0, 0, mode), "") << mode;
        EXPECT_EQ(FormatUtcTime(255, 255, 255, 255, mode), "") << mode;
    }
}

// A + B is taken as unsigned 32-bit seconds and only the date is shown. -1 becomes 0xFFFFFFFF,
// which is 2106/02/07, and INT_MIN + -1 wraps to 2^31 - 1, which is 2038/01/19. 86399 seconds is
// still the first day.
TEST(Format, UtcDateOfSumWrapsIn32Bits)
{
    const struct {
        int32_t A, B;
        const char* Expected;
    } cases[] = {
        {0, 0, "1970/01/01"},
        {86399, 0, "1970/01/01"},
        {86400, -86400, "1970/01/01"},
        {86400, 0, "1970/01/02"},
        {1704067200, -86400, "2023/12/31"},
        {1709164799, 86400, "2024/02/29"},
        {INT_MAX, 1, "2038/01/19"},   // 2^31, past the signed range
        {INT_MIN, -1, "2038/01/19"},  // wraps to 2^31 - 1
        {-1, 0, "2106/02/07"},
        {-86400, -86400, "2106/02/05"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatUtcDate(c.A, c.B), c.Expected) << c.A << " + " << c.B;
}

// Month plus offset is brought back into 1 to 12, carrying into the year. For example, 2024/1 with
// -1 gives 2023/12, with -13 gives 2022/12, and 2024/6 with +7 gives 2025/01.
TEST(Format, YearMonthNeverMonthZero)
{
    const struct {
        int32_t Year, Month, Offset;
        const char* Expected;
    } cases[] = {
        {2024, 1, -1, "2023/12"}, {2024, 3, 0, "2024/03"}, {2024, 12, -12, "2023/12"},
        {2024, 12, 0, "2024/12"}, {2024, 1, -12, "2023/01"}, {2024, 1, -13, "2022/12"},
        {2024, 1, -23, "2022/02"}, {2024, 6, 7, "2025/01"}, {2024, 6, 6, "2024/12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatYearMonth(c.Year, c.Month, c.Offset), c.Expected) << c.Year << "/" << c.Month << c.Offset;
    EXPECT_FALSE(FormatYearMonth(INT_MAX, 12, INT_MAX).empty());  // wraps, no signed overflow
    EXPECT_FALSE(FormatYearMonth(INT_MIN, 0, 0).empty());
}

TEST(Format, PowerFactorTextTable)
{
    EXPECT_EQ(PowerFactorText(0), "OFF");
    EXPECT_EQ(PowerFactorText(1), "Ind 0.8");  // one decimal only here
    EXPECT_EQ(PowerFactorText(21), "1.00");
    // Inductive 0.81 to 0.99 then capacitive 0.99 down to 0.80, one hundredth a step.
    for (int i = 2; i <= 20; ++i) EXPECT_EQ(PowerFactorText(i), "Ind 0." + std::to_string(79 + i)) << i;
    for (int i = 22; i <= 41; ++i) EXPECT_EQ(PowerFactorText(i), "Cap 0." + std::to_string(121 - i)) << i;
    for (int i : {42, 43, 255, INT_MAX, -1, INT_MIN}) EXPECT_EQ(PowerFactorText(i), "??") << i;
}

}  // namespace
