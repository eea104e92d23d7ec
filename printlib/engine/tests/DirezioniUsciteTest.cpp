// Which way things run on the sheet, on every output (the preview, a bitmap of the page, the PDF
// read back by poppler): the lines of each hatch, the ticks and arrow heads at the ends of a
// dimension line, and the reading direction of its value. Each is read on the pixels of a small
// drawing and held against the geometry the fill code or the dimension's points call for, never
// against another output, which draws with the same painting and would turn with it.
#include "DirezioniInchiostro.h"
#include "EsportaBMP.h"
#include "LetturaStampa.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lettura;
using namespace direzioni;
using namespace Qt::StringLiterals;

namespace {

enum class Uscita { Anteprima, Bitmap, Pdf };

const char *NomeUscita(Uscita u)
{
    return u == Uscita::Anteprima ? "anteprima" : u == Uscita::Bitmap ? "bitmap" : "pdf";
}

// An output's picture of the top-left of the sheet and where a point of the sheet falls on it.
struct Foglio
{
    QImage img;
    double pxPerMm = PxPerMm96;
    QPointF spostamento; // mm the output moves everything by

    QPointF Px(QPointF mm) const { return (mm + spostamento) * pxPerMm; }
    QRect Zona(QRectF mm) const { return QRectF(Px(mm.topLeft()), Px(mm.bottomRight())).toRect(); }
};

class DirezioniUscite : public ProvaStampa
{
protected:
    // One command on `uscita`, as that output draws it at 100 %.
    Foglio Disegna(Uscita uscita, const QString &tipo, const QString &specifica)
    {
        Foglio f;
        switch (uscita) {
        case Uscita::Anteprima: {
            QString s = specifica;
            f.img = ProvaStampa::Disegna(tipo, s, true, 400, 400);
            break;
        }
        case Uscita::Bitmap:
            Registra({{tipo, specifica}});
            cls.dati().scalaPagina = 1.0;
            f.img = ImmaginePagina(cls, 1, QSize(600, 600), 150.0);
            f.pxPerMm = 150.0 / 25.4;
            break;
        case Uscita::Pdf: {
            Registra({{tipo, specifica}});
            cls.dati().scalaPagina = 1.0;
            // A printable area that starts lower than across: each offset has to go to its own axis.
            EXPECT_TRUE(cls.dati().stampante.setPageMargins(QMarginsF(5, 15, 5, 5), QPageLayout::Millimeter));
            cls.GetPrinterOffsets();
            EXPECT_TRUE(StampaPagine(cls, 1, 1));
            // Read without smoothing: a line of one pixel stays one pixel.
            const QString base = dir.filePath(u"direzioni"_s);
            Esegui(u"pdftoppm"_s, {u"-r"_s, u"96"_s, u"-aa"_s, u"no"_s, u"-aaVector"_s, u"no"_s, u"-f"_s, u"1"_s,
                                   u"-l"_s, u"1"_s, u"-W"_s, u"400"_s, u"-H"_s, u"400"_s, u"-png"_s, u"-singlefile"_s,
                                   pdf, base});
            f.img = QImage(base + u".png"_s).convertToFormat(QImage::Format_RGB32);
            // The printer's shift: a millimetre each way from the sheet's point, whatever its margins.
            f.spostamento = QPointF(1.0, 1.0);
            break;
        }
        }
        EXPECT_FALSE(f.img.isNull());
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        return f;
    }
};

constexpr Uscita Uscite[] = {Uscita::Anteprima, Uscita::Bitmap, Uscita::Pdf};

// --- The hatches ---------------------------------------------------------------------------

// The filled kinds, each over the square 20-60 x 20-60 mm (the circle inscribed in it).
struct Figura
{
    const char *tipo;
    const char *vertici;
};
constexpr Figura Figure[] = {
    {"Rettangolo", "|x1=20|y1=20|x2=60|y2=20|x3=60|y3=60|x4=20|y4=60|"},
    {"Superficie", "|nVert=4|x1=20|y1=20|x2=60|y2=20|x3=60|y3=60|x4=20|y4=60|"},
    {"Cerchio", "|x1=40|y1=40|x2=60|y2=40|"},
};

using Campitura = std::tuple<Uscita, Figura, TratteggioAtteso>;

void PrintTo(Uscita u, std::ostream *os)
{
    *os << NomeUscita(u);
}
void PrintTo(const Figura &f, std::ostream *os)
{
    *os << f.tipo;
}

class DirezioniTratteggi : public DirezioniUscite, public testing::WithParamInterface<Campitura>
{
};

// A shape filled in black with the hatch, no outline: in the 20 mm square at its middle the ink
// runs along the lines of the code's hatch style and along no other direction.
TEST_P(DirezioniTratteggi, OgniCampituraCorreNelVersoDelSuoStile)
{
    const auto &[uscita, figura, atteso] = GetParam();
    const Foglio f = Disegna(uscita, QString::fromLatin1(figura.tipo),
                             QString::fromLatin1(figura.vertici)
                                 + u"Col=0|TipoCont=5|SpesCont=0|Campitura=%1|ColCamp=0|"_s.arg(atteso.codice));
    const Continuazioni c = MisuraContinuazioni(f.img, f.Zona(QRectF(QPointF(30, 30), QPointF(50, 50))));
    SCOPED_TRACE(c.Testo());
    // About one pixel in eight is a line's, each way it runs.
    EXPECT_GT(c.inchiostro, 400);
    EXPECT_EQ(ConfrontaTratteggio(c, atteso), "");
}

INSTANTIATE_TEST_SUITE_P(Uscite, DirezioniTratteggi,
                         testing::Combine(testing::ValuesIn(Uscite), testing::ValuesIn(Figure),
                                          testing::ValuesIn(TratteggiAttesi)),
                         [](const testing::TestParamInfo<Campitura> &i) {
                             return std::string(NomeUscita(std::get<0>(i.param))) + "_" + std::get<1>(i.param).tipo
                                 + "_" + std::to_string(std::get<2>(i.param).codice) + "_"
                                 + std::get<2>(i.param).stile;
                         });

// --- The ends of a dimension line ---------------------------------------------------------

// Where a symbol at a measured point has ink and where it has none: points given in mm from the
// measured point, x to the right, y downwards, each looked at within half a millimetre.
struct Estremo
{
    QList<QPointF> inchiostro, carta;
};

struct FineQuota
{
    const char *nome;
    QPointF p1, p2;
    const char *simbolo;
    Estremo a1, a2; // at P1, at P2
};
void PrintTo(const FineQuota &c, std::ostream *os)
{
    *os << c.nome;
}

// The symbol's size is 4 mm. Ticks cross the point at 45 degrees to the line (about 2 mm each
// way along both axes); their slant turns with the direction from P1 to P2, and only a P2 both
// right of and below P1 turns it the other way. Arrow heads have their tip on the point and
// their two strokes, 4 mm along the line and 2 mm across it, point back towards the other
// point. A ring is a disc of radius 2 mm on the point.
const Estremo Sbarra{{{1.5, -1.5}, {-1.5, 1.5}}, {{1.5, 1.5}, {-1.5, -1.5}}};      // "/"
const Estremo Rovescia{{{1.5, 1.5}, {-1.5, -1.5}}, {{1.5, -1.5}, {-1.5, 1.5}}};    // "\"
const Estremo Ritta{{{0, 2.2}, {0, -2.2}}, {{2.2, 0}, {-2.2, 0}}};                 // "|"
const Estremo Distesa{{{2.2, 0}, {-2.2, 0}}, {{0, 2.2}, {0, -2.2}}};               // "-"
const Estremo VersoDestra{{{2, 1}, {2, -1}}, {{-2, 1}, {-2, -1}}};                 // strokes to the right
const Estremo VersoSinistra{{{-2, 1}, {-2, -1}}, {{2, 1}, {2, -1}}};
const Estremo VersoIlBasso{{{1, 2}, {-1, 2}}, {{1, -2}, {-1, -2}}};
const Estremo VersoLAlto{{{1, -2}, {-1, -2}}, {{1, 2}, {-1, 2}}};
const Estremo Disco{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}, {{2.6, 2.6}, {-2.6, 2.6}, {2.6, -2.6}, {-2.6, -2.6}}};

