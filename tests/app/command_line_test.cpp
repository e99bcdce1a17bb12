#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "analyser_plan.h"
#include "release_version.h"
#include "window_session.h"
#ifndef Q_OS_WIN
#include "private_bus.h"
#endif

namespace {

struct Case {
    const char* name;
    QStringList arguments;
    int status;
    QString out;  // what standard output begins with
    QString err;  // what standard error holds
};

// The command line is read before anything needs a display: with none at
// all (no X, no Wayland, no platform chosen) it still answers.
TEST(CommandLine, AnswersWithoutADisplay) {
    const QString help = QStringLiteral("Usage: ");
    const Case cases[] = {
        {"help", {"--help"}, 0, help, {}},
        {"short help", {"-h"}, 0, help, {}},
        {"help beside a mistake", {"--bogus", "--help"}, 0, help, {}},
        {"version", {"--version"}, 0, QStringLiteral("Tavorin " TAVORIN_RELEASE_VERSION "\n"), {}},
        {"short version", {"-v"}, 0, QStringLiteral("Tavorin " TAVORIN_RELEASE_VERSION "\n"), {}},
        {"unknown option", {"--bogus"}, 2, {}, QStringLiteral("tavorin: Unknown option 'bogus'.")},
        {"two files", {"a.wav", "b.wav"}, 2, {}, QStringLiteral("tavorin: one audio file at most")},
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    for (const Case& c : cases) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TAVORIN_EXE), c.arguments);
        ASSERT_TRUE(program.waitForFinished(30000)) << c.name;
        // Windows ends a console's lines with CR LF.
        const QString out = QString::fromUtf8(program.readAllStandardOutput()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QString err = QString::fromUtf8(program.readAllStandardError());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.name << ": " << err.toStdString();
        EXPECT_EQ(program.exitCode(), c.status) << c.name << ": " << err.toStdString();
        if (c.out.isEmpty()) {
            EXPECT_EQ(out, QString()) << c.name;
        } else {
            EXPECT_TRUE(out.startsWith(c.out)) << c.name << ": " << out.toStdString();
        }
        if (c.err.isEmpty()) {
            EXPECT_EQ(err, QString()) << c.name;
        } else {
            EXPECT_TRUE(err.contains(c.err)) << c.name << ": " << err.toStdString();
        }
    }
}

// What --help says, and the manual page with it, is the program's own.
TEST(CommandLine, HelpNamesEachOptionInTheProgramsOwnWords) {
    QProcess program;
    program.start(QStringLiteral(TAVORIN_EXE), {QStringLiteral("--help")});
    ASSERT_TRUE(program.waitForFinished(30000));
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    for (const char* said : {"-h, --help", "Shows these options and exits.", "-v, --version",
                             "Shows Tavorin's version and exits.", "An audio file whose tempo to detect"}) {
        EXPECT_TRUE(out.contains(QString::fromUtf8(said))) << said << " in " << out.toStdString();
    }
    EXPECT_FALSE(out.contains(QStringLiteral("Displays"))) << out.toStdString();
}

// The program copied to a folder of its own, beside a stand-in analyser
// that notes the process that started it and its arguments, and then ends
// that process.
class ProgramBesideAnalyser : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
#ifndef Q_OS_WIN
        ASSERT_TRUE(runtime.isValid());
#endif
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAVORIN_EXE), program));
        PlaceAnalyser(AnalyserPlan::EndParent());
    }

    // The stand-in notes what it was given, then follows `then`.
    void PlaceAnalyser(const AnalyserPlan& then) {
        const AnalyserPlan note = AnalyserPlan::Write(folder.filePath(QStringLiteral("noted")), "{parent}\n{args}");
        ASSERT_FALSE(PlaceStandInAnalyser(folder.path(), QStringLiteral("tavorin-bpm"), note + then).isEmpty());
    }

    // Starts the program on `path` (none when empty). QProcess takes its
    // arguments as text: on Linux the shell passes the bytes, and on Windows
    // the text is what a name is.
    void Start(QProcess& run, const QByteArray& path, const QProcessEnvironment& environment) {
        run.setProcessEnvironment(environment);
#ifdef Q_OS_WIN
        run.start(program, path.isEmpty() ? QStringList() : QStringList{QString::fromUtf8(path)});
#else
        QFile name(folder.filePath(QStringLiteral("name")));
        ASSERT_TRUE(name.open(QIODevice::WriteOnly | QIODevice::Truncate));
        name.write(path);
        name.close();
        const QString command = path.isEmpty() ? QStringLiteral("exec \"$0\"") : QStringLiteral("exec \"$0\" \"$(cat \"$1\")\"");
        run.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command, program, name.fileName()});
#endif
        ASSERT_TRUE(run.waitForStarted(30000));
    }

    // What the analyser noted, once it has: the number of the process that
    // ran it, then its arguments. The note appears whole, renamed into
    // place; Windows may still refuse to open it for a moment while the
    // rename's own handle on it closes, so the opening is what is waited for.
    QByteArray Noted() {
        QByteArray text;
        const bool read = QTest::qWaitFor(
            [&] {
                QFile noted(folder.filePath(QStringLiteral("noted")));
                if (!noted.open(QIODevice::ReadOnly)) return false;
                text = noted.readAll();
                return true;
            },
            60000);
        return read ? text : QByteArray("(the analyser did not run)");
    }

    // What the analyser is given for `path` when process `pid` runs it.
    static QByteArray AnalysedBy(qint64 pid, const QByteArray& path) {
        return QByteArray::number(pid) + "\n--json\n--write-tags\n--progress\n--dry-run\n--overwrite\n--beats\n--\n" +
               path + "\n";
    }

    QTemporaryDir folder;
