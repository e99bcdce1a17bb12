#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>

// Closes any modal box that opens while it runs, so that a test fails
// instead of hanging. Boxes the test expects are closed without complaint
// and counted.
class ModalWatchdog {
public:
    ModalWatchdog();
    ~ModalWatchdog();

    void Expect(const QString& title) { m_expected = title; }
    int ExpectedSeen() const { return m_expectedSeen; }
    const QStringList& Unexpected() const { return m_unexpected; }
    // The text of the last box closed, labels joined by newlines.
    const QString& LastText() const { return m_lastText; }

private:
    void Check();

    QTimer m_timer;
    QString m_expected;
    int m_expectedSeen = 0;
    QStringList m_unexpected;
    QString m_lastText;
};
