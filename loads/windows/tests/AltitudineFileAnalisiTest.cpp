// A load file's altitude serves both loads: with snow and wind included and registered, a
// load file read at another altitude (or at the same) lets each load be computed and
// applied at the file's altitude, snow first or wind first, and "Registra" then takes both,
// neither left stale. Opening the file names the altitude as what changed.

#include "CarichiCoerenti.h"
#include "GuidaModale.h"
#include "sovraccarichiProva.h"

using namespace Qt::StringLiterals;

namespace {

TEST_F(Sovraccarichi, ALoadFileAltitudeServesBothLoadsInEitherOrder)
{
    const float registrata = 500;
    for (const float quotaFile : {800.0f, 500.0f}) {
        for (const bool nevePrima : {true, false}) {
            SCOPED_TRACE(std::string("file a ") + std::to_string(int(quotaFile)) + " m, "
                         + (nevePrima ? "neve prima" : "vento prima"));
            // Snow and wind included and registered at 500 m.
            Prog.Hsl = registrata;
            TestSupport::ImpostaNeveCoerente(Prog, 1.20f);
            TestSupport::ImpostaVentoCoerente(Prog, 0.47f);
            sovraccarichi &w = apri();
            w.MostraAnalisi();
            ASSERT_TRUE(w.CheckNeve->isChecked());
            ASSERT_TRUE(w.CheckVento->isChecked());
            ASSERT_TRUE(w.Command1_Click()) << prompts.ultimoTesto().toStdString();
            const QString neveRegistrata = Prog.DescrCaricoNeve, ventoRegistrato = Prog.DescrCaricoVento;

            // The same analysis in a file at `quotaFile`: its rows are those computed at 500 m.
            DatiFileAnalisi d = DatiDaSalvare(w.box());
            d.Hsl = quotaFile;
            const QString file = percorso(u"quota.ACS"_s);
            QString errore;
            ASSERT_TRUE(SalvaFileAnalisi(file, d, &errore)) << errore.toStdString();
            prompts.messaggi.clear();
            prompts.nomeFile(file);
            w.aprisalv(u"Apri"_s);
            ASSERT_EQ(w.Text13->text(), file);
            if (quotaFile == registrata) {
                EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
            } else {
                // The wind read is the one of the project's parameters at 500 m: the altitude changed.
                ASSERT_EQ(prompts.messaggi.size(), 1);
                const QString &t = prompts.messaggi[0].testo;
                EXPECT_TRUE(t.contains(u"altitudine"_s)) << t.toStdString();
                EXPECT_TRUE(t.contains(u"800 m"_s)) << t.toStdString();
                EXPECT_TRUE(t.contains(u"500 m"_s)) << t.toStdString();
                EXPECT_FALSE(t.contains(u"parametri del carico da vento"_s)) << t.toStdString();
            }

            // Each load recomputed and applied as it opens, at the file's altitude.
            for (QPushButton *calcolo : nevePrima ? QList{w.Command7, w.Command8} : QList{w.Command8, w.Command7}) {
                SCOPED_TRACE(calcolo == w.Command7 ? "neve" : "vento");
                prompts.messaggi.clear();
                bool chiusa = false;
                GuidaFinestraCarico<FinestraNeveVento>([&](FinestraNeveVento &finestra) {
                    QWidget *m = &finestra;
                    EXPECT_EQ(m->findChild<QLineEdit *>(u"Text7"_s)->text(), Regionale::TestoNumero(quotaFile));
                    QTest::mouseClick(m->findChild<QPushButton *>(u"Command1"_s), Qt::LeftButton);
                    chiusa = !m->isVisible();
                });
                QTest::mouseClick(calcolo, Qt::LeftButton);
                EXPECT_TRUE(chiusa) << prompts.ultimoTesto().toStdString();
                for (const auto &m : prompts.messaggi)
                    EXPECT_NE(m.titolo, u"Errore Altezza Livello Mare"_s) << m.testo.toStdString();
                EXPECT_FLOAT_EQ(Prog.Hsl, quotaFile);
            }

            // "Registra" takes both, at the file's altitude, each the load its parameters give there.
            prompts.messaggi.clear();
            ASSERT_TRUE(w.Command1_Click()) << prompts.ultimoTesto().toStdString();
            EXPECT_FLOAT_EQ(Prog.Hsl, quotaFile);
            EXPECT_EQ(Prog.ConNeve, 1);
            EXPECT_EQ(Prog.ConVento, 1);
            EXPECT_FALSE(CaricoNeveVentoNonAggiornato(Prog).has_value());
            EXPECT_EQ(Prog.DescrCaricoNeve, NeveDelProgetto(Prog).descrizione);
            EXPECT_EQ(Prog.DescrCaricoVento, VentoDelProgetto(Prog).descrizione);
            // At another altitude both loads are other than those registered at 500 m.
            EXPECT_EQ(Prog.DescrCaricoNeve != neveRegistrata, quotaFile != registrata);
            EXPECT_EQ(Prog.DescrCaricoVento != ventoRegistrato, quotaFile != registrata);
            EXPECT_TRUE(w.txtCarNeve->toolTip().isEmpty()) << w.txtCarNeve->toolTip().toStdString();
            EXPECT_TRUE(w.txtCarVento->toolTip().isEmpty()) << w.txtCarVento->toolTip().toStdString();
            EXPECT_FALSE(w.Command1->isEnabled()); // nothing left to record
            w.Modificato = 0;
            sovraccarichi::scarica();
        }
    }
}

} // namespace
