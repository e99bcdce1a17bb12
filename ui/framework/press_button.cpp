/*
 * Hands an input event's timestamp to onPressed: each handler stores it, the base class emits
 * pressed from within its own handler, and the slot reads it there.
 */
#include "press_button.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <limits>

namespace {

// Timestamp 0 is what a synthesised event without a time carries.
std::optional<std::int64_t> TimestampOf(const QInputEvent& event) {
    const quint64 t = event.timestamp();
    // A larger value would turn negative in the cast.
    if (t == 0 || t > static_cast<quint64>(std::numeric_limits<std::int64_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(t);
}

}  // namespace

CPressButton::CPressButton(QWidget* parent) : QPushButton(parent) {
    connect(this, &QAbstractButton::pressed, this, [this] {
        if (onPressed) onPressed(m_inputTime);
    });
}

void CPressButton::mousePressEvent(QMouseEvent* event) {
    m_inputTime = TimestampOf(*event);
    QPushButton::mousePressEvent(event);
    // Cleared so that a later click() reports no time.
    m_inputTime.reset();
}

void CPressButton::keyPressEvent(QKeyEvent* event) {
    m_inputTime = TimestampOf(*event);
    QPushButton::keyPressEvent(event);
    m_inputTime.reset();
}
