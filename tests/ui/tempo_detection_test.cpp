#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analyser_plan.h"
#include "modal_watchdog.h"
#include "tavorin_dlg.h"
#include "tempo_analysis.h"
#include "tempo_result_dlg.h"
#include "window_driver.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/types.h>

#include <signal.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// An upper limit and not a delay: the waits return as soon as their condition holds, so a generous
// value costs time only when a test is failing.
constexpr int kPatienceMs = 20000;  // a loaded machine under ASan may start processes slowly
// Both titles are compared whole with the title of a box. They differ only in one word's ending,
// so mixing them up would make a test wait for the wrong box.
const QString kProgressTitle = QStringLiteral("Detecting Tempo");
const QString kFailureTitle = QStringLiteral("Detect Tempo");

using Plan = AnalyserPlan;

// A stand-in analyser's plan that answers with this JSON line.
Plan Reply(const std::string& json) { return Plan::Out(json); }

// Both arguments are pasted into the JSON as they stand, so `varies` may be null or a whole
// object, and a string would need its own quotes. The alternatives stay 62.0 and 248.0 whatever
// `bpm` is; with a confidence of 0.87 the box shows no doubt line, so they do not reach the
// screen.
Plan Answer(const char* bpm, const char* varies = "null") {
    return Reply(std::string("{\"path\":\"x.wav\",\"bpm\":") + bpm +
                 ",\"confidence\":0.87,\"seconds\":3.871,\"sample_rate\":44100,\"channels\":2,"
                 "\"alternatives\":[62.0,248.0],\"varies\":" + varies + "}");
}

// An unsure answer whose other strong candidates are 92 and 46.
const std::string kUnsure =
    "{\"path\":\"x.wav\",\"bpm\":124.0,\"confidence\":0.3,\"alternatives\":[62.0,248.0,92.0,46.0],"
    "\"varies\":{\"min\":118.0,\"max\":126.0}}";

// The process number a fake analyser wrote to `path`; 0 before it has.
qint64 PidIn(const QString& path) {
    QFile file(path);
    // A missing file, an empty one and text that is no number all give 0, because toLongLong
    // returns 0 when it cannot convert. Callers can therefore poll for a value above 0 while the
    // process is still starting.
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

// Whether process `pid` has ended. On Linux, as /proc tells: it is gone, or
// it is a zombie that its new parent has not reaped yet.
bool Ended(qint64 pid) {
#ifdef Q_OS_WIN
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    // A number that cannot be opened is taken as a process that is gone.
    if (process == nullptr) return true;
    // A timeout of 0 only asks: a process handle is signalled once its process has ended, so the
    // call returns at once either way and this function can be polled.
    const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
#else
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // The kernel drops the whole entry once a process has been reaped, so no file means ended.
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray text = stat.readAll();
    // The search runs from the end because a command's name may itself hold a closing parenthesis,
    // while the fields after it hold none.
    const qsizetype name = text.lastIndexOf(')');  // the state follows the command's name
    // In "42 (sleep) Z 1" the last parenthesis is at 9, and adding 2 skips it and the space, which
    // lands on the state at 11. Text without a parenthesis counts as still running, so that a read
    // that brought nothing does not pass for an end.
    return name >= 0 && text.mid(name + 2, 1) == "Z";
#endif
}

// Kills what a failed test left running.
void EndLeftOver(qint64 pid) {
    // The system may hand the number of an ended process to a new one, so nothing is sent to a
    // number whose process has already ended.
    if (Ended(pid)) return;
#ifdef Q_OS_WIN
    if (HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(pid))) {
        TerminateProcess(process, 1);
        CloseHandle(process);
    }
#else
    ::kill(static_cast<pid_t>(pid), SIGKILL);
#endif
}

// The name is the button's accessible name, so finding a button this way also checks what a screen
// reader would speak.
QAbstractButton* BoxButton(QDialog& box, const char* name) {
    return FindByName<QAbstractButton>(box, QString::fromUtf8(name));
}

// Sends a real mouse click through the button's event handling. A missing button is passed over
// without a failure here, so a test has to check what the press should have changed.
void Press(QDialog& box, const char* name) {
    if (QAbstractButton* button = BoxButton(box, name)) QTest::mouseClick(button, Qt::LeftButton);
}

// The doubt line as the box shows it, empty when it shows none; its
// accessible name must say the same.
QString Doubt(QDialog& box) {
    // Hidden labels are skipped, since the box may keep a label for the line without showing it.
    // The checks inside are EXPECTs, so the caller still gets the text to compare when one of them
    // fails.
    for (auto* label : box.findChildren<QLabel*>()) {
        if (label->isVisible() && label->text().startsWith(QStringLiteral("Not sure"))) {
            EXPECT_EQ(label->accessibleName(), label->text());
            // The width the text asks for must fit the width the layout gave, otherwise the end of
            // the line would be cut off on the screen.
            EXPECT_LE(label->sizeHint().width(), label->width()) << "clipped";
            return label->text();
        }
    }
    // A null QString compares equal to "", which is how the test rows write that no doubt line is
    // shown.
    return {};
}

// The shown buttons that choose another tempo, by the names a screen reader
// speaks; each shows its number.
QStringList Others(QDialog& box) {
    // The list keeps the order in which the box holds its buttons, and the tests compare it as a
    // list, so a change of that order fails them as well.
    QStringList names;
    for (auto* button : box.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || !button->accessibleName().endsWith(QStringLiteral(" instead"))) continue;
        // Ties the spoken name to the number on the button: one that reads 92.0 must be called
        // "Use 92.0 instead".
        EXPECT_EQ(button->accessibleName(), "Use " + button->text() + " instead");
        names << button->accessibleName();
    }
    return names;
}

// The tempo as the box shows it, detected or moved from the detected one;
// its accessible name must say the same.
QString Shown(QDialog& box) {
    // Two openings are accepted because the wording changes: "Detected BPM 124.0" becomes "BPM
    // 248.0, moved from the detected 124.0" after a ratio button. "Tagged BPM 120" begins with
    // neither, so the tag's line cannot be taken for the tempo.
    for (auto* label : box.findChildren<QLabel*>()) {
        if (label->text().startsWith(QStringLiteral("Detected BPM")) || label->text().startsWith(QStringLiteral("BPM "))) {
            EXPECT_EQ(label->accessibleName(), label->text());
            EXPECT_LE(label->sizeHint().width(), label->width()) << "clipped";
            return label->text();
        }
    }
    // A box without a tempo line fails the test here, even where the caller only compares a part
    // of the returned text.
    ADD_FAILURE() << "no detected tempo in the box";
    return {};
}

// The real window with stand-in analysers that the tests plan: they answer,
// fail, crash or wait as the real one might, and note the arguments they
// were given.
class TempoDetection : public ::testing::Test, protected WindowDriver {
protected:
    // Bases are constructed before members, so the window does not exist yet when the driver is
    // given it. The driver's constructor must not use the window, and its methods may be called
    // only once the fixture is built.
    TempoDetection() : WindowDriver(dlg) {}

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // A slow machine may show the progress box even for a quick answer.
        watchdog.Leave(kProgressTitle);
        dlg.Create();
        dlg.show();
        // The tests click, send keys and read positions on the screen, which needs a window that
        // is really shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }
    void TearDown() override {
        // googletest runs this after a test that stopped at a failed ASSERT too, so a box that
        // nobody planned for is named even then.
        EXPECT_TRUE(watchdog.Unexpected().isEmpty()) << "unexpected box: " << watchdog.Unexpected().join(", ").toStdString();
    }

    // Makes the window run a stand-in analyser that notes its arguments and
    // then follows `plan`.
    void UseAnalyser(const Plan& plan) {
        analyser = PlaceStandInAnalyser(folder.path(), QStringLiteral("fake-analyser"),
                                        Plan::Write(ArgsFile(), "{args}") + plan);
        // In a helper a failed ASSERT only returns to the caller; the test itself goes on and then
        // fails at its first wait.
        ASSERT_FALSE(analyser.isEmpty());
        dlg.SetTempoAnalyser(analyser);
    }
    QString ArgsFile() const { return folder.filePath(QStringLiteral("args")); }
    // Gives the arguments of the last run, one on a line, or nothing when no run has written them.
    // Tests delete the file before a step, so that what they read afterwards can only come from
    // that step.
    QString Args() const {
        QFile file(ArgsFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // An audio file as far as the window can tell: the analyser decides.
    QString AudioFile(const QString& relative) {
        const QString path = folder.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // An EXPECT because the function returns a value: googletest's ASSERT macros work only
        // where the function returns void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    // A drag of `urls` over the window; true when the window takes it. Then
    // the drop.
    bool Drop(const QList<QUrl>& urls) {
        // The data can live on the stack because sendEvent delivers each event before it returns.
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dlg, &enter);
        // A drag that the window refuses is followed by no drop, as on a real desktop, and the
        // caller gets false.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dlg, &drop);
        return drop.isAccepted();
    }
    // For files that must be taken: a refused drag or drop is a failure here, not a value to look
    // at.
    void Drop(const QString& path) { ASSERT_TRUE(Drop({QUrl::fromLocalFile(path)})); }

    // Every text and choice of the window.
    QStringList State() {
        // Writes each value as name=value, so a failed comparison of two snapshots shows which
        // field changed. Buttons that cannot be checked carry no choice and are left out; the
        // tapped tempo is read through the driver and added at the end.
        QStringList state;
        for (auto* edit : dlg.findChildren<QLineEdit*>()) state << edit->accessibleName() + "=" + edit->text();
        for (auto* button : dlg.findChildren<QAbstractButton*>()) {
            if (button->isCheckable()) state << button->accessibleName() + (button->isChecked() ? "=on" : "=off");
        }
        state << "Tapped=" + Tapped();
        return state;
    }

    // Finds the analysers as child processes of the window. One that is still starting counts as
    // running, while one that has ended but is not deleted yet does not. A test that needs the
    // process object gone as well waits for the list of children to become empty.
    bool AnalyserRunning() {
        for (auto* process : dlg.findChildren<QProcess*>()) {
            if (process->state() != QProcess::NotRunning) return true;
        }
        return false;
    }

    // Members are destroyed in reverse order, so the watchdog and the window go first and the
    // folder is removed only after the window that ran an analyser from it.
    QTemporaryDir folder;
    QString analyser;  // the one UseAnalyser placed
    CTavorinDlg dlg;
    ModalWatchdog watchdog;
};

// 124.0 against the target of 120 is 103.33%, and as the target itself it is 100.00%. One beat
// lasts 60000 / 124 = 483.87, shown as 483. The measure of four beats is 1935.48, shown as 1935,
// while four times the shown 483 would give 1932: the measure has to come from the unrounded beat.
TEST_F(TempoDetection, EachUseButtonFillsItsFieldAndEveryOutputFollows) {
    UseAnalyser(Answer("124.0"));
    // The rows run in this order in one open box and build on each other: the 103.33% needs the
    // target still at 120, which the second row then replaces, and the 100.00% needs the original
    // tempo from the first.
    const struct {
        const char* button;
        std::vector<std::pair<const char*, const char*>> fields;
    } rows[] = {
        {"Use as Original BPM", {{"Original BPM", "124.0"}, {"Target BPM", "120"}, {"Stretch %", "103.33%"}}},
        {"Use as Target BPM", {{"Target BPM", "124.0"}, {"Stretch %", "100.00%"}}},
        {"Use for Note / Measure", {{"Note and measure BPM", "124.0"}, {"Note length", "483"}, {"Measure length", "1935"}}},
    };
    // The handler runs while the box is open and captures the test's locals by reference, so the
    // test must wait for it before it returns.
    watchdog.OnBox(QStringLiteral("Tempo of beat.wav"), [&](QDialog& box) {
        EXPECT_EQ(Shown(box), "Detected BPM 124.0");
        for (const char* name : {"Double", "Halve", "Close"}) EXPECT_NE(BoxButton(box, name), nullptr);
        // The box stays open, so that one tempo can go to several fields.
        for (const auto& row : rows) {
            SCOPED_TRACE(row.button);
            Press(box, row.button);
            for (const auto& [name, text] : row.fields) EXPECT_EQ(Text(name), text) << name;
        }
        EXPECT_TRUE(box.isVisible());
        Press(box, "Close");
        EXPECT_FALSE(box.isVisible());
    });
    Drop(AudioFile(QStringLiteral("loops/beat.wav")));
    // The title names the file without its folder, though the file lies in "loops".
    ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(QStringLiteral("Tempo of beat.wav")) == 1; }, kPatienceMs));
    EXPECT_EQ(Text("Original BPM"), "124.0");
    EXPECT_EQ(Text("Number of notes"), "1") << "nothing else changed";
}

