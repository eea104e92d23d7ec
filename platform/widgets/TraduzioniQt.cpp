// Qt's own texts (standard dialogs, buttons, system error descriptions) in Italian,
// from the distribution's translation folder when it is installed, and the Italian locale.
#include "TraduzioniQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator *CaricaTraduzioniQt()
{
    // The program speaks Italian whatever the system's language.
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    QLocale::setDefault(italiano);
    auto *traduzione = new QTranslator(QCoreApplication::instance());
    if (traduzione->load(italiano, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(traduzione))
        return traduzione;
    delete traduzione;
    return nullptr;
}
