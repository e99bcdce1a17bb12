// Thousands of random steps through the real window: keys and pastes into
// every edit, clicks on every radio, the check box and the arrows, taps at
// random intervals, Save Settings now and then, the note length table
// opened and closed. After every step the window's fields must be well
// formed, every output must be what a fresh calculator gives for the inputs
// the window shows, the open table must agree with the window, and the
// settings file must parse.
//   TAVORIN_SOAK_STEPS=N (default 3000) and TAVORIN_SOAK_SEED=S for other runs.

#include <QAbstractButton>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "modal_watchdog.h"
#include "number_text.h"
#include "settings_folders.h"
#include "spin_button.h"
#include "tavorin_dlg.h"
#include "well_formed.h"
#include "window_driver.h"

namespace {

// Stretch %, Note length and Measure length are outputs. WrongOutput recomputes them after a step,
// so keys or text sent there must not leave them showing anything but the calculated value.
const char* const kEdits[] = {
    "Original BPM", "Target BPM", "Stretch %", "Note and measure BPM", "Note length",
    "Measure length", "Number of measures", "Number of notes",
};
// Tap Tempo is absent because a tap must also be fed to the second calculator, which the tapping
// cases of the test do themselves.
const char* const kButtons[] = {
    "Use for note / measure", "Round to whole BPM", "Round to half BPM", "Round to tenth BPM",
    "Sample rate 44100", "Sample rate 48000", "Sample rate 96000", "Whole note", "Half note",
    "Quarter note", "Eighth note", "Sixteenth note", "Thirty-second note", "Sixty-fourth note",
    "Normal", "Triplet", "Dotted", "Milliseconds", "Samples",
};
// 0, 1, 64 and 65 lie on both sides of the 1 to 64 range the test asserts for the counts. 500
// nines exceed the largest double, about 1.8e308.
const QString kPastes[] = {
    "", "0", "1", "64", "65", "007", "120", "98.5", ".", "12.", "1.2.3", "-5", "x", "1e5",
    "99999999999999999999", "0.000000000000001", QString(500, '9'), "caf\u00e9", " 12", "1,5",
};

// A variable that is unset or not an integer gives the fallback. Zero and negative numbers are
// passed on; as a step count they run no step at all.
int EnvInt(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

bool IsDecimalText(const QString& text) {
    return CTempoCalculator::IsDecimalText(text.toStdString());
}

// The order carries meaning twice: the index is the shift that gives the calculator's note
// division, so Quarter note at 2 becomes 1 << 2 = 4, and it is also the note's row in the table.
const char* const kNoteValues[] = {"Whole note", "Half note", "Quarter note", "Eighth note",
                                   "Sixteenth note", "Thirty-second note", "Sixty-fourth note"};

// The index of the checked one of `names`, or -1.
template <std::size_t N>
int Checked(WindowDriver& d, const char* const (&names)[N]) {
    // Callers turn the index into a calculator value or a table position, so their names must
    // stand in the matching order. On -1 they skip the setting or the cell.
    for (std::size_t i = 0; i < N; ++i) {
        if (d.Checked(names[i])) return static_cast<int>(i);
    }
    return -1;
}

double Number(const QString& text) { return tavorin::atof(text.toStdString()); }

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The first output that differs from what a fresh calculator gives for the
// inputs the window shows, or "". `taps` has been fed every tap the window
// was given; the tapped tempo is its business alone.
QString WrongOutput(WindowDriver& d, CTempoCalculator& taps) {
    const QString none = QStringLiteral("----------");
    CTempoCalculator calc;
    calc.SetOriginalBpm(Number(d.Text("Original BPM")));
    calc.SetTargetBpm(Number(d.Text("Target BPM")));
    const std::string stretch = calc.GetStretchText();
    // The calculator answers XXX where it has no stretch to give, while the window shows dashes,
    // so the marker is translated before the two are compared.
    const QString wantStretch = stretch == "XXX" ? none : Text(stretch);
    if (d.Text("Stretch %") != wantStretch) return "Stretch % = " + d.Text("Stretch %") + ", want " + wantStretch;

    const char* const roundings[] = {"Round to whole BPM", "Round to half BPM", "Round to tenth BPM"};
    const int rounding = Checked(d, roundings);
    // Rounding is set when the tempo is read, not when it is tapped, so a click on another radio
    // must round the tempo already tapped anew. Round to half BPM, at index 1, passes 2, for two
    // steps per BPM.
    if (rounding >= 0) taps.SetRounding(std::array{1, 2, 10}[static_cast<std::size_t>(rounding)]);
    const QString wantTapped = Text(taps.GetBpmText(taps.GetTapBpm()));
    if (d.Tapped() != wantTapped) return "Tapped = " + d.Tapped() + ", want " + wantTapped;

    const double noteBpm = Number(d.Text("Note and measure BPM"));
    calc.SetNoteBpm(noteBpm);
    if (const int i = Checked(d, kNoteValues); i >= 0) calc.SetNoteDivision(1 << i);
    const char* const modifiers[] = {"Normal", "Triplet", "Dotted"};
    // The calculator numbers the modifiers in another order than this list: Triplet at index 1 is
    // modifier 2, Dotted at index 2 is modifier 1. Passing the index itself would swap them.
    if (const int i = Checked(d, modifiers); i >= 0) calc.SetNoteModifier(std::array{0, 2, 1}[static_cast<std::size_t>(i)]);
    const char* const rates[] = {"Sample rate 44100", "Sample rate 48000", "Sample rate 96000"};
    if (const int i = Checked(d, rates); i >= 0) {
        calc.SetSampleRate(std::array{44100.0, 48000.0, 96000.0}[static_cast<std::size_t>(i)]);
    }
    calc.SetDisplayType(d.Checked("Samples") ? 1 : 0);
    // Text that is no number becomes 0 here; the range of the counts is asserted by the test only
    // after this comparison.
    calc.SetNotes(d.Text("Number of notes").toInt());
    calc.SetMeasures(d.Text("Number of measures").toInt());
    // Dashes are expected in two cases: at a tempo of zero, whatever the calculator returns, and
    // when the calculator has no length to give.
    auto lengthText = [&](std::optional<std::int64_t> length) {
        return noteBpm == 0.0 || !length ? none : Text(tavorin::DecimalText(*length));
    };
    const QString wantNote = lengthText(calc.GetNoteLength());
    if (d.Text("Note length") != wantNote) return "Note length = " + d.Text("Note length") + ", want " + wantNote;
    const QString wantMeasure = lengthText(calc.GetMeasureLength());
    if (d.Text("Measure length") != wantMeasure) {
        return "Measure length = " + d.Text("Measure length") + ", want " + wantMeasure;
    }
    return {};
}

// The open table against the window: its title names the window's tempo,
// the cell of the window's note value and modifier is the window's length
// of one note, the rows of 1, 2 and 4 measures its measure length, and
// every cell is well formed, with a rate only beside a length. Returns the
// first disagreement, or "".
std::string TableDisagreement(WindowDriver& d, const QTableWidget& table) {
    // Lengths are whole numbers without a sign, rates have exactly two decimals: 500 and 2.00
    // pass, 2.0 does not.
    static const QRegularExpression length(QStringLiteral("^\\d+$"));
    static const QRegularExpression hertz(QStringLiteral("^\\d+\\.\\d\\d$"));
    const QString dash = QStringLiteral("----------");
    const QString bpm = d.Text("Note and measure BPM");
    // A text whose number is zero appears in the title as a plain 0; other text must be repeated
    // just as the field has it.
    const QString tempo = Number(bpm) != 0.0 ? bpm : "0";
    if (table.window()->windowTitle() != "Note Lengths at " + tempo + " BPM") {
        return "title " + table.window()->windowTitle().toStdString() + " at " + bpm.toStdString();
    }
    const char* const columns[] = {"Normal", "Dotted", "Triplet"};  // the table's order
    const int row = Checked(d, kNoteValues);
    const int column = Checked(d, columns);
    // A cell holds the length of a single note, so it can be compared only while the count is 1. A
    // group with nothing checked gives -1 and no cell to look up.
    if (d.Text("Number of notes") == "1" && row >= 0 && column >= 0 &&
        table.item(row, column)->text() != d.Text("Note length")) {
        return std::string("cell of ") + kNoteValues[row] + ", " + columns[column];
    }
    const QString measures[] = {"1", "2", "4"};
    for (int m = 0; m < 3; ++m) {
        // Rows 8, 9 and 10 hold 1, 2 and 4 measures, so m = 2 reads row 10. At other counts the
        // window has no row to compare with.
        if (d.Text("Number of measures") == measures[m] && table.item(8 + m, 0)->text() != d.Text("Measure length")) {
            return "cell of " + measures[m].toStdString() + " measures";
        }
    }
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < 3; ++c) {
            const QString units = table.item(r, c)->text();
            // The rate stands three columns to the right of its length: the dotted length in
            // column 1 pairs with column 4.
            const QString rate = table.item(r, c + 3)->text();
            // Measures have no dotted or triplet form, so these cells must hold empty texts, not
            // dashes. The items themselves must exist, as their text is read.
            if (r >= 8 && c > 0) {
                if (!units.isEmpty() || !rate.isEmpty()) return "a dotted or triplet measure";
                continue;
            }
            if (units != dash && !length.match(units).hasMatch()) return "length " + units.toStdString();
            if (rate != dash && (units == dash || !hertz.match(rate).hasMatch())) return "rate " + rate.toStdString();
        }
    }
    return {};
}

