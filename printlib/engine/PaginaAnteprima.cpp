/*
 * Draws a stored page by passing a copy of each of its commands to InstradaComando, with the page
 * marked as being drawn and a wait cursor up; an ErroreQuadrel ends the loop with a message box.
 */
#include "PaginaAnteprima.h"

#include "DispatchComandi.h"
#include "clsModStampaImpl.h"

#include "platform/CursoreAttesa.h"
#include "platform/Prompts.h"

PaginaInDisegno::PaginaInDisegno(clsModStampa::Impl &d, qint32 p) : m_d(d), m_prima(d.paginaInDisegno)
{
    m_d.paginaInDisegno = p;
}

PaginaInDisegno::~PaginaInDisegno()
{
    m_d.paginaInDisegno = m_prima;
}

void VisualizzaPaginaAnteprima(clsModStampa &cls, qint32 n)
{
    clsModStampa::Impl &d = cls.dati();
    CursoreAttesa attesa;
    try {
        const ClsPagina &pagina = d.Pagina(n);
        // Destroyed at the end of the try block, also when a renderer throws, so paginaInDisegno
        // is back before the catch runs.
        PaginaInDisegno inDisegno(d, n);
        // Copies: renderers may rewrite what they are given, the page must not change.
        const QList<ClsComandi> comandi = pagina.Comandi;
        for (const ClsComandi &c : comandi) {
            QString tipo = c.NomeComando;
            QString specifica = c.StringaComando;
            InstradaComando(cls, tipo, specifica, true);
        }
    } catch (const ErroreQuadrel &e) {
        MsgBox(QStringLiteral("%1- %2").arg(e.numero()).arg(e.descrizione()), Pulsanti::Ok, Icona::Critico,
               QStringLiteral("clsModStampa.VisualizzaPaginaAnteprima"));
    }
}

double ScalaPercentuale(double v, qint32 a)
{
    const double r = v + v * (a - 100) / 100.0;
    // Example: v 10, a 50 gives 5; v 1, a 50 gives 0.5, so 1 comes back.
    return r >= 1.0 ? r : v;
}
