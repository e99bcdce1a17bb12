// The Listening window opened from the main window, fed statuses by a
// source of the test's own, read through the names a screen reader
// announces.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "find_control.h"
#include "listen_dlg.h"
#include "modal_watchdog.h"
#include "tavorin_dlg.h"
#include "window_driver.h"

namespace {

// What the window asked of its source, and a way to answer as the listener would.
struct SSourceLog {
    std::vector<std::string> vecStarts;  // the device of each Start
    int nStops = 0;
    std::vector<bool> vecPauses;
    // Filled by Start and emptied by Stop, so whether it can be called also tells a test if the
    // window is listening at that moment.
    CListener::Notify notify;
};

// Stands in for a real sound input. The factory hands each source over as a unique_ptr, so the
// test keeps no hold on it; whatever the window asks is therefore written to a log that belongs to
// the fixture. No status is sent from here: a test sends one itself through the callback kept in
// that log.
class CFakeSource : public CLiveSource {
public:
    explicit CFakeSource(SSourceLog& log) : m_log(log) {}
    std::vector<SInputDevice> Inputs() override {
        // The tests depend on this order: the first entry is the one the window starts with, and
        // index 1 is the Microphone chosen later. The first field ends up in brackets after the
        // name, as in "Monitor of Speakers (pulse)".
        return {{"pulse", "Monitor of Speakers", true}, {"pulse", "Microphone", false}, {"jack", "system", true}};
    }
    void Start(const std::string& device, CListener::Notify notify) override {
        m_log.vecStarts.push_back(device);
        m_log.notify = std::move(notify);
    }
    void Stop() override {
        ++m_log.nStops;
        m_log.notify = nullptr;
    }
    void SetPaused(bool paused) override { m_log.vecPauses.push_back(paused); }

private:
    SSourceLog& m_log;
};

class ListenWindow : public ::testing::Test, protected WindowDriver {
protected:
    // Base classes are built before members, so dlg is not yet constructed here. WindowDriver's
    // constructor may keep the reference but must not call into the window.
    ListenWindow() : WindowDriver(dlg) {}

    void SetUp() override {
        // Has to come before the menu command below, because opening the Listening window already
        // asks for a source and starts it.
        dlg.SetLiveSources([this] { return std::make_unique<CFakeSource>(log); });
        dlg.Create();
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        dlg.move(dlg.screen()->availableGeometry().topLeft());  // room beside it
        MenuItem("&Listen")->trigger();
        listen = ListeningWindow();
        ASSERT_NE(listen, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(listen));
        // Looked up once and kept as a pointer, since this label's accessible name changes with
        // its text and no fixed name would find it again.
        tempo = TempoLine();
    }
    void TearDown() override {
        EXPECT_TRUE(watchdog.Unexpected().isEmpty()) << "unexpected box";
    }

    // The window titled "Listening"; the one there may be.
    static CListenDlg* ListeningWindow() {
        CListenDlg* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->windowTitle() != QStringLiteral("Listening")) continue;
            // A match found earlier makes this fail, so two windows with the same title are
            // reported rather than the last one winning. A window with the title but of another
            // type gives null from the cast, which SetUp's ASSERT_NE then catches.
            EXPECT_EQ(found, nullptr) << "a second Listening window";
            found = dynamic_cast<CListenDlg*>(w);
        }
        return found;
    }

    // Matches on the start of the name because the rest is the text shown, such as "Tempo 126.0
    // BPM". "Tempo details" starts the same way, so the tempo line must come first among the
    // window's labels.
    QLabel* TempoLine() {
        for (QLabel* label : listen->findChildren<QLabel*>()) {
            if (label->accessibleName().startsWith(QStringLiteral("Tempo "))) return label;
        }
        ADD_FAILURE() << "no tempo line";
        return nullptr;
    }
    QLabel* Details() { return FindByName<QLabel>(*listen, QStringLiteral("Tempo details")); }
    QPushButton* ListenButton(const char* name) { return FindByName<QPushButton>(*listen, QString::fromUtf8(name)); }

    // A status as the listener sends it from its own thread, then shown.
    void Send(ELiveState state, double bpm, double steady = 0.0, double age = 0.0,
              ECaptureState capture = ECaptureState::kCapturing, const std::string& problem = {}) {
        SListenStatus status;
        status.capture = capture;
        status.strProblem = problem;
        status.reading.state = state;
        status.reading.dBpm = bpm;
        // Fixed figures that the tests read back: the details line says "Confidence 0.87", and the
        // level of -18.4 below appears as -18 on the bar.
        status.reading.dConfidence = 0.87;
        status.reading.dSteadySeconds = steady;
        status.reading.dAgeSeconds = age;
        status.reading.dLevelDb = -18.4;
        status.bNewReading = true;
        // Fails when nothing is listening, before Start or after Stop. A failed ASSERT leaves only
        // this helper, so the calling test goes on.
        ASSERT_TRUE(log.notify);
        log.notify(status);
        // Lets the window handle anything the callback put on the event queue, so a test can read
        // the labels as soon as Send returns.
        QCoreApplication::processEvents();
    }

    // Declared before dlg, so it is built before the window and destroyed after it.
    ModalWatchdog watchdog;
    CTavorinDlg dlg;
    SSourceLog log;
    CListenDlg* listen = nullptr;
    QLabel* tempo = nullptr;
};

