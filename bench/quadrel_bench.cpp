// quadrel_bench [--out DIR] [--anteprima] [--immagini] [--pitture]
// Encodes 1,000,000 EAN-13 codes and prints the median time per code; saves and reads templates of
// 10,000 and 100,000 commands (every kind) and prints the median time of each. One line per figure
// as "name<TAB>median in milliseconds". With --out DIR it also renders one symbol of each symbology
// to DIR (ean13.png, ean8.png, upca.png, upce.png) at print resolution, quiet zones included, and
// leaves the 10,000-command template there as modello.qtz.
// Exports a generated document of 1,000 pages, 50 commands of every exported kind on each,
// as a DXF drawing and prints the median time and the file's size; with --out DIR the
// drawing stays there as documento.dxf (bench/ezdxf_riferimento.py writes the same entities
// with a Python DXF library, for comparison).
// The preview: a document file opened as a host opens it, until the preview window has
// painted its first page (1,000 and 10,000 commands over 20 and 200 pages, and one page of
// 1,000 and 10,000 commands), and one page of 1,000 and 10,000 commands drawn alone; the page
// of 10,000 painted straight with QPainter from what the library gave its output (the same
// shapes, pens and fonts, checked pixel for pixel), and the two ratios of the library's
// drawing and opening over it, each the median of rounds taken back to back. With --anteprima only these.
// The count made before a page is drawn, for a page of n labels each with an array of its own
// (n texts and n arrays), at n = 100 and 1,000: ten times the page should take about ten
// times as long.
// The designer's edits of a polygon of 2,000 and 20,000 vertices: move, rotate, mirror, and
// the merge of a dialog's OK.
// Pictures: a page of six photographs of 6000 x 4000 pixels (JPEG, as a camera gives them)
// placed 60 x 40 mm, drawn as the preview opens it at 100 % and printed to PDF at the
// printer's 1200 dpi, each time decoded anew (median ms, with the decodes and the bytes held),
// and the same page as a document file opened in the preview window until it is painted;
// and the rates the page's budget charges pictures at: the time of a unit of a page's other
// work (glyphs, vertices) on the preview and on the PDF, and of a decoded pixel and a byte of
// JPEG read; the paintings of a kept picture (quadrel_bench_pitture.h). With --immagini only these,
// with --pitture only the paintings.
#include "DispatchComandi.h"
#include "EsportaDXF.h"
#include "ApplicaDialoghi.h"
#include "EstraiValore.h"
#include "ModificaOggetti.h"
#include "FacciaBarreEAN.h"
#include "UPCEAN.h"
#include "FileModello.h"
#include "LavoroPagina.h"
#include "FinestraAnteprima.h"
#include "ImmaginiLette.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "frmStampa.h"
#include "quadrel_bench_pitture.h"

#include "platform/Prompts.h"
#include "platform/SalvataggioSicuro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QApplication>
#include <QTimer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr int Codici = 1000000;
constexpr int Lotti = 100; // the median is taken over batches, each timed as a whole
constexpr int Dpi = 600;
constexpr int PixelPerModulo = 8; // 0.34 mm at 600 dpi, about the nominal 0.33 mm module

double medianaEAN13()
{
    // The codes are made before timing, so only the encoder is measured.
    std::vector<QString> codici;
    codici.reserve(Codici);
    for (int i = 0; i < Codici; ++i)
        codici.push_back(QStringLiteral("%1").arg(400000000000LL + i * 7919LL, 12, 10, QLatin1Char('0')));
    std::vector<double> perCodice;
    const int perLotto = Codici / Lotti;
    qsizetype controllo = 0;
    for (int l = 0; l < Lotti; ++l) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = l * perLotto; i < (l + 1) * perLotto; ++i)
            controllo += UPCEAN::CodificaEAN13(codici[size_t(i)]).size();
        const auto t1 = std::chrono::steady_clock::now();
        perCodice.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count() / perLotto);
    }
    if (controllo != qsizetype(Codici) * 16)
        std::fprintf(stderr, "codifica inattesa\n");
    std::nth_element(perCodice.begin(), perCodice.begin() + Lotti / 2, perCodice.end());
    return perCodice[Lotti / 2];
}

bool salvaSimboli(const QString &cartella)
{
    if (!QDir().mkpath(cartella))
        return false;
    const struct
    {
        const char *file;
        QString codificato;
    } simboli[] = {
        {"ean13.png", UPCEAN::CodificaEAN13(QStringLiteral("400638133393"))},
        {"ean8.png", UPCEAN::CodificaEAN8(QStringLiteral("9638507"))},
        {"upca.png", UPCEAN::CodificaUPCA(QStringLiteral("03600029145"))},
        {"upce.png", UPCEAN::CodificaUPCE(QStringLiteral("123456"))},
    };
    bool ok = true;
    for (const auto &s : simboli) {
        const QImage img = FacciaBarreEAN::RenderSimbolo(s.codificato, PixelPerModulo, Dpi);
        const QString percorso = QDir(cartella).filePath(QLatin1String(s.file));
        if (img.isNull() || !img.save(percorso, "PNG")) {
            std::fprintf(stderr, "Impossibile scrivere %s\n", qPrintable(percorso));
            ok = false;
        }
    }
    return ok;
}

