#pragma once

// Listening to one input: capture on the audio API's thread, the tempo on
// a thread of this object's own, and what it finds handed to a callback.
// An input that stops delivering (unplugged, its server gone) is reported
// and opened again every second until it returns; what is heard then is
// estimated afresh, the tempo found before kept with its age.
//
//   audio thread --ring--> analysis thread (CLiveTempo) --Notify--> caller

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "live_tempo.h"

enum class ECaptureState {
    kOpening,      // the input has not delivered yet
    kCapturing,
    kUnavailable,  // it could not be opened; tried again every second
    kLost,         // it stopped delivering; tried again every second
    kPaused,
};

struct SListenStatus {
    ECaptureState capture = ECaptureState::kOpening;
    std::string strDevice;   // the input heard, as the system names it
    std::string strProblem;  // why it is unavailable or lost
    SLiveReading reading;    // the latest
    bool bNewReading = false;  // this status was sent for a new reading, not a change of capture
    double dWallSeconds = 0.0;  // since listening started
    // The audio thread's longest callback, and the time each callback may take.
    double dWorstCallbackSeconds = 0.0;
    double dCallbackBudgetSeconds = 0.0;
    std::uint64_t nDroppedSamples = 0;
};

class CListener {
public:
    // Called on the analysis thread, for each reading and each change of capture.
    using Notify = std::function<void(const SListenStatus&)>;

    // Starts listening to `device` (empty: the system's default input).
    CListener(std::string device, Notify notify);
    // Stops capture and the analysis; no Notify runs after it returns.
    ~CListener();
    CListener(const CListener&) = delete;
    CListener& operator=(const CListener&) = delete;

    // Paused, the input is closed; resumed, it is opened again.
    void SetPaused(bool paused);

    // An input that delivers nothing for this long is lost: more than the
    // pause of over a second PulseAudio makes after a monitor's first fragment.
    static constexpr double kStallSeconds = 2.5;
    // Between tries to open an input that is unavailable or lost.
    static constexpr double kRetrySeconds = 1.0;

private:
    void Run();
    bool Wait(double seconds);
    void Send(bool newReading);

    std::string m_strDevice;
    Notify m_notify;
    std::mutex m_mutex;  // guards m_bStop and m_bPaused
    std::condition_variable m_wake;
    bool m_bStop = false;
    bool m_bPaused = false;
    SListenStatus m_status;  // the analysis thread's
    std::thread m_thread;
};
