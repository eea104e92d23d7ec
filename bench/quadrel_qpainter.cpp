// A page's drawing taken down call by call and painted again straight with QPainter.
#include "quadrel_qpainter.h"

#include "DispatchComandi.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <chrono>
#include <cstdio>

// What a page gives its output, taken down call by call with the painter's state at each: the
// same page painted again from it is the bare painting of its shapes, with nothing of the
// library's own between them (no strings read, no work counted, no state saved per command).
struct TrattoRegistrato
{
    enum Tipo
    {
        Poligono,
        Polilinea,
        Percorso,
        Ellisse,
        Rettangoli,
        Linee,
        Testo
    } tipo;
    explicit TrattoRegistrato(Tipo t) : tipo(t) {}
    QPolygonF punti;
    Qt::FillRule regola = Qt::OddEvenFill;
    QPainterPath percorso;
    QList<QRectF> rettangoli;
    QList<QLineF> linee;
    QPointF posizione;
    QString testo;
    int stato = 0; // index into the states taken down
};

struct StatoRegistrato
{
    QPen penna;
    QBrush pennello;
    QPointF origine;
    QFont carattere;
    QTransform trasformazione;
    QPainter::CompositionMode composizione;
    QPainter::RenderHints suggerimenti;
    bool operator==(const StatoRegistrato &o) const
    {
        return penna == o.penna && pennello == o.pennello && origine == o.origine && carattere == o.carattere
            && trasformazione == o.trasformazione && composizione == o.composizione && suggerimenti == o.suggerimenti;
    }
};

class MotoreRegistratore : public QPaintEngine
{
public:
    MotoreRegistratore() : QPaintEngine(QPaintEngine::AllFeatures) {}
    QList<TrattoRegistrato> tratti;
    QList<StatoRegistrato> stati;
    int nonRegistrati = 0; // pictures and whatever the replay does not paint

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { ++nonRegistrati; }
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
    {
        ++nonRegistrati;
    }
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override { ++nonRegistrati; }
    void drawPolygon(const QPointF *p, int n, PolygonDrawMode modo) override
    {
        TrattoRegistrato t(modo == PolylineMode ? TrattoRegistrato::Polilinea : TrattoRegistrato::Poligono);
        t.punti = QPolygonF(QList<QPointF>(p, p + n));
        t.regola = modo == WindingMode ? Qt::WindingFill : Qt::OddEvenFill;
        Aggiungi(std::move(t));
    }
    void drawPolygon(const QPoint *p, int n, PolygonDrawMode modo) override
    {
        QList<QPointF> punti;
        for (int i = 0; i < n; ++i)
            punti.append(p[i]);
        drawPolygon(punti.constData(), n, modo);
    }
    void drawPath(const QPainterPath &percorso) override
    {
        TrattoRegistrato t(TrattoRegistrato::Percorso);
        t.percorso = percorso;
        Aggiungi(std::move(t));
    }
    void drawEllipse(const QRectF &r) override
    {
        TrattoRegistrato t(TrattoRegistrato::Ellisse);
        t.rettangoli = {r};
        Aggiungi(std::move(t));
    }
    void drawRects(const QRectF *r, int n) override
    {
        TrattoRegistrato t(TrattoRegistrato::Rettangoli);
        t.rettangoli = QList<QRectF>(r, r + n);
        Aggiungi(std::move(t));
    }
    void drawLines(const QLineF *l, int n) override
    {
        TrattoRegistrato t(TrattoRegistrato::Linee);
        t.linee = QList<QLineF>(l, l + n);
        Aggiungi(std::move(t));
    }
    void drawTextItem(const QPointF &p, const QTextItem &ti) override
    {
        TrattoRegistrato t(TrattoRegistrato::Testo);
        t.posizione = p;
        t.testo = ti.text();
        Aggiungi(std::move(t));
    }

private:
    void Aggiungi(TrattoRegistrato t)
    {
        const QPainter *p = painter();
        if (p->hasClipping())
            ++nonRegistrati; // the replay paints without clips
        StatoRegistrato s{p->pen(),       p->brush(),           p->brushOrigin(), p->font(),
                          p->transform(), p->compositionMode(), p->renderHints()};
        if (stati.isEmpty() || !(stati.constLast() == s))
            stati.append(std::move(s));
        t.stato = int(stati.size()) - 1;
        tratti.append(std::move(t));
    }
};

