// Reading and writing the program-wide defaults of the settings table, with the range
// checks applied to what was read.
#include "ParametriRegistro.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "FormatoProgetto.h"

#include "ModOrvantoSL.h"
#include "Programma.h"
#include "platform/InteroSicuro.h"
#include "platform/Regionale.h"
#include "platform/SettingsStore.h"

namespace {

namespace I = Impostazioni;

// Rows of a list are numbered from 1: row 0 is an entry of its own.
QString chiave(const ChiaveImpostazione &c, int riga = 0)
{
    return riga > 0 ? ChiaveDi(c, riga) : ChiaveDi(c);
}

// `attuale` is the default of an entry with no default of its own.
QString leggi(const ChiaveImpostazione &c, const QString &attuale = QString(), int riga = 0)
{
    return GetSetting(TitoloProgramma, SezioneDi(c), chiave(c, riga),
                      c.predefinito ? QString::fromUtf8(c.predefinito) : attuale);
}

// Number entries: a text that does not convert leaves the field unchanged.
void leggiNumero(const ChiaveImpostazione &c, float &campo, int riga = 0)
{
    if (const auto v = Regionale::ToNumber(leggi(c, Regionale::TestoNumero(campo), riga)))
        if (std::abs(*v) <= std::numeric_limits<float>::max())
            campo = static_cast<float>(*v);
}

template <class Int> void leggiIntero(const ChiaveImpostazione &c, Int &campo)
{
    if (const auto v = Regionale::ToNumber(leggi(c, QString::number(campo))))
        if (const auto n = InteroSicuro<Int>(*v))
            campo = *n;
}

QString testoLogo(const QString &t)
{
    return t.left(LunghezzaFileLogo).leftJustified(LunghezzaFileLogo, QLatin1Char(' '));
}

QVector<float> &listaCoef(ModOrvantoSL &p, int k)
{
    return k == 0 ? p.x0i : (k == 1 ? p.x1i : p.x2i);
}

} // namespace

void Leggi_Parametri_Registro_Generali()
{
    ModOrvantoSL &p = Prog;
    p.DestinazioneRelazione = leggi(I::DestinazioneRelazione);
    p.PercorsoCAD = leggi(I::PercorsoCAD);
    DatiTestata &t = p.TestataRelazione;
    t.Comune = leggi(I::Comune);
    t.Committente = leggi(I::Committente);
    t.Mater1 = leggi(I::Mater1);
    t.Mater2 = leggi(I::Mater2);
    t.Oggetto = leggi(I::Oggetto);
    t.Progettista = leggi(I::Progettista);
    t.Provincia = leggi(I::Provincia);
    t.FileLogo = testoLogo(leggi(I::FileLogo));
    t.Indirizzo = leggi(I::Indirizzo);

    leggiIntero(I::NumMaterialeDefault, p.NumMaterialeDefault);
    p.ZonaNeve = leggi(I::ZonaNeve);
    leggiNumero(I::Hsl, p.Hsl);

    leggiNumero(I::GammaG1, p.GammaG1);
    leggiNumero(I::GammaG2, p.GammaG2);
    leggiNumero(I::GammaGQ, p.GammaGQ);
    leggiNumero(I::GammaM, p.GammaM);
    for (int i = 1; i <= NumCoefCombinazione; ++i)
        for (int k = 0; k < 3; ++k)
            leggiNumero(I::Psi[k], listaCoef(p, k)[i], i);
    leggiIntero(I::CatEdif, p.CatEdif);

    leggiIntero(I::ZonaVento, p.ZonaVento);
    p.ClasseRugosita = leggi(I::ClasseRugosita).left(1);
    leggiNumero(I::DistanzaMare, p.DistanzaMare);
    leggiNumero(I::Hedificio, p.Hedificio);
    leggiNumero(I::Ctop, p.Ctop);
    leggiNumero(I::Cdin, p.Cdin);
    p.Cpres = CpresImpostazioni();

    // Range checks: they correct the record, never the stored entries. The project file
    // holds only the values its reader accepts.
    if (p.ZonaVento < FormatoProgetto::AmmessiZonaVento.minimo || p.ZonaVento > FormatoProgetto::AmmessiZonaVento.massimo)
        p.ZonaVento = 4;
    if (p.CatEdif < FormatoProgetto::AmmessiCatEdif.minimo || p.CatEdif > FormatoProgetto::AmmessiCatEdif.massimo)
        p.CatEdif = 1;
    if (std::none_of(std::begin(FormatoProgetto::ZoneNeve), std::end(FormatoProgetto::ZoneNeve),
                     [&](const char *z) { return p.ZonaNeve == QLatin1String(z); }))
        p.ZonaNeve = QStringLiteral("III");
    static const QStringList classi = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                       QStringLiteral("D")};
    if (!classi.contains(p.ClasseRugosita)) // case counts: "a" is not a class
        p.ClasseRugosita = QStringLiteral("D");
    if (p.DistanzaMare <= 0)
        p.DistanzaMare = 50;
    if (p.Hedificio <= 0)
        p.Hedificio = 4;
    if (p.Ctop <= 0)
        p.Ctop = 1;
    if (p.Cdin <= 0)
        p.Cdin = 1;

    p.EstensioneRelazione = leggi(I::EstensioneRelazione);
}

