/*
 * Converts typed or received text into 32-bit integers, floating values and NUL-terminated 8-bit
 * buffers, and holds the small helpers the poll rows and dongle replies use: hex digits, poll-type
 * codes, bit tests, substring tests and splitting. The public readers share private helpers:
 * HexDigitValue for every hex digit, MatchFloatSyntax before strtod_l, and CopyWhole for the
 * all-or-nothing buffer copy. None of them keeps state between calls except the cached "C" locale,
 * which is made once on first use.
 */
#include "common/Convert.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <optional>

#include "platform/CodePage.h"

namespace {

// Gives 0 to 15 for a hex digit in either case and -1 for any other byte; callers treat a negative
// result as "not a digit".
int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The "C" locale for strtod_l, so that the decimal point never follows the process locale.
locale_t ClassicLocale()
{
    // The function-local static is initialised once, on the first call, even with several threads.
    // newlocale can fail and return a null locale_t, which ReadFloatText checks before it calls
    // strtod_l.
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return classic;
}

// Strict floating syntax: blanks, sign, digits with an optional ".", an optional exponent
// with at least one digit, blanks. On success `number` holds the part without blanks.
bool MatchFloatSyntax(std::string_view s, std::string& number)
{
    size_t i = 0;
    const size_t n = s.size();
    while (i < n && s[i] == ' ') ++i;
    size_t end = n;
    while (end > i && s[end - 1] == ' ') --end;
    const size_t start = i;
    if (i < end && (s[i] == '+' || s[i] == '-')) ++i;
    size_t mantissaDigits = 0;
    while (i < end && IsDigit(s[i])) { ++i; ++mantissaDigits; }
    if (i < end && s[i] == '.') {
        ++i;
        while (i < end && IsDigit(s[i])) { ++i; ++mantissaDigits; }
    }
    // A text with no digit before or after the point is refused, so "+", "." and "-." fail while
    // ".5" and "5." pass.
    if (mantissaDigits == 0) return false;
    if (i < end && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < end && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < end && IsDigit(s[i])) { ++i; ++exponentDigits; }
        if (exponentDigits == 0) return false;
    }
    // Anything left over, such as "1.5x", "inf", "nan" or a hex float, is refused here, although
    // strtod would accept some of these forms.
    if (i != end) return false;
    number.assign(s.substr(start, end - start));
    return true;
}

// Copies `bytes` NUL-terminated when it fits; otherwise leaves the empty text.
int CopyWhole(uint8_t* buffer, size_t size, const std::string& bytes)
{
    if (buffer == nullptr || size == 0) return 1;
    // The NUL needs one byte more than the text, so a 5-byte text needs size 6.
    if (bytes.size() + 1 > size) {
        buffer[0] = 0;
        return 1;
    }
    std::memcpy(buffer, bytes.data(), bytes.size());
    buffer[bytes.size()] = 0;
    return 0;
}

}  // namespace

// Only the blank ' ' is skipped, and only in front; a trailing blank is read as a bad digit and
// refuses the text.
std::optional<int32_t> ReadIntText(std::string_view s)
{
    const size_t n = s.size();
    size_t i = 0;
    while (i < n && s[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < n && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
        hex = true;
        i += 1;
    } else if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i >= n) return std::nullopt;  // empty, blanks only, a sign or a prefix alone

    if (hex) {
        // A hexadecimal text is a 32-bit pattern: $FFFFFFFF is -1; a sign negates modulo 2^32.
        uint32_t value = 0;
        for (; i < n; ++i) {
            const int digit = HexDigitValue(s[i]);
            // Above 0x0FFFFFFF one more digit would pass 32 bits, so a ninth significant digit is
            // refused.
            if (digit < 0 || value > 0x0FFFFFFFu) return std::nullopt;
            value = value * 16u + static_cast<uint32_t>(digit);
        }
        // The negation wraps, so "-$1" gives 0xFFFFFFFF, which is -1, and "-$FFFFFFFF" gives 1.
        if (negative) value = 0u - value;
        return static_cast<int32_t>(value);
    }

    // A negative value may reach 2147483648, so "-2147483648" is read while "2147483648" is
    // refused.
    const uint64_t limit = negative ? 2147483648ull : 2147483647ull;
    uint64_t value = 0;
    for (; i < n; ++i) {
        if (!IsDigit(s[i])) return std::nullopt;
        value = value * 10u + static_cast<uint64_t>(s[i] - '0');
        // Checking after each digit keeps the 64-bit value at most limit*10+9, so it can never
        // overflow.
        if (value > limit) return std::nullopt;
    }
    const uint32_t bits = static_cast<uint32_t>(value);
    // The negation is done on unsigned bits, so -2147483648 is reached without signed overflow.
    return static_cast<int32_t>(negative ? 0u - bits : bits);
}

int32_t TextToInt(std::string_view s)
{
    return ReadIntText(s).value_or(0);
}

std::optional<double> ReadFloatText(std::string_view text)
{
    std::string number;
    if (!MatchFloatSyntax(text, number)) return std::nullopt;
    const locale_t classic = ClassicLocale();
    if (classic == static_cast<locale_t>(nullptr)) return std::nullopt;
    // strtod_l sets errno only on a failure, so it is cleared first to avoid seeing an older
    // error.
    errno = 0;
    const double parsed = strtod_l(number.c_str(), nullptr, classic);
    // Overflow is refused like any other bad text; underflow is simply 0 or tiny.
    if (errno == ERANGE && std::isinf(parsed)) return std::nullopt;
    return parsed;
}