// The box opens beside the window, where the fields it fills stay in sight,
// and on the window's screen, whichever edge of the screen the window is at.
TEST_F(TempoDetection, TheTempoBoxOpensBesideTheWindowOnItsScreen) {
    UseAnalyser(Answer("124.0"));
    const QString title = QStringLiteral("Tempo of beat.wav");
    const QString file = AudioFile(QStringLiteral("beat.wav"));
    // The available area leaves out panels and taskbars, which the box must not cover either.
    const QRect screen = dlg.screen()->availableGeometry();
    const QSize window = dlg.frameGeometry().size();
    // QRect::right() is the last column inside, hence the + 1: on a screen with columns 0 to 1919
    // a window 400 wide goes to 1919 + 1 - 400 = 1520 and ends exactly in column 1919. The same
    // holds for bottom().
    const struct {
        const char* where;
        QPoint at;
    } rows[] = {
        {"at the left edge", screen.topLeft()},
        {"at the right edge", {screen.right() + 1 - window.width(), screen.top()}},
        {"at the bottom right", {screen.right() + 1 - window.width(), screen.bottom() + 1 - window.height()}},
    };
    watchdog.OnBox(title, [&](QDialog& box) {
        // Frames are compared with frames, so the title bars and borders count in both the fit on
        // the screen and the overlap.
        const QRect placed = box.frameGeometry();
        EXPECT_EQ(box.screen(), dlg.screen());
        EXPECT_TRUE(screen.contains(placed)) << placed.x() << "," << placed.y();
        EXPECT_FALSE(placed.intersects(dlg.frameGeometry())) << placed.x() << "," << placed.y();
    });
    int seen = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.where);
        dlg.move(row.at);
        Drop(file);
        // The handler is registered once for all three rows, so the count goes on rising and each
        // row waits for one more than before.
        ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(title) == seen + 1; }, kPatienceMs));
        ++seen;
    }
}

// Double followed by three times Halve leaves 2/8, a quarter: 124.0 becomes 31.0, and the range
// 118.0 to 126.0 becomes 29.5 to 31.5. The text handed to the window has to be the number shown at
// that moment, without the wording or the range around it.
TEST_F(TempoDetection, DoubleAndHalveMoveTheTempoAndItsRangeAndTheShownTextIsHandedOver) {
    const struct {
        const char* bpm;
        const char* varies;
        const char* shown;
        const char* doubled;
        const char* quartered;  // after Double, then Halve three times
        const char* handed;
    } rows[] = {
        {"124.0", "null", "Detected BPM 124.0", "BPM 248.0, moved from the detected 124.0",
         "BPM 31.0, moved from the detected 124.0", "31.0"},
        {"124.0", "{\"min\":118.0,\"max\":126.0}", "Detected BPM 124.0, varies from 118.0 to 126.0",
         "BPM 248.0, moved from the detected 124.0, varies from 236.0 to 252.0",
         "BPM 31.0, moved from the detected 124.0, varies from 29.5 to 31.5", "31.0"},
        // 123.4 / 4 shows as 30.9, and doubling twice gives 123.4 back.
        {"123.4", "null", "Detected BPM 123.4", "BPM 246.8, moved from the detected 123.4",
         "BPM 30.9, moved from the detected 123.4", "30.9"},
    };
    int boxes = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shown);
        UseAnalyser(Answer(row.bpm, row.varies));
        // The handler is registered anew for each row because it holds that row's expectations.
        // The wait for a count of 1 below relies on the count starting afresh with it.
        watchdog.OnBox(QStringLiteral("Tempo of take.flac"), [&](QDialog& box) {
            EXPECT_EQ(Shown(box), row.shown);
            Press(box, "Double");
            EXPECT_EQ(Shown(box), row.doubled);
            for (int i = 0; i < 3; ++i) Press(box, "Halve");
            EXPECT_EQ(Shown(box), row.quartered);
            Press(box, "Use as Original BPM");
            EXPECT_EQ(Text("Original BPM"), row.handed);
            // Two doublings undo the quarter. A box that went on from the shown 30.9 would arrive
            // at 123.6 and not at 123.4, so the unrounded tempo must be kept, and back at the
            // start the text must say "Detected" again.
            Press(box, "Double");
            Press(box, "Double");
            EXPECT_EQ(Shown(box), row.shown);
            Press(box, "Close");
        });
        Drop(AudioFile(QStringLiteral("take.flac")));
        ++boxes;
        ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(QStringLiteral("Tempo of take.flac")) == 1; },
                                    kPatienceMs));
    }
    EXPECT_EQ(boxes, 3);
}

// Two taps 500 ms apart make 60000 / 500 = 120 BPM, and while the window's own choice is on, the
// field follows the taps. The window's "Use for note / measure" and the box's "Use for Note /
// Measure" differ only in their capitals, so the names must be written exactly.
TEST_F(TempoDetection, UseForNoteMeasureFirstFreesTheFieldFromTheTappedTempo) {
    Click("Use for note / measure");
    MouseTap(1000);
    MouseTap(1500);
    ASSERT_EQ(Text("Note and measure BPM"), "120");
    UseAnalyser(Answer("124.0"));
    watchdog.OnBox(QStringLiteral("Tempo of beat.wav"), [&](QDialog& box) {
        Press(box, "Use for Note / Measure");
        // Were the choice left on, the tapped 120 would still own the field and the next tap would
        // overwrite the 124.0.
        EXPECT_FALSE(Checked("Use for note / measure"));
        EXPECT_EQ(Text("Note and measure BPM"), "124.0");
        EXPECT_EQ(Text("Note length"), "483");
        EXPECT_EQ(Text("Measure length"), "1935");
        EXPECT_EQ(Tapped(), "120") << "the tap measurement is kept";
        Press(box, "Close");
    });
    Drop(AudioFile(QStringLiteral("beat.wav")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(QStringLiteral("Tempo of beat.wav")) == 1; }, kPatienceMs));
    // The third tap keeps the spacing of 500 ms, so the tapped tempo stays 120 while the field has
    // to stay at 124.0.
    MouseTap(2000);
    EXPECT_EQ(Text("Note and measure BPM"), "124.0") << "taps no longer drive the field";
}

TEST_F(TempoDetection, CancelStopsTheAnalyserAndWhatItStartedAndLeavesEveryFieldAsItWas) {
    // A value and a choice are set first and the snapshot is taken after them, so a cancel that
    // put the window back to its defaults would be noticed.
    Paste("Original BPM", "98.5");
    Click("Samples");
    const QStringList before = State();
    const QString startedFile = folder.filePath(QStringLiteral("started"));
    // The plan reports progress, starts a process of its own that notes its number, and then
    // waits, so the run can end only by being stopped.
    UseAnalyser(Plan::Err("progress\t0.250\t{last}") + Plan::Child(120, startedFile) + Plan::Wait());
    watchdog.OnBox(kProgressTitle, [&](QDialog& box) {
        auto* bar = box.findChild<QProgressBar*>();
        ASSERT_NE(bar, nullptr);
        // The reported 0.250 has to show as 250 of 1000. Waiting for it also makes sure that the
        // analyser is really running before Cancel is clicked.
        EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == 250 && bar->maximum() == 1000; }, kPatienceMs));
        bool named = false;
        for (auto* label : box.findChildren<QLabel*>()) named = named || label->text().contains("slow beat.ogg");
        EXPECT_TRUE(named) << "the progress box names the file";
        for (auto* button : box.findChildren<QPushButton*>()) {
            if (button->text() == "Cancel") QTest::mouseClick(button, Qt::LeftButton);
        }
        EXPECT_FALSE(box.isVisible());
    });
    Drop(AudioFile(QStringLiteral("slow beat.ogg")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(kProgressTitle) == 1; }, kPatienceMs));
    // Waits for the process object itself to be deleted, which is more than the process having
    // ended.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.findChildren<QProcess*>().isEmpty(); }, kPatienceMs))
        << "the analyser was not stopped";
    const qint64 started = PidIn(startedFile);
    // Must be an ASSERT: with 0, Ended would find no such process and report an end, so the check
    // below would pass without having looked at anything.
    ASSERT_GT(started, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Ended(started); }, kPatienceMs)) << "what the analyser started runs on";
    // The check above is an EXPECT so that this line is reached after a failure too and leaves
    // nothing running.
    EndLeftOver(started);
    EXPECT_EQ(State(), before);
}

#if defined(Q_OS_LINUX) || defined(Q_OS_WIN)
#ifdef Q_OS_WIN
// Used both to end the child and to recognise its end. It must differ from EXIT_FAILURE, which the
// child returns when its analyser did not start.
constexpr UINT kKilledStatus = 137;

// The handles an analyser would otherwise inherit; Windows lists them
// nowhere, and their numbers are multiples of four.
void KeepHandlesFromChildren() {
    for (std::uintptr_t handle = 4; handle < 0x10000; handle += 4) {
        // Most of the numbers tried name no handle. The call simply fails for them, which is why
        // its result is not looked at.
        SetHandleInformation(reinterpret_cast<HANDLE>(handle), HANDLE_FLAG_INHERIT, 0);
    }
}
void KillThisProcessOutright() { TerminateProcess(GetCurrentProcess(), kKilledStatus); }
::testing::ExitedWithCode KilledOutright() { return ::testing::ExitedWithCode(kKilledStatus); }
#else
// Marks the open descriptors as close-on-exec: they stay usable in this process, and a program it
// starts does not get them. QDir::System is needed because pipes and sockets are not regular files
// and the listing would otherwise leave them out.
void KeepHandlesFromChildren() {
    for (const QString& fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System)) {
        // 0, 1 and 2 are the standard streams and stay as they are.
        if (fd.toInt() > 2) fcntl(fd.toInt(), F_SETFD, FD_CLOEXEC);
    }
}
// SIGKILL cannot be caught, so no destructor or handler gets a chance to stop the analyser on the
// way out.
void KillThisProcessOutright() { std::raise(SIGKILL); }
::testing::KilledBySignal KilledOutright() { return ::testing::KilledBySignal(SIGKILL); }
#endif

