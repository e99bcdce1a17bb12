#pragma once

// One window per user on Windows, where there is no session bus: a named
// mutex of the user's session is the lock, as the bus name is on Linux, and
// a local server (a named pipe) under the application id takes what a
// second start asks for.

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>

class QLocalSocket;
class QWidget;

// Asks the window serving `appId` to detect the tempo of `file` (the bytes
// of its path; empty: none) and to come forward. True when it took the
// request; false when nobody serves the name or the window did not answer.
bool HandOverToRunningWindow(const QString& appId, const QByteArray& file);

// Serves `window`. `openFile` is given the bytes of a local file's path;
// the window comes forward on every request.
class CLocalWindowService : public QObject {
    Q_OBJECT

public:
    using OpenFile = std::function<void(const QByteArray& path)>;

    CLocalWindowService(QWidget& window, OpenFile openFile);
    ~CLocalWindowService() override;

    enum class Registration {
        Registered,   // this process holds the lock and serves the window
        Taken,        // another process holds the lock
        Unavailable,  // the lock or the server could not be made
    };
    Registration Register(const QString& appId);

private:
    void Serve(QLocalSocket* client);
    void Raise();

    QWidget& m_window;
    OpenFile m_openFile;
    QLocalServer m_server;
    // The named mutex, a HANDLE, held while this process serves.
    void* m_hLock = nullptr;
};
