#pragma once

// Sound from an input of the system, through RtAudio: PulseAudio (which
// PipeWire also serves), JACK where a server runs, ALSA as the last resort.
// The audio thread's callback only mixes each frame down to mono and puts
// it into a lock-free single-producer, single-consumer ring; it allocates
// nothing, takes no lock and does no I/O. One thread reads the ring.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SInputDevice {
    std::string strApi;   // RtAudio's short name: "jack", "pulse", "alsa"
    std::string strName;  // as the system names it, e.g. "Monitor of Built-in Audio"
    bool bDefault = false;  // the system's default input on its API
};

// Every input of every API that has one, in the order RtAudio prefers
// APIs, each API's default input first. A sound server's monitor of an
// output ("what the computer is playing") is listed as an input of its own.
std::vector<SInputDevice> ListInputs();

class CAudioCapture {
public:
    // Starts capturing from the input named `device`, looked for in the
    // order ListInputs gives; empty: the default input of the first API
    // that has an input. Empty with `error` set when it cannot start.
    static std::unique_ptr<CAudioCapture> Open(const std::string& device, std::string& error);
    // Stops capture.
    ~CAudioCapture();
    CAudioCapture(const CAudioCapture&) = delete;
    CAudioCapture& operator=(const CAudioCapture&) = delete;

    const std::string& GetDeviceName() const { return m_strDevice; }
    int GetSampleRate() const { return m_nSampleRate; }
    // Frames the audio thread hands over per callback, and so its time budget.
    unsigned GetBufferFrames() const { return m_nBufferFrames; }

    // Mono samples captured since the last call, up to `max`; the one consumer's side.
    std::size_t Read(float* out, std::size_t max);

    // Whether the input still delivers: false once its API reported an
    // error, when no callback came for `stallSeconds`, or when it has
    // delivered well more sound than time has passed.
    bool IsDelivering(double stallSeconds) const;
    // The longest a callback took, in seconds.
    double GetWorstCallbackSeconds() const;
    // Samples the ring had no room for: the consumer fell behind.
    std::uint64_t GetDroppedSamples() const;

private:
    struct SShared;
    CAudioCapture();

    std::unique_ptr<SShared> m_pShared;
    std::string m_strDevice;
    int m_nSampleRate = 0;
    unsigned m_nBufferFrames = 0;
};
