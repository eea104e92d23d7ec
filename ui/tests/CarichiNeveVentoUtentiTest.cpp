// Every user of the project's snow and wind loads takes them only as the project's values
// give them: for every value a load is computed with (the list the program keeps), every
// way the program changes it and every user (the verification, each chapter of the report,
// the two saves of the project, the save of a load-analysis file), the user works with the
// load a fresh computation gives at the project's values, or refuses, or (a save, which
// keeps everything) warns, naming the load.
#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "GuidaModale.h"
#include "ProgrammaAvviato.h"
#include "core/CarichiNeveVento.h"
#include "core/FileProgetto.h"
#include "loads/FileAnalisi.h"
#include "loads/windows/sovraccarichi.h"
#include "loads/windows/sovrcar_neve.h"
#include "platform/Regionale.h"
#include "platform/RichTextBox.h"
#include "report/ComponiRelazione.h"
#include "ui/cargeom.h"
#include "ui/frmVerifica.h"

using Regionale::Format;
using Regionale::TestoNumero;

namespace {

// The loads as a fresh snow or wind window computes them from the project's recorded
// parameters at the altitude `as` and the project's slope (the shape coefficient the
// slope's own, as the window writes it).
RisultatoNeve NeveFresca(const ModOrvantoSL &p, float as)
{
    FinestraNeve f;
    f.zona = ZonaNeveDaCodice(p.ZonaNeve);
    f.altitudine = TestoNumero(as);
    f.esposizione = TestoNumero(p.CoefEsposizione);
    f.coefficienteTermico = TestoNumero(p.CoefTermico);
    f.inclinazione = TestoNumero(p.InclinazioneSolaio);
    f.parapetto = p.Parapetto == 1;
    f.dueFalde = p.NumFalde == 2;
    f.coefficienteForma = DeterminaMiu(f.inclinazione, f.parapetto, f.dueFalde).coefficienteForma;
    return Calcola_qs(f);
}

RisultatoVento VentoFresco(const ModOrvantoSL &p, float as)
{
    FinestraVento f;
    f.zona = p.ZonaVento;
    f.classe = p.ClasseRugosita.trimmed();
    f.altitudine = TestoNumero(as);
    f.distanzaMare = TestoNumero(p.DistanzaMare);
    f.altezzaEdificio = TestoNumero(p.Hedificio);
    f.coefficienteTopografia = TestoNumero(p.Ctop);
    f.coefficienteDinamico = TestoNumero(p.Cdin);
    f.coefficientePressione = TestoNumero(p.Cpres);
    return Calcola_P(f);
}

QString Due(float v)
{
    return Format(v, QStringLiteral("##0.00"));
}

// Whether a load the project uses is the fresh one: nothing to check for one it does not use.
bool NeveFresca(const ModOrvantoSL &p)
{
    if (p.ConNeve != 1 && p.CaricoNeve == 0)
        return true;
    const RisultatoNeve r = NeveFresca(p, p.Hsl);
    return r.calcolato() && r.descrizione == p.DescrCaricoNeve && r.testoQs == Due(p.CaricoNeve)
        && Format(p.CoefFormaNeve, QStringLiteral("#0.00")) == DeterminaMiu(TestoNumero(p.InclinazioneSolaio),
                                                                            p.Parapetto == 1, p.NumFalde == 2)
                                                                   .coefficienteForma;
}

bool VentoFresco(const ModOrvantoSL &p)
{
    if (p.ConVento != 1 && p.CaricoVento == 0)
        return true;
    const RisultatoVento r = VentoFresco(p, p.Hsl);
    return r.completo && r.descrizione == p.DescrCaricoVento && r.testoP == Due(p.CaricoVento);
}

const char *Carico(bool neve)
{
    return neve ? "Carico da neve" : "Carico da vento";
}

// The ways the program changes a value a load is computed with.
enum class Via
{
    Geometria,      // the floor's slope, geometry window "Registra"
    FinestraNeve,   // the altitude, snow window "Applica" in the load window
    FinestraVento,  // the altitude, wind window "Applica" in the load window
    ApriProgetto,   // "Apri" of a project file holding the load and another value
    ApriFileAnalisi // "Apri" of a load-analysis file holding another altitude
};
const struct
{
    const char *nome;
    Via via;
    ValoreNeveVento::Valore cambia;
} kVie[] = {
    {"geometry window", Via::Geometria, ValoreNeveVento::Valore::Inclinazione},
    {"snow window", Via::FinestraNeve, ValoreNeveVento::Valore::Altitudine},
    {"wind window", Via::FinestraVento, ValoreNeveVento::Valore::Altitudine},
    {"project file, slope", Via::ApriProgetto, ValoreNeveVento::Valore::Inclinazione},
    {"project file, altitude", Via::ApriProgetto, ValoreNeveVento::Valore::Altitudine},
    {"load-analysis file", Via::ApriFileAnalisi, ValoreNeveVento::Valore::Altitudine},
};

// The users of the loads.
enum class Utente
{
    Verifica,
    Relazione,
    Salva,
    SalvaConNome,
    SalvaFileAnalisi
};
const struct
{
    const char *nome;
    Utente utente;
} kUtenti[] = {
    {"Verifica", Utente::Verifica},
    {"report", Utente::Relazione},
    {"Salva", Utente::Salva},
    {"Salva con Nome", Utente::SalvaConNome},
    {"load-file save", Utente::SalvaFileAnalisi},
};

class CarichiNeveVentoUtenti : public ProgrammaAvviato
{
protected:
    void TearDown() override
    {
        if (sovraccarichi *w = sovraccarichi::istanza())
            w->Modificato = 0;
        ProgrammaAvviato::TearDown();
    }

