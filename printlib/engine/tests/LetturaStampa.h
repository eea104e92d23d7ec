#pragma once
// Reading back what the renderers drew: words of a printed PDF with their boxes (pdftotext),
// a PDF page as a bitmap (pdftoppm), ink boxes of bitmaps, and a spy that stands in for the
// renderer of a kind and records the commands it is handed.

#include "DispatchComandi.h"
#include "EstraiValore.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"
#include "platform/tests/LetturaPdf.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <climits>
#include <optional>
#include <utility>

namespace lettura {

inline constexpr double PxPerMm96 = 96.0 / 25.4;
inline constexpr double PtPerMm = 72.0 / 25.4;

using LetturaPdf::Esegui;
using LetturaPdf::PagineDelPdf;

struct Parola
{
    QString testo;
    QRectF mm; // millimetres from the sheet's top-left corner
};

inline QList<Parola> ParoleDelPdf(const QString &pdf, int pagina = 1)
{
    const QString n = QString::number(pagina);
    const QString html =
        Esegui(QStringLiteral("pdftotext"),
               {QStringLiteral("-bbox"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf, QStringLiteral("-")});
    static const QRegularExpression re(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Parola> parole;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const double x0 = m.captured(1).toDouble(), y0 = m.captured(2).toDouble();
        const double x1 = m.captured(3).toDouble(), y1 = m.captured(4).toDouble();
        QString t = m.captured(5);
        t.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        parole.append({t, QRectF(QPointF(x0, y0) / PtPerMm, QPointF(x1, y1) / PtPerMm)});
    }
    return parole;
}

// The words of a page of a PDF joined by single blanks, in the order pdftotext gives them.
inline QString TestoDelPdf(const QString &pdf, int pagina = 1)
{
    QStringList parole;
    for (const Parola &p : ParoleDelPdf(pdf, pagina))
        parole << p.testo;
    return parole.join(QLatin1Char(' '));
}

// Every word equal to `testo`, in the order pdftotext gives them.
inline QList<Parola> Tutte(const QList<Parola> &parole, const QString &testo)
{
    QList<Parola> r;
    for (const Parola &p : parole)
        if (p.testo == testo)
            r << p;
    return r;
}

inline std::optional<Parola> Cerca(const QList<Parola> &parole, const QString &testo)
{
    const QList<Parola> r = Tutte(parole, testo);
    return r.isEmpty() ? std::nullopt : std::optional<Parola>(r.first());
}

// Page 1 of a PDF as an image at `dpi`, or only the part `zona` (pixels) of it; null when
// pdftoppm fails.
inline QImage PdfComeBitmap(const QString &pdf, const QString &base, int dpi, QRect zona = QRect())
{
    QStringList argomenti = {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                             QStringLiteral("1"),  QStringLiteral("-l"), QStringLiteral("1")};
    if (!zona.isNull())
        argomenti << QStringLiteral("-x") << QString::number(zona.x()) << QStringLiteral("-y")
                  << QString::number(zona.y()) << QStringLiteral("-W") << QString::number(zona.width())
                  << QStringLiteral("-H") << QString::number(zona.height());
    argomenti << QStringLiteral("-png") << QStringLiteral("-singlefile") << pdf << base;
    Esegui(QStringLiteral("pdftoppm"), argomenti);
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The box (pixels) of every pixel in a region that is not white.
inline QRect Inchiostro(const QImage &img, QRect zona = QRect())
{
    zona = zona.isNull() ? img.rect() : zona.intersected(img.rect());
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) {
                x0 = qMin(x0, x), y0 = qMin(y0, y), x1 = qMax(x1, x), y1 = qMax(y1, y);
            }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// The box (mm) of every pixel darker than a light grey, in an image at `dpi`.
inline QRectF InchiostroMm(const QImage &img, int dpi)
{
    const double k = dpi / 25.4;
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *riga = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qGray(riga[x]) < 160)
                x0 = qMin(x0, x), y0 = qMin(y0, y), x1 = qMax(x1, x), y1 = qMax(y1, y);
    }
    if (x1 < 0)
        return {};
    return QRectF(x0 / k, y0 / k, (x1 + 1 - x0) / k, (y1 + 1 - y0) / k);
}

// The top-left 200 x 200 mm of every page of a PDF as images at `dpi` (RGB32), in page
// order; `base` names the files.
inline QList<QImage> PagineComeBitmap(const QString &pdf, const QString &base, int dpi)
{
    const QString lato = QString::number(int(200 * dpi / 25.4));
    Esegui(QStringLiteral("pdftoppm"),
           {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-W"), lato, QStringLiteral("-H"), lato,
            QStringLiteral("-png"), pdf, base});
    const QFileInfo b(base);
    QList<QImage> pagine;
    // Numbered with as many digits as the last page has: in name order, in page order.
    for (const QString &f : b.dir().entryList({b.fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name))
        pagine.append(QImage(b.dir().filePath(f)).convertToFormat(QImage::Format_RGB32));
    return pagine;
}

inline int ContaColore(const QImage &img, QRgb colore, QRect zona = QRect())
{
    zona = zona.isNull() ? img.rect() : zona.intersected(img.rect());
    int n = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            n += img.pixel(x, y) == colore;
    return n;
}

// Stands in for the renderer of `tipo` while it lives and records what it is handed.
class Spia
{
public:
    struct Chiamata
    {
        QString specifica;
        bool attivo;
    };

    explicit Spia(const QString &tipo) : m_tipo(tipo)
    {
        m_precedente = RegistraRenderer(tipo, &Spia::Registra);
        spie().append(this);
    }
    ~Spia()
    {
        spie().removeOne(this);
        RegistraRenderer(m_tipo, m_precedente);
    }
    Spia(const Spia &) = delete;
    Spia &operator=(const Spia &) = delete;

    QList<Chiamata> chiamate;
    QStringList specifiche() const
    {
        QStringList r;
        for (const Chiamata &c : chiamate)
            r << c.specifica;
        return r;
    }

private:
    static QList<Spia *> &spie()
    {
        static QList<Spia *> s;
        return s;
    }
    static void Registra(clsModStampa &, QString &tipo, QString &specifica, bool attivo)
    {
        for (Spia *s : spie())
            if (s->m_tipo == tipo)
                s->chiamate.append({ComandoLetto(specifica), attivo}); // as a renderer reads it
    }

    QString m_tipo;
    RendererComando m_precedente = nullptr;
};

// A print object printing to the PDF file `nomePdf` in a temporary folder (A4, text scale 1),
// with scripted message boxes.
class StampaSuPdf : public testing::Test
{
protected:
    explicit StampaSuPdf(QString nomePdf) : m_nomePdf(std::move(nomePdf)) {}

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath(m_nomePdf);
        Prompts::setInstance(&prompts);
        QPrinter &p = cls.dati().stampante;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        cls.PaperSize(Dimensioni_Foglio::a4);
        cls.GetPrinterOffsets();
        cls.fc = 1.0f;
    }
    void TearDown() override { Prompts::setInstance(nullptr); }

    QTemporaryDir dir;
    QString pdf;
    ScriptedPrompts prompts;
    clsModStampa cls;

private:
    QString m_nomePdf;
};

// The print object on "stampa.pdf"; pages recorded with Registra, drawn with SuBitmap or printed.
class ProvaStampa : public StampaSuPdf
{
protected:
    ProvaStampa() : StampaSuPdf(QStringLiteral("stampa.pdf")) {}

