#pragma once

// The window loads MIDI's libraries (RtMidi, JACK's, ALSA's) through a
// module of its own, whose one exported name is this maker: they stay out
// of a start that sends no clock. The caller owns what it makes, and
// deletes it through CMidiOutputs.

#include <memory>
#include <string>
#include <vector>

#include "midi_clock.h"

class CMidiOutputs {
public:
    virtual ~CMidiOutputs() = default;
    // As ListMidiPorts and OpenMidiClock.
    virtual std::vector<SMidiPort> Ports() = 0;
    virtual std::unique_ptr<CMidiClock> Open(const std::string& port, double bpm, std::string& failure) = 0;
};

inline constexpr char kMakeMidiOutputsSymbol[] = "TavorinMakeMidiOutputs";
extern "C" {
using MakeMidiOutputsFunction = CMidiOutputs* (*)();
}