    sovraccarichi &carichi(frmMain &m)
    {
        if (!sovraccarichi::isLoaded())
            esegui(m, "mnuCarichi");
        sovraccarichi *w = sovraccarichi::istanza();
        EXPECT_NE(w, nullptr);
        w->SSTab1->setCurrentIndex(3);
        return *w;
    }

    // Presses the "*" of a row and applies its window at the altitude `as` (the snow in zone
    // I Alpina).
    static void Applica(sovraccarichi &w, bool neve, const QString &as)
    {
        TestSupport::GuidaProssimoModale([&](QWidget *d) {
            auto *f = qobject_cast<FinestraNeveVento *>(d);
            ASSERT_NE(f, nullptr);
            if (neve)
                static_cast<sovrcar_neve *>(f)->Option1->click();
            f->Text7->setText(as);
            QTest::mouseClick(f->Command1, Qt::LeftButton);
        });
        QTest::mouseClick(neve ? w.Command7 : w.Command8, Qt::LeftButton);
    }

    static void Spunta(QCheckBox *c, bool si)
    {
        if (c->isChecked() != si)
            c->click();
    }

    // The load window closed answering "No" to its question (its edits are lost).
    void chiudiCarichi()
    {
        if (sovraccarichi *w = sovraccarichi::istanza()) {
            if (w->Modificato == 1)
                prompts.rispondi(Risposta::No);
            w->Command2->click();
            QApplication::processEvents();
        }
        ASSERT_FALSE(sovraccarichi::isLoaded());
    }

    // The example with the load computed at 150 m and registered.
    frmMain &prepara(bool neve)
    {
        frmMain &m = avvia(kEsempio);
        sovraccarichi &w = carichi(m);
        Spunta(neve ? w.CheckNeve : w.CheckVento, true);
        Applica(w, neve, QStringLiteral("150"));
        EXPECT_TRUE(w.Command1_Click());
        EXPECT_EQ(neve ? Prog.ConNeve : Prog.ConVento, 1);
        EXPECT_FLOAT_EQ(Prog.Hsl, 150.0f);
        EXPECT_TRUE(neve ? NeveFresca(Prog) : VentoFresco(Prog));
        return m;
    }

