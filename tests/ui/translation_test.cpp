// The windows in another language. `Translated.*` runs once for each of
// the program's languages, installing its translations from the build tree
// as the program installs them: each window is built once in English and
// once translated, and what a person reads or a screen reader announces is
// compared item by item. `Loader.*` checks which language a list of the
// user's languages installs.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "about_dlg.h"
#include "listen_dlg.h"
#include "live_source.h"
#include "fake_sync_session.h"
#include "note_table_dlg.h"
#include "reasons.h"
#include "resource.h"
#include "sync_dlg.h"
#include "tavorin_dlg.h"
#include "tempo_analysis.h"
#include "tempo_result_dlg.h"
#include "translations.h"

namespace {

std::string S(const QString& text) { return text.toStdString(); }

// One thing a window shows or announces, and what it belongs to.
struct Item {
    std::string what;  // e.g. "QLabel text"
    QString text;
};

// A line with a word to translate: not only numbers, signs and the units
// every language writes alike.
bool HasWords(const QString& line) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    static const QStringList units = {QStringLiteral("BPM"), QStringLiteral("Hz"), QStringLiteral("ms")};
    for (const QRegularExpressionMatch& m : word.globalMatch(line)) {
        if (!units.contains(m.captured())) return true;
    }
    return false;
}

void AddWidgetItems(QWidget& w, std::vector<Item>& items) {
    const std::string kind = w.metaObject()->className();
    if (auto* button = qobject_cast<QAbstractButton*>(&w)) items.push_back({kind + " text", button->text()});
    if (auto* label = qobject_cast<QLabel*>(&w)) items.push_back({kind + " text", label->text()});
    if (auto* box = qobject_cast<QGroupBox*>(&w)) items.push_back({kind + " title", box->title()});
    items.push_back({kind + " accessible name", w.accessibleName()});
    items.push_back({kind + " accessible description", w.accessibleDescription()});
    items.push_back({kind + " tool tip", w.toolTip()});
    if (auto* table = qobject_cast<QTableWidget*>(&w)) {
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* header = table->horizontalHeaderItem(c);
            items.push_back({"column header", header->text()});
            items.push_back({"spoken column header", header->data(Qt::AccessibleTextRole).toString()});
        }
        for (int r = 0; r < table->rowCount(); ++r) {
            const QTableWidgetItem* header = table->verticalHeaderItem(r);
            items.push_back({"row header", header->text()});
            items.push_back({"spoken row header", header->data(Qt::AccessibleTextRole).toString()});
            for (int c = 0; c < table->columnCount(); ++c) {
                items.push_back({"spoken cell", table->item(r, c)->data(Qt::AccessibleTextRole).toString()});
            }
        }
    }
}

// Everything `window` shows and announces, in an order that does not
// depend on the language: its title, its controls, its menus.
std::vector<Item> Items(QWidget& window) {
    std::vector<Item> items = {{"window title", window.windowTitle()}};
    // Not a control hidden for good, such as the main window's OK button.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!qobject_cast<QMenu*>(w) && !w->isHidden()) AddWidgetItems(*w, items);
    }
    for (QAction* action : window.findChildren<QAction*>()) items.push_back({"menu item", action->text()});
    return items;
}

// The numbers a window shows, which read alike in every language.
std::vector<QString> Numbers(QWidget& window) {
    std::vector<QString> numbers;
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) numbers.push_back(edit->text());
    for (QTableWidget* table : window.findChildren<QTableWidget*>()) {
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c) numbers.push_back(table->item(r, c)->text());
        }
    }
    return numbers;
}

// The letter a text marks with '&', lower case; empty for none.
QString Mnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QString());
    const qsizetype at = text.indexOf(u'&');
    return at < 0 || at + 1 >= text.size() ? QString() : text.mid(at + 1, 1).toLower();
}

// No two of `texts` (a menu's items, or a form's controls) share a mnemonic.
void ExpectDistinctMnemonics(const std::string& where, const QStringList& texts) {
    std::map<QString, QString> taken;
    for (const QString& text : texts) {
        const QString letter = Mnemonic(text);
        if (letter.isEmpty()) continue;
        const auto [it, fresh] = taken.emplace(letter, text);
        EXPECT_TRUE(fresh) << where << ": \"" << S(text) << "\" and \"" << S(it->second) << "\" share the mnemonic "
                           << S(letter);
    }
}

