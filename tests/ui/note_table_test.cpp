/*
 * Drives the main window and its note length table through menus, keys, clicks and pastes, and
 * checks the table against the main window's own results, the clipboard and the accessibility
 * interface. The NoteTable tests share a fixture whose Open must run, or the table be looked up,
 * before a cell or the title is read. The NoteTableSettings tests instead write stored settings
 * first, then build one window after another, each standing for a run of the program, to see
 * whether the table comes back open and where. Expected numbers follow from the tempo: lengths are
 * cut to whole units, rates rounded to hundredths.
 */
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "find_control.h"
#include "modal_watchdog.h"
#include "settings_folders.h"
#include "tavorin_dlg.h"
#include "window_driver.h"

namespace {

// Shown where a length or rate has no result. It differs from an empty cell, which marks a dotted
// or triplet measure; a screen reader is given different words for the two.
const QString kDash = QStringLiteral("----------");
constexpr int kMeasureRows = 8;  // rows 8, 9 and 10 hold 1, 2 and 4 measures
// Indexed by table row for rows 0 to 6. Row 7, the 1/128, has no radio and is read through the
// last entry.
const char* const kNoteRadios[] = {"Whole note",     "Half note",          "Quarter note",     "Eighth note",
                                   "Sixteenth note", "Thirty-second note", "Sixty-fourth note"};
const char* const kModifierRadios[] = {"Normal", "Dotted", "Triplet"};  // the table's column order
const int kMeasureCounts[] = {1, 2, 4};

bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 2000); }

// The window of a fresh settings folder, and its note length table once
// opened, read through the names a screen reader announces.
class NoteTable : public ::testing::Test, protected WindowDriver {
protected:
    NoteTable() : WindowDriver(dlg) {}

    void SetUp() override {
        dlg.Create();
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }
    void TearDown() override { EXPECT_TRUE(watchdog.Unexpected().isEmpty()) << "unexpected box"; }

    // Also brings back a table that was closed or is behind. It sets the pointer that TableWindow,
    // Cell and Title use without a check, so it has to run before them unless the test finds the
    // table itself.
    QTableWidget* Open() {
        MenuItem("&Note Length Table")->trigger();
        table = FindByName<QTableWidget>(dlg, QStringLiteral("Note lengths"));
        return table;
    }
    QWidget* TableWindow() { return table->window(); }
    QString Cell(int row, int column) { return table->item(row, column)->text(); }
    QString Title() { return TableWindow()->windowTitle(); }

    // The main window's own note length for a row and column of the table,
    // read with one note and the radios of that note value. 1/128 is beyond
    // the radios: it is the 1/64 at twice the tempo, exactly, since halving
    // a double is exact.
    QString WindowsLength(int row, int column, const char* bpm, const char* doubledBpm) {
        Paste("Note and measure BPM", row == 7 ? doubledBpm : bpm);
        // A measure has no note value or modifier, so the radios are left alone and the column
        // plays no part. Row 10, for instance, pastes kMeasureCounts[2], which is 4.
        if (row >= kMeasureRows) {
            Paste("Number of measures", std::to_string(kMeasureCounts[row - kMeasureRows]).c_str());
            return Text("Measure length");
        }
        // At 128 BPM a 1/128 lasts 14.65 ms, the same as a 1/64 at 256 BPM, so row 7 uses entry 6
        // with the doubled tempo. The radios and the tempo stay changed afterwards.
        Click(kNoteRadios[row == 7 ? 6 : row]);
        Click(kModifierRadios[column]);
        return Text("Note length");
    }

    // Read by the clock function handed to dlg, and declared before it so that it has its value
    // before the window can ask for the time.
    std::int64_t now = 0;
    CTavorinDlg dlg{nullptr, [this] { return now; }};
    ModalWatchdog watchdog;
    QTableWidget* table = nullptr;
};

