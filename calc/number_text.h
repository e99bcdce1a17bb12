#pragma once

// Number text with the C rules whatever the process locale says: Qt sets the
// locale from the environment, and under a decimal-comma locale the C
// library's atof would read "98.5" as 98.

#include <cstdint>
#include <string>
#include <string_view>

namespace tavorin {

// Optional leading white space, optional sign, digits with at most one point,
// optional exponent. Parsing stops at the first character that cannot
// continue the number; no number gives 0.0; a magnitude beyond double gives
// an infinity of the number's sign, one below the smallest gives a zero.
double atof(std::string_view text);

// Optional leading white space, optional sign, digits. No digits give 0; a
// value beyond int clamps to the nearest int limit.
int atoi(std::string_view text);

// Base-10 digits without leading zeros, "-" for negative values, no grouping.
std::string DecimalText(std::int64_t value);

// Exactly `decimals` digits after the point (0 to 17), correctly rounded,
// no grouping: 124 with 1 decimal gives "124.0". Not-finite values give
// "inf", "-inf" or "nan".
std::string FixedText(double value, int decimals);

// A finite `value` rounded to the nearest hundredth, a half away from zero as
// a person rounds (0.125 gives "0.13", where FixedText gives the even
// "0.12"), always with two decimals and a point.
std::string HundredthsText(double value);

// A tempo as a tag of `decimals` decimals (0 or 1) holds it: first taken to
// one decimal, as it is shown, then for none to a whole number, a half up,
// so that 72.45 shows as "72.5" and is tagged "73". A writer and whoever
// says what it will write call this alike.
std::string TaggedTempoText(double bpm, int decimals);

}  // namespace tavorin