#ifdef Q_OS_WIN
    const QString program = folder.filePath(QStringLiteral("tavorin.exe"));
    // Characters of no ANSI code page: a name passed in one would lose
    // them. The stand-in opens nothing, so the file need not be.
    const QByteArray file = QFile::encodeName(folder.path()) + "/caf\xc3\xa9 \xe2\x99\xa9 \xe6\x8b\x8d.wav";
#else
    QTemporaryDir runtime;  // the session's runtime folder, where no bus is
    const QString program = folder.filePath(QStringLiteral("tavorin"));
    // Latin-1, and a byte no text has; the stand-in opens nothing, so the file need not be.
    const QByteArray file = QFile::encodeName(folder.path()) + "/caf\xe9 \xff.wav";
#endif
};

#ifndef Q_OS_WIN
// A file named on the command line reaches the analyser as the bytes of its
// path, even where they are not UTF-8 and no text can hold them. Without a
// session bus, or with one that cannot be reached, the program runs alone.
TEST_F(ProgramBesideAnalyser, WithoutABusItRunsAloneAndAFileReachesTheAnalyserByteForByte) {
    QProcessEnvironment unreachable = EnvironmentWithoutBus(runtime);
    unreachable.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + runtime.filePath(QStringLiteral("no-bus")));
    const struct {
        const char* what;
        QProcessEnvironment environment;
    } rows[] = {
        {"no session bus", EnvironmentWithoutBus(runtime)},
        {"a bus that cannot be reached", unreachable},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QFile::remove(folder.filePath(QStringLiteral("noted")));
        QProcess run;
        Start(run, file, row.environment);
        EXPECT_EQ(Noted().toStdString(), AnalysedBy(run.processId(), file).toStdString());
        EXPECT_TRUE(run.state() == QProcess::NotRunning || run.waitForFinished(60000));
    }
}
#endif

// With no window of the user's, the program runs alone, and a file named on
// its command line reaches the analyser whole.
TEST_F(ProgramBesideAnalyser, AloneItRunsTheAnalyserOnTheFileItWasGiven) {
    const WindowSession session;
    ASSERT_EQ(session.Problem(), QString());
    QProcess run;
    Start(run, file, session.Environment());
    EXPECT_EQ(Noted().toStdString(), AnalysedBy(run.processId(), file).toStdString());
    EXPECT_TRUE(run.state() == QProcess::NotRunning || run.waitForFinished(60000));
}

// With a window running for the user, a second start on a file hands the
// file, bytes and all, to that window and ends at once with status 0: the
// window that analyses it is the first one's. The stand-in leaves that
// window running: ended at once, it could go before its answer to the
// second start had left it.
TEST_F(ProgramBesideAnalyser, ASecondStartHandsItsFileToTheRunningWindowAndEnds) {
    PlaceAnalyser({});
    const WindowSession session;
    ASSERT_EQ(session.Problem(), QString());
    QProcess first;
    Start(first, {}, session.Environment());
    // The first holds the name once its window is up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.NameHeld(QStringLiteral(TAVORIN_APP_ID)); }, 60000));

    QProcess second;
    Start(second, file, session.Environment());
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

    EXPECT_EQ(Noted().toStdString(), AnalysedBy(first.processId(), file).toStdString());
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished(60000);
}

// Two started at once both open a window before either holds the name;
// whichever does not get it hands over to the one that did and ends with
// status 0, and the file is analysed once, by the window that stays. The
// stand-in leaves the window running, so that a hand-over finds it.
TEST_F(ProgramBesideAnalyser, OfTwoStartedAtOnceOneWindowStaysAndAnalysesTheFile) {
    PlaceAnalyser({});
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        QFile::remove(folder.filePath(QStringLiteral("noted")));
        const WindowSession session;
        ASSERT_EQ(session.Problem(), QString());
        QProcess plain;
        QProcess onFile;
        Start(plain, {}, session.Environment());
        Start(onFile, file, session.Environment());
        const qint64 pids[] = {plain.processId(), onFile.processId()};
        const QByteArray noted = Noted();
        const bool plainStayed = noted.startsWith(QByteArray::number(pids[0]) + '\n');
        QProcess& stayed = plainStayed ? plain : onFile;
        QProcess& handedOver = plainStayed ? onFile : plain;
        EXPECT_EQ(noted.toStdString(), AnalysedBy(pids[plainStayed ? 0 : 1], file).toStdString());
        EXPECT_TRUE(handedOver.state() == QProcess::NotRunning || handedOver.waitForFinished(60000));
        EXPECT_EQ(handedOver.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(handedOver.exitCode(), 0);
        EXPECT_EQ(stayed.state(), QProcess::Running);
        stayed.kill();
        stayed.waitForFinished(60000);
    }
}

}  // namespace
