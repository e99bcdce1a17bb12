#include "tempo_calculator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "number_text.h"

namespace {

// Doubles in [-kTwoTo63, kTwoTo63) truncate to a value that fits int64_t.
constexpr double kTwoTo63 = 9223372036854775808.0;

bool FitsInt64(double v) { return v >= -kTwoTo63 && v < kTwoTo63; }  // false for NaN

// Hundredths of |v|, truncated: 0 to 99. For v >= 0 this is the fraction
// v - floor(v) itself; taking the part beyond the truncated whole keeps a
// negative value's digits its own (-4.1666 gives 16, not 83).
// The fraction is exact and below 1, so the product stays below 100.
int TruncatedHundredths(double v) {
    return static_cast<int>(std::fabs(v - std::trunc(v)) * 100.0);
}

// Distance from an earlier to a later reading; exact for any two int64
// values with earlier <= later, where a signed subtraction could overflow.
std::uint64_t Elapsed(std::int64_t earlier, std::int64_t later) {
    return static_cast<std::uint64_t>(later) - static_cast<std::uint64_t>(earlier);
}

constexpr std::uint64_t kLongestIntervalMs = 3000;  // a longer pause starts anew

}  // namespace

std::int64_t CTempoCalculator::SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

CTempoCalculator::CTempoCalculator(Clock clock) : m_clock(std::move(clock)) {}

bool CTempoCalculator::IsDecimalText(std::string text) {
    int points = 0;
    for (char c : text) {
        if (c == '.') {
            if (++points > 1) return false;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

std::string CTempoCalculator::WithDecimalPoint(std::string text) {
    std::string pointed = text;
    std::ranges::replace(pointed, ',', '.');
    return IsDecimalText(pointed) ? pointed : text;
}

bool CTempoCalculator::IsCountText(std::string text) {
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return tavorin::atof(text) != 0.0;
}

std::string CTempoCalculator::GetStretchText() const {
    if (m_dTargetBpm == 0.0 || m_dOriginalBpm == 0.0) return "XXX";
    // Divide first, multiply second: another order moves results such as
    // 100.5 / 100 across a hundredth.
    const double p = (m_dOriginalBpm / m_dTargetBpm) * 100.0;
    if (!FitsInt64(p)) return "XXX";
    const auto whole = static_cast<std::int64_t>(p);
    const int hundredths = TruncatedHundredths(p);
    // Between -1 and 0 the whole part alone would lose the sign.
    std::string text = p < 0.0 && whole == 0 ? "-0" : tavorin::DecimalText(whole);
    text += '.';
    text += static_cast<char>('0' + hundredths / 10);
    text += static_cast<char>('0' + hundredths % 10);
    text += '%';
    return text;
}

void CTempoCalculator::Tap() { TapAt({m_clock(), kOwnClock}); }

void CTempoCalculator::TapAt(TapTime t) {
    if (!m_bTapping) {
        m_bTapping = 1;
        StartMeasurement(t);
        return;
    }
    // A reading of another clock, or one before the last tap, cannot be
    // measured against the taps so far.
    if (t.source != m_tLastTap.source || t.ms < m_tLastTap.ms) {
        StartMeasurement(t);
        return;
    }
    m_tPrevTap = m_tLastTap;
    m_tLastTap = t;
    if (Elapsed(m_tPrevTap.ms, m_tLastTap.ms) <= kLongestIntervalMs) {
        ++m_nTapCount;
    } else {
        StartMeasurement(t);
    }
}

void CTempoCalculator::ResetTaps() {
    if (m_bTapping) StartMeasurement({m_clock(), kOwnClock});
}

void CTempoCalculator::StartMeasurement(TapTime t) {
    m_nTapCount = 0;
    m_tFirstTap = t;
    m_tPrevTap = t;
    m_tLastTap = t;
}

double CTempoCalculator::GetTapBpm() const {
    if (m_tLastTap.ms == m_tFirstTap.ms) return 0.0;
    return (static_cast<double>(m_nTapCount) * 60000.0) /
           static_cast<double>(Elapsed(m_tFirstTap.ms, m_tLastTap.ms));
}

std::string CTempoCalculator::GetBpmText(double v) const {
    if (v == 0.0) return "0";
    if (!FitsInt64(v)) return "----------";
    // Below 2^63 the largest double is 2^63 - 1024, so whole + 1 cannot overflow.
    auto whole = static_cast<std::int64_t>(v);
    const int h = TruncatedHundredths(v);
    // Each step's halfway point rounds down, decided on the truncated
    // hundredths rather than the exact value.
    int digit = 0;
    switch (m_nRounding) {
        case 2:
            if (h > 75) {
                ++whole;
            } else if (h > 25) {
                digit = 5;
            }
            break;
        case 10:
            digit = (h + 4) / 10;  // 0-5 give 0, 6-15 give 1, ..., 96-99 give 10
            if (digit == 10) {
                digit = 0;
                ++whole;
            }
            break;
        default:
            if (h > 50) ++whole;
            return tavorin::DecimalText(whole);
    }
    std::string text = tavorin::DecimalText(whole);
    text += '.';
    text += static_cast<char>('0' + digit);
    return text;
}

double CTempoCalculator::NoteMilliseconds() const {
    const double beat = (60.0 / m_dNoteBpm) * 1000.0;  // one quarter note, in ms
    double f = 1.0;
    switch (m_nNoteDivision) {
        case 1: f = 4.0; break;
        case 2: f = 2.0; break;
        case 8: f = 0.5; break;
        case 16: f = 0.25; break;
        case 32: f = 0.125; break;
        case 64: f = 0.0625; break;
        case 128: f = 0.03125; break;
        default: break;  // 4, and any value without a note of its own
    }
    if (m_nNoteModifier == 1) {
        f = f * 1.5;
    } else if (m_nNoteModifier == 2) {
        f = f * (2.0 / 3.0);
    }
    const double unit = beat * f;
    return static_cast<double>(m_nNotes) * unit;
}

double CTempoCalculator::MeasureMilliseconds() const {
    const double per = (240.0 / m_dNoteBpm) * 1000.0;  // four beats, in ms
    return static_cast<double>(m_nMeasures) * per;
}

std::optional<std::int64_t> CTempoCalculator::GetNoteLength() const { return InDisplayUnit(NoteMilliseconds()); }

std::optional<std::int64_t> CTempoCalculator::GetMeasureLength() const {
    return InDisplayUnit(MeasureMilliseconds());
}

std::optional<double> CTempoCalculator::GetNoteHertz() const { return Hertz(NoteMilliseconds()); }

std::optional<double> CTempoCalculator::GetMeasureHertz() const { return Hertz(MeasureMilliseconds()); }

std::optional<std::int64_t> CTempoCalculator::InDisplayUnit(double milliseconds) const {
    const double length =
        m_nDisplayType == 0 ? milliseconds : (milliseconds / 1000.0) * m_dSampleRate;
    if (!FitsInt64(length)) return std::nullopt;
    return static_cast<std::int64_t>(length);
}

std::optional<double> CTempoCalculator::Hertz(double milliseconds) const {
    if (!InDisplayUnit(milliseconds)) return std::nullopt;
    const double hertz = 1000.0 / milliseconds;
    if (!FitsInt64(hertz)) return std::nullopt;
    return hertz;
}
