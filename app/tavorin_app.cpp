#include "tavorin_app.h"

#include "settings_store.h"
#include "tavorin_dlg.h"

bool CTavorinApp::InitInstance() {
    EnsureSettingsKey();
    CTavorinDlg dlg;
    m_pMainWnd = &dlg;
    if (!m_strAudioFile.isEmpty()) dlg.OpenAudioFileOnShow(m_strAudioFile);
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return false;
}
