#include "VerificheSLU.h"

#include <cmath>
#include <numbers>

#include "ModOrvantoSL.h"

namespace {

double piGreco()
{
    // The record's own value, set with every new project; a record never reset has 0.
    return Prog.PiGreco > 0 ? double(Prog.PiGreco) : std::numbers::pi;
}

QString togliSpazi(const QString &s)
{
    int a = 0, b = int(s.size());
    while (a < b && s[a] == QLatin1Char(' '))
        ++a;
    while (b > a && s[b - 1] == QLatin1Char(' '))
        --b;
    return s.mid(a, b - a);
}

struct AreeTaglio
{
    double y, z;
};

// Shear areas in m² by family; A in m², lengths in mm.
AreeTaglio areeTaglio(const QString &famiglia, double A, double h, double b, double tw, double tf)
{
    auto in = [&](std::initializer_list<const char *> chiavi) {
        for (const char *k : chiavi)
            if (famiglia == QLatin1String(k))
                return true;
        return false;
    };
    const double btf = b * tf / 1000.0 / 1000.0;
    const double htw = h * tw / 1000.0 / 1000.0;
    if (in({"IPN", "IPE", "HE", "U", "2U"}))
        return {A - 2 * btf, A - htw};
    if (in({"LU", "LV"}))
        return {A - btf, A - htw};
    if (in({"T", "2LU", "2LV"}))
        return {0.9 * (A - btf), 0.9 * (A - htw)};
    if (in({"PCC"})) {
        const double av = 2 * A / piGreco();
        return {av, av};
    }
    if (in({"PCQ", "PCR"}) && b + h != 0)
        return {A * h / (b + h), A * b / (b + h)};
    return {A, A};
}

} // namespace

QString FamigliaProfilo(const QString &categoria)
{
    return togliSpazi(categoria.left(3));
}

double ResistenzaFlessione(double W, double fyk, double gammaM, double Ved, double Vrd, double Av,
                           double spessoreMm, bool *completo)
{
    auto manca = [&] {
        if (completo)
            *completo = false;
    };
    if (gammaM <= 0) {
        manca();
        return 0;
    }
    const double pieno = W * fyk / gammaM;
    if (std::fabs(Ved) <= 0.5 * Vrd)
        return pieno;
    if (Vrd <= 0 || spessoreMm <= 0) {
        manca();
        return pieno;
    }
    const float rho = float(std::pow(2.0 * std::fabs(Ved) / Vrd - 1.0, 2));
    const double ridotto = (W - rho * Av * Av / (4.0 * spessoreMm / 1000.0)) * fyk / gammaM;
    return ridotto > pieno ? pieno : ridotto;
}

bool CalcolaVerificheSLU()
{
    ModOrvantoSL &p = Prog;
    bool completo = true;

    const float alfa = float(piGreco() * p.InclinazioneSolaio / 180.0);
    const float interasse = float(p.InterasseProfili / 100.0);             // m
    const float A = float(double(p.AreaSezione) / 100.0 / 100.0);          // m²
    const float Wy = float(double(p.ModResY) / 100.0 / 100.0 / 100.0);     // m³
    const float Wz = float(double(p.ModResZ) / 100.0 / 100.0 / 100.0);     // m³
    const float fyk = float(double(p.Fyk) * 1000.0);                       // kN/m²

    float qmax = 0;
    const QVector<float> &qd = p.QdCombinazioni.value(1);
    for (int c = 1; c <= p.NumAzioniVar && c < qd.size(); ++c)
        if (qd[c] > qmax)
            qmax = qd[c];

    const float q = float(double(interasse) * qmax);
    const float qo = float(q * std::sin(double(alfa)));
    const float qv = float(q * std::cos(double(alfa)));
    const double L2 = double(p.LuceSolaio) * p.LuceSolaio;

    auto momento = [&](double carico, double divisore) {
        if (divisore == 0) {
            completo = false;
            return ValoreInt16(0);
        }
        return ValoreDouble(L2 * carico / divisore);
    };
    if (Numero(p.TipoVincolo) == 1) {
        p.MyEd_Estremi = ValoreInt16(0);
        p.MzEd_Estremi = ValoreInt16(0);
    } else {
        const double x = Numero(p.DivMomentoEstremi);
        p.MyEd_Estremi = momento(qv, x);
        p.MzEd_Estremi = momento(qo, x);
    }
    const double y = Numero(p.DivMomentoMezzeria);
    p.MyEd_Mezzeria = momento(qv, y);
    p.MzEd_Mezzeria = momento(qo, y);

    const double VyEd = double(p.LuceSolaio) * qv / 2.0;
    const double VzEd = double(p.LuceSolaio) * qo / 2.0;
    p.VyEd = ValoreDouble(VyEd);
    p.VzEd = ValoreDouble(VzEd);

    const AreeTaglio av = areeTaglio(FamigliaProfilo(p.CategoriaProfilo), A, p.AltezzaProfilo, p.BaseProfilo,
                                     p.SpessoreAnima, p.SpessoreAli);
    p.AvY = ValoreDouble(av.y);
    p.AvZ = ValoreDouble(av.z);

    const double gammaM = p.GammaM;
    if (gammaM <= 0)
        completo = false;
    const double VyRd = gammaM > 0 ? av.y * fyk / (std::sqrt(3.0) * gammaM) : 0.0;
    const double VzRd = gammaM > 0 ? av.z * fyk / (std::sqrt(3.0) * gammaM) : 0.0;
    p.VyRd = ValoreDouble(VyRd);
    p.VzRd = ValoreDouble(VzRd);

    p.MyRd = ValoreDouble(ResistenzaFlessione(Wy, fyk, gammaM, VyEd, VyRd, av.y, p.SpessoreAnima, &completo));
    p.MzRd = ValoreDouble(ResistenzaFlessione(Wz, fyk, gammaM, VzEd, VzRd, av.z, p.SpessoreAli, &completo));
    return completo;
}
