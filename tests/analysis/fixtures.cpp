/*
 * Synthesises test audio sample by sample and moves data to and from disk. Each Append function
 * lengthens vecMono by its own span of silence and mixes sounds into that span, so successive
 * calls lay passages end to end. AddNoise instead covers what is already there, so it comes after
 * the passages it should reach. Generators are seeded anew in each call, which makes equal calls
 * on equal signals repeat the same samples.
 */
#include "fixtures.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>

namespace {

// A fixed generator, so that every run hears the same noise.
class CNoise {
public:
    explicit CNoise(std::uint64_t seed = 42) : m_nState(seed) {}
    // Uniform in [-1, 1).
    float Next() {
        m_nState = m_nState * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top 24 bits, 0 to 16777215, are divided by 2^23 and lowered by 1. Each result fits a
        // float exactly, so the cast cannot round up to 1.0.
        return static_cast<float>(static_cast<double>(m_nState >> 40) / 8388608.0 - 1.0);
    }

private:
    std::uint64_t m_nState;
};

// One click of AppendClicks' sound at `start`.
void AddClick(std::vector<float>& out, int rate, std::size_t start, double gain) {
    // Lasts a hundredth of a second, 441 samples at 44100 Hz, when the decay is down to e^-4,
    // about 0.018.
    for (std::size_t i = 0; i < static_cast<std::size_t>(rate / 100) && start + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        out[start + i] += static_cast<float>(gain * std::exp(-t * 400.0) * std::sin(2 * std::numbers::pi * 1500.0 * t));
    }
}

// Mixes one drum sound into `out`, `at` seconds from its front, for at most a fifth of a second.
// The caller's `noise` runs on from hit to hit, so successive snares differ; a kick draws nothing
// from it.
void AddHit(std::vector<float>& out, int rate, double at, int kind, CNoise& noise) {
    const auto start = static_cast<std::size_t>(std::lround(at * rate));
    const std::size_t length = static_cast<std::size_t>(rate) / 5;
    for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double v = 0.0;
        switch (kind) {
            case 0:  // kick: a falling sine
                v = 0.9 * std::exp(-t * 18.0) * std::sin(2 * std::numbers::pi * (50.0 + 90.0 * std::exp(-t * 30.0)) * t);
                break;
            case 1:  // snare: noise and a tone
                v = std::exp(-t * 25.0) * (0.5 * noise.Next() + 0.3 * std::sin(2 * std::numbers::pi * 190.0 * t));
                break;
            default:  // hi-hat: short noise
                v = 0.2 * std::exp(-t * 90.0) * noise.Next();
                break;
        }
        out[start + i] += static_cast<float>(v);
    }
}

}  // namespace

void AppendDrums(SSignal& signal, double bpm, double seconds, double lead) {
    CNoise noise;
    const std::size_t from = signal.vecMono.size();
    const int rate = signal.nSampleRate;
    signal.vecMono.resize(from + static_cast<std::size_t>(std::lround((seconds + lead) * rate)), 0.0F);
    // A buffer of its own starts at time zero, so AddHit needs no offset for the passages before
    // this one.
    std::vector<float> part(signal.vecMono.size() - from, 0.0F);
    const double beat = 60.0 / bpm;
    // `bpm` must be positive, as the loop relies on times that climb to the end. At 120 BPM
    // eighths are 0.25 s apart: eighth 2 is the second beat, a snare with a hi-hat, and eighth 3 a
    // hi-hat alone.
    for (int eighth = 0; lead + eighth * beat / 2 < seconds + lead; ++eighth) {
        const double at = lead + eighth * beat / 2;
        if (eighth % 2 == 0) AddHit(part, rate, at, (eighth / 2) % 2 == 0 ? 0 : 1, noise);
        AddHit(part, rate, at, 2, noise);
    }
    for (std::size_t i = 0; i < part.size(); ++i) signal.vecMono[from + i] += part[i];
}

void AppendOneDrop(SSignal& signal, double bpm, double seconds) {
    CNoise noise;
    const std::size_t from = signal.vecMono.size();
    const int rate = signal.nSampleRate;
    signal.vecMono.resize(from + static_cast<std::size_t>(std::lround(seconds * rate)), 0.0F);
    std::vector<float> part(signal.vecMono.size() - from, 0.0F);
    const double beat = 60.0 / bpm;
    for (int n = 0; n * beat < seconds; ++n) {
        if (n % 4 == 2) {
            AddHit(part, rate, n * beat, 0, noise);
            AddHit(part, rate, n * beat, 1, noise);
        }
        // The last beat can begin in time while its offbeat comes too late: for 1.2 s at 120 BPM,
        // beat 2 falls at 1.0 s but its hi-hat, at 1.25 s, is left out.
        if ((n + 0.5) * beat < seconds) AddHit(part, rate, (n + 0.5) * beat, 2, noise);
    }
    for (std::size_t i = 0; i < part.size(); ++i) signal.vecMono[from + i] += part[i];
}

