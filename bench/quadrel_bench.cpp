// quadrel_bench [--out DIR] [--anteprima] [--immagini] [--campiture] [--breve]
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
// 1,000 and 10,000 commands), and one page of 1,000 and 10,000 commands drawn alone; the same
// shapes of a page of 1,000 and of 10,000 painted straight with plain QPainter calls (no library
// code: the floor), and the two ratios of the library's drawing and opening of that page over it,
// each the median of rounds taken back to back. With --anteprima only these. With --disegno N
// only a page of N commands, drawn alone again and again, drawn once from a document read anew
// (as the ratios take it), and painted straight (for a profiler).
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
// JPEG read; what painting a kept picture costs, and one photograph over the sheet under a label
// array of 200 x 200 (quadrel_pitture.h). With --immagini only these.
// Fills: pages of large filled shapes (hatched circles of 95 mm, solid rectangles over the
// sheet) at n and 10n copies, 10n about the page's work budget, and at 20,000, far beyond it,
// drawn on the preview and printed to PDF, beside the same shapes painted straight with QPainter
// (the floor). With --campiture only these.
// No part leaves a window waiting for a user: the preview window is registered only while an
// opening is measured, and any other window shown fails the run (exit 1) once it is closed.
// With --breve every part runs once with small sizes (a tenth or less, names carrying the sizes
// taken), so that a run shows in seconds that the bench ends and writes its files; the tests
// run it so, and look at no figure.

#include "quadrel_bench.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {
int Parti(bool soloAnteprima, bool soloImmagini, bool soloCampiture, const QString &cartella);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // fonts for the digits under the bars; the preview window
    const QStringList args = app.arguments();
    QString cartella;
    bool soloAnteprima = false;
    bool soloImmagini = false;
    bool soloCampiture = false;
    bool breve = false;
    int soloDisegno = 0;
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == u"--out" && i + 1 < args.size()) {
            cartella = args[++i];
        } else if (args[i] == u"--anteprima") {
            soloAnteprima = true;
        } else if (args[i] == u"--immagini") {
            soloImmagini = true;
        } else if (args[i] == u"--campiture") {
            soloCampiture = true;
        } else if (args[i] == u"--breve") {
            breve = true;
        } else if (args[i] == u"--disegno" && i + 1 < args.size() && args[i + 1].toInt() > 0) {
            soloDisegno = args[++i].toInt();
        } else {
            std::fprintf(stderr, "uso: quadrel_bench [--out CARTELLA] [--anteprima] [--immagini] [--campiture] [--breve] [--disegno N]\n");
            return 2;
        }
    }
    ImpostaFormaBreve(breve);
    if (soloDisegno > 0) {
        QTemporaryDir temp;
        return disegnoDaSolo(temp, soloDisegno) ? 0 : 1;
    }
    SorvegliaFinestre();
    const int esito = Parti(soloAnteprima, soloImmagini, soloCampiture, cartella);
    if (FinestreInattese() > 0) {
        std::fprintf(stderr, "%d finestre aperte fuori da un'apertura misurata\n", FinestreInattese());
        return 1;
    }
    return esito;
}

namespace {

// The parts asked for, in order; 0 when every figure was taken and every file written.
int Parti(bool soloAnteprima, bool soloImmagini, bool soloCampiture, const QString &cartella)
{
    QTemporaryDir temp;
    if (soloAnteprima)
        return anteprima(temp) ? 0 : 1;
    if (soloImmagini)
        return immagini(temp) ? 0 : 1;
    if (soloCampiture)
        return campiture(temp) ? 0 : 1;

    std::printf("ean13_encode\t%.6f\n", medianaEAN13());
    std::fflush(stdout);
    const struct
    {
        int comandi;
        int giri;
    } modelli[] = {{Misura(10000, 500), Misura(21, 1)}, {Misura(100000, 5000), Misura(5, 1)}};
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
    std::printf("dxf_esporta_%d_pagine\t%.3f\ndxf_byte\t%lld\n", PagineDXF(), dxf, static_cast<long long>(byteDxf));
    std::fflush(stdout);

    for (const int n : {100, 1000}) {
        std::printf("conteggio_pagina_%d_array\t%.3f\n", n, medianaConteggio(n, Misura(11, 1)));
        std::fflush(stdout);
    }

    // A polygon of n and 10n vertices: ten times the vertices should take about ten times as long.
    for (const int n : {Misura(2000, 200), Misura(20000, 2000)}) {
        for (const char *verbo : {"Sposta", "Ruota", "Specchio"})
            std::printf("poligono_%s_%d_vertici\t%.3f\n", QString::fromLatin1(verbo).toLower().toUtf8().constData(), n,
                        medianaPoligono(n, QString::fromLatin1(verbo), Misura(5, 1)));
        std::printf("poligono_dialogo_ok_%d_vertici\t%.3f\n", n, medianaPoligono(n, QString(), Misura(5, 1)));
        std::fflush(stdout);
    }

    if (!anteprima(temp))
        return 1;
    if (!immagini(temp))
        return 1;
    if (!campiture(temp))
        return 1;

    if (!cartella.isEmpty()) {
        if (!salvaSimboli(cartella))
            return 1;
        const QString destinazione = QDir(cartella).filePath(QStringLiteral("modello.qtz"));
        QFile::remove(destinazione);
        if (!QFile::copy(temp.filePath(QStringLiteral("modello%1.qtz").arg(modelli[0].comandi)), destinazione)) {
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

} // namespace
