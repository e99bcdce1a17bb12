// How the listening engine does on the corpus, fed from files faster than
// real time (its readings depend on the audio alone, not on the clock):
//   listen_bench lock TRUTH.tsv [--seed N] [--seconds S] [--jobs N] [--every K]
//     each piece of the truth table played in from a random point for S
//     seconds (default 30): the time from the first sound until the tempo
//     shown is within 0.5 % of the truth and stays there, the changes of
//     more than 0.5 % after it first comes within 0.5 % of the truth (so a
//     right tempo left for a wrong one counts), and the Accuracy1 of the tempo settled at
//     the end beside the file analyser's on the whole piece;
//   listen_bench follow TRUTH.tsv [--jobs N]
//     the pieces of the kinds rock, four_floor and breakbeat, resampled as
//     a pitch fader moves them, 20 s at 120, then 126, then 118 BPM: the
//     time each step took to be shown within 0.5 %, and any octave jump.
// Files are relative to the truth table's folder; --every K takes every
// K-th piece only.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "audio_reader.h"
#include "bpm_analysis.h"
#include "live_tempo.h"
#include "reasons.h"
#include "tempo_analyser.h"

namespace {

struct SPiece {
    std::string strPath;
    std::string strKind;
    double dBpm = 0.0;
};

struct SAudio {
    int nRate = 0;
    std::vector<float> vecMono;
};

std::vector<SPiece> ReadTruth(const std::string& truth) {
    const std::string folder = truth.substr(0, truth.find_last_of('/') + 1);
    std::ifstream in(truth);
    std::vector<SPiece> pieces;
    std::string line;
    std::getline(in, line);  // the heading
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string file, bpm, kind;
        std::getline(fields, file, '\t');
        std::getline(fields, bpm, '\t');
        std::getline(fields, kind, '\t');
        pieces.push_back({file.starts_with('/') ? file : folder + file, kind, std::strtod(bpm.c_str(), nullptr)});
    }
    return pieces;
}

std::optional<SAudio> Decode(const std::string& path) {
    tavorin::SReason error;
    std::unique_ptr<CAudioReader> reader = CAudioReader::Open(MakeFileSource(path, error), error);
    if (!reader) return std::nullopt;
    SAudio audio;
    audio.nRate = reader->GetSampleRate();
    const auto channels = static_cast<std::size_t>(reader->GetChannels());
    for (;;) {
        const std::span<const float> block = reader->Read(4096, error);
        if (block.empty()) break;
        for (std::size_t i = 0; i + channels <= block.size(); i += channels) {
            float sum = 0.0F;
            for (std::size_t c = 0; c < channels; ++c) sum += block[i + c];
            audio.vecMono.push_back(sum / static_cast<float>(channels));
        }
    }
    return audio;
}

// The readings of `mono` pushed in callback-sized blocks.
std::vector<SLiveReading> Listen(int rate, const std::vector<float>& mono) {
    std::vector<SLiveReading> readings;
    CLiveTempo engine(rate, [&](const SLiveReading& r) { readings.push_back(r); });
    constexpr std::size_t kBlock = 512;
    for (std::size_t i = 0; i < mono.size(); i += kBlock) engine.Push(mono.data() + i, std::min(kBlock, mono.size() - i));
    return readings;
}

bool Within(double bpm, double truth, double tolerance) { return std::fabs(bpm - truth) <= tolerance * truth; }

// The first time from which every reading shows `truth` within 0.5 %; empty if none.
std::optional<double> LockTime(const std::vector<SLiveReading>& readings, double truth, double from = 0.0) {
    std::optional<double> lock;
    for (const SLiveReading& r : readings) {
        if (r.dTime < from) continue;
        if (r.dBpm > 0 && Within(r.dBpm, truth, 0.005)) {
            if (!lock) lock = r.dTime - from;
        } else {
            lock.reset();
        }
    }
    return lock;
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return NAN;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(std::min<double>(static_cast<double>(values.size() - 1),
                                                             std::floor(p * static_cast<double>(values.size()))))];
}

template <class F>
void ForEach(std::size_t count, int jobs, F&& f) {
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j) {
        threads.emplace_back([&] {
            for (std::size_t i; (i = next++) < count;) f(i);
        });
    }
    for (std::thread& t : threads) t.join();
}

