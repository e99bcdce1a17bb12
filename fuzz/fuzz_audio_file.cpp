// Arbitrary bytes as an audio file, through the same decoding and analysis
// as tavorin-bpm, the beats and their MIDI tempo map too: an answer of the
// promised form or a reason, never a crash.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "audio_reader.h"
#include "bpm_analysis.h"
#include "bpm_output.h"
#include "reasons.h"
#include "tempo_map.h"

namespace {

// The abort is what makes the fuzzer record the input as a crash; the message on stderr tells
// which check failed.
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const STempoRange range{CTempoAnalyser::kDefaultMinBpm, CTempoAnalyser::kDefaultMaxBpm};
    double last = -1.0;
    const SAnalysisOutcome outcome = AnalyseSource(
        MakeMemorySource(data, size), range,
        [&](double f) {
            if (!(f >= 0.0 && f <= 1.0)) Fail("progress outside 0 to 1");
            last = f;
        },
        true);
    if (!outcome.analysis) {
        if (outcome.error.IsEmpty()) Fail("a failure without a reason");
        return 0;
    }
    if (last != 1.0) Fail("no final progress");
    const SAnalysis& a = *outcome.analysis;
    if (!(a.dSeconds > 0.0) || a.nSampleRate <= 0 || a.nChannels <= 0) Fail("impossible stream");
    if (!a.tempo) {
        // What was decoded of a damaged file is no proof that it holds no beat.
        if (a.damaged) Fail("a damaged file without a beat answered rather than failed");
        (void)FormatJsonLine("fuzz.wav", a);
        return 0;
    }
    const STempoEstimate& t = *a.tempo;
    const double bpm = t.dBpm;
    if (!std::isfinite(bpm) || bpm < range.dMinBpm || bpm > range.dMaxBpm) Fail("tempo outside the range");
    if (!(t.dConfidence >= 0.0 && t.dConfidence <= 1.0)) Fail("confidence outside 0 to 1");
    for (double alt : t.vecAlternatives) {
        if (!std::isfinite(alt) || alt <= 0.0) Fail("impossible alternative");
    }
    if (t.vecAlternativeChances.size() != t.vecAlternatives.size()) Fail("an alternative without its chance");
    // The alternatives share what the answer's confidence leaves.
    double doubt = 1.0 - t.dConfidence + 1e-9;
    for (double chance : t.vecAlternativeChances) {
        if (!(chance >= 0.0 && chance <= 1.0)) Fail("a chance outside 0 to 1");
        if (chance > t.dConfidence) Fail("an alternative likelier than the answer");
        doubt -= chance;
    }
    if (doubt < 0.0) Fail("alternatives more likely than the answer leaves");
    if (a.damaged && a.damaged->reason.IsEmpty()) Fail("damage without a reason");
    if (!a.beats) Fail("no beats, which were asked for");
    double previous = -1.0;
    for (const SBeat& beat : a.beats->vecBeats) {
        if (!(beat.dSeconds > previous && beat.dSeconds <= a.dSeconds + 1.0)) Fail("beats out of order or past the end");
        if (beat.bDownbeat && a.beats->nBeatsPerBar == 0) Fail("a downbeat without bars");
        previous = beat.dSeconds;
    }
    (void)MidiTempoMap(*a.beats);
    (void)FormatJsonLine("fuzz.wav", a);
    return 0;
}
