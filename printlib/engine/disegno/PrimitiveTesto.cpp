// The text primitive: the font a text is drawn with on its device (beyond the largest em, that
// font scaled), the widths measured, the barcode face's module, and the drawing.
#include "Primitive.h"

#include "FacciaBarreEAN.h"
#include "LavoroPagina.h"
#include "StatoPittore.h"
#include "TrattiCampiture.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QGlyphRun>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace {

// The preview's cell of a text per em the printer gives it: 22,388 twips against 20 a point.
constexpr double CellaPerEm = 22.388 / 20.0;

// A text in a font at a resolution: what its measures and its glyphs are kept under.
struct TestoInCarattere
{
    QFont font;
    QString testo;
    int dpi;
    bool operator==(const TestoInCarattere &o) const { return dpi == o.dpi && testo == o.testo && font == o.font; }
};
struct HashTestoInCarattere
{
    size_t operator()(const TestoInCarattere &k) const { return qHashMulti(0, k.font, k.testo, k.dpi); }
};

// The texts of the page being drawn on a raster sheet, each laid out into its glyphs the first
// time it comes back: a page repeats its values, its captions and its notes, shaped once each.
// They are kept while the page draws (FormatiDellaPagina), with the font, the text and the
// resolution they were laid out for.
struct Formato
{
    QList<QGlyphRun> righe;
    qreal ascesa = 0.0;
    bool pronto = false; // seen once: laid out when it comes back
};
struct FormatiTenuti
{
    int pagine = 0; // drawings of a page under way
    std::unordered_map<TestoInCarattere, Formato, HashTestoInCarattere> formati;
};
// Never destroyed: fonts outliving the application at exit must not be released then.
FormatiTenuti &Tenuti()
{
    static thread_local FormatiTenuti &t = *new FormatiTenuti;
    return t;
}

// Draws `t` with `f` at (0, ascesa) from its glyphs when it is a text of the page drawn again;
// false when it is to be drawn as any text is.
bool DisegnaFormato(QPainter &p, const QFont &f, const QString &t, qreal ascesa)
{
    FormatiTenuti &tenuti = Tenuti();
    const int tipo = p.device()->devType();
    if (tenuti.pagine == 0 || (tipo != QInternal::Image && tipo != QInternal::Pixmap && tipo != QInternal::Widget)
        || f.underline() || f.strikeOut() || t.isEmpty() || t.size() > 256)
        return false;
    for (QChar c : t)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && (c.isSurrogate() || c.isMark())))
            return false;
    TestoInCarattere chiave{f, t, p.device()->logicalDpiY()};
    auto it = tenuti.formati.find(chiave);
    if (it == tenuti.formati.end()) {
        if (tenuti.formati.size() >= 65536)
            tenuti.formati.clear();
        tenuti.formati.emplace(std::move(chiave), Formato{});
        return false;
    }
    if (!it->second.pronto) {
        QTextLayout layout(t, f, p.device());
        layout.beginLayout();
        const QTextLine riga = layout.createLine();
        layout.endLayout();
        it->second = Formato{layout.glyphRuns(), riga.ascent(), true};
    }
    for (const QGlyphRun &r : std::as_const(it->second.righe))
        p.drawGlyphRun(QPointF(0, ascesa - it->second.ascesa), r);
    return true;
}

} // namespace

FormatiDellaPagina::FormatiDellaPagina()
{
    ++Tenuti().pagine;
}

FormatiDellaPagina::~FormatiDellaPagina()
{
    FormatiTenuti &tenuti = Tenuti();
    if (--tenuti.pagine == 0)
        tenuti.formati.clear();
}

QString testo::TestoDaDisegnare() const
{
    if (nCartesto > 0)
        return stringa_testo.left(nCartesto);
    qsizetype n = stringa_testo.size();
    while (n > 0 && stringa_testo.at(n - 1) == QLatin1Char(' '))
        --n;
    return stringa_testo.left(n);
}

QFont testo::Carattere() const
{
    return CarattereInScala().first;
}

qreal testo::ScalaCarattere() const
{
    return CarattereInScala().second;
}

