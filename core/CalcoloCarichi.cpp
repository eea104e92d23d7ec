// Permanent loads and load combinations of the floor, computed from the project data
// given and returned as results that `ApplicaA` stores in a record.
#include "CalcoloCarichi.h"

#include <initializer_list>

#include "ModOrvantoSL.h"

namespace {

// ψ0 of a row of the combination-factor list; a row the list does not hold takes 1,
// the factor that reduces nothing.
float psi0Riga(const ModOrvantoSL &p, int riga)
{
    // Row 0 is never read, so index 0 of the list is a slot no category uses; a list of 14 entries
    // answers rows 1 to 13, and row 14 gives 1.
    const QVector<float> &x0i = p.x0i;
    return riga >= 1 && riga < x0i.size() ? x0i[riga] : 1.0f;
}

// Rows 1..10 are the building categories; past them lie other actions' rows.
float psiCategoria(const ModOrvantoSL &p)
{
    // A category outside 1 to 10 takes 1 without reading the list.
    return p.CatEdif >= 1 && p.CatEdif <= 10 ? psi0Riga(p, p.CatEdif) : 1.0f;
}

float psiNeve(const ModOrvantoSL &p)
{
    // Hsl up to 1000 reads row 12, above it row 13.
    return psi0Riga(p, p.Hsl <= 1000 ? 12 : 13);
}

float psiVento(const ModOrvantoSL &p)
{
    return psi0Riga(p, 11);
}

// The order of these entries is the order of the actions in QkAzioni; only Qk1 and Qk2 are flagged
// to enter the deflection load.
const VoceAzioneVariabile Voci[] = {
    {"Qk1", &ModOrvantoSL::Qk1, psiCategoria, true},
    {"Qk2", &ModOrvantoSL::Qk2, psiCategoria, true},
    {"CaricoNeve", &ModOrvantoSL::CaricoNeve, psiNeve, false},
    {"CaricoVento", &ModOrvantoSL::CaricoVento, psiVento, false},
};

} // namespace

std::span<const VoceAzioneVariabile> VociAzioniVariabili()
{
    // A view of the static table, valid for the whole run.
    return Voci;
}

double CaricoVariabileFrecce(const ModOrvantoSL &p)
{
    // Qk1 plus Qk2 with a negative value counted as 0: Qk1 = 2 and Qk2 = -1 give 2.
    double q = 0;
    for (const VoceAzioneVariabile &v : Voci)
        if (v.nelleFrecce)
            q += ValoreNelleCombinazioni(p.*v.valore);
    return q;
}

void CarichiPermanenti::ApplicaA(ModOrvantoSL &p) const
{
    // Only these four fields of the record change.
    p.PesoProprioTravi = PesoProprioTravi;
    p.PesoTavelloni = PesoTavelloni;
    p.PesoCls = PesoCls;
    p.G1 = G1;
}

void AzioniVariabili::ApplicaA(ModOrvantoSL &p) const
{
    p.NumAzioniVar = NumAzioniVar;
    p.QkAzioni = QkAzioni;
    p.Psi0Azioni = Psi0Azioni;
    p.QdCombinazioni = QdCombinazioni;
}

// A negative characteristic value marks a favourable action, which the combinations then count as
// 0.
bool AzioneFavorevole(float qk)
{
    return qk < 0;
}

float ValoreNelleCombinazioni(float qk)
{
    return AzioneFavorevole(qk) ? 0.0f : qk;
}

CarichiPermanenti CalcolaCarichiPermanenti(const ModOrvantoSL &p)
{
    CarichiPermanenti r;
    // A spacing of 0 leaves the beams' weight at 0 rather than dividing by zero; PesoProfilo 20
    // with InterasseProfili 50 gives 20 / 0,5 = 40.
    if (p.InterasseProfili != 0)
        r.PesoProprioTravi = float(double(p.PesoProfilo) / (double(p.InterasseProfili) / 100.0));

    if (p.ConTavelloni) {
        r.PesoTavelloni = float(double(p.SpessoreTavelloni) * p.PesoSpecTavelloni / 100.0);
        const double altezzaLibera = (double(p.AltezzaProfilo) - p.SpessoreAli) / 10.0; // cm
        // Concrete fills only the free height above the block thickness; when it is not greater,
        // or without blocks, PesoCls stays 0.
        if (altezzaLibera > p.SpessoreTavelloni)
            r.PesoCls = float((altezzaLibera - p.SpessoreTavelloni) * p.PesoSpecCls / 100.0);
    }

    // daN/m² to kN/m²
    r.PesoProprioTravi = float(double(r.PesoProprioTravi) * 10.0 / 1000.0);
    // Multiplying by 10 / 1000 turns 40 into 0,4.
    r.PesoCls = float(double(r.PesoCls) * 10.0 / 1000.0);
    r.PesoTavelloni = float(double(r.PesoTavelloni) * 10.0 / 1000.0);

    r.G1 = float(double(r.PesoCls) + r.PesoProprioTravi + r.PesoTavelloni);
    return r;
}

