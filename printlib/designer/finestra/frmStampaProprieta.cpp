// The properties verb of the designer and the object panel's "Modifica": the style dialogs
// of the selected objects.

#include "frmStampa.h"

#include "ProprietaSelezionati.h"
#include "clsModStampa.h"

#include <QAction>
#include <QToolBar>

void frmStampa::ProprietaOggettiSelezionati()
{
    if (!m_cls || m_nPagCorr <= 0)
        return;
    ApriProprietaSelezionati(*m_cls, m_nPagCorr, this);
    m_cls->AnnullaStatoComandi(); // the verb ends as the others do: nothing selected
    VisualizzaPagina();
}

void frmStampa::CollegaProprieta()
{
    for (QAction *a :
         {Azione(QStringLiteral("Edita_9")), Toolbar1[3]->findChild<QAction *>(QStringLiteral("Proprietà Oggetto"))})
        if (a) {
            m_nonDisponibili.remove(a);
            a->setEnabled(true);
        }
    setProprietaOggetto([this](QString &tipo, QString &specifica) { ApriProprietaUnOggetto(tipo, specifica); });
}
