// The load window's boxes as a whole: what each control holds in the load model, read
// and filled through one table, and the fill from the project record.
#include "sovraccarichi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "sovraccarichiComune.h"

using namespace FinestraCarichi;

// ---- Boxes as a whole --------------------------------------------------------------

// The snow and wind boxes and what each holds, in the order they are filled.
std::vector<std::pair<QLineEdit *, QString BoxCarichi::*>> sovraccarichi::caselleParametri() const
{
    // Each pair ties a hidden parameter box, or a snow or wind row box, to its BoxCarichi field
    // through a member pointer. box() and applica() read and fill all 22 boxes with one loop, so a
    // box added to this list is handled by both.
    return {
        {Text7, &BoxCarichi::altitudine},
        {Text8, &BoxCarichi::zonaNeve},
        {Text9, &BoxCarichi::coefficienteForma},
        {Text10, &BoxCarichi::esposizioneNeve},
        {Text16, &BoxCarichi::coefficienteTermico},
        {Text17, &BoxCarichi::falde},
        {Text18, &BoxCarichi::parapetto},
        {Text20, &BoxCarichi::parapettoSiNo},
        {Text23, &BoxCarichi::zonaVento},
        {Text24, &BoxCarichi::classeRugosita},
        {Text25, &BoxCarichi::distanzaMare},
        {Text26, &BoxCarichi::altezzaEdificio},
        {Text27, &BoxCarichi::categoriaEsposizione},
        {Text30, &BoxCarichi::esposizioneVento},
        {Text32, &BoxCarichi::coefficienteTopografia},
        {Text22, &BoxCarichi::coefficienteDinamico},
        {Text28, &BoxCarichi::coefficientePressione},
        {Text31, &BoxCarichi::velocitaRiferimento},
        {Text6, &BoxCarichi::descrizioneNeve},
        {txtCarNeve, &BoxCarichi::caricoNeve},
        {Text15, &BoxCarichi::descrizioneVento},
        {txtCarVento, &BoxCarichi::caricoVento},
    };
}

// Reads every control into a fresh BoxCarichi. Ticks become bools and values stay as the shown
// text, unparsed. Row arrays are indexed from 1, like the controls. The file name and the values
// the snow and wind rows were computed with come from the window's members, not from controls.
BoxCarichi sovraccarichi::box() const
{
    BoxCarichi b;
    for (int i = 1; i <= NumPermanenti; ++i) {
        b.permanenteIncluso[i] = chkPerm[i]->isChecked();
        b.valorePermanente[i] = txtPerm[i]->text();
    }
    b.classeTramezzi = Combo1->currentIndex();
    for (int i = 1; i <= 3; ++i)
        b.descrizionePermanente[i] = txtDescrPerm[i]->text();
    b.sommaPermanenti = txtValPerm->text();
    for (int i = 1; i <= NumVarLunga; ++i) {
        b.lungaDurataInclusa[i] = chkLD[i]->isChecked();
        b.descrizioneLungaDurata[i] = txtLD[i]->text();
        b.valoreLungaDurata[i] = txtVLD[i]->text();
    }
    b.sommaLungaDurata = txtValLD->text();
    // checkedId() gives -1 when no category is chosen. It is raised to 0, which applica() reads as
    // no row chosen.
    b.rigaCategoria = std::max(0, m_categorie->checkedId());
    for (int i = 1; i <= NumCategorie; ++i) {
        b.distribuitoCategoria[i] = Text2[i]->text();
        b.concentratoCategoria[i] = Text3[i]->text();
    }
    b.nomeCategoriaLibera = Text14->text();
    b.distribuitoScelto = Text11->text();
    b.concentratoScelto = Text12->text();
    b.neveInclusa = CheckNeve->isChecked();
    b.ventoIncluso = CheckVento->isChecked();
    for (const auto &[casella, campo] : caselleParametri())
        b.*campo = casella->text();
    b.NomeFileAnalisi = m_nomeFileAnalisi;
    b.altitudineNeve = m_altitudineNeve;
    b.inclinazioneNeve = m_inclinazioneNeve;
    b.altitudineVento = m_altitudineVento;
    return b;
}

