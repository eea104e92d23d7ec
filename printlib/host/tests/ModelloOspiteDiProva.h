#pragma once
// A new empty A4 template on the host's model types, open in the designer window.

#include "FinestraStampaDiProva.h"
#include "TipiModelloOspite.h"

// Call it under ASSERT_NO_FATAL_FAILURE; at 1366 x 768 unless `grandezzaSchermo` is false.
inline void ApriModelloOspite(clsModStampa &cls, std::unique_ptr<frmStampa> &win, bool grandezzaSchermo)
{
    cls.Anteprima(true);
    RegistraTipiModelloOspite(cls);
    cls.TipoDocumento(QStringLiteral("Modello"));
    cls.PaperSize(Dimensioni_Foglio::a4);
    cls.EndDoc();
    win = CreaFinestraStampa(cls);
    MostraFinestraStampa(*win, grandezzaSchermo);
}
