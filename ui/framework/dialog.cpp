#include "dialog.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringDecoder>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "form_fit.h"
#include "press_button.h"
#include "spin_button.h"

namespace {

// QString::fromUtf8 drops a leading U+FEFF as a byte-order mark; a field's
// text keeps every character it has.
QString ToQString(const std::string& text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

// The local files a drag carries; anything else it carries is not a file.
QStringList LocalFiles(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls()) return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) paths << url.toLocalFile();
    }
    return paths;
}

// The item of `items`, or of a submenu among them, that gives command `id`.
const MenuItemTemplate* FindMenuItem(std::span<const MenuItemTemplate> items, int id) {
    for (const MenuItemTemplate& item : items) {
        if (item.submenu.empty() && item.command == id) return &item;
        if (const MenuItemTemplate* inner = FindMenuItem(item.submenu, id)) return inner;
    }
    return nullptr;
}

// Dialog units from the font: x = dlu × (average width of A–Z a–z) / 4 and
// y = dlu × (font height) / 8, so the form scales with the font and screen.
// The margin of a form, in dialog units.
constexpr int kMarginDlu = 7;

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font) {
        const QFontMetrics metrics(font);
        m_baseX = qRound(metrics.horizontalAdvance(
                             QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                         52.0);
        m_baseY = metrics.height();
    }
    int X(int dlu) const { return qRound(dlu * m_baseX / 4.0); }
    int Y(int dlu) const { return qRound(dlu * m_baseY / 8.0); }
    // Edges rounded, not sizes, so that controls drawn edge to edge stay so.
    QRect Rect(const ControlTemplate& c) const {
        return {QPoint(X(c.x), Y(c.y)), QPoint(X(c.x + c.cx) - 1, Y(c.y + c.cy) - 1)};
    }

private:
    int m_baseX;
    int m_baseY;
};

// The height of a text's lines, which takes no shaping of it.
int TextHeight(const QFontMetrics& metrics, const QString& text) {
    return metrics.height() + static_cast<int>(text.count(QLatin1Char('\n'))) * metrics.lineSpacing();
}

// What a group box of `size` paints with.
QStyleOptionGroupBox GroupBoxOption(const QGroupBox& box, QSize size) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.rect = QRect(QPoint(), size);
    option.text = box.title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = box.alignment();
    return option;
}

