// The write-ups of the strength checks and deflections: their style, constraints and
// slopes, failing checks, divisors, rounding and load lines.
#include <gtest/gtest.h>

#include "StatoProgramma.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <limits>

#include "core/CalcoloCarichi.h"
#include "core/Frecce.h"
#include "core/ModOrvantoSL.h"
#include "core/ScritturaVerifiche.h"
#include "core/VerificheSLU.h"
#include "platform/RichTextBox.h"
#include "platform/tests/Oro.h"

namespace {

// Runs the strength checks on the record and stores their results there.
bool calcolaSLU()
{
    const RisultatiSLU r = CalcolaVerificheSLU(Prog);
    r.ApplicaA(Prog);
    return r.completo();
}

// Runs the deflections on the record and stores their results there.
bool calcolaFrecce()
{
    const RisultatiFrecce r = Calcola_Frecce(Prog);
    r.ApplicaA(Prog);
    return r.completo;
}

const QColor Nero(0, 0, 0), Azzurro(0, 0, 255);

// Golden texts live in tests/data/scritture.
void confrontaConAtteso(const QString &nome, const QString &testo)
{
    TestSupport::ConfrontaConOro(testo.toUtf8(), QStringLiteral(TEST_DATA_DIR "/scritture/") + nome + QStringLiteral(".txt"),
                                 nome);
}

class ScritturaTest : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override
    {
        StatoProgramma::SetUp();
        Imposta_CoefNormativi_Default();
        ModOrvantoSL &p = Prog;
        p.PiGreco = float(4 * std::atan(1.0));
        // IPE 160, S275, 80 cm apart, 4 m, hollow tiles: G1 2.6525; G2 2, Qk1 2, snow 1.
        p.CategoriaProfilo = QStringLiteral("IPE");
        p.AreaSezione = 20.1f;
        p.AltezzaProfilo = 160;
        p.BaseProfilo = 82;
        p.SpessoreAnima = 5;
        p.SpessoreAli = 7.4f;
        p.PesoProfilo = 15.8f;
        p.ModResY = 109;
        p.ModResZ = 16.7f;
        p.InerziaY = 869;
        p.InerziaZ = 68.3f;
        p.Fyk = 275;
        p.ModuloElastico = 210000;
        p.InterasseProfili = 80;
        p.LuceSolaio = 4;
        p.ConTavelloni = Vero;
        p.SpessoreTavelloni = 8;
        p.PesoSpecTavelloni = 800;
        p.PesoSpecCls = 2500;
        p.G2 = 2;
        p.Qk1 = 2;
        p.CaricoNeve = 1;
        p.Hsl = 800;
        p.TipoVincolo = ValoreInt16(1);
        p.DivMomentoEstremi = ValoreInt16(0);
        p.DivMomentoMezzeria = ValoreInt16(8);
    }

    static void calcola()
    {
        CalcolaCarichiPermanenti(Prog).ApplicaA(Prog);
        PreparaAzioniVariabili(Prog).ApplicaA(Prog);
        calcolaSLU();
        calcolaFrecce();
    }
    QStringList righe() const { return box.text().split(QLatin1Char('\n')); }
    // Formatting of line n (0-based) at its column c.
    RichCharFormat formato(int n, int c = 0) const
    {
        int pos = 0;
        const QStringList r = righe();
        for (int i = 0; i < n; ++i)
            pos += int(r[i].size()) + 1;
        return box.charFormatAt(pos + c);
    }
    int trova(const QString &inizio) const
    {
        const QStringList r = righe();
        for (int i = 0; i < r.size(); ++i)
            if (r[i].startsWith(inizio))
                return i;
        return -1;
    }

    RichTextBox box;
};

