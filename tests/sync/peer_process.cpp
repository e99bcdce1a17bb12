/*
 * Starts the test peer as a child process and talks to it in lines of text over two pipes, one
 * question out and one answer back. The constructor wires the pipes and starts the program; View,
 * ProposeTempo and PhaseAt put their questions through Ask, which blocks until the answer's line
 * ends. The destructor ends the conversation and collects the child.
 */
#include "peer_process.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <thread>

CPeerProcess::CPeerProcess() {
    std::array<int, 2> toPeer{};
    std::array<int, 2> fromPeer{};
    // The dup2 copies lose the close-on-exec flag, so the peer keeps just its stdin and stdout.
    // Were it to inherit the write end of its own input, it would never read end of file there.
    if (pipe2(toPeer.data(), O_CLOEXEC) != 0 || pipe2(fromPeer.data(), O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe for the test peer";
        return;
    }
    m_pid = fork();
    if (m_pid == 0) {
        dup2(toPeer[0], STDIN_FILENO);
        dup2(fromPeer[1], STDOUT_FILENO);
        execl(TAVORIN_LINK_PEER, TAVORIN_LINK_PEER, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toPeer[0]);
    close(fromPeer[1]);
    m_pInput = fdopen(toPeer[1], "w");
    m_pOutput = fdopen(fromPeer[0], "r");
    if (m_pid < 0) ADD_FAILURE() << "the test peer cannot start";
}

CPeerProcess::~CPeerProcess() {
    // Closed before the wait: the peer leaves at the end of its input, so waiting first would
    // hang.
    if (m_pInput) std::fclose(m_pInput);
    if (m_pOutput) std::fclose(m_pOutput);
    if (m_pid > 0) {
        int status = 0;
        waitpid(m_pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the test peer ended with " << status;
    }
}

std::string CPeerProcess::Ask(const std::string& line) {
    std::fputs((line + "\n").c_str(), m_pInput);
    std::fflush(m_pInput);
    std::string answer;
    for (int c = std::fgetc(m_pOutput); c != EOF && c != '\n'; c = std::fgetc(m_pOutput))
        answer += static_cast<char>(c);
    return answer;
}

SPeerView CPeerProcess::View() {
    std::istringstream words(Ask("state"));
    std::string peers;
    std::string bpm;
    SPeerView view;
    words >> peers >> view.nPeers >> bpm >> view.dBpm;
    EXPECT_EQ(peers + bpm, "peersbpm") << words.str();
    return view;
}

void CPeerProcess::ProposeTempo(double bpm) {
    std::ostringstream line;
    // Nine significant digits, since the default six would send 123.4567 as 123.457.
    line.precision(9);
    line << "tempo " << bpm;
    EXPECT_EQ(Ask(line.str()), "ok");
}

double CPeerProcess::PhaseAt(std::chrono::steady_clock::time_point at) {
    const std::int64_t nanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
    std::istringstream words(Ask("phase " + std::to_string(nanoseconds)));
    std::string phase;
    double value = -1.0;
    words >> phase >> value;
    EXPECT_EQ(phase, "phase") << words.str();
    return value;
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // Asked before the clock is read, so a condition that already holds passes even with a limit
    // of zero.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
