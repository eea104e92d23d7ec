// libFuzzer harness, not part of the tests: one input is opened as a template or document
// file by the library's own reader (header, page list, printer settings), and every page it
// yields is drawn whole as the preview draws it: label arrays, row grids, pictures, text boxes
// and all. A crash, a sanitizer report, a time-out (libFuzzer's -timeout) or memory beyond
// -rss_limit_mb is a fault.
//
// So is work: each page is drawn first on a counting sheet that, like a printer or a PDF, takes
// hatches as lines, and the work it is given (glyphs and the calls drawing texts, segments,
// hatch lines, pictures and their decoded pixels, DispositivoContatore.h) may not exceed what one page may draw, with the
// notice of a page not drawn whole; nor the document's work its pages' (the pages a file can
// hold grow with its size, the work of each does not). An input beyond is a finding: the
// harness aborts as soon as the sheet is given one unit too many, so the input is kept as a
// crash and the stack shows who drew it. Then the page is drawn on an offscreen bitmap.
//
// Over the whole document (all its pages, on both sheets): each picture file is decoded once for
// each size it is drawn at (the pictures told apart by their identity, as a PDF embeds them, are
// no more than the files the document names times the sizes the sheet draws pictures at), none
// is held at more than 4 bytes a pixel nor at more pixels than the sheet draws it at, and the
// characters of command strings read are a few times those of the strings drawn and of the
// file: a reader that walks a string again for each vertex or copy is a finding. Each is
// reported as "==LAVORO==".
// Relative picture paths are read in the harness's folder, which holds small pictures
// (a.png, b.png, c.png, d16.png of 16 bits a channel, and grande1.png to grande3.png of 5700 x
// 5700 pixels) that seeds can name (tests/data/documento).
#include "DispatchComandi.h"
#include "DispositivoContatore.h"
#include "EstraiValore.h"
#include "LimitiValori.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

ScriptedPrompts *risposte = nullptr;
QTemporaryDir *cartella = nullptr;

// What the notice of a page not drawn (or not drawn whole) may add on screen.
constexpr qint64 AvvisoMassimo = 400;

[[noreturn]] void LavoroOltre(qint32 pagina, qint64 lavoro)
{
    std::fprintf(stderr,
                 "==LAVORO== pagina %d: l'uscita ha ricevuto %lld unita' di lavoro, oltre il limite di %lld "
                 "(glifi, segmenti, tratteggi, immagini e loro pixel)\n",
                 int(pagina), static_cast<long long>(lavoro), static_cast<long long>(LavoroPaginaMassimo + AvvisoMassimo));
    std::abort();
}

[[noreturn]] void DocumentoOltre(const char *che, long long quanto, long long limite)
{
    std::fprintf(stderr, "==LAVORO== documento: %s %lld, oltre il limite di %lld\n", che, quanto, limite);
    std::abort();
}

// The picture files a document names (the "Immagine" commands of its pages) that exist.
qsizetype FileImmagini(clsModStampa &cls)
{
    QSet<QString> file;
    for (qint32 p = 1; p <= cls.PagineTotAnteprima(); ++p)
        for (const ClsComandi &c : cls.dati().Pagina(p).Comandi)
            if (c.NomeComando == QLatin1String("Immagine")) {
                const QFileInfo f(clsEstrai_Valore(QStringLiteral("|Percorso="), c.StringaComando).trimmed());
                if (f.isFile())
                    file.insert(f.absoluteFilePath());
            }
    return file.size();
}

// Small pictures the seeds name, in the folder the harness works in.
void ScriviImmagini(const QDir &dir)
{
    const QColor colori[] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        QImage img(48, 32, QImage::Format_RGB32);
        img.fill(colori[i]);
        img.save(dir.filePath(QStringLiteral("%1.png").arg(QChar(u'a' + i))));
    }
    QImage profonda(32, 32, QImage::Format_RGBA64);
    profonda.fill(Qt::magenta);
    profonda.save(dir.filePath(QStringLiteral("d16.png")));
    // Three pictures of 5700 x 5700 pixels in a few kilobytes each: two of them are more than
    // a cache bounded at 64 million pixels holds.
    QImage grande(5700, 5700, QImage::Format_RGB32);
    for (int i = 0; i < 3; ++i) {
        grande.fill(colori[i]);
        grande.save(dir.filePath(QStringLiteral("grande%1.png").arg(i + 1)));
    }
}

} // namespace

