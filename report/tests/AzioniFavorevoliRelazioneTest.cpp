// The load chapter says which variable action is left out of the combinations as
// favourable, and a weight whose data are missing says so instead of a formula with
// impossible figures.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>
#include <string>

#include "CarichiCoerenti.h"
#include "Progetti.h"
#include "TestSupport.h"
#include "core/CalcoloCarichi.h"
#include "core/ModOrvantoSL.h"
#include "platform/RichTextBox.h"
#include "report/ComponiRelazione.h"

using namespace ProgettiRelazione;

namespace {

class AzioniFavorevoliRelazioneTest : public TestSupport::Sandbox
{
protected:
    // One chapter alone, as plain text.
    QString capitolo(const ModOrvantoSL &p, Capitolo c)
    {
        RichTextBox box;
        CapitoliRelazione scelta;
        scelta.imposta(c, true);
        ComponiRelazione(p, Testata(), scelta, box);
        static const QRegularExpression segni(QStringLiteral("\\{[^{}:]*:|\\}"));
        return Descrivi(box).remove(segni);
    }
};

const QString Favorevole =
    QStringLiteral("Azione favorevole (valore negativo): nelle combinazioni di carico è assunta");
const QString Motivo =
    QStringLiteral("     con coefficiente parziale 0, come prevede la Tab. 2.6.I del D.M. 17/01/2018.");

// The "Carico totale" figure of the strength chapter.
QString caricoTotale(const QString &slu)
{
    static const QRegularExpression r(QStringLiteral("Carico totale:\\s+Q\\s+=\\s+(\\S+) kN/mq"));
    return r.match(slu).captured(1);
}

// The variable load line of the serviceability chapter, "Carichi Variabili ... kN/m".
QString caricoVariabileSLE(const QString &sle)
{
    static const QRegularExpression r(QStringLiteral("Carichi Variabili .*= +(\\S+) kN/mq ; +qv  = +(\\S+) kN/m"));
    const QRegularExpressionMatch m = r.match(sle);
    return m.captured(1) + QLatin1Char('/') + m.captured(2);
}

// The action's value put into the project as the program would hold it: snow and wind
// through parameters that give it (0 leaves them out).
void ImpostaAzione(ModOrvantoSL &p, const VoceAzioneVariabile &voce, float valore)
{
    if (voce.valore == &ModOrvantoSL::CaricoNeve || voce.valore == &ModOrvantoSL::CaricoVento) {
        const bool neve = voce.valore == &ModOrvantoSL::CaricoNeve;
        if (valore == 0) {
            (neve ? p.ConNeve : p.ConVento) = 0;
            p.*voce.valore = 0;
        } else if (neve) {
            TestSupport::ImpostaNeveCoerente(p, valore);
        } else {
            TestSupport::ImpostaVentoCoerente(p, valore);
        }
        return;
    }
    p.*voce.valore = valore;
}

// Every variable action of the program x (unfavourable, absent, favourable) on the
// snow-and-wind floor, which holds all four (Qk1 0,75, Qk2 2, snow 3,2, wind 0,62): the
// line is there exactly when the action is below 0, right under the action's own line;
// the design load of the strength chapter and the variable load of the deflections are
// the ones without the action.
TEST_F(AzioniFavorevoliRelazioneTest, TheLoadChapterSaysWhichActionIsLeftOutAndWhy)
{
    for (const VoceAzioneVariabile &voce : VociAzioniVariabili()) {
        ModOrvantoSL senza = ConNeveVentoNonVerificato();
        ImpostaAzione(senza, voce, 0);
        const QString totaleSenza = caricoTotale(capitolo(senza, Capitolo::VerificheSLU));
        ASSERT_FALSE(totaleSenza.isEmpty());
        const QString sleSenza = caricoVariabileSLE(capitolo(senza, Capitolo::VerificheSLE));
        ASSERT_NE(sleSenza, QStringLiteral("/"));
        for (float valore : {1.5f, 0.0f, -1.5f}) {
            SCOPED_TRACE(std::string(voce.campo) + " = " + std::to_string(valore));
            // No project holds a snow load below 0: the files refuse it and no parameters give it.
            if (voce.valore == &ModOrvantoSL::CaricoNeve && valore < 0)
                continue;
            ModOrvantoSL p = ConNeveVentoNonVerificato();
            ImpostaAzione(p, voce, valore);
            const QString carichi = capitolo(p, Capitolo::AnalisiCarichi);
            const QStringList righe = carichi.split(QLatin1Char('\n'));
            int trovate = 0;
            for (int i = 0; i < righe.size(); ++i) {
                if (!righe[i].contains(Favorevole))
                    continue;
                ++trovate;
                EXPECT_TRUE(righe[i - 1].endsWith(QStringLiteral("= -1,50 kN/mq"))) << qPrintable(righe[i - 1]);
                EXPECT_EQ(righe.value(i + 1), Motivo);
            }
            EXPECT_EQ(trovate, valore < 0 ? 1 : 0) << qPrintable(carichi);

            const QString totale = caricoTotale(capitolo(p, Capitolo::VerificheSLU));
            const QString sle = caricoVariabileSLE(capitolo(p, Capitolo::VerificheSLE));
            if (valore <= 0) {
                EXPECT_EQ(totale, totaleSenza);
                EXPECT_EQ(sle, sleSenza);
            } else {
                EXPECT_NE(totale, totaleSenza);
                // Snow and wind bend no beam under the serviceability loads.
                const bool frecce = std::string(voce.campo) == "Qk1" || std::string(voce.campo) == "Qk2";
                EXPECT_EQ(sle != sleSenza, frecce) << qPrintable(sle);
            }
        }
    }
}

// A project without geometry, and data that leave a weight without its formula: the line
// says what is missing in the formula's place; no figure below 0 is printed.
TEST_F(AzioniFavorevoliRelazioneTest, AWeightWithoutItsDataSaysWhatIsMissing)
{
    const struct
    {
        const char *caso;
        std::function<void(ModOrvantoSL &)> modifica;
        const char *travi, *tavelloni, *cls; // what each line holds after its label
    } casi[] = {
        // The example: 22,4/100 x1,00/ 100/100 ; 800/100 x1,00x1,00x 6/100 ; 1600/100 x1,00x1,00x (20-0,85-6)/100
        {"esempio", [](ModOrvantoSL &) {}, " 0,22x1,00/ 1,00", " 8,00x1,00x1,00x0,06", "16,00x1,00x1,00x0,13"},
        {"nuovo progetto",
         [](ModOrvantoSL &p) {
             const ModOrvantoSL programma = Prog;
             InizializzaProgetto();
             p = Prog;
             Prog = programma;
             p.ConTavelloni = Vero;
             p.SpessoreTavelloni = 6;
             p.PesoSpecTavelloni = 800;
         },
         " mancano peso e interasse", " 8,00x1,00x1,00x0,06", " manca l'altezza del profilo"},
        {"peso del profilo", [](ModOrvantoSL &p) { p.PesoProfilo = 0; }, " manca il peso del profilo",
         " 8,00x1,00x1,00x0,06", "16,00x1,00x1,00x0,13"},
        {"interasse", [](ModOrvantoSL &p) { p.InterasseProfili = 0; }, " manca l'interasse dei profili",
         " 8,00x1,00x1,00x0,06", "16,00x1,00x1,00x0,13"},
        // 20 - 0,85 = 19,15 cm of clear height under 20 cm of tiles: no fill
        {"tavelloni oltre l'altezza libera", [](ModOrvantoSL &p) { p.SpessoreTavelloni = 20; }, " 0,22x1,00/ 1,00",
         " 8,00x1,00x1,00x0,20", " nessuno (tavelloni >= h - tf)"},
        {"spessore tavelloni", [](ModOrvantoSL &p) { p.SpessoreTavelloni = 0; }, " 0,22x1,00/ 1,00",
         " manca lo spessore tavelloni", "16,00x1,00x1,00x0,19"},
        {"peso tavelloni", [](ModOrvantoSL &p) { p.PesoSpecTavelloni = 0; }, " 0,22x1,00/ 1,00",
         " manca il peso dei tavelloni", "16,00x1,00x1,00x0,13"},
        {"peso cls", [](ModOrvantoSL &p) { p.PesoSpecCls = 0; }, " 0,22x1,00/ 1,00", " 8,00x1,00x1,00x0,06",
         " manca il peso del cls"},
        {"altezza del profilo", [](ModOrvantoSL &p) { p.AltezzaProfilo = 0; }, " 0,22x1,00/ 1,00",
         " 8,00x1,00x1,00x0,06", " manca l'altezza del profilo"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        ModOrvantoSL p = Esempio();
        c.modifica(p);
        const QString carichi = capitolo(p, Capitolo::AnalisiCarichi);
        const struct
        {
            const char *etichetta, *atteso;
        } righe[] = {{"PESO PROPRIO Travi Principali:", c.travi},
                     {"PESO Tavelloni               :", c.tavelloni},
                     {"PESO CLS di riempimento      :", c.cls}};
        for (const auto &r : righe) {
            // The label, then the formula or what is missing, then G and its number, all in
            // the same columns.
            const QRegularExpression riga(QRegularExpression::escape(QString::fromUtf8(r.etichetta))
                                          + QStringLiteral("(.{30})Gk\\d=\\s*\\d+,\\d\\d kN/mq"));
            const QRegularExpressionMatch m = riga.match(carichi);
            ASSERT_TRUE(m.hasMatch()) << r.etichetta << "\n" << qPrintable(carichi);
            EXPECT_EQ(m.captured(1).trimmed(), QString::fromUtf8(r.atteso).trimmed()) << r.etichetta;
            EXPECT_TRUE(m.captured(1).startsWith(QString::fromUtf8(r.atteso))) << r.etichetta;
        }
        EXPECT_FALSE(carichi.contains(QStringLiteral("x-"))) << qPrintable(carichi);
    }
}

} // namespace
