// The preview figures: a document file opened in the preview window until its first page is
// painted, a page drawn alone, and both against the same shapes painted straight with QPainter.
#include "quadrel_bench.h"
#include "quadrel_qpainter.h"

#include "DispatchComandi.h"
#include "FileModello.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"
#include "platform/SalvataggioSicuro.h"

#include <QApplication>
#include <QWidget>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// A document of `pagine` pages of `perPagina` commands each: lines, circles, texts, extended
// texts, polylines, surfaces, rectangles and dimension lines spread over the sheet.
QList<std::shared_ptr<ClsPagina>> DocumentoAnteprima(int pagine, int perPagina)
{
    const auto n = [](double v) { return QString::number(v, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(',')); };
    static const char *const tipi[TipiBanco] = {"Linea",     "Cerchio",    "Testo",      "Testo Esteso",
                                       "Polilinea", "Superficie", "Rettangolo", "Quota"};
    QList<std::shared_ptr<ClsPagina>> out;
    for (int p = 0; p < pagine; ++p) {
        auto pagina = std::make_shared<ClsPagina>();
        pagina->Comandi.append(ClsComandi(QStringLiteral("New Page"), QString()));
        for (int i = 0; i < perPagina; ++i) {
            const auto [t, x, y] = PostoDelComando(i);
            const QString xy = QStringLiteral("|x1=%1|y1=%2").arg(n(x), n(y));
            QString s;
            const QString tipo = QString::fromLatin1(tipi[t]);
            switch (t) {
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
} // namespace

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
        {
            const FinestraConsentita finestra;
            t0 = std::chrono::steady_clock::now();
            if (!cls.ApriDocumento(percorso)) {
                qApp->removeEventFilter(&osservatore);
                return false;
            }
            cls.AvviaCreaModuli();
        }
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
// The preview figures; false when one could not be taken.
bool anteprima(const QTemporaryDir &temp)
{
    // The preview: opening a document to its first painted page, and drawing one page, at
    // two sizes each, so that the growth shows.
    ScriptedPrompts risposte; // no box may stop the clock
    Prompts::setInstance(&risposte);
    // Sizes n and 10n (a tenth of them in the short form).
    const int n = Misura(1000, 100);
    const struct
    {
        int pagine, perPagina, giri;
        bool finestra; // through the window, or the page drawing alone
    } anteprime[] = {
        {n / 50, 50, Misura(11, 1), true}, {10 * n / 50, 50, Misura(11, 1), true}, {1, n, Misura(11, 1), true},
        {1, 10 * n, Misura(11, 1), true},  {1, n, Misura(21, 1), false},           {1, 10 * n, Misura(11, 1), false},
    };
    for (const auto &a : anteprime) {
        const int comandi = a.pagine * a.perPagina;
        const QString nome = !a.finestra ? QStringLiteral("pagina_disegna_%1_comandi").arg(comandi)
            : a.pagine == 1              ? QStringLiteral("anteprima_apri_pagina_%1_comandi").arg(comandi)
                            : QStringLiteral("anteprima_apri_%1_comandi_%2_pagine").arg(comandi).arg(a.pagine);
        const QString percorso = temp.filePath(nome + QStringLiteral(".qsz"));
        double mediana = 0.0;
        if (!ScriviDocumento(percorso, a.pagine, a.perPagina)
            || !(a.finestra ? medianaApertura(percorso, a.giri, mediana) : medianaPagina(percorso, a.giri, mediana))) {
            std::fprintf(stderr, "%s: non riuscito\n", qPrintable(nome));
            return false;
        }
        std::printf("%s\t%.3f\n", qPrintable(nome), mediana);
        std::fflush(stdout);
    }
    // One page of n and of 10n commands painted straight with QPainter (the same shapes, plain
    // calls, no library code), and what the library takes over it, drawing the page and opening
    // it in the preview. The ratios are medians over rounds of the three taken back to back, so
    // that a machine loaded by other work weighs on both sides of each ratio alike.
    for (const int comandi : {n, 10 * n}) {
        const QString nome = QStringLiteral("pagina_qpainter_%1_comandi").arg(comandi);
        const QString percorso = temp.filePath(nome + QStringLiteral(".qsz"));
        if (!ScriviDocumento(percorso, 1, comandi)) {
            std::fprintf(stderr, "%s: non riuscito\n", qPrintable(nome));
            return false;
        }
        QImage nuda(794, 1123, QImage::Format_RGB32);
        std::vector<double> tempi, disegna, apri;
        for (int g = 0; g < Misura(11, 1); ++g) {
            double disegno = 0.0, apertura = 0.0;
            const double t = DipingiPaginaDiretta(nuda, comandi);
            if (!medianaPagina(percorso, 1, disegno) || !medianaApertura(percorso, 1, apertura) || t <= 0.0) {
                std::fprintf(stderr, "%s: non riuscito\n", qPrintable(nome));
                return false;
            }
            tempi.push_back(t);
            disegna.push_back(disegno / t);
            apri.push_back(apertura / t);
        }
        std::printf("%s\t%.3f\n", qPrintable(nome), Mediana(tempi));
        std::printf("rapporto_disegna_su_qpainter_%d_comandi\t%.2f\n", comandi, Mediana(disegna));
        std::printf("rapporto_apri_su_qpainter_%d_comandi\t%.2f\n", comandi, Mediana(apri));
        std::fflush(stdout);
    }
    if (!risposte.messaggi.isEmpty())
        std::fprintf(stderr, "messaggi inattesi: %s\n", qPrintable(risposte.ultimoTesto()));
    Prompts::setInstance(nullptr);
    return true;
}

bool disegnoDaSolo(const QTemporaryDir &temp, int comandi)
{
    ScriptedPrompts risposte;
    Prompts::setInstance(&risposte);
    const QString nome = QStringLiteral("pagina_disegna_%1_comandi").arg(comandi);
    const QString percorso = temp.filePath(nome + QStringLiteral(".qsz"));
    double mediana = 0.0;
    if (!ScriviDocumento(percorso, 1, comandi) || !medianaPagina(percorso, 5, mediana)) {
        std::fprintf(stderr, "%s: non riuscito\n", qPrintable(nome));
        return false;
    }
    std::printf("%s\t%.3f\n", qPrintable(nome), mediana);
    // As the ratios take it: the document read anew, its page drawn once (its strings walked and
    // their limits looked at for the first time), each round.
    std::vector<double> prime;
    for (int g = 0; g < 5; ++g) {
        double t = 0.0;
        if (!medianaPagina(percorso, 1, t)) {
            std::fprintf(stderr, "%s: non riuscito\n", qPrintable(nome));
            return false;
        }
        prime.push_back(t);
    }
    std::printf("pagina_disegna_letta_ora_%d_comandi\t%.3f\n", comandi, Mediana(prime));
    QImage nuda(794, 1123, QImage::Format_RGB32);
    std::vector<double> tempi;
    for (int g = 0; g < 5; ++g)
        tempi.push_back(DipingiPaginaDiretta(nuda, comandi));
    std::printf("pagina_qpainter_%d_comandi\t%.3f\n", comandi, Mediana(tempi));
    // How far the floor is from the page: the pixels the two paint differently.
    {
        clsModStampa cls;
        cls.NomeDocumento(percorso);
        if (!cls.LeggiModello())
            return false;
        QImage pagina(794, 1123, QImage::Format_RGB32);
        pagina.fill(Qt::white);
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&pagina);
        const bool ok = VisualizzaPaginaAnteprima(cls, 1);
        cls.dati().UscitaSuStampante();
        if (!ok)
            return false;
        DipingiPaginaDiretta(nuda, comandi);
        qint64 diversi = 0;
        for (int y = 0; y < pagina.height(); ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(pagina.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(nuda.constScanLine(y));
            for (int x = 0; x < pagina.width(); ++x)
                diversi += a[x] != b[x];
        }
        std::printf("pixel_diversi_pagina_qpainter_%d_comandi\t%lld\n", comandi, static_cast<long long>(diversi));
        if (const QByteArray dove = qgetenv("QUADREL_BENCH_PAGINE"); !dove.isEmpty()) {
            pagina.save(QString::fromLocal8Bit(dove) + QStringLiteral("/pagina.png"));
            nuda.save(QString::fromLocal8Bit(dove) + QStringLiteral("/qpainter.png"));
        }
    }
    Prompts::setInstance(nullptr);
    return risposte.messaggi.isEmpty();
}
