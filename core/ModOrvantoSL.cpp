// The project record: the one value of the program, a new project's values, the code's
// default factors, the clearing of the results and the text of the project panel.
#include "ModOrvantoSL.h"

#include <QDir>
#include <cmath>

#include "CalcoloCarichi.h"
#include "Finestre.h"
#include "ParametriRegistro.h"

ModOrvantoSL Prog;

double Numero(const Valore &v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0.0;
}

Valore ValoreInt16(int v)
{
    return QVariant::fromValue<qint16>(static_cast<qint16>(v));
}

Valore ValoreDouble(double v)
{
    return QVariant::fromValue<double>(v);
}

QString TestoPannelloProgetto()
{
    return QStringLiteral("Nome Progetto : \"") + Prog.PercorsoProgetto + QLatin1Char('"');
}

void InizializzaProgetto()
{
    ModOrvantoSL &p = Prog;
    if (!p.DirLavoro.isEmpty())
        QDir::setCurrent(p.DirLavoro);

    p.PercorsoProgetto = SenzaNome;
    p.PiGreco = static_cast<float>(4.0 * std::atan(1.0));

    p.ConNeve = 0;
    p.CaricoNeve = 0;
    p.DescrCaricoNeve.clear();
    p.Hsl = 800;
    p.ZonaNeve = QStringLiteral("III");
    p.CoefFormaNeve = p.CoefEsposizione = p.CoefTermico = 1;
    p.NumFalde = 1;
    p.Parapetto = 0;

    p.CatEdif = 1;

    p.ConVento = 0;
    p.CaricoVento = 0;
    p.DescrCaricoVento.clear();
    p.ZonaVento = 4;
    p.ClasseRugosita = QStringLiteral("D");
    p.DistanzaMare = 50;
    p.Hedificio = 4;
    p.CatEsposizione = QStringLiteral("III");
    p.Ctop = p.Cesp = p.Cdin = 1;
    p.Cpres = 0.4f;
    p.VelRif = 1;
    p.CalcoloNeveVento = {};

    p.ProgettoModificato = 0;
    p.VerificaEseguita = 0;

    p.TipoVincolo = ValoreInt16(1);
    p.DivMomentoEstremi = ValoreInt16(0);
    p.DivMomentoMezzeria = ValoreInt16(8);

    p.Qk1 = p.Qk2 = p.Qk2Conc = p.G2 = 0;
    p.TipoVarMedia = 0;
    p.DescrVarMedia.clear();
    p.SelPermanenti = QVector<float>(NumPermanenti + 1, 0);
    p.ValPermanenti = QVector<float>(NumPermanenti + 1, 0);
    p.DescrPermanenti = QVector<QString>(NumPermanenti + 1);
    p.SelVarLunga = QVector<float>(NumVarLunga + 1, 0);
    p.ValVarLunga = QVector<float>(NumVarLunga + 1, 0);
    p.DescrVarLunga = QVector<QString>(NumVarLunga + 1);
    p.ValVarMedia = QVector<float>(3, 0);

    for (int i = 1; i <= 6; ++i)
        p.ParagrafiRelazione[i] = 1;

    p.NumProfilo = 0;
    p.NomeSezione.clear();
    p.CategoriaProfilo.clear();
    p.AltezzaProfilo = p.BaseProfilo = p.SpessoreAnima = p.SpessoreAli = 0;
    p.AreaSezione = p.PesoProfilo = p.InerziaY = p.ModResY = p.RaggioInerziaY = 0;
    p.InerziaZ = p.ModResZ = p.RaggioInerziaZ = p.InterasseProfili = p.MontaIniziale = 0;
    p.RapportoFrecciaMax = 250;
    p.RapportoFrecciaVar = 300;

    p.NumMateriale = 0;
    p.NomeAcciaio.clear();
    p.Fyk = p.Ftk = p.ModuloElastico = 0;

    p.LuceSolaio = 0;
    p.InclinazioneSolaio = 0;
    p.PesoSpecCls = 800;
    p.SpessoreTavelloni = 6;
    p.PesoSpecTavelloni = 800;
    // ConTavelloni keeps the choice of the previous project.

    Imposta_CoefNormativi_Default();
    Leggi_Parametri_Registro_Generali();
    // The structural permanent loads of the new project, not of the one before.
    CalcolaCarichiPermanenti(p).ApplicaA(p);
    Finestre().ImpostaPannelloProgetto(TestoPannelloProgetto());
}

void Imposta_CoefNormativi_Default()
{
    struct Riga
    {
        float psi0, psi1, psi2;
    };
    // National code's table of combination coefficients, by action type.
    static constexpr Riga tabella[NumCoefCombinazione + 1] = {
        {0, 0, 0},          // unused
        {0.7f, 0.5f, 0.3f}, // 1 category A, residential
        {0.7f, 0.5f, 0.3f}, // 2 category B, offices
        {0.7f, 0.7f, 0.6f}, // 3 category C, crowding
        {0.7f, 0.7f, 0.6f}, // 4 category D, shops
        {1.0f, 0.9f, 0.8f}, // 5 category E, storage
        {0.7f, 0.7f, 0.6f}, // 6 category F, vehicles up to 30 kN
        {0.7f, 0.5f, 0.3f}, // 7 category G, vehicles over 30 kN
        {0, 0, 0},          // 8 category H, roofs for maintenance
        {0, 0, 0},          // 9 category I, accessible roofs
        {0, 0, 0},          // 10 category K, special roofs
        {0.6f, 0.2f, 0},    // 11 wind
        {0.5f, 0.2f, 0},    // 12 snow, site up to 1000 m
        {0.7f, 0.5f, 0.2f}, // 13 snow, site above 1000 m
        {0.6f, 0.5f, 0},    // 14 temperature
    };
    ModOrvantoSL &p = Prog;
    p.GammaG1 = 1.3f;
    p.GammaG2 = 1.5f;
    p.GammaGQ = 1.5f;
    p.GammaM = 1.05f;
    p.x0i = QVector<float>(NumCoefCombinazione + 1, 0);
    p.x1i = QVector<float>(NumCoefCombinazione + 1, 0);
    p.x2i = QVector<float>(NumCoefCombinazione + 1, 0);
    for (int i = 1; i <= NumCoefCombinazione; ++i) {
        p.x0i[i] = tabella[i].psi0;
        p.x1i[i] = tabella[i].psi1;
        p.x2i[i] = tabella[i].psi2;
    }
}

void Azzera_Risultati_Calcolo()
{
    ModOrvantoSL &p = Prog;
    p.PesoProprioTravi = p.PesoCls = p.PesoTavelloni = p.G1 = 0;
    p.NumAzioniVar = 0;
    p.QkAzioni = QVector<float>(1, 0);
    p.QdCombinazioni = QVector<QVector<float>>(2, QVector<float>(1, 0));
    for (Valore *v : {&p.MyEd_Estremi, &p.MzEd_Estremi, &p.MyEd_Mezzeria, &p.MzEd_Mezzeria, &p.VyEd, &p.VzEd, &p.MyRd,
                      &p.MzRd, &p.AvY, &p.AvZ, &p.VyRd, &p.VzRd})
        *v = ValoreInt16(0);
    p.FrecciaTotale = p.FrecciaPermanenti = p.FrecciaVariabili = p.FrecciaMassima = 0;
}
