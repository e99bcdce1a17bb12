#include <QApplication>

#include "program_icon.h"
#include "tavorin_app.h"

namespace {
CTavorinApp theApp;
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The identity comes before the first QSettings, which files by it.
    QApplication::setOrganizationName(QStringLiteral("Quelbrook"));
    QApplication::setApplicationName(QStringLiteral("Tavorin"));
    QApplication::setApplicationVersion(QStringLiteral("1.3"));
    QApplication::setWindowIcon(LoadProgramIcon());
    theApp.InitInstance();
    return 0;
}
