// The beat tracker on music whose every beat is known: drums and clicks at
// one tempo, at a tempo that steps, and one that speeds up beat by beat.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "beat_tracker.h"
#include "fixtures.h"
#include "tempo_analyser.h"

namespace {

// The tracker's beats land this near the notes' starts: within a quarter
// of a 120 BPM beat, well inside the window beat trackers are scored in
// (70 ms), and far from the off-beat.
constexpr double kOnBeatSeconds = 0.05;

struct STracked {
    STempoEstimate tempo;
    SBeatTrack beats;
};

STracked Track(const SSignal& signal, bool keepHarmony = true) {
    CTempoAnalyser analyser(signal.nSampleRate, keepHarmony);
    analyser.Push(signal.vecMono.data(), signal.vecMono.size());
    analyser.Flush();
    const double seconds = static_cast<double>(signal.vecMono.size()) / signal.nSampleRate;
    const std::optional<STempoEstimate> tempo =
        analyser.Estimate({CTempoAnalyser::kDefaultMinBpm, CTempoAnalyser::kDefaultMaxBpm}, seconds).tempo;
    if (!tempo) return {};
    return {*tempo, analyser.TrackBeats(*tempo)};
}

// The share of `truth` that has a tracked beat within kOnBeatSeconds.
double ShareFound(const SBeatTrack& track, const std::vector<double>& truth) {
    const auto found = std::count_if(truth.begin(), truth.end(), [&](double t) {
        return std::any_of(track.vecBeats.begin(), track.vecBeats.end(),
                           [&](const SBeat& b) { return std::fabs(b.dSeconds - t) <= kOnBeatSeconds; });
    });
    return truth.empty() ? 0.0 : static_cast<double>(found) / static_cast<double>(truth.size());
}

// The tempo from the beat at or before `seconds` to the next.
double TempoAt(const SBeatTrack& track, double seconds) {
    const std::vector<SBeat>& b = track.vecBeats;
    for (std::size_t i = 0; i + 1 < b.size(); ++i) {
        if (b[i + 1].dSeconds > seconds) return 60.0 / (b[i + 1].dSeconds - b[i].dSeconds);
    }
    return 0.0;
}

std::vector<double> Grid(double first, double bpm, double seconds) {
    std::vector<double> beats;
    for (double t = first; t < seconds; t += 60.0 / bpm) beats.push_back(t);
    return beats;
}

TEST(BeatTracker, beats_of_one_tempo_lie_on_one_grid_at_the_answer) {
    for (const double bpm : {87.0, 120.0, 151.0}) {
        SCOPED_TRACE(bpm);
        SSignal drums;
        AppendDrums(drums, bpm, 30.0, 0.25);
        const STracked t = Track(drums);
        ASSERT_GT(t.beats.vecBeats.size(), 8U);
        const std::vector<SBeat>& b = t.beats.vecBeats;
        const double interval = b[1].dSeconds - b[0].dSeconds;
        for (std::size_t i = 1; i + 1 < b.size(); ++i) {
            ASSERT_NEAR(b[i + 1].dSeconds - b[i].dSeconds, interval, 1e-9) << i;
        }
        EXPECT_NEAR(60.0 / interval, t.tempo.dBpm, 0.002 * t.tempo.dBpm);
        EXPECT_GE(ShareFound(t.beats, Grid(0.25, t.tempo.dBpm, 30.25)), 0.97);
    }
}

TEST(BeatTracker, beats_follow_a_sudden_change_of_tempo_within_a_few_beats) {
    // 40 beats at 100 BPM, then 40 at 125: every click on a beat.
    SSignal clicks;
    AppendClicks(clicks, 100.0, 24.0);
    AppendClicks(clicks, 125.0, 19.2);
    const STracked t = Track(clicks);
    std::vector<double> truth = Grid(0.0, 100.0, 24.0 - 1e-6);
    for (const double b : Grid(24.0, 125.0, 43.2 - 1e-6)) truth.push_back(b);
    EXPECT_GE(ShareFound(t.beats, truth), 0.95);
    for (const double at : {6.0, 12.0, 20.0}) EXPECT_NEAR(TempoAt(t.beats, at), 100.0, 1.0) << at;
    for (const double at : {28.0, 34.0, 40.0}) EXPECT_NEAR(TempoAt(t.beats, at), 125.0, 1.25) << at;
}

TEST(BeatTracker, beats_follow_a_tempo_that_rises_beat_by_beat) {
    // From 100 to 130 BPM over 64 beats, each beat a click.
    SSignal clicks;
    std::vector<double> truth;
    double at = 0.0;
    for (int k = 0; k < 64; ++k) {
        const double bpm = 100.0 + 30.0 * k / 63.0;
        truth.push_back(at);
        AppendClicks(clicks, bpm, 60.0 / bpm);
        at += 60.0 / bpm;
    }
    const STracked t = Track(clicks);
    EXPECT_GE(ShareFound(t.beats, truth), 0.95);
    // Between the fifth beat and the fifth from the end, the tracked tempo
    // is that of the clicks around it, to 2 %.
    for (std::size_t k = 4; k + 5 < truth.size(); ++k) {
        const double mid = 0.5 * (truth[k] + truth[k + 1]);
        EXPECT_NEAR(TempoAt(t.beats, mid), 60.0 / (truth[k + 1] - truth[k]), 0.02 * 60.0 / (truth[k + 1] - truth[k]))
            << k;
    }
}

TEST(BeatTracker, the_bars_are_told_where_the_harmony_changes_and_the_bass_enters) {
    for (const int meter : {4, 3}) {
        SCOPED_TRACE(meter);
        // Half a bar of silence first, so that the bars do not start with the file.
        SSignal chords;
        chords.vecMono.assign(static_cast<std::size_t>(chords.nSampleRate / 4), 0.0F);
        AppendChords(chords, 120.0, 30.0, meter);
        const STracked t = Track(chords, true);
        ASSERT_EQ(t.beats.nBeatsPerBar, meter);
        std::size_t downbeats = 0;
        for (const SBeat& b : t.beats.vecBeats) {
            if (!b.bDownbeat) continue;
            ++downbeats;
            EXPECT_NEAR(std::remainder(b.dSeconds - 0.25, 0.5 * meter), 0.0, kOnBeatSeconds) << b.dSeconds;
        }
        EXPECT_GE(downbeats, static_cast<std::size_t>(56 / meter));
    }

    // Clicks all alike mark no bar; nor does music whose chroma was not kept.
    SSignal even;
    for (int k = 0; k < 60; ++k) AppendClicks(even, 120.0, 0.5);
    SSignal chords;
    AppendChords(chords, 120.0, 30.0, 4);
    for (const STracked& t : {Track(even, true), Track(chords, false)}) {
        EXPECT_FALSE(t.beats.vecBeats.empty());
        EXPECT_EQ(t.beats.nBeatsPerBar, 0);
        EXPECT_TRUE(
            std::none_of(t.beats.vecBeats.begin(), t.beats.vecBeats.end(), [](const SBeat& b) { return b.bDownbeat; }));
    }
}

TEST(BeatTracker, a_file_longer_than_a_segment_keeps_every_beat_across_the_seams) {
    // Seven minutes of chords at 100 BPM and then eight at 125: three
    // segments, the change in the second.
    SSignal chords;
    AppendChords(chords, 100.0, 420.0, 4);
    AppendChords(chords, 125.0, 480.0, 4);
    const STracked t = Track(chords);
    const std::vector<SBeat>& b = t.beats.vecBeats;
    ASSERT_GT(b.size(), 1U);
    EXPECT_NEAR(static_cast<double>(b.size()), 700.0 + 1000.0, 4.0);
    for (std::size_t i = 0; i + 1 < b.size(); ++i) {
        const double interval = b[i + 1].dSeconds - b[i].dSeconds;
        const double expected = b[i].dSeconds < 418.0 ? 0.6 : b[i].dSeconds > 422.0 ? 0.48 : interval;
        ASSERT_NEAR(interval, expected, 0.05 * expected) << "at " << b[i].dSeconds << " s";
    }
}

TEST(BeatTracker, no_onsets_or_too_few_frames_give_no_beats) {
    const std::vector<float> silence(2000, 0.0F);
    const SBeatRequest request{120.0, 60.0, 240.0, false};
    EXPECT_TRUE(TrackBeats(silence.data(), silence.size(), 86.0, 0.0, {}, request).vecBeats.empty());
    std::vector<float> pulse(100, 0.0F);
    pulse[10] = pulse[53] = 1.0F;
    EXPECT_TRUE(TrackBeats(pulse.data(), pulse.size(), 86.0, 0.0, {}, request).vecBeats.empty());
}

}  // namespace
