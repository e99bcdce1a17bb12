#pragma once

// The program's texts, and Qt's own (the file chooser, the standard
// buttons), in the user's language.

#include <QString>
#include <QStringList>

// Installs the program's translation into the first of `uiLanguages` that
// has one, looked for in each of `folders` in turn, and Qt's own for that
// language beside it. English, the language the texts are written in, and
// any language after it in the list install nothing. Returns the language
// installed, empty for none.
QString InstallTranslations(const QStringList& uiLanguages, const QStringList& folders);

// As above for the user's languages and the program's folders: the one the
// build puts beside the executable's, then the installed one.
QString InstallTranslations();
