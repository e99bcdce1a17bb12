#pragma once

// Which readings of a tempo heard live a session takes: a tempo once it has
// held for a while, and again once it has settled on another; never one
// still settling, nor one that is no longer being heard. A session's tempo
// that followed every estimate would make its peers lurch.

#include <optional>

class CSteadyTempo {
public:
    // A tempo held this long is steady.
    static constexpr double kSteadySeconds = 1.0;

    // One reading: whether its tempo is heard now, the tempo, and how long it
    // has held it. The tempo to send, if any: a steady one whose shown
    // figure (to one decimal) differs from the one sent last.
    std::optional<double> Take(bool heard, double bpm, double steadySeconds);

    // The next steady tempo is sent whatever it is: a new session, or one
    // whose tempo another peer may have moved since.
    void Forget() { m_sent.reset(); }

private:
    std::optional<double> m_sent;
};
