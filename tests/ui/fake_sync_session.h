#pragma once

// A session of the test's own in place of Link: it records what the windows
// ask of it and answers with the state the test sets.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "link_module.h"
#include "midi_module.h"
#include "sync_session.h"

struct SSessionLog {
    int nMade = 0;
    std::vector<bool> vecJoins;
    std::vector<double> vecTempi;
    std::vector<CSyncSession::Clock::time_point> vecBeats;
    SSessionState state;     // what State answers, joined or not as last asked
    std::string strRefusal;  // not empty: no session is made, for this reason
};

class CFakeSession : public CSyncSession {
public:
    explicit CFakeSession(SSessionLog& log) : m_log(log) {}
    void SetJoined(bool joined) override {
        m_log.vecJoins.push_back(joined);
        m_log.state.bJoined = joined;
    }
    SSessionState State(Clock::time_point) const override { return m_log.state; }
    void ProposeTempo(double bpm) override {
        m_log.vecTempi.push_back(bpm);
        m_log.state.dBpm = bpm;
    }
    void SetBeatAt(Clock::time_point at) override { m_log.vecBeats.push_back(at); }

private:
    SSessionLog& m_log;
};

inline SyncSessionMaker FakeSessions(SSessionLog& log) {
    return [&log](double bpm, std::string& failure) -> std::unique_ptr<CSyncSession> {
        ++log.nMade;
        if (!log.strRefusal.empty()) {
            failure = log.strRefusal;
            return nullptr;
        }
        log.state.dBpm = bpm;
        return std::make_unique<CFakeSession>(log);
    };
}

// MIDI outputs of the test's own: the ports it lists, and what the clocks
// opened on them were asked.
struct SMidiLog {
    std::vector<SMidiPort> vecPorts;
    std::vector<std::string> vecOpened;  // the port of each clock opened
    int nClosed = 0;
    std::vector<std::string> vecCommands;  // "start", "stop", "continue", or "tempo BPM"
};

class CFakeClock : public CMidiClock {
public:
    explicit CFakeClock(SMidiLog& log) : m_log(log) {}
    ~CFakeClock() override { ++m_log.nClosed; }
    void SetTempo(double bpm) override { m_log.vecCommands.push_back("tempo " + std::to_string(bpm)); }
    void Start() override { m_log.vecCommands.push_back("start"); }
    void Stop() override { m_log.vecCommands.push_back("stop"); }
    void Continue() override { m_log.vecCommands.push_back("continue"); }
    void SetSongPosition(std::uint16_t) override { m_log.vecCommands.push_back("position"); }
    bool IsRealTime() const override { return true; }

private:
    SMidiLog& m_log;
};

class CFakeOutputs : public CMidiOutputs {
public:
    explicit CFakeOutputs(SMidiLog& log) : m_log(log) {}
    std::vector<SMidiPort> Ports() override { return m_log.vecPorts; }
    std::unique_ptr<CMidiClock> Open(const std::string& port, double bpm, std::string&) override {
        m_log.vecOpened.push_back(port);
        m_log.vecCommands.push_back("tempo " + std::to_string(bpm));
        return std::make_unique<CFakeClock>(m_log);
    }

private:
    SMidiLog& m_log;
};

inline MidiOutputsMaker FakeMidiOutputs(SMidiLog& log) {
    return [&log](std::string&) -> std::unique_ptr<CMidiOutputs> { return std::make_unique<CFakeOutputs>(log); };
}

// A build without the MIDI module, as the window sees it.
inline MidiOutputsMaker NoMidiOutputs() {
    return [](std::string& failure) -> std::unique_ptr<CMidiOutputs> {
        failure = "libtavorin_midi.so: cannot open shared object file";
        return nullptr;
    };
}
