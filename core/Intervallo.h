#pragma once
// A range of typed numbers, ends included, and the words a refusal gives it: what the
// input windows accept so that the calculations and the files' fields stay finite.

#include <QString>

struct Intervallo
{
    float minimo;
    float massimo;
};

// Whether `valore` lies within the range, ends included.
bool NellIntervallo(float valore, Intervallo intervallo);

// "compreso tra 0 e 1000": the words the refusals put after the name of the quantity
// (numbers in the regional form).
QString TestoIntervallo(Intervallo intervallo);