// The window runs in a death test's child, which is killed outright while
// an analyser that prints nothing runs: nothing can tell the analyser.
TEST_F(TempoDetection, AKilledWindowTakesTheAnalyserAlong) {
    // This style starts the test program anew for the child, where the default goes on in a fork
    // of a process that already has a window and an application object.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child runs this body again from the start, with a folder of its
    // own: the file for the analyser's number is named here, in the
    // environment the child inherits.
    constexpr const char* kPidFile = "TAVORIN_TEST_ANALYSER_PID_FILE";
    // Killed, the child removes none of its temporary folders: they are made
    // inside this test's folder, which this process removes.
    struct STemporaryRoot {
        const char* name;
        std::optional<QByteArray> before;  // to put back once the child is gone
    };
    std::vector<STemporaryRoot> temporaryRoots;
    // TMPDIR names the temporary folder on Unix and TMP on Windows. An unset variable is kept as
    // nullopt and not as an empty value, so that it can be unset again afterwards.
    for (const char* name : {"TMPDIR", "TMP"}) {
        temporaryRoots.push_back({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    }
    // True only in the first process. The child finds the variable already set and skips the
    // block; otherwise it would name a file in its own folder, where the waiting process does not
    // look.
    if (qEnvironmentVariableIsEmpty(kPidFile)) {
        qputenv(kPidFile, folder.filePath(QStringLiteral("analyser")).toLocal8Bit());
        for (const auto& root : temporaryRoots) qputenv(root.name, QDir::toNativeSeparators(folder.path()).toLocal8Bit());
    }
    const QString pidFile = qEnvironmentVariable(kPidFile);
    // The block runs only in the child, while this process waits for its end and checks how it
    // came. A child whose analyser did not start leaves with EXIT_FAILURE, which does not match
    // the expected kill and fails the test. The empty pattern accepts whatever the child printed.
    EXPECT_EXIT(
        {
            // The child's pipe to this process must not reach an analyser
            // left running, or EXPECT_EXIT would wait for that to end too.
            KeepHandlesFromChildren();
            UseAnalyser(Plan::Write(pidFile, "{pid}\n") + Plan::Sleep(120));
            Drop(AudioFile(QStringLiteral("beat.wav")));
            if (!QTest::qWaitFor([&] { return PidIn(pidFile) > 0; }, kPatienceMs)) std::_Exit(EXIT_FAILURE);
            KillThisProcessOutright();
        },
        KilledOutright(), "");
    // The environment is put back before the ASSERT further down can leave the test, so later
    // tests in this process find it as it was.
    qunsetenv(kPidFile);
    for (const auto& [name, before] : temporaryRoots) {
        if (before) {
            qputenv(name, *before);
        } else {
            qunsetenv(name);
        }
    }
    const qint64 analyserPid = PidIn(pidFile);
    // Guards the next check, since a number of 0 would count as an ended process.
    ASSERT_GT(analyserPid, 0) << "the analyser did not start";
    EXPECT_TRUE(QTest::qWaitFor([&] { return Ended(analyserPid); }, kPatienceMs)) << "the analyser outlived the window";
    EndLeftOver(analyserPid);
}
#endif

// A fake analyser that finds 124.0 BPM and says `tag` of the file's tag
// (its "tag_bpm" and "written"), and runs `write` when asked to write a tempo.
Plan TagAnalyser(const std::string& tag, const Plan& write) {
    // "--tempo" tells a write from a detection; "--overwrite" could not, as the window passes it
    // when detecting too. The steps after When({}) fit any run, so the Exit(0) before them keeps a
    // write that gave no status of its own from going on to print the detection's answer.
    return Plan::When({"--tempo"}) + write + Plan::Exit(0) + Plan::When({}) +
           Reply("{\"path\":\"x.wav\",\"bpm\":124.0,\"confidence\":0.87,\"alternatives\":[62.0,248.0],"
                 "\"varies\":null," + tag + "}");
}

// Ends the run with its status, so the steps that follow it in a plan, such as the answer for
// other arguments, are not reached. The fields are pasted in as JSON text.
Plan WriteAnswer(const std::string& fields, int status = 0) {
    return Reply("{\"path\":\"x.wav\",\"bpm\":124.0," + fields + "}") + Plan::Exit(status);
}

// Takes the first visible label with this opening and gives null when there is none. The opening
// has to be distinct: "Writing" and "Wrote" are different lines of the box.
QLabel* LineStarting(QDialog& box, const char* start) {
    for (auto* label : box.findChildren<QLabel*>()) {
        if (label->isVisible() && label->text().startsWith(QString::fromUtf8(start))) {
            EXPECT_EQ(label->accessibleName(), label->text());
            return label;
        }
    }
    return nullptr;
}

// Turns a missing line into a null string, which equals "", so a test can state the absence of a
// line by comparing with "".
QString LineText(QDialog& box, const char* start) {
    QLabel* label = LineStarting(box, start);
    return label ? label->text() : QString();
}

// Write to File writes the tempo the box shows, asks first where the tag
// holds one, and says in the box what came of it.
TEST_F(TempoDetection, WriteToFileWritesTheShownTempoAndAsksBeforeReplacingOne) {
    // Fragments for the analyser's JSON. In "written", true stands for a write that was done,
    // false for none done though nothing speaks against it, and a string for the reason why not.
    // The tempo written is 248 because the handler presses Double on the detected 124.0 first.
    const std::string untagged = "\"tag_bpm\":null,\"written\":false";
    const std::string tagged = "\"tag_bpm\":120,\"written\":false";
    const std::string wrote = "\"tag_bpm\":null,\"written\":true,\"written_bpm\":248";
    const std::string kept = "\"tag_bpm\":99,\"written\":\"it holds BPM 99 (--overwrite replaces it)\",\"written_bpm\":248";
    // The rows cover a write that goes straight through, one the user is asked about because the
    // detection found a tempo in the tag, and one where the tag got a tempo between detection and
    // write. In the last case the first write comes back without writing and the question follows
    // it, so Replace leads to a second run with "--overwrite". A stamp goes back with the write,
    // the newest one winning: after 5:6:7:8 the first 1:2:3:4 is no longer sent.
    const struct {
        const char* what;
        Plan analyser;
        const char* held;                  // the tempo a question names
        std::vector<const char*> answers;  // to each question in turn: "Replace" or "Cancel"
        const char* tagLine;     // after the write; "" for none
        const char* statusLine;  // after the write; "" for none
        const char* writeArgs;   // what the last analyser run was given before "--"; "" for no write
    } rows[] = {
        {"no tempo in the tag", TagAnalyser(untagged, WriteAnswer(wrote)), "", {}, "Tagged BPM 248",
         "Wrote BPM 248 to the file.", "--json --write-tags --tempo 248.0"},
        {"a tempo replaced", TagAnalyser(tagged, WriteAnswer(wrote)), "120", {"Replace"}, "Tagged BPM 248",
         "Wrote BPM 248 to the file.", "--json --write-tags --tempo 248.0 --overwrite"},
        {"a tempo kept", TagAnalyser(tagged, WriteAnswer(wrote)), "120", {"Cancel"}, "Tagged BPM 120", "", ""},
        {"a tempo tagged meanwhile, then replaced",
         TagAnalyser(untagged, Plan::When({"--tempo", "--overwrite"}) + WriteAnswer(wrote) + Plan::When({"--tempo"}) +
                                   WriteAnswer(kept)),
         "99", {"Replace"}, "Tagged BPM 248", "Wrote BPM 248 to the file.", "--json --write-tags --tempo 248.0 --overwrite"},
        {"a tempo tagged meanwhile, and kept", TagAnalyser(untagged, WriteAnswer(kept)), "99", {"Cancel"}, "Tagged BPM 99",
         "Not written: the file keeps BPM 99.", "--json --write-tags --tempo 248.0"},
        {"the file's stamp handed back", TagAnalyser(untagged + ",\"stamp\":\"1:2:3:4\"", WriteAnswer(wrote)), "", {},
         "Tagged BPM 248", "Wrote BPM 248 to the file.", "--json --write-tags --tempo 248.0 --stamp 1:2:3:4"},
        {"the stamp a write answered with handed back with the next",
         TagAnalyser(untagged + ",\"stamp\":\"1:2:3:4\"",
                     Plan::When({"--tempo", "--overwrite"}) + WriteAnswer(wrote) + Plan::When({"--tempo"}) +
                         WriteAnswer(kept + ",\"stamp\":\"5:6:7:8\"")),
         "99", {"Replace"}, "Tagged BPM 248", "Wrote BPM 248 to the file.",
         "--json --write-tags --tempo 248.0 --stamp 5:6:7:8 --overwrite"},
        // Nothing written, so nothing said to be.
        {"the tag already holding that very tempo",
         TagAnalyser(untagged, WriteAnswer("\"tag_bpm\":248,\"written\":\"it already holds BPM 248\",\"written_bpm\":248")),
         "", {}, "Tagged BPM 248", "Not written: the file already holds BPM 248.", "--json --write-tags --tempo 248.0"},
        {"a failed write",
         TagAnalyser(untagged, WriteAnswer("\"tag_bpm\":null,\"written\":\"no space left on the device\"", 1)), "", {},
         "", "Not written: no space left on the device.", "--json --write-tags --tempo 248.0"},
        {"a failed write without an answer",
         TagAnalyser(untagged, Plan::Err("tavorin-bpm: {last}: not written: the file changed since it was analysed") +
                                   Plan::Exit(1)),
         "", {}, "", "Not written: not written: the file changed since it was analysed.", "--json --write-tags --tempo 248.0"},
    };
    const QString title = QStringLiteral("Tempo of beat.wav");
    const QString file = AudioFile(QStringLiteral("beat.wav"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        UseAnalyser(row.analyser);
        // The question opens inside the tempo box's handler, where the
        // watchdog does not act: it is answered from a timer of its own.
        std::size_t asked = 0;
        // The timer may fire again while a question it has answered is still the active one. A
        // QPointer turns null when its widget is deleted, so a new question that happens to get
        // the same address is not taken for the old one.
        QPointer<QWidget> answered;
        QTimer answering;
        answering.setInterval(20);
        QObject::connect(&answering, &QTimer::timeout, [&] {
            QWidget* question = QApplication::activeModalWidget();
            // While no question is open the active modal widget is the tempo box itself, which the
            // title rules out.
            if (!question || question == answered || question->windowTitle() != "Write to File") return;
            // Set before the checks below, so that a failing one is reported once and not at each
            // tick of the timer.
            answered = question;
            // Keeps the index further down inside the row's answers. In a lambda this ASSERT
            // leaves only the lambda.
            ASSERT_LT(asked, row.answers.size()) << "an unexpected question";
            const auto* text = qobject_cast<QMessageBox*>(question);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->text(), QStringLiteral("beat.wav already holds BPM %1. Replace it with BPM 248.0?")
                                        .arg(QString::fromUtf8(row.held)));
            const QString answer = QString::fromUtf8(row.answers[asked++]);
            for (auto* button : question->findChildren<QAbstractButton*>()) {
                // A button's text may carry the ampersand that marks its keyboard shortcut, so it
                // is removed before comparing.
                if (button->text().remove(u'&') == answer) {
                    button->click();
                    return;
                }
            }
            ADD_FAILURE() << "no button " << answer.toStdString();
        });
        // Must run before the file is dropped, since the question opens during the press inside
        // the handler and nothing else answers it.
        answering.start();
        watchdog.OnBox(title, [&](QDialog& box) {
            Press(box, "Double");
            // Removes the arguments of the detection, so that what is read below belongs to the
            // write. When the user cancels, no run follows and the file stays missing, which the
            // row expects as "".
            QFile::remove(ArgsFile());
            Press(box, "Write to File");
            EXPECT_TRUE(QTest::qWaitFor([&] { return !AnalyserRunning(); }, kPatienceMs));
            for (const char* said : {"Wrote", "Not written"}) {
                if (!QString::fromUtf8(row.statusLine).startsWith(QString::fromUtf8(said))) {
                    EXPECT_EQ(LineText(box, said), "");
                }
            }
            if (*row.statusLine) {
                EXPECT_EQ(LineText(box, row.statusLine), QString::fromUtf8(row.statusLine));
            }
            EXPECT_EQ(LineText(box, "Tagged BPM"), QString::fromUtf8(row.tagLine));
            const QString args = Args();
            // The arguments are noted one on a line, so cutting at the "--" line drops the file's
            // path, which differs at each run, and turning the line breaks into spaces gives a
            // text such as "--json --write-tags --tempo 248.0". Without a write the text is empty,
            // indexOf gives -1, and left(-1) returns it whole, still empty.
            EXPECT_EQ(args.left(args.indexOf(QStringLiteral("\n--\n"))).replace(u'\n', u' '),
                      QString::fromUtf8(row.writeArgs));
            // Catches a question that never came; one too many is caught in the timer.
            EXPECT_EQ(asked, row.answers.size());
            Press(box, "Close");
        });
        Drop(file);
        ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(title) == 1; }, kPatienceMs));
    }
}

