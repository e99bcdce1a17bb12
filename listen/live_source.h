#pragma once

// Where the listening window's sound comes from: the system's inputs, or in
// tests anything that sends statuses as the listener does.

#include <memory>
#include <string>
#include <vector>

#include "audio_capture.h"
#include "listener.h"

class CLiveSource {
public:
    virtual ~CLiveSource() = default;
    // The inputs there are now, the default first.
    virtual std::vector<SInputDevice> Inputs() = 0;
    // Starts hearing `device`, ending what was heard before; `notify` may
    // run on any thread until Stop returns.
    virtual void Start(const std::string& device, CListener::Notify notify) = 0;
    virtual void Stop() = 0;
    virtual void SetPaused(bool paused) = 0;
};

// The system's inputs through RtAudio, made by the capture module. The
// window loads that module only when it first listens: RtAudio brings the
// libraries of PulseAudio, JACK and ALSA, which a start need not load.
// The caller owns the source, and deletes it through CLiveSource.
inline constexpr char kMakeSystemSourceSymbol[] = "TavorinMakeSystemSource";
extern "C" {
using MakeSystemSourceFunction = CLiveSource* (*)();
}
