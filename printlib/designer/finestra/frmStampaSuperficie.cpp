// The preview window's opener of the surface defaults: the surface dialog from the settings
// menu.
#include "frmStampa.h"

#include "TipoSuperficie.h"
#include "clsModStampa.h"

void frmStampa::mnuTipoSup_Click()
{
    if (m_cls)
        ApriDialogoSuperficie(*m_cls, ModoDialogo::DiPredefiniti(),
                              QString::fromUtf8(TipoSuperficie::TitoloPredefiniti), {}, this);
}