long double TextToFloat(std::string_view text)
{
    // Empty text alone gives exactly 0; a refused text falls through and gives 0 plus the offset.
    if (text.empty()) return 0.0L;
    const double value = ReadFloatText(text).value_or(0.0);
    const long double offset = 0.00001L;
    // A double just below 0.29, times 100 and truncated, could give 28; with the offset added it
    // gives 29.
    return value >= 0.0 ? static_cast<long double>(value) + offset
                        : static_cast<long double>(value) - offset;
}

int TextToCharBuf(uint8_t* buffer, size_t size, const std::string& text)
{
    // Empty text writes the empty string without any code-page conversion and counts as a success
    // (0).
    if (text.empty()) {
        if (buffer == nullptr || size == 0) return 1;
        buffer[0] = 0;
        return 0;
    }
    return CopyWhole(buffer, size, platform::Utf8ToLegacy(text));
}

int TextToCharBuf(char* buffer, size_t size, const std::string& text)
{
    return TextToCharBuf(reinterpret_cast<uint8_t*>(buffer), size, text);
}

int TextToCharBuf(const std::string& text, uint8_t* buffer, size_t size)
{
    return TextToCharBuf(buffer, size, text);
}

int TextToCharBuf(const std::string& text, char* buffer, size_t size)
{
    return TextToCharBuf(reinterpret_cast<uint8_t*>(buffer), size, text);
}

int CopyFirstWord(uint8_t* buffer, size_t size, const std::string& text)
{
    // With no buffer or no room, nothing is written and 0 characters are reported.
    if (buffer == nullptr || size == 0) return 0;
    const std::string legacy = text.empty() ? std::string() : platform::Utf8ToLegacy(text);
    // For example, size 8 allows at most 7 characters, which leaves room for the NUL written after
    // the loop.
    const size_t limit = std::min({legacy.size(), size_t{200}, size - 1});
    size_t count = 0;
    while (count < limit) {
        const char c = legacy[count];
        if (c == '\0' || c == '\r' || c == ' ') break;
        buffer[count] = static_cast<uint8_t>(c);
        ++count;
    }
    buffer[count] = 0;
    return static_cast<int>(count);
}

int CopyFirstWord(char* buffer, size_t size, const std::string& text)
{
    return CopyFirstWord(reinterpret_cast<uint8_t*>(buffer), size, text);
}

int32_t HexToInt(std::string_view text, int32_t digits)
{
    // Hex digits are ASCII, so the bytes of the text are read as they are.
    uint32_t sum = 0;
    uint32_t place = 1;
    uint32_t digit = 0;
    // 16^8 wraps to 0, so only the last 8 positions can contribute.
    for (int32_t pos = digits - 1; pos >= 0 && place != 0; --pos) {
        const size_t at = static_cast<size_t>(pos);
        const int value = at < text.size() ? HexDigitValue(text[at]) : -1;
        // A non-hex byte keeps the digit of the position to its right: "G1" with digits 2 gives 1
        // + 1*16 = 17, and "1G" gives 0 + 1*16 = 16.
        if (value >= 0) digit = static_cast<uint32_t>(value);
        sum += digit * place;
        place *= 16u;
    }
    return static_cast<int32_t>(sum);
}

int PollTypeToCode(int32_t index)
{
    switch (index) {
    case 0: return 1;  // Coil: read coils
    case 1: return 4;  // IR: read input registers
    case 2: return 3;  // HR: read holding registers
    default: return -1;
    }
}

int TestBitSpec(int32_t bitSpec, int32_t value)
{
    const uint32_t s = static_cast<uint32_t>(bitSpec);
    const uint32_t v = static_cast<uint32_t>(value);
    // The scan goes from bit 14 downward and returns at the first set bit, so any lower bits of
    // bitSpec are ignored. For example, 0x8004 tests bit 2 for set, and 0x0004 tests it for clear.
    for (int bit = 14; bit >= 0; --bit) {
        if (s & (1u << bit)) {
            const bool set = (v & (1u << bit)) != 0;
            return (s & 0x8000u) ? (set ? 1 : 0) : (set ? 0 : 1);
        }
    }
    return 0;
}

int ContainsText(std::string_view text, std::string_view pattern)
{
    // find would match an empty pattern at position 0, so that case is answered as 0 here first.
    if (pattern.empty()) return 0;
    return text.find(pattern) != std::string_view::npos ? 1 : 0;
}

int ContainsText(const char* text, const char* pattern)
{
    // A null pointer is read as the empty text.
    return ContainsText(std::string_view(text ? text : ""), std::string_view(pattern ? pattern : ""));
}

int ContainsText(const uint8_t* text, const char* pattern)
{
    return ContainsText(reinterpret_cast<const char*>(text), pattern);
}

int SplitText(std::string_view text, char separator, std::vector<WebReqStr>& list)
{
    list.clear();
    auto append = [&list](std::string_view piece) {
        WebReqStr token;
        const size_t length = std::min(piece.size(), sizeof token.Text - 1);
        std::memcpy(token.Text, piece.data(), length);
        token.Text[length] = '\0';
        token.Length = static_cast<int32_t>(length);
        list.push_back(token);
    };
    size_t start = 0;
    // A piece is appended at each separator, and also at the last character when that character is
    // not a separator. So "a,,b," gives "a", "", "b", the text "," gives one empty token, and
    // empty text gives an empty list.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == separator) {
            append(text.substr(start, i - start));
            start = i + 1;
        } else if (i + 1 == text.size()) {
            append(text.substr(start));
        }
    }
    return 0;
}

int SplitText(const char* text, char separator, std::vector<WebReqStr>& list)
{
    return SplitText(std::string_view(text ? text : ""), separator, list);
}

int SplitText(const uint8_t* text, char separator, std::vector<WebReqStr>& list)
{
    return SplitText(reinterpret_cast<const char*>(text), separator, list);
}