    // The value changed by the route; the load window left open only with the file read.
    void cambia(frmMain &m, Via via, ValoreNeveVento::Valore valore, bool neve)
    {
        switch (via) {
        case Via::Geometria: {
            chiudiCarichi();
            esegui(m, "mnuGeom");
            cargeom *g = cargeom::istanza();
            ASSERT_NE(g, nullptr);
            g->TxtAlfa->setText(QStringLiteral("45"));
            g->Command1->click();
            ASSERT_FLOAT_EQ(Prog.InclinazioneSolaio, 45.0f);
            break;
        }
        case Via::FinestraNeve:
        case Via::FinestraVento: {
            // The other load left out, so that its window may take another altitude, which
            // the project takes at once; the load window keeps the edit unregistered.
            const bool finestraNeve = via == Via::FinestraNeve;
            sovraccarichi &w = carichi(m);
            Spunta(finestraNeve ? w.CheckVento : w.CheckNeve, false);
            Spunta(finestraNeve ? w.CheckNeve : w.CheckVento, true);
            Applica(w, finestraNeve, QStringLiteral("800"));
            ASSERT_FLOAT_EQ(Prog.Hsl, 800.0f);
            break;
        }
        case Via::ApriProgetto: {
            chiudiCarichi();
            ModOrvantoSL p = Prog;
            p.VerificaEseguita = 0;
            if (valore == ValoreNeveVento::Valore::Altitudine)
                p.Hsl = 800;
            else
                p.InclinazioneSolaio = 45;
            QBuffer b;
            ASSERT_TRUE(b.open(QIODevice::WriteOnly));
            ASSERT_TRUE(ScriviDatiProgetto(b, p, VersioneFileProgetto()));
            apri(m, b.data());
            break;
        }
        case Via::ApriFileAnalisi: {
            sovraccarichi &w = carichi(m);
            const QString file = percorso(QStringLiteral("altrove.ACS"));
            prompts.nomeFile(file);
            w.aprisalv(QStringLiteral("SalvaConNome"));
            LetturaAnalisi l = LeggiFileAnalisi(file);
            ASSERT_EQ(l.esito, LetturaAnalisi::Esito::Letto);
            l.dati.Hsl = 800;
            ASSERT_TRUE(SalvaFileAnalisi(file, l.dati));
            prompts.nomeFile(file);
            w.aprisalv(QStringLiteral("Apri"));
            ASSERT_EQ(w.Text13->text(), file);
            break;
        }
        }
        (void)neve;
    }

