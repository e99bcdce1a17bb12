#include "settings_store.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <QFile>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#endif

namespace {

QString Key(const Setting& setting) { return QString::fromUtf8(setting.name); }

QString Organization() { return QStringLiteral("Quelbrook"); }
QString Product() { return QStringLiteral("Tavorin"); }

std::optional<std::string> TextOf(const QSettings& settings, const Setting& setting) {
    const QVariant value = settings.value(Key(setting));
    if (!value.isValid()) return std::nullopt;
    // An unquoted comma in a hand-edited file makes the INI reader split
    // the text; put it back together.
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QLatin1Char(',')).toStdString();
    }
    return value.toString().toStdString();
}

// A reason in the user's language, `%1` replaced by `arg` when given. The
// reasons are the settings file's: Windows, which keeps the settings in the
// registry, gives its own words.
[[maybe_unused]] std::string Reason(const char* text, const QString& arg = {}) {
    const QString reason = QCoreApplication::translate("CSettingsKey", text);
    return (arg.isNull() ? reason : reason.arg(arg)).toStdString();
}

#ifndef Q_OS_WIN
// Below this much free space, a write that failed for no other reason ran
// out of it: a settings file with every text stored whole stays far smaller.
constexpr qint64 kNearlyFullBytes = 1 << 20;

// Why a sync that ended in an access error failed; QSettings does not say.
// The order matters: a read-only file system also makes every file and
// folder on it read as not writable.
std::string ReasonWriteFailed(const QString& filePath) {
    const QFileInfo file(filePath);
    const QFileInfo folder(file.absolutePath());
    const QString folderName = folder.filePath();
    if (folder.exists() && !folder.isDir()) {
        return Reason(QT_TRANSLATE_NOOP("CSettingsKey", "its folder %1 is a file, not a folder"), folderName);
    }
    if (!folder.exists())
        return Reason(QT_TRANSLATE_NOOP("CSettingsKey", "its folder %1 could not be created"), folderName);
    const QStorageInfo storage(folder.absoluteFilePath());
    if (storage.isValid() && storage.isReadOnly()) {
        return Reason(QT_TRANSLATE_NOOP("CSettingsKey", "the file system holding it is read-only"));
    }
    if (file.exists() && !file.isReadable()) {
        return Reason(
            QT_TRANSLATE_NOOP("CSettingsKey", "the file is not readable, so the values it holds could not be kept"));
    }
    if (!folder.isWritable())
        return Reason(QT_TRANSLATE_NOOP("CSettingsKey", "its folder %1 is not writable"), folderName);
    if (file.exists() && !file.isWritable()) return Reason(QT_TRANSLATE_NOOP("CSettingsKey", "the file is read-only"));
    if (storage.isValid() && storage.bytesAvailable() < kNearlyFullBytes) {
        return Reason(QT_TRANSLATE_NOOP("CSettingsKey", "the disk is full"));
    }
    return Reason(QT_TRANSLATE_NOOP("CSettingsKey", "the file could not be written"));
}
#endif

#ifdef Q_OS_WIN
// Why the registry refused the values. QSettings does not say, so the key
// is opened to be written once more, and Windows tells.
std::string ReasonRegistryRefused() {
    const QString path = QStringLiteral("Software\\") + Organization() + u'\\' + Product();
    const std::string name = "the registry key HKEY_CURRENT_USER\\" + path.toStdString();
    HKEY key = nullptr;
    const LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(path.utf16()), 0,
                                           nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) return name + " could not be opened: " + qt_error_string(status).toStdString();
    RegCloseKey(key);
    return name + " could not be written";
}
#endif

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// The user's file as QSettings places it, honouring QSettings::setPath.
// A QSettings opens its file as it is made, and opening a named pipe waits
// for a writer; so the path is taken from the organisation's file, which
// QSettings reads beside the user's settings in any case.
QString UserFilePath() {
    const QSettings organization(QSettings::NativeFormat, QSettings::UserScope, Organization());
    return QFileInfo(organization.fileName()).path() + u'/' + Organization() + u'/' + Product() +
           QStringLiteral(".conf");
}

