/*
 * Checks the lengths CTempoCalculator gives for notes and measures, their rates in hertz, and the
 * defaults and guards behind them. The table tests build a new calculator for each row, load it
 * through the setters, pick the unit with SetUnit and compare one getter with the row's value. An
 * empty optional in a row means that the calculator must give no value at all. Results are
 * compared exactly, so the tables also pin where truncation happens.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include "tempo_calculator.h"

namespace {

enum Modifier { kNormal = 0, kDotted = 1, kTriplet = 2 };
constexpr double kMs = 0.0;  // a sample rate of 0 in a row means milliseconds

struct NoteRow {
    double bpm;
    int division;
    int modifier;
    int notes;
    double rate;
    std::optional<std::int64_t> length;
};

// Seventeen significant digits tell any two doubles apart, so the trace of a failing row names the
// exact tempo.
std::string Describe(double bpm, int division, int modifier, int count, double rate) {
    std::ostringstream out;
    out.precision(17);
    out << bpm << " BPM, 1/" << division << " modifier " << modifier << " x" << count << ", "
        << (rate == kMs ? std::string("ms") : "samples at " + std::to_string(rate));
    return out.str();
}

// Milliseconds leave the calculator's sample rate alone; any other rate sets both the display type
// and the rate.
void SetUnit(CTempoCalculator& calc, double rate) {
    calc.SetDisplayType(rate == kMs ? 0 : 1);
    if (rate != kMs) calc.SetSampleRate(rate);
}

TEST(Lengths, NoteLengthIsTruncatedInMillisecondsOrSamples) {
    // Truncation comes once, after the note count is applied. Five 1/32 triplets at 133 BPM last
    // 187.97 ms, which is 8289.47 samples at 44100 and gives 8289; cutting each note to 1657
    // samples first would give 8285. The longest row is 64 dotted whole notes of 720 s each, 46080
    // s in all, times 96000.
    const NoteRow rows[] = {
        {120, 4, kNormal, 1, kMs, 500},
        {120, 4, kNormal, 1, 44100, 22050},
        {120, 4, kDotted, 1, kMs, 750},
        {120, 16, kNormal, 1, kMs, 125},
        {120, 8, kTriplet, 1, kMs, 166},
        {120, 8, kTriplet, 1, 44100, 7350},
        {120, 8, kTriplet, 3, 44100, 22050},
        {120, 4, kTriplet, 1, 44100, 14700},
        {140, 8, kDotted, 1, kMs, 321},
        {90, 1, kNormal, 1, kMs, 2666},
        {128, 16, kNormal, 1, 48000, 5625},
        {133, 32, kTriplet, 5, 44100, 8289},
        {100, 64, kTriplet, 64, 96000, 153600},
        {120, 128, kNormal, 1, kMs, 15},
        {120, 128, kDotted, 1, 44100, 1033},
        {133, 128, kTriplet, 5, 48000, 2255},
        {120, 3, kNormal, 1, kMs, 500},     // a division without a note counts as 4
        {120, 2, 7, 1, kMs, 1000},          // so does a modifier without a meaning
        {0.5, 1, kDotted, 64, 96000, 4423680000},  // beyond 32 bits, shown exactly
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Describe(row.bpm, row.division, row.modifier, row.notes, row.rate));
        CTempoCalculator calc;
        calc.SetNoteBpm(row.bpm);
        calc.SetNoteDivision(row.division);
        calc.SetNoteModifier(row.modifier);
        calc.SetNotes(row.notes);
        SetUnit(calc, row.rate);
        // Length and expectation compare as optionals, so a missing length never passes for a
        // length of 0.
        EXPECT_EQ(calc.GetNoteLength(), row.length);
    }
}

struct MeasureRow {
    double bpm;
    int measures;
    double rate;
    std::optional<std::int64_t> length;
};

TEST(Lengths, MeasureLengthIsFourBeatsTruncated) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // A measure lasts 240 / BPM seconds. Three at 133 BPM take 5.4135 s, or 238736.8 samples at
    // 44100, cut to 238736. At 1e-12 BPM, 64 measures come to about 1.5e21 samples, past the
    // 64-bit limit of about 9.2e18, so no length is given. An infinite tempo divides down to a
    // true length of 0, which is still a value.
    const MeasureRow rows[] = {
        {120, 1, kMs, 2000},
        {120, 1, 44100, 88200},
        {90, 2, kMs, 5333},
        {128, 4, 48000, 360000},
        {133, 3, 44100, 238736},
        {0.5, 64, 96000, 2949120000},   // beyond 32 bits, shown exactly
        {1e-12, 64, 96000, std::nullopt},  // beyond 64 bits
        {1e-320, 1, kMs, std::nullopt},    // 240 / 1e-320 is infinite
        {kInf, 1, kMs, 0},
        {-120, 1, kMs, -2000},             // a stored tempo can be negative
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Describe(row.bpm, 4, kNormal, row.measures, row.rate));
        CTempoCalculator calc;
        calc.SetNoteBpm(row.bpm);
        calc.SetMeasures(row.measures);
        SetUnit(calc, row.rate);
        EXPECT_EQ(calc.GetMeasureLength(), row.length);
    }
}

struct HertzRow {
    double bpm;
    int division;  // 0: the measure length of `count` measures
    int modifier;
    int count;
    double rate;
    std::optional<double> hertz;
};

// One repetition of the length per period: 1000 / exact milliseconds,
// whichever unit the length is shown in.
TEST(Lengths, HertzIsTheRateTheExactLengthRepeatsAt) {
    // Expected values are written as expressions because the comparison is exact and a rounded
    // decimal would miss. The 1e-11 row has a length of about 1.5e18 ms, which still fits 64 bits,
    // so it keeps a rate; the 1e-12 row does not. At 1e300 BPM a quarter lasts 6e-296 ms, so it is
    // the rate, about 1.7e298, that is too large.
    const HertzRow rows[] = {
        {120, 4, kNormal, 1, kMs, 2.0},
        {120, 4, kNormal, 1, 96000, 2.0},
        {120, 4, kTriplet, 1, kMs, 1000.0 / (500.0 * (2.0 / 3.0))},
        {120, 8, kTriplet, 1, 44100, 1000.0 / (250.0 * (2.0 / 3.0))},  // not 1000 / 166
        {120, 16, kDotted, 1, kMs, 1000.0 / 187.5},
        {120, 128, kNormal, 1, kMs, 64.0},
        {120, 4, kNormal, 3, kMs, 2.0 / 3.0},
        {120, 0, kNormal, 1, kMs, 0.5},
        {120, 0, kNormal, 4, 48000, 0.125},
        {1e-12, 0, kNormal, 64, 96000, std::nullopt},  // the length does not fit
        {1e-11, 0, kNormal, 64, kMs, 1000.0 / (64.0 * ((240.0 / 1e-11) * 1000.0))},
        {std::numeric_limits<double>::infinity(), 4, kNormal, 1, kMs, std::nullopt},  // a length of 0
        {1e300, 4, kNormal, 1, kMs, std::nullopt},  // beyond 64 bits
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Describe(row.bpm, row.division, row.modifier, row.count, row.rate));
        CTempoCalculator calc;
        calc.SetNoteBpm(row.bpm);
        SetUnit(calc, row.rate);
        // Division 0 is a marker of this table and never reaches SetNoteDivision.
        if (row.division == 0) {
            calc.SetMeasures(row.count);
            EXPECT_EQ(calc.GetMeasureHertz(), row.hertz);
        } else {
            calc.SetNoteDivision(row.division);
            calc.SetNoteModifier(row.modifier);
            calc.SetNotes(row.count);
            EXPECT_EQ(calc.GetNoteHertz(), row.hertz);
        }
    }
}

TEST(Lengths, ADisplayTypeOtherThanZeroMeansSamples) {
    CTempoCalculator calc;
    calc.SetDisplayType(5);
    // The default measure of 2 s at the default 44100 samples per second; no rate is set here.
    EXPECT_EQ(calc.GetMeasureLength(), 88200);
}

// Reads everything before the first setter call, so a changed default shows up here and not as an
// odd failure in a table.
TEST(Calculator, StartsWithTheDefaultsOfAFreshWindow) {
    CTempoCalculator calc;
    EXPECT_EQ(calc.GetStretchText(), "100.00%");  // both tempi 120
    EXPECT_EQ(calc.GetNoteLength(), 500);         // 120 BPM, quarter, normal, 1 note, ms
    EXPECT_EQ(calc.GetMeasureLength(), 2000);     // 1 measure
    EXPECT_EQ(calc.GetTapBpm(), 0.0);
    EXPECT_EQ(calc.GetBpmText(127.66), "128");    // whole BPM
    EXPECT_EQ(calc.GetUseNoteMeasure(), 0);
    calc.SetDisplayType(1);
    EXPECT_EQ(calc.GetMeasureLength(), 88200);    // 44100 samples per second
}

TEST(Calculator, GuardsKeepTempoAndCountsUsable) {
    CTempoCalculator calc;
    calc.SetNoteBpm(0.0);
    EXPECT_EQ(calc.GetMeasureLength(), 2000) << "a zero tempo stands as 120";
    calc.SetNoteBpm(0.5);
    // Half a beat per minute is accepted as it is: 240 / 0.5 is 480 s. Only the zero was replaced.
    EXPECT_EQ(calc.GetMeasureLength(), 480000);

    calc.SetNoteBpm(120);
    calc.SetMeasures(3);
    calc.SetNotes(3);
    // Zero and negative counts are ignored, not clamped to 1: the earlier 3 stays, giving 3 x 2000
    // ms and 3 x 500 ms. The smallest int is included because its negation does not fit an int.
    for (int ignored : {0, -3, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(ignored);
        calc.SetMeasures(ignored);
        calc.SetNotes(ignored);
        EXPECT_EQ(calc.GetMeasureLength(), 6000);
        EXPECT_EQ(calc.GetNoteLength(), 1500);
    }
    calc.SetMeasures(64);
    calc.SetNotes(64);
    EXPECT_EQ(calc.GetMeasureLength(), 128000);
    EXPECT_EQ(calc.GetNoteLength(), 32000);
}

}  // namespace