// An image that lends its size and resolution to the page and hands its calls to the recorder.
class ImmagineRegistrata : public QImage
{
public:
    ImmagineRegistrata(int w, int h) : QImage(w, h, QImage::Format_RGB32) {}
    QPaintEngine *paintEngine() const override { return &motore; }
    mutable MotoreRegistratore motore;
};

// The recorded page painted straight on `img`: each state set when it changes, then its shapes.
void DipingiRegistrata(const MotoreRegistratore &m, QImage &img)
{
    QPainter p(&img);
    int stato = -1;
    for (const TrattoRegistrato &t : m.tratti) {
        if (t.stato != stato) {
            stato = t.stato;
            const StatoRegistrato &s = m.stati.at(stato);
            p.setRenderHints(s.suggerimenti, true);
            p.setRenderHints(~s.suggerimenti, false);
            p.setCompositionMode(s.composizione);
            p.setTransform(s.trasformazione);
            p.setPen(s.penna);
            p.setBrush(s.pennello);
            p.setBrushOrigin(s.origine);
            p.setFont(s.carattere);
        }
        switch (t.tipo) {
        case TrattoRegistrato::Poligono: p.drawPolygon(t.punti, t.regola); break;
        case TrattoRegistrato::Polilinea: p.drawPolyline(t.punti); break;
        case TrattoRegistrato::Percorso: p.drawPath(t.percorso); break;
        case TrattoRegistrato::Ellisse: p.drawEllipse(t.rettangoli.constFirst()); break;
        case TrattoRegistrato::Rettangoli: p.drawRects(t.rettangoli.constData(), int(t.rettangoli.size())); break;
        case TrattoRegistrato::Linee: p.drawLines(t.linee.constData(), int(t.linee.size())); break;
        case TrattoRegistrato::Testo: p.drawText(t.posizione, t.testo); break;
        }
    }
}

PaginaQPainter::PaginaQPainter(const QString &percorso)
    : m_motore(std::make_unique<MotoreRegistratore>()), m_img(794, 1123, QImage::Format_RGB32)
{
    clsModStampa cls;
    cls.NomeDocumento(percorso);
    if (!cls.LeggiModello())
        return;
    ImmagineRegistrata registrata(794, 1123);
    cls.dati().scalaPagina = 1.0;
    cls.dati().ImpostaUscita(&registrata);
    const bool ok = VisualizzaPaginaAnteprima(cls, 1);
    cls.dati().UscitaSuStampante();
    QImage libreria(794, 1123, QImage::Format_RGB32);
    libreria.fill(Qt::white);
    cls.dati().ImpostaUscita(&libreria);
    const bool ok2 = VisualizzaPaginaAnteprima(cls, 1);
    cls.dati().UscitaSuStampante();
    if (!ok || !ok2 || registrata.motore.nonRegistrati > 0) {
        std::fprintf(stderr, "pagina non registrabile\n");
        return;
    }
    m_motore->tratti = registrata.motore.tratti;
    m_motore->stati = registrata.motore.stati;
    Dipingi();
    if (m_img != libreria) {
        qint64 diversi = 0;
        for (int y = 0; y < m_img.height(); ++y)
            for (int x = 0; x < m_img.width(); ++x)
                diversi += m_img.pixel(x, y) != libreria.pixel(x, y);
        std::fprintf(stderr, "la pittura diretta differisce dalla pagina in %lld pixel\n", qlonglong(diversi));
        return;
    }
    pronta = true;
}

PaginaQPainter::~PaginaQPainter() = default;

double PaginaQPainter::Dipingi()
{
    m_img.fill(Qt::white);
    const auto t0 = std::chrono::steady_clock::now();
    DipingiRegistrata(*m_motore, m_img);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}
