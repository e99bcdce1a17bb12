#include "local_window_service.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>

#include <windows.h>

#include <string>

#include "path_bytes.h"
#include "window_placement.h"

namespace {

// Long enough for a window busy with a box of its own; the service answers
// before it acts, so only a hung window takes this long.
constexpr int kAnswerMs = 10000;
// Both ends read and write the request in one format whatever Qt's default.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;
constexpr char kTaken = '1';

// A named pipe is seen by the whole machine, the mutex (under "Local\")
// by the user's session alone: the session's number keeps another user's
// window from answering.
QString ServerName(const QString& appId) {
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    return appId + QStringLiteral(".session-") + QString::number(session);
}

}  // namespace

bool HandOverToRunningWindow(const QString& appId, const QByteArray& file) {
    QLocalSocket socket;
    socket.connectToServer(ServerName(appId));
    if (!socket.waitForConnected(kAnswerMs)) return false;
    // This start is the user's own and may bring a window forward, which
    // Windows refuses the running window unless this process lets it.
    AllowSetForegroundWindow(ASFW_ANY);
    // The running window has a working folder of its own.
    const QByteArray absolute =
        file.isEmpty() ? file : PathBytes(QFileInfo(PathText(file)).absoluteFilePath());
    QDataStream out(&socket);
    out.setVersion(kStreamVersion);
    out << absolute;
    // Answered without an event loop, which would run what the window posted
    // as it showed before this process knows whether the window stays.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(kAnswerMs)) return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == kTaken;
}

CLocalWindowService::CLocalWindowService(QWidget& window, OpenFile openFile)
    : m_window(window), m_openFile(std::move(openFile)) {
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* client = m_server.nextPendingConnection()) Serve(client);
    });
}

// Given up with the window, so that a start while the process ends opens a
// window of its own rather than asking one that is gone.
CLocalWindowService::~CLocalWindowService() {
    m_server.close();
    if (m_hLock != nullptr) CloseHandle(m_hLock);
}

CLocalWindowService::Registration CLocalWindowService::Register(const QString& appId) {
    const std::wstring lockName = L"Local\\" + appId.toStdWString();
    HANDLE lock = CreateMutexW(nullptr, FALSE, lockName.c_str());
    if (lock == nullptr) return Registration::Unavailable;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(lock);
        return Registration::Taken;
    }
    m_hLock = lock;
    // Only this user may connect.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server.listen(ServerName(appId))) return Registration::Registered;
    CloseHandle(m_hLock);
    m_hLock = nullptr;
    return Registration::Unavailable;
}

// Each request is answered at once and acted on from the event loop:
// opening a file can show a box whose own loop would hold the answer back,
// and the caller waits for it.
void CLocalWindowService::Serve(QLocalSocket* client) {
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    connect(client, &QLocalSocket::readyRead, this, [this, client] {
        QDataStream in(client);
        in.setVersion(kStreamVersion);
        in.startTransaction();
        QByteArray file;
        in >> file;
        // The rest is yet to come.
        if (!in.commitTransaction()) return;
        client->putChar(kTaken);
        client->flush();
        client->disconnectFromServer();
        QTimer::singleShot(0, this, [this, file] {
            Raise();
            if (!file.isEmpty()) m_openFile(file);
        });
    });
}

void CLocalWindowService::Raise() { BringForward(m_window); }
