/*
 * Drives tap tempo with exact times and checks both the measured BPM and its text in the three
 * roundings. FakeClockCalculator supplies the time, so tests set or pass milliseconds instead of
 * waiting. A measurement runs from its first tap to its last, and the tempo is the number of
 * intervals times 60000 over that span. Further tests cover what begins a new measurement: a long
 * gap, a reset, a time running backwards or another clock. The last table tests GetBpmText alone,
 * without taps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "tempo_calculator.h"

namespace {

// A calculator whose clock reads `now`, so every tap lands on an exact
// millisecond.
struct FakeClockCalculator {
    std::int64_t now = 0;
    // The lambda keeps a pointer to this object, so a copied or moved one would go on reading the
    // old object's clock.
    CTempoCalculator calc{[this] { return now; }};

    void TapAt(std::int64_t ms) {
        now = ms;
        calc.Tap();
    }
    std::string Text(int rounding) {
        // The rounding stays set after the call, but the taps are untouched, so one measurement
        // can be read in several roundings.
        calc.SetRounding(rounding);
        return calc.GetBpmText(calc.GetTapBpm());
    }
};

struct TapRow {
    std::vector<std::int64_t> taps;  // milliseconds after the first tap
    double bpm;
    const char* whole;
    const char* half;
    const char* tenth;
};

// Taps at 0, 470 and 940 are 2 intervals in 940 ms, 127.659 BPM: 128 whole, 127.5 to the half and
// 127.6 to the tenth. Exact ties round down, so 187.5 shows as 187 and 156.25 as 156.2. A gap of
// 3000 ms still belongs to the measurement; 3001 ms starts a new one, which has no tempo until its
// second tap.
const TapRow kTapRows[] = {
    {{0}, 0.0, "0", "0", "0"},
    {{0, 500, 1000, 1500}, 120.0, "120", "120.0", "120.0"},
    {{0, 470, 940}, 2 * 60000.0 / 940, "128", "127.5", "127.6"},
    {{0, 485}, 60000.0 / 485, "124", "123.5", "123.7"},
    {{0, 320}, 187.5, "187", "187.5", "187.5"},
    {{0, 384}, 156.25, "156", "156.0", "156.2"},
    {{0, 640}, 93.75, "94", "93.5", "93.7"},
    {{0, 3000}, 20.0, "20", "20.0", "20.0"},
    {{0, 3001}, 0.0, "0", "0", "0"},  // a new measurement begins at 3001
    {{0, 500, 4000, 4500}, 120.0, "120", "120.0", "120.0"},  // restarted at 4000
    {{0, 499, 998, 1497, 1996}, 4 * 60000.0 / 1996, "120", "120.0", "120.2"},
};

std::string Describe(const TapRow& row, std::int64_t origin) {
    std::ostringstream out;
    out << "taps at";
    for (auto t : row.taps) out << ' ' << t;
    out << " after " << origin;
    return out.str();
}

// Clock origins: zero, just before the 32-bit signed and unsigned wraps, and
// the ends of the 64-bit range, where a signed difference would overflow.
const std::int64_t kOrigins[] = {
    0,
    (std::int64_t{1} << 31) - 700,
    (std::int64_t{1} << 32) - 700,
    std::numeric_limits<std::int64_t>::min(),
    std::numeric_limits<std::int64_t>::max() - 5000,
};

TEST(TapTempo, TempoIsTheAverageOverTheMeasurementInEachRounding) {
    for (const auto origin : kOrigins) {
        for (const auto& row : kTapRows) {
            SCOPED_TRACE(Describe(row, origin));
            FakeClockCalculator f;
            for (auto t : row.taps) f.TapAt(origin + t);
            EXPECT_DOUBLE_EQ(f.calc.GetTapBpm(), row.bpm);
            EXPECT_EQ(f.Text(1), row.whole);
            EXPECT_EQ(f.Text(2), row.half);
            EXPECT_EQ(f.Text(10), row.tenth);
        }
    }
}

TEST(TapTempo, NoTapYetMeansNoTempo) {
    FakeClockCalculator f;
    f.now = 123456;
    // Were this reset to start a measurement, the tap at the same time would count as an interval,
    // and the last check would see 2 intervals in 500 ms, 240 BPM.
    f.calc.ResetTaps();  // does nothing before the first tap
    EXPECT_EQ(f.calc.GetTapBpm(), 0.0);
    f.TapAt(123456);
    f.TapAt(123956);
    EXPECT_EQ(f.calc.GetTapBpm(), 120.0);
}

TEST(TapTempo, ResetStartsANewMeasurementAtTheCurrentTime) {
    FakeClockCalculator f;
    f.TapAt(0);
    f.TapAt(500);
    f.now = 700;
    // The reset itself stands as the first tap at 700, so a single tap at 1200 already gives 500
    // ms and 120 BPM.
    f.calc.ResetTaps();
    EXPECT_EQ(f.calc.GetTapBpm(), 0.0);
    f.TapAt(1200);
    EXPECT_EQ(f.calc.GetTapBpm(), 120.0);
}

TEST(TapTempo, ATapAtTheSameMillisecondCountsWithoutDividingByZero) {
    FakeClockCalculator f;
    f.TapAt(1000);
    f.TapAt(1000);
    // One interval in 0 ms reads as no tempo, yet it is counted: the tap at 1001 makes 2 intervals
    // in 1 ms, hence 120000.
    EXPECT_EQ(f.calc.GetTapBpm(), 0.0);
    f.TapAt(1001);
    EXPECT_EQ(f.calc.GetTapBpm(), 120000.0);
}

TEST(TapTempo, ATapStampedBeforeTheLastStartsANewMeasurement) {
    FakeClockCalculator f;
    f.TapAt(10000);
    f.TapAt(10500);
    // 10200 lies before 10500, so it becomes the new start and 10700 completes 500 ms from there.
    f.TapAt(10200);
    EXPECT_EQ(f.calc.GetTapBpm(), 0.0);
    f.TapAt(10700);
    EXPECT_EQ(f.calc.GetTapBpm(), 120.0);
}

TEST(TapTempo, AMeasurementNeverMixesTwoClocks) {
    CTempoCalculator calc;
    constexpr int kInputClock = 1;
    calc.TapAt({1000, kInputClock});
    calc.TapAt({1500, kInputClock});
    EXPECT_EQ(calc.GetTapBpm(), 120.0);
    // 1750 would pass for a tap 250 ms after the last, but its clock differs, so the measurement
    // restarts there; 2000 then gives 250 ms and 240 BPM.
    calc.TapAt({1750, CTempoCalculator::kOwnClock});
    EXPECT_EQ(calc.GetTapBpm(), 0.0);
    calc.TapAt({2000, CTempoCalculator::kOwnClock});
    EXPECT_EQ(calc.GetTapBpm(), 240.0);
}

TEST(TapTempo, ChangingTheRoundingKeepsTheMeasurement) {
    FakeClockCalculator f;
    f.TapAt(0);
    f.TapAt(470);
    f.TapAt(940);
    EXPECT_EQ(f.Text(2), "127.5");
    f.TapAt(1410);
    EXPECT_EQ(f.Text(1), "128");  // 3 intervals in 1410 ms: 127.659...
}

struct BpmTextRow {
    double v;
    const char* whole;
    const char* half;
    const char* tenth;
};

TEST(BpmText, HalfwayRoundsDownOnTheTruncatedHundredths) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Two steps decide each text: cut to hundredths, then round with halves going down. So 120.50
    // gives 120 but 120.51 gives 121, and 120.75 stays at 120.5 while 120.76 reaches 121.0. 1e18
    // must print in full although its hundredths, 1e20, would not fit 64 bits; 1e19 does not fit
    // even as a whole number and shows dashes, as do infinity and NaN.
    const BpmTextRow rows[] = {
        {0.0, "0", "0", "0"},
        {120.50, "120", "120.5", "120.5"},
        {120.51, "121", "120.5", "120.5"},
        {120.25, "120", "120.0", "120.2"},
        {120.26, "120", "120.5", "120.3"},
        {120.75, "121", "120.5", "120.7"},
        {120.76, "121", "121.0", "120.8"},
        {120.05, "120", "120.0", "120.0"},
        {120.06, "120", "120.0", "120.1"},
        {120.95, "121", "121.0", "120.9"},
        {120.97, "121", "121.0", "121.0"},
        {120.96, "121", "121.0", "120.9"},  // 120.9599..., so its hundredths are 95
        {99.999, "100", "100.0", "100.0"},
        {1e18, "1000000000000000000", "1000000000000000000.0", "1000000000000000000.0"},
        {kInf, "----------", "----------", "----------"},
        {-kInf, "----------", "----------", "----------"},
        {kInf - kInf, "----------", "----------", "----------"},
        {1e19, "----------", "----------", "----------"},
    };
    for (const auto& row : rows) {
        std::ostringstream name;
        name.precision(17);
        name << "GetBpmText(" << row.v << ")";
        SCOPED_TRACE(name.str());
        CTempoCalculator calc;
        const struct {
            int mode;
            const char* text;
        } modes[] = {{1, row.whole}, {2, row.half}, {10, row.tenth}};
        for (const auto& m : modes) {
            calc.SetRounding(m.mode);
            EXPECT_EQ(calc.GetBpmText(row.v), m.text) << "mode " << m.mode;
        }
    }
}

}  // namespace
