// Reading and writing the program-wide defaults of the settings table. Both walk one list
// of entries; a number is read under the rule of the project-file record it fills.
#include "ParametriRegistro.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

#include "FormatoProgetto.h"

#include "ModOrvantoSL.h"
#include "Programma.h"
#include "platform/InteroSicuro.h"
#include "platform/Regionale.h"
#include "platform/SettingsStore.h"

namespace {

namespace I = Impostazioni;
namespace F = FormatoProgetto;

QString testoLogo(const QString &t)
{
    return t.left(LunghezzaFileLogo).leftJustified(LunghezzaFileLogo, QLatin1Char(' '));
}

QVector<float> &listaCoef(ModOrvantoSL &p, int k)
{
    return k == 0 ? p.x0i : (k == 1 ? p.x1i : p.x2i);
}

const QVector<float> &listaCoef(const ModOrvantoSL &p, int k)
{
    return k == 0 ? p.x0i : (k == 1 ? p.x1i : p.x2i);
}

// A text entry of a field of the record, or of its report header.
template <auto Campo> VoceImpostazione voceTesto(const ChiaveImpostazione &c)
{
    return {&c,
            0,
            0,
            false,
            [](const ModOrvantoSL &p, int) { return p.*Campo; },
            [](ModOrvantoSL &p, const QString &t) { p.*Campo = t; },
            nullptr};
}

template <auto Campo> VoceImpostazione voceTestata(const ChiaveImpostazione &c)
{
    return {&c,
            0,
            0,
            false,
            [](const ModOrvantoSL &p, int) { return p.TestataRelazione.*Campo; },
            [](ModOrvantoSL &p, const QString &t) { p.TestataRelazione.*Campo = t; },
            nullptr};
}

// A number entry of one field, filling the value of record `rec`.
template <auto Campo> VoceImpostazione voceNumero(const ChiaveImpostazione &c, int rec)
{
    using Tipo = std::remove_cvref_t<decltype(std::declval<ModOrvantoSL &>().*Campo)>;
    constexpr bool intero = std::is_integral_v<Tipo>;
    return {&c,
            0,
            rec,
            intero,
            [](const ModOrvantoSL &p, int) {
                if constexpr (intero)
                    return QString::number(p.*Campo);
                else
                    return Regionale::TestoNumero(p.*Campo);
            },
            nullptr,
            [](ModOrvantoSL &p, int, double v) { p.*Campo = static_cast<Tipo>(v); }};
}

template <int K> VoceImpostazione vocePsi(int riga, int rec)
{
    return {&I::Psi[K], riga,
            rec,
            false,      [](const ModOrvantoSL &p, int i) { return Regionale::TestoNumero(listaCoef(p, K)[i]); },
            nullptr,    [](ModOrvantoSL &p, int i, double v) { listaCoef(p, K)[i] = static_cast<float>(v); }};
}

std::vector<VoceImpostazione> costruisciVoci()
{
    std::vector<VoceImpostazione> v = {
        voceTesto<&ModOrvantoSL::DestinazioneRelazione>(I::DestinazioneRelazione),
        voceTesto<&ModOrvantoSL::PercorsoCAD>(I::PercorsoCAD),
        voceTestata<&DatiTestata::Comune>(I::Comune),
        voceTestata<&DatiTestata::Committente>(I::Committente),
        voceTestata<&DatiTestata::Mater1>(I::Mater1),
        voceTestata<&DatiTestata::Mater2>(I::Mater2),
        voceTestata<&DatiTestata::Oggetto>(I::Oggetto),
        voceTestata<&DatiTestata::Progettista>(I::Progettista),
        voceTestata<&DatiTestata::Provincia>(I::Provincia),
        // The whole fixed text, trailing blanks included, both ways.
        VoceImpostazione{&I::FileLogo, 0, 0, false,
                         [](const ModOrvantoSL &p, int) { return testoLogo(p.TestataRelazione.FileLogo); },
                         [](ModOrvantoSL &p, const QString &t) { p.TestataRelazione.FileLogo = testoLogo(t); },
                         nullptr},
        voceTestata<&DatiTestata::Indirizzo>(I::Indirizzo),
        // The default steel becomes the steel of a new project in the geometry window.
        voceNumero<&ModOrvantoSL::NumMaterialeDefault>(I::NumMaterialeDefault, F::RecNumMateriale),
        voceTesto<&ModOrvantoSL::ZonaNeve>(I::ZonaNeve),
        voceNumero<&ModOrvantoSL::Hsl>(I::Hsl, F::RecHsl),
        voceNumero<&ModOrvantoSL::GammaG1>(I::GammaG1, F::RecGammaG1),
        voceNumero<&ModOrvantoSL::GammaG2>(I::GammaG2, F::RecGammaG2),
        voceNumero<&ModOrvantoSL::GammaGQ>(I::GammaGQ, F::RecGammaGQ),
        voceNumero<&ModOrvantoSL::GammaM>(I::GammaM, F::RecGammaM),
    };
    for (int i = 1; i <= NumCoefCombinazione; ++i) {
        v.push_back(vocePsi<0>(i, F::RecX0i(i)));
        v.push_back(vocePsi<1>(i, F::RecX1i(i)));
        v.push_back(vocePsi<2>(i, F::RecX2i(i)));
    }
    const VoceImpostazione coda[] = {
        voceNumero<&ModOrvantoSL::CatEdif>(I::CatEdif, F::RecCatEdif),
        voceNumero<&ModOrvantoSL::ZonaVento>(I::ZonaVento, F::RecZonaVento),
        // One letter.
        VoceImpostazione{&I::ClasseRugosita, 0, 0, false,
                         [](const ModOrvantoSL &p, int) { return p.ClasseRugosita; },
                         [](ModOrvantoSL &p, const QString &t) { p.ClasseRugosita = t.left(1); }, nullptr},
        // The wind's site data and coefficients: a 0 the wind window took (the sea, a
        // coefficient of 0) is read back as the 0 recorded, never as a missing value.
        voceNumero<&ModOrvantoSL::DistanzaMare>(I::DistanzaMare, F::RecDistanzaMare),
        voceNumero<&ModOrvantoSL::Hedificio>(I::Hedificio, F::RecHedificio),
        voceNumero<&ModOrvantoSL::Ctop>(I::Ctop, F::RecCtop),
        voceNumero<&ModOrvantoSL::Cdin>(I::Cdin, F::RecCdin),
        voceNumero<&ModOrvantoSL::Cpres>(I::Cpres, F::RecCpres),
        voceTesto<&ModOrvantoSL::EstensioneRelazione>(I::EstensioneRelazione),
    };
    v.insert(v.end(), std::begin(coda), std::end(coda));
    return v;
}

QString chiaveDi(const VoceImpostazione &v)
{
    return v.riga > 0 ? ChiaveDi(*v.chiave, v.riga) : ChiaveDi(*v.chiave);
}

// Reads one entry into `p`. A missing key reads as its default text; an entry without
// one, a text that does not convert or a number outside its rule leave the field as it was.
void leggiVoce(const VoceImpostazione &v, ModOrvantoSL &p)
{
    const ChiaveImpostazione &c = *v.chiave;
    const QString testo = GetSetting(TitoloProgramma, SezioneDi(c), chiaveDi(v),
                                     c.predefinito ? QString::fromUtf8(c.predefinito) : QString());
    if (v.record == 0) {
        v.prendiTesto(p, testo);
        return;
    }
    const auto numero = Regionale::ToNumber(testo);
    if (!numero)
        return;
    double valore = *numero;
    if (v.intero) {
        const auto n = InteroSicuro<qint32>(valore);
        if (!n)
            return;
        valore = *n;
    }
    if (AmmessoDallaRegola(valore, RegolaVoce(v)))
        v.prendiNumero(p, v.riga, valore);
}

const VoceImpostazione &voceCpres()
{
    for (const VoceImpostazione &v : VociImpostazioni())
        if (v.chiave == &I::Cpres)
            return v;
    Q_UNREACHABLE();
}

} // namespace