void ExpectDistinctMnemonics(const std::string& where, QWidget& window) {
    QStringList form;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) form << button->text();
    for (QLabel* label : window.findChildren<QLabel*>()) form << label->text();
    for (QGroupBox* box : window.findChildren<QGroupBox*>()) form << box->title();
    ExpectDistinctMnemonics(where + ", its controls", form);
    // A menu bar's actions are its menus' titles; a menu's, its items.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        QStringList menu;
        for (QAction* action : w->actions()) menu << action->text();
        ExpectDistinctMnemonics(where + ", the menu of a " + w->metaObject()->className(), menu);
    }
}

// Every field is the buddy of a label that marks a mnemonic, and every
// button that reads as words marks one: the keyboard reaches each at once.
// The buttons that show a number or a ratio's sign have none, fewer keys
// than they being at hand; Tab reaches them.
void ExpectEveryControlReachable(const std::string& where, QWidget& window) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QString text = button->text();
        const bool words = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
        if (button->isHidden() || !words) continue;
        EXPECT_FALSE(Mnemonic(text).isEmpty()) << where << ": the button \"" << S(text) << "\" has no mnemonic";
    }
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    for (QWidget* field : window.findChildren<QWidget*>()) {
        if (field->isHidden() || !(qobject_cast<QComboBox*>(field) || qobject_cast<QLineEdit*>(field) ||
                                   qobject_cast<QAbstractSpinBox*>(field))) {
            continue;
        }
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](QLabel* label) {
            return label->buddy() == field && !Mnemonic(label->text()).isEmpty();
        })) << where << ": the field \"" << S(field->accessibleName()) << "\" has no label with a mnemonic";
    }
}

// The program's translations installed by the test main, program first.
QList<QTranslator*> InstalledTranslators() {
    return QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
}

// Runs `build` with no translation installed, in English.
template <class F>
void InEnglish(F build) {
    const QList<QTranslator*> translators = InstalledTranslators();
    for (QTranslator* t : translators) QCoreApplication::removeTranslator(t);
    build();
    for (QTranslator* t : translators) QCoreApplication::installTranslator(t);
}

// The texts the running language's .ts file translates as themselves, as
// patterns: a text built from one of them with its placeholders filled
// in is kept in English on purpose.
std::vector<QRegularExpression> KeptTexts(const QString& language) {
    QFile file(QStringLiteral(TAVORIN_TS_DIR "/tavorin_") + language + QStringLiteral(".ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << S(file.fileName());
    std::vector<QRegularExpression> kept;
    QXmlStreamReader xml(&file);
    QString source;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") &&
                   xml.readElementText(QXmlStreamReader::IncludeChildElements) == source) {
            // Each placeholder stands for any text.
            QStringList parts = source.split(QRegularExpression(QStringLiteral("%[1-9n]")));
            for (QString& part : parts) part = QRegularExpression::escape(part);
            kept.emplace_back(QRegularExpression::anchoredPattern(parts.join(QStringLiteral(".*"))));
        }
    }
    EXPECT_FALSE(xml.hasError()) << S(file.fileName()) << ": " << S(xml.errorString());
    return kept;
}

// What each window shows in English and in the language under test.
struct Windows {
    std::vector<std::pair<std::string, std::vector<Item>>> items;
    std::vector<QString> numbers;
};

// Hears nothing: the Listening window as it opens, before a status comes.
class CSilentSource : public CLiveSource {
public:
    std::vector<SInputDevice> Inputs() override { return {}; }
    void Start(const std::string&, CListener::Notify) override {}
    void Stop() override {}
    void SetPaused(bool) override {}
};

