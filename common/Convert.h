#pragma once
// Typed text to numbers, text to 8-bit buffers, and the small parsing helpers of the
// radio dongle's replies and the user poll rows. None of them raises or shows a message:
// bad input gives a fixed value.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One token of a split 8-bit text.
struct WebReqStr {
    char Text[512];  // NUL-terminated, at most 511 characters
    int32_t Length;  // number of characters in Text
};

// Strict integer: leading blanks, one sign, then decimal digits or hexadecimal digits after
// "$", "x" or "0x" (either case); nothing may follow and the value must fit 32 bits.
// Empty or refused text gives 0.
int32_t TextToInt(std::string_view text);
// The same reading without the fallback: no value for the texts TextToInt turns into 0 because
// it refuses them (so "0" is 0 and "x" is none).
std::optional<int32_t> ReadIntText(std::string_view text);

// Strict floating value with "." as decimal point whatever the locale; empty text gives
// exactly 0; otherwise the value (0 when refused) moved 0.00001 away from zero, so that a
// typed value scaled and truncated toward zero lands on the intended count.
long double TextToFloat(std::string_view text);
// The number TextToFloat reads, before its offset; no value for the texts it refuses (empty text
// included).
std::optional<double> ReadFloatText(std::string_view text);

// The text in the legacy code page, NUL-terminated, into a buffer of `size` bytes.
// A text that does not fit (or size 0) leaves the empty text (when there is room for it)
// and returns 1, so that nothing opens or sends a truncated name; otherwise 0.
int TextToCharBuf(uint8_t* buffer, size_t size, const std::string& text);
int TextToCharBuf(char* buffer, size_t size, const std::string& text);
int TextToCharBuf(const std::string& text, uint8_t* buffer, size_t size);
int TextToCharBuf(const std::string& text, char* buffer, size_t size);
template <size_t N>
int TextToCharBuf(uint8_t (&buffer)[N], const std::string& text) { return TextToCharBuf(buffer, N, text); }
template <size_t N>
int TextToCharBuf(char (&buffer)[N], const std::string& text) { return TextToCharBuf(buffer, N, text); }
template <size_t N>
int TextToCharBuf(const std::string& text, uint8_t (&buffer)[N]) { return TextToCharBuf(buffer, N, text); }
template <size_t N>
int TextToCharBuf(const std::string& text, char (&buffer)[N]) { return TextToCharBuf(buffer, N, text); }

// The first word of the text (in the legacy code page): characters up to the first NUL,
// carriage return or blank, at most 200 and at most size - 1, NUL-terminated.
// Returns the number of characters copied.
int CopyFirstWord(uint8_t* buffer, size_t size, const std::string& text);
int CopyFirstWord(char* buffer, size_t size, const std::string& text);
template <size_t N>
int CopyFirstWord(uint8_t (&buffer)[N], const std::string& text) { return CopyFirstWord(buffer, N, text); }
template <size_t N>
int CopyFirstWord(char (&buffer)[N], const std::string& text) { return CopyFirstWord(buffer, N, text); }

// The first `digits` characters read as hexadecimal, last one least significant, in 32-bit
// wrapping arithmetic. A non-hex character (or a position past the end of the text) counts
// as the nearest hex digit to its right, 0 when there is none.
int32_t HexToInt(std::string_view text, int32_t digits);

// Poll-type index of a user poll row ("Coil", "IR", "HR") to its read function code: 1, 4, 3;
// any other index -1.
int PollTypeToCode(int32_t index);

// Tests the highest bit among bits 0-14 of bitSpec: set in value when bitSpec bit 15 is set,
// clear in value when it is clear. No bit in 0-14 gives 0.
int TestBitSpec(int32_t bitSpec, int32_t value);

// 1 when pattern occurs in text (plain, case-sensitive), else 0; an empty pattern gives 0.
int ContainsText(std::string_view text, std::string_view pattern);
int ContainsText(const char* text, const char* pattern);
int ContainsText(const uint8_t* text, const char* pattern);

// Splits text at separator into list (emptied first). Two separators in a row give an empty
// token, a trailing separator none. A piece longer than 511 characters keeps its first 511.
int SplitText(std::string_view text, char separator, std::vector<WebReqStr>& list);
int SplitText(const char* text, char separator, std::vector<WebReqStr>& list);
int SplitText(const uint8_t* text, char separator, std::vector<WebReqStr>& list);