AzioniVariabili PreparaAzioniVariabili(const ModOrvantoSL &p)
{
    // A zero at index 0 makes the actions 1-based.
    QVector<float> qk(1, 0.0f);
    QVector<float> psi(1, 0.0f);
    for (const VoceAzioneVariabile &v : Voci) {
        const float valore = p.*v.valore;
        // Zero actions are left out; negative ones are kept with their ψ0 but add 0 to every
        // combination.
        if (valore != 0) {
            qk.append(valore);
            psi.append(v.psi0(p));
        }
    }
    // With no action at all one zero action is added, so n is at least 1.
    if (qk.size() == 1) {
        qk.append(0.0f);
        psi.append(0.0f);
    }
    const int n = int(qk.size()) - 1;

    AzioniVariabili r;
    r.NumAzioniVar = qint16(n);
    r.QkAzioni = qk;
    r.Psi0Azioni = psi;
    // Row 0 stays all zeros and row 1 holds the combinations, index c for action c leading.
    r.QdCombinazioni = QVector<QVector<float>>(2, QVector<float>(n + 1, 0.0f));
    QVector<float> &qd = r.QdCombinazioni[1];
    for (int c = 1; c <= n; ++c) {
        qd[c] = float(double(p.GammaG1) * p.G1 + double(p.GammaG2) * p.G2);
        for (int j = 1; j <= n; ++j) {
            const double valore = ValoreNelleCombinazioni(qk[j]);
            // Action c enters whole and the others scaled by ψ0, all under GammaGQ: with a
            // permanent part of 5, qk 2 and 1, ψ0 0,7 and GammaGQ 1,5, combination 1 is 5 + 3 +
            // 1,05 = 9,05 and combination 2 is 5 + 2,1 + 1,5 = 8,6.
            const double termine = j == c ? double(p.GammaGQ) * valore : double(p.GammaGQ) * psi[j] * valore;
            qd[c] = float(qd[c] + termine);
        }
    }
    return r;
}

void Descrivi_CategoriaEdificio(const ModOrvantoSL &p, bool &adatta, QString &descrizione)
{
    struct Categoria
    {
        const char *descrizione;
        std::initializer_list<int> righe;
    };
    static const Categoria tabella[10] = {
        {"A) Ambienti ad uso residenziale", {1, 4}},
        {"B) Uffici", {2, 3, 4}},
        {"C) Ambienti suscettibili di affollamento", {4, 5, 6, 7, 8, 9}},
        {"D) Ambienti ad uso commerciale", {4, 10, 11}},
        {"E) Biblioteche, archivi, magazzini ....", {4, 12, 13}},
        {"F) Rimesse e parcheggi (P <= 30 kN)", {4, 14}},
        {"G) Rimesse e parcheggi (P > 30 kN)", {4, 15}},
        {"H) Coperture accessibili x manutenzione", {16}},
        {"I) Coperture Praticabili", {17}},
        {"K) Coperture speciali (impianti, eliporti)", {18}},
    };
    adatta = true;
    // Out-of-range categories and TipoVarMedia 0 or 19 leave adatta true and the description
    // untouched.
    if (p.CatEdif < 1 || p.TipoVarMedia == 0 || p.TipoVarMedia == 19 || p.CatEdif > 10)
        return;
    const Categoria &cat = tabella[p.CatEdif - 1];
    descrizione = QString::fromUtf8(cat.descrizione);
    // Adatta ends true only when TipoVarMedia is among the category's rows: category 2 with
    // TipoVarMedia 5 gives false and "B) Uffici".
    adatta = false;
    for (int r : cat.righe)
        if (r == p.TipoVarMedia)
            adatta = true;
}
