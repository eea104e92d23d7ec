// The object list of a page for the preview's panel: the commands a user can pick, with
// their place in the page, page breaks and copyright notes left out.
#include "ListaOggettiPagina.h"

#include "ClsPagina.h"
#include "FinestraAnteprima.h"
#include "clsModStampaImpl.h"

#include <QStringMatcher>

QList<RigaListaOggetti> ElencoOggettiPagina(const ClsPagina &pagina)
{
    static const QStringMatcher copyright(QStringLiteral("Copyright"));
    QList<RigaListaOggetti> righe;
    righe.reserve(pagina.Comandi.size());
    for (qsizetype i = 0; i < pagina.Comandi.size(); ++i) {
        const ClsComandi &c = pagina.Comandi.at(i);
        if (c.NomeComando == QLatin1String("New Page") || copyright.indexIn(c.StringaComando) >= 0)
            continue;
        righe.append({i, c.NomeComando.trimmed(), c.StringaComando.trimmed(), c.StatoComando.trimmed()});
    }
    return righe;
}

void clsModStampa::RiempiListaDB()
{
    if (!d->finestra)
        return;
    QList<RigaListaOggetti> righe;
    // The page on show in the window, also while another page is being drawn or printed.
    const qint32 n = d->finestra->nPagCorr();
    // A page number the document does not have (yet) lists nothing rather than failing
    // inside a window event. A hidden list stays empty until it is shown.
    if (d->finestra->ListaOggettiMostrata() && n > 0 && d->pagine && n <= d->pagine->size())
        righe = ElencoOggettiPagina(d->Pagina(n));
    d->finestra->RiempiListaOggetti(righe);
}
