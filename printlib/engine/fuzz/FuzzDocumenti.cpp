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
// So is reading: while a page is drawn, on either sheet, the characters of command strings read
// (EstraiValore.h) may be a few times those the page holds, a few hundred for each unit of work
// its output is given and a few for each character of the boxes it shows: a renderer that reads a string again for each copy a label array or
// a row grid makes of it, for each line or vertex, is a finding as soon as it reads past that,
// long before a time-out, also when the copies draw nothing.
//
// Over the whole document (all its pages, on both sheets): each picture file is decoded once for
// each size it is drawn at (the pictures told apart by their identity, as a PDF embeds them, are
// no more than the files the document names times the sizes the sheet draws pictures at), and
// none is held at more than 4 bytes a pixel nor at more pixels than the sheet draws it at.
// Each is reported as "==LAVORO==".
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

// The reading of the page being drawn: its allowance grows with the work its sheet is given.
struct LetturaPagina
{
    qint32 pagina = 0;
    qint64 inizio = 0;    // CaratteriLetti when the page began
    qint64 stringhe = 0;  // characters of the page's command strings
    const DispositivoContatore *foglio = nullptr; // the counting sheet, or null
    qint64 lavoro = 0;    // the work of the page when no counting sheet is drawn
    qsizetype messaggi = 0; // the boxes shown before the page
    qsizetype contati = 0;  // the boxes of the page counted in `segnalati`
    qint64 segnalati = 0;   // characters of the boxes the page showed (a report shows its string)
};
LetturaPagina lettura;

// Characters a page may read: each of its strings a few times (the count before drawing, the
// renderer, a label array's index), a few hundred for each unit of work it draws, and a few for
// each character of the boxes it shows (an error's report writes the string it read).
qint64 LettureAmmesse(qint64 stringhe, qint64 lavoro, qint64 segnalati)
{
    return 16 * stringhe + 256 * lavoro + 4 * segnalati + 8192;
}

void OsservaLettura()
{
    const qint64 lavoro = lettura.foglio ? lettura.foglio->motore.lavoro() : lettura.lavoro;
    for (; lettura.contati < risposte->messaggi.size(); ++lettura.contati)
        if (lettura.contati >= lettura.messaggi)
            lettura.segnalati += risposte->messaggi.at(lettura.contati).testo.size();
    const qint64 ammesse = LettureAmmesse(lettura.stringhe, lavoro, lettura.segnalati);
    const qint64 letti = CaratteriLetti() - lettura.inizio;
    if (letti > ammesse) {
        std::fprintf(stderr,
                     "==LAVORO== pagina %d: letti %lld caratteri di stringhe di comando, oltre i %lld ammessi "
                     "(16 per carattere delle stringhe della pagina, 256 per unita' di lavoro disegnata: %lld)\n",
                     int(lettura.pagina), static_cast<long long>(letti), static_cast<long long>(ammesse),
                     static_cast<long long>(lavoro));
        std::abort();
    }
    OsservaLetture(lettura.inizio + ammesse, &OsservaLettura);
}

void IniziaLettura(qint32 pagina, qint64 stringhe, const DispositivoContatore *foglio, qint64 lavoro)
{
    lettura = {pagina, CaratteriLetti(), stringhe, foglio, lavoro, risposte->messaggi.size(),
               risposte->messaggi.size(), 0};
    OsservaLetture(lettura.inizio + LettureAmmesse(stringhe, foglio ? 0 : lavoro, 0), &OsservaLettura);
}

void FineLettura()
{
    // The last reading of the page is looked at too, then the watch ends.
    if (CaratteriLetti() - lettura.inizio > 0)
        OsservaLettura();
    OsservaLetture(0, nullptr);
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
    QSet<qint64> immagini;
    QSet<QPair<int, int>> misure;
    qint64 profonde = 0;
    qint64 oltreMisura = 0;
    // The page box of the preview at half size: the sheet read from the file's header.
    static QImage pagina(400, 600, QImage::Format_RGB32);
    for (qint32 p = 1; p <= pagine; ++p) {
        qint64 stringhe = 0;
        for (const ClsComandi &c : cls.dati().Pagina(p).Comandi)
            stringhe += c.StringaComando.size();
        qint64 lavoroPagina = 0;
        {
            DispositivoContatore foglio;
            IniziaLettura(p, stringhe, &foglio, 0);
            foglio.motore.soglia = LavoroPaginaMassimo + AvvisoMassimo;
            foglio.motore.oltreSoglia = [p](qint64 lavoro) { LavoroOltre(p, lavoro); };
            cls.dati().scalaPagina = 1.0;
            cls.dati().ImpostaUscita(&foglio);
            VisualizzaPaginaAnteprima(cls, p);
            cls.dati().UscitaSuStampante();
            FineLettura();
            lavoroPagina = foglio.motore.lavoro();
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
        IniziaLettura(p, stringhe, nullptr, lavoroPagina);
        VisualizzaPaginaAnteprima(cls, p);
        cls.dati().UscitaSuStampante();
        FineLettura();
    }
    if (const qsizetype file = FileImmagini(cls) * std::max<qsizetype>(1, misure.size()); immagini.size() > file)
        DocumentoOltre("immagini decodificate (distinte per identita')", immagini.size(), file);
    if (profonde > 0)
        DocumentoOltre("immagini tenute a piu' di 4 byte per pixel", profonde, 0);
    if (oltreMisura > 0)
        DocumentoOltre("immagini tenute a piu' pixel di quanti l'uscita ne disegna", oltreMisura, 0);
    return 0;
}
