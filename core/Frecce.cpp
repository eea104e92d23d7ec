// Serviceability deflections of one main beam, computed from the project data, with
// the flag that tells whether every axis and end could be computed.
#include "Frecce.h"

#include <cmath>
#include <numbers>

#include "CalcoloCarichi.h"
#include "ModOrvantoSL.h"

// Only the four deflections go into the record; completo and motivo are not stored.
void RisultatiFrecce::ApplicaA(ModOrvantoSL &p) const
{
    p.FrecciaPermanenti = FrecciaPermanenti;
    p.FrecciaVariabili = FrecciaVariabili;
    p.FrecciaTotale = FrecciaTotale;
    p.FrecciaMassima = FrecciaMassima;
}

RisultatiFrecce RisultatiFrecce::DelProgetto(const ModOrvantoSL &p)
{
    RisultatiFrecce r;
    r.FrecciaPermanenti = p.FrecciaPermanenti;
    r.FrecciaVariabili = p.FrecciaVariabili;
    r.FrecciaTotale = p.FrecciaTotale;
    r.FrecciaMassima = p.FrecciaMassima;
    // The reason comes from running the whole calculation again on the record's data; the
    // deflections are taken as stored.
    r.motivo = MotivoFrecceNonCalcolabili(p);
    r.completo = r.motivo.isEmpty();
    // A stored non-finite deflection clears completo even though motivo stays empty.
    for (float f : {r.FrecciaPermanenti, r.FrecciaVariabili, r.FrecciaTotale, r.FrecciaMassima})
        if (!std::isfinite(f))
            r.completo = false;
    return r;
}

RisultatiFrecce Calcola_Frecce(const ModOrvantoSL &p)
{
    RisultatiFrecce r;
    bool &completo = r.completo;
    // Every cause clears completo, but only the first one met becomes the message.
    auto manca = [&](const char *motivo) {
        completo = false;
        if (r.motivo.isEmpty())
            r.motivo = QString::fromUtf8(motivo);
    };

    // A non-positive PiGreco falls back to the library's π.
    const double pi = p.PiGreco > 0 ? double(p.PiGreco) : std::numbers::pi;
    const float alfa = float(pi * p.InclinazioneSolaio / 180.0);
    const float Lc = float(double(p.LuceSolaio) * 100.0);     // cm
    const float Ec = float(double(p.ModuloElastico) * 100.0); // N/cm²

    float k = 0;
    bool calcola = true;
    // For types 3 and 4, a divisor x = 12 gives 5/384 − 1/96 = 5/384 − 4/384 = 1/384, the same k
    // as type 2.
    const double tipo = Numero(p.TipoVincolo);
    if (tipo == 1) {
        k = float(5.0 / 384.0);
    } else if (tipo == 2) {
        k = float(1.0 / 384.0);
    } else if (tipo == 3 || tipo == 4) {
        const double x = Numero(p.DivMomentoEstremi);
        if (x != 0) {
            k = float(5.0 / 384.0 - 1.0 / (8.0 * x));
        } else {
            calcola = false;
            manca("divisore agli estremi pari a zero");
        }
    } else {
        // No deflection factor for the constraint: nothing is computed, and that is no
        // check passed.
        calcola = false;
        manca("tipo di vincolo non previsto");
    }

    // The fourth power of the span is computed once, in double, and shared by every component.
    const double L4 = std::pow(double(Lc), 4);
    // One component: k·p·Lc⁴/(Ec·I); no load, no deflection.
    auto componente = [&](float carico, float inerzia, const char *senzaRigidezza) -> float {
        // Zero load returns before the stiffness test, so Iz = 0 on a horizontal floor (no
        // in-plane load) is no fault.
        if (carico == 0)
            return 0;
        const double rigidezza = double(Ec) * inerzia;
        if (rigidezza == 0) {
            manca(senzaRigidezza);
            return 0;
        }
        return float(k * carico * L4 / rigidezza);
    };
    auto freccia = [&](float q) -> float {
        if (!calcola)
            return 0;
        // The load is split by the floor's slope: cos gives the part normal to the plane (against
        // Iy), sin the part in the plane (against Iz).
        const float pv = float(q * std::cos(double(alfa)) * 10.0); // N/cm
        const float po = float(q * std::sin(double(alfa)) * 10.0);
        const float dy = componente(pv, p.InerziaY, "rigidezza E·Iy pari a zero");
        const float dz = componente(po, p.InerziaZ, "rigidezza E·Iz pari a zero");
        return float(std::sqrt(double(dy) * dy + double(dz) * dz));
    };

    // The spacing over 100 turns an area load into a line load: G1 + G2 = 3 with InterasseProfili
    // = 100 gives q = 3.
    r.FrecciaPermanenti = freccia(float((double(p.G2) + p.G1) * p.InterasseProfili / 100.0));
    r.FrecciaVariabili = freccia(float(CaricoVariabileFrecce(p) * p.InterasseProfili / 100.0));
    r.FrecciaTotale = float(double(r.FrecciaVariabili) + r.FrecciaPermanenti);
    // The camber is subtracted as it stands, so a large camber gives a negative FrecciaMassima.
    r.FrecciaMassima = float(double(r.FrecciaTotale) - p.MontaIniziale);
    // A deflection that overflowed has no value to check.
    for (float f : {r.FrecciaPermanenti, r.FrecciaVariabili, r.FrecciaTotale, r.FrecciaMassima})
        if (!std::isfinite(f))
            completo = false;
    return r;
}

QString MotivoFrecceNonCalcolabili(const ModOrvantoSL &p)
{
    // Runs the full calculation and keeps only its reason.
    return Calcola_Frecce(p).motivo;
}
