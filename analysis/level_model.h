#pragma once

// Which metrical level of a file's pulse is the beat a listener counts, and
// how sure that answer is. Each reading of the tempo (a tempo the beat
// tracker or the onsets' strongest pulse found, or its half, double, third or
// triple) is described by a few features; a weighted sum of them is the
// reading's log-likelihood. The weights, and those that turn the evidence
// into a confidence, are fitted by bench/fit_level_model.py, which scores
// them on music of sources left out of the fit; its output replaces the
// numbers in level_model.cpp.

#include <array>
#include <cstddef>

class CAutocorrelation;

enum ELevelFeature : std::size_t {
    kPriorSquare,    // -(log2(bpm / 120))^2: tempi far from 120 BPM are counted less often
    kRepeatTwo,      // log autocorrelation of the onsets after 2 beats
    kRepeatThree,    // after 3 beats
    kRepeatBar,      // after 4 beats: the bar
    kDensityTilt,    // log2(onsets per second) x log2(bpm / 120): busy music is counted faster
    kLevelFeatureCount
};

using LevelFeatures = std::array<double, kLevelFeatureCount>;

// The names the fitting script prints, in the order of ELevelFeature.
extern const char* const kLevelFeatureNames[kLevelFeatureCount];

LevelFeatures DescribeLevel(const CAutocorrelation& acf, double frameRate, double bpm, double onsetsPerSecond);

// The log-likelihood of a reading, up to a constant shared by all readings of a file.
double LevelScore(const LevelFeatures& features);

// What the confidence is made of: the chance of the chosen reading among
// all readings, the share of the file's beats that keep its tempo steadily,
// how many beats the file holds, the answer's tempo, and how far the file
// holds a beat at all: its onsets' periodicity against their shuffles
// (SBeatEvidence, tempo_analyser.h), which tells a few seconds of noise
// from as many of music where the answer alone does not.
struct SConfidenceEvidence {
    double dLevelShare = 0.0;
    double dSteadyShare = 0.0;
    double dBeats = 0.0;
    double dBpm = 0.0;
    double dPeriodicity = 0.0;
};

// The chance, 0 to 1, that the answer is within 4 % of the tempo a
// listener counts.
double Confidence(const SConfidenceEvidence& evidence);
