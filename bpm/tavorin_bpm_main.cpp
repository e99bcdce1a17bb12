// tavorin-bpm: the tempo of audio files, one line each, in the order given.
//
// Plain C++ rather than Qt's parser: paths are bytes on Linux, and a parser
// that decodes arguments to text would lose names that are not UTF-8.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#include <signal.h>
#endif

#include "bpm_analysis.h"
#include "bpm_output.h"
#include "bpm_tag.h"
#include "number_text.h"
#include "path_text.h"
#include "reasons.h"
#include "release_version.h"
#include "sync_session.h"
#include "temp_files.h"
#include "tempo_map.h"
#if TAVORIN_LISTEN
#include "audio_capture.h"
#include "listener.h"
#endif
#if TAVORIN_LINK
#include "link_session.h"
#endif
#if TAVORIN_MIDI_CLOCK
#include "midi_clock.h"
#endif
#include "steady_tempo.h"

namespace {

constexpr std::string_view kProgram = "tavorin-bpm";
// The narrowest and widest fold ranges accepted.
constexpr double kLowestMin = 20.0;
constexpr double kHighestMax = 400.0;
// How far a range may fall short of an octave: DJ software names an octave
// by whole BPM, 78 to 155.
constexpr double kOctaveShortfall = 1.0;
// Progress lines per file at most this often, besides the first and last.
constexpr auto kProgressInterval = std::chrono::milliseconds(250);
// --link-tempo: how long Link's discovery is given to find the peers, and
// how long after the first it waits for others answering the same call.
constexpr double kFindPeersSeconds = 3.0;
constexpr auto kMorePeersWait = std::chrono::milliseconds(500);
// The tempo proposed reaches the peers in Link's next message, sent at once;
// leaving before it goes would take it back.
constexpr auto kProposalWait = std::chrono::milliseconds(200);
// A session's tempo before the first heard is sent, when no peer has one.
constexpr double kLinkStartBpm = 120.0;

struct SOptions {
    bool bJson = false;
    bool bProgress = false;
    unsigned nJobs = 0;  // 0: every core
    STempoRange range{CTempoAnalyser::kDefaultMinBpm, CTempoAnalyser::kDefaultMaxBpm};
    bool bReadTags = false;
    bool bWriteTags = false;
    bool bDryRun = false;
    bool bOverwrite = false;
    bool bTouch = false;
    bool bAllowOwnerChange = false;
    double dMinConfidence = 0.0;
    // --tempo: written as it is, with no analysis.
    std::optional<double> givenTempo;
    // --stamp: the file as it was analysed, which a --tempo write requires.
    std::optional<tags::SFileStamp> givenStamp;
    tags::ERounding rounding = tags::ERounding::kStandard;
    std::vector<std::string> vecFiles;
    // --listen: an input instead of files.
    bool bListen = false;
    bool bListDevices = false;
    std::string strDevice;  // empty: the default input
    std::optional<double> listenSeconds;
    // --beats and --tempo-map: the beats tracked and written.
    bool bBeats = false;
    std::string strTempoMap;
    ETempoMapFormat tempoMapFormat = ETempoMapFormat::kMidi;
    // --link: the tempo heard drives a Link session.
    bool bLink = false;
    // --link-tempo: this tempo becomes the Link session's, with no audio.
    std::optional<double> linkTempo;
    // --midi-clock: clock at the tempo heard, to this input (empty: a port of Tavorin's own).
    std::optional<std::string> midiClockPort;
    bool bListMidiPorts = false;
};

// One file's analysis and, with --write-tags, what was done with its tag.
struct SFileResult {
    SAnalysisOutcome analysis;
    STagAction tag;
};

std::mutex g_stderrMutex;

// One whole line, so that lines from several threads never interleave.
void WriteError(const std::string& line) {
    const std::lock_guard<std::mutex> lock(g_stderrMutex);
    const std::string text = line + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

[[noreturn]] void WriteFailed(int error) {
    WriteError(std::string(kProgram) + ": write error" +
               (error != 0 ? ": " + std::generic_category().message(error) : std::string()));
    // The files still being analysed have nowhere to go: no waiting for
    // them, and the copies being written go first.
    tags::RemoveTemporaryFilesAndExit(1);
}

// Checked at every write, so that a full disk or a closed descriptor stops
// the work at its first line rather than passing for success.
void WriteOutput(std::string_view text) {
    errno = 0;
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) WriteFailed(errno);
}

// Some file systems report a failed write only when the file closes. A
// standard output closed from the start and never written to is no error.
[[noreturn]] void Exit(int status) {
    errno = 0;
    if (std::fclose(stdout) != 0 && errno != EBADF) WriteFailed(errno);
    std::exit(status);
}

// Two screens at most, an option a line where it fits: the manual page's own
// sections (res/man/tavorin-bpm.h2m) hold the rest.
std::string HelpText() {
    const std::string min = tavorin::FixedText(CTempoAnalyser::kDefaultMinBpm, 0);
    const std::string max = tavorin::FixedText(CTempoAnalyser::kDefaultMaxBpm, 0);
#if TAVORIN_LINK
    const std::string steady = tavorin::FixedText(CSteadyTempo::kSteadySeconds, 0);
    const std::string find = tavorin::FixedText(kFindPeersSeconds, 0);
#endif
    return "Usage: tavorin-bpm [OPTION]... [--] FILE...\n"
           "  or:  tavorin-bpm --listen [OPTION]...\n"
#if TAVORIN_FFMPEG
           "Detects the tempo (BPM) of each audio file: WAV, AIFF, FLAC, Ogg Vorbis, Opus,\n"
           "MP3, M4A (AAC, ALAC), WavPack, Monkey's Audio, WMA, the first audio stream of\n"
           "a video file, and what else libsndfile and FFmpeg read.\n"
#else
           "Detects the tempo (BPM) of each audio file: WAV, AIFF, FLAC, Ogg Vorbis, Opus,\n"
           "MP3 and what else libsndfile reads.\n"
#endif
           "Prints one line per file, in the order given, as soon as that file and those\n"
           "before it are done: the tempo with one decimal (or why there is none: no beat,\n"
           "silent), a tab and the path.\n"
           "\n"
           "Options:\n"
           "  --json          one JSON object per file instead of each line\n"
           "  --min BPM       answer no tempo below BPM (default " + min + "), doubling slower ones\n"
           "  --max BPM       answer no tempo above BPM (default " + max + "), halving faster ones;\n"
           "                  at least twice --min less 1\n"
           "  --range LO-HI   the same as --min LO --max HI, e.g. 78-155\n"
           "  -j, --jobs N    analyse N files at once (default: one per core)\n"
           "  --progress      write progress<TAB>FRACTION<TAB>PATH lines to standard error\n"
           "  --read-tags     print the tempo each file's tag holds, without analysing it\n"
#if TAVORIN_FFMPEG
           "  --write-tags    write each tempo into the file's tag: ID3v2 TBPM, the Vorbis\n"
           "                  comment BPM, M4A tmpo, the APE tag's BPM or WM/BeatsPerMinute\n"
#else
           "  --write-tags    write each tempo into the file's tag: ID3v2 TBPM or the\n"
           "                  Vorbis comment BPM\n"
#endif
           "  --dry-run       with --write-tags: say what would be written, write nothing\n"
           "  --overwrite     with --write-tags: replace a tempo the tag already holds\n"
           "  --min-confidence C\n"
           "                  with --write-tags: skip files whose confidence is below C\n"
           "  --tag-format integer|decimal\n"
           "                  with --write-tags: a whole number or one decimal (default:\n"
           "                  what each tag's standard allows)\n"
           "  --tempo BPM     with --write-tags: write this tempo, with no analysis\n"
           "  --stamp STAMP   with --tempo and one file: write only if the file is still as\n"
           "                  this stamp, from a JSON line, says\n"
           "  --touch         with --write-tags: let the write set the modification time\n"
           "  --allow-owner-change\n"
           "                  with --write-tags: also write a file whose owner or group\n"
           "                  the copy cannot be given; it becomes this user's\n"
           "  --listen        hear a sound input instead of files, until Ctrl+C\n"
           "  --device NAME   with --listen: the input to hear (default: the system's)\n"
           "  --list-devices  with --listen: list the inputs and exit\n"
           "  --seconds N     with --listen: stop after N seconds\n"
           "  --beats         list each file's beats after its line, then an empty line\n"
           "  --tempo-map OUT write the file's tempo map to OUT: .mid, .csv or .json\n"
#if TAVORIN_LINK
           "  --link          with --listen: give the Ableton Link session each steady tempo\n"
           "  --link-tempo BPM  give the Ableton Link session this tempo, then leave\n"
#endif
#if TAVORIN_MIDI_CLOCK
           "  --midi-clock[=PORT]  with --listen: send MIDI clock (24 pulses a quarter\n"
           "                  note) to PORT, a JACK or ALSA sequencer MIDI input as\n"
           "                  --list-midi-ports names it (default: a port of Tavorin's\n"
           "                  own, unconnected): Start and the clock at the tempo heard\n"
           "                  once steady, as --link has it, each new tempo from the next\n"
           "                  pulse, and Stop at the end\n"
           "  --list-midi-ports  list the MIDI inputs clock can be sent to, one a line:\n"
           "                  jack or alsa, a tab and the name; then exit\n"
#endif
           "  -h, --help      show this help and exit\n"
           "  --version       show the version and exit\n"
           "\n"
#ifdef _WIN32
           "A path holding a control byte is written escaped as GNU sha256sum writes it.\n"
#else
           "A path holding a backslash or a control byte is written escaped as GNU\n"
           "sha256sum writes it.\n"
#endif
           "Confidence, from 0 to 1, is the chance that the answer is the beat a listener\n"
           "counts. Exit status: 0 when every file was analysed (and its tag written), 1\n"
           "when any was not or standard output could not be written, 2 for a usage\n"
           "error. Without --write-tags audio files are only ever opened for reading.\n"
           "\n"
           "The JSON fields, where each tag is written and how, trimmed loops, damaged\n"
           "files and listening: man tavorin-bpm.\n";
}

[[noreturn]] void UsageError(const std::string& message) {
    WriteError(std::string(kProgram) + ": " + message);
    WriteError("Try 'tavorin-bpm --help' for more information.");
    std::exit(2);
}

// A tempo from kLowestMin to kHighestMax, the whole of `text`.
std::optional<double> BpmValue(std::string_view text) {
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value) ||
        value < kLowestMin || value > kHighestMax) {
        return std::nullopt;
    }
    return value;
}

