// Timing of the edge detail's export to a CAD drawing file.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "TempiParticolare.h"

#include "core/FileProgetto.h"
#include "detail/AiutiDisegno.h"
#include "detail/DisegnoParticolare.h"
#include "detail/EsportaParticolare.h"
#include "detail/OpzioniPartBord.h"

namespace {

// Runs `lavoro` the given number of times and gives the median time in milliseconds. nth_element
// puts the middle value at size / 2, so with 51 rounds it is the 26th smallest time.
double mediana(const std::function<void()> &lavoro, int ripetizioni = 51)
{
    std::vector<double> tempi;
    for (int k = 0; k < ripetizioni; ++k) {
        QElapsedTimer t;
        t.start();
        lavoro();
        tempi.push_back(t.nsecsElapsed() / 1e6);
    }
    std::nth_element(tempi.begin(), tempi.begin() + tempi.size() / 2, tempi.end());
    return tempi[tempi.size() / 2];
}

void stampa(const char *nome, double ms)
{
    std::printf("%s\t%.3f\n", nome, ms);
    std::fflush(stdout);
}

} // namespace

int TempiParticolare(const QStringList &argomenti, bool breve)
{
    QString uscita;
    QString progetto = QStringLiteral(ORVANTO_ESEMPIO);
    // `--out` takes the next argument as the output folder. Any other argument starting with "--"
    // prints the usage and gives exit code 2. A plain argument replaces the example project, and
    // when there are several the last one wins.
    for (int k = 0; k < argomenti.size(); ++k) {
        if (argomenti[k] == QLatin1String("--out") && k + 1 < argomenti.size())
            uscita = argomenti[++k];
        else if (argomenti[k].startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "uso: orvanto_bench [--out CARTELLA] [--breve] [PROGETTO.ORX]\n");
            return 2;
        } else
            progetto = argomenti[k];
    }

    QFile file(progetto);
    ModOrvantoSL p;
    // The short-circuit skips the read when the file does not open. Either failure ends the run
    // with code 1.
    if (!file.open(QIODevice::ReadOnly)
        || LeggiDatiProgetto(file, p, VersioneFileProgetto()).esito != LetturaProgetto::Esito::Letto) {
        std::fprintf(stderr, "progetto non leggibile: %s\n", qPrintable(progetto));
        return 1;
    }

    QTemporaryDir temporanea;
    // Without --out the drawing goes to `temporanea`, which is removed when this function returns.
    if (!uscita.isEmpty() && !QDir().mkpath(uscita)) {
        std::fprintf(stderr, "cartella non creabile: %s\n", qPrintable(uscita));
        return 1;
    }
    const QString cartella = uscita.isEmpty() ? temporanea.path() : uscita;

    // The edge detail as the main window fills it, exported to a drawing file.
    const IngressoParticolare dettaglio = LeggiIngresso(OpzioniDaProgetto(p));
    const QString particolare = QDir(cartella).filePath(QStringLiteral("particolare.txt"));
    bool riuscito = true;
    stampa("particolare_cad",
           mediana(
               [&] {
                   // A new generator seeded with 1 in each round gives every export the same
                   // sequence, so each round does the same work.
                   GeneratoreCasuale caso(1);
                   // The save sits on the left of &&, so it runs in every round. A single failed
                   // round leaves `riuscito` false for good.
                   riuscito = SalvaParticolareCad(particolare, dettaglio, caso) && riuscito;
               },
               breve ? 2 : 51));
    // The check comes after the timing, so a failed export still prints its figure before the run
    // gives exit code 1.
    if (!riuscito) {
        std::fprintf(stderr, "esportazione del particolare non riuscita\n");
        return 1;
    }
    return 0;
}
