// Every window under every style Qt finds, at small and large fonts: each
// text whole in its control and no control over another. The device scale
// factor is the process's (QT_SCALE_FACTOR), so CTest runs these tests once
// at 1 and once at 2; and the language too (LANGUAGE, see qt_test_main), so
// it runs them once more in each of the program's languages.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "about_dlg.h"
#include "fake_sync_session.h"
#include "find_control.h"
#include "modal_watchdog.h"
#include "note_table_dlg.h"
#include "sync_dlg.h"
#include "tavorin_dlg.h"
#include "tempo_result_dlg.h"

namespace {

std::string S(const QString& text) { return text.toStdString(); }

// What a control shows, to name it in a failure.
std::string Named(const QWidget* w) {
    QString text;
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) text = button->text();
    if (auto* label = qobject_cast<const QLabel*>(w)) text = label->text();
    if (auto* box = qobject_cast<const QGroupBox*>(w)) text = box->title();
    if (text.isEmpty()) text = w->accessibleName();
    return std::string(w->metaObject()->className()) + " \"" + S(text) + "\"";
}

// A control whose text is cut, or that lies over a sibling, adds a failure
// naming `where`.
class LayoutCheck {
public:
    explicit LayoutCheck(std::string where) : m_where(std::move(where)) {}

    void Window(QWidget& window) {
        QApplication::processEvents();  // the delayed layout of item views
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (!IsControl(window, w)) continue;
            Whole(*w);
            Inside(*w);
            for (QWidget* other : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other != w && IsControl(window, other) && Overlap(*w, *other)) {
                    ADD_FAILURE() << m_where << ": " << Named(w) << " lies over " << Named(other);
                }
            }
        }
    }