std::string TempoBounds() {
    return "from " + tavorin::FixedText(kLowestMin, 0) + " to " + tavorin::FixedText(kHighestMax, 0) + " BPM";
}

double ParseBpm(std::string_view option, std::string_view text) {
    const std::optional<double> value = BpmValue(text);
    if (!value) {
        UsageError(std::string(option) + " wants a tempo " + TempoBounds() + ", not '" + std::string(text) + "'");
    }
    return *value;
}

// LO-HI, or LO–HI with the en dash the window writes a range with.
STempoRange ParseRange(std::string_view text) {
    static constexpr std::string_view kEnDash = "\xE2\x80\x93";  // UTF-8, whatever the compiler's own encoding
    std::size_t dash = text.find('-');
    std::size_t width = 1;
    if (const std::size_t enDash = text.find(kEnDash); enDash < dash) {
        dash = enDash;
        width = kEnDash.size();
    }
    std::optional<double> min;
    std::optional<double> max;
    if (dash != std::string_view::npos) {
        min = BpmValue(text.substr(0, dash));
        max = BpmValue(text.substr(dash + width));
    }
    if (!min || !max) {
        UsageError("--range wants LO-HI, two tempi " + TempoBounds() + ", not '" + std::string(text) + "'");
    }
    if (*min >= *max) UsageError("--range wants the lower tempo first, not '" + std::string(text) + "'");
    return {*min, *max};
}