// A template of `comandi` commands cycling through every kind, a page break every 50.
void RegistraModello(clsModStampa &cls, int comandi)
{
    QStringList tipi = NomiComandi();
    tipi.removeAll(QStringLiteral("New Page"));
    cls.Anteprima(true);
    for (int i = 0; i < comandi; ++i) {
        if (i % 50 == 49) {
            cls.NewPage();
            continue;
        }
        const QString &tipo = tipi.at(i % tipi.size());
        const QString testo = tipo == QLatin1String("Testo Esteso") ? QStringLiteral("Riga %1\r\nseguito").arg(i)
                                                                    : QStringLiteral("Oggetto %1").arg(i);
        cls.AggiungiClasseComando(tipo,
                                  QStringLiteral("|Testo=%1|x1=%2,000|y1=%3,500|x2=120,000|y2=80,250|"
                                                 "Carattere=Arial|Altezza=10,00|Col=16711680|Spessore=0,50|")
                                      .arg(testo)
                                      .arg(i % 200)
                                      .arg(i % 280));
    }
    cls.EndDoc();
}

double Mediana(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + qsizetype(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Median save and read times of a generated template; the file stays at `percorso`.
bool medianeModello(int comandi, int giri, const QString &percorso, double &salva, double &leggi)
{
    clsModStampa cls;
    RegistraModello(cls, comandi);
    cls.NomeDocumento(percorso);
    std::vector<double> tSalva, tLeggi;
    for (int g = 0; g < giri; ++g) {
        auto t0 = std::chrono::steady_clock::now();
        try {
            cls.SalvaModello();
        } catch (const ErroreQuadrel &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return false;
        }
        auto t1 = std::chrono::steady_clock::now();
        clsModStampa letto;
        letto.NomeDocumento(percorso);
        if (!letto.LeggiModello())
            return false;
        auto t2 = std::chrono::steady_clock::now();
        tSalva.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        tLeggi.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        if (letto.PagineTotAnteprima() != cls.PagineTotAnteprima())
            std::fprintf(stderr, "lettura inattesa\n");
    }
    salva = Mediana(tSalva);
    leggi = Mediana(tLeggi);
    return true;
}

// 1,000 pages, each with 50 commands of every kind the drawing holds.
QList<std::shared_ptr<ClsPagina>> DocumentoDXF()
{
    // Numbers as the designer writes them: three decimals, decimal comma.
    const auto n = [](double v) { return QString::number(v, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(',')); };
    QList<std::shared_ptr<ClsPagina>> pagine;
    for (int p = 0; p < 1000; ++p) {
        auto pagina = std::make_shared<ClsPagina>();
        const auto aggiungi = [&](const char *tipo, const QString &s) {
            pagina->Comandi.append(ClsComandi(QString::fromLatin1(tipo), s));
        };
        for (int i = 0; i < 50; ++i) {
            const double x = 10 + (i % 10) * 17.5, y = 10 + (i / 10) * 50.25 + p % 7;
            const QString xy = QStringLiteral("|x1=%1|y1=%2").arg(n(x), n(y));
            aggiungi("Linea", xy + QStringLiteral("|x2=%1|y2=%2|Col=0|").arg(n(x + 12.5), n(y + 3)));
            aggiungi("Cerchio", xy + QStringLiteral("|x2=%1|y2=%2|Campitura=7|").arg(n(x + 3), n(y + 4)));
            aggiungi("Testo",
                     QStringLiteral("|Testo=Trave %1 - pagina %2").arg(i).arg(p + 1) + xy
                         + QStringLiteral("|Carattere=Arial|Altezza=10|Angolo=0|NCar=0|"));
            aggiungi("Testo Esteso",
                     QStringLiteral("|Testo=Nota %1\r\nseconda riga").arg(i) + xy
                         + QStringLiteral("|Interlinea=4,5|NCar=40|Carattere=Arial|Altezza=8|"));
            aggiungi("Polilinea",
                     QStringLiteral("|nVert=5") + xy
                         + QStringLiteral("|x2=%1|y2=%2|x3=%3|y3=%2|x4=%3|y4=%4|x5=%5|y5=%4|")
                               .arg(n(x + 5), n(y), n(x + 10), n(y + 8), n(x)));
            aggiungi("Superficie",
                     QStringLiteral("|nVert=4") + xy
                         + QStringLiteral("|x2=%1|y2=%2|x3=%1|y3=%3|x4=%4|y4=%3|Campitura=6|")
                               .arg(n(x + 6), n(y), n(y + 6), n(x)));
            aggiungi("Rettangolo",
                     xy + QStringLiteral("|x2=%1|y2=%2|x3=%1|y3=%3|x4=%4|y4=%3|").arg(n(x + 9), n(y), n(y + 4), n(x)));
            aggiungi("Quota",
                     QStringLiteral("|Quota= 15,00 ") + xy
                         + QStringLiteral("|x2=%1|y2=%2|Altezza=8|AngoloQuota=0|").arg(n(x + 15), n(y + 2)));
        }
        pagine.append(pagina);
    }
    return pagine;
}

// Median export time of the generated document; the drawing stays at `percorso`.
bool medianaDXF(const QString &percorso, double &mediana, qint64 &byte)
{
    const QList<std::shared_ptr<ClsPagina>> pagine = DocumentoDXF();
    const FoglioDXF foglio{200.0, 287.0};
    std::vector<double> tempi;
    for (int g = 0; g < 5; ++g) {
        const auto t0 = std::chrono::steady_clock::now();
        QString errore;
        if (!SalvaFileSicuro(
                percorso, [&](QIODevice &f, QString *e) { return ScriviDXF(f, pagine, foglio, e); }, &errore)) {
            std::fprintf(stderr, "%s\n", qPrintable(errore));
            return false;
        }
        tempi.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    mediana = Mediana(tempi);
    byte = QFileInfo(percorso).size();
    return true;
}

// A document of `pagine` pages of `perPagina` commands each: lines, circles, texts, extended
// texts, polylines, surfaces, rectangles and dimension lines spread over the sheet.
QList<std::shared_ptr<ClsPagina>> DocumentoAnteprima(int pagine, int perPagina)
{
    const auto n = [](double v) { return QString::number(v, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(',')); };
    static const char *const tipi[] = {"Linea",     "Cerchio",    "Testo",      "Testo Esteso",
                                       "Polilinea", "Superficie", "Rettangolo", "Quota"};
    QList<std::shared_ptr<ClsPagina>> out;
    for (int p = 0; p < pagine; ++p) {
        auto pagina = std::make_shared<ClsPagina>();
        pagina->Comandi.append(ClsComandi(QStringLiteral("New Page"), QString()));
        for (int i = 0; i < perPagina; ++i) {
            const double x = 10 + (i * 7 % 170), y = 10 + (i * 13 % 260);
            const QString xy = QStringLiteral("|x1=%1|y1=%2").arg(n(x), n(y));
            QString s;
            const QString tipo = QString::fromLatin1(tipi[i % 8]);
            switch (i % 8) {
            case 0:
                s = xy + QStringLiteral("|x2=%1|y2=%2|Col=0|TipoCont=0|SpesCont=0,25|").arg(n(x + 12), n(y + 3));
                break;
            case 1: s = xy + QStringLiteral("|x2=%1|y2=%2|Col=255|Campitura=7|").arg(n(x + 3), n(y + 4)); break;
            case 2:
                s = QStringLiteral("|Testo=Trave %1 - pagina %2").arg(i).arg(p + 1) + xy
                    + QStringLiteral("|Carattere=Arial|Altezza=8|Col=0|Angolo=0|NCar=0|");
                break;
            case 3:
                s = QStringLiteral("|Testo=Nota %1\r\nseconda riga|").arg(i) + xy.mid(1)
                    + QStringLiteral("|x2=%1|Interlinea=4,5|NCar=40|Carattere=Arial|Altezza=8|Col=0|").arg(n(x + 40));
                break;
            case 4:
                s = QStringLiteral("|nVert=4") + xy
                    + QStringLiteral("|x2=%1|y2=%2|x3=%1|y3=%3|x4=%4|y4=%3|Col=0|").arg(n(x + 5), n(y), n(y + 8), n(x));
                break;
            case 5:
                s = QStringLiteral("|nVert=4") + xy
                    + QStringLiteral("|x2=%1|y2=%2|x3=%1|y3=%3|x4=%4|y4=%3|Campitura=6|ColCamp=12632256|")
                          .arg(n(x + 6), n(y), n(y + 6), n(x));
                break;
            case 6:
                s = xy
                    + QStringLiteral("|x2=%1|y2=%2|x3=%1|y3=%3|x4=%4|y4=%3|Col=0|").arg(n(x + 9), n(y), n(y + 4), n(x));
                break;
            default:
                s = QStringLiteral("|Quota= 15,00 ") + xy
                    + QStringLiteral("|x2=%1|y2=%2|Altezza=8|AngoloQuota=0|Carattere=Arial|").arg(n(x + 15), n(y));
                break;
            }
            pagina->Comandi.append(ClsComandi(tipo, s));
        }
        out.append(pagina);
    }
    return out;
}

// The file of a generated document, written once.
bool ScriviDocumento(const QString &percorso, int pagine, int perPagina)
{
    return SalvaFileSicuro(percorso, [&](QIODevice &f, QString *e) {
        return ScriviModello(f, StampanteModello(), StiliPredefiniti(), DocumentoAnteprima(pagine, perPagina), e);
    });
}

// Opening a document file as a host does (read it, open the preview) until the preview has
// painted its first page: the median over `giri` openings.
bool medianaApertura(const QString &percorso, int giri, double &mediana)
{
    std::vector<double> tempi;
    for (int g = 0; g < giri; ++g) {
        clsModStampa cls;
        cls.TipoDocumento(QStringLiteral("Documento"));
        std::chrono::steady_clock::time_point t0, dipinta;
        bool fatto = false;
        // The first paint of the page box ends the opening; the window is then closed.
        struct Osservatore : QObject
        {
            std::function<void()> dipinto;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Paint && o->objectName() == QLatin1String("PicPrinter"))
                    dipinto();
                return false;
            }
        } osservatore;
        osservatore.dipinto = [&] {
            if (fatto)
                return;
            fatto = true;
            dipinta = std::chrono::steady_clock::now();
            QTimer::singleShot(0, [] {
                if (QWidget *w = QApplication::activeModalWidget())
                    w->close();
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (w->isVisible())
                        w->close();
            });
        };
        qApp->installEventFilter(&osservatore);
        t0 = std::chrono::steady_clock::now();
        if (!cls.ApriDocumento(percorso))
            return false;
        cls.AvviaCreaModuli();
        qApp->removeEventFilter(&osservatore);
        if (!fatto)
            return false;
        tempi.push_back(std::chrono::duration<double, std::milli>(dipinta - t0).count());
    }
    mediana = Mediana(tempi);
    return true;
}

// Drawing page 1 of a document read from `percorso` on an A4 image at 96 dpi, as the
// preview's page box at 100 %: the median over `giri` drawings.
bool medianaPagina(const QString &percorso, int giri, double &mediana)
{
    clsModStampa cls;
    cls.NomeDocumento(percorso);
    if (!cls.LeggiModello())
        return false;
    QImage img(794, 1123, QImage::Format_RGB32);
    std::vector<double> tempi;
    for (int g = 0; g < giri; ++g) {
        img.fill(Qt::white);
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&img);
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = VisualizzaPaginaAnteprima(cls, 1);
        tempi.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        cls.dati().UscitaSuStampante();
        if (!ok)
            return false;
    }
    mediana = Mediana(tempi);
    return true;
}

