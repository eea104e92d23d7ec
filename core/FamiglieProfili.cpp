// The section families told apart by the first three characters of a section's category:
// the shear area the checks take and the profile type the edge detail draws.
#include "FamiglieProfili.h"

#include "ServiziComuni.h"

namespace {

struct Famiglia
{
    const char *sigla;
    RegolaAreaTaglio area;
    int tipoDettaglio; // 7: none of its own
};

const Famiglia famiglie[] = {
    {"IPN", RegolaAreaTaglio::DueAli, 0},       {"IPE", RegolaAreaTaglio::DueAli, 1},
    {"HE", RegolaAreaTaglio::DueAli, 2},        {"U", RegolaAreaTaglio::DueAli, 7},
    {"2U", RegolaAreaTaglio::DueAli, 3},        {"LU", RegolaAreaTaglio::UnaAla, 7},
    {"LV", RegolaAreaTaglio::UnaAla, 7},        {"T", RegolaAreaTaglio::NoveDecimi, 6},
    {"2LU", RegolaAreaTaglio::NoveDecimi, 4},   {"2LV", RegolaAreaTaglio::NoveDecimi, 5},
    {"PCC", RegolaAreaTaglio::Circolare, 7},    {"PCQ", RegolaAreaTaglio::Rettangolare, 7},
    {"PCR", RegolaAreaTaglio::Rettangolare, 7},
};

const Famiglia *cerca(const QString &famiglia)
{
    for (const Famiglia &f : famiglie)
        if (famiglia == QLatin1String(f.sigla))
            return &f;
    return nullptr;
}

} // namespace

QString FamigliaProfilo(const QString &categoria)
{
    return TogliSpazi(categoria.left(3));
}

bool FamigliaNota(const QString &famiglia)
{
    return cerca(famiglia) != nullptr;
}

QStringList FamiglieNote()
{
    QStringList sigle;
    for (const Famiglia &f : famiglie)
        sigle << QLatin1String(f.sigla);
    return sigle;
}

RegolaAreaTaglio AreaTaglioFamiglia(const QString &famiglia)
{
    const Famiglia *f = cerca(famiglia);
    return f ? f->area : RegolaAreaTaglio::Intera;
}

int TipoProfiloDettaglio(const QString &categoria)
{
    const Famiglia *f = cerca(FamigliaProfilo(categoria));
    return f ? f->tipoDettaglio : 7;
}