// The counters of the strings read and drawn; absent from a library that does not keep them.
qint64 CaratteriLetti() __attribute__((weak));
qint64 CaratteriComandiDisegnati() __attribute__((weak));

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    static ScriptedPrompts prompts;
    risposte = &prompts;
    Prompts::setInstance(&prompts);
    static QTemporaryDir dir;
    cartella = &dir;
    ScriviImmagini(QDir(dir.path()));
    QDir::setCurrent(dir.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    risposte->messaggi.clear();
    const QString percorso = cartella->filePath(QStringLiteral("documento.qsz"));
    {
        QFile f(percorso);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(dati), qint64(n));
    }

    clsModStampa cls;
    cls.Anteprima(true);
    if (!cls.ApriDocumento(percorso))
        return 0;
    const qint32 pagine = cls.PagineTotAnteprima();
    qint64 documento = 0;
    const bool letture = CaratteriLetti && CaratteriComandiDisegnati;
    const qint64 letti = letture ? CaratteriLetti() : 0;
    const qint64 disegnati = letture ? CaratteriComandiDisegnati() : 0;
    QSet<qint64> immagini;
    QSet<QPair<int, int>> misure;
    qint64 profonde = 0;
    qint64 oltreMisura = 0;
    // The page box of the preview at half size: the sheet read from the file's header.
    static QImage pagina(400, 600, QImage::Format_RGB32);
    for (qint32 p = 1; p <= pagine; ++p) {
        {
            DispositivoContatore foglio;
            foglio.motore.soglia = LavoroPaginaMassimo + AvvisoMassimo;
            foglio.motore.oltreSoglia = [p](qint64 lavoro) { LavoroOltre(p, lavoro); };
            cls.dati().scalaPagina = 1.0;
            cls.dati().ImpostaUscita(&foglio);
            VisualizzaPaginaAnteprima(cls, p);
            cls.dati().UscitaSuStampante();
            documento += foglio.motore.lavoro();
            immagini.unite(foglio.motore.immaginiViste());
            profonde += foglio.motore.immaginiProfonde;
            oltreMisura += foglio.motore.immaginiOltreMisura;
            misure.unite(foglio.motore.misureDisegnate());
            if (documento > qint64(p) * (LavoroPaginaMassimo + AvvisoMassimo))
                LavoroOltre(p, documento);
        }
        pagina.fill(Qt::white);
        cls.dati().scalaPagina = 0.5;
        cls.dati().ImpostaUscita(&pagina);
        VisualizzaPaginaAnteprima(cls, p);
        cls.dati().UscitaSuStampante();
    }
    if (const qsizetype file = FileImmagini(cls) * std::max<qsizetype>(1, misure.size()); immagini.size() > file)
        DocumentoOltre("immagini decodificate (distinte per identita')", immagini.size(), file);
    if (profonde > 0)
        DocumentoOltre("immagini tenute a piu' di 4 byte per pixel", profonde, 0);
    if (oltreMisura > 0)
        DocumentoOltre("immagini tenute a piu' pixel di quanti l'uscita ne disegna", oltreMisura, 0);
    if (letture) {
        // Each string drawn is read a few dozen times at most (once for each key looked up),
        // and the file's pages once for each sheet and count.
        const qint64 limite = 64 * (CaratteriComandiDisegnati() - disegnati) + 64 * 4 * qint64(n) * 2;
        if (CaratteriLetti() - letti > limite)
            DocumentoOltre("caratteri di stringhe di comando letti", CaratteriLetti() - letti, limite);
    }
    return 0;
}
