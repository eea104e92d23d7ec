// "Registra" of the geometry window: validation of the boxes in their fixed order, then
// the record written in one go and the dependent parts brought up to date.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "cargeom.h"
#include "core/Finestre.h"
#include "core/CalcoloCarichi.h"
#include "CaselleGeometria.h"
#include "core/LetturaCasella.h"
#include "core/ModOrvantoSL.h"
#include "core/ParametriRegistro.h"
#include "core/Programma.h"
#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/widgets/SelezionaTesto.h"

namespace {

// What "Registra" writes, gathered while the boxes are checked.
struct DatiGeometria
{
    float luce = 0, alfa = 0, interasse = 0;
    bool tavelloni = false;
    float pcls = 0, htav = 0, ptav = 0;
    float monta = 0, rmax = 0, r2 = 0;
    qint16 catEdif = 0;
    qint32 numProfilo = 0;
    QString categoriaProfilo, nomeSezione;
    float sezione[14] = {}; // 2..13
    qint32 numMateriale = 0;
    QString nomeAcciaio;
    float acciaio[4] = {}; // 1..3
};

// The texts of the section and the steel as "Registra" stores them. A look-up's failure
// text stands in the category box; it is no family name. The section the project holds
// keeps its own family (its values are the project's, not the archive's): a profile
// deleted from the archive never turns it into another one. The same for the steel the
// project holds: its name stays when the archive lost it.
void testiArchivio(DatiGeometria &d, const QString &categoria, const QString &esitoProfilo, const QString &sezione,
                   const QString &acciaio, const QString &esitoMat)
{
    const bool esitoNelBox = !esitoProfilo.isEmpty() && categoria == esitoProfilo;
    if (!esitoNelBox)
        d.categoriaProfilo = categoria;
    else if (d.numProfilo == Prog.NumProfilo)
        d.categoriaProfilo = Prog.CategoriaProfilo;
    d.nomeSezione = sezione;
    const bool esitoMatNelBox = !esitoMat.isEmpty() && acciaio == esitoMat;
    if (!esitoMatNelBox)
        d.nomeAcciaio = acciaio;
    else if (d.numMateriale == Prog.NumMateriale)
        d.nomeAcciaio = Prog.NomeAcciaio;
}

// A box read as "Registra" reads it (blank is 0), without writing or telling anything:
// nothing when it would be refused.
LetturaCasella leggi(const QLineEdit *box, const CasellaNumerica &casella)
{
    return LeggiCasella(box->text(), QString::fromUtf8(casella.nome), casella.dominio, SeVuota::Zero);
}

std::optional<double> numeroMuto(const QLineEdit *box)
{
    const LetturaCasella l = leggi(box, CasellaGeometria(box->objectName().toStdString()));
    if (!l)
        return std::nullopt;
    return l->valore();
}

// A blank box is given "0" (running its own reaction) before it is read.
void zeroSeVuoto(QLineEdit *box)
{
    if (box->text().trimmed().isEmpty())
        box->setText(QStringLiteral("0"));
}

bool rifiuta(QLineEdit *box, const QString &messaggio)
{
    MsgBox(messaggio, Pulsanti::Ok, Icona::Nessuna, TitoloProgramma);
    SelezionaTesto(*box);
    return false;
}

// The number of a box of the table (CaselleGeometria.h): blank reads 0; a text that is no
// number is refused as badly formed, a number outside the box's domain (one too large for
// any field included) naming the box and the limits.
std::optional<NumeroControllato> numero(QLineEdit *box, const CasellaNumerica &casella, const QString &malformato)
{
    zeroSeVuoto(box);
    const LetturaCasella l = leggi(box, casella);
    if (!l) {
        rifiuta(box, l.esito() == LetturaCasella::Esito::NonNumero ? malformato : l.rifiuto());
        return std::nullopt;
    }
    return l.numero();
}

bool numeroSolaio(QLineEdit *box, const CasellaNumerica &casella, float &valore)
{
    const auto v = numero(box, casella,
                          QStringLiteral("Inserire ") + QString::fromUtf8(casella.nome)
                              + QStringLiteral(" con Formato numerico Corretto"));
    if (v)
        valore = v->singolo();
    return v.has_value();
}

// The record number of an archive, rounded to a whole number (a half to the even one).
bool numeroArchivio(QLineEdit *box, const CasellaNumerica &casella, qint32 &valore)
{
    const auto v = numero(box, casella,
                          QStringLiteral("Inserire ") + QString::fromUtf8(casella.nome)
                              + QStringLiteral(" con Formato Corretto"));
    if (v)
        valore = qint32(Regionale::ArrotondaPari(v->valore())); // within the domain, so within a qint32
    return v.has_value();
}

// Warns when the building category does not suit the variable load of medium duration; the
// check runs on the record with the new category in it. Nothing is refused. True when it
// warned.
bool avvisaCategoria(qint16 catEdif)
{
    ModOrvantoSL conCategoria = Prog;
    conCategoria.CatEdif = catEdif;
    bool adatta = true;
    QString categoria;
    Descrivi_CategoriaEdificio(conCategoria, adatta, categoria);
    if (!adatta) {
        Beep();
        MsgBox(QStringLiteral("Attenzione!\n\nLa Categoria dell'edificio specificata non è congruente con Il "
                              "Carico Variabile di Media Durata.\n\nCategoria Edificio = ")
                   + categoria + QStringLiteral("\nCarico Variabile    = ") + Prog.DescrVarMedia
                   + QStringLiteral("\n\nPrima di avviare il calcolo, occorrerà rendere congruenti i due "
                                    "parametri"),
               Pulsanti::Ok, Icona::Critico, QStringLiteral("Categoria Edificio"));
    }
    return !adatta;
}

// Writes the checked values into the record, all together.
void registra(const DatiGeometria &d, ModOrvantoSL &p)
{
    p.LuceSolaio = d.luce;
    p.InclinazioneSolaio = d.alfa;
    p.InterasseProfili = d.interasse;
    if (d.tavelloni) {
        p.PesoSpecCls = d.pcls;
        p.SpessoreTavelloni = d.htav;
        p.PesoSpecTavelloni = d.ptav;
    }
    p.MontaIniziale = d.monta;
    p.RapportoFrecciaMax = d.rmax;
    p.RapportoFrecciaVar = d.r2;
    p.CatEdif = d.catEdif;
    p.NumProfilo = d.numProfilo;
    p.CategoriaProfilo = d.categoriaProfilo;
    p.NomeSezione = d.nomeSezione;
    float *const sezione[14] = {nullptr,          nullptr,          &p.AltezzaProfilo, &p.BaseProfilo,
                                &p.SpessoreAnima, &p.SpessoreAli,   &p.AreaSezione,    &p.PesoProfilo,
                                &p.InerziaY,      &p.ModResY,       &p.RaggioInerziaY, &p.InerziaZ,
                                &p.ModResZ,       &p.RaggioInerziaZ};
    for (int i = 2; i <= 13; ++i)
        *sezione[i] = d.sezione[i];
    p.NumMateriale = d.numMateriale;
    p.NomeAcciaio = d.nomeAcciaio;
    p.Fyk = d.acciaio[1];
    p.Ftk = d.acciaio[2];
    p.ModuloElastico = d.acciaio[3];
}

} // namespace

