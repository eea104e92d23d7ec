#pragma once
// The project record: the one set of program-wide values that describes the project
// being worked on, with its document state, derived loads, results, factors, report
// settings and a few working values. Units are those in which each field is held and
// shown (see the comments). Lists "1..n" keep an unused element 0.

#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

// A field that holds a number of its own type (16-bit integer or double) or a text,
// as the project file keeps it. Number() reads it as a double.
using Valore = QVariant;
double Numero(const Valore &v);
Valore ValoreInt16(int v);
Valore ValoreDouble(double v);

// The name of a project never saved.
inline constexpr QLatin1String SenzaNome("Senza Nome");

inline constexpr qint16 Vero = -1; // flag true
inline constexpr qint16 Falso = 0; // flag false

inline constexpr int NumPermanenti = 13;
inline constexpr int NumVarLunga = 5;
inline constexpr int NumCoefCombinazione = 14;
inline constexpr int LunghezzaFileLogo = 250;

struct DatiTestata
{
    QString Comune, Provincia, Oggetto, Committente, Indirizzo, Mater1, Mater2, Progettista;
    QString FileLogo = QString(LunghezzaFileLogo, QLatin1Char(' ')); // fixed text 250

    bool operator==(const DatiTestata &) const = default;
};

// The studio shown on the main window's background when there is no logo file:
// the holder's two name parts, address, town, telephone and VAT number.
struct DatiStudio
{
    QString Nome, Cognome, Indirizzo, Citta, Telefono, PartitaIva;

    bool operator==(const DatiStudio &) const = default;
};

struct ModOrvantoSL
{
    // Document state
    QString PercorsoProgetto = SenzaNome; // value (text)
    qint16 ProgettoModificato = 0;
    qint16 VerificaEseguita = 0;

    // Floor geometry and section of the main beams
    float LuceSolaio = 0;         // m
    float InclinazioneSolaio = 0; // degrees
    float InterasseProfili = 0;   // cm
    float MontaIniziale = 0;      // cm
    float RapportoFrecciaMax = 250;
    float RapportoFrecciaVar = 300;
    qint32 NumProfilo = 0;
    QString CategoriaProfilo;
    QString NomeSezione;
    float AltezzaProfilo = 0;                     // mm
    float BaseProfilo = 0;                        // mm
    float SpessoreAnima = 0;                      // mm
    float SpessoreAli = 0;                        // mm
    float AreaSezione = 0;                        // cm²
    float PesoProfilo = 0;                        // daN/m
    float InerziaY = 0, InerziaZ = 0;             // cm⁴
    float ModResY = 0, ModResZ = 0;               // cm³
    float RaggioInerziaY = 0, RaggioInerziaZ = 0; // cm

    // Steel
    qint32 NumMateriale = 0;
    QString NomeAcciaio;
    float Fyk = 0;            // N/mm²
    float Ftk = 0;            // N/mm²
    float ModuloElastico = 0; // N/mm²
    qint32 NumMaterialeDefault = 1;

    // Infill of hollow tiles and concrete fill
    qint16 ConTavelloni = Falso;   // flag
    float PesoSpecCls = 800;       // daN/m³
    float PesoSpecTavelloni = 800; // daN/m³
    float SpessoreTavelloni = 6;   // cm

    // Constraint hypothesis
    Valore TipoVincolo = ValoreInt16(1);
    Valore DivMomentoEstremi = ValoreInt16(0);
    Valore DivMomentoMezzeria = ValoreInt16(8);

    // Load analysis
    QVector<float> SelPermanenti = QVector<float>(NumPermanenti + 1, 0);
    QVector<float> ValPermanenti = QVector<float>(NumPermanenti + 1, 0); // kN/m²
    QVector<QString> DescrPermanenti = QVector<QString>(NumPermanenti + 1);
    float G2 = 0; // kN/m²
    QVector<float> SelVarLunga = QVector<float>(NumVarLunga + 1, 0);
    QVector<float> ValVarLunga = QVector<float>(NumVarLunga + 1, 0); // kN/m²
    QVector<QString> DescrVarLunga = QVector<QString>(NumVarLunga + 1);
    float Qk1 = 0; // kN/m²
    qint16 TipoVarMedia = 0;
    QVector<float> ValVarMedia = QVector<float>(3, 0); // (1) kN/m², (2) kN
    QString DescrVarMedia;
    float Qk2 = 0;     // kN/m²
    float Qk2Conc = 0; // kN
    qint16 CatEdif = 1;

