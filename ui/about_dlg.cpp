/*
 * A template-built dialog whose one exchanged field carries the version text to its control.
 */
#include "about_dlg.h"

#include "forms.h"
#include "program_icon.h"
#include "release_version.h"
#include "resource.h"

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(kAboutDialogTemplate, parent) {
    setWindowIcon(LoadProgramIcon());
}

void CAboutDlg::DoDataExchange(CDataExchange& dx) { DDX_Text(dx, IDC_ABOUT_VERSION, m_strVersion); }

bool CAboutDlg::OnInitDialog() {
    m_strVersion = tr("Tavorin Version %1").arg(QStringLiteral(TAVORIN_RELEASE_VERSION)).toStdString();
    // The base call runs the exchange that shows m_strVersion, so it comes last.
    return CDialog::OnInitDialog();
}
