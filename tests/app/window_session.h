#pragma once

// Where one window per user is decided, for a test that starts the program:
// on Linux a session bus of the test's own, so that no window of the
// user's, nor of another test, answers; on Windows the user's session
// itself, where the window's lock is a named mutex.

#include <QProcessEnvironment>
#include <QString>

#include <memory>

class PrivateBus;

class WindowSession {
public:
    WindowSession();
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // Why the session could not be made; empty when it was.
    QString Problem() const;
    // The test's environment in this session; on Linux with no display.
    QProcessEnvironment Environment() const;
    // Whether a window holds the name of `appId` in it.
    bool NameHeld(const QString& appId) const;

private:
#ifndef Q_OS_WIN
    std::unique_ptr<PrivateBus> m_bus;
#endif
};