TEST_F(ScritturaTest, StyleRoutine)
{
    EXPECT_TRUE(ImpostaCarattere(box, "Courier New", 10, "Sottolineato", 0));
    EXPECT_TRUE(ImpostaCarattere(box, "Courier New", 12, "Grassetto", 4));
    RichCharFormat f = box.selFormat();
    EXPECT_TRUE(f.bold);
    EXPECT_TRUE(f.underline); // only "Normale" switches anything off
    EXPECT_EQ(f.fontSize, 12);
    EXPECT_EQ(f.color, QColor(128, 0, 0));

    ImpostaCarattere(box, "Courier New", 10, "Apice", 0);
    EXPECT_EQ(box.selFormat().charOffset, 45);
    ImpostaCarattere(box, "Courier New", 10, "Corsivo", 0);
    EXPECT_TRUE(box.selFormat().italic);
    EXPECT_EQ(box.selFormat().charOffset, 45);
    ImpostaCarattere(box, "Courier New", 10, "Pedice", 0);
    EXPECT_EQ(box.selFormat().charOffset, -40);

    ImpostaCarattere(box, "Symbol", 9, "Normale", 15);
    f = box.selFormat();
    EXPECT_FALSE(f.bold || f.italic || f.underline || f.strikethrough);
    EXPECT_EQ(f.charOffset, 0);
    EXPECT_EQ(f.fontName, "Symbol");
    EXPECT_EQ(f.color, QColor(255, 255, 255));

    ImpostaCarattere(box, "Arial", 10, "SottolineatoGrassetto", 0);
    EXPECT_TRUE(box.selFormat().bold && box.selFormat().underline);
    // A word outside the list, or in another letter case, changes font, size and colour only.
    ImpostaCarattere(box, "Times New Roman", 14, "grassetto", 2);
    f = box.selFormat();
    EXPECT_EQ(f.fontName, "Times New Roman");
    EXPECT_EQ(f.fontSize, 14);
    EXPECT_EQ(f.color, QColor(0, 128, 0));
    EXPECT_TRUE(f.bold && f.underline);

    // A colour outside the palette is refused after size and font.
    EXPECT_FALSE(ImpostaCarattere(box, "Courier New", 8, "Normale", 16));
    f = box.selFormat();
    EXPECT_EQ(f.fontSize, 8);
    EXPECT_EQ(f.fontName, "Courier New");
    EXPECT_EQ(f.color, QColor(0, 128, 0));
    EXPECT_TRUE(f.bold);
    EXPECT_FALSE(ImpostaCarattere(box, "Courier New", 8, "Normale", -1));

    // Applied to a selection, the text inside it changes.
    box.setSelText("abc");
    box.setSelStart(1);
    box.setSelLength(1);
    ImpostaCarattere(box, "Courier New", 10, "Normale", 9);
    EXPECT_EQ(box.charFormatAt(1).color, Azzurro);
    EXPECT_EQ(box.charFormatAt(0).color, QColor(0, 128, 0));
}

TEST_F(ScritturaTest, HorizontalSimplySupported)
{
    calcola();
    box.setSelText("Intestazione\n"); // callers write on after their own text
    EXPECT_TRUE(ScriviVerificheSLU(Prog, RisultatiSLU::DelProgetto(Prog), box));
    confrontaConAtteso("orizzontale_appoggiata", box.text());

    // No component lines, no end block, no z shear, no biaxial check.
    EXPECT_EQ(trova("        Compon."), -1);
    EXPECT_EQ(trova("VERIFICA FLESSIONE - SEZIONE ESTREMITA'"), -1);
    EXPECT_EQ(trova("        Vz,d"), -1);
    EXPECT_EQ(trova("        Verifica Flessione Deviata"), -1);

    // The heading is underlined after eight plain blanks.
    const int titolo = trova("VERIFICA FLESSIONE - SEZIONE MEZZERIA");
    ASSERT_EQ(titolo, -1); // the heading follows the blanks on the same line
    const int mezz = trova("        VERIFICA FLESSIONE - SEZIONE MEZZERIA");
    ASSERT_GE(mezz, 0);
    EXPECT_FALSE(formato(mezz, 0).underline);
    EXPECT_TRUE(formato(mezz, 8).underline);
    EXPECT_EQ(formato(mezz, 8).fontName, "Courier New");
    EXPECT_FALSE(formato(mezz + 1).underline);

    // Satisfied checks: bold, black.
    const int check = trova("        My,d / My,c,Rd");
    ASSERT_GE(check, 0);
    EXPECT_TRUE(formato(check).bold);
    EXPECT_EQ(formato(check).color, Nero);
    EXPECT_TRUE(formato(check + 1).bold);  // the empty line after it keeps the weight
    EXPECT_FALSE(formato(check + 2).bold); // the one after "Normale" does not
    const int taglio = trova("        Vy,d / Vy,c,Rd");
    EXPECT_TRUE(formato(taglio).bold);
    // The block ends bold and black, in Courier New 10.
    EXPECT_TRUE(box.selFormat().bold);
    EXPECT_EQ(box.selFormat().color, Nero);
    EXPECT_EQ(box.selFormat().fontSize, 10);
    EXPECT_EQ(box.selStart(), box.length());
}

