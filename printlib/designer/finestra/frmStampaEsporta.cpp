// The preview window's exports: the DXF drawing of the document and the bitmap of the page
// on show, both done by the class, which proposes the document's name with the export's
// extension and never writes over the open file; an error it raises is shown here.
#include "frmStampa.h"

#include "clsModStampa.h"

#include "platform/Prompts.h"

namespace {

void Esegui(clsModStampa *cls, void (clsModStampa::*esportazione)(), const QString &titolo)
{
    // A closed document leaves nothing to export (its commands are disabled then too).
    if (!cls || cls->PagineTotAnteprima() < 1)
        return;
    try {
        (cls->*esportazione)();
    } catch (const ErroreQuadrel &e) {
        MsgBox(QStringLiteral("Errore N. %1- %2").arg(e.numero()).arg(e.descrizione()), Pulsanti::Ok, Icona::Critico,
               titolo);
    }
}

} // namespace

void frmStampa::EsportaDXF()
{
    Esegui(m_cls, &clsModStampa::CreaDXF, QStringLiteral("Crea DXF"));
}

void frmStampa::EsportaBMP()
{
    Esegui(m_cls, &clsModStampa::CreaBMP, QStringLiteral("Crea BMP"));
}
