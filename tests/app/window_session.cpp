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

QProcessEnvironment WindowSession::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

bool WindowSession::NameHeld(const QString& appId) const {
    const std::wstring name = L"Local\\" + appId.toStdWString();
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
    QDBusConnection::disconnectFromBus(probe);
    return held;
}
#endif
