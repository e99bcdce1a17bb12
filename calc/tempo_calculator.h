#pragma once

// The arithmetic of Tavorin's three calculators, free of any window or
// storage: the window pushes numbers in through the setters and asks for
// results; nothing here calls out except the tap clock it is given.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// One reading of a monotonic millisecond clock. Readings of different
// sources have unrelated origins, so only readings of one source are
// compared or subtracted.
struct TapTime {
    std::int64_t ms = 0;
    int source = 0;
};

class CTempoCalculator {
public:
    // Source of the readings of the calculator's own clock, as Tap() takes them.
    static constexpr int kOwnClock = 0;

    using Clock = std::function<std::int64_t()>;  // monotonic milliseconds

    // Milliseconds of std::chrono::steady_clock, the default clock.
    static std::int64_t SteadyMilliseconds();

    explicit CTempoCalculator(Clock clock = SteadyMilliseconds);

    void SetOriginalBpm(double v) { m_dOriginalBpm = v; }
    void SetTargetBpm(double v) { m_dTargetBpm = v; }
    void SetRounding(int mode) { m_nRounding = mode; }
    void SetNoteDivision(int d) { m_nNoteDivision = d; }
    void SetNoteModifier(int m) { m_nNoteModifier = m; }
    // A tempo of 0 would divide the lengths by zero.
    void SetNoteBpm(double v) { m_dNoteBpm = v == 0.0 ? 120.0 : v; }
    void SetSampleRate(double r) { m_dSampleRate = r; }
    void SetDisplayType(int t) { m_nDisplayType = t; }
    // 0 milliseconds; any other value samples.
    int GetDisplayType() const { return m_nDisplayType; }
    double GetSampleRate() const { return m_dSampleRate; }
    void SetUseNoteMeasure(int f) { m_bUseNoteMeasure = f; }
    int GetUseNoteMeasure() const { return m_bUseNoteMeasure; }
    // Counts below 1 are ignored, so the lengths always count something.
    void SetMeasures(int n) { if (n > 0) m_nMeasures = n; }
    void SetNotes(int n) { if (n > 0) m_nNotes = n; }

    // Only digits and at most one point; the empty text passes.
    static bool IsDecimalText(std::string text);
    // The text with its comma as the decimal point, when that makes it
    // decimal text; otherwise the text as it is. Many keyboards' keypads
    // type a comma for the point.
    static std::string WithDecimalPoint(std::string text);
    // Only digits, with a value other than 0; the empty text fails.
    static bool IsCountText(std::string text);

    // Original ÷ target × 100, truncated to hundredths ("120.00%"), or "XXX"
    // when either tempo is 0 or the percentage is not finite or does not fit
    // 64 bits.
    std::string GetStretchText() const;

    // Registers a tap now, on the calculator's own clock.
    void Tap();
    // Registers a tap at `t`, which the caller read when the user pressed.
    void TapAt(TapTime t);
    // Starts a new measurement now, once tapping has begun.
    void ResetTaps();
    // Taps per minute over the current measurement; 0.0 before its second tap.
    double GetTapBpm() const;
    // Taps in the current measurement, its first included; 0 before any.
    std::int64_t GetTapCount() const { return m_bTapping ? m_nTapCount + 1 : 0; }
    // The current measurement's last tap, as it was registered.
    TapTime GetLastTap() const { return m_tLastTap; }
    // `v` rounded to whole, half or tenth BPM by the rounding mode, as text;
    // "----------" when `v` is not finite or its whole part does not fit 64 bits.
    std::string GetBpmText(double v) const;

    // Milliseconds or samples; empty when the length is not finite or does
    // not fit 64 bits.
    std::optional<std::int64_t> GetNoteLength() const;
    std::optional<std::int64_t> GetMeasureLength() const;
    // How often per second the length above repeats, from its exact value
    // before truncation; empty where the length is, or where the rate is not
    // finite or does not fit 64 bits (a length that truncates to 0).
    std::optional<double> GetNoteHertz() const;
    std::optional<double> GetMeasureHertz() const;

private:
    void StartMeasurement(TapTime t);
    double NoteMilliseconds() const;
    double MeasureMilliseconds() const;
    std::optional<std::int64_t> InDisplayUnit(double milliseconds) const;
    std::optional<double> Hertz(double milliseconds) const;

    Clock m_clock;

    // Tap intervals counted in the current measurement; 64-bit, so no run of
    // taps can overflow it.
    std::int64_t m_nTapCount = 0;
    int m_bTapping = 0;
    int m_nRounding = 1;        // 1 whole BPM, 2 halves, 10 tenths
    int m_nNoteDivision = 4;    // divisor of a whole note, 1 to 128
    int m_nNoteModifier = 0;    // 0 normal, 1 dotted, 2 triplet
    int m_nDisplayType = 0;     // 0 milliseconds, 1 samples
    double m_dSampleRate = 44100.0;
    double m_dNoteBpm = 120.0;  // never 0
    double m_dOriginalBpm = 120.0;
    double m_dTargetBpm = 120.0;
    // Invariant once tapping: first, prev and last share one source and
    // first.ms <= prev.ms <= last.ms.
    TapTime m_tFirstTap;
    TapTime m_tLastTap;
    TapTime m_tPrevTap;
    int m_bUseNoteMeasure = 0;
    int m_nMeasures = 1;  // at least 1
    int m_nNotes = 1;     // at least 1
};
