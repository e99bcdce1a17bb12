#pragma once

// The lines tavorin-bpm prints for a file it analysed, without their
// newline: the command line's alone, so neither the analysis nor the window
// carries them.

#include <string>
#include <string_view>

#include "bpm_analysis.h"

// A JSON string literal. Each byte that is not part of well-formed UTF-8
// (always 0x80 or above) becomes the lone surrogate \udcXX, as Python's
// "surrogateescape" has it, so that a reader gets every byte of a file name
// back and no two names read the same.
std::string JsonString(std::string_view text);

std::string FormatJsonLine(const std::string& path, const SAnalysis& analysis);
// The tempo, a tab and the name as tavorin::EscapedPathText writes it; as
// with sha256sum, a backslash before the tempo says the name was escaped.
std::string FormatTextLine(const std::string& path, const SAnalysis& analysis);
