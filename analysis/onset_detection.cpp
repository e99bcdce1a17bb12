#include "onset_detection.h"

#include <base/Window.h>

#include <cmath>

CComplexSpectralDifference::CComplexSpectralDifference(std::size_t size)
    : m_fft(size),
      m_vecWindow(Window<double>(HanningWindow, static_cast<int>(size)).getWindowData()),
      m_nBins(size / 2 + 1),
      m_vecMagnitude(m_nBins, 0.0),
      m_vecPhase1(m_nBins),
      m_vecPhase2(m_nBins) {
    for (std::size_t k = 0; k < m_nBins; ++k) m_vecPhase1[k] = m_vecPhase2[k] = ZeroPhase(k);
}

CComplexSpectralDifference::~CComplexSpectralDifference() = default;

double CComplexSpectralDifference::Process(const double* samples) {
    double* frame = m_fft.Input();
    for (std::size_t i = 0; i < m_vecWindow.size(); ++i) frame[i] = samples[i] * m_vecWindow[i];
    m_fft.Forward();
    const double* bins = m_fft.Output();
    double sum = 0.0;
    for (std::size_t k = 0; k < m_nBins; ++k) {
        const double re = bins[2 * k], im = bins[2 * k + 1];
        const double magnitude = std::sqrt(re * re + im * im);
        const double inverse = magnitude > 0 ? 1.0 / magnitude : 0.0;
        const SPhasor u = magnitude > 0 ? SPhasor{re * inverse, im * inverse} : ZeroPhase(k);
        const SPhasor& u1 = m_vecPhase1[k];
        const SPhasor& u2 = m_vecPhase2[k];
        // d = u conj(u1)^2 u2: the deviation from the predicted phase.
        const double c1r = u1.re * u1.re - u1.im * u1.im, c1i = -2.0 * u1.re * u1.im;
        const double ar = u.re * c1r - u.im * c1i, ai = u.re * c1i + u.im * c1r;
        const double dr = ar * u2.re - ai * u2.im, di = ar * u2.im + ai * u2.re;
        const double mr = m_vecMagnitude[k] - magnitude * dr, mi = -magnitude * di;
        sum += std::sqrt(mr * mr + mi * mi);
        m_vecPhase2[k] = u1;
        m_vecPhase1[k] = u;
        m_vecMagnitude[k] = magnitude;
    }
    return sum;
}
