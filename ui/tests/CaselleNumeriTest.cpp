// Every box whose number enters a load or a verification, in every input window, refuses a
// text that is not a number, or a number no field can hold, when its value is taken
// ("Applica", "Registra", "OK"): the message names the box, and nothing is handed over or
// registered. A number pasted with a decimal comma is taken as it reads. The boxes come from each window's own list; the name each must be told by is
// stated here, so a box added to a list without one fails until it is given.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <type_traits>

#include "CaselleRifiutate.h"
#include "Digita.h"
#include "GuidaModale.h"
#include "ProgrammaAvviato.h"
#include "loads/AnalisiCarichi.h"
#include "loads/windows/sovraccarichi.h"
#include "loads/windows/sovrcar_neve.h"
#include "loads/windows/sovrcar_vento.h"
#include "platform/tests/GuidaDialoghi.h"
#include "ui/CaselleGeometria.h"
#include "ui/Vincolo.h"
#include "ui/cargeom.h"
#include "ui/frecform.h"
#include "ui/frmCoefSic.h"

using namespace Qt::StringLiterals;

namespace {

// The texts pasted: those no number box takes, and a coefficient with a letter O for a zero.
const QStringList kTesti = QStringList(std::begin(TestiNonNumerici), std::end(TestiNonNumerici)) << u"0,5O"_s;

// The name each box's refusal gives it, by window and box, as the windows label them.
const std::map<QString, QString> &NomiAttesi()
{
    static const std::map<QString, QString> nomi = [] {
        std::map<QString, QString> n = NomiCaselleNeveVento();
        n.insert({
            {u"cargeom/TxtLuce"_s, u"Luce Solaio"_s},
            {u"cargeom/TxtAlfa"_s, u"Inclinazione Solaio"_s},
            {u"cargeom/txtInterasse"_s, u"Interasse Profili"_s},
            {u"cargeom/txtPcls"_s, u"Peso Specifico CLS di Riempimento"_s},
            {u"cargeom/txtHtav"_s, u"Spessore Tavelloni"_s},
            {u"cargeom/txtPtav"_s, u"Peso Specifico Tavelloni"_s},
            {u"cargeom/txtMonta"_s, u"Monta Iniziale Profili"_s},
            {u"cargeom/txtRmax"_s, u"Limite Spostamento Massimo"_s},
            {u"cargeom/txtR2"_s, u"Limite Spostamento R2"_s},
            {u"cargeom/Text1"_s, u"Numero Profilo"_s},
            {u"cargeom/Text2"_s, u"Numero Materiale Acciaio"_s},
            {u"cargeom/txtMat_1"_s, u"Resistenza Snervamento : Fyk Acciaio"_s},
            {u"cargeom/txtMat_2"_s, u"Resistenza Ultima: Ftk Acciaio"_s},
            {u"cargeom/txtMat_3"_s, u"Modulo Elastico Acciaio"_s},
            {u"Vincolo/Text4"_s, u"denominatore Me"_s},
            {u"Vincolo/Text6"_s, u"denominatore Me"_s},
            {u"Vincolo/Text8"_s, u"denominatore Mm"_s},
            {u"frecform/Text1"_s, u"Limite Spostamento Massimo"_s},
            {u"frecform/Text2"_s, u"Limite Spostamento R2"_s},
            {u"frecform/Text3"_s, u"Monta Iniziale Profili"_s},
            {u"frmCoefSic/txtCoefAz_1"_s, u"γG1 - Carichi permanenti strutturali"_s},
            {u"frmCoefSic/txtCoefAz_2"_s, u"γG2 - Carichi permanenti non strutturali"_s},
            {u"frmCoefSic/txtCoefAz_3"_s, u"γQi - Carichi variabili"_s},
        });
        const char *const sezione[] = {"Altezza", "Base",      "Spessore Anima",      "Spessore Ali",
                                       "Area",    "Massa",     "Inerzia Y",           "Modulo Resistenza Y",
                                       "iy",      "Inerzia Z", "Modulo Resistenza Z", "iz"};
        for (int i = 2; i <= 13; ++i)
            n[u"cargeom/txtProf_%1"_s.arg(i)] = QString::fromUtf8(sezione[i - 2]) + u" Profilo Travi Principali"_s;
        const char *const azioni[] = {
            "Categoria A - Ambienti ad uso residenziale",
            "Categoria B - Uffici",
            "Categoria C - Ambienti suscettibili di affollamento",
            "Categoria D - Ambienti ad uso commerciale",
            "Categoria E - Biblioteche, archivi, magazzini e ambienti ad uso industriale",
            "Categoria F - Rimesse e parcheggi (veicoli fino a 30 kN)",
            "Categoria G - Rimesse e parcheggi (veicoli oltre 30 kN)",
            "Categoria H - Coperture accessibili per sola manutenzione",
            "Categoria I - Coperture praticabili",
            "Categoria K - Coperture per usi speciali",
            "Vento",
            "Neve (a quota <= 1000 m s.l.m.)",
            "Neve (a quota > 1000 m s.l.m.)",
            "Variazioni termiche",
        };
        for (int i = 1; i <= 14; ++i) {
            const QString riga = QString::fromUtf8(azioni[i - 1]);
            n[u"frmCoefSic/txtXOI_%1"_s.arg(i)] = u"ψ0i - "_s + riga;
            n[u"frmCoefSic/txtX1I_%1"_s.arg(i)] = u"ψ1i - "_s + riga;
            n[u"frmCoefSic/txtX2I_%1"_s.arg(i)] = u"ψ2i - "_s + riga;
        }
        // The load boxes by their row: the item's number, the category row's number.
        for (int i = 1; i <= 13; ++i)
            n[u"sovraccarichi/txtPerm_%1"_s.arg(i)] = u"Carico della voce %1 \""_s.arg(i);
        for (int i = 1; i <= 5; ++i)
            n[u"sovraccarichi/txtVLD_%1"_s.arg(i)] = u"Carico di lunga durata della voce %1"_s.arg(i);
        for (int i = 1; i <= 19; ++i) {
            n[u"sovraccarichi/Text2_%1"_s.arg(i)] = u"Carico Ripartito della riga %1 \""_s.arg(i);
            n[u"sovraccarichi/Text3_%1"_s.arg(i)] = u"Carico Concentrato della riga %1 \""_s.arg(i);
        }
        return n;
    }();
    return nomi;
}

// What happened when a box's value was taken.
struct Esito
{
    QString finestra, casella; // the window and the box's objectName
    QString messaggio;         // the last message shown
    bool consegnato;           // something handed over or registered
};

// Every box of one input window, in its own list, with `testo` typed into it.
using ProvaFinestra = std::function<std::vector<Esito>(frmMain &, const QString &testo)>;

// The box's text replaced by `testo` pasted from the clipboard (Ctrl+V), past the keys a
// box turns into others or swallows.
void Scrivi(QLineEdit *box, const QString &testo)
{
    QApplication::clipboard()->setText(testo);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), testo) << "not pasted";
}

