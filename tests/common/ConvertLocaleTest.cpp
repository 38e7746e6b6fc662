#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <optional>
#include <string>

#include "common/Convert.h"
#include "common/Format.h"

namespace {

struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
};

// A German C locale compiled from the system's locale sources into a private folder, for machines
// where none is installed; empty when that is impossible.
std::string BuildGermanLocale(const std::string& folder)
{
    const std::string cmd = "localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8' >/dev/null 2>&1";
    const int rc = std::system(cmd.c_str());
    // localedef also answers 1 when it only warned; the compiled folder is what counts.
    if (rc == -1 || !std::filesystem::exists(folder + "/de_DE.UTF-8/LC_NUMERIC")) return {};
    return folder;
}

// Puts a comma-decimal locale in place for one test: a German C locale (the installed one, or one
// built for the test) and a C++ global locale with a comma; both are restored afterwards.
class GermanNumbers : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedC_ = std::setlocale(LC_NUMERIC, nullptr);
        germanC_ = UseGermanC();
        if (!germanC_) {
            char pattern[] = "/tmp/helvion-locale-XXXXXX";
            if (mkdtemp(pattern) != nullptr) {
                ownLocales_ = pattern;
                if (!BuildGermanLocale(ownLocales_).empty()) {
                    const char* old = std::getenv("LOCPATH");
                    savedLocPath_ = old ? std::optional<std::string>(old) : std::nullopt;
                    setenv("LOCPATH", ownLocales_.c_str(), 1);
                    germanC_ = UseGermanC();
                }
            }
        }
        ASSERT_TRUE(germanC_) << "no German locale: run tools/install-deps.sh (package locales, de_DE.UTF-8)";
        savedCpp_ = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
        cppSet_ = true;
    }
    void TearDown() override
    {
        if (cppSet_) std::locale::global(savedCpp_);
        std::setlocale(LC_NUMERIC, savedC_.c_str());
        if (!ownLocales_.empty()) {
            if (savedLocPath_) setenv("LOCPATH", savedLocPath_->c_str(), 1);
            else unsetenv("LOCPATH");
            std::error_code ec;
            std::filesystem::remove_all(ownLocales_, ec);
        }
    }
    bool germanC_ = false;

private:
    static bool UseGermanC()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_CH.UTF-8", "de_AT.UTF-8"})
            if (std::setlocale(LC_NUMERIC, name) != nullptr) return true;
        return false;
    }
    std::string savedC_;
    std::locale savedCpp_;
    bool cppSet_ = false;
    std::string ownLocales_;
    std::optional<std::string> savedLocPath_;
};

TEST_F(GermanNumbers, PointIsTheDecimalSeparatorWhateverTheLocale)
{
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(TextToFloat("1.5"), 1.5L + 0.00001L);
    EXPECT_EQ(TextToFloat("-0.25"), -0.25L - 0.00001L);
    EXPECT_EQ(TextToFloat("1,5"), 0.00001L);      // refused, not read as 1.5
    EXPECT_EQ(TextToFloat("1.000,5"), 0.00001L);
    EXPECT_EQ(TextToInt("1.000"), 0);

    EXPECT_EQ(FormatScaled(2305, 10), "230.5");
    EXPECT_EQ(FormatScaledRaw(65535, 100, 1), "-0.01");
    EXPECT_EQ(FormatDeci(2305), "230.5");
    EXPECT_EQ(FormatMilli(12345), "12.345");
    EXPECT_EQ(FormatDecimals(1.25f, 2), "1.25");
}

}  // namespace
