// The version of the running program, as a record of three numbers and as the text
// "major.minor.revision".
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
