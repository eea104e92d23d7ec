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
#include "DispatchComandi.h"
#include "DispositivoContatore.h"
#include "LimitiValori.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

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
            if (documento > qint64(p) * (LavoroPaginaMassimo + AvvisoMassimo))
                LavoroOltre(p, documento);
        }
        pagina.fill(Qt::white);
        cls.dati().scalaPagina = 0.5;
        cls.dati().ImpostaUscita(&pagina);
        VisualizzaPaginaAnteprima(cls, p);
        cls.dati().UscitaSuStampante();
    }
    return 0;
}