private:
    // A widget a person reads or works, not a part inside one (a table's
    // scroll bars, a menu bar's extension button).
    static bool IsControl(QWidget& window, QWidget* w) {
        if (!w->isVisibleTo(&window) || w->isWindow()) return false;
        for (QWidget* p = w->parentWidget(); p && p != &window; p = p->parentWidget()) {
            if (qobject_cast<QAbstractScrollArea*>(p) || qobject_cast<QMenuBar*>(p)) return false;
        }
        return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
               qobject_cast<QGroupBox*>(w) || qobject_cast<QTableView*>(w);
    }

    // Overlapping siblings, but for a group box and a control it holds
    // whole. The frames of group boxes stand apart too.
    static bool Overlap(const QWidget& a, const QWidget& b) {
        const QRect ra = a.geometry();
        const QRect rb = b.geometry();
        if (!ra.intersects(rb)) return false;
        if (qobject_cast<const QGroupBox*>(&a) && !qobject_cast<const QGroupBox*>(&b) && ra.contains(rb)) return false;
        if (qobject_cast<const QGroupBox*>(&b) && !qobject_cast<const QGroupBox*>(&a) && rb.contains(ra)) return false;
        return true;
    }

    void Inside(const QWidget& w) {
        EXPECT_TRUE(w.parentWidget()->rect().contains(w.geometry()))
            << m_where << ": " << Named(&w) << " leaves its window";
    }

    // A text is whole where the style paints it: a button's in its contents,
    // beside its indicator; an edit's between its frame's edges. A size hint
    // holds more than that (Fusion asks radios four pixels more than their
    // text's height, Adwaita 36 pixels of height for any button), so only
    // the radios' and check boxes' widths are held to theirs.
    void Whole(QWidget& w) {
        const QSize size = w.size();
        if (auto* label = qobject_cast<QLabel*>(&w)) {
            if (label->text().isEmpty()) return;  // an icon
            const QRect room = label->contentsRect();
            const QSize text = TextSize(*label);
            EXPECT_TRUE(text.width() <= room.width() && text.height() <= room.height())
                << m_where << ": " << Named(label) << " needs " << text.width() << " x " << text.height() << ", has "
                << room.width() << " x " << room.height();
        } else if (auto* edit = qobject_cast<QLineEdit*>(&w)) {
            QStyleOptionFrame option;
            option.initFrom(edit);
            option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
            option.state |= QStyle::State_Sunken;
            const QRect room = edit->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                                   .marginsRemoved(edit->textMargins());
            EXPECT_LE(edit->fontMetrics().height(), room.height())
                << m_where << ": " << Named(edit) << " is cut at top and bottom";
        } else if (auto* box = qobject_cast<QGroupBox*>(&w)) {
            HeldWhole(*box);
        } else if (auto* table = qobject_cast<QTableView*>(&w)) {
            Headers(*table);
        } else if (auto* button = qobject_cast<QAbstractButton*>(&w)) {
            const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
            const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
            auto* push = qobject_cast<QPushButton*>(button);
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            if (push && push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
            if (push && push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
            const QStyle::SubElement contents = radio   ? QStyle::SE_RadioButtonContents
                                                : check ? QStyle::SE_CheckBoxContents
                                                        : QStyle::SE_PushButtonContents;
            const QRect room = button->style()->subElementRect(contents, &option, button);
            // A line is as high as the button's own font sets it, as for a
            // label: a glyph taken from a fallback font (Japanese from Noto
            // CJK beside DejaVu) brings that font's wider line spacing into
            // size(), not a taller line into the button.
            const QFontMetrics metrics = button->fontMetrics();
            const int lines = static_cast<int>(button->text().count(u'\n') + 1);
            const QSize text(metrics.size(Qt::TextShowMnemonic, button->text()).width(), lines * metrics.height());
            if (radio || check || push) {
                EXPECT_TRUE(text.width() <= room.width() && text.height() <= room.height())
                    << m_where << ": " << Named(button) << " shows " << room.width() << " x " << room.height()
                    << " of " << text.width() << " x " << text.height();
            }
            if (radio || check) {
                const QRect indicator = button->style()->subElementRect(
                    radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
                EXPECT_TRUE(button->rect().contains(indicator))
                    << m_where << ": " << Named(button) << "'s indicator is cut";
            }
            if (!push) {
                EXPECT_LE(button->sizeHint().width(), size.width())
                    << m_where << ": " << Named(button) << " needs " << button->sizeHint().width() << ", has "
                    << size.width();
            }
        }
    }

    // The lines of a label's text as its font sets them.
    static QSize TextSize(const QLabel& label) {
        const QFontMetrics metrics = label.fontMetrics();
        if (label.wordWrap()) {
            const int width = label.contentsRect().width();
            return {width, label.heightForWidth(label.width()) - (label.height() - label.contentsRect().height())};
        }
        // A label that marks a buddy's mnemonic shows its text without the
        // marker: "&&" as "&", and a single "&" not at all.
        QString shown = label.text();
        if (label.buddy()) shown.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        const QStringList lines = shown.split(QLatin1Char('\n'));
        int width = 0;
        for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
        return {width, static_cast<int>(lines.size()) * metrics.height()};
    }

    // What of a control shows something: a text or an indicator centred in
    // its height takes only that height of it.
    static QRect Content(const QWidget& w) {
        int height = w.height();
        if (auto* label = qobject_cast<const QLabel*>(&w)) height = TextSize(*label).height();
        if (auto* button = qobject_cast<const QAbstractButton*>(&w); button && !qobject_cast<const QPushButton*>(&w)) {
            const int indicator = w.style()->pixelMetric(qobject_cast<const QRadioButton*>(&w)
                                                             ? QStyle::PM_ExclusiveIndicatorHeight
                                                             : QStyle::PM_IndicatorHeight,
                                                         nullptr, &w);
            height = std::max(indicator, button->fontMetrics().height());
        }
        const QRect r = w.geometry();
        return {r.left(), r.top() + (r.height() - height) / 2, r.width(), std::min(height, r.height())};
    }

    // A group box's caption stays within its box, and what the box holds
    // stays inside its frame and off its caption.
    void HeldWhole(const QGroupBox& box) {
        QStyleOptionGroupBox option;
        option.initFrom(&box);
        option.text = box.title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = box.alignment();
        const QStyle& style = *box.style();
        const QRect caption =
            style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box).translated(box.pos());
        const QRect inside = style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &box)
                                 .translated(box.pos())
                                 .adjusted(1, 1, -1, -1);
        EXPECT_TRUE(box.geometry().contains(caption)) << m_where << ": " << Named(&box) << " spills out of its frame";
        for (QWidget* held : box.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (held == &box || !held->isVisible() || qobject_cast<QGroupBox*>(held)) continue;
            if (!box.geometry().intersects(held->geometry())) continue;
            EXPECT_TRUE(inside.contains(held->geometry()))
                << m_where << ": " << Named(held) << " crosses the frame of " << Named(&box);
            EXPECT_FALSE(Content(*held).intersects(caption))
                << m_where << ": " << Named(held) << " runs into the caption of " << Named(&box);
        }
    }

    // Every header's lines whole, and a row high enough for a line of text.
    void Headers(QTableView& table) {
        const QHeaderView* top = table.horizontalHeader();
        const QHeaderView* side = table.verticalHeader();
        const QFontMetrics metrics = top->fontMetrics();
        const int margin = top->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, top);
        for (int c = 0; c < table.model()->columnCount(); ++c) {
            const QString text = table.model()->headerData(c, Qt::Horizontal).toString();
            const QRect needed = metrics.boundingRect(QRect(), Qt::AlignCenter, text);
            EXPECT_LE(needed.height() + 2 * margin, top->height())
                << m_where << ": the header \"" << S(text) << "\" is cut at top and bottom";
            EXPECT_LE(needed.width() + 2 * margin, top->sectionSize(c))
                << m_where << ": the header \"" << S(text) << "\" is cut at the sides";
        }
        for (int r = 0; r < table.model()->rowCount(); ++r) {
            const QString text = table.model()->headerData(r, Qt::Vertical).toString();
            EXPECT_LE(metrics.height(), side->sectionSize(r)) << m_where << ": row \"" << S(text) << "\" is cut";
            EXPECT_LE(metrics.horizontalAdvance(text) + 2 * margin, side->width())
                << m_where << ": the row header \"" << S(text) << "\" is cut";
        }
        EXPECT_LE(side->length(), table.viewport()->height()) << m_where << ": the rows run past the grid";
    }

    std::string m_where;
};

