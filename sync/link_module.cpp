// The module the window loads Link from: its one exported name makes a session.

#include "link_maker.h"
#include "link_session.h"

#ifdef _WIN32
#define TAVORIN_MODULE_EXPORT __declspec(dllexport)
#else
#define TAVORIN_MODULE_EXPORT __attribute__((visibility("default")))
#endif

extern "C" TAVORIN_MODULE_EXPORT CSyncSession* TavorinMakeLinkSession(double bpm) {
    return MakeLinkSession(bpm).release();
}
