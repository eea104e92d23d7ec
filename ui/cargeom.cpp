// The geometry window at work: the record shown in the boxes, the look-ups in the
// archives, the reactions of the boxes, Enter moving on, closing and its placement.
#include "cargeom.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <optional>

#include "cargeomSchizzi.h"
#include "archives/ModProfili.h"
#include "archives/modLutria_Gen.h"
#include "core/ChiaviImpostazioni.h"
#include "core/Finestre.h"
#include "core/FormatoProgetto.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "core/ServiziComuni.h"
#include "CaselleGeometria.h"
#include "TestoCasella.h"
#include "core/LetturaCasella.h"
#include "frecform.h"
#include "frmMain.h"
#include "finestre/ChiusuraInput.h"
#include "finestre/FinestraFiglia.h"
#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/SelezionaTesto.h"
#include "platform/widgets/TestoFile.h"

namespace {

const QString kSezione = QStringLiteral("CarGeom");
const QString kMaterialeInesistente = QStringLiteral("Materiale: inesistente nel DB");
const QString kProfiloInesistente = QStringLiteral("Profilo: inesistente nel DB");

// A box of the window read as every box is read, against the domain of its row: a blank box
// holds no number here (the reactions and the look-ups wait for one).
LetturaCasella lettura(const QLineEdit *box)
{
    const CasellaNumerica &c = CasellaGeometria(box->objectName().toStdString());
    return LeggiCasella(box->text(), QString::fromUtf8(c.nome), c.dominio);
}

// The record number an archive look-up asks for: nothing when the box holds no number; a
// number no record can have (outside the archive's numbers) is looked up by nobody.
enum class NumeroCercato
{
    Nessuno,
    Inesistente,
    Cerca,
};
NumeroCercato numeroCercato(const LetturaCasella &l)
{
    if (l.esito() == LetturaCasella::Esito::NonNumero)
        return NumeroCercato::Nessuno;
    return l ? NumeroCercato::Cerca : NumeroCercato::Inesistente;
}

// A record field as a box shows it: numbers as number text, texts unchanged, null empty.
QString testoCampo(const QVariant &v)
{
    if (v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return Regionale::TestoNumero(v.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return Regionale::TestoNumero(v.toLongLong());
    default: return v.toString();
    }
}

// A float field as the boxes show it; `vuotoSeZero` leaves 0 as an empty box.
QString testoValore(float v, bool vuotoSeZero)
{
    return (vuotoSeZero && v == 0) ? QString() : Regionale::TestoNumero(v);
}

} // namespace

cargeom::~cargeom()
{
    Form_Unload();
}

QWidget *cargeom::contenitore()
{
    return FinestraFiglia::Contenitore(this);
}

void cargeom::Form_Load()
{
    Leggi_Parametri_Registro_CarGeom();
    Text2->setText(Regionale::TestoNumero(qint64(Prog.NumMaterialeDefault)));
}

void cargeom::Form_Unload()
{
    if (m_scaricato)
        return;
    m_scaricato = true;
    Finestre().RilasciaToggle(Toggle::Geometria);
}

// ---- Display ---------------------------------------------------------------------

void cargeom::MostraProgetto()
{
    // Emptied first, the number boxes run their look-ups again whatever number they showed.
    Text1->clear();
    Text2->clear();
    MostraDatiGeometria();
}

void cargeom::MostraDatiGeometria()
{
    const ModOrvantoSL &p = Prog;
    TxtLuce->setText(testoValore(p.LuceSolaio, true));
    TxtAlfa->setText(testoValore(p.InclinazioneSolaio, true));
    txtInterasse->setText(testoValore(p.InterasseProfili, true));
    mostraLimitiFreccia();

    const int indice = (p.CatEdif >= 1 && p.CatEdif <= Combo2->count()) ? p.CatEdif - 1 : 0;
    // Selecting the entry already selected still runs the list's reaction.
    if (Combo2->currentIndex() == indice)
        Combo2_Click();
    else
        Combo2->setCurrentIndex(indice);

    // The section and the steel as the project holds them, not as the archive's record of
    // the same number has them: the archive fills the boxes only when the user chooses a
    // number. A value of 0 (not entered) shows as an empty box. The look-ups still run, so
    // that a number missing from the archive is said in the category or description box.
    Text1->setText(Regionale::TestoNumero(qint64(p.NumProfilo)));
    if (m_esitoProfilo.isEmpty())
        Text4->setText(p.CategoriaProfilo);
    txtProf[1]->setText(p.NomeSezione);
    const float sezione[14] = {
        0,          p.AltezzaProfilo, p.BaseProfilo,    p.SpessoreAnima, p.SpessoreAli, p.AreaSezione,    p.PesoProfilo,
        p.InerziaY, p.ModResY,        p.RaggioInerziaY, p.InerziaZ,      p.ModResZ,     p.RaggioInerziaZ, 0};
    for (int i = 2; i <= 13; ++i)
        txtProf[i]->setText(testoValore(sezione[i - 1], true));

    Text2->setText(Regionale::TestoNumero(qint64(p.NumMateriale)));
    Text3->setText(p.NomeAcciaio);
    const float acciaio[4] = {0, p.Fyk, p.Ftk, p.ModuloElastico};
    for (int i = 1; i <= 3; ++i)
        txtMat[i]->setText(testoValore(acciaio[i], true));

    QRadioButton *scelta = p.ConTavelloni ? Option1 : Option2;
    if (scelta->isChecked())
        Option_Click();
    else
        scelta->setChecked(true);

    txtPcls->setText(TestoCasella(p.PesoSpecCls, QStringLiteral("##0.00")));
    txtHtav->setText(TestoCasella(p.SpessoreTavelloni, QStringLiteral("##0.00")));
    txtPtav->setText(TestoCasella(p.PesoSpecTavelloni, QStringLiteral("##0.00")));
}

void cargeom::CaricaDatiMat()
{
    Text3->clear();
    m_esitoMat.clear();
    for (int i = 1; i <= 3; ++i)
        txtMat[i]->clear();
    const LetturaCasella n = lettura(Text2);
    const NumeroCercato cercato = numeroCercato(n);
    if (cercato == NumeroCercato::Nessuno)
        return;
    RecordsetRef rs;
    QString errore;
    if (cercato == NumeroCercato::Cerca)
        LeggiRecordset_Materiali(rs, QStringLiteral("Select * From Acciaio Where Numero=?"), errore,
                                 {n->valore()});
    if (!errore.trimmed().isEmpty()) {
        m_esitoMat = errore;
    } else if (!rs || rs->recordCount() < 1) {
        m_esitoMat = kMaterialeInesistente;
    } else {
        rs->moveFirst();
        Text3->setText(testoCampo(rs->value(QStringLiteral("Descrizione"))));
        txtMat[1]->setText(testoCampo(rs->value(QStringLiteral("Fyk"))));
        txtMat[2]->setText(testoCampo(rs->value(QStringLiteral("ftk"))));
        txtMat[3]->setText(testoCampo(rs->value(QStringLiteral("E"))));
    }
    if (!m_esitoMat.isEmpty())
        Text3->setText(m_esitoMat);
    if (rs)
        rs->close();
}

void cargeom::CaricaDatiProfilo()
{
    for (int i = 1; i <= 13; ++i)
        txtProf[i]->clear();
    const LetturaCasella n = lettura(Text1);
    const NumeroCercato cercato = numeroCercato(n);
    // Without a number the category box keeps its text, and what it stands for.
    if (cercato == NumeroCercato::Nessuno)
        return;
    m_esitoProfilo.clear();
    RecordsetRef rs;
    QString errore;
    if (cercato == NumeroCercato::Cerca)
        LeggiRecordset_Profili(rs, QStringLiteral("Select * From Profili Where Numero=?"), errore, {n->valore()});
    if (!errore.trimmed().isEmpty()) {
        m_esitoProfilo = errore;
    } else if (!rs || rs->recordCount() < 1) {
        m_esitoProfilo = kProfiloInesistente;
    } else {
        rs->moveFirst();
        txtProf[1]->setText(testoCampo(rs->value(QStringLiteral("sigla"))));
        Text4->setText(testoCampo(rs->value(QStringLiteral("Categoria"))));
        const char *const campi[] = {"Altezza",  "Base",    "SpesAnima", "SpesAli",  "Area",    "Massa",
                                     "InerziaY", "ModResY", "roY",       "InerziaZ", "ModResZ", "roZ"};
        for (int i = 2; i <= 13; ++i)
            txtProf[i]->setText(testoCampo(rs->value(QLatin1String(campi[i - 2]))));
    }
    if (!m_esitoProfilo.isEmpty())
        Text4->setText(m_esitoProfilo);
    if (rs)
        rs->close();
}

void cargeom::MostraBMP()
{
    // Any number, within the inclinations "Registra" takes or not, that is not written "0".
    const bool inclinato =
        lettura(TxtAlfa).valoreLetto().has_value() && TxtAlfa->text() != QLatin1String("0");
    const bool tavelloni = Option1->isChecked();
    const QImage &schizzo = inclinato ? (tavelloni ? TP_tav_incl : TP_incl) : (tavelloni ? TP_tav_Or : TP_Or);
    Picture2->image() = schizzo;
    Picture2->update();
}

// ---- Reactions -------------------------------------------------------------------

void cargeom::Modifica()
{
    const bool diverso = diversoDalProgetto();
    Modificato = diverso ? 1 : 0;
    Command1->setEnabled(diverso);
}

void cargeom::TxtAlfa_Change()
{
    // The slope of an inclination "Registra" takes; any other text shows none.
    const LetturaCasella l = lettura(TxtAlfa);
    const double alfa = l ? l->valore() : 0;
    if (alfa == 0) {
        Label21->setText(QStringLiteral("(Pendenza P= 0 %)"));
    } else {
        const double pi = Prog.PiGreco > 0 ? double(Prog.PiGreco) : M_PI;
        double P = std::tan(pi * alfa / 180) * 100;
        // Rounded to two decimals through its formatted text.
        P = Regionale::ToNumber(Regionale::Format(P, QStringLiteral("###0.00"))).value_or(P);
        Label21->setText(QStringLiteral("(Pendenza P=")
                         + Regionale::FormatTesto(Regionale::TestoNumero(P), QStringLiteral("@@@@@"))
                         + QStringLiteral(" %)"));
    }
    MostraBMP();
    Modifica();
}

void cargeom::Option_Click()
{
    const bool tavelloni = Option1->isChecked() && !Option2->isChecked();
    for (QLineEdit *t : {txtPcls, txtHtav, txtPtav}) {
        t->setEnabled(tavelloni);
        sfondo(t, tavelloni ? QColor(Qt::white) : facciaPulsante());
    }
    // The infill choice goes into the record at once, and a new one is a change of the project:
    // the results of the choice before hold no more.
    const qint16 scelta = tavelloni ? Vero : Falso;
    if (Prog.ConTavelloni != scelta) {
        Prog.ConTavelloni = scelta;
        ProgettoCambiato(ViaProgetto::TavelloniGeometria);
    }
    MostraBMP();
    Modifica();
}

void cargeom::Combo2_Click()
{
    Combo2->setToolTip(Combo2->currentIndex() >= 0 ? Combo2->currentText() : QString());
    Modifica();
}

void cargeom::Text1_Change()
{
    CaricaDatiProfilo();
    Modifica();
}

void cargeom::Text2_Change()
{
    CaricaDatiMat();
    Modifica();
    const LetturaCasella n = lettura(Text2);
    // Only a number "Registra" would take for the steel becomes the default one.
    if (n) {
        Prog.NumMaterialeDefault = qint32(Regionale::ArrotondaPari(n->valore())); // within a qint32
        SaveSetting(TitoloProgramma, SezioneDi(Impostazioni::NumMaterialeDefault),
                    ChiaveDi(Impostazioni::NumMaterialeDefault),
                    Regionale::TestoNumero(qint64(Prog.NumMaterialeDefault)));
    }
}

// ---- Keys ------------------------------------------------------------------------

bool cargeom::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(obj, event);
    auto *k = static_cast<QKeyEvent *>(event);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        Invio(static_cast<QWidget *>(obj));
        return true;
    }
    auto *box = qobject_cast<QLineEdit *>(obj);
    if (!box || box == Text3 || box == Text4)
        return QWidget::eventFilter(obj, event);
    const QString t = k->text();
    if (box == Text1 || box == Text2) {
        // Record numbers are whole numbers.
        if (RifiutaSeparatoreDecimale(box, t))
            return true;
    } else if (t == QLatin1String(".")) {
        // The decimal separator of an Italian system, whatever key the user finds.
        box->insert(QString(Regionale::SeparatoreDecimale));
        return true;
    }
    return QWidget::eventFilter(obj, event);
}

