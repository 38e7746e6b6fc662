/*
 * Turns measured values, raw registers, clock values, UTC seconds and table indexes into display
 * texts. Every numeric text goes through Fixed, which uses std::to_chars, so the decimal point
 * never depends on the locale. Scaled values are rounded to float before printing, so the digits
 * shown match single precision. Dates come from BreakDownUtc, a pure day-count breakdown that
 * needs no time-zone or C library clock call.
 */
#include "common/Format.h"

#include <array>
#include <charconv>
#include <string_view>

namespace {

// "%.Nf" without the locale's decimal separator.
std::string Fixed(double value, int decimals)
{
    char buffer[128];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // to_chars fails when the fixed text would not fit in 128 characters, for example a double
    // near 1e300; this gives the empty text.
    if (result.ec != std::errc()) return std::string();
    return std::string(buffer, result.ptr);
}

int DecimalsOfDivisor(int32_t divisor)
{
    // Only divisors 1, 10, 100 and 1000 have a decimal count. For any other divisor ScaledText
    // returns the empty text.
    switch (divisor) {
    case 1: return 0;
    case 10: return 1;
    case 100: return 2;
    case 1000: return 3;
    default: return -1;
    }
}

// Extended-precision quotient, shown with the digits of its single-precision rounding.
std::string ScaledText(long double value, int32_t divisor)
{
    const int decimals = DecimalsOfDivisor(divisor);
    if (decimals < 0) return std::string();
    // For example, 12345 / 100 is rounded to the float nearest 123.45 and printed with 2 decimals
    // as "123.45".
    const float quotient = static_cast<float>(value / static_cast<long double>(divisor));
    return Fixed(quotient, decimals);
}

std::string Product(float value, long double factor, int decimals)
{
    const float product = static_cast<float>(static_cast<long double>(value) * factor);
    return Fixed(product, decimals);
}

// Two digits written as tens then units.
std::string TwoDigits(int64_t value)
{
    // For 0 to 99 this always gives two characters, so 7 becomes "07".
    return std::to_string(value / 10) + std::to_string(value % 10);
}

struct UtcParts {
    int64_t Year;
    int64_t Month;
    int64_t Day;
    int64_t Hour;
    int64_t Minute;
    int64_t Second;
};

// Unsigned seconds since 1970-01-01 00:00:00 UTC to a civil date, in 64-bit arithmetic so
// that every 32-bit count (up to 2106-02-07) breaks down without overflow.
UtcParts BreakDownUtc(uint32_t seconds)
{
    const int64_t total = seconds;
    const int64_t daySeconds = total % 86400;
    // The shift counts days from 0000-03-01, so each year ends with February and its leap day.
    // Seconds 0 give days 719468, era 4, yearOfEra 369, dayOfYear 306, monthIndex 10 and day 1,
    // which is 1970/01/01.
    const int64_t days = total / 86400 + 719468;  // days since 0000-03-01
    const int64_t era = days / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;  // March = 0
    UtcParts parts{};
    parts.Day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    parts.Month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    parts.Year = yearOfEra + era * 400 + (parts.Month <= 2 ? 1 : 0);
    parts.Hour = daySeconds / 3600;
    parts.Minute = daySeconds % 3600 / 60;
    parts.Second = daySeconds % 60;
    return parts;
}

std::string DateText(const UtcParts& p)
{
    return std::to_string(p.Year) + "/" + TwoDigits(p.Month) + "/" + TwoDigits(p.Day);
}

constexpr std::array<std::string_view, 42> PowerFactorTexts = {
    "OFF",  // 0
    "Ind 0.8",  // 1
    "Ind 0.81",  // 2
    "Ind 0.82",  // 3
    "Ind 0.83",  // 4
    "Ind 0.84",  // 5
    "Ind 0.85",  // 6
    "Ind 0.86",  // 7
    "Ind 0.87",  // 8
    "Ind 0.88",  // 9
    "Ind 0.89",  // 10
    "Ind 0.90",  // 11
    "Ind 0.91",  // 12
    "Ind 0.92",  // 13
    "Ind 0.93",  // 14
    "Ind 0.94",  // 15
    "Ind 0.95",  // 16
    "Ind 0.96",  // 17
    "Ind 0.97",  // 18
    "Ind 0.98",  // 19
    "Ind 0.99",  // 20
    "1.00",  // 21
    "Cap 0.99",  // 22
    "Cap 0.98",  // 23
    "Cap 0.97",  // 24
    "Cap 0.96",  // 25
    "Cap 0.95",  // 26
    "Cap 0.94",  // 27
    "Cap 0.93",  // 28
    "Cap 0.92",  // 29
    "Cap 0.91",  // 30
    "Cap 0.90",  // 31
    "Cap 0.89",  // 32
    "Cap 0.88",  // 33
    "Cap 0.87",  // 34
    "Cap 0.86",  // 35
    "Cap 0.85",  // 36
    "Cap 0.84",  // 37
    "Cap 0.83",  // 38
    "Cap 0.82",  // 39
    "Cap 0.81",  // 40
    "Cap 0.80",  // 41
};

}  // namespace

