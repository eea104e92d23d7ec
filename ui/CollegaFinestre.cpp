#include "CollegaFinestre.h"

#include "Vincolo.h"
#include "cargeom.h"
#include "archives/windows/FrmListaAcciaio.h"
#include "archives/windows/FrmListaSezProf.h"
#include "frmCoefSic.h"
#include "frmMain.h"
#include "frmStatoProg.h"
#include "frmVerifica.h"
#include "report/windows/frmRel.h"
#include "report/windows/frmtestata.h"

#include <QMdiArea>
#include "core/Agganci.h"
#include "platform/RichTextBox.h"

void CollegaFinestre()
{
    frmMain::registraFinestra(0, {[] { frmStatoProg::mostra(); }, [] { frmStatoProg::scarica(); }});
    frmMain::registraFinestra(1, {[] { cargeom::mostra(); }, [] { cargeom::scarica(); }});
    frmMain::registraFinestra(2, {[] { Vincolo::mostra(); }, [] { Vincolo::scarica(); }});
    frmMain::registraFinestra(4, {nullptr, [] { frmVerifica::scarica(); }});
    frmMain::registraFinestra(5, {[] { FrmListaAcciaio::mostra(frmMain::instance().mdiArea()); },
                                  [] { FrmListaAcciaio::scarica(); }});
    frmMain::registraFinestra(6, {[] { FrmListaSezProf::mostra(frmMain::instance().mdiArea()); },
                                  [] { FrmListaSezProf::scarica(); }});
    frmMain::registraComando(QStringLiteral("CoefSic"), [] { frmCoefSic::mostraModale(); });

    frmMain::registraComando(QStringLiteral("Testata"), [] { frmtestata::mostraModale(&frmMain::instance()); });
    frmMain::registraComando(QStringLiteral("RelazioneMostra"),
                             [] { frmRel::mostra(frmMain::instance().mdiArea()); });
    frmMain::registraComando(QStringLiteral("RelazioneScarica"), [] { frmRel::scarica(); });
    frmMain::registraComando(QStringLiteral("SelezionaParagrafi"), [] {
        if (frmRel::isLoaded())
            frmRel::istanza()->SelezionaParagrafi();
    });
    frmRel::impostaAllaChiusura([] {
        if (frmMain::isLoaded())
            frmMain::instance().relazioneChiusa();
    });

    AgganciFinestre &a = Agganci();
    a.BoxVerifica = [] { return frmVerifica::carica()->box(); };
    a.MostraVerifica = [] { frmVerifica::mostra(); };
}
