// The extent of an anchored object: the box of what it draws about its anchor, measured
// with the fonts the page is drawn with and cut into lines as its renderer cuts them.
#include "ModificaOggettiEstensione.h"

#include "EstraiValore.h"
#include "ModuloFunzioniGeometria.h"
#include "FormaValori.h"
#include "RigheTestoEsteso.h"
#include "SelezioneOggetti.h"

#include <QPolygonF>

#include <cmath>

namespace {

using ModuloFunzioniGeometria::PiGreco;

double NumeroChiave(const QString &s, const char *chiave)
{
    return NumeroValore(clsEstrai_Valore(QStringLiteral("|%1=").arg(QLatin1String(chiave)), s)).value_or(0.0);
}

// The box of `r` turned by `gradi` counter-clockwise on the sheet (y downwards) about the
// origin, then lowered by dy.
QRectF Girato(const QRectF &r, double gradi, double dy = 0)
{
    const double a = gradi * PiGreco / 180.0, c = std::cos(a), s = std::sin(a);
    QPolygonF p;
    for (const QPointF &q : {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()})
        p << QPointF(q.x() * c + q.y() * s, dy - q.x() * s + q.y() * c);
    return p.boundingRect();
}

// The lines of an extended text, cut as its renderer cuts them, each a text in the tail's
// font (the keys from `Carattere` on), turned about its own left end, `Interlinea` below the
// one before. A line of blanks draws nothing; blanks at either end of a line take room only
// when the text is opaque. The text never turns as a whole: its lines stack down the sheet.
std::optional<EstensioneOggetto> EstensioneTestoEsteso(const QString &s, const MisuraTesto &misura)
{
    const qsizetype inizioCoda = s.indexOf(QLatin1String("|Carattere="));
    const qint32 nCar = InteroValore(clsEstrai_Valore(QStringLiteral("|NCar="), s)).value_or(0);
    if (inizioCoda < 0 || nCar <= 0)
        return std::nullopt;
    const QString coda = s.mid(inizioCoda);
    const double altezza = NumeroChiave(coda, "Altezza");
    if (!(altezza > 0))
        return std::nullopt;
    const QString carattere = clsEstrai_Valore(QStringLiteral("|Carattere="), coda);
    const bool grassetto = BooleanoOFalso(clsEstrai_Valore(QStringLiteral("|Grassetto="), coda));
    const bool opaco = BooleanoOFalso(clsEstrai_Valore(QStringLiteral("|Opaco="), coda));
    const double angolo = NumeroChiave(coda, "Angolo");
    const double interlinea = NumeroChiave(s, "Interlinea");
    const QString t = clsEstrai_Valore(QStringLiteral("|Testo="), s);

    const auto larghezza = [&](const QString &testo) { return misura(carattere, altezza, grassetto, testo).width(); };
    QRectF box;
    int righe = 0;
    const auto riga = [&](const QString &linea) {
        const double dy = righe++ * interlinea;
        if (SoloSpazi(linea))
            return;
        qsizetype inizio = 0, fine = linea.size();
        if (!opaco) {
            while (linea.at(inizio) == QLatin1Char(' '))
                ++inizio;
            while (linea.at(fine - 1) == QLatin1Char(' '))
                --fine;
        }
        const double sx = inizio ? larghezza(linea.left(inizio)) : 0.0;
        const double dx = larghezza(linea.left(fine));
        const double h = misura(carattere, altezza, grassetto, linea).height();
        box |= Girato(QRectF(sx, 0, dx - sx, h), angolo, dy);
    };
    if (t.size() < nCar && !t.contains(QLatin1Char('\r'))) {
        riga(t);
    } else {
        RigheTestoEsteso righeTesto(t, short(qMin<qint32>(nCar, 32767)));
        for (int i = 1; i <= 32767; ++i) {
            const QString linea = righeTesto.Seguente();
            if (linea.isEmpty())
                break;
            riga(linea);
        }
    }
    if (box.isNull())
        return std::nullopt;
    return EstensioneOggetto{box, false};
}

} // namespace

std::optional<EstensioneOggetto> EstensioneDallAncora(const QString &tipo, const QString &s, const MisuraTesto &misura)
{
    if (tipo == QLatin1String("Testo Esteso"))
        return EstensioneTestoEsteso(s, misura);
    const auto angolo = NumeroValore(clsEstrai_Valore(QStringLiteral("|Angolo="), s));
    // Pictures are drawn upright from their corner whatever angle they hold.
    if (tipo == QLatin1String("Immagine") || tipo == QLatin1String("Immagine Prodotto")) {
        const QRectF r = QRectF(0, 0, NumeroChiave(s, "L"), NumeroChiave(s, "H")).normalized();
        if (r.isNull())
            return std::nullopt;
        return EstensioneOggetto{r, false};
    }
    if (tipo == QLatin1String("Casella di Testo"))
        return EstensioneOggetto{Girato(QRectF(0, 0, NumeroChiave(s, "L"), NumeroChiave(s, "H")), angolo.value_or(0)),
                                 angolo.has_value()};
    const QString mostrato = TestoMostrato(tipo, s);
    if (mostrato.isEmpty())
        return std::nullopt;
    const QSizeF d = misura(clsEstrai_Valore(QStringLiteral("|Carattere="), s), NumeroChiave(s, "Altezza"),
                            BooleanoOFalso(clsEstrai_Valore(QStringLiteral("|Grassetto="), s)), mostrato);
    return EstensioneOggetto{Girato(QRectF(QPointF(0, 0), d), angolo.value_or(0)), angolo.has_value()};
}