const FineQuota FiniQuota[] = {
    {"tacche_orizzontale_verso_destra", {20, 50}, {80, 50}, "Tacche", Sbarra, Sbarra},
    {"tacche_orizzontale_verso_sinistra", {80, 50}, {20, 50}, "Tacche", Sbarra, Sbarra},
    {"tacche_verticale_verso_il_basso", {50, 20}, {50, 80}, "Tacche", Rovescia, Rovescia},
    {"tacche_verticale_verso_l_alto", {50, 80}, {50, 20}, "Tacche", Rovescia, Rovescia},
    {"tacche_in_basso_a_destra", {20, 20}, {60, 60}, "Tacche", Ritta, Ritta},
    {"tacche_in_alto_a_sinistra", {60, 60}, {20, 20}, "Tacche", Distesa, Distesa},
    {"tacche_in_alto_a_destra", {20, 60}, {60, 20}, "Tacche", Ritta, Ritta},
    {"frecce_orizzontale_verso_destra", {20, 50}, {80, 50}, "Frecce", VersoDestra, VersoSinistra},
    {"frecce_orizzontale_verso_sinistra", {80, 50}, {20, 50}, "Frecce", VersoSinistra, VersoDestra},
    {"frecce_verticale_verso_il_basso", {50, 20}, {50, 80}, "Frecce", VersoIlBasso, VersoLAlto},
    {"frecce_verticale_verso_l_alto", {50, 80}, {50, 20}, "Frecce", VersoLAlto, VersoIlBasso},
    {"anelli_orizzontale", {20, 50}, {80, 50}, "Anelli", Disco, Disco},
};

