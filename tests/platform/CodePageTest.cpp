#include "platform/CodePage.h"
#include "vcl/IniFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Restores the default code page after tests that change it.
class CodePage : public ::testing::Test {
protected:
    void TearDown() override { platform::SetLegacyCodePage("WINDOWS-1252"); }
};

struct Case {
    const char* Utf8;
    std::string Legacy;
};

TEST_F(CodePage, DefaultIsWindows1252) {
    EXPECT_EQ(platform::LegacyCodePage(), "WINDOWS-1252");
}

TEST_F(CodePage, Utf8ToLegacyMapsAndReplacesWithQuestionMark) {
    const Case cases[] = {
        {"", ""},
        {"Abc 123", "Abc 123"},
        {"Gr\xC3\xBC\xC3\x9F" "e", "Gr\xFC\xDF" "e"},     // Grüße
        {"\xE2\x82\xAC 5", "\x80 5"},                      // euro sign lives at 0x80
        {"Fran\xC3\xA7" "ais", "Fran\xE7" "ais"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", "??"},                // 日本: one '?' per character
        {"a\xF0\x9F\x98\x80" "b", "a?b"},                  // 4-byte character
        {"x\xFFy", "x?y"},                                 // broken UTF-8 byte
        {"end\xE2\x82", "end??"},                          // truncated sequence at the end
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::Utf8ToLegacy(c.Utf8), c.Legacy) << c.Utf8;
}

TEST_F(CodePage, LegacyToUtf8DecodesAndMarksUndefinedBytes) {
    const Case cases[] = {
        {"", ""},
        {"Gr\xC3\xBC\xC3\x9F" "e", "Gr\xFC\xDF" "e"},
        {"\xE2\x82\xAC", "\x80"},
        {"a\xEF\xBF\xBD" "b", "a\x81" "b"},                // 0x81 is undefined in 1252
        {"\xEF\xBF\xBD\xEF\xBF\xBD", "\x8D\x90"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::LegacyToUtf8(c.Legacy), c.Utf8) << c.Utf8;
}

TEST_F(CodePage, EmbeddedNulAndLongTextSurviveRoundTrip) {
    std::string legacy("a\0b", 3);
    EXPECT_EQ(platform::LegacyToUtf8(legacy), legacy);

    // Longer than one conversion chunk, with every byte growing to two in UTF-8.
    std::string longLegacy(5000, '\xE9');
    const std::string utf8 = platform::LegacyToUtf8(longLegacy);
    EXPECT_EQ(utf8.size(), 10000u);
    EXPECT_EQ(platform::Utf8ToLegacy(utf8), longLegacy);
}

TEST_F(CodePage, OtherCodePagesAndUnknownNames) {
    platform::SetLegacyCodePage("ISO-8859-5");  // Cyrillic
    EXPECT_EQ(platform::LegacyCodePage(), "ISO-8859-5");
    EXPECT_EQ(platform::Utf8ToLegacy("\xD0\x94"), "\xB4");  // Д
    EXPECT_EQ(platform::Utf8ToLegacy("\xC3\xBC"), "?");     // ü is not in 8859-5

    // A suffix asking for transliteration is dropped: the '?' rule stays.
    platform::SetLegacyCodePage("WINDOWS-1252//TRANSLIT");
    EXPECT_EQ(platform::LegacyCodePage(), "WINDOWS-1252");
    EXPECT_EQ(platform::Utf8ToLegacy("\xE6\x97\xA5"), "?");

    EXPECT_FALSE(platform::IsKnownCodePage("NO-SUCH-CODEPAGE"));
    EXPECT_FALSE(platform::IsKnownCodePage(""));
    EXPECT_TRUE(platform::IsKnownCodePage("CP932"));
    platform::SetLegacyCodePage("NO-SUCH-CODEPAGE");
    EXPECT_EQ(platform::LegacyCodePage(), "WINDOWS-1252");
}

TEST_F(CodePage, MultibyteCodePageReplacesTruncatedSequence) {
    platform::SetLegacyCodePage("CP932");
    EXPECT_EQ(platform::Utf8ToLegacy("\xE6\x97\xA5"), "\x93\xFA");  // 日
    EXPECT_EQ(platform::LegacyToUtf8("\x93\xFA"), "\xE6\x97\xA5");
    EXPECT_EQ(platform::LegacyToUtf8("ab\x93"), "ab\xEF\xBF\xBD");    // lead byte at the end
}

TEST_F(CodePage, ThreadsConvertIndependently) {
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 2000; ++i) {
                if (platform::Utf8ToLegacy("\xC3\xA9t\xC3\xA9") != "\xE9t\xE9") ++failures[t];
                if (platform::LegacyToUtf8("\x80") != "\xE2\x82\xAC") ++failures[t];
            }
        });
    }
    for (auto& th : threads) th.join();
    for (int f : failures) EXPECT_EQ(f, 0);
}

TEST_F(CodePage, IniFilesNotInUtf8UseTheLegacyCodePage) {
    namespace fs = std::filesystem;
    const fs::path path = fs::path(::testing::TempDir()) / ("codepage_" + std::to_string(::getpid()) + ".ZRV");
    auto read = [&] {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    // 0x80 is the euro sign in WINDOWS-1252 but a control character in Latin-1.
    const std::string old = "[Temperature]\r\nLabel1=45\xB0" "C\r\nLabel2=\x80 1\r\n";
    std::ofstream(path, std::ios::binary) << old;
    platform::UseLegacyCodePageForIniFiles();
    {
        vcl::TIniFile ini(path.string());
        EXPECT_EQ(vcl::IniCodec().Name, "WINDOWS-1252");
        EXPECT_EQ(ini.Encoding(), vcl::TIniEncoding::CodePage);
        EXPECT_EQ(ini.ReadString("Temperature", "Label1", ""), "45\xC2\xB0" "C");
        EXPECT_EQ(ini.ReadString("Temperature", "Label2", ""), "\xE2\x82\xAC 1");
        ini.WriteString("Temperature", "Label3", "\xE2\x82\xAC\xC2\xB0" "F");
        EXPECT_EQ(read(), old + "Label3=\x80\xB0" "F\r\n");
        EXPECT_THROW(ini.WriteString("Temperature", "Label4", "\xE2\x86\x92"), vcl::Exception);  // no arrow in 1252
        EXPECT_EQ(read(), old + "Label3=\x80\xB0" "F\r\n");
    }
    // The code page in use at each read counts.
    platform::SetLegacyCodePage("ISO-8859-5");
    {
        vcl::TIniFile ini(path.string());
        EXPECT_EQ(ini.ReadString("Temperature", "Label1", ""), "45\xD0\x90" "C");  // 0xB0 is Cyrillic A there
    }
    vcl::SetIniTextCodec({});
    fs::remove(path);
}

}  // namespace