void AppendClicks(SSignal& signal, double bpm, double seconds) {
    const std::size_t from = signal.vecMono.size();
    const int rate = signal.nSampleRate;
    signal.vecMono.resize(from + static_cast<std::size_t>(std::lround(seconds * rate)), 0.0F);
    const double beat = 60.0 / bpm;
    for (int n = 0; n * beat < seconds; ++n) {
        const auto start = from + static_cast<std::size_t>(std::lround(n * beat * rate));
        AddClick(signal.vecMono, rate, start, n % 4 == 0 ? 0.9 : 0.5);
    }
}

void AppendChords(SSignal& signal, double bpm, double seconds, int beatsPerBar) {
    // Semitones above C4 of each chord's notes, the bass two octaves below its root.
    static constexpr int kChords[4][3] = {{0, 4, 7}, {5, 9, 12}, {7, 11, 14}, {9, 12, 16}};
    const std::size_t from = signal.vecMono.size();
    const int rate = signal.nSampleRate;
    signal.vecMono.resize(from + static_cast<std::size_t>(std::lround(seconds * rate)), 0.0F);
    const double beat = 60.0 / bpm;
    // Rounded down, so a chord has stopped by the time the next is struck.
    const auto length = static_cast<std::size_t>(beat * rate);
    for (int n = 0; n * beat < seconds; ++n) {
        // `beatsPerBar` must not be zero. With 3 beats a bar, beat 7 is in bar 2 and takes the
        // third row.
        const int(&chord)[3] = kChords[(n / beatsPerBar) % 4];
        const auto start = from + static_cast<std::size_t>(std::lround(n * beat * rate));
        for (std::size_t i = 0; i < length && start + i < signal.vecMono.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            double v = 0.0;
            for (const int note : chord) {
                v += 0.15 * std::sin(2 * std::numbers::pi * 261.63 * std::exp2(note / 12.0) * t);
            }
            if (n % beatsPerBar == 0) {
                v += 0.4 * std::sin(2 * std::numbers::pi * 65.41 * std::exp2(chord[0] / 12.0) * t);
            }
            signal.vecMono[start + i] += static_cast<float>(v * std::exp(-t * 6.0));
        }
    }
}

void AppendRandomClicks(SSignal& signal, double perSecond, double seconds, std::uint64_t seed) {
    CNoise noise(seed);
    const std::size_t from = signal.vecMono.size();
    const int rate = signal.nSampleRate;
    signal.vecMono.resize(from + static_cast<std::size_t>(std::lround(seconds * rate)), 0.0F);
    // Exponential gaps: the times of a Poisson process.
    auto gap = [&] { return -std::log((1.0 - noise.Next()) / 2.0) / perSecond; };
    // Next() can return -1 but not 1, so the logarithm's argument stays in (0, 1] and the gap is
    // finite. An argument of 0.5 at 2 clicks a second gives about 0.35 s.
    for (double at = gap(); at < seconds; at += gap()) {
        const auto start = from + static_cast<std::size_t>(std::lround(at * rate));
        // Gains lie in [0.3, 0.9) and come from the generator that times the clicks, so an extra
        // draw anywhere would change every later click of a seed.
        AddClick(signal.vecMono, rate, start, 0.6 + 0.3 * noise.Next());
    }
}

void AddNoise(SSignal& signal, double level, std::uint64_t seed) {
    CNoise noise(seed);
    for (float& v : signal.vecMono) v += static_cast<float>(level * noise.Next());
}

bool WriteAudio(const std::string& path, const SSignal& signal, int format) {
    SF_INFO info{};
    info.samplerate = signal.nSampleRate;
    info.channels = signal.nChannels;
    info.format = format;
    if (!sf_format_check(&info)) return false;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) return false;
    // Integer formats refuse samples beyond full scale.
    float peak = 0.0F;
    // An infinite peak would make the gain zero and silence every finite sample, so only finite
    // ones count.
    for (float v : signal.vecMono) {
        if (std::isfinite(v)) peak = std::max(peak, std::fabs(v));
    }
    // A peak of 1.6 gives a gain of 0.5; signals within 0.8 keep their level.
    const float gain = peak > 0.8F ? 0.8F / peak : 1.0F;
    const auto channels = static_cast<std::size_t>(signal.nChannels);
    std::vector<float> frames(signal.vecMono.size() * channels);
    for (std::size_t i = 0; i < signal.vecMono.size(); ++i) {
        for (std::size_t c = 0; c < channels; ++c) {
            // Frames are interleaved: in stereo, sample 3 fills places 6 and 7. A non-empty
            // vecGains needs an entry for each channel.
            frames[i * channels + c] = signal.vecMono[i] * gain * (signal.vecGains.empty() ? 1.0F : signal.vecGains[c]);
        }
    }
    const auto count = static_cast<sf_count_t>(signal.vecMono.size());
    const bool ok = sf_writef_float(file, frames.data(), count) == count;
    // Closing comes first in the condition so that the file is closed even after a short write.
    return sf_close(file) == 0 && ok;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators keep whitespace, which formatted reading would skip. A file that
    // cannot be opened reads as empty.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
