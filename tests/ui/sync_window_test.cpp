// The Sync window opened from the main window over a session of the test's
// own (fake_sync_session.h), and what the other windows give the session,
// read through the names a screen reader announces.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "fake_sync_session.h"
#include "find_control.h"
#include "listen_dlg.h"
#include "modal_watchdog.h"
#include "number_text.h"
#include "settings_folders.h"
#include "sync_dlg.h"
#include "tavorin_dlg.h"
#include "tempo_result_dlg.h"
#include "window_driver.h"

namespace {

using Clock = CSyncSession::Clock;

// The window titled `title`, if one is open or hidden.
QWidget* TopLevel(const QString& title) {
    // Hidden windows count too, which lets a test find a window that was made but not shown and
    // then check isVisible() on it. The first match wins, and a title that no window has gives
    // null.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowTitle() == title) return w;
    }
    return nullptr;
}

// Drives the main window and its Sync window with the session and the MIDI outputs replaced by
// fakes, whose logs the tests write to and read back. A test sets the state a fake reports, waits
// for a refresh, then compares the lines on screen and the calls logged.
class SyncWindow : public ::testing::Test, protected WindowDriver {
protected:
    // The base is constructed before the member dlg, so what it receives here is a reference to an
    // object that does not exist yet. Its constructor may keep that reference but must not use the
    // window.
    SyncWindow() : WindowDriver(dlg) {}

    void SetUp() override {
        // Both factories go in before the window is created and shown, because a remembered join
        // makes its session soon after the first show.
        dlg.SetSyncSessions(FakeSessions(log));
        dlg.SetMidiOutputs(FakeMidiOutputs(midi));
        dlg.Create();
        dlg.show();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test sends input to
        // a window that is not active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        dlg.move(dlg.screen()->availableGeometry().topLeft());  // room beside it
    }
    // Runs while the members still exist, so the watchdog can be asked here about boxes seen
    // during the test. Boxes raised while dlg is being destroyed come too late for it.
    void TearDown() override { EXPECT_TRUE(watchdog.Unexpected().isEmpty()) << "unexpected box"; }

    // Goes through the menu action as a user would, then finds the window by its title. ASSERT
    // macros need a function returning void, so a missing window is reported with EXPECT and
    // returned as null, and callers must assert on the result before using it.
    QWidget* Open() {
        MenuItem("&Sync")->trigger();
        QWidget* sync = TopLevel(QStringLiteral("Sync"));
        EXPECT_NE(sync, nullptr);
        if (sync) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(sync));
        }
        return sync;
    }
    // The click toggles the check box, so call this only while out of the session; a second call
    // would leave it. The peer count is set first, so it is in place by the time the window reads
    // the session.
    void Join(QWidget& sync) {
        log.state.nPeers = 2;
        FindByName<QCheckBox>(sync, QStringLiteral("Join Link session"))->click();
        QCoreApplication::processEvents();
    }
    // The line a screen reader names by its text, starting with `start`.
    static QString Line(QWidget& window, const QString& start) {
        // Hidden labels are passed over, so a line that is kept but not shown does not count. With
        // no match the result is an empty string, which fails the caller's comparison instead of
        // crashing it.
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (label->isVisible() && label->accessibleName().startsWith(start)) {
                EXPECT_EQ(label->accessibleName(), label->text());
                return label->text();
            }
        }
        return {};
    }

    ModalWatchdog watchdog;
    SSessionLog log;
    SMidiLog midi;
    CListener::Notify notify;  // the Listening window's, while it listens
    // Declared last so that it is destroyed first: the fakes and sources it holds refer to log,
    // midi and notify, which must outlive it.
    CTavorinDlg dlg;
};