QAction* MenuItem(QWidget& window, const QString& text) {
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == text) return action;
    }
    ADD_FAILURE() << "no menu item " << S(text);
    return nullptr;
}

// Each window as a person meets it, built under the current style and font.
void CheckEveryWindow(const std::string& where) {
    CTavorinDlg main;
    main.Create();
    main.show();
    LayoutCheck(where + ", main window").Window(main);
    // The line a good save shows stands in the menu bar beside its menus,
    // none of them pushed out of sight for it.
    if (QAction* save = MenuItem(main, QCoreApplication::translate("CTavorinDlg", "&Save Settings"))) {
        save->trigger();
        auto* bar = main.findChild<QMenuBar*>();
        const auto* saved = qobject_cast<QLabel*>(bar->cornerWidget(Qt::TopRightCorner));
        if (saved && saved->isVisible()) {
            const QRect line = saved->geometry();
            EXPECT_LE(saved->fontMetrics().horizontalAdvance(saved->text()), saved->contentsRect().width())
                << where << ": " << Named(saved) << " is cut";
            for (QAction* menu : bar->actions()) {
                const QRect title = bar->actionGeometry(menu);
                EXPECT_TRUE(title.isValid() && bar->rect().contains(title) && !title.intersects(line))
                    << where << ": the menu " << S(menu->text()) << " beside " << Named(saved);
            }
        } else {
            ADD_FAILURE() << where << ": no line says the settings were saved";
        }
    }

    if (QAction* open = MenuItem(main, QCoreApplication::translate("CTavorinDlg", "&Note Length Table"))) {
        open->trigger();
        if (auto* table = FindByName<QTableWidget>(main, QCoreApplication::translate("CNoteTableDlg", "Note lengths"))) {
            LayoutCheck(where + ", note table").Window(*table->window());
        }
    }

    CAboutDlg about;
    about.Create();
    about.show();
    LayoutCheck(where + ", About box").Window(about);

    // A tempo that varies, found within a range asked for, with doubt and
    // others named: every line the box can show.
    DetectedTempo tempo;
    tempo.bpm = 128.0;
    tempo.varies = std::make_pair(124.5, 131.0);
    tempo.within = TempoRange{78, 155};
    tempo.confidence = 0.3;
    tempo.alternatives = {{64.0, 0.2}, {256.0, 0.1}, {96.0, 0.3}};
    // A tag that holds a tempo and a file that cannot be written: the tag
    // line and the line that says why show as well.
    const AnalysisOutcome detected{AnalysisOutcome::Kind::Tempo, tempo,
                                   FileTag{"126", "the folder holding it is not writable"}, {}};
    CTempoResultDlg box(QByteArrayLiteral("Loop at 128 BPM.wav"), QStringLiteral("tavorin-bpm"), detected,
                        [](int, const std::string&) {}, &main, [](double) {});
    box.show();
    LayoutCheck(where + ", tempo box").Window(box);

    // In a session, with peers: every line the Sync window shows.
    SSessionLog session;
    session.state.nPeers = 12;
    CSyncDlg sync(FakeSessions(session), NoMidiOutputs(), [](int, const std::string&) {}, &main);
    sync.SetJoined(true);
    sync.show();
    LayoutCheck(where + ", Sync window").Window(sync);
    sync.SetJoined(false);  // the choice is remembered, and the next main window would join

    ModalWatchdog watchdog;
    bool failureSeen = false;
    const QString title = QCoreApplication::translate("CTavorinDlg", "Detect Tempo");
    watchdog.OnBox(title, [&](QDialog& failure) {
        failureSeen = true;
        LayoutCheck(where + ", failure box").Window(failure);
    });
    main.MessageBox(QCoreApplication::translate("CTavorinDlg", "The tempo of %1 could not be detected: %2")
                        .arg(QStringLiteral("/home/user/Music/Loop at 128 BPM.wav"),
                             QStringLiteral("not an audio file this program can read."))
                        .toStdString(),
                    title.toStdString());
    EXPECT_TRUE(failureSeen) << where;
}

