// main() of every test program that needs Qt: the offscreen platform,
// settings folders of each test's own, and a failure for every binding of a
// window that names no control or one of the wrong kind. The windows are in
// English whatever the user's locale, unless TAVORIN_TEST_LANGUAGE names one
// of the program's languages: then that becomes the user's language, which
// Qt reads from LANGUAGE (on Windows, where Qt reads the system's settings,
// it is taken as it is), and its translations are installed from the build
// tree as the program installs them.

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "dialog.h"
#include "settings_folders.h"
#include "translations.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray language = qgetenv("TAVORIN_TEST_LANGUAGE");
    if (!language.isEmpty()) qputenv("LANGUAGE", language);
    const PrivateSettingsEnvironment environment;
    if (!environment.IsValid()) return EXIT_FAILURE;

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quelbrook"));
    QApplication::setApplicationName(QStringLiteral("Tavorin"));
    if (!language.isEmpty()) {
#ifdef Q_OS_WIN
        // Windows takes the user's languages from its own settings, which a
        // test cannot change for itself: the named one is the user's first.
        const QStringList languages = {QString::fromLatin1(language).replace(u'_', u'-')};
#else
        const QStringList languages = QLocale::system().uiLanguages();
#endif
        if (InstallTranslations(languages, {QStringLiteral(TAVORIN_BUILD_TRANSLATIONS_DIR)}).isEmpty()) {
            std::fprintf(stderr, "No translation in %s for %s\n", TAVORIN_BUILD_TRANSLATIONS_DIR,
                         qPrintable(languages.join(u':')));
            return EXIT_FAILURE;
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    InstallSettingsFolders();
    CDialog::SetBindingFaultHandler([](const std::string& fault) { ADD_FAILURE() << fault; });
    return RUN_ALL_TESTS();
}
