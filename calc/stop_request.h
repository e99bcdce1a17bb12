#pragma once

// How the window asks a tavorin-bpm it started on Windows to end a write,
// where no signal reaches a program without a console: it makes an event
// of this name, of the analyser's process number, while the analyser is
// still suspended before its first instruction, and sets it to ask. The
// analyser then removes the copies it is writing and ends. Run from a
// console, the analyser finds no such event, and has Ctrl+C instead.

#ifdef _WIN32
#include <string>

namespace tavorin {

inline std::wstring StopRequestName(unsigned long processId) {
    return L"Local\\tavorin-bpm-stop-" + std::to_wstring(processId);
}

}  // namespace tavorin
#endif
