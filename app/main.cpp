#include <QApplication>
#include <QByteArray>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <optional>

#include "program_icon.h"
#include "release_version.h"
#include "tavorin_app.h"
#include "translations.h"

namespace {
CTavorinApp theApp;

// What the command line asks for, read before any application object: a
// window needs a display, and --help, --version and a usage error must not.
struct CommandLine {
    enum class Kind { Window, Help, Version, UsageError };
    Kind kind = Kind::Window;
    QString error;               // Kind::UsageError
    std::optional<QByteArray> file;  // Kind::Window: the audio file named, as its bytes
};

CommandLine ReadCommandLine(QCommandLineParser& parser, int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QFile::decodeName(argv[i]));

    parser.setApplicationDescription(QStringLiteral("Tempo calculators for music production."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("An audio file whose tempo to detect."),
                                 QStringLiteral("[file]"));
    const bool parsed = parser.parse(arguments);
    // Help and version answer even beside a mistake, as QCommandLineParser::process does.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) return {CommandLine::Kind::Help, {}, {}};
    if (parser.isSet(version)) return {CommandLine::Kind::Version, {}, {}};
    if (!parsed) return {CommandLine::Kind::UsageError, parser.errorText(), {}};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) return {CommandLine::Kind::UsageError, QStringLiteral("one audio file at most"), {}};
    if (files.isEmpty()) return {};
    // The path's own bytes, not its decoded text: a name that is not UTF-8
    // does not survive the decoding. No option takes a value, so the file is
    // the last argument that decodes to it (an earlier one can only be "--").
    int i = argc - 1;
    while (i > 1 && QFile::decodeName(argv[i]) != files.front()) --i;
    return {CommandLine::Kind::Window, {}, QByteArray(argv[i])};
}

}  // namespace

int main(int argc, char* argv[]) {
    // The identity names the program to the desktop and to assistive tools:
    // the class of its windows, the application a screen reader announces,
    // and what --help and --version print. The settings name their maker
    // and product themselves, so the identity does not move them.
    QCoreApplication::setOrganizationName(QStringLiteral("Quelbrook"));
    QCoreApplication::setApplicationName(QStringLiteral("Tavorin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVORIN_RELEASE_VERSION));

    QCommandLineParser parser;
    const CommandLine command = ReadCommandLine(parser, argc, argv);
    if (command.kind == CommandLine::Kind::Help || command.kind == CommandLine::Kind::Version) {
        // The core application alone: it names the program in the usage
        // line and needs no display. Both calls end the program.
        QCoreApplication core(argc, argv);
        if (command.kind == CommandLine::Kind::Help) parser.showHelp(0);
        parser.showVersion();
    }
    if (command.kind == CommandLine::Kind::UsageError) {
        std::fprintf(stderr, "tavorin: %s\nTry 'tavorin --help' for more information.\n", qPrintable(command.error));
        return 2;
    }

    QApplication app(argc, argv);
    // Before the first widget, which takes its texts as it is made.
    InstallTranslations();
    if (command.file) theApp.m_strAudioFile = *command.file;
    QApplication::setWindowIcon(LoadProgramIcon());
    // Names the desktop entry, so that Wayland shows its icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVORIN_APP_ID));
    theApp.InitInstance();
    return 0;
}