// What a page gives its output, taken down call by call with the painter's state at each: the
// same page painted again from it is the bare painting of its shapes, with nothing of the
// library's own between them (no strings read, no work counted, no state saved per command).
struct TrattoRegistrato
{
    enum Tipo { Poligono, Polilinea, Percorso, Ellisse, Rettangoli, Linee, Testo } tipo;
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
            && trasformazione == o.trasformazione && composizione == o.composizione
            && suggerimenti == o.suggerimenti;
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
        StatoRegistrato s{p->pen(),     p->brush(),          p->brushOrigin(), p->font(),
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

// Page 1 of the document at `percorso` as medianaPagina draws it, painted straight with QPainter
// from what the library gave its output. The painting must give the library's pixels; a page it
// cannot paint alike fails (`pronta` false).
class PaginaQPainter
{
public:
    explicit PaginaQPainter(const QString &percorso) : m_img(794, 1123, QImage::Format_RGB32)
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
        m_motore.tratti = registrata.motore.tratti;
        m_motore.stati = registrata.motore.stati;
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
    // One painting on a white page: its time in ms.
    double Dipingi()
    {
        m_img.fill(Qt::white);
        const auto t0 = std::chrono::steady_clock::now();
        DipingiRegistrata(m_motore, m_img);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    bool pronta = false;

private:
    MotoreRegistratore m_motore;
    QImage m_img;
};

// The count before drawing of a page of n texts, each under an array of its own: the median
// over `giri` counts.
double medianaConteggio(int n, int giri)
{
    QList<ClsComandi> pagina;
    for (int i = 0; i < n; ++i) {
        pagina << ClsComandi(QStringLiteral("Testo"),
                             QStringLiteral("|Testo=Etichetta %1|x1=%2,000|y1=10,000|Carattere=Arial|Altezza=8|")
                                 .arg(i)
                                 .arg(i % 200));
        pagina << ClsComandi(QStringLiteral("Array Etichette"), QStringLiteral("|NX=1|DX=%1|NY=1|DY=0|").arg(i));
    }
    std::vector<double> tempi;
    qint64 controllo = 0;
    for (int g = 0; g < giri; ++g) {
        const auto t0 = std::chrono::steady_clock::now();
        const std::optional<PaginaTroppoGrande> troppo = LavoroOltreIlLimite(pagina, QSizeF(210, 297));
        tempi.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        controllo += troppo ? troppo->elementi : 0;
    }
    if (controllo < 0)
        std::fprintf(stderr, "conteggio inatteso\n");
    return Mediana(tempi);
}

// A polygon of n vertices, as the designer edits it: the median over `giri` of one verb on
// the selected polygon (`verbo` "Sposta", "Ruota", "Specchio"), or of the dialog's OK merging
// the string it shows back into the stored one (`verbo` empty).
double medianaPoligono(int n, const QString &verbo, int giri)
{
    QString s = QStringLiteral("|nVert=%1|").arg(n);
    for (int k = 1; k <= n; ++k)
        s += QStringLiteral("x%1=%2,000|y%1=%3,000|").arg(k).arg(10 + k % 150).arg(10 + k % 250);
    s += QStringLiteral("Col=0|TipoCont=0|SpesCont=0,5|");
    QString nuova = s;
    nuova.replace(QStringLiteral("|SpesCont=0,5|"), QStringLiteral("|SpesCont=0,8|"));
    std::vector<double> tempi;
    qint64 controllo = 0;
    for (int g = 0; g < giri; ++g) {
        ClsPagina pagina;
        ClsComandi c(QStringLiteral("Polilinea"), s);
        c.StatoComando = QStringLiteral("Selezionato");
        c.nvert(n);
        pagina.Comandi.append(c);
        const auto t0 = std::chrono::steady_clock::now();
        if (verbo.isEmpty())
            controllo += UnisciStringa(s, nuova).size();
        else
            controllo += EseguiModificaPagina(pagina, verbo, {0, 0, 5, 3}, {}, {}).has_value();
        tempi.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    if (controllo < 0)
        std::fprintf(stderr, "poligono inatteso\n");
    return Mediana(tempi);
}

// The preview figures; false when one could not be taken.
bool anteprima(const QTemporaryDir &temp)
{
    // The preview: opening a document to its first painted page, and drawing one page, at
    // two sizes each, so that the growth shows.
    ScriptedPrompts risposte; // no box may stop the clock
    Prompts::setInstance(&risposte);
    RegistraFinestraAnteprima([] { return std::make_unique<frmStampa>(); });
    const struct
    {
        const char *nome;
        int pagine, perPagina, giri;
        bool finestra; // through the window, or the page drawing alone
    } anteprime[] = {
        {"anteprima_apri_1000_comandi_20_pagine", 20, 50, 11, true},
        {"anteprima_apri_10000_comandi_200_pagine", 200, 50, 11, true},
        {"anteprima_apri_pagina_1000_comandi", 1, 1000, 11, true},
        {"anteprima_apri_pagina_10000_comandi", 1, 10000, 11, true},
        {"pagina_disegna_1000_comandi", 1, 1000, 21, false},
        {"pagina_disegna_10000_comandi", 1, 10000, 11, false},
    };
    for (const auto &a : anteprime) {
        const QString percorso = temp.filePath(QStringLiteral("%1.qsz").arg(QLatin1String(a.nome)));
        double mediana = 0.0;
        if (!ScriviDocumento(percorso, a.pagine, a.perPagina)
            || !(a.finestra ? medianaApertura(percorso, a.giri, mediana) : medianaPagina(percorso, a.giri, mediana))) {
            std::fprintf(stderr, "%s: non riuscito\n", a.nome);
            return false;
        }
        std::printf("%s\t%.3f\n", a.nome, mediana);
        std::fflush(stdout);
    }
    // The same page of 10,000 commands painted straight with QPainter, and what the library takes
    // over it, drawing the page and opening it in the preview. The ratios are medians over rounds
    // of the three taken back to back, so that a machine loaded by other work weighs on both sides
    // of each ratio alike.
    {
        const QString percorso = temp.filePath(QStringLiteral("pagina_qpainter_10000_comandi.qsz"));
        if (!ScriviDocumento(percorso, 1, 10000)) {
            std::fprintf(stderr, "pagina_qpainter_10000_comandi: non riuscito\n");
            return false;
        }
        PaginaQPainter nuda(percorso);
        if (!nuda.pronta) {
            std::fprintf(stderr, "pagina_qpainter_10000_comandi: non riuscito\n");
            return false;
        }
        std::vector<double> tempi, disegna, apri;
        for (int g = 0; g < 11; ++g) {
            double disegno = 0.0, apertura = 0.0;
            const double t = nuda.Dipingi();
            if (!medianaPagina(percorso, 1, disegno) || !medianaApertura(percorso, 1, apertura) || t <= 0.0) {
                std::fprintf(stderr, "pagina_qpainter_10000_comandi: non riuscito\n");
                return false;
            }
            tempi.push_back(t);
            disegna.push_back(disegno / t);
            apri.push_back(apertura / t);
        }
        std::printf("pagina_qpainter_10000_comandi\t%.3f\n", Mediana(tempi));
        std::printf("rapporto_disegna_su_qpainter\t%.2f\n", Mediana(disegna));
        std::printf("rapporto_apri_su_qpainter\t%.2f\n", Mediana(apri));
        std::fflush(stdout);
    }
    if (!risposte.messaggi.isEmpty())
        std::fprintf(stderr, "messaggi inattesi: %s\n", qPrintable(risposte.ultimoTesto()));
    Prompts::setInstance(nullptr);
    return true;
}

// A photograph of w x h as a camera gives it: smooth light with fine noise over it (the grain
// that makes a camera's JPEG some 10 MB), written at quality 92.
bool ScriviFoto(const QString &percorso, int w, int h, int rumore)
{
    QImage img(w, h, QImage::Format_RGB32);
    quint32 seme = 1;
    for (int y = 0; y < h; ++y) {
        QRgb *riga = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            seme = seme * 1103515245u + 12345u;
            const int n = rumore > 0 ? int((seme >> 16) % quint32(2 * rumore + 1)) - rumore : 0;
            riga[x] = qRgb(qBound(0, x * 255 / w + n, 255), qBound(0, y * 255 / h + n, 255),
                           qBound(0, 128 + ((x / 50 + y / 50) % 2) * 40 + n, 255));
        }
    }
    QImageWriter scrittore(percorso, "jpeg");
    scrittore.setQuality(92);
    return scrittore.write(img);
}

// Median time (ms) of decoding `percorso` reduced to `misura` as a page does, `giri` times.
double medianaDecodifica(const QString &percorso, QSize misura, int giri)
{
    std::vector<double> tempi;
    for (int g = 0; g < giri; ++g) {
        const auto t0 = std::chrono::steady_clock::now();
        QImageReader lettore(percorso);
        lettore.setScaledSize(misura);
        const QImage img = lettore.read();
        tempi.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (img.isNull())
            return -1.0;
    }
    return Mediana(tempi);
}

// Median time (ms) of page 1 of `cls` drawn `giri` times on the preview at 100 % (an A4 image at
// 96 dpi) or printed to the PDF `pdf` at 1200 dpi; the pictures kept are dropped before each
// drawing, so that each one decodes them as the first does.
double medianaPaginaSu(clsModStampa &cls, bool suPdf, const QString &pdf, int giri, qint64 *decodifiche = nullptr,
                       qint64 *tenuti = nullptr, qint64 *unita = nullptr)
{
    QImage img(794, 1123, QImage::Format_RGB32);
    std::vector<double> tempi;
    for (int g = 0; g < giri; ++g) {
        ImpostaMemoriaImmagini(0);
        const qint64 prima = ImmaginiDecodificate();
        bool ok = true;
        // Opened around the page's own, it is the one in force: it counts what the page spends.
        std::optional<BilancioLavoro> bilancio;
        if (unita)
            bilancio.emplace(LavoroPaginaMassimo);
        const auto t0 = std::chrono::steady_clock::now();
        if (suPdf) {
            QFile::remove(pdf);
            cls.dati().stampante.setOutputFormat(QPrinter::PdfFormat);
            cls.dati().stampante.setOutputFileName(pdf);
            cls.dati().stampante.setResolution(1200);
            ok = StampaPagine(cls, 1, 1);
        } else {
            img.fill(Qt::white);
            cls.dati().scalaPagina = 1.0;
            cls.dati().ImpostaUscita(&img);
            ok = VisualizzaPaginaAnteprima(cls, 1);
            cls.dati().UscitaSuStampante();
        }
        tempi.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (!ok)
            return -1.0;
        if (decodifiche)
            *decodifiche = ImmaginiDecodificate() - prima;
        if (tenuti)
            *tenuti = ByteImmaginiTenute();
        if (unita)
            *unita = bilancio->speso();
    }
    return Mediana(tempi);
}

void RegistraPagina(clsModStampa &cls, const QList<std::pair<QString, QString>> &comandi)
{
    cls.Anteprima(true);
    for (const auto &[tipo, s] : comandi)
        cls.AggiungiClasseComando(tipo, s);
    cls.EndDoc();
}

// The picture figures; false when one could not be taken.
bool immagini(const QTemporaryDir &temp)
{
    ScriptedPrompts risposte; // no box may stop the clock
    Prompts::setInstance(&risposte);
    const QString pdf = temp.filePath(QStringLiteral("foto.pdf"));

    // The page's other work: 4000 texts of 35 characters and 8 polylines of 20,000 vertices: ns per
    // unit of the page's budget (as the page spends it) on the preview and the PDF.
    {
        QList<std::pair<QString, QString>> testi, vertici;
        for (int i = 0; i < 4000; ++i)
            testi.append({QStringLiteral("Testo"),
                          QStringLiteral("|Testo=Trave IPE 200 in S275, campata %1|x1=%2|y1=%3|"
                                         "Carattere=Arial|Altezza=8|Col=0|Angolo=0|NCar=0|")
                              .arg(i % 10000, 4, 10, QLatin1Char('0'))
                              .arg(10 + (i % 4) * 48)
                              .arg(10 + (i / 4) % 270)});
        for (int p = 0; p < 8; ++p) {
            QString s = QStringLiteral("|nVert=20000|");
            for (int k = 1; k <= 20000; ++k)
                s += QStringLiteral("x%1=%2|y%1=%3|").arg(k).arg(10 + (k * 7 + p) % 190).arg(10 + (k * 13) % 270);
            vertici.append({QStringLiteral("Polilinea"), s + QStringLiteral("Col=0|TipoCont=0|SpesCont=0|")});
        }
        // And 2000 rectangles filled solid, each over the sheet (a shaded box, as large as it gets).
        QList<std::pair<QString, QString>> riempiti;
        for (int i = 0; i < 2000; ++i)
            riempiti.append({QStringLiteral("Rettangolo"),
                             QStringLiteral("|x1=10|y1=10|x2=200|y2=10|x3=200|y3=287|x4=10|y4=287|Col=0|TipoCont=0|"
                                            "SpesCont=0|Campitura=6|ColCamp=%1|")
                                 .arg(0x808080 + i)});
        const struct
        {
            const char *nome;
            const QList<std::pair<QString, QString>> &pagina;
        } altri[] = {{"testo", testi}, {"vertici", vertici}, {"rettangoli_pieni", riempiti}};
        for (const auto &a : altri) {
            clsModStampa cls;
            RegistraPagina(cls, a.pagina);
            for (const bool suPdf : {false, true}) {
                qint64 unita = 0;
                const double ms = medianaPaginaSu(cls, suPdf, pdf, 5, nullptr, nullptr, &unita);
                if (ms < 0 || unita <= 0)
                    return false;
                std::printf("lavoro_ns_per_unita_%s_%s\t%.1f\n", a.nome, suPdf ? "pdf_1200" : "anteprima_100",
                            ms * 1e6 / double(unita));
                std::fflush(stdout);
            }
        }
    }

    // A camera's photograph, once grainy (about 10 MB) and once smooth (about 1.5 MB): decoded
    // whole and reduced to an eighth (750 x 500), the time a byte and a decoded pixel cost.
    const QString grana = temp.filePath(QStringLiteral("grana.jpg"));
    const QString liscia = temp.filePath(QStringLiteral("liscia.jpg"));
    if (!ScriviFoto(grana, 6000, 4000, 20) || !ScriviFoto(liscia, 6000, 4000, 0))
        return false;
    const double granaOttavo = medianaDecodifica(grana, QSize(750, 500), 7);
    const double lisciaOttavo = medianaDecodifica(liscia, QSize(750, 500), 7);
    const double lisciaIntera = medianaDecodifica(liscia, QSize(6000, 4000), 5);
    if (granaOttavo < 0 || lisciaOttavo < 0 || lisciaIntera < 0)
        return false;
    const double byteGrana = double(QFileInfo(grana).size()), byteLiscia = double(QFileInfo(liscia).size());
    std::printf("foto_6000x4000_byte\t%.0f\nfoto_decodifica_ottavo\t%.3f\nfoto_decodifica_intera\t%.3f\n", byteGrana,
                granaOttavo, medianaDecodifica(grana, QSize(6000, 4000), 5));
    std::printf("immagine_ns_per_byte_letto\t%.2f\n", (granaOttavo - lisciaOttavo) * 1e6 / (byteGrana - byteLiscia));
    std::printf("immagine_ns_per_pixel_decodificato\t%.2f\n",
                (lisciaIntera - lisciaOttavo) * 1e6 / (6000.0 * 4000 - 750.0 * 500));
    std::fflush(stdout);

    // The page of six photographs, 60 x 40 mm each, three by two, and a line of text under them.
    QList<std::pair<QString, QString>> pagina;
    for (int i = 0; i < 6; ++i) {
        const QString copia = temp.filePath(QStringLiteral("foto%1.jpg").arg(i + 1));
        QFile::remove(copia);
        if (!QFile::copy(grana, copia))
            return false;
        pagina.append({QStringLiteral("Immagine"), QStringLiteral("|x1=%1|y1=%2|L=60|H=40|Percorso=%3|")
                                                       .arg(10 + (i % 3) * 65)
                                                       .arg(20 + (i / 3) * 50)
                                                       .arg(copia)});
    }
    pagina.append({QStringLiteral("Testo"),
                   QStringLiteral("|Testo=Sopralluogo del 12 marzo|x1=10|y1=120|Carattere=Arial|Altezza=10|Col=0|")});
    clsModStampa cls;
    RegistraPagina(cls, pagina);
    for (const bool suPdf : {false, true}) {
        qint64 decodifiche = 0, tenuti = 0;
        const double ms = medianaPaginaSu(cls, suPdf, pdf, suPdf ? 5 : 9, &decodifiche, &tenuti);
        if (ms < 0)
            return false;
        const char *nome = suPdf ? "foto_sei_pdf_1200" : "foto_sei_anteprima_100";
        std::printf("%s\t%.3f\n%s_decodifiche\t%lld\n%s_byte_tenuti\t%lld\n", nome, ms, nome,
                    static_cast<long long>(decodifiche), nome, static_cast<long long>(tenuti));
        std::fflush(stdout);
    }
    // The same page as a document file opened in the preview window, as a host opens it, until
    // the window has painted it (each opening decodes the pictures anew).
    {
        const QString documento = temp.filePath(QStringLiteral("foto_sei.qsz"));
        auto foglio = std::make_shared<ClsPagina>();
        foglio->Comandi.append(ClsComandi(QStringLiteral("New Page"), QString()));
        for (const auto &[tipo, s] : pagina)
            foglio->Comandi.append(ClsComandi(tipo, s));
        if (!SalvaFileSicuro(documento, [&](QIODevice &f, QString *e) {
                return ScriviModello(f, StampanteModello(), StiliPredefiniti(), {foglio}, e);
            }))
            return false;
        RegistraFinestraAnteprima([] { return std::make_unique<frmStampa>(); });
        std::vector<double> tempi;
        for (int g = 0; g < 9; ++g) {
            ImpostaMemoriaImmagini(0);
            double ms = 0.0;
            if (!medianaApertura(documento, 1, ms))
                return false;
            tempi.push_back(ms);
        }
        std::printf("foto_sei_anteprima_apri\t%.3f\n", Mediana(tempi));
        std::fflush(stdout);
    }
    // Shown again (a repaint at the same zoom): the pictures are kept.
    {
        QImage img(794, 1123, QImage::Format_RGB32);
        std::vector<double> tempi;
        for (int g = 0; g < 9; ++g) {
            img.fill(Qt::white);
            cls.dati().scalaPagina = 1.0;
            cls.dati().ImpostaUscita(&img);
            const auto t0 = std::chrono::steady_clock::now();
            VisualizzaPaginaAnteprima(cls, 1);
            tempi.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            cls.dati().UscitaSuStampante();
        }
        std::printf("foto_sei_anteprima_100_ridisegno\t%.3f\n", Mediana(tempi));
    }
    if (!risposte.messaggi.isEmpty())
        std::fprintf(stderr, "messaggi: %s\n", qPrintable(risposte.ultimoTesto()));
    Prompts::setInstance(nullptr);
    return TempiImmaginiDipinte(temp);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // fonts for the digits under the bars; the preview window
    const QStringList args = app.arguments();
    QString cartella;
    bool soloAnteprima = false;
    bool soloImmagini = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == u"--out" && i + 1 < args.size()) {
            cartella = args[++i];
        } else if (args[i] == u"--anteprima") {
            soloAnteprima = true;
        } else if (args[i] == u"--immagini") {
            soloImmagini = true;
        } else if (args[i] == u"--pitture") {
            return TempiImmaginiDipinte(QTemporaryDir()) ? 0 : 1;
        } else {
            std::fprintf(stderr, "uso: quadrel_bench [--out CARTELLA] [--anteprima] [--immagini] [--pitture]\n");
            return 2;
        }
    }
    QTemporaryDir temp;
    if (soloAnteprima)
        return anteprima(temp) ? 0 : 1;
    if (soloImmagini)
        return immagini(temp) ? 0 : 1;

    std::printf("ean13_encode\t%.6f\n", medianaEAN13());
    std::fflush(stdout);
    const struct
    {
        int comandi;
        int giri;
    } modelli[] = {{10000, 21}, {100000, 5}};
    for (const auto &m : modelli) {
        double salva = 0.0, leggi = 0.0;
        const QString percorso = temp.filePath(QStringLiteral("modello%1.qtz").arg(m.comandi));
        if (!medianeModello(m.comandi, m.giri, percorso, salva, leggi)) {
            std::fprintf(stderr, "Modello di %d comandi non salvato o non letto\n", m.comandi);
            return 1;
        }
        std::printf("modello_salva_%d\t%.3f\nmodello_leggi_%d\t%.3f\n", m.comandi, salva, m.comandi, leggi);
        std::fflush(stdout);
    }

    double dxf = 0.0;
    qint64 byteDxf = 0;
    if (!medianaDXF(temp.filePath(QStringLiteral("documento.dxf")), dxf, byteDxf)) {
        std::fprintf(stderr, "Disegno DXF non scritto\n");
        return 1;
    }
    std::printf("dxf_esporta_1000_pagine\t%.3f\ndxf_byte\t%lld\n", dxf, static_cast<long long>(byteDxf));
    std::fflush(stdout);

    for (const int n : {100, 1000}) {
        std::printf("conteggio_pagina_%d_array\t%.3f\n", n, medianaConteggio(n, 11));
        std::fflush(stdout);
    }

    // A polygon of n and 10n vertices: ten times the vertices should take about ten times as long.
    for (const int n : {2000, 20000}) {
        for (const char *verbo : {"Sposta", "Ruota", "Specchio"})
            std::printf("poligono_%s_%d_vertici\t%.3f\n", QString::fromLatin1(verbo).toLower().toUtf8().constData(), n,
                        medianaPoligono(n, QString::fromLatin1(verbo), 5));
        std::printf("poligono_dialogo_ok_%d_vertici\t%.3f\n", n, medianaPoligono(n, QString(), 5));
        std::fflush(stdout);
    }

    if (!anteprima(temp))
        return 1;
    if (!immagini(temp))
        return 1;

    if (!cartella.isEmpty()) {
        if (!salvaSimboli(cartella))
            return 1;
        const QString destinazione = QDir(cartella).filePath(QStringLiteral("modello.qtz"));
        QFile::remove(destinazione);
        if (!QFile::copy(temp.filePath(QStringLiteral("modello10000.qtz")), destinazione)) {
            std::fprintf(stderr, "Impossibile scrivere %s\n", qPrintable(destinazione));
            return 1;
        }
        const QString disegno = QDir(cartella).filePath(QStringLiteral("documento.dxf"));
        QFile::remove(disegno);
        if (!QFile::copy(temp.filePath(QStringLiteral("documento.dxf")), disegno)) {
            std::fprintf(stderr, "Impossibile scrivere %s\n", qPrintable(disegno));
            return 1;
        }
    }
    return 0;
}
