// Fillable forms: the text boxes of a document, the data field each is bound to, and the
// values written into them.
#include "ModuliCompilabili.h"

#include "EstraiValore.h"
#include "clsModStampaImpl.h"

QString NomeLegameCasella(const QString &specifica)
{
    return clsEstrai_Valore(QStringLiteral("|Tabella="), specifica) + QLatin1Char('!')
        + clsEstrai_Valore(QStringLiteral("|Campo="), specifica);
}

void clsModStampa::ModificaValoriModuli(const QString &NomeObj, const QString &nomeTabCampo, const QString &NewValore)
{
    if (NomeObj != TipoCasellaTesto)
        return;
    if (!ValoreAmmesso(NewValore))
        throw ErroreQuadrel(380,
                            QStringLiteral("Valore non ammesso per il campo %1: il carattere \"|\" e gli a capo "
                                           "non possono far parte di un valore.")
                                .arg(nomeTabCampo));
    if (!d->pagine)
        return;
    const QString chiave = QStringLiteral("|Valore=");
    for (const std::shared_ptr<ClsPagina> &pagina : std::as_const(*d->pagine)) {
        if (!pagina)
            continue;
        for (ClsComandi &c : pagina->Comandi) {
            if (c.NomeComando.trimmed() != TipoCasellaTesto || NomeLegameCasella(c.StringaComando) != nomeTabCampo)
                continue;
            // Only the value itself is rewritten: the same text elsewhere in the string stays.
            if (NewValore != clsEstrai_Valore(chiave, c.StringaComando))
                ScriviValoreChiave(c.StringaComando, chiave, NewValore);
        }
    }
}
