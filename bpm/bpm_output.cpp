/*
 * Turns analysis results, tag contents and failures into the text and JSON lines of the command
 * line, returning strings and printing nothing itself. JSON is assembled by hand: JsonString
 * escapes strings, and helpers such as JsonReasonFields and TagFields return fragments that begin
 * with a comma, to be appended inside an open object. Text lines put the path last, after a tab,
 * and mark an escaped path with a leading backslash. The functions keep no state between calls,
 * and the tag lines are built on the same pieces as the plain ones.
 */
#include "bpm_output.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <vector>

#include "number_text.h"
#include "path_text.h"
#include "reasons.h"

// Walks the text byte by byte, consuming a whole UTF-8 sequence at a time where one is valid.
// Quotes and backslashes get a backslash, and the result includes the surrounding quotes.
std::string JsonString(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
            ++i;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else {
            // One well-formed UTF-8 sequence (no overlong form, no surrogate,
            // nothing past U+10FFFF) passes as it is.
            const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
            // The length check comes before the loop reads any following byte, so a sequence cut
            // off by the end of the text is rejected without reading past it. Stray continuation
            // bytes and 0xC0 or 0xC1 have length 0 and fail here too.
            bool valid = length > 0 && c <= 0xF4 && i + length <= text.size();
            for (std::size_t k = 1; valid && k < length; ++k) {
                valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
            }
            // These lead bytes allow a narrower second byte: after 0xE0 anything below 0xA0 would
            // be overlong, after 0xED 0xA0 begins the surrogates, after 0xF0 anything below 0x90
            // is overlong, and after 0xF4 0x90 is past U+10FFFF.
            if (valid && length >= 3) {
                const auto c1 = static_cast<unsigned char>(text[i + 1]);
                if (c == 0xE0 && c1 < 0xA0) valid = false;
                if (c == 0xED && c1 >= 0xA0) valid = false;
                if (c == 0xF0 && c1 < 0x90) valid = false;
                if (c == 0xF4 && c1 >= 0x90) valid = false;
            }
            if (valid) {
                out.append(text.substr(i, length));
                i += length;
            } else {
                out += "\\udc";
                out += kHex[c >> 4];
                out += kHex[c & 15];
                ++i;
            }
        }
    }
    out += '"';
    return out;
}

std::string NoTempoReason(const SAnalysis& analysis) {
    // The tempo is tested first, so bSilent counts only when there is none.
    if (analysis.tempo) return {};
    return analysis.bSilent ? "silent" : "no beat";
}

namespace {

// The tempo as a line gives it first: with one decimal, or why there is none.
std::string TempoField(const SAnalysis& analysis) {
    return analysis.tempo ? tavorin::FixedText(analysis.tempo->dBpm, 1) : NoTempoReason(analysis);
}

}  // namespace

