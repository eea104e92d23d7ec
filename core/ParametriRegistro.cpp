#include "ParametriRegistro.h"

#include <limits>

#include "ModOrvantoSL.h"
#include "Programma.h"
#include "platform/Regionale.h"
#include "platform/SettingsStore.h"

namespace {

QString leggi(const QString &sezione, const QString &chiave, const QString &predefinito)
{
    return GetSetting(TitoloProgramma, sezione, chiave, predefinito);
}

// Number entries: a text that does not convert leaves the field unchanged.
void leggiNumero(const QString &sezione, const QString &chiave, const QString &predefinito, float &campo)
{
    if (const auto v = Regionale::ToNumber(leggi(sezione, chiave, predefinito)))
        if (std::abs(*v) <= std::numeric_limits<float>::max())
            campo = static_cast<float>(*v);
}

template <class Int>
void leggiIntero(const QString &sezione, const QString &chiave, const QString &predefinito, Int &campo)
{
    if (const auto v = Regionale::ToNumber(leggi(sezione, chiave, predefinito))) {
        const qint64 n = Regionale::ArrotondaPari(*v);
        if (n >= std::numeric_limits<Int>::min() && n <= std::numeric_limits<Int>::max())
            campo = static_cast<Int>(n);
    }
}

QString testoLogo(const QString &t)
{
    return t.left(LunghezzaFileLogo).leftJustified(LunghezzaFileLogo, QLatin1Char(' '));
}

const QString kCoef[3] = {QStringLiteral("x0i"), QStringLiteral("x1i"), QStringLiteral("x2i")};

QVector<float> &listaCoef(ModOrvantoSL &p, int k)
{
    return k == 0 ? p.x0i : (k == 1 ? p.x1i : p.x2i);
}

} // namespace

void Leggi_Parametri_Registro_Generali()
{
    ModOrvantoSL &p = Prog;
    p.DestinazioneRelazione = leggi(QStringLiteral("wordpr"), QStringLiteral("0"), QStringLiteral("A VIDEO"));
    p.PercorsoCAD = leggi(QStringLiteral("Velk-CAD"), QStringLiteral("Percorso"), QString());
    DatiTestata &t = p.TestataRelazione;
    const QString testata = QStringLiteral("Testata");
    t.Comune = leggi(testata, QStringLiteral("Comune"), QString());
    t.Committente = leggi(testata, QStringLiteral("Committente"), QString());
    t.Mater1 = leggi(testata, QStringLiteral("Mater1"), QString());
    t.Mater2 = leggi(testata, QStringLiteral("Mater2"), QString());
    t.Oggetto = leggi(testata, QStringLiteral("Oggetto"), QString());
    t.Progettista = leggi(testata, QStringLiteral("Progettista"), QString());
    t.Provincia = leggi(testata, QStringLiteral("Provincia"), QString());
    t.FileLogo = testoLogo(leggi(testata, QStringLiteral("FileLogo"), QString()));
    t.Indirizzo = leggi(testata, QStringLiteral("Indirizzo"), QString());

    leggiIntero(QStringLiteral("Materiale Default"), QStringLiteral("Numero"), QStringLiteral("1"),
                p.NumMaterialeDefault);
    p.ZonaNeve = leggi(QStringLiteral("Carico Neve"), QStringLiteral("Zona"), QStringLiteral("III"));
    leggiNumero(QStringLiteral("Carico Neve"), QStringLiteral("Hsl"), QStringLiteral("0"), p.Hsl);

    const QString coef = QStringLiteral("CoefNorm");
    leggiNumero(coef, QStringLiteral("GammaG1"), Regionale::TestoNumero(p.GammaG1), p.GammaG1);
    leggiNumero(coef, QStringLiteral("GammaG2"), Regionale::TestoNumero(p.GammaG2), p.GammaG2);
    leggiNumero(coef, QStringLiteral("GammaGQ"), Regionale::TestoNumero(p.GammaGQ), p.GammaGQ);
    leggiNumero(coef, QStringLiteral("GammaM"), Regionale::TestoNumero(p.GammaM), p.GammaM);
    for (int i = 1; i <= NumCoefCombinazione; ++i)
        for (int k = 0; k < 3; ++k) {
            float &campo = listaCoef(p, k)[i];
            leggiNumero(coef, kCoef[k] + QString::number(i), Regionale::TestoNumero(campo), campo);
        }
    leggiIntero(QStringLiteral("CategoriaEdificio"), QStringLiteral("CatEdif"),
                QString::number(p.CatEdif), p.CatEdif);

    const QString vento = QStringLiteral("Carico Vento");
    leggiIntero(vento, QStringLiteral("Zona"), QStringLiteral("4"), p.ZonaVento);
    p.ClasseRugosita = leggi(vento, QStringLiteral("ClasseRugosità"), QStringLiteral("D")).left(1);
    leggiNumero(vento, QStringLiteral("DistanzaMare"), QStringLiteral("50"), p.DistanzaMare);
    leggiNumero(vento, QStringLiteral("Hedificio"), QStringLiteral("4"), p.Hedificio);
    leggiNumero(vento, QStringLiteral("Ctop"), QStringLiteral("1"), p.Ctop);
    leggiNumero(vento, QStringLiteral("Cdin"), QStringLiteral("1"), p.Cdin);
    leggiNumero(vento, QStringLiteral("Cpres"), Regionale::TestoNumero(0.4f), p.Cpres);

    // Range checks: they correct the record, never the stored entries.
    if (p.ZonaVento < 1 || p.ZonaVento > 9)
        p.ZonaVento = 4;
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
    if (p.Cpres <= 0)
        p.Cpres = 0.4f;

    p.EstensioneRelazione = leggi(QStringLiteral("Relazione"), QStringLiteral("Estensione"), QStringLiteral(".DOC"));
}

