/*
 * Looks for a shared library in a list of folders, resolves one symbol in it, and hands any
 * failure back as text.
 */
#include "program_module.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QString>

SModuleMaker LoadModuleMaker(const QStringList& folders, const QString& fileName, const char* symbol) {
    SModuleMaker found;
    auto* module = found.pModule = new QLibrary;
    for (const QString& folder : folders) {
        module->setFileName(folder + u'/' + fileName);
        if (module->load()) break;
    }
    if (module->isLoaded()) found.pMaker = module->resolve(symbol);
    // Covers both a library no folder could load and a missing symbol; after several failed
    // folders the text is the last one's.
    if (!found.pMaker) found.strFailure = module->errorString().toStdString();
    return found;
}

QStringList ModuleFolders(const char* buildDir, const char* installDir) {
    const QString program = QCoreApplication::applicationDirPath();
    return {program + u'/' + QString::fromUtf8(buildDir), program + u'/' + QString::fromUtf8(installDir)};
}
