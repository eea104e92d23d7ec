#include "ApriIndirizzo.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

#include "Programma.h"
#include "platform/Prompts.h"

namespace {

bool apriConDesktop(const QString &indirizzo)
{
    // A scheme of two letters or more; a single letter before ":" would be a drive, not a scheme.
    static const QRegularExpression schema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    const QUrl url = schema.match(indirizzo).hasMatch() ? QUrl(indirizzo) : QUrl::fromLocalFile(indirizzo);
    return !indirizzo.isEmpty() && url.isValid() && QDesktopServices::openUrl(url);
}

ApritoreIndirizzi &apritore()
{
    static ApritoreIndirizzi a = apriConDesktop;
    return a;
}

} // namespace

void ApriIndirizzoEsterno(const QString &indirizzo)
{
    if (!apritore()(indirizzo))
        MsgBox(QStringLiteral("Errore non individuabile nell'apertura del File"), Pulsanti::Ok, Icona::Nessuna,
               TitoloProgramma);
}

void ImpostaApritoreIndirizzi(ApritoreIndirizzi a)
{
    apritore() = a ? std::move(a) : ApritoreIndirizzi(apriConDesktop);
}