    // Snow
    qint16 ConNeve = 0;
    QString ZonaNeve = QStringLiteral("III");
    float Hsl = 0; // m
    float CoefEsposizione = 1;
    float CoefTermico = 1;
    float CoefFormaNeve = 1;
    qint16 NumFalde = 1;
    qint16 Parapetto = 0;
    QString DescrCaricoNeve;
    float CaricoNeve = 0; // kN/m²

    // Wind
    qint16 ConVento = 0;
    qint16 ZonaVento = 4;
    QString ClasseRugosita = QStringLiteral("D");   // fixed text 1
    float DistanzaMare = 50;                        // km
    float Hedificio = 4;                            // m
    QString CatEsposizione = QStringLiteral("III"); // fixed text 3
    float VelRif = 1;                               // m/s
    float Ctop = 1;
    float Cesp = 1;
    float Cdin = 1;
    float Cpres = 0.4f; // kept in the project file, record 62
    QString DescrCaricoVento;
    float CaricoVento = 0; // kN/m²

    // The project's values the registered snow and wind loads were computed with, where
    // the load window knew them when it registered them. The project file keeps them with
    // the loads (record 61); a new project, or one read from a file of an earlier version,
    // knows none.
    struct ValoriCalcolo
    {
        std::optional<float> altitudineNeve, inclinazioneNeve, altitudineVento;
        bool operator==(const ValoriCalcolo &) const = default;
    };
    ValoriCalcolo CalcoloNeveVento;

    // Factors
    float GammaG1 = 1.3f;
    float GammaG2 = 1.5f;
    float GammaGQ = 1.5f;
    float GammaM = 1.05f;
    QVector<float> x0i = QVector<float>(NumCoefCombinazione + 1, 0);
    QVector<float> x1i = QVector<float>(NumCoefCombinazione + 1, 0);
    QVector<float> x2i = QVector<float>(NumCoefCombinazione + 1, 0);

    // Derived loads and combinations
    float PesoProprioTravi = 0; // kN/m²
    float PesoCls = 0;          // kN/m²
    float PesoTavelloni = 0;    // kN/m²
    float G1 = 0;               // kN/m²
    qint16 NumAzioniVar = 0;
    QVector<float> QkAzioni = QVector<float>(1, 0);   // 1..n
    QVector<float> Psi0Azioni = QVector<float>(1, 0); // 1..n
    // Design loads of the combinations, indexed [k][c] with k 0..1 and c 0..n;
    // the write-ups read element (1, c).
    QVector<QVector<float>> QdCombinazioni = QVector<QVector<float>>(2, QVector<float>(1, 0));

    // Strength-check results (values holding a number)
    Valore MyEd_Estremi = ValoreInt16(0), MzEd_Estremi = ValoreInt16(0);   // kNm
    Valore MyEd_Mezzeria = ValoreInt16(0), MzEd_Mezzeria = ValoreInt16(0); // kNm
    Valore VyEd = ValoreInt16(0), VzEd = ValoreInt16(0);                   // kN
    Valore MyRd = ValoreInt16(0), MzRd = ValoreInt16(0);                   // kNm
    Valore AvY = ValoreInt16(0), AvZ = ValoreInt16(0);                     // m²
    Valore VyRd = ValoreInt16(0), VzRd = ValoreInt16(0);                   // kN

    // Deflections (cm)
    float FrecciaTotale = 0, FrecciaPermanenti = 0, FrecciaVariabili = 0, FrecciaMassima = 0;

    // Report settings and header
    QVector<qint16> ParagrafiRelazione = QVector<qint16>(7, 1); // 0..6, 1..6 used
    QString FileRelazione;
    QString EstensioneRelazione = QStringLiteral(".DOC");
    QString DestinazioneRelazione = QStringLiteral("A VIDEO");
    DatiTestata TestataRelazione;

    // Working values
    float PiGreco = 0;
    QString DirLavoro;   // program folder
    QString PercorsoCAD; // companion CAD program
    QVector<QString> ElencoRecenti = QVector<QString>(5);

    // Studio data (not a project field; read from the settings by Leggi_DatiStudio)
    DatiStudio Studio;

    // Field by field, as stored (an input window compares what its "Registra" would store
    // with what the project holds).
    bool operator==(const ModOrvantoSL &) const = default;
};

// The program-wide record.
extern ModOrvantoSL Prog;

// Resets the project to a new, unnamed project with the stored defaults.
void InizializzaProgetto();
// The four partial factors and the three combination-factor lists at their defaults.
void Imposta_CoefNormativi_Default();
// Clears the derived loads, the combinations, the strength-check results and the deflections.
void Azzera_Risultati_Calcolo();

// "Nome Progetto : " followed by the project path in double quotes.
QString TestoPannelloProgetto();
