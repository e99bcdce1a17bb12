/*
 * Polls for the active modal dialog from a timer, which still fires in the dialog's own event loop
 * while the code that opened it is blocked. Titles given to OnBox or Leave are looked up first.
 * Any other dialog has its label texts recorded, is counted as expected or listed as unexpected,
 * and is then rejected.
 */
#include "modal_watchdog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

#include <utility>

ModalWatchdog::ModalWatchdog() {
    m_timer.setInterval(20);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Check(); });
    m_timer.start();
}

ModalWatchdog::~ModalWatchdog() = default;

void ModalWatchdog::OnBox(const QString& title, std::function<void(QDialog&)> act) {
    m_handlers[title] = {std::move(act), true, 0};
}

void ModalWatchdog::Leave(const QString& title) { m_handlers[title] = {nullptr, false, 0}; }

int ModalWatchdog::Seen(const QString& title) const {
    const auto it = m_handlers.find(title);
    return it == m_handlers.end() ? 0 : it->second.seen;
}

void ModalWatchdog::Check() {
    if (m_acting) return;
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box) return;
    if (const auto it = m_handlers.find(box->windowTitle()); it != m_handlers.end()) {
        // The QPointer turns null when its dialog is destroyed, so a later dialog at the same
        // address is still handled and counted.
        if (box == m_handled) return;
        m_handled = box;
        Handler& handler = it->second;
        ++handler.seen;
        if (handler.act) {
            m_acting = true;
            handler.act(*box);
            m_acting = false;
        }
        // If the handler deleted the dialog, m_handled is null and the comparison fails before box
        // is dereferenced.
        if (handler.close && box == m_handled && box->isVisible()) box->reject();
        return;
    }
    QStringList texts;
    for (const auto* label : box->findChildren<QLabel*>()) texts << label->text();
    m_lastText = texts.join(QLatin1Char('\n'));
    if (!m_expected.isEmpty() && box->windowTitle() == m_expected) {
        ++m_expectedSeen;
    } else {
        m_unexpected << box->windowTitle();
    }
    box->reject();
}
