#pragma once

// MIDI outputs for the Sync window, through the MIDI module, loaded on the
// first call and kept for the rest of the run (see program_module.h).

#include <functional>
#include <memory>
#include <string>

#include "midi_maker.h"

// The outputs; or none, and `failure` says why.
using MidiOutputsMaker = std::function<std::unique_ptr<CMidiOutputs>(std::string& failure)>;
std::unique_ptr<CMidiOutputs> MakeModuleMidiOutputs(std::string& failure);