// Builds every window and hands each, named, to `look`.
void EveryWindow(const std::function<void(const std::string&, QWidget&)>& look) {
    CTavorinDlg main;
    main.Create();
    // The menus fill on the event loop's first turn after the window is made.
    QCoreApplication::sendPostedEvents();
    look("main window", main);

    CNoteTableDlg table(&main);
    table.Create();
    CTempoCalculator calc;
    calc.SetDisplayType(1);  // samples, the longer unit line
    table.ShowLengths(calc, "120", true);
    look("note table", table);
    table.ShowLengths(CTempoCalculator(), "0", false);
    look("note table without a tempo", table);

    CAboutDlg about;
    about.Create();
    look("About box", about);

    // Unsure and varying, found within a range asked for, the tag holding
    // a tempo: every line the box shows.
    DetectedTempo tempo;
    tempo.bpm = 128.0;
    tempo.varies = std::make_pair(124.5, 131.0);
    tempo.within = TempoRange{78, 155};
    tempo.confidence = 0.3;
    tempo.alternatives = {{64.0, 0.2}, {256.0, 0.1}, {96.0, 0.3}};
    // Beats coming faster: the plot of the tempo and Save Tempo Map… show.
    for (int i = 0; i < 32; ++i) tempo.beats.push_back(0.5 * i - 0.002 * i * i);
    CTempoResultDlg tagged(QByteArrayLiteral("loop.wav"), QStringLiteral("tavorin-bpm"),
                           {AnalysisOutcome::Kind::Tempo, tempo, FileTag{"126", ""}, {}},
                           [](int, const std::string&) {}, &main, [](double) {});
    look("tempo box", tagged);
    // The window's own reason a tempo cannot be written: the analyser said nothing of the tag.
    CTempoResultDlg untagged(QByteArrayLiteral("loop.wav"), QStringLiteral("tavorin-bpm"),
                             {AnalysisOutcome::Kind::Tempo, tempo, std::nullopt, {}},
                             [](int, const std::string&) {}, &main);
    look("tempo box without a tag", untagged);

    CListenDlg listen(
        std::make_unique<CSilentSource>(), [](int, const std::string&) {}, [] { return nullptr; }, &main);
    look("Listening window", listen);
    SSessionLog session;
    CSyncDlg sync(FakeSessions(session), NoMidiOutputs(), [](int, const std::string&) {}, &main);
    look("Sync window out of a session", sync);
    sync.SetJoined(true);
    look("Sync window in a session", sync);
    sync.SetJoined(false);  // the choice is remembered, and the next main window would join
}

// The windows whose every button and field the keyboard reaches at once; the
// main window's controls keep the texts they always had, without mnemonics.
void ExpectEveryBoxReachable(const std::string& language) {
    EveryWindow([&](const std::string& name, QWidget& w) {
        if (name.starts_with("tempo box") || name == "Listening window") {
            ExpectEveryControlReachable(language + ", " + name, w);
        }
    });
}

Windows Collect() {
    Windows windows;
    EveryWindow([&](const std::string& name, QWidget& w) {
        windows.items.emplace_back(name, Items(w));
        const std::vector<QString> numbers = Numbers(w);
        windows.numbers.insert(windows.numbers.end(), numbers.begin(), numbers.end());
    });
    return windows;
}

void RemoveTranslations() {
    for (QTranslator* t : InstalledTranslators()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// Each test installs what it reads in itself: one the test main installed
// would stand beneath it, unseen.
void ExpectNoTranslationInstalled() {
    ASSERT_TRUE(InstalledTranslators().empty()) << "run without TAVORIN_TEST_LANGUAGE";
}

// The program's languages, as its translation files name them ("pt_BR").
std::vector<std::string> ProgramLanguages() {
    std::vector<std::string> languages;
    for (const QString& language : QStringLiteral(TAVORIN_LANGUAGES).split(u',')) languages.push_back(S(language));
    return languages;
}

class Translated : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ExpectNoTranslationInstalled();
        if (HasFatalFailure()) return;
        // As a user's languages name it: "pt-BR".
        const QString userLanguage = QString(Language()).replace(u'_', u'-');
        ASSERT_EQ(S(InstallTranslations({userLanguage}, {QStringLiteral(TAVORIN_TRANSLATIONS_DIR)})), S(Language()));
    }
    void TearDown() override { RemoveTranslations(); }
    static QString Language() { return QString::fromStdString(GetParam()); }
};

TEST_P(Translated, EveryTextAndAccessibleNameDiffersFromEnglishWhereTheTranslationDoes) {
    Windows english;
    InEnglish([&] { english = Collect(); });
    const Windows translated = Collect();
    const std::vector<QRegularExpression> keptTexts = KeptTexts(Language());
    ASSERT_EQ(english.items.size(), translated.items.size());
    for (std::size_t w = 0; w < english.items.size(); ++w) {
        const auto& [name, items] = english.items[w];
        const std::vector<Item>& shown = translated.items[w].second;
        ASSERT_EQ(items.size(), shown.size()) << name;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const QString& text = items[i].text;
            if (shown[i].text != text || !HasWords(text)) continue;
            // A column header joins a name and a unit, on two lines when
            // shown and after a comma when spoken: each part may be kept.
            static const QRegularExpression joint(QStringLiteral("\n|, "));
            const auto kept = [&](const QString& part) {
                return !HasWords(part) || std::any_of(keptTexts.begin(), keptTexts.end(), [&](const QRegularExpression& k) {
                           return k.match(part).hasMatch();
                       });
            };
            const QStringList parts = text.split(joint);
            EXPECT_TRUE(kept(text) || std::all_of(parts.begin(), parts.end(), kept))
                << S(Language()) << ", " << name << ": the " << items[i].what << " \"" << S(text)
                << "\" is still English";
        }
    }
}