    // Records pages of (kind, string) commands; a "New Page" kind starts the next page.
    void Registra(const QList<std::pair<QString, QString>> &comandi)
    {
        cls.Anteprima(true);
        for (const auto &[tipo, s] : comandi) {
            if (tipo == QLatin1String("New Page"))
                cls.NewPage();
            else
                cls.AggiungiClasseComando(tipo, s);
        }
        cls.EndDoc();
    }

    // Page n on a white A4 bitmap at 96 dpi, as the preview shows it at `scala` (1 is 100 %).
    QImage SuBitmap(qint32 n = 1, double scala = 1.0)
    {
        QImage img(int(std::lround(794 * scala)), int(std::lround(1123 * scala)), QImage::Format_RGB32);
        img.fill(Qt::white);
        cls.dati().scalaPagina = scala;
        cls.dati().ImpostaUscita(&img);
        EXPECT_TRUE(VisualizzaPaginaAnteprima(cls, n));
        cls.dati().UscitaSuStampante();
        return img;
    }

    // One command drawn on a white bitmap of w x h pixels at 96 dpi; `specifica` gets what the
    // renderer left in it.
    QImage Disegna(const QString &tipo, QString &specifica, bool attivo = true, int w = 400, int h = 300)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&img);
        QString t = tipo;
        cls.Pic_VisualizzaOggetto(t, specifica, attivo);
        cls.dati().UscitaSuStampante();
        return img;
    }
};

} // namespace lettura