int Lock(const std::vector<SPiece>& pieces, unsigned seed, double seconds, int jobs) {
    struct SResult {
        bool bDecoded = false;
        std::optional<double> lock;
        int nChanges = 0;        // of more than 0.5 % after the lock
        bool bLiveAcc1 = false;  // the tempo shown at the end, within 4 %
        bool bFileAcc1 = false;
    };
    std::vector<SResult> results(pieces.size());
    std::mutex print;
    ForEach(pieces.size(), jobs, [&](std::size_t i) {
        const SPiece& piece = pieces[i];
        const std::optional<SAudio> audio = Decode(piece.strPath);
        if (!audio || audio->vecMono.empty()) return;
        SResult& result = results[i];
        result.bDecoded = true;
        const auto length = static_cast<std::size_t>(seconds * audio->nRate);
        std::mt19937 random(seed + static_cast<unsigned>(i));
        const std::size_t room = audio->vecMono.size() > length ? audio->vecMono.size() - length : 0;
        const std::size_t start = room > 0 ? std::uniform_int_distribution<std::size_t>(0, room)(random) : 0;
        const std::vector<float> played(audio->vecMono.begin() + static_cast<std::ptrdiff_t>(start),
                                        audio->vecMono.begin() + static_cast<std::ptrdiff_t>(std::min(audio->vecMono.size(), start + length)));
        const std::vector<SLiveReading> readings = Listen(audio->nRate, played);
        result.lock = LockTime(readings, piece.dBpm);
        // Counted from the first time the tempo shown is right, whether or
        // not it stays so.
        std::optional<double> reached;
        double shown = 0.0;
        for (const SLiveReading& r : readings) {
            if (reached && r.dBpm > 0 && !Within(r.dBpm, shown, 0.005)) ++result.nChanges;
            if (r.dBpm > 0) shown = r.dBpm;
            if (!reached && shown > 0 && Within(shown, piece.dBpm, 0.005)) reached = r.dTime;
        }
        result.bLiveAcc1 = shown > 0 && Within(shown, piece.dBpm, 0.04);
        const SAnalysisOutcome file =
            AnalyseFile(piece.strPath, {CTempoAnalyser::kDefaultMinBpm, CTempoAnalyser::kDefaultMaxBpm});
        const double fileBpm = file.analysis && file.analysis->tempo ? file.analysis->tempo->dBpm : 0.0;
        result.bFileAcc1 = Within(fileBpm, piece.dBpm, 0.04);
        const std::lock_guard lock(print);
        std::fprintf(stderr, "%s\t%.2f\tshown %.2f\tlock %s\tchanges %d\tfile %.2f\n", piece.strPath.c_str(), piece.dBpm,
                     shown, result.lock ? std::to_string(*result.lock).c_str() : "-", result.nChanges, fileBpm);
    });
    std::vector<double> locks;
    int decoded = 0, changes = 0, changedPieces = 0, liveAcc1 = 0, fileAcc1 = 0;
    for (const SResult& r : results) {
        if (!r.bDecoded) continue;
        ++decoded;
        // A piece never locked counts as locking after the whole run.
        locks.push_back(r.lock.value_or(INFINITY));
        changes += r.nChanges;
        changedPieces += r.nChanges > 0 ? 1 : 0;
        liveAcc1 += r.bLiveAcc1 ? 1 : 0;
        fileAcc1 += r.bFileAcc1 ? 1 : 0;
    }
    const auto locked = std::count_if(locks.begin(), locks.end(), [](double t) { return std::isfinite(t); });
    std::printf("pieces %d, played %.0f s each from a random point\n", decoded, seconds);
    std::printf("locked within 0.5 %%: %ld (%.1f %%)\n", static_cast<long>(locked), 100.0 * static_cast<double>(locked) / decoded);
    std::printf("time to lock, all pieces (never locked = infinite): median %.1f s, p90 %.1f s\n", Percentile(locks, 0.5),
                Percentile(locks, 0.9));
    std::vector<double> lockedOnly;
    std::copy_if(locks.begin(), locks.end(), std::back_inserter(lockedOnly), [](double t) { return std::isfinite(t); });
    std::printf("time to lock, locked pieces: median %.1f s, p90 %.1f s\n", Percentile(lockedOnly, 0.5),
                Percentile(lockedOnly, 0.9));
    std::printf("changes > 0.5 %% once the tempo shown was right: %d, in %d pieces\n", changes, changedPieces);
    std::printf("Acc1 of the settled tempo: %.1f %%; file analyser on the whole piece: %.1f %%\n",
                100.0 * liveAcc1 / decoded, 100.0 * fileAcc1 / decoded);
    return 0;
}