class EveryWindow : public ::testing::TestWithParam<std::string> {};

std::vector<std::string> Styles() {
    std::vector<std::string> styles;
    for (const QString& key : QStyleFactory::keys()) styles.push_back(S(key));
    return styles;
}

TEST_P(EveryWindow, ShowsEachTextWholeAndNoControlOverAnother) {
    const QFont original = QApplication::font();
    const QString originalStyle = QApplication::style()->name();
    QStyle* style = QStyleFactory::create(QString::fromStdString(GetParam()));
    ASSERT_NE(style, nullptr);
    QApplication::setStyle(style);
    const std::string scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toStdString();
    for (const int points : {8, 10, 12, 16}) {
        QFont font = original;
        font.setPointSize(points);
        QApplication::setFont(font);
        CheckEveryWindow(GetParam() + " at " + std::to_string(points) + " pt, scale " + scale);
    }
    QApplication::setFont(original);
    QApplication::setStyle(originalStyle);
}

INSTANTIATE_TEST_SUITE_P(Styles, EveryWindow, ::testing::ValuesIn(Styles()),
                         [](const ::testing::TestParamInfo<std::string>& style) {
                             std::string name = style.param;
                             std::erase(name, '-');
                             return name;
                         });

// The area below the menu bar, where the form's controls are.
QSize ClientSize(QWidget& window) {
    for (QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<QMenuBar*>(w) && !w->isWindow()) return w->size();
    }
    ADD_FAILURE() << "no client area";
    return {};
}

// Under the style and font the tests run with, every text fits as drawn,
// so the windows keep the sizes their templates give in dialog units.
TEST(EveryWindow, KeepsItsDrawnSizeWhereEveryTextFits) {
    const QFontMetrics metrics(QApplication::font());
    const double baseX =
        qRound(metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0);
    const auto drawn = [&](int cx, int cy) {
        return QSize(qRound(cx * baseX / 4.0), qRound(cy * metrics.height() / 8.0));
    };
    CTavorinDlg main;
    main.Create();
    EXPECT_EQ(ClientSize(main), drawn(233, 199));
    CNoteTableDlg table(&main);
    table.Create();
    EXPECT_EQ(ClientSize(table), drawn(324, 179));
    CAboutDlg about;
    about.Create();
    EXPECT_EQ(ClientSize(about), drawn(370, 124));
}

// However many libraries a build links, their credits fit the lines drawn
// for them in every language: they make the About box no larger.
TEST(AboutBox, CreditsFitTheirLines) {
    const QFontMetrics metrics(QApplication::font());
    const double baseX =
        qRound(metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0);
    CAboutDlg about;
    about.Create();
    QLabel* credits = nullptr;
    for (QLabel* label : about.findChildren<QLabel*>()) {
        if (label->wordWrap()) credits = label;
    }
    ASSERT_NE(credits, nullptr);
    // The edges of 40, 64, 323 x 53 in dialog units.
    const auto x = [&](int dlu) { return qRound(dlu * baseX / 4.0); };
    const auto y = [&](int dlu) { return qRound(dlu * metrics.height() / 8.0); };
    EXPECT_EQ(credits->size(), QSize(x(363) - x(40), y(117) - y(64)));
    EXPECT_LE(credits->heightForWidth(credits->width()), credits->height());
}

// The styles a Debian desktop offers are among those the test tries.
TEST(EveryWindow, IsTriedUnderTheCommonStyles) {
    const QStringList keys = QStyleFactory::keys();
    // Adwaita is GNOME's, a plugin of Linux's Qt; Windows has its own.
#ifdef Q_OS_WIN
    const char* const styles[] = {"Fusion", "Windows", "windowsvista"};
#else
    const char* const styles[] = {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"};
#endif
    for (const char* style : styles) {
        EXPECT_TRUE(keys.contains(QString::fromUtf8(style), Qt::CaseInsensitive)) << style << " is missing";
    }
}

}  // namespace
