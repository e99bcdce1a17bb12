#pragma once

// The test peer (link_peer.cpp) as a process of its own, asked over pipes.

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

struct SPeerView {
    std::size_t nPeers = 0;
    double dBpm = 0.0;
};

class CPeerProcess {
public:
    // Starts the peer, which joins at once; fails the test where it cannot.
    CPeerProcess();
    // Ends its input, so that it leaves the session, and waits for it.
    ~CPeerProcess();
    CPeerProcess(const CPeerProcess&) = delete;
    CPeerProcess& operator=(const CPeerProcess&) = delete;

    SPeerView View();
    void ProposeTempo(double bpm);
    // The session's phase within a bar of four beats at `at`, as the peer sees it.
    double PhaseAt(std::chrono::steady_clock::time_point at);

private:
    std::string Ask(const std::string& line);

    pid_t m_pid = -1;
    std::FILE* m_pInput = nullptr;
    std::FILE* m_pOutput = nullptr;
};

// Asks `condition` every 10 ms until it holds, for `limit` at most; whether it held.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit);