void cargeom::Invio(QWidget *da)
{
    auto vai = [](QWidget *w) {
        if (auto *t = qobject_cast<QLineEdit *>(w))
            SelezionaTesto(*t);
        else
            w->setFocus(Qt::OtherFocusReason);
    };
    if (da == TxtLuce)
        vai(TxtAlfa);
    else if (da == TxtAlfa)
        vai(txtInterasse);
    else if (da == txtInterasse)
        vai(Option1->isChecked() ? static_cast<QWidget *>(txtPcls) : Combo2);
    else if (da == txtPcls)
        vai(txtHtav);
    else if (da == txtHtav)
        vai(txtPtav);
    else if (da == txtPtav)
        vai(Combo2);
    else if (da == Combo2)
        vai(txtMonta);
    else if (da == txtMonta)
        vai(txtRmax);
    else if (da == txtRmax)
        vai(txtR2);
    else if (da == txtR2)
        vai(Text1);
    else if (da == Text1)
        vai(txtProf[1]);
    else if (da == Text2)
        vai(txtMat[1]);
    else {
        for (int i = 1; i <= 13; ++i)
            if (da == txtProf[i]) {
                vai(i < 13 ? txtProf[i + 1] : Text2);
                return;
            }
        for (int i = 1; i <= 3; ++i)
            if (da == txtMat[i]) {
                vai(i < 3 ? static_cast<QWidget *>(txtMat[i + 1]) : (Command1->isEnabled() ? Command1 : Command3));
                return;
            }
    }
}

