// Texts of every height the limits let in, on every output: a text larger than the font engine
// can make a font of (PixelCarattereMassimo) is drawn all the same, at its size, where it stands,
// and clipped by the sheet; never as empty boxes, never somewhere else, never left out. Every
// kind whose "Altezza" is a text's height, from the library's own list of kinds, at both edges of
// that size and at the limit of the measures, in the preview, in a bitmap and in a PDF read back
// by poppler. What the page must show is the outline of the text, scaled to
// the size the text's height gives on that output and placed as the kind places it: within it,
// ink; off it, paper.
#include "EsportaBMP.h"
#include "EstraiValore.h"
#include "FormaValori.h"
#include "LetturaStampa.h"
#include "LimitiValori.h"
#include "Primitive.h"
#include "UPCEAN.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

const QString Faccia = u"DejaVu Sans"_s;
const QString Stile = u"Col=0|Angolo=0|Grassetto=False|Sottolineato=False|Barrato=False|Corsivo=False|Opaco=False|"
                      u"ColoreOpaco=0|"_s;

// The text of the face at an em of 1000 pixels: its cell (ascent + descent), the advance and the
// outline of a character with the cell's top-left corner at the origin.
struct Faccia1000
{
    QFont font;
    double ascesa = 0, cella = 0;
    Faccia1000()
    {
        font = QFont(Faccia);
        font.setPixelSize(1000);
        font.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF fm(font);
        ascesa = fm.ascent();
        cella = fm.ascent() + fm.descent();
    }
    QPainterPath Contorno(const QString &t) const
    {
        QPainterPath p;
        p.addText(QPointF(0, ascesa), font, t);
        return p;
    }
    double Avanzamento(const QString &t) const { return QFontMetricsF(font).horizontalAdvance(t); }
};

enum class Uscita { Anteprima, Bitmap, Pdf };
const char *NomeUscita(Uscita u)
{
    return u == Uscita::Anteprima ? "anteprima" : u == Uscita::Bitmap ? "bitmap 150 dpi" : "PDF";
}

// How a kind places its text: the cell's top-left corner from its keys.
enum class Posa {
    Cella,   // at (x1, y1)
    Colonna, // at (x1 + DX, Y + 1)
    Quota,   // centred on the middle of its line
    Destra,  // a text box's text aligned to its right side
};

struct Riga
{
    QString tipo;
    QString specifica; // {x}, {y}, {h} Altezza, {o} x2 of a line or L of a box, {f} the face
    QString testo;     // what it draws
    Posa posa;
};

// Every kind whose "Altezza" is the height of a text, from the list of kinds.
QStringList TipiConAltezza()
{
    QStringList tipi;
    for (const QString &tipo : NomiComandi()) {
        if (!ChiaviMisura(tipo).contains(u"Altezza"_s))
            continue;
        // Its height is the rows' height in millimetres, not a text's.
        if (tipo == u"Impostazioni Righe"_s)
            continue;
        tipi << tipo;
    }
    return tipi;
}

