#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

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

}  // namespace