bool cargeom::Command1_Click()
{
    DatiGeometria d;
    if (!numeroSolaio(TxtLuce, CasellaGeometria("TxtLuce"), d.luce))
        return false;
    if (!numeroSolaio(TxtAlfa, CasellaGeometria("TxtAlfa"), d.alfa))
        return false;
    if (d.alfa != Prog.InclinazioneSolaio && Prog.ConNeve == 1)
        MsgBox(QStringLiteral("Attenzione!\nPoiché si è modificata l'inclinazione del solaio, se necessario "
                              "occorre modificare il carico neve."),
               Pulsanti::Ok, Icona::Informazione, QStringLiteral("Modifica Inclinazione solaio"));
    if (!numeroSolaio(txtInterasse, CasellaGeometria("txtInterasse"), d.interasse))
        return false;
    d.tavelloni = Option1->isChecked();
    if (d.tavelloni) {
        if (!numeroSolaio(txtPcls, CasellaGeometria("txtPcls"), d.pcls) || !numeroSolaio(txtHtav, CasellaGeometria("txtHtav"), d.htav)
            || !numeroSolaio(txtPtav, CasellaGeometria("txtPtav"), d.ptav))
            return false;
    }
    if (!numeroSolaio(txtMonta, CasellaGeometria("txtMonta"), d.monta) || !numeroSolaio(txtRmax, CasellaGeometria("txtRmax"), d.rmax)
        || !numeroSolaio(txtR2, CasellaGeometria("txtR2"), d.r2))
        return false;

    d.catEdif = qint16(Combo2->currentIndex() + 1);
    const bool categoriaDetta = avvisaCategoria(d.catEdif);

    if (!numeroArchivio(Text1, CasellaGeometria("Text1"), d.numProfilo))
        return false;
    for (int i = 2; i <= 13; ++i)
        if (!numeroSolaio(txtProf[i], CasellaGeometria(txtProf[i]->objectName().toStdString()), d.sezione[i]))
            return false;
    if (!numeroArchivio(Text2, CasellaGeometria("Text2"), d.numMateriale))
        return false;
    testiArchivio(d, Text4->text(), m_esitoProfilo, txtProf[1]->text(), Text3->text(), m_esitoMat);
    for (int i = 1; i <= 3; ++i)
        if (!numeroSolaio(txtMat[i], CasellaGeometria(txtMat[i]->objectName().toStdString()), d.acciaio[i]))
            return false;

    // Every box passed: the record takes the values together, so a refused box never
    // leaves part of them written.
    ModOrvantoSL &p = Prog;
    registra(d, p);

    MostraDatiGeometria();
    Command1->setText(QStringLiteral("Registra Modifica"));
    Command3->setText(QStringLiteral("Esci"));
    // The verification runs again when its window is open; every view follows the record.
    // The category the window has just warned about is not said again by the run.
    ProgettoCambiato(ViaProgetto::RegistraGeometria,
                     categoriaDetta ? RifiutoDetto::Categoria : RifiutoDetto::Nessuno);
    Salva_Parametri_Registro_Generali();
    CalcolaCarichiPermanenti(p).ApplicaA(p);
    if (ToggleAttivo(3))
        Finestre().aggQtot();
    Modifica();
    return true;
}

