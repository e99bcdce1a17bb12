// The listening engine fed samples directly, as capture would feed it:
// drums and clicks at known tempi, a tempo step, silence and noise.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "fixtures.h"
#include "live_tempo.h"
#include "tempo_analyser.h"

namespace {

constexpr int kRate = 44100;

// Every reading of `mono`, pushed `block` samples at a time.
std::vector<SLiveReading> Listen(const std::vector<float>& mono, std::size_t block = 512) {
    std::vector<SLiveReading> readings;
    CLiveTempo engine(kRate, [&](const SLiveReading& r) { readings.push_back(r); });
    for (std::size_t i = 0; i < mono.size(); i += block) engine.Push(mono.data() + i, std::min(block, mono.size() - i));
    return readings;
}

bool Within(double bpm, double truth, double tolerance) { return std::fabs(bpm - truth) <= tolerance * truth; }

// The first reading time from which every reading up to `until` shows
// `truth` within 0.5 %; negative when there is none.
double LockTime(const std::vector<SLiveReading>& readings, double truth, double from = 0.0, double until = 1e9) {
    double lock = -1.0;
    for (const SLiveReading& r : readings) {
        if (r.dTime <= from || r.dTime > until) continue;
        if (Within(r.dBpm, truth, 0.005)) {
            if (lock < 0) lock = r.dTime - from;
        } else {
            lock = -1.0;
        }
    }
    return lock;
}

std::vector<float> Noise(double seconds, float gain) {
    std::minstd_rand random(7);
    std::uniform_real_distribution<float> sample(-gain, gain);
    std::vector<float> noise(static_cast<std::size_t>(seconds * kRate));
    for (float& s : noise) s = sample(random);
    return noise;
}

struct SPattern {
    const char* name;
    double bpm;
    void (*append)(SSignal&, double, double);
};

void Drums(SSignal& s, double bpm, double seconds) { AppendDrums(s, bpm, seconds); }

class SteadyTempo : public ::testing::TestWithParam<SPattern> {};

TEST_P(SteadyTempo, SettlesWithinAFewSecondsAndThenHoldsStill) {
    const SPattern& p = GetParam();
    SSignal signal;
    p.append(signal, p.bpm, 20.0);
    const std::vector<SLiveReading> readings = Listen(signal.vecMono);
    const double lock = LockTime(readings, p.bpm);
    ASSERT_GE(lock, 0.0) << "never settled on " << p.bpm << "; last shown " << readings.back().dBpm;
    EXPECT_LE(lock, 5.0);
    // Once shown, the tempo moves by no more than the display's last digit
    // wobbles, and never by a level.
    double shown = 0.0;
    for (const SLiveReading& r : readings) {
        if (shown > 0) {
            EXPECT_TRUE(Within(r.dBpm, shown, 0.005)) << "at " << r.dTime << " s: " << shown << " -> " << r.dBpm;
        }
        shown = r.dBpm;
    }
    const SLiveReading& last = readings.back();
    EXPECT_EQ(last.state, ELiveState::kTempo);
    EXPECT_GT(last.dConfidence, 0.2);
    EXPECT_GT(last.dSteadySeconds, 10.0);
    EXPECT_EQ(last.dAgeSeconds, 0.0);
    EXPECT_GT(last.dLevelDb, -40.0);
    // A reading every half second of audio, each with its time.
    ASSERT_EQ(readings.size(), 40U);
    EXPECT_DOUBLE_EQ(readings.front().dTime, 0.5);
    EXPECT_DOUBLE_EQ(last.dTime, 20.0);
}

// The confidence says how sure the tempo shown is from the reading it
// settles on, where the estimates that made it settle bear it out, as sure
// as each of them is: it read about a tenth there, counting the updates from
// before the tempo settled against it. Once the music moves on, each
// estimate of the new tempo weighs against the old one, until the new one
// settles.
TEST(LiveTempo, TheConfidenceOfATempoIsThatOfTheEstimatesThatBearItOut) {
    SSignal signal;
    AppendDrums(signal, 120.0, 12.0);
    AppendDrums(signal, 150.0, 12.0);
    const std::vector<SLiveReading> readings = Listen(signal.vecMono);
    const auto first = std::find_if(readings.begin(), readings.end(),
                                    [](const SLiveReading& r) { return r.state == ELiveState::kTempo; });
    ASSERT_NE(first, readings.end());
    EXPECT_TRUE(Within(first->dBpm, 120.0, 0.01)) << first->dBpm;
    EXPECT_GE(first->dConfidence, 0.6) << "at " << first->dTime << " s";
    const auto moved =
        std::find_if(first, readings.end(), [](const SLiveReading& r) { return Within(r.dBpm, 150.0, 0.01); });
    ASSERT_NE(moved, readings.end());
    const SLiveReading& held = *(moved - 1);
    const auto steady = std::find_if(first, readings.end(), [](const SLiveReading& r) { return r.dTime >= 12.0; });
    EXPECT_LT(held.dConfidence, steady->dConfidence - 0.3) << "the old tempo at " << held.dTime << " s";
    EXPECT_GT(moved->dConfidence, held.dConfidence) << "the new tempo as it settles at " << moved->dTime << " s";
    EXPECT_GE(readings.back().dConfidence, 0.6);
}

INSTANTIATE_TEST_SUITE_P(Patterns, SteadyTempo,
                         ::testing::Values(SPattern{"drums_96", 96.0, Drums}, SPattern{"drums_128", 128.0, Drums},
                                           SPattern{"drums_174", 174.0, Drums},
                                           SPattern{"clicks_120", 120.0, AppendClicks},
                                           SPattern{"clicks_80", 80.0, AppendClicks}),
                         [](const auto& row) { return std::string(row.param.name); });

// A beat faster than the file analyser's default range is shown at the
// level a file of the same music is answered at, not at one of its own.
TEST(LiveTempo, FoldsAFastBeatAsTheFileAnalyserDoes) {
    SSignal signal;
    AppendDrums(signal, 200.0, 20.0);
    CTempoAnalyser file(kRate);
    file.Push(signal.vecMono.data(), signal.vecMono.size());
    file.Flush();
    const auto answer = file.Estimate({CTempoAnalyser::kDefaultMinBpm, CTempoAnalyser::kDefaultMaxBpm}, 20.0).tempo;
    ASSERT_TRUE(answer.has_value());
    ASSERT_LE(answer->dBpm, CTempoAnalyser::kDefaultMaxBpm);
    const std::vector<SLiveReading> readings = Listen(signal.vecMono);
    EXPECT_GE(LockTime(readings, answer->dBpm), 0.0)
        << "the file is answered " << answer->dBpm << ", the window last showed " << readings.back().dBpm;
}

// A pitch fader moved twice: each new tempo is shown within 5 s, and on the
// way the tempo shown is never a level away from either.
TEST(LiveTempo, FollowsATempoStepWithoutAnOctaveJump) {
    SSignal signal;
    AppendDrums(signal, 120.0, 20.0);
    AppendDrums(signal, 126.0, 20.0);
    AppendDrums(signal, 118.0, 20.0);
    const std::vector<SLiveReading> readings = Listen(signal.vecMono);
    EXPECT_GE(LockTime(readings, 120.0, 0.0, 20.0), 0.0);
    const double first = LockTime(readings, 126.0, 20.0, 40.0);
    const double second = LockTime(readings, 118.0, 40.0, 60.0);
    EXPECT_GE(first, 0.0);
    EXPECT_LE(first, 5.0);
    EXPECT_GE(second, 0.0);
    EXPECT_LE(second, 5.0);
    for (const SLiveReading& r : readings) {
        if (r.dBpm > 0) {
            EXPECT_TRUE(r.dBpm > 110.0 && r.dBpm < 130.0) << "at " << r.dTime << " s: " << r.dBpm;
        }
    }
}

// Silence after music: "no beat" within a second and a half, the tempo kept
// and ageing; music again at the same tempo is the same tempo, still steady.
TEST(LiveTempo, SilenceSaysNoBeatAndKeepsTheTempoWithItsAge) {
    SSignal signal;
    AppendDrums(signal, 128.0, 12.0);
    signal.vecMono.resize(signal.vecMono.size() + 8 * kRate, 0.0F);
    AppendDrums(signal, 128.0, 8.0);
    const std::vector<SLiveReading> readings = Listen(signal.vecMono);
    auto at = [&](double time) {
        return *std::find_if(readings.begin(), readings.end(), [&](const SLiveReading& r) { return r.dTime >= time; });
    };
    EXPECT_EQ(at(12.0).state, ELiveState::kTempo);
    const SLiveReading quiet = at(13.5);
    EXPECT_EQ(quiet.state, ELiveState::kNoBeat);
    EXPECT_TRUE(Within(quiet.dBpm, 128.0, 0.005));
    EXPECT_EQ(quiet.dConfidence, 0.0);
    EXPECT_LE(quiet.dLevelDb, CLiveTempo::kSilenceDb);
    const SLiveReading later = at(19.5);
    EXPECT_EQ(later.state, ELiveState::kNoBeat);
    EXPECT_NEAR(later.dAgeSeconds, 7.5, 0.6);
    EXPECT_TRUE(Within(later.dBpm, 128.0, 0.005));
    const SLiveReading back = readings.back();
    EXPECT_EQ(back.state, ELiveState::kTempo);
    EXPECT_TRUE(Within(back.dBpm, 128.0, 0.005));
    EXPECT_GT(back.dSteadySeconds, 19.0) << "the same tempo heard again is no new tempo";
}

// Noise has onsets everywhere and a pulse nowhere.
TEST(LiveTempo, NoiseNeverSettlesAndSaysNoBeat) {
    const std::vector<SLiveReading> readings = Listen(Noise(20.0, 0.3F));
    for (const SLiveReading& r : readings) EXPECT_EQ(r.dBpm, 0.0) << "at " << r.dTime << " s";
    EXPECT_EQ(readings.back().state, ELiveState::kNoBeat);
    EXPECT_GT(readings.back().dLevelDb, -20.0);
}

// Noise after music: the tempo stays, marked as not heard, rather than a
// stale number passing for current.
TEST(LiveTempo, NoiseAfterMusicSaysNoBeat) {
    SSignal signal;
    AppendDrums(signal, 100.0, 12.0);
    const std::vector<float> noise = Noise(8.0, 0.3F);
    signal.vecMono.insert(signal.vecMono.end(), noise.begin(), noise.end());
    const SLiveReading last = Listen(signal.vecMono).back();
    EXPECT_EQ(last.state, ELiveState::kNoBeat);
    EXPECT_TRUE(Within(last.dBpm, 100.0, 0.005));
    EXPECT_GT(last.dAgeSeconds, 4.0);
}

// What capture hands over in one callback is its business: the readings
// depend on the samples alone.
TEST(LiveTempo, ReadingsDoNotDependOnHowTheSamplesArePushed) {
    SSignal signal;
    AppendDrums(signal, 140.0, 10.0);
    const std::vector<SLiveReading> whole = Listen(signal.vecMono, signal.vecMono.size());
    for (const std::size_t block : {1U, 441U, 22050U, 65536U}) {
        const std::vector<SLiveReading> split = Listen(signal.vecMono, block);
        ASSERT_EQ(split.size(), whole.size()) << block;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            EXPECT_EQ(split[i].dBpm, whole[i].dBpm) << block << " at " << whole[i].dTime;
            EXPECT_EQ(split[i].state, whole[i].state) << block << " at " << whole[i].dTime;
        }
    }
}

// After a gap in the input the estimates start afresh: what came before and
// after is not one stretch of music, yet the tempo shown stays.
TEST(LiveTempo, RestartKeepsTheTempoShown) {
    SSignal before, after;
    AppendDrums(before, 100.0, 10.0);
    AppendDrums(after, 124.0, 10.0);
    std::vector<SLiveReading> readings;
    CLiveTempo engine(kRate, [&](const SLiveReading& r) { readings.push_back(r); });
    engine.Push(before.vecMono.data(), before.vecMono.size());
    ASSERT_TRUE(Within(readings.back().dBpm, 100.0, 0.005)) << readings.back().dBpm;
    engine.Restart();
    engine.Push(after.vecMono.data(), kRate / 2);
    EXPECT_TRUE(Within(readings.back().dBpm, 100.0, 0.005));
    engine.Push(after.vecMono.data() + kRate / 2, after.vecMono.size() - kRate / 2);
    EXPECT_TRUE(Within(readings.back().dBpm, 124.0, 0.005)) << readings.back().dBpm;
}

}  // namespace
