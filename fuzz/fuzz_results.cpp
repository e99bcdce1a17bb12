// GetStretchText, GetBpmText and the two lengths for any doubles: each
// result is well formed and says what the arithmetic says.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "number_text.h"
#include "tempo_calculator.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s: malformed \"%s\"\n", what, text.c_str());
    std::abort();
}

// Digits with an optional leading minus; returns where they end.
std::size_t Whole(const std::string& text, std::size_t from = 0) {
    std::size_t i = from;
    if (i < text.size() && text[i] == '-') ++i;
    const std::size_t first = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > first ? i : std::string::npos;
}

void CheckStretch(double original, double target, const std::string& text) {
    if (text == "XXX") {
        const double p = (original / target) * 100.0;
        if (original != 0.0 && target != 0.0 && std::isfinite(p) && std::fabs(p) < 9.2e18) {
            Fail("stretch missing for a percentage that fits", text);
        }
        return;
    }
    const std::size_t end = Whole(text);
    if (end == std::string::npos || text.size() != end + 4 || text[end] != '.' || text[end + 3] != '%' ||
        text[end + 1] < '0' || text[end + 1] > '9' || text[end + 2] < '0' || text[end + 2] > '9') {
        Fail("stretch", text);
    }
    // The whole part is the percentage truncated, exactly.
    const double p = (original / target) * 100.0;
    const std::string whole = text.substr(0, end);
    if (whole != "-0" && whole != tavorin::DecimalText(static_cast<std::int64_t>(p))) Fail("stretch whole part", text);
}

void CheckBpm(int mode, const std::string& text) {
    if (text == "----------" || text == "0") return;
    const std::size_t end = Whole(text);
    if (end == std::string::npos) Fail("bpm", text);
    if (mode == 1) {
        if (end != text.size()) Fail("bpm whole", text);
        return;
    }
    if (text.size() != end + 2 || text[end] != '.') Fail("bpm", text);
    const char digit = text[end + 1];
    if (mode == 2 ? (digit != '0' && digit != '5') : (digit < '0' || digit > '9')) Fail("bpm digit", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double values[4] = {};
    std::memcpy(values, data, std::min(size, sizeof values));
    int small[4] = {};
    if (size > sizeof values) std::memcpy(small, data + sizeof values, std::min(size - sizeof values, sizeof small));

    CTempoCalculator calc;
    calc.SetOriginalBpm(values[0]);
    calc.SetTargetBpm(values[1]);
    CheckStretch(values[0], values[1], calc.GetStretchText());

    for (int mode : {1, 2, 10}) {
        calc.SetRounding(mode);
        CheckBpm(mode, calc.GetBpmText(values[2]));
    }

    calc.SetNoteBpm(values[3]);
    calc.SetNoteDivision(small[0]);
    calc.SetNoteModifier(small[1]);
    calc.SetNotes(small[2]);
    calc.SetMeasures(small[3]);
    calc.SetDisplayType(small[0] & 1);
    calc.SetSampleRate(values[2]);
    // Either a 64-bit length or a clear "does not fit"; the sanitizers see
    // to it that neither is undefined.
    const bool noteFits = calc.GetNoteLength().has_value();
    const bool measureFits = calc.GetMeasureLength().has_value();
    // A rate only where there is a length, and its text is digits, a point
    // and two decimals.
    for (const auto& [hertz, fits] : {std::pair{calc.GetNoteHertz(), noteFits}, std::pair{calc.GetMeasureHertz(), measureFits}}) {
        if (!hertz) continue;
        if (!fits) Fail("hertz without a length", tavorin::HundredthsText(*hertz));
        const std::string text = tavorin::HundredthsText(*hertz);
        const std::size_t end = Whole(text);
        if (end == std::string::npos || text.size() != end + 3 || text[end] != '.' || Whole(text, end + 1) != text.size()) {
            Fail("hertz", text);
        }
    }
    return 0;
}
