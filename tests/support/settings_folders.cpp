/*
 * Keeps the settings of a test program apart from the real ones, and gives tests the means to fill
 * and read them. PrivateSettingsEnvironment covers the time before the first test; from then on a
 * listener makes new folders as each test starts and drops them as it ends. On Windows the native
 * settings live in the registry, so there the listener also asks the environment's CPrivateHives
 * for empty keys. The environment therefore has to outlive the test run.
 */
#include "settings_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#include <tuple>
#endif

#include "settings_store.h"

#ifdef Q_OS_WIN
// The registry's hives are the settings' folders on Windows. This process's
// HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE are redirected, for the process
// alone, to keys of each test's own under one of the program's, removed
// with them: as QSettings::setPath redirects the files on Linux.
class CPrivateHives {
public:
    // The process number in the key's name keeps test programs that run at the same time out of
    // each other's keys.
    CPrivateHives() : m_name(L"Software\\Quelbrook Tests\\" + std::to_wstring(GetCurrentProcessId())) {
        m_bValid = RegCreateKeyExW(HKEY_CURRENT_USER, m_name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_root,
                                   nullptr) == ERROR_SUCCESS;
        // Redirects the hives at once, so that code running before the first test already sees
        // private ones.
        Fresh();
    }
    ~CPrivateHives() {
        // The redirection has to end first: the deletion below names HKEY_CURRENT_USER and must
        // find the real hive, where m_root was made.
        Restore();
        if (m_root != nullptr) RegCloseKey(m_root);
        RegDeleteTreeW(HKEY_CURRENT_USER, m_name.c_str());
    }
    CPrivateHives(const CPrivateHives&) = delete;
    CPrivateHives& operator=(const CPrivateHives&) = delete;
    bool IsValid() const { return m_bValid; }

    // Empty hives for what runs from now on.
    void Fresh() {
        Restore();
        if (!m_bValid) return;
        const std::wstring test = std::to_wstring(++m_nTests);
        for (auto [hive, key, name] : {std::tuple{HKEY_CURRENT_USER, &m_user, L"user"},
                                       std::tuple{HKEY_LOCAL_MACHINE, &m_admin, L"admin"}}) {
            const std::wstring path = test + L"\\" + name;
            m_bValid = m_bValid &&
                       RegCreateKeyExW(m_root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key, nullptr) ==
                           ERROR_SUCCESS &&
                       RegOverridePredefKey(hive, *key) == ERROR_SUCCESS;
        }
    }

private:
    void Restore() {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
        for (HKEY* key : {&m_user, &m_admin}) {
            if (*key != nullptr) RegCloseKey(*key);
            *key = nullptr;
        }
        // The handles are closed by now, and the last test's whole subtree goes. Before the first
        // Fresh has counted, there is nothing to delete.
        if (m_bValid && m_nTests > 0) RegDeleteTreeW(m_root, std::to_wstring(m_nTests).c_str());
    }

    const std::wstring m_name;
    HKEY m_root = nullptr;
    HKEY m_user = nullptr;
    HKEY m_admin = nullptr;
    int m_nTests = 0;
    bool m_bValid = false;
};

#endif

namespace {

#ifdef Q_OS_WIN
// Borrowed from the living PrivateSettingsEnvironment, which owns the hives and sets this back to
// null when it is destroyed.
CPrivateHives* g_hives = nullptr;
#endif

struct Folders {
    QTemporaryDir user;
    QTemporaryDir admin;
};

// Set only while a test runs. Resetting it deletes both folders with what the test left in them.
std::unique_ptr<Folders> g_folders;

class FreshFolders : public ::testing::EmptyTestEventListener {
    // GoogleTest calls this before it constructs the fixture, and OnTestEnd after it has destroyed
    // it, so constructors, SetUp and TearDown can use the folders too.
    void OnTestStart(const ::testing::TestInfo&) override {
        g_folders = std::make_unique<Folders>();
        if (!g_folders->user.isValid() || !g_folders->admin.isValid()) {
            ADD_FAILURE() << "no temporary settings folders";
        }
        // setPath affects only QSettings objects made afterwards; one kept from an earlier test
        // would still point at that test's folder. It has no effect on the native format on
        // Windows, which the hives cover.
        for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, g_folders->user.path());
            QSettings::setPath(format, QSettings::SystemScope, g_folders->admin.path());
        }
#ifdef Q_OS_WIN
        g_hives->Fresh();
        if (!g_hives->IsValid()) ADD_FAILURE() << "no private registry keys";
#endif
    }
    void OnTestEnd(const ::testing::TestInfo&) override { g_folders.reset(); }
};

}  // namespace

