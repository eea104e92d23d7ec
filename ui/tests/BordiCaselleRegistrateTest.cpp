// Every divisor, geometry and load box of the input windows at the lower and at the upper
// edge of its range, registered: the window then shows what the project holds, so it no
// longer counts as edited ("Registra" not offered) and closing asks nothing. The boxes and
// their ranges come from the windows' own lists (the constraint window's divisor boxes with
// their records, the geometry window's boxes, the load window's boxes "Registra" checks), so
// a box added later gets its rows by itself.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "CambiFinestre.h"
#include "ProgrammaAvviato.h"
#include "core/FileProgetto.h"
#include "loads/AnalisiCarichi.h"
#include "platform/Regionale.h"
#include "ui/CaselleGeometria.h"
#include "ui/Vincolo.h"
#include "ui/cargeom.h"

using namespace Qt::StringLiterals;

namespace {

// One value of a box at an edge of its range.
struct Bordo
{
    const char *lato;
    double valore;
};

// The edges a box takes: its lower bound unless the range leaves it out, and its upper bound.
std::vector<Bordo> Bordi(const Dominio &d)
{
    std::vector<Bordo> b;
    if (!d.minimoEscluso)
        b.push_back({"minimo", d.minimo});
    b.push_back({"massimo", d.massimo});
    return b;
}

class BordiCaselleRegistrateTest : public ProgrammaAvviato
{
protected:
    // After a "Registra" that took the value: not edited, "Registra" not offered, and the
    // window closes without a question.
    void registrataSenzaDomande(QWidget *f, Toggle t, const std::string &caso)
    {
        EXPECT_EQ(Finestre().LeggiModificato(t), qint16(0)) << caso;
        EXPECT_FALSE(CambiFinestre::Registra(f)->isEnabled()) << caso;
        prompts.messaggi.clear();
        QPointer<QWidget> finestra = f;
        FinestraFiglia::Contenitore(f)->close();
        QApplication::processEvents();
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << caso << ": " << prompts.ultimoTesto().toStdString();
        EXPECT_FALSE(finestra && finestra->isVisible()) << caso;
        if (finestra) {
            Finestre().ScriviModificato(t, 0);
            FinestraFiglia::Contenitore(finestra)->close();
            QApplication::processEvents();
        }
    }
};

// The constraint window: each divisor box under the hypothesis that reads it, at both edges
// of a moment divisor's range, with the other box of the hypothesis at a value inside it.
TEST_F(BordiCaselleRegistrateTest, ConstraintDivisors)
{
    frmMain &w = avvia(kEsempio);
    const ModOrvantoSL iniziale = Prog;
    w.mnuVincolo_Click();
    QStringList nomi; // the window is closed after each case: its boxes go with it
    for (const Vincolo::Casella &c : Vincolo::istanza()->Caselle())
        nomi << c.casella->objectName();
    ASSERT_EQ(nomi.size(), 3);
    for (int i = 0; i < nomi.size(); ++i) {
        // Every divisor of the hypotheses takes the range of a moment divisor.
        for (const Bordo &b : Bordi(Domini::DivisoreMomento)) {
            const std::string caso = nomi[i].toStdString() + " " + b.lato;
            Prog = iniziale;
            Prog.ProgettoModificato = 0;
            if (!Vincolo::isLoaded())
                w.mnuVincolo_Click();
            Vincolo *v = Vincolo::istanza();
            const Vincolo::Casella c = v->Caselle()[i];
            QRadioButton *opzione = c.tipoVincolo == 3 ? v->Option3 : v->Option4;
            opzione->click();
            for (const Vincolo::Casella &altra : v->Caselle())
                if (altra.tipoVincolo == c.tipoVincolo)
                    altra.casella->setText(u"10"_s);
            // The divisor boxes read a leading number with a point, as typed.
            c.casella->setText(QString::number(b.valore, 'g', 17).toUpper());
            prompts.messaggi.clear();
            v->Command1_Click();
            EXPECT_TRUE(prompts.messaggi.isEmpty()) << caso << ": " << prompts.ultimoTesto().toStdString();
            EXPECT_EQ(Numero(Prog.TipoVincolo), c.tipoVincolo) << caso;
            const double registrato = c.record == FormatoProgetto::RecDivMomentoEstremi
                ? Numero(Prog.DivMomentoEstremi)
                : Numero(Prog.DivMomentoMezzeria);
            EXPECT_EQ(registrato, b.valore) << caso;
            registrataSenzaDomande(v, Toggle::Vincolo, caso);
        }
    }
}

// The geometry window: each box it checks, at both edges of its range.
TEST_F(BordiCaselleRegistrateTest, GeometryBoxes)
{
    frmMain &w = avvia(kEsempio);
    const ModOrvantoSL iniziale = Prog;
    int provate = 0;
    QStringList irraggiungibili;
    for (const CasellaNumerica &r : CaselleGeometria) {
        for (const Bordo &b : Bordi(r.dominio)) {
            const std::string caso = std::string(r.oggetto) + " " + b.lato;
            Prog = iniziale;
            Prog.ProgettoModificato = 0;
            w.mnuGeom_Click();
            cargeom *g = cargeom::istanza();
            auto *e = g->findChild<QLineEdit *>(QLatin1String(r.oggetto));
            ASSERT_NE(e, nullptr) << caso;
            if (!CambiFinestre::Raggiungibile(e, g)) {
                irraggiungibili << QLatin1String(r.oggetto);
                Finestre().ScriviModificato(Toggle::Geometria, 0);
                FinestraFiglia::Contenitore(g)->close();
                QApplication::processEvents();
                continue;
            }
            e->setText(Regionale::TestoNumero(b.valore));
            prompts.messaggi.clear();
            const bool registrata = g->Command1_Click();
            EXPECT_TRUE(registrata) << caso << ": " << prompts.ultimoTesto().toStdString();
            if (!registrata) {
                Finestre().ScriviModificato(Toggle::Geometria, 0);
                FinestraFiglia::Contenitore(g)->close();
                QApplication::processEvents();
                continue;
            }
            ++provate;
            registrataSenzaDomande(g, Toggle::Geometria, caso);
        }
    }
    EXPECT_GE(provate, 2 * 9) << irraggiungibili.join(u", "_s).toStdString();
}

// The load window: each item, row and category box "Registra" checks, with its item ticked
// or its row chosen, at both edges of its range.
TEST_F(BordiCaselleRegistrateTest, LoadBoxes)
{
    frmMain &w = avvia(kEsempio);
    const ModOrvantoSL iniziale = Prog;
    int provate = 0;
    for (const CasellaRegistra &r : CaselleRegistra()) {
        // A category box is the chosen row's: each of the rows in turn.
        const bool categoria = r.casella == ErroreRegistra::Casella::DistribuitoCategoria
            || r.casella == ErroreRegistra::Casella::ConcentratoCategoria;
        for (int i = 1; i <= (categoria ? NumCategorie : r.elementi); ++i) {
            for (const Bordo &b : Bordi(r.dominio)) {
                Prog = iniziale;
                Prog.ProgettoModificato = 0;
                w.mnuCarichi_Click();
                sovraccarichi *s = sovraccarichi::istanza();
                QLineEdit *e = nullptr;
                QAbstractButton *scelta = nullptr;
                switch (r.casella) {
                case ErroreRegistra::Casella::ValorePermanente: e = s->txtPerm[i]; scelta = s->chkPerm[i]; break;
                case ErroreRegistra::Casella::ValoreLungaDurata: e = s->txtVLD[i]; scelta = s->chkLD[i]; break;
                case ErroreRegistra::Casella::DistribuitoCategoria: e = s->Text2[i]; scelta = s->Option1[i]; break;
                case ErroreRegistra::Casella::ConcentratoCategoria: e = s->Text3[i]; scelta = s->Option1[i]; break;
                }
                const std::string caso = e->objectName().toStdString() + "(" + std::to_string(i) + ") " + b.lato;
                if (!scelta->isChecked())
                    scelta->click();
                e->setText(Regionale::TestoNumero(b.valore));
                prompts.messaggi.clear();
                const bool registrata = s->Command1_Click();
                EXPECT_TRUE(registrata) << caso << ": " << prompts.ultimoTesto().toStdString();
                if (!registrata) {
                    Finestre().ScriviModificato(Toggle::Carichi, 0);
                    FinestraFiglia::Contenitore(s)->close();
                    QApplication::processEvents();
                    continue;
                }
                ++provate;
                registrataSenzaDomande(s, Toggle::Carichi, caso);
            }
        }
    }
    EXPECT_EQ(provate, 2 * (13 + 5 + 19 + 19)); // items, long-duration items, category rows twice
}

} // namespace
