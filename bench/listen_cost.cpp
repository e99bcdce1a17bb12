// What listening costs, heard through a real sound server: the process's
// CPU time per second of audio on one core, and the audio thread's longest
// callback against the time a callback may take.
//   listen_cost SECONDS [DEVICE]
// bench/listen_cost.sh starts a private server and plays into it.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "listener.h"

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: listen_cost SECONDS [DEVICE]\n");
        return 2;
    }
    const double seconds = std::strtod(argv[1], nullptr);
    std::mutex mutex;
    SListenStatus last;
    int readings = 0;
    const double cpuBefore = CpuSeconds();
    {
        CListener listener(argc > 2 ? argv[2] : "", [&](const SListenStatus& status) {
            const std::lock_guard lock(mutex);
            last = status;
            readings += status.bNewReading ? 1 : 0;
        });
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
    const double cpu = CpuSeconds() - cpuBefore;
    const double audio = last.reading.dTime;
    std::printf("input %s, %d readings over %.1f s of audio\n", last.strDevice.c_str(), readings, audio);
    std::printf("CPU: %.2f s for %.1f s of audio: %.2f %% of one core\n", cpu, audio, audio > 0 ? 100.0 * cpu / audio : 0.0);
    std::printf("worst callback: %.1f us of a %.1f ms budget (%.3f %%); samples dropped: %llu\n",
                last.dWorstCallbackSeconds * 1e6, last.dCallbackBudgetSeconds * 1e3,
                last.dCallbackBudgetSeconds > 0 ? 100.0 * last.dWorstCallbackSeconds / last.dCallbackBudgetSeconds : 0.0,
                static_cast<unsigned long long>(last.nDroppedSamples));
    std::printf("last tempo shown: %.1f BPM\n", last.reading.dBpm);
    return 0;
}