    // What the user did with the loads, against a fresh computation at the project's values.
    void usa(frmMain &m, Utente utente, bool neve, const char *valore)
    {
        // The verification and the project's saves wait for the load window's edits.
        const bool inSospeso = sovraccarichi::isLoaded() && sovraccarichi::istanza()->Modificato == 1;
        const QString finestra = QStringLiteral("Analisi dei Carichi");
        const ModOrvantoSL prima = Prog;
        const bool fresco = NeveFresca(Prog) && VentoFresco(Prog);
        const QString nome = QString::fromUtf8(Carico(neve));
        const qsizetype messaggi = prompts.messaggi.size();
        auto detto = [&] {
            QString t;
            for (qsizetype i = messaggi; i < prompts.messaggi.size(); ++i)
                t += prompts.messaggi[i].testo + QLatin1Char('\n');
            return t;
        };
        switch (utente) {
        case Utente::Verifica: {
            esegui(m, "mnuVerifica");
            if (inSospeso) {
                EXPECT_EQ(Prog.VerificaEseguita, 0);
                EXPECT_TRUE(detto().contains(finestra)) << detto().toStdString();
            } else if (fresco) {
                EXPECT_EQ(Prog.VerificaEseguita, 1) << detto().toStdString();
            } else {
                EXPECT_EQ(Prog.VerificaEseguita, 0);
                EXPECT_TRUE(detto().contains(nome)) << detto().toStdString();
                EXPECT_TRUE(detto().contains(QString::fromUtf8(valore))) << detto().toStdString();
            }
            break;
        }
        case Utente::Relazione: {
            for (int k = 1; k <= 6; ++k) {
                SCOPED_TRACE("chapter " + std::to_string(k));
                CapitoliRelazione scelta;
                scelta.imposta(Capitolo(k), true);
                RichTextBox box;
                const EsitoRelazione esito = ComponiRelazione(Prog, Prog.TestataRelazione, scelta, box);
                const QString testo = box.text().simplified();
                const QString descrizione = (neve ? Prog.DescrCaricoNeve : Prog.DescrCaricoVento).simplified();
                if (fresco) {
                    EXPECT_FALSE(esito.falliti.contains(Capitolo::AnalisiCarichi));
                    if (Capitolo(k) == Capitolo::AnalisiCarichi) {
                        EXPECT_TRUE(testo.contains(descrizione.left(20))) << testo.toStdString();
                    }
                } else {
                    // The stale load is printed nowhere, and the chapters that use it say why.
                    EXPECT_FALSE(testo.contains(neve ? QStringLiteral("CARICO NEVE") : QStringLiteral("CARICO VENTO")))
                        << testo.toStdString();
                    EXPECT_FALSE(testo.contains(QStringLiteral("My,d / My,c,Rd"))) << testo.toStdString();
                    if (Capitolo(k) >= Capitolo::AnalisiCarichi) {
                        EXPECT_TRUE(testo.contains(nome)) << testo.toStdString();
                    }
                }
            }
            break;
        }
        case Utente::Salva:
        case Utente::SalvaConNome: {
            const QString file = percorso(QStringLiteral("salvato.ORX"));
            QFile::remove(file);
            if (utente == Utente::Salva) {
                Prog.PercorsoProgetto = file;
                esegui(m, "mnuSalva");
            } else {
                prompts.nomeFile(file);
                esegui(m, "mnuSalvaNome");
            }
            if (inSospeso) {
                EXPECT_FALSE(QFile::exists(file));
                EXPECT_TRUE(detto().contains(finestra)) << detto().toStdString();
                break;
            }
            // Saved whole, as it is.
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            ModOrvantoSL letto;
            ASSERT_EQ(LeggiDatiProgetto(f, letto, VersioneFileProgetto()).esito, LetturaProgetto::Esito::Letto);
            EXPECT_EQ(letto.CaricoNeve, prima.CaricoNeve);
            EXPECT_EQ(letto.DescrCaricoNeve, prima.DescrCaricoNeve);
            EXPECT_EQ(letto.CaricoVento, prima.CaricoVento);
            EXPECT_EQ(letto.DescrCaricoVento, prima.DescrCaricoVento);
            EXPECT_EQ(letto.Hsl, prima.Hsl);
            EXPECT_EQ(letto.InclinazioneSolaio, prima.InclinazioneSolaio);
            EXPECT_EQ(Prog.ProgettoModificato, 0);
            EXPECT_EQ(detto().contains(nome), !fresco) << detto().toStdString();
            break;
        }
        case Utente::SalvaFileAnalisi: {
            sovraccarichi &w = carichi(m);
            const QString file = percorso(QStringLiteral("salvato.ACS"));
            QFile::remove(file);
            prompts.nomeFile(file);
            w.aprisalv(QStringLiteral("SalvaConNome"));
            const LetturaAnalisi l = LeggiFileAnalisi(file);
            ASSERT_EQ(l.esito, LetturaAnalisi::Esito::Letto) << detto().toStdString();
            // The rows written against the project as they would be registered: the snow at
            // the altitude written with it, the wind at that one when the snow is included.
            const DatiFileAnalisi &d = l.dati;
            const float as = d.ConNeve == 1 ? d.Hsl : Prog.Hsl;
            bool righeFresche = true;
            if (d.ConNeve == 1) {
                ModOrvantoSL p = Prog;
                p.ZonaNeve = d.ZonaNeve;
                p.CoefEsposizione = d.CoefEsposizione;
                p.CoefTermico = d.CoefTermico;
                p.NumFalde = d.NumFalde;
                p.Parapetto = d.Parapetto;
                const RisultatoNeve r = NeveFresca(p, as);
                righeFresche = righeFresche && r.descrizione == d.DescrCaricoNeve && r.testoQs == Due(d.CaricoNeve);
            }
            if (d.ConVento == 1) {
                const RisultatoVento r = VentoFresco(Prog, as);
                righeFresche = righeFresche && r.descrizione == d.DescrCaricoVento && r.testoP == Due(d.CaricoVento);
            }
            EXPECT_EQ(detto().contains(nome), !righeFresche) << detto().toStdString();
            break;
        }
        }
    }
};

} // namespace

