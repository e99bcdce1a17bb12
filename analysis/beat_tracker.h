#pragma once

// Where every beat of a file falls, its tempo free to drift and to change.
//
// A hidden Markov model over the position within the beat and the beat's
// length in frames, the state space of Krebs, Böck and Widmer (2015) taken
// at the beat rather than the bar: the position advances one frame at a
// time, and only at the end of a beat may the length change, the more
// rarely the further. A beat falls on the frame its position is 0, where
// onsets are likely; Viterbi decoding gives the most likely path. The beat
// times are then smoothed between the frames, put on one grid where the
// whole file keeps one tempo, and the bars told from where the harmony
// changes and the bass enters.

#include <cstddef>
#include <span>
#include <vector>

// What the bars are told from, for each frame: the energy of each of the
// twelve pitch classes (its chroma), then that of the bass below them.
constexpr std::size_t kChromaBins = 12;
constexpr std::size_t kBarFeatures = kChromaBins + 1;

struct SBeat {
    double dSeconds = 0.0;
    bool bDownbeat = false;  // the first beat of a bar
};

struct SBeatTrack {
    std::vector<SBeat> vecBeats;
    int nBeatsPerBar = 0;  // 0 when the bars cannot be told, and then no beat is a downbeat
};

struct SBeatRequest {
    // The tempo the beats are likeliest at, which sets the metrical level
    // they are counted at, and the range the beat's tempo may move in.
    double dBpm = 0.0;
    double dLowestBpm = 0.0;
    double dHighestBpm = 0.0;
    // The file was found to keep one tempo: where the beats agree, they are
    // put on one grid.
    bool bSteady = false;
};

// `df`: the detection function, `frameRate` frames a second; the first
// frame's onsets show at `firstFrameSeconds`. `chroma`: kChromaBins values
// for each frame, from which the bars are told; without it they are not.
// No beats when the frames hold no onsets or fewer than two beats at the
// lowest tempo.
SBeatTrack TrackBeats(const float* df, std::size_t frames, double frameRate, double firstFrameSeconds,
                      std::span<const float> chroma, const SBeatRequest& request);
