#include "number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "tempo_calculator.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

struct RealRow {
    const char* text;
    double value;
};

// Range is judged on the whole number, not on the exponent alone: "0.0000001e316" is 1e309 and
// overflows to infinity, while "1000e-325" is 1e-322 and survives as a subnormal. A zero stays
// zero under any exponent. Whitespace, a sign and trailing text are all allowed in "
// \t\n-12.5e1x", which reads -12.5e1.
const RealRow kRealRows[] = {
    {"120", 120.0},
    {"98.5", 98.5},
    {"12.", 12.0},
    {".5", 0.5},
    {".", 0.0},
    {"", 0.0},
    {"abc", 0.0},
    {"  \t\n-12.5e1x", -125.0},
    {"+.25", 0.25},
    {"1.5e-2", 0.015},
    {"1E3", 1000.0},
    {"1e", 1.0},     // an exponent needs digits; the "e" is not part of the number
    {"1e+", 1.0},
    {"2e-x", 2.0},
    {"1,5", 1.0},    // a comma never continues a number
    {"1.2.3", 1.2},
    {"- 5", 0.0},
    {"--5", 0.0},
    {"inf", 0.0},    // the grammar is digits only: no words
    {"nan", 0.0},
    {"0x10", 0.0},
    {"1e999", kInf},
    {"-1e999", -kInf},
    {"0.0000001e316", kInf},
    {"1e-999", 0.0},
    {"1000e-325", 1e-322},  // a subnormal is still a number
    {"100000000000000000000000000000000000000000000000000e300", kInf},
    {"0e999999999999999999999", 0.0},
};

TEST(NumberText, AtofReadsTheLeadingDecimalNumber) {
    for (const auto& row : kRealRows) {
        SCOPED_TRACE(std::string("atof(\"") + row.text + "\")");
        EXPECT_EQ(tavorin::atof(row.text), row.value);
    }
}

// The table cannot show this, since -0.0 == 0.0 holds; only the sign bit tells them apart.
TEST(NumberText, AtofUnderflowKeepsTheSign) {
    EXPECT_TRUE(std::signbit(tavorin::atof("-1e-999")));
    EXPECT_FALSE(std::signbit(tavorin::atof("1e-999")));
}

struct IntRow {
    const char* text;
    int value;
};

// Each end of the int range appears twice, as its exact value and one step beyond, so clamping
// must neither start early nor wrap. The longest digit runs would overflow 64 bits as well.
const IntRow kIntRows[] = {
    {"42", 42},
    {"0007", 7},
    {"  -42x", -42},
    {"+7", 7},
    {"12.9", 12},
    {"", 0},
    {"x", 0},
    {"-", 0},
    {"2147483647", kIntMax},
    {"2147483648", kIntMax},
    {"99999999999999999999999", kIntMax},
    {"-2147483648", kIntMin},
    {"-2147483649", kIntMin},
    {"-99999999999999999999999", kIntMin},
};

TEST(NumberText, AtoiReadsLeadingDigitsAndClampsToInt) {
    for (const auto& row : kIntRows) {
        SCOPED_TRACE(std::string("atoi(\"") + row.text + "\")");
        EXPECT_EQ(tavorin::atoi(row.text), row.value);
    }
}

TEST(NumberText, DecimalTextHasNoGroupingOrLeadingZeros) {
    EXPECT_EQ(tavorin::DecimalText(0), "0");
    EXPECT_EQ(tavorin::DecimalText(64), "64");
    EXPECT_EQ(tavorin::DecimalText(-1), "-1");
    EXPECT_EQ(tavorin::DecimalText(2949120000), "2949120000");
    // The smallest value has no positive counterpart in 64 bits, so its digits cannot come from
    // simply negating it.
    EXPECT_EQ(tavorin::DecimalText(std::numeric_limits<std::int64_t>::min()),
              "-9223372036854775808");
    EXPECT_EQ(tavorin::DecimalText(std::numeric_limits<std::int64_t>::max()),
              "9223372036854775807");
}

