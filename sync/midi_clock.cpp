/*
 * Sends MIDI clock, with start, stop, continue and song position messages, from JACK's process
 * callback or from a thread that writes to ALSA. The controlling thread sends none of these
 * itself: it stores the tempo in an atomic and queues commands, and the pulsing side picks both up
 * when it reaches a pulse. Commands therefore go out just ahead of a clock byte, in the order
 * given. Both outputs keep a grid of due times and skip along it after a delay instead of sending
 * the missed pulses in a burst. Opening tries JACK first, and the returned clock owns its client
 * or port until destroyed.
 */
#include "midi_clock.h"

#include <jack/jack.h>
#include <jack/midiport.h>
#include <pthread.h>
#include <readerwriterqueue/readerwriterqueue.h>
#include <rtmidi/RtMidi.h>
#include <sched.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr std::uint8_t kClockByte = 0xF8;
constexpr std::uint8_t kStartByte = 0xFA;
constexpr std::uint8_t kContinueByte = 0xFB;
constexpr std::uint8_t kStopByte = 0xFC;
// Two data bytes follow this one; the messages above are a single byte each.
constexpr std::uint8_t kSongPositionByte = 0xF2;
constexpr char kClientName[] = "tavorin";
constexpr char kPortName[] = "clock out";
// Below JACK's own threads, above everything else of an ordinary system.
constexpr int kClockPriority = 70;

enum class ECommand : std::uint8_t { kStart, kStop, kContinue, kSongPosition };
// Only kSongPosition reads nSixteenths; the other commands carry 0.
struct SCommand {
    ECommand command = ECommand::kStop;
    std::uint16_t nSixteenths = 0;
};

// What both outputs share: the tempo and the commands the controlling
// thread gives, and the transport the pulsing side keeps, which takes them
// without a lock or an allocation.
class CClockState {
public:
    explicit CClockState(double bpm) : m_dBpm(bpm) {}

    void SetTempo(double bpm) { m_dBpm.store(bpm); }
    // Read afresh for each pulse, so a new tempo changes the spacing after the pulse already due.
    // The tempo must be above zero. At 120 BPM and MIDI's 24 pulses to a quarter this is 60 /
    // 2880, about 20.8 ms.
    double PulseSeconds() const { return 60.0 / (m_dBpm.load() * CMidiClock::kPulsesPerQuarter); }
    // The queue takes one producer and one consumer, so commands must come from one thread at a
    // time. If it has to grow beyond its first size, the allocation falls on this side and not on
    // the pulsing one.
    void Queue(SCommand command) { m_queue.enqueue(command); }

    // The commands queued since the last pulse, each as the bytes `write` is given, in order.
    template <class Write>
    void TakeCommands(Write&& write) {
        SCommand c;
        // Empties the queue without waiting. Because order is kept, a stop, a position and a
        // continue queued together all take effect before the same pulse.
        while (m_queue.try_dequeue(c)) {
            switch (c.command) {
                case ECommand::kStart:
                    m_bRunning = true;
                    m_nPosition = 0;
                    write(&kStartByte, 1);
                    break;
                case ECommand::kStop:
                    m_bRunning = false;
                    write(&kStopByte, 1);
                    break;
                case ECommand::kContinue:
                    m_bRunning = true;
                    write(&kContinueByte, 1);
                    break;
                case ECommand::kSongPosition: {
                    // A receiver takes a position only while stopped.
                    if (m_bRunning) break;
                    m_nPosition = std::uint64_t{c.nSixteenths} * CMidiClock::kPulsesPerSixteenth;
                    // The position goes out as two seven-bit halves, low half first: 300 becomes
                    // 44 and 2, since 2 * 128 + 44 = 300.
                    const std::uint8_t message[] = {kSongPositionByte, static_cast<std::uint8_t>(c.nSixteenths & 0x7F),
                                                    static_cast<std::uint8_t>(c.nSixteenths >> 7)};
                    write(message, sizeof message);
                    break;
                }
            }
        }
    }
    void Pulse() {
        if (m_bRunning) ++m_nPosition;
    }

private:
    std::atomic<double> m_dBpm;
    moodycamel::ReaderWriterQueue<SCommand> m_queue{16};
    bool m_bRunning = false;        // the pulsing side's
    std::uint64_t m_nPosition = 0;  // pulses since the song's start, the pulsing side's
};

