#pragma once

// The per-user settings: text values under [General] of
// $XDG_CONFIG_HOME/Quelbrook/Tavorin.conf (the registry key
// Software\Quelbrook\Tavorin on Windows), with an administrator's
// read-only copy as fallback. Nothing here shows anything to the user.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QSettings;

inline constexpr const char* kSettingsVersion = "1.3";

// The value a name reads as when it cannot be read; nullptr for the three
// values only Save Settings writes, which read as "".
const char* DefaultSetting(std::string_view name);

// Creates the settings where missing and writes the defaults when the
// version stamp is missing or not exactly kSettingsVersion.
void EnsureSettingsKey();

class CSettingsKey {
public:
    enum Mode { kRead, kWrite };

    explicit CSettingsKey(Mode mode);
    ~CSettingsKey();
    CSettingsKey(const CSettingsKey&) = delete;
    CSettingsKey& operator=(const CSettingsKey&) = delete;

    // The stored text, or the value's default when it cannot be read.
    std::string ReadSetting(std::string_view name) const;
    // Whether the name holds a value at all.
    bool HasSetting(std::string_view name) const;
    void WriteSetting(std::string_view name, const std::string& text);
    void WriteDefaultSettings();

    // Writes out what was written, replacing the file at once. Empty on
    // success, otherwise why the file could not be written.
    std::optional<std::string> Close();

    // The file the values are written to.
    std::string FilePath() const;

private:
    Mode m_mode;
    std::unique_ptr<QSettings> m_settings;
};

// The settings opened for reading (kRead) or writing values (kWrite).
inline CSettingsKey OpenSettingsKey(CSettingsKey::Mode mode) { return CSettingsKey(mode); }