TEST_F(ListenWindow, OpensFromTheViewMenuAndListensToTheDefaultInput) {
    QAction* item = MenuItem("&Listen");
    EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    EXPECT_EQ(listen->windowTitle(), "Listening");
    EXPECT_FALSE(listen->isModal());
    EXPECT_FALSE(listen->frameGeometry().intersects(dlg.frameGeometry())) << "it stands beside the main window";
    auto* input = FindByName<QComboBox>(*listen, QStringLiteral("Input"));
    ASSERT_EQ(input->count(), 3);
    EXPECT_EQ(input->itemText(0), "Monitor of Speakers (pulse)");
    // SetUp has already given the menu command, so one Start is expected here, with the bare
    // device name and not the longer text of the list.
    EXPECT_EQ(log.vecStarts, std::vector<std::string>{"Monitor of Speakers"});
    // A second command brings the same window forward, listening on.
    item->trigger();
    EXPECT_EQ(ListeningWindow(), listen);
    EXPECT_EQ(log.vecStarts.size(), 1U);
    // Another input is heard as soon as it is chosen.
    input->setCurrentIndex(1);
    EXPECT_EQ(log.vecStarts.back(), "Microphone");
}

TEST_F(ListenWindow, ShowsListeningThenTheTempoThenNoBeatWithTheTemposAge) {
    EXPECT_EQ(tempo->text(), "Listening…");
    EXPECT_FALSE(ListenButton("Use as Original BPM")->isEnabled()) << "nothing to hand over yet";
    Send(ELiveState::kListening, 0.0);
    EXPECT_EQ(tempo->text(), "Listening…");
    EXPECT_EQ(FindByName<QProgressBar>(*listen, QStringLiteral("Level"))->value(), -18);

    // The tempo is rounded to one decimal, 126.04 to 126.0, while seconds lose their fraction:
    // 12.7 reads as 12 s, and the age of 8.2 further down as 8 s.
    Send(ELiveState::kTempo, 126.04, 12.7);
    EXPECT_EQ(tempo->text(), "126.0 BPM");
    EXPECT_EQ(tempo->accessibleName(), "Tempo 126.0 BPM");
    // On tavorin-bpm --listen's scale, with what it means a hover away.
    EXPECT_EQ(Details()->text(), "Confidence 0.87, steady for 12 s");
    EXPECT_EQ(Details()->toolTip(),
              "Confidence, from 0 to 1, is how sure the tempo shown is: the chance of being right that the estimates "
              "of the last 4 seconds give it, averaged, an estimate of another tempo counting 0.");
    EXPECT_TRUE(ListenButton("Use as Original BPM")->isEnabled());

    Send(ELiveState::kNoBeat, 126.04, 12.7, 8.2);
    EXPECT_EQ(tempo->text(), "No beat");
    EXPECT_EQ(tempo->accessibleName(), "Tempo No beat");
    EXPECT_EQ(Details()->text(), "Last tempo 126.0 BPM, 8 s ago");
    EXPECT_TRUE(ListenButton("Use as Original BPM")->isEnabled()) << "the last tempo can still be handed over";
}

// A screen reader hears the tempo line's name when it changes: when the
// tempo settles or changes, never as the seconds it has held move on.
TEST_F(ListenWindow, TheTempoLinesNameChangesWhenTheTempoSettlesOrChangesOnly) {
    Send(ELiveState::kListening, 0.0);
    EXPECT_EQ(tempo->accessibleName(), "Tempo Listening…");
    Send(ELiveState::kTempo, 126.0, 0.0);
    EXPECT_EQ(tempo->accessibleName(), "Tempo 126.0 BPM");
    QString seen;
    // The tempo of 126.02 still shows as 126.0, so neither the small drift nor the growing time
    // may alter the name. The four names are joined so that one comparison covers every step.
    for (double steady : {0.5, 1.0, 1.5, 2.0}) {
        Send(ELiveState::kTempo, 126.02, steady);
        seen += tempo->accessibleName() + QLatin1Char('|');
    }
    EXPECT_EQ(seen, "Tempo 126.0 BPM|Tempo 126.0 BPM|Tempo 126.0 BPM|Tempo 126.0 BPM|");
    EXPECT_EQ(Details()->accessibleName(), "Tempo details") << "the line that changes every second keeps its name";
    EXPECT_EQ(Details()->accessibleDescription(), "Confidence 0.87, steady for 2 s");
    Send(ELiveState::kTempo, 118.0, 0.0);
    EXPECT_EQ(tempo->accessibleName(), "Tempo 118.0 BPM");
}

