/*
 * Checks the static text rules of CTempoCalculator: which strings pass as a decimal or a count,
 * and when a comma turns into a point. They work on text alone, so no calculator is built.
 */
#include <gtest/gtest.h>

#include <string>

#include "tempo_calculator.h"

namespace {

struct RuleRow {
    std::string text;
    bool valid;
};

TEST(TextRules, DecimalTextIsDigitsWithAtMostOnePoint) {
    // The NUL row is written as two literals because "\02" would be a single octal escape; its
    // length of 3 keeps the bytes after the NUL in the test.
    const RuleRow rows[] = {
        {"", true},       {"120", true},     {"120.5", true}, {".5", true},
        {"12.", true},    {".", true},       {"1.2.3", false}, {"1,5", false},
        {"-3", false},    {" 12", false},    {"12a", false},  {"+1", false},
        {"1e5", false},   {"\xd9\xa3", false},  // ARABIC-INDIC DIGIT THREE is not a digit
        {std::string("1\0" "2", 3), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("IsDecimalText(\"" + row.text + "\")");
        EXPECT_EQ(CTempoCalculator::IsDecimalText(row.text), row.valid);
    }
}

// The comma is replaced only if the result is valid decimal text; otherwise the string comes back
// unchanged, as "1,5,5" does.
TEST(TextRules, ACommaIsTheDecimalPointOnlyWhereAPointCouldStand) {
    const struct {
        std::string text;
        std::string result;
    } rows[] = {
        {"98,5", "98.5"}, {",5", ".5"},       {"12,", "12."},     {",", "."},
        {"98.5", "98.5"}, {"1,5,5", "1,5,5"}, {"1.5,5", "1.5,5"}, {"1,5a", "1,5a"},
        {"-1,5", "-1,5"}, {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("WithDecimalPoint(\"" + row.text + "\")");
        EXPECT_EQ(CTempoCalculator::WithDecimalPoint(row.text), row.result);
    }
}

TEST(TextRules, CountTextIsDigitsWithAValueOtherThanZero) {
    // There is no upper limit here: 65 passes, and so do twenty nines, which exceed 64 bits.
    // Leading zeros are fine as long as some digit is not zero.
    const RuleRow rows[] = {
        {"", false},    {"0", false},   {"000", false}, {"007", true},
        {"64", true},   {"65", true},   {"1.0", false}, {"+1", false},
        {" 1", false},  {"-1", false},  {"99999999999999999999", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("IsCountText(\"" + row.text + "\")");
        EXPECT_EQ(CTempoCalculator::IsCountText(row.text), row.valid);
    }
}

}  // namespace