// The table: every value of the program's list × every route that changes it × every
// load computed with it × every user.
TEST_F(CarichiNeveVentoUtenti, EveryUserTakesTheLoadsOnlyAtTheProjectsValues)
{
    int righe = 0, stantie = 0;
    for (const ValoreNeveVento &valore : ValoriNeveVentoDalProgetto()) {
        for (const auto &via : kVie) {
            if (via.cambia != valore.valore)
                continue;
            for (const bool neve : {true, false}) {
                if (!(neve ? valore.neve : valore.vento))
                    continue;
                for (const auto &utente : kUtenti) {
                    SCOPED_TRACE(std::string(valore.nome) + " / " + via.nome + " / " + Carico(neve) + " / "
                                 + utente.nome);
                    frmMain &m = prepara(neve);
                    cambia(m, via.via, valore.valore, neve);
                    if (!(NeveFresca(Prog) && VentoFresco(Prog)))
                        ++stantie;

                    usa(m, utente.utente, neve, valore.nome);
                    ++righe;
                    TearDown();
                    SetUp();
                    // What a row left unasked is not the next one's.
                    prompts.risposte.clear();
                    prompts.nomiFile.clear();
                    prompts.messaggi.clear();
                }
            }
        }
    }
    EXPECT_GT(righe, 0);
    // Most routes leave the project with a load of other values: the table tries its users.
    EXPECT_GE(stantie, righe / 2) << righe << " rows";
}

// The case as it was met: the example, the slope set to 45°, the snow computed in zone I
// Alpina at 150 m (μ1 = 0,4: 0,4·1,50 = 0,60 kN/m²), the slope set back to 0: "Verifica"
// refuses naming the snow and the slope, and gives the snow of 0° (μ1 = 0,8: 1,20 kN/m²).
// Computed again at 0° the snow is 1,20 and the run takes it: Q = 1,3·G1 + 1,5·G2 + 1,5·Qk2
// + 1,5·0,5·qs = 1,3·2,808 + 1,5·1,66 + 1,5·2 + 0,75·1,20 = 10,04 kN/m² (0,45 above the
// 9,59 that the snow of 45° gives), My,d = 10,04·4,50²/8 = 25,41 kNm.
TEST_F(CarichiNeveVentoUtenti, TheExampleAtZeroDegreesIsVerifiedWithTheSnowOfZeroDegrees)
{
    frmMain &m = avvia(kEsempio);
    auto inclina = [&](const char *alfa) {
        esegui(m, "mnuGeom");
        cargeom *g = cargeom::istanza();
        ASSERT_NE(g, nullptr);
        g->TxtAlfa->setText(QString::fromLatin1(alfa));
        g->Command1->click();
    };
    inclina("45");
    sovraccarichi &w = carichi(m);
    Spunta(w.CheckNeve, true);
    Applica(w, true, QStringLiteral("150"));
    ASSERT_TRUE(w.Command1_Click());
    EXPECT_FLOAT_EQ(Prog.CaricoNeve, 0.6f);
    inclina("0");

    const qsizetype messaggi = prompts.messaggi.size();
    esegui(m, "mnuVerifica");
    EXPECT_EQ(Prog.VerificaEseguita, 0);
    ASSERT_GT(prompts.messaggi.size(), messaggi);
    const QString detto = prompts.messaggi.last().testo;
    EXPECT_TRUE(detto.contains(QStringLiteral("Carico da neve"))) << detto.toStdString();
    EXPECT_TRUE(detto.contains(QStringLiteral("Inclinazione del solaio"))) << detto.toStdString();
    EXPECT_TRUE(detto.contains(QStringLiteral("1,20 kN/m²"))) << detto.toStdString();

    sovraccarichi &w2 = carichi(m);
    Applica(w2, true, QStringLiteral("150"));
    ASSERT_TRUE(w2.Command1_Click());
    EXPECT_FLOAT_EQ(Prog.CaricoNeve, 1.2f);
    esegui(m, "mnuVerifica");
    ASSERT_EQ(Prog.VerificaEseguita, 1);
    ASSERT_TRUE(frmVerifica::isLoaded());
    const QString testo = Finestre().BoxVerifica()->text();
    EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("Q\\s+=\\s+10,04 kN/mq")))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("My,d\\s+=.*= +25,41 kNm")))) << testo.toStdString();
}