// ---- Buttons ---------------------------------------------------------------------

void cargeom::Command2_Click()
{
    Apri_Help();
}

void cargeom::Command3_Click()
{
    contenitore()->close();
}

void cargeom::Command4_Click()
{
    const float monta = Prog.MontaIniziale, rmax = Prog.RapportoFrecciaMax, r2 = Prog.RapportoFrecciaVar;
    const bool confermato = frecform::mostraModale(this);
    // "Annulla" leaves the boxes and the changed flag as they were, unless an "OK" refused
    // part-way had already stored a value: the boxes then show the record.
    if (!confermato && Prog.MontaIniziale == monta && Prog.RapportoFrecciaMax == rmax && Prog.RapportoFrecciaVar == r2)
        return;
    mostraLimitiFreccia();
    Modifica();
}

void cargeom::mostraLimitiFreccia()
{
    // The same texts whoever shows them: a camber of 0 is "0", never an empty box.
    txtMonta->setText(testoValore(Prog.MontaIniziale, false));
    txtRmax->setText(testoValore(Prog.RapportoFrecciaMax, false));
    txtR2->setText(testoValore(Prog.RapportoFrecciaVar, false));
}

// ---- Closing ---------------------------------------------------------------------

void cargeom::closeEvent(QCloseEvent *event)
{
    Salva_Parametri_Registro_CarGeom();
    FinestraFiglia::RegistraStatoAperto(1);
    if (FinestraFiglia::ChiusuraInput(
            event, Modificato,
            QStringLiteral("Attenzione!\nLe caratteristiche geometriche non sono state registrate. "),
            Toggle::Geometria, [this] { Command1_Click(); }))
        Form_Unload();
}

void cargeom::Salva_Parametri_Registro_CarGeom()
{
    FinestraFiglia::SalvaPosizione(this, kSezione, false);
}

void cargeom::Leggi_Parametri_Registro_CarGeom()
{
    FinestraFiglia::LeggiPosizione(this, kSezione, false);
}