// The question, the line while it writes and what comes of it name the
// tempo as the tag will hold it, which is what is asked for; an analyser
// that does not say how its tag holds one is asked for the tempo shown.
TEST_F(TempoDetection, WriteToFileNamesTheTempoAsTheTagWillHoldIt) {
    // With "written_decimals" 0 the detected 72.8 is asked for as 73, and with 1 the 128.0 keeps
    // its decimal. Where the field is missing the 72.8 goes out as shown, and only the outcome,
    // which takes the analyser's "written_bpm", says 73. Each tag already holds another tempo, so
    // a question comes up in every row.
    const struct {
        const char* what;
        const char* detected;  // the detection's "bpm" and what it says of the tag
        const char* held;      // the tempo the tag holds
        std::string answer;    // to the write
        const char* bpm;       // what the question and the line while writing name
        const char* outcome;
        const char* tagLine;
    } rows[] = {
        {"a whole number", "72.8,\"tag_bpm\":70,\"written\":false,\"written_decimals\":0", "70",
         "\"tag_bpm\":70,\"written\":true,\"written_bpm\":73,\"written_decimals\":0", "73", "Wrote BPM 73 to the file.",
         "Tagged BPM 73"},
        {"one decimal", "128.0,\"tag_bpm\":120,\"written\":false,\"written_decimals\":1", "120",
         "\"tag_bpm\":120,\"written\":true,\"written_bpm\":128.0,\"written_decimals\":1", "128.0",
         "Wrote BPM 128.0 to the file.", "Tagged BPM 128.0"},
        {"one decimal, held already", "128.0,\"tag_bpm\":120,\"written\":false,\"written_decimals\":1", "120",
         "\"tag_bpm\":128,\"written\":\"it already holds BPM 128.0\",\"written_bpm\":128.0,\"written_decimals\":1",
         "128.0", "Not written: the file already holds BPM 128.0.", "Tagged BPM 128.0"},
        {"an analyser that does not say", "72.8,\"tag_bpm\":70,\"written\":false", "70",
         "\"tag_bpm\":70,\"written\":true,\"written_bpm\":73", "72.8", "Wrote BPM 73 to the file.", "Tagged BPM 73"},
    };
    const QString title = QStringLiteral("Tempo of beat.wav");
    const QString file = AudioFile(QStringLiteral("beat.wav"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        UseAnalyser(Plan::When({"--tempo"}) + WriteAnswer(row.answer) + Plan::When({}) +
                    Reply(std::string("{\"path\":\"x.wav\",\"varies\":null,\"bpm\":") + row.detected + "}"));
        QStringList asked;
        QTimer answering;
        answering.setInterval(20);
        QObject::connect(&answering, &QTimer::timeout, [&] {
            auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!question || question->windowTitle() != "Write to File") return;
            asked << question->text();
            for (auto* button : question->findChildren<QAbstractButton*>()) {
                if (button->text().remove(u'&') == "Replace") button->click();
            }
        });
        answering.start();
        watchdog.OnBox(title, [&](QDialog& box) {
            QFile::remove(ArgsFile());
            Press(box, "Write to File");
            // Read before the wait below: the line stands only while the write runs, and the wait
            // lets it end.
            EXPECT_EQ(LineText(box, "Writing").toStdString(),
                      "Writing BPM " + std::string(row.bpm) + " to the file…");
            EXPECT_TRUE(QTest::qWaitFor([&] { return !AnalyserRunning(); }, kPatienceMs));
            // The questions are joined, so a second one would make the text differ as well as a
            // wrong wording.
            EXPECT_EQ(asked.join(u'|').toStdString(),
                      "beat.wav already holds BPM " + std::string(row.held) + ". Replace it with BPM " + row.bpm + "?");
            const QString args = Args();
            // "--overwrite" belongs to each row because the question was answered with Replace.
            EXPECT_EQ(args.left(args.indexOf(QStringLiteral("\n--\n"))).replace(u'\n', u' ').toStdString(),
                      "--json --write-tags --tempo " + std::string(row.bpm) + " --overwrite");
            const std::string outcome = row.outcome;
            // Looks the line up by its opening alone and then compares it whole, so a wrong number
            // shows in the failure instead of an empty text.
            EXPECT_EQ(LineText(box, outcome.starts_with("Wrote") ? "Wrote" : "Not written").toStdString(), outcome);
            EXPECT_EQ(LineText(box, "Tagged BPM").toStdString(), row.tagLine);
            Press(box, "Close");
        });
        Drop(file);
        ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(title) == 1; }, kPatienceMs));
    }
}

TEST_F(TempoDetection, WriteToFileIsDisabledWithTheReasonWhereNoTempoCanBeWritten) {
    // A status of 1 beside an answer that holds a tempo does not fail the detection: the box opens
    // and only the writing is refused. A plain reason is shown as it came with a full stop added,
    // while a known code replaces the text, so "2 links" does not appear. An answer without the
    // tag's fields is a reason of its own.
    const struct {
        const char* what;
        std::string tag;
        int status;
        const char* reason;
    } rows[] = {
        {"a read-only file", "\"tag_bpm\":null,\"written\":\"the file is read-only\"", 1, "the file is read-only."},
        // Said by its code and value, which the window knows.
        {"a file of two names",
         R"("tag_bpm":null,"written":"2 links","written_code":"hard_links","written_values":["2"])", 1,
         "it has 2 hard links, which replacing it would part from it."},
        {"a format without a tag", "\"tag_bpm\":null,\"written\":\"AU files have no tag this program writes\"", 1,
         "AU files have no tag this program writes."},
        {"an analyser that says nothing of tags", "\"confidence\":0.87", 0,
         "the tempo analyser did not say whether a tempo can be written into this file."},
    };
    const QString title = QStringLiteral("Tempo of beat.wav");
    const QString file = AudioFile(QStringLiteral("beat.wav"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        UseAnalyser(Reply("{\"path\":\"x.wav\",\"bpm\":124.0,\"varies\":null," + row.tag + "}") + Plan::Exit(row.status));
        watchdog.OnBox(title, [&](QDialog& box) {
            EXPECT_EQ(Shown(box), "Detected BPM 124.0") << "the tempo stands";
            QAbstractButton* write = BoxButton(box, "Write to File");
            ASSERT_NE(write, nullptr);
            EXPECT_FALSE(write->isEnabled());
            // The reason is given twice, in a visible line and as the button's description, so a
            // screen reader speaks it on the button itself.
            EXPECT_EQ(write->accessibleDescription(), QString::fromUtf8(row.reason));
            EXPECT_EQ(LineText(box, "Cannot write"), "Cannot write to the file: " + QString::fromUtf8(row.reason));
            Press(box, "Close");
        });
        Drop(file);
        ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(title) == 1; }, kPatienceMs));
    }
}

// A mono 16-bit WAV at 44.1 kHz of the samples given.
QByteArray Wav(const QByteArray& samples) {
    constexpr quint32 kRate = 44100;
    QByteArray wav;
    // WAV numbers have their low byte first: 44100 is 0xAC44 and goes out as 44 AC 00 00.
    const auto put32 = [&wav](quint32 v) { for (int i = 0; i < 4; ++i) wav.append(static_cast<char>(v >> (8 * i))); };
    const auto put16 = [&wav](quint16 v) { wav.append(static_cast<char>(v & 0xff)).append(static_cast<char>(v >> 8)); };
    wav.append("RIFF");
    // The size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk with its header
    // and 8 for the data chunk's header, 36 together, and then the samples.
    put32(36 + static_cast<quint32>(samples.size()));
    wav.append("WAVEfmt ");
    // The length of the format fields below: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kRate);
    // Bytes per second, 88200, at two bytes a sample and one channel. The next two values are the
    // bytes in one frame and the bits in one sample.
    put32(kRate * 2);
    put16(2);
    put16(16);
    wav.append("data");
    put32(static_cast<quint32>(samples.size()));
    return wav + samples;
}

// Clicks at 120 BPM.
QByteArray ClickTrack(double seconds) {
    constexpr quint32 kRate = 44100;
    const auto frames = static_cast<quint32>(seconds * kRate);
    QByteArray samples(static_cast<qsizetype>(frames) * 2, '\0');
    // Half a second is 22050 frames, and a click each half second makes 120 in a minute.
    for (quint32 beat = 0; beat < frames; beat += kRate / 2) {
        // A click lasts 200 frames, about 4.5 ms. The limit keeps the last one inside the buffer
        // when the track ends in the middle of it.
        for (quint32 i = beat; i < std::min(frames, beat + 200); ++i) {
            // Only the high byte of each sample is set: 0x6000 is 24576 and 0xA000 is -24576, so
            // the click swings evenly around zero.
            samples[static_cast<qsizetype>(i) * 2 + 1] = static_cast<char>(i % 2 ? 0x60 : 0xa0);
        }
    }
    return Wav(samples);
}

// White noise, the same at every run.
QByteArray Noise(double seconds) {
    const auto frames = static_cast<qsizetype>(seconds * 44100);
    QByteArray samples(frames * 2, '\0');
    quint32 state = 1;
    for (qsizetype i = 0; i < frames; ++i) {
        // The unsigned arithmetic wraps around at 32 bits by definition, so the sequence is the
        // same on every platform.
        state = state * 1664525U + 1013904223U;
        // The upper half of the state is used because the low bits of such a generator repeat
        // after a few steps. Divided by 4 the value is at most 16383, so it also stays positive
        // when read as a signed sample.
        const auto sample = static_cast<quint16>((state >> 16) / 4);  // a quarter of full scale
        samples[i * 2] = static_cast<char>(sample & 0xff);
        samples[i * 2 + 1] = static_cast<char>(sample >> 8);
    }
    return Wav(samples);
}

// A file that holds no beat opens the box all the same, which says so in
// its own words and offers nothing to use or write; a tempo the tag holds
// is still shown.
TEST_F(TempoDetection, AFileWithoutABeatIsSaidSoInTheBoxWithNothingToUseOrWrite) {
    // The reason "no beat" only repeats what the line says, so nothing is added to it, while
    // "silent" tells more and is spelled out after the colon.
    const struct {
        const char* reason;
        const char* tag;
        const char* said;
        const char* tagLine;
    } rows[] = {
        {"no beat", "null", "No beat detected", ""},
        {"silent", "128", "No beat detected: the file is silent", "Tagged BPM 128"},
    };
    const QString title = QStringLiteral("Tempo of noise.wav");
    const QString file = AudioFile(QStringLiteral("noise.wav"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        UseAnalyser(Reply(std::string("{\"path\":\"noise.wav\",\"bpm\":null,\"reason\":\"") + row.reason +
                          "\",\"confidence\":null,\"seconds\":30.000,\"sample_rate\":44100,\"channels\":1,"
                          "\"alternatives\":[],\"varies\":null,\"alternative_chances\":[],\"damaged\":null,"
                          "\"tag_bpm\":" + row.tag +
                          ",\"written\":\"there is no tempo to write\",\"written_bpm\":null}"));
        watchdog.OnBox(title, [&](QDialog& box) {
            EXPECT_EQ(LineText(box, "No beat"), QString::fromUtf8(row.said));
            EXPECT_EQ(LineText(box, "Tagged BPM"), QString::fromUtf8(row.tagLine));
            // The answer does give a reason for not writing, but without a tempo there is no
            // button it could explain, so the line must be absent.
            EXPECT_EQ(LineText(box, "Cannot write"), "");
            QStringList buttons;
            for (auto* button : box.findChildren<QAbstractButton*>()) {
                if (button->isVisible()) buttons << button->accessibleName();
            }
            // Buttons that the box keeps but hides are filtered out above, so this proves that
            // Close is the only one a user can reach.
            EXPECT_EQ(buttons, QStringList{"Close"});
            QTest::keyClick(&box, Qt::Key_Return);
            EXPECT_FALSE(box.isVisible());
        });
        Drop(file);
        ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(title) == 1; }, kPatienceMs));
    }
}

