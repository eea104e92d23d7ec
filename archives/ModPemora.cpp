#include "ModPemora.h"

#include <QDir>

#include "core/ModOrvantoSL.h"

QString PercorsoDBSezioni;
QString PercorsoDefSezioni;

void ImpostaPercorsoDef_Sezioni()
{
    PercorsoDefSezioni = QDir(Prog.DirLavoro).filePath(QStringLiteral("ArchSezVelk.DEF"));
}

void ApriDatabase_Sezioni()
{
    // The connection comes with the database layer.
}

void ChiudiDatabase_Sezioni()
{
}
