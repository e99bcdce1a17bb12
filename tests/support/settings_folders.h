#pragma once

// Every test gets settings folders of its own, fresh and empty when it
// starts: the user's and an administrator's. QSettings takes its XDG paths
// once per process, so the folders are handed to it with QSettings::setPath
// as each test starts; a test program can then run whole, in any order.

#include <QString>
#include <QTemporaryDir>

#include <memory>

// Points XDG_CONFIG_HOME and XDG_CONFIG_DIRS at empty folders for as long
// as it lives, so that nothing reaches the real settings, not even before
// the first test starts. Made before the application object.
class CPrivateHives;

// On Windows the registry's user and machine hives are this process's own
// too.
class PrivateSettingsEnvironment {
public:
    PrivateSettingsEnvironment();
    ~PrivateSettingsEnvironment();
    PrivateSettingsEnvironment(const PrivateSettingsEnvironment&) = delete;
    PrivateSettingsEnvironment& operator=(const PrivateSettingsEnvironment&) = delete;
    bool IsValid() const;

private:
    QTemporaryDir m_user;
    QTemporaryDir m_admin;
#ifdef Q_OS_WIN
    std::unique_ptr<CPrivateHives> m_hives;
#endif
};

// Installs the folders for every test; call after InitGoogleTest.
void InstallSettingsFolders();

// The running test's folders and files.
QString ConfigHome();        // stands in for $XDG_CONFIG_HOME
QString SystemConfigDir();   // stands in for /etc/xdg
QString SettingsFile();      // the user's Quelbrook/Tavorin.conf
QString AdminSettingsFile(); // the administrator's

#include <map>
#include <string>

// Stored texts by value name.
using StoredValues = std::map<std::string, std::string>;

// The defaulted values with the program's defaults, as a first start writes them.
StoredValues ProgramDefaults();
// `base` with `changes` applied.
StoredValues With(StoredValues base, const StoredValues& changes);
// Writes `values` as the whole of an INI file at `path`, or reads one.
void WriteIni(const QString& path, const StoredValues& values);
StoredValues ReadIni(const QString& path);

// The values stored where the store keeps them, the whole of them written
// or read: the INI files on Linux, the registry keys on Windows.
void StoreUserValues(const StoredValues& values);
void StoreAdminValues(const StoredValues& values);
StoredValues UserValues();
