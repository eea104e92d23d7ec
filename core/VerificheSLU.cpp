// Ultimate-limit-state actions and resistances of one main beam, computed from the project
// data and the combinations of PreparaAzioniVariabili.
#include "VerificheSLU.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "ModOrvantoSL.h"

namespace {

// A PiGreco of 0 or below falls back to std::numbers::pi.
double piGreco(const ModOrvantoSL &p)
{
    // The record's own value, set with every new project; a record never reset has 0.
    return p.PiGreco > 0 ? double(p.PiGreco) : std::numbers::pi;
}

struct AreeTaglio
{
    double y, z;
};

// Shear areas in m² by family; A in m², lengths in mm.
AreeTaglio areeTaglio(const QString &famiglia, double A, double h, double b, double tw, double tf, double pi)
{
    // The mm·mm products are divided by 10⁶ to get m². For example, b=100 and tf=8.5 give 850 mm²,
    // which is 0.00085 m².
    const double btf = b * tf / 1000.0 / 1000.0;
    const double htw = h * tw / 1000.0 / 1000.0;
    switch (AreaTaglioFamiglia(famiglia)) {
    case RegolaAreaTaglio::DueAli: return {A - 2 * btf, A - htw};
    case RegolaAreaTaglio::UnaAla: return {A - btf, A - htw};
    case RegolaAreaTaglio::NoveDecimi: return {0.9 * (A - btf), 0.9 * (A - htw)};
    case RegolaAreaTaglio::Circolare: {
        // The circular rule uses 2A/π for both axes.
        const double av = 2 * A / pi;
        return {av, av};
    }
    case RegolaAreaTaglio::Rettangolare:
        // For A=0.01 m², h=200 and b=100, y=0.00667 m² and z=0.00333 m². When b+h is 0, the code
        // falls through to the whole area.
        if (b + h != 0)
            return {A * h / (b + h), A * b / (b + h)};
        break;
    case RegolaAreaTaglio::Intera: break;
    }
    // This is reached by the Intera rule and by a rectangle whose b+h is 0.
    return {A, A};
}

} // namespace

// The field list here must match DelProgetto. Anomalie is not stored in the record.
void RisultatiSLU::ApplicaA(ModOrvantoSL &p) const
{
    p.MyEd_Estremi = MyEd_Estremi;
    p.MzEd_Estremi = MzEd_Estremi;
    p.MyEd_Mezzeria = MyEd_Mezzeria;
    p.MzEd_Mezzeria = MzEd_Mezzeria;
    p.VyEd = VyEd;
    p.VzEd = VzEd;
    p.MyRd = MyRd;
    p.MzRd = MzRd;
    p.AvY = AvY;
    p.AvZ = AvZ;
    p.VyRd = VyRd;
    p.VzRd = VzRd;
}

RisultatiSLU RisultatiSLU::DelProgetto(const ModOrvantoSL &p)
{
    // Anomalie stays empty, so completo() is true for results read back from the record.
    RisultatiSLU r;
    r.MyEd_Estremi = p.MyEd_Estremi;
    r.MzEd_Estremi = p.MzEd_Estremi;
    r.MyEd_Mezzeria = p.MyEd_Mezzeria;
    r.MzEd_Mezzeria = p.MzEd_Mezzeria;
    r.VyEd = p.VyEd;
    r.VzEd = p.VzEd;
    r.MyRd = p.MyRd;
    r.MzRd = p.MzRd;
    r.AvY = p.AvY;
    r.AvZ = p.AvZ;
    r.VyRd = p.VyRd;
    r.VzRd = p.VzRd;
    return r;
}

double ResistenzaFlessione(double W, double fyk, double gammaM, double Ved, double Vrd, double Av, double spessoreMm,
                           bool *completo)
{
    // The flag is only ever cleared, never set true. The caller must start it at true, and several
    // calls can then share it.
    auto manca = [&] {
        if (completo)
            *completo = false;
    };
    // Returns before any division by γM.
    if (gammaM <= 0) {
        manca();
        return 0;
    }
    const double pieno = W * fyk / gammaM;
    // At |Ved| equal to exactly 0.5·Vrd no reduction is applied. A Vrd not above 0 only takes this
    // branch when both Ved and Vrd are 0.
    if (std::fabs(Ved) <= 0.5 * Vrd)
        return pieno;
    if (Vrd <= 0 || spessoreMm <= 0) {
        manca();
        return pieno;
    }
    // For example, Ved=75 and Vrd=100 give 2·0.75−1=0.5, so ρ=0.25.
    const float rho = float(std::pow(2.0 * std::fabs(Ved) / Vrd - 1.0, 2));
    // The thickness is converted from mm to m before it divides Av².
    const double ridotto = (W - rho * Av * Av / (4.0 * spessoreMm / 1000.0)) * fyk / gammaM;
    // The reduced value is used only when it is smaller than the full one.
    return ridotto > pieno ? pieno : ridotto;
}

