// A snow or wind load is registered only with the project's values it was computed with:
// every value the two windows take from the project, changed in each way the program
// changes it, leaves after "Registra" either the load those values give or nothing
// registered and the user told.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

#include "GuidaModale.h"
#include "loads/windows/sovrcar_neve.h"
#include "loads/windows/sovrcar_vento.h"
#include "platform/Regionale.h"
#include "sovraccarichiProva.h"

using Regionale::Format;
using Regionale::TestoNumero;

namespace {

// Presses the "*" of the snow or wind row and applies its window once `modifica` has
// edited it.
void ApplicaFinestra(sovraccarichi &w, bool neve, const std::function<void(FinestraNeveVento *)> &modifica = {})
{
    GuidaFinestraCarico<FinestraNeveVento>([&](FinestraNeveVento &finestra) {
        auto *f = &finestra;
        if (modifica)
            modifica(f);
        QTest::mouseClick(f->Command1, Qt::LeftButton);
    });
    QTest::mouseClick(neve ? w.Command7 : w.Command8, Qt::LeftButton);
}

void Spunta(QCheckBox *c, bool si)
{
    if (c->isChecked() != si)
        c->click();
}

// The snow load a fresh snow window gives for the project's recorded parameters, at its
// altitude and slope (the shape coefficient the slope's, as the window writes it).
RisultatoNeve NeveFresca(const ModOrvantoSL &p)
{
    FinestraNeve f;
    f.zona = ZonaNeveDaCodice(p.ZonaNeve);
    f.altitudine = TestoNumero(p.Hsl);
    f.esposizione = TestoNumero(p.CoefEsposizione);
    f.coefficienteTermico = TestoNumero(p.CoefTermico);
    f.inclinazione = TestoNumero(p.InclinazioneSolaio);
    f.parapetto = p.Parapetto == 1;
    f.dueFalde = p.NumFalde == 2;
    f.coefficienteForma = DeterminaMiu(f.inclinazione, f.parapetto, f.dueFalde).coefficienteForma;
    return Calcola_qs(f);
}

// The same for wind.
RisultatoVento VentoFresco(const ModOrvantoSL &p)
{
    FinestraVento f;
    f.zona = p.ZonaVento;
    f.classe = p.ClasseRugosita.trimmed();
    f.altitudine = TestoNumero(p.Hsl);
    f.distanzaMare = TestoNumero(p.DistanzaMare);
    f.altezzaEdificio = TestoNumero(p.Hedificio);
    f.coefficienteTopografia = TestoNumero(p.Ctop);
    f.coefficienteDinamico = TestoNumero(p.Cdin);
    f.coefficientePressione = TestoNumero(p.Cpres);
    return Calcola_P(f);
}

// The ways the program changes a value a load takes from the project.
enum class Via
{
    FinestraNeve,      // the altitude typed in the snow window and applied
    FinestraVento,     // the same in the wind window
    Geometria,         // the floor's slope registered by the geometry window, the load window open
    GeometriaChiusa,   // the same with the load window closed, opened afterwards
    FileAnalisi        // a load-analysis file opened, with another altitude
};
const struct
{
    const char *nome;
    Via via;
    ValoreNeveVento::Valore valore; // what it changes
} kVie[] = {
    {"snow window", Via::FinestraNeve, ValoreNeveVento::Valore::Altitudine},
    {"wind window", Via::FinestraVento, ValoreNeveVento::Valore::Altitudine},
    {"load-analysis file", Via::FileAnalisi, ValoreNeveVento::Valore::Altitudine},
    {"geometry window", Via::Geometria, ValoreNeveVento::Valore::Inclinazione},
    {"geometry window, load window closed", Via::GeometriaChiusa, ValoreNeveVento::Valore::Inclinazione},
};

class NeveVentoAggiornati : public Sovraccarichi
{
protected:
    void SetUp() override
    {
        Sovraccarichi::SetUp();
        // A site where both loads depend on the altitude, a flat floor.
        Prog.Hsl = 150;
        Prog.ZonaNeve = QStringLiteral("Ia");
        Prog.InclinazioneSolaio = 0;
    }
};

} // namespace

