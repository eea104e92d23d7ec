// A reading over a range of a string's fields (an extended text's lines, read from "Carattere" on;
// a row of the grid, its column's fields 1 to 16) sees only the keys inside the range: a key that
// stands only before or after it reads as missing, a key inside it as written, whatever the size
// of the string. Strings of at most SegmentiSenzaTabella segments are looked through field by
// field, longer ones through a table of their keys: every case runs on a string of each.
#include "AmbienteTest.h"
#include "DispositivoContatore.h"
#include "EstraiValore.h"
#include "IndiceComando.h"
#include "LetturaStampa.h"
#include "LimitiValori.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

// The two ways of looking a key up: the largest string looked through field by field, and the
// smallest one looked up through its table.
struct Forma
{
    const char *nome;
    int segmenti; // bars + 1
};
const Forma Forme[] = {
    {"campo per campo", SegmentiSenzaTabella},
    {"con la tabella", SegmentiSenzaTabella + 1},
};

qsizetype Segmenti(const QString &s)
{
    return s.count(u'|') + 1;
}

// `s` (which ends with a bar) with fields "Riempi<i>=<i>|" added at its end until it has
// `segmenti` segments.
QString Riempita(QString s, int segmenti)
{
    for (int i = 1; Segmenti(s) < segmenti; ++i)
        s += u"Riempi%1=%1|"_s.arg(i);
    EXPECT_EQ(Segmenti(s), segmenti) << s.toStdString();
    return s;
}

// Where the key under test stands: before the range, after it, inside it; "" where it is not.
struct Posto
{
    const char *nome;
    const char *fuori; // value of the key outside the range
    const char *dentro; // value of the key inside the range
    const char *letto;  // what the range reads: nullptr for a missing key
};

// --------------------------------------------------------------------------- the reader itself