TEST_F(NoteTable, IsBuiltOnlyWhenFirstOpenedFromTheViewMenuOrCtrlT) {
    EXPECT_EQ(dlg.findChild<QTableWidget*>(), nullptr);
    // Sent while an edit field has the key, to show that the shortcut works from inside a field as
    // well.
    QTest::keyClick(Edit("Original BPM"), Qt::Key_T, Qt::ControlModifier);
    table = FindByName<QTableWidget>(dlg, QStringLiteral("Note lengths"));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(TableWindow()));
    EXPECT_EQ(Title(), "Note Lengths at 120 BPM");
    EXPECT_FALSE(TableWindow()->isModal());

    // The window keeps working beside it, and the table follows.
    Type("Note and measure BPM", "128");
    // 60000 / 128 = 468.75, and the fraction is dropped, not rounded.
    EXPECT_EQ(Text("Note length"), "468");
    EXPECT_EQ(Cell(2, 0), "468");
    EXPECT_EQ(Title(), "Note Lengths at 128 BPM");

    // The main window is made active first; otherwise the table would already be in front, and the
    // second command would prove nothing.
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    Open();  // a second command brings the same table to the front
    EXPECT_EQ(dlg.findChildren<QTableWidget*>().size(), 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(TableWindow()));

    // Enter and Escape are tried apart because a dialog often closes on either; here only Escape
    // may do so, and the main window must stay.
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_TRUE(TableWindow()->isVisible()) << "Enter does not close the table";
    QTest::keyClick(table, Qt::Key_Escape);
    EXPECT_FALSE(TableWindow()->isVisible());
    EXPECT_TRUE(dlg.isVisible());
    Open();
    EXPECT_TRUE(TableWindow()->isVisible());
    TableWindow()->close();  // the close box
    EXPECT_FALSE(TableWindow()->isVisible());
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(NoteTable, EveryCellIsTheMainWindowsOwnLengthAndItsHertzFollowFromIt) {
    // The columns of a setting must agree: doubledBpm is exactly twice bpm, as WindowsLength needs
    // for row 7, and unitsPerSecond is 1000 for milliseconds or the sample rate for samples.
    const struct {
        const char* bpm;
        const char* doubledBpm;
        const char* unit;
        const char* rate;
        const char* unitHeader;
        double unitsPerSecond;
    } settings[] = {
        {"128", "256", "Milliseconds", "Sample rate 44100", "ms", 1000},
        {"133.5", "267", "Samples", "Sample rate 48000", "samples", 48000},
        {"71", "142", "Samples", "Sample rate 96000", "samples", 96000},
        {"0.5", "1", "Samples", "Sample rate 44100", "samples", 44100},
    };
    Open();
    for (const auto& s : settings) {
        SCOPED_TRACE(std::string(s.bpm) + " BPM in " + s.unit + ", " + s.rate);
        Click(s.unit);
        Click(s.rate);
        Paste("Note and measure BPM", s.bpm);
        Paste("Number of notes", "1");
        // The table is read first: whatever the main window's note value and
        // counts are, the table's stay.
        QString cells[11][6];
        // WindowsLength pastes tempi of its own, and the table follows the field. All 66 cells are
        // therefore copied before the first comparison; read later, they could belong to the
        // doubled tempo.
        for (int r = 0; r < 11; ++r) {
            for (int c = 0; c < 6; ++c) cells[r][c] = Cell(r, c);
        }
        EXPECT_EQ(Title(), QString("Note Lengths at ") + s.bpm + " BPM");
        for (int c = 0; c < 6; ++c) {
            // The three modifiers appear twice, first over lengths and then over rates: column 4
            // gives 4 % 3 = 1, "Dotted" with "(Hz)".
            const QString header = QString(kModifierRadios[c % 3]) + "\n(" + (c < 3 ? s.unitHeader : "Hz") + ")";
            EXPECT_EQ(table->horizontalHeaderItem(c)->text(), header);
        }
        for (int r = 0; r < 11; ++r) {
            for (int c = 0; c < 3; ++c) {
                SCOPED_TRACE("row " + std::to_string(r) + ", column " + std::to_string(c));
                if (r >= kMeasureRows && c > 0) {
                    EXPECT_EQ(cells[r][c], "") << "no dotted or triplet measure";
                    EXPECT_EQ(cells[r][c + 3], "");
                    continue;
                }
                const QString length = WindowsLength(r, c, s.bpm, s.doubledBpm);
                EXPECT_EQ(cells[r][c], length);
                // The shown length is truncated: the exact one lies in
                // [L, L + 1), so its rate in (u / (L + 1), u / L], then rounded.
                const double units = length.toDouble();
                const double hertz = cells[r][c + 3].toDouble();
                EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d\\d$").match(cells[r][c + 3]).hasMatch()) << cells[r][c + 3].toStdString();
                // The 0.005 is half of the last decimal shown. A quarter note at 128 BPM shows 468
                // ms, so its rate must lie between 1000 / 469 and 1000 / 468, about 2.132 to
                // 2.137, and 2.13 passes with that margin. The lengths in these settings stay
                // above 0, so the division holds.
                EXPECT_GE(hertz, s.unitsPerSecond / (units + 1) - 0.005);
                EXPECT_LE(hertz, s.unitsPerSecond / units + 0.005);
            }
        }
    }
}