float CpresImpostazioni()
{
    float cp = 0.4f;
    leggiNumero(I::Cpres, cp);
    return cp > 0 ? cp : 0.4f;
}

bool Salva_Parametri_Registro_Generali()
{
    ModOrvantoSL &p = Prog;
    QVector<SettingsStore::Voce> voci;
    auto scrivi = [&](const ChiaveImpostazione &c, const QString &valore, int riga = 0) {
        voci.append({SezioneDi(c), chiave(c, riga), valore});
    };
    using Regionale::TestoNumero;

    scrivi(I::DestinazioneRelazione, p.DestinazioneRelazione);
    scrivi(I::PercorsoCAD, p.PercorsoCAD);
    const DatiTestata &t = p.TestataRelazione;
    scrivi(I::Comune, t.Comune);
    scrivi(I::Committente, t.Committente);
    scrivi(I::Mater1, t.Mater1);
    scrivi(I::Mater2, t.Mater2);
    scrivi(I::Oggetto, t.Oggetto);
    scrivi(I::Progettista, t.Progettista);
    scrivi(I::Provincia, t.Provincia);
    scrivi(I::FileLogo, testoLogo(t.FileLogo));
    scrivi(I::Indirizzo, t.Indirizzo);
    scrivi(I::NumMaterialeDefault, QString::number(p.NumMaterialeDefault));
    scrivi(I::ZonaNeve, p.ZonaNeve);
    scrivi(I::Hsl, TestoNumero(p.Hsl));

    // The snow values are corrected in the record only, after they were taken for the store.
    static const QStringList zone = {QStringLiteral("I"), QStringLiteral("Ia"), QStringLiteral("Im"),
                                     QStringLiteral("II"), QStringLiteral("III")};
    if (!zone.contains(p.ZonaNeve))
        p.ZonaNeve = QStringLiteral("III");
    if (p.Hsl < 0)
        p.Hsl = 0;

    scrivi(I::GammaG1, TestoNumero(p.GammaG1));
    scrivi(I::GammaG2, TestoNumero(p.GammaG2));
    scrivi(I::GammaGQ, TestoNumero(p.GammaGQ));
    scrivi(I::GammaM, TestoNumero(p.GammaM));
    for (int i = 1; i <= NumCoefCombinazione; ++i)
        for (int k = 0; k < 3; ++k)
            scrivi(I::Psi[k], TestoNumero(listaCoef(p, k)[i]), i);
    scrivi(I::CatEdif, QString::number(p.CatEdif));

    scrivi(I::ZonaVento, QString::number(p.ZonaVento));
    scrivi(I::ClasseRugosita, p.ClasseRugosita);
    scrivi(I::DistanzaMare, TestoNumero(p.DistanzaMare));
    scrivi(I::Hedificio, TestoNumero(p.Hedificio));
    scrivi(I::Ctop, TestoNumero(p.Ctop));
    scrivi(I::Cdin, TestoNumero(p.Cdin));
    scrivi(I::Cpres, TestoNumero(p.Cpres));
    scrivi(I::EstensioneRelazione, p.EstensioneRelazione);
    // One write for all: a failure is reported once and leaves the store as it was.
    return SaveSettings(TitoloProgramma, voci);
}
