#pragma once
// The snow load and its parameters as the load window's boxes hold them, written into the
// fields that the project record and the load-analysis file name alike: "Registra" and a
// save read the boxes the same way.

#include <QLatin1String>

#include "AnalisiCarichi.h"
#include "core/NumeroTesto.h"

template <class Dati> void ScriviNeveDaBox(const BoxCarichi &b, Dati &d)
{
    d.DescrCaricoNeve = b.descrizioneNeve;
    d.CaricoNeve = NumeroOZero(b.caricoNeve);
    d.Hsl = NumeroOZero(b.altitudine);
    d.ZonaNeve = b.zonaNeve;
    d.CoefFormaNeve = NumeroOZero(b.coefficienteForma);
    d.CoefEsposizione = NumeroOZero(b.esposizioneNeve);
    d.CoefTermico = NumeroOZero(b.coefficienteTermico);
    d.NumFalde = InteroTesto(b.falde).value_or(0);
    d.Parapetto = b.parapettoSiNo == QLatin1String("SI") ? qint16(1) : InteroTesto(b.parapettoSiNo).value_or(0);
}
