#include "tempo_map.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "number_text.h"

namespace {

// A set-tempo event holds microseconds per quarter note in 24 bits.
constexpr std::int64_t kMaxQuarterMicroseconds = 0xFFFFFF;

void PutBigEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int k = bytes - 1; k >= 0; --k) out += static_cast<char>((value >> (8 * k)) & 0xFF);
}

// A delta time as the standard's variable-length quantity.
void PutDelta(std::string& out, std::uint32_t ticks) {
    char bytes[5];
    int n = 0;
    do {
        bytes[n++] = static_cast<char>(ticks & 0x7F);
        ticks >>= 7;
    } while (ticks != 0);
    while (n-- > 0) out += static_cast<char>(bytes[n] | (n > 0 ? 0x80 : 0));
}

// Events are kept as they are added and written in the order of their
// ticks, those of one tick in the order added.
class CTrack {
public:
    void Tempo(std::uint32_t tick, std::int64_t microseconds) {
        const auto value =
            static_cast<std::uint32_t>(std::clamp<std::int64_t>(microseconds, 1, kMaxQuarterMicroseconds));
        Meta(tick, 0x51,
             {static_cast<char>(value >> 16), static_cast<char>((value >> 8) & 0xFF), static_cast<char>(value & 0xFF)});
    }
    // `beats` quarter notes a bar.
    void TimeSignature(std::uint32_t tick, int beats) {
        // The denominator as a power of two (4 = 2^2), a metronome click a
        // quarter (24 MIDI clocks), eight 32nds a quarter.
        Meta(tick, 0x58, {static_cast<char>(beats), 2, 24, 8});
    }
    void Name(std::string_view name) { Meta(0, 0x03, std::string(name)); }
    std::string End(std::uint32_t tick) {
        Meta(tick, 0x2F, {});
        std::stable_sort(m_vecEvents.begin(), m_vecEvents.end(),
                         [](const SEvent& a, const SEvent& b) { return a.nTick < b.nTick; });
        std::string events;
        std::uint32_t last = 0;
        for (const SEvent& e : m_vecEvents) {
            PutDelta(events, e.nTick - last);
            last = e.nTick;
            events += e.strBytes;
        }
        std::string chunk = "MTrk";
        PutBigEndian(chunk, static_cast<std::uint32_t>(events.size()), 4);
        return chunk + events;
    }

private:
    struct SEvent {
        std::uint32_t nTick;
        std::string strBytes;  // without the delta time
    };
    void Meta(std::uint32_t tick, int type, const std::string& data) {
        std::string bytes{static_cast<char>(0xFF), static_cast<char>(type)};
        PutDelta(bytes, static_cast<std::uint32_t>(data.size()));
        m_vecEvents.push_back({tick, bytes + data});
    }
    std::vector<SEvent> m_vecEvents;
};

std::int64_t Microseconds(double seconds) { return std::llround(seconds * 1e6); }

}  // namespace

std::vector<STempoPoint> TempoOverTime(const SBeatTrack& track) {
    std::vector<STempoPoint> points;
    const std::vector<SBeat>& beats = track.vecBeats;
    for (std::size_t i = 0; i + 1 < beats.size(); ++i) {
        const double interval = beats[i + 1].dSeconds - beats[i].dSeconds;
        if (interval > 0) points.push_back({beats[i].dSeconds, 60.0 / interval});
    }
    return points;
}

std::optional<ETempoMapFormat> TempoMapFormatOf(std::string_view path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of("/\\");
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return std::nullopt;
    std::string extension(path.substr(dot + 1));
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == "mid" || extension == "midi") return ETempoMapFormat::kMidi;
    if (extension == "csv") return ETempoMapFormat::kCsv;
    if (extension == "json") return ETempoMapFormat::kJson;
    return std::nullopt;
}

