/*
 * Checks that numbers are printed in a short, stable form and that text is read as a number only
 * if all of it is one.
 */
#include <gtest/gtest.h>

#include "engine/base/Numbers.hpp"

namespace engine {
namespace {

TEST(NumbersTest, PrintsFourteenSignificantDigitsAndNeverANegativeZero) {
    // 0.1 + 0.2 is really 0.30000000000000004; fourteen digits round that to 0.3.
    const std::pair<double, std::string_view> cases[] = {
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {12.5, "12.5"},
        {-3, "-3"},
        {1e21, "1e+21"},
        {1.0 / 3, "0.33333333333333"},
        {123456789012345678.0, "1.2345678901235e+17"},
        {-1e-7, "-1e-07"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(formatNumber(number), text) << number;
    }
}

TEST(NumbersTest, ReadsOnlyAWholeFiniteNumber) {
    EXPECT_EQ(parseNumber(" +12.5\n"), 12.5);
    EXPECT_EQ(parseNumber("-1e3"), -1000);
    // Blanks around a number are fine, but not inside it, and words, hexadecimal and overflow are
    // refused.
    for (const char* text : {"", "  ", "12px", "1 2", "nan", "inf", "1e999", "0x10", "--1"}) {
        EXPECT_EQ(parseNumber(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace engine