// Too large a position is held at the last one a message can carry, where the seven-bit split
// would otherwise corrupt it.
std::uint16_t ClampedPosition(std::uint16_t sixteenths) {
    return sixteenths > CMidiClock::kLastSongPosition ? CMidiClock::kLastSongPosition : sixteenths;
}

// The controlling side of either output: every command goes through the
// shared state to the pulsing side.
class CQueuedClock : public CMidiClock {
public:
    void SetTempo(double bpm) override { m_state.SetTempo(bpm); }
    void Start() override { m_state.Queue({ECommand::kStart, 0}); }
    void Stop() override { m_state.Queue({ECommand::kStop, 0}); }
    void Continue() override { m_state.Queue({ECommand::kContinue, 0}); }
    void SetSongPosition(std::uint16_t sixteenths) override {
        m_state.Queue({ECommand::kSongPosition, ClampedPosition(sixteenths)});
    }

protected:
    explicit CQueuedClock(double bpm) : m_state(bpm) {}
    CClockState m_state;
};

// ---- JACK: the pulses written in the process callback, at their frames

class CJackClock final : public CQueuedClock {
public:
    // Takes the client over: from here on the destructor closes it, also when activation or
    // connection fails.
    CJackClock(jack_client_t* client, jack_port_t* port, double bpm)
        : CQueuedClock(bpm), m_pClient(client), m_pPort(port), m_dRate(jack_get_sample_rate(client)) {}
    ~CJackClock() override {
        // Deactivating first ends the callbacks, which use this object and its queue, before
        // either goes away.
        jack_deactivate(m_pClient);
        jack_client_close(m_pClient);
    }
    CJackClock(const CJackClock&) = delete;
    CJackClock& operator=(const CJackClock&) = delete;

    bool Activate() {
        // JACK takes a process callback only while the client is inactive, so this comes before
        // jack_activate.
        jack_set_process_callback(m_pClient, &CJackClock::Process, this);
        return jack_activate(m_pClient) == 0;
    }

    bool IsRealTime() const override { return jack_is_realtime(m_pClient) != 0; }

private:
    static int Process(jack_nframes_t frames, void* self) {
        static_cast<CJackClock*>(self)->OnProcess(frames);
        return 0;
    }

    // Runs on JACK's own thread once per cycle and must not block. It writes the pulses due in
    // this cycle's frames, often none: with 1000 frames between pulses and cycles of 256, the
    // pulse at 1000 falls in the cycle starting at 768, at offset 232.
    void OnProcess(jack_nframes_t frames) {
        void* buffer = jack_port_get_buffer(m_pPort, frames);
        // Needed in every cycle before any write, even one without a pulse, since the buffer does
        // not come empty.
        jack_midi_clear_buffer(buffer);
        // JACK's frame count wraps at 32 bits, a day at 48 kHz; the cycle's
        // start is counted on past it.
        const jack_nframes_t start = jack_last_frame_time(m_pClient);
        if (!m_bStarted) {
            // The first cycle sets the grid's origin, so a pulse goes out at its first frame.
            m_bStarted = true;
            m_nCycleStart = start;
            m_dNextPulse = static_cast<double>(start);
        } else {
            // Unsigned subtraction gives the true distance across the wrap: from 4294967040 to 768
            // it is 1024.
            m_nCycleStart += static_cast<jack_nframes_t>(start - m_nLastStart);
        }
        m_nLastStart = start;
        const double cycleStart = static_cast<double>(m_nCycleStart);
        // After a cycle this client missed, the last pulse due in it goes
        // out at once, at the cycle's start.
        m_dNextPulse = NextPulseFrom(m_dNextPulse, m_state.PulseSeconds() * m_dRate, cycleStart);
        bool commandsSent = false;
        // A pulse exactly at the cycle's end belongs to the next cycle, which keeps every offset
        // below the frame count.
        while (m_dNextPulse < cycleStart + frames) {
            const auto offset =
                m_dNextPulse < cycleStart ? 0 : static_cast<jack_nframes_t>(std::floor(m_dNextPulse - cycleStart));
            // Commands are taken once per cycle, at its first pulse, and share its offset but
            // precede its clock byte, so a start is followed at once by the pulse it counts from.
            // In a cycle without a pulse they stay queued.
            if (!commandsSent) {
                m_state.TakeCommands([&](const std::uint8_t* bytes, std::size_t size) {
                    jack_midi_event_write(buffer, offset, bytes, size);
                });
                commandsSent = true;
            }
            jack_midi_event_write(buffer, offset, &kClockByte, 1);
            m_state.Pulse();
            // Kept as a fraction of a frame; only the offset is rounded down, so the error does
            // not build up.
            m_dNextPulse += m_state.PulseSeconds() * m_dRate;
        }
    }