// With the real analyser: noise is analysed, and holds no beat.
TEST_F(TempoDetection, NoiseThroughTheRealAnalyserHoldsNoBeat) {
    const QString file = folder.filePath(QStringLiteral("noise.wav"));
    {
        // The inner block closes the file, and so flushes it, before the analyser opens it.
        QFile wav(file);
        ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
        wav.write(Noise(10.0));
    }
    // Declared before the analysis that writes to it through a reference, so it outlives it. An
    // optional can tell "no answer yet" from any answer.
    std::optional<AnalysisOutcome> outcome;
    CTempoAnalysis analysis(dlg, QStringLiteral(TAVORIN_BPM_PROGRAM), QFile::encodeName(file), {},
                            [&outcome](const AnalysisOutcome& o) { outcome = o; });
    analysis.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, kPatienceMs));
    EXPECT_EQ(outcome->kind, AnalysisOutcome::Kind::NoBeat) << outcome->reason;
    EXPECT_EQ(outcome->reason, "no beat");
    // An ASSERT because the next line reads through the tag.
    ASSERT_TRUE(outcome->tag);
    EXPECT_EQ(outcome->tag->bpm, "");
}

// With the real analyser: the box's requests are what it takes, and a tempo
// the box writes is the one the next detection reads from the tag.
TEST_F(TempoDetection, ATempoWrittenWithTheRealAnalyserIsReadBackFromTheFile) {
    const QString file = folder.filePath(QStringLiteral("clicks.wav"));
    {
        QFile wav(file);
        ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
        wav.write(ClickTrack(8.0));
    }
    const QString program = QStringLiteral(TAVORIN_BPM_PROGRAM);
    // One call is one whole run of the program. The analysis lives until the outcome has come or
    // the wait has run out; in the latter case a default outcome goes back, and the checks on its
    // kind tell.
    const auto run = [&](AnalyserRequest request) {
        std::optional<AnalysisOutcome> outcome;
        CTempoAnalysis analysis(dlg, program, QFile::encodeName(file), std::move(request),
                                [&outcome](const AnalysisOutcome& o) { outcome = o; });
        analysis.Start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, kPatienceMs));
        return outcome.value_or(AnalysisOutcome{});
    };
    // An empty request means a plain detection. The steps from here on build on each other,
    // because each write leaves the tag that the next run meets.
    AnalysisOutcome detected = run({});
    ASSERT_EQ(detected.kind, AnalysisOutcome::Kind::Tempo) << detected.reason;
    ASSERT_TRUE(detected.tag);
    EXPECT_EQ(detected.tag->bpm, "");
    EXPECT_EQ(detected.tag->unwritable, "");
    EXPECT_EQ(detected.tag->decimals, 0) << "a WAV's ID3 tempo is a whole number";

    // The last value is the leave to overwrite. It is not needed yet because the tag is still
    // empty; 240.4 is rounded to 240.
    const AnalysisOutcome written = run({AnalyserRequest::Kind::WriteTag, "240.4", false});
    ASSERT_EQ(written.kind, AnalysisOutcome::Kind::Written) << written.reason;
    EXPECT_EQ(written.tag->bpm, "240") << "an ID3 tempo is a whole number";
    // 99 differs from the 240 in the tag and overwriting is not allowed, so the tag keeps what it
    // has. The 240.2 in the next line rounds to the same 240, which counts as nothing to do and
    // not as a refusal.
    EXPECT_EQ(run({AnalyserRequest::Kind::WriteTag, "99.0", false}).kind, AnalysisOutcome::Kind::Kept);
    EXPECT_EQ(run({AnalyserRequest::Kind::WriteTag, "240.2", false}).kind, AnalysisOutcome::Kind::Unchanged)
        << "the tag holds that very tempo";

    detected = run({});
    ASSERT_EQ(detected.kind, AnalysisOutcome::Kind::Tempo) << detected.reason;
    EXPECT_EQ(detected.tag->bpm, "240");
    EXPECT_EQ(detected.tag->unwritable, "") << "a tagged file can be written again";

    // The same 99.0 as before, now with leave to overwrite, and the next detection has to read it
    // back.
    ASSERT_EQ(run({AnalyserRequest::Kind::WriteTag, "99.0", true}).kind, AnalysisOutcome::Kind::Written);
    EXPECT_EQ(run({}).tag->bpm, "99");
}

// With the real analyser: it takes each range the window asks for, and the
// tempo it answers is the octave inside.
TEST_F(TempoDetection, TheRealAnalyserFoldsTheTempoIntoEachRangeTheWindowAsksFor) {
    const QString file = folder.filePath(QStringLiteral("clicks.wav"));
    {
        QFile wav(file);
        ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
        wav.write(ClickTrack(8.0));
    }
    // The clicks are at 120 BPM. The range 58 to 115 does not hold 120, so its half, 60, is the
    // answer; the other ranges hold 120 itself and must leave it alone.
    const struct {
        std::optional<TempoRange> range;
        double bpm;
    } rows[] = {
        {std::nullopt, 120.0},        {TempoRange{58, 115}, 60.0},  {TempoRange{68, 135}, 120.0},
        {TempoRange{78, 155}, 120.0}, {TempoRange{88, 175}, 120.0}, {TempoRange{98, 195}, 120.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.range ? row.range->minBpm : 0);
        std::optional<AnalysisOutcome> outcome;
        AnalyserRequest request;
        request.range = row.range;
        CTempoAnalysis analysis(dlg, QStringLiteral(TAVORIN_BPM_PROGRAM), QFile::encodeName(file), request,
                                [&outcome](const AnalysisOutcome& o) { outcome = o; });
        analysis.Start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, kPatienceMs));
        ASSERT_EQ(outcome->kind, AnalysisOutcome::Kind::Tempo) << outcome->reason;
        EXPECT_EQ(outcome->tempo.bpm, row.bpm);
        // The range comes back with the tempo only when one was asked for.
        EXPECT_EQ(outcome->tempo.within.has_value(), row.range.has_value());
    }
}

// With the real analyser: the box writes into the file as it analysed it,
// or as its own last write left it, and into no other file put in its
// place since, which it says.
TEST_F(TempoDetection, TheBoxWritesOnlyIntoTheFileItAnalysed) {
    const QString file = folder.filePath(QStringLiteral("clicks.wav"));
    const QString other = folder.filePath(QStringLiteral("other.wav"));
    // The two tracks differ in length, 8 against 6 seconds, so that a swap shows in the file's
    // size even where nothing else about the file gives it away.
    for (const auto& [path, seconds] : {std::pair{file, 8.0}, std::pair{other, 6.0}}) {
        QFile wav(path);
        ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
        wav.write(ClickTrack(seconds));
    }
    dlg.SetTempoAnalyser(QStringLiteral(TAVORIN_BPM_PROGRAM));
    // Each question whether to replace the tempo the tag holds is answered
    // yes, from a timer: it opens inside the box's handler.
    QTimer answering;
    answering.setInterval(20);
    QObject::connect(&answering, &QTimer::timeout, [&] {
        QWidget* question = QApplication::activeModalWidget();
        if (!question || question->windowTitle() != "Write to File") return;
        for (auto* button : question->findChildren<QAbstractButton*>()) {
            if (button->text().remove(u'&') == "Replace") button->click();
        }
    });
    answering.start();
    std::vector<std::string> said;
    const QString title = QStringLiteral("Tempo of clicks.wav");
    watchdog.OnBox(title, [&](QDialog& box) {
        // Adds one entry for each press. Both openings are read and joined, as just one of the two
        // lines is expected to be shown and the other gives an empty text.
        const auto write = [&] {
            Press(box, "Write to File");
            EXPECT_TRUE(QTest::qWaitFor([&] { return !AnalyserRunning(); }, kPatienceMs));
            said.push_back((LineText(box, "Wrote") + LineText(box, "Not written")).toStdString());
        };
        // The first write meets an empty tag. Double changes the tempo, so the second has to
        // replace the box's own tag, which must not count as a change made by someone else. The
        // third comes after the swap and has to be refused.
        write();
        Press(box, "Double");
        write();
        // QFile::copy does not overwrite, so the old file must be removed first.
        QFile::remove(file);
        QFile::copy(other, file);
        write();
        Press(box, "Close");
    });
    Drop(file);
    ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(title) == 1; }, kPatienceMs));
    ASSERT_EQ(said.size(), 3U);
    // rfind with position 0 looks only at the start, so this checks the opening and leaves the
    // number open.
    EXPECT_EQ(said[0].rfind("Wrote BPM ", 0), 0U) << said[0];
    EXPECT_EQ(said[1].rfind("Wrote BPM ", 0), 0U) << "its own write counted as a change: " << said[1];
    // The doubled tempo gives another text, which shows that the second line is new and not left
    // over from the first write.
    EXPECT_NE(said[1], said[0]);
    // "it was replaced by another file", or where the new file took the
    // old one's inode, "its size changed".
    EXPECT_EQ(said[2].rfind("Not written: the file changed since it was analysed (", 0), 0U) << said[2];
    QFile written(file), replacement(other);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly) && replacement.open(QIODevice::ReadOnly));
    // Compared inside EXPECT_TRUE, so a failure does not print the audio of both files.
    EXPECT_TRUE(written.readAll() == replacement.readAll()) << "the file put in its place was written";
}

// A write ended by closing the box is asked to end, with SIGTERM or on
// Windows the window's request, which the analyser takes to remove its
// copy, never ended outright.
TEST_F(TempoDetection, ClosingTheBoxDuringAWriteLetsTheAnalyserCleanUp) {
    // "writing" appears when the write is under way, and "cleaned" when the analyser has been told
    // to end. An analyser ended outright would leave the second file missing.
    const QString cleaned = folder.filePath(QStringLiteral("cleaned"));
    const QString writing = folder.filePath(QStringLiteral("writing"));
    UseAnalyser(TagAnalyser("\"tag_bpm\":null,\"written\":false",
                            Plan::OnTerm(cleaned) + Plan::Write(writing) + Plan::Sleep(120)));
    const QString title = QStringLiteral("Tempo of beat.wav");
    watchdog.OnBox(title, [&](QDialog& box) {
        Press(box, "Write to File");
        EXPECT_FALSE(LineText(box, "Writing BPM 124.0 to the file").isEmpty());
        // The plan sets up its answer to the request before it writes this file, so once the file
        // is there the box can be closed without the request coming too early.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(writing); }, kPatienceMs));
        Press(box, "Close");
    });
    Drop(AudioFile(QStringLiteral("beat.wav")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(title) == 1; }, kPatienceMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(cleaned); }, kPatienceMs)) << "the write was not told to end";
}

