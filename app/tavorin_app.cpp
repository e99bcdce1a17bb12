#include "tavorin_app.h"

#include <QTimer>

#include "settings_store.h"
#include "tavorin_dlg.h"

bool CTavorinApp::InitInstance() {
    // A first start writes its settings once the window shows, as until
    // then every value reads as that write leaves it; any other start
    // settles them before the window reads them.
    const bool firstStart = !UserSettingsExist();
    if (!firstStart) EnsureSettingsKey();

    CTavorinDlg dlg;
    m_pMainWnd = &dlg;
    if (!m_strAudioFile.isEmpty()) dlg.OpenAudioFileOnShow(m_strAudioFile);
    // Posted before the window's modal loop begins, so it runs once the
    // window is shown and before anything the window posts as it shows.
    if (firstStart) QTimer::singleShot(0, &dlg, [] { EnsureSettingsKey(); });
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return false;
}
