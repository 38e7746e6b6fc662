/*
 * Tests the text and buffer helpers of the common conversion code. Integer and float parsing are
 * checked against strict syntax tables through two routes: one folds a refused text into a
 * fallback value, and the other returns an empty optional. Text copies into fixed byte buffers are
 * checked after conversion from UTF-8 to a legacy code page, with their size limits. The file also
 * checks the hex digit reader, the poll-type mapping, bit-spec tests, substring search and the
 * splitter that fills WebReqStr tokens.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "common/Convert.h"
#include "platform/CodePage.h"

namespace {

struct IntCase {
    const char* Text;
    int32_t Expected;
};

TEST(Convert, TextToIntStrictSyntax)
{
    const IntCase cases[] = {
        // empty, blanks and signs
        {"", 0}, {" ", 0}, {"-", 0}, {"+", 0}, {"12", 12}, {" 12", 12}, {"   12", 12}, {"-7", -7},
        {"+7", 7}, {" -7", -7}, {"007", 7}, {"-0", 0}, {"0", 0},
        // nothing may follow, only blanks lead, one sign
        {"12a", 0}, {"12 ", 0}, {"\t12", 0}, {"12\n", 0}, {"- 1", 0}, {"+-1", 0}, {"--1", 0},
        {"1.5", 0}, {"1e3", 0}, {"1,000", 0}, {"\xEF\xBC\x91\xEF\xBC\x92", 0},  // full-width 12
        // hexadecimal: "$", "x" and "0x" in either case
        {"0x1F", 31}, {"0X1f", 31}, {"$ff", 255}, {"x10", 16}, {"X10", 16}, {"-0x10", -16},
        {" $10", 16}, {"+$10", 16}, {"$000000001", 1}, {"0x", 0}, {"$", 0}, {"x", 0}, {"0x1G", 0},
        {"0x-1", 0}, {"0$1", 0}, {"$ 1", 0}, {"0xx1", 0},
        // 32 bits: decimal must fit the signed range; hexadecimal is a 32-bit pattern
        {"2147483647", INT_MAX}, {"2147483648", 0}, {"-2147483648", INT_MIN}, {"-2147483649", 0},
        {"4294967296", 0}, {"99999999999999999999", 0}, {"$7FFFFFFF", INT_MAX},
        {"0x80000000", INT_MIN}, {"$FFFFFFFF", -1}, {"$100000000", 0}, {"-$1", -1},
    };
    // TextToInt gives 0 both for a refused text and for a real zero, so this loop alone cannot
    // tell them apart.
    for (const IntCase& c : cases) EXPECT_EQ(TextToInt(c.Text), c.Expected) << '"' << c.Text << '"';
    // Without the fallback: a value exactly for the texts read, so a refused text is told from "0".
    for (const IntCase& c : cases) {
        const std::string_view t = c.Text;
        // Every other row expecting 0 is a refused text, so ReadIntText must return nullopt for
        // it.
        const bool zeroText = t == "0" || t == "-0";  // the table's only texts that read as 0
        if (c.Expected != 0 || zeroText) EXPECT_EQ(ReadIntText(t), std::optional<int32_t>(c.Expected)) << '"' << t << '"';
        else EXPECT_EQ(ReadIntText(t), std::nullopt) << '"' << t << '"';
    }
}

struct FloatCase {
    const char* Text;
    double Value;  // the parsed value before the offset; NAN for a refused text
};

TEST(Convert, TextToFloatOffsetAndSyntax)
{
    // Only the empty text skips the offset; "0" in the table below comes back as 0.00001.
    EXPECT_EQ(TextToFloat(""), 0.0L);  // exactly 0, no offset
    const FloatCase cases[] = {
        {"0", 0.0}, {"-1.5", -1.5}, {"2.5", 2.5}, {"+2.5", 2.5}, {" 2.5 ", 2.5}, {".5", 0.5},
        {"5.", 5.0}, {"1e3", 1000.0}, {"1E-2", 0.01}, {"-0", 0.0}, {"1e-400", 0.0},
        {"abc", NAN}, {" ", NAN}, {"1,5", NAN}, {"1.5.2", NAN}, {"1e", NAN}, {"e3", NAN}, {".", NAN},
        {"+", NAN}, {"--1", NAN}, {"inf", NAN}, {"nan", NAN}, {"0x10", NAN}, {"1e400", NAN},
        {"1 000", NAN}, {"\t1", NAN},
    };
    for (const FloatCase& c : cases) {
        // A refused text falls back to 0 and then takes the positive offset, so TextToFloat("abc")
        // is 0.00001.
        const double value = std::isnan(c.Value) ? 0.0 : c.Value;
        // The 0.00001 offset points away from zero, and "-0" takes the positive branch because
        // -0.0 >= 0.0 holds; "-1.5" gives -1.50001.
        const long double expected = value >= 0.0 ? static_cast<long double>(value) + 0.00001L
                                                  : static_cast<long double>(value) - 0.00001L;
        EXPECT_EQ(TextToFloat(c.Text), expected) << '"' << c.Text << '"';
        if (std::isnan(c.Value)) EXPECT_EQ(ReadFloatText(c.Text), std::nullopt) << '"' << c.Text << '"';
        else EXPECT_EQ(ReadFloatText(c.Text), std::optional<double>(c.Value)) << '"' << c.Text << '"';
    }
    EXPECT_EQ(ReadFloatText(""), std::nullopt);
}

TEST(Convert, TextToFloatScaledAndTruncatedLandsOnTypedCount)
{
    const struct {
        const char* Text;
        int Scale;
        int Expected;
    } cases[] = {
        {"0.3", 10, 3}, {"-0.3", 10, -3}, {"0.7", 10, 7}, {"230.1", 10, 2301}, {"1.15", 100, 115},
        {"0.29", 100, 29}, {"-1.15", 100, -115}, {"", 10, 0}, {"bad", 10, 0},
    };
    // Truncation after scaling relies on the offset: "-0.3" gives -0.30001 × 10 = -3.0001, which
    // truncates to -3; "bad" gives 0.00001 × 10, which truncates to 0.
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(TextToFloat(c.Text) * c.Scale), c.Expected) << c.Text;
}

class TextToCharBufTest : public ::testing::Test {
protected:
    // The expected bytes in these tests are for the Windows-1252 legacy code page.
    void SetUp() override { platform::SetLegacyCodePage("WINDOWS-1252"); }
};

TEST_F(TextToCharBufTest, CopiesConvertedTextWithNul)
{
    uint8_t buffer[16];
    // Filling with 'x' shows where the NUL lands and which bytes were never written.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(TextToCharBuf(buffer, "ttyUSB0"), 0);
    EXPECT_STREQ(reinterpret_cast<char*>(buffer), "ttyUSB0");

    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(TextToCharBuf(buffer, ""), 0);
    EXPECT_EQ(buffer[0], 0);
    // An empty text writes only its NUL.
    EXPECT_EQ(buffer[1], 'x');

    // UTF-8 in, legacy code page out; what the code page lacks becomes '?'
    EXPECT_EQ(TextToCharBuf("caf\xC3\xA9 \xE6\x97\xA5", buffer), 0);
    EXPECT_STREQ(reinterpret_cast<char*>(buffer), "caf\xE9 ?");

    char chars[8];
    EXPECT_EQ(TextToCharBuf(chars, "abc"), 0);
    EXPECT_STREQ(chars, "abc");
    EXPECT_EQ(TextToCharBuf("def", chars), 0);
    EXPECT_STREQ(chars, "def");
}

TEST_F(TextToCharBufTest, BoundedByBufferSize)
{
    const struct {
        const char* Text;
        size_t Size;
        int Result;
        const char* Stored;
    } cases[] = {
        {"abc", 4, 0, "abc"},              // exact fit with its NUL
        {"abcd", 4, 1, ""},                // one too long: nothing truncated is left behind
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 4, 0, "\xE9\xE9\xE9"},  // measured after conversion
        {"", 1, 0, ""},
        {"a", 1, 1, ""},
    };
    for (const auto& c : cases) {
        uint8_t buffer[8];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(TextToCharBuf(buffer, c.Size, c.Text), c.Result) << c.Text;
        EXPECT_STREQ(reinterpret_cast<char*>(buffer), c.Stored) << c.Text;
        // Bytes from Size up to the second-last buffer byte must still be 'x', so nothing is
        // written past the given size.
        for (size_t i = c.Size; i < sizeof buffer - 1; ++i) EXPECT_EQ(buffer[i], 'x') << c.Text << " at " << i;
    }
    uint8_t untouched = 'x';
    // A size of zero returns 1 and writes nothing, in either argument order.
    EXPECT_EQ(TextToCharBuf(&untouched, 0, "a"), 1);
    EXPECT_EQ(TextToCharBuf(std::string("a"), &untouched, 0), 1);
    EXPECT_EQ(untouched, 'x');
}

TEST_F(TextToCharBufTest, CopyFirstWordStopsAtBlankReturnOrLimit)
{
    const struct {
        std::string Text;
        size_t Size;
        int Count;
        std::string Word;
    } cases[] = {
        {"123 V", 201, 3, "123"},
        {" 5", 201, 0, ""},
        {"OK\r\n", 201, 2, "OK"},
        {"", 201, 0, ""},
        {"one", 201, 3, "one"},
        {"\xC3\xA9t\xC3\xA9 x", 201, 3, "\xE9t\xE9"},  // counted in legacy characters
        {std::string(250, 'a'), 201, 200, std::string(200, 'a')},
        {std::string(250, 'a'), 4, 3, "aaa"},
        {"abc", 1, 0, ""},
    };
    for (const auto& c : cases) {
        uint8_t buffer[210];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(CopyFirstWord(buffer, c.Size, c.Text), c.Count) << c.Text;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer)), c.Word) << c.Text;
        // The byte at Size itself stays unwritten.
        EXPECT_EQ(buffer[c.Size], 'x') << c.Text;
    }
    char word[201];
    // The overload without a size works on the 201-byte array.
    EXPECT_EQ(CopyFirstWord(word, "radio_rx 0102"), 8);
    EXPECT_STREQ(word, "radio_rx");
}

TEST(Convert, HexToIntReadsFromTheRight)
{
    const struct {
        const char* Text;
        int32_t Digits;
        int32_t Expected;
    } cases[] = {
        {"1F", 2, 31}, {"ff", 2, 255}, {"00", 2, 0}, {"aB", 2, 171},
        {"G1", 2, 17},   // G takes the 1 to its right
        {"1G", 2, 16},   // nothing to its right: 0
        {"A-", 2, 160}, {"ZZ", 2, 0},
        {"1F", 1, 1}, {"1F", 0, 0}, {"1F", -3, 0},
        {"12345678", 8, 0x12345678}, {"FFFFFFFF", 8, -1},
        {"123456789", 9, 0x23456789},  // 32-bit place values: only the last 8 count
        {"F", 2, 240}, {"", 2, 0},     // positions past the end act like non-hex characters
        {"1F", INT_MAX, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexToInt(c.Text, c.Digits), c.Expected) << c.Text << " n=" << c.Digits;
}

TEST(Convert, PollTypeToCode)
{
    const int indexes[] = {-1, 0, 1, 2, 3, 100, INT_MIN};
    // Row type index 0 (coil) maps to function 1, 1 (input register) to 4, and 2 (holding
    // register) to 3; any other index maps to -1.
    const int codes[] = {-1, 1, 4, 3, -1, -1, -1};
    for (size_t i = 0; i < std::size(indexes); ++i) EXPECT_EQ(PollTypeToCode(indexes[i]), codes[i]) << indexes[i];
}

TEST(Convert, TestBitSpecHighestBitAndPolarity)
{
    const struct {
        int32_t Spec;
        int32_t Value;
        int Expected;
    } cases[] = {
        {0x8004, 0x0004, 1}, {0x8004, 0x0000, 0}, {0x8004, 0xFFFB, 0},
        {0x0004, 0x0000, 1}, {0x0004, 0x0004, 0},
        {0x0006, 0x0002, 1}, {0x0006, 0x0004, 0},  // bit 1 is ignored: bit 2 is tested
        {0x8006, 0x0004, 1}, {0x8006, 0x0002, 0},
        {0xC000, 0x4000, 1}, {0x4000, 0x0000, 1}, {0x4000, 0x4000, 0},
        {0x8001, 0x0001, 1}, {0x0001, 0x0001, 0},
        {0x0000, 0x0000, 0}, {0x0000, 0xFFFF, 0}, {0x8000, 0x0000, 0}, {0x8000, 0xFFFF, 0},
        {0x10000, 0x0000, 0},  // only 16 bits count
    };
    for (const auto& c : cases)
        EXPECT_EQ(TestBitSpec(c.Spec, c.Value), c.Expected) << std::hex << c.Spec << " " << c.Value;
}

TEST(Convert, ContainsText)
{
    // The match is case-sensitive; an empty needle, a longer needle or a null haystack gives 0.
    EXPECT_EQ(ContainsText("+OK radio_rx 0103020001", "radio_rx"), 1);
    EXPECT_EQ(ContainsText("radio_rx", "radio_rx"), 1);
    EXPECT_EQ(ContainsText("Radio_RX", "radio_rx"), 0);
    EXPECT_EQ(ContainsText("abc", ""), 0);
    EXPECT_EQ(ContainsText("", ""), 0);
    EXPECT_EQ(ContainsText("ab", "abc"), 0);
    EXPECT_EQ(ContainsText(static_cast<const char*>(nullptr), "a"), 0);
    const uint8_t reply[] = {'x', ' ', 'r', 'a', 'd', 'i', 'o', '_', 'r', 'x', 0};
    EXPECT_EQ(ContainsText(reply, "radio_rx"), 1);
    EXPECT_EQ(ContainsText(std::string("a radio_tx b"), std::string("radio_rx")), 0);
}

std::vector<std::string> Texts(const std::vector<WebReqStr>& list)
{
    std::vector<std::string> out;
    for (const WebReqStr& token : list) {
        // Each token's Length must equal the length of its NUL-terminated Text.
        EXPECT_EQ(static_cast<size_t>(token.Length), std::strlen(token.Text));
        out.emplace_back(token.Text, static_cast<size_t>(token.Length));
    }
    return out;
}

TEST(Convert, SplitTextTokens)
{
    using V = std::vector<std::string>;
    const struct {
        const char* Text;
        char Separator;
        V Tokens;
    } cases[] = {
        {"a  b", ' ', V{"a", "", "b"}},
        {"a b ", ' ', V{"a", "b"}},  // no empty last token
        {"", ' ', V{}},
        {" a", ' ', V{"", "a"}},
        {" ", ' ', V{""}},
        {"abc", ' ', V{"abc"}},
        {"1,2,,3", ',', V{"1", "2", "", "3"}},
        {"radio_rx 0103020001C5", ' ', V{"radio_rx", "0103020001C5"}},
    };
    for (const auto& c : cases) {
        // The list starts with three entries to prove SplitText clears it before filling.
        std::vector<WebReqStr> list(3);  // a list passed in is emptied first
        EXPECT_EQ(SplitText(c.Text, c.Separator, list), 0);
        EXPECT_EQ(Texts(list), c.Tokens) << '"' << c.Text << '"';
    }
}

TEST(Convert, SplitTextKeepsFirst511CharactersOfALongPiece)
{
    // The 600-character piece is kept only up to 511 characters, and the token after it is still
    // found whole.
    const std::string text = std::string(600, 'h') + " tail";
    std::vector<WebReqStr> list;
    SplitText(reinterpret_cast<const uint8_t*>(text.c_str()), ' ', list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Length, 511);
    EXPECT_EQ(std::string(list[0].Text), std::string(511, 'h'));
    EXPECT_EQ(std::string(list[1].Text), "tail");
}

}  // namespace
