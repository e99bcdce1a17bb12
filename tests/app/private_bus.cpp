/*
 * Runs a dbus-daemon for as long as a PrivateBus lives and builds the environments that programs
 * under test start with. The constructor reads the bus address from the daemon's output, and
 * Environment hands that address on. Both kinds of environment start from WithoutDisplay, which
 * strips the user's own display and bus.
 */
#include "private_bus.h"

namespace {

QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"}) environment.remove(name);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

}  // namespace

PrivateBus::PrivateBus() {
    // Without forking, the daemon stays the process that QProcess holds, so the destructor can end
    // it.
    m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                   QStringLiteral("--nopidfile"), QStringLiteral("--print-address")});
    if (!m_daemon.waitForStarted(30000)) return;
    // Output may arrive in pieces, so this waits for a whole line, giving up when 30 seconds bring
    // nothing new or the daemon ends.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(30000)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
}

PrivateBus::~PrivateBus() {
    // Asked to end, the daemon removes its socket; killed, it would leave it.
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(10000)) {
        m_daemon.kill();
        m_daemon.waitForFinished(30000);
    }
}

QProcessEnvironment PrivateBus::Environment() const {
    QProcessEnvironment environment = WithoutDisplay();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    return environment;
}

QProcessEnvironment EnvironmentWithoutBus(const QTemporaryDir& runtimeDir) {
    QProcessEnvironment environment = WithoutDisplay();
    // Where libdbus looks for a session bus when no address is given.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    return environment;
}