TEST_F(ScritturaTest, InclinedFixedWithHighShearFailing)
{
    // Short beam under a heavy load at 45°: high shear on both axes, failing bending.
    Prog.InclinazioneSolaio = 45;
    Prog.LuceSolaio = 1.2f;
    Prog.G2 = 200;
    Prog.TipoVincolo = ValoreInt16(2);
    Prog.DivMomentoEstremi = ValoreInt16(12);
    Prog.DivMomentoMezzeria = ValoreInt16(24);
    calcola();
    EXPECT_TRUE(ScriviVerificheSLU(Prog, RisultatiSLU::DelProgetto(Prog), box));
    confrontaConAtteso("inclinata_incastrata", box.text());

    // The component lines carry the alpha in the Symbol font.
    const int qv = trova("        Compon. perpen. falda:");
    ASSERT_GE(qv, 0);
    const int colonna = int(righe()[qv].indexOf("cos(")) + 4;
    EXPECT_EQ(righe()[qv][colonna], QLatin1Char('a'));
    EXPECT_EQ(formato(qv, colonna).fontName, "Symbol");
    EXPECT_EQ(formato(qv, colonna + 1).fontName, "Courier New");

    // Failing checks are bold in colour 9; the next line is black again.
    const int biassiale = trova("        My,d / My,c,Rd + Mz,d / Mz,c,Rd = ");
    ASSERT_GE(biassiale, 0);
    EXPECT_TRUE(righe()[biassiale].endsWith(" > 1    - NON VERIFICA"));
    EXPECT_EQ(formato(biassiale).color, Azzurro);
    EXPECT_TRUE(formato(biassiale).bold);
    EXPECT_EQ(formato(biassiale + 1).color, Nero);

    // The z lines keep the bold weight of the y check before them, in black.
    const int mz = trova("        Mz,d    = qo");
    ASSERT_GE(mz, 0);
    EXPECT_TRUE(formato(mz).bold);
    EXPECT_EQ(formato(mz).color, Nero);
    const int vz = trova("        Vz,d    = qo");
    ASSERT_GE(vz, 0);
    EXPECT_TRUE(formato(vz).bold);
    EXPECT_EQ(trova("         Essendo Vz,ed ="), trova("         Essendo Vy,ed =") + 8);
}

TEST_F(ScritturaTest, NegativeSlopeStillFails)
{
    Prog.InclinazioneSolaio = -20;
    Prog.LuceSolaio = 1.2f;
    Prog.G2 = 150;
    Prog.TipoVincolo = ValoreInt16(2);
    Prog.DivMomentoEstremi = ValoreInt16(12);
    Prog.DivMomentoMezzeria = ValoreInt16(24);
    calcola();
    ScriviVerificheSLU(Prog, RisultatiSLU::DelProgetto(Prog), box);
    const QString negativo = box.text();
    EXPECT_EQ(negativo.count("NON VERIFICA"), 3) << negativo.toStdString(); // Mz at the ends, both biaxial

    // Same lines as the positive slope, apart from the signs of the in-plane values.
    box.clear();
    Prog.InclinazioneSolaio = 20;
    calcola();
    ScriviVerificheSLU(Prog, RisultatiSLU::DelProgetto(Prog), box);
    QString positivo = box.text();
    QString senzaSegni = negativo;
    senzaSegni.replace("= -", "=  ").replace(" -", "  ");
    positivo.replace(" -", "  ");
    EXPECT_EQ(senzaSegni.toStdString(), positivo.toStdString());
}

TEST_F(ScritturaTest, EndDivisorStandingForNoMoment)
{
    Prog.TipoVincolo = ValoreInt16(4);
    Prog.DivMomentoEstremi = ValoreDouble(1e50);
    calcola();
    EXPECT_TRUE(ScriviVerificheSLU(Prog, RisultatiSLU::DelProgetto(Prog), box));
    confrontaConAtteso("estremi_1e50", box.text());
    const int estr = trova("        VERIFICA FLESSIONE - SEZIONE ESTREMITA'");
    ASSERT_GE(estr, 0);
    EXPECT_EQ(righe()[estr + 1], "        My,d    = qv·L²/1,00E+50       =       0,00 kNm");
}