TEST_F(NoteTable, HertzComeFromTheExactLengthRoundedToHundredths) {
    Open();
    // The tempo is the opening 120 BPM. A quarter note lasts 500 ms and gives 2.00, a dotted one
    // 750 ms and 1.33, a triplet 333.33 ms and 3.00.
    const struct {
        int row, column;
        const char* hertz;
    } cells[] = {
        {2, 3, "2.00"},   {2, 4, "1.33"},   {2, 5, "3.00"},  {3, 5, "6.00"},  // 166.66 ms, not 1000 / 166
        {7, 3, "64.00"},  {7, 5, "96.00"},  {8, 3, "0.50"},  {10, 3, "0.13"},  // 0.125 exactly, half up
    };
    for (const auto& c : cells) EXPECT_EQ(Cell(c.row, c.column), c.hertz) << c.row << ", " << c.column;
    Click("Samples");
    // A triplet eighth is a sixth of a second at this tempo, and 44100 / 6 = 7350.
    EXPECT_EQ(Cell(3, 2), "7350");
    EXPECT_EQ(Cell(3, 5), "6.00") << "the rate does not depend on the unit";
}

TEST_F(NoteTable, FollowsTypingTappingAndTheRadiosAndCatchesUpWhenReopened) {
    Open();
    Type("Note and measure BPM", "9");
    EXPECT_EQ(Title(), "Note Lengths at 9 BPM");
    EXPECT_EQ(Cell(2, 0), "6666");
    // Typed without clearing the field, so the 9 becomes 90 and the table has to follow a single
    // keystroke: 60000 / 90 = 666.67, cut to 666.
    QTest::keyClicks(Edit("Note and measure BPM"), "0");
    EXPECT_EQ(Title(), "Note Lengths at 90 BPM");
    EXPECT_EQ(Cell(2, 0), "666");
    Click("Samples");
    EXPECT_EQ(Cell(2, 0), "29400");
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Normal\n(samples)");
    Click("Sample rate 96000");
    EXPECT_EQ(Cell(2, 0), "64000");
    // Four measures are 16 quarter notes: 16 × 64000 = 1024000.
    EXPECT_EQ(Cell(10, 0), "1024000");
    Click("Milliseconds");
    EXPECT_EQ(Cell(2, 0), "666");
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Normal\n(ms)");

    Click("Use for note / measure");
    EXPECT_EQ(Title(), "Note Lengths at 0 BPM");
    EXPECT_EQ(Cell(2, 0), kDash);
    MouseTap(1000);
    EXPECT_EQ(Title(), "Note Lengths at 120 BPM") << "a first tap's 0 becomes 120";
    // Taps at 1000 and 1600 are 600 ms apart, and 60000 / 600 = 100 BPM.
    MouseTap(1600);
    EXPECT_EQ(Title(), "Note Lengths at 100 BPM");
    EXPECT_EQ(Cell(2, 0), "600");
    Click("Round to half BPM");
    EXPECT_EQ(Title(), "Note Lengths at 100.0 BPM");

    // Tempo and unit now change while the table is closed, so Open has to bring it up to date. The
    // sample rate is still the 96000 chosen above: 96000 × 60 / 140 = 41142.86, cut to 41142.
    TableWindow()->close();
    Click("Use for note / measure");
    Paste("Note and measure BPM", "140");
    Click("Samples");
    Open();
    EXPECT_EQ(Title(), "Note Lengths at 140 BPM");
    EXPECT_EQ(Cell(2, 0), "41142") << "samples at 96000";
}

