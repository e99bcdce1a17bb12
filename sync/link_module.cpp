// The module the window loads Link from: its one exported name makes a session.

#include "link_maker.h"
#include "link_session.h"

extern "C" __attribute__((visibility("default"))) CSyncSession* TavorinMakeLinkSession(double bpm) {
    return MakeLinkSession(bpm).release();
}
