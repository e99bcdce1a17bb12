#pragma once

// The window loads Link through a module of its own, whose one exported
// name is this maker: Link's code and threads stay out of a start that
// does not use them. The caller owns the session, not yet joined, and
// deletes it through CSyncSession.

#include "sync_session.h"

inline constexpr char kMakeLinkSessionSymbol[] = "TavorinMakeLinkSession";
extern "C" {
using MakeLinkSessionFunction = CSyncSession* (*)(double bpm);
}
