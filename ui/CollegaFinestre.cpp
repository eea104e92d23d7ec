#include "CollegaFinestre.h"

#include "Vincolo.h"
#include "frmCoefSic.h"
#include "frmMain.h"
#include "frmStatoProg.h"

void CollegaFinestre()
{
    frmMain::registraFinestra(0, {[] { frmStatoProg::mostra(); }, [] { frmStatoProg::scarica(); }});
    frmMain::registraFinestra(2, {[] { Vincolo::mostra(); }, [] { Vincolo::scarica(); }});
    frmMain::registraComando(QStringLiteral("CoefSic"), [] { frmCoefSic::mostraModale(); });
}
