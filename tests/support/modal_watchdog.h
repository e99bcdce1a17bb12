#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <map>

class QDialog;

// Closes any modal box that opens while it runs, so that a test fails
// instead of hanging. Boxes the test expects are closed without complaint
// and counted; boxes it wants to act on are handed to it first.
class ModalWatchdog {
public:
    ModalWatchdog();
    ~ModalWatchdog();

    void Expect(const QString& title) { m_expected = title; }
    int ExpectedSeen() const { return m_expectedSeen; }
    const QStringList& Unexpected() const { return m_unexpected; }
    // The text of the last box closed, labels joined by newlines.
    const QString& LastText() const { return m_lastText; }

    // Each box titled `title` is handed to `act` once, then closed if `act`
    // left it open. The event loop runs inside `act` without the watchdog.
    void OnBox(const QString& title, std::function<void(QDialog&)> act);
    // Boxes titled `title` are left open, untouched.
    void Leave(const QString& title);
    // How many boxes titled `title` were handed over or left.
    int Seen(const QString& title) const;

private:
    struct Handler {
        std::function<void(QDialog&)> act;
        bool close = true;
        int seen = 0;
    };

    void Check();

    QTimer m_timer;
    QString m_expected;
    int m_expectedSeen = 0;
    QStringList m_unexpected;
    QString m_lastText;
    std::map<QString, Handler> m_handlers;
    QPointer<QDialog> m_handled;  // the last box handed over or left
    bool m_acting = false;
};