bool cargeom::diversoDalProgetto() const
{
    DatiGeometria d;
    auto solaio = [](const QLineEdit *box, float &valore) {
        const auto v = numeroMuto(box);
        if (v)
            valore = float(*v);
        return v.has_value();
    };
    auto archivio = [](const QLineEdit *box, qint32 &valore) {
        const auto v = numeroMuto(box);
        if (v)
            valore = qint32(Regionale::ArrotondaPari(*v));
        return v.has_value();
    };
    d.tavelloni = Option1->isChecked();
    bool letto = solaio(TxtLuce, d.luce) && solaio(TxtAlfa, d.alfa) && solaio(txtInterasse, d.interasse)
        && (!d.tavelloni || (solaio(txtPcls, d.pcls) && solaio(txtHtav, d.htav) && solaio(txtPtav, d.ptav)))
        && solaio(txtMonta, d.monta) && solaio(txtRmax, d.rmax) && solaio(txtR2, d.r2)
        && archivio(Text1, d.numProfilo);
    for (int i = 2; letto && i <= 13; ++i)
        letto = solaio(txtProf[i], d.sezione[i]);
    letto = letto && archivio(Text2, d.numMateriale);
    for (int i = 1; letto && i <= 3; ++i)
        letto = solaio(txtMat[i], d.acciaio[i]);
    // A box "Registra" refuses holds what no record holds.
    if (!letto)
        return true;
    d.catEdif = qint16(Combo2->currentIndex() + 1);
    testiArchivio(d, Text4->text(), m_esitoProfilo, txtProf[1]->text(), Text3->text(), m_esitoMat);
    ModOrvantoSL p = Prog;
    registra(d, p);
    return !(p == Prog);
}