// Why the settings must be neither read nor written at `path`, if so. A save
// writes through a link to its target, as a link into a dotfiles folder
// wants, but it would replace whatever the target is: a device node too.
// Whether an element of `value`, as QSettings unescapes it (split at
// commas outside quotes, quotes dropped, leading blanks skipped, backslash
// escapes decoded), begins "@Variant(". Only an element's first characters
// are kept: nothing else decides.
bool ElementSerialised(QByteArrayView value) {
    static constexpr std::string_view kVariant = "@Variant(";
    std::string element;
    bool quoted = false;
    bool start = true;
    const auto add = [&element](char c) {
        if (element.size() < kVariant.size()) element += c;
    };
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (start && (c == ' ' || c == '\t')) continue;
        start = false;
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            if (element == kVariant) return true;
            element.clear();
            start = true;
        } else if (c != '\\') {
            add(c);
        } else if (++i < value.size()) {
            const char e = value[i];
            static constexpr std::string_view kCodes = "a\ab\bf\fn\nr\rt\tv\v\"\"?\?''\\\\";
            const bool octal = e >= '0' && e <= '7';
            if (const auto code = kCodes.find(e); code != std::string_view::npos && code % 2 == 0) {
                add(kCodes[code + 1]);
            } else if (e == 'x' || octal) {
                // As many digits as follow; a code past ASCII is no letter of "@Variant(".
                unsigned number = octal ? static_cast<unsigned>(e - '0') : 0;
                for (; i + 1 < value.size() && (octal ? value[i + 1] >= '0' && value[i + 1] <= '7'
                                                      : std::isxdigit(static_cast<unsigned char>(value[i + 1])));
                     ++i) {
                    const char d = value[i + 1];
                    const unsigned digit = octal ? static_cast<unsigned>(d - '0')
                                                 : static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(d))
                                                                             ? d - '0'
                                                                             : std::tolower(static_cast<unsigned char>(d)) - 'a' + 10);
                    number = std::min(number * (octal ? 8U : 16U) + digit, 0x110000U);
                }
                add(number < 0x80 ? static_cast<char>(number) : '\x01');
            } else if (e != '\n' && e != '\r') {  // an escaped line break continues the line
                add(e);
            }
        }
    }
    return element == kVariant;
}

// Whether QSettings would read a value of the file at `path` as a
// serialised variant ("@Variant(...)" as a value or as an element of a
// list of values), which it sizes by counts the file gives: a few damaged
// bytes ask for gigabytes. This program writes only text, which QSettings
// quotes where it holds a comma and writes as "@@..." where it begins with
// '@', so such a value is damage. Where the reading of a line is in doubt
// (whether a quote carries it past a line break, whether a quoted '='
// begins the value), every reading is tried: a false alarm costs a file
// only a hand could have written so.
bool HoldsSerialisedValue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = file.readAll();
    for (const bool quotesJoinLines : {false, true}) {
        qsizetype lineStart = 0;
        qsizetype firstEquals = -1;          // the first '=' of the line
        qsizetype firstUnquotedEquals = -1;  // the first outside quotes
        bool quoted = false;
        for (qsizetype i = 0; i <= data.size(); ++i) {
            const char c = i < data.size() ? data[i] : '\n';
            if (c == '\\' && i < data.size()) {
                if (i + 1 < data.size()) ++i;  // an escaped character, a line break too
                continue;
            }
            if (c == '"') quoted = !quoted;
            if (c == '=') {
                if (firstEquals < 0) firstEquals = i;
                if (!quoted && firstUnquotedEquals < 0) firstUnquotedEquals = i;
            }
            if ((c != '\n' && c != '\r') || (quoted && quotesJoinLines && i < data.size())) continue;
            const QByteArrayView line = QByteArrayView(data).sliced(lineStart, i - lineStart);
            for (const qsizetype equals : {firstEquals, firstUnquotedEquals}) {
                if (equals >= 0 && ElementSerialised(line.sliced(equals + 1 - lineStart))) return true;
            }
            lineStart = i + 1;
            firstEquals = firstUnquotedEquals = -1;
            quoted = false;
        }
    }
    return false;
}

std::optional<std::string> ReasonRefused(const QString& path) {
    struct stat target {};
    if (::stat(QFile::encodeName(path).constData(), &target) != 0) {
        if (errno == ELOOP)
            return Reason(QT_TRANSLATE_NOOP("CSettingsKey", "the settings file is a link that leads round in a loop"));
        return std::nullopt;  // nothing there yet: the save creates it
    }
    if (S_ISREG(target.st_mode)) return std::nullopt;
    const QFileInfo file(path);
    const bool folder = S_ISDIR(target.st_mode);
    if (file.isSymLink()) {
        return Reason(
            folder
                ? QT_TRANSLATE_NOOP("CSettingsKey", "the settings file is a link to %1, which is a folder, not a file")
                : QT_TRANSLATE_NOOP("CSettingsKey", "the settings file is a link to %1, which is not a regular file"),
            file.canonicalFilePath());
    }
    return Reason(folder ? QT_TRANSLATE_NOOP("CSettingsKey", "the settings file is a folder, not a file")
                         : QT_TRANSLATE_NOOP("CSettingsKey", "the settings file is not a regular file"));
}
#endif

}  // namespace

void EnsureSettingsKey() {
    CSettingsKey key(CSettingsKey::kWrite);
    if (!key.HasCurrentStamp()) key.WriteDefaultSettings();
    key.Close();  // start-up stays silent; a failed save reports on its own
}

bool UserSettingsExist() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // A link counts even when it leads nowhere: what it leads to is for
    // EnsureSettingsKey to judge.
    struct stat file {};
    return ::lstat(QFile::encodeName(UserFilePath()).constData(), &file) == 0;
#else
    // The registry is settled before anything reads it.
    return true;
#endif
}

