// How soon a tempo given to Tavorin's Link session reaches a peer, the
// other way round, and how far the peer's beat falls from one Tavorin set,
// in a network of the bench's own over loopback (the tests' private
// network). The peer is a Link instance of this process, on Link's headers
// alone, polled every 100 us.
//
//   link_latency [ROUNDS]   (default 200)

#include <ableton/Link.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "link_session.h"
#include "private_network.h"

namespace {

using Clock = CSyncSession::Clock;
using namespace std::chrono_literals;

std::chrono::microseconds PeerTime(const ableton::Link& peer, Clock::time_point at) {
    return peer.clock().micros() + std::chrono::duration_cast<std::chrono::microseconds>(at - Clock::now());
}

// Milliseconds until `seen` holds, polled every 100 us; none after a second.
std::optional<double> Until(const std::function<bool()>& seen) {
    const Clock::time_point start = Clock::now();
    while (!seen()) {
        if (Clock::now() - start > 1s) return std::nullopt;
        std::this_thread::sleep_for(100us);
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Print(const char* what, std::vector<double> values, std::size_t missed) {
    std::sort(values.begin(), values.end());
    if (values.empty()) {
        std::printf("%-44s none seen\n", what);
        return;
    }
    auto at = [&](double f) { return values[static_cast<std::size_t>(f * static_cast<double>(values.size() - 1))]; };
    std::printf("%-44s median %7.3f  p99 %7.3f  worst %7.3f ms  (%zu of %zu, %zu not within 1 s)\n", what, at(0.5),
                at(0.99), values.back(), values.size(), values.size() + missed, missed);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
    if (const std::optional<std::string> failure = EnterPrivateNetwork()) {
        std::fprintf(stderr, "no network of the bench's own: %s\n", failure->c_str());
        return 77;
    }
    const std::unique_ptr<CSyncSession> session = MakeLinkSession(120.0);
    session->SetJoined(true);
    ableton::Link peer(120.0);
    peer.enable(true);
    if (!Until([&] { return session->State(Clock::now()).nPeers == 1 && peer.numPeers() == 1; })) {
        std::fprintf(stderr, "the peers never met\n");
        return 1;
    }
    std::vector<double> toPeer;
    std::vector<double> fromPeer;
    std::vector<double> beatSeen;
    std::vector<double> beatOff;
    std::size_t missedTo = 0;
    std::size_t missedFrom = 0;
    std::size_t missedBeat = 0;
    for (int i = 0; i < rounds; ++i) {
        const double bpm = 100.0 + (i % 50);
        session->ProposeTempo(bpm);
        if (auto ms = Until([&] { return std::abs(peer.captureAppSessionState().tempo() - bpm) < 1e-3; })) {
            toPeer.push_back(*ms);
        } else {
            ++missedTo;
        }
        const double theirs = bpm + 0.5;
        ableton::Link::SessionState state = peer.captureAppSessionState();
        state.setTempo(theirs, peer.clock().micros());
        peer.commitAppSessionState(state);
        if (auto ms = Until([&] { return std::abs(session->State(Clock::now()).dBpm - theirs) < 1e-3; })) {
            fromPeer.push_back(*ms);
        } else {
            ++missedFrom;
        }
        // A beat set at a moment just past, as a tap is: how soon the
        // peer's beat is within 5 ms of it, and how near once settled.
        const Clock::time_point tap = Clock::now() - 2ms;
        session->SetBeatAt(tap);
        auto off = [&] {
            const double phase = peer.captureAppSessionState().phaseAtTime(PeerTime(peer, tap), CSyncSession::kQuantum);
            return std::abs(phase - std::round(phase)) * 60.0 / theirs * 1000.0;
        };
        if (auto ms = Until([&] { return off() <= 5.0; })) {
            beatSeen.push_back(*ms);
            std::this_thread::sleep_for(200ms);
            beatOff.push_back(off());
        } else {
            ++missedBeat;
        }
    }
    Print("a tempo proposed, until the peer has it", toPeer, missedTo);
    Print("a tempo the peer proposed, until Tavorin has it", fromPeer, missedFrom);
    Print("a beat set, until the peer's is within 5 ms", beatSeen, missedBeat);
    Print("a beat set: the peer's beat off it, settled", beatOff, missedBeat);
    return 0;
}
