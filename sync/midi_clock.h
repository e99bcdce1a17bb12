#pragma once

// MIDI beat clock out: 24 pulses a quarter note, without a pause, at the
// tempo given; a new tempo takes effect at the next pulse, so that the
// receiver sees neither a burst nor a gap. Start, Stop and Continue move
// the transport, and Song Position Pointer, while stopped, where Continue
// takes it up; each goes out just before the next pulse.
//
// Two outputs: a JACK MIDI port, whose pulses are written in JACK's process
// callback at the frame they fall on; and an ALSA sequencer port through
// RtMidi, whose pulses a thread of the clock's own (real-time where the
// system allows it) sends, sleeping to each pulse's absolute deadline.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SMidiPort {
    std::string strApi;   // "jack" or "alsa"
    std::string strName;  // as the system names it
};

class CMidiClock {
public:
    static constexpr int kPulsesPerQuarter = 24;
    // A song position counts sixteenth notes, in 14 bits.
    static constexpr int kPulsesPerSixteenth = kPulsesPerQuarter / 4;
    static constexpr std::uint16_t kLastSongPosition = 0x3FFF;

    virtual ~CMidiClock() = default;
    virtual void SetTempo(double bpm) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Continue() = 0;
    virtual void SetSongPosition(std::uint16_t sixteenths) = 0;
    // Whether the pulses come from a real-time thread or callback.
    virtual bool IsRealTime() const = 0;
};

// Where the next pulse falls on a grid of `period` whose next pulse was due
// at `next`, for a sender that can send nothing before `now`: on time when
// not late; else the last pulse due by `now`, sent late, the ones before it
// dropped rather than sent in a burst, and the grid held. Any one unit.
double NextPulseFrom(double next, double period, double now);

// The MIDI inputs of other programs and devices there are now, that clock
// can be sent to: JACK's while a JACK server runs, then the ALSA sequencer's.
std::vector<SMidiPort> ListMidiPorts();

// Clock at `bpm` to the input `port` is named (empty: a port of Tavorin's
// own, unconnected, on JACK where a server runs, else on the ALSA
// sequencer), pulsing at once; null, and why in `failure`, where it cannot.
std::unique_ptr<CMidiClock> OpenMidiClock(const std::string& port, double bpm, std::string& failure);
