// The main window's menu and toolbar commands: the input windows and lists, the project
// commands and recent files, the report and the edge detail.
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include "Vincolo.h"
#include "archives/windows/FrmListaAcciaio.h"
#include "archives/windows/FrmListaSezProf.h"
#include "cargeom.h"
#include "frmCoefSic.h"
#include "loads/windows/sovraccarichi.h"
#include "report/windows/frmRel.h"
#include "report/windows/frmtestata.h"
#include "finestre/FinestraFiglia.h"
#include "AggiornamentoSoftware.h"
#include "maschera.h"
#include "core/ComandiProgetto.h"
#include "core/EseguiVerifica.h"
#include "core/FamiglieProfili.h"
#include "core/FileRecenti.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "core/ServiziComuni.h"
#include "detail/windows/partbord.h"
#include "platform/Prompts.h"

// Each of the five recent-file entries takes its caption from DidascaliaFileRecente and is hidden
// when that caption is empty. The separator shows only if at least one entry is visible. For
// example, captions only for slots 0 and 1 give two entries and the separator, and slots 2 to 4
// stay hidden.
void frmMain::aggiornaMenuRecenti()
{
    bool qualcuno = false;
    for (int i = 0; i < 5; ++i) {
        const QString didascalia = DidascaliaFileRecente(i);
        m_ultimifile[i]->setText(didascalia);
        m_ultimifile[i]->setVisible(!didascalia.isEmpty());
        qualcuno = qualcuno || !didascalia.isEmpty();
    }
    m_separ1->setVisible(qualcuno);
}

void frmMain::mnuGeom_Click()
{
    // The toggle indices match those in FinestreFiglie: 1 geometry, 2 constraint, 3 loads, 4
    // verification, 5 steel list, 6 profile list.
    premiToggleSenzaAzione(1);
    FinestraFiglia::TieniLeggibile(cargeom::mostra());
    Finestre().MostraDatiGeometria();
    // Pending events run twice before the modified mark is reset, so events raised while the
    // window fills are handled first and the mark then reads 0.
    QApplication::processEvents();
    QApplication::processEvents();
    Finestre().ScriviModificato(Toggle::Geometria, 0);
}

void frmMain::mnuVincolo_Click()
{
    premiToggleSenzaAzione(2);
    FinestraFiglia::TieniLeggibile(Vincolo::mostra());
    // Same order as the geometry command: events are handled before the constraint's modified mark
    // is cleared.
    QApplication::processEvents();
    QApplication::processEvents();
    Finestre().ScriviModificato(Toggle::Vincolo, 0);
}

void frmMain::mnuCarichi_Click()
{
    premiToggleSenzaAzione(3);
    FinestraFiglia::TieniLeggibile(sovraccarichi::mostra());
    // Same order as the geometry command: events are handled before the loads' modified mark is
    // cleared.
    QApplication::processEvents();
    QApplication::processEvents();
    Finestre().ScriviModificato(Toggle::Carichi, 0);
}

void frmMain::mnuArchMat_Click()
{
    premiToggleSenzaAzione(5);
    FrmListaAcciaio::mostra(m_mdi);
}

void frmMain::mnuArchProf_Click()
{
    premiToggleSenzaAzione(6);
    FrmListaSezProf::mostra(m_mdi);
}

void frmMain::mnuVerifica_Click()
{
    premiToggleSenzaAzione(4);
    // The verification window's toggle is pressed first, then the verification runs.
    EseguiVerifica();
}

void frmMain::mnuCoefSic_Click()
{
    frmCoefSic::mostraModale();
}

void frmMain::mnuTestata_Click()
{
    frmtestata::mostraModale(this);
}

void frmMain::mnuHelp_Click()
{
    Apri_Help();
}

void frmMain::mnuContrAgg_Click()
{
    ControllaAggiornamenti();
}

void frmMain::mnuInfo_Click()
{
    maschera::mostra(m_avvio.durataMaschera);
}

void frmMain::mnuEsci_Click()
{
    close();
}