std::string MidiTempoMap(const SBeatTrack& track) {
    const std::vector<SBeat>& beats = track.vecBeats;
    if (beats.size() < 2) return {};
    constexpr auto kTicks = static_cast<std::uint32_t>(kTempoMapTicksPerBeat);
    const std::size_t firstDownbeat = static_cast<std::size_t>(
        std::find_if(beats.begin(), beats.end(), [](const SBeat& b) { return b.bDownbeat; }) - beats.begin());
    const bool bars = track.nBeatsPerBar > 0 && firstDownbeat < beats.size();

    // The time before the first beat as quarters at about the first beat's
    // tempo, so that no DAW meets a tempo beyond its range there.
    const double first = beats[0].dSeconds;
    const double firstInterval = beats[1].dSeconds - first;
    const auto lead = first > 0 ? static_cast<std::uint32_t>(std::max(1.0, std::round(first / firstInterval))) : 0U;
    // Microseconds from the start at each beat's tick, as the file states
    // them: every tempo is chosen to bring the next beat as near its time
    // as whole microseconds allow, so the errors never add up.
    std::int64_t at = 0;
    CTrack events;
    events.Name("Tempo map");
    if (bars) {
        // A first bar of the lead and the beats before the first downbeat,
        // as a pickup bar of its own length, so that the bars that follow
        // start at the downbeats.
        const auto meter = static_cast<std::uint32_t>(track.nBeatsPerBar);
        const std::uint32_t pickup = (lead + static_cast<std::uint32_t>(firstDownbeat)) % meter;
        events.TimeSignature(0, static_cast<int>(pickup > 0 ? pickup : meter));
        if (pickup > 0) events.TimeSignature(pickup * kTicks, static_cast<int>(meter));
    }
    if (lead > 0) {
        const std::int64_t quarter = std::max<std::int64_t>(1, Microseconds(first) / lead);
        events.Tempo(0, quarter);
        at = quarter * lead;
    }
    for (std::size_t i = 0; i + 1 < beats.size(); ++i) {
        const auto tick = (lead + static_cast<std::uint32_t>(i)) * kTicks;
        const std::int64_t quarter =
            std::clamp<std::int64_t>(Microseconds(beats[i + 1].dSeconds) - at, 1, kMaxQuarterMicroseconds);
        events.Tempo(tick, quarter);
        at += quarter;
    }
    std::string file = "MThd";
    PutBigEndian(file, 6, 4);
    PutBigEndian(file, 1, 2);  // format 1: tracks played together
    PutBigEndian(file, 1, 2);
    PutBigEndian(file, kTicks, 2);
    return file + events.End((lead + static_cast<std::uint32_t>(beats.size() - 1)) * kTicks);
}

std::string CsvTempoMap(const SBeatTrack& track) {
    std::string text = "time,bpm\n";
    for (const STempoPoint& p : TempoOverTime(track)) {
        text += tavorin::FixedText(p.dSeconds, 3) + "," + tavorin::FixedText(p.dBpm, 3) + "\n";
    }
    return text;
}

std::string JsonTempoMap(const SBeatTrack& track) {
    std::string text = "{\"beats_per_bar\":" + (track.nBeatsPerBar > 0 ? std::to_string(track.nBeatsPerBar) : "null");
    text += ",\"tempo\":[";
    bool first = true;
    for (const STempoPoint& p : TempoOverTime(track)) {
        if (!first) text += ',';
        first = false;
        text += "{\"time\":" + tavorin::FixedText(p.dSeconds, 3) + ",\"bpm\":" + tavorin::FixedText(p.dBpm, 3) + "}";
    }
    return text + "]}\n";
}

std::string TempoMap(const SBeatTrack& track, ETempoMapFormat format) {
    switch (format) {
        case ETempoMapFormat::kMidi:
            return MidiTempoMap(track);
        case ETempoMapFormat::kCsv:
            return CsvTempoMap(track);
        case ETempoMapFormat::kJson:
            return JsonTempoMap(track);
    }
    return {};
}
