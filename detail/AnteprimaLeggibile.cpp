// The preview as the edge-detail window shows it: texts no smaller than can be read,
// numbers with the decimal comma, and texts placed clear of the lines and of each other.
#include "AnteprimaLeggibile.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "AiutiDisegno.h"
#include "DisegnoParticolare.h"

namespace {

// Records the texts of a drawing, with the element each belongs to, and nothing else.
class SoloTesti : public SuperficieDisegno
{
public:
    struct Testo
    {
        QPointF punto;
        TestoDisegno testo;
        int elemento;
    };
    QList<Testo> testi;
    void linea(QPointF, QPointF, const Penna &) override {}
    void rettangolo(QPointF, QPointF, const Penna &) override {}
    void cerchio(QPointF, double, bool, const Penna &) override {}
    void testo(QPointF punto, const TestoDisegno &t) override { testi.append({punto, t, m_elemento}); }
    void elemento(int n) override { m_elemento = n; }

private:
    int m_elemento = 0;
};

} // namespace

AnteprimaLeggibile::AnteprimaLeggibile(QPainter &painter, const QRectF &finestra, const QRectF &destinazione)
    : CollocazioneTesti(finestra, destinazione), m_pittore(painter, finestra, destinazione)
{
}

bool AnteprimaLeggibile::prepara(QPointF &punto, TestoDisegno &t)
{
    // On screen a number takes the decimal comma, ".5" as well as "12.5"; the point of
    // "cm." is not a number's.
    static const QRegularExpression separatore(QStringLiteral("(?<![^\\s\\d=])\\.(?=\\d)"));
    t.testo.replace(separatore, QStringLiteral(","));
    const double dpi = m_pittore.painter().device()->logicalDpiY();
    const std::optional<QFont> font = m_pittore.carattere(t);
    if (!font)
        return false;
    const double prima = t.inScala ? font->pixelSize() : t.altezza * dpi / 72;
    const double minimo = PuntiLeggibili * dpi / 72;
    if (prima < minimo && scala() > 0) {
        const double a = t.angolo * std::numbers::pi / 180;
        t.inScala = false;
        t.altezza = PuntiLeggibili;
        // A text made larger keeps its foot where it was, so it grows away from the line it
        // stands on: up in the text's own frame, which is turned by its angle.
        punto -= QPointF(std::sin(a), std::cos(a)) * ((minimo - prima) / scala());
    }
    return true;
}

std::optional<QSizeF> AnteprimaLeggibile::misura(const TestoDisegno &t) const
{
    const std::optional<QFont> font = m_pittore.carattere(t);
    if (!font)
        return std::nullopt;
    const QFontMetricsF fm(*font, m_pittore.painter().device());
    return QSizeF(fm.horizontalAdvance(t.testo), fm.height());
}

QRectF FinestraLeggibile(const IngressoParticolare &in, double lato, const QPaintDevice &dispositivo)
{
    const GeometriaParticolare g = CalcolaGeometria(in, 40);
    QRectF f = FinestraAnteprima(g);
    if (!in.legenda || !(lato > 0))
        return f;
    // A leader's shelf ends 55 outside the wall's outer face; its label starts there.
    f.setLeft(std::min(f.left(), g.Wout - 60));
    f.setHeight(f.width());

    // The leaders' labels, as wide and high as they are drawn, on shelves lengthened to the
    // left and spread apart as the preview draws them: the window reaches far enough left
    // and up for them, and stays square.
    SoloTesti testi;
    GeneratoreCasuale caso(1);
    DisegnaParticolare(testi, in, ModoDisegno::Anteprima, caso);
    for (int passo = 0; passo < 10; ++passo) {
        const double scala = lato / f.width();
        double sinistra = f.left(), sopra = f.top();
        double limite = std::numeric_limits<double>::infinity(); // as in disponiRichiami
        for (const auto &[punto, t, elemento] : std::as_const(testi.testi)) {
            if (t.inScala || t.angolo != 0 || !RichiamoConMensola(elemento))
                continue;
            QFont font(t.carattere);
            font.setPointSizeF(std::max<double>(t.altezza, AnteprimaLeggibile::PuntiLeggibili));
            const QFontMetricsF fm(font, &dispositivo);
            const double dopo = fm.horizontalAdvance(t.testo);
            // It ends short of its leader, where its shelf ends: 70 right of where the detail
            // puts it over the floor, 50 by the wall.
            const double mensola = RichiamoInPila(elemento) ? 70 : 50;
            sinistra = std::min(sinistra, punto.x() + mensola - (dopo + 2 * AriaEtichettaPx + 4) / scala);
            if (RichiamoInPila(elemento)) {
                // The detail puts the label 5 above its shelf.
                const double y = std::min(punto.y() + 5, limite);
                sopra = std::min(sopra, y - (AriaEtichettaPx + fm.height() + 4) / scala);
                limite = y - (fm.height() + 2 * AriaEtichettaPx + 1) / scala;
            }
        }
        if (sinistra >= f.left() && sopra >= f.top())
            break;
        f.setLeft(std::min(sinistra, f.left()));
        f.setTop(std::min(sopra, f.top()));
        const double quadrato = std::max(f.width(), f.height());
        f.setWidth(quadrato);
        f.setHeight(quadrato);
    }
    return f;
}
