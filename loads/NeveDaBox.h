#pragma once
// The snow and wind loads and their parameters as the load window's boxes hold them,
// written into the fields that the project record and the load-analysis file name alike:
// "Registra" and a save read the boxes the same way, as every box is read (LeggiCasella).
// A blank box is 0, as the snow and wind windows hand a blank coefficient over; a text
// that is no number, or a value outside its quantity's range, is written nowhere: the
// field keeps what it holds.

#include <QLatin1String>
#include <cmath>

#include "AnalisiCarichi.h"
#include "core/DominiValori.h"
#include "core/FormatoProgetto.h"
#include "core/LetturaCasella.h"

namespace ParametriDaBox {

inline void Scrivi(const QString &testo, const char *nome, const Dominio &dominio, float &campo)
{
    const LetturaCasella l = LeggiCasella(testo, QString::fromUtf8(nome), dominio, SeVuota::Zero);
    if (l)
        campo = l->singolo();
}

// A whole-number choice: only one of the values the record admits.
inline void Scrivi(const QString &testo, const char *nome, const FormatoProgetto::ValoriInteri &ammessi, qint16 &campo)
{
    const LetturaCasella l =
        LeggiCasella(testo, QString::fromUtf8(nome), Dominio{double(ammessi.minimo), double(ammessi.massimo)});
    if (l && l->valore() == std::floor(l->valore()))
        campo = qint16(l->valore());
}

} // namespace ParametriDaBox

template <class Dati> void ScriviNeveDaBox(const BoxCarichi &b, Dati &d)
{
    using ParametriDaBox::Scrivi;
    d.DescrCaricoNeve = b.descrizioneNeve;
    Scrivi(b.caricoNeve, "Carico Neve", Domini::CaricoNeve, d.CaricoNeve);
    Scrivi(b.altitudine, "Altezza Livello Mare", Domini::Altitudine, d.Hsl);
    d.ZonaNeve = b.zonaNeve;
    Scrivi(b.coefficienteForma, "Coefficiente di Forma", Domini::Coefficiente, d.CoefFormaNeve);
    Scrivi(b.esposizioneNeve, "Coefficiente di Esposizione", Domini::Coefficiente, d.CoefEsposizione);
    Scrivi(b.coefficienteTermico, "Coefficiente Termico", Domini::Coefficiente, d.CoefTermico);
    Scrivi(b.falde, "Numero Falde", FormatoProgetto::AmmessiNumFalde, d.NumFalde);
    if (b.parapettoSiNo == QLatin1String("SI"))
        d.Parapetto = 1;
    else if (b.parapettoSiNo == QLatin1String("NO"))
        d.Parapetto = 0;
    else
        Scrivi(b.parapettoSiNo, "Parapetto", FormatoProgetto::AmmessiSiNo, d.Parapetto);
}
