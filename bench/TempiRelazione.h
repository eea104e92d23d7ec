#pragma once
// Timings of the verification and of the calculation report.

#include <QStringList>

// `argomenti`: [--out DIR] [PROJECT.ORX] (the example project when none). Prints one line
// per figure, "name<TAB>median in milliseconds": one verification with its write-up, and
// composing all six report chapters and saving the RTF. With --out the saved report is
// left in DIR as relazione.rtf. `breve`: a few rounds only. Gives the process exit code.
int TempiRelazione(const QStringList &argomenti, bool breve = false);
