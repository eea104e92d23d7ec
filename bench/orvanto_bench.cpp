// orvanto_bench [--out DIR] [--breve] [PROJECT.ORX]: median timings of the program's heavy steps,
// one line per figure: name, a TAB, the median time in milliseconds. With --breve each step runs
// a few rounds only (smaller settings files): a run that shows the bench ends and writes its files.
#include <QCoreApplication>

#include "TempiImpostazioni.h"
#include "TempiParticolare.h"
#include "TempiRelazione.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList argomenti = app.arguments().mid(1);
    const bool breve = argomenti.removeAll(QStringLiteral("--breve")) > 0;
    const int relazione = TempiRelazione(argomenti, breve);
    const int particolare = TempiParticolare(argomenti, breve);
    const int impostazioni = TempiImpostazioni(breve);
    return relazione != 0 ? relazione : particolare != 0 ? particolare : impostazioni;
}