TEST_F(NoteTable, BadTempiShowNoResultWhereThereIsNoLength) {
    const QRegularExpression length(QStringLiteral("^\\d+$"));
    const QRegularExpression hertz(QStringLiteral("^\\d+\\.\\d\\d$"));
    // Lengths are in samples at 96000, so a quarter note is 5760000 / tempo. The last tempo leaves
    // far less than one sample and shows 0, yet its rate comes from the exact length:
    // 9999999999999 / 60 = 166666666666.65.
    const struct {
        const char* typed;
        const char* titled;
        const char* quarter;  // 1/4 normal, in samples at 96000
        const char* quarterHertz;
    } rows[] = {
        {"0", "0", "----------", "----------"},
        {"", "0", "----------", "----------"},
        {".", "0", "----------", "----------"},
        {"abc", "120", "48000", "2.00"},  // snaps back, as the field does
        {"0.000000000000001", "0.000000000000001", "----------", "----------"},  // beyond 64 bits
        {"0.0000001", "0.0000001", "57600000000000", "0.00"},
        {"9999999999999", "9999999999999", "0", "166666666666.65"},
    };
    Open();
    Click("Samples");
    Click("Sample rate 96000");
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("tempo \"") + row.typed + "\"");
        Paste("Note and measure BPM", row.typed);
        EXPECT_EQ(Title(), QString("Note Lengths at ") + row.titled + " BPM");
        EXPECT_EQ(Cell(2, 0), row.quarter);
        EXPECT_EQ(Cell(2, 3), row.quarterHertz);
        EXPECT_EQ(Cell(2, 0), Text("Note length")) << "the quarter note the main window shows";
        for (int r = 0; r < 11; ++r) {
            for (int c = 0; c < 3; ++c) {
                // Dotted and triplet measures are empty, neither a dash nor digits, and would fail
                // the patterns below.
                if (r >= kMeasureRows && c > 0) continue;
                const QString units = Cell(r, c);
                const QString rate = Cell(r, c + 3);
                EXPECT_TRUE(units == kDash || length.match(units).hasMatch()) << units.toStdString();
                EXPECT_TRUE(rate == kDash || hertz.match(rate).hasMatch()) << rate.toStdString();
                // Holds in one direction only: no length means no rate, but a length shown as 0
                // may have a rate or a dash.
                if (units == kDash) {
                    EXPECT_EQ(rate, kDash) << "a rate without a length";
                }
            }
        }
    }
    Paste("Note and measure BPM", "999999999999999999999999999999999999999999");
    EXPECT_EQ(Cell(0, 0), "0");
    EXPECT_EQ(Cell(0, 3), kDash) << "a length of 0 repeats at no finite rate";

    // The longest numbers widen their columns, and the grid scrolls, rather
    // than cut them short.
    Paste("Note and measure BPM", "0.00000001");
    // Makes sure the widest text is really there before widths are measured. It is 16 quarter
    // notes of 576000000000000 samples.
    ASSERT_EQ(Cell(10, 0), "9216000000000000");
    const QFontMetrics metrics(table->font());
    for (int r = 0; r < 11; ++r) {
        for (int c = 0; c < 6; ++c) EXPECT_GT(table->columnWidth(c), metrics.horizontalAdvance(Cell(r, c))) << r << ", " << c;
    }
}

