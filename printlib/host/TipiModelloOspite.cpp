// The data-object types the host registers, as a program using the library does, so that
// the designer offers its model objects.
#include "TipiModelloOspite.h"

#include "clsModStampa.h"

#include <QStringList>

void RegistraTipiModelloOspite(clsModStampa &cls)
{
    // Entry 0 of a field list is not used by the library.
    cls.CaricaObjModel(QStringLiteral("Codice a Barre"),
                       {QString(), QStringLiteral("CodiceArticolo"), QStringLiteral("NumeroDocumento")});
    cls.CaricaObjModel(QStringLiteral("Data Stampa"),
                       {QString(), QStringLiteral("dd/mm/yyyy"), QStringLiteral("d mmmm yyyy")});
}
