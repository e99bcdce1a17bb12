#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

#include "program_icon.h"
#include "release_version.h"
#include "tavorin_app.h"

namespace {
CTavorinApp theApp;
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The identity names the program to the desktop and to assistive tools:
    // the class of its windows, the application a screen reader announces,
    // and what --help and --version print. The settings name their maker
    // and product themselves, so the identity does not move them.
    QApplication::setOrganizationName(QStringLiteral("Quelbrook"));
    QApplication::setApplicationName(QStringLiteral("Tavorin"));
    QApplication::setApplicationVersion(QStringLiteral(TAVORIN_RELEASE_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tempo calculators for music production."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("An audio file whose tempo to detect."),
                                 QStringLiteral("[file]"));
    parser.process(app);  // --help and --version print and end here
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs("tavorin: one audio file at most\n", stderr);
        return 2;
    }
    if (!files.isEmpty()) theApp.m_strAudioFile = files.front();

    QApplication::setWindowIcon(LoadProgramIcon());
    // Names the desktop entry, so that Wayland shows its icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVORIN_APP_ID));
    theApp.InitInstance();
    return 0;
}
