#include "modal_watchdog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

ModalWatchdog::ModalWatchdog() {
    m_timer.setInterval(20);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Check(); });
    m_timer.start();
}

ModalWatchdog::~ModalWatchdog() = default;

void ModalWatchdog::Check() {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box) return;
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
