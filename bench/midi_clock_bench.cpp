// MIDI clock's timing against the ideal grid, Tavorin's beside
// jack_midi_clock's, measured the same way in the same run: one JACK client
// with an input for each clock stamps every pulse with its frame. Run by
// bench/midi_clock.sh, which starts the server and jack_midi_clock.
//
//   midi_clock_bench SECONDS BPM...
//
// Makes the inputs ours-BPM and theirs-BPM, prints "ready", waits for a
// line on standard input (jack_midi_clock connected), rolls JACK's
// transport, and after SECONDS prints per clock the pulses' error against
// the exact grid from the first pulse, in milliseconds: median, p99 and worst.

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/transport.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "midi_clock.h"

namespace {

constexpr std::uint8_t kClockByte = 0xF8;

struct SInput {
    std::string strName;
    double dBpm = 0.0;
    jack_port_t* pPort = nullptr;
    std::vector<std::uint64_t> frames;  // room made before the run
    std::atomic<std::size_t> nCount{0};
};

struct SBench {
    jack_client_t* pClient = nullptr;
    std::vector<std::unique_ptr<SInput>> inputs;
    std::atomic<std::size_t> nXruns{0};
    std::uint64_t nCycleStart = 0;
    jack_nframes_t nLastStart = 0;
    bool bStarted = false;
};

int Process(jack_nframes_t frames, void* arg) {
    auto& bench = *static_cast<SBench*>(arg);
    const jack_nframes_t start = jack_last_frame_time(bench.pClient);
    bench.nCycleStart =
        bench.bStarted ? bench.nCycleStart + static_cast<jack_nframes_t>(start - bench.nLastStart) : start;
    bench.bStarted = true;
    bench.nLastStart = start;
    for (auto& input : bench.inputs) {
        void* buffer = jack_port_get_buffer(input->pPort, frames);
        const std::uint32_t count = jack_midi_get_event_count(buffer);
        for (std::uint32_t i = 0; i < count; ++i) {
            jack_midi_event_t event{};
            if (jack_midi_event_get(&event, buffer, i) != 0 || event.size != 1 || event.buffer[0] != kClockByte)
                continue;
            const std::size_t at = input->nCount.load();
            if (at < input->frames.size()) {
                input->frames[at] = bench.nCycleStart + event.time;
                input->nCount.store(at + 1);
            }
        }
    }
    return 0;
}

int Xrun(void* arg) {
    static_cast<SBench*>(arg)->nXruns.fetch_add(1);
    return 0;
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SECONDS BPM...\n", argv[0]);
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    SBench bench;
    bench.pClient = jack_client_open("tavorin-bench", JackNoStartServer, nullptr);
    if (!bench.pClient) {
        std::fprintf(stderr, "no JACK server\n");
        return 1;
    }
    const double rate = jack_get_sample_rate(bench.pClient);
    for (int i = 2; i < argc; ++i) {
        for (const char* who : {"ours", "theirs"}) {
            auto input = std::make_unique<SInput>();
            input->dBpm = std::atof(argv[i]);
            input->strName = std::string(who) + "-" + argv[i];
            input->pPort =
                jack_port_register(bench.pClient, input->strName.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
            input->frames.resize(static_cast<std::size_t>(seconds * input->dBpm / 60.0 * 24.0 * 1.1) + 1000);
            bench.inputs.push_back(std::move(input));
        }
    }
    jack_set_process_callback(bench.pClient, &Process, &bench);
    jack_set_xrun_callback(bench.pClient, &Xrun, &bench);
    jack_activate(bench.pClient);

    std::vector<std::unique_ptr<CMidiClock>> clocks;
    for (auto& input : bench.inputs) {
        if (input->strName.rfind("ours", 0) != 0) continue;
        std::string failure;
        clocks.push_back(OpenMidiClock(std::string("tavorin-bench:") + input->strName, input->dBpm, failure));
        if (!clocks.back()) {
            std::fprintf(stderr, "%s\n", failure.c_str());
            return 1;
        }
    }
    std::printf("ready\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    jack_transport_locate(bench.pClient, 0);
    jack_transport_start(bench.pClient);
    // The counts start afresh once both are under way.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    for (auto& input : bench.inputs) input->nCount.store(0);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    jack_transport_stop(bench.pClient);
    jack_deactivate(bench.pClient);
    clocks.clear();

    std::printf("%-12s %8s %10s %10s %10s %12s\n", "clock", "pulses", "median ms", "p99 ms", "worst ms",
                "interval p99");
    for (auto& input : bench.inputs) {
        const std::size_t count = input->nCount.load();
        if (count < 2) {
            std::printf("%-12s %8zu (no clock)\n", input->strName.c_str(), count);
            continue;
        }
        // Each pulse against the grid from the first, counted by where it
        // falls, so that a pulse lost with a cycle the server missed shifts
        // nothing; intervals across a lost pulse are not counted.
        const double period = rate * 60.0 / (input->dBpm * 24.0);
        const auto origin = static_cast<double>(input->frames[0]);
        std::vector<double> errors;
        std::vector<double> intervals;
        for (std::size_t i = 1; i < count; ++i) {
            const double frame = static_cast<double>(input->frames[i]) - origin;
            const double k = std::round(frame / period);
            errors.push_back(std::abs(frame - k * period) / rate * 1000.0);
            const double interval = static_cast<double>(input->frames[i] - input->frames[i - 1]);
            if (std::round(interval / period) == 1.0) intervals.push_back(std::abs(interval - period) / rate * 1000.0);
        }
        std::printf("%-12s %8zu %10.4f %10.4f %10.4f %12.4f\n", input->strName.c_str(), count, Percentile(errors, 0.5),
                    Percentile(errors, 0.99), Percentile(errors, 1.0), Percentile(intervals, 0.99));
    }
    std::printf("cycles lost by the server: %zu\n", bench.nXruns.load());
    jack_client_close(bench.pClient);
    return 0;
}