// The string of `tipo` with a text of that height; none for a kind without a row here, which
// fails the table: a kind added later has to get its row.
std::optional<Riga> RigaDi(const QString &tipo)
{
    const QString coda = u"Carattere={f}|Altezza={h}|"_s;
    Riga r{tipo, QString(), u"I"_s, Posa::Cella};
    if (tipo == u"Testo"_s || tipo == u"Data Stampa"_s || tipo == u"Titolo Documento"_s) {
        r.specifica = u"|Testo=I|x1={x}|y1={y}|"_s + coda + Stile + u"NCar=0|"_s;
    } else if (tipo == u"Testo Esteso"_s) {
        r.specifica = u"|Testo=I|x1={x}|y1={y}|"_s + coda + Stile + u"Interlinea=10|NCar=20|"_s;
    } else if (tipo == u"Quota"_s) {
        // A line of 1 mm under the opaque cell of its value.
        r.specifica = u"|Quota=I|x1={x}|y1={y}|x2={o}|y2={y}|ColLinea=0|Simbolo=Frecce|DimSimbolo=0,1|AngoloQuota=0|"_s
            + coda + u"Col=0|"_s;
        r.posa = Posa::Quota;
    } else if (tipo == u"Casella di Testo"_s) {
        r.specifica = u"|x1={x}|y1={y}|L={o}|H=1|Valore=I|Campo=Nome|"_s + coda + Stile
            + u"NCar=0|SpaceCar=0|Allineamento=Destra|BordoSup=0|BordoInf=0|BordoSx=0|BordoDx=0|"_s;
        r.posa = Posa::Destra;
    } else if (tipo == u"Codice a Barre"_s) {
        // Drawn in a face of letters: the characters that encode the code.
        r.specifica = u"|TipoCodice=EAN8|Campo=96385074|x1={x}|y1={y}|"_s + coda + Stile + u"NCar=0|"_s;
        r.testo = UPCEAN::TestoCodiceABarre(u"EAN8"_s, u"96385074"_s, 0).testo;
    } else if (tipo == u"IdCarcassa"_s) {
        // Its 14 fields in their order; the slice (1,1) of the identifier is its first digit.
        r.specifica = u"|NCaratteri=(1,1)|x1={x}|y1={y}|"_s + coda + Stile + u"NCar=0|"_s;
        r.testo = u"1"_s;
    } else if (tipo.startsWith(u"Campo Colonna"_s)) {
        // Its 16 fields in their order; one character of its placeholder, "<".
        r.specifica = u"|Campo=Nome|x1={x}|x2=1000|Y={y}|"_s + coda + Stile + u"DX=0|NCar=1|"_s;
        r.testo = u"<"_s;
        r.posa = Posa::Colonna;
    } else if (tipo.startsWith(u"Campo"_s)) {
        r.specifica = u"|Campo=Nome|x1={x}|y1={y}|"_s + coda + Stile + u"NCar=1|"_s;
        r.testo = u"<"_s;
    } else if (tipo.startsWith(u"Riepilogo"_s)) {
        r.specifica = u"|IVA=22|x1={x}|y1={y}|"_s + coda + Stile + u"NCar=1|"_s;
        r.testo = u"<"_s;
    } else if (tipo == u"Rigo DDTMac"_s) {
        r.specifica = u"|Rigo=Peso_001|x1={x}|y1={y}|"_s + coda + Stile + u"NCar=1|"_s;
        r.testo = u"<"_s;
    } else {
        return std::nullopt;
    }
    return r;
}

class AltezzeTesto : public ProvaStampa
{
protected:
    // Millimetres of the sheet per em of a text of `altezza` points on `uscita`: on paper the em
    // is the height in points (the text scale is 1 here); on screen and in a bitmap the cell is
    // 22,388 / 1440 inch a point, up to the largest em a font is made at: beyond, the text is the
    // one it stands for on paper.
    double EmMm(Uscita uscita, double altezza) const
    {
        if (uscita == Uscita::Pdf || EmCellaMm(uscita, altezza) * PixelPerMm(uscita) > PixelCarattereMassimo + 0.5)
            return altezza * 25.4 / 72.0;
        return EmCellaMm(uscita, altezza);
    }
    // The em of the cell the preview and a bitmap ask for.
    double EmCellaMm(Uscita uscita, double altezza) const
    {
        if (uscita == Uscita::Pdf)
            return altezza * 25.4 / 72.0;
        return altezza * 22.388 / 1440.0 * 25.4 * 1000.0 / faccia.cella;
    }
    double PixelPerMm(Uscita uscita) const
    {
        switch (uscita) {
        case Uscita::Anteprima: return 96.0 / 25.4;
        case Uscita::Bitmap: return 150.0 / 25.4;
        case Uscita::Pdf: return cls.dati().stampante.resolution() / 25.4;
        }
        return 0;
    }
    // The height whose em on `uscita` is `em` device pixels.
    double AltezzaDiEm(Uscita uscita, double em) const { return em / PixelPerMm(uscita) / EmCellaMm(uscita, 1.0); }

