// Which live readings a session takes: one sequence of readings as a tempo
// settles, holds, is refined, changes and is lost, each with what is sent.

#include <gtest/gtest.h>

#include <optional>

#include "steady_tempo.h"

namespace {

struct SReadingCase {
    const char* what;
    bool bHeard;
    double dBpm;
    double dSteadySeconds;
    std::optional<double> sent;
};

TEST(SteadyTempo, SendsATempoOnceSteadyAndAgainOnlyWhenItSettlesOnAnother) {
    const SReadingCase cases[] = {
        {"nothing settled yet", false, 0.0, 0.0, std::nullopt},
        {"just settled", true, 128.04, 0.0, std::nullopt},
        {"not yet steady", true, 128.04, 0.5, std::nullopt},
        {"steady", true, 128.04, 1.0, 128.04},
        {"held", true, 128.04, 3.0, std::nullopt},
        {"refined within its figure", true, 128.01, 3.5, std::nullopt},
        {"refined to another figure", true, 127.93, 4.0, 127.93},
        {"no longer heard", false, 127.93, 4.5, std::nullopt},
        {"a new tempo settling", true, 140.0, 0.0, std::nullopt},
        {"a new tempo not yet steady", true, 140.0, 0.5, std::nullopt},
        {"a new tempo, steady", true, 140.0, 1.5, 140.0},
        {"back to the first, not yet steady", true, 127.93, 0.5, std::nullopt},
        {"back to the first, steady", true, 127.93, 1.0, 127.93},
    };
    CSteadyTempo steady;
    for (const SReadingCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(steady.Take(c.bHeard, c.dBpm, c.dSteadySeconds), c.sent);
    }
    // A tempo already sent is sent again to a session that may have moved since.
    steady.Forget();
    EXPECT_EQ(steady.Take(true, 127.93, 9.0), 127.93);
}

}  // namespace
