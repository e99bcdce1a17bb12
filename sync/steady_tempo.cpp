/*
 * Filters live tempo readings against the last one returned, which rejected readings leave
 * unchanged.
 */
#include "steady_tempo.h"

#include "number_text.h"

std::optional<double> CSteadyTempo::Take(bool heard, double bpm, double steadySeconds) {
    if (!heard || bpm <= 0.0 || steadySeconds < kSteadySeconds) return std::nullopt;
    // After 120.04, a reading of 120.01 gives nothing, as both read 120.0.
    if (m_sent && tavorin::FixedText(*m_sent, 1) == tavorin::FixedText(bpm, 1)) return std::nullopt;
    m_sent = bpm;
    return bpm;
}
