#include "note_table_dlg.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "forms.h"
#include "number_text.h"
#include "program_icon.h"
#include "resource.h"
#include "window_placement.h"

namespace {

const std::string kNoResult = "----------";

struct TableRow {
    const char* header;  // a note row's; a row of measures is headed by its count
    const char* spoken;  // what a screen reader says for a note row's header
    int division;        // 0: a row of measures
    int measures;
};

constexpr std::array<TableRow, 11> kRows = {{
    {"1/1", QT_TRANSLATE_NOOP("CNoteTableDlg", "Whole note"), 1, 0},
    {"1/2", QT_TRANSLATE_NOOP("CNoteTableDlg", "Half note"), 2, 0},
    {"1/4", QT_TRANSLATE_NOOP("CNoteTableDlg", "Quarter note"), 4, 0},
    {"1/8", QT_TRANSLATE_NOOP("CNoteTableDlg", "Eighth note"), 8, 0},
    {"1/16", QT_TRANSLATE_NOOP("CNoteTableDlg", "Sixteenth note"), 16, 0},
    {"1/32", QT_TRANSLATE_NOOP("CNoteTableDlg", "Thirty-second note"), 32, 0},
    {"1/64", QT_TRANSLATE_NOOP("CNoteTableDlg", "Sixty-fourth note"), 64, 0},
    {"1/128", QT_TRANSLATE_NOOP("CNoteTableDlg", "Hundred-twenty-eighth note"), 128, 0},
    {nullptr, nullptr, 0, 1},
    {nullptr, nullptr, 0, 2},
    {nullptr, nullptr, 0, 4},
}};

struct ModifierColumn {
    const char* name;
    int modifier;  // the calculator's code: 0 normal, 1 dotted, 2 triplet
};

constexpr std::array<ModifierColumn, 3> kModifiers = {{{QT_TRANSLATE_NOOP("CNoteTableDlg", "Normal"), 0},
                                                       {QT_TRANSLATE_NOOP("CNoteTableDlg", "Dotted"), 1},
                                                       {QT_TRANSLATE_NOOP("CNoteTableDlg", "Triplet"), 2}}};
constexpr int kColumns = 2 * static_cast<int>(kModifiers.size());  // the unit's three, then hertz's

// A row of measures' header, shown and spoken. English has no translation
// to choose its plural by, so its singular and plural are texts of their
// own; each carries every plural form of a language, so that any count
// reads right in any language.
QString MeasuresText(int count) {
    return count == 1 ? CNoteTableDlg::tr("%n measure", nullptr, count)
                      : CNoteTableDlg::tr("%n measures", nullptr, count);
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// `spokenNoResult` is what a screen reader says for no result.
void SetCell(QTableWidgetItem& item, const std::string& text, const QString& spokenNoResult) {
    item.setText(Q(text));
    item.setData(Qt::AccessibleTextRole, text == kNoResult ? spokenNoResult : QVariant());
}

}  // namespace

CNoteTableDlg::CNoteTableDlg(QWidget* parent) : CDialog(kNoteTableDialogTemplate, parent) {
    setWindowIcon(LoadProgramIcon());
    static const EventEntry<CNoteTableDlg> kEventTable[] = {
        {Notification::Clicked, IDC_NOTE_TABLE_COPY_ALL, &CNoteTableDlg::OnCopyAll},
    };
    SetEventTable<CNoteTableDlg>(kEventTable);
}

CNoteTableDlg::~CNoteTableDlg() = default;

void CNoteTableDlg::DoDataExchange(CDataExchange& dx) { DDX_Text(dx, IDC_NOTE_TABLE_UNIT, m_strUnit); }

QTableWidget* CNoteTableDlg::Table() const {
    return static_cast<QTableWidget*>(GetDlgItem(IDC_NOTE_TABLE_GRID));
}

bool CNoteTableDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    QTableWidget* table = Table();
    table->setRowCount(static_cast<int>(kRows.size()));
    table->setColumnCount(kColumns);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setWordWrap(false);
    for (int c = 0; c < kColumns; ++c) table->setHorizontalHeaderItem(c, new QTableWidgetItem);
    for (int r = 0; r < table->rowCount(); ++r) {
        const TableRow& row = kRows[static_cast<std::size_t>(r)];
        const bool measures = row.division == 0;
        auto* header = new QTableWidgetItem(measures ? MeasuresText(row.measures) : QString::fromUtf8(row.header));
        header->setData(Qt::AccessibleTextRole, measures ? MeasuresText(row.measures) : tr(row.spoken));
        table->setVerticalHeaderItem(r, header);
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, item);
        }
    }
    // The rows share the grid's height; the columns are sized by FitColumns.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->viewport()->installEventFilter(this);
    table->setCurrentCell(0, 0);

    table->installEventFilter(this);
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The key itself is handled in eventFilter; the menu only names it.
    auto* copy =
        new QAction(tr("&Copy") + u'\t' + QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText), table);
    connect(copy, &QAction::triggered, this, [this] { OnCopySelection(); });
    auto* copyAll = new QAction(tr("Copy &All"), table);
    connect(copyAll, &QAction::triggered, this, [this] { OnCopyAll(); });
    table->addAction(copy);
    table->addAction(copyAll);
    table->setFocus();
    // Filled as for no tempo before the window is laid out, which makes the
    // headers as high as their lines and finds how wide the columns run.
    ShowLengths(CTempoCalculator(), "0", false);
    return true;
}

