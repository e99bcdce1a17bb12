// The analyser's answer depends on the samples alone, not on how they are
// split into pushes: blocks that end inside a frame, on its last sample,
// or hold several frames, with and without the decimator.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>

#include "fixtures.h"
#include "tempo_analyser.h"

namespace {

std::optional<STempoEstimate> Analyse(const SSignal& signal, std::size_t block) {
    CTempoAnalyser analyser(signal.nSampleRate);
    const std::vector<float>& mono = signal.vecMono;
    for (std::size_t at = 0; at < mono.size(); at += block) {
        analyser.Push(mono.data() + at, std::min(block, mono.size() - at));
    }
    analyser.Flush();
    const double seconds = static_cast<double>(mono.size()) / signal.nSampleRate;
    return analyser.Estimate({CTempoAnalyser::kDefaultMinBpm, CTempoAnalyser::kDefaultMaxBpm}, seconds).tempo;
}

TEST(TempoAnalyser, the_estimate_is_the_same_however_the_samples_are_pushed) {
    for (const int rate : {44100, 96000}) {
        SSignal drums;
        drums.nSampleRate = rate;
        AppendDrums(drums, 117.0, 20.0);
        AppendClicks(drums, 117.0, 10.0);
        const std::optional<STempoEstimate> whole = Analyse(drums, drums.vecMono.size());
        ASSERT_TRUE(whole.has_value()) << rate;
        for (const std::size_t block : {1UL, 3UL, 511UL, 512UL, 513UL, 1024UL, 4095UL, 4096UL, 4097UL, 10000UL}) {
            const std::optional<STempoEstimate> split = Analyse(drums, block);
            ASSERT_TRUE(split.has_value()) << rate << " Hz in blocks of " << block;
            EXPECT_EQ(split->dBpm, whole->dBpm) << rate << " Hz in blocks of " << block;
            EXPECT_EQ(split->dConfidence, whole->dConfidence) << rate << " Hz in blocks of " << block;
            EXPECT_EQ(split->vecAlternatives, whole->vecAlternatives) << rate << " Hz in blocks of " << block;
        }
    }
}

}  // namespace
