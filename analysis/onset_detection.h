#pragma once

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

private:
    struct SPhasor {
        double re;
        double im;
    };
    // qm-dsp takes phases after an FFT shift, which adds pi k to bin k; those
    // cancel in the prediction, except where qm-dsp has phase 0 itself: in
    // its history before the first frame and for a bin of zero magnitude.
    static SPhasor ZeroPhase(std::size_t k) { return {k % 2 == 0 ? 1.0 : -1.0, 0.0}; }
    CRealFft m_fft;
    std::vector<double> m_vecWindow;  // qm-dsp's Hann window, applied as a frame is copied in
    std::size_t m_nBins;
    std::vector<double> m_vecMagnitude;
    std::vector<SPhasor> m_vecPhase1, m_vecPhase2;  // of the last frame and the one before
};