// The keys come in a fixed order, and a missing value is written as null or an empty array rather
// than left out. Beats and downbeats are the exception: they appear only when beats were tracked.
std::string FormatJsonLine(const std::string& path, const SAnalysis& analysis) {
    const std::optional<STempoEstimate>& t = analysis.tempo;
    // Stands in for both lists when there is no tempo. The references below bind to it, so it must
    // live as long as they do.
    const std::vector<double> none;
    const std::vector<double>& alternatives = t ? t->vecAlternatives : none;
    const std::vector<double>& chances = t ? t->vecAlternativeChances : none;
    std::string line = "{\"path\":" + JsonString(path);
    line += ",\"bpm\":" + (t ? tavorin::FixedText(t->dBpm, 1) : std::string("null"));
    line += ",\"reason\":" + (t ? std::string("null") : JsonString(NoTempoReason(analysis)));
    line += ",\"confidence\":" +
            (t ? tavorin::FixedText(std::clamp(t->dConfidence, 0.0, 1.0), 2) : std::string("null"));
    line += ",\"seconds\":" + tavorin::FixedText(analysis.dSeconds, 3);
    line += ",\"sample_rate\":" + std::to_string(analysis.nSampleRate);
    line += ",\"channels\":" + std::to_string(analysis.nChannels);
    line += ",\"alternatives\":[";
    for (std::size_t i = 0; i < alternatives.size(); ++i) {
        if (i > 0) line += ',';
        line += tavorin::FixedText(alternatives[i], 1);
    }
    line += "],\"varies\":";
    if (t && t->varies) {
        line += "{\"min\":" + tavorin::FixedText(t->varies->dMinBpm, 1) + ",\"max\":" + tavorin::FixedText(t->varies->dMaxBpm, 1) + "}";
    } else {
        line += "null";
    }
    line += ",\"alternative_chances\":[";
    for (std::size_t i = 0; i < chances.size(); ++i) {
        if (i > 0) line += ',';
        line += tavorin::FixedText(std::clamp(chances[i], 0.0, 1.0), 2);
    }
    line += "],\"damaged\":";
    if (analysis.damaged) {
        const SDamage& d = *analysis.damaged;
        // Here decoded_seconds repeats the analysis's own length, and a declared length of zero or
        // less is written as null.
        line += "{\"decoded_seconds\":" + tavorin::FixedText(analysis.dSeconds, 3) + ",\"declared_seconds\":" +
                (d.dDeclaredSeconds > 0 ? tavorin::FixedText(d.dDeclaredSeconds, 3) : std::string("null")) +
                ",\"reason\":" + JsonString(d.reason.strText) + "}";
    } else {
        line += "null";
    }
    if (analysis.beats) {
        std::string beats, downbeats;
        for (const SBeat& b : analysis.beats->vecBeats) {
            const std::string seconds = tavorin::FixedText(b.dSeconds, 3);
            // The string still being empty marks the first element, which gets no comma: beats at
            // 0.5 and 1 give 0.500,1.000. A downbeat goes into both lists.
            beats += (beats.empty() ? "" : ",") + seconds;
            if (b.bDownbeat) downbeats += (downbeats.empty() ? "" : ",") + seconds;
        }
        line += ",\"beats\":[" + beats + "],\"downbeats\":[" + downbeats + "]";
    }
    // The brace must stay the last character, because FormatJsonTagLine removes it to add fields.
    line += '}';
    return line;
}

namespace {

// A value of a reason, or a reason it holds: see JsonReasonFields.
std::string JsonReasonValue(const tavorin::SReason& value);

// Calls JsonReasonValue for each element, which calls back here for a nested reason, so the output
// nests as deeply as the reasons do.
std::string JsonReasonValues(const tavorin::SReason& reason) {
    std::string values = "[";
    for (std::size_t i = 0; i < reason.vecValues.size(); ++i) {
        if (i > 0) values += ',';
        values += JsonReasonValue(reason.vecValues[i]);
    }
    return values + "]";
}

std::string JsonReasonValue(const tavorin::SReason& value) {
    // A value without a code is plain text and ends the recursion; one with a code becomes an
    // object.
    if (value.strCode.empty()) return JsonString(value.strText);
    return "{\"text\":" + JsonString(value.strText) + ",\"code\":" + JsonString(value.strCode) +
           ",\"values\":" + JsonReasonValues(value) + "}";
}

}  // namespace

// The field name goes into the keys without escaping, so it has to be a plain word such as "error"
// or "written". A reason that has text but no code gives a null code, yet still an array of
// values, which may be empty.
std::string JsonReasonFields(std::string_view field, const tavorin::SReason& reason) {
    const std::string name(field);
    if (reason.IsEmpty()) return ",\"" + name + "_code\":null,\"" + name + "_values\":null";
    return ",\"" + name + "_code\":" + (reason.strCode.empty() ? "null" : JsonString(reason.strCode)) + ",\"" +
           name + "_values\":" + JsonReasonValues(reason);
}

std::string FormatJsonFailureLine(const std::string& path, const tavorin::SReason& error) {
    return "{\"path\":" + JsonString(path) + ",\"bpm\":null,\"error\":" + JsonString(error.strText) +
           JsonReasonFields("error", error) + "}";
}

// A downbeat at 1.5 s gives "1.500", a tab, 1 and a newline; another beat gives just the number
// and the newline. A track with no beats gives an empty string.
std::string FormatBeatLines(const SBeatTrack& track) {
    std::string text;
    for (const SBeat& b : track.vecBeats) text += tavorin::FixedText(b.dSeconds, 3) + (b.bDownbeat ? "\t1\n" : "\n");
    return text;
}