// Every value of the windows' own list × every way it is changed × every load computed
// with it: "Registra" afterwards records the load the project's values give, or records
// nothing and tells the user, naming the value.
TEST_F(NeveVentoAggiornati, NoLoadIsRegisteredWithValuesItWasNotComputedWith)
{
    for (const ValoreNeveVento &valore : ValoriNeveVentoDalProgetto()) {
        int vie = 0;
        for (const auto &via : kVie) {
            if (via.valore != valore.valore)
                continue;
            ++vie;
            for (const bool neve : {true, false}) {
                if (!(neve ? valore.neve : valore.vento))
                    continue;
                SCOPED_TRACE(std::string(valore.nome) + " / " + via.nome + " / " + (neve ? "snow" : "wind"));
                const ModOrvantoSL progetto = Prog;
                sovraccarichi *w = &apri();
                QCheckBox *casella = neve ? w->CheckNeve : w->CheckVento;
                w->SSTab1->setCurrentIndex(3);

                // The load computed and registered at the first values.
                Spunta(casella, true);
                ApplicaFinestra(*w, neve);
                ASSERT_TRUE(w->Command1_Click());
                ASSERT_EQ(neve ? Prog.ConNeve : Prog.ConVento, 1);
                QString file;
                if (via.via == Via::FileAnalisi) {
                    // The same analysis saved where the site lies at 800 m, the load left out.
                    file = percorso(QStringLiteral("altrove.ACS"));
                    prompts.nomeFile(file);
                    w->aprisalv(QStringLiteral("SalvaConNome"));
                    LetturaAnalisi l = LeggiFileAnalisi(file);
                    ASSERT_EQ(l.esito, LetturaAnalisi::Esito::Letto);
                    l.dati.Hsl = 800;
                    (neve ? l.dati.ConNeve : l.dati.ConVento) = 0;
                    ASSERT_TRUE(SalvaFileAnalisi(file, l.dati));
                }
                // The load left out, so that the other window may take another altitude.
                if (via.via == Via::FinestraNeve || via.via == Via::FinestraVento) {
                    Spunta(casella, false);
                    ASSERT_TRUE(w->Command1_Click());
                }

                switch (via.via) {
                case Via::FinestraNeve:
                case Via::FinestraVento: {
                    const bool neveAltro = via.via == Via::FinestraNeve;
                    Spunta(neveAltro ? w->CheckNeve : w->CheckVento, true);
                    ApplicaFinestra(*w, neveAltro, [](FinestraNeveVento *f) { f->Text7->setText(QStringLiteral("800")); });
                    break;
                }
                case Via::Geometria:
                    // What the geometry window's "Registra" does to an open load window.
                    Prog.InclinazioneSolaio = 45;
                    w->aggQtot();
                    break;
                case Via::GeometriaChiusa:
                    w->Modificato = 0;
                    sovraccarichi::scarica();
                    Prog.InclinazioneSolaio = 45;
                    w = &apri();
                    casella = neve ? w->CheckNeve : w->CheckVento;
                    break;
                case Via::FileAnalisi:
                    prompts.nomeFile(file);
                    w->aprisalv(QStringLiteral("Apri"));
                    ASSERT_EQ(w->Text13->text(), file);
                    break;
                }
                Spunta(casella, true);

                const ModOrvantoSL prima = Prog;
                const int messaggi = prompts.messaggi.size();
                const bool registrata = w->Command1_Click();
                if (registrata) {
                    // The load of the project's values, with its own description.
                    if (neve) {
                        const RisultatoNeve r = NeveFresca(Prog);
                        ASSERT_TRUE(r.calcolato());
                        EXPECT_EQ(Format(Prog.CaricoNeve, QStringLiteral("##0.00")), r.testoQs);
                        EXPECT_EQ(Prog.DescrCaricoNeve, r.descrizione);
                    } else {
                        const RisultatoVento r = VentoFresco(Prog);
                        ASSERT_TRUE(r.completo);
                        EXPECT_EQ(Format(Prog.CaricoVento, QStringLiteral("##0.00")), r.testoP);
                        EXPECT_EQ(Prog.DescrCaricoVento, r.descrizione);
                    }
                } else {
                    // Nothing of the load registered, and the user told which value.
                    EXPECT_EQ(neve ? Prog.ConNeve : Prog.ConVento, neve ? prima.ConNeve : prima.ConVento);
                    EXPECT_EQ(neve ? Prog.CaricoNeve : Prog.CaricoVento, neve ? prima.CaricoNeve : prima.CaricoVento);
                    EXPECT_EQ(neve ? Prog.DescrCaricoNeve : Prog.DescrCaricoVento,
                              neve ? prima.DescrCaricoNeve : prima.DescrCaricoVento);
                    EXPECT_EQ(Prog.Hsl, prima.Hsl);
                    ASSERT_GT(prompts.messaggi.size(), messaggi);
                    const QString detto = prompts.messaggi.last().testo;
                    EXPECT_TRUE(detto.contains(neve ? QStringLiteral("Carico da neve") : QStringLiteral("Carico da vento")))
                        << detto.toStdString();
                    EXPECT_TRUE(detto.contains(QString::fromUtf8(valore.nome))) << detto.toStdString();
                }

                w->Modificato = 0;
                sovraccarichi::scarica();
                Prog = progetto;
            }
        }
        EXPECT_GT(vie, 0) << valore.nome << ": no way of changing it is tried";
    }
}