RisultatiSLU CalcolaVerificheSLU(const ModOrvantoSL &p)
{
    RisultatiSLU r;
    auto anomalia = [&](const char *testo) {
        const QString t = QString::fromUtf8(testo);
        if (!r.Anomalie.contains(t))
            r.Anomalie.append(t);
    };

    const double pi = piGreco(p);
    const float alfa = float(pi * p.InclinazioneSolaio / 180.0);
    // The spacing is converted cm to m, the area cm² to m², the moduli cm³ to m³, and Fyk is
    // multiplied by 1000 to give kN/m².
    const float interasse = float(p.InterasseProfili / 100.0);         // m
    const float A = float(double(p.AreaSezione) / 100.0 / 100.0);      // m²
    const float Wy = float(double(p.ModResY) / 100.0 / 100.0 / 100.0); // m³
    const float Wz = float(double(p.ModResZ) / 100.0 / 100.0 / 100.0); // m³
    const float fyk = float(double(p.Fyk) * 1000.0);                   // kN/m²

    // Because qmax starts at 0, the governing load is never negative. A missing row 1 gives an
    // empty vector, and qmax then stays 0.
    float qmax = 0;
    const QVector<float> &qd = p.QdCombinazioni.value(1);
    for (int c = 1; c <= p.NumAzioniVar && c < qd.size(); ++c) {
        if (!std::isfinite(qd[c])) {
            // An overflowed combination is no load: everything derived from it is
            // left not computable rather than taken as 0.
            qmax = std::numeric_limits<float>::quiet_NaN();
            break;
        }
        if (qd[c] > qmax)
            qmax = qd[c];
    }

    // Load per metre of beam: the spacing in m times the largest combination.
    const float q = float(double(interasse) * qmax);
    // The load is split into its two components. For example, at α=30°, qo=0.5·q and qv≈0.866·q.
    const float qo = float(q * std::sin(double(alfa)));
    const float qv = float(q * std::cos(double(alfa)));
    const double L2 = double(p.LuceSolaio) * p.LuceSolaio;

    // The moment is L²·q/divisor. For example, L=5, qv=4 and a divisor of 8 give 12.5 kNm.
    auto momento = [&](double carico, double divisore) {
        if (divisore == 0) {
            anomalia("divisore del momento uguale a 0");
            return ValoreInt16(0);
        }
        return ValoreDouble(L2 * carico / divisore);
    };
    // For constraint type 1 the end moments are 0 and the ends' divisor is never read.
    if (Numero(p.TipoVincolo) == 1) {
        r.MyEd_Estremi = ValoreInt16(0);
        r.MzEd_Estremi = ValoreInt16(0);
    } else {
        const double x = Numero(p.DivMomentoEstremi);
        r.MyEd_Estremi = momento(qv, x);
        r.MzEd_Estremi = momento(qo, x);
    }
    const double y = Numero(p.DivMomentoMezzeria);
    r.MyEd_Mezzeria = momento(qv, y);
    r.MzEd_Mezzeria = momento(qo, y);

    // Each support shear is half the total load L·q.
    const double VyEd = double(p.LuceSolaio) * qv / 2.0;
    const double VzEd = double(p.LuceSolaio) * qo / 2.0;
    r.VyEd = ValoreDouble(VyEd);
    r.VzEd = ValoreDouble(VzEd);

    const AreeTaglio av = areeTaglio(FamigliaProfilo(p.CategoriaProfilo), A, p.AltezzaProfilo, p.BaseProfilo,
                                     p.SpessoreAnima, p.SpessoreAli, pi);
    r.AvY = ValoreDouble(av.y);
    r.AvZ = ValoreDouble(av.z);

    const double gammaM = p.GammaM;
    if (gammaM <= 0)
        anomalia("coefficiente parziale GammaM non positivo");
    // Vrd = Av·fyk/(√3·γM). It is 0 when γM is not above 0, and that case was already reported
    // just above.
    const double VyRd = gammaM > 0 ? av.y * fyk / (std::sqrt(3.0) * gammaM) : 0.0;
    const double VzRd = gammaM > 0 ? av.z * fyk / (std::sqrt(3.0) * gammaM) : 0.0;
    r.VyRd = ValoreDouble(VyRd);
    r.VzRd = ValoreDouble(VzRd);

    // One flag is shared by both axes, so a problem on either axis clears it.
    bool flessioneCompleta = true;
    const double MyRd = ResistenzaFlessione(Wy, fyk, gammaM, VyEd, VyRd, av.y, p.SpessoreAnima, &flessioneCompleta);
    const double MzRd = ResistenzaFlessione(Wz, fyk, gammaM, VzEd, VzRd, av.z, p.SpessoreAli, &flessioneCompleta);
    r.MyRd = ValoreDouble(MyRd);
    r.MzRd = ValoreDouble(MzRd);
    // When γM is not above 0 the flag was cleared for that reason, which is already reported, so
    // this message is added only when γM is positive.
    if (!flessioneCompleta && gammaM > 0)
        anomalia("resistenza a flessione non ridotta per il taglio elevato");

    // A result that overflowed (or came from an overflowed load) has no value to check.
    for (const Valore *v : {&r.MyEd_Estremi, &r.MzEd_Estremi, &r.MyEd_Mezzeria, &r.MzEd_Mezzeria, &r.VyEd, &r.VzEd,
                            &r.AvY, &r.AvZ, &r.VyRd, &r.VzRd, &r.MyRd, &r.MzRd})
        if (!std::isfinite(Numero(*v)))
            anomalia("valori non calcolabili (dati fuori scala), indicati n.s.");

    // The checks that need a resistance: one not above 0 is a failed check, never a
    // ratio. Only the axis the floor loads is needed along z.
    const bool inclinato = p.InclinazioneSolaio != 0;
    // A non-finite value is not counted here, because the loop above already reports it.
    auto nonPositiva = [](double v) { return std::isfinite(v) && !(v > 0); };
    if (nonPositiva(VyRd) || (inclinato && nonPositiva(VzRd)))
        anomalia("resistenza a taglio nulla o negativa (area di taglio Av non positiva)");
    if (nonPositiva(MyRd) || (inclinato && nonPositiva(MzRd)))
        anomalia("resistenza a flessione nulla o negativa");
    return r;
}
