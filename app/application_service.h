#pragma once

// One window per user, the desktop's way: the freedesktop
// org.freedesktop.Application interface on the session bus, under the
// application id. The bus name is the lock: the process that owns it keeps
// the window, and any other start hands what it asks for to that window.

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

class QWidget;

// The object path desktops call under `appId`, derived from it:
// "com.quelbrook.Tavorin" is served at "/com/quelbrook/Tavorin".
QString ApplicationObjectPath(const QString& appId);

// Asks the window that owns `appId` on `bus` to detect the tempo of `file`
// (the bytes of its path; empty: none) and to come forward. True when it
// took the request; false when there is no bus, nobody owns the name, or
// the owner did not answer. Never has the bus start a program.
bool HandOverToRunningWindow(const QDBusConnection& bus, const QString& appId, const QByteArray& file);

// Serves the interface for `window`. `openFile` is given the bytes of a
// local file's path; the window comes forward on every call.
class CApplicationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    using OpenFile = std::function<void(const QByteArray& path)>;

    CApplicationService(QWidget& window, OpenFile openFile);
    ~CApplicationService() override;

    enum class Registration {
        Registered,  // this process owns the name and serves the interface
        Taken,       // another process owns the name
        Unavailable, // no bus, or the bus refused the name
    };
    Registration Register(QDBusConnection bus, const QString& appId);

public Q_SLOTS:
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& actionName, const QVariantList& parameter, const QVariantMap& platformData);

private:
    void Raise(const QVariantMap& platformData);

    QWidget& m_window;
    OpenFile m_openFile;
    // The bus and name served, once registered.
    std::optional<QDBusConnection> m_bus;
    QString m_appId;
};
