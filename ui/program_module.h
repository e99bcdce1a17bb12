#pragma once

// A module of the program's own, which the window loads only when it first
// needs what the module holds: its libraries and threads stay out of every
// start that does not.

#include <QStringList>
#include <QtGlobal>

#include <string>

class QLibrary;

// The module's one exported maker, or why there is none.
struct SModuleMaker {
    QFunctionPointer pMaker = nullptr;
    std::string strFailure;
    QLibrary* pModule = nullptr;  // kept for the rest of the run, never unloaded
};

// Loads `fileName` from the first of `folders` that holds one that loads,
// and finds `symbol` in it. Kept by the caller for the run and never
// unloaded: what its maker makes runs its code until it goes.
SModuleMaker LoadModuleMaker(const QStringList& folders, const QString& fileName, const char* symbol);

// The folders beside the program's: `buildDir` and `installDir` are relative
// to it, so that an installation may move.
QStringList ModuleFolders(const char* buildDir, const char* installDir);