    jack_client_t* m_pClient;
    jack_port_t* m_pPort;
    double m_dRate;
    // The process callback's own.
    bool m_bStarted = false;
    jack_nframes_t m_nLastStart = 0;
    std::uint64_t m_nCycleStart = 0;
    double m_dNextPulse = 0.0;  // in frames of m_nCycleStart's count
};

// Null when no server is running, as the option keeps JACK from launching one.
jack_client_t* OpenJackClient() { return jack_client_open(kClientName, JackNoStartServer, nullptr); }

std::vector<std::string> JackInputs(jack_client_t* client) {
    std::vector<std::string> names;
    // Inputs are the ports that receive, hence the possible destinations. JACK gives null for no
    // match; otherwise the names are copied before the array is freed.
    const char** ports = jack_get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput);
    if (!ports) return names;
    for (const char** p = ports; *p; ++p) names.emplace_back(*p);
    jack_free(ports);
    return names;
}

// ---- ALSA: the pulses sent by a thread that sleeps to each deadline

std::int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void SleepUntil(std::int64_t nanoseconds) {
    timespec deadline{};
    deadline.tv_sec = static_cast<time_t>(nanoseconds / 1000000000);
    deadline.tv_nsec = static_cast<long>(nanoseconds % 1000000000);
    // The deadline is absolute, so resuming after a signal does not lengthen the sleep, and a
    // deadline already past returns at once. The call returns its error directly and does not set
    // errno.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}

class CThreadClock final : public CQueuedClock {
public:
    CThreadClock(std::unique_ptr<RtMidiOut> out, double bpm) : CQueuedClock(bpm), m_pOut(std::move(out)) {
        // Started in the body, when all the members that Run uses have been constructed.
        m_thread = std::thread([this] { Run(); });
    }
    ~CThreadClock() override {
        // The flag is read only between pulses, so the join may wait out the current sleep and one
        // last pulse can still go out.
        m_bStop.store(true);
        m_thread.join();
    }
    CThreadClock(const CThreadClock&) = delete;
    CThreadClock& operator=(const CThreadClock&) = delete;

    bool IsRealTime() const override { return m_bRealTime.load(); }

private:
    void Run() {
        sched_param priority{};
        priority.sched_priority = kClockPriority;
        // Where the system refuses real-time scheduling, the thread carries on at ordinary
        // priority and IsRealTime reports false.
        m_bRealTime.store(pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority) == 0);
        // The grid in exact nanoseconds, each deadline rounded from it, so
        // that no rounding adds up.
        double next = static_cast<double>(MonotonicNanoseconds());
        try {
            while (!m_bStop.load()) {
                SleepUntil(static_cast<std::int64_t>(next));
                m_state.TakeCommands(
                    [&](const std::uint8_t* bytes, std::size_t size) { m_pOut->sendMessage(bytes, size); });
                m_pOut->sendMessage(&kClockByte, 1);
                m_state.Pulse();
                // A system without real time may hold the thread past the
                // next deadlines.
                const double period = m_state.PulseSeconds() * 1e9;
                // With a period of 20 ms, a pulse due at 1000 and the time now 1075, the next
                // deadline is 1060: it goes out at once, 1020 and 1040 are dropped, and 1080
                // follows on the same grid.
                next = NextPulseFrom(next + period, period, static_cast<double>(MonotonicNanoseconds()));
            }
        } catch (const RtMidiError&) {
            // The port went away: the clock stops, as the receiver sees.
        }
    }

    std::unique_ptr<RtMidiOut> m_pOut;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bRealTime{false};
    std::thread m_thread;
};

