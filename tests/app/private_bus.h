#pragma once

// A session bus of the test's own, so that no window of the user's, nor of
// another test, answers for the program under test.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Empty when the daemon did not start.
    const QString& Address() const { return m_address; }
    // The test's environment with this bus as the session bus and no display.
    QProcessEnvironment Environment() const;

private:
    QProcess m_daemon;
    QString m_address;
};

// The test's environment with no session bus to be found and no display.
QProcessEnvironment EnvironmentWithoutBus(const QTemporaryDir& runtimeDir);
