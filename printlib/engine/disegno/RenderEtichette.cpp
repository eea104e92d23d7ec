// Sheets of labels (the page's objects repeated in a grid) and the placeholder of a product
// picture.
#include "CorniceRenderer.h"
#include "EstraiValore.h"
#include "LavoroPagina.h"
#include "LimitiValori.h"
#include "Primitive.h"
#include "RenderAusiliari.h"
#include "TrattiCampiture.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

namespace {

constexpr int ErrOverflow = 6;
constexpr int ErrTipo = 13;
constexpr qint32 GrigioImmagine = 15724527;

// The points 1..p of an object read once, and its copies read as its string with them moved.
class PuntiCopia
{
public:
    PuntiCopia(const QString &specifica, int p) : m_p(p)
    {
        // In one walk, however many they are (a polygon's vertices).
        QHash<QPair<int, char>, QString> letti;
        for (const CampoVertice &c : CampiVertici(specifica, p))
            letti.insert({c.k, c.asse}, c.valore);
        for (int k = 1; k <= p; ++k)
            for (const char asse : {'x', 'y'}) {
                const auto trovato = letti.constFind({k, asse});
                const std::optional<QString> testo =
                    trovato == letti.constEnd() ? std::nullopt : std::optional<QString>(*trovato);
                const QString chiave = QLatin1Char(asse) + QString::number(k);
                const std::optional<double> v = testo ? NumeroValore(*testo) : std::nullopt;
                if (!v)
                    throw ErroreQuadrel(ErrTipo, QStringLiteral("Tipo non corrispondente (%1=\"%2\").")
                                                     .arg(chiave, testo.value_or(QString())));
                (asse == 'x' ? m_xMin : m_yMin) = qMin(asse == 'x' ? m_xMin : m_yMin, *v);
            }
    }
    double xMin() const { return m_xMin; }
    double yMin() const { return m_yMin; }
    // The reading of a copy moved by (sx, sy), each moved value written with two decimals.
    void Sposta(LetturaComando &copia, double sx, double sy) const { copia.SpostaPunti(m_p, sx, sy); }

private:
    int m_p;
    double m_xMin = std::numeric_limits<double>::max(), m_yMin = std::numeric_limits<double>::max();
};

} // namespace

void clsModStampa::StampaArrayEtichette(QString &Specifica, bool attivo)
{
    if (!ValoriNeiLimiti(*this, QStringLiteral("Array Etichette"),
                         QStringLiteral("Errore nella Stampa degli Oggetti Array"), Specifica))
        return;
    if (d->anteprima) {
        AggiungiClasseComando(QStringLiteral("Array Etichette"), Specifica);
        return;
    }
    // The page being drawn: a printed sheet repeats its own labels, whatever page is on show.
    const QList<ClsComandi> comandi = d->Pagina(d->nPagCorr()).Comandi;
    const QString s = Specifica;
    // Within a page's drawing (its budget in force) the page was measured whole, this array
    // with it: it is not measured again, which would read the page once for each array.
    const bool inUnaPagina = LavoroResiduo() >= 0;
    // The report shows Specifica as it stands when an error comes: the copy being drawn.
    EseguiRenderer(
        *this, QStringLiteral("Array Etichette"), QStringLiteral("Errore nella Stampa degli Oggetti Array"), Specifica,
        [&](Cornice &) {
            const QSizeF foglio = d->stampante.pageLayout().fullRect(QPageLayout::Millimeter).size();
            // Drawn on its own (the designer redraws one object): the page's limit holds for
            // the array alone. A page drawn whole was measured before.
            const qint64 elementi =
                inUnaPagina ? 0 : ElementiComando(ClsComandi(QStringLiteral("Array Etichette"), s), comandi, foglio);
            if (elementi > LavoroPaginaMassimo)
                throw ErroreQuadrel(ErrOverflow,
                                    QStringLiteral("Overflow: l'array disegnerebbe %1 elementi sul foglio, oltre il "
                                                   "limite di %2 per pagina.")
                                        .arg(elementi)
                                        .arg(LavoroPaginaMassimo));
            QString tipo;
            try {
                const qint32 nx = qMax(1, LeggiIntero(s, QStringLiteral("|NX=")));
                const double dx = qMax(0.0, LeggiNumero(s, QStringLiteral("|DX=")));
                const qint32 ny = qMax(1, LeggiIntero(s, QStringLiteral("|NY=")));
                const double dy = qMax(0.0, LeggiNumero(s, QStringLiteral("|DY=")));
                // The page's strings are read once for all the arrays that copy them.
                MemoriaLetture memoria;
                // The last copy read from its object's string, written out at the end.
                std::optional<std::tuple<QString, int, double, double>> ultima;
                for (const ClsComandi &comando : comandi) {
                    tipo = comando.NomeComando;
                    const QString &proprio = comando.StringaComando;
                    // Kinds without a place of their own (the row grid, page breaks, form
                    // controls, other arrays, column fields) are not copied, nor a polygon
                    // without vertices, which its own renderer reports.
                    const int p = PuntiMossiInCopia(tipo, proprio);
                    if (p <= 0)
                        continue;
                    Specifica = proprio;
                    const ComandoInDisegno oggetto(*this, proprio, true);
                    // Every copy is read from the object's own string, read once for all of them,
                    // with the moved points in place: an unused key costs the object, not each copy.
                    const LetturaComando lettura(proprio, true);
                    const PuntiCopia punti(proprio, p);
                    const CopieSulFoglio copie = CopieDiUnOggetto(nx, dx, ny, dy, punti.xMin(), punti.yMin(), foglio);
                    // Column by column, each from its top label down; copy (1, 1) lies on the object.
                    for (qint64 i = 1; i <= copie.colonne; ++i)
                        for (qint64 j = 1; j <= copie.righe; ++j) {
                            LetturaComando copia(proprio);
                            punti.Sposta(copia, (i - 1) * dx, (j - 1) * dy);
                            Specifica = proprio;
                            ultima.emplace(proprio, p, (i - 1) * dx, (j - 1) * dy);
                            try {
                                QString t = tipo;
                                InstradaComando(*this, t, Specifica, attivo);
                            } catch (const ErroreQuadrel &) {
                                Specifica = ComandoLetto(Specifica);
                                throw;
                            }
                        }
                }
                // The working string holds the last copy drawn, as the renderer was given it.
                if (ultima && Specifica.constData() == std::get<0>(*ultima).constData()
                    && Specifica.size() == std::get<0>(*ultima).size()) {
                    const auto &[proprio, p, sx, sy] = *ultima;
                    LetturaComando copia(proprio);
                    PuntiCopia(proprio, p).Sposta(copia, sx, sy);
                    Specifica = copia.Testo();
                }
            } catch (const ErroreQuadrel &e) {
                throw ErroreQuadrel(e.numero(), e.descrizione() + QStringLiteral("\nOggetto: ") + tipo);
            }
        });
}

