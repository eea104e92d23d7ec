// orvanto_bench [--out DIR] [PROJECT.ORX]: median timings of the program's heavy steps,
// one line per figure: name, a TAB, the median time in milliseconds.
#include <QCoreApplication>

#include "TempiImpostazioni.h"
#include "TempiParticolare.h"
#include "TempiRelazione.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argomenti = app.arguments().mid(1);
    const int relazione = TempiRelazione(argomenti);
    const int particolare = TempiParticolare(argomenti);
    const int impostazioni = TempiImpostazioni();
    return relazione != 0 ? relazione : particolare != 0 ? particolare : impostazioni;
}
