#pragma once

#include <memory>

#include "live_source.h"

// The system's inputs, heard through the capture module, loaded on the
// first call and kept for the rest of the run. Without the module the
// source has no input, and starting it says why.
std::unique_ptr<CLiveSource> MakeSystemSource();
