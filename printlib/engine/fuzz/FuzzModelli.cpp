// libFuzzer harness, not part of the tests: one input is read as a template file (and every
// page it yields is drawn), as a clipboard text to paste, and as a command kind on its first
// line with its command string on the second, drawn and recorded as a host would. A crash, a
// sanitizer report or a time-out (libFuzzer's -timeout) is a fault. So is a writer whose reader
// does not give back what it wrote: whatever the file reader takes is written and read again,
// whatever the paste takes is copied and pasted again, and either must come back the same
// (the harness aborts with "==ANDATA E RITORNO==").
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

[[noreturn]] void RitornoDiverso(const char *dove, const QString &dettaglio)
{
    std::fprintf(stderr, "==ANDATA E RITORNO== %s: %s\n", dove, dettaglio.left(400).toUtf8().constData());
    std::abort();
}

QList<std::pair<QString, QString>> Comandi(const ListaPagine &pagine)
{
    QList<std::pair<QString, QString>> c;
    for (const auto &p : pagine) {
        c.append({QStringLiteral("--"), QString()});
        for (const ClsComandi &k : p->Comandi)
            c.append({k.NomeComando, k.StringaComando});
    }
    return c;
}

// What the file reader took, written and read again: the same pages and styles, or the writer's
// own refusal.
void FileAndataERitorno(const ModelloLetto &m)
{
    QBuffer scritto;
    scritto.open(QIODevice::WriteOnly);
    QString errore;
    if (!ScriviModello(scritto, m.stampante, m.stili, m.pagine, &errore))
        return;
    QBuffer letto;
    letto.setData(scritto.data());
    letto.open(QIODevice::ReadOnly);
    const EsitoLettura e = LeggiFileModello(letto, StiliPredefiniti{}, [](const QString &) { return QString(); });
    if (!e.modello)
        RitornoDiverso("file riscritto rifiutato", e.descrizione);
    if (Comandi(e.modello->pagine) != Comandi(m.pagine))
        RitornoDiverso("file riscritto", QStringLiteral("pagine diverse"));
    if (!(e.modello->stili == m.stili))
        RitornoDiverso("file riscritto", QStringLiteral("stili diversi"));
}

// What the paste took, copied from a page and pasted again: the same objects.
void AppuntiAndataERitorno(const QList<ClsComandi> &oggetti)
{
    ClsPagina pagina;
    for (ClsComandi c : oggetti) {
        c.StatoComando = QStringLiteral("Selezionato");
        pagina.Comandi.append(c);
    }
    const OggettiAppunti diNuovo = LeggiAppunti(TestoAppunti(pagina, 2), 1);
    if (!diNuovo.errore.isEmpty())
        RitornoDiverso("appunti ricopiati rifiutati", diNuovo.errore);
    if (diNuovo.oggetti.size() != oggetti.size())
        RitornoDiverso("appunti ricopiati",
                       QStringLiteral("%1 oggetti invece di %2").arg(diNuovo.oggetti.size()).arg(oggetti.size()));
    for (qsizetype i = 0; i < oggetti.size(); ++i)
        if (diNuovo.oggetti.at(i).NomeComando != oggetti.at(i).NomeComando
            || diNuovo.oggetti.at(i).StringaComando != oggetti.at(i).StringaComando)
            RitornoDiverso("appunti ricopiati", oggetti.at(i).StringaComando);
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
        FileAndataERitorno(*e.modello);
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
        AppuntiAndataERitorno(a.oggetti);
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
