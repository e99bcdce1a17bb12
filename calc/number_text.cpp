#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

namespace tavorin {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The C locale's white space, which is what atof and atoi skip.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

struct Signed {
    bool negative = false;
    std::string_view rest;  // what follows the white space and the sign
};

Signed SkipSpaceAndSign(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    Signed s;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        s.negative = text[i] == '-';
        ++i;
    }
    s.rest = text.substr(i);
    return s;
}

std::size_t CountDigits(std::string_view text, std::size_t from) {
    std::size_t i = from;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i - from;
}

// Whether a number that from_chars found out of range is too large rather
// than too small: its leading significant digit's decimal exponent is
// positive. `number` is already known to fit the grammar and to hold a
// significant digit.
bool IsBeyondLargest(std::string_view number) {
    long long significantIntegerDigits = 0;
    long long leadingFractionZeros = 0;
    bool seenPoint = false;
    bool seenSignificant = false;
    std::size_t i = 0;
    for (; i < number.size() && (IsDigit(number[i]) || number[i] == '.'); ++i) {
        const char c = number[i];
        if (c == '.') {
            seenPoint = true;
            continue;
        }
        seenSignificant = seenSignificant || c != '0';
        if (!seenPoint && seenSignificant) ++significantIntegerDigits;
        if (seenPoint && !seenSignificant) ++leadingFractionZeros;
    }
    long long exponent = significantIntegerDigits > 0 ? significantIntegerDigits - 1
                                                      : -leadingFractionZeros - 1;
    if (i < number.size()) {  // at 'e' or 'E'
        ++i;
        const bool negative = number[i] == '-';
        if (number[i] == '+' || number[i] == '-') ++i;
        long long written = 0;
        // Saturates far beyond any exponent a double can reach.
        for (; i < number.size(); ++i) {
            if (written < 1'000'000'000'000LL) written = written * 10 + (number[i] - '0');
        }
        exponent += negative ? -written : written;
    }
    return exponent > 0;
}

}  // namespace

double atof(std::string_view text) {
    const Signed s = SkipSpaceAndSign(text);
    const std::string_view rest = s.rest;

    // Find the extent of the number by the accepted grammar first, so that
    // from_chars never sees what the grammar refuses ("inf", "nan", a sign
    // in front of the digits).
    std::size_t end = CountDigits(rest, 0);
    std::size_t digits = end;
    if (end < rest.size() && rest[end] == '.') {
        const std::size_t fraction = CountDigits(rest, end + 1);
        digits += fraction;
        end += 1 + fraction;
    }
    if (digits == 0) return 0.0;
    if (end < rest.size() && (rest[end] == 'e' || rest[end] == 'E')) {
        std::size_t e = end + 1;
        if (e < rest.size() && (rest[e] == '+' || rest[e] == '-')) ++e;
        const std::size_t exponentDigits = CountDigits(rest, e);
        if (exponentDigits > 0) end = e + exponentDigits;
    }

    const std::string_view number = rest.substr(0, end);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        value = IsBeyondLargest(number) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return s.negative ? -value : value;
}

int atoi(std::string_view text) {
    const Signed s = SkipSpaceAndSign(text);
    const std::size_t digits = CountDigits(s.rest, 0);
    if (digits == 0) return 0;
    // from_chars takes a minus sign but not a plus, so a minus stays in front.
    const char* first = s.negative ? s.rest.data() - 1 : s.rest.data();
    int value = 0;
    const auto result = std::from_chars(first, s.rest.data() + digits, value);
    if (result.ec == std::errc::result_out_of_range) {
        return s.negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return value;
}

std::string DecimalText(std::int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FixedText(double value, int decimals) {
    // The largest double has 309 integer digits.
    char buffer[309 + 1 + 1 + 17];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                      std::clamp(decimals, 0, 17));
    return std::string(buffer, result.ptr);
}

std::string HundredthsText(double value) {
    // FixedText rounds the exact binary value, ties to even. A double lies
    // exactly halfway between two hundredths only when it is an odd number
    // of eighths (.125, .375, .625, .875); those are written with their
    // three exact decimals and rounded up in magnitude here, which never
    // carries since the hundredths digit is then 2 or 7.
    const double eighths = value * 8.0;
    if (std::isfinite(eighths) && eighths == std::trunc(eighths) && std::fmod(eighths, 2.0) != 0.0) {
        std::string text = FixedText(value, 3);
        text.pop_back();
        ++text.back();
        return text;
    }
    return FixedText(value, 2);
}

std::string TaggedTempoText(double bpm, int decimals) {
    const std::string shown = FixedText(bpm, 1);
    // Rounded as a double, so that no tempo is too large to be told.
    return decimals >= 1 ? shown : FixedText(std::round(atof(shown)), 0);
}

}  // namespace tavorin
