// The module the window sends MIDI clock through: its one exported name
// makes the outputs.

#include <memory>
#include <string>
#include <vector>

#include "midi_clock.h"
#include "midi_maker.h"

namespace {

class CSystemMidiOutputs final : public CMidiOutputs {
public:
    std::vector<SMidiPort> Ports() override { return ListMidiPorts(); }
    std::unique_ptr<CMidiClock> Open(const std::string& port, double bpm, std::string& failure) override {
        return OpenMidiClock(port, bpm, failure);
    }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) CMidiOutputs* TavorinMakeMidiOutputs() {
    return new CSystemMidiOutputs();
}