// The case as it was met: wind applied and registered at 150 m and left out, the snow
// applied at 800 m, the wind ticked again: its row of 150 m is not registered beside the
// altitude of 800 m; computed again, it is.
TEST_F(NeveVentoAggiornati, WindTickedAgainAfterTheSnowMovedTheAltitudeIsComputedAgainFirst)
{
    sovraccarichi &w = apri();
    w.SSTab1->setCurrentIndex(3);
    w.CheckVento->click();
    ApplicaFinestra(w, false);
    // Zone 4 below a0 500 m: vb 28, qr = 0,625·28² = 490 N/m²; category II (class D, 50 km
    // from the sea): ce = 0,19²·ln(4/0,05)·(7 + ln(4/0,05)) = 1,8005; p = 490·1,8005·0,40 = 352,9 N/m².
    ASSERT_EQ(w.txtCarVento->text(), QStringLiteral("0,35"));
    ASSERT_TRUE(w.Command1_Click());
    w.CheckVento->click();
    ASSERT_TRUE(w.Command1_Click());
    ASSERT_EQ(Prog.ConVento, 0);
    w.CheckNeve->click();
    ApplicaFinestra(w, true, [](FinestraNeveVento *f) { f->Text7->setText(QStringLiteral("800")); });
    ASSERT_FLOAT_EQ(Prog.Hsl, 800.0f);
    w.CheckVento->click();
    EXPECT_EQ(w.txtCarVento->text(), QStringLiteral("0,35"));
    EXPECT_FALSE(w.txtCarVento->toolTip().isEmpty()) << "the row is marked";

    const int messaggi = prompts.messaggi.size();
    EXPECT_FALSE(w.Command1_Click());
    ASSERT_EQ(prompts.messaggi.size(), messaggi + 1);
    EXPECT_TRUE(prompts.messaggi.last().testo.contains(
        QStringLiteral("Altezza sul Livello del Mare: calcolato con 150 m, ora 800 m")))
        << prompts.messaggi.last().testo.toStdString();
    EXPECT_EQ(Prog.ConVento, 0);
    EXPECT_EQ(Prog.CaricoVento, 0.0f);

    // Computed again at 800 m: ca = 1 + 0,36·(800/500 − 1) = 1,216, vb = 34,048,
    // qr = 0,625·34,048² = 724,5 N/m²; category III (500 < a_s, d ≥ 30): ce =
    // 0,20²·ln(5/0,10)·(7 + ln(5/0,10)) = 1,7074 (z raised to zmin 5); p = 724,5·1,7074·0,40 = 494,8 N/m².
    ApplicaFinestra(w, false);
    EXPECT_EQ(w.txtCarVento->text(), QStringLiteral("0,49"));
    EXPECT_TRUE(w.txtCarVento->toolTip().isEmpty());
    ASSERT_TRUE(w.Command1_Click());
    EXPECT_NEAR(Prog.CaricoVento, 0.49f, 1e-6);
    EXPECT_FLOAT_EQ(Prog.Hsl, 800.0f);
}

