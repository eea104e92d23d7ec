// "Registra" of the geometry window: validation of the boxes in their fixed order, then
// the record written in one go and the dependent parts brought up to date.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <limits>
#include <optional>

#include "cargeom.h"
#include "core/Finestre.h"
#include "core/CalcoloCarichi.h"
#include "core/Intervallo.h"
#include "core/EseguiVerifica.h"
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

const char *const NomiSezione[14] = {nullptr,
                                     nullptr,
                                     "Altezza",
                                     "Base",
                                     "Spessore Anima",
                                     "Spessore Ali",
                                     "Area",
                                     "Massa",
                                     "Inerzia Y",
                                     "Modulo Resistenza Y",
                                     "iy",
                                     "Inerzia Z",
                                     "Modulo Resistenza Z",
                                     "iz"};
const char *const NomiAcciaio[4] = {nullptr, "Resistenza Snervamento : Fyk", "Resistenza Ultima: Ftk",
                                    "Modulo Elastico"};

// The values a box of the floor takes: what a floor can be, so that the checks stay
// within what they can compute. The name is the one the messages give the box.
struct CasellaSolaio
{
    const char *nome;
    Intervallo ammesso;
    const char *unita; // after the largest value in the message
};
const CasellaSolaio Luce{"Luce Solaio", {0, 100}, " m"};
// Short of vertical, where the slope and the load components lose their meaning.
const CasellaSolaio Inclinazione{"Inclinazione Solaio", {-89, 89}, " gradi"};
const CasellaSolaio Interasse{"Interasse Profili", {0, 1000}, " cm"};
const CasellaSolaio PesoCls{"Peso Specifico CLS di Riempimento", {0, 10000}, " daN/mc"};
const CasellaSolaio SpessoreTav{"Spessore Tavelloni", {0, 100}, " cm"};
const CasellaSolaio PesoTav{"Peso Specifico Tavelloni", {0, 10000}, " daN/mc"};
const CasellaSolaio Monta{"Monta Iniziale Profili", {-100, 100}, " cm"};
const CasellaSolaio Rmax{"Limite Spostamento Massimo", {0, 100000}, ""};
const CasellaSolaio R2{"Limite Spostamento R2", {0, 100000}, ""};

// Largest section values (mm, cm², daN/m, cm⁴, cm³, cm) and steel values (N/mm²): far
// above any rolled section or steel, well within what the checks compute.
const double MassimiSezione[14] = {0, 0, 10000, 10000, 1000, 1000, 100000, 100000, 1e10, 1e8, 10000, 1e10, 1e8, 10000};
const double MassimiAcciaio[4] = {0, 10000, 10000, 1e7};

// A blank box is given "0" (running its own reaction) before it is read.
void zeroSeVuoto(QLineEdit *box)
{
    if (box->text().trimmed().isEmpty())
        box->setText(QStringLiteral("0"));
}

// The box's number as a single; nothing when it is not a number under the regional
// settings or too large for a single.
std::optional<float> singolo(const QLineEdit *box)
{
    if (!Regionale::IsNumeric(box->text()))
        return std::nullopt;
    const auto v = Regionale::ToNumber(box->text());
    if (!v || std::abs(*v) > std::numeric_limits<float>::max())
        return std::nullopt;
    return float(*v);
}

