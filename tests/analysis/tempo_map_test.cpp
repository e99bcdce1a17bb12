// The tempo maps written from beats: the MIDI file byte for byte, where its
// bars start, and the CSV and JSON forms.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tempo_map.h"

namespace {

SBeatTrack Beats(const std::vector<double>& seconds, int beatsPerBar = 0, std::size_t firstDownbeat = 0) {
    SBeatTrack track;
    track.nBeatsPerBar = beatsPerBar;
    for (std::size_t i = 0; i < seconds.size(); ++i) {
        const bool downbeat =
            beatsPerBar > 0 && i >= firstDownbeat && (i - firstDownbeat) % static_cast<std::size_t>(beatsPerBar) == 0;
        track.vecBeats.push_back({seconds[i], downbeat});
    }
    return track;
}

std::string Bytes(const std::vector<int>& bytes) {
    std::string out;
    for (const int b : bytes) out += static_cast<char>(b);
    return out;
}

const std::string kHeader = Bytes({'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1, 0x03, 0xC0});
const std::string kName = Bytes({0, 0xFF, 0x03, 9, 'T', 'e', 'm', 'p', 'o', ' ', 'm', 'a', 'p'});

std::string Track(const std::string& events) {
    const auto n = events.size();
    return Bytes({'M', 'T', 'r', 'k', 0, 0, static_cast<int>(n >> 8), static_cast<int>(n & 0xFF)}) + events;
}

TEST(TempoMap, the_format_is_told_by_the_extension_in_any_case) {
    const struct {
        const char* path;
        std::optional<ETempoMapFormat> format;
    } cases[] = {
        {"map.mid", ETempoMapFormat::kMidi},
        {"dir/MAP.MIDI", ETempoMapFormat::kMidi},
        {"map.Csv", ETempoMapFormat::kCsv},
        {"map.json", ETempoMapFormat::kJson},
        {"map", std::nullopt},
        {"map.mid/", std::nullopt},
        {"a.mid/map", std::nullopt},
        {"map.txt", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TempoMapFormatOf(c.path), c.format) << c.path;
}

TEST(TempoMap, a_midi_map_sets_the_tempo_at_every_beat_its_bars_starting_at_the_downbeats) {
    // Beats at 0.5, 1.0, 1.6 and 2.0 s, the second a downbeat of 3/4: a
    // quarter of lead before the first (0.5 s at the first beat's tempo)
    // and a pickup bar of two quarters, then bars of three.
    const std::string midi = MidiTempoMap(Beats({0.5, 1.0, 1.6, 2.0}, 3, 1));
    const std::string expected =
        kHeader + Track(kName + Bytes({0,    0xFF, 0x58, 4,    2,    2,    24,   8,     // 2/4 at tick 0
                                       0,    0xFF, 0x51, 3,    0x07, 0xA1, 0x20,        // lead: 500000 us a quarter
                                       0x87, 0x40, 0xFF, 0x51, 3,    0x07, 0xA1, 0x20,  // tick 960: 0.5 s to the next
                                       0x87, 0x40, 0xFF, 0x58, 4,    3,    2,    24,   8,  // tick 1920: 3/4
                                       0,    0xFF, 0x51, 3,    0x09, 0x27, 0xC0,           // 600000 us
                                       0x87, 0x40, 0xFF, 0x51, 3,    0x06, 0x1A, 0x80,     // tick 2880: 400000 us
                                       0x87, 0x40, 0xFF, 0x2F, 0}));                       // end at the last beat, 3840
    EXPECT_EQ(midi, expected);
}

TEST(TempoMap, beat_times_in_the_midi_map_never_drift_from_their_rounding) {
    // 1000 beats of 0.4166666 s: each tempo is rounded to a microsecond, the
    // next chosen so that the beat after it still falls within one.
    std::vector<double> seconds;
    for (int i = 0; i < 1000; ++i) seconds.push_back(i * (60.0 / 144.0));
    const std::string midi = MidiTempoMap(Beats(seconds));
    // Reading back every set-tempo event's value: their sum to each beat.
    long long at = 0;
    std::size_t beat = 0;
    for (std::size_t i = 0; i + 6 < midi.size(); ++i) {
        if (static_cast<unsigned char>(midi[i]) != 0xFF || midi[i + 1] != 0x51 || midi[i + 2] != 3) continue;
        at += (static_cast<unsigned char>(midi[i + 3]) << 16) | (static_cast<unsigned char>(midi[i + 4]) << 8) |
              static_cast<unsigned char>(midi[i + 5]);
        ++beat;
        ASSERT_NEAR(static_cast<double>(at), seconds[beat] * 1e6, 0.5 + 1e-6) << beat;
        i += 5;
    }
    EXPECT_EQ(beat, seconds.size() - 1);
}

TEST(TempoMap, fewer_than_two_beats_make_no_midi_map) {
    EXPECT_TRUE(MidiTempoMap(Beats({})).empty());
    EXPECT_TRUE(MidiTempoMap(Beats({1.0})).empty());
}

TEST(TempoMap, csv_and_json_give_the_tempo_from_each_beat_to_the_next) {
    const SBeatTrack track = Beats({0.0, 0.5, 1.1}, 0);
    EXPECT_EQ(CsvTempoMap(track), "time,bpm\n0.000,120.000\n0.500,100.000\n");
    EXPECT_EQ(JsonTempoMap(track),
              "{\"beats_per_bar\":null,\"tempo\":[{\"time\":0.000,\"bpm\":120.000},"
              "{\"time\":0.500,\"bpm\":100.000}]}\n");
    EXPECT_EQ(JsonTempoMap(Beats({0.0, 0.5}, 4)),
              "{\"beats_per_bar\":4,\"tempo\":[{\"time\":0.000,\"bpm\":120.000}]}\n");
}

}  // namespace