QString Quota(QPointF p1, QPointF p2, const QString &valore, const QString &simbolo, double angolo = 0)
{
    return u"|Quota=%1|x1=%2|y1=%3|x2=%4|y2=%5|ColLinea=255|Simbolo=%6|DimSimbolo=4|AngoloQuota=%7|"
           u"Carattere=DejaVu Sans|Altezza=14|Col=16711680|"_s.arg(valore)
        .arg(p1.x())
        .arg(p1.y())
        .arg(p2.x())
        .arg(p2.y())
        .arg(simbolo)
        .arg(angolo);
}

// Whether ink lies within 0,4 mm of `mm`.
bool InchiostroVicino(const Foglio &f, QPointF mm)
{
    const QPointF c = f.Px(mm);
    const double r = 0.4 * f.pxPerMm;
    for (int y = int(c.y() - r) - 1; y <= int(c.y() + r) + 1; ++y)
        for (int x = int(c.x() - r) - 1; x <= int(c.x() + r) + 1; ++x)
            if (std::hypot(x + 0.5 - c.x(), y + 0.5 - c.y()) <= r && f.img.valid(x, y) && Inchiostro(f.img.pixel(x, y)))
                return true;
    return false;
}

using Fine = std::tuple<Uscita, FineQuota>;

class DirezioniQuote : public DirezioniUscite, public testing::WithParamInterface<Fine>
{
};