double ParseConfidence(std::string_view text) {
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !(value >= 0.0 && value <= 1.0)) {
        UsageError("--min-confidence wants a number from 0 to 1, not '" + std::string(text) + "'");
    }
    return value;
}

tags::ERounding ParseTagFormat(std::string_view text) {
    if (text == "integer") return tags::ERounding::kInteger;
    if (text == "decimal") return tags::ERounding::kDecimal;
    UsageError("--tag-format wants integer or decimal, not '" + std::string(text) + "'");
}

double ParseSeconds(std::string_view text) {
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !(value > 0.0 && value <= 1e9)) {
        UsageError("--seconds wants a positive number of seconds, not '" + std::string(text) + "'");
    }
    return value;
}

unsigned ParseJobs(std::string_view text) {
    unsigned value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 1 || value > 1024) {
        UsageError("--jobs wants a number of files from 1 to 1024, not '" + std::string(text) + "'");
    }
    return value;
}

SOptions ParseArguments(int argc, char** argv) {
    SOptions options;
    bool filesOnly = false;
    std::string needsWrite;  // an option that means nothing without --write-tags
    std::string needsListen;  // an option that means nothing without --listen
    std::string givenRange;   // --range as given; empty: none
    bool minOrMaxGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (filesOnly || arg.size() < 2 || arg[0] != '-') {
            options.vecFiles.emplace_back(arg);
            continue;
        }
        // The value of an option: after '=', attached (-j4), or the next argument.
        auto value = [&](std::string_view name, std::size_t attachedAt) -> std::string_view {
            if (attachedAt < arg.size()) return arg.substr(arg[attachedAt] == '=' ? attachedAt + 1 : attachedAt);
            if (i + 1 >= argc) UsageError("option " + std::string(name) + " needs a value");
            return argv[++i];
        };
        auto is = [&](std::string_view name) { return arg == name || arg.substr(0, name.size() + 1) == std::string(name) + "="; };
        if (arg == "--") {
            filesOnly = true;
        } else if (arg == "--json") {
            options.bJson = true;
        } else if (arg == "--progress") {
            options.bProgress = true;
        } else if (arg == "--read-tags") {
            options.bReadTags = true;
        } else if (arg == "--write-tags") {
            options.bWriteTags = true;
        } else if (arg == "--dry-run") {
            options.bDryRun = true;
            needsWrite = "--dry-run";
        } else if (arg == "--overwrite") {
            options.bOverwrite = true;
            needsWrite = "--overwrite";
        } else if (arg == "--touch") {
            options.bTouch = true;
            needsWrite = "--touch";
        } else if (arg == "--allow-owner-change") {
            options.bAllowOwnerChange = true;
            needsWrite = "--allow-owner-change";
        } else if (is("--stamp")) {
            const std::string_view text = value("--stamp", 7);
            options.givenStamp = tags::ParseStamp(text);
            if (!options.givenStamp) {
                UsageError("--stamp wants DEVICE:INODE:SIZE:MODIFIED_NS as a JSON line gives it, not '" +
                           std::string(text) + "'");
            }
            needsWrite = "--stamp";
        } else if (is("--min-confidence")) {
            options.dMinConfidence = ParseConfidence(value("--min-confidence", 16));
            needsWrite = "--min-confidence";
        } else if (is("--tempo")) {
            options.givenTempo = ParseBpm("--tempo", value("--tempo", 7));
            needsWrite = "--tempo";
        } else if (is("--tag-format")) {
            options.rounding = ParseTagFormat(value("--tag-format", 12));
            needsWrite = "--tag-format";
        } else if (arg == "--listen") {
            options.bListen = true;
        } else if (arg == "--list-devices") {
            options.bListDevices = true;
            needsListen = "--list-devices";
        } else if (is("--device")) {
            options.strDevice = value("--device", 8);
            needsListen = "--device";
        } else if (is("--seconds")) {
            options.listenSeconds = ParseSeconds(value("--seconds", 9));
            needsListen = "--seconds";
        } else if (arg == "--beats") {
            options.bBeats = true;
        } else if (is("--tempo-map")) {
            options.strTempoMap = value("--tempo-map", 11);
            const std::optional<ETempoMapFormat> format = TempoMapFormatOf(options.strTempoMap);
            if (!format) {
                UsageError("--tempo-map wants a name ending in .mid, .csv or .json, not '" + options.strTempoMap + "'");
            }
            options.tempoMapFormat = *format;
        } else if (arg == "--link") {
            options.bLink = true;
            needsListen = "--link";
        } else if (arg == "--midi-clock" || arg.substr(0, 13) == "--midi-clock=") {
            // The port is optional: given after '=', or as the next
            // argument, which --listen never takes as a file.
            if (arg.size() > 12) {
                options.midiClockPort = std::string(arg.substr(13));
            } else if (i + 1 < argc && argv[i + 1][0] != '-') {
                options.midiClockPort = argv[++i];
            } else {
                options.midiClockPort = std::string();
            }
            needsListen = "--midi-clock";
        } else if (arg == "--list-midi-ports") {
            options.bListMidiPorts = true;
        } else if (is("--link-tempo")) {
            options.linkTempo = ParseBpm("--link-tempo", value("--link-tempo", 12));
        } else if (arg == "-h" || arg == "--help") {
            WriteOutput(HelpText());
            Exit(0);
        } else if (arg == "--version") {
            WriteOutput(std::string(kProgram) + " " + TAVORIN_RELEASE_VERSION + "\n");
            Exit(0);
        } else if (is("--min")) {
            options.range.dMinBpm = ParseBpm("--min", value("--min", 5));
            minOrMaxGiven = true;
        } else if (is("--max")) {
            options.range.dMaxBpm = ParseBpm("--max", value("--max", 5));
            minOrMaxGiven = true;
        } else if (is("--range")) {
            givenRange = value("--range", 7);
            options.range = ParseRange(givenRange);
        } else if (is("--jobs")) {
            options.nJobs = ParseJobs(value("--jobs", 6));
        } else if (arg.substr(0, 2) == "-j") {
            options.nJobs = ParseJobs(value("-j", 2));
        } else {
            UsageError("unknown option '" + std::string(arg) + "'");
        }
    }
    if (!givenRange.empty() && minOrMaxGiven) UsageError("--range cannot be given with --min or --max");
    if (!needsListen.empty() && !options.bListen) UsageError(needsListen + " needs --listen");
    if (options.bBeats || !options.strTempoMap.empty()) {
        const std::string beats = options.bBeats ? "--beats" : "--tempo-map";
        if (options.bListen || options.bReadTags || options.givenTempo) {
            UsageError(beats + " cannot be given with --listen, --read-tags or --tempo, which analyse no file");
        }
        if (!options.strTempoMap.empty() && options.vecFiles.size() != 1) UsageError("--tempo-map is of one file");
    }