TEST_F(NoteTable, CopyGivesTabSeparatedCellsWithTheirHeaders) {
    Open();
    // The key press for Copy needs the table's window to be the active one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(TableWindow()));
    table->clearSelection();
    table->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 1), true);
    // A second block, apart from the first. The copy covers rows 1, 2 and 8 by columns 0, 1 and 3,
    // and a cell in that grid that was not selected comes out empty: the 1/2 row has no Hz value
    // although the table shows one.
    table->setRangeSelected(QTableWidgetSelectionRange(8, 3, 8, 3), true);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "120 BPM\tNormal (ms)\tDotted (ms)\tNormal (Hz)\n"
              "1/2\t1000\t1500\t\n"
              "1/4\t500\t750\t\n"
              "1 measure\t\t\t0.50\n");

    QTest::mouseClick(FindByName<QPushButton>(*TableWindow(), QStringLiteral("Copy All")), Qt::LeftButton);
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    ASSERT_EQ(lines.size(), 13) << "a header line, eleven rows and the end of the last";
    EXPECT_EQ(lines[0], "120 BPM\tNormal (ms)\tDotted (ms)\tTriplet (ms)\tNormal (Hz)\tDotted (Hz)\tTriplet (Hz)");
    EXPECT_EQ(lines[1], "1/1\t2000\t3000\t1333\t0.50\t0.33\t0.75");
    EXPECT_EQ(lines[8], "1/128\t15\t23\t10\t64.00\t42.67\t96.00");
    // The missing dotted and triplet measures still get their tabs, which keeps the columns in
    // line when pasted elsewhere.
    EXPECT_EQ(lines[11], "4 measures\t8000\t\t\t0.13\t\t");
    EXPECT_EQ(lines[12], "");
}

// The name of the one header cell in `cells`. Qt makes header cells anew on
// each call and leaves them to the caller; the cache takes them, to free them.
QString OnlyName(const QList<QAccessibleInterface*>& cells) {
    EXPECT_EQ(cells.size(), 1);
    // EXPECT_EQ does not stop the function, so an empty list is handled here. The name is read
    // before the loop, which destroys the cells.
    const QString name = cells.isEmpty() ? QString() : cells.front()->text(QAccessible::Name);
    for (QAccessibleInterface* cell : cells) {
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(cell));
    }
    return name;
}

// What a screen reader meets: a table whose every cell names its row and
// column headers, and whose texts read as words.
TEST_F(NoteTable, AScreenReaderMeetsATableWithHeadersForEveryCell) {
    Open();
    // A tempo chosen to give both kinds of cell: a quarter note would be 6 × 10^19 ms, beyond 64
    // bits, while a 1/128 is 32 times shorter, about 1.9 × 10^18, and small enough to fit.
    Paste("Note and measure BPM", "0.000000000000001");
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(table);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    EXPECT_EQ(grid->text(QAccessible::Name), "Note lengths");
    QAccessibleTableInterface* cells = grid->tableInterface();
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->rowCount(), 11);
    ASSERT_EQ(cells->columnCount(), 6);
    const char* rowNames[] = {"Whole note", "Half note", "Quarter note", "Eighth note", "Sixteenth note",
                              "Thirty-second note", "Sixty-fourth note", "Hundred-twenty-eighth note",
                              "1 measure", "2 measures", "4 measures"};
    const char* columnNames[] = {"Normal, milliseconds", "Dotted, milliseconds", "Triplet, milliseconds",
                                 "Normal, hertz", "Dotted, hertz", "Triplet, hertz"};
    for (int r = 0; r < 11; ++r) {
        for (int c = 0; c < 6; ++c) {
            SCOPED_TRACE("row " + std::to_string(r) + ", column " + std::to_string(c));
            QAccessibleInterface* cell = cells->cellAt(r, c);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            QAccessibleTableCellInterface* place = cell->tableCellInterface();
            EXPECT_EQ(OnlyName(place->rowHeaderCells()), rowNames[r]);
            EXPECT_EQ(OnlyName(place->columnHeaderCells()), columnNames[c]);
            const QString shown = Cell(r, c);
            // The order of the tests matters little to the result but covers three cases: an empty
            // measure cell is spoken as "not applicable", a dash as "no result", and any other
            // cell as the text it shows.
            const QString spoken = r >= kMeasureRows && c % 3 > 0 ? "not applicable"
                                   : shown == kDash               ? "no result"
                                                                  : shown;
            EXPECT_EQ(cell->text(QAccessible::Name), spoken) << shown.toStdString();
        }
    }
    QAccessibleInterface* copyAll =
        QAccessible::queryAccessibleInterface(FindByName<QPushButton>(*TableWindow(), QStringLiteral("Copy All")));
    EXPECT_EQ(copyAll->role(), QAccessible::Button);
}

