#include "CollegaFinestre.h"

#include "Vincolo.h"
#include "frmCoefSic.h"
#include "frmMain.h"
#include "frmStatoProg.h"
#include "frmVerifica.h"
#include "core/Agganci.h"
#include "platform/RichTextBox.h"

void CollegaFinestre()
{
    frmMain::registraFinestra(0, {[] { frmStatoProg::mostra(); }, [] { frmStatoProg::scarica(); }});
    frmMain::registraFinestra(2, {[] { Vincolo::mostra(); }, [] { Vincolo::scarica(); }});
    frmMain::registraFinestra(4, {nullptr, [] { frmVerifica::scarica(); }});
    frmMain::registraComando(QStringLiteral("CoefSic"), [] { frmCoefSic::mostraModale(); });

    AgganciFinestre &a = Agganci();
    a.BoxVerifica = [] { return frmVerifica::carica()->box(); };
    a.MostraVerifica = [] { frmVerifica::mostra(); };
}