#if !TAVORIN_LINK
    if (options.bLink || options.linkTempo) UsageError("this build has no Ableton Link");
#endif
#if !TAVORIN_MIDI_CLOCK
    if (options.midiClockPort || options.bListMidiPorts) UsageError("this build cannot send MIDI clock");
#endif
    if (options.bListMidiPorts) {
        if (argc != 2) UsageError("--list-midi-ports is given alone");
        return options;
    }
    if (options.linkTempo) {
        if (options.bListen || !options.vecFiles.empty() || options.bReadTags || options.bWriteTags) {
            UsageError("--link-tempo is given alone, or with --json");
        }
        return options;
    }
    if (options.bListen) {
#if !TAVORIN_LISTEN
        UsageError("this build cannot listen: it was made without a sound input library");
#endif
        if (!options.vecFiles.empty()) UsageError("--listen takes no file");
        if (options.bReadTags || options.bWriteTags) UsageError("--listen cannot be given with --read-tags or --write-tags");
        if (options.bListDevices && !options.strDevice.empty()) UsageError("--list-devices and --device cannot be given together");
        if (options.bListDevices && (options.bLink || options.midiClockPort)) {
            UsageError("--list-devices cannot be given with --link or --midi-clock");
        }
        return options;
    }
    if (options.vecFiles.empty()) UsageError("no audio file given");
    if (options.bReadTags && options.bWriteTags) UsageError("--read-tags and --write-tags cannot be given together");
    if (!needsWrite.empty() && !options.bWriteTags) UsageError(needsWrite + " needs --write-tags");
    if (options.givenTempo && options.dMinConfidence > 0.0) {
        UsageError("--min-confidence means nothing with --tempo, which has no analysis");
    }
    if (options.givenStamp && !options.givenTempo) {
        UsageError("--stamp needs --tempo: an analysis stamps the file itself");
    }
    if (options.givenStamp && options.vecFiles.size() != 1) UsageError("--stamp is of one file");
    if (options.range.dMaxBpm + kOctaveShortfall < 2 * options.range.dMinBpm) {
        const std::string shortfall = tavorin::FixedText(kOctaveShortfall, 0) + " BPM";
        if (!givenRange.empty()) {
            UsageError("--range (" + givenRange + ") must span an octave, or fall short of one by " + shortfall +
                       " at most, so that every tempo folds into it");
        }
        UsageError("--max (" + tavorin::FixedText(options.range.dMaxBpm, 1) + ") must be at least twice --min (" +
                   tavorin::FixedText(options.range.dMinBpm, 1) + ") less " + shortfall +
                   ", so that every tempo folds into the range");
    }
    return options;
}

// Progress of one file: the first line, then at most one per interval, and
// one last line at 1.000.
class CProgressLines {
public:
    explicit CProgressLines(const std::string& path) : m_strPath(tavorin::EscapedPathText(path)) {}
    void Report(double fraction) {
        const auto now = std::chrono::steady_clock::now();
        if (m_bDone) return;
        if (fraction < 1.0 && m_bStarted && now - m_lastLine < kProgressInterval) return;
        m_bStarted = true;
        m_bDone = fraction >= 1.0;
        m_lastLine = now;
        WriteError("progress\t" + tavorin::FixedText(std::clamp(fraction, 0.0, 1.0), 3) + "\t" + m_strPath);
    }

private:
    std::string m_strPath;  // escaped, so that the line stays one
    bool m_bStarted = false;
    bool m_bDone = false;
    std::chrono::steady_clock::time_point m_lastLine;
};

