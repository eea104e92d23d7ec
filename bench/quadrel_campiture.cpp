// Filled shapes: a page of large filled shapes at about the page's work budget (10n) and at a
// tenth of it (n), drawn on the preview at 100 % and printed to PDF, beside the same shapes
// painted straight with QPainter on the preview's sheet (the floor); and a page of 20,000 of them,
// far beyond the budget, which every output stops at the budget: its time is bounded by it.
#include "quadrel_bench.h"

#include "DispatchComandi.h"
#include "LavoroPagina.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct FormaPiena
{
    const char *nome;
    const char *tipo;
    const char *specifica;
    // The copies a page holds within its budget, by the rule a fill is charged by (one unit and
    // one for each 4096 pixels it covers at 96 dpi, a hatch at least a unit a line): 10n.
    int allimite;
};

const FormaPiena Forme[] = {
    // r 95 mm, hatched (the fill code a circle's string reads when it names none): a disc of
    // 405,000 pixels, 101 units a copy with the circle.
    {"cerchi_tratteggiati_95mm", "Cerchio", "|x1=105|y1=148|x2=200|y2=148|Col=0|TipoCont=0|SpesCont=0|Campitura=0|ColCamp=255|",
     1950},
    // The whole sheet, solid: 891,600 pixels, 223 units a copy with its vertices.
    {"rettangoli_pieni_foglio", "Rettangolo",
     "|x1=0|y1=0|x2=210|y2=0|x3=210|y3=297|x4=0|y4=297|Col=0|TipoCont=0|SpesCont=0|Campitura=6|ColCamp=12632256|", 890},
};

// The page of n copies of `f` on `cls`, each string its own.
void Pagina(clsModStampa &cls, const FormaPiena &f, int n)
{
    cls.Anteprima(true);
    cls.AggiungiClasseComando(QStringLiteral("Linea"), QStringLiteral("|x1=1|y1=1|x2=2|y2=2|"));
    cls.EndDoc();
    QList<ClsComandi> comandi;
    const QString s = QString::fromLatin1(f.specifica);
    for (int i = 0; i < n; ++i)
        comandi.append(ClsComandi(QString::fromLatin1(f.tipo), QString(s.constData(), s.size())));
    cls.dati().Pagina(1).Comandi = comandi;
}

double Ms(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The page on the preview's sheet at 100 %: the median over `giri` drawings.
double Anteprima(clsModStampa &cls, int giri)
{
    QImage img(794, 1123, QImage::Format_RGB32);
    std::vector<double> tempi;
    for (int g = 0; g < giri; ++g) {
        img.fill(Qt::white);
        cls.dati().erroriMostrati.clear();
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&img);
        const auto t0 = std::chrono::steady_clock::now();
        VisualizzaPaginaAnteprima(cls, 1);
        tempi.push_back(Ms(t0));
        cls.dati().UscitaSuStampante();
    }
    return Mediana(tempi);
}

// The page printed to a PDF file at the printer's resolution.
double Pdf(clsModStampa &cls, const QString &percorso, int giri)
{
    QPrinter &p = cls.dati().stampante;
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(percorso);
    std::vector<double> tempi;
    for (int g = 0; g < giri; ++g) {
        cls.dati().erroriStampa.clear();
        const auto t0 = std::chrono::steady_clock::now();
        StampaPagine(cls, 1, 1);
        tempi.push_back(Ms(t0));
    }
    return Mediana(tempi);
}

// The same shapes painted straight on the preview's sheet: n copies of the circle or the sheet.
double Diretta(const FormaPiena &f, int n, int giri)
{
    QImage img(794, 1123, QImage::Format_RGB32);
    const double k = 96.0 / 25.4;
    std::vector<double> tempi;
    for (int g = 0; g < giri; ++g) {
        img.fill(Qt::white);
        const auto t0 = std::chrono::steady_clock::now();
        QPainter p(&img);
        p.setPen(QPen(Qt::black, 1.0));
        if (QLatin1String(f.tipo) == QLatin1String("Cerchio")) {
            p.setBrush(QBrush(Qt::red, Qt::HorPattern));
            for (int i = 0; i < n; ++i)
                p.drawEllipse(QPointF(105 * k, 148 * k), 95 * k, 95 * k);
        } else {
            p.setBrush(QColor(192, 192, 192));
            for (int i = 0; i < n; ++i)
                p.drawRect(QRectF(0, 0, 210 * k, 297 * k));
        }
        p.end();
        tempi.push_back(Ms(t0));
    }
    return Mediana(tempi);
}

} // namespace

bool campiture(const QTemporaryDir &temp)
{
    ScriptedPrompts risposte;
    Prompts::setInstance(&risposte);
    const int giri = Misura(5, 1);
    for (const FormaPiena &f : Forme) {
        const int dieci = Misura(f.allimite, f.allimite / 10);
        for (const int n : {dieci / 10, dieci, Misura(20000, 2000)}) {
            clsModStampa cls;
            Pagina(cls, f, n);
            std::printf("campiture_anteprima_%s_%d\t%.3f\n", f.nome, n, Anteprima(cls, giri));
            std::printf("campiture_pdf_%s_%d\t%.3f\n", f.nome, n,
                        Pdf(cls, temp.filePath(QStringLiteral("campiture.pdf")), giri));
            // The floor only where the page is drawn whole: beyond the budget there is nothing to compare.
            if (n <= dieci)
                std::printf("campiture_qpainter_%s_%d\t%.3f\n", f.nome, n, Diretta(f, n, giri));
            std::fflush(stdout);
        }
    }
    Prompts::setInstance(nullptr);
    return true;
}
