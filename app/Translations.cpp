#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace belvarin {

void InstallTranslations(QCoreApplication& application)
{
    // uiLanguages() follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order. The first
    // language with a catalogue wins; English is the source language, so a user who puts it before
    // any other gets the English texts.
    QLocale locale = QLocale::c();
    for (const QString& language : QLocale().uiLanguages()) {
        if (language.startsWith(QStringLiteral("en")))
            return;
        if (QTranslator probe; probe.load(QLocale(language), QStringLiteral("belvarin"), QStringLiteral("_"),
                                          QStringLiteral(":/i18n"))) {
            locale = QLocale(language);
            break;
        }
    }
    if (locale == QLocale::c())
        return;
    auto* own = new QTranslator(&application);
    if (own->load(locale, QStringLiteral("belvarin"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(own);
    else
        delete own;
    auto* qt = new QTranslator(&application);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

} // namespace belvarin
