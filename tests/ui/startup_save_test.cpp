/*
 * Drives the real window over prepared settings and checks both directions: which texts and
 * choices appear from the stored values, and what Save Settings writes back. The startup tests
 * first store values and then build an OpenWindow, because the window shows what was stored when
 * it opened. The save tests act on a window, save, and then read the stored values or open a
 * second window on them. Their fixture also watches for message boxes, so an unexpected one fails
 * the test at teardown.
 */
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modal_watchdog.h"
#include "settings_folders.h"
#include "settings_store.h"
#include "tavorin_dlg.h"
#include "window_driver.h"

namespace {

const QString kDash = QStringLiteral("----------");

using Values = StoredValues;

// Tests start from these and change a few keys, so their expected numbers rest on them: at 120 BPM
// a quarter note lasts 60000 / 120 = 500 ms and a measure 2000 ms.
const Values kDefaults = ProgramDefaults();

void Store(const Values& values) { StoreUserValues(values); }

Values Stored() { return UserValues(); }

// A window opened on whatever the settings folder holds at that moment.
struct OpenWindow {
    // dlg is declared before driver because members are built in that order and driver is made
    // from dlg. Values must be stored before this runs.
    OpenWindow() : driver(dlg) {
        dlg.Create();
        dlg.show();
    }
    CTavorinDlg dlg;
    WindowDriver driver;
};

// One stored state and what the window must show for it. `shown` pairs a field's name with its
// text; an empty list checks nothing.
struct StartupRow {
    const char* what;
    Values stored;
    std::vector<std::pair<const char*, const char*>> shown;
    std::vector<const char*> checked;
    std::vector<const char*> unchecked;
};

TEST(Startup, OpensWithTheStoredTextsAndChoicesAsTheyAre) {
    // Expected values by hand: in samples a quarter note is 0.5 s * 44100 = 22050 and a measure
    // four times that. A count of 100 gives 100 * 500 = 50000, while a count of 0 stays on show
    // but is calculated as 1. A dotted sixty-fourth is 2000 / 64 * 1.5 = 46.875 ms, shown as 46
    // because the fraction is dropped. The stretch is original over target, 98.5 / 120 = 82.08%.
    const StartupRow rows[] = {
        {"tapped tempo drives the lengths",
         With(kDefaults, {{"USE_NOTE_MEASURE", "1"}, {"NOTE_LENGTH_BPM", "90"}}),
         {{"Note and measure BPM", "0"}, {"Note length", "----------"}, {"Measure length", "----------"}},
         {"Use for note / measure"}, {}},
        {"a target of 0", With(kDefaults, {{"TSTRCH_TARG_BPM", "0"}}), {{"Stretch %", "----------"}}, {}, {}},
        {"an unvetted tempo", With(kDefaults, {{"TSTRCH_ORIG_BPM", "abc"}}),
         {{"Original BPM", "abc"}, {"Stretch %", "----------"}}, {}, {}},
        {"a sample rate index no radio has", With(kDefaults, {{"SAMPLE_RATE", "5"}}), {}, {},
         {"Sample rate 44100", "Sample rate 48000", "Sample rate 96000"}},
        {"a unit index no radio has: samples", With(kDefaults, {{"DISPLAY_TYPE", "5"}}),
         {{"Note length", "22050"}, {"Measure length", "88200"}}, {}, {"Milliseconds", "Samples"}},
        {"a count above 64", With(kDefaults, {{"NUMBER_OF_NOTES", "100"}}),
         {{"Number of notes", "100"}, {"Note length", "50000"}}, {}, {}},
        {"a count below 1", With(kDefaults, {{"NUMBER_OF_MEASURES", "0"}}),
         {{"Number of measures", "0"}, {"Measure length", "2000"}}, {}, {}},
        {"choices map to the calculator",
         With(kDefaults, {{"BPM_ROUNDING", "2"}, {"NOTE_TYPE", "6"}, {"NOTE_MULTIPLIER", "2"}, {"SAMPLE_RATE", "1"}}),
         {{"Note length", "46"}}, {"Round to tenth BPM", "Sixty-fourth note", "Dotted", "Sample rate 48000"}, {}},
        {"a note index no radio has", With(kDefaults, {{"NOTE_TYPE", "-1"}}), {{"Note length", "500"}}, {},
         {"Whole note", "Quarter note", "Sixty-fourth note"}},
        {"missing values read as their defaults", {{"VERSION", "1.3"}, {"TSTRCH_ORIG_BPM", "98.5"}},
         {{"Stretch %", "82.08%"}, {"Note length", "500"}}, {"Quarter note", "Milliseconds"}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The last row relies on nothing being left from the row before, whose note index of -1
        // would leave Quarter note unchecked.
        Store(row.stored);
        OpenWindow w;
        for (const auto& [name, text] : row.shown) EXPECT_EQ(w.driver.Text(name), text) << name;
        for (const char* name : row.checked) EXPECT_TRUE(w.driver.Checked(name)) << name;
        for (const char* name : row.unchecked) EXPECT_FALSE(w.driver.Checked(name)) << name;
        // No row has a tap, so the tapped tempo is 0 in each, whatever was stored.
        EXPECT_EQ(w.driver.Tapped(), "0");
    }
}

TEST(Startup, AStoredIndexOutsideTheGroupLeavesTheCalculatorAtItsDefault) {
    Store(With(kDefaults, {{"SAMPLE_RATE", "5"}}));
    OpenWindow w;
    // Showing samples makes the sample rate visible in the length: half a second gives 22050 only
    // at 44100.
    w.driver.Click("Samples");
    EXPECT_EQ(w.driver.Text("Note length"), "22050") << "still 44100 samples per second";
}

TEST(Startup, AFirstStartOpensWithTheAdministratorsValuesAndSavesTheUsersOwn) {
    // Only the administrator's values are stored here, so the 77 and the Sixteenth note can come
    // from nowhere else.
    StoreAdminValues({{"TSTRCH_ORIG_BPM", "77"}, {"NOTE_TYPE", "4"}});
    {
        OpenWindow w;
        EnsureSettingsKey();  // as the application does once the window shows
        EXPECT_EQ(w.driver.Text("Original BPM"), "77");
        EXPECT_TRUE(w.driver.Checked("Sixteenth note"));
        w.driver.Paste("Target BPM", "100");
        w.driver.MenuItem("&Save Settings")->trigger();
    }
    // The first window is gone by now, so the pasted 100 can only come from the save. The stretch
    // follows as 77 / 100.
    OpenWindow again;
    EXPECT_EQ(again.driver.Text("Original BPM"), "77");
    EXPECT_EQ(again.driver.Text("Target BPM"), "100");
    EXPECT_EQ(again.driver.Text("Stretch %"), "77.00%");
}

TEST(Startup, WithTheTappedTempoDrivingTheFirstTapGives120) {
    Store(With(kDefaults, {{"USE_NOTE_MEASURE", "1"}}));
    OpenWindow w;
    // One tap has no interval to measure, so the tempo is the starting value of 120, and the
    // quarter note lasts 500 ms.
    w.driver.MouseTap(1000);
    EXPECT_EQ(w.driver.Text("Note and measure BPM"), "120");
    EXPECT_EQ(w.driver.Text("Note length"), "500");
}

// The watchdog is a member, so it exists before the test body opens a window and is still there
// for the check in TearDown.
class SaveSettings : public ::testing::Test {
protected:
    void Save(WindowDriver& driver) { driver.MenuItem("&Save Settings")->trigger(); }
    void TearDown() override { EXPECT_TRUE(watchdog.Unexpected().isEmpty()) << "unexpected box"; }
    ModalWatchdog watchdog;
};

TEST_F(SaveSettings, TheNextStartOpensWithTheSavedInputsChoicesAndResults) {
    Store(kDefaults);
    std::map<const char*, QString> shown;
    {
        OpenWindow w;
        auto& d = w.driver;
        d.Paste("Original BPM", "98.5");
        d.Paste("Target BPM", "100");
        d.Click("Round to tenth BPM");
        d.Click("Sample rate 48000");
        d.Click("Sixteenth note");
        d.Click("Dotted");
        d.Click("Samples");
        d.Paste("Number of notes", "4");
        d.Paste("Number of measures", "2");
        for (const char* name : {"Stretch %", "Note length", "Measure length"}) shown[name] = d.Text(name);
        // A sixteenth at 120 BPM is 125 ms, dotted 187.5 ms, four of them 750 ms, and at 48000
        // samples per second that is 36000. Two measures last 4 s, which gives 192000.
        EXPECT_EQ(shown["Stretch %"], "98.50%");
        EXPECT_EQ(shown["Note length"], "36000");
        EXPECT_EQ(shown["Measure length"], "192000");
        Save(d);
    }
    // The whole map is compared, so a key added to or dropped from the save fails here until this
    // list is changed. Choices are stored as indexes within their group: 4 is Sixteenth note, 2 is
    // Dotted.
    const Values want = {
        {"VERSION", "1.3"}, {"TSTRCH_ORIG_BPM", "98.5"}, {"TSTRCH_TARG_BPM", "100"},
        {"TAP_TEMPO_BPM", "0"}, {"USE_NOTE_MEASURE", "0"}, {"BPM_ROUNDING", "2"},
        {"SAMPLE_RATE", "1"}, {"NOTE_LENGTH_BPM", "120"}, {"NOTE_TYPE", "4"},
        {"NOTE_MULTIPLIER", "2"}, {"DISPLAY_TYPE", "1"}, {"NUMBER_OF_NOTES", "4"},
        {"NUMBER_OF_MEASURES", "2"}, {"NOTE_LENGTH", "36000"}, {"MEASURE_LENGTH", "192000"},
        {"NOTE_TABLE_OPEN", "0"}, {"NOTE_TABLE_X", ""}, {"NOTE_TABLE_Y", ""}, {"TEMPO_RANGE", ""}, {"LINK_JOINED", "0"},
    };
    EXPECT_EQ(Stored(), want);

    OpenWindow again;
    for (const auto& [name, text] : shown) EXPECT_EQ(again.driver.Text(name), text) << name;
    EXPECT_EQ(again.driver.Text("Original BPM"), "98.5");
    EXPECT_EQ(again.driver.Text("Number of notes"), "4");
    for (const char* name : {"Round to tenth BPM", "Sample rate 48000", "Sixteenth note", "Dotted", "Samples"}) {
        EXPECT_TRUE(again.driver.Checked(name)) << name;
    }
}

TEST_F(SaveSettings, TheTappedTempoIsSavedButTheNextStartOpensAt0) {
    Store(kDefaults);
    {
        OpenWindow w;
        w.driver.Click("Use for note / measure");
        w.driver.MouseTap(1000);
        // The taps are 600 ms apart, so the tempo is 60000 / 600 = 100.
        w.driver.MouseTap(1600);
        Save(w.driver);
    }
    auto stored = Stored();
    // While the tapped tempo drives the lengths, the same 100 is saved under both tempo keys. The
    // second window still shows 0, because it has had no tap.
    EXPECT_EQ(stored["USE_NOTE_MEASURE"], "1");
    EXPECT_EQ(stored["NOTE_LENGTH_BPM"], "100");
    EXPECT_EQ(stored["TAP_TEMPO_BPM"], "100");
    OpenWindow again;
    EXPECT_EQ(again.driver.Text("Note and measure BPM"), "0");
}

TEST_F(SaveSettings, OutputsAreSavedAsShownAndTheVersionIsNotWritten) {
    // An older version value is stored so that a save which wrote its own would show as a change.
    Store(With(kDefaults, {{"VERSION", "1.2"}}));
    {
        OpenWindow w;
        w.driver.Paste("Note and measure BPM", "0");
        w.driver.Paste("Target BPM", "0");
        Save(w.driver);
    }
    auto stored = Stored();
    EXPECT_EQ(stored["NOTE_LENGTH"], "----------");
    EXPECT_EQ(stored["MEASURE_LENGTH"], "----------");
    EXPECT_EQ(stored["VERSION"], "1.2");
}

// The line a save shows, or null when none shows; its accessible name must
// be its text.
QLabel* SavedLine(CTavorinDlg& dlg) {
    // The cast gives null when the corner holds no widget or one that is not a label, so both
    // count as no line. The menu bar itself must exist.
    auto* line = qobject_cast<QLabel*>(dlg.findChild<QMenuBar*>()->cornerWidget(Qt::TopRightCorner));
    if (!line || !line->isVisible()) return nullptr;
    EXPECT_EQ(line->accessibleName(), line->text());
    return line;
}

TEST_F(SaveSettings, AFailedSaveSaysSoNamingTheFileAndTheReason) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the failure is the settings file's; Windows keeps the settings in the registry";
#endif
    ASSERT_TRUE(QDir().mkpath(ConfigHome()));
    // With a plain file at this path the settings folder can be neither read nor created, so both
    // loading and saving run into it.
    QFile blocker(ConfigHome() + "/Quelbrook");  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    OpenWindow w;
    EXPECT_EQ(w.driver.Text("Original BPM"), "120") << "unreadable settings open with the defaults";
    w.driver.Paste("Original BPM", "98.5");
    // The box must be announced before the save, because it comes and goes within the trigger: it
    // is already counted when Save returns.
    watchdog.Expect(QStringLiteral("Save Settings"));
    Save(w.driver);
    EXPECT_EQ(watchdog.ExpectedSeen(), 1);
    EXPECT_TRUE(watchdog.LastText().contains(SettingsFile())) << watchdog.LastText().toStdString();
    EXPECT_TRUE(watchdog.LastText().contains("is a file, not a folder"));
    EXPECT_EQ(w.driver.Text("Original BPM"), "98.5") << "the window is as it was";
    EXPECT_TRUE(w.dlg.isVisible());
    EXPECT_EQ(SavedLine(w.dlg), nullptr) << "a failed save said to be good";
}

// Said in a line that asks nothing, which goes again, and nameless while
// gone: the next save is heard anew.
TEST_F(SaveSettings, AGoodSaveOpensNoBoxAndSaysSoInALineThatGoes) {
    OpenWindow w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.dlg));
    EXPECT_EQ(SavedLine(w.dlg), nullptr) << "said before any save";
    Save(w.driver);
    EXPECT_FALSE(UserValues().empty());
    // This counts only announced boxes; an unannounced one is caught by TearDown.
    EXPECT_EQ(watchdog.ExpectedSeen(), 0);
    QLabel* line = SavedLine(w.dlg);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text().toStdString(), "Settings saved");
    // Waiting here keeps events running, so the line can hide itself. The 20000 ms are an upper
    // limit, and the wait ends as soon as the line is gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !line->isVisible(); }, 20000)) << "the line stays";
    EXPECT_EQ(line->accessibleName().toStdString(), "");
    Save(w.driver);
    // The same label must be shown again, not a new one.
    EXPECT_EQ(SavedLine(w.dlg), line) << "the next save is not said";
}

// The keys do what their menu items do, wherever the keyboard is in the
// window.
TEST_F(SaveSettings, CtrlSSavesAndCtrlQEndsTheWindowAsExitDoes) {
    OpenWindow w;
    // Qt matches window shortcuts against the active window, so the keys would do nothing before
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.dlg));
    w.driver.Paste("Original BPM", "98.5");
    // The key goes to an edit, which must let it through to the menu. The save is complete when
    // keyClick returns, so the stored value can be read at once.
    QTest::keyClick(w.driver.Edit("Target BPM"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Stored()["TSTRCH_ORIG_BPM"], "98.5");
    EXPECT_NE(SavedLine(w.dlg), nullptr);
    EXPECT_EQ(w.driver.MenuItem("&Save Settings")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));

    // Sent from an output field this time, so the shortcut must work there as well as in an input.
    QTest::keyClick(w.driver.Edit("Note length"), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w.dlg.isVisible());
    EXPECT_EQ(w.dlg.result(), 0) << "ended as Exit ends it, not as Esc does";
    EXPECT_EQ(w.driver.MenuItem("E&xit")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
}

}  // namespace
