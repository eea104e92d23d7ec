#pragma once
// Where the studio data come from: the settings, section "Studio".

#include <QString>

inline const QString SezioneStudio = QStringLiteral("Studio");

// Fills Prog.Studio from the settings; a missing entry gives an empty text.
void Leggi_DatiStudio();