TEST_F(TempoDetection, AFailureIsReportedWithTheFileAndTheReasonAndChangesNothing) {
    // Cut to one line of a sane length, where the window adds no full stop.
    const std::string longReason = ": " + std::string(200, 'x') + "\u2026";
    // Planned runs the row's plan, Missing names a program that does not exist, and Nowhere names
    // none, which makes the window look for one itself.
    enum class Analyser { Planned, Missing, Nowhere };
    // A reason on stderr is shown without the program's name and the file before it, and a
    // progress line is not taken for a reason. An answer on stdout wins over stderr: "holds no
    // audio" and not "silent". One row points into the text of longReason, which must therefore
    // outlive the rows unchanged.
    const struct {
        const char* what;
        Analyser analyser;
        Plan plan;  // Analyser::Planned
        const char* reason;
    } rows[] = {
        {"the analyser's error line", Analyser::Planned,
         Plan::Err("progress\t0.000\t{last}") +
             Plan::Err("tavorin-bpm: {last}: not an audio file this program can read") + Plan::Exit(1),
         ": not an audio file this program can read."},
        // The answer's reason, by its code where the window knows it; its
        // stderr line would say otherwise.
        {"the answer's reason", Analyser::Planned,
         Plan::Out(R"({"path":"x","bpm":null,"error":"nothing to hear","error_code":"no_audio","error_values":[]})") +
             Plan::Err("tavorin-bpm: {last}: silent") + Plan::Exit(1),
         ": holds no audio."},
        {"the answer's reason of an unknown code", Analyser::Planned,
         Plan::Out(R"({"path":"x","bpm":null,"error":"nothing to hear","error_code":"hush","error_values":[]})") +
             Plan::Exit(1),
         ": nothing to hear."},
#ifdef Q_OS_WIN
        {"a crash", Analyser::Planned, Plan::Crash(), ": the tempo analyser crashed."},
#else
        {"a crash", Analyser::Planned, Plan::Crash(), ": the tempo analyser crashed (signal 11)."},
#endif
        {"a failure without a word", Analyser::Planned, Plan::Exit(1),
         ": the tempo analyser ended with status 1 and gave no reason."},
        {"a usage error", Analyser::Planned, Plan::Err("tavorin-bpm: unknown option --progress") + Plan::Exit(2),
         ": the tempo analyser ended with status 2: unknown option --progress."},
        {"garbage", Analyser::Planned, Plan::Out("tempo: fast"), ": the tempo analyser's answer could not be read."},
        {"a tempo that is not a number", Analyser::Planned,
         Plan::Out("{\"path\":\"x\",\"bpm\":\"fast\",\"varies\":null}"),
         ": the tempo analyser's answer could not be read."},
        {"an endless answer", Analyser::Planned, Plan::Flood(Plan::Stream::Out, 100000000),
         ": the tempo analyser's answer could not be read: it ran past 768 KiB."},
        {"a reason in pieces", Analyser::Planned,
         Plan::Err("tavorin-bpm: {last}: first\rsecond\vthird") + Plan::Exit(1), ": first second third."},
        {"a reason too long to show", Analyser::Planned,
         Plan::Err("tavorin-bpm: {last}: " + std::string(3000, 'x')) + Plan::Exit(1), longReason.c_str()},
        {"an analyser that cannot run", Analyser::Missing, {}, " could not be started ("},
        {"no analyser",
         Analyser::Nowhere,
         {},
         ": the tempo analyser tavorin-bpm is neither beside Tavorin nor on the PATH."},
    };
    watchdog.Expect(kFailureTitle);
    // Putting the file into "loops" also creates that folder, which the row without an analyser
    // uses as its search path.
    const QString file = AudioFile(QStringLiteral("loops/take 1.mp3"));
    const QStringList before = State();
    int reported = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Kept for each row and put back right after the wait, before the ASSERT that could leave
        // the test with the changed path.
        const QByteArray path = qgetenv("PATH");
        if (row.analyser == Analyser::Nowhere) {
            dlg.SetTempoAnalyser({});
            // The folder exists and holds nothing but the audio file, so the search finds no
            // analyser even on a machine where one is installed.
            qputenv("PATH", folder.filePath(QStringLiteral("loops")).toLocal8Bit());
        } else if (row.analyser == Analyser::Missing) {
            dlg.SetTempoAnalyser(folder.filePath(QStringLiteral("no-such-analyser")));
        } else {
            UseAnalyser(row.plan);
        }
        Drop(file);
        const bool seen = QTest::qWaitFor([&] { return watchdog.ExpectedSeen() == reported + 1; }, kPatienceMs);
        qputenv("PATH", path);
        ASSERT_TRUE(seen);
        ++reported;
        EXPECT_TRUE(watchdog.LastText().contains("The tempo of " + QDir::toNativeSeparators(file) +
                                                   " could not be detected"))
            << watchdog.LastText().toStdString();
        // Looks for a part of the text because some reasons go on with words of the system, as
        // after "could not be started (".
        EXPECT_TRUE(watchdog.LastText().contains(QString::fromUtf8(row.reason))) << watchdog.LastText().toStdString();
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(State(), before);
    }
}

// A file's name is shown as it is typed: markup in it is neither drawn as an
// image nor as underlining, in the progress box or the failure box.
TEST_F(TempoDetection, AFileNameThatLooksLikeMarkupIsShownAsPlainText) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows allows no < or > in a file's name";
#endif
    // A label set to AutoText decides by itself whether its text is markup. It is accepted only if
    // Qt's own test says the text would not be drawn as rich text.
    const auto plain = [](const QLabel& label) {
        return label.textFormat() == Qt::PlainText ||
               (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
    };
    int reported = 0;
    // The second is a file in a folder; the progress box names the file alone.
    for (const QString& name : {QStringLiteral("x <img src=y.png> z.wav"), QStringLiteral("<u>loop</u>.wav")}) {
        SCOPED_TRACE(name.toStdString());
        // The slash in "<u>loop</u>.wav" splits it into the folder "<u>loop<" and the file
        // "u>.wav". The failure box is searched for the whole name, the progress box for the last
        // part alone.
        const QString file = AudioFile(name);
        int namingLabels = 0;
        watchdog.OnBox(kFailureTitle, [&](QDialog& box) {
            ++reported;
            for (const QLabel* label : box.findChildren<QLabel*>()) {
                if (!label->text().contains(name)) continue;
                ++namingLabels;
                EXPECT_TRUE(plain(*label)) << "failure box: " << label->text().toStdString();
            }
        });
        // Slow enough for the progress box, then a failure.
        UseAnalyser(Plan::Sleep(2) + Plan::Exit(1));
        Drop(file);
        // The fixture tells the watchdog to leave the progress box alone, so the test looks for it
        // among the window's children itself.
        QProgressDialog* progress = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (auto* shown : dlg.findChildren<QProgressDialog*>()) {
                    if (shown->isVisible()) progress = shown;
                }
                return progress != nullptr;
            },
            kPatienceMs));
        for (const QLabel* label : progress->findChildren<QLabel*>()) {
            if (!label->text().contains(QFileInfo(file).fileName())) continue;
            ++namingLabels;
            EXPECT_TRUE(plain(*label)) << "progress box: " << label->text().toStdString();
        }
        // Taken while the analyser still sleeps, so the failure box is yet to come and raises the
        // count by one.
        const int before = reported;
        ASSERT_TRUE(QTest::qWaitFor([&] { return reported == before + 1; }, kPatienceMs));
        // One label in each of the two boxes. Without this count a box that does not name the file
        // at all would pass, as its labels would be skipped above.
        EXPECT_EQ(namingLabels, 2) << "a box did not name the file";
    }
}

TEST_F(TempoDetection, TheReasonIsFoundForANameThatTheAnalyserEscapes) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows allows neither a backslash nor a line break in a file's name";
#endif
    // The C++ literals are escaped once more: the first file's name holds one backslash and the
    // analyser writes two, and the second holds a real line break that the analyser writes as a
    // backslash and an n.
    const struct {
        const char* name;
        const char* escaped;  // as the analyser writes it on its error line
    } rows[] = {
        {"back\\slash.wav", "back\\\\slash.wav"},
        {"two\nlines.wav", "two\\nlines.wav"},
    };
    watchdog.Expect(kFailureTitle);
    int reported = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.escaped);
        const QString file = AudioFile(QString::fromUtf8(row.name));
        // Built by hand because the plan's placeholder for the file would give the name as it is
        // and not in its escaped form.
        const std::string line = "tavorin-bpm: " + QFile::encodeName(folder.path()).toStdString() + "/" + row.escaped +
                                 ": holds no audio";
        UseAnalyser(Plan::Err(line) + Plan::Exit(1));
        Drop(file);
        ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.ExpectedSeen() == reported + 1; }, kPatienceMs));
        ++reported;
        // Tested at the end of the text: if the escaped path had not been recognised, the path or
        // a part of it would stand before the reason.
        EXPECT_TRUE(watchdog.LastText().endsWith(" could not be detected: holds no audio."))
            << watchdog.LastText().toStdString();
    }
}

TEST_F(TempoDetection, TheMenuADropAndTheCommandLineEachRunTheAnalyserOnTheFile) {
    // A name that a shell would split and an option parser would take.
    const QString file = AudioFile(QStringLiteral("with space/-x beat.aiff"));
    // One argument stands on each line, so the path with its space has to arrive as a single last
    // line, after the "--" that ends the options.
    const QString args = "--json\n--write-tags\n--progress\n--dry-run\n--overwrite\n--beats\n--\n" + file + "\n";
    const QString title = QStringLiteral("Tempo of -x beat.aiff");
    UseAnalyser(Answer("124.0"));

    QAction* open = MenuItem("&Open Audio File…");
    ASSERT_NE(open, nullptr);
    const QList<QAction*> fileMenu = dlg.findChild<QMenuBar*>()->actions().front()->menu()->actions();
    ASSERT_EQ(fileMenu.size(), 2);
    EXPECT_EQ(fileMenu[0], open);
    EXPECT_EQ(fileMenu[1]->text(), "E&xit");

    watchdog.OnBox(QStringLiteral("Open Audio File"), [&](QDialog& box) {
        auto* chooser = qobject_cast<QFileDialog*>(&box);
        ASSERT_NE(chooser, nullptr);
        EXPECT_TRUE(chooser->nameFilters().front().contains("*.flac")) << "offers the audio files first";
        EXPECT_EQ(chooser->nameFilters().back(), "All files (*)");
        // Typed whole into the file name, as a person may.
        auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(file);
        // The dialog must have taken up the typed path before it is accepted, otherwise it could
        // be accepted with another selection.
        EXPECT_TRUE(QTest::qWaitFor([&] { return chooser->selectedFiles() == QStringList{file}; }, kPatienceMs))
            << chooser->selectedFiles().join(", ").toStdString();
        box.accept();  // as the Open button does
    });
    watchdog.OnBox(title, [](QDialog& box) { Press(box, "Close"); });
    // Keyboard shortcuts work only in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    // Sent to a text field and not to the window, so the shortcut has to work while the user is
    // typing.
    QTest::keyClick(Edit("Original BPM"), Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(title) == 1; }, kPatienceMs));
    EXPECT_EQ(Args(), args) << "from the menu, by its shortcut";

    // Removed before the next way of opening, or the notes of the run before would satisfy the
    // comparison.
    QFile::remove(ArgsFile());
    EXPECT_FALSE(Drop({QUrl(QStringLiteral("https://example.com/beat.wav"))})) << "only local files are taken";
    Drop(file);
    ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(title) == 2; }, kPatienceMs));
    EXPECT_EQ(Args(), args) << "from a drop";

    QFile::remove(ArgsFile());
    CTavorinDlg started;
    started.SetTempoAnalyser(analyser);
    started.OpenAudioFileOnShow(QFile::encodeName(file));
    started.Create();
    EXPECT_FALSE(QFile::exists(ArgsFile())) << "nothing happens before the window shows";
    started.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(title) == 3; }, kPatienceMs));
    EXPECT_EQ(Args(), args) << "from the command line";
}

