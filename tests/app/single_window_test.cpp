#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "analyser_plan.h"
#include "modal_watchdog.h"
#include "tavorin_dlg.h"
#include "window_session.h"
#ifdef Q_OS_WIN
#include "local_window_service.h"
#else
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>

#include "application_service.h"
#include "private_bus.h"
#endif

namespace {

const QString kAppId = QStringLiteral(TAVORIN_APP_ID);

#ifdef Q_OS_WIN
using CService = CLocalWindowService;
#else
using CService = CApplicationService;
const QString kConnection = QStringLiteral("single-window");
#endif

// The running window served in this process, as the program serves it: on
// Linux on a bus of the test's own, on Windows in the user's session.
// Second starts are the real program.
class SingleWindow : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef Q_OS_WIN
        ASSERT_FALSE(bus.Address().isEmpty()) << "dbus-daemon did not start";
#endif
        ASSERT_TRUE(folder.isValid());
        dlg.Create();
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        ASSERT_EQ(Register(service), CService::Registration::Registered);
    }
    void TearDown() override {
        EXPECT_TRUE(watchdog.Unexpected().isEmpty())
            << "unexpected box: " << watchdog.Unexpected().join(", ").toStdString() << ": " << watchdog.LastText().toStdString();
#ifndef Q_OS_WIN
        QDBusConnection::disconnectFromBus(kConnection);
#endif
    }

#ifdef Q_OS_WIN
    static CService::Registration Register(CService& window) { return window.Register(kAppId); }
    static QProcessEnvironment Environment() { return WindowSession().Environment(); }
#else
    CService::Registration Register(CService& window) { return window.Register(connection, kAppId); }
    QProcessEnvironment Environment() const { return bus.Environment(); }
#endif

    // Runs the program with `arguments`, in `working` when it is given, while
    // this process serves the window; its exit code, or -1 when it did not
    // start or did not end by itself.
    int Start(const QStringList& arguments, const QString& working = {}) {
        QProcess second;
        second.setProcessEnvironment(Environment());
        second.setWorkingDirectory(working);
        second.start(QStringLiteral(TAVORIN_EXE), arguments);
        if (!second.waitForStarted(60000)) return -1;
        if (!QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 60000)) {
            second.kill();
            second.waitForFinished();
            return -1;
        }
        return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
    }

    // An analyser that finds 124 BPM in every file.
    void UseAnalyser() {
        const QString path = PlaceStandInAnalyser(folder.path(), QStringLiteral("analyser"),
                                                  AnalyserPlan::Out(R"({"path":"x.wav","bpm":124.0,"varies":null})"));
        ASSERT_FALSE(path.isEmpty());
        dlg.SetTempoAnalyser(path);
    }

#ifndef Q_OS_WIN
    PrivateBus bus;
    QDBusConnection connection = QDBusConnection::connectToBus(bus.Address(), kConnection);
#endif
    QTemporaryDir folder;
    CTavorinDlg dlg;
    CService service{dlg, [this](const QByteArray& path) { dlg.OpenAudioFile(path); }};
    ModalWatchdog watchdog;
};

// A relative path is the second start's: its working folder goes with it.
TEST_F(SingleWindow, ASecondStartOnAFileShowsItsTempoInTheRunningWindow) {
    UseAnalyser();
    QFile(folder.filePath(QStringLiteral("beat.wav"))).open(QIODevice::WriteOnly);
    QString shownFor;
    watchdog.OnBox(QStringLiteral("Tempo of beat.wav"), [&](QDialog& box) { shownFor = box.parentWidget() == &dlg ? "window" : "?"; });
    EXPECT_EQ(Start({QStringLiteral("beat.wav")}, folder.path()), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(QStringLiteral("Tempo of beat.wav")) == 1; }, 60000));
    EXPECT_EQ(shownFor, "window");
}

// Plain `tavorin` brings the running window back from the taskbar and to
// the front, ahead of another window that had the keyboard.
TEST_F(SingleWindow, APlainSecondStartBringsTheWindowForward) {
    QWidget other;
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    dlg.setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; }));

    EXPECT_EQ(Start({}), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dlg; }, 60000));
    EXPECT_FALSE(dlg.isMinimized());
}

// The name is the lock: while it is held, another window gets a refusal
// that says so, and on Linux, without a bus there is nothing to hold.
TEST_F(SingleWindow, OnlyOneWindowHoldsTheName) {
    CTavorinDlg second;
    CService secondService(second, [](const QByteArray&) { ADD_FAILURE() << "opened"; });
#ifdef Q_OS_WIN
    EXPECT_EQ(secondService.Register(kAppId), CService::Registration::Taken);
#else
    const QString other = QStringLiteral("other");
    EXPECT_EQ(secondService.Register(QDBusConnection::connectToBus(bus.Address(), other), kAppId),
              CService::Registration::Taken);
    QDBusConnection::disconnectFromBus(other);
    EXPECT_EQ(secondService.Register(QDBusConnection(other), kAppId), CService::Registration::Unavailable);
#endif
}

#ifndef Q_OS_WIN
// The interface the desktop calls: the object path derived from the id, an
// Open whose URIs name no local file only raises, and an action the desktop
// entry does not declare is an error.
TEST_F(SingleWindow, TheDesktopsCallsAreAnsweredAtThePathOfTheId) {
    EXPECT_EQ(ApplicationObjectPath(kAppId), QStringLiteral("/com/quelbrook/Tavorin"));
    // Called from this process, which serves them too: the answer is awaited, not blocked on.
    QDBusConnection caller = QDBusConnection::connectToBus(bus.Address(), QStringLiteral("caller"));
    const auto call = [&](const QString& method, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(kAppId, ApplicationObjectPath(kAppId),
                                                              QStringLiteral("org.freedesktop.Application"), method);
        message.setArguments(arguments);
        QDBusPendingCall pending = caller.asyncCall(message);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pending.isFinished(); }, 60000)) << method.toStdString();
        return pending.reply();
    };
    const QVariantMap none;
    EXPECT_EQ(call(QStringLiteral("Open"), {QStringList{QStringLiteral("https://example.org/a.wav")}, none}).type(),
              QDBusMessage::ReplyMessage);
    const QDBusMessage action = call(QStringLiteral("ActivateAction"), {QStringLiteral("quit"), QVariantList{}, none});
    EXPECT_EQ(action.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(action.errorName().toStdString(), "org.freedesktop.DBus.Error.InvalidArgs");
    QTest::qWait(0);
    EXPECT_TRUE(dlg.findChildren<QProcess*>().isEmpty()) << "nothing analysed";
    QDBusConnection::disconnectFromBus(QStringLiteral("caller"));
}

#endif

}  // namespace
