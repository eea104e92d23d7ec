#include "VersioneProgramma.h"

QString VersioneProgramma::testo() const
{
    return QStringLiteral("%1.%2.%3").arg(Major).arg(Minor).arg(Revision);
}

VersioneProgramma VersioneCorrente()
{
    return {ORVANTO_VERSIONE_MAJOR, ORVANTO_VERSIONE_MINOR, ORVANTO_VERSIONE_REVISION};
}