    // The page on `uscita`, as an image of the sheet at `dpiLettura` (its millimetres known).
    QImage Pagina(Uscita uscita, double &pxPerMm)
    {
        switch (uscita) {
        case Uscita::Anteprima:
            pxPerMm = 96.0 / 25.4;
            return SuBitmap(1);
        case Uscita::Bitmap:
            pxPerMm = 150.0 / 25.4;
            return ImmaginePagina(cls, 1, QSize(1240, 1754), 150.0);
        case Uscita::Pdf: {
            EXPECT_TRUE(StampaPagine(cls, 1, 1));
            pxPerMm = 50.0 / 25.4;
            return PdfComeBitmap(pdf, dir.filePath(u"pagina"_s), 50);
        }
        }
        return {};
    }

    Faccia1000 faccia;
};

QString Mm(double v)
{
    return DueDecimali(v);
}

// Every kind with a text's height has its row, and they are all there: every text, field,
// column, summary, row, slice, box, dimension, barcode.
TEST(AltezzeTestoTipi, OgniTipoHaLaSuaRiga)
{
    const QStringList tipi = TipiConAltezza();
    EXPECT_GE(tipi.size(), 40);
    for (const QString &tipo : tipi) {
        const std::optional<Riga> r = RigaDi(tipo);
        EXPECT_TRUE(r.has_value()) << "a kind with a text's height and no row: " << tipo.toStdString();
        if (r && tipo == u"Codice a Barre"_s) {
            EXPECT_FALSE(r->testo.isEmpty());
        }
    }
}

using TipoSuUscita = std::tuple<Uscita, std::string>;

// Every kind on every output, each a test of its own. On paper a barcode's characters come out of
// a PDF in strokes a few millimetres thinner than the face's outline, at their size and place:
// the preview and the bitmap show them against it.
std::vector<TipoSuUscita> TipiSuUscite()
{
    std::vector<TipoSuUscita> r;
    for (const Uscita uscita : {Uscita::Anteprima, Uscita::Bitmap, Uscita::Pdf})
        for (const QString &tipo : TipiConAltezza())
            if (!(uscita == Uscita::Pdf && tipo == u"Codice a Barre"_s))
                r.emplace_back(uscita, tipo.toStdString());
    return r;
}

class AltezzeTestoPerTipo : public AltezzeTesto, public testing::WithParamInterface<TipoSuUscita>
{
};

