#include "about_dlg.h"

#include "forms.h"
#include "program_icon.h"

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(kAboutDialogTemplate, parent) {
    setWindowIcon(LoadProgramIcon());
}
