#pragma once

// The per-user settings: text values under [General] of
// $XDG_CONFIG_HOME/Quelbrook/Tavorin.conf (the registry key
// Software\Quelbrook\Tavorin under HKEY_CURRENT_USER on Windows). An
// administrator's read-only copy (/etc/xdg/Quelbrook/Tavorin.conf, or the
// same key under HKEY_LOCAL_MACHINE) gives every value the user's own
// settings lack. A settings file may be a link, and a save writes its
// target; one that is, or leads to, anything but a regular file is neither
// read nor written, and a save says why. Nothing here shows anything to the
// user.

#include <memory>
#include <optional>
#include <string>

#include <QString>

class QSettings;

// One stored value: its name and what it reads as when neither the user nor
// an administrator has it.
struct Setting {
    const char* name;
    const char* defaultText;  // nullptr: only Save Settings writes it, and it reads as ""
};

// The stamp of the settings format, not the release version: releases that
// keep the format keep the stamp, so that an upgrade resets nobody's values.
inline constexpr const char* kSettingsVersion = "1.3";

namespace settings {

inline constexpr Setting kVersion{"VERSION", kSettingsVersion};
inline constexpr Setting kOriginalBpm{"TSTRCH_ORIG_BPM", "120"};
inline constexpr Setting kTargetBpm{"TSTRCH_TARG_BPM", "120"};
inline constexpr Setting kTapTempoBpm{"TAP_TEMPO_BPM", nullptr};
inline constexpr Setting kUseNoteMeasure{"USE_NOTE_MEASURE", "0"};
inline constexpr Setting kBpmRounding{"BPM_ROUNDING", "0"};
inline constexpr Setting kSampleRate{"SAMPLE_RATE", "0"};
inline constexpr Setting kNoteLengthBpm{"NOTE_LENGTH_BPM", "120"};
inline constexpr Setting kNoteType{"NOTE_TYPE", "2"};
inline constexpr Setting kNoteMultiplier{"NOTE_MULTIPLIER", "0"};
inline constexpr Setting kDisplayType{"DISPLAY_TYPE", "0"};
inline constexpr Setting kNumberOfNotes{"NUMBER_OF_NOTES", "1"};
inline constexpr Setting kNumberOfMeasures{"NUMBER_OF_MEASURES", "1"};
inline constexpr Setting kNoteLength{"NOTE_LENGTH", nullptr};
inline constexpr Setting kMeasureLength{"MEASURE_LENGTH", nullptr};
// Whether the note length table was open, and where; files from before it
// lack them, and read as a closed table with no place of its own.
inline constexpr Setting kNoteTableOpen{"NOTE_TABLE_OPEN", nullptr};
inline constexpr Setting kNoteTableX{"NOTE_TABLE_X", nullptr};
inline constexpr Setting kNoteTableY{"NOTE_TABLE_Y", nullptr};
// The tempo range asked of the analyser, "78-155"; files from before it
// lack it, and an empty or unknown text reads as the analyser's own range.
inline constexpr Setting kTempoRange{"TEMPO_RANGE", nullptr};
// "Join Link session", as the Sync window last left it; written as it changes.
inline constexpr Setting kLinkJoined{"LINK_JOINED", nullptr};

// Every value; the defaulted ones are written in this order.
inline constexpr const Setting* kAll[] = {
    &kVersion,       &kOriginalBpm, &kTargetBpm,      &kTapTempoBpm,   &kUseNoteMeasure,
    &kBpmRounding,   &kSampleRate,  &kNoteLengthBpm,  &kNoteType,      &kNoteMultiplier,
    &kDisplayType,   &kNumberOfNotes, &kNumberOfMeasures, &kNoteLength, &kMeasureLength,
    &kNoteTableOpen, &kNoteTableX,    &kNoteTableY,     &kTempoRange, &kLinkJoined,
};

}  // namespace settings

// Creates the settings where missing and writes the defaults when the
// user's own settings carry no stamp or another than kSettingsVersion.
void EnsureSettingsKey();
// Whether the user has settings of their own yet, or something in their
// place. Until then every value reads as EnsureSettingsKey will write it,
// so a first start can write them after reading them.
bool UserSettingsExist();

class CSettingsKey {
public:
    enum Mode { kRead, kWrite };

    explicit CSettingsKey(Mode mode);
    ~CSettingsKey();
    CSettingsKey(const CSettingsKey&) = delete;
    CSettingsKey& operator=(const CSettingsKey&) = delete;

    // The user's text, else the administrator's, else the value's default.
    std::string ReadSetting(const Setting& setting) const;
    void WriteSetting(const Setting& setting, const std::string& text);
    // Stamps the user's settings and gives every defaulted value its
    // default: the administrator's where there is one, else the program's.
    void WriteDefaultSettings();
    // Whether the user's own settings carry exactly kSettingsVersion.
    bool HasCurrentStamp() const;

    // Writes out what was written, replacing the file at once. Empty on
    // success, otherwise why the file could not be written; what was stored
    // before is then left as it was.
    std::optional<std::string> Close();

    // The file the values are written to.
    std::string FilePath() const;

private:
    std::optional<std::string> UserText(const Setting& setting) const;
    std::optional<std::string> AdminText(const Setting& setting) const;

    Mode m_mode;
    QString m_filePath;
    // Why the user's file is neither read nor written, when it is not;
    // m_user is then null.
    std::optional<std::string> m_refused;
    std::unique_ptr<QSettings> m_user;
    // Whether a value was written or removed: only then does the save
    // rewrite the file.
    bool m_changed = false;
    std::unique_ptr<QSettings> m_admin;  // null when there is none that reads well
};

// The settings opened for reading (kRead) or writing values (kWrite).
inline CSettingsKey OpenSettingsKey(CSettingsKey::Mode mode) { return CSettingsKey(mode); }