// ---- Settings: whether the table was open and where.

// The values of a file from before the table, with `changes`.
void Store(const StoredValues& changes) { StoreUserValues(With(ProgramDefaults(), changes)); }

// Gives "(none)" for a missing name, so that it can be told from a name stored with an empty
// value, which is what a table with no place yet saves.
std::string Stored(const char* name) {
    const StoredValues stored = UserValues();
    const auto it = stored.find(name);
    return it == stored.end() ? "(none)" : it->second;
}

// One run of the program: built after the settings are stored, and ended by leaving its block. The
// window is declared before the driver that refers to it, so it is built first and destroyed last.
struct OpenWindow {
    OpenWindow() : driver(dlg) {
        dlg.Create();
        dlg.show();
        // EXPECT and not ASSERT, because a failed ASSERT returns from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }
    // Gives null while no table has been built, and does not open one, so a test can ask without
    // changing the answer.
    QWidget* Table() {
        auto* grid = dlg.findChild<QTableWidget*>();
        return grid ? grid->window() : nullptr;
    }
    CTavorinDlg dlg;
    WindowDriver driver;
};

TEST(NoteTableSettings, SaveStoresWhetherTheTableWasOpenAndWhereAndStartUpRestoresIt) {
    ModalWatchdog watchdog;
    Store({});  // a file from before the table: it opens closed
    {
        OpenWindow w;
        EXPECT_EQ(w.Table(), nullptr);
        w.driver.MenuItem("&Save Settings")->trigger();
        EXPECT_EQ(Stored("NOTE_TABLE_OPEN"), "0");
        EXPECT_EQ(Stored("NOTE_TABLE_X"), "") << "no place yet";
        EXPECT_EQ(Stored("NOTE_TABLE_Y"), "");

        w.driver.MenuItem("&Note Length Table")->trigger();
        // Only the position changes; the size is passed back as it was. The numbers differ from
        // each other so that a mix-up of X and Y would show.
        w.Table()->setGeometry(QRect(QPoint(140, 60), w.Table()->size()));  // moved there
        w.driver.MenuItem("&Save Settings")->trigger();
    }
    EXPECT_EQ(Stored("NOTE_TABLE_OPEN"), "1");
    EXPECT_EQ(Stored("NOTE_TABLE_X"), "140");
    EXPECT_EQ(Stored("NOTE_TABLE_Y"), "60");
    EXPECT_EQ(Stored("VERSION"), "1.3");
    {
        OpenWindow w;
        // The restored table may appear after the main window, so this waits. Table() is tested
        // first because it can still be null.
        ASSERT_TRUE(WaitFor([&w] { return w.Table() && w.Table()->isVisible(); }));
        EXPECT_EQ(w.Table()->geometry().topLeft(), QPoint(140, 60));
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w.dlg));
        // Gives a table that appears late time to take the keyboard; checking at once could pass
        // too early.
        QTest::qWait(50);
        EXPECT_EQ(QApplication::activeWindow(), &w.dlg) << "the keyboard stays with the window";
        EXPECT_EQ(w.Table()->windowTitle(), "Note Lengths at 120 BPM");
        w.Table()->close();
        w.driver.MenuItem("&Save Settings")->trigger();
    }
    EXPECT_EQ(Stored("NOTE_TABLE_OPEN"), "0");
    EXPECT_EQ(Stored("NOTE_TABLE_X"), "140") << "a closed table keeps its place for the next time";
    {
        OpenWindow w;
        // Null, not just hidden: with 0 stored, start-up does not even build the table.
        EXPECT_EQ(w.Table(), nullptr);
    }
    EXPECT_TRUE(watchdog.Unexpected().isEmpty());
}