void sovraccarichi::applica(const BoxCarichi &b)
{
    // Parameter boxes first: the rows and the total read them.
    for (const auto &[casella, campo] : caselleParametri())
        impostaTesto(casella, b.*campo);
    m_nomeFileAnalisi = b.NomeFileAnalisi;
    mostraNomeFile();
    m_altitudineNeve = b.altitudineNeve;
    m_inclinazioneNeve = b.inclinazioneNeve;
    m_altitudineVento = b.altitudineVento;

    // The class before item 10's value: choosing it writes its own value into the item.
    Combo1->setCurrentIndex(b.classeTramezzi >= 0 && b.classeTramezzi < NumClassiTramezzi ? b.classeTramezzi : -1);
    // Ticks and values of the permanent items go in after the class, so a value from b overwrites
    // the one the class choice wrote into item 10.
    for (int i = 1; i <= NumPermanenti; ++i) {
        impostaSpunta(chkPerm[i], b.permanenteIncluso[i]);
        impostaTesto(txtPerm[i], b.valorePermanente[i]);
    }
    for (int i = 1; i <= 3; ++i)
        impostaTesto(txtDescrPerm[i], b.descrizionePermanente[i]);
    for (int i = 1; i <= NumVarLunga; ++i) {
        impostaSpunta(chkLD[i], b.lungaDurataInclusa[i]);
        impostaTesto(txtLD[i], b.descrizioneLungaDurata[i]);
        impostaTesto(txtVLD[i], b.valoreLungaDurata[i]);
    }

    for (int i = 1; i <= NumCategorie; ++i) {
        impostaTesto(Text2[i], b.distribuitoCategoria[i]);
        impostaTesto(Text3[i], b.concentratoCategoria[i]);
    }
    impostaTesto(Text14, b.nomeCategoriaLibera);
    // A row outside 1..NumCategorie, such as the 0 that box() gives when nothing is chosen, clears
    // the choice instead of picking a button.
    const int riga = b.rigaCategoria >= 1 && b.rigaCategoria <= NumCategorie ? b.rigaCategoria : 0;
    if (riga == 0) {
        if (m_categorie->checkedButton()) {
            // An exclusive group will not uncheck its only checked button, so exclusivity is
            // lifted for the uncheck and then restored. abilitaCategorie() is then called directly
            // to set the rows for no choice.
            m_categorie->setExclusive(false);
            m_categorie->checkedButton()->setChecked(false);
            m_categorie->setExclusive(true);
        }
        abilitaCategorie();
    } else {
        // Checking the button lets its own reaction set the enabled rows for that choice.
        Option1[riga]->setChecked(true);
    }
    impostaTesto(Text11, b.distribuitoScelto);
    impostaTesto(Text12, b.concentratoScelto);

    impostaSpunta(CheckNeve, b.neveInclusa);
    impostaSpunta(CheckVento, b.ventoIncluso);
    // The totals are written after the rows and the choice, so the sums in b are what stays shown,
    // whatever the earlier steps wrote into these boxes.
    impostaTesto(txtValPerm, b.sommaPermanenti);
    impostaTesto(txtValLD, b.sommaLungaDurata);
    aggQtot();
}

void sovraccarichi::MostraAnalisi()
{
    // The switches are kept aside and put back after the fill, because the controls' reactions
    // during applica() run while m_riempimento is set.
    const qint16 conNeve = Prog.ConNeve, conVento = Prog.ConVento;
    m_riempimento = true;
    // The record is laid over what the window shows now, and the result is applied.
    BoxCarichi b = box();
    ::MostraAnalisi(Prog, b);
    applica(b);
    m_riempimento = false;
    Prog.ConNeve = conNeve;
    Prog.ConVento = conVento;
    // This becomes the recorded state that Modifica() compares with and ripristinaRegistrato()
    // puts back.
    m_conNeve = conNeve;
    m_conVento = conVento;
    m_hsl = Prog.Hsl;
    Modifica();
}

void sovraccarichi::aggQtot()
{
    // A load outside its range gives no total: it is refused at its box, never added as another value.
    const BoxCarichi b = box();
    Text1->setText(PrimoCaricoFuoriLimiti(b) ? LineaQtFuoriLimiti() : LineaQt(CalcolaQtot(b, Prog)));
    // The row marks are refreshed from the same snapshot as the total, so each change of Qt also
    // re-marks the rows.
    segnaSuperati(b);
}

void sovraccarichi::segnaSuperati(const BoxCarichi &b)
{
    // Each row on its own: the check stops at the first row it finds.
    for (const bool neve : {true, false}) {
        // The snow pass uses a copy with the wind switched off, and the wind pass does the
        // reverse. That way a snow fault cannot hide a wind fault.
        BoxCarichi solo = b;
        (neve ? solo.ventoIncluso : solo.neveInclusa) = false;
        const auto superato = CaricoNeveVentoSuperato(solo, Prog);
        QLineEdit *casella = neve ? txtCarNeve : txtCarVento;
        QPalette pal = casella->palette();
        // An unmarked box takes the window's own text colour, so the mark clears once the row fits
        // its parameters again.
        pal.setColor(QPalette::Text, superato ? QColor(Qt::red) : palette().color(QPalette::Text));
        casella->setPalette(pal);
        casella->setToolTip(superato ? superato->messaggio : QString());
    }
}