std::pair<QFont, qreal> testo::CarattereInScala() const
{
    int altezza = PixelIntero(dimens_testo);
    if (altezza == 0)
        altezza = 1;
    // Texts on a page come one after the other in a handful of fonts: the last font made is kept
    // with everything it was made from, and given again for the same.
    struct Fatto
    {
        QString faccia;
        int altezza = 0;
        bool grassetto = false, corsivo = false, sottolineato = false, barrato = false;
        int dpi = -1;
        QFont font;
        qreal scala = 1.0;
    };
    // Never destroyed: a font outliving the application at exit must not be released then.
    static thread_local Fatto &ultimo = *new Fatto;
    const QPaintDevice *dispositivoUsato = DC ? DC->device() : nullptr;
    const int dpiUsato = dispositivoUsato ? dispositivoUsato->logicalDpiY() : 0;
    if (ultimo.dpi == dpiUsato && ultimo.altezza == altezza && ultimo.grassetto == bold_testo
        && ultimo.corsivo == corsivo_testo && ultimo.sottolineato == sottolineato_testo
        && ultimo.barrato == barrato_testo && ultimo.faccia == m_carattere)
        return {ultimo.font, ultimo.scala};
    QFont f(m_carattere.trimmed());
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setBold(bold_testo);
    f.setItalic(corsivo_testo);
    f.setUnderline(sottolineato_testo);
    f.setStrikeOut(barrato_testo);
    int em = qAbs(altezza);
    f.setPixelSize(qMin(em, PixelCarattereMassimo));
    if (altezza > 0) {
        // A positive height is the whole cell (ascent + descent): find the em that gives it.
        // The cell of a 1000-pixel em, kept per face and device resolution: a page draws
        // thousands of texts in a handful of faces.
        static thread_local QHash<QString, double> celle;
        const QPaintDevice *dispositivo = DC ? DC->device() : nullptr;
        const QString chiave = f.family() + QLatin1Char(f.bold() ? 'B' : '-') + QLatin1Char(f.italic() ? 'I' : '-')
            + QString::number(dispositivo ? dispositivo->logicalDpiY() : 0);
        auto trovata = celle.constFind(chiave);
        if (trovata == celle.constEnd()) {
            QFont campione(f);
            campione.setPixelSize(1000);
            const QFontMetricsF fm(campione, dispositivo);
            if (celle.size() > 256)
                celle.clear();
            trovata = celle.insert(chiave, fm.ascent() + fm.descent());
        }
        const double cella = *trovata;
        if (cella > 0)
            em = qMax(1, PixelIntero(altezza * 1000.0 / cella));
        // Beyond the largest em the text is drawn as the outline of a font no engine makes here: it
        // is then the text the cell stands for on paper, of the em the printer asks for (the
        // preview's cell of a text is 22,388 / 20 of its size in points), so that it measures and
        // stands on the preview and in a bitmap where it prints, whatever the face's own cell.
        if (em > PixelCarattereMassimo)
            em = qMax(1, PixelIntero(altezza / CellaPerEm));
    }
    // Beyond the em the font engine draws right, the font of that em drawn scaled.
    f.setPixelSize(qMin(em, PixelCarattereMassimo));
    const qreal scala = em > PixelCarattereMassimo ? qreal(em) / PixelCarattereMassimo : 1.0;
    ultimo = Fatto{m_carattere, altezza, bold_testo, corsivo_testo, sottolineato_testo, barrato_testo, dpiUsato, f,
                   scala};
    return {f, scala};
}

qreal LarghezzaTesto(const QFont &f, const QString &t, const QPaintDevice *dispositivo)
{
    // Never destroyed: fonts outliving the application at exit must not be released then.
    static thread_local std::unordered_map<TestoInCarattere, qreal, HashTestoInCarattere> &misure =
        *new std::unordered_map<TestoInCarattere, qreal, HashTestoInCarattere>;
    TestoInCarattere chiave{f, t, dispositivo ? dispositivo->logicalDpiY() : 0};
    if (const auto trovata = misure.find(chiave); trovata != misure.end())
        return trovata->second;
    const qreal larghezza = QFontMetricsF(f, dispositivo).horizontalAdvance(t);
    if (misure.size() >= 256)
        misure.clear();
    misure.emplace(std::move(chiave), larghezza);
    return larghezza;
}

