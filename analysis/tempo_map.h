#pragma once

// A file's tempo over time, from its beats: as a Standard MIDI File whose
// tempo track a DAW imports, its bars on the audio's, as CSV and as JSON.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "beat_tracker.h"

// The tempo from each beat to the next, at the first of them.
struct STempoPoint {
    double dSeconds = 0.0;
    double dBpm = 0.0;
};
std::vector<STempoPoint> TempoOverTime(const SBeatTrack& track);

enum class ETempoMapFormat { kMidi, kCsv, kJson };
// By the name's extension, in any case: .mid or .midi, .csv, .json.
std::optional<ETempoMapFormat> TempoMapFormatOf(std::string_view path);

// Ticks per quarter note of the MIDI tempo map.
constexpr int kTempoMapTicksPerBeat = 960;

// Format 1, one track: a set-tempo event at every beat, each beat a quarter
// note, so that each falls within a microsecond of its time; the time
// signature at its first bar when the bars are known, and the beats before
// the first downbeat (or before the first beat) padded to whole bars, so
// that the DAW's bars start where the music's do. Empty for fewer than two
// beats.
std::string MidiTempoMap(const SBeatTrack& track);
// A header line "time,bpm", then a line per beat.
std::string CsvTempoMap(const SBeatTrack& track);
// {"beats_per_bar": N or null, "tempo": [{"time": s, "bpm": b}, ...]}
std::string JsonTempoMap(const SBeatTrack& track);
std::string TempoMap(const SBeatTrack& track, ETempoMapFormat format);
