#pragma once
// Register values to the texts the pages show: scaled fixed-point numbers, clock digits,
// durations, UTC time stamps, dates, year/month labels and power-factor set points.
// The decimal point is always ".", whatever the process locale.
#include <cstdint>
#include <string>

// value / divisor rounded to single precision, with 0, 1, 2 or 3 decimals for the divisors
// 1, 10, 100, 1000; any other divisor gives the empty text.
std::string FormatScaled(float value, int32_t divisor);

// As FormatScaled; with signedFlag exactly 1 the low 16 bits of raw are a signed 16-bit value.
std::string FormatScaledRaw(int32_t raw, int32_t divisor, uint8_t signedFlag);

// value x 0.001 as "%.3f", x 0.01 as "%.2f", x 0.1 as "%.1f" (product rounded to single).
std::string FormatMilli(float value);
std::string FormatCenti(float value);
std::string FormatDeci(float value);

// The value with 1 to 9 decimals; any other count gives the empty text.
std::string FormatDecimals(float value, int32_t decimals);

// The number in decimal followed by the suffix; 0 gives the empty text.
std::string NumberWithSuffix(int32_t number, const std::string& suffix);

// A time of day held as the decimal number hhmm: "hh:mm" (945 gives "09:45").
std::string FormatClockDigits(int32_t hhmm);

// Seconds as "hh:mm:ss" (hours may have more digits); 0 gives the empty text.
std::string FormatSeconds(int32_t seconds);

// The UTC time stamp b3 b4 b1 b2 (high word from the second register): mode 0 date and time
// "yyyy/mm/dd hh:mm:ss", mode 1 the date alone, any other mode "0". All bytes 0 or all bits
// set (unset stamps) give the empty text. Valid to the year 2106.
std::string FormatUtcTime(uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, int32_t mode);

// The UTC date "yyyy/mm/dd" of the 32-bit sum a + b read as unsigned seconds since 1970.
std::string FormatUtcDate(int32_t a, int32_t b);

// "yyyy/mm" of the month `offset` months from year/month (December, never month 00).
std::string FormatYearMonth(int32_t year, int32_t month, int32_t offset);

// The power-factor set point of index 0 to 41 ("OFF", "Ind 0.8" ... "1.00" ... "Cap 0.80");
// any other index, negative ones included, gives "??".
std::string PowerFactorText(int32_t index);
