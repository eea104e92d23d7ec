#include "EseguiVerifica.h"

void EseguiVerifica()
{
    // Built with the main window's verification command.
}
