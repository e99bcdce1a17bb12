#include "tavorin_app.h"

#include <QTimer>

#ifdef Q_OS_WIN
#include "local_window_service.h"
#else
#include <QDBusConnection>

#include "application_service.h"
#endif
#include "settings_store.h"
#include "tavorin_dlg.h"

bool CTavorinApp::InitInstance() {
    const QString appId = QStringLiteral(TAVORIN_APP_ID);
#ifdef Q_OS_WIN
    using CService = CLocalWindowService;
    const auto handOver = [&] { return HandOverToRunningWindow(appId, m_strAudioFile); };
    const auto registerService = [&](CService& service) { return service.Register(appId); };
#else
    using CService = CApplicationService;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const auto handOver = [&] { return HandOverToRunningWindow(bus, appId, m_strAudioFile); };
    const auto registerService = [&](CService& service) { return service.Register(bus, appId); };
#endif
    // A window already open for this user takes what this start asks for,
    // and this process ends without one. With nobody to ask it runs alone.
    if (handOver()) return false;

    // A first start writes its settings once the window shows, as until
    // then every value reads as that write leaves it; any other start
    // settles them before the window reads them.
    const bool firstStart = !UserSettingsExist();
    if (!firstStart) EnsureSettingsKey();

    CTavorinDlg dlg;
    m_pMainWnd = &dlg;
    CService service(dlg, [&dlg](const QByteArray& path) { dlg.OpenAudioFile(path); });
    if (!m_strAudioFile.isEmpty()) dlg.OpenAudioFileOnShow(m_strAudioFile);
    // Posted before the window's modal loop begins, so it runs once the
    // window is shown and before anything the window posts as it shows:
    // neither taking the name nor a first start's settings delay the window.
    // Two started at once both get this far; the one that does not get the
    // name hands over to the one that did and closes, and its window, closed
    // before its file's turn, leaves the file alone.
    QTimer::singleShot(0, &dlg, [&] {
        if (registerService(service) == CService::Registration::Taken && handOver()) {
            dlg.EndDialog(0);
            return;
        }
        if (firstStart) EnsureSettingsKey();
    });
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return false;
}