TEST(Soak, RandomStepsLeaveEveryFieldWellFormed) {
    const int steps = EnvInt("TAVORIN_SOAK_STEPS", 3000);
    const auto seed = static_cast<std::uint32_t>(EnvInt("TAVORIN_SOAK_SEED", 20261222));
    // The generator's sequence is fixed by the standard but the distribution's mapping is not, so
    // a seed repeats a run only with the same standard library. One more or one fewer pick shifts
    // the steps after it.
    std::mt19937 random(seed);
    // n must be at least 1, since n - 1 would wrap round for 0.
    auto pick = [&random](std::size_t n) {
        return static_cast<std::size_t>(std::uniform_int_distribution<std::size_t>(0, n - 1)(random));
    };

    // The window and `taps` both read this through their clocks by reference, so it is declared
    // before them and outlives them. It moves only in the assistive tap case.
    std::int64_t now = 0;
    CTavorinDlg dlg(nullptr, [&now] { return now; });
    dlg.Create();
    dlg.show();
    WindowDriver d(dlg);
    ModalWatchdog watchdog;
    // Mouse taps run on a time line of their own, apart from `now`; the kInputEventClock beside
    // each time tells the calculator which clock it came from.
    std::int64_t inputTime = 1000;
    CTempoCalculator taps([&now] { return now; });

    for (int step = 0; step < steps; ++step) {
        std::string did;
        switch (pick(9)) {
            case 0: {  // keys
                const char* edit = kEdits[pick(std::size(kEdits))];
                QString keys;
                const char alphabet[] = "0123456789.-ae ,";
                // One to four keys; the - 1 keeps the terminating null of the alphabet from being
                // picked.
                for (std::size_t n = 1 + pick(4); n > 0; --n) keys += QChar(alphabet[pick(sizeof alphabet - 1)]);
                did = std::string("type \"") + keys.toStdString() + "\" into " + edit;
                QTest::keyClicks(d.Edit(edit), keys);
                if (pick(3) == 0) QTest::keyClick(d.Edit(edit), Qt::Key_Backspace);
                break;
            }
            case 1: {  // paste
                const char* edit = kEdits[pick(std::size(kEdits))];
                const QString& text = kPastes[pick(std::size(kPastes))];
                did = "paste \"" + text.left(20).toStdString() + "\" into " + edit;
                d.Edit(edit)->setText(text);
                break;
            }
            case 2: {
                const char* button = kButtons[pick(std::size(kButtons))];
                did = std::string("click ") + button;
                d.Click(button);
                break;
            }
            case 3: {  // the arrows, by key or by mouse
                const bool notes = pick(2) == 0;
                const bool up = pick(2) == 0;
                did = std::string(up ? "up" : "down") + (notes ? " notes" : " measures");
                if (pick(2) == 0) {
                    QTest::keyClick(d.Edit(notes ? "Number of notes" : "Number of measures"),
                                    up ? Qt::Key_Up : Qt::Key_Down);
                } else {
                    auto* arrows = FindByName<CArrowsWidget>(dlg, notes ? "Number of notes arrows"
                                                                      : "Number of measures arrows");
                    // One pixel inside the top edge hits the up arrow, one pixel inside the bottom
                    // edge the down arrow.
                    QTest::mouseClick(arrows, Qt::LeftButton, {},
                                      QPoint(arrows->width() / 2, up ? 1 : arrows->height() - 2));
                }
                break;
            }
            case 4:
            case 5: {  // taps, mostly a beat apart, now and then after a long pause
                // Nine taps in ten follow after 200 to 999 ms, which is 300 down to about 60 BPM;
                // the tenth follows after 3000 to 4999 ms.
                inputTime += pick(10) == 0 ? 3000 + static_cast<std::int64_t>(pick(2000))
                                           : 200 + static_cast<std::int64_t>(pick(800));
                did = "tap at " + std::to_string(inputTime);
                // The second argument, 0 to 499, is not passed to `taps`, so the tapped tempo must
                // not depend on it.
                d.MouseTap(inputTime, static_cast<std::int64_t>(pick(500)));
                taps.TapAt({inputTime, CTavorinDlg::kInputEventClock});
                break;
            }
            case 6: {  // a tap through an assistive tool, on the window's own clock
                // The clock moves before both taps, so the window and `taps` read the same time.
                now += 100 + static_cast<std::int64_t>(pick(1000));
                did = "assistive tap";
                d.Button("Tap Tempo")->click();
                taps.Tap();
                break;
            }
            case 7:
                // The continue belongs to the for loop: nine times in ten this step does nothing
                // and skips the checks. About one step in 90 saves, some 33 in a run of 3000.
                if (pick(10) != 0) continue;
                did = "save";
                d.MenuItem("&Save Settings")->trigger();
                break;
            case 8: {  // the table, open most of the time
                auto* table = dlg.findChild<QTableWidget*>();
                // A closed table may still be found as a child, so visibility decides. An open one
                // is closed one time in three, which leaves it open over many steps.
                if (table && table->isVisible()) {
                    if (pick(3) != 0) continue;
                    did = "close the table";
                    table->window()->close();
                } else {
                    did = "open the table";
                    d.MenuItem("&Note Length Table")->trigger();
                }
                break;
            }
        }
        // The trace lives to the end of the iteration, so a failed check below names the step and
        // its action.
        SCOPED_TRACE("step " + std::to_string(step) + ": " + did);

        const QString malformed = MalformedOutput(d);
        ASSERT_TRUE(malformed.isEmpty()) << malformed.toStdString();
        const QString wrong = WrongOutput(d, taps);
        ASSERT_TRUE(wrong.isEmpty()) << wrong.toStdString();
        for (const char* tempo : {"Original BPM", "Target BPM", "Note and measure BPM"}) {
            ASSERT_TRUE(IsDecimalText(d.Text(tempo))) << tempo << " = " << d.Text(tempo).toStdString();
        }
        for (const char* count : {"Number of notes", "Number of measures"}) {
            bool ok = false;
            const int n = d.Text(count).toInt(&ok);
            ASSERT_TRUE(ok && n >= 1 && n <= 64) << count << " = " << d.Text(count).toStdString();
            const auto* arrows = FindByName<CArrowsWidget>(dlg, QString::fromUtf8(count) + " arrows");
            // The arrows keep a position of their own, which must follow a count that was typed or
            // pasted as well as one they stepped.
            ASSERT_EQ(arrows->GetPos(), n) << count;
        }
        if (const auto* table = dlg.findChild<QTableWidget*>(); table && table->isVisible()) {
            const std::string disagreement = TableDisagreement(d, *table);
            ASSERT_TRUE(disagreement.empty()) << disagreement;
        }
        if (did == "save") {
#ifndef Q_OS_WIN
            ASSERT_EQ(QSettings(SettingsFile(), QSettings::IniFormat).status(), QSettings::NoError);
#endif
            // The count of notes is read back as a sample that the save really wrote what the
            // window shows.
            const StoredValues stored = UserValues();
            const auto notes = stored.find("NUMBER_OF_NOTES");
            ASSERT_NE(notes, stored.end());
            ASSERT_EQ(notes->second, d.Text("Number of notes").toStdString());
        }
    }
    // Covers message boxes from the whole run, since the watchdog was created before the first
    // step.
    EXPECT_TRUE(watchdog.Unexpected().isEmpty());
    std::printf("soak: %d steps from seed %u\n", steps, seed);
}

}  // namespace