TEST_F(ListenWindow, MovesAndHandsOverTheTempoAsTheTempoBoxDoes) {
    Send(ELiveState::kTempo, 126.0, 3.0);
    QTest::mouseClick(ListenButton("Double"), Qt::LeftButton);
    EXPECT_EQ(tempo->text(), "252.0 BPM");
    // The move holds while the tempo heard goes on.
    Send(ELiveState::kTempo, 126.5, 3.5);
    // The doubling is applied to each new reading, not to the number on show: 126.5 × 2 = 253.0.
    EXPECT_EQ(tempo->text(), "253.0 BPM");
    QTest::mouseClick(ListenButton("Use as Original BPM"), Qt::LeftButton);
    EXPECT_EQ(Text("Original BPM"), "253.0");
    // 253.0 / 120 = 2.1083, hence 210.83%.
    EXPECT_EQ(Text("Stretch %"), "210.83%");
    QTest::mouseClick(ListenButton("Times two thirds"), Qt::LeftButton);
    QTest::mouseClick(ListenButton("Use for Note / Measure"), Qt::LeftButton);
    // Moves multiply together: 126.5 × 2 × 2/3 = 168.67, shown as 168.7.
    EXPECT_EQ(Text("Note and measure BPM"), "168.7");
}

TEST_F(ListenWindow, PausesResumesAndStopsWhenClosed) {
    QTest::mouseClick(ListenButton("Pause"), Qt::LeftButton);
    EXPECT_EQ(log.vecPauses, std::vector<bool>{true});
    // Pressing the button only asks the source to pause. The test then answers with a paused
    // status, as the listener would, before it reads the line.
    Send(ELiveState::kListening, 0.0, 0.0, 0.0, ECaptureState::kPaused);
    EXPECT_EQ(tempo->text(), "Paused");
    QTest::mouseClick(ListenButton("Resume"), Qt::LeftButton);
    EXPECT_EQ(log.vecPauses, (std::vector<bool>{true, false}));
    listen->close();
    EXPECT_EQ(log.nStops, 1);
    EXPECT_FALSE(log.notify);
    // Opened again, it listens again, afresh.
    MenuItem("&Listen")->trigger();
    EXPECT_EQ(log.vecStarts.size(), 2U);
    // Reads through the pointers taken in SetUp, so closing must hide the window and keep it, not
    // delete it. The button below must be back to Pause as well.
    EXPECT_EQ(tempo->text(), "Listening…");
    EXPECT_TRUE(ListenButton("Pause")->isVisible());
}

// Esc closes what the user is in: the open list first, the window after.
TEST_F(ListenWindow, EscapeClosesTheOpenInputListAloneAndThenTheWindow) {
    auto* input = FindByName<QComboBox>(*listen, QStringLiteral("Input"));
    input->setFocus();
    input->showPopup();
    QWidget* popup = input->view()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    // Sent to the list's view, since the open popup is a window of its own. The wait that follows
    // allows for a list that takes a moment to disappear.
    QTest::keyClick(input->view(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !popup->isVisible(); }, 2000)) << "the list stayed open";
    EXPECT_TRUE(listen->isVisible()) << "the window closed with the list";
    EXPECT_EQ(log.nStops, 0) << "listening stopped with the list";
    // With the list gone, Escape on the same box must now reach the window, close it and stop the
    // source once.
    QTest::keyClick(input, Qt::Key_Escape);
    EXPECT_FALSE(listen->isVisible());
    EXPECT_EQ(log.nStops, 1);
}

TEST_F(ListenWindow, SaysWhenTheInputIsLostAndWhenItIsBack) {
    Send(ELiveState::kTempo, 100.0, 5.0);
    // The reading still says kTempo; it is the capture state and the problem text that bring up
    // the message. The label's accessible name is the whole message, so the lookup below checks
    // the name too.
    Send(ELiveState::kTempo, 100.0, 5.0, 0.0, ECaptureState::kLost, "the sound input stopped delivering");
    const QString lost = "The input was lost: the sound input stopped delivering. Listening again when it returns.";
    auto* problem = FindByName<QLabel>(*listen, lost);
    ASSERT_NE(problem, nullptr);
    EXPECT_TRUE(problem->isVisible());
    EXPECT_EQ(problem->text(), lost);
    // Send's defaults, kCapturing and an empty problem, stand for the input being back.
    Send(ELiveState::kTempo, 100.0, 6.0);
    EXPECT_FALSE(problem->isVisible());
}

}  // namespace