// The least size at which a control shows its content whole, as the style
// and font measure the room they give it at `size`; 0 where its drawn size
// serves whatever the style (an edit scrolls its text sideways, the arrows
// keep their buddy's height in its row). Only a radio's or check box's width
// is its size hint: in height, and for push buttons, size hints add minimum
// sizes and breathing room that no text needs (Fusion asks radios four pixels more
// than their text's height, Adwaita 36 pixels of height for any button),
// and grown to those, a form whose every text fits would change with the
// style.
QSize ContentNeed(QWidget& w, ControlKind kind, QSize size) {
    const QStyle& style = *w.style();
    const QFontMetrics metrics = w.fontMetrics();
    switch (kind) {
        case ControlKind::Static: {
            const auto& label = static_cast<const QLabel&>(w);
            if (label.text().isEmpty()) return {};
            // A text that breaks into lines needs their height at its width.
            return label.wordWrap() ? QSize(0, label.heightForWidth(size.width())) : label.sizeHint();
        }
        case ControlKind::CheckBox:
        case ControlKind::Radio: {
            const bool radio = kind == ControlKind::Radio;
            QStyleOptionButton option;
            option.initFrom(&w);
            option.rect = QRect(QPoint(), size);
            option.text = static_cast<const QAbstractButton&>(w).text();
            const QRect contents = style.subElementRect(
                radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &w);
            const QRect indicator = style.subElementRect(
                radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, &w);
            // Across, the size hint is the indicator, the spacing and the
            // text, with room for the focus frame.
            const int text = TextHeight(metrics, option.text);
            return {w.sizeHint().width(), std::max(indicator.height(), size.height() - contents.height() + text)};
        }
        case ControlKind::PushButton: {
            QStyleOptionButton option;
            option.initFrom(&w);
            option.rect = QRect(QPoint(), size);
            option.text = static_cast<const QPushButton&>(w).text();
            if (static_cast<const QPushButton&>(w).isDefault()) option.features |= QStyleOptionButton::DefaultButton;
            const QRect contents = style.subElementRect(QStyle::SE_PushButtonContents, &option, &w);
            const QSize text = metrics.size(Qt::TextShowMnemonic, option.text);
            // The style's margin keeps the text off the frame.
            const int margin = style.pixelMetric(QStyle::PM_ButtonMargin, &option, &w);
            return {size.width() - contents.width() + text.width() + margin,
                    size.height() - contents.height() + text.height()};
        }
        case ControlKind::Edit: {
            QStyleOptionFrame option;
            option.initFrom(&w);
            option.rect = QRect(QPoint(), size);
            option.lineWidth = style.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &w);
            option.state |= QStyle::State_Sunken;
            // The edit paints its text clipped to these contents, less its text margins.
            const QRect contents = style.subElementRect(QStyle::SE_LineEditContents, &option, &w);
            const QMargins margins = static_cast<const QLineEdit&>(w).textMargins();
            return {0, size.height() - contents.height() + metrics.height() + margins.top() + margins.bottom()};
        }
        case ControlKind::Table: {
            // Every row a line high below the headers, and the scroll bar
            // that columns wider than the grid bring, as the dialog has
            // filled them by now.
            const auto& table = static_cast<const QTableView&>(w);
            const QHeaderView& columns = *table.horizontalHeader();
            const QHeaderView& rows = *table.verticalHeader();
            int height = 2 * table.frameWidth() + std::max(columns.sizeHint().height(), columns.minimumHeight());
            for (int r = 0; r < rows.count(); ++r) {
                height += std::max(rows.minimumSectionSize(), rows.sectionSizeHint(r));
            }
            if (2 * table.frameWidth() + rows.sizeHint().width() + columns.length() > size.width()) {
                height += table.horizontalScrollBar()->sizeHint().height();
            }
            return {0, height};
        }
        case ControlKind::GroupBox:  // measured with what it holds by FitGroupBox
        case ControlKind::Spin:
        case ControlKind::Icon:
            return {};
    }
    return {};
}

// A group box's need is the width at which its caption lies within it, and
// its inset how far the controls it surrounds keep from its edges: inside
// its frame's line and below its caption.
void FitGroupBox(const QGroupBox& box, FormItem& item) {
    const QStyle& style = *box.style();
    QSize room = item.rect.size();
    QStyleOptionGroupBox option = GroupBoxOption(box, room);
    const QRect frame = style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &box);
    QRect caption = style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    const int line = option.lineWidth;
    item.inset = {frame.left() + line, std::max(frame.top() + line, caption.bottom() + 1),
                  room.width() - 1 - frame.right() + line, room.height() - 1 - frame.bottom() + line};
    // A style may place the caption apart from the box's width, so the box
    // widens until it holds it.
    for (int tries = 0; tries < 8; ++tries) {
        const int wider = std::max(0, -caption.left()) + std::max(0, caption.right() + 1 - room.width());
        if (wider == 0) break;
        room.rwidth() += wider;
        option.rect.setWidth(room.width());
        caption = style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    }
    item.need = {room.width(), 0};
}

// A table's column headers hold every line of their texts, which not every
// style's size hint counts.
void FitHeaderLines(QTableView& table) {
    QHeaderView& header = *table.horizontalHeader();
    const QFontMetrics metrics = header.fontMetrics();
    int lines = 0;
    for (int c = 0; c < header.count(); ++c) {
        const QString text = table.model()->headerData(c, Qt::Horizontal).toString();
        lines = std::max(lines, metrics.boundingRect(QRect(), Qt::AlignCenter, text).height());
    }
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    if (lines + 2 * margin > header.sizeHint().height()) header.setMinimumHeight(lines + 2 * margin);
}

// A check box or radio that knows whether a change of its state comes from
// a click: by mouse, key or click(), each of which checks it through
// nextCheckState. An assistive tool's toggle() does not, and raises no click.
class ClickAware {
public:
    bool IsClicking() const { return m_clicking; }

protected:
    bool m_clicking = false;
};

template <class Button>
class ClickAwareButton : public Button, public ClickAware {
public:
    using Button::Button;

protected:
    void nextCheckState() override {
        m_clicking = true;
        Button::nextCheckState();
        m_clicking = false;
    }
};

