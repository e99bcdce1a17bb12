#include "settings_store.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <QStringList>

namespace {

struct DefaultValue {
    const char* name;
    const char* text;
};

// In the order a rewrite of the defaults writes them.
constexpr DefaultValue kDefaults[] = {
    {"VERSION", kSettingsVersion},
    {"TSTRCH_ORIG_BPM", "120"},
    {"TSTRCH_TARG_BPM", "120"},
    {"USE_NOTE_MEASURE", "0"},
    {"BPM_ROUNDING", "0"},
    {"SAMPLE_RATE", "0"},
    {"NOTE_LENGTH_BPM", "120"},
    {"NOTE_TYPE", "2"},
    {"NOTE_MULTIPLIER", "0"},
    {"DISPLAY_TYPE", "0"},
    {"NUMBER_OF_NOTES", "1"},
    {"NUMBER_OF_MEASURES", "1"},
};

QString Key(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Why a sync that ended in an access error failed; QSettings does not say.
std::string ReasonWriteFailed(const QString& filePath) {
    const QFileInfo file(filePath);
    const QFileInfo folder(file.absolutePath());
    if (folder.exists() && !folder.isDir()) {
        return "its folder " + folder.filePath().toStdString() + " is a file, not a folder";
    }
    if (!folder.exists()) {
        return "its folder " + folder.filePath().toStdString() + " could not be created";
    }
    if (!folder.isWritable()) return "its folder " + folder.filePath().toStdString() + " is not writable";
    if (file.exists() && !file.isWritable()) return "the file is read-only";
    return "the file could not be written; the disk may be full";
}

}  // namespace

const char* DefaultSetting(std::string_view name) {
    for (const auto& d : kDefaults) {
        if (name == d.name) return d.text;
    }
    return nullptr;
}

void EnsureSettingsKey() {
    CSettingsKey key(CSettingsKey::kWrite);
    if (!key.HasSetting("VERSION") || key.ReadSetting("VERSION") != kSettingsVersion) {
        key.WriteDefaultSettings();
    }
    key.Close();  // start-up stays silent; a failed save reports on its own
}

// The native format is an INI file named .conf here and the registry on
// Windows, each with the machine-wide copy as its fallback.
CSettingsKey::CSettingsKey(Mode mode)
    : m_mode(mode),
      m_settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             QStringLiteral("Quelbrook"), QStringLiteral("Tavorin"))) {}

CSettingsKey::~CSettingsKey() = default;

bool CSettingsKey::HasSetting(std::string_view name) const { return m_settings->contains(Key(name)); }

std::string CSettingsKey::ReadSetting(std::string_view name) const {
    const QVariant value = m_settings->value(Key(name));
    if (!value.isValid()) {
        const char* fallback = DefaultSetting(name);
        return fallback ? fallback : "";
    }
    // An unquoted comma in a hand-edited file makes the INI reader split
    // the text; put it back together.
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QLatin1Char(',')).toStdString();
    }
    return value.toString().toStdString();
}

void CSettingsKey::WriteSetting(std::string_view name, const std::string& text) {
    // QString::fromUtf8 would drop a leading U+FEFF as a byte-order mark;
    // a text is stored with every character it has.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    m_settings->setValue(Key(name), QString(decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())))));
}

void CSettingsKey::WriteDefaultSettings() {
    for (const auto& d : kDefaults) WriteSetting(d.name, d.text);
}

std::optional<std::string> CSettingsKey::Close() {
    if (m_mode != kWrite) return std::nullopt;
    m_settings->sync();
    // A damaged file reads as a format error, which stays set even when the
    // new file was written; only an access error means the write failed.
    if (m_settings->status() == QSettings::AccessError) return ReasonWriteFailed(m_settings->fileName());
    return std::nullopt;
}

std::string CSettingsKey::FilePath() const { return m_settings->fileName().toStdString(); }
