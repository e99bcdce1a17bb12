#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

namespace {

// The source language: "en", "en-GB", and the C locale's "C".
bool IsEnglish(const QString& language) {
    return language == QLatin1String("C") || language == QLatin1String("en") ||
           language.startsWith(QLatin1String("en-")) || language.startsWith(QLatin1String("en_"));
}

}  // namespace

QString InstallTranslations(const QStringList& uiLanguages, const QStringList& folders) {
    for (const QString& language : uiLanguages) {
        if (IsEnglish(language)) return {};
        // "pt-BR" is the file's "pt_BR"; QTranslator falls back from it to "pt".
        const QString name = QString(language).replace(u'-', u'_');
        auto* program = new QTranslator(QCoreApplication::instance());
        const auto found = std::find_if(folders.begin(), folders.end(), [&](const QString& folder) {
            return program->load(QStringLiteral("tavorin_") + name, folder);
        });
        if (found == folders.end()) {
            delete program;
            continue;
        }
        QCoreApplication::installTranslator(program);
        // Qt's own texts travel with the program where the system has no
        // shared copy of them, as on Windows.
        auto* qt = new QTranslator(QCoreApplication::instance());
        const QString qtName = QStringLiteral("qtbase_") + name;
        if (qt->load(qtName, *found) || qt->load(qtName, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
        } else {
            delete qt;
        }
        return program->language();
    }
    return {};
}

QString InstallTranslations() {
    const QStringList languages = QLocale::system().uiLanguages();
    // Decided before anything is searched: English costs a start nothing.
    if (languages.isEmpty() || IsEnglish(languages.front())) return {};
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/../translations");
    return InstallTranslations(languages, {QDir::cleanPath(beside), QStringLiteral(TAVORIN_TRANSLATIONS_DIR)});
}
