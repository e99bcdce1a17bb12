#pragma once

// The lines tavorin-bpm prints for a file it analysed, without their
// newline: the command line's alone, so neither the analysis nor the window
// carries them.

#include <optional>
#include <string>
#include <string_view>

#include "bpm_analysis.h"
#include "bpm_tag.h"
#include "reasons.h"

// A JSON string literal. Each byte that is not part of well-formed UTF-8
// (always 0x80 or above) becomes the lone surrogate \udcXX, as Python's
// "surrogateescape" has it, so that a reader gets every byte of a file name
// back and no two names read the same.
std::string JsonString(std::string_view text);

// Why an analysed file has no tempo, "silent" or "no beat"; empty when it has one.
std::string NoTempoReason(const SAnalysis& analysis);

// A file without a tempo has a bpm of null, its reason, and no confidence
// or alternatives. With the beats tracked, the line ends with beats and
// downbeats, arrays of seconds.
std::string FormatJsonLine(const std::string& path, const SAnalysis& analysis);
// For a file that could not be analysed: path, bpm (null), error (the
// reason, in English), error_code and error_values (JsonReasonFields).
std::string FormatJsonFailureLine(const std::string& path, const tavorin::SReason& error);

// The fields that tell a reason given as `field` to a program that says it
// in its own words, each after a comma: FIELD_code, the reason's stable
// code (null for none: the system's or a library's words), and
// FIELD_values, what its English was made from in the order it holds
// them, each a string, or a reason of its own as an object of text, code
// and values; both null where there is no reason.
std::string JsonReasonFields(std::string_view field, const tavorin::SReason& reason);

// One beat a line, in seconds, with a tab and 1 after a bar's first beat;
// each line ends with its newline.
std::string FormatBeatLines(const SBeatTrack& track);
// The tempo (or why there is none), a tab and the name as
// tavorin::EscapedPathText writes it; as with sha256sum, a backslash before
// the tempo says the name was escaped.
std::string FormatTextLine(const std::string& path, const SAnalysis& analysis);

// What --write-tags did with one analysed file.
struct STagAction {
    // What the file held before; empty when it could not be read.
    std::optional<tags::STagContent> before;
    bool bWritten = false;
    // The tempo text written or meant: empty when none was meant.
    std::string strText;
    // How many decimals a tempo written into the file's tag has; empty
    // when the tag could not be read.
    std::optional<int> nDecimals;
    // Why nothing was written; empty when it was, or in a dry run that
    // would have.
    tavorin::SReason reason;
    bool bFailed = false;  // the reason is a failure
    // The file as this run last saw it, as analysed or as written, which a
    // later write may require it still to be; empty when the write failed.
    std::optional<tags::SFileStamp> stamp;
};

// The BPM a tag holds as JSON: a number where the text is one, else the
// text as a string; null for none.
std::string JsonTagBpm(const std::optional<tags::STagContent>& content);

// The analysis line with tag_bpm and written (true; false in a dry run;
// else the reason nothing was written, with written_code and
// written_values) before its closing brace.
// The JSON line gains tag_bpm, written, written_code, written_values,
// written_bpm, written_decimals and stamp.
std::string FormatJsonTagLine(const std::string& path, const SAnalysis& analysis, const STagAction& action);
// The tempo, a tab, what was done, a tab and the name.
std::string FormatTextTagLine(const std::string& path, const SAnalysis& analysis, const STagAction& action);

// For --write-tags --tempo, with no analysis: path, bpm (as given) and the
// fields of the tag; or the tempo, what was done and the name.
std::string FormatJsonGivenTagLine(const std::string& path, double bpm, const STagAction& action);
std::string FormatTextGivenTagLine(const std::string& path, double bpm, const STagAction& action);

// For --read-tags: path, format, field and tag_bpm; or the tag's text (or
// "none"), a tab and the name.
std::string FormatJsonReadLine(const std::string& path, const tags::STagContent& content);
std::string FormatTextReadLine(const std::string& path, const tags::STagContent& content);