TEST_F(ScritturaTest, RatioRoundingAndDivisors)
{
    const struct
    {
        const char *nome;
        double vyEd, vyRd, my, myRd, divisore;
        const char *riga; // the line expected
        bool fallita;
    } casi[] = {
        // judged on the printed five decimals
        {"shear 1.000004 prints 1,00000", 100.0004, 100, 1, 100, 8,
         "        Vy,d / Vy,c,Rd            =   1,00000 < 1     - VERIFICA", false},
        {"shear 1.000006 prints 1,00001", 100.0006, 100, 1, 100, 8,
         "        Vy,d / Vy,c,Rd            =   1,00001 > 1     - NON VERIFICA", true},
        // judged on the unrounded ratio
        {"bending 1.004 prints 1,00 and fails", 1, 100, 100.4, 100, 8,
         "        My,d / My,c,Rd            =       1,00 > 1    - NON VERIFICA", true},
        {"bending exactly 1", 1, 100, 100, 100, 8, "        My,d / My,c,Rd            =       1,00 < 1    - VERIFICA",
         false},
        {"divisor 9999 is not cut", 1, 100, 1, 100, 9999, "        My,d    = qv·L²/9999       =       1,00 kNm", false},
        {"divisor 10000 in scientific notation", 1, 100, 1, 100, 10000,
         "        My,d    = qv·L²/1,00E+04       =       1,00 kNm", false},
        {"divisor 8 right-aligned in 3", 1, 100, 1, 100, 8, "        My,d    = qv·L²/  8       =       1,00 kNm",
         false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        box.clear();
        Prog.VyEd = ValoreDouble(c.vyEd);
        Prog.VyRd = ValoreDouble(c.vyRd);
        Prog.MyEd_Mezzeria = ValoreDouble(c.my);
        Prog.MyRd = ValoreDouble(c.myRd);
        Prog.DivMomentoMezzeria = ValoreDouble(c.divisore);
        Prog.QdCombinazioni = QVector<QVector<float>>(2, QVector<float>(2, 0));
        Prog.NumAzioniVar = 1;
        EXPECT_TRUE(ScriviVerificheSLU(Prog, RisultatiSLU::DelProgetto(Prog), box));
        const int n = int(righe().indexOf(QString::fromUtf8(c.riga)));
        ASSERT_GE(n, 0) << box.text().toStdString();
        if (QString::fromUtf8(c.riga).contains("VERIFICA")) {
            EXPECT_EQ(formato(n).color, c.fallita ? Azzurro : Nero);
        }
    }
}

TEST_F(ScritturaTest, LoadLinesWithNoPositiveCombination)
{
    Prog.NumAzioniVar = 2;
    Prog.QdCombinazioni = {{0, 0, 0}, {0, -2, -1}};
    Prog.MyRd = Prog.MzRd = Prog.VyRd = Prog.VzRd = ValoreDouble(1);
    EXPECT_TRUE(ScriviVerificheSLU(Prog, RisultatiSLU::DelProgetto(Prog), box));
    EXPECT_EQ(righe()[0], "        Carico totale:           Q  =       0,00 kN/mq");
    EXPECT_EQ(righe()[1], "        Carico su 1 trave:       q  =       0,00 kN/ml");
}

TEST_F(ScritturaTest, ResistanceNotAboveZeroIsAFailedCheckAndEveryBlockIsWritten)
{
    const struct
    {
        const char *nome;
        void (*azzera)();
        const char *controllo; // the check line that has no ratio
    } casi[] = {
        {"MyRd 0", [] { Prog.MyRd = ValoreInt16(0); },
         "        My,d / My,c,Rd            =       n.s. (My,c,Rd <= 0) - NON VERIFICA"},
        {"MyRd negativo", [] { Prog.MyRd = ValoreDouble(-3.5); },
         "        My,d / My,c,Rd            =       n.s. (My,c,Rd <= 0) - NON VERIFICA"},
        {"VyRd 0", [] { Prog.VyRd = ValoreInt16(0); },
         "        Vy,d / Vy,c,Rd            =      n.s. (Vy,c,Rd <= 0) - NON VERIFICA"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        box.clear();
        calcola();
        c.azzera();
        EXPECT_FALSE(ScriviVerificheSLU(Prog, RisultatiSLU::DelProgetto(Prog), box));
        const int n = trova(QString::fromUtf8(c.controllo));
        ASSERT_GE(n, 0) << box.text().toStdString();
        EXPECT_EQ(formato(n, 10).color, Azzurro); // palette colour 9: the failure colour
        // Nothing after the failed check is lost: the shear block closes the text.
        EXPECT_GE(trova("        VERIFICA TAGLIO"), 0);
        EXPECT_GE(trova("        Vy,d / Vy,c,Rd"), 0);
        EXPECT_FALSE(box.text().contains("inf") || box.text().contains("nan"));
    }
}

TEST_F(ScritturaTest, DeflectionWriteUp)
{
    const struct
    {
        const char *nome;
        float monta, perm, var, r2, rmax;
    } casi[] = {
        // L = 400 cm: L/300 = 1,33, L/250 = 1,60
        {"deflessioni_verificate", 0.2f, 0.95f, 0.38f, 300, 250},
        {"deflessioni_non_verificate", 0, 1.2f, 1.5f, 300, 250},
        // a ratio with decimals prints wider than its 4 characters
        {"deflessioni_rapporto_decimale", -0.5f, 0.5f, 0.3f, 333.5f, 200},
        // R2 of 0 sets no limit on δ2: no check on that line
        {"deflessioni_senza_r2", 0.1f, 0.5f, 0.3f, 0, 250},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        box.clear();
        Prog.MontaIniziale = c.monta;
        Prog.FrecciaPermanenti = c.perm;
        Prog.FrecciaVariabili = c.var;
        Prog.FrecciaTotale = c.perm + c.var;
        Prog.FrecciaMassima = c.perm + c.var - c.monta;
        Prog.RapportoFrecciaVar = c.r2;
        Prog.RapportoFrecciaMax = c.rmax;
        Scrivi_Relazione_Frecce(Prog, RisultatiFrecce::DelProgetto(Prog), box);
        confrontaConAtteso(QString::fromUtf8(c.nome), box.text());
        // Every delta is the letter d in the Symbol font.
        int simboli = 0;
        for (const RichTextBox::Run &r : box.runs())
            if (r.format.fontName == "Symbol") {
                EXPECT_EQ(r.text, QString(r.text.size(), QLatin1Char('d')));
                simboli += int(r.text.size());
            }
        // One more where a check that cannot be made is said: "verifica di δ2".
        EXPECT_EQ(simboli, c.r2 > 0 ? 9 : 10);
        EXPECT_FALSE(box.selFormat().bold);
        EXPECT_EQ(box.selFormat().fontName, "Courier New");
    }

    // The failed marks alone are in colour 9, not bold; the next line is black.
    const QStringList r = righe();
    box.clear();
    Prog.MontaIniziale = 0;
    Prog.FrecciaVariabili = 1.5f;
    Prog.FrecciaMassima = 2.7f;
    Prog.RapportoFrecciaVar = 300;
    Prog.RapportoFrecciaMax = 250;
    Scrivi_Relazione_Frecce(Prog, RisultatiFrecce::DelProgetto(Prog), box);
    const int var = trova("        Freccia dovuta ai carichi variabili");
    const int mark = int(righe()[var].indexOf("  - NON VERIFICA"));
    ASSERT_GT(mark, 0);
    EXPECT_EQ(formato(var, mark).color, Azzurro);
    EXPECT_FALSE(formato(var, mark).bold);
    EXPECT_EQ(formato(var, mark - 1).color, Nero);
    EXPECT_EQ(formato(var + 1).color, Nero);
    EXPECT_EQ(box.selFormat().color, Nero);
}

TEST_F(ScritturaTest, DeflectionEqualToTheLimitIsSatisfied)
{
    Prog.FrecciaVariabili = float(400.0 / 300.0);
    Prog.FrecciaMassima = -0.3f; // a camber above the total always satisfies
    Scrivi_Relazione_Frecce(Prog, RisultatiFrecce::DelProgetto(Prog), box);
    EXPECT_TRUE(box.text().contains("2 =  1,33 cm < L/ 300  =   1,33 cm\n"));
    EXPECT_TRUE(box.text().contains("c = -0,30 cm < L/ 250  =   1,60 cm\n"));
    EXPECT_FALSE(box.text().contains("NON VERIFICA"));
}

} // namespace

namespace {

const double Infinito = std::numeric_limits<double>::infinity();
const double NonNumero = std::numeric_limits<double>::quiet_NaN();

} // namespace

// A result that is not finite is shown "n.s." where its number stands, never as 0,00, and
// the check that needs it is failed: its ratio "n.s.", its mark "NON VERIFICA" in colour 9.
TEST_F(ScritturaTest, ValuesThatAreNotFiniteAreShownNotComputableAndFailTheirCheck)
{
    const struct
    {
        const char *nome;
        void (*guasta)();
        const char *valore;    // a line that shows the value as "n.s."
        const char *controllo; // its check line, failed with no ratio
    } casi[] = {
        // Infinite shear: printed 0,00 it would read back as a satisfied ratio.
        {"VyEd infinito", [] { Prog.VyEd = ValoreDouble(Infinito); },
         "        Vy,d    = qv·L / 2        =       n.s. kN",
         "        Vy,d / Vy,c,Rd            =      n.s.         - NON VERIFICA"},
        {"VyRd non numero", [] { Prog.VyRd = ValoreDouble(NonNumero); },
         "        Vy,c,Rd = Av·fyk/V3·gM    =       n.s. kN",
         "        Vy,d / Vy,c,Rd            =      n.s.         - NON VERIFICA"},
        {"MyEd non numero", [] { Prog.MyEd_Mezzeria = ValoreDouble(NonNumero); },
         "        My,d    = qv·L²/  8       =       n.s. kNm",
         "        My,d / My,c,Rd            =       n.s.        - NON VERIFICA"},
        {"MyRd infinito negativo", [] { Prog.MyRd = ValoreDouble(-Infinito); },
         "        My,c,Rd = Wy·fyk/gM       =       n.s. kNm",
         "        My,d / My,c,Rd            =       n.s.        - NON VERIFICA"},
        // An overflowed combination: no load, not the largest of the others.
        {"combinazione infinita", [] { Prog.QdCombinazioni[1][1] = std::numeric_limits<float>::infinity(); },
         "        Carico su 1 trave:       q  =       n.s. kN/ml", nullptr},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        box.clear();
        calcola();
        c.guasta();
        // False when a check could not be formed; the strength results stay finite when
        // only the combination is spoilt.
        EXPECT_EQ(ScriviVerificheSLU(Prog, RisultatiSLU::DelProgetto(Prog), box), c.controllo == nullptr);
        EXPECT_GE(trova(QString::fromUtf8(c.valore)), 0) << box.text().toStdString();
        if (c.controllo) {
            const int n = trova(QString::fromUtf8(c.controllo));
            ASSERT_GE(n, 0) << box.text().toStdString();
            EXPECT_EQ(formato(n, 10).color, Azzurro);
        }
        EXPECT_FALSE(box.text().contains("inf") || box.text().contains("nan"));
    }

    // Deflections: the value reads "n.s.", its check is not satisfied.
    box.clear();
    Prog.FrecciaPermanenti = 0.5f;
    Prog.FrecciaVariabili = std::numeric_limits<float>::infinity();
    Prog.FrecciaTotale = std::numeric_limits<float>::infinity();
    Prog.FrecciaMassima = std::numeric_limits<float>::quiet_NaN();
    Prog.RapportoFrecciaVar = 300;
    Prog.RapportoFrecciaMax = 250;
    Scrivi_Relazione_Frecce(Prog, RisultatiFrecce::DelProgetto(Prog), box);
    const QStringList r = righe();
    EXPECT_EQ(r[2], "        Freccia dovuta ai carichi variabili  d2 =  n.s. cm > L/ 300  =   1,33 cm  - NON VERIFICA");
    EXPECT_EQ(r[3], "        Freccia totale            dtot = d1 + d2 =  n.s. cm");
    EXPECT_EQ(r[4],
              "        Freccia massima         dmax = dtot - dc =  n.s. cm > L/ 250  =   1,60 cm  - NON VERIFICA");
}
