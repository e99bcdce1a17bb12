#include "onset_detection.h"

#include <base/Window.h>

#include <cmath>
#include <utility>

namespace {

// qm-dsp takes phases after an FFT shift, which adds pi k to bin k; those
// cancel in the prediction, except where qm-dsp has phase 0 itself: in its
// history before the first frame and for a bin of zero magnitude. This is
// the real part of that phasor, its imaginary part being 0. The parity is
// taken in 32 bits, which the vector units of every x86-64 compare.
double ZeroPhaseRe(std::size_t k) { return (static_cast<unsigned>(k) & 1U) != 0 ? -1.0 : 1.0; }

// A second copy for x86-64 processors with AVX2 (since 2013), chosen when
// the program loads: four doubles at a time where the baseline takes two.
// Both copies round each operation as written, so their results are equal.
#if defined(__x86_64__) && defined(__ELF__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define TAVORIN_AVX2_CLONE __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef TAVORIN_AVX2_CLONE
#define TAVORIN_AVX2_CLONE
#endif

// Each bin's distance from its prediction. Each bin on its own and without
// a branch, on arrays that do not overlap, so that the compiler computes
// several bins at once. `u2re`/`u2im` hold the phasors of two frames back
// and receive those of now.
TAVORIN_AVX2_CLONE void Deviations(std::size_t bins, const double* __restrict spectrum,
                                   double* __restrict magnitudes, const double* __restrict u1re,
                                   const double* __restrict u1im, double* __restrict u2re, double* __restrict u2im,
                                   double* __restrict deviation) {
    for (std::size_t k = 0; k < bins; ++k) {
        const double re = spectrum[2 * k], im = spectrum[2 * k + 1];
        const double magnitude = std::sqrt(re * re + im * im);
        const bool sounding = magnitude > 0;
        const double inverse = 1.0 / (sounding ? magnitude : 1.0);
        const double ur = sounding ? re * inverse : ZeroPhaseRe(k);
        const double ui = sounding ? im * inverse : 0.0;
        // d = u conj(u1)^2 u2: the deviation from the predicted phase.
        const double c1r = u1re[k] * u1re[k] - u1im[k] * u1im[k], c1i = -2.0 * u1re[k] * u1im[k];
        const double ar = ur * c1r - ui * c1i, ai = ur * c1i + ui * c1r;
        const double dr = ar * u2re[k] - ai * u2im[k], di = ar * u2im[k] + ai * u2re[k];
        const double mr = magnitudes[k] - magnitude * dr, mi = -magnitude * di;
        deviation[k] = std::sqrt(mr * mr + mi * mi);
        magnitudes[k] = magnitude;
        u2re[k] = ur;
        u2im[k] = ui;
    }
}

}  // namespace

CComplexSpectralDifference::CComplexSpectralDifference(std::size_t size)
    : m_fft(size),
      m_vecWindow(Window<double>(HanningWindow, static_cast<int>(size)).getWindowData()),
      m_nBins(size / 2 + 1),
      m_vecMagnitude(m_nBins, 0.0),
      m_vecDeviation(m_nBins) {
    m_phase1.vecRe.resize(m_nBins);
    m_phase1.vecIm.assign(m_nBins, 0.0);
    for (std::size_t k = 0; k < m_nBins; ++k) m_phase1.vecRe[k] = ZeroPhaseRe(k);
    m_phase2 = m_phase1;
}

CComplexSpectralDifference::~CComplexSpectralDifference() = default;

double CComplexSpectralDifference::Process(const double* samples) {
    double* frame = m_fft.Input();
    for (std::size_t i = 0; i < m_vecWindow.size(); ++i) frame[i] = samples[i] * m_vecWindow[i];
    m_fft.Forward();
    Deviations(m_nBins, m_fft.Output(), m_vecMagnitude.data(), m_phase1.vecRe.data(), m_phase1.vecIm.data(),
               m_phase2.vecRe.data(), m_phase2.vecIm.data(), m_vecDeviation.data());
    std::swap(m_phase1, m_phase2);
    // In bin order, as qm-dsp adds them.
    double sum = 0.0;
    for (const double d : m_vecDeviation) sum += d;
    return sum;
}
