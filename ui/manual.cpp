#include "manual.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

// The folders are relative to the program's, so that an installation may
// move (see ui/CMakeLists.txt).
QString FindManual(const QString& programFolder) {
    for (const char* folder : {TAVORIN_MANUAL_BUILD_DIR, TAVORIN_MANUAL_INSTALL_DIR}) {
        const QString path = QDir::cleanPath(programFolder + u'/' + QLatin1String(folder) +
                                             QStringLiteral("/" TAVORIN_MANUAL_FILE));
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}