std::string FormatTextLine(const std::string& path, const SAnalysis& analysis) {
    const std::string name = tavorin::EscapedPathText(path);
    // A name that differs from the path was escaped, and that comparison alone decides the leading
    // backslash.
    return (name == path ? "" : "\\") + TempoField(analysis) + "\t" + name;
}

namespace {

// Like FormatTextLine's name: escaped, its line then led by a backslash.
std::string LineOf(const std::string& path, const std::string& fields) {
    const std::string name = tavorin::EscapedPathText(path);
    return (name == path ? "" : "\\") + fields + "\t" + name;
}

// The order of the tests matters: an empty reason means a dry run only once bWritten has been
// ruled out.
std::string ActionText(const STagAction& action) {
    if (action.bWritten) return "wrote BPM " + action.strText;
    if (action.reason.IsEmpty()) return "would write BPM " + action.strText;
    return "not written: " + action.reason.strText;
}

}  // namespace

// An unreadable tag and a tag without a tempo both give null. Text that is not a number stays a
// quoted string, so a reader must expect all three types.
std::string JsonTagBpm(const std::optional<tags::STagContent>& content) {
    if (!content || content->strBpmText.empty()) return "null";
    if (!content->bpm) return JsonString(content->strBpmText);
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, *content->bpm);
    // std::to_chars adds no terminating zero, so result.ptr marks where the number ends. It also
    // ignores the locale, which keeps a decimal comma out of the JSON.
    return std::string(text, result.ptr);
}

namespace {

// Returns fields that start with a comma and carry no braces, so it has to follow at least one
// other field in an open object.
std::string TagFields(const STagAction& action) {
    std::string fields = ",\"tag_bpm\":" + JsonTagBpm(action.before) + ",\"written\":";
    // The type varies: true when written, false for a dry run that would have written, otherwise
    // the reason as a string.
    fields += action.bWritten ? "true" : action.reason.IsEmpty() ? "false" : JsonString(action.reason.strText);
    fields += JsonReasonFields("written", action.reason);
    // The tag's own text, which is always a plain decimal number.
    fields += ",\"written_bpm\":" + (action.strText.empty() ? "null" : action.strText);
    // Tests whether a count is present, not its value, so 0 decimals is not mistaken for null.
    fields += ",\"written_decimals\":" + (action.nDecimals ? tavorin::DecimalText(*action.nDecimals) : "null");
    return fields + ",\"stamp\":" + (action.stamp ? JsonString(tags::StampText(*action.stamp)) : "null");
}

}  // namespace

std::string FormatJsonTagLine(const std::string& path, const SAnalysis& analysis, const STagAction& action) {
    std::string line = FormatJsonLine(path, analysis);
    // Takes off the closing brace so that the tag's fields join the same object; the next line
    // puts it back.
    line.pop_back();
    return line + TagFields(action) + '}';
}

// There is no analysis to draw on, so the line has no confidence, seconds or alternatives. The bpm
// shown has one decimal, while written_bpm carries the tag's own text.
std::string FormatJsonGivenTagLine(const std::string& path, double bpm, const STagAction& action) {
    return "{\"path\":" + JsonString(path) + ",\"bpm\":" + tavorin::FixedText(bpm, 1) + TagFields(action) + '}';
}

std::string FormatTextGivenTagLine(const std::string& path, double bpm, const STagAction& action) {
    return LineOf(path, tavorin::FixedText(bpm, 1) + "\t" + ActionText(action));
}

// Without a tempo, the first field is the reason, "silent" or "no beat", so the number of tabs
// stays the same.
std::string FormatTextTagLine(const std::string& path, const SAnalysis& analysis, const STagAction& action) {
    return LineOf(path, TempoField(analysis) + "\t" + ActionText(action));
}

// Tag text that is empty comes out as a null tag_bpm, with the format and field still given.
std::string FormatJsonReadLine(const std::string& path, const tags::STagContent& content) {
    return "{\"path\":" + JsonString(path) + ",\"format\":" + JsonString(tags::FormatName(content.format)) +
           ",\"field\":" + JsonString(content.strField) + ",\"tag_bpm\":" + JsonTagBpm(content) + "}";
}

std::string FormatTextReadLine(const std::string& path, const tags::STagContent& content) {
    // A tag's text is the user's: it is escaped as a name is.
    const std::string text = content.strBpmText.empty() ? "none" : tavorin::EscapedPathText(content.strBpmText);
    return LineOf(path, text);
}
