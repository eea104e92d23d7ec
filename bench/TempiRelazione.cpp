// Timings of the verification and of the calculation report on the example project,
// written as name and median milliseconds.
#include "TempiRelazione.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/FileProgetto.h"
#include "core/ModOrvantoSL.h"
#include "platform/RichTextBox.h"
#include "platform/RtfWriter.h"
#include "report/ComponiRelazione.h"
#include "report/MotoreVerifica.h"

namespace {

// Sorts the times and takes the one at size / 2. With an even count this is the upper of the two
// middle values: with 2 rounds it is the slower one, and with 100 rounds the 51st smallest.
template <class F> double mediana(int volte, F passo)
{
    std::vector<double> tempi;
    tempi.reserve(size_t(volte));
    // One timer is restarted each round, so only `passo` falls inside each measured span.
    QElapsedTimer t;
    for (int i = 0; i < volte; ++i) {
        t.start();
        passo();
        tempi.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(tempi.begin(), tempi.end());
    return tempi[tempi.size() / 2];
}

void stampa(const char *nome, double ms)
{
    std::printf("%s\t%.3f\n", nome, ms);
}

} // namespace

int TempiRelazione(const QStringList &argomenti, bool breve)
{
    QString cartella, progetto = QStringLiteral(ORVANTO_ESEMPIO);
    for (int i = 0; i < argomenti.size(); ++i) {
        if (argomenti[i] == QLatin1String("--out") && i + 1 < argomenti.size())
            cartella = argomenti[++i];
        else if (argomenti[i].startsWith(QLatin1String("-"))) {
            std::fprintf(stderr, "uso: orvanto_bench [--out DIR] [--breve] [PROGETTO.ORX]\n");
            return 2;
        } else
            progetto = argomenti[i];
    }

    ModOrvantoSL p;
    QFile file(progetto);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(progetto), qPrintable(file.errorString()));
        return 1;
    }
    const LetturaProgetto letto = LeggiDatiProgetto(file, p, VersioneFileProgetto());
    if (letto.esito != LetturaProgetto::Esito::Letto) {
        std::fprintf(stderr, "%s: progetto non letto (%s)\n", qPrintable(progetto),
                     qPrintable(letto.errore.isEmpty() ? letto.versione : letto.errore));
        return 1;
    }

    stampa("verifica", mediana(breve ? 3 : 500, [&] {
               // Each round works on a copy of `p`, so results the engine writes into the model do
               // not carry over into the next round. `p` stays as it was read for the report
               // below.
               ModOrvantoSL lavoro = p;
               RichTextBox box;
               MotoreVerifica::CarichiPermanenti(lavoro);
               MotoreVerifica::AzioniVariabili(lavoro);
               MotoreVerifica::VerificheSLU(lavoro);
               MotoreVerifica::ScriviVerificheSLU(lavoro, box);
               // Deflections are computed and written only when the project sets a positive
               // RapportoFrecciaMax, so projects without it time one step less.
               if (lavoro.RapportoFrecciaMax > 0) {
                   MotoreVerifica::Frecce(lavoro);
                   MotoreVerifica::ScriviFrecce(lavoro, box);
               }
           }));

    // `temporanea` is declared outside the if, so its folder lasts until the function returns.
    QTemporaryDir temporanea;
    if (cartella.isEmpty())
        cartella = temporanea.path();
    else
        QDir().mkpath(cartella);
    const QString rtf = QDir(cartella).filePath(QStringLiteral("relazione.rtf"));
    bool salvato = true;
    stampa("relazione", mediana(breve ? 2 : 100, [&] {
               RichTextBox box;
               ComponiRelazione(p, p.TestataRelazione, CapitoliRelazione::tutti(), box);
               // Every round overwrites the same relazione.rtf. The && keeps `salvato` false once
               // any single save has failed.
               salvato = RtfWriter::save(box, rtf) && salvato;
           }));
    if (!salvato) {
        std::fprintf(stderr, "%s: relazione non salvata\n", qPrintable(rtf));
        return 1;
    }
    return 0;
}