// What a binding needs, for the fault that names it.
const char* KindName(const QWidget* w) {
    if (!w) return "no control";
    if (qobject_cast<const QLineEdit*>(w)) return "an edit";
    if (qobject_cast<const QRadioButton*>(w)) return "a radio";
    if (qobject_cast<const QCheckBox*>(w)) return "a check box";
    if (dynamic_cast<const CPressButton*>(w)) return "a push button";
    if (qobject_cast<const QGroupBox*>(w)) return "a group box";
    if (qobject_cast<const QLabel*>(w)) return "a static text";
    if (dynamic_cast<const CArrowsWidget*>(w)) return "a spin control";
    return "another control";
}

std::string Fault(const char* binding, int id, const char* expected, const QWidget* found) {
    return std::string(binding) + " names control " + std::to_string(id) + ": expected " + expected +
           ", found " + KindName(found);
}

void DefaultBindingFault(const std::string& fault) {
#ifdef NDEBUG
    qCritical("%s", fault.c_str());
#else
    qFatal("%s", fault.c_str());
#endif
}

CDialog::BindingFaultHandler& FaultHandler() {
    static CDialog::BindingFaultHandler handler = DefaultBindingFault;
    return handler;
}

}  // namespace

void CDialog::SetBindingFaultHandler(BindingFaultHandler handler) {
    FaultHandler() = handler ? std::move(handler) : DefaultBindingFault;
}

void CDialog::ReportBindingFault(const std::string& fault) { FaultHandler()(fault); }

CDialog::CDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent), m_template(dialogTemplate) {}

CDialog::~CDialog() = default;

void CDialog::Create() {
    if (m_created) return;
    m_created = true;
    setWindowTitle(Translated(m_template.caption));
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (m_template.minimizeBox) flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    CreateControls();
    ConnectEvents();
    CheckBindings();
    OnInitDialog();
    // After OnInitDialog, which gives the controls the texts they open with.
    FitControls();
}

void CDialog::CheckBindings() {
    for (const Binding& b : m_events) {
        const QWidget* w = GetDlgItem(b.id);
        switch (b.code) {
            case Notification::Change:
                if (!qobject_cast<const QLineEdit*>(w)) ReportBindingFault(Fault("a change entry", b.id, "an edit", w));
                break;
            case Notification::Clicked:
                if (!qobject_cast<const QAbstractButton*>(w)) {
                    ReportBindingFault(Fault("a click entry", b.id, "a button, check box or radio", w));
                }
                break;
            case Notification::Pressed:
                if (!dynamic_cast<const CPressButton*>(w)) {
                    ReportBindingFault(Fault("a press entry", b.id, "a push button", w));
                }
                break;
            case Notification::Command:
                if (!MenuItemOf(b.id)) {
                    ReportBindingFault("a command entry names command " + std::to_string(b.id) +
                                       ": expected an item of the menu, found none");
                }
                break;
        }
    }
    CDataExchange dx(*this, false, true);
    DoDataExchange(dx);
}

int CDialog::DoModal() {
    Create();
    return exec();
}

void CDialog::EndDialog(int result) { done(result); }

