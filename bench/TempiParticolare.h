#pragma once
// Timing of the edge detail's export.

#include <QStringList>

// `argomenti`: [--out DIR] [PROJECT.ORX]. Prints "particolare_cad<TAB>median in ms"; with
// --out the drawing file is left in DIR as particolare.txt. `breve`: a few rounds only. Gives
// the process exit code.
int TempiParticolare(const QStringList &argomenti, bool breve = false);
