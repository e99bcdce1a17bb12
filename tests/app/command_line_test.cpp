#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "release_version.h"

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
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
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

// A file named on the command line reaches the analyser as the bytes of its
// path, even where they are not UTF-8 and no text can hold them. The program
// runs from a folder of its own, beside a stand-in analyser that notes its
// arguments and then ends the program.
TEST(CommandLine, AFileWhoseNameIsNotUtf8ReachesTheAnalyserByteForByte) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("tavorin"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVORIN_EXE), program));
    const QByteArray noted = QFile::encodeName(folder.filePath(QStringLiteral("arguments")));
    QFile analyser(folder.filePath(QStringLiteral("tavorin-bpm")));
    ASSERT_TRUE(analyser.open(QIODevice::WriteOnly));
    analyser.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + noted + "'\nkill $PPID\n");
    analyser.close();
    ASSERT_TRUE(analyser.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // Latin-1, and a byte no text has; the stand-in opens nothing, so the file need not be.
    const QByteArray file = QFile::encodeName(folder.path()) + "/caf\xe9 \xff.wav";

    // QProcess takes its arguments as text: the shell passes the bytes.
    QFile name(folder.filePath(QStringLiteral("name")));
    ASSERT_TRUE(name.open(QIODevice::WriteOnly));
    name.write(file);
    name.close();
    QProcess run;
    run.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(cat \"$1\")\""),
                                          program, name.fileName()});
    ASSERT_TRUE(run.waitForFinished(60000)) << run.readAllStandardError().toStdString();

    QFile arguments(QFile::decodeName(noted));
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly)) << "the analyser did not run";
    EXPECT_EQ(arguments.readAll().toStdString(),
              ("--json\n--write-tags\n--progress\n--dry-run\n--overwrite\n--\n" + file + "\n").toStdString());
}

}  // namespace