// The order the files are taken in. With one job it is the order given,
// which writes each line soonest. With several the largest go first, size
// standing for length, so that a long file taken last does not keep the run
// going on one core while the others idle; a file without a size fails at
// once, so it goes first and holds up no line.
std::vector<std::size_t> WorkOrder(const std::vector<std::string>& files, std::size_t jobs) {
    std::vector<std::size_t> order(files.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (jobs < 2) return order;
    std::vector<std::uintmax_t> sizes(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::error_code error;
#ifdef _WIN32
        const std::uintmax_t size = std::filesystem::file_size(tavorin::PathOfUtf8(files[i]), error);
#else
        const std::uintmax_t size = std::filesystem::file_size(files[i], error);
#endif
        sizes[i] = error ? std::numeric_limits<std::uintmax_t>::max() : size;
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
    return order;
}

// What --write-tags does with one file and the tempo meant for it.
STagAction WriteTag(const std::string& path, double bpm, const std::optional<tags::SFileStamp>& stamp,
                    const SOptions& options) {
    tags::SWriteRequest request;
    request.dBpm = bpm;
    request.rounding = options.rounding;
    request.bOverwrite = options.bOverwrite;
    request.bTouch = options.bTouch;
    request.bDryRun = options.bDryRun;
    request.bAllowOwnerChange = options.bAllowOwnerChange;
    request.analysed = stamp;
    const tags::SWriteOutcome outcome = tags::WriteBpmTag(path, request);
    STagAction action;
    action.before = outcome.before;
    action.strText = outcome.strText;
    if (outcome.before) action.nDecimals = tags::BpmTagDecimals(outcome.before->format, options.rounding);
    action.stamp = outcome.stamp;
    switch (outcome.result) {
        case tags::EWriteResult::kWritten: action.bWritten = true; break;
        case tags::EWriteResult::kWouldWrite: break;
        case tags::EWriteResult::kUnchanged:
            action.reason = tavorin::Reason<tavorin::EReason::kAlreadyHolds>(outcome.strText);
            break;
        case tags::EWriteResult::kKept:
            action.reason = tavorin::Reason<tavorin::EReason::kHoldsOther>(outcome.before->strBpmText);
            break;
        case tags::EWriteResult::kFailed:
            action.reason = outcome.bOwnerChange ? tavorin::Reason<tavorin::EReason::kOwnerChangeAllows>(outcome.error)
                                                 : outcome.error;
            action.bFailed = true;
            break;
    }
    return action;
}

// The writes of one file, one at a time, each later one taking the file as
// the one before it left it: a file given twice, under one name or two, is
// written once and then found to hold that tempo already, not taken for a
// file another program replaced. A file is known by its stamp from before
// its analysis.
class CFileWrites {
public:
    // Runs `write` while no other write of the file runs, with the stamp
    // the file should have now; what it did.
    STagAction Write(const std::optional<tags::SFileStamp>& analysed,
                     const std::function<STagAction(const std::optional<tags::SFileStamp>&)>& write) {
        if (!analysed) return write(analysed);
        const SFileKey file{analysed->nDevice, analysed->nInode};
        std::optional<tags::SFileStamp> expected = analysed;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_done.wait(lock, [&] { return !m_busy.contains(file); });
            m_busy.insert(file);
            const auto left = m_left.find(file);
            if (left != m_left.end() && left->second.first == *analysed) expected = left->second.second;
        }
        const STagAction action = write(expected);
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (action.bWritten && action.stamp) m_left[file] = {*analysed, *action.stamp};
        m_busy.erase(file);
        m_done.notify_all();
        return action;
    }

private:
    using SFileKey = std::pair<std::uint64_t, std::uint64_t>;  // device and inode

    std::mutex m_mutex;
    std::condition_variable m_done;
    std::set<SFileKey> m_busy;
    // The stamp a file was analysed with, and the one this run's last write
    // of it left.
    std::map<SFileKey, std::pair<tags::SFileStamp, tags::SFileStamp>> m_left;
};

// What --write-tags does with one analysed file.
STagAction TagFile(const std::string& path, const SAnalysis& analysis, const std::optional<tags::SFileStamp>& stamp,
                   const SOptions& options, CFileWrites& writes) {
    // A file left as it is, the tag it holds said all the same.
    auto leave = [&](tavorin::SReason reason) {
        STagAction action;
        action.before = tags::ReadBpmTag(path).content;
        if (action.before) action.nDecimals = tags::BpmTagDecimals(action.before->format, options.rounding);
        action.reason = std::move(reason);
        action.stamp = stamp;
        return action;
    };
    if (!analysis.tempo) return leave(tavorin::Reason<tavorin::EReason::kNoTempo>());
    const double confidence = std::clamp(analysis.tempo->dConfidence, 0.0, 1.0);
    // Compared as printed, so that 0.50 given and 0.50 shown agree.
    if (tavorin::atof(tavorin::FixedText(confidence, 2)) < options.dMinConfidence) {
        return leave(tavorin::Reason<tavorin::EReason::kConfidenceBelow>(
            tavorin::FixedText(confidence, 2), tavorin::FixedText(options.dMinConfidence, 2)));
    }
    return writes.Write(stamp, [&](const std::optional<tags::SFileStamp>& expected) {
        return WriteTag(path, analysis.tempo->dBpm, expected, options);
    });
}

void ReportNotWritten(const std::string& path, const STagAction& action) {
    WriteError(std::string(kProgram) + ": " + tavorin::EscapedPathText(path) +
               ": not written: " + action.reason.strText);
}

// --write-tags --tempo: the tempo given goes into each file's tag, in the
// order given, and nothing is analysed.
[[noreturn]] void WriteGivenTempo(const SOptions& options) {
    if (!options.bDryRun) tags::RemoveTemporaryFilesOnInterrupt();
    bool anyFailed = false;
    for (const std::string& path : options.vecFiles) {
        const STagAction action = WriteTag(path, *options.givenTempo, options.givenStamp, options);
        WriteOutput((options.bJson ? FormatJsonGivenTagLine(path, *options.givenTempo, action)
                                   : FormatTextGivenTagLine(path, *options.givenTempo, action)) + "\n");
        if (action.bFailed) {
            anyFailed = true;
            ReportNotWritten(path, action);
        }
    }
    Exit(anyFailed ? 1 : 0);
}

bool TracksBeats(const SOptions& options) { return options.bBeats || !options.strTempoMap.empty(); }

// --tempo-map: false, said on standard error, when it cannot be written;
// a map written in part is removed.
bool WriteTempoMap(const SOptions& options, const SBeatTrack& track) {
    const std::string& path = options.strTempoMap;
    auto fail = [&](const std::string& reason) {
        WriteError(std::string(kProgram) + ": " + tavorin::EscapedPathText(path) + ": " + reason);
        return false;
    };
#ifdef _WIN32
    const std::filesystem::path name = tavorin::PathOfUtf8(path), audio = tavorin::PathOfUtf8(options.vecFiles.front());
#else
    const std::filesystem::path name = path, audio = options.vecFiles.front();
#endif
    std::error_code error;
    if (std::filesystem::equivalent(name, audio, error)) return fail("not written: it is the audio file analysed");
    if (track.vecBeats.size() < 2) return fail("no tempo map: fewer than two beats were found");
    const std::string map = TempoMap(track, options.tempoMapFormat);
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    if (!out) return fail("cannot write the tempo map: " + std::generic_category().message(errno));
    out.write(map.data(), static_cast<std::streamsize>(map.size()));
    out.close();
    if (!out) {
        std::error_code ignored;
        std::filesystem::remove(name, ignored);
        return fail("cannot write the tempo map");
    }
    return true;
}

// --read-tags: what each file's tag holds, in the order given, and no analysis.
[[noreturn]] void ReadTags(const SOptions& options) {
    bool anyFailed = false;
    for (const std::string& path : options.vecFiles) {
        const tags::STagRead read = tags::ReadBpmTag(path);
        if (read.content) {
            WriteOutput((options.bJson ? FormatJsonReadLine(path, *read.content)
                                       : FormatTextReadLine(path, *read.content)) + "\n");
        } else {
            anyFailed = true;
            WriteError(std::string(kProgram) + ": " + tavorin::EscapedPathText(path) + ": " + read.error.strText);
        }
    }
    Exit(anyFailed ? 1 : 0);
}

#if TAVORIN_LISTEN || TAVORIN_LINK
// What a JSON line says of a Link session.
std::string JsonSessionFields(const SSessionState& session) {
    return "\"link_peers\": " + std::to_string(session.nPeers) +
           ", \"session_bpm\": " + tavorin::FixedText(session.dBpm, 2);
}
#endif

#if TAVORIN_LISTEN
std::string StateName(ELiveState state) {
    switch (state) {
        case ELiveState::kListening: return "listening";
        case ELiveState::kTempo: return "tempo";
        case ELiveState::kNoBeat: return "no beat";
    }
    return {};
}

std::string CaptureName(ECaptureState state) {
    switch (state) {
        case ECaptureState::kOpening: return "opening";
        case ECaptureState::kCapturing: return "capturing";
        case ECaptureState::kUnavailable: return "unavailable";
        case ECaptureState::kLost: return "lost";
        case ECaptureState::kPaused: return "paused";
    }
    return {};
}

// `time`: seconds since listening started; `session`: the Link session the
// tempo heard drives, if any.
std::string JsonStatusLine(double time, const SListenStatus& status, const std::optional<SSessionState>& session) {
    const SLiveReading& r = status.reading;
    const bool tempo = r.dBpm > 0.0;
    return "{\"time\": " + tavorin::FixedText(time, 1) +
           ", \"bpm\": " + (tempo ? tavorin::FixedText(r.dBpm, 1) : std::string("null")) +
           ", \"confidence\": " + tavorin::FixedText(r.dConfidence, 2) +
           ", \"steady_seconds\": " + tavorin::FixedText(r.dSteadySeconds, 1) +
           ", \"age_seconds\": " + tavorin::FixedText(r.dAgeSeconds, 1) +
           ", \"level\": " + tavorin::FixedText(r.dLevelDb, 1) +
           ", \"state\": " + JsonString(StateName(r.state)) +
           ", \"input\": " + JsonString(CaptureName(status.capture)) +
           (session ? ", " + JsonSessionFields(*session) : std::string()) + "}\n";
}

[[noreturn]] void ListDevices() {
    for (const SInputDevice& input : ListInputs()) {
        WriteOutput(input.strApi + "\t" + input.strName + (input.bDefault ? "\tdefault" : "") + "\n");
    }
    Exit(0);
}

// --listen: the analysis thread reports, this one waits for Ctrl+C, a
// kill or the end of --seconds, and with --json writes a line a second.
[[noreturn]] void Listen(const SOptions& options) {
    if (options.bListDevices) ListDevices();
    // Blocked before any thread starts, so that every thread inherits the
    // mask and the signal waits for this one.
    sigset_t interrupts;
    sigemptyset(&interrupts);
    sigaddset(&interrupts, SIGINT);
    sigaddset(&interrupts, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &interrupts, nullptr);

    std::mutex mutex;
    SListenStatus latest;
    bool unavailable = false;
    bool clockFailed = false;
    std::string problem;
    std::optional<double> lastBpm;
    std::optional<ELiveState> lastState;
    ECaptureState lastCapture = ECaptureState::kOpening;
    CSteadyTempo steady;
#if TAVORIN_MIDI_CLOCK
    std::unique_ptr<CMidiClock> clock;
#endif
#if TAVORIN_LINK
    std::unique_ptr<CSyncSession> session;
    if (options.bLink) {
        session = MakeLinkSession(kLinkStartBpm);
        session->SetJoined(true);
    }
#endif
    auto notify = [&](const SListenStatus& status) {
        const std::lock_guard lock(mutex);
        latest = status;
        const SLiveReading& heard = status.reading;
        const std::optional<double> sent =
            status.bNewReading ? steady.Take(heard.state == ELiveState::kTempo, heard.dBpm, heard.dSteadySeconds)
                               : std::nullopt;
#if TAVORIN_LINK
        if (sent && session) {
            session->ProposeTempo(*sent);
            WriteError(std::string(kProgram) + ": the Link session's tempo is now " + tavorin::FixedText(*sent, 1) +
                       " BPM");
        }
#endif
#if TAVORIN_MIDI_CLOCK
        if (sent && options.midiClockPort) {
            if (clock) {
                clock->SetTempo(*sent);
            } else if (!clockFailed) {
                std::string failure;
                clock = OpenMidiClock(*options.midiClockPort, *sent, failure);
                if (clock) {
                    clock->Start();
                } else {
                    clockFailed = true;
                    problem = "MIDI clock cannot be sent: " + failure;
                }
            }
            if (clock) WriteError(std::string(kProgram) + ": MIDI clock at " + tavorin::FixedText(*sent, 1) + " BPM");
        }
#endif
        if (status.capture != lastCapture) {
            if (status.capture == ECaptureState::kCapturing) {
                WriteError(std::string(kProgram) + ": listening to " + status.strDevice);
            } else if (status.capture == ECaptureState::kLost) {
                WriteError(std::string(kProgram) + ": the input was lost: " + status.strProblem + "; waiting for it");
            } else if (status.capture == ECaptureState::kUnavailable) {
                unavailable = true;
                problem = status.strProblem;
            }
            lastCapture = status.capture;
        }
        if (options.bJson || !status.bNewReading) return;
        const SLiveReading& r = status.reading;
        const std::optional<double> bpm = r.dBpm > 0.0 ? std::optional(r.dBpm) : std::nullopt;
        const bool noBeat = r.state == ELiveState::kNoBeat && lastState != ELiveState::kNoBeat;
        const std::string time = tavorin::FixedText(status.dWallSeconds, 1) + " s\t";
        if (bpm && (!lastBpm || tavorin::FixedText(*bpm, 1) != tavorin::FixedText(*lastBpm, 1))) {
            WriteOutput(time + tavorin::FixedText(*bpm, 1) + " BPM\tconfidence " + tavorin::FixedText(r.dConfidence, 2) +
                        "\n");
            lastBpm = bpm;
        } else if (noBeat) {
            WriteOutput(time + "no beat\n");
        }
        lastState = r.state;
    };

    auto listener = std::make_unique<CListener>(options.strDevice, notify);
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    for (double second = 1.0;; second += 1.0) {
        // Each line at its whole second since the start, however long the last one took.
        const double end = options.listenSeconds ? std::min(second, *options.listenSeconds) : second;
        const auto until = start + std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(end));
        const auto wait = std::max(std::chrono::nanoseconds(0), until - std::chrono::steady_clock::now());
        timespec timeout{};
        timeout.tv_sec = static_cast<time_t>(std::chrono::duration_cast<std::chrono::seconds>(wait).count());
        timeout.tv_nsec = static_cast<long>((wait - std::chrono::seconds(timeout.tv_sec)).count());
        if (sigtimedwait(&interrupts, nullptr, &timeout) >= 0) break;  // Ctrl+C or a kill: a normal end
        const std::lock_guard lock(mutex);
        if (unavailable || clockFailed) {
            WriteError(std::string(kProgram) + ": " + problem);
            status = 1;
            break;
        }
        std::optional<SSessionState> shared;
#if TAVORIN_LINK
        if (session) shared = session->State(CSyncSession::Clock::now());
#endif
        if (options.bJson) WriteOutput(JsonStatusLine(end, latest, shared));
        if (options.listenSeconds && end >= *options.listenSeconds) break;
    }
    listener.reset();
    // Their threads end before the exit's: none may run on into what the
    // exit takes down.
#if TAVORIN_MIDI_CLOCK
    if (clock) {
        clock->Stop();
        // Stop goes out before the next pulse.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        clock.reset();
    }
#endif
#if TAVORIN_LINK
    session.reset();
#endif
    Exit(status);
}

