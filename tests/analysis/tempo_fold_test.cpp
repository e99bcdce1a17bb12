// The answer folded into each one-octave range DJ software offers, whose
// top is a whole BPM short of twice its bottom: each edge is kept, and a
// tempo in the gap between the top and twice the bottom takes the octave
// nearer the range. The tempi are trimmed loops, whose tempo the analysis
// gets exactly from their length, at whichever level it reads them.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "fixtures.h"
#include "tempo_analyser.h"

namespace {

constexpr std::array<STempoRange, 5> kDjOctaves = {{{58, 115}, {68, 135}, {78, 155}, {88, 175}, {98, 195}}};

std::string Named(const STempoRange& range) {
    return std::to_string(static_cast<int>(range.dMinBpm)) + "-" + std::to_string(static_cast<int>(range.dMaxBpm));
}

TEST(TempoFold, each_tempo_folds_into_each_dj_octave_with_its_edges_kept_and_its_gap_split_at_the_nearer_edge) {
    struct SRow {
        double bpm;                                    // of the loop, two bars long
        std::array<double, kDjOctaves.size()> folded;  // into each of kDjOctaves
    };
    const SRow rows[] = {
        {58.0, {58.0, 116.0, 116.0, 116.0, 116.0}},
        {68.0, {68.0, 68.0, 136.0, 136.0, 136.0}},
        {78.0, {78.0, 78.0, 78.0, 156.0, 156.0}},
        {98.0, {98.0, 98.0, 98.0, 98.0, 98.0}},
        {115.0, {115.0, 115.0, 115.0, 115.0, 115.0}},
        {135.0, {67.5, 135.0, 135.0, 135.0, 135.0}},
        {155.0, {77.5, 77.5, 155.0, 155.0, 155.0}},
        // Between 155 and 156: no octave of either lies in 78-155. 155.5
        // is the geometric middle of the gap (78 * 155 * 2 = 155.499^2).
        {155.4, {77.7, 77.7, 155.4, 155.4, 155.4}},
        {155.6, {77.8, 77.8, 77.8, 155.6, 155.6}},
        {175.0, {87.5, 87.5, 87.5, 175.0, 175.0}},
        {195.0, {97.5, 97.5, 97.5, 97.5, 195.0}},
    };
    for (const SRow& row : rows) {
        SSignal loop;
        const double seconds = 8 * 60.0 / row.bpm;
        AppendDrums(loop, row.bpm, seconds);
        CTempoAnalyser analyser(loop.nSampleRate);
        analyser.Push(loop.vecMono.data(), loop.vecMono.size());
        analyser.Flush();
        const double length = static_cast<double>(loop.vecMono.size()) / loop.nSampleRate;
        for (std::size_t i = 0; i < kDjOctaves.size(); ++i) {
            SCOPED_TRACE(std::to_string(row.bpm) + " BPM into " + Named(kDjOctaves[i]));
            const std::optional<STempoEstimate> estimate = analyser.Estimate(kDjOctaves[i], length).tempo;
            ASSERT_TRUE(estimate.has_value());
            EXPECT_TRUE(estimate->bLoop);
            // The length is a whole number of samples: the tempo it implies
            // is within a thousandth of the loop's.
            EXPECT_NEAR(estimate->dBpm, row.folded[i], 0.005);
        }
    }
}

}  // namespace