// The box's number rounded to a whole number (a half to the even one), when it fits.
std::optional<qint32> intero(const QLineEdit *box)
{
    if (!Regionale::IsNumeric(box->text()))
        return std::nullopt;
    const auto v = Regionale::ToNumber(box->text());
    if (!v || std::abs(*v) > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(Regionale::ArrotondaPari(*v));
}

bool rifiuta(QLineEdit *box, const QString &messaggio)
{
    MsgBox(messaggio, Pulsanti::Ok, Icona::Nessuna, TitoloProgramma);
    SelezionaTesto(*box);
    return false;
}

// A box of the floor: blank reads 0, otherwise it must hold a number within the range
// the checks can work with.
bool numeroSolaio(QLineEdit *box, const CasellaSolaio &casella, float &valore)
{
    zeroSeVuoto(box);
    const QString nome = QString::fromUtf8(casella.nome);
    const auto v = singolo(box);
    if (!v)
        return rifiuta(box, QStringLiteral("Inserire ") + nome + QStringLiteral(" con Formato numerico Corretto"));
    if (!NellIntervallo(*v, casella.ammesso))
        return rifiuta(box,
                       QStringLiteral("Inserire ") + nome + QStringLiteral(" con Valore ")
                           + TestoIntervallo(casella.ammesso) + QString::fromUtf8(casella.unita) + QLatin1Char('.'));
    valore = *v;
    return true;
}

// A value of the section or of the steel: blank reads 0, otherwise a number not below 0
// and not above the largest the checks can work with.
bool valorePositivo(QLineEdit *box, const QString &nome, const QString &coda, double massimo, float &valore)
{
    if (box->text().trimmed().isEmpty()) {
        box->setText(QStringLiteral("0"));
        valore = 0;
        return true;
    }
    const auto v = singolo(box);
    if (!v)
        return rifiuta(box,
                       QStringLiteral("Inserire ") + nome + QLatin1Char(' ') + coda
                           + QStringLiteral(" con Formato numerico Corretto"));
    if (*v < 0)
        return rifiuta(
            box, QStringLiteral("Inserire Numero Positivo per ") + nome + QLatin1Char(' ') + coda + QLatin1Char('.'));
    if (*v > massimo)
        return rifiuta(box,
                       QStringLiteral("Inserire ") + nome + QLatin1Char(' ') + coda
                           + QStringLiteral(" con Valore non superiore a ") + Regionale::TestoNumero(float(massimo))
                           + QLatin1Char('.'));
    valore = *v;
    return true;
}

// Warns when the building category does not suit the variable load of medium duration; the
// check runs on the record with the new category in it. Nothing is refused.
void avvisaCategoria(qint16 catEdif)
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
    if (!numeroSolaio(TxtLuce, Luce, d.luce))
        return false;
    if (!numeroSolaio(TxtAlfa, Inclinazione, d.alfa))
        return false;
    if (d.alfa != Prog.InclinazioneSolaio && Prog.ConNeve == 1)
        MsgBox(QStringLiteral("Attenzione!\nPoiché si è modificata l'inclinazione del solaio, se necessario "
                              "occorre modificare il carico neve."),
               Pulsanti::Ok, Icona::Informazione, QStringLiteral("Modifica Inclinazione solaio"));
    if (!numeroSolaio(txtInterasse, Interasse, d.interasse))
        return false;
    d.tavelloni = Option1->isChecked();
    if (d.tavelloni) {
        if (!numeroSolaio(txtPcls, PesoCls, d.pcls) || !numeroSolaio(txtHtav, SpessoreTav, d.htav)
            || !numeroSolaio(txtPtav, PesoTav, d.ptav))
            return false;
    }
    if (!numeroSolaio(txtMonta, Monta, d.monta) || !numeroSolaio(txtRmax, Rmax, d.rmax)
        || !numeroSolaio(txtR2, R2, d.r2))
        return false;

    d.catEdif = qint16(Combo2->currentIndex() + 1);
    avvisaCategoria(d.catEdif);

    zeroSeVuoto(Text1);
    const auto numProfilo = intero(Text1);
    if (!numProfilo)
        return rifiuta(Text1, QStringLiteral("Inserire Numero Profilo con Formato Corretto"));
    d.numProfilo = *numProfilo;
    for (int i = 2; i <= 13; ++i)
        if (!valorePositivo(txtProf[i], QString::fromUtf8(NomiSezione[i]), QStringLiteral("Profilo Travi Principali"),
                            MassimiSezione[i], d.sezione[i]))
            return false;
    // A look-up's failure text stands in the category box; it is no family name. The section
    // the project holds keeps its own family (its values are the project's, not the
    // archive's): a profile deleted from the archive never turns it into another one.
    const bool esitoNelBox = !m_esitoProfilo.isEmpty() && Text4->text() == m_esitoProfilo;
    if (!esitoNelBox)
        d.categoriaProfilo = Text4->text();
    else if (d.numProfilo == Prog.NumProfilo)
        d.categoriaProfilo = Prog.CategoriaProfilo;
    d.nomeSezione = txtProf[1]->text();

    zeroSeVuoto(Text2);
    const auto numMateriale = intero(Text2);
    if (!numMateriale)
        return rifiuta(Text2, QStringLiteral("Inserire Numero Materiale Acciaio con Formato Corretto"));
    d.numMateriale = *numMateriale;
    // The same for the steel the project holds: its name stays when the archive lost it.
    const bool esitoMatNelBox = !m_esitoMat.isEmpty() && Text3->text() == m_esitoMat;
    if (!esitoMatNelBox)
        d.nomeAcciaio = Text3->text();
    else if (d.numMateriale == Prog.NumMateriale)
        d.nomeAcciaio = Prog.NomeAcciaio;
    for (int i = 1; i <= 3; ++i)
        if (!valorePositivo(txtMat[i], QString::fromUtf8(NomiAcciaio[i]), QStringLiteral("Acciaio"), MassimiAcciaio[i],
                            d.acciaio[i]))
            return false;

    // Every box passed: the record takes the values together, so a refused box never
    // leaves part of them written.
    ModOrvantoSL &p = Prog;
    registra(d, p);

    MostraDatiGeometria();
    Modificato = 0;
    Command1->setText(QStringLiteral("Registra Modifica"));
    Command1->setEnabled(false);
    Command3->setText(QStringLiteral("Esci"));
    p.ProgettoModificato = 1;
    p.VerificaEseguita = 0;
    if (ToggleAttivo(4))
        EseguiVerifica();
    Salva_Parametri_Registro_Generali();
    if (ToggleAttivo(0))
        Finestre().Dis_StatoProgetto();
    CalcolaCarichiPermanenti(p).ApplicaA(p);
    if (ToggleAttivo(3))
        Finestre().aggQtot();
    return true;
}
