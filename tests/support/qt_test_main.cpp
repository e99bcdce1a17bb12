// main() of every test program that needs Qt: the offscreen platform, and
// settings folders of each test's own.

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

#include "settings_folders.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing reaches the real settings, not even before the first test starts.
    QTemporaryDir configHome;
    QTemporaryDir systemConfig;
    if (!configHome.isValid() || !systemConfig.isValid()) return EXIT_FAILURE;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", systemConfig.path().toLocal8Bit());

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quelbrook"));
    QApplication::setApplicationName(QStringLiteral("Tavorin"));
    ::testing::InitGoogleTest(&argc, argv);
    InstallSettingsFolders();
    return RUN_ALL_TESTS();
}
