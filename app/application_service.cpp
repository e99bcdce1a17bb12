#include "application_service.h"

#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <optional>
#include <utility>

#ifdef Q_OS_UNIX
#include <unistd.h>

#include <cerrno>
#include <vector>
#endif

#include "window_placement.h"

namespace {

const QString kInterface = QStringLiteral("org.freedesktop.Application");
const QString kActivationToken = QStringLiteral("activation-token");

// Long enough for a window busy with a box of its own; the service answers
// before it acts, so only a hung window takes this long.
constexpr int kAnswerMs = 10000;

// The working folder as the bytes the file system holds, which need not be
// UTF-8; empty when it cannot be read.
QByteArray WorkingFolder() {
#ifdef Q_OS_UNIX
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
    return QByteArray(buffer.data());
#else
    return QFile::encodeName(QDir::currentPath());
#endif
}

// The file: URI of a path given as bytes. The running window has a working
// folder of its own, so a relative path is made absolute here; every byte
// outside the unreserved characters is percent-encoded, so a name that is
// not UTF-8 arrives whole.
QString FileUri(const QByteArray& path) {
    QByteArray absolute = QDir::isAbsolutePath(QFile::decodeName(path)) ? path : WorkingFolder() + '/' + path;
    if (!absolute.startsWith('/')) absolute.prepend('/');  // a drive letter
    return QStringLiteral("file://") + QString::fromLatin1(absolute.toPercentEncoding("/"));
}

// The bytes of a local file's path named by a file: URI, undoing the
// percent-encoding byte for byte rather than through text.
std::optional<QByteArray> LocalPath(const QString& uri) {
    const QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid() || !url.isLocalFile()) return std::nullopt;
    if (!url.host().isEmpty() && url.host() != QStringLiteral("localhost")) return std::nullopt;
    const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    if (path.isEmpty()) return std::nullopt;
    return path;
}

// What this launch says to the desktop about itself: the Wayland
// activation token its launcher gave it, which lets the running window
// come forward where the compositor would refuse a window that asks alone.
QVariantMap LaunchPlatformData() {
    QVariantMap data;
    const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    if (!token.isEmpty()) data.insert(kActivationToken, token);
    return data;
}

// A call to the bus itself. Its answer is awaited without an event loop:
// one would run what the window posted as it showed, the analysis of its
// file among it, before this process knows whether the window stays.
QDBusMessage CallBus(const QDBusConnection& bus, const QString& method, const QVariantList& arguments) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), method);
    call.setArguments(arguments);
    return bus.call(call, QDBus::Block);
}

}  // namespace

QString ApplicationObjectPath(const QString& appId) {
    QString path = u'/' + appId;
    path.replace(u'.', u'/');
    path.replace(u'-', u'_');
    return path;
}

bool HandOverToRunningWindow(const QDBusConnection& bus, const QString& appId, const QByteArray& file) {
    if (!bus.isConnected()) return false;
    const QString path = ApplicationObjectPath(appId);
    QDBusMessage call = file.isEmpty()
                            ? QDBusMessage::createMethodCall(appId, path, kInterface, QStringLiteral("Activate"))
                            : QDBusMessage::createMethodCall(appId, path, kInterface, QStringLiteral("Open"));
    if (!file.isEmpty()) call << QStringList{FileUri(file)};
    call << LaunchPlatformData();
    // With nobody owning the name, the bus would start the program of the
    // service file, and that start would find nobody either: the window is
    // this process's to open.
    call.setAutoStartService(false);
    return bus.call(call, QDBus::Block, kAnswerMs).type() == QDBusMessage::ReplyMessage;
}

CApplicationService::CApplicationService(QWidget& window, OpenFile openFile)
    : m_window(window), m_openFile(std::move(openFile)) {}

CApplicationService::~CApplicationService() {
    // Given up with the window, so that a start while the process ends opens
    // a window of its own rather than asking one that is gone.
    if (!m_bus || !m_bus->isConnected()) return;
    m_bus->unregisterObject(ApplicationObjectPath(m_appId));
    CallBus(*m_bus, QStringLiteral("ReleaseName"), {m_appId});
}

CApplicationService::Registration CApplicationService::Register(QDBusConnection bus, const QString& appId) {
    if (!bus.isConnected()) return Registration::Unavailable;
    const QString path = ApplicationObjectPath(appId);
    // The object first: a call can arrive as soon as the name is owned.
    if (!bus.registerObject(path, this, QDBusConnection::ExportAllSlots)) return Registration::Unavailable;
    // Not queued for the name: a process that does not get it at once hands over.
    constexpr uint kDoNotQueue = 4;
    const QDBusMessage reply = CallBus(bus, QStringLiteral("RequestName"), {appId, kDoNotQueue});
    constexpr uint kPrimaryOwner = 1;
    constexpr uint kAlreadyOwner = 4;
    const uint answer = reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toUInt() : 0;
    if (answer == kPrimaryOwner || answer == kAlreadyOwner) {
        m_bus.emplace(bus);
        m_appId = appId;
        return Registration::Registered;
    }
    bus.unregisterObject(path);
    // A name held by another is refused with an answer; a bus that forbids
    // the name answers with an error.
    return reply.type() == QDBusMessage::ReplyMessage ? Registration::Taken : Registration::Unavailable;
}

// Each call is answered at once and acted on from the event loop: opening a
// file can show a box whose own loop would hold the answer back, and the
// caller waits for it.
void CApplicationService::Activate(const QVariantMap& platformData) {
    QTimer::singleShot(0, this, [this, platformData] { Raise(platformData); });
}

// One file at a time, as a drop takes the first of several: the first
// local file named is analysed.
void CApplicationService::Open(const QStringList& uris, const QVariantMap& platformData) {
    std::optional<QByteArray> file;
    for (const QString& uri : uris) {
        if ((file = LocalPath(uri))) break;
    }
    QTimer::singleShot(0, this, [this, file, platformData] {
        Raise(platformData);
        if (file) m_openFile(*file);
    });
}

// The desktop entry declares no actions.
void CApplicationService::ActivateAction(const QString& actionName, const QVariantList&, const QVariantMap&) {
    sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("Tavorin has no action named ") + actionName);
}

void CApplicationService::Raise(const QVariantMap& platformData) {
    // Qt's Wayland support takes the token from the environment when a
    // window asks to be activated.
    if (const QString token = platformData.value(kActivationToken).toString(); !token.isEmpty()) {
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    }
    BringForward(m_window);
}