int testo::EmBarre() const
{
    const double em = dimens_testo > 0 ? dimens_testo / CellaPerEm : -double(dimens_testo);
    return qMax(1, PixelIntero(em));
}

namespace {

// Device pixels per dot the bars of a barcode must cover whole: the printer's own pixels
// (its dots; a PDF's fine grid); 0 elsewhere, where a screen or a bitmap shows the symbol
// at its size in millimetres.
double PuntoDiStampa(const QPainter *dc)
{
    const QPaintDevice *dev = dc ? dc->device() : nullptr;
    return dev && dev->devType() == QInternal::Printer ? 1.0 : 0.0;
}

} // namespace

qreal testo::ModuloBarre() const
{
    const qreal modulo = qreal(EmBarre()) / FacciaBarreEAN::ModuliPerEm;
    const double punto = PuntoDiStampa(DC);
    if (punto <= 0.0)
        return modulo;
    // Two dots at least: a bar or a space of a single dot does not print true (a 203 dpi label
    // printer would make the default 0,176 mm module one dot of 0,125 mm).
    return std::max(2.0, std::round(modulo / punto)) * punto;
}

void testo::dis_testo() const
{
    if (!DC)
        return;
    const QString t = TestoDaDisegnare();
    const bool barre =
        QStringView(m_carattere).trimmed().compare(QStringView(FacciaBarreEAN::NomeFaccia), Qt::CaseInsensitive) == 0;
    // A text changes the painter's place, font and pen; the bars whatever they draw with.
    std::optional<StatoSalvato> tutto;
    std::optional<PartiSalvate> parti;
    if (barre)
        tutto.emplace(*DC);
    else
        parti.emplace(*DC, PartiSalvate::Trasformazione | PartiSalvate::Carattere | PartiSalvate::Penna);
    DC->translate(PixelIntero(pos_testox), PixelIntero(pos_testoy));
    // The baseline angle counts in tenths of a degree.
    DC->rotate(-std::round(ang_testo * 10.0) / 10.0);
    const QColor colore = ColoreDaRGB(colore_testo);

    if (barre) {
        const FacciaBarreEAN::Impaginazione layout = FacciaBarreEAN::Impagina(t);
        SpendiLavoro(qMax<qint64>(1, layout.barre.size() + layout.cifre.size()));
        const qreal modulo = ModuloBarre();
        if (opaco_testo)
            Riempi(*DC, QRectF(0, 0, layout.larghezza * modulo, FacciaBarreEAN::ModuliPerEm * modulo),
                   ColoreDaRGB(colore_opaco_testo));
        FacciaBarreEAN::Disegna(*DC, layout, QPointF(0, 0), modulo, colore);
        return;
    }

    SpendiLavoro(LavoroTesto(t.size()));
    const auto [f, scala] = CarattereInScala();
    if (scala != 1.0)
        DC->scale(scala, scala);
    const QFontMetricsF fm(f, DC->device());
    // The text's box, measured only where it is charged or filled.
    const bool grandi = GlifiGrandi(*DC, f.pixelSize());
    const QRectF riquadro = grandi || opaco_testo
        ? QRectF(0, 0, LarghezzaTesto(f, t, DC->device()), fm.ascent() + fm.descent())
        : QRectF();
    if (grandi)
        SpendiLavoro(LavoroGlifiGrandi(*DC, riquadro));
    if (opaco_testo)
        Riempi(*DC, riquadro, ColoreDaRGB(colore_opaco_testo));
    if (scala != 1.0) {
        // So large, it is drawn as its outline: a PDF viewer may leave out a text set at such a
        // size, never a shape.
        QPainterPath contorno;
        contorno.addText(QPointF(0, fm.ascent()), f, t);
        DC->fillPath(contorno, colore);
        return;
    }
    DC->setFont(f);
    DC->setPen(colore);
    if (DisegnaFormato(*DC, f, t, fm.ascent()))
        return;
    DC->drawText(QPointF(0, fm.ascent()), t);
}
