#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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
        for (const QString& folder : folders) {
            if (program->load(QStringLiteral("tavorin_") + name, folder)) break;
        }
        if (program->isEmpty()) {
            delete program;
            continue;
        }
        QCoreApplication::installTranslator(program);
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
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
