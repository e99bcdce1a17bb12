#include "link_session.h"

#include <ableton/Link.hpp>

#include <chrono>
#include <cmath>

namespace {

class CLinkSession final : public CSyncSession {
public:
    explicit CLinkSession(double bpm) : m_link(bpm) {}
    // Leaving before Link's threads end, so that the peers hear it go.
    ~CLinkSession() override { m_link.enable(false); }
    CLinkSession(const CLinkSession&) = delete;
    CLinkSession& operator=(const CLinkSession&) = delete;

    void SetJoined(bool joined) override { m_link.enable(joined); }

    SSessionState State(Clock::time_point at) const override {
        const ableton::Link::SessionState session = m_link.captureAppSessionState();
        const std::chrono::microseconds time = LinkTime(at);
        SSessionState state;
        state.bJoined = m_link.isEnabled();
        state.nPeers = m_link.numPeers();
        state.dBpm = session.tempo();
        state.dBeat = session.beatAtTime(time, kQuantum);
        state.dPhase = session.phaseAtTime(time, kQuantum);
        return state;
    }

    void ProposeTempo(double bpm) override {
        ableton::Link::SessionState session = m_link.captureAppSessionState();
        session.setTempo(bpm, m_link.clock().micros());
        m_link.commitAppSessionState(session);
    }

    void SetBeatAt(Clock::time_point at) override {
        ableton::Link::SessionState session = m_link.captureAppSessionState();
        const std::chrono::microseconds time = LinkTime(at);
        // Forced rather than requested: a request waits, among peers, for
        // the session's own phase, which is what the beat given replaces.
        session.forceBeatAtTime(std::round(session.beatAtTime(time, kQuantum)), time, kQuantum);
        m_link.commitAppSessionState(session);
    }

private:
    // Link keeps time on a clock of its own (on Linux the monotonic clock
    // that no adjustment slews); the two are read together, and the times
    // asked of are near enough for them not to drift apart in between.
    std::chrono::microseconds LinkTime(Clock::time_point at) const {
        const std::chrono::microseconds linkNow = m_link.clock().micros();
        return linkNow + std::chrono::duration_cast<std::chrono::microseconds>(at - Clock::now());
    }

    ableton::Link m_link;
};

}  // namespace

std::unique_ptr<CSyncSession> MakeLinkSession(double bpm) { return std::make_unique<CLinkSession>(bpm); }
