/*
 * Exercises the main window and its About box through the controls a person would use, and
 * compares the texts they show with worked-out results. Most tests run on the Window fixture,
 * which creates and shows a new dialog for each test; input goes in and results come out through
 * its WindowDriver base, by accessible name. Taps carry made-up event timestamps, or take the
 * fixture's own clock value when no input event exists, so no test has to wait in real time
 * between taps. The tests outside the fixture build what they need themselves, and those that
 * change process-wide state, the application font or the binding fault handler, have to set it
 * again before they end.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "about_dlg.h"
#include "find_control.h"
#include "manual.h"
#include "url_catcher.h"
#include "window_driver.h"
#include "modal_watchdog.h"
#include "note_table_dlg.h"
#include "settings_folders.h"
#include "spin_button.h"
#include "tavorin_dlg.h"

namespace {

// What an output shows when it has no result: in the tests below, for a tempo of zero and for a
// length too large to show.
const QString kDash = QStringLiteral("----------");

// The real window, opened on the defaults of a fresh settings folder and
// driven as a person would: keys, clicks, pastes. Its own clock is one the
// test sets, for taps that come without an input event.
class Window : public ::testing::Test, protected WindowDriver {
protected:
    // The base is constructed before the member dlg, so the driver may only keep the reference
    // here and must not call into the window.
    Window() : WindowDriver(dlg) {}

    // The window is shown and exposed before a test body runs. ASSERT stops the test here if that
    // fails, since the bodies send keys and clicks to a visible window.
    void SetUp() override {
        dlg.Create();
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }
    // Runs after each test body, so a message box that a test did not announce with Expect fails
    // that test even if the body never looks for one.
    void TearDown() override { EXPECT_TRUE(watchdog.Unexpected().isEmpty()) << "unexpected box"; }

    // Declared before dlg, whose clock reads it, so that it already holds 0 when the dialog is
    // constructed. Tests set it by hand, in milliseconds.
    std::int64_t now = 0;
    CTavorinDlg dlg{nullptr, [this] { return now; }};
    ModalWatchdog watchdog;
};

TEST_F(Window, OpensWithEveryOutputComputedFromTheDefaults) {
    EXPECT_EQ(dlg.windowTitle(), "Quelbrook Tavorin");
    const QList<QSize> iconSizes = dlg.windowIcon().availableSizes();
    for (int side : {16, 32, 48}) EXPECT_TRUE(iconSizes.contains(QSize(side, side))) << side;
    const struct {
        const char* name;
        const char* text;
    } fields[] = {
        {"Original BPM", "120"}, {"Target BPM", "120"}, {"Stretch %", "100.00%"},
        {"Note and measure BPM", "120"}, {"Number of notes", "1"}, {"Number of measures", "1"},
        {"Note length", "500"}, {"Measure length", "2000"},
    };
    for (const auto& f : fields) EXPECT_EQ(Text(f.name), f.text) << f.name;
    EXPECT_EQ(Tapped(), "0");
    for (const char* checked : {"Round to whole BPM", "Sample rate 44100", "Quarter note", "Normal",
                                "Milliseconds"}) {
        EXPECT_TRUE(Button(checked)->isChecked()) << checked;
    }
    EXPECT_FALSE(Button("Use for note / measure")->isChecked());
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // can be checked only after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    EXPECT_EQ(QApplication::focusWidget(), Edit("Original BPM"));
}

// The walk starts from Original BPM, which has the focus on opening, and its last step comes round
// to it again. Of each radio group only the checked button is a stop, so changing a default choice
// changes the names expected here.
TEST_F(Window, TabVisitsTheControlsInTemplateOrder) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    const char* order[] = {
        "Target BPM", "Stretch %", "Tap Tempo", "Use for note / measure", "Round to whole BPM",
        "Sample rate 44100", "Note and measure BPM", "Quarter note", "Normal", "Note length",
        "Measure length", "Number of measures", "Milliseconds", "Number of notes", "Original BPM",
    };
    for (const char* name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->accessibleName(), name);
    }
}

// Stretch is original over target in percent, with the target left at its default of 120: 1/120 is
// 0.83%, 10/120 is 8.33% and 100/120 is 83.33%. A zero on either side gives no result.
TEST_F(Window, StretchFollowsEveryKeystroke) {
    Type("Original BPM", "");
    EXPECT_EQ(Text("Stretch %"), kDash) << "an empty tempo is 0";
    const struct {
        const char* key;
        const char* stretch;
    } keys[] = {{"1", "0.83%"}, {"0", "8.33%"}, {"0", "83.33%"}};
    // The keys go in without Type, which would select the text and replace it; here each digit has
    // to append to the one before.
    for (const auto& k : keys) {
        QTest::keyClicks(Edit("Original BPM"), QString::fromUtf8(k.key));
        EXPECT_EQ(Text("Stretch %"), k.stretch);
    }
    Type("Original BPM", ".");
    EXPECT_EQ(Text("Stretch %"), kDash);
    Type("Original BPM", "12.");
    EXPECT_EQ(Text("Original BPM"), "12.") << "a valid text keeps its point";
    EXPECT_EQ(Text("Stretch %"), "10.00%");
    Paste("Target BPM", "0");
    EXPECT_EQ(Text("Stretch %"), kDash);
}

TEST_F(Window, TempoTextThatIsNotDecimalSnapsBackTo120) {
    for (const char* field : {"Original BPM", "Target BPM"}) {
        for (const char* bad : {"12a", "1.2.3", "-5", "1,5,5", " 12", "1e5", "\xc2\xbd"}) {
            SCOPED_TRACE(std::string(field) + " <- \"" + bad + "\"");
            // Both fields start from known good values that differ, so the stretch tells which
            // field snapped back: a bad original gives 120/100, or 120.00%, and a bad target gives
            // 120/120, or 100.00%.
            Paste("Original BPM", "120");
            Paste("Target BPM", "100");
            Paste(field, bad);
            EXPECT_EQ(Text(field), "120");
            // One side has to be a std::string, so that the names are compared by their characters
            // and not by pointer.
            EXPECT_EQ(Text("Stretch %"), field == std::string("Original BPM") ? "120.00%" : "100.00%");
        }
    }
    Paste("Target BPM", "100");
    Type("Original BPM", "12a");  // "1", "12", then "12a" snaps back
    EXPECT_EQ(Text("Original BPM"), "120");
    EXPECT_EQ(Text("Stretch %"), "120.00%");
}

// A snap-back leaves the whole text selected: the keys that follow replace
// it rather than run on from it ("-5" must not read "1205").
TEST_F(Window, TheKeyAfterASnapBackReplacesTheSnappedText) {
    // In "1e9" the "e" makes the text bad, it snaps to 120 and is selected, and "9" replaces it.
    // "12-" stops right after the snap and so shows 120. The counts fall back to 1 instead: "0"
    // becomes 1, and the "5" of "05" must give 5, not 15.
    const struct {
        const char* field;
        const char* typed;
        const char* shown;
    } rows[] = {
        {"Original BPM", "-5", "5"},       {"Original BPM", "1e9", "9"},       {"Original BPM", "12-", "120"},
        {"Original BPM", "12-7", "7"},     {"Target BPM", "-5", "5"},          {"Note and measure BPM", "-5", "5"},
        {"Number of notes", "x5", "5"},    {"Number of notes", "05", "5"},     {"Number of measures", "x5", "5"},
        {"Number of measures", "-3", "3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.field) + " <- \"" + row.typed + "\"");
        Type(row.field, row.typed);
        EXPECT_EQ(Text(row.field).toStdString(), row.shown);
    }
    // A count clamped to 64 is not snapped back: the next key still appends.
    Type("Number of notes", "65");
    EXPECT_EQ(Text("Number of notes"), "64");
}

// Every output is what the text with a point gives, and the field shows the
// point; a comma that no point could replace is as bad as any other text.
TEST_F(Window, ACommaWhereAPointCouldStandIsTheDecimalPoint) {
    // Joins the three outputs into one string, so that a single comparison also catches a change
    // in an output that the edited field should not touch.
    auto outputs = [this] {
        return QStringList{Text("Stretch %"), Text("Note length"), Text("Measure length")}.join(' ').toStdString();
    };
    Paste("Target BPM", "100");
    Type("Original BPM", "98,5");
    EXPECT_EQ(Text("Original BPM"), "98.5") << "typed";
    EXPECT_EQ(Text("Stretch %"), "98.50%");
    // Saving writes the settings that UserValues reads back, which shows that the stored text
    // holds the point and not the comma as typed.
    MenuItem("&Save Settings")->trigger();
    EXPECT_EQ(UserValues()["TSTRCH_ORIG_BPM"], "98.5") << "stored with the point";
    const struct {
        const char* text;
        const char* shown;
    } rows[] = {
        {"98,5", "98.5"}, {",5", ".5"}, {"12,", "12."},
        {"1,5,5", "120"}, {"1.5,5", "120"}, {"1,5a", "120"},
    };
    for (const char* field : {"Original BPM", "Target BPM", "Note and measure BPM"}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(field) + " <- \"" + row.text + "\"");
            // The text with a point goes in first, to record the outputs it gives. The 77 after it
            // moves the field to another tempo, so the comparison cannot pass merely because the
            // comma text was ignored.
            Paste(field, row.shown);
            const std::string want = outputs();
            Paste(field, "77");
            Paste(field, row.text);
            EXPECT_EQ(Text(field).toStdString(), row.shown);
            EXPECT_EQ(outputs(), want);
        }
    }
}

// Typing into an output goes through the same select-all and keys as typing into an input, yet the
// old text must be back by the time the keys have been handled.
TEST_F(Window, OutputFieldsGiveWayAtOnce) {
    for (const char* output : {"Stretch %", "Note length", "Measure length"}) {
        const QString before = Text(output);
        Type(output, "77");
        EXPECT_EQ(Text(output), before) << output;
    }
}

// A number outside the range goes to the nearer end, and an empty or non-numeric text gives 1. The
// field, its arrows and its output must agree after each paste: "65" gives 64, so the note length
// is 500 x 64 = 32000. The eleven-digit row does not fit in 32 bits and must still end at 64.
TEST_F(Window, CountsAreKeptFrom1To64WithTheArrowsInStep) {
    const struct {
        const char* field;
        const char* arrows;
        const char* output;
        int per;
    } counts[] = {
        {"Number of notes", "Number of notes arrows", "Note length", 500},
        {"Number of measures", "Number of measures arrows", "Measure length", 2000},
    };
    const struct {
        const char* typed;
        int want;
    } rows[] = {{"65", 64}, {"0", 1}, {"", 1}, {"x", 1}, {"100", 64}, {"007", 7},
                {"99999999999", 64}, {"12", 12}, {"64", 64}};
    for (const auto& count : counts) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(count.field) + " <- \"" + row.typed + "\"");
            Paste(count.field, row.typed);
            EXPECT_EQ(Text(count.field), QString::number(row.want));
            EXPECT_EQ(FindByName<CArrowsWidget>(dlg, QString::fromUtf8(count.arrows))->GetPos(), row.want);
            EXPECT_EQ(Text(count.output), QString::number(count.per * row.want));
        }
        Type(count.field, "65");  // "6" then "65"
        EXPECT_EQ(Text(count.field), "64");
    }
}

// Two steps up from 1 give 3 notes, 3 x 500 ms. One step down from 1 wraps round to 64 measures,
// 64 x 2000 ms, where a pasted 0 would have been held at 1.
TEST_F(Window, ArrowKeysStepTheCountsAndWrap) {
    QTest::keyClick(Edit("Number of notes"), Qt::Key_Up);
    QTest::keyClick(Edit("Number of notes"), Qt::Key_Up);
    EXPECT_EQ(Text("Number of notes"), "3");
    EXPECT_EQ(Text("Note length"), "1500");
    QTest::keyClick(Edit("Number of measures"), Qt::Key_Down);
    EXPECT_EQ(Text("Number of measures"), "64");
    EXPECT_EQ(Text("Measure length"), "128000");
}

// At 120 BPM a sixteenth is 125 ms, dotted 187.5, and the fraction is dropped, not rounded. Three
// triplet eighths fill a quarter note, 500 ms or 22050 samples at 44100; working from a truncated
// 166 ms would fall short of that. The measure length depends on neither the note value nor its
// type, so it stays at two measures of 2000 ms.
TEST_F(Window, NoteValueAndTypeRecomputeOnlyTheNoteLength) {
    Paste("Number of measures", "2");
    Click("Sixteenth note");
    Click("Dotted");
    EXPECT_EQ(Text("Note length"), "187");
    EXPECT_EQ(Text("Measure length"), "4000");
    Click("Eighth note");
    Click("Triplet");
    Paste("Number of notes", "3");
    Click("Samples");
    EXPECT_EQ(Text("Note length"), "22050");
    EXPECT_EQ(Text("Measure length"), "176400");
}

// A quarter note at 120 BPM lasts half a second, so its length in samples is half the rate, and a
// measure of four quarters is twice the rate.
TEST_F(Window, UnitAndSampleRate) {
    Click("Samples");
    EXPECT_EQ(Text("Note length"), "22050");
    EXPECT_EQ(Text("Measure length"), "88200");
    Click("Sample rate 48000");
    EXPECT_EQ(Text("Note length"), "24000");
    EXPECT_EQ(Text("Measure length"), "96000");
    Click("Milliseconds");
    Click("Sample rate 96000");  // in milliseconds the rate shows nothing new
    EXPECT_EQ(Text("Note length"), "500");
    EXPECT_EQ(Text("Measure length"), "2000");
    Click("Samples");
    EXPECT_EQ(Text("Note length"), "48000");
}

TEST_F(Window, ATempoOfZeroHasNoLengthsAndBadTextSnapsBack) {
    Type("Note and measure BPM", "");
    EXPECT_EQ(Text("Note length"), kDash);
    EXPECT_EQ(Text("Measure length"), kDash);
    Click("Eighth note");
    Paste("Number of measures", "3");
    EXPECT_EQ(Text("Note length"), kDash) << "other inputs keep showing no result";
    EXPECT_EQ(Text("Measure length"), kDash);
    Type("Note and measure BPM", "90");
    // An eighth at 90 BPM is 333.33 ms and shows as 333. Three measures are 12 quarters of 666.67
    // ms, exactly 8000, so the count has to be multiplied in before the fraction is dropped: 3 x
    // 2666 would give 7998.
    EXPECT_EQ(Text("Note length"), "333");
    EXPECT_EQ(Text("Measure length"), "8000");
    Paste("Note and measure BPM", "1.2.3");
    EXPECT_EQ(Text("Note and measure BPM"), "120");
    EXPECT_EQ(Text("Note length"), "250");
    EXPECT_EQ(Text("Measure length"), "6000");
}

TEST_F(Window, LengthsThatDoNotFitShowNoResult) {
    Click("Samples");
    Click("Sample rate 96000");
    Paste("Number of measures", "64");
    Paste("Note and measure BPM", "0.5");
    // At 0.5 BPM a quarter note lasts 120 s and a measure 480 s, so 64 measures are 30720 s, times
    // 96000 samples a second. The result is above the largest signed 32-bit value, 2147483647.
    EXPECT_EQ(Text("Measure length"), "2949120000") << "beyond 32 bits, shown exactly";
    // One quarter note at this tempo is 6e16 s, or about 5.8e21 samples, more than a 64-bit
    // integer can hold. Both lengths must then show no result and not a wrapped number.
    Paste("Note and measure BPM", "0.000000000000001");
    EXPECT_EQ(Text("Measure length"), kDash);
    EXPECT_EQ(Text("Note length"), kDash);
}

TEST_F(Window, TapsAreTimedAtThePressWhateverTheHold) {
    Click("Round to half BPM");
    EXPECT_EQ(Tapped(), "0");
    // The presses come 500 ms apart, which is 120 BPM, while these holds put the releases 910, 55
    // and 795 ms apart. Timing taken at the release would therefore show other tempos. The first
    // tap has nothing to be measured against and shows 0.
    const std::int64_t holds[] = {40, 450, 5, 300};
    const char* shown[] = {"0", "120.0", "120.0", "120.0"};
    for (int i = 0; i < 4; ++i) {
        MouseTap(100000 + 500 * i, holds[i]);
        EXPECT_EQ(Tapped(), shown[i]) << "tap " << i;
    }
    Click("Round to tenth BPM");
    EXPECT_EQ(Tapped(), "120.0") << "a new rounding shows the same measurement";
    // The last press was at 101500, so this one follows after 3100 ms, just past the limit, and
    // counts as a first tap again.
    MouseTap(104600);  // a pause over three seconds starts again
    EXPECT_EQ(Tapped(), "0");
}

TEST_F(Window, FastTapsThatArriveAsDoubleClicksAreTimedAsTaps) {
    // Two presses within the double-click interval reach the button as a
    // press and a double-click; each is a tap, timed at its own press.
    QAbstractButton* tap = Button("Tap Tempo");
    const QPointF at(5, 5);
    // Sends one mouse event with its own time stamp. `buttons` is what is held after the event:
    // the left button for a press or a double-click, none for a release.
    auto send = [&](QEvent::Type type, Qt::MouseButtons buttons, std::int64_t ms) {
        QMouseEvent event(type, at, tap->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        event.setTimestamp(static_cast<quint64>(ms));
        QApplication::sendEvent(tap, &event);
    };
    // Presses 250 ms apart make 240 BPM. If the double-clicks were dropped, only the presses at
    // 1000 and 1500 would remain and the tempo would read 120.
    for (std::int64_t press : {1000, 1250, 1500, 1750}) {
        const bool second = press == 1250 || press == 1750;
        send(second ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, Qt::LeftButton, press);
        send(QEvent::MouseButtonRelease, Qt::NoButton, press + 30);
    }
    EXPECT_EQ(Tapped(), "240");
}

// The true presses at 5000, 5600 and 6200 are 600 ms apart, or 100 BPM. The repeats at 5030 and
// 5060 carry the auto-repeat flag and must not count as taps, and the releases, 550 and 560 ms
// apart, must not set the time either.
TEST_F(Window, SpaceTapsOnThePressAndIgnoresAutoRepeat) {
    QAbstractButton* tap = Button("Tap Tempo");
    tap->setFocus();
    auto key = [tap](QEvent::Type type, std::int64_t ms, bool repeat) {
        QKeyEvent e(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), repeat);
        e.setTimestamp(static_cast<quint64>(ms));
        QApplication::sendEvent(tap, &e);
    };
    key(QEvent::KeyPress, 5000, false);
    key(QEvent::KeyPress, 5030, true);
    key(QEvent::KeyPress, 5060, true);
    key(QEvent::KeyRelease, 5100, false);
    key(QEvent::KeyPress, 5600, false);
    key(QEvent::KeyRelease, 5650, false);
    key(QEvent::KeyPress, 6200, false);
    key(QEvent::KeyRelease, 6210, false);
    EXPECT_EQ(Tapped(), "100");
}

TEST_F(Window, ATapWithoutAnInputEventStartsItsOwnMeasurement) {
    MouseTap(50000);
    MouseTap(50500);
    EXPECT_EQ(Tapped(), "120");
    // The window's clock is set far from the mouse time stamps above, so any interval taken across
    // the two would be meaningless. The first click shows 0, and the second, 600 ms later on the
    // same clock, gives 100.
    now = 7000;
    Button("Tap Tempo")->click();  // an assistive tool: the window's own clock
    EXPECT_EQ(Tapped(), "0") << "two clocks are never measured against each other";
    now = 7600;
    Button("Tap Tempo")->click();
    EXPECT_EQ(Tapped(), "100");
}

// Checking the box copies the tapped tempo into the field and locks the field against typing. Taps
// 600 ms apart then give 100 BPM, a 600 ms quarter and a 2400 ms measure. Clearing the box unlocks
// the field, where 99 gives 606.06 ms, shown as 606.
TEST_F(Window, TheTappedTempoDrivesTheNoteCalculator) {
    Click("Use for note / measure");
    EXPECT_EQ(Text("Note and measure BPM"), "0") << "the display's 0 is copied as it is";
    EXPECT_EQ(Text("Note length"), kDash);
    EXPECT_EQ(Text("Measure length"), kDash);

    Type("Note and measure BPM", "99");
    EXPECT_EQ(Text("Note and measure BPM"), "0") << "typing is undone while the box is checked";

    MouseTap(1000);
    EXPECT_EQ(Text("Note and measure BPM"), "120") << "a first tap's 0 becomes 120";
    EXPECT_EQ(Text("Note length"), "500");
    MouseTap(1600);
    EXPECT_EQ(Tapped(), "100");
    EXPECT_EQ(Text("Note and measure BPM"), "100");
    EXPECT_EQ(Text("Note length"), "600");
    EXPECT_EQ(Text("Measure length"), "2400");

    Click("Use for note / measure");
    EXPECT_EQ(Text("Note and measure BPM"), "100") << "clearing the box keeps the tempo";
    Type("Note and measure BPM", "99");
    EXPECT_EQ(Text("Note and measure BPM"), "99");
    EXPECT_EQ(Text("Note length"), "606");
}

// Return and the keypad's Enter are separate keys in Qt, so both are sent. In a dialog either may
// press a default button, which must not close this window.
TEST_F(Window, EnterKeepsTheWindowOpenAndEscapeClosesIt) {
    for (const char* name : {"Original BPM", "Target BPM", "Note length"}) {
        QTest::keyClick(Edit(name), Qt::Key_Return);
        QTest::keyClick(Edit(name), Qt::Key_Enter);
    }
    QTest::keyClick(Button("Tap Tempo"), Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(Tapped(), "0") << "Enter does not tap";
    EXPECT_EQ(Text("Stretch %"), "100.00%");

    QTest::keyClick(Edit("Target BPM"), Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), IDCANCEL);
}

TEST_F(Window, TheAboutBoxOpensFromTheHelpMenuAndTheWindowMenu) {
    // The title is announced before the trigger, so that the box counts as expected and does not
    // fail the check in TearDown. This one call covers both openings below, whose count runs on to
    // 2.
    watchdog.Expect(QStringLiteral("About Tavorin"));
    MenuItem("&About Tavorin...")->trigger();
    EXPECT_EQ(watchdog.ExpectedSeen(), 1);
    EXPECT_TRUE(watchdog.LastText().contains("Tavorin Version 1.3"));

    // The window's context menu stands in for the system menu.
    QMenu* windowMenu = nullptr;
    // findChildren searches at every depth, so it can return menus that belong to another widget,
    // such as a menu bar. The test on the parent keeps only those owned directly by the window or
    // by no widget.
    for (QMenu* menu : dlg.findChildren<QMenu*>()) {
        if (!menu->parentWidget() || menu->parentWidget() == &dlg) windowMenu = menu;
    }
    ASSERT_NE(windowMenu, nullptr);
    QAction* item = nullptr;
    for (QAction* a : windowMenu->actions()) {
        if (a->text() == "&About Tavorin...") item = a;
    }
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(watchdog.ExpectedSeen(), 2);
    EXPECT_TRUE(dlg.isVisible());
}

// F1 and Help's item hand the manual to the desktop's browser; a manual
// that is not there is said not to be.
TEST_F(Window, F1OpensTheManualOrSaysItCannotBeFound) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString manual = folder.filePath(QStringLiteral("tavorin.html"));
    QFile page(manual);
    // The page is opened for writing only to create it; an empty file is enough for the manual to
    // be found.
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    // Has to be in place before the first F1, or the file would open in the desktop's own browser.
    // Its destructor gives the scheme back when the test ends.
    UrlCatcher browser(QStringLiteral("file"));
    dlg.SetManual(manual);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    QTest::keyClick(Edit("Original BPM"), Qt::Key_F1);
    MenuItem("Tavorin &Manual")->trigger();
    EXPECT_EQ(browser.opened, QList<QUrl>({QUrl::fromLocalFile(manual), QUrl::fromLocalFile(manual)}));
    EXPECT_EQ(watchdog.ExpectedSeen(), 0);

    // With the page missing, F1 must show the box and hand nothing to the browser, so the number
    // of caught URLs stays at the two from before.
    dlg.SetManual(folder.filePath(QStringLiteral("missing.html")));
    watchdog.Expect(QStringLiteral("Tavorin Manual"));
    QTest::keyClick(Edit("Original BPM"), Qt::Key_F1);
    EXPECT_EQ(watchdog.ExpectedSeen(), 1);
    EXPECT_TRUE(watchdog.LastText().contains(QStringLiteral("could not be found")))
        << watchdog.LastText().toStdString();
    EXPECT_EQ(browser.opened.size(), 2);
}

TEST(Manual, IsFoundFromTheProgramsFolderInTheBuildTree) {
#ifndef TAVORIN_BUILT_MANUAL
    GTEST_SKIP() << "this build makes no manual pages";
#else
    // The expected path comes from a build macro and may hold steps such as "..", so cleanPath
    // puts it into plain form before the texts are compared.
    EXPECT_EQ(FindManual(QStringLiteral(TAVORIN_PROGRAM_DIR)).toStdString(),
              QDir::cleanPath(QStringLiteral(TAVORIN_BUILT_MANUAL)).toStdString());
    QTemporaryDir elsewhere;
    EXPECT_EQ(FindManual(elsewhere.path()).toStdString(), "");
#endif
}

TEST(WindowCommands, ExitEndsTheWindowsOwnLoopWithCode0AndLaterLoopsStillRun) {
    {
        CTavorinDlg dlg;
        // Fires once DoModal's event loop is running, which is the only time Exit has a loop to
        // end.
        QTimer::singleShot(0, &dlg, [&dlg] { WindowDriver(dlg).MenuItem("E&xit")->trigger(); });
        // Ends a loop that Exit failed to end, so the test fails on -1 and does not hang. With dlg
        // as its context the timer dies with the dialog, and so cannot fire during the second loop
        // below.
        QTimer::singleShot(5000, &dlg, [&dlg] { dlg.done(-1); });
        EXPECT_EQ(dlg.DoModal(), 0) << "Exit did not end the modal loop";
    }
    QDialog later;
    // The later dialog returns 7 only if its loop lives for the 50 ms. A quit left pending by Exit
    // would end it sooner with another result.
    QTimer::singleShot(50, &later, [&later] { later.done(7); });
    EXPECT_EQ(later.exec(), 7) << "a modal loop after Exit returned at once";
}

TEST(WindowTemplates, EveryWindowIsBuiltWithEachBindingSound) {
    std::vector<std::string> faults;
    // The handler belongs to CDialog and not to one window, so it has to be set before the first
    // window is built. It collects faults by reference into the local list.
    CDialog::SetBindingFaultHandler([&faults](const std::string& fault) { faults.push_back(fault); });
    {
        CTavorinDlg main;
        main.Create();
        CAboutDlg about;
        about.Create();
        CNoteTableDlg table(&main);
        table.Create();
    }
    // The collecting handler refers to a local variable and must be replaced before this function
    // returns. From here on, a binding fault in a later test fails that test directly. The windows
    // are already destroyed at this point, so faults raised while they close are in the list too.
    CDialog::SetBindingFaultHandler([](const std::string& fault) { ADD_FAILURE() << fault; });
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// Lines added to the About box must fit it at any font: each text whole in
// its label, no two controls on each other, all inside the window. The
// credits name every library this build links, with its licence, and break
// into lines; a name or licence is kept whole on its line.
TEST(WindowTemplates, TheAboutBoxShowsEachLineWholeAtEveryFontSize) {
    // The adjacent literals join into one string, cut to the libraries of this build by the same
    // macros. Exactly one of the two FFmpeg entries and the libmpg123 entry is compiled in. A
    // library added to the box needs its entry here at the same place in the order.
    const char* const credits =
        "Uses qm-dsp by the Centre for Digital Music, Queen Mary University of London (GPL-2.0-or-later); "
        "libsndfile (LGPL-2.1-or-later); "
#if TAVORIN_CREDIT_LIBOGG
        "libogg (BSD-3-Clause); "
#endif
#if TAVORIN_CREDIT_FLAC
        "FLAC (BSD-3-Clause); "
#endif
#if TAVORIN_CREDIT_LIBVORBIS
        "libvorbis (BSD-3-Clause); "
#endif
#if TAVORIN_CREDIT_OPUS
        "Opus (BSD-3-Clause); "
#endif
#if TAVORIN_FFMPEG && TAVORIN_FFMPEG_LGPL
        "FFmpeg (LGPL-2.1-or-later); "
#elif TAVORIN_FFMPEG
        "FFmpeg (GPL-2.0-or-later); "
#else
        "libmpg123 (LGPL-2.1); "
#endif
        "FFTW (GPL-2.0-or-later); TagLib (LGPL-2.1 OR MPL-1.1); "
#if TAVORIN_CREDIT_LIBACL
        "libacl (LGPL-2.1-or-later); "
#endif
#if TAVORIN_CREDIT_LIBCAP
        "libcap (BSD-3-Clause OR GPL-2.0-only); "
#endif
#if TAVORIN_CREDIT_RTAUDIO
        "RtAudio (MIT); "
#endif
#if TAVORIN_CREDIT_READERWRITERQUEUE
        "readerwriterqueue (BSD-2-Clause); "
#endif
        "Qt (LGPL-3.0).";
    const QStringList expected = {
        QStringLiteral("Tavorin Version 1.3"),
        QStringLiteral("Quelbrook Audio Tools"),
        QStringLiteral("Tempo calculators for music production."),
        QStringLiteral("Feedback: the Quelbrook support desk"),
        QStringLiteral("Licensed under the GNU General Public License, version 2 or later; it comes with no warranty."),
        QString::fromUtf8(credits),
    };
    // What the credits keep whole, as a reader sees it.
    const auto plain = [](QString text) { return text.replace(u'\u00A0', u' ').replace(u'\u2011', u'-'); };
    // The application font is shared by the whole process, so it is kept here and put back after
    // the loop; otherwise later tests would lay out their windows at 16 points.
    const QFont original = QApplication::font();
    for (const int points : {8, 10, 12, 16}) {
        QFont font = original;
        font.setPointSize(points);
        QApplication::setFont(font);
        // Created after the font is set, so that its layout is worked out for this size, and anew
        // for each size.
        CAboutDlg about;
        about.Create();
        QStringList shown;
        QList<QWidget*> controls;
        for (QWidget* w : about.findChildren<QWidget*>()) {
            if (qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w)) controls.append(w);
        }
        for (QWidget* w : controls) {
            const QRect r = w->geometry();
            EXPECT_TRUE(w->parentWidget()->rect().contains(r)) << points << " pt: a control leaves the window";
            auto* label = qobject_cast<QLabel*>(w);
            if (!label) {
                EXPECT_GE(r.width(), w->sizeHint().width()) << points << " pt";
                EXPECT_GE(r.height(), w->sizeHint().height()) << points << " pt";
            } else if (!label->text().isEmpty()) {
                // The label uses non-breaking spaces and hyphens inside a credit; `plain` turns
                // them into ordinary ones so that the text can be compared with the expected line.
                shown.append(plain(label->text()));
                const QFontMetrics metrics = label->fontMetrics();
                if (label->wordWrap()) {
                    // A wrapped label must be tall enough for the lines its text needs at the
                    // width it was given, or the last ones would be cut off.
                    EXPECT_GE(r.height(), label->heightForWidth(r.width()))
                        << points << " pt: " << label->text().toStdString();
                    // Whole on their lines: no credit's name or licence breaks.
                    for (const QString& word : label->text().split(u' ')) {
                        // Splitting at ordinary spaces leaves a name and its licence as one word,
                        // joined by a non-breaking space. Each such word must fit the label's
                        // width, since one that is wider cannot stay whole on a line.
                        EXPECT_GE(r.width(), metrics.horizontalAdvance(word))
                            << points << " pt: " << word.toStdString();
                    }
                    // An ordinary hyphen is a place where a line may break, so a licence name such
                    // as GPL-2.0 must be written with the non-breaking hyphen.
                    EXPECT_FALSE(label->text().contains(QStringLiteral("GPL-"))) << "a licence that may break";
                } else {
                    EXPECT_GE(r.width(), metrics.horizontalAdvance(label->text()))
                        << points << " pt: " << label->text().toStdString();
                    EXPECT_GE(r.height(), metrics.height()) << points << " pt: " << label->text().toStdString();
                }
            }
            for (QWidget* other : controls) {
                EXPECT_FALSE(other != w && r.intersects(other->geometry()))
                    << points << " pt: " << w->metaObject()->className() << " over " << other->metaObject()->className();
            }
        }
        // Compares the order as well as the texts: findChildren lists the labels in the order of
        // the window's children, so the box has to create them in the order of `expected`.
        EXPECT_EQ(shown, expected) << points << " pt";
    }
    QApplication::setFont(original);
}

TEST(WindowCommands, TheAboutBoxClosesWithOkAndWithEscape) {
    for (const auto key : {Qt::Key_Return, Qt::Key_Escape}) {
        CAboutDlg about;
        // Queued before DoModal, which blocks, and run inside its loop. The Return case clicks the
        // box's push button with the mouse; only the Escape case sends a key.
        QTimer::singleShot(0, &about, [&about, key] {
            if (key == Qt::Key_Return) {
                QTest::mouseClick(about.findChild<QPushButton*>(), Qt::LeftButton);
            } else {
                QTest::keyClick(&about, key);
            }
        });
        // Closes a box that did not react, with a result that is neither IDOK nor IDCANCEL, so the
        // test fails and does not hang.
        QTimer::singleShot(5000, &about, [&about] { about.done(-1); });
        EXPECT_EQ(about.DoModal(), key == Qt::Key_Return ? IDOK : IDCANCEL);
        EXPECT_EQ(about.windowTitle(), "About Tavorin");
    }
}

}  // namespace