TEST_F(TempoDetection, TheOpenDialogStartsInTheMusicFolderThenInTheLastFolderUsed) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the music folder is the shell's known folder on Windows, which a test cannot move";
#endif
    // The user's music folder as the desktop names it.
    const QString music = folder.filePath(QStringLiteral("My Music"));
    ASSERT_TRUE(QDir().mkpath(music));
    // On Linux Qt reads the music folder from this file. The variable has to name a folder in
    // which tests may write, since the file is created there and removed at the end.
    QFile userDirs(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("user-dirs.dirs")));
    ASSERT_TRUE(userDirs.open(QIODevice::WriteOnly));
    userDirs.write("XDG_MUSIC_DIR=\"" + QFile::encodeName(music) + "\"\n");
    // Closing writes the text to disk, where the check in the next line has Qt read it.
    userDirs.close();
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::MusicLocation), music);

    const QString file = AudioFile(QStringLiteral("loops/beat.wav"));
    UseAnalyser(Answer("124.0"));
    watchdog.OnBox(QStringLiteral("Tempo of beat.wav"), [](QDialog& box) { Press(box, "Close"); });
    QStringList startedIn;
    watchdog.OnBox(QStringLiteral("Open Audio File"), [&](QDialog& box) {
        auto* chooser = qobject_cast<QFileDialog*>(&box);
        ASSERT_NE(chooser, nullptr);
        // Noted at each opening, so the list ends up with the folder of the first and of the
        // second one in order.
        startedIn << chooser->directory().absolutePath();
        if (startedIn.size() > 1) return;  // closed without a choice
        chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
        ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->selectedFiles() == QStringList{file}; }, kPatienceMs));
        box.accept();
    });
    MenuItem("&Open Audio File…")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(QStringLiteral("Tempo of beat.wav")) == 1; }, kPatienceMs));
    MenuItem("&Open Audio File…")->trigger();
    // Removed so that later tests find the music folder as it was set before.
    userDirs.remove();
    EXPECT_EQ(startedIn, (QStringList{music, QFileInfo(file).absolutePath()}));
}

// A folder that is not there would be typed into the name field as a name.
TEST_F(TempoDetection, WithoutAMusicFolderTheOpenDialogStartsAtHomeWithNoNameTyped) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the music folder is the shell's known folder on Windows, which a test cannot move";
#endif
    const QString missing = folder.filePath(QStringLiteral("Music"));
    QFile userDirs(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("user-dirs.dirs")));
    ASSERT_TRUE(userDirs.open(QIODevice::WriteOnly));
    userDirs.write("XDG_MUSIC_DIR=\"" + QFile::encodeName(missing) + "\"\n");
    userDirs.close();
    // Both lines check the setup: Qt must name the folder although it does not exist, or the test
    // would not be trying the case it is about.
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::MusicLocation), missing);
    ASSERT_FALSE(QFileInfo::exists(missing));

    QString startedIn;
    QString typed;
    watchdog.OnBox(QStringLiteral("Open Audio File"), [&](QDialog& box) {
        auto* chooser = qobject_cast<QFileDialog*>(&box);
        ASSERT_NE(chooser, nullptr);
        startedIn = chooser->directory().absolutePath();
        typed = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        box.reject();
    });
    MenuItem("&Open Audio File…")->trigger();
    userDirs.remove();
    // Compared as std::string, so a failure prints readable text.
    EXPECT_EQ(startedIn.toStdString(), QDir::homePath().toStdString());
    EXPECT_EQ(typed.toStdString(), "");
}

TEST_F(TempoDetection, ANewFileReplacesTheOneBeingAnalysed) {
    UseAnalyser(Plan::When({"slow"}) + Plan::Sleep(120) + Plan::When({}) + Answer("124.0"));
    watchdog.OnBox(QStringLiteral("Tempo of quick.wav"), [](QDialog& box) { Press(box, "Close"); });
    Drop(AudioFile(QStringLiteral("slow.wav")));
    // The second file must arrive while the first analyser really runs, or nothing would be
    // replaced.
    ASSERT_TRUE(QTest::qWaitFor([&] { return AnalyserRunning(); }, kPatienceMs));
    Drop(AudioFile(QStringLiteral("quick.wav")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(QStringLiteral("Tempo of quick.wav")) == 1; }, kPatienceMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.findChildren<QProcess*>().isEmpty(); }, kPatienceMs))
        << "the first analyser was not stopped";
}

// File managers put the file's name or path beside its URL; a field would
// take that text if the drop were its own.
TEST_F(TempoDetection, AFileDroppedOnAFieldIsAnalysedThoughItsDragCarriesText) {
    UseAnalyser(Answer("124.0"));
    const QString file = AudioFile(QStringLiteral("beat.wav"));
    const QString title = QStringLiteral("Tempo of beat.wav");
    watchdog.OnBox(title, [](QDialog& box) { Press(box, "Close"); });
    int seen = 0;
    for (const char* field : {"Original BPM", "Target BPM", "Note and measure BPM"}) {
        SCOPED_TRACE(field);
        // The field gets a value that differs from both the dragged text 120 and the detected
        // 124.0, so whichever of them landed there would show.
        Paste(field, "98.5");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        data.setText(QStringLiteral("120"));
        QLineEdit* edit = Edit(field);
        const QPoint at = edit->rect().center();
        // The events go to the field itself and not to the window, as they would with the pointer
        // over it. Enter, move and drop come in the order a real drag has, because the field could
        // take the drag as its own at any of the three.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        EXPECT_TRUE(drop.isAccepted());
        EXPECT_EQ(Text(field), "98.5");
        ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(title) == seen + 1; }, kPatienceMs));
        ++seen;
    }
}

// The Open command can be given while an analysis runs and before its
// progress box makes the window wait.
TEST_F(TempoDetection, ACancelledChooserLeavesTheAnalysisRunningAndItsTempoComesAfter) {
    // The pause leaves time to open the chooser before the analysis has ended.
    UseAnalyser(Plan::Sleep(1) + Answer("124.0"));
    const QString title = QStringLiteral("Tempo of slow.wav");
    bool overChooser = false;
    watchdog.OnBox(QStringLiteral("Open Audio File"), [&](QDialog& chooser) {
        // A box that opens while the chooser is open is noted and closed.
        QTimer poll;
        // The watchdog does not act while one of its handlers runs, so a timer of the handler's
        // own watches for boxes. The progress box is allowed; any other box over the chooser is
        // noted and rejected, so that the test can go on.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (box && box != &chooser && box->windowTitle() != kProgressTitle) {
                overChooser = true;
                box->reject();
            }
        });
        poll.start(10);
        // The analysis ends, and its outcome is there to be shown.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.findChildren<QProcess*>().isEmpty(); }, kPatienceMs));
        chooser.reject();
    });
    watchdog.OnBox(title, [](QDialog& box) {
        EXPECT_EQ(Shown(box), "Detected BPM 124.0");
        Press(box, "Close");
    });
    Drop(AudioFile(QStringLiteral("slow.wav")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return AnalyserRunning(); }, kPatienceMs));
    // Triggered only once the analyser is seen running, and the flag is read after the chooser has
    // been closed by its handler.
    MenuItem("&Open Audio File…")->trigger();
    EXPECT_FALSE(overChooser) << "the tempo box opened over the chooser";
    EXPECT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(title) == 1; }, kPatienceMs)) << "the analysis was dropped";
}

// Gives an empty tempo when the line cannot be parsed, so the box can still be built and the
// failure names the JSON at fault.
DetectedTempo Parsed(const std::string& json) {
    const auto tempo = ParseTempoLine(QByteArray::fromStdString(json));
    EXPECT_TRUE(tempo) << json;
    return tempo.value_or(DetectedTempo{});
}

// The box on its own, shown, with what it hands over kept.
struct ShownBox {
    // The box's callback holds a pointer to this object, so it must stay where it was built. Only
    // the text handed over is kept; the number that comes with it is ignored.
    explicit ShownBox(const std::string& json)
        : box(QByteArrayLiteral("beat.wav"), QStringLiteral("tavorin-bpm"),
              AnalysisOutcome{AnalysisOutcome::Kind::Tempo, Parsed(json), FileTag{}, {}},
              [this](int, const std::string& text) { handed.push_back(text); }) {
        box.show();
    }
    // Declared before the list the callback fills, so the box is built first and destroyed last.
    // The callback may therefore run only between the two, while a test presses buttons.
    CTempoResultDlg box;
    std::vector<std::string> handed;
};

TEST(TempoBox, RatioButtonsMoveTheTempoAndItsRangeAndComeBackToEveryDigit) {
    const char* const steady = "{\"bpm\":144.0,\"varies\":null}";
    const char* const varying = "{\"bpm\":120.0,\"varies\":{\"min\":118.0,\"max\":126.0}}";
    const char* const edge = "{\"bpm\":41.1,\"varies\":null}";
    // The long row multiplies the tempo by ten ratios: it passes 3/2, 2, 4, 3, 3/2, 1, 1/2, 1/3
    // and 2/3 and ends at 1. There the text must say "Detected" again, with the range as it came.
    // In the short rows the range moves by the same ratio: 118.0 times 2/3 is 78.67 and shows as
    // 78.7.
    const struct {
        const char* json;
        std::vector<const char*> presses;
        const char* shown;
        const char* handed;
    } rows[] = {
        // A 6/8 piece read at three times its dotted beat.
        {steady, {"Halve", "Times two thirds"}, "BPM 48.0, moved from the detected 144.0", "48.0"},
        {steady, {"Times three quarters", "Halve"}, "BPM 54.0, moved from the detected 144.0", "54.0"},
        {varying, {"Times three halves"}, "BPM 180.0, moved from the detected 120.0, varies from 177.0 to 189.0", "180.0"},
        {varying, {"Times two thirds"}, "BPM 80.0, moved from the detected 120.0, varies from 78.7 to 84.0", "80.0"},
        {varying, {"Times four thirds"}, "BPM 160.0, moved from the detected 120.0, varies from 157.3 to 168.0", "160.0"},
        {varying, {"Times three quarters"}, "BPM 90.0, moved from the detected 120.0, varies from 88.5 to 94.5", "90.0"},
        {varying, {"Times three halves", "Times four thirds", "Double", "Times three quarters", "Halve",
                   "Times two thirds", "Halve", "Times two thirds", "Double", "Times three halves"},
         "Detected BPM 120.0, varies from 118.0 to 126.0", "120.0"},
        // Half of 41.1 lies a hair above 20.55: multiplied by 2/3 and then by
        // 3/2 it would land a hair below and show 20.5.
        {edge, {"Halve", "Times two thirds", "Times three halves"}, "BPM 20.6, moved from the detected 41.1", "20.6"},
        {edge, {"Halve", "Times four thirds", "Times three quarters"}, "BPM 20.6, moved from the detected 41.1", "20.6"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.json) + " then " + row.presses.front() + "...");
        // A new box for each row, so that no moves or handed texts carry over.
        ShownBox t(row.json);
        for (const char* name : row.presses) Press(t.box, name);
        EXPECT_EQ(Shown(t.box), row.shown);
        Press(t.box, "Use as Original BPM");
        EXPECT_EQ(t.handed, std::vector<std::string>{row.handed});
    }
}

