// Preferences -> Tempo Range: the range chosen reaches the analyser as --min
// and --max, and the tempo box says what it was found within; Save
// Settings stores the choice, and the next start opens with it.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analyser_plan.h"
#include "modal_watchdog.h"
#include "settings_folders.h"
#include "tavorin_dlg.h"
#include "window_driver.h"

namespace {

constexpr int kPatienceMs = 20000;  // a loaded machine under ASan may start processes slowly
const QString kBox = QStringLiteral("Tempo of beat.wav");
const QString kDetection = QStringLiteral("--json\n--write-tags\n--progress\n--dry-run\n--overwrite\n--beats\n");

using Plan = AnalyserPlan;

// The Tempo Range menu's items, by their texts, and whether each is checked.
using MenuState = std::vector<std::pair<QString, bool>>;

MenuState RangeMenu(WindowDriver& driver) {
    MenuState items;
    if (QAction* submenu = driver.MenuItem("Tempo &Range")) {
        for (QAction* item : submenu->menu()->actions()) items.emplace_back(item->text(), item->isChecked());
    }
    return items;
}

// The menu with `checked` alone checked.
MenuState Checked(const char* checked) {
    MenuState items;
    for (const char* text : {"&Automatic", "&58–115 BPM", "&68–135 BPM", "&78–155 BPM", "&88–175 BPM", "&98–195 BPM"}) {
        items.emplace_back(QString::fromUtf8(text), QString::fromUtf8(text) == QString::fromUtf8(checked));
    }
    return items;
}

// The box's line that says what the tempo was found within, empty when it
// shows none; its accessible name must say the same.
QString Within(QDialog& box) {
    for (auto* label : box.findChildren<QLabel*>()) {
        if (label->isVisible() && label->text().startsWith(QStringLiteral("Detected within"))) {
            EXPECT_EQ(label->accessibleName(), label->text());
            return label->text();
        }
    }
    return {};
}

// The main window, with a stand-in analyser that notes its arguments and
// answers; a window opens on what the settings hold at that moment.
class TempoRangeMenu : public ::testing::Test {
protected:
    struct Window {
        explicit Window(const QString& analyser) : driver(dlg) {
            dlg.SetTempoAnalyser(analyser);
            dlg.Create();
            dlg.show();
        }
        CTavorinDlg dlg;
        WindowDriver driver;
    };

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        watchdog.Leave(QStringLiteral("Detecting Tempo"));  // a slow machine may show it
        analyser = PlaceStandInAnalyser(
            folder.path(), QStringLiteral("fake-analyser"),
            Plan::Write(ArgsFile(), "{args}") +
                Plan::Out(
                    R"({"path":"x.wav","bpm":124.0,"confidence":0.87,"alternatives":[62.0,248.0],"varies":null})"));
        ASSERT_FALSE(analyser.isEmpty());
        QFile file(Audio());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    void TearDown() override {
        EXPECT_TRUE(watchdog.Unexpected().isEmpty())
            << "unexpected box: " << watchdog.Unexpected().join(", ").toStdString();
    }

    QString ArgsFile() const { return folder.filePath(QStringLiteral("args")); }
    QString Audio() const { return folder.filePath(QStringLiteral("beat.wav")); }

    // What the analyser was given besides the file, and the box's line of
    // the range, when `window` detects the tempo.
    std::pair<QString, QString> Detect(Window& window) {
        QString within;
        watchdog.OnBox(kBox, [&within](QDialog& box) { within = Within(box); });
        const int seen = watchdog.Seen(kBox);
        window.dlg.OpenAudioFile(QFile::encodeName(Audio()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(kBox) == seen + 1; }, kPatienceMs));
        return {Args(), within};
    }
    QString Args() const {
        QFile file(ArgsFile());
        if (!file.open(QIODevice::ReadOnly)) return {};
        QString args = QString::fromUtf8(file.readAll());
        const QString tail = "--\n" + Audio() + "\n";
        EXPECT_TRUE(args.endsWith(tail)) << args.toStdString();
        args.chop(tail.size());
        return args;
    }

    QTemporaryDir folder;
    QString analyser;
    ModalWatchdog watchdog;
};

