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
    // Names the desktop entry, so that Wayland shows its icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVORIN_APP_ID));
    theApp.InitInstance();
    return 0;
}
