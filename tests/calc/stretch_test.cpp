/*
 * Checks the stretch percentage, 100 x original / target, as the text CTempoCalculator shows.
 * Every test hands its rows to ExpectStretch, which sets both tempi on a new calculator and
 * compares GetStretchText. The tables run from ordinary tempi through zero, huge and negative ones
 * to results that cannot be shown, which read "XXX".
 */
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

#include "tempo_calculator.h"

namespace {

struct StretchRow {
    double original;
    double target;
    const char* text;
};

std::string Describe(const StretchRow& row) {
    std::ostringstream out;
    out.precision(17);
    out << row.original << " to " << row.target;
    return out.str();
}

void ExpectStretch(const StretchRow& row) {
    // Names the pair of tempi in a failure, since the failing line is the same for every row.
    SCOPED_TRACE(Describe(row));
    CTempoCalculator calc;
    calc.SetOriginalBpm(row.original);
    calc.SetTargetBpm(row.target);
    EXPECT_EQ(calc.GetStretchText(), row.text);
}

TEST(Stretch, PercentageIsTruncatedToHundredths) {
    // Digits past the hundredths are dropped, never rounded: 120 / 126 is 95.238 % and 120 / 1e6
    // is 0.012 %, shown as 0.01%.
    const StretchRow rows[] = {
        {120, 120, "100.00%"},
        {120, 125, "96.00%"},
        {120, 100, "120.00%"},
        {100, 120, "83.33%"},
        {125, 128, "97.65%"},   // 97.65625, truncated
        {120, 126, "95.23%"},   // 95.238..., truncated
        {100, 101, "99.00%"},
        {100.5, 100, "100.49%"},  // p is 100.49999999999999 in double precision
        {1, 120, "0.83%"},
        {12, 120, "10.00%"},
        {120, 1e6, "0.01%"},
    };
    for (const auto& row : rows) ExpectStretch(row);
}

TEST(Stretch, AZeroTempoHasNoPercentage) {
    const StretchRow rows[] = {
        {0, 120, "XXX"},
        {120, 0, "XXX"},
        {0, 0, "XXX"},
    };
    for (const auto& row : rows) ExpectStretch(row);
}

TEST(Stretch, WholePartBeyond32BitsIsShownExactly) {
    // 2147483648 is one more than a 32-bit int holds. The last row gives 9.2e18, just under the
    // 64-bit limit of about 9.22e18.
    const StretchRow rows[] = {
        {100000, 0.001, "10000000000.00%"},
        {2147483648.0, 100, "2147483648.00%"},
        {9.2e16, 1, "9200000000000000000.00%"},
    };
    for (const auto& row : rows) ExpectStretch(row);
}

// Only a stored tempo can be negative; its digits stay its own.
TEST(Stretch, ANegativePercentageKeepsItsSignAndDigits) {
    // Truncation goes towards zero: -5 / 120 is -4.1666 %, shown as -4.16%. Between -1 and 0 the
    // whole part is 0 and has no sign of its own, so the minus must come from the value itself.
    const StretchRow rows[] = {
        {-5, 120, "-4.16%"},
        {-0.5, 120, "-0.41%"},
        {-1e-300, 1, "-0.00%"},
        {120, -100, "-120.00%"},
    };
    for (const auto& row : rows) ExpectStretch(row);
}

TEST(Stretch, APercentageThatIsNotFiniteOrBeyond64BitsIsMissing) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // The limit applies to the percentage, not to the tempi: 9.3e16 is an ordinary number, but
    // times 100 it no longer fits. The last two rows overflow to infinity in the division.
    const StretchRow rows[] = {
        {kInf, 120, "XXX"},
        {120, kInf, "0.00%"},  // finite: the material shrinks to nothing
        {kInf, kInf, "XXX"},   // NaN
        {9.3e16, 1, "XXX"},    // 9.3e18 is beyond 2^63
        {1e300, 1e-300, "XXX"},
        {std::numeric_limits<double>::max(), 0.5, "XXX"},
    };
    for (const auto& row : rows) ExpectStretch(row);
}

}  // namespace