void Spunta(QAbstractButton *b)
{
    if (!b->isChecked())
        b->click();
}

class CaselleNumeriTest : public ProgrammaAvviato
{
protected:
    static void chiudi(Toggle t)
    {
        Finestre().ScriviModificato(t, 0);
        if (t == Toggle::Geometria)
            cargeom::scarica();
        if (t == Toggle::Vincolo)
            Vincolo::scarica();
        if (t == Toggle::Carichi)
            sovraccarichi::scarica();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The snow or wind window opened by its "*" of the load window, `testo` typed into one
    // box and "Applica" pressed.
    template <class W> Esito NeveVento(frmMain &m, int indice, const QString &testo)
    {
        esegui(m, "mnuCarichi");
        sovraccarichi *s = sovraccarichi::istanza();
        const bool neve = std::is_same_v<W, sovrcar_neve>;
        Spunta(neve ? s->CheckNeve : s->CheckVento);
        const ModOrvantoSL prima = Prog;
        const QString caricoPrima = (neve ? s->txtCarNeve : s->txtCarVento)->text();
        const QString descrizionePrima = (neve ? s->Text6 : s->Text15)->text();
        Esito e{QLatin1String(W::staticMetaObject.className()), {}, {}, false};
        TestSupport::GuidaProssimoModale([&](QWidget *d) {
            W *w = qobject_cast<W *>(d);
            ASSERT_NE(w, nullptr);
            const auto caselle = w->CaselleNumeriche();
            ASSERT_LT(size_t(indice), caselle.size());
            QLineEdit *box = caselle[size_t(indice)].first;
            e.casella = box->objectName();
            Scrivi(box, testo);
            GuidaDialoghi::RifiutoAtteso(w);
            prompts.messaggi.clear();
            QTest::mouseClick(w->Command1, Qt::LeftButton);
            QApplication::processEvents();
            e.messaggio = prompts.ultimoTesto();
            e.consegnato = !w->isVisible();
        });
        QTest::mouseClick(neve ? s->Command7 : s->Command8, Qt::LeftButton);
        e.consegnato = e.consegnato || !(Prog == prima)
            || (neve ? s->txtCarNeve : s->txtCarVento)->text() != caricoPrima
            || (neve ? s->Text6 : s->Text15)->text() != descrizionePrima;
        chiudi(Toggle::Carichi);
        return e;
    }

    template <class W> std::vector<Esito> OgniCasellaNeveVento(frmMain &m, const QString &testo)
    {
        // The number of boxes, from a window built to be looked at.
        W w;
        const size_t n = w.CaselleNumeriche().size();
        EXPECT_GT(n, 0u);
        std::vector<Esito> esiti;
        for (size_t i = 0; i < n; ++i)
            esiti.push_back(NeveVento<W>(m, int(i), testo));
        return esiti;
    }

    // A child window opened from its menu, one box made used by `prepara`, `testo` typed
    // into it and "Registra" pressed.
    template <class W>
    Esito Registra(frmMain &m, const char *menu, Toggle t, QPushButton *W::*registra,
                   const std::function<QLineEdit *(W &)> &prepara, const QString &testo)
    {
        esegui(m, menu);
        W *w = W::istanza();
        EXPECT_NE(w, nullptr);
        QLineEdit *box = prepara(*w);
        const ModOrvantoSL prima = Prog;
        Scrivi(box, testo);
        prompts.messaggi.clear();
        QTest::mouseClick(w->*registra, Qt::LeftButton);
        QApplication::processEvents();
        // The steel number typed becomes the default of new projects at each keystroke (a
        // setting of the program, not of the project).
        ModOrvantoSL atteso = prima;
        atteso.NumMaterialeDefault = Prog.NumMaterialeDefault;
        Esito e{QLatin1String(W::staticMetaObject.className()), box->objectName(), prompts.ultimoTesto(),
                !(Prog == atteso)};
        chiudi(t);
        return e;
    }

    // A modal dialog built as its menu builds it, `testo` typed into one box and its
    // "Registra" or "OK" pressed.
    template <class D> std::vector<Esito> Dialogo(const QString &testo)
    {
        std::vector<Esito> esiti;
        const qsizetype n = D().Caselle().size();
        EXPECT_GT(n, 0);
        for (qsizetype i = 0; i < n; ++i) {
            D d;
            d.show();
            QLineEdit *box = d.Caselle()[i].casella;
            const ModOrvantoSL prima = Prog;
            Scrivi(box, testo);
            prompts.messaggi.clear();
            QTest::mouseClick(d.Command1, Qt::LeftButton);
            esiti.push_back({QLatin1String(D::staticMetaObject.className()), box->objectName(),
                             prompts.ultimoTesto(), d.result() == QDialog::Accepted || !(Prog == prima)});
        }
        return esiti;
    }

    std::vector<std::pair<const char *, ProvaFinestra>> ElencoFinestre()
    {
        return {
            {"snow", [this](frmMain &m, const QString &t) { return OgniCasellaNeveVento<sovrcar_neve>(m, t); }},
            {"wind", [this](frmMain &m, const QString &t) { return OgniCasellaNeveVento<sovrcar_vento>(m, t); }},
            {"loads",
             [this](frmMain &m, const QString &t) {
                 std::vector<Esito> esiti;
                 for (const CasellaRegistra &k : CaselleRegistra())
                     for (int i = 1; i <= k.elementi; ++i)
                         esiti.push_back(Registra<sovraccarichi>(
                             m, "mnuCarichi", Toggle::Carichi, &sovraccarichi::Command1,
                             [&k, i](sovraccarichi &w) -> QLineEdit * {
                                 switch (k.casella) {
                                 case ErroreRegistra::Casella::ValorePermanente:
                                     Spunta(w.chkPerm[size_t(i)]);
                                     return w.txtPerm[size_t(i)];
                                 case ErroreRegistra::Casella::ValoreLungaDurata:
                                     Spunta(w.chkLD[size_t(i)]);
                                     return w.txtVLD[size_t(i)];
                                 case ErroreRegistra::Casella::DistribuitoCategoria:
                                     Spunta(w.Option1[size_t(i)]);
                                     return w.Text2[size_t(i)];
                                 case ErroreRegistra::Casella::ConcentratoCategoria:
                                     Spunta(w.Option1[size_t(i)]);
                                     return w.Text3[size_t(i)];
                                 }
                                 return nullptr;
                             },
                             t));
                 return esiti;
             }},
            {"geometry",
             [this](frmMain &m, const QString &t) {
                 std::vector<Esito> esiti;
                 for (const CasellaNumerica &c : CaselleGeometria)
                     esiti.push_back(Registra<cargeom>(
                         m, "mnuGeom", Toggle::Geometria, &cargeom::Command1,
                         [&c](cargeom &w) {
                             // The fill's boxes are used with the hollow tiles.
                             Spunta(w.Option1);
                             return w.findChild<QLineEdit *>(QLatin1String(c.oggetto));
                         },
                         t));
                 return esiti;
             }},
            {"constraint",
             [this](frmMain &m, const QString &t) {
                 std::vector<Esito> esiti;
                 esegui(m, "mnuVincolo");
                 const QList<Vincolo::Casella> caselle = Vincolo::istanza()->Caselle();
                 chiudi(Toggle::Vincolo);
                 for (qsizetype k = 0; k < caselle.size(); ++k)
                     esiti.push_back(Registra<Vincolo>(
                         m, "mnuVincolo", Toggle::Vincolo, &Vincolo::Command1,
                         [k](Vincolo &w) {
                             const Vincolo::Casella c = w.Caselle()[k];
                             Spunta(c.tipoVincolo == 3 ? w.Option3 : w.Option4);
                             return c.casella;
                         },
                         t));
                 return esiti;
             }},
            {"safety factors", [this](frmMain &, const QString &t) { return Dialogo<frmCoefSic>(t); }},
            {"deflection", [this](frmMain &, const QString &t) { return Dialogo<frecform>(t); }},
        };
    }
};

} // namespace