std::string FormatScaled(float value, int32_t divisor)
{
    return ScaledText(static_cast<long double>(value), divisor);
}

std::string FormatScaledRaw(int32_t raw, int32_t divisor, uint8_t signedFlag)
{
    // With flag 1 only the low 16 bits count, read as signed, so raw 65535 shows as -1. With any
    // other flag the raw value is used as it is.
    const int32_t value = signedFlag == 1 ? static_cast<int16_t>(static_cast<uint16_t>(raw)) : raw;
    return ScaledText(static_cast<long double>(value), divisor);
}

std::string FormatMilli(float value) { return Product(value, 0.001L, 3); }
std::string FormatCenti(float value) { return Product(value, 0.01L, 2); }
std::string FormatDeci(float value) { return Product(value, 0.1L, 1); }

std::string FormatDecimals(float value, int32_t decimals)
{
    // Only 1 to 9 decimals are printed; any other count gives the empty text.
    if (decimals < 1 || decimals > 9) return std::string();
    return Fixed(value, decimals);
}

std::string NumberWithSuffix(int32_t number, const std::string& suffix)
{
    // Zero gives the empty text rather than "0" with the suffix.
    if (number == 0) return std::string();
    return std::to_string(number) + suffix;
}

std::string FormatClockDigits(int32_t v)
{
    // For example, 1234 gives "12:34". For 10000 and above, v/1000 prints more than one digit.
    return std::to_string(v / 1000) + std::to_string(v / 100 % 10) + ":" + std::to_string(v % 100 / 10) +
           std::to_string(v % 10);
}

std::string FormatSeconds(int32_t s)
{
    // Zero seconds give the empty text; 3725 gives "01:02:05".
    if (s == 0) return std::string();
    const int32_t h = s / 3600;
    const int32_t m = s % 3600 / 60;
    const int32_t r = s % 60;
    return std::to_string(h / 10) + std::to_string(h % 10) + ":" + TwoDigits(m) + ":" + TwoDigits(r);
}

std::string FormatUtcTime(uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, int32_t mode)
{
    // The high 16 bits come from b3 and b4, and the low 16 bits from b1 and b2.
    const uint32_t v = (uint32_t{b3} << 24) | (uint32_t{b4} << 16) | (uint32_t{b1} << 8) | uint32_t{b2};
    // Zero and all bits set both mean "no time" and give the empty text.
    if (v == 0xFFFFFFFFu || v == 0) return std::string();
    const UtcParts p = BreakDownUtc(v);
    switch (mode) {
    case 0:
        return DateText(p) + " " + TwoDigits(p.Hour) + ":" + TwoDigits(p.Minute) + ":" + TwoDigits(p.Second);
    case 1:
        return DateText(p);
    default:
        // Any mode other than 0 or 1 gives the text "0".
        return "0";
    }
}

std::string FormatUtcDate(int32_t a, int32_t b)
{
    // The sum is taken unsigned, so it wraps modulo 2^32 instead of overflowing.
    const uint32_t sum = static_cast<uint32_t>(a) + static_cast<uint32_t>(b);
    return DateText(BreakDownUtc(sum));
}

std::string FormatYearMonth(int32_t year, int32_t month, int32_t offset)
{
    // Wrap-around 32-bit arithmetic, never signed overflow.
    const uint32_t sum = static_cast<uint32_t>(year) * 12u + static_cast<uint32_t>(month) + static_cast<uint32_t>(offset);
    const int32_t t = static_cast<int32_t>(sum);
    int32_t y = t / 12;
    int32_t m = t % 12;
    // A remainder of 0 is December of the year before. For year 2024, month 12 and offset 0, t is
    // 24300, which gives 2025 and 0, so the text is "2024/12".
    if (m == 0) {
        m = 12;
        y = static_cast<int32_t>(static_cast<uint32_t>(y) - 1u);
    }
    return std::to_string(y) + "/" + TwoDigits(m);
}

std::string PowerFactorText(int32_t index)
{
    const uint32_t i = static_cast<uint32_t>(index);
    if (i >= PowerFactorTexts.size()) return "??";
    return std::string(PowerFactorTexts[i]);
}
