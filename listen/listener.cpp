/*
 * Runs one analysis thread that opens an input, drains its ring into the tempo engine and hands a
 * status to the caller's callback. Run turns on whether it holds a capture: without one it tries
 * to open the input, and a pause or a stall drops it so that a later pass opens it again. Other
 * threads steer it through two flags under m_mutex.
 */
#include "listener.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <utility>
#include <vector>

#include "audio_capture.h"

namespace {

// How often the analysis thread empties the ring: a small share of the ring.
constexpr auto kPoll = std::chrono::milliseconds(20);
constexpr std::size_t kChunk = 4096;

}  // namespace

// m_thread is the last member declared, so Run starts once the mutex, flags and status it uses
// exist.
CListener::CListener(std::string device, Notify notify)
    : m_strDevice(std::move(device)), m_notify(std::move(notify)), m_thread([this] { Run(); }) {}

CListener::~CListener() {
    {
        // Set under the lock, or the thread could test the flag, miss the notify and sleep on. The
        // join waits until the lock is released, since Run takes it to see the flag.
        const std::lock_guard lock(m_mutex);
        m_bStop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void CListener::SetPaused(bool paused) {
    {
        const std::lock_guard lock(m_mutex);
        m_bPaused = paused;
    }
    m_wake.notify_all();
}

// False when told to stop meanwhile.
bool CListener::Wait(double seconds) {
    // A change of pause wakes this too, but the predicate looks at m_bStop alone, so a pause
    // during a retry is seen only when the time is up.
    std::unique_lock lock(m_mutex);
    m_wake.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return m_bStop; });
    return !m_bStop;
}

void CListener::Send(bool newReading) {
    // Called with m_mutex free, so the callback may call SetPaused.
    m_status.bNewReading = newReading;
    m_notify(m_status);
}

void CListener::Run() {
    const auto started = std::chrono::steady_clock::now();
    auto clock = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
    std::unique_ptr<CAudioCapture> capture;
    std::unique_ptr<CLiveTempo> engine;
    std::vector<float> chunk(kChunk);
    bool everOpened = false;
    for (;;) {
        bool paused = false;
        {
            const std::lock_guard lock(m_mutex);
            if (m_bStop) return;
            paused = m_bPaused;
        }
        m_status.dWallSeconds = clock();
        if (paused) {
            if (capture || m_status.capture != ECaptureState::kPaused) {
                capture.reset();
                if (engine) engine->Restart();
                m_status.capture = ECaptureState::kPaused;
                m_status.strProblem.clear();
                Send(false);
            }
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_bStop || !m_bPaused; });
            continue;
        }
        if (!capture) {
            std::string error;
            capture = CAudioCapture::Open(m_strDevice, error);
            if (!capture) {
                const ECaptureState state = everOpened ? ECaptureState::kLost : ECaptureState::kUnavailable;
                // A failure that repeats at each retry is sent once; another state or text is sent
                // again.
                if (m_status.capture != state || m_status.strProblem != error) {
                    m_status.capture = state;
                    m_status.strProblem = error;
                    Send(false);
                }
                if (!Wait(kRetrySeconds)) return;
                continue;
            }
            everOpened = true;
            if (!engine || engine->GetSampleRate() != capture->GetSampleRate()) {
                // A rate of its own: the tempo found before is kept by no engine.
                engine = std::make_unique<CLiveTempo>(capture->GetSampleRate(), [this](const SLiveReading& reading) {
                    m_status.reading = reading;
                    Send(true);
                });
            } else {
                engine->Restart();
            }
            m_status.capture = ECaptureState::kCapturing;
            m_status.strDevice = capture->GetDeviceName();
            m_status.strProblem.clear();
            m_status.dCallbackBudgetSeconds =
                static_cast<double>(capture->GetBufferFrames()) / static_cast<double>(capture->GetSampleRate());
            Send(false);
        }
        // Checked at every chunk: a stream whose server is gone may fill
        // the ring faster than it is emptied.
        bool delivering = true;
        // n starts as a full chunk to let the first pass in, and a short read ends the loop: 10000
        // samples waiting are read as 4096, 4096 and 1808.
        for (std::size_t n = chunk.size(); n == chunk.size() && (delivering = capture->IsDelivering(kStallSeconds));) {
            n = capture->Read(chunk.data(), chunk.size());
            m_status.dWallSeconds = clock();
            // Each capture counts from zero: the maximum spans reopened inputs, while the dropped
            // count is the present capture's.
            m_status.dWorstCallbackSeconds = std::max(m_status.dWorstCallbackSeconds, capture->GetWorstCallbackSeconds());
            m_status.nDroppedSamples = capture->GetDroppedSamples();
            engine->Push(chunk.data(), n);
        }
        if (!delivering) {
            capture.reset();
            engine->Restart();
            m_status.capture = ECaptureState::kLost;
            m_status.strProblem = "the sound input stopped delivering";
            Send(false);
            // The first try to reopen comes at once; only a failed one waits.
            continue;
        }
        if (!Wait(std::chrono::duration<double>(kPoll).count())) return;
    }
}
