#include "modLutria_Gen.h"

#include <QDir>

#include "core/ModOrvantoSL.h"

QString PercorsoDBMateriali;
QString PercorsoDefMateriali;

void ImpostaPercorsoDef_Materiali()
{
    PercorsoDefMateriali = QDir(Prog.DirLavoro).filePath(QStringLiteral("ArchMatVelk.DEF"));
}

void ApriDatabase_Materiali()
{
    // The connection comes with the database layer.
}

void ChiudiDatabase_Materiali()
{
}
