// No verdict without a run: a project whose verification the run refuses shows no
// verification done, offers no check chapter and composes no check line, whether it was
// opened from a file that says it was verified or reached through the program's commands.
#include <QCheckBox>
#include <QPushButton>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "ProgrammaAvviato.h"
#include "core/EseguiVerifica.h"
#include "core/FileProgetto.h"
#include "platform/RichTextBox.h"
#include "report/ComponiRelazione.h"
#include "report/windows/frmRel.h"
#include "ui/frmStatoProg.h"

using namespace Qt::StringLiterals;

namespace {

// A way the run refuses a project, and how a sound project comes to be refused so.
struct Rifiuto
{
    QString nome;
    std::function<void(ModOrvantoSL &)> applica;
    QString nelMessaggio; // what the run's message names
};

// One row per datum the run checks (its own list), then the refusals that are no datum.
std::vector<Rifiuto> Rifiuti()
{
    std::vector<Rifiuto> r;
    for (const DatoRichiesto &d : DatiRichiestiVerifica())
        r.push_back({QString::fromUtf8(d.etichetta), d.togli, QString::fromUtf8(d.etichetta) + QLatin1Char('\n')});
    r.push_back({QStringLiteral("famiglia sconosciuta"),
                 [](ModOrvantoSL &p) { p.CategoriaProfilo = QStringLiteral("XYZ: Profili saldati"); },
                 QStringLiteral("\"XYZ: Profili saldati\"")});
    r.push_back({QStringLiteral("categoria edificio"),
                 [](ModOrvantoSL &p) {
                     p.CatEdif = 1;      // A) residential
                     p.TipoVarMedia = 2; // an office row
                     p.DescrVarMedia = QStringLiteral("Uffici non aperti al pubblico");
                 },
                 QStringLiteral("Categoria Edificio = ")});
    return r;
}

class VerdettoTest : public ProgrammaAvviato
{
protected:
    // What the program says of the project open now: the state line, the chapters the
    // report window offers, and the report composed with every chapter asked for.
    void controllaNessunVerdetto(const QString &caso)
    {
        const std::string c = caso.toStdString();
        EXPECT_EQ(Prog.VerificaEseguita, 0) << c;
        EXPECT_EQ(RigheStatoProgetto(Prog)[2].testo, QStringLiteral("[   ] Verifica")) << c;

        frmRel *w = frmRel::mostra();
        w->SelezionaParagrafi();
        EXPECT_FALSE(w->Check1(5)->isEnabled()) << c;
        EXPECT_FALSE(w->Check1(6)->isEnabled()) << c;
        frmRel::scarica();

        const qsizetype messaggi = prompts.messaggi.size();
        RichTextBox box;
        const EsitoRelazione esito = ComponiRelazione(Prog, Prog.TestataRelazione, CapitoliRelazione::tutti(), box);
        const QString testo = box.text();
        // No check line at all: neither verdict, nor a ratio.
        EXPECT_FALSE(testo.contains(QRegularExpression(QStringLiteral("\\bVERIFICA\\b")))) << c;
        EXPECT_FALSE(testo.contains(QStringLiteral("My,d / My,c,Rd"))) << c;
        EXPECT_FALSE(testo.contains(QStringLiteral("Freccia massima"))) << c;
        EXPECT_TRUE(testo.contains(u"Verifica non effettuata: il calcolo non è possibile con i dati del progetto."_s))
            << c;
        // Both check chapters count as not written whole, and the user is told once.
        EXPECT_TRUE(esito.falliti.contains(Capitolo::VerificheSLU)) << c;
        EXPECT_TRUE(esito.falliti.contains(Capitolo::VerificheSLE)) << c;
        EXPECT_FALSE(esito.verificaImpossibile.isEmpty()) << c;
        EXPECT_EQ(prompts.messaggi.size(), messaggi + 1) << c;
    }

    // The run's refusal message was shown, naming what it refuses.
    void controllaMessaggio(const Rifiuto &r)
    {
        bool detto = false;
        for (const auto &m : prompts.messaggi)
            detto = detto || m.testo.contains(r.nelMessaggio);
        EXPECT_TRUE(detto) << r.nome.toStdString();
    }
};

TEST_F(VerdettoTest, AFileSayingVerifiedDoesNotMakeARefusedRunAVerdict)
{
    // The first row is the example as it is: verified again on opening, it holds a verdict.
    std::vector<Rifiuto> righe = Rifiuti();
    righe.insert(righe.begin(), Rifiuto{QStringLiteral("esempio"), [](ModOrvantoSL &) {}, QString()});
    for (const Rifiuto &r : righe) {
        SCOPED_TRACE(r.nome.toStdString());
        // The example with the datum missing, saved as verified (record 168 = 1).
        ModOrvantoSL p = Prog;
        QFile esempio(kEsempio);
        ASSERT_TRUE(esempio.open(QIODevice::ReadOnly));
        ASSERT_EQ(LeggiDatiProgetto(esempio, p, VersioneFileProgetto()).esito, LetturaProgetto::Esito::Letto);
        r.applica(p);
        p.VerificaEseguita = 1;
        const QString file = percorso("rifiutato.ORX");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QString errore;
        ASSERT_TRUE(ScriviDatiProgetto(f, p, VersioneFileProgetto(), &errore)) << errore.toStdString();
        f.close();

        prompts.messaggi.clear();
        avvia(file);
        if (Prog.PercorsoProgetto != file) {
            // A value the file may not hold at all (a divisor outside its hypothesis's range):
            // the file is refused as damaged, nothing of it is opened.
            ASSERT_FALSE(r.nelMessaggio.isEmpty());
            ASSERT_FALSE(prompts.messaggi.isEmpty());
            EXPECT_TRUE(prompts.messaggi.first().testo.startsWith(u"Errore nella lettura del File/Progetto"_s))
                << prompts.messaggi.first().testo.toStdString();
            EXPECT_EQ(Prog.VerificaEseguita, 0);
        } else if (r.nelMessaggio.isEmpty()) {
            EXPECT_TRUE(prompts.messaggi.isEmpty());
            EXPECT_EQ(Prog.VerificaEseguita, 1);
            EXPECT_EQ(RigheStatoProgetto(Prog)[2].testo, QStringLiteral("[x] Verifica"));
            EXPECT_TRUE(VerificaValida(Prog));
        } else {
            controllaMessaggio(r);
            controllaNessunVerdetto(QStringLiteral("file: ") + r.nome);
        }
        Prog.ProgettoModificato = 0;
        frmMain::instance().close();
        QApplication::processEvents();
    }
}

TEST_F(VerdettoTest, ARefusedRunThroughTheCommandsLeavesNoVerdict)
{
    for (const Rifiuto &r : Rifiuti()) {
        SCOPED_TRACE(r.nome.toStdString());
        frmMain &w = avvia(kEsempio);
        esegui(w, "mnuVerifica");
        ASSERT_EQ(Prog.VerificaEseguita, 1); // a verdict on the example
        // The datum goes missing with the verdict still standing (the worst an input
        // window could leave), then the verification is asked again.
        r.applica(Prog);
        prompts.messaggi.clear();
        esegui(w, "mnuVerifica");
        EXPECT_FALSE(w.Check1(4)->isChecked());
        controllaMessaggio(r);
        controllaNessunVerdetto(QStringLiteral("comandi: ") + r.nome);
        Prog.ProgettoModificato = 0;
        w.close();
        QApplication::processEvents();
    }
}

} // namespace
