// The preview window's openers of the style dialogs: the defaults of lines, texts, dimension
// lines and text boxes from the settings menu.
#include "frmStampa.h"

#include "TipoModulo_CasellaTesto.h"
#include "TipoLinea.h"
#include "TipoQuota.h"
#include "TipoTesto.h"
#include "clsModStampa.h"

void frmStampa::mnuTipoTesto_Click()
{
    if (m_cls)
        ApriDialogoTesto(*m_cls, ModoDialogo::DiPredefiniti(), QStringLiteral("Caratteristiche Generali Testo"), {},
                         this);
}

void frmStampa::mnuTipoCaselleTesto_Click()
{
    if (m_cls)
        ApriDialogoCasellaTesto(*m_cls, ModoDialogo::DiPredefiniti(),
                                QStringLiteral("Caratteristiche Generali Caselle di Testo"), {}, this);
}

// ---- line and dimension-line dialogs ----
void frmStampa::mnuTipoLinee_Click()
{
    if (m_cls)
        ApriDialogoLinea(*m_cls, ModoDialogo::DiPredefiniti(),
                         QStringLiteral("Caratteristiche Generali Linee, Polilinee, Archi"), {}, this);
}

void frmStampa::mnuTipoQuote_Click()
{
    if (m_cls)
        ApriDialogoQuota(*m_cls, ModoDialogo::DiPredefiniti(), QStringLiteral("Caratteristiche Generali Quote"), {},
                         this);
}
// ---- end of line and dimension-line dialogs ----