TEST_F(SyncWindow, OpensFromTheViewMenuAndMakesTheSessionOnlyWhenJoined) {
    EXPECT_EQ(MenuItem("&Sync")->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    QWidget* sync = Open();
    ASSERT_NE(sync, nullptr);
    EXPECT_FALSE(sync->isModal());
    EXPECT_FALSE(sync->frameGeometry().intersects(dlg.frameGeometry())) << "it stands beside the main window";
    EXPECT_EQ(log.nMade, 0) << "Link is loaded only to join";
    EXPECT_EQ(Line(*sync, QStringLiteral("Not in")), "Not in a Link session");

    Join(*sync);
    EXPECT_EQ(log.nMade, 1);
    EXPECT_EQ(log.vecJoins, std::vector<bool>{true});
    EXPECT_EQ(UserValues()["LINK_JOINED"], "1") << "the choice is remembered";
    // Another peer's tempo, shown within a refresh.
    log.state.dBpm = 133.5;
    // The phase counts beats from 0, so 2.4 lies in the third beat and the label must read "Beat 3
    // of 4".
    log.state.dPhase = 2.4;
    // Three refresh periods leave room for a late timer; waiting for just one could read the old
    // text.
    QTest::qWait(3 * CSyncDlg::kRefreshMs);
    EXPECT_EQ(Line(*sync, QStringLiteral("Session tempo")), "Session tempo: 133.5 BPM");
    EXPECT_EQ(Line(*sync, QStringLiteral("Peers")), "Peers: 2");
    auto* beat = FindByName<QLabel>(*sync, QStringLiteral("Beat in the bar"));
    EXPECT_EQ(beat->text(), "Beat 3 of 4");
    EXPECT_EQ(beat->accessibleDescription(), "Beat 3 of 4");

    FindByName<QCheckBox>(*sync, QStringLiteral("Join Link session"))->click();
    EXPECT_EQ(log.vecJoins, (std::vector<bool>{true, false}));
    EXPECT_EQ(log.nMade, 1) << "one session for the run";
    EXPECT_EQ(Line(*sync, QStringLiteral("Not in")), "Not in a Link session");
    EXPECT_EQ(UserValues()["LINK_JOINED"], "0");
}

TEST_F(SyncWindow, ALinkThatCannotLoadIsSaidAndLeavesTheSessionUnjoined) {
    // Set before the window opens and joins, so the first attempt to make the session already
    // meets the refusal.
    log.strRefusal = "libtavorin_link.so: cannot open shared object file";
    QWidget* sync = Open();
    ASSERT_NE(sync, nullptr);
    Join(*sync);
    EXPECT_FALSE(FindByName<QCheckBox>(*sync, QStringLiteral("Join Link session"))->isChecked());
    EXPECT_EQ(Line(*sync, QStringLiteral("Link cannot")),
              "Link cannot be loaded: libtavorin_link.so: cannot open shared object file");
    EXPECT_NE(UserValues()["LINK_JOINED"], "1") << "a join that failed is not remembered";
}

// Does not use the fixture, whose SetUp would create and show the window before this test could
// store the setting that the start has to read.
TEST(SyncWindowStart, TheRememberedJoinMakesTheSessionOnlyOnceTheWindowIsUp) {
    StoreUserValues(With(ProgramDefaults(), {{"LINK_JOINED", "1"}}));
    SSessionLog log;
    CTavorinDlg dlg;
    dlg.SetSyncSessions(FakeSessions(log));
    dlg.Create();
    dlg.show();
    // No events have been processed since show(), so a session counted here would have been made
    // directly by Create() or show().
    EXPECT_EQ(log.nMade, 0) << "nothing of Link before the first map";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // Lets the event loop run a little longer, for work that starts only after the window is
    // exposed.
    QTest::qWait(50);
    EXPECT_EQ(log.nMade, 1);
    EXPECT_EQ(log.vecJoins, std::vector<bool>{true});
    QWidget* sync = TopLevel(QStringLiteral("Sync"));
    ASSERT_NE(sync, nullptr);
    EXPECT_FALSE(sync->isVisible()) << "joined without opening the window";
    EXPECT_EQ(UserValues(), With(ProgramDefaults(), {{"LINK_JOINED", "1"}})) << "a start writes nothing";
}

TEST_F(SyncWindow, TapsLeadTheSessionFromTheFourthTapAtTheTempoShownWithABeatOnTheLastTap) {
    QWidget* sync = Open();
    ASSERT_NE(sync, nullptr);
    Join(*sync);
    // Stamped 470 ms apart, delivered at once: 127.66 BPM, shown to the whole BPM.
    for (int i = 0; i < 3; ++i) MouseTap(10000 + 470 * i);
    EXPECT_TRUE(log.vecTempi.empty()) << "three taps are not yet steady";
    // The clock is read on both sides of the fourth tap, and the beat has to fall between the two
    // readings. The bounds are widened by a millisecond each way, so a beat time kept to whole
    // milliseconds still passes.
    const Clock::time_point before = Clock::now();
    MouseTap(10000 + 470 * 3);
    const Clock::time_point after = Clock::now();
    EXPECT_EQ(Tapped(), "128");
    // The session gets the rounded figure on screen, 128, and not the 127.66 that 60000 / 470
    // gives.
    EXPECT_EQ(log.vecTempi, std::vector<double>{128.0});
    ASSERT_EQ(log.vecBeats.size(), 1U);
    // The tap clock's origin is its own: the beat lands where the tap was handled.
    EXPECT_GE(log.vecBeats[0] + std::chrono::milliseconds(1), before);
    EXPECT_LE(log.vecBeats[0], after + std::chrono::milliseconds(1));
    MouseTap(10000 + 470 * 4);
    EXPECT_EQ(log.vecTempi.size(), 2U) << "each tap from the fourth";
    EXPECT_EQ(log.vecBeats.size(), 2U);

    FindByName<QCheckBox>(*sync, QStringLiteral("Join Link session"))->click();
    MouseTap(10000 + 470 * 5);
    EXPECT_EQ(log.vecTempi.size(), 2U) << "taps lead no session that was left";
}

TEST_F(SyncWindow, UseForNoteMeasureTakesTheSessionTempoAsItChanges) {
    QWidget* sync = Open();
    ASSERT_NE(sync, nullptr);
    Join(*sync);
    log.state.dBpm = 133.5;
    FindByName<QCheckBox>(*sync, QStringLiteral("Use for note / measure"))->click();
    // Read without waiting: the click itself must copy the tempo. Only the later change to 90.0
    // may take a refresh to arrive.
    EXPECT_EQ(Text("Note and measure BPM"), "133.5");
    log.state.dBpm = 90.0;
    QTest::qWait(3 * CSyncDlg::kRefreshMs);
    EXPECT_EQ(Text("Note and measure BPM"), "90.0");
}

TEST_F(SyncWindow, TheTempoBoxSendsTheTempoItShowsAfterAMove) {
    std::vector<double> sent;
    DetectedTempo tempo;
    tempo.bpm = 128.0;
    tempo.confidence = 0.9;
    CTempoResultDlg box(
        QByteArrayLiteral("loop.wav"), QStringLiteral("tavorin-bpm"),
        {AnalysisOutcome::Kind::Tempo, tempo, FileTag{"", ""}, {}}, [](int, const std::string&) {}, &dlg,
        [&](double bpm) { sent.push_back(bpm); });
    box.show();
    // Halving 128 shows 64, and the figure sent below must be that one, not the tempo detected.
    FindByName<QPushButton>(box, QStringLiteral("Halve"))->click();
    FindByName<QPushButton>(box, QStringLiteral("Send to Link"))->click();
    EXPECT_EQ(sent, std::vector<double>{64.0});
    EXPECT_EQ(Line(box, QStringLiteral("Sent")), "Sent BPM 64.0 to the Link session.");

    // Built without the last argument, the callback that sends a tempo, so the box must not offer
    // the button.
    CTempoResultDlg alone(
        QByteArrayLiteral("loop.wav"), QStringLiteral("tavorin-bpm"),
        {AnalysisOutcome::Kind::Tempo, tempo, FileTag{"", ""}, {}}, [](int, const std::string&) {}, &dlg);
    for (QPushButton* button : alone.findChildren<QPushButton*>()) {
        EXPECT_NE(button->accessibleName(), "Send to Link") << "no session, nothing to send to";
    }
}

TEST_F(SyncWindow, MidiClockGoesToTheOutputChosenAtTheTappedTempoThenTheSessions) {
    // Entry 0 of the list is the program's own port, so port i of this vector stands at index i +
    // 1, and two ports make three entries.
    midi.vecPorts = {{"jack", "synth:midi_in"}, {"alsa", "Drum Machine:0"}};
    // Taps 500 ms apart give 60000 / 500 = 120 BPM. They come before the Sync window opens, so the
    // clock has to pick up a tempo tapped earlier.
    for (int i = 0; i < 4; ++i) MouseTap(20000 + 500 * i);
    QWidget* sync = Open();
    ASSERT_NE(sync, nullptr);
    auto* output = FindByName<QComboBox>(*sync, QStringLiteral("Clock output"));
    ASSERT_EQ(output->count(), 3);
    EXPECT_EQ(output->itemText(0), "A port of Tavorin's own");
    EXPECT_EQ(output->itemText(1), "synth:midi_in (jack)");
    output->setCurrentIndex(1);
    EXPECT_TRUE(midi.vecOpened.empty()) << "nothing is opened before Start";

    FindByName<QPushButton>(*sync, QStringLiteral("Start"))->click();
    EXPECT_EQ(midi.vecOpened, std::vector<std::string>{"synth:midi_in"});
    // The order matters as well as the content: the tempo is set before the clock starts, so its
    // first ticks already run at that tempo.
    EXPECT_EQ(midi.vecCommands, (std::vector<std::string>{"tempo 120.000000", "start"})) << "the tapped tempo";
    EXPECT_EQ(Line(*sync, QStringLiteral("Clock at")), "Clock at 120.0 BPM, playing");
    MouseTap(20000 + 500 * 4 + 480);
    // The expected tempo is read from the field instead of computed, so this checks that the
    // running clock follows what is shown, however the taps are averaged.
    EXPECT_EQ(midi.vecCommands.back(), "tempo " + std::to_string(tavorin::atof(Tapped().toStdString())));

    Join(*sync);
    log.state.dBpm = 133.5;
    QTest::qWait(3 * CSyncDlg::kRefreshMs);
    EXPECT_EQ(midi.vecCommands.back(), "tempo 133.500000") << "joined, the session's tempo";
    FindByName<QPushButton>(*sync, QStringLiteral("Stop"))->click();
    EXPECT_EQ(Line(*sync, QStringLiteral("Clock at")), "Clock at 133.5 BPM, stopped");
    FindByName<QPushButton>(*sync, QStringLiteral("Continue"))->click();
    EXPECT_EQ(midi.vecCommands.back(), "continue");
    EXPECT_EQ(Line(*sync, QStringLiteral("Clock at")), "Clock at 133.5 BPM, playing");

    output->setCurrentIndex(0);
    // Checked before the next Start: choosing another output is enough to close the clock.
    EXPECT_EQ(midi.nClosed, 1) << "another output closes the clock on the last";
    FindByName<QPushButton>(*sync, QStringLiteral("Start"))->click();
    EXPECT_EQ(midi.vecOpened, (std::vector<std::string>{"synth:midi_in", ""})) << "a port of Tavorin's own";
}

TEST_F(SyncWindow, AMidiModuleThatCannotLoadIsSaid) {
    // Replaces the fake that SetUp installed, which works because the Sync window has not been
    // opened yet.
    dlg.SetMidiOutputs(NoMidiOutputs());
    QWidget* sync = Open();
    ASSERT_NE(sync, nullptr);
    EXPECT_FALSE(FindByName<QComboBox>(*sync, QStringLiteral("Clock output"))->isEnabled());
    EXPECT_EQ(Line(*sync, QStringLiteral("MIDI clock")),
              "MIDI clock cannot be sent: libtavorin_midi.so: cannot open shared object file");
    FindByName<QPushButton>(*sync, QStringLiteral("Start"))->click();
    EXPECT_EQ(Line(*sync, QStringLiteral("MIDI clock")),
              "MIDI clock cannot be sent: libtavorin_midi.so: cannot open shared object file");
}

// What the Listening window hears, from a source of the test's own.
class CReadingSource : public CLiveSource {
public:
    // The window owns the source, so the test cannot call it directly. Start() instead leaves the
    // callback in a variable of the test's, and Stop() empties it, so the test can report readings
    // only while the window listens. That variable must outlive the source.
    explicit CReadingSource(CListener::Notify& notify) : m_notify(notify) {}
    std::vector<SInputDevice> Inputs() override { return {{"pulse", "Monitor of Speakers", true}}; }
    void Start(const std::string&, CListener::Notify notify) override { m_notify = std::move(notify); }
    void Stop() override { m_notify = nullptr; }
    void SetPaused(bool) override {}

private:
    CListener::Notify& m_notify;
};

TEST_F(SyncWindow, TheListeningWindowDrivesTheSessionWithASteadyTempoOnly) {
    dlg.SetLiveSources([&] { return std::make_unique<CReadingSource>(notify); });
    MenuItem("&Listen")->trigger();
    QWidget* listen = TopLevel(QStringLiteral("Listening"));
    ASSERT_NE(listen, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(listen));
    auto* drive = FindByName<QCheckBox>(*listen, QStringLiteral("Drive the session"));
    EXPECT_FALSE(drive->isEnabled()) << "no session to drive";

    QWidget* sync = Open();
    ASSERT_NE(sync, nullptr);
    Join(*sync);
    // Plays one reading into the window and runs the event loop, so that queued work is done
    // before the caller checks the log. A failed ASSERT in here leaves only the lambda, not the
    // test.
    auto hear = [&](ELiveState state, double bpm, double steady) {
        SListenStatus status;
        status.capture = ECaptureState::kCapturing;
        status.reading.state = state;
        status.reading.dBpm = bpm;
        status.reading.dSteadySeconds = steady;
        status.bNewReading = true;
        ASSERT_TRUE(notify);
        notify(status);
        QCoreApplication::processEvents();
    };
    hear(ELiveState::kTempo, 126.0, 2.0);
    EXPECT_TRUE(drive->isEnabled());
    EXPECT_TRUE(log.vecTempi.empty()) << "driving was not asked for";
    drive->click();
    EXPECT_EQ(log.vecTempi, std::vector<double>{126.0}) << "the steady tempo heard, at once";
    // 126.02 is only 0.02 BPM from the tempo last sent, and so counts as the same.
    hear(ELiveState::kTempo, 126.02, 3.0);
    EXPECT_EQ(log.vecTempi.size(), 1U) << "the same tempo is not sent again";
    // Neither reading may be sent: the first has been steady for 0 seconds, the second is still in
    // the listening state. The same 140 BPM goes out below once it has held for 1.0 second.
    hear(ELiveState::kTempo, 140.0, 0.0);
    hear(ELiveState::kListening, 140.0, 0.5);
    EXPECT_EQ(log.vecTempi.size(), 1U) << "a tempo still settling is not sent";
    hear(ELiveState::kTempo, 140.0, 1.0);
    EXPECT_EQ(log.vecTempi, (std::vector<double>{126.0, 140.0}));
    FindByName<QPushButton>(*listen, QStringLiteral("Halve"))->click();
    // The source still reports 140, so the 70 sent shows that the halving stays in force for later
    // readings.
    hear(ELiveState::kTempo, 140.0, 1.5);
    EXPECT_EQ(log.vecTempi, (std::vector<double>{126.0, 140.0, 70.0})) << "the tempo shown, after a move";
}

}  // namespace

TEST_F(SyncWindow, EveryOutputIsShownWholeInItsList) {
    midi.vecPorts = {{"alsa", "A synthesiser whose port has a long name:midi_in 0"}};
    QWidget* sync = Open();
    ASSERT_NE(sync, nullptr);
    auto* output = FindByName<QComboBox>(*sync, QStringLiteral("Clock output"));
    ASSERT_EQ(output->count(), 2);
    QApplication::processEvents();  // the layout that the filled list asks for
    // A closed combo box shows only its current entry, so each one is selected in turn and
    // measured against the room the style leaves for text, without the frame and the arrow.
    for (int i = 0; i < output->count(); ++i) {
        output->setCurrentIndex(i);
        QStyleOptionComboBox option;
        option.initFrom(output);
        option.currentText = output->currentText();
        const QRect room =
            output->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, output);
        EXPECT_LE(output->fontMetrics().horizontalAdvance(output->currentText()), room.width())
            << "\"" << output->currentText().toStdString() << "\" is cut";
    }
}
