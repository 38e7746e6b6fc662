#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "common/Convert.h"
#include "common/Format.h"

namespace {

struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
};

// Puts a comma-decimal locale in place for one test: a German C locale when the system has
// one, and always a C++ global locale with a comma; both are restored afterwards.
class GermanNumbers : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedC_ = std::setlocale(LC_NUMERIC, nullptr);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_CH.UTF-8", "de_AT.UTF-8"}) {
            if (std::setlocale(LC_NUMERIC, name) != nullptr) {
                germanC_ = true;
                break;
            }
        }
        savedCpp_ = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    }
    void TearDown() override
    {
        std::locale::global(savedCpp_);
        std::setlocale(LC_NUMERIC, savedC_.c_str());
    }
    bool germanC_ = false;

private:
    std::string savedC_;
    std::locale savedCpp_;
};

TEST_F(GermanNumbers, PointIsTheDecimalSeparatorWhateverTheLocale)
{
    if (germanC_) {
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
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
