/*
 * Ties a WindowSession to the place where a held window name can be seen: a named mutex on
 * Windows, a private D-Bus daemon elsewhere. Callers check Problem first, then start the program
 * with Environment and ask NameHeld about its id.
 */
#include "window_session.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#else
#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include "private_bus.h"
#endif

#ifdef Q_OS_WIN
WindowSession::WindowSession() = default;
WindowSession::~WindowSession() = default;

QString WindowSession::Problem() const { return {}; }

// The program carries the windows platform alone, not the offscreen one the
// tests draw on: asked for that, it would wait on a box saying it has none.
QProcessEnvironment WindowSession::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

bool WindowSession::NameHeld(const QString& appId) const {
    const std::wstring name = L"Local\\" + appId.toStdWString();
    // OpenMutexW opens only a mutex that already exists, so the probe never takes the name itself.
    // A null handle, whatever the reason, reads as not held.
    HANDLE lock = OpenMutexW(SYNCHRONIZE, FALSE, name.c_str());
    if (lock == nullptr) return false;
    CloseHandle(lock);
    return true;
}
#else
WindowSession::WindowSession() : m_bus(std::make_unique<PrivateBus>()) {}
WindowSession::~WindowSession() = default;

QString WindowSession::Problem() const {
    return m_bus->Address().isEmpty() ? QStringLiteral("dbus-daemon did not start") : QString();
}

QProcessEnvironment WindowSession::Environment() const { return m_bus->Environment(); }

bool WindowSession::NameHeld(const QString& appId) const {
    const QString probe = QStringLiteral("name-probe");
    const bool held = QDBusConnection::connectToBus(m_bus->Address(), probe).interface()->isServiceRegistered(appId).value();
    // Qt keeps a named connection open until it is disconnected by name.
    QDBusConnection::disconnectFromBus(probe);
    return held;
}
#endif
