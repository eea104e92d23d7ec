#include "FileRecenti.h"

void InizializzaFileRecenti()
{
    // Built with the project commands.
}

void AggiungiFileRecente(const QString &)
{
}
