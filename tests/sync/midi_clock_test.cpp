// MIDI clock through real servers: a JACK server on its dummy driver, of a
// name of the test's own, with a receiving client in this process that
// stamps every byte with the frame it fell on; and the ALSA sequencer, where
// the machine has one. Every pulse is timed against the ideal grid.

#include <jack/jack.h>
#include <jack/midiport.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "midi_clock.h"

#include <rtmidi/RtMidi.h>

namespace {

using namespace std::chrono_literals;

constexpr char kServer[] = "tavorin-test-clock";
constexpr jack_nframes_t kRate = 48000;
constexpr std::uint8_t kClockByte = 0xF8;

struct SEvent {
    std::uint64_t nFrame = 0;
    std::vector<std::uint8_t> bytes;
};

// A JACK client that keeps what its MIDI input receives, each byte at its
// frame. Fixed room, so that the process callback never allocates.
class CReceiver {
public:
    static constexpr std::size_t kRoom = 1 << 16;

    CReceiver() : m_events(kRoom) {
        m_pClient = jack_client_open("tavorin-test-receiver", JackNoStartServer, nullptr);
        if (!m_pClient) return;
        m_pPort = jack_port_register(m_pClient, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
        jack_set_process_callback(m_pClient, &CReceiver::Process, this);
        jack_set_xrun_callback(m_pClient, &CReceiver::Xrun, this);
        jack_activate(m_pClient);
    }
    ~CReceiver() {
        if (m_pClient) jack_client_close(m_pClient);
    }
    bool IsOpen() const { return m_pClient && m_pPort; }
    std::string PortName() const { return jack_port_name(m_pPort); }
    // Whether the server lost a cycle between the frames `from` and `to`: a
    // server without real time, on a busy machine, may, and the events of a
    // lost cycle never arrive.
    bool LostBetween(std::uint64_t from, std::uint64_t to) const {
        const std::size_t count = std::min(m_nXruns.load(), m_xruns.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (m_xruns[i] + kCycle >= from && m_xruns[i] <= to + kCycle) return true;
        }
        return false;
    }
    std::vector<SEvent> Events() const {
        const std::size_t count = m_nCount.load();
        return {m_events.begin(), m_events.begin() + static_cast<std::ptrdiff_t>(count)};
    }

    static constexpr std::uint64_t kCycle = 256;

private:
    static int Xrun(void* self) {
        auto& r = *static_cast<CReceiver*>(self);
        const std::size_t at = r.m_nXruns.fetch_add(1);
        if (at < r.m_xruns.size()) r.m_xruns[at] = jack_frame_time(r.m_pClient);
        return 0;
    }
    static int Process(jack_nframes_t frames, void* self) {
        auto& r = *static_cast<CReceiver*>(self);
        void* buffer = jack_port_get_buffer(r.m_pPort, frames);
        const jack_nframes_t start = jack_last_frame_time(r.m_pClient);
        const std::uint32_t events = jack_midi_get_event_count(buffer);
        for (std::uint32_t i = 0; i < events; ++i) {
            jack_midi_event_t event{};
            if (jack_midi_event_get(&event, buffer, i) != 0) continue;
            const std::size_t at = r.m_nCount.load();
            if (at >= kRoom) return 0;
            SEvent& kept = r.m_events[at];
            kept.nFrame = std::uint64_t{start} + event.time;
            kept.bytes.assign(event.buffer, event.buffer + event.size);
            r.m_nCount.store(at + 1);
        }
        return 0;
    }

    jack_client_t* m_pClient = nullptr;
    jack_port_t* m_pPort = nullptr;
    std::vector<SEvent> m_events;
    std::atomic<std::size_t> m_nCount{0};
    std::array<std::uint64_t, 64> m_xruns{};
    std::atomic<std::size_t> m_nXruns{0};
};

struct SStallCase {
    const char* what;
    double dNext;
    double dNow;
    double dSent;
};

TEST(MidiClockGrid, AfterAStallTheLastPulseDueGoesOutLateAndTheGridHolds) {
    constexpr double kPeriod = 10.0;
    const SStallCase cases[] = {
        {"on time", 40.0, 35.0, 40.0},
        {"due now", 40.0, 40.0, 40.0},
        {"one pulse late", 30.0, 35.0, 30.0},
        {"three pulses late: the last of them", 10.0, 35.0, 30.0},
        {"late to the instant of a later one", 10.0, 40.0, 40.0},
    };
    for (const SStallCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(NextPulseFrom(c.dNext, kPeriod, c.dNow), c.dSent);
    }
}

class MidiClockJack : public testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("JACK_DEFAULT_SERVER", kServer, 1);
        setenv("JACK_NO_START_SERVER", "1", 1);
        s_server = fork();
        if (s_server == 0) {
            execlp("jackd", "jackd", "--no-realtime", "-n", kServer, "-d", "dummy", "-r", "48000", "-p", "256",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        jack_set_error_function([](const char*) {});
        for (int i = 0; i < 100 && !s_bUp; ++i) {
            if (jack_client_t* probe = jack_client_open("tavorin-test-probe", JackNoStartServer, nullptr)) {
                jack_client_close(probe);
                s_bUp = true;
            } else {
                std::this_thread::sleep_for(100ms);
            }
        }
    }
    static void TearDownTestSuite() {
        if (s_server > 0) {
            kill(s_server, SIGTERM);
            waitpid(s_server, nullptr, 0);
        }
    }
    void SetUp() override {
        if (!s_bUp) GTEST_SKIP() << "jackd with its dummy driver does not start here";
        ASSERT_TRUE(m_receiver.IsOpen());
    }

    static pid_t s_server;
    static bool s_bUp;
    CReceiver m_receiver;
};
pid_t MidiClockJack::s_server = -1;
bool MidiClockJack::s_bUp = false;

std::vector<const SEvent*> Pulses(const std::vector<SEvent>& events) {
    std::vector<const SEvent*> pulses;
    for (const SEvent& e : events) {
        if (e.bytes == std::vector<std::uint8_t>{kClockByte}) pulses.push_back(&e);
    }
    return pulses;
}

// The frames between pulses at `bpm`.
double PulseFrames(double bpm) { return kRate * 60.0 / (bpm * CMidiClock::kPulsesPerQuarter); }

TEST_F(MidiClockJack, PulsesOnTheGridAndChangesTempoAtTheNextPulse) {
    std::string failure;
    std::unique_ptr<CMidiClock> clock = OpenMidiClock(m_receiver.PortName(), 120.0, failure);
    ASSERT_NE(clock, nullptr) << failure;
    std::this_thread::sleep_for(1s);
    clock->SetTempo(187.5);
    std::this_thread::sleep_for(1s);
    clock.reset();
    const std::vector<SEvent> events = m_receiver.Events();
    const std::vector<const SEvent*> pulses = Pulses(events);
    ASSERT_GT(pulses.size(), 60U);
    // Each interval is one tempo's to the frame, rounded down from the
    // exact grid: the change falls between two pulses, with no interval of
    // neither tempo, no burst and no gap.
    std::size_t changedAt = 0;
    std::size_t lost = 0;
    for (std::size_t i = 1; i < pulses.size(); ++i) {
        if (m_receiver.LostBetween(pulses[i - 1]->nFrame, pulses[i]->nFrame)) {
            ++lost;
            continue;
        }
        const auto interval = static_cast<double>(pulses[i]->nFrame - pulses[i - 1]->nFrame);
        const double expected = changedAt == 0 ? PulseFrames(120.0) : PulseFrames(187.5);
        if (changedAt == 0 && std::abs(interval - PulseFrames(187.5)) <= 1.0) {
            changedAt = i;
            continue;
        }
        EXPECT_LE(std::abs(interval - expected), 1.0) << "pulse " << i;
    }
    EXPECT_GT(changedAt, 30U) << "the tempo changed, once, after a second";
    EXPECT_LT(lost, pulses.size() / 10) << "the server lost too many cycles for the grid to be seen";
    // Against the exact grid from the first pulse: within a frame throughout
    // (a lost cycle moves the grid on, as it should).
    double ideal = static_cast<double>(pulses[0]->nFrame);
    for (std::size_t i = 1; i < pulses.size(); ++i) {
        ideal += i <= changedAt ? PulseFrames(120.0) : PulseFrames(187.5);
        // The change's own pulse starts the new grid.
        if (i == changedAt || m_receiver.LostBetween(pulses[i - 1]->nFrame, pulses[i]->nFrame)) {
            ideal = static_cast<double>(pulses[i]->nFrame);
        }
        EXPECT_LT(std::abs(static_cast<double>(pulses[i]->nFrame) - ideal), 1.0) << "pulse " << i;
    }
}

TEST_F(MidiClockJack, StartStopSongPositionAndContinueComeBeforeTheNextPulse) {
    std::string failure;
    std::unique_ptr<CMidiClock> clock = OpenMidiClock(m_receiver.PortName(), 200.0, failure);
    ASSERT_NE(clock, nullptr) << failure;
    clock->Start();
    std::this_thread::sleep_for(300ms);
    clock->Stop();
    clock->SetSongPosition(0x1234);
    std::this_thread::sleep_for(300ms);
    clock->Continue();
    std::this_thread::sleep_for(300ms);
    clock->Start();
    clock->SetSongPosition(16);  // while running: a receiver would not take it
    std::this_thread::sleep_for(300ms);
    clock.reset();
    std::vector<std::vector<std::uint8_t>> commands;
    const std::vector<SEvent> events = m_receiver.Events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].bytes == std::vector<std::uint8_t>{kClockByte}) continue;
        commands.push_back(events[i].bytes);
        std::size_t next = i + 1;
        while (next < events.size() && events[next].bytes != std::vector<std::uint8_t>{kClockByte}) ++next;
        ASSERT_LT(next, events.size()) << "a pulse follows each command";
        EXPECT_EQ(events[next].nFrame, events[i].nFrame) << "at the same frame";
    }
    const std::vector<std::vector<std::uint8_t>> want = {{0xFA}, {0xFC}, {0xF2, 0x34, 0x24}, {0xFB}, {0xFA}};
    EXPECT_EQ(commands, want);
    // The pulses go on throughout, stopped or not.
    const std::vector<const SEvent*> pulses = Pulses(events);
    for (std::size_t i = 1; i < pulses.size(); ++i) {
        if (m_receiver.LostBetween(pulses[i - 1]->nFrame, pulses[i]->nFrame)) continue;
        EXPECT_LE(std::abs(static_cast<double>(pulses[i]->nFrame - pulses[i - 1]->nFrame) - PulseFrames(200.0)), 1.0);
    }
}