// A shape coefficient typed over the slope's in the snow window is registered with the
// slope it was typed for; once the slope changes it is not.
TEST_F(NeveVentoAggiornati, ATypedShapeCoefficientHoldsWhileTheSlopeStays)
{
    sovraccarichi &w = apri();
    w.SSTab1->setCurrentIndex(3);
    w.CheckNeve->click();
    ApplicaFinestra(w, true, [](FinestraNeveVento *f) {
        static_cast<sovrcar_neve *>(f)->Text5->setText(QStringLiteral("0,5"));
    });
    ASSERT_TRUE(w.Command1_Click());
    EXPECT_FLOAT_EQ(Prog.CoefFormaNeve, 0.5f);
    // 0,5·1,50·1,00·1,00 (zone I Alpina at 150 m)
    EXPECT_FLOAT_EQ(Prog.CaricoNeve, 0.75f);
    Prog.InclinazioneSolaio = 10;
    w.aggQtot();
    EXPECT_FALSE(w.Command1_Click());
    EXPECT_TRUE(prompts.messaggi.last().testo.contains(QStringLiteral("Inclinazione del solaio: calcolato con 0°, ora 10°")))
        << prompts.messaggi.last().testo.toStdString();
}

// The snow window "*" opens on a registered snow load shows the shape coefficient the load
// holds, written as the window writes it, while the slope is the one it was computed at
// (the load window kept open, or opened again); after the slope changed, the new slope's
// own, and the load it gives. Zone I Alpina at 150 m: qsk 1,50; at 45° μ1 0,40, at 30° 0,80.
TEST_F(NeveVentoAggiornati, TheSnowWindowOpensWithTheShapeCoefficientOfTheLoadAtItsSlope)
{
    enum class Dopo
    {
        Nulla,              // the load window kept open
        Riaperta,           // the load window closed and opened again
        Inclinazione,       // the slope changed with the load window open
        InclinazioneChiusa  // the slope changed with the load window closed, opened again
    };
    const struct
    {
        const char *nome;
        const char *digitato; // μ1 typed over the slope's, or nothing
        Dopo dopo;
        const char *mu, *qs; // what the snow window then shows
    } casi[] = {
        {"typed, kept open", "0,50", Dopo::Nulla, "0,50", "0,75"},
        {"typed, opened again", "0,50", Dopo::Riaperta, "0,50", "0,75"},
        {"typed, slope changed", "0,50", Dopo::Inclinazione, "0,80", "1,20"},
        {"typed, slope changed, closed", "0,50", Dopo::InclinazioneChiusa, "0,80", "1,20"},
        {"typed 0,3, opened again", "0,3", Dopo::Riaperta, "0,30", "0,45"},
        {"slope's, opened again", nullptr, Dopo::Riaperta, "0,40", "0,60"},
        {"slope's, slope changed", nullptr, Dopo::Inclinazione, "0,80", "1,20"},
    };
    Prog.InclinazioneSolaio = 45;
    const ModOrvantoSL progetto = Prog;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        sovraccarichi *w = &apri();
        w->SSTab1->setCurrentIndex(3);
        Spunta(w->CheckNeve, true);
        ApplicaFinestra(*w, true, [&](FinestraNeveVento *f) {
            if (c.digitato)
                static_cast<sovrcar_neve *>(f)->Text5->setText(QString::fromUtf8(c.digitato));
        });
        ASSERT_TRUE(w->Command1_Click());
        if (c.dopo == Dopo::Riaperta || c.dopo == Dopo::InclinazioneChiusa) {
            w->Modificato = 0;
            sovraccarichi::scarica();
        }
        if (c.dopo == Dopo::Inclinazione || c.dopo == Dopo::InclinazioneChiusa)
            Prog.InclinazioneSolaio = 30;
        if (c.dopo == Dopo::Inclinazione)
            w->aggQtot();
        if (c.dopo == Dopo::Riaperta || c.dopo == Dopo::InclinazioneChiusa) {
            w = &apri();
            w->SSTab1->setCurrentIndex(3);
        }

        QString mu, qs;
        GuidaFinestraCarico<sovrcar_neve>([&](sovrcar_neve &finestra) {
            auto *n = &finestra;
            mu = n->Text5->text();
            qs = n->Text1->text();
            n->Command2->click();
        });
        QTest::mouseClick(w->Command7, Qt::LeftButton);
        EXPECT_EQ(mu, QString::fromUtf8(c.mu));
        EXPECT_EQ(qs, QString::fromUtf8(c.qs));

        w->Modificato = 0;
        sovraccarichi::scarica();
        Prog = progetto;
    }
}
