// The preview window's openers of the style dialogs.
#include "frmStampa.h"

#include "TipoModulo_CasellaTesto.h"
#include "TipoTesto.h"
#include "clsModStampa.h"

// Opens the general text dialog on the window's class object, with this window as its parent.
void frmStampa::mnuTipoTesto_Click()
{
    // With no class object in hand, the command does nothing.
    if (m_cls)
        ApriDialogoTesto(*m_cls, QStringLiteral("Caratteristiche Generali Testo"), {}, this);
}

// Works the same way for the general text-box dialog.
void frmStampa::mnuTipoCaselleTesto_Click()
{
    if (m_cls)
        ApriDialogoCasellaTesto(*m_cls, QStringLiteral("Caratteristiche Generali Caselle di Testo"), {}, this);
}