TEST_P(AltezzeTestoPerTipo, DisegnaIlSuoTestoAOgniAltezza)
{
    const Uscita uscita = std::get<0>(GetParam());
    const std::optional<Riga> riga = RigaDi(QString::fromStdString(std::get<1>(GetParam())));
    ASSERT_TRUE(riga.has_value()) << "a kind with a text's height and no row";
    const Riga &r = *riga;
    const QPointF centro(105.0, 148.5); // the middle of the A4 sheet, mm
    // Both sides of the largest em a font is made at on this output, and the measures' limit.
    const double bordo = AltezzaDiEm(uscita, PixelCarattereMassimo);
    for (const double altezza : {bordo * 0.995, bordo * 1.005, 99999.0, 100000.0}) {
        SCOPED_TRACE(r.tipo.toStdString() + " / " + NomeUscita(uscita) + " / Altezza "
                     + std::to_string(altezza));
        const double s = EmMm(uscita, altezza) / 1000.0; // mm per pixel of the 1000-pixel em
        const QPainterPath glifo = faccia.Contorno(r.testo);
        // The left edge of the first character, half way down it, at the middle of the sheet.
        const QRectF box = faccia.Contorno(r.testo.left(1)).boundingRect();
        double bx = box.left();
        while (bx < box.right() && !glifo.contains(QPointF(bx, box.center().y())))
            bx += 1.0;
        const QPointF cella = centro - QPointF(bx, box.center().y()) * s; // the cell's corner, mm
        const double larghezza = faccia.Avanzamento(r.testo) * s;
        const double alto = faccia.cella * s;
        QPointF punto = cella; // x1, y1 (or Y) as the kind reads them
        QString altro;
        switch (r.posa) {
        case Posa::Cella:
            break;
        case Posa::Colonna:
            punto.ry() -= 1.0;
            break;
        case Posa::Quota: {
            const QPointF mezzo = cella + QPointF(larghezza / 2.0, alto / 2.0);
            punto = mezzo - QPointF(0.5, 0.0);
            altro = Mm(mezzo.x() + 0.5);
            break;
        }
        case Posa::Destra: {
            // A box 1 mm wider than the text, ending where the text ends.
            const double l = larghezza + 1.0;
            punto.rx() += larghezza - l;
            altro = Mm(l);
            break;
        }
        }
        QString specifica = r.specifica;
        specifica.replace(u"{x}"_s, Mm(punto.x())).replace(u"{y}"_s, Mm(punto.y()));
        specifica.replace(u"{h}"_s, Mm(altezza)).replace(u"{o}"_s, altro).replace(u"{f}"_s, Faccia);
        Registra({{r.tipo, specifica}});
        prompts.messaggi.clear();
        double pxPerMm = 0;
        const QImage img = Pagina(uscita, pxPerMm);
        ASSERT_FALSE(img.isNull());
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        // Every 2 mm of the sheet, 5 mm or more within the text or off it.
        const QPainterPath contorno = QTransform::fromScale(s, s).map(glifo).translated(cella);
        const double finePrimo = cella.x() + faccia.Avanzamento(r.testo.left(1)) * s;
        int dentro = 0, fuori = 0, errati = 0;
        for (double y = 5.0; y < 292.0; y += 2.0)
            for (double x = 5.0; x < 205.0; x += 2.0) {
                int quanti = 0;
                for (const QPointF d : {QPointF(0, 0), QPointF(5, 0), QPointF(-5, 0), QPointF(0, 5), QPointF(0, -5)})
                    quanti += contorno.contains(QPointF(x, y) + d);
                // Its first character only: the others of a barcode's are laid out by shaping.
                if ((quanti != 0 && quanti != 5) || x + 5.0 > finePrimo)
                    continue;
                const QRgb px = img.pixel(int(x * pxPerMm), int(y * pxPerMm));
                const bool inchiostro = qGray(px) < 128;
                (quanti == 5 ? dentro : fuori) += 1;
                if (inchiostro != (quanti == 5) && ++errati <= 3)
                    ADD_FAILURE() << (quanti == 5 ? "paper within" : "ink off") << " the text at " << x
                                  << ", " << y << " mm";
            }
        EXPECT_GT(dentro, 20);
        EXPECT_GT(fuori, 20);
        EXPECT_EQ(errati, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(AltezzeTesto, AltezzeTestoPerTipo, testing::ValuesIn(TipiSuUscite()),
                         [](const testing::TestParamInfo<TipoSuUscita> &i) {
                             std::string n = std::string(NomeUscita(std::get<0>(i.param))) + "_" + std::get<1>(i.param);
                             for (char &c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return n;
                         });

// Beyond the largest em a font is made at, a text stands on every output where the text of that
// size in points stands on paper: the top-left corner of the stem of an "I" falls within a pixel
// of where the face's outline, at the em of its height in points, puts it (one millimetre further
// on the printer, whose shift every object has), at the largest em of each output and beyond, on
// the preview, in a bitmap and in the PDF. The face's outline, scaled, is the reference: a text of
// ordinary height stands so on every output, and so does a larger one.
TEST_F(AltezzeTesto, OltreIlMassimoUnTestoStaDoveSiStampa)
{
    // The outline at the largest em the font engine draws right: its metrics there are those of the
    // face's design, which a smaller em rounds to a 64th of a pixel.
    constexpr double EmRiferimento = 8192.0;
    QFont font(u"Arial"_s);
    font.setPixelSize(int(EmRiferimento));
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF fm(font);
    QPainterPath i;
    i.addText(QPointF(0, fm.ascent()), font, u"I"_s);
    const QPointF angoloPerEm = i.boundingRect().topLeft() / EmRiferimento; // the stem's corner from the cell's
    const QPointF bersaglio(100.0, 100.0);                 // where the corner is to fall, mm
    const Uscita uscite[] = {Uscita::Anteprima, Uscita::Bitmap, Uscita::Pdf};
    for (const Uscita uscita : uscite) {
        // The height whose em in points is the largest em on this output.
        const double pxPerMm = PixelPerMm(uscita);
        const double massimo = PixelCarattereMassimo / pxPerMm * 72.0 / 25.4;
        for (const double altezza : {massimo, massimo * 1.01, 20000.0, 100000.0}) {
            SCOPED_TRACE(std::string(NomeUscita(uscita)) + " / Altezza " + std::to_string(altezza));
            const double em = altezza * 25.4 / 72.0; // mm
            const QPointF cella = bersaglio - angoloPerEm * em;
            Registra({{u"Testo"_s, u"|Testo=I|x1=%1|y1=%2|Carattere=Arial|Altezza=%3|"_s.arg(Mm(cella.x()), Mm(cella.y()),
                                                                                             Mm(altezza))
                                       + Stile + u"NCar=0|"_s}});
            // The sheet around the corner, as the output drew it, and its pixels per millimetre.
            QImage img;
            double lettura = 0;
            QPointF origine; // mm of the image's top-left corner
            switch (uscita) {
            case Uscita::Anteprima:
                img = SuBitmap(1);
                lettura = 96.0 / 25.4;
                break;
            case Uscita::Bitmap:
                img = ImmaginePagina(cls, 1, QSize(1240, 1754), 150.0);
                lettura = 150.0 / 25.4;
                break;
            case Uscita::Pdf: {
                ASSERT_TRUE(StampaPagine(cls, 1, 1));
                lettura = 300.0 / 25.4;
                const QRect zona(int(80 * lettura), int(80 * lettura), int(40 * lettura), int(40 * lettura));
                img = PdfComeBitmap(pdf, dir.filePath(u"angolo"_s), 300, zona);
                origine = QPointF(zona.topLeft()) / lettura;
                break;
            }
            }
            ASSERT_FALSE(img.isNull());
            const QPointF atteso = bersaglio + (uscita == Uscita::Pdf ? QPointF(1.0, 1.0) : QPointF());
            // The first ink from the left and from the top within 15 mm of where it should be.
            const QRect finestra(((atteso - origine - QPointF(15, 15)) * lettura).toPoint(),
                                 ((atteso - origine + QPointF(15, 15)) * lettura).toPoint());
            int x0 = INT_MAX, y0 = INT_MAX;
            for (int y = finestra.top(); y <= finestra.bottom(); ++y)
                for (int x = finestra.left(); x <= finestra.right(); ++x)
                    if (img.valid(x, y) && qGray(img.pixel(x, y)) < 128)
                        x0 = std::min(x0, x), y0 = std::min(y0, y);
            ASSERT_NE(x0, INT_MAX) << "no ink near the corner";
            const QPointF trovato = origine + QPointF(x0 + 0.5, y0 + 0.5) / lettura;
            const double pixel = 1.0 / lettura + 0.01;
            EXPECT_NEAR(trovato.x(), atteso.x(), pixel);
            EXPECT_NEAR(trovato.y(), atteso.y(), pixel);
        }
    }
}

} // namespace
