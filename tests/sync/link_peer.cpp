// Another program in the session: a Link peer of its own, built on Link's
// headers alone, driven by a line on standard input and answering with one
// on standard output:
//   state          peers N bpm BPM
//   tempo BPM      proposes the tempo; ok
//   phase NS       phase PHASE bpm BPM: the phase within a bar of four beats
//                  at NS, nanoseconds of the steady clock
// It joins at start and leaves at the end of its input.

#include <ableton/Link.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr double kQuantum = 4.0;

std::chrono::microseconds LinkTime(const ableton::Link& link, std::int64_t steadyNanoseconds) {
    const std::chrono::microseconds linkNow = link.clock().micros();
    const std::chrono::nanoseconds ahead =
        std::chrono::nanoseconds(steadyNanoseconds) - std::chrono::steady_clock::now().time_since_epoch();
    return linkNow + std::chrono::duration_cast<std::chrono::microseconds>(ahead);
}

}  // namespace

int main() {
    ableton::Link link(120.0);
    link.enable(true);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        std::ostringstream answer;
        answer.precision(9);
        if (command == "state") {
            answer << "peers " << link.numPeers() << " bpm " << link.captureAppSessionState().tempo();
        } else if (command == "tempo") {
            double bpm = 0.0;
            words >> bpm;
            ableton::Link::SessionState session = link.captureAppSessionState();
            session.setTempo(bpm, link.clock().micros());
            link.commitAppSessionState(session);
            answer << "ok";
        } else if (command == "phase") {
            std::int64_t at = 0;
            words >> at;
            const ableton::Link::SessionState session = link.captureAppSessionState();
            answer << "phase " << session.phaseAtTime(LinkTime(link, at), kQuantum) << " bpm " << session.tempo();
        } else {
            answer << "unknown command " << command;
        }
        std::cout << answer.str() << std::endl;
    }
    link.enable(false);
    return 0;
}
