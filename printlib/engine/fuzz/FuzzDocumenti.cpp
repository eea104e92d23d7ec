// libFuzzer harness, not part of the tests: one input is opened as a template or document
// file by the library's own reader (header, page list, printer settings), and every page it
// yields is drawn whole on an offscreen bitmap as the preview draws it: label arrays, row
// grids, pictures, text boxes and all. A crash, a sanitizer report, a time-out (libFuzzer's
// -timeout) or memory beyond -rss_limit_mb is a fault.
#include "DispatchComandi.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdint>

namespace {

ScriptedPrompts *risposte = nullptr;
QTemporaryDir *cartella = nullptr;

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
    // The page box of the preview at half size: the sheet read from the file's header.
    static QImage pagina(400, 600, QImage::Format_RGB32);
    for (qint32 p = 1; p <= cls.PagineTotAnteprima(); ++p) {
        pagina.fill(Qt::white);
        cls.dati().scalaPagina = 0.5;
        cls.dati().ImpostaUscita(&pagina);
        VisualizzaPaginaAnteprima(cls, p);
        cls.dati().UscitaSuStampante();
    }
    return 0;
}
