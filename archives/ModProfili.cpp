// Sections archive: the query on the sections into a record set sorted by number, with
// the user's values passed as bound parameters.
#include "ModProfili.h"

#include "ConnessioneArchivio.h"
#include "ModPemora.h"

void LeggiRecordset_Profili(RecordsetRef &rs, const QString &sql, QString &errore, const QVariantList &parametri)
{
    LeggiRecordsetArchivio(ConnSezioni, QStringLiteral("Numero"), rs, sql, errore, parametri);
}