// The key readers under a reading that starts at a field (DalCampo) or holds only some
// positional fields (SoloCampi): the value as text, as a number and as written, and the limits'
// check of the kinds that draw these strings.
TEST(LetturaIntervallo, ChiaviDentroEFuoriDallIntervallo)
{
    const Posto posti[] = {
        {"solo fuori", "1000000", nullptr, nullptr},
        {"solo dentro", nullptr, "1000000", "1000000"},
        // Inside, it is the range's first: the one before or after is not seen.
        {"fuori e dentro", "1000000", "8", "8"},
    };
    enum class Intervallo { DalCampo, SoloCampiPrima, SoloCampiDopo };
    for (const Forma &forma : Forme)
        for (const Intervallo intervallo : {Intervallo::DalCampo, Intervallo::SoloCampiPrima, Intervallo::SoloCampiDopo})
            for (const Posto &posto : posti) {
                SCOPED_TRACE(std::string(forma.nome) + " / " + std::to_string(int(intervallo)) + " / " + posto.nome);
                const QString fuori = posto.fuori ? u"Altezza=%1|"_s.arg(QLatin1String(posto.fuori)) : u"A=0|"_s;
                const QString dentro = posto.dentro ? u"Altezza=%1|"_s.arg(QLatin1String(posto.dentro)) : u"B=0|"_s;
                QString s;
                switch (intervallo) {
                case Intervallo::DalCampo:
                    // Fields: Testo, x1, the key outside, then from Carattere on.
                    s = Riempita(u"|Testo=abc|x1=1|"_s + fuori + u"Carattere=Sans|"_s + dentro + u"Col=0|"_s,
                                 forma.segmenti);
                    break;
                case Intervallo::SoloCampiPrima:
                    // Fields 1 and 2 before the range 3..5.
                    s = Riempita(u"|Testo=abc|"_s + fuori + u"Carattere=Sans|"_s + dentro + u"Col=0|Dopo=1|"_s,
                                 forma.segmenti);
                    break;
                case Intervallo::SoloCampiDopo:
                    // The range 1..3, the key outside at field 4.
                    s = Riempita(u"|Testo=abc|"_s + dentro + u"Carattere=Sans|"_s + fuori, forma.segmenti);
                    break;
                }
                const LetturaComando intera(s);
                {
                    LetturaComando letta(s);
                    if (intervallo == Intervallo::DalCampo)
                        ASSERT_TRUE(letta.DalCampo(u"Carattere"));
                    else if (intervallo == Intervallo::SoloCampiPrima)
                        letta.SoloCampi(3, 5);
                    else
                        letta.SoloCampi(1, 3);
                    if (!posto.letto) {
                        EXPECT_TRUE(clsEstrai_Valore(u"|Altezza="_s, s).isNull());
                        EXPECT_EQ(NumeroChiave(u"|Altezza="_s, s), 0.0); // as a missing key
                        EXPECT_EQ(ValoreLettoGrezzo(s, u"Altezza"), std::nullopt);
                        for (const char *tipo : {"Testo", "Campo Colonna"})
                            EXPECT_EQ(ValoreFuoriLimiti(QLatin1String(tipo), s), std::nullopt) << tipo;
                    } else {
                        const QString letto = QLatin1String(posto.letto);
                        EXPECT_EQ(clsEstrai_Valore(u"|Altezza="_s, s), letto);
                        EXPECT_EQ(NumeroChiave(u"|Altezza="_s, s), letto.toDouble());
                        EXPECT_EQ(ValoreLettoGrezzo(s, u"Altezza"), letto);
                        for (const char *tipo : {"Testo", "Campo Colonna"}) {
                            const std::optional<ValoreFuori> f = ValoreFuoriLimiti(QLatin1String(tipo), s);
                            if (letto == u"1000000"_s) {
                                ASSERT_TRUE(f) << tipo;
                                EXPECT_EQ(f->chiaveValore(), u"Altezza=1000000"_s);
                            } else {
                                EXPECT_EQ(f, std::nullopt) << tipo;
                            }
                        }
                    }
                    // The keys of the range's ends are read too.
                    EXPECT_EQ(clsEstrai_Valore(u"|Carattere="_s, s), u"Sans"_s);
                }
                // The whole string again once the range's reading ends: its first key.
                EXPECT_EQ(clsEstrai_Valore(u"|Altezza="_s, s),
                          QLatin1String(intervallo == Intervallo::SoloCampiDopo ? (posto.dentro ? posto.dentro : posto.fuori)
                                                                              : (posto.fuori ? posto.fuori : posto.dentro)));
            }
}

// --------------------------------------------------------------------------- its users

// Texts drawn on a sheet that counts them, each with the height of its box in pixels.
class LetturaIntervalloDisegno : public ProvaStampa
{
protected:
    struct Disegnati
    {
        qint64 testi = 0;
        QList<double> altezze; // ascent + descent of each text, device pixels
        bool detto = false;
    };

    Disegnati DisegnaPagina()
    {
        DispositivoContatore foglio;
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&foglio);
        prompts.messaggi.clear();
        EXPECT_TRUE(VisualizzaPaginaAnteprima(cls, 1));
        cls.dati().UscitaSuStampante();
        Disegnati d;
        d.testi = foglio.motore.chiamateTesto;
        d.detto = !prompts.messaggi.isEmpty();
        // The boxes of the texts are the only boxes of some height on these pages.
        for (const QRectF &r : foglio.motore.riquadri)
            if (r.height() > 0.0)
                d.altezze << r.height();
        return d;
    }

    // The cell of a text of `punti` points on the preview at 100 %: points x 22,388 twips, at 15
    // twips a pixel (96 dpi). A box of a text, from its ascent to its descent, is about one cell.
    static void AltezzaDi(const Disegnati &d, double punti)
    {
        const double cella = punti * 22.388 / 15.0;
        EXPECT_EQ(d.altezze.size(), d.testi);
        for (const double h : d.altezze) {
            EXPECT_GT(h, 0.8 * cella) << punti;
            EXPECT_LT(h, 1.25 * cella) << punti;
        }
    }
};

