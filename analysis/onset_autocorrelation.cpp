/*
 * Turns a detection function into onsets and measures how strongly they repeat at each lag. The
 * constructor fills the autocorrelation table once, and the lookups after it read that table
 * without changing it. PeakNear reports a lag beyond the table as negative, which Salience uses to
 * stop at the last multiple that fits. Refine reads the table itself to sharpen a period it is
 * given.
 */
#include "onset_autocorrelation.h"

#include <algorithm>
#include <cmath>

namespace {

// The autocorrelation counted where a multiple has no peak.
constexpr double kAbsentPeak = 1e-4;

}  // namespace

bool SameTempo(double a, double b) { return std::fabs(a - b) <= kSameTempo * a; }

// The mean comes from a sliding window of up to 16 frames on either side, cut short at the ends,
// where the sum is divided by the frames actually held.
std::vector<float> Onsets(const float* df, std::size_t n) {
    constexpr std::size_t kHalf = 16;
    std::vector<float> out(n);
    double sum = 0.0;  // of df[lo, hi)
    std::size_t lo = 0, hi = 0;
    for (std::size_t i = 0; i < n; ++i) {
        for (; hi < std::min(n, i + kHalf + 1); ++hi) sum += df[hi];
        for (; lo + kHalf < i; ++lo) sum -= df[lo];
        const double mean = sum / static_cast<double>(hi - lo);
        out[i] = static_cast<float>(std::max(0.0, df[i] - mean));
    }
    return out;
}

CAutocorrelation::CAutocorrelation(const std::vector<float>& onsets, double frameRate, double slowestBpm) {
    const std::size_t n = onsets.size();
    const auto slowest = static_cast<std::size_t>(std::ceil(BeatFrames(slowestBpm, frameRate)));
    // At least a quarter of the onsets remain to be paired at the longest lag.
    m_nMaxLag = std::min(4 * slowest + 4, n - n / 4);
    m_vecR.assign(m_nMaxLag + 1, 0.0);
    for (std::size_t lag = 0; lag <= m_nMaxLag && lag < n; ++lag) {
        double sum = 0.0;
        for (std::size_t i = 0; i + lag < n; ++i) sum += static_cast<double>(onsets[i] * onsets[i + lag]);
        m_vecR[lag] = sum / static_cast<double>(n - lag);
    }
    if (m_vecR[0] > 0) {
        // Copied first, because the loop overwrites lag 0 with 1.
        const double zero = m_vecR[0];
        for (double& v : m_vecR) v /= zero;
    }
}

double CAutocorrelation::PeakNear(double lag) const {
    if (lag + 1.0 > static_cast<double>(m_nMaxLag)) return -1.0;
    // The window widens with the lag: at lag 100 it spans 98 to 102.
    const double w = 1.0 + 0.01 * lag;
    const auto lo = static_cast<std::size_t>(std::max(1.0, std::floor(lag - w)));
    const auto hi = static_cast<std::size_t>(std::min(static_cast<double>(m_nMaxLag), std::ceil(lag + w)));
    double best = 0.0;
    for (std::size_t i = lo; i <= hi; ++i) best = std::max(best, m_vecR[i]);
    return best;
}

double CAutocorrelation::Salience(double period) const {
    double sum = 0.0;
    int count = 0;
    for (int k = 1; k <= 4; ++k) {
        const double v = PeakNear(period * k);
        if (v < 0) break;
        sum += std::max(v, kAbsentPeak);
        ++count;
    }
    return count > 0 ? sum / count : -1.0;
}

double CAutocorrelation::MedianFrom(double fromLag) const {
    const auto from = static_cast<std::size_t>(std::max(1.0, std::ceil(fromLag)));
    if (from > m_nMaxLag) return 0.0;
    std::vector<double> lags(m_vecR.begin() + static_cast<std::ptrdiff_t>(from), m_vecR.end());
    const auto middle = lags.begin() + static_cast<std::ptrdiff_t>(lags.size() / 2);
    std::nth_element(lags.begin(), middle, lags.end());
    return *middle;
}

double CAutocorrelation::Refine(double period) const {
    double refined = period;
    for (int k = 1; k <= 16; ++k) {
        const double lag = period * k;
        if (lag + 2.0 > static_cast<double>(m_nMaxLag)) break;
        const double w = 1.0 + 0.02 * lag;
        const auto lo = static_cast<std::size_t>(std::max(1.0, std::floor(lag - w)));
        // The parabola needs the neighbour after the peak too.
        const auto hi = static_cast<std::size_t>(std::min(static_cast<double>(m_nMaxLag - 1), std::ceil(lag + w)));
        std::size_t at = lo;
        for (std::size_t i = lo; i <= hi; ++i) {
            if (m_vecR[i] > m_vecR[at]) at = i;
        }
        // A maximum at the window's edge may belong to a slope, so the last good estimate stands.
        if (at == lo || at == hi) break;
        const double a = m_vecR[at - 1], b = m_vecR[at], c = m_vecR[at + 1];
        const double den = a - 2 * b + c;
        // With values 0.6, 1.0 and 0.8 the vertex lies 1/6 of a lag after the middle one.
        const double offset = den < 0 ? 0.5 * (a - c) / den : 0.0;
        refined = (static_cast<double>(at) + offset) / k;
        period = refined;
    }
    return refined;
}
