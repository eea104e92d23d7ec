#pragma once
// The placeholders that data fields draw in place of their values, which the selection also
// measures (TestoMostrato, SelezioneOggetti.h).

#include <QString>

// The placeholder a field draws: its name between "<" and ">", filled with "_" to nCar
// characters; a name longer than nCar - 2 is cut to it.
QString SegnapostoCampo(const QString &t, double nCar);
// A column's placeholder: its name in short form ("Sconto" "S.to"), filled as far as the
// whole name leaves room.
QString SegnapostoColonna(const QString &nome, double nCar);
// A delivery-note row's placeholder: its name in short form ("Peso_MSU" "P.MSU"), never cut.
QString SegnapostoRigo(const QString &rigo, double nCar);
