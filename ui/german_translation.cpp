/*
 * Loads Qt's own German translation from Qt's translations folder and installs it
 * application-wide; the translator belongs to the application object and is deleted again when
 * loading fails.
 */
#include "ui/german_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installGermanTranslation() {
    const QLocale german(QLocale::German, QLocale::Germany);
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(german, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
