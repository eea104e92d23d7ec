// The load window's commands: the snow and wind windows and their hand-overs, "Registra"
// and "Inizializza".
#include "sovraccarichi.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "AperturaNeveVento.h"
#include "core/Finestre.h"
#include "core/FormatoProgetto.h"
#include "core/ModOrvantoSL.h"
#include "core/ParametriRegistro.h"
#include "core/Programma.h"
#include "core/ServiziComuni.h"
#include "platform/Prompts.h"
#include "platform/widgets/SelezionaTesto.h"
#include "sovraccarichiComune.h"

using namespace FinestraCarichi;

// ---- Snow and wind -----------------------------------------------------------------

// A window cancelled changes nothing, and marks nothing; an applied one marks the loads
// edited (applicaConsegna).
void sovraccarichi::Command7_Click()
{
    // The snow and wind loads share one altitude: the one this window holds now (a load file
    // read brings its own), not the one last registered.
    const BoxCarichi b = box();
    ApriFinestraNeve(
        FinestraNeveDaBox(b, Prog.InclinazioneSolaio), [this](const ConsegnaNeve &c) { applicaConsegna(c); },
        AnalisiCaricoAperta{b.ventoIncluso, ValoreDaRegistrare(ValoreNeveVento::Valore::Altitudine, b, Prog)});
}

void sovraccarichi::Command8_Click()
{
    // The window computes from the parameters in the boxes (a wind row they do not give,
    // read from a file or computed with another altitude, is not the one registered), at
    // the altitude the two loads share as "Registra" will record it: the snow box's when
    // the snow is included (a file read puts its altitude there), else the project's.
    const BoxCarichi b = box();
    const float altitudine = ValoreDaRegistrare(ValoreNeveVento::Valore::Altitudine, b, Prog);
    ApriFinestraVento(
        FinestraVentoDaBox(b, altitudine), [this](const ConsegnaVento &c) { applicaConsegna(c); },
        AnalisiCaricoAperta{b.neveInclusa, altitudine});
}

void sovraccarichi::applicaConsegna(const ConsegnaNeve &c)
{
    BoxCarichi b = box();
    ApplicaConsegna(c, b, Prog);
    applica(b);
    Modifica();
}

void sovraccarichi::applicaConsegna(const ConsegnaVento &c)
{
    BoxCarichi b = box();
    ApplicaConsegna(c, b, Prog);
    applica(b);
    Modifica();
}

// ---- Registra and Inizializza ------------------------------------------------------

bool sovraccarichi::Command1_Click()
{
    if (const auto errore = ControllaRegistra(box())) {
        Beep();
        MsgBox(errore->messaggio, Pulsanti::Ok, Icona::Critico, errore->titolo);
        const int i = errore->indice;
        QLineEdit *faulty = nullptr;
        switch (errore->casella) {
        case ErroreRegistra::Casella::ValorePermanente: faulty = txtPerm[i]; break;
        case ErroreRegistra::Casella::ValoreLungaDurata: faulty = txtVLD[i]; break;
        case ErroreRegistra::Casella::DistribuitoCategoria: faulty = Text2[i]; break;
        case ErroreRegistra::Casella::ConcentratoCategoria: faulty = Text3[i]; break;
        }
        SelezionaTesto(*faulty);
        return false;
    }

    // A snow or wind load is registered only with the values it was computed with.
    if (const auto superato = CaricoNeveVentoSuperato(box(), Prog)) {
        Beep();
        MsgBox(superato->messaggio, Pulsanti::Ok, Icona::Critico, superato->titolo);
        SSTab1->setCurrentIndex(SSTab1->indexOf(SSTab1->widget(3)));
        return false;
    }

    BoxCarichi b = box();
    const EsitoRegistra esito = RegistraAnalisi(b, Prog);
    // A total that was no number is shown as the 0 recorded.
    impostaTesto(txtValPerm, b.sommaPermanenti);
    impostaTesto(txtValLD, b.sommaLungaDurata);
    impostaTesto(Text11, b.distribuitoScelto);
    impostaTesto(Text12, b.concentratoScelto);

    Command1->setText(QStringLiteral("Registra Modifica"));
    Command2->setText(QStringLiteral("Esci"));
    m_conNeve = Prog.ConNeve;
    m_conVento = Prog.ConVento;
    m_hsl = Prog.Hsl;
    Modifica();

    // The verification runs again when its window is open; every view follows the record.
    // The category the window warns about is not said again by the run; the warning comes
    // once every view shows the loads just recorded.
    ProgettoCambiato(ViaProgetto::RegistraCarichi,
                     esito.categoriaCongruente ? RifiutoDetto::Nessuno : RifiutoDetto::Categoria);
    if (!esito.categoriaCongruente) {
        Beep();
        MsgBox(esito.messaggio, Pulsanti::Ok, Icona::Critico, esito.titolo);
    }
    Salva_Parametri_Registro_Generali();
    return true;
}

void sovraccarichi::Command9_Click()
{
    if (MsgBox(DomandaInizializza(), Pulsanti::SiNo, Icona::Critico, TitoloInizializza()) != Risposta::Si)
        return;
    BoxCarichi b = box();
    InizializzaBox(b);
    applica(b);
    // The coefficients go into the record at once: the snow and wind loads registered were
    // computed with the old ones, and no result of them holds.
    const ModOrvantoSL prima = Prog;
    ReimpostaCoefficienti(Prog);
    if (!(Prog == prima))
        ProgettoCambiato(ViaProgetto::InizializzaCarichi);
    if (Prog.ConNeve == 1 || Prog.ConVento == 1) {
        b = box();
        if (Prog.ConNeve == 1)
            MostraCarNeve(Prog, b);
        if (Prog.ConVento == 1)
            MostraCarVento(Prog, b);
        applica(b);
        MsgBox(QStringLiteral("Rieseguire il calcolo del carico da neve e/o del carico da vento"), Pulsanti::Ok,
               Icona::Informazione, QStringLiteral("Inizializzazione Carichi"));
    }
    Modifica();
}
