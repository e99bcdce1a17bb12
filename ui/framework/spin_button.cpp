/*
 * Steps a position up and down from mouse presses on two stacked arrows, from the Up and Down keys
 * of the buddy edit and from a screen reader's actions. All three go through Step, which wraps at
 * the limits and leaves the rest to SetPos; that clamps, lets MoveTo store and announce the
 * change, then writes the buddy. Typing in the buddy moves nothing here until SetPos is called
 * with the number.
 */
#include "spin_button.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace {

// What a screen reader meets in the arrows: a spin button whose value is
// the position, with actions to step it up and down.
class ArrowsAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ArrowsAccessible(CArrowsWidget* arrows) : QAccessibleWidget(arrows, QAccessible::SpinBox) {}

    // Without this answer Qt would not find the value interface, and a screen reader would have no
    // position or limits to read.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    void doAction(const QString& action) override {
        if (action == increaseAction()) Arrows()->Step(1);
        if (action == decreaseAction()) Arrows()->Step(-1);
    }

    QVariant currentValue() const override { return Arrows()->GetPos(); }
    void setCurrentValue(const QVariant& value) override { Arrows()->SetPos(value.toInt()); }
    QVariant maximumValue() const override { return Arrows()->GetUpper(); }
    QVariant minimumValue() const override { return Arrows()->GetLower(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    CArrowsWidget* Arrows() const { return static_cast<CArrowsWidget*>(widget()); }
};

// Asked for every object a screen reader meets; the arrows have no meta
// object of their own, so they are known by their type.
QAccessibleInterface* ArrowsAccessibleFactory(const QString&, QObject* object) {
    if (auto* arrows = dynamic_cast<CArrowsWidget*>(object)) return new ArrowsAccessible(arrows);
    return nullptr;
}

}  // namespace

CArrowsWidget::CArrowsWidget(QWidget* parent) : QWidget(parent) {
    // A static's initialiser runs once, so the factory is installed once however many arrows are
    // made.
    static const bool factoryInstalled = (QAccessible::installFactory(ArrowsAccessibleFactory), true);
    (void)factoryInstalled;
    setFocusPolicy(Qt::NoFocus);
}

void CArrowsWidget::SetBuddy(QLineEdit* buddy) {
    if (m_buddy) m_buddy->removeEventFilter(this);
    m_buddy = buddy;
    if (m_buddy) m_buddy->installEventFilter(this);
}

// The limits may come in either order. A position left outside is pulled in, 50 becoming 10 for a
// range of 1 to 10, but the buddy keeps its text until the next SetPos or Step.
void CArrowsWidget::SetRange(int lower, int upper) {
    m_lower = std::min(lower, upper);
    m_upper = std::max(lower, upper);
    MoveTo(std::clamp(m_pos, m_lower, m_upper));
}

// Screen readers hear of every move, whatever made it.
void CArrowsWidget::MoveTo(int pos) {
    if (pos == m_pos) return;
    // Stored before the event goes out, as a screen reader may ask for the value in answer.
    m_pos = pos;
    QAccessibleValueChangeEvent event(this, m_pos);
    QAccessible::updateAccessibility(&event);
}

void CArrowsWidget::SetPos(int pos) {
    MoveTo(std::clamp(pos, m_lower, m_upper));
    if (!m_buddy) return;
    const QString text = QString::number(m_pos);
    // A change handler that calls SetPos with the same number finds text and position equal, so
    // the calls end there.
    if (m_buddy->text() != text) m_buddy->setText(text);
}

// An overshoot is not carried over: in 1 to 10, Step(5) from 8 reaches 13 and lands on 1.
void CArrowsWidget::Step(int delta) {
    // Widened: a limit may be an int limit.
    const long long next = static_cast<long long>(m_pos) + delta;
    if (next > m_upper) {
        SetPos(m_lower);
    } else if (next < m_lower) {
        SetPos(m_upper);
    } else {
        SetPos(static_cast<int>(next));
    }
}

QSize CArrowsWidget::sizeHint() const { return {16, 24}; }

CArrowsWidget::Part CArrowsWidget::PartAt(QPoint pos) const {
    if (!rect().contains(pos)) return Part::None;
    // At height 25 rows 0 to 11 are up and 12 to 24 down, the same split PartRect draws.
    return pos.y() < height() / 2 ? Part::Up : Part::Down;
}

QRect CArrowsWidget::PartRect(Part part) const {
    const int half = height() / 2;
    return part == Part::Up ? QRect(0, 0, width(), half) : QRect(0, half, width(), height() - half);
}

void CArrowsWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (Part part : {Part::Up, Part::Down}) {
        QStyleOptionButton panel;
        panel.initFrom(this);
        panel.rect = PartRect(part);
        panel.state |= m_pressed == part ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &panel, &painter, this);
        QStyleOption arrow = panel;
        arrow.rect = panel.rect.adjusted(2, 1, -2, -1);
        style()->drawPrimitive(part == Part::Up ? QStyle::PE_IndicatorArrowUp
                                                : QStyle::PE_IndicatorArrowDown,
                               &arrow, &painter, this);
    }
}

void CArrowsWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    m_pressed = PartAt(event->position().toPoint());
    update();
    if (m_pressed != Part::None) Step(m_pressed == Part::Up ? 1 : -1);
}

void CArrowsWidget::mouseReleaseEvent(QMouseEvent* event) {
    m_pressed = Part::None;
    update();
    QWidget::mouseReleaseEvent(event);
}

bool CArrowsWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_buddy && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            Step(key->key() == Qt::Key_Up ? 1 : -1);
            // Swallowed, so the edit never acts on the key; a held key repeats the step.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
