// Qt's own texts (standard dialogs, buttons, system error descriptions) in Italian,
// from the distribution's translation folder when it is installed.
#include "TraduzioniQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator *CaricaTraduzioniQt()
{
    auto *traduzione = new QTranslator(QCoreApplication::instance());
    // The program speaks Italian whatever the system's language.
    if (traduzione->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(traduzione))
        return traduzione;
    delete traduzione;
    return nullptr;
}
