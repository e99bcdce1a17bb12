#pragma once

// One audio file or buffer, decoded and analysed. Failures carry the
// reason a user is shown.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "audio_reader.h"
#include "reasons.h"
#include "tempo_analyser.h"

// Decoding stopped before the end of the audio.
struct SDamage {
    double dDeclaredSeconds = 0.0;  // what the header declares; 0 when unknown
    tavorin::SReason reason;        // the decoder's, or that the file ends early
};

struct SAnalysis {
    double dSeconds = 0.0;  // of audio decoded
    int nSampleRate = 0;
    int nChannels = 0;
    // Empty when the audio holds no beat: it is silent, holds a steady
    // sound, or its onsets keep no beat (tempo_analyser.h).
    std::optional<STempoEstimate> tempo;
    bool bSilent = false;
    SBeatEvidence beat;  // all zero for silence
    // Set when the rest could not be decoded: the tempo is that of the audio before.
    std::optional<SDamage> damaged;
    // Where every beat falls, when it was asked for.
    std::optional<SBeatTrack> beats;
};

struct SAnalysisOutcome {
    std::optional<SAnalysis> analysis;
    tavorin::SReason error;  // set when analysis is empty
};

// Called now and then with the share of the audio decoded so far, 0 to 1.
using ProgressFn = std::function<void(double fraction)>;

// The tempo is folded into `range`. `trackBeats`: the beats too.
SAnalysisOutcome AnalyseSource(std::unique_ptr<CByteSource> source, const STempoRange& range,
                               const ProgressFn& progress = {}, bool trackBeats = false);
SAnalysisOutcome AnalyseFile(const std::string& path, const STempoRange& range, const ProgressFn& progress = {},
                             bool trackBeats = false);

// Why a file's rest is missing, as a user is shown it: "only 12.3 s of
// 60.0 s could be decoded; the rest is damaged (REASON)".
tavorin::SReason DamageReason(double decodedSeconds, const SDamage& damage);
