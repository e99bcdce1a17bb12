// The text rules and number text of calc/, checked against the C library
// in the C locale on every text both accept.

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "number_text.h"
#include "tempo_calculator.h"

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// strtod also reads hexadecimal numbers, "inf" and "nan", which the
// grammar does not; such texts have no reference.
bool StrtodReadsOutsideTheGrammar(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i >= text.size()) return false;
    const char c = text[i];
    if (c == 'i' || c == 'I' || c == 'n' || c == 'N') return true;
    return c == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X');
}

bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

[[noreturn]] void Mismatch(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s disagrees on \"%s\"\n", what, text.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The C library reads up to a NUL; so does the reference comparison.
    const std::string text(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));

    if (!StrtodReadsOutsideTheGrammar(text)) {
        const double ours = tavorin::atof(text);
        const double reference = std::strtod(text.c_str(), nullptr);
        if (!SameDouble(ours, reference)) Mismatch("atof", text);
    }

    errno = 0;
    const long wide = std::strtol(text.c_str(), nullptr, 10);
    const long clamped = wide > INT_MAX ? INT_MAX : wide < INT_MIN ? INT_MIN : wide;
    if (tavorin::atoi(text) != clamped) Mismatch("atoi", text);

    bool digitsOnly = true;
    int points = 0;
    for (char c : text) {
        if (c == '.') {
            ++points;
        } else if (c < '0' || c > '9') {
            digitsOnly = false;
        }
    }
    if (CTempoCalculator::IsDecimalText(text) != (digitsOnly && points <= 1)) Mismatch("IsDecimalText", text);
    const bool count = digitsOnly && points == 0 && text.find_first_not_of('0') != std::string::npos;
    if (CTempoCalculator::IsCountText(text) != count) Mismatch("IsCountText", text);

    if (size >= sizeof(std::int64_t)) {
        std::int64_t value = 0;
        std::memcpy(&value, data, sizeof value);
        char reference[32];
        std::snprintf(reference, sizeof reference, "%lld", static_cast<long long>(value));
        if (tavorin::DecimalText(value) != reference) Mismatch("DecimalText", reference);
    }
    return 0;
}
