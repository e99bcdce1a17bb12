#include "about_dlg.h"

#include <QString>
#include <QStringList>

#include "forms.h"
#include "program_icon.h"
#include "release_version.h"
#include "resource.h"

namespace {

// A name or licence kept whole on its line: the lines break between the
// credits, not inside "GPL-2.0-or-later" nor before it.
QString Unbroken(const char* text) {
    return QString::fromUtf8(text).replace(u' ', u'\u00A0').replace(u'-', u'\u2011');
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(kAboutDialogTemplate, parent) {
    setWindowIcon(LoadProgramIcon());
}

void CAboutDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, IDC_ABOUT_VERSION, m_strVersion);
    DDX_Text(dx, IDC_ABOUT_CREDITS, m_strCredits);
}

bool CAboutDlg::OnInitDialog() {
    m_strVersion = tr("Tavorin Version %1").arg(QStringLiteral(TAVORIN_RELEASE_VERSION)).toStdString();
    // One sentence of every library, its maker where credited and its
    // licence; the makers' names hold commas, so the libraries part by
    // semicolons.
    QStringList credits;
    for (const AboutCredit& credit : AboutCredits()) {
        const QString name = Unbroken(credit.name);
        const QString licence = Unbroken(credit.licence);
        credits.append(credit.maker ? tr("%1 by %2 (%3)").arg(name, tr(credit.maker), licence)
                                    : QStringLiteral("%1\u00A0(%2)").arg(name, licence));
    }
    m_strCredits = tr("Uses %1.").arg(credits.join(tr("; "))).toStdString();
    return CDialog::OnInitDialog();
}