std::span<const VoceImpostazione> VociImpostazioni()
{
    static const std::vector<VoceImpostazione> voci = costruisciVoci();
    return voci;
}

RegolaRecord RegolaVoce(const VoceImpostazione &v)
{
    if (v.record == 0)
        return {};
    return RegolaRecordProgetto(v.record);
}

bool AmmessoDallaRegola(double valore, const RegolaRecord &regola)
{
    if (regola.interi)
        return valore >= regola.interi->minimo && valore <= regola.interi->massimo && valore == std::nearbyint(valore);
    return regola.dominio && NelDominio(valore, *regola.dominio);
}

void Leggi_Parametri_Registro_Generali()
{
    ModOrvantoSL &p = Prog;
    for (const VoceImpostazione &v : VociImpostazioni())
        leggiVoce(v, p);

    // Range checks of the codes: they correct the record, never the stored entries. The
    // numbers were read under their records' rules above.
    if (std::none_of(std::begin(FormatoProgetto::ZoneNeve), std::end(FormatoProgetto::ZoneNeve),
                     [&](const char *z) { return p.ZonaNeve == QLatin1String(z); }))
        p.ZonaNeve = QStringLiteral("III");
    if (std::none_of(std::begin(FormatoProgetto::ClassiRugosita), std::end(FormatoProgetto::ClassiRugosita),
                     [&](const char *c) { return p.ClasseRugosita == QLatin1String(c); })) // "a" is not a class
        p.ClasseRugosita = QStringLiteral("D");
}

float CpresImpostazioni()
{
    ModOrvantoSL p;
    p.Cpres = 0.4f;
    leggiVoce(voceCpres(), p);
    return p.Cpres;
}

bool Salva_Parametri_Registro_Generali()
{
    ModOrvantoSL &p = Prog;
    QVector<SettingsStore::Voce> voci;
    for (const VoceImpostazione &v : VociImpostazioni()) {
        voci.append({SezioneDi(*v.chiave), chiaveDi(v), v.testo(p, v.riga)});
        if (v.chiave != &I::Hsl)
            continue;
        // The snow values are corrected in the record only, after they were taken for
        // the store.
        static const QStringList zone = {QStringLiteral("I"), QStringLiteral("Ia"), QStringLiteral("Im"),
                                         QStringLiteral("II"), QStringLiteral("III")};
        if (!zone.contains(p.ZonaNeve))
            p.ZonaNeve = QStringLiteral("III");
        if (p.Hsl < 0)
            p.Hsl = 0;
    }
    // One write for all: a failure is reported once and leaves the store as it was.
    return SaveSettings(TitoloProgramma, voci);
}
