// The program's list of the windows that open in the main window's work area: how each
// opens and closes. The side-panel toggles open and close their windows through it.
#include "frmMain.h"

#include "Vincolo.h"
#include "archives/windows/FrmListaAcciaio.h"
#include "archives/windows/FrmListaSezProf.h"
#include "cargeom.h"
#include "frmStatoProg.h"
#include "frmVerifica.h"
#include "loads/windows/sovraccarichi.h"
#include "maschera.h"
#include "report/windows/frmRel.h"

const QList<frmMain::FinestraArea> &frmMain::FinestreFiglie()
{
    static const QList<FinestraArea> elenco = {
        {"frmStatoProg", 0, [](frmMain &) { frmStatoProg::mostra(); }, &frmStatoProg::scarica},
        {"cargeom", 1, [](frmMain &w) { w.mnuGeom_Click(); }, &cargeom::scarica},
        {"Vincolo", 2, [](frmMain &w) { w.mnuVincolo_Click(); }, &Vincolo::scarica},
        {"sovraccarichi", 3, [](frmMain &w) { w.mnuCarichi_Click(); }, &sovraccarichi::scarica},
        {"frmVerifica", 4, [](frmMain &w) { w.mnuVerifica_Click(); }, &frmVerifica::scarica},
        {"FrmListaAcciaio", 5, [](frmMain &w) { w.mnuArchMat_Click(); }, &FrmListaAcciaio::scarica},
        {"FrmListaSezProf", 6, [](frmMain &w) { w.mnuArchProf_Click(); }, &FrmListaSezProf::scarica},
        {"frmRel", -1,
         [](frmMain &w) {
             if (!frmRel::isLoaded())
                 w.mnuRelCalc_Click();
         },
         &frmRel::scarica},
        // The cards open from their lists ("Nuovo"); each closes with its own frame.
        {"SchedaAcciaio", -1,
         [](frmMain &w) {
             w.mnuArchMat_Click();
             FrmListaAcciaio::istanza()->Toolbar1_ButtonClick(2);
         },
         nullptr},
        {"SchedaProf", -1,
         [](frmMain &w) {
             w.mnuArchProf_Click();
             FrmListaSezProf::istanza()->Toolbar1_ButtonClick(4);
         },
         nullptr},
        {"maschera", -1, [](frmMain &w) { w.mnuInfo_Click(); }, &maschera::unload},
    };
    return elenco;
}

void frmMain::apriFinestraLaterale(int i)
{
    for (const FinestraArea &f : FinestreFiglie())
        if (f.toggle == i)
            f.apri(*this);
}

void frmMain::scaricaFinestraLaterale(int i)
{
    for (const FinestraArea &f : FinestreFiglie())
        if (f.toggle == i && f.scarica)
            f.scarica();
}