// Stored settings and the display rules rely on the point.
TEST_P(Translated, NumbersKeepTheDecimalPoint) {
    Windows english;
    InEnglish([&] { english = Collect(); });
    const Windows translated = Collect();
    EXPECT_EQ(english.numbers, translated.numbers);
    EXPECT_TRUE(std::find(translated.numbers.begin(), translated.numbers.end(), QStringLiteral("100.00%")) !=
                translated.numbers.end());
}

TEST_P(Translated, NoTwoItemsOfAMenuOrAFormShareAMnemonic) {
    EveryWindow([](const std::string& name, QWidget& w) { ExpectDistinctMnemonics(S(Language()) + ", " + name, w); });
}

TEST_P(Translated, EveryButtonAndFieldOfTheTempoBoxAndTheListeningWindowHasAMnemonic) {
    ExpectEveryBoxReachable(S(Language()));
}

TEST(English, NoTwoItemsOfAMenuOrAFormShareAMnemonicAndTheBoxesHaveOneForEachControl) {
    ExpectNoTranslationInstalled();
    EveryWindow([](const std::string& name, QWidget& w) { ExpectDistinctMnemonics("English, " + name, w); });
    ExpectEveryBoxReachable("English");
}

// The file chooser and the standard buttons speak the language too.
TEST_P(Translated, QtsOwnTextsAreTranslated) {
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("File &name:"));
}