const QString StileSenzaAltezza = u"Col=0|Angolo=0|Grassetto=False|Sottolineato=False|Barrato=False|Corsivo=False|"
                                  u"Opaco=False|ColoreOpaco=0|"_s;

// An extended text of three lines: the lines read the height written from Carattere on, never one
// written before it (which reads as missing: a line of no height draws nothing).
TEST_F(LetturaIntervalloDisegno, RigheDelTestoEsteso)
{
    const Posto posti[] = {
        {"solo prima di Carattere", "8", nullptr, nullptr},
        {"solo dopo Carattere", nullptr, "8", "8"},
        {"prima e dopo", "30", "8", "8"},
    };
    for (const Forma &forma : Forme)
        for (const Posto &posto : posti) {
            SCOPED_TRACE(std::string(forma.nome) + " / " + posto.nome);
            const QString prima = posto.fuori ? u"Altezza=%1|"_s.arg(QLatin1String(posto.fuori)) : QString();
            const QString dopo = posto.dentro ? u"Altezza=%1|"_s.arg(QLatin1String(posto.dentro)) : QString();
            const QString s = Riempita(u"|Testo=abc def ghi|x1=5|y1=5|"_s + prima + u"Carattere=DejaVu Sans|"_s + dopo
                                           + StileSenzaAltezza + u"Interlinea=10|NCar=4|"_s,
                                       forma.segmenti);
            Registra({{u"Testo Esteso"_s, s}});
            const Disegnati d = DisegnaPagina();
            EXPECT_FALSE(d.detto) << prompts.ultimoTesto().toStdString();
            if (!posto.letto) {
                EXPECT_EQ(d.testi, 0);
            } else {
                EXPECT_EQ(d.testi, 3); // "abc", "def", "ghi"
                AltezzaDi(d, 8.0);
            }
        }
}

// A column under a row grid of 5 rows: the column itself reads its whole string; each row below
// reads the column's fields 1 to 16 only, so a height written after them reaches no row.
TEST_F(LetturaIntervalloDisegno, RigheDellaGriglia)
{
    const Posto posti[] = {
        {"solo dopo il campo 16", "8", nullptr, nullptr},
        {"solo nel campo 6", nullptr, "8", "8"},
        {"nel campo 6 e dopo", "30", "8", "8"},
    };
    const QString griglia = u"|NRighexPagina=5|Altezza=10|Linee Orizzontali=NO|Linee Verticali=NO|"_s;
    for (const Forma &forma : Forme)
        for (const Posto &posto : posti) {
            SCOPED_TRACE(std::string(forma.nome) + " / " + posto.nome);
            // Its 16 fields in their order, field 6 the height or a key of no use.
            const QString campo6 = posto.dentro ? u"Altezza=%1|"_s.arg(QLatin1String(posto.dentro)) : u"Nota=0|"_s;
            const QString dopo = posto.fuori ? u"Altezza=%1|"_s.arg(QLatin1String(posto.fuori)) : QString();
            const QString colonna = u"|Campo=Quantita|x1=10|x2=40|Y=20|Carattere=DejaVu Sans|"_s + campo6
                + StileSenzaAltezza + u"DX=2|NCar=10|"_s + dopo;
            ASSERT_EQ(Segmenti(colonna), 18 + (dopo.isEmpty() ? 0 : 1));
            const QString s = Riempita(colonna, forma.segmenti);
            Registra({{u"Campo Colonna"_s, s}, {u"Impostazioni Righe"_s, griglia}});
            const Disegnati d = DisegnaPagina();
            EXPECT_FALSE(d.detto) << prompts.ultimoTesto().toStdString();
            if (!posto.letto) {
                // The column alone, at the height after its 16 fields.
                EXPECT_EQ(d.testi, 1);
                AltezzaDi(d, 8.0);
            } else {
                EXPECT_EQ(d.testi, 5); // the column and the 4 rows the grid adds
                AltezzaDi(d, 8.0);
            }
        }
}

} // namespace
