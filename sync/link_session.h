#pragma once

// A session over Ableton Link. Link's headers stay in link_session.cpp.

#include <memory>

#include "sync_session.h"

// Not yet joined, at `bpm` until a peer or a proposal says otherwise.
std::unique_ptr<CSyncSession> MakeLinkSession(double bpm);
