#pragma once

// Audio made for the tests: drum patterns and clicks at known tempi,
// written in any format libsndfile writes.

#include <sndfile.h>

#include <cstdint>
#include <string>
#include <vector>

struct SSignal {
    int nSampleRate = 44100;
    int nChannels = 2;
    std::vector<float> vecMono;  // written to every channel
    std::vector<float> vecGains;  // one per channel, scaling it; empty for none
};

// A bar of kick on 1 and 3, snare on 2 and 4, hi-hat on the eighths, for
// `seconds` (cut mid-bar if need be); `lead` seconds of silence first.
void AppendDrums(SSignal& signal, double bpm, double seconds, double lead = 0.0);
// Reggae's one drop: kick and snare together on 3 alone, hi-hat on the
// offbeats, so that nothing sounds on the first beat of a bar.
void AppendOneDrop(SSignal& signal, double bpm, double seconds);
// A click on each beat, the first of each bar louder.
void AppendClicks(SSignal& signal, double bpm, double seconds);
// A chord struck on each beat, a new one each bar of `beatsPerBar` beats
// (C, F, G, A minor in turn), a bass note on each bar's first beat.
void AppendChords(SSignal& signal, double bpm, double seconds, int beatsPerBar);
// The same clicks at random, `perSecond` of them a second on average, each
// as loud as a chance of `seed` makes it: no beat at all.
void AppendRandomClicks(SSignal& signal, double perSecond, double seconds, std::uint64_t seed);
// White noise of peak `level` added to what the signal holds.
void AddNoise(SSignal& signal, double level, std::uint64_t seed);

// Returns false when libsndfile cannot write it.
bool WriteAudio(const std::string& path, const SSignal& signal, int format);
// Raw bytes.
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);
