// A shape coefficient typed with three decimals comes back into the snow window with all
// three, however the snow window is opened again at the same slope: from the load window
// kept open, from the load window opened again on the registered project, or from a load
// file read back. Zone I Alpina at 150 m: qsk 1,50; μ1 0,567 gives 0,567·1,50 = 0,8505,
// qs 0,85 (the slope's own μ1 at 45° is 0,40, qs 0,60).
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "GuidaModale.h"
#include "loads/windows/sovrcar_neve.h"
#include "sovraccarichiProva.h"

using namespace Qt::StringLiterals;

namespace {

enum class Riapertura
{
    Aperta,     // the load window kept open
    Registrata, // registered, the load window closed and opened again
    FileLetto   // registered, saved to a load file, the window opened again and the file read
};

class CoefficienteFormaDigitato : public Sovraccarichi
{
protected:
    void SetUp() override
    {
        Sovraccarichi::SetUp();
        Prog.Hsl = 150;
        Prog.ZonaNeve = u"Ia"_s;
        Prog.InclinazioneSolaio = 45;
    }
};

} // namespace

TEST_F(CoefficienteFormaDigitato, ThreeDecimalsComeBackIntoTheSnowWindow)
{
    const struct
    {
        const char *nome;
        Riapertura riapertura;
    } casi[] = {
        {"kept open", Riapertura::Aperta},
        {"opened again", Riapertura::Registrata},
        {"read from a load file", Riapertura::FileLetto},
    };
    const ModOrvantoSL progetto = Prog;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        Prog = progetto;
        sovraccarichi *w = &apri();
        w->SSTab1->setCurrentIndex(3);
        w->CheckNeve->click();
        ASSERT_TRUE(w->CheckNeve->isChecked());
        // μ1 typed over the slope's own, then "Applica".
        QString qsDigitato;
        GuidaFinestraCarico<sovrcar_neve>([&](sovrcar_neve &n) {
            EXPECT_EQ(n.Text5->text(), u"0,40"_s);
            n.Text5->setFocus();
            n.Text5->selectAll();
            QTest::keyClicks(n.Text5, u"0,567"_s);
            ASSERT_EQ(n.Text5->text(), u"0,567"_s);
            qsDigitato = n.Text1->text();
            QTest::mouseClick(n.Command1, Qt::LeftButton);
        });
        QTest::mouseClick(w->Command7, Qt::LeftButton);
        EXPECT_EQ(qsDigitato, u"0,85"_s);
        EXPECT_EQ(w->txtCarNeve->text(), u"0,85"_s);

        if (c.riapertura != Riapertura::Aperta) {
            ASSERT_TRUE(w->Command1_Click()) << prompts.ultimoTesto().toStdString();
            EXPECT_FLOAT_EQ(Prog.CoefFormaNeve, 0.567f);
            const QString file = percorso(u"mu.ACS"_s);
            if (c.riapertura == Riapertura::FileLetto) {
                prompts.nomeFile(file);
                w->aprisalv(u"SalvaConNome"_s);
                ASSERT_TRUE(QFile::exists(file));
            }
            w->Modificato = 0;
            sovraccarichi::scarica();
            w = &apri();
            w->SSTab1->setCurrentIndex(3);
            if (c.riapertura == Riapertura::FileLetto) {
                const qsizetype messaggi = prompts.messaggi.size();
                prompts.nomeFile(file);
                w->aprisalv(u"Apri"_s);
                ASSERT_EQ(w->Text13->text(), file);
                EXPECT_EQ(prompts.messaggi.size(), messaggi) << prompts.ultimoTesto().toStdString();
            }
        }

        // "*" again: the typed coefficient, all its decimals, and its load.
        QString mu, qs;
        GuidaFinestraCarico<sovrcar_neve>([&](sovrcar_neve &n) {
            mu = n.Text5->text();
            qs = n.Text1->text();
            n.Command2->click();
        });
        QTest::mouseClick(w->Command7, Qt::LeftButton);
        EXPECT_EQ(mu, u"0,567"_s);
        EXPECT_EQ(qs, u"0,85"_s);

        w->Modificato = 0;
        sovraccarichi::scarica();
    }
}