void CDialog::MessageBox(const std::string& text, const std::string& caption) {
    QMessageBox box(QMessageBox::Warning, ToQString(caption), ToQString(text), QMessageBox::Ok, this);
    // The text names files and quotes other programs: what looks like markup is shown as typed.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void CDialog::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // the frame does not resize
    if (!m_template.menu.empty()) CreateMenu();

    auto* client = new QWidget(this);
    m_client = client;
    layout->addWidget(client);
    const DialogUnits units(font());
    m_drawnClient = QSize(units.X(m_template.cx), units.Y(m_template.cy));
    client->setFixedSize(m_drawnClient);
    m_margin = QSize(units.X(kMarginDlu), units.Y(kMarginDlu));

    QWidget* previous = nullptr;
    std::vector<QWidget*> groupBoxes;
    QButtonGroup* radioGroup = nullptr;
    for (const ControlTemplate& c : m_template.controls) {
        const QString text = Translated(c.text ? c.text : "");
        QWidget* w = nullptr;
        switch (c.kind) {
            case ControlKind::PushButton: {
                auto* button = new CPressButton(client);
                button->setText(text);
                button->setAutoDefault(false);  // Enter never presses a focused button
                button->setDefault((c.style & kDefaultButton) != 0);
                button->setFocusPolicy((c.style & kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
                const int id = c.id;
                button->onPressed = [this, id](std::optional<std::int64_t> inputTime) {
                    Dispatch(Notification::Pressed, id, inputTime);
                };
                w = button;
                break;
            }
            case ControlKind::Edit:
                w = new QLineEdit(client);
                break;
            case ControlKind::Static: {
                auto* label = new QLabel(text, client);
                if (c.style & kWrap) {
                    label->setWordWrap(true);
                    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                }
                w = label;
                break;
            }
            case ControlKind::GroupBox: {
                auto* box = new QGroupBox(text, client);
                if (c.style & kCentered) box->setAlignment(Qt::AlignHCenter);
                // A frame drawn behind the controls it surrounds, never in their way.
                box->setAttribute(Qt::WA_TransparentForMouseEvents);
                box->setFocusPolicy(Qt::NoFocus);
                groupBoxes.push_back(box);
                w = box;
                break;
            }
            case ControlKind::CheckBox: {
                auto* box = new ClickAwareButton<QCheckBox>(text, client);
                box->setFocusPolicy((c.style & kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
                w = box;
                break;
            }
            case ControlKind::Radio: {
                // Left auto-exclusive, so screen readers meet a radio button;
                // the group below rules exclusivity instead.
                auto* radio = new ClickAwareButton<QRadioButton>(text, client);
                if ((c.style & kGroup) || !radioGroup) {
                    radioGroup = new QButtonGroup(this);
                    m_radioGroups[c.id] = radioGroup;
                }
                radioGroup->addButton(radio);
                w = radio;
                break;
            }
            case ControlKind::Spin: {
                auto* arrows = new CArrowsWidget(client);
                arrows->SetBuddy(qobject_cast<QLineEdit*>(previous));
                w = arrows;
                break;
            }
            case ControlKind::Table: {
                auto* table = new QTableWidget(client);
                table->setEditTriggers(QAbstractItemView::NoEditTriggers);
                table->setFocusPolicy((c.style & kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
                w = table;
                break;
            }
            case ControlKind::Icon: {
                auto* label = new QLabel(client);
                const QRect r = units.Rect(c);
                label->setPixmap(windowIcon().pixmap(std::min(r.width(), r.height())));
                w = label;
                break;
            }
        }
        // Any control other than a radio that begins a group ends the radio group.
        if (c.kind != ControlKind::Radio && (c.style & kGroup)) radioGroup = nullptr;

        m_drawn.push_back(units.Rect(c));
        w->setGeometry(m_drawn.back());
        if (c.accessibleName) {
            const QString name = Translated(c.accessibleName);
            w->setAccessibleName(c.style & kNameFollowsText ? name + text : name);
        }
        if (c.style & kHidden) w->hide();
        if (c.style & kDisabled) w->setEnabled(false);
        m_controls[c.id] = w;
        m_templates[c.id] = &c;
        previous = w;
    }
    for (QWidget* box : groupBoxes) box->lower();
}

// Grows the controls to what their contents need under the current style and
// font, the template's rectangles being the least each gets (see FitForm).
// Hidden controls neither grow nor make room.
void CDialog::FitControls() {
    std::vector<FormItem> items;
    std::vector<QWidget*> widgets;
    for (std::size_t i = 0; i < m_template.controls.size(); ++i) {
        const ControlTemplate& c = m_template.controls[i];
        if (c.style & kHidden) continue;
        QWidget* w = m_controls.at(c.id);
        w->ensurePolished();  // a style may set its own font as it polishes
        const QRect& drawn = m_drawn[i];
        if (c.kind == ControlKind::Table) FitHeaderLines(static_cast<QTableView&>(*w));
        const bool centred = (c.kind == ControlKind::Static && !(c.style & kWrap)) || c.kind == ControlKind::Radio ||
                             c.kind == ControlKind::CheckBox;
        FormItem item{drawn, ContentNeed(*w, c.kind, drawn.size()), centred, c.kind == ControlKind::GroupBox, {}};
        if (item.holds) FitGroupBox(static_cast<QGroupBox&>(*w), item);
        items.push_back(item);
        widgets.push_back(w);
    }
    // What a layout of the style would keep between two controls; a style
    // that answers no metric gives it per pair of kinds.
    const auto spacing = [this](QStyle::PixelMetric metric, Qt::Orientation orientation) {
        const int pixels = style()->pixelMetric(metric, nullptr, this);
        return std::max(0, pixels >= 0 ? pixels
                                       : style()->layoutSpacing(QSizePolicy::DefaultType, QSizePolicy::DefaultType,
                                                                orientation, nullptr, this));
    };
    // The form's margin where it grows: to the right and below.
    const QMargins margins(0, 0, m_margin.width(), m_margin.height());
    const QSize client = FitForm(items, m_drawnClient, margins,
                                 {spacing(QStyle::PM_LayoutHorizontalSpacing, Qt::Horizontal),
                                  spacing(QStyle::PM_LayoutVerticalSpacing, Qt::Vertical)});
    for (std::size_t i = 0; i < items.size(); ++i) widgets[i]->setGeometry(items[i].rect);
    m_client->setFixedSize(client);
}

// Without a translator installed, as in English, this is the text as written.
QString CDialog::Translated(const char* text) const {
    if (!m_template.context || *text == '\0') return QString::fromUtf8(text);
    return QCoreApplication::translate(m_template.context, text);
}

// A label given a longer text once the window is made is never clipped: it
// grows to the right, and the window with it when it would reach the edge.
// A text that breaks into lines takes more of them instead, which the form
// makes room for as it is fitted, after OnInitDialog.
void CDialog::GrowToText(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap()) return;
    const int width = w->sizeHint().width();
    if (width <= w->width()) return;
    w->resize(width, w->height());
    const int right = w->x() + width + m_margin.width();
    if (right > m_client->width()) m_client->setFixedWidth(right);
}

// Only the titles are needed before the window first shows: the items are
// added by the first turn of the event loop, which comes after the window is
// mapped and before it can have the keyboard, so that no shortcut is missed.
void CDialog::CreateMenu() {
    auto* bar = new QMenuBar(this);
    std::vector<QMenu*> menus;
    for (const MenuTemplate& m : m_template.menu) menus.push_back(bar->addMenu(Translated(m.text)));
    layout()->setMenuBar(bar);
    QTimer::singleShot(0, this, [this, menus = std::move(menus)] {
        for (std::size_t i = 0; i < menus.size(); ++i) FillMenu(*menus[i], m_template.menu[i].items);
        // In the order the window asked, each clearing the others of its run.
        for (const int id : std::exchange(m_pendingRadioChecks, {})) m_menuItems.at(id)->setChecked(true);
    });
}

void CDialog::FillMenu(QMenu& menu, std::span<const MenuItemTemplate> items) {
    QActionGroup* choices = nullptr;  // of the run of radio items being added
    for (const MenuItemTemplate& item : items) {
        if (!item.radio) choices = nullptr;
        if (!item.submenu.empty()) {
            FillMenu(*menu.addMenu(Translated(item.text)), item.submenu);
            continue;
        }
        QAction* action = menu.addAction(Translated(item.text));
        if (item.shortcut) action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
        // An exclusive group, so that the menu draws and a screen reader
        // announces each as one of a set of choices.
        if (item.radio) {
            if (!choices) choices = new QActionGroup(&menu);
            action->setCheckable(true);
            choices->addAction(action);
        }
        const int command = item.command;
        m_menuItems[command] = action;
        connect(action, &QAction::triggered, this, [this, command] { Dispatch(Notification::Command, command); });
    }
}

const MenuItemTemplate* CDialog::MenuItemOf(int id) const {
    for (const MenuTemplate& m : m_template.menu) {
        if (const MenuItemTemplate* item = FindMenuItem(m.items, id)) return item;
    }
    return nullptr;
}

void CDialog::CheckMenuRadioItem(int id) {
    const MenuItemTemplate* item = MenuItemOf(id);
    if (!item || !item->radio) {
        ReportBindingFault("a radio check names command " + std::to_string(id) +
                           ": expected a radio item of the menu, found none");
        return;
    }
    if (const auto action = m_menuItems.find(id); action != m_menuItems.end()) {
        action->second->setChecked(true);
    } else {
        m_pendingRadioChecks.push_back(id);  // the items are not there yet
    }
}

void CDialog::ConnectEvents() {
    for (const auto& [id, w] : m_controls) {
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            connect(edit, &QLineEdit::textChanged, this, [this, id = id] {
                if (m_writeDepth == 0) Dispatch(Notification::Change, id);
            });
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            connect(button, &QAbstractButton::clicked, this,
                    [this, id = id] { Dispatch(Notification::Clicked, id); });
            if (button->isCheckable()) ConnectAssistiveToggle(button, id);
        }
    }
}

// An assistive tool checks a radio or check box through toggle(), which
// raises no click. So a toggle outside a click, and outside a write
// exchange, is delivered as the click. Whether a click is under way is known
// only while it changes the state, so no press that ends elsewhere can
// leave it set.
void CDialog::ConnectAssistiveToggle(QAbstractButton* button, int id) {
    const auto* clicks = dynamic_cast<const ClickAware*>(button);
    if (!clicks) return;
    const bool isRadio = qobject_cast<QRadioButton*>(button) != nullptr;
    connect(button, &QAbstractButton::toggled, this, [this, clicks, isRadio, id](bool checked) {
        // A radio's neighbour clears as a consequence, not by a click.
        if (clicks->IsClicking() || m_writeDepth > 0 || (isRadio && !checked)) return;
        Dispatch(Notification::Clicked, id);
    });
}

void CDialog::Dispatch(Notification code, int id, std::optional<std::int64_t> inputTime) {
    for (const Binding& b : m_events) {
        if (b.code != code || b.id != id) continue;
        // Saved and restored, since a handler can run again inside itself.
        const auto outer = std::exchange(m_currentInputTime, inputTime);
        b.handler();
        m_currentInputTime = outer;
        return;
    }
    // Unless the table says otherwise, the OK and Cancel buttons end the dialog.
    if (code == Notification::Clicked && id == IDOK) OnOK();
    if (code == Notification::Clicked && id == IDCANCEL) OnCancel();
}

bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange dx(*this, saveAndValidate);
    if (!saveAndValidate) ++m_writeDepth;
    DoDataExchange(dx);
    if (!saveAndValidate) --m_writeDepth;
    return true;
}

void CDialog::DoDataExchange(CDataExchange&) {}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnSysCommand(unsigned) {}

QWidget* CDialog::GetDlgItem(int id) const {
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

void CDialog::SetDlgItemText(int id, const std::string& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(id))) edit->setText(ToQString(text));
}

void CDialog::ClickDlgButton(int id) {
    if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id))) button->click();
}

