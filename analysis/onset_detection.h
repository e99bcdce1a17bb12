#pragma once

#include <cstddef>
#include <vector>

#include "real_fft.h"

// qm-dsp's complex spectral difference, DF_COMPLEXSD, without its
// trigonometry: the predicted phase e^(j(2 phi1 - phi2)) of each bin is the
// product of unit phasors, u1 u1 conj(u2), so no angle is ever computed.
// Values equal qm-dsp's DetectionFunction to rounding; sines, cosines and
// arctangents were 40 % of the whole analysis.
class CComplexSpectralDifference {
public:
    // `size` samples per frame, even.
    explicit CComplexSpectralDifference(std::size_t size);
    ~CComplexSpectralDifference();
    CComplexSpectralDifference(const CComplexSpectralDifference&) = delete;
    CComplexSpectralDifference& operator=(const CComplexSpectralDifference&) = delete;

    // One frame of `size` samples, not yet windowed; frames overlap by the caller's hop.
    double Process(const double* samples);
    // The magnitude of each bin of the last frame, `size` / 2 + 1 of them.
    const std::vector<double>& Magnitudes() const { return m_vecMagnitude; }

private:
    // The unit phasors of one frame's bins, as separate arrays so that the
    // bins are computed several at a time.
    struct SPhasors {
        std::vector<double> vecRe, vecIm;
    };
    CRealFft m_fft;
    std::vector<double> m_vecWindow;  // qm-dsp's Hann window, applied as a frame is copied in
    std::size_t m_nBins;
    std::vector<double> m_vecMagnitude;
    // Of the last frame and the one before; they trade places every frame.
    SPhasors m_phase1, m_phase2;
    std::vector<double> m_vecDeviation;  // per bin, before they are added
};