void clsModStampa::StampaImmagineProdotto(QString &Specifica, bool attivo)
{
    const QString s = Specifica;
    EseguiRenderer(*this, QStringLiteral("Immagine Prodotto"), QStringLiteral("Errore nella Stampa dell'Immagine."), s,
                   [&](Cornice &c) {
                       const double x = c.X(LeggiNumero(s, QStringLiteral("|x1=")));
                       const double y = c.Y(LeggiNumero(s, QStringLiteral("|y1=")));
                       const double l = c.LunghezzaX(LeggiNumero(s, QStringLiteral("|L=")));
                       const double h = c.LunghezzaY(LeggiNumero(s, QStringLiteral("|H=")));
                       const qint32 n = LeggiIntero(s, QStringLiteral("|N="));

                       Rettangolo r;
                       r.DC = c.pittore();
                       r.vertic(4);
                       r.inserisci(float(x), float(y), 1);
                       r.inserisci(float(x + l), float(y), 2);
                       r.inserisci(float(x + l), float(y + h), 3);
                       r.inserisci(float(x), float(y + h), 4);
                       r.trattcont = 0;
                       r.spescont = 1;
                       r.colcont = attivo ? 0 : VerdeSelezione;
                       r.campitura = 6;
                       r.colocampitura = attivo ? GrigioImmagine : VerdeSelezione;
                       r.disrettangolo();

                       // The caption shrinks by a fifth at a time until it fits; the smaller size stays.
                       // A caption that fits at no size is drawn at the smallest from the box's middle,
                       // and the output keeps the size it had: a box too narrow for any caption does
                       // not shrink the captions after it.
                       const QString didascalia = QStringLiteral("Immagine N.%1 Prodotto").arg(n);
                       QFont f = d->carattere;
                       QPaintDevice *dispositivo = c.pittore()->device();
                       double w = QFontMetricsF(f, dispositivo).horizontalAdvance(didascalia);
                       bool entra = true;
                       while (w > l) {
                           if (f.pointSizeF() <= 2.0) {
                               w = 0.0;
                               entra = false;
                               break;
                           }
                           f.setPointSizeF(f.pointSizeF() * 0.8);
                           w = QFontMetricsF(f, dispositivo).horizontalAdvance(didascalia);
                       }
                       if (entra)
                           d->carattere = f;
                       SpendiLavoro(LavoroTesto(didascalia.size()));
                       const QFontMetricsF fm(f, dispositivo);
                       if (GlifiGrandi(*c.pittore(), f.pointSizeF() * dispositivo->logicalDpiY() / 72.0))
                           SpendiLavoro(LavoroGlifiGrandi(
                               *c.pittore(), QRectF(x + l / 2.0 - w / 2.0, y + h / 2.0, w, fm.height())));
                       c.pittore()->setFont(f);
                       c.pittore()->drawText(
                           QPointF(x + l / 2.0 - w / 2.0, y + h / 2.0 + QFontMetricsF(f, dispositivo).ascent()),
                           didascalia);
                   });
}
