// The program's windows as the core sees them (core/Finestre.h): the one implementation,
// installed for the run.
#include "CollegaFinestre.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Vincolo.h"
#include "cargeom.h"
#include "core/Finestre.h"
#include "frmMain.h"
#include "frmStatoProg.h"
#include "frmVerifica.h"
#include "loads/windows/sovraccarichi.h"
#include "maschera.h"
#include "platform/RichTextBox.h"
#include "report/windows/frmRel.h"

void FinestreOrvanto::ImpostaPannelloProgetto(const QString &testo)
{
    // The panel is written only while the main window exists. The start-up screen is found through
    // its holder and may be absent.
    if (frmMain::isLoaded())
        frmMain::instance().pannello(0)->setText(testo);
    // The start-up screen's project line shows the same project.
    if (maschera *m = maschera::istanza())
        m->Text1->setText(testo);
}

void FinestreOrvanto::AggiornaMenuRecenti()
{
    if (frmMain::isLoaded())
        frmMain::instance().aggiornaMenuRecenti();
}

void FinestreOrvanto::MostraToggle(Toggle t, bool visibile)
{
    // The toggle's enum value is used as the index into the main window's Check1 boxes.
    if (frmMain::isLoaded())
        frmMain::instance().Check1(int(t))->setVisible(visibile);
}

bool FinestreOrvanto::ToggleAttivo(Toggle t) const
{
    // Gives false when there is no main window.
    return frmMain::isLoaded() && frmMain::instance().Check1(int(t))->isChecked();
}

void FinestreOrvanto::ImpostaToggle(Toggle t, bool premuto)
{
    if (frmMain::isLoaded())
        frmMain::instance().impostaToggle(int(t), premuto);
}

void FinestreOrvanto::PremiToggleSenzaAzione(Toggle t)
{
    if (frmMain::isLoaded())
        frmMain::instance().premiToggleSenzaAzione(int(t));
}

void FinestreOrvanto::RilasciaToggle(Toggle t)
{
    if (frmMain::isLoaded())
        frmMain::instance().rilasciaToggle(int(t));
}

bool FinestreOrvanto::ChiusuraPrincipale() const
{
    return frmMain::inChiusura();
}

// std::nullopt means the toggle has no input window or that window is not loaded, so callers can
// tell it apart from a stored 0.
std::optional<qint16> FinestreOrvanto::LeggiModificato(Toggle t) const
{
    if (t == Toggle::Geometria && cargeom::isLoaded())
        return cargeom::istanza()->Modificato;
    if (t == Toggle::Vincolo && Vincolo::isLoaded())
        return Vincolo::istanza()->Modificato;
    if (t == Toggle::Carichi && sovraccarichi::isLoaded())
        return sovraccarichi::istanza()->Modificato;
    return std::nullopt;
}

namespace {

// An input window's changed state, which the window itself compares after every change.
// Cleared from outside (the window shown afresh, or its edits given up), its record button
// goes off with it: "Registra" is offered exactly while there is something to record.
template <class Finestra>
void scriviModificato(Finestra *w, qint16 valore)
{
    w->Modificato = valore;
    w->Command1->setEnabled(valore != 0);
}

} // namespace

// Nothing changes while the matching window is not loaded.
void FinestreOrvanto::ScriviModificato(Toggle t, qint16 valore)
{
    if (t == Toggle::Geometria && cargeom::isLoaded())
        scriviModificato(cargeom::istanza(), valore);
    if (t == Toggle::Vincolo && Vincolo::isLoaded())
        scriviModificato(Vincolo::istanza(), valore);
    if (t == Toggle::Carichi && sovraccarichi::isLoaded())
        scriviModificato(sovraccarichi::istanza(), valore);
}

bool FinestreOrvanto::RisolviModifiche(Toggle t)
{
    // Only the value 1 counts as unsaved edits. Anything else, no window included, returns true at
    // once.
    if (LeggiModificato(t) != 1)
        return true;
    // The window's own close asks its question and does what the answer says.
    if (t == Toggle::Geometria)
        cargeom::scarica();
    else if (t == Toggle::Vincolo)
        Vincolo::scarica();
    else if (t == Toggle::Carichi)
        sovraccarichi::scarica();
    // The state is read again after the close. An unloaded window gives nullopt and so true; edits
    // still at 1 (the question answered with "stay") give false.
    return LeggiModificato(t) != 1;
}

void FinestreOrvanto::MostraDatiGeometria()
{
    // Each of these calls does nothing when its window is not open.
    if (cargeom *w = cargeom::istanza())
        w->MostraProgetto();
}

void FinestreOrvanto::MostraVincolo()
{
    if (Vincolo *w = Vincolo::istanza())
        w->MostraVincolo();
}

void FinestreOrvanto::MostraAnalisi()
{
    if (sovraccarichi *w = sovraccarichi::istanza())
        w->MostraAnalisi();
}

void FinestreOrvanto::aggQtot()
{
    if (sovraccarichi *w = sovraccarichi::istanza())
        w->aggQtot();
}

void FinestreOrvanto::Dis_StatoProgetto()
{
    if (frmStatoProg *w = frmStatoProg::istanza())
        w->Dis_StatoProgetto();
}

RichTextBox *FinestreOrvanto::BoxVerifica()
{
    // Unlike the others, this goes through frmVerifica::carica() and uses its result directly.
    return frmVerifica::carica()->box();
}

void FinestreOrvanto::MostraVerifica()
{
    frmVerifica::MostraRisultati();
}

void FinestreOrvanto::RelazioneChiusa()
{
    if (frmMain::isLoaded())
        frmMain::instance().relazioneChiusa();
}

void FinestreOrvanto::SelezionaParagrafi()
{
    if (!frmMain::isLoaded())
        return;
    // The report's paragraph selection follows the "mnuRelCalc" menu item. It runs only when that
    // action exists and is checked and the report window is open.
    const QAction *voce = frmMain::instance().azione(QStringLiteral("mnuRelCalc"));
    if (voce && voce->isChecked())
        if (frmRel *w = frmRel::istanza())
            w->SelezionaParagrafi();
}

void CollegaFinestre()
{
    // Static, so one instance serves the whole run and repeated calls install the same address
    // again.
    static FinestreOrvanto finestre;
    ImpostaFinestre(&finestre);
}
