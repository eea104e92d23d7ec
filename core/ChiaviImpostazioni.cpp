// Section and key texts of the settings table's entries.
// The table itself is in the header.
#include "ChiaviImpostazioni.h"

QString SezioneDi(const ChiaveImpostazione &c)
{
    return QString::fromUtf8(c.sezione);
}

QString ChiaveDi(const ChiaveImpostazione &c)
{
    return QString::fromUtf8(c.chiave);
}

QString ChiaveDi(const ChiaveImpostazione &c, int indice)
{
    return ChiaveDi(c) + QString::number(indice);
}