bool Salva_Parametri_Registro_Generali()
{
    ModOrvantoSL &p = Prog;
    bool ok = true;
    auto scrivi = [&](const QString &sezione, const QString &chiave, const QString &valore) {
        ok = SaveSetting(TitoloProgramma, sezione, chiave, valore) && ok;
    };
    using Regionale::TestoNumero;

    scrivi(QStringLiteral("wordpr"), QStringLiteral("0"), p.DestinazioneRelazione);
    scrivi(QStringLiteral("Velk-CAD"), QStringLiteral("Percorso"), p.PercorsoCAD);
    const DatiTestata &t = p.TestataRelazione;
    const QString testata = QStringLiteral("Testata");
    scrivi(testata, QStringLiteral("Comune"), t.Comune);
    scrivi(testata, QStringLiteral("Committente"), t.Committente);
    scrivi(testata, QStringLiteral("Mater1"), t.Mater1);
    scrivi(testata, QStringLiteral("Mater2"), t.Mater2);
    scrivi(testata, QStringLiteral("Oggetto"), t.Oggetto);
    scrivi(testata, QStringLiteral("Progettista"), t.Progettista);
    scrivi(testata, QStringLiteral("Provincia"), t.Provincia);
    scrivi(testata, QStringLiteral("FileLogo"), testoLogo(t.FileLogo));
    scrivi(testata, QStringLiteral("Indirizzo"), t.Indirizzo);
    scrivi(QStringLiteral("Materiale Default"), QStringLiteral("Numero"), QString::number(p.NumMaterialeDefault));
    scrivi(QStringLiteral("Carico Neve"), QStringLiteral("Zona"), p.ZonaNeve);
    scrivi(QStringLiteral("Carico Neve"), QStringLiteral("Hsl"), TestoNumero(p.Hsl));

    // The snow values are corrected in the record only, after they were stored.
    static const QStringList zone = {QStringLiteral("I"), QStringLiteral("Ia"), QStringLiteral("Im"),
                                     QStringLiteral("II"), QStringLiteral("III")};
    if (!zone.contains(p.ZonaNeve))
        p.ZonaNeve = QStringLiteral("III");
    if (p.Hsl < 0)
        p.Hsl = 0;

    const QString coef = QStringLiteral("CoefNorm");
    scrivi(coef, QStringLiteral("GammaG1"), TestoNumero(p.GammaG1));
    scrivi(coef, QStringLiteral("GammaG2"), TestoNumero(p.GammaG2));
    scrivi(coef, QStringLiteral("GammaGQ"), TestoNumero(p.GammaGQ));
    scrivi(coef, QStringLiteral("GammaM"), TestoNumero(p.GammaM));
    for (int i = 1; i <= NumCoefCombinazione; ++i)
        for (int k = 0; k < 3; ++k)
            scrivi(coef, kCoef[k] + QString::number(i), TestoNumero(listaCoef(p, k)[i]));
    scrivi(QStringLiteral("CategoriaEdificio"), QStringLiteral("CatEdif"), QString::number(p.CatEdif));

    const QString vento = QStringLiteral("Carico Vento");
    scrivi(vento, QStringLiteral("Zona"), QString::number(p.ZonaVento));
    scrivi(vento, QStringLiteral("ClasseRugosità"), p.ClasseRugosita);
    scrivi(vento, QStringLiteral("DistanzaMare"), TestoNumero(p.DistanzaMare));
    scrivi(vento, QStringLiteral("Hedificio"), TestoNumero(p.Hedificio));
    scrivi(vento, QStringLiteral("Ctop"), TestoNumero(p.Ctop));
    scrivi(vento, QStringLiteral("Cdin"), TestoNumero(p.Cdin));
    scrivi(vento, QStringLiteral("Cpres"), TestoNumero(p.Cpres));
    scrivi(QStringLiteral("Relazione"), QStringLiteral("Estensione"), p.EstensioneRelazione);
    return ok;
}
