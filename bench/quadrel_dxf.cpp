// The DXF figures: a generated document of 1,000 pages (10 in the short form) exported as a drawing.
#include "quadrel_bench.h"

#include "EsportaDXF.h"
#include "clsModStampaImpl.h"

#include "platform/SalvataggioSicuro.h"

#include <QFileInfo>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// PagineDXF() pages, each with 50 commands of every kind the drawing holds.
QList<std::shared_ptr<ClsPagina>> DocumentoDXF()
{
    // Numbers as the designer writes them: three decimals, decimal comma.
    const auto n = [](double v) { return QString::number(v, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(',')); };
    QList<std::shared_ptr<ClsPagina>> pagine;
    // PagineDXF() is read on every turn: 1000 pages in the full form, 10 in the short. Each page
    // gets 50 groups of 8 commands, so the full document holds 400,000 commands.
    for (int p = 0; p < PagineDXF(); ++p) {
        auto pagina = std::make_shared<ClsPagina>();
        const auto aggiungi = [&](const char *tipo, const QString &s) {
            pagina->Comandi.append(ClsComandi(QString::fromLatin1(tipo), s));
        };
        for (int i = 0; i < 50; ++i) {
            // The 50 groups lie in 10 columns 17.5 mm apart and 5 rows 50.25 mm apart. For
            // example, i = 23 on page 3 gives x = 10 + 3·17.5 = 62.5 and y = 10 + 2·50.25 + 3 =
            // 113.5. The p % 7 term shifts pages by 0 to 6 mm in a cycle of seven.
            const double x = 10 + (i % 10) * 17.5, y = 10 + (i / 10) * 50.25 + p % 7;
            // Every command's string starts from xy (after any leading field). Through n, 62.5
            // becomes "62,500".
            const QString xy = QStringLiteral("|x1=%1|y1=%2").arg(n(x), n(y));
            aggiungi("Linea", xy + QStringLiteral("|x2=%1|y2=%2|Col=0|").arg(n(x + 12.5), n(y + 3)));
            aggiungi("Cerchio", xy + QStringLiteral("|x2=%1|y2=%2|Campitura=7|").arg(n(x + 3), n(y + 4)));
            aggiungi("Testo",
                     QStringLiteral("|Testo=Trave %1 - pagina %2").arg(i).arg(p + 1) + xy
                         + QStringLiteral("|Carattere=Arial|Altezza=10|Angolo=0|NCar=0|"));
            aggiungi("Testo Esteso",
                     QStringLiteral("|Testo=Nota %1\r\nseconda riga").arg(i) + xy
                         + QStringLiteral("|Interlinea=4,5|NCar=40|Carattere=Arial|Altezza=8|"));
            // The arguments are %1 = x+5, %2 = y, %3 = x+10, %4 = y+8 and %5 = x. So the five
            // vertices run (x,y), (x+5,y), (x+10,y), (x+10,y+8), (x,y+8).
            aggiungi("Polilinea",
                     QStringLiteral("|nVert=5") + xy
                         + QStringLiteral("|x2=%1|y2=%2|x3=%3|y3=%2|x4=%3|y4=%4|x5=%5|y5=%4|")
                               .arg(n(x + 5), n(y), n(x + 10), n(y + 8), n(x)));
            // With %1 = x+6, %2 = y, %3 = y+6 and %4 = x, this is a 6 mm square filled with code
            // 6.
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
} // namespace

// Median export time of the generated document; the drawing stays at `percorso`.
bool medianaDXF(const QString &percorso, double &mediana, qint64 &byte)
{
    // The document is built once, before any timing, so each round measures only the export.
    const QList<std::shared_ptr<ClsPagina>> pagine = DocumentoDXF();
    const FoglioDXF foglio{200.0, 287.0};
    std::vector<double> tempi;
    // There are 5 rounds in the full form and 1 in the short. Each round rewrites the same file at
    // percorso.
    for (int g = 0; g < Misura(5, 1); ++g) {
        const auto t0 = std::chrono::steady_clock::now();
        QString errore;
        // The time includes the whole write done through SalvaFileSicuro. On a failure its message
        // goes to stderr, and the function returns false with mediana and byte left as they were.
        if (!SalvaFileSicuro(
                percorso, [&](QIODevice &f, QString *e) { return ScriviDXF(f, pagine, foglio, e); }, &errore)) {
            std::fprintf(stderr, "%s\n", qPrintable(errore));
            return false;
        }
        tempi.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    mediana = Mediana(tempi);
    // The size is that of the file the last round wrote.
    byte = QFileInfo(percorso).size();
    return true;
}