TEST(NoteTableSettings, AStoredPlaceOffEveryScreenOrUnreadableGivesWayToOneOnTheScreen) {
    // In turn: a place off every screen, a number with a stray letter, no place at all, and the
    // ends of the int range in one or both directions. In each, the table must still open.
    const StoredValues rows[] = {
        {{"NOTE_TABLE_OPEN", "1"}, {"NOTE_TABLE_X", "-30000"}, {"NOTE_TABLE_Y", "-30000"}},
        {{"NOTE_TABLE_OPEN", "1"}, {"NOTE_TABLE_X", "12x"}, {"NOTE_TABLE_Y", "40"}},
        {{"NOTE_TABLE_OPEN", "1"}},
        // The int limits, where a sum with the table's size would overflow.
        {{"NOTE_TABLE_OPEN", "1"}, {"NOTE_TABLE_X", "2147483647"}, {"NOTE_TABLE_Y", "40"}},
        {{"NOTE_TABLE_OPEN", "1"}, {"NOTE_TABLE_X", "40"}, {"NOTE_TABLE_Y", "2147483647"}},
        {{"NOTE_TABLE_OPEN", "1"}, {"NOTE_TABLE_X", "-2147483648"}, {"NOTE_TABLE_Y", "-2147483648"}},
    };
    for (const auto& row : rows) {
        // at() throws on a missing name, so a row that gives X has to give Y as well.
        SCOPED_TRACE(row.count("NOTE_TABLE_X") ? row.at("NOTE_TABLE_X") + ", " + row.at("NOTE_TABLE_Y") : "no place");
        Store(row);
        OpenWindow w;
        ASSERT_TRUE(WaitFor([&w] { return w.Table() && w.Table()->isVisible(); }));
        const QRect screen = w.dlg.screen()->availableGeometry();
        // The frame counts, title bar included, so the table can still be grasped and moved.
        // availableGeometry leaves out the space that panels and docks take.
        const QRect placed = w.Table()->frameGeometry();
        EXPECT_TRUE(screen.contains(placed)) << placed.x() << ", " << placed.y();
    }
}

// With no place stored, the table opens where the screen has room for it
// clear of the main window, whose rows 1/1 to 1/16 "Use for note / measure"
// changes: below it here, the room to either side being too narrow.
TEST(NoteTableSettings, WithNoPlaceStoredTheTableOpensClearOfTheMainWindow) {
    Store({});
    OpenWindow w;
    const QRect screen = w.dlg.screen()->availableGeometry();
    // Put in the corner so that the free room lies to the right and below, whatever place the
    // window first opened at.
    w.dlg.move(screen.topLeft());
    w.driver.MenuItem("&Note Length Table")->trigger();
    ASSERT_TRUE(WaitFor([&w] { return w.Table() && w.Table()->isVisible(); }));
    const QRect placed = w.Table()->frameGeometry();
    const QRect main = w.dlg.frameGeometry();
    const std::string where = std::to_string(placed.x()) + "," + std::to_string(placed.y()) + " beside " +
                              std::to_string(main.right()) + "," + std::to_string(main.bottom());
    // Both checks are needed: a table pushed off the screen would also be clear of the main
    // window, and one on top of it would also be on the screen.
    EXPECT_TRUE(screen.contains(placed)) << where;
    EXPECT_FALSE(placed.intersects(main)) << where;
}

}  // namespace