// `mono` at its own tempo `bpm` played at `target` BPM for `seconds`, from
// `position` samples on (advanced), read with linear interpolation.
void AppendAt(std::vector<float>& out, const std::vector<float>& mono, double bpm, double target, double seconds,
              int rate, double& position) {
    const double speed = target / bpm;
    const auto frames = static_cast<std::size_t>(seconds * rate);
    for (std::size_t k = 0; k < frames; ++k) {
        const auto i = static_cast<std::size_t>(position);
        if (i + 1 >= mono.size()) position = 0.0;
        const auto j = static_cast<std::size_t>(position);
        const double frac = position - static_cast<double>(j);
        out.push_back(static_cast<float>((1.0 - frac) * mono[j] + frac * mono[j + 1]));
        position += speed;
    }
}

int Follow(const std::vector<SPiece>& all, int jobs) {
    std::vector<SPiece> pieces;
    std::copy_if(all.begin(), all.end(), std::back_inserter(pieces), [](const SPiece& p) {
        return p.strKind == "rock" || p.strKind == "four_floor" || p.strKind == "breakbeat";
    });
    constexpr double kSteps[] = {120.0, 126.0, 118.0};
    constexpr double kStepSeconds = 20.0;
    struct SResult {
        bool bDecoded = false;
        std::optional<double> follow[2];
        bool bOctaveJump = false;
    };
    std::vector<SResult> results(pieces.size());
    ForEach(pieces.size(), jobs, [&](std::size_t i) {
        const std::optional<SAudio> audio = Decode(pieces[i].strPath);
        if (!audio || audio->vecMono.size() < 2) return;
        std::vector<float> played;
        double position = 0.0;
        for (const double step : kSteps) AppendAt(played, audio->vecMono, pieces[i].dBpm, step, kStepSeconds, audio->nRate, position);
        const std::vector<SLiveReading> readings = Listen(audio->nRate, played);
        SResult& result = results[i];
        result.bDecoded = true;
        for (std::size_t s = 1; s < std::size(kSteps); ++s) {
            std::vector<SLiveReading> during;
            std::copy_if(readings.begin(), readings.end(), std::back_inserter(during), [&](const SLiveReading& r) {
                return r.dTime < kStepSeconds * static_cast<double>(s + 1);
            });
            result.follow[s - 1] = LockTime(during, kSteps[s], kStepSeconds * static_cast<double>(s));
        }
        for (const SLiveReading& r : readings) {
            const double ratio = r.dBpm / kSteps[std::min<std::size_t>(2, static_cast<std::size_t>(r.dTime / kStepSeconds))];
            if (r.dBpm > 0 && (ratio > 1.4 || ratio < 0.7)) result.bOctaveJump = true;
        }
    });
    int decoded = 0, jumps = 0;
    std::vector<double> times[2];
    for (const SResult& r : results) {
        if (!r.bDecoded) continue;
        ++decoded;
        jumps += r.bOctaveJump ? 1 : 0;
        for (int s = 0; s < 2; ++s) times[s].push_back(r.follow[s].value_or(INFINITY));
    }
    std::printf("pieces %d (rock, four_floor, breakbeat) resampled to 120 -> 126 -> 118 BPM, 20 s each\n", decoded);
    const char* names[] = {"120 -> 126", "126 -> 118"};
    for (int s = 0; s < 2; ++s) {
        const auto within5 = std::count_if(times[s].begin(), times[s].end(), [](double t) { return t <= 5.0; });
        std::printf("%s: followed within 5 s in %ld of %d; median %.1f s, p90 %.1f s\n", names[s],
                    static_cast<long>(within5), decoded, Percentile(times[s], 0.5), Percentile(times[s], 0.9));
    }
    std::printf("octave (or other level) jumps shown: %d pieces\n", jumps);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: listen_bench lock|follow TRUTH.tsv [--seed N] [--seconds S] [--jobs N] [--every K]\n");
        return 2;
    }
    const std::string mode = argv[1];
    unsigned seed = 1;
    double seconds = 30.0;
    int jobs = 4;
    std::size_t every = 1;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--seed") seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        if (option == "--seconds") seconds = std::strtod(argv[i + 1], nullptr);
        if (option == "--jobs") jobs = std::atoi(argv[i + 1]);
        if (option == "--every") every = std::max<std::size_t>(1, std::strtoul(argv[i + 1], nullptr, 10));
    }
    std::vector<SPiece> pieces;
    const std::vector<SPiece> all = ReadTruth(argv[2]);
    for (std::size_t i = 0; i < all.size(); i += every) pieces.push_back(all[i]);
    if (mode == "lock") return Lock(pieces, seed, seconds, jobs);
    if (mode == "follow") return Follow(pieces, jobs);
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 2;
}