TEST(NumberText, FixedTextRoundsToTheDigitsAskedFor) {
    EXPECT_EQ(tavorin::FixedText(124.0, 1), "124.0");
    EXPECT_EQ(tavorin::FixedText(0.04, 1), "0.0");
    EXPECT_EQ(tavorin::FixedText(31.06, 1), "31.1");
    // A tie here goes to the even digit, giving "-2"; HundredthsText sends ties away from zero
    // instead.
    EXPECT_EQ(tavorin::FixedText(-2.5, 0), "-2");
    // The largest double has 309 digits before the point; the point and one decimal make 311
    // characters.
    EXPECT_EQ(tavorin::FixedText(std::numeric_limits<double>::max(), 1).size(), 311u);
}

// Taken to the tenth first, as the tempo is shown: 72.45, shown "72.5", is
// tagged 73 though it lies nearer 72; and no tempo is too large to be told.
TEST(NumberText, TaggedTempoTextRoundsTheShownTenthHalfUp) {
    const struct {
        double bpm;
        int decimals;
        std::string text;
    } rows[] = {
        {72.8, 0, "73"},
        {72.8, 1, "72.8"},
        {72.45, 0, "73"},
        {72.45, 1, "72.5"},
        {72.44, 0, "72"},
        {128.0, 0, "128"},
        {128.0, 1, "128.0"},
        {99.96, 0, "100"},
        {99.96, 1, "100.0"},
        {0.04, 0, "0"},
        {1e30, 0, "1000000000000000019884624838656"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(tavorin::TaggedTempoText(row.bpm, row.decimals), row.text) << row.bpm << " to " << row.decimals;
    }
}

TEST(NumberText, HundredthsTextRoundsHalvesAwayFromZero) {
    const struct {
        double value;
        std::string text;
    } rows[] = {
        {0.0, "0.00"},
        {2.0, "2.00"},
        {0.125, "0.13"},   // exactly halfway
        {0.375, "0.38"},
        {-0.625, "-0.63"},
        {1.875, "1.88"},
        {0.1249, "0.12"},
        {2.675, "2.67"},   // the double is just below 2.675
        {1000.0 / 3.0, "333.33"},
        {2.0 / 3.0, "0.67"},
        {9.999, "10.00"},
        {-0.001, "-0.00"},
        {9223372036854775807.0, "9223372036854775808.00"},
        {1e22, "1" + std::string(22, '0') + ".00"},  // 10^22 is a double exactly
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(tavorin::HundredthsText(row.value), row.text);
    }
}

// Qt takes the process locale from the environment; under a decimal-comma
// locale the C library reads "98.5" as 98 and would print 1234567 grouped.
class DecimalCommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef _WIN32
        // Windows' C library names its locales by language and country.
        ASSERT_NE(std::setlocale(LC_ALL, "German_Germany.1252"), nullptr);
#else
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) return;
        // A missing locale is an error where CI is set, so the test cannot go unrun there
        // unnoticed; elsewhere it is only skipped.
        if (std::getenv("CI") != nullptr) {
            FAIL() << "the de_DE.UTF-8 locale is missing; scripts/test generates it";
        }
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
#endif
    }
    // setlocale acts on the whole process, so without this later tests would run under German
    // rules.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(DecimalCommaLocale, NumberTextKeepsTheCRules) {
    // Proof that the locale is in force: the C library now stops at the point.
    ASSERT_EQ(std::strtod("98.5", nullptr), 98.0);

    EXPECT_EQ(tavorin::atof("98.5"), 98.5);
    EXPECT_EQ(tavorin::atof("98,5"), 98.0);
    EXPECT_EQ(tavorin::atoi("1234567"), 1234567);
    EXPECT_EQ(tavorin::DecimalText(1234567), "1234567");
    EXPECT_EQ(tavorin::FixedText(1234.5, 1), "1234.5");
    EXPECT_EQ(tavorin::HundredthsText(1234.5), "1234.50");

    CTempoCalculator calc;
    calc.SetOriginalBpm(tavorin::atof("100.5"));
    calc.SetTargetBpm(tavorin::atof("100"));
    // 100.5 / 100 comes out just under 100.5 % in double precision and is truncated; had the
    // locale cut the tempo to 100, this would read "100.00%".
    EXPECT_EQ(calc.GetStretchText(), "100.49%");
    calc.SetRounding(10);
    // 127.659 is truncated to 127.65, and a half then rounds down to 127.6.
    EXPECT_EQ(calc.GetBpmText(127.659), "127.6");
}

}  // namespace
