// The trigonometry-free complex spectral difference against qm-dsp's own
// DetectionFunction on the same frames.

#include <gtest/gtest.h>

#include <dsp/onsets/DetectionFunction.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "onset_detection.h"
#include "fixtures.h"

namespace {

TEST(ComplexSpectralDifference, equals_qm_dsp_detection_function_to_rounding) {
    SSignal drums;
    AppendDrums(drums, 123.0, 6.0);
    AppendClicks(drums, 90.0, 3.0);
    drums.vecMono.resize(drums.vecMono.size() + 4096, 0.0F);  // silence: zero bins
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
            ASSERT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << "frame " << n << " hop " << hop;
            ++compared;
        }
        EXPECT_GT(compared, 100);
    }
}

}  // namespace
