// libFuzzer harness, not part of the tests: one input is read as a template file (and every
// page it yields is drawn), as a clipboard text to paste, and as a command kind on its first
// line with its command string on the second, drawn and recorded as a host would. A crash, a
// sanitizer report or a time-out (libFuzzer's -timeout) is a fault.
#include "DispatchComandi.h"
#include "DispositivoContatore.h"
#include "FileModello.h"
#include "LimitiValori.h"
#include "SelezioneOggetti.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

ScriptedPrompts *risposte = nullptr;

QImage &Superficie()
{
    static QImage img(400, 400, QImage::Format_RGB32);
    return img;
}

// The work one command gives a counting sheet (a vector output, as a PDF): beyond what a
// page may draw it is a finding, as a crash is (see FuzzDocumenti.cpp).
void ContaLavoro(clsModStampa &cls, const QString &tipo, const QString &specifica)
{
    DispositivoContatore foglio;
    foglio.motore.soglia = LavoroPaginaMassimo;
    foglio.motore.oltreSoglia = [](qint64 lavoro) {
        std::fprintf(stderr, "==LAVORO== un comando ha dato all'uscita %lld unita' di lavoro, oltre il limite di %lld\n",
                     static_cast<long long>(lavoro), static_cast<long long>(LavoroPaginaMassimo));
        std::abort();
    };
    cls.dati().scalaPagina = 1.0;
    cls.dati().ImpostaUscita(&foglio);
    QString t = tipo, s = specifica;
    try {
        InstradaComando(cls, t, s, true);
    } catch (const ErroreQuadrel &) {
    }
    cls.dati().UscitaSuStampante();
}

void Disegna(clsModStampa &cls, QString tipo, QString specifica)
{
    ContaLavoro(cls, tipo, specifica);
    Superficie().fill(Qt::white);
    cls.dati().scalaPagina = 1.0;
    cls.dati().ImpostaUscita(&Superficie());
    try {
        InstradaComando(cls, tipo, specifica, true);
    } catch (const ErroreQuadrel &) {
        // an error a renderer leaves to its caller: the page drawing reports it
    }
    cls.dati().UscitaSuStampante();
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

    // The file reader, then the pages it accepted, drawn.
    QBuffer b;
    b.setData(byte);
    b.open(QIODevice::ReadOnly);
    const EsitoLettura e = LeggiFileModello(b, StiliPredefiniti{}, [](const QString &) { return QString(); });
    if (e.modello) {
        clsModStampa cls;
        cls.Anteprima(true);
        for (const auto &p : e.modello->pagine)
            for (const ClsComandi &c : p->Comandi)
                Disegna(cls, c.NomeComando, c.StringaComando);
    }

    const QString testo = QString::fromLatin1(byte);
    // The paste.
    const OggettiAppunti a = LeggiAppunti(testo, 1);
    if (!a.oggetti.isEmpty()) {
        clsModStampa cls;
        cls.Anteprima(true);
        for (const ClsComandi &c : a.oggetti)
            Disegna(cls, c.NomeComando, c.StringaComando);
    }

    // A host's command: kind, then string.
    const qsizetype riga = testo.indexOf(QLatin1Char('\n'));
    if (riga > 0) {
        clsModStampa cls;
        cls.Anteprima(true);
        QString tipo = testo.left(riga), specifica = testo.mid(riga + 1);
        try {
            InstradaComando(cls, tipo, specifica, true); // recorded
        } catch (const ErroreQuadrel &) {
        }
        Disegna(cls, testo.left(riga), testo.mid(riga + 1));
    }
    return 0;
}
