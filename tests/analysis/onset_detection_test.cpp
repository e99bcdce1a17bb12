// The trigonometry-free complex spectral difference against qm-dsp's own
// DetectionFunction on the same frames, and the FFT under it.

#include <gtest/gtest.h>

#include <dsp/onsets/DetectionFunction.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "onset_detection.h"
#include "real_fft.h"
#include "fixtures.h"

namespace {

// The measure compares each frame with what the frames before it predict, so both detectors carry
// state: they are built anew for each hop and must be given the same frames in the same order.
TEST(ComplexSpectralDifference, equals_qm_dsp_detection_function_to_rounding) {
    SSignal drums;
    AppendDrums(drums, 123.0, 6.0);
    AppendClicks(drums, 90.0, 3.0);
    drums.vecMono.resize(drums.vecMono.size() + 4096, 0.0F);  // silence: zero bins
    // The second hop is neither a power of two nor half its window, so the overlap is uneven: 233
    // of 512 samples.
    for (const unsigned hop : {512U, 279U}) {
        const unsigned window = hop == 512U ? 1024U : 512U;
        DFConfig config{};
        config.stepSize = hop;
        config.frameLength = window;
        config.DFType = DF_COMPLEXSD;
        config.dbRise = 3;
        config.adaptiveWhitening = false;
        config.whiteningRelaxCoeff = -1;
        config.whiteningFloor = -1;
        DetectionFunction reference(config);
        CComplexSpectralDifference mine(window);
        std::vector<double> frame(window);
        int compared = 0;
        for (std::size_t start = 0, n = 0; start + window <= drums.vecMono.size(); start += hop, ++n) {
            std::copy_n(drums.vecMono.begin() + static_cast<std::ptrdiff_t>(start), window, frame.begin());
            const double expected = reference.processTimeDomain(frame.data());
            const double actual = mine.Process(frame.data());
            // The tolerance is absolute up to an expected value of 1 and relative above it: 250
            // allows 2.5e-7.
            ASSERT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << "frame " << n << " hop " << hop;
            ++compared;
        }
        // Guards against a loop that compared too little to mean anything.
        EXPECT_GT(compared, 100);
    }
}

}  // namespace

// FFTW's planner is not thread-safe: sizes first met on several threads at
// once must still each get a plan of their own that transforms correctly.
TEST(RealFft, sizes_planned_on_many_threads_at_once_transform_as_the_definition_says) {
    constexpr int kThreads = 8;
    constexpr int kSizesEach = 12;
    // One slot for each thread, so they write without a lock; the vector must not be resized while
    // they run.
    std::vector<std::string> failures(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < kSizesEach; ++i) {
                // Even sizes from 120 to 310, each used by one thread only: thread 3 in round 1
                // takes 2 * 71 = 142.
                const auto size = static_cast<std::size_t>(2 * (60 + i * kThreads + t));
                CRealFft fft(size);
                std::vector<double> x(size);
                for (std::size_t n = 0; n < size; ++n) x[n] = std::sin(0.37 * static_cast<double>(n * n % 101));
                std::copy(x.begin(), x.end(), fft.Input());
                fft.Forward();
                // The input is real, so the bins above size / 2 would only mirror these as
                // conjugates.
                for (std::size_t k = 0; k <= size / 2; ++k) {
                    double re = 0.0, im = 0.0;
                    for (std::size_t n = 0; n < size; ++n) {
                        // Reducing k * n modulo the size drops whole turns and keeps the angle
                        // small, hence accurate: for size 120, 50 * 100 becomes 80.
                        const double a = -2.0 * std::numbers::pi * static_cast<double>(k * n % size) /
                                         static_cast<double>(size);
                        re += x[n] * std::cos(a);
                        im += x[n] * std::sin(a);
                    }
                    // Output interleaves the parts: bin k has its real part at 2k and its
                    // imaginary part at 2k + 1.
                    if (std::fabs(fft.Output()[2 * k] - re) > 1e-9 || std::fabs(fft.Output()[2 * k + 1] - im) > 1e-9) {
                        failures[static_cast<std::size_t>(t)] = "size " + std::to_string(size) + " bin " + std::to_string(k);
                        return;
                    }
                }
            }
        });
    }
    // All threads must have ended before their slots are read; an empty slot means that thread
    // found no mismatch.
    for (std::thread& thread : threads) thread.join();
    for (const std::string& failure : failures) EXPECT_EQ(failure, "");
}
