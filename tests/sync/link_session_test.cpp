// A Link session as the program holds one: alone, then among peers over the
// real protocol, in the test's own network (sync_test_main.cpp).

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "link_session.h"
#include "peer_process.h"
#include "sync_test_network.h"

namespace {

using namespace std::chrono_literals;
using Clock = CSyncSession::Clock;

// Long enough for any loaded machine; the protocol takes a fraction of it.
constexpr auto kPatience = 10000ms;

// Link sends a tempo as whole microseconds a beat.
constexpr double kBpmSent = 1e-3;

// How far, in seconds at `bpm`, a phase lies from its nearest whole beat.
double OffBeatSeconds(double phase, double bpm) { return std::abs(phase - std::round(phase)) * 60.0 / bpm; }

TEST(LinkSessionAlone, TakesTheTempoProposedAndTheBeatSetWithoutJoining) {
    const std::unique_ptr<CSyncSession> session = MakeLinkSession(120.0);
    const Clock::time_point now = Clock::now();
    SSessionState state = session->State(now);
    EXPECT_FALSE(state.bJoined);
    EXPECT_EQ(state.nPeers, 0U);
    EXPECT_DOUBLE_EQ(state.dBpm, 120.0);

    session->ProposeTempo(133.5);
    EXPECT_DOUBLE_EQ(session->State(now).dBpm, 133.5);

    // Beats a quarter and three quarters of the way through one: the nearest
    // whole beat moves to the time given, forward and back.
    for (const double fraction : {0.25, 0.75}) {
        SCOPED_TRACE(fraction);
        const double before = session->State(now).dBeat;
        const Clock::time_point at = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                               (std::ceil(before) - before + fraction) * 60.0 / 133.5));
        const double expected = std::round(session->State(at).dBeat);
        session->SetBeatAt(at);
        state = session->State(at);
        EXPECT_NEAR(state.dBeat, expected, 1e-3);
        EXPECT_LT(OffBeatSeconds(state.dPhase, 133.5), 0.001);
        EXPECT_GE(state.dPhase, 0.0);
        EXPECT_LT(state.dPhase, CSyncSession::kQuantum);
    }
}

class LinkSessionPeers : public testing::Test {
protected:
    void SetUp() override {
        if (PrivateNetworkProblem()) GTEST_SKIP() << "no network of the test's own: " << *PrivateNetworkProblem();
    }
};

TEST_F(LinkSessionPeers, ShareTheTempoEitherWayAndTheBeatSet) {
    const std::unique_ptr<CSyncSession> session = MakeLinkSession(120.0);
    session->SetJoined(true);
    CPeerProcess peer;
    ASSERT_TRUE(WaitFor([&] { return session->State(Clock::now()).nPeers == 1 && peer.View().nPeers == 1; }, kPatience))
        << "the peers never found each other";
    EXPECT_TRUE(session->State(Clock::now()).bJoined);

    session->ProposeTempo(128.0);
    EXPECT_TRUE(WaitFor([&] { return std::abs(peer.View().dBpm - 128.0) <= kBpmSent; }, kPatience)) << peer.View().dBpm;
    peer.ProposeTempo(133.5);
    EXPECT_TRUE(WaitFor([&] { return std::abs(session->State(Clock::now()).dBpm - 133.5) <= kBpmSent; }, kPatience))
        << session->State(Clock::now()).dBpm;

    // A beat set among peers is forced on them, not waited for at their phase.
    const Clock::time_point tap = Clock::now() + 40ms;
    session->SetBeatAt(tap);
    EXPECT_LT(OffBeatSeconds(session->State(tap).dPhase, 133.5), 0.001);
    EXPECT_TRUE(WaitFor([&] { return OffBeatSeconds(peer.PhaseAt(tap), 133.5) <= 0.005; }, kPatience))
        << "the peer's phase at the beat set is " << peer.PhaseAt(tap);

    session->SetJoined(false);
    EXPECT_TRUE(WaitFor([&] { return peer.View().nPeers == 0; }, kPatience)) << "the peer still sees the session";
    const SSessionState left = session->State(Clock::now());
    EXPECT_FALSE(left.bJoined);
    EXPECT_EQ(left.nPeers, 0U);
    EXPECT_NEAR(left.dBpm, 133.5, kBpmSent);
}

}  // namespace