// The edits take drops of text themselves, and a drag of files may carry
// their names as text too: a drag with local files is the window's wherever
// it lands, so that a file dropped on a field is opened, not its name typed.
void CDialog::DragAcceptFiles() {
    setAcceptDrops(true);
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->acceptDrops()) child->installEventFilter(this);
    }
}

bool CDialog::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched != this && acceptDrops() &&
        (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop)) {
        auto* drag = static_cast<QDropEvent*>(event);  // enter and move events are drop events too
        if (!LocalFiles(drag->mimeData()).isEmpty()) {
            if (type == QEvent::Drop) {
                dropEvent(drag);
            } else {
                drag->acceptProposedAction();
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CDialog::OnDropFiles(const QStringList&) {}

void CDialog::dragEnterEvent(QDragEnterEvent* event) {
    if (!LocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CDialog::dropEvent(QDropEvent* event) {
    const QStringList paths = LocalFiles(event->mimeData());
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    OnDropFiles(paths);
}

QButtonGroup* CDialog::RadioGroup(int id) const {
    const auto it = m_radioGroups.find(id);
    return it == m_radioGroups.end() ? nullptr : it->second;
}

void CDialog::AppendSystemMenuSeparator() {
    if (!m_systemMenu) m_systemMenu = new QMenu(this);
    m_systemMenu->addSeparator();
}

void CDialog::AppendSystemMenu(unsigned id, const std::string& text) {
    if (!m_systemMenu) m_systemMenu = new QMenu(this);
    QAction* action = m_systemMenu->addAction(ToQString(text));
    connect(action, &QAction::triggered, this, [this, id] { OnSysCommand(id); });
}

void CDialog::contextMenuEvent(QContextMenuEvent* event) {
    if (m_systemMenu && !m_systemMenu->isEmpty()) {
        m_systemMenu->exec(event->globalPos());
    } else {
        QDialog::contextMenuEvent(event);
    }
}

void CDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        for (auto* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
        }
        OnOK();  // the default button is hidden or disabled
        return;
    }
    QDialog::keyPressEvent(event);
}

// A radio group is one tab stop, its checked radio (or its first when none
// is checked); the arrow keys move within the group. Qt takes the tab focus
// from a group's radios but the one focused last, so for radios the rule
// below decides instead of their focus policy.
bool CDialog::IsTabStop(QWidget* w) const {
    if (!w || w->window() != this || !w->isVisible() || !w->isEnabled()) return false;
    if (auto* radio = qobject_cast<QRadioButton*>(w); radio && radio->group()) {
        const QButtonGroup* group = radio->group();
        return group->checkedButton() ? group->checkedButton() == radio : group->buttons().front() == radio;
    }
    return (w->focusPolicy() & Qt::TabFocus) != 0;
}

bool CDialog::focusNextPrevChild(bool next) {
    QWidget* const start = focusWidget();
    if (!start) return QDialog::focusNextPrevChild(next);
    QWidget* w = start;
    do {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (IsTabStop(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (w != start);
    return false;
}

void DDX_Text(CDataExchange& dx, int id, std::string& value) {
    CDialog& dlg = *dx.m_pDlgWnd;
    QWidget* w = dlg.GetDlgItem(id);
    if (dx.m_bCheckOnly) {
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QLabel*>(w)) {
            CDialog::ReportBindingFault(Fault("a text exchange", id, "an edit or a static text", w));
        }
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (dx.m_bSaveAndValidate) {
            value = edit->text().toStdString();
        } else if (const QString text = ToQString(value); edit->text() != text) {
            edit->setText(text);
        }
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        if (dx.m_bSaveAndValidate) {
            value = label->text().toStdString();
        } else if (const QString text = ToQString(value); label->text() != text) {
            label->setText(text);
            dlg.GrowToText(label);
            const ControlTemplate& c = *dlg.m_templates.at(id);
            if (c.style & kNameFollowsText) {
                label->setAccessibleName(dlg.Translated(c.accessibleName) + text);
            }
        }
    }
}

void DDX_Check(CDataExchange& dx, int id, int& value) {
    QWidget* w = dx.m_pDlgWnd->GetDlgItem(id);
    if (dx.m_bCheckOnly) {
        if (!qobject_cast<QCheckBox*>(w)) CDialog::ReportBindingFault(Fault("a check exchange", id, "a check box", w));
        return;
    }
    auto* box = qobject_cast<QAbstractButton*>(w);
    if (!box) return;
    if (dx.m_bSaveAndValidate) {
        value = box->isChecked() ? 1 : 0;
    } else {
        box->setChecked(value != 0);
    }
}

void DDX_Radio(CDataExchange& dx, int id, int& value) {
    QButtonGroup* group = dx.m_pDlgWnd->RadioGroup(id);
    if (dx.m_bCheckOnly) {
        if (!group) {
            CDialog::ReportBindingFault(
                Fault("a radio exchange", id, "the first radio of a group", dx.m_pDlgWnd->GetDlgItem(id)));
        }
        return;
    }
    if (!group) return;
    const QList<QAbstractButton*> radios = group->buttons();
    if (dx.m_bSaveAndValidate) {
        value = static_cast<int>(radios.indexOf(group->checkedButton()));  // -1 when none is
        return;
    }
    // An exclusive group refuses to clear its checked button, and an index
    // no button has clears them all.
    group->setExclusive(false);
    for (qsizetype i = 0; i < radios.size(); ++i) radios[i]->setChecked(i == value);
    group->setExclusive(true);
}

void DDX_Control(CDataExchange& dx, int id, CSpinButtonCtrl& control) {
    QWidget* w = dx.m_pDlgWnd->GetDlgItem(id);
    if (dx.m_bCheckOnly && !dynamic_cast<CArrowsWidget*>(w)) {
        CDialog::ReportBindingFault(Fault("a control exchange", id, "a spin control", w));
    }
    control.Attach(dynamic_cast<CArrowsWidget*>(w));
}