void frmMain::mnuNuovo_Click()
{
    // Cancelled anywhere: the windows keep what they show, unrecorded edits included.
    if (!NuovoProgetto())
        return;
    // After a new project, only the windows whose toggles are active are refilled, and their
    // modified marks are cleared.
    if (ToggleAttivo(1)) {
        Finestre().MostraDatiGeometria();
        Finestre().ScriviModificato(Toggle::Geometria, 0);
    }
    if (ToggleAttivo(2)) {
        Finestre().MostraVincolo();
        Finestre().ScriviModificato(Toggle::Vincolo, 0);
    }
    if (ToggleAttivo(3)) {
        Finestre().MostraAnalisi();
        Finestre().ScriviModificato(Toggle::Carichi, 0);
    }
    if (ToggleAttivo(0))
        Finestre().Dis_StatoProgetto();
}

void frmMain::mnuApri_Click()
{
    // The windows' questions come before the project's, so that a project saved here
    // holds the edits recorded on "Sì". A save that did not happen keeps the changed
    // project: nothing is replaced.
    if (!RisolviModificheFinestre())
        return;
    // The save question is asked only when the project is marked modified. Only "Annulla" stops
    // the opening; any other answer goes on to open.
    if (Prog.ProgettoModificato == 1
        && ChiediSalvataggioModifiche(QStringLiteral("Salvare le modifiche al File/Progetto: ")) == Risposta::Annulla)
        return;
    ApriSalvaProgetto(QStringLiteral("Apri"));
}

void frmMain::ultimifile_Click(int k)
{
    // Only the five recent-file slots, 0 to 4, exist; any other index is ignored.
    if (k < 0 || k > 4)
        return;
    // The path is read before any question or save runs.
    const QString percorso = Prog.ElencoRecenti[k];
    const bool procedi = RisolviModificheFinestre()
        && (Prog.ProgettoModificato != 1
            || ChiediSalvataggioModifiche(QStringLiteral("Salvare le modifiche al file: ")) != Risposta::Annulla);
    if (procedi)
        ApriFileRecente(percorso);
    // The state drawing is refreshed even when the opening was abandoned.
    if (ToggleAttivo(0))
        Finestre().Dis_StatoProgetto();
}

void frmMain::mnuSalva_Click()
{
    QString messaggio;
    // Saving is refused while windows hold unrecorded changes; Controlla_ModificheInSospeso fills
    // the message shown.
    if (!Controlla_ModificheInSospeso(messaggio)) {
        MsgBox(messaggio, Pulsanti::Ok, Icona::Critico, QStringLiteral("Salva File/Progetto"));
        return;
    }
    ApriSalvaProgetto(QStringLiteral("Salva"));
}

void frmMain::mnuSalvaNome_Click()
{
    QString messaggio;
    if (!Controlla_ModificheInSospeso(messaggio)) {
        MsgBox(messaggio, Pulsanti::Ok, Icona::Critico, QStringLiteral("Salva con Nome File/Progetto"));
        return;
    }
    ApriSalvaProgetto(QStringLiteral("SalvaConNome"));
}

void frmMain::mnuRelCalc_Click()
{
    // The triggered handlers undo Qt's automatic toggle, so here isChecked is the state before the
    // click. A checked action means the report is open, and clicking closes it and clears both the
    // menu and toolbar button 14.
    if (m_mnuRelCalc->isChecked()) {
        m_mnuRelCalc->setChecked(false);
        m_barra[14]->setChecked(false);
        frmRel::scarica();
        return;
    }
    QString messaggio;
    if (!Controlla_ModificheInSospeso(messaggio)) {
        MsgBox(messaggio, Pulsanti::Ok, Icona::Critico, QStringLiteral("Genera Relazione di Calcolo"));
        return;
    }
    // The checks are set before paragraph selection begins, so menu and button show the report as
    // open.
    frmRel *relazione = frmRel::mostra();
    m_mnuRelCalc->setChecked(true);
    m_barra[14]->setChecked(true);
    relazione->SelezionaParagrafi();
}

void frmMain::relazioneChiusa()
{
    // Runs when the report window closes and keeps the menu action and toolbar button 14 in step
    // with it.
    m_mnuRelCalc->setChecked(false);
    m_barra[14]->setChecked(false);
}

void frmMain::mnuPartBord_Click()
{
    // The single edge-detail window takes options built from the project and its current options.
    // It opens modally unless the "senzaModale" property is true.
    partbord &w = partbord::instance();
    w.imposta(OpzioniDaProgetto(Prog, w.opzioni()));
    if (!property("senzaModale").toBool())
        w.apriModale(this);
}

