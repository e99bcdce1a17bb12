#pragma once

// A session of the test's own in place of Link: it records what the windows
// ask of it and answers with the state the test sets.

#include <memory>
#include <string>
#include <vector>

#include "link_module.h"
#include "sync_session.h"

struct SSessionLog {
    int nMade = 0;
    std::vector<bool> vecJoins;
    std::vector<double> vecTempi;
    std::vector<CSyncSession::Clock::time_point> vecBeats;
    SSessionState state;       // what State answers, joined or not as last asked
    std::string strRefusal;    // not empty: no session is made, for this reason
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