// Each reason the analyser gives by its code reads in the language, its
// values in place, where the analyser's English does not.
TEST_P(Translated, EveryReasonOfTheAnalysersIsSaidInTheLanguage) {
    for (const tavorin::SReasonEntry& entry : tavorin::kReasons) {
        QString english = QString::fromUtf8(entry.english);
        QStringList values;
        for (std::size_t n = 1; n <= tavorin::ValuesOf(entry.english); ++n) {
            values.append(QStringLiteral("\"value %1\"").arg(n));
            english.replace(QStringLiteral("%%1").arg(n), QStringLiteral("value %1").arg(n));
        }
        const QByteArray line = QStringLiteral(R"({"written":"%1","written_code":"%2","written_values":[%3]})")
                                    .arg(english, QString::fromUtf8(entry.code), values.join(u','))
                                    .toUtf8();
        const QString said = QString::fromStdString(ParseReason(line, QStringLiteral("written")));
        EXPECT_NE(said, english) << S(Language()) << ": " << entry.code << " is said in English";
        for (std::size_t n = 1; n <= tavorin::ValuesOf(entry.english); ++n) {
            EXPECT_TRUE(said.contains(QStringLiteral("value %1").arg(n))) << S(Language()) << ": " << S(said);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Translated, ::testing::ValuesIn(ProgramLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& language) { return language.param; });

// A reason is said by its code, with the values and the reasons it holds;
// where the window does not know a code, or its values do not fit it, the
// analyser's English stands, and a value is never read as a placeholder.
TEST(AnalyserReasons, AreSaidByTheirCodesWithWhatTheyHoldAndElseInTheAnalysersEnglish) {
    ExpectNoTranslationInstalled();
    ASSERT_EQ(S(InstallTranslations({QStringLiteral("de")}, {QStringLiteral(TAVORIN_TRANSLATIONS_DIR)})), "de");
    const struct {
        const char* what;
        const char* line;
        const char* said;
    } rows[] = {
        {"a code", R"({"written":"the file is read-only","written_code":"read_only","written_values":[]})",
         "die Datei ist schreibgeschützt"},
        {"a value", R"({"written":"it has 2 hard links, which replacing it would part from it",)"
                    R"("written_code":"hard_links","written_values":["2"]})",
         "sie hat 2 harte Links, von denen das Ersetzen sie trennen würde"},
        {"a reason it holds", R"({"error":"no copy could be made beside it: the disk is full","error_code":"no_copy",)"
                              R"("error_values":[{"text":"the disk is full","code":"disk_full","values":[]}]})",
         "neben ihr ließ sich keine Kopie anlegen: der Datenträger ist voll"},
        {"a reason it holds of no code", R"({"error":"no copy could be made beside it: Disk quota exceeded",)"
                                         R"("error_code":"no_copy","error_values":["Disk quota exceeded"]})",
         "neben ihr ließ sich keine Kopie anlegen: Disk quota exceeded"},
        {"a reason it holds whose code is unknown",
         R"({"error":"no copy could be made beside it: the moon is full","error_code":"no_copy",)"
         R"("error_values":[{"text":"the moon is full","code":"moon_full","values":[]}]})",
         "neben ihr ließ sich keine Kopie anlegen: the moon is full"},
        {"a value that looks like a placeholder",
         R"({"written":"its folder /srv/%2 is sticky, and only the file's owner (ana) may replace it",)"
         R"("written_code":"folder_sticky","written_values":["/srv/%2","ana"]})",
         "ihr Ordner /srv/%2 hat das Sticky-Bit, und nur der Eigentümer der Datei (ana) darf sie ersetzen"},
        {"an unknown code", R"({"written":"the tag is haunted","written_code":"haunted","written_values":[]})",
         "the tag is haunted"},
        {"too few values", R"({"written":"it has 2 hard links","written_code":"hard_links","written_values":[]})",
         "it has 2 hard links"},
        {"a value of neither kind",
         R"({"written":"it has 2 hard links","written_code":"hard_links","written_values":[2]})",
         "it has 2 hard links"},
        {"no code: the system's words", R"({"error":"No such file or directory","error_code":null,"error_values":[]})",
         "No such file or directory"},
        {"an older analyser's line", R"({"written":"the file is read-only"})", "the file is read-only"},
        {"no reason", R"({"written":false,"written_code":null,"written_values":null})", ""},
    };
    for (const auto& row : rows) {
        const QByteArray line(row.line);
        const QString field = line.contains("\"error\"") ? QStringLiteral("error") : QStringLiteral("written");
        EXPECT_EQ(ParseReason(line, field), row.said) << row.what;
    }
    RemoveTranslations();
}

// A reason ends as a sentence of the language does.
TEST(AnalyserReasons, EndWithTheLanguagesFullStop) {
    ExpectNoTranslationInstalled();
    EXPECT_EQ(AsSentence("the disk is full"), "the disk is full.");
    ASSERT_EQ(S(InstallTranslations({QStringLiteral("ja")}, {QStringLiteral(TAVORIN_TRANSLATIONS_DIR)})), "ja");
    const std::string said = ParseReason(
        R"({"written":"the disk is full","written_code":"disk_full","written_values":[]})", QStringLiteral("written"));
    EXPECT_EQ(AsSentence(said), "ディスクがいっぱいです。");
    EXPECT_EQ(AsSentence("ディスクがいっぱいです。"), "ディスクがいっぱいです。");
    RemoveTranslations();
}

// The languages a user lists, and the translation that installs.
struct LoaderRow {
    const char* name;
    QStringList languages;
    QString installed;  // empty: none
};

class Loader : public ::testing::TestWithParam<LoaderRow> {
protected:
    void SetUp() override { ExpectNoTranslationInstalled(); }
    void TearDown() override { RemoveTranslations(); }
};

TEST_P(Loader, InstallsTheFirstLanguageThatHasATranslationUnlessEnglishComesFirst) {
    const LoaderRow& row = GetParam();
    // The first folder holds none, as an installed program's build folder does not exist.
    const QString installed = InstallTranslations(
        row.languages, {QStringLiteral(TAVORIN_TS_DIR "/missing"), QStringLiteral(TAVORIN_TRANSLATIONS_DIR)});
    EXPECT_EQ(S(installed), S(row.installed));
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    if (row.installed.isEmpty()) {
        EXPECT_TRUE(InstalledTranslators().empty());
        EXPECT_EQ(S(cancel), "Cancel");
    } else {
        // Qt's own translation comes with the program's.
        EXPECT_EQ(InstalledTranslators().size(), 2);
        EXPECT_NE(S(cancel), "Cancel");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Loader,
    ::testing::Values(LoaderRow{"English", {QStringLiteral("en-US"), QStringLiteral("de")}, {}},
                      LoaderRow{"TheCLocale", {QStringLiteral("C")}, {}},
                      LoaderRow{"None", {}, {}},
                      LoaderRow{"German", {QStringLiteral("de-DE"), QStringLiteral("de")}, QStringLiteral("de")},
                      LoaderRow{"AfterOneWithout", {QStringLiteral("nl"), QStringLiteral("fr-CA")}, QStringLiteral("fr")},
                      LoaderRow{"NotAfterEnglish", {QStringLiteral("nl"), QStringLiteral("en"), QStringLiteral("es")}, {}},
                      LoaderRow{"BrazilianPortuguese", {QStringLiteral("pt-BR")}, QStringLiteral("pt_BR")},
                      LoaderRow{"PortugalsPortuguese", {QStringLiteral("pt-PT")}, {}},
                      LoaderRow{"Japanese", {QStringLiteral("ja-JP")}, QStringLiteral("ja")},
                      LoaderRow{"Italian", {QStringLiteral("it")}, QStringLiteral("it")}),
    [](const ::testing::TestParamInfo<LoaderRow>& row) { return std::string(row.param.name); });

}  // namespace