#ifdef Q_OS_WIN
PrivateSettingsEnvironment::PrivateSettingsEnvironment() : m_hives(std::make_unique<CPrivateHives>()) {
    g_hives = m_hives.get();
}

PrivateSettingsEnvironment::~PrivateSettingsEnvironment() { g_hives = nullptr; }

bool PrivateSettingsEnvironment::IsValid() const { return m_user.isValid() && m_admin.isValid() && m_hives->IsValid(); }
#else
PrivateSettingsEnvironment::PrivateSettingsEnvironment() {
    qputenv("XDG_CONFIG_HOME", m_user.path().toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", m_admin.path().toLocal8Bit());
}

PrivateSettingsEnvironment::~PrivateSettingsEnvironment() = default;

bool PrivateSettingsEnvironment::IsValid() const { return m_user.isValid() && m_admin.isValid(); }
#endif

void InstallSettingsFolders() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshFolders);
}

// Empty outside a running test, so the file paths built from it below are of use only within one.
QString ConfigHome() { return g_folders ? g_folders->user.path() : QString(); }
QString SystemConfigDir() { return g_folders ? g_folders->admin.path() : QString(); }
QString SettingsFile() { return ConfigHome() + "/Quelbrook/Tavorin.conf"; }
QString AdminSettingsFile() { return SystemConfigDir() + "/Quelbrook/Tavorin.conf"; }

StoredValues ProgramDefaults() {
    StoredValues values;
    for (const Setting* setting : settings::kAll) {
        // A setting without a default text gets no entry at all, rather than an empty one.
        if (setting->defaultText) values[setting->name] = setting->defaultText;
    }
    return values;
}

StoredValues With(StoredValues base, const StoredValues& changes) {
    // Changes replace or add, but cannot remove: {a=1, b=2} with {b=3, c=4} gives {a=1, b=3, c=4}.
    for (const auto& [name, text] : changes) base[name] = text;
    return base;
}

void WriteIni(const QString& path, const StoredValues& values) {
    // QSettings merges with what the file already holds, so the old file has to go for the values
    // to be the whole of it.
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QSettings file(path, QSettings::IniFormat);
    for (const auto& [name, text] : values) file.setValue(QString::fromStdString(name), QString::fromStdString(text));
    // Writes now, so that the status checked next tells of a failed write. A failed ASSERT leaves
    // only this function; the calling test goes on.
    file.sync();
    ASSERT_EQ(file.status(), QSettings::NoError) << path.toStdString();
}

StoredValues ReadIni(const QString& path) {
    QSettings file(path, QSettings::IniFormat);
    StoredValues values;
    for (const QString& key : file.allKeys()) values[key.toStdString()] = file.value(key).toString().toStdString();
    return values;
}

#ifdef Q_OS_WIN
namespace {
void Store(QSettings::Scope scope, const StoredValues& values) {
    QSettings stored(QSettings::NativeFormat, scope, QStringLiteral("Quelbrook"), QStringLiteral("Tavorin"));
    // Drops the values already stored in this scope, as removing the file does in WriteIni.
    stored.clear();
    for (const auto& [name, text] : values) stored.setValue(QString::fromStdString(name), QString::fromStdString(text));
    stored.sync();
    ASSERT_EQ(stored.status(), QSettings::NoError);
}
}  // namespace

void StoreUserValues(const StoredValues& values) { Store(QSettings::UserScope, values); }
void StoreAdminValues(const StoredValues& values) { Store(QSettings::SystemScope, values); }

StoredValues UserValues() {
    QSettings stored(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quelbrook"), QStringLiteral("Tavorin"));
    // With fallbacks on, allKeys would also list the administrator's values and those stored for
    // the whole organization.
    stored.setFallbacksEnabled(false);
    StoredValues values;
    for (const QString& key : stored.allKeys()) values[key.toStdString()] = stored.value(key).toString().toStdString();
    return values;
}
#else
// With the paths set at the test's start, this is the file that QSettings itself uses for the
// native format, which is INI text here.
void StoreUserValues(const StoredValues& values) { WriteIni(SettingsFile(), values); }
void StoreAdminValues(const StoredValues& values) { WriteIni(AdminSettingsFile(), values); }
StoredValues UserValues() { return ReadIni(SettingsFile()); }
#endif
