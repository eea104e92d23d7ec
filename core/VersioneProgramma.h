#pragma once
// The version of the running program.

#include <QString>

struct VersioneProgramma
{
    qint16 Major = 0;
    qint16 Minor = 0;
    qint16 Revision = 0;

    // "major.minor.revision", plain decimal numbers without blanks.
    QString testo() const;
};

// The version the program was built with.
VersioneProgramma VersioneCorrente();
