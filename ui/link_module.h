#pragma once

// Link sessions for the windows, through the Link module, loaded on the
// first call and kept for the rest of the run (see program_module.h).

#include <functional>
#include <memory>
#include <string>

#include "sync_session.h"

// A session at `bpm`, not yet joined; or none, and `failure` says why.
using SyncSessionMaker = std::function<std::unique_ptr<CSyncSession>(double bpm, std::string& failure)>;
std::unique_ptr<CSyncSession> MakeModuleLinkSession(double bpm, std::string& failure);