// Enter neither closes the table nor presses Copy All.
void CNoteTableDlg::OnOK() {}

void CNoteTableDlg::ShowLengths(const CTempoCalculator& calc, const std::string& bpmText, bool hasLengths) {
    m_strTempo = hasLengths ? bpmText : "0";
    setWindowTitle(tr("Note Lengths at %1 BPM").arg(Q(m_strTempo)));

    const bool samples = calc.GetDisplayType() != 0;
    const QString unit = samples ? tr("samples") : tr("ms");
    m_strUnit = (samples ? tr("Samples at %1 Hz; rates in hertz")
                               .arg(Q(tavorin::DecimalText(static_cast<std::int64_t>(calc.GetSampleRate()))))
                         : tr("Milliseconds; rates in hertz"))
                    .toStdString();
    QTableWidget* table = Table();
    for (int c = 0; c < kColumns; ++c) {
        const bool hertz = c >= static_cast<int>(kModifiers.size());
        const QString name = tr(kModifiers[static_cast<std::size_t>(c) % kModifiers.size()].name);
        const QString shown = name + QStringLiteral("\n(") + (hertz ? QStringLiteral("Hz") : unit) + u')';
        const QString spoken = name + QStringLiteral(", ") +
                               (hertz     ? tr("hertz")
                                : samples ? tr("samples")
                                          : tr("milliseconds"));
        QTableWidgetItem* header = table->horizontalHeaderItem(c);
        if (header->text() == shown) continue;
        header->setText(shown);
        header->setData(Qt::AccessibleTextRole, spoken);
        m_headerWidths[static_cast<std::size_t>(c)] = table->horizontalHeader()->sectionSizeHint(c);
    }

    // What a screen reader says for a cell that shows nothing or no result;
    // ten dashes would be read out one by one. Looked up once for all cells.
    const QString spokenNoResult = tr("no result");
    const QString spokenNotApplicable = tr("not applicable");
    CTempoCalculator cell = calc;
    cell.SetNotes(1);
    for (int r = 0; r < table->rowCount(); ++r) {
        const TableRow& row = kRows[static_cast<std::size_t>(r)];
        for (std::size_t m = 0; m < kModifiers.size(); ++m) {
            QTableWidgetItem& length = *table->item(r, static_cast<int>(m));
            QTableWidgetItem& rate = *table->item(r, static_cast<int>(m + kModifiers.size()));
            if (row.division == 0 && kModifiers[m].modifier != 0) {
                // Measures are counted whole: no dotted or triplet measure.
                for (QTableWidgetItem* item : {&length, &rate}) {
                    item->setText({});
                    item->setData(Qt::AccessibleTextRole, spokenNotApplicable);
                }
                continue;
            }
            std::optional<std::int64_t> units;
            std::optional<double> hertz;
            if (hasLengths && row.division == 0) {
                cell.SetMeasures(row.measures);
                units = cell.GetMeasureLength();
                hertz = cell.GetMeasureHertz();
            } else if (hasLengths) {
                cell.SetNoteDivision(row.division);
                cell.SetNoteModifier(kModifiers[m].modifier);
                units = cell.GetNoteLength();
                hertz = cell.GetNoteHertz();
            }
            SetCell(length, units ? tavorin::DecimalText(*units) : kNoResult, spokenNoResult);
            SetCell(rate, hertz ? tavorin::HundredthsText(*hertz) : kNoResult, spokenNoResult);
        }
    }
    UpdateData(false);
    FitColumns();
}

