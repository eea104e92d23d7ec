#include "VersioneProgramma.h"

#include "Programma.h"

QString VersioneProgramma::testo() const
{
    return QStringLiteral("%1.%2.%3").arg(Major).arg(Minor).arg(Revision);
}

VersioneProgramma VersioneCorrente()
{
    return {VersioneMaggiore, VersioneMinore, VersioneRevisione};
}