// None where the machine has no sequencer, rather than the ALSA library's
// and RtMidi's complaints on standard error.
std::unique_ptr<RtMidiOut> AlsaOut() {
    if (access("/dev/snd/seq", F_OK) != 0) return nullptr;
    try {
        return std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, kClientName);
    } catch (const RtMidiError&) {
        return nullptr;
    }
}

std::vector<std::string> AlsaInputs(RtMidiOut& out) {
    std::vector<std::string> names;
    const unsigned count = out.getPortCount();
    // A name's index here is its ALSA port number, which OpenMidiClock passes to openPort, so the
    // order must stay.
    for (unsigned i = 0; i < count; ++i) names.push_back(out.getPortName(i));
    return names;
}

// Takes over the client on every path: closed directly if no port can be registered, otherwise
// through the clock's destructor.
std::unique_ptr<CMidiClock> OpenJackClock(jack_client_t* client, const std::string& port, double bpm,
                                          std::string& failure) {
    jack_port_t* out = jack_port_register(client, kPortName, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    if (!out) {
        jack_client_close(client);
        failure = "JACK refused Tavorin a MIDI port";
        return nullptr;
    }
    auto clock = std::make_unique<CJackClock>(client, out, bpm);
    if (!clock->Activate()) {
        failure = "JACK did not start Tavorin's client";
        return nullptr;
    }
    // JACK connects only ports of an active client, so this follows Activate. With an empty name
    // the output stays unconnected, for others to connect to.
    if (!port.empty() && jack_connect(client, jack_port_name(out), port.c_str()) != 0) {
        failure = "JACK did not connect the clock to " + port;
        return nullptr;
    }
    return clock;
}

}  // namespace

// Returns a due time that is not yet past unchanged, otherwise the last grid point not after now.
// For 100, a period of 20 and now at 150 it gives 140. The period must be above zero.
double NextPulseFrom(double next, double period, double now) {
    if (next >= now) return next;
    return next + std::floor((now - next) / period) * period;
}

std::vector<SMidiPort> ListMidiPorts() {
    std::vector<SMidiPort> ports;
    // JACK prints to standard error whenever no server answers.
    jack_set_error_function([](const char*) {});
    // The client exists only for the listing and is closed again, so no clock is left open.
    if (jack_client_t* client = OpenJackClient()) {
        for (std::string& name : JackInputs(client)) ports.push_back({"jack", std::move(name)});
        jack_client_close(client);
    }
    if (std::unique_ptr<RtMidiOut> alsa = AlsaOut()) {
        for (std::string& name : AlsaInputs(*alsa)) ports.push_back({"alsa", std::move(name)});
    }
    return ports;
}

// An empty name means an unconnected JACK port if a server answers, else a virtual ALSA port. A
// given name is looked for among JACK's inputs, then ALSA's. Once JACK is chosen, a failure there
// is final and ALSA is not tried. On failure the result is null and `failure` holds the reason.
std::unique_ptr<CMidiClock> OpenMidiClock(const std::string& port, double bpm, std::string& failure) {
    jack_set_error_function([](const char*) {});
    if (jack_client_t* client = OpenJackClient()) {
        const std::vector<std::string> inputs = JackInputs(client);
        if (port.empty() || std::find(inputs.begin(), inputs.end(), port) != inputs.end()) {
            return OpenJackClock(client, port, bpm, failure);
        }
        jack_client_close(client);
    }
    std::unique_ptr<RtMidiOut> alsa = AlsaOut();
    if (!alsa) {
        failure = port.empty() ? "neither a JACK server nor the ALSA sequencer is there to send clock to"
                               : "no MIDI input is named \"" + port + "\"";
        return nullptr;
    }
    try {
        if (port.empty()) {
            alsa->openVirtualPort(kPortName);
        } else {
            const std::vector<std::string> inputs = AlsaInputs(*alsa);
            const auto found = std::find(inputs.begin(), inputs.end(), port);
            if (found == inputs.end()) {
                failure = "no MIDI input is named \"" + port + "\"";
                return nullptr;
            }
            alsa->openPort(static_cast<unsigned>(found - inputs.begin()), kPortName);
        }
    } catch (const RtMidiError& error) {
        failure = error.getMessage();
        return nullptr;
    }
    // The port is open by now, so the thread can send from its first pulse.
    return std::make_unique<CThreadClock>(std::move(alsa), bpm);
}
