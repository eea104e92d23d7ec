// libFuzzer harness, not part of the tests: one input is read as a project file and, when
// the reader takes it, goes where an opened project goes: the verification run into the
// window's box, the whole report (composed and written as RTF) and the edge detail written
// as a CAD file. What the reader took is also written back and read again, and must come
// back the same. A crash, a sanitizer report, a time-out (libFuzzer's -timeout) or an
// allocation over -rss_limit_mb is a fault.
#include <QBuffer>
#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

#include "core/EseguiVerifica.h"
#include "core/FileProgetto.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "detail/AiutiDisegno.h"
#include "detail/DisegnoParticolare.h"
#include "detail/EsportaParticolare.h"
#include "detail/OpzioniPartBord.h"
#include "platform/Prompts.h"
#include "platform/RichTextBox.h"
#include "platform/RtfWriter.h"
#include "report/ComponiRelazione.h"

namespace {

ScriptedPrompts *risposte = nullptr;

// The verification window's box, and no other window.
class SoloVerifica : public FinestreAssenti
{
public:
    RichTextBox box;
    RichTextBox *BoxVerifica() override { return &box; }
};

QByteArray Scrivi(const ModOrvantoSL &p)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    if (!ScriviDatiProgetto(b, p, VersioneFileProgetto()))
        return QByteArray();
    return b.data();
}

bool Leggi(const QByteArray &dati, ModOrvantoSL &p)
{
    QBuffer b;
    b.setData(dati);
    b.open(QIODevice::ReadOnly);
    return LeggiDatiProgetto(b, p, VersioneFileProgetto()).esito == LetturaProgetto::Esito::Letto;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    static ScriptedPrompts prompts;
    risposte = &prompts;
    Prompts::setInstance(&prompts);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    const QByteArray byte(reinterpret_cast<const char *>(dati), qsizetype(n));
    risposte->messaggi.clear();

    InizializzaProgetto();
    ModOrvantoSL letto = Prog;
    if (!Leggi(byte, letto))
        return 0;

    // What the writer writes the reader reads back.
    const QByteArray scritto = Scrivi(letto);
    if (!scritto.isEmpty()) {
        ModOrvantoSL riletto = Prog;
        if (!Leggi(scritto, riletto) || Scrivi(riletto) != scritto)
            std::abort();
    }

    // The verification run, as opening a project with the verification done starts it.
    SoloVerifica finestre;
    {
        SostituzioneFinestre sostituzione(finestre);
        Prog = letto;
        EseguiVerifica();
    }

    // The whole report, and its file.
    RichTextBox relazione;
    ComponiRelazione(letto, DatiTestata{}, CapitoliRelazione::tutti(), relazione);
    (void)RtfWriter::toRtf(relazione);

    // The edge detail of the project, written as a CAD file.
    QBuffer cad;
    cad.open(QIODevice::WriteOnly);
    GeneratoreCasuale caso(1);
    creaPartBord_cad(cad, LeggiIngresso(OpzioniDaProgetto(letto)), caso);

    InizializzaProgetto();
    return 0;
}