// Each through the keyboard: Alt+P, R, then the choice's digit or letter.
TEST_F(TempoRangeMenu, EachChoiceReachesTheAnalyserAsMinAndMaxAndTheBoxSaysIt) {
    Window w(analyser);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.dlg));
    EXPECT_EQ(RangeMenu(w.driver), Checked("&Automatic")) << "by default";
    EXPECT_EQ(Detect(w), std::make_pair(kDetection, QString()));
    const struct {
        Qt::Key key;
        const char* item;
        const char* args;
        const char* within;
    } rows[] = {
        {Qt::Key_5, "&58–115 BPM", "--min\n58\n--max\n115\n", "Detected within 58–115 BPM"},
        {Qt::Key_6, "&68–135 BPM", "--min\n68\n--max\n135\n", "Detected within 68–135 BPM"},
        {Qt::Key_7, "&78–155 BPM", "--min\n78\n--max\n155\n", "Detected within 78–155 BPM"},
        {Qt::Key_8, "&88–175 BPM", "--min\n88\n--max\n175\n", "Detected within 88–175 BPM"},
        {Qt::Key_9, "&98–195 BPM", "--min\n98\n--max\n195\n", "Detected within 98–195 BPM"},
        {Qt::Key_A, "&Automatic", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        w.dlg.activateWindow();  // from the tempo box, which has closed
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.dlg));
        QTest::keyClick(&w.dlg, Qt::Key_P, Qt::AltModifier);
        for (const Qt::Key key : {Qt::Key_R, row.key}) {
            QWidget* menu = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] { return (menu = QApplication::activePopupWidget()) != nullptr; }));
            QTest::keyClick(menu, key);
        }
        EXPECT_EQ(RangeMenu(w.driver), Checked(row.item));
        EXPECT_EQ(Detect(w), std::make_pair(kDetection + row.args, QString::fromUtf8(row.within)));
    }
}

// The box says the range the tempo was found within, not the one chosen
// since; the next analysis takes the new one.
TEST_F(TempoRangeMenu, AnAnalysisUnderWayKeepsTheRangeItStartedWith) {
    Window w(analyser);
    w.driver.MenuItem("&78–155 BPM")->trigger();
    QString within;
    watchdog.OnBox(kBox, [&within](QDialog& box) { within = Within(box); });
    w.dlg.OpenAudioFile(QFile::encodeName(Audio()));
    w.driver.MenuItem("&Automatic")->trigger();  // before the event loop can deliver the answer
    ASSERT_TRUE(QTest::qWaitFor([&] { return watchdog.Seen(kBox) == 1; }, kPatienceMs));
    EXPECT_EQ(within, "Detected within 78–155 BPM");
    EXPECT_EQ(Args(), kDetection + "--min\n78\n--max\n155\n");
    EXPECT_EQ(Detect(w), std::make_pair(kDetection, QString()));
}

// As the table's place is kept: only Save Settings stores it.
TEST_F(TempoRangeMenu, SaveSettingsStoresTheChoiceAndTheNextStartOpensWithItAndHandsItToTheAnalyser) {
    StoreUserValues(ProgramDefaults());  // a file from before the menu
    {
        Window w(analyser);
        w.driver.MenuItem("&88–175 BPM")->trigger();
    }
    EXPECT_FALSE(UserValues().contains("TEMPO_RANGE")) << "closing the window stores nothing";
    {
        Window w(analyser);
        EXPECT_EQ(RangeMenu(w.driver), Checked("&Automatic"));
        w.driver.MenuItem("&88–175 BPM")->trigger();
        w.driver.MenuItem("&Save Settings")->trigger();
    }
    EXPECT_EQ(UserValues().at("TEMPO_RANGE"), "88-175");
    {
        Window w(analyser);
        EXPECT_EQ(RangeMenu(w.driver), Checked("&88–175 BPM"));
        EXPECT_EQ(Detect(w),
                  std::make_pair(kDetection + "--min\n88\n--max\n175\n", QStringLiteral("Detected within 88–175 BPM")));
        w.driver.MenuItem("&Automatic")->trigger();
        w.driver.MenuItem("&Save Settings")->trigger();
    }
    EXPECT_EQ(UserValues().at("TEMPO_RANGE"), "");
    Window w(analyser);
    EXPECT_EQ(RangeMenu(w.driver), Checked("&Automatic"));
    EXPECT_EQ(Detect(w), std::make_pair(kDetection, QString()));
}

// A text the menu does not offer, as a hand or another version may have
// written it, is the analyser's own range; an administrator's choice stands
// until the user saves their own.
TEST_F(TempoRangeMenu, AStoredTextTheMenuDoesNotOfferOpensAtAutomatic) {
    const struct {
        const char* user;   // nullptr: the user's file lacks it
        const char* admin;  // nullptr: no administrator's file
        const char* checked;
    } rows[] = {
        {"98-195", nullptr, "&98–195 BPM"}, {"58-115", nullptr, "&58–115 BPM"}, {"80-160", nullptr, "&Automatic"},
        {"78–155", nullptr, "&Automatic"},  {"78-155 ", nullptr, "&Automatic"}, {"78", nullptr, "&Automatic"},
        {"1", nullptr, "&Automatic"},       {nullptr, "68-135", "&68–135 BPM"}, {"", "68-135", "&Automatic"},
        {"x", "68-135", "&Automatic"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.user ? row.user : "(none)") + " over " + (row.admin ? row.admin : "(none)"));
        StoredValues user = ProgramDefaults();
        if (row.user) user["TEMPO_RANGE"] = row.user;
        StoreUserValues(user);
        StoreAdminValues(row.admin ? StoredValues{{"TEMPO_RANGE", row.admin}} : StoredValues{});
        Window w(analyser);
        EXPECT_EQ(RangeMenu(w.driver), Checked(row.checked));
    }
}

}  // namespace