TEST(TempoBox, EachButtonIsOneTabStopAndEnterOrEscCloses) {
    for (const auto key : {Qt::Key_Return, Qt::Key_Escape}) {
        ShownBox t(kUnsure);
        // Keyboard focus exists only in an active window, and the loop below follows it.
        t.box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t.box));
        QWidget* const first = QApplication::focusWidget();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->accessibleName(), "Use as Original BPM");
        QStringList visited;
        QWidget* focus = first;
        // Tab is pressed until the focus is back at the first button. The limit of 20 ends the
        // loop if it never comes back, and the comparison then shows the way it took.
        do {
            visited << focus->accessibleName();
            QTest::keyClick(focus, Qt::Key_Tab);
            focus = QApplication::focusWidget();
        } while (focus != first && visited.size() < 20);
        EXPECT_EQ(visited, QStringList({"Use as Original BPM", "Use as Target BPM", "Use for Note / Measure", "Write to File",
                                        "Close", "Use 92.0 instead", "Use 46.0 instead", "Double", "Halve",
                                        "Times three halves", "Times two thirds", "Times four thirds",
                                        "Times three quarters"}));
        for (auto* button : t.box.findChildren<QPushButton*>()) {
            if (button->isVisible()) {
                EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
            }
        }
        // The key goes to the focused button, which would hand the tempo over if Return pressed
        // it. Both keys have to close the box and hand over nothing.
        QTest::keyClick(first, key);
        EXPECT_FALSE(t.box.isVisible());
        EXPECT_EQ(t.box.result(), QDialog::Rejected);
        EXPECT_TRUE(t.handed.empty()) << "Enter pressed the focused button";
    }
}

TEST(TempoBox, TheDoubtLineAndItsButtonsShowOnlyWhenTheAnalyserIsUnsure) {
    const auto answer = [](const char* rest) { return std::string("{\"bpm\":124.0,\"varies\":null,") + rest + "}"; };
    // Half and double of 124.0 stand first, so a box that did not leave them out would offer 62.0
    // and 248.0 in place of 92.0 and 46.0. The 186.0 is a third candidate, which shows only where
    // chances are given.
    const char* const candidates = "\"alternatives\":[62.0,248.0,92.0,46.0,186.0]";
    // The doubt begins below a confidence of 0.5: 0.5 itself shows nothing, 0.49 does. Chances are
    // paired with the alternatives by position: here 92.0 has 0.3, 248.0 has 0.2, 186.0 has 0.15
    // and 46.0 has 0.1, so 46.0 passes the limit but comes fourth and is dropped. With chances,
    // half and double may be offered too. Lists of different length cannot be paired, and the
    // chances are then ignored.
    const struct {
        const char* what;
        std::string json;
        const char* doubt;  // "": none, and no buttons
        QStringList others;
    } rows[] = {
        {"sure", answer("\"confidence\":0.87,\"alternatives\":[62.0,248.0,92.0]"), "", {}},
        {"just sure", answer("\"confidence\":0.5,\"alternatives\":[62.0,248.0,92.0]"), "", {}},
        {"unsure: the first two other candidates", answer((std::string("\"confidence\":0.49,") + candidates).c_str()),
         "Not sure: it may also be 92.0 or 46.0", {"Use 92.0 instead", "Use 46.0 instead"}},
        // Half and double of those in the range the analyser answers in, 45 to 190.
        {"unsure, and only half and double heard", answer("\"confidence\":0.3,\"alternatives\":[62.0,248.0]"),
         "Not sure: it may also be 62.0", {"Use 62.0 instead"}},
        {"unsure, and nothing else heard", answer("\"confidence\":0.3,\"alternatives\":[]"),
         "Not sure: it may also be 62.0", {"Use 62.0 instead"}},
        // The analyser's half and double, each rounded to the tenth.
        {"half and double of a tempo between tenths",
         "{\"bpm\":124.3,\"varies\":null,\"confidence\":0.3,\"alternatives\":[62.2,248.6,93.0]}",
         "Not sure: it may also be 93.0", {"Use 93.0 instead"}},
        {"chances: the three likeliest of at least 0.1",
         answer((std::string("\"confidence\":0.3,") + candidates +
                 ",\"alternative_chances\":[0.05,0.2,0.3,0.1,0.15]").c_str()),
         "Not sure: it may also be 92.0, 248.0 or 186.0",
         {"Use 92.0 instead", "Use 248.0 instead", "Use 186.0 instead"}},
        {"chances: none likely",
         answer("\"confidence\":0.3,\"alternatives\":[62.0,248.0],\"alternative_chances\":[0.05,0.09]"),
         "Not sure: it may also be 62.0", {"Use 62.0 instead"}},
        {"chances that do not match the alternatives",
         answer((std::string("\"confidence\":0.3,") + candidates + ",\"alternative_chances\":[0.9]").c_str()),
         "Not sure: it may also be 92.0 or 46.0", {"Use 92.0 instead", "Use 46.0 instead"}},
        {"an alternative that is not a tempo", answer("\"confidence\":0.3,\"alternatives\":[92.0,\"x\"]"),
         "Not sure: it may also be 62.0", {"Use 62.0 instead"}},
        {"an older analyser", answer(candidates), "", {}},
        {"a confidence that is not a number", answer((std::string("\"confidence\":\"low\",") + candidates).c_str()),
         "", {}},
        {"a confidence out of range", answer((std::string("\"confidence\":-0.2,") + candidates).c_str()), "", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ShownBox t(row.json);
        // Only the whole number is compared, because one row detects 124.3.
        EXPECT_TRUE(Shown(t.box).startsWith(QStringLiteral("Detected BPM 124.")));
        EXPECT_EQ(Doubt(t.box), row.doubt);
        EXPECT_EQ(Others(t.box), row.others);
    }
}

// An unsure tempo none of whose alternatives is likely still offers
// something to try: its half and its double, of those the ones in the range
// the analyser answers in (45 to 190 BPM), both when neither is.
TEST(TempoBox, AnUnsureTempoWithoutALikelyAlternativeOffersItsOctavesInTheRange) {
    // For 60.0 the half, 30, lies below the range and only 120.0 is left; for 92.0 both 46.0 and
    // 184.0 lie inside; for 180.0 the double, 360, lies above. For 400.0 both 200.0 and 800.0 lie
    // outside, so both are offered.
    const struct {
        const char* bpm;
        const char* doubt;
    } rows[] = {
        {"60.0", "Not sure: it may also be 120.0"},
        {"92.0", "Not sure: it may also be 46.0 or 184.0"},
        {"180.0", "Not sure: it may also be 90.0"},
        {"400.0", "Not sure: it may also be 200.0 or 800.0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bpm);
        ShownBox t(std::string("{\"bpm\":") + row.bpm +
                   ",\"varies\":null,\"confidence\":0.2,\"alternatives\":[1.0,2.0],\"alternative_chances\":[0.01,0.02]}");
        EXPECT_EQ(Shown(t.box), QStringLiteral("Detected BPM ") + row.bpm);
        EXPECT_EQ(Doubt(t.box), row.doubt);
        // The line joins two tempos with " or ", so one such word means two buttons and none means
        // one.
        EXPECT_EQ(Others(t.box).size(), QString::fromUtf8(row.doubt).count(QStringLiteral(" or ")) + 1);
    }
}

TEST(TempoBox, AnotherTempoChosenTakesTheRangeAlongAndTheDoubtLineNamesTheRest) {
    // Choosing 92.0 scales the range by 92 / 124: 118.0 becomes 87.55 and shows as 87.5, and 126.0
    // becomes 93.48 and shows as 93.5. The tempo chosen counts as the detected one from then on,
    // and the one it replaced takes a place among the others.
    ShownBox t(kUnsure);
    Press(t.box, "Use 92.0 instead");
    EXPECT_EQ(Shown(t.box), "Detected BPM 92.0, varies from 87.5 to 93.5");
    EXPECT_EQ(Doubt(t.box), "Not sure: it may also be 124.0 or 46.0");
    EXPECT_EQ(Others(t.box), QStringList({"Use 124.0 instead", "Use 46.0 instead"}));
    // Halved, it shows one of the others, which the doubt line then leaves out.
    Press(t.box, "Halve");
    EXPECT_EQ(Shown(t.box), "BPM 46.0, moved from the detected 92.0, varies from 43.8 to 46.7");
    EXPECT_EQ(Doubt(t.box), "Not sure: it may also be 124.0");
    EXPECT_EQ(Others(t.box), QStringList({"Use 124.0 instead"}));
    Press(t.box, "Use as Target BPM");
    // Back to the detected tempo as it came, the moves made since undone.
    Press(t.box, "Use 124.0 instead");
    EXPECT_EQ(Shown(t.box), "Detected BPM 124.0, varies from 118.0 to 126.0");
    EXPECT_EQ(Doubt(t.box), "Not sure: it may also be 92.0 or 46.0");
    Press(t.box, "Use as Target BPM");
    // Only the two presses of the Use button hand something over; choosing another tempo or
    // halving it does not.
    EXPECT_EQ(t.handed, (std::vector<std::string>{"46.0", "124.0"}));
}

TEST_F(TempoDetection, AnotherTempoChosenInTheBoxIsTheOneHandedOver) {
    UseAnalyser(Reply(kUnsure));
    watchdog.OnBox(QStringLiteral("Tempo of beat.wav"), [&](QDialog& box) {
        EXPECT_EQ(Doubt(box), "Not sure: it may also be 92.0 or 46.0");
        Press(box, "Use 92.0 instead");
        Press(box, "Use as Original BPM");
        EXPECT_EQ(Text("Original BPM"), "92.0");
        // 92 / 120 is 76.666..., which shows cut off and not rounded.
        EXPECT_EQ(Text("Stretch %"), "76.66%");
        Press(box, "Close");
    });
    Drop(AudioFile(QStringLiteral("beat.wav")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(QStringLiteral("Tempo of beat.wav")) == 1; }, kPatienceMs));
}

// Far below the 100 MB written, and above any cap plus what one read of a
// pipe brings.
constexpr qsizetype kHeldAtMost = 1024 * 1024;

TEST_F(TempoDetection, AnAnalyserThatFloodsAStreamIsEndedAndLittleOfItIsHeld) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "QProcess on Windows drains a pipe into a buffer of its own without bound, "
                    "before the window reads any of it";
#endif
    // Written by the step after the flood, so it exists only if the analyser was allowed to print
    // to the end.
    const QString ranToTheEnd = folder.filePath(QStringLiteral("ran to the end"));
    const char* const longLine = "the tempo analyser's messages could not be read: a line was too long";
    // The answer may grow to 768 KiB before it is given up, which leaves a quarter of a MiB below
    // the limit checked here for what the last read brings. On the message stream it is the length
    // of a line that ends the run, so both one endless line and a stream of long lines give the
    // same reason.
    const struct {
        const char* what;
        Plan flood;
        const char* reason;
    } rows[] = {
        {"an endless answer", Plan::Flood(Plan::Stream::Out, 100000000),
         "the tempo analyser's answer could not be read: it ran past 768 KiB"},
        {"an endless message", Plan::Flood(Plan::Stream::Err, 100000000), longLine},
        {"messages of endless lines", Plan::Flood(Plan::Stream::Err, 100000000, 8192), longLine},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        UseAnalyser(row.flood + Plan::Write(ranToTheEnd));
        std::optional<AnalysisOutcome> outcome;
        // Run without the window's boxes, because only the analysis itself can tell the most it
        // held. The reason therefore comes as it is, without the full stop that the failure box
        // adds.
        CTempoAnalysis analysis(dlg, analyser,
                                QFile::encodeName(AudioFile(QStringLiteral("flood.wav"))), AnalyserRequest{},
                                [&outcome](const AnalysisOutcome& o) { outcome = o; });
        analysis.Start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, kPatienceMs));
        EXPECT_EQ(outcome->kind, AnalysisOutcome::Kind::Failure);
        EXPECT_EQ(outcome->reason, row.reason);
        EXPECT_LT(analysis.PeakBuffered(), kHeldAtMost);
        // The process must be gone before the marker is looked for, since one still running could
        // write it later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.findChildren<QProcess*>().isEmpty(); }, kPatienceMs));
        EXPECT_FALSE(QFile::exists(ranToTheEnd)) << "the analyser was not ended";
    }
}

}  // namespace
