#include "settings_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "settings_store.h"

namespace {

struct Folders {
    QTemporaryDir user;
    QTemporaryDir admin;
};

std::unique_ptr<Folders> g_folders;

class FreshFolders : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        g_folders = std::make_unique<Folders>();
        if (!g_folders->user.isValid() || !g_folders->admin.isValid()) {
            ADD_FAILURE() << "no temporary settings folders";
        }
        for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, g_folders->user.path());
            QSettings::setPath(format, QSettings::SystemScope, g_folders->admin.path());
        }
    }
    void OnTestEnd(const ::testing::TestInfo&) override { g_folders.reset(); }
};

}  // namespace

PrivateSettingsEnvironment::PrivateSettingsEnvironment() {
    qputenv("XDG_CONFIG_HOME", m_user.path().toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", m_admin.path().toLocal8Bit());
}

void InstallSettingsFolders() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshFolders);
}

QString ConfigHome() { return g_folders ? g_folders->user.path() : QString(); }
QString SystemConfigDir() { return g_folders ? g_folders->admin.path() : QString(); }
QString SettingsFile() { return ConfigHome() + "/Quelbrook/Tavorin.conf"; }
QString AdminSettingsFile() { return SystemConfigDir() + "/Quelbrook/Tavorin.conf"; }

StoredValues ProgramDefaults() {
    StoredValues values;
    for (const Setting* setting : settings::kAll) {
        if (setting->defaultText) values[setting->name] = setting->defaultText;
    }
    return values;
}

StoredValues With(StoredValues base, const StoredValues& changes) {
    for (const auto& [name, text] : changes) base[name] = text;
    return base;
}

void WriteIni(const QString& path, const StoredValues& values) {
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QSettings file(path, QSettings::IniFormat);
    for (const auto& [name, text] : values) file.setValue(QString::fromStdString(name), QString::fromStdString(text));
    file.sync();
    ASSERT_EQ(file.status(), QSettings::NoError) << path.toStdString();
}

StoredValues ReadIni(const QString& path) {
    QSettings file(path, QSettings::IniFormat);
    StoredValues values;
    for (const QString& key : file.allKeys()) values[key.toStdString()] = file.value(key).toString().toStdString();
    return values;
}