TEST_P(DirezioniQuote, OgniEstremoHaIlSuoVerso)
{
    const auto &[uscita, caso] = GetParam();
    const Foglio f = Disegna(uscita, u"Quota"_s, Quota(caso.p1, caso.p2, u" 1 "_s, QString::fromLatin1(caso.simbolo)));
    for (const auto &[nome, punto, estremo] :
         {std::tuple("P1", caso.p1, caso.a1), std::tuple("P2", caso.p2, caso.a2)}) {
        for (const QPointF &d : estremo.inchiostro)
            EXPECT_TRUE(InchiostroVicino(f, punto + d)) << "no ink at " << nome << " + (" << d.x() << ", " << d.y() << ")";
        for (const QPointF &d : estremo.carta)
            EXPECT_FALSE(InchiostroVicino(f, punto + d)) << "ink at " << nome << " + (" << d.x() << ", " << d.y() << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Uscite, DirezioniQuote, testing::Combine(testing::ValuesIn(Uscite), testing::ValuesIn(FiniQuota)),
                         [](const testing::TestParamInfo<Fine> &i) {
                             return std::string(NomeUscita(std::get<0>(i.param))) + "_" + std::get<1>(i.param).nome;
                         });

// --- The reading direction of the value ---------------------------------------------------

// The value runs from P1 towards P2 (upright when P2 lies right of P1), turned further
// counter-clockwise by AngoloQuota; the angle is counter-clockwise on the sheet.
struct LetturaQuota
{
    const char *nome;
    QPointF p1, p2;
    double angoloQuota;
    double gradi;
};
void PrintTo(const LetturaQuota &c, std::ostream *os)
{
    *os << c.nome;
}

const LetturaQuota LettureQuota[] = {
    {"orizzontale_verso_destra", {20, 50}, {80, 50}, 0, 0},
    {"orizzontale_verso_sinistra", {80, 50}, {20, 50}, 0, 180},
    {"verticale_verso_il_basso", {50, 20}, {50, 80}, 0, 270},
    {"verticale_verso_l_alto", {50, 80}, {50, 20}, 0, 90},
    {"in_alto_a_destra", {20, 80}, {80, 20}, 0, 45},
    {"in_basso_a_destra", {20, 20}, {80, 80}, 0, 315},
    {"angolo_quota_90", {20, 70}, {80, 70}, 90, 90},
    {"angolo_quota_30", {20, 70}, {80, 70}, 30, 30},
};

// The middle of the value's ink (its colour only: the lines are red).
QPointF CentroDelValore(const Foglio &f)
{
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < f.img.height(); ++y)
        for (int x = 0; x < f.img.width(); ++x) {
            const QRgb p = f.img.pixel(x, y);
            if (qBlue(p) > qRed(p) + 80 && qBlue(p) > qGreen(p) + 80)
                sx += x, sy += y, ++n;
        }
    return n < 20 ? QPointF(qQNaN(), qQNaN()) : QPointF(sx / n, sy / n);
}

using Lettura = std::tuple<Uscita, LetturaQuota>;

class DirezioniValori : public DirezioniUscite, public testing::WithParamInterface<Lettura>
{
};

// A wide letter and a dot at the two ends of a value, then the other way round: from the middle of
// the ink of the first to that of the second is the reading direction.
TEST_P(DirezioniValori, OgniValoreSiLeggeNelSuoVerso)
{
    const auto &[uscita, caso] = GetParam();
    const QString bianchi(10, u' ');
    const Foglio f = Disegna(uscita, u"Quota"_s, Quota(caso.p1, caso.p2, u"M"_s + bianchi + u"."_s, u"Tacche"_s, caso.angoloQuota));
    const QPointF inizio = CentroDelValore(f);
    const QPointF fine = CentroDelValore(
        Disegna(uscita, u"Quota"_s, Quota(caso.p1, caso.p2, u"."_s + bianchi + u"M"_s, u"Tacche"_s, caso.angoloQuota)));
    ASSERT_FALSE(std::isnan(inizio.x()) || std::isnan(fine.x())) << "no value drawn";
    const QPointF verso = fine - inizio;
    ASSERT_GT(std::hypot(verso.x(), verso.y()) / f.pxPerMm, 3.0); // ten blanks of 14 points apart
    double gradi = std::atan2(-verso.y(), verso.x()) * 180.0 / M_PI;
    double scarto = std::fmod(gradi - caso.gradi + 540.0, 360.0) - 180.0;
    EXPECT_NEAR(scarto, 0.0, 3.0) << "reads at " << gradi << " degrees";
}

INSTANTIATE_TEST_SUITE_P(Uscite, DirezioniValori,
                         testing::Combine(testing::ValuesIn(Uscite), testing::ValuesIn(LettureQuota)),
                         [](const testing::TestParamInfo<Lettura> &i) {
                             return std::string(NomeUscita(std::get<0>(i.param))) + "_" + std::get<1>(i.param).nome;
                         });

} // namespace