// The columns share the grid's width and grow past it for a longer text,
// which the grid then scrolls to rather than cut a number short. A cell's
// width is summed from its characters' advances, measured once: the view's
// own size hints, or measuring each text, would cost a tenth of a
// millisecond a keystroke.
void CNoteTableDlg::FitColumns() {
    QTableWidget* table = Table();
    QHeaderView* header = table->horizontalHeader();
    if (m_charWidths.empty()) {
        const QFontMetrics metrics(table->font());
        // The item delegate's margin either side of its text, and a digit to spare.
        m_nCellMargin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) +
                        metrics.horizontalAdvance(QLatin1Char('0'));
        for (char ch : std::string_view("0123456789.-")) m_charWidths[ch] = metrics.horizontalAdvance(QLatin1Char(ch));
    }
    const int share = table->viewport()->width() / kColumns;
    for (int c = 0; c < kColumns; ++c) {
        int needed = m_headerWidths[static_cast<std::size_t>(c)];
        for (int r = 0; r < table->rowCount(); ++r) {
            int width = m_nCellMargin;
            for (QChar ch : table->item(r, c)->text()) width += m_charWidths[static_cast<char>(ch.unicode())];
            needed = std::max(needed, width);
        }
        if (header->sectionSize(c) != std::max(share, needed)) header->resizeSection(c, std::max(share, needed));
    }
}

std::string CNoteTableDlg::TableText(bool selectedOnly) const {
    const QTableWidget* table = Table();
    std::vector<bool> rows(static_cast<std::size_t>(table->rowCount()), !selectedOnly);
    std::vector<bool> columns(static_cast<std::size_t>(table->columnCount()), !selectedOnly);
    if (selectedOnly) {
        for (const QModelIndex& index : table->selectionModel()->selectedIndexes()) {
            rows[static_cast<std::size_t>(index.row())] = true;
            columns[static_cast<std::size_t>(index.column())] = true;
        }
    }
    // The corner names the tempo, so that pasted lengths say what they are at.
    std::string text = m_strTempo + " BPM";
    for (int c = 0; c < table->columnCount(); ++c) {
        if (!columns[static_cast<std::size_t>(c)]) continue;
        text += '\t';
        text += table->horizontalHeaderItem(c)->text().replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString();
    }
    text += '\n';
    for (int r = 0; r < table->rowCount(); ++r) {
        if (!rows[static_cast<std::size_t>(r)]) continue;
        text += table->verticalHeaderItem(r)->text().toStdString();
        for (int c = 0; c < table->columnCount(); ++c) {
            if (!columns[static_cast<std::size_t>(c)]) continue;
            text += '\t';
            const QTableWidgetItem* item = table->item(r, c);
            if (!selectedOnly || item->isSelected()) text += item->text().toStdString();
        }
        text += '\n';
    }
    return text;
}

void CNoteTableDlg::OnCopyAll() { QGuiApplication::clipboard()->setText(Q(TableText(false))); }

void CNoteTableDlg::OnCopySelection() {
    if (Table()->selectionModel()->hasSelection()) QGuiApplication::clipboard()->setText(Q(TableText(true)));
}

// Ctrl+C in the grid copies the selection with its headers, where the grid
// by itself would copy the current cell's text alone. The key is claimed as
// a key press of the grid's, so no shortcut elsewhere takes it first.
bool CNoteTableDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Table() && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
    }
    if (watched == Table() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        OnCopySelection();
        return true;
    }
    if (watched == Table()->viewport() && event->type() == QEvent::Resize) FitColumns();
    return CDialog::eventFilter(watched, event);
}

void CNoteTableDlg::Place(const QWidget& owner, std::optional<QPoint> stored) {
    const QSize size = sizeHint();
    // A window whose top is still on a screen can be dragged back: the
    // stored place holds. It is the place of the client area, which unlike
    // the frame's is set and read alike before and after the frame exists.
    const QPoint top(size.width() / 2, 8);
    if (stored) {
        // A stored place may be any int, and a sum with it overflow. Held
        // within the screens, widened by one beyond the step to its top, it
        // is on a screen exactly when it was, and every sum below fits.
        QRect screens;
        for (const QScreen* screen : QGuiApplication::screens()) screens |= screen->geometry();
        const QRect reach = screens.adjusted(-top.x() - 1, -top.y() - 1, 1, 1);
        stored = QPoint(std::clamp(stored->x(), reach.left(), reach.right()),
                        std::clamp(stored->y(), reach.top(), reach.bottom()));
    }
    if (stored && QGuiApplication::screenAt(*stored + top)) {
        setGeometry(QRect(*stored, size));
        return;
    }
    PlaceBeside(*this, owner);
}
