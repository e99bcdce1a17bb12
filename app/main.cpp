#include <QApplication>
#include <QByteArray>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#endif

#include "path_bytes.h"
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

#ifdef Q_OS_WIN
// The arguments whole: the narrow ones main() gets are in the code page,
// which loses every character it lacks.
QStringList WideArguments() {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList arguments;
    for (int i = 0; i < count; ++i) arguments.append(QString::fromWCharArray(wide[i]));
    LocalFree(wide);
    return arguments;
}
#endif

#ifdef Q_OS_WIN
// A window program has no console of its own: what --help, --version and
// a usage error print goes to the handles it was given, or else to the
// console it was started from.
void PrintToTheStartingConsole() {
    if (GetStdHandle(STD_OUTPUT_HANDLE) != nullptr || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (std::freopen("CONOUT$", "w", stdout) == nullptr || std::freopen("CONOUT$", "w", stderr) == nullptr) return;
}
#endif

// argc and argv are read on Linux alone.
CommandLine ReadCommandLine(QCommandLineParser& parser, [[maybe_unused]] int argc, [[maybe_unused]] char* argv[]) {
#ifdef Q_OS_WIN
    const QStringList arguments = WideArguments();
#else
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QFile::decodeName(argv[i]));
#endif

    parser.setApplicationDescription(QStringLiteral("Tempo calculators for music production."));
    // In the program's own words, which the manual page repeats, rather than
    // Qt's for any program.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows these options and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows Tavorin's version and exits."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("An audio file whose tempo to detect, in the running window if one "
                                                "is open."),
                                 QStringLiteral("[file]"));
    const bool parsed = parser.parse(arguments);
    // Help and version answer even beside a mistake, as QCommandLineParser::process does.
    if (parser.isSet(help)) return {CommandLine::Kind::Help, {}, {}};
    if (parser.isSet(version)) return {CommandLine::Kind::Version, {}, {}};
    if (!parsed) return {CommandLine::Kind::UsageError, parser.errorText(), {}};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) return {CommandLine::Kind::UsageError, QStringLiteral("one audio file at most"), {}};
    if (files.isEmpty()) return {};
#ifdef Q_OS_WIN
    return {CommandLine::Kind::Window, {}, PathBytes(files.front())};
#else
    // The path's own bytes, not its decoded text: a name that is not UTF-8
    // does not survive the decoding. No option takes a value, so the file is
    // the last argument that decodes to it (an earlier one can only be "--").
    int i = argc - 1;
    while (i > 1 && QFile::decodeName(argv[i]) != files.front()) --i;
    return {CommandLine::Kind::Window, {}, QByteArray(argv[i])};
#endif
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
#ifdef Q_OS_WIN
    if (command.kind != CommandLine::Kind::Window) PrintToTheStartingConsole();
#endif
    if (command.kind == CommandLine::Kind::Help || command.kind == CommandLine::Kind::Version) {
        // The core application alone: it names the program in the usage
        // line and needs no display.
        QCoreApplication core(argc, argv);
#ifdef Q_OS_WIN
        // Qt would show either in a message box, which waits, when it finds
        // no console attached.
        const QString text = command.kind == CommandLine::Kind::Help
                                 ? parser.helpText()
                                 : QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n';
        std::fputs(qPrintable(text), stdout);
        return 0;
#else
        // Both calls end the program.
        if (command.kind == CommandLine::Kind::Help) parser.showHelp(0);
        parser.showVersion();
#endif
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