TEST_F(CaselleNumeriTest, EveryBoxRefusesWhatIsNoNumberByItsName)
{
    frmMain &m = avvia(kEsempio);
    for (const auto &[nome, prova] : ElencoFinestre()) {
        SCOPED_TRACE(nome);
        for (const QString &testo : kTesti) {
            SCOPED_TRACE(testo.toStdString());
            for (const Esito &e : prova(m, testo)) {
                const QString chiave = e.finestra + u"/"_s + e.casella;
                SCOPED_TRACE(chiave.toStdString());
                const auto atteso = NomiAttesi().find(chiave);
                if (atteso == NomiAttesi().end()) {
                    ADD_FAILURE() << "a box with no name stated for its refusal";
                    continue;
                }
                EXPECT_TRUE(e.messaggio.contains(atteso->second))
                    << "told: \"" << e.messaggio.toStdString() << "\", expected the name \""
                    << atteso->second.toStdString() << "\"";
                EXPECT_FALSE(e.consegnato);
            }
        }
    }
}

// A number pasted with a decimal point into a box of the regional form is no number: never
// a span, a camber or a factor ten times larger. The same number with the decimal comma is
// taken as it reads; a box of the point form (the constraint's divisors) takes the point.
TEST_F(CaselleNumeriTest, PastedDecimalPointIsRefusedAndTheCommaTaken)
{
    frmMain &m = avvia(kEsempio);
    struct Caso
    {
        const char *finestra;
        QString testo;
        const char *nome;    // the name a refusal gives the box; nullptr: taken
        float ModOrvantoSL::*campo; // the value taken, when taken
        float atteso;
    };
    const Caso casi[] = {
        {"geometry", u"0.9"_s, "Luce Solaio", &ModOrvantoSL::LuceSolaio, 0},
        {"geometry", u"4.5"_s, "Luce Solaio", &ModOrvantoSL::LuceSolaio, 0},
        {"geometry", u"0,9"_s, nullptr, &ModOrvantoSL::LuceSolaio, 0.9f},
        {"geometry", u"1.000"_s, "Luce Solaio", &ModOrvantoSL::LuceSolaio, 0}, // a thousand metres
        {"deflection", u"0.9"_s, "Monta Iniziale Profili", &ModOrvantoSL::MontaIniziale, 0},
        {"deflection", u"0,9"_s, nullptr, &ModOrvantoSL::MontaIniziale, 0.9f},
        {"constraint", u"0.9"_s, "denominatore Me", nullptr, 0},
        {"constraint", u"12.5"_s, nullptr, nullptr, 12.5f},
        {"safety factors", u"0.9"_s, "ψ0i - Categoria A", nullptr, 0},
        {"safety factors", u"0,9"_s, nullptr, nullptr, 0.9f},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.finestra) + ": " + c.testo.toStdString());
        const ModOrvantoSL prima = Prog;
        prompts.messaggi.clear();
        float preso = 0;
        bool chiuso = false;
        const std::string finestra = c.finestra;
        if (finestra == "geometry") {
            esegui(m, "mnuGeom");
            cargeom *w = cargeom::istanza();
            Scrivi(w->TxtLuce, c.testo);
            QTest::mouseClick(w->Command1, Qt::LeftButton);
            chiudi(Toggle::Geometria);
        } else if (finestra == "constraint") {
            esegui(m, "mnuVincolo");
            Vincolo *w = Vincolo::istanza();
            Spunta(w->Option3);
            Scrivi(w->Text4, c.testo);
            QTest::mouseClick(w->Command1, Qt::LeftButton);
            chiudi(Toggle::Vincolo);
            preso = float(Numero(Prog.DivMomentoEstremi));
        } else if (finestra == "deflection") {
            frecform d;
            d.show();
            Scrivi(d.Text3, c.testo);
            QTest::mouseClick(d.Command1, Qt::LeftButton);
            chiuso = d.result() == QDialog::Accepted;
        } else {
            frmCoefSic d;
            d.show();
            Scrivi(d.txtXOI[1], c.testo);
            QTest::mouseClick(d.Command1, Qt::LeftButton);
            chiuso = d.result() == QDialog::Accepted;
            preso = Prog.x0i.value(1);
        }
        QApplication::processEvents();
        if (c.campo)
            preso = Prog.*c.campo;
        if (c.nome) {
            EXPECT_TRUE(prompts.ultimoTesto().contains(QString::fromUtf8(c.nome)))
                << "told: \"" << prompts.ultimoTesto().toStdString() << "\"";
            // The steel number shown becomes the default of new projects (a setting of the
            // program, not of the project).
            ModOrvantoSL atteso = prima;
            atteso.NumMaterialeDefault = Prog.NumMaterialeDefault;
            EXPECT_TRUE(Prog == atteso) << "something registered";
            EXPECT_FALSE(chiuso);
        } else {
            EXPECT_FLOAT_EQ(preso, c.atteso) << "told: \"" << prompts.ultimoTesto().toStdString() << "\"";
        }
    }
}