// The native format is an INI file named .conf here and the registry on
// Windows. The user's settings are read without QSettings' fallbacks, so
// that the stamp and every value are known to be the user's own; the
// administrator's copy is consulted on its own, after them.
CSettingsKey::CSettingsKey(Mode mode)
    : m_mode(mode),
      m_admin(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::SystemScope, Organization(),
                                          Product())) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    m_filePath = UserFilePath();
    m_refused = ReasonRefused(m_filePath);
    // A file QSettings cannot be trusted to read is read as none, and
    // writing begins a new one, as after any other damage.
    const bool damaged = !m_refused && HoldsSerialisedValue(m_filePath);
    if (damaged && mode == kWrite) {
        // Emptied rather than removed, so that a link keeps leading to it.
        QFile file(m_filePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            m_refused =
                Reason(QT_TRANSLATE_NOOP("CSettingsKey", "the settings file is damaged and could not be replaced (%1)"),
                       file.errorString());
        }
    }
    if (!m_refused && !(damaged && mode == kRead)) {
        m_user = std::make_unique<QSettings>(m_filePath, QSettings::NativeFormat);
    }
#else
    m_user = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, Organization(), Product());
    m_user->setFallbacksEnabled(false);
    m_filePath = m_user->fileName();
#endif
    // A damaged copy is no administrator's intent: none of it is used.
    if (m_admin->status() != QSettings::NoError) m_admin.reset();
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The new file is begun as a first start begins one: a save that left
    // it unstamped would have the next start reset what the save wrote.
    if (damaged && mode == kWrite) WriteDefaultSettings();
#endif
}

CSettingsKey::~CSettingsKey() = default;

std::optional<std::string> CSettingsKey::UserText(const Setting& setting) const {
    return m_user ? TextOf(*m_user, setting) : std::nullopt;
}

std::optional<std::string> CSettingsKey::AdminText(const Setting& setting) const {
    return m_admin ? TextOf(*m_admin, setting) : std::nullopt;
}

bool CSettingsKey::HasCurrentStamp() const { return UserText(settings::kVersion) == kSettingsVersion; }

std::string CSettingsKey::ReadSetting(const Setting& setting) const {
    if (auto text = UserText(setting)) return *std::move(text);
    if (auto text = AdminText(setting)) return *std::move(text);
    return setting.defaultText ? setting.defaultText : "";
}

void CSettingsKey::WriteSetting(const Setting& setting, const std::string& text) {
    if (!m_user) return;
    // QString::fromUtf8 would drop a leading U+FEFF as a byte-order mark;
    // a text is stored with every character it has.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString value = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
#ifdef Q_OS_WIN
    // Qt reads a registry text as UTF-16 that may open with a byte-order
    // mark: a leading U+FEFF would be dropped, and a leading U+FFFE would
    // swap the bytes of every character after it. A mark of the machine's
    // own order in front is the one dropped.
    if (value.startsWith(QChar(0xFEFF)) || value.startsWith(QChar(0xFFFE))) value.prepend(QChar(0xFEFF));
#endif
    m_user->setValue(Key(setting), value);
    m_changed = true;
}

void CSettingsKey::WriteDefaultSettings() {
    if (!m_user) return;
    for (const Setting* setting : settings::kAll) {
        if (!setting->defaultText) continue;
        // The stamp is the user's own; any other value an administrator
        // gives stands, and stays theirs to change, when the user's copy
        // of it is gone.
        if (setting != &settings::kVersion && AdminText(*setting)) {
            m_user->remove(Key(*setting));
            m_changed = true;
        } else {
            WriteSetting(*setting, setting->defaultText);
        }
    }
}

std::optional<std::string> CSettingsKey::Close() {
    if (m_mode != kWrite) return std::nullopt;
    if (m_refused) return m_refused;
    m_user->sync();
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // QSettings writes back a key it did not write (a hand's, or damage's)
    // as it read it, and some such keys in a form that it would read as a
    // serialised value: the next opening would take the whole file for
    // damage and lose what this save wrote. The file is then written again
    // with this program's own values alone, which are never written so.
    // (They are kept rather than the others removed: QSettings takes
    // removing an empty name, which such a key may have, for removing all.)
    if (m_changed && m_user->status() != QSettings::AccessError && HoldsSerialisedValue(m_filePath)) {
        std::vector<std::pair<QString, QVariant>> own;
        for (const Setting* setting : settings::kAll) {
            if (m_user->contains(Key(*setting))) own.emplace_back(Key(*setting), m_user->value(Key(*setting)));
        }
        m_user->clear();
        for (const auto& [name, value] : own) m_user->setValue(name, value);
        m_user->sync();
    }
#endif
    // A damaged file reads as a format error, which stays set even when the
    // new file was written; only an access error means the write failed.
#ifdef Q_OS_WIN
    if (m_user->status() == QSettings::AccessError) return ReasonRegistryRefused();
#else
    if (m_user->status() == QSettings::AccessError) return ReasonWriteFailed(m_user->fileName());
#endif
    return std::nullopt;
}

std::string CSettingsKey::FilePath() const { return m_filePath.toStdString(); }
