// main() of every test program that needs Qt: the offscreen platform,
// settings folders of each test's own, and a failure for every binding of a
// window that names no control or one of the wrong kind.

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

#include "dialog.h"
#include "settings_folders.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const PrivateSettingsEnvironment environment;
    if (!environment.IsValid()) return EXIT_FAILURE;

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quelbrook"));
    QApplication::setApplicationName(QStringLiteral("Tavorin"));
    ::testing::InitGoogleTest(&argc, argv);
    InstallSettingsFolders();
    CDialog::SetBindingFaultHandler([](const std::string& fault) { ADD_FAILURE() << fault; });
    return RUN_ALL_TESTS();
}
