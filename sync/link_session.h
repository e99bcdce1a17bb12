#pragma once

// A session over Ableton Link. Link's headers stay in link_session.cpp.

#include <memory>

#include "sync_session.h"

// Not yet joined, at `bpm` until a peer or a proposal says otherwise.
std::unique_ptr<CSyncSession> MakeLinkSession(double bpm);

// The window loads Link through a module of its own, whose maker this is:
// Link's code and threads stay out of a start that does not use them. The
// caller owns the session, and deletes it through CSyncSession.
inline constexpr char kMakeLinkSessionSymbol[] = "TavorinMakeLinkSession";
extern "C" {
using MakeLinkSessionFunction = CSyncSession* (*)(double bpm);
}
