// orvanto_bench [--out DIR] [PROJECT.ORX]: median timings of the program's heavy steps.
#include <QCoreApplication>

#include "TempiRelazione.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return TempiRelazione(app.arguments().mid(1));
}
