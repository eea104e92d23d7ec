// Sheets of labels (the page's objects repeated in a grid) and the placeholder of a product
// picture.
#include "CorniceRenderer.h"
#include "EstraiValore.h"
#include "LavoroPagina.h"
#include "LimitiValori.h"
#include "Primitive.h"
#include "RenderAusiliari.h"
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

// The copies of an object: its string with the values of its points 1..p cut out, so that a
// copy is the string again with new values in their places. Only whole keys move: a text
// that reads "Box1=10 y1=20" stays as written.
class ModelloCopia
{
public:
    ModelloCopia(const QString &specifica, int p) : m_specifica(specifica)
    {
        const QList<VerticeComando> vertici = VerticiComando(specifica, p);
        for (int k = 1; k <= p; ++k) {
            const VerticeComando *v = k - 1 < vertici.size() && vertici.at(k - 1).k == k ? &vertici.at(k - 1) : nullptr;
            m_posti << posto(v ? v->inizioX : -1, v ? v->lunghezzaX : 0, 'x', k);
            m_posti << posto(v ? v->inizioY : -1, v ? v->lunghezzaY : 0, 'y', k);
        }
        m_xMin = m_posti.at(0).valore;
        m_yMin = m_posti.at(1).valore;
        for (const Posto &q : m_posti)
            (q.asse == 'x' ? m_xMin : m_yMin) = qMin(q.asse == 'x' ? m_xMin : m_yMin, q.valore);
        std::sort(m_posti.begin(), m_posti.end(), [](const Posto &a, const Posto &b) { return a.inizio < b.inizio; });
    }
    double xMin() const { return m_xMin; }
    double yMin() const { return m_yMin; }
    // The copy moved by (sx, sy), each moved value written with two decimals.
    QString Copia(double sx, double sy) const
    {
        QString r;
        r.reserve(m_specifica.size() + 12 * m_posti.size());
        qsizetype da = 0;
        for (const Posto &q : m_posti) {
            r += QStringView(m_specifica).mid(da, q.inizio - da);
            r += DueDecimali(q.valore + (q.asse == 'x' ? sx : sy));
            da = q.inizio + q.lunghezza;
        }
        r += QStringView(m_specifica).mid(da);
        return r;
    }

private:
    struct Posto
    {
        qsizetype inizio;
        qsizetype lunghezza;
        char asse;
        double valore;
    };
    // A point key missing or not a number is an error, since a copy could not be placed.
    Posto posto(qsizetype inizio, qsizetype lunghezza, char asse, int k) const
    {
        const QString testo = inizio < 0 ? QString() : m_specifica.mid(inizio, lunghezza);
        const std::optional<double> v = inizio < 0 ? std::nullopt : NumeroValore(testo);
        if (!v)
            throw ErroreQuadrel(ErrTipo,
                                QStringLiteral("Tipo non corrispondente (%1%2=\"%3\").").arg(QLatin1Char(asse)).arg(k).arg(testo));
        return {inizio, lunghezza, asse, *v};
    }

    const QString &m_specifica;
    QList<Posto> m_posti;
    double m_xMin = 0.0, m_yMin = 0.0;
};

// Kinds whose renderers read their strings by key alone (a text box hands its text on as its own
// string read changed): their copies are read from the object's own string, read once for all of
// them, with the moved points in place. The one other, the carcass id, reads its string by the
// place of its fields and is given each copy written out, which its reading pays for.
bool CopiaLettaDallOggetto(const QString &tipo)
{
    static const QStringList tipi = {
        QStringLiteral("Testo"),      QStringLiteral("Data Stampa"),    QStringLiteral("Titolo Documento"),
        QStringLiteral("Testo Esteso"), QStringLiteral("Codice a Barre"), QStringLiteral("Riepilogo Imponibile IVA"),
        QStringLiteral("Riepilogo Imposta x AliquotaIVA"), QStringLiteral("Linea"), QStringLiteral("Cerchio"),
        QStringLiteral("Arco"),       QStringLiteral("Rettangolo"),     QStringLiteral("Polilinea"),
        QStringLiteral("Superficie"), QStringLiteral("Immagine")};
    if (tipi.contains(tipo))
        return true;
    const QString nome = NomeSecondoLivello(tipo);
    return nome == QLatin1String("Campo") || nome == QLatin1String("Rigo DDTMac") || nome == QLatin1String("Quota")
        || nome == QLatin1String("Immagine Prodotto") || nome == QLatin1String("Casella di Testo");
}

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
                    if (CopiaLettaDallOggetto(tipo)) {
                        const LetturaComando oggetto(proprio, true);
                        const PuntiCopia punti(proprio, p);
                        const CopieSulFoglio copie =
                            CopieDiUnOggetto(nx, dx, ny, dy, punti.xMin(), punti.yMin(), foglio);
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
                        continue;
                    }
                    ultima.reset();
                    const ModelloCopia modello(proprio, p);
                    const CopieSulFoglio copie =
                        CopieDiUnOggetto(nx, dx, ny, dy, modello.xMin(), modello.yMin(), foglio);
                    // Column by column, each from its top label down; copy (1, 1) lies on the object.
                    for (qint64 i = 1; i <= copie.colonne; ++i)
                        for (qint64 j = 1; j <= copie.righe; ++j) {
                            Specifica = modello.Copia((i - 1) * dx, (j - 1) * dy);
                            QString t = tipo;
                            InstradaComando(*this, t, Specifica, attivo);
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
                       const QString didascalia = QStringLiteral("Immagine N.%1 Prodotto").arg(n);
                       QFont &f = d->carattere;
                       QPaintDevice *dispositivo = c.pittore()->device();
                       double w = QFontMetricsF(f, dispositivo).horizontalAdvance(didascalia);
                       while (w > l) {
                           if (f.pointSizeF() <= 2.0) {
                               w = 0.0;
                               break;
                           }
                           f.setPointSizeF(f.pointSizeF() * 0.8);
                           w = QFontMetricsF(f, dispositivo).horizontalAdvance(didascalia);
                       }
                       SpendiLavoro(LavoroTesto(didascalia.size()));
                       c.pittore()->setFont(f);
                       c.pittore()->drawText(
                           QPointF(x + l / 2.0 - w / 2.0, y + h / 2.0 + QFontMetricsF(f, dispositivo).ascent()),
                           didascalia);
                   });
}