#endif  // TAVORIN_LISTEN

#if TAVORIN_MIDI_CLOCK
[[noreturn]] void ListMidi() {
    for (const SMidiPort& port : ListMidiPorts()) WriteOutput(port.strApi + "\t" + port.strName + "\n");
    Exit(0);
}
#endif

#if TAVORIN_LINK
std::string PeersText(std::size_t peers) { return std::to_string(peers) + (peers == 1 ? " peer" : " peers"); }

// --link-tempo: the peers found, the tempo given to them, and gone.
[[noreturn]] void SetLinkTempo(const SOptions& options) {
    std::unique_ptr<CSyncSession> session = MakeLinkSession(*options.linkTempo);
    session->SetJoined(true);
    using Clock = CSyncSession::Clock;
    const Clock::time_point start = Clock::now();
    const auto findEnd =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFindPeersSeconds));
    std::optional<Clock::time_point> firstFound;
    for (;;) {
        const Clock::time_point now = Clock::now();
        if (!firstFound && session->State(now).nPeers > 0) firstFound = now;
        if (now >= findEnd || (firstFound && now >= *firstFound + kMorePeersWait)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Joining takes the session's tempo: the one given replaces it.
    session->ProposeTempo(*options.linkTempo);
    std::this_thread::sleep_for(kProposalWait);
    const SSessionState state = session->State(Clock::now());
    // Its threads end before the exit's.
    session.reset();
    WriteOutput(options.bJson
                    ? "{" + JsonSessionFields(state) + "}\n"
                    : "session " + tavorin::FixedText(state.dBpm, 1) + " BPM\t" + PeersText(state.nPeers) + "\n");
    if (state.nPeers == 0) {
        WriteError(std::string(kProgram) + ": no other program joined the Link session within " +
                   tavorin::FixedText(kFindPeersSeconds, 0) + " s");
        Exit(1);
    }
    Exit(0);
}
#endif  // TAVORIN_LINK

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // A console shows the UTF-8 written as UTF-8.
    SetConsoleOutputCP(CP_UTF8);
    std::vector<std::string> arguments = tavorin::Utf8Arguments();
    std::vector<char*> utf8Argv;
    for (std::string& argument : arguments) utf8Argv.push_back(argument.data());
    utf8Argv.push_back(nullptr);
    argc = static_cast<int>(arguments.size());
    argv = utf8Argv.data();
#else
    // A reader that closed its end is a write error like any other: said,
    // and the run ended once the copies being written are removed.
    signal(SIGPIPE, SIG_IGN);
#endif
    const SOptions options = ParseArguments(argc, argv);
#if TAVORIN_LINK
    if (options.linkTempo) SetLinkTempo(options);
#endif
#if TAVORIN_MIDI_CLOCK
    if (options.bListMidiPorts) ListMidi();
#endif
#if TAVORIN_LISTEN
    if (options.bListen) Listen(options);
#endif
    const std::size_t count = options.vecFiles.size();
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    const std::size_t jobs = std::min<std::size_t>(count, options.nJobs > 0 ? options.nJobs : cores);

    if (options.bReadTags) ReadTags(options);
    if (options.givenTempo) WriteGivenTempo(options);
    std::vector<std::optional<SFileResult>> outcomes(count);
    std::mutex mutex;
    std::condition_variable ready;
    const std::vector<std::size_t> order = WorkOrder(options.vecFiles, jobs);
    std::atomic<std::size_t> next{0};
    CFileWrites writes;

    auto work = [&] {
        for (std::size_t taken = next++; taken < count; taken = next++) {
            const std::size_t i = order[taken];
            const std::string& path = options.vecFiles[i];
            CProgressLines lines(path);
            ProgressFn progress;
            if (options.bProgress) {
                lines.Report(0.0);
                progress = [&lines](double f) { lines.Report(f); };
            }
            // Taken first, so that a change made during the analysis shows.
            tavorin::SReason stampError;
            const std::optional<tags::SFileStamp> stamp = options.bWriteTags ? tags::StampFile(path, stampError) : std::nullopt;
            SFileResult result{AnalyseFile(path, options.range, progress, TracksBeats(options)), {}};
            if (options.bWriteTags && result.analysis.analysis) {
                result.tag = TagFile(path, *result.analysis.analysis, stamp, options, writes);
            }
            const std::lock_guard<std::mutex> lock(mutex);
            outcomes[i] = std::move(result);
            ready.notify_all();
        }
    };
    // Even one job runs beside this thread, which writes each line as soon
    // as its file and every file before it are done. An interrupt is
    // handled on this thread alone, which writes no file, so that its
    // handler may wait for a worker that is making a copy; on Windows the
    // console runs the handler on a thread of its own.
    if (options.bWriteTags && !options.bDryRun) tags::RemoveTemporaryFilesOnInterrupt();
    std::vector<std::thread> workers;
#ifdef _WIN32
    for (std::size_t j = 0; j < jobs; ++j) workers.emplace_back(work);
#else
    const sigset_t interrupts = tags::InterruptSignals();
    pthread_sigmask(SIG_BLOCK, &interrupts, nullptr);
    for (std::size_t j = 0; j < jobs; ++j) workers.emplace_back(work);
    pthread_sigmask(SIG_UNBLOCK, &interrupts, nullptr);
#endif

    bool anyFailed = false;
    for (std::size_t i = 0; i < count; ++i) {
        SFileResult result;
        {
            std::unique_lock<std::mutex> lock(mutex);
            ready.wait(lock, [&] { return outcomes[i].has_value(); });
            result = std::move(*outcomes[i]);
            outcomes[i].reset();
        }
        const SAnalysisOutcome& outcome = result.analysis;
        const std::string& path = options.vecFiles[i];
        if (outcome.analysis) {
            const SAnalysis& analysis = *outcome.analysis;
            if (!options.bWriteTags) {
                WriteOutput((options.bJson ? FormatJsonLine(path, analysis) : FormatTextLine(path, analysis)) + "\n");
            } else {
                WriteOutput((options.bJson ? FormatJsonTagLine(path, analysis, result.tag)
                                           : FormatTextTagLine(path, analysis, result.tag)) + "\n");
            }
            if (options.bBeats && !options.bJson) WriteOutput(FormatBeatLines(*analysis.beats) + "\n");
            if (!options.strTempoMap.empty() && !WriteTempoMap(options, *analysis.beats)) anyFailed = true;
            if (analysis.damaged) {
                WriteError(std::string(kProgram) + ": " + tavorin::EscapedPathText(path) + ": " +
                           DamageReason(analysis.dSeconds, *analysis.damaged).strText);
            }
            if (result.tag.bFailed) {
                anyFailed = true;
                ReportNotWritten(path, result.tag);
            }
        } else {
            anyFailed = true;
            if (options.bJson) WriteOutput(FormatJsonFailureLine(path, outcome.error) + "\n");
            WriteError(std::string(kProgram) + ": " + tavorin::EscapedPathText(path) + ": " + outcome.error.strText);
        }
    }
    for (std::thread& t : workers) t.join();
    Exit(anyFailed ? 1 : 0);
}