TEST_F(MidiClockJack, AnInputThatIsNotThereIsRefused) {
    std::string failure;
    EXPECT_EQ(OpenMidiClock("nobody:in", 120.0, failure), nullptr);
    EXPECT_NE(failure.find("nobody:in"), std::string::npos) << failure;
}

TEST_F(MidiClockJack, TheReceiverIsListedAmongTheInputs) {
    bool listed = false;
    for (const SMidiPort& port : ListMidiPorts())
        listed |= port.strApi == "jack" && port.strName == m_receiver.PortName();
    EXPECT_TRUE(listed);
}

// Through the sequencer a thread of the clock's own sends each pulse at its
// deadline; a receiver of the test's own stamps each as it arrives.
TEST(MidiClockAlsa, PulsesReachTheSequencerOnTheGrid) {
    struct stat seq {};
    if (stat("/dev/snd/seq", &seq) != 0) GTEST_SKIP() << "this machine has no ALSA sequencer (/dev/snd/seq)";
    RtMidiIn in(RtMidi::LINUX_ALSA, "tavorin-test-receiver");
    in.ignoreTypes(true, false, true);  // keep timing clock
    std::vector<std::chrono::steady_clock::time_point> arrivals;
    arrivals.reserve(1024);
    in.setCallback(
        [](double, std::vector<unsigned char>* message, void* kept) {
            if (message->size() == 1 && (*message)[0] == kClockByte) {
                static_cast<std::vector<std::chrono::steady_clock::time_point>*>(kept)->push_back(
                    std::chrono::steady_clock::now());
            }
        },
        &arrivals);
    in.openVirtualPort("in");
    std::string name;
    for (const SMidiPort& port : ListMidiPorts()) {
        if (port.strApi == "alsa" && port.strName.find("tavorin-test-receiver") != std::string::npos)
            name = port.strName;
    }
    ASSERT_FALSE(name.empty()) << "the receiver is not listed";
    std::string failure;
    std::unique_ptr<CMidiClock> clock = OpenMidiClock(name, 125.0, failure);  // a pulse every 20 ms
    ASSERT_NE(clock, nullptr) << failure;
    std::this_thread::sleep_for(3s);
    clock.reset();
    in.cancelCallback();
    ASSERT_GT(arrivals.size(), 100U);
    std::vector<double> errors;
    for (std::size_t i = 1; i < arrivals.size(); ++i) {
        const std::chrono::duration<double, std::milli> interval = arrivals[i] - arrivals[i - 1];
        errors.push_back(std::abs(interval.count() - 20.0));
    }
    std::sort(errors.begin(), errors.end());
    EXPECT_LE(errors[errors.size() * 99 / 100], 1.0) << "p99 of the intervals' error, in ms";
}

}  // namespace
