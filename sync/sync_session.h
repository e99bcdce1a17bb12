#pragma once

// A tempo and a beat shared with other programs, as a Link session shares
// them: every peer sees one tempo, and one phase within a bar of kQuantum
// beats. What the rest of the program knows of a session: no protocol's
// headers, so that the window may load the protocol's code only when it is
// first wanted.
//
// Calls come from any thread but a real-time one, one at a time; the
// protocol runs on threads of its own, and no call waits for the network.

#include <chrono>
#include <cstddef>

struct SSessionState {
    bool bJoined = false;
    std::size_t nPeers = 0;  // other programs in the session
    double dBpm = 0.0;
    double dBeat = 0.0;   // at the time asked; its magnitude is this program's own
    double dPhase = 0.0;  // within the bar, from 0 up to kQuantum: what every peer shares
};

class CSyncSession {
public:
    using Clock = std::chrono::steady_clock;
    // Beats in a bar, over which peers agree on the phase.
    static constexpr double kQuantum = 4.0;

    virtual ~CSyncSession() = default;

    // Joining finds the peers there are; alone, the session is this
    // program's, at the tempo it was made with or last proposed.
    virtual void SetJoined(bool joined) = 0;
    virtual SSessionState State(Clock::time_point at) const = 0;
    // The session's tempo from now on, for every peer.
    virtual void ProposeTempo(double bpm) = 0;
    // A beat of the session falls at `at`, the nearest to where one fell
    // before: every peer's phase moves with it.
    virtual void SetBeatAt(Clock::time_point at) = 0;
};
