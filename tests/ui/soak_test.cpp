// Thousands of random steps through the real window: keys and pastes into
// every edit, clicks on every radio, the check box and the arrows, taps at
// random intervals, Save Settings now and then. After every step the
// window's fields must be well formed and the settings file must parse.
//   TAVORIN_SOAK_STEPS=N (default 3000) and TAVORIN_SOAK_SEED=S for other runs.

#include <QAbstractButton>
#include <QFile>
#include <QRadioButton>
#include <QSettings>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "modal_watchdog.h"
#include "settings_folders.h"
#include "spin_button.h"
#include "tavorin_dlg.h"
#include "well_formed.h"
#include "window_driver.h"

namespace {

const char* const kEdits[] = {
    "Original BPM", "Target BPM", "Stretch %", "Note and measure BPM", "Note length",
    "Measure length", "Number of measures", "Number of notes",
};
const char* const kButtons[] = {
    "Use for note / measure", "Round to whole BPM", "Round to half BPM", "Round to tenth BPM",
    "Sample rate 44100", "Sample rate 48000", "Sample rate 96000", "Whole note", "Half note",
    "Quarter note", "Eighth note", "Sixteenth note", "Thirty-second note", "Sixty-fourth note",
    "Normal", "Triplet", "Dotted", "Milliseconds", "Samples",
};
const QString kPastes[] = {
    "", "0", "1", "64", "65", "007", "120", "98.5", ".", "12.", "1.2.3", "-5", "x", "1e5",
    "99999999999999999999", "0.000000000000001", QString(500, '9'), "caf\u00e9", " 12", "1,5",
};

int EnvInt(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

bool IsDecimalText(const QString& text) {
    return CTempoCalculator::IsDecimalText(text.toStdString());
}

TEST(Soak, RandomStepsLeaveEveryFieldWellFormed) {
    const int steps = EnvInt("TAVORIN_SOAK_STEPS", 3000);
    const auto seed = static_cast<std::uint32_t>(EnvInt("TAVORIN_SOAK_SEED", 20261222));
    std::mt19937 random(seed);
    auto pick = [&random](std::size_t n) {
        return static_cast<std::size_t>(std::uniform_int_distribution<std::size_t>(0, n - 1)(random));
    };

    std::int64_t now = 0;
    CTavorinDlg dlg(nullptr, [&now] { return now; });
    dlg.Create();
    dlg.show();
    WindowDriver d(dlg);
    ModalWatchdog watchdog;
    std::int64_t inputTime = 1000;

    for (int step = 0; step < steps; ++step) {
        std::string did;
        switch (pick(8)) {
            case 0: {  // keys
                const char* edit = kEdits[pick(std::size(kEdits))];
                QString keys;
                const char alphabet[] = "0123456789.-ae ,";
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
                    QTest::mouseClick(arrows, Qt::LeftButton, {},
                                      QPoint(arrows->width() / 2, up ? 1 : arrows->height() - 2));
                }
                break;
            }
            case 4:
            case 5: {  // taps, mostly a beat apart, now and then after a long pause
                inputTime += pick(10) == 0 ? 3000 + static_cast<std::int64_t>(pick(2000))
                                           : 200 + static_cast<std::int64_t>(pick(800));
                did = "tap at " + std::to_string(inputTime);
                d.MouseTap(inputTime, static_cast<std::int64_t>(pick(500)));
                break;
            }
            case 6: {  // a tap through an assistive tool, on the window's own clock
                now += 100 + static_cast<std::int64_t>(pick(1000));
                did = "assistive tap";
                d.Button("Tap Tempo")->click();
                break;
            }
            case 7:
                if (pick(10) != 0) continue;
                did = "save";
                d.MenuItem("&Save Settings")->trigger();
                break;
        }
        SCOPED_TRACE("step " + std::to_string(step) + ": " + did);

        const QString malformed = MalformedOutput(d);
        ASSERT_TRUE(malformed.isEmpty()) << malformed.toStdString();
        for (const char* tempo : {"Original BPM", "Target BPM", "Note and measure BPM"}) {
            ASSERT_TRUE(IsDecimalText(d.Text(tempo))) << tempo << " = " << d.Text(tempo).toStdString();
        }
        for (const char* count : {"Number of notes", "Number of measures"}) {
            bool ok = false;
            const int n = d.Text(count).toInt(&ok);
            ASSERT_TRUE(ok && n >= 1 && n <= 64) << count << " = " << d.Text(count).toStdString();
            const auto* arrows = FindByName<CArrowsWidget>(dlg, QString::fromUtf8(count) + " arrows");
            ASSERT_EQ(arrows->GetPos(), n) << count;
        }
        if (did == "save") {
            QSettings stored(SettingsFile(), QSettings::IniFormat);
            ASSERT_EQ(stored.status(), QSettings::NoError);
            ASSERT_EQ(stored.value("NUMBER_OF_NOTES").toString(), d.Text("Number of notes"));
        }
    }
    EXPECT_TRUE(watchdog.Unexpected().isEmpty());
    std::printf("soak: %d steps from seed %u\n", steps, seed);
}

}  // namespace
