// Model objects: field lists, insertion guards, the insertion settings of each kind and the
// designer's model-object list.
#include "OggettiModello.h"
#include "clsModStampa.h"

#include <gtest/gtest.h>

namespace {

// Builds a model-object kind for the tests. Each field goes to CampiOggetto with a 1-based index,
// so {"Numero", "", "Data"} fills slots 1, 2 and 3. The empty string is still passed, which lets
// the next test check that blanks are dropped.
ClsOggettiModello Oggetto(const QString &nome, const QStringList &campi)
{
    ClsOggettiModello o;
    o.nomeOggetto = nome;
    for (short i = 0; i < campi.size(); ++i)
        o.CampiOggetto(short(i + 1), campi.at(i));
    return o;
}

// CampiOggettoModello gathers the fields of every entry whose name matches, in registration order,
// and skips empty fields. A name with a trailing blank does not match, so names are compared as
// they stand, with no trimming. An unregistered name gives an empty list.
TEST(OggettiModello, CampiDiOgniRegistrazioneDelTipoInOrdine)
{
    // "Campo Documento" is registered twice with three and one fields, one of them empty. The
    // expected result is therefore the three non-empty fields: Numero, Data, Totale.
    const QList<ClsOggettiModello> tipi = {
        Oggetto(QStringLiteral("Campo Documento"), {QStringLiteral("Numero"), QString(), QStringLiteral("Data")}),
        Oggetto(QStringLiteral("Campo Azienda"), {QStringLiteral("Ragione Sociale")}),
        Oggetto(QStringLiteral("Campo Documento"), {QStringLiteral("Totale")}),
        Oggetto(QStringLiteral("Campo Documento "), {QStringLiteral("Sbagliato")}), // not the same name
    };
    // Both registrations, in order; the empty entry left out.
    EXPECT_EQ(CampiOggettoModello(tipi, QStringLiteral("Campo Documento")),
              (QStringList{QStringLiteral("Numero"), QStringLiteral("Data"), QStringLiteral("Totale")}));
    EXPECT_EQ(CampiOggettoModello(tipi, QStringLiteral("Campo Azienda")),
              QStringList{QStringLiteral("Ragione Sociale")});
    EXPECT_TRUE(CampiOggettoModello(tipi, QStringLiteral("Campo Cliente")).isEmpty());
}

// RifiutoObjModel takes the kind, the page count and whether the kind is already present, and
// returns the refusal text, or an empty string when insertion may go on. The cases pin two rules.
// Some kinds are refused in templates of more than one page (2 and 3 refused). Single-instance
// kinds are refused once present, while fields may repeat.
TEST(OggettiModello, GuardieDellInserimento)
{
    struct Caso
    {
        const char *tipo;
        int pagine;
        bool presente;
        const char *atteso; // "" when the insertion may go on
    };
    const Caso casi[] = {
        {"Campo Colonna", 2, false,
         "Impossibile Inserire l'Oggetto \"Campo Colonna\" in un Modello costituito da più pagine"},
        {"Impostazioni Righe Materiali", 3, false,
         "Impossibile Inserire l'Oggetto \"Impostazioni Righe Materiali\" in un Modello costituito da più pagine"},
        {"Campo Colonna AttMac", 1, false, ""}, // one page is fine
        {"Array Etichette", 1, true,
         "L'Oggetto \"Array Etichette\" è stato già inserito, se si desidera, è possibile modificare lo stesso."},
        {"Array Etichette", 5, false, ""}, // several pages do not matter to label arrays
        {"Campo Documento", 5, true, ""},  // fields may repeat
        {"Impostazioni Righe", 1, true,
         "L'Oggetto \"Impostazioni Righe\" è stato già inserito, se si desidera, è possibile modificare lo stesso."},
    };
    // Kind and page count are streamed into the failure message so that the failing row can be
    // told apart from the rows sharing its kind.
    for (const Caso &c : casi)
        EXPECT_EQ(RifiutoObjModel(QString::fromUtf8(c.tipo), c.pagine, c.presente), QString::fromUtf8(c.atteso))
            << c.tipo << " " << c.pagine;
}

// PreparaInserimentoObjModel maps a kind to its insertion dialog: caption, prompt, label, which
// list to fill, which dialog and how the object is placed. The cases pin per-kind exceptions, such
// as the singular caption and the short label "Campi AzProv". IdCarcassa is another: its text
// holds "1,8" and the instructions sit in etichetta.
TEST(OggettiModello, ImpostazioniDInserimentoPerTipo)
{
    using I = InserimentoObjModel;
    struct Caso
    {
        const char *tipo;
        const char *titolo, *testo, *etichetta;
        I::Lista lista;
        I::Dialogo dialogo;
        I::Posizione posizione;
    };
    const Caso casi[] = {
        {"Campo Cliente", "Inserisci Campo Cliente",
         "Selezionare Campo Cliente da inserire ed impostare Formato carattere", "Campi Cliente", I::Lista::Combo1,
         I::Dialogo::Testo, I::Posizione::Punto},
        // its own caption and short label
        {"Campo Aziende di Provenienza", "Inserisci Campo Azienda di Provenienza",
         "Selezionare Campo Azienda Provenienza ed impostare Formato carattere", "Campi AzProv", I::Lista::Combo1,
         I::Dialogo::Testo, I::Posizione::Punto},
        {"Campo Ovi-Caprini", "Inserisci Campo Ovi-Caprini",
         "Selezionare Campo Ovi-Caprini ed impostare Formato carattere", "Campi Ovi-Caprini", I::Lista::Combo1,
         I::Dialogo::Testo, I::Posizione::Punto},
        {"Campo SottoConti", "Inserisci Campo SottoConti",
         "Selezionare Campo SottoConti da inserire ed impostare Formato carattere", "Campi SottoConti",
         I::Lista::Combo4, I::Dialogo::Testo, I::Posizione::Punto},
        {"Riepilogo Imposta x AliquotaIVA", "Inserisci Riepilogo Imposta x AliquotaIVA",
         "Specificare Aliquota IVA ed Impostare Parametri", "Aliquote IVA", I::Lista::Combo2, I::Dialogo::Testo,
         I::Posizione::Punto},
        {"Campo Colonna RegVet", "Inserisci Campo Colonna RegVet",
         "Selezionare Campo da inserire nelle colonne dell'Elenco ed impostare Formato carattere", "", I::Lista::Combo1,
         I::Dialogo::Testo, I::Posizione::Colonna},
        {"IdCarcassa", "Inserisci Identificativo Carcassa", "1,8",
         "Inserire N°Carattere: Iniziale,Finale da estrarre dall' Identificativo Carcassa", I::Lista::Nessuna,
         I::Dialogo::Testo, I::Posizione::Punto},
        {"Codice a Barre", "Inserisci Codice a Barre", "", "Campi Documento", I::Lista::Combo1, I::Dialogo::CodBarre,
         I::Posizione::Punto},
        {"Array Etichette", "Inserisci Array Etichette", "", "", I::Lista::Nessuna, I::Dialogo::Testo,
         I::Posizione::Nessuna},
        {"Impostazioni Righe Manodopera", "Inserisci Impostazioni Righe Manodopera", "", "", I::Lista::Nessuna,
         I::Dialogo::Linea, I::Posizione::Nessuna},
    };
    for (const Caso &c : casi) {
        const auto p = PreparaInserimentoObjModel(QString::fromUtf8(c.tipo));
        // The result can be empty, so ASSERT ends the test at the first kind with no settings
        // rather than dereferencing p.
        ASSERT_TRUE(p) << c.tipo;
        EXPECT_EQ(p->titolo, QString::fromUtf8(c.titolo)) << c.tipo;
        EXPECT_EQ(p->testo, QString::fromUtf8(c.testo)) << c.tipo;
        EXPECT_EQ(p->etichetta, QString::fromUtf8(c.etichetta)) << c.tipo;
        EXPECT_EQ(p->lista, c.lista) << c.tipo;
        EXPECT_EQ(p->dialogo, c.dialogo) << c.tipo;
        EXPECT_EQ(p->posizione, c.posizione) << c.tipo;
    }
    // Kinds with no insertion dialog open nothing.
    for (const char *k : {"Campo Ovini", "Rigo DDTMac", "Testo", "Check Box"})
        EXPECT_FALSE(PreparaInserimentoObjModel(QString::fromUtf8(k))) << k;
}

// VociListaObjModel lists the kinds' names in order, then a dash separator and "Chiudi". For
// "Modello Editabile Verbale" it inserts an editable-modules section, with items indented by two
// blanks, after the two kinds. That gives 9 entries and moves the separator from index 2 to index
// 7.
TEST(OggettiModello, ListaEDoppioClic)
{
    const QList<ClsOggettiModello> tipi = {Oggetto(QStringLiteral("Campo Documento"), {QStringLiteral("Numero")}),
                                           Oggetto(QStringLiteral("Array Etichette"), {})};
    const QStringList semplice = VociListaObjModel(tipi, QStringLiteral("Modello Fattura"));
    EXPECT_EQ(semplice,
              (QStringList{QStringLiteral("Campo Documento"), QStringLiteral("Array Etichette"),
                           QStringLiteral("----------------------------------------------------------"),
                           QStringLiteral("Chiudi")}));
    const QStringList editabile = VociListaObjModel(tipi, QStringLiteral("Modello Editabile Verbale"));
    ASSERT_EQ(editabile.size(), 9);
    EXPECT_EQ(editabile.at(2), QStringLiteral("- Moduli Editabili ---------------------------------------"));
    EXPECT_EQ(editabile.at(4), QStringLiteral("  Check Box"));
    EXPECT_EQ(editabile.at(7), semplice.at(2));

    // AzioneVoceListaObjModel decides what a double click on an entry does. No selection asks for
    // one, and separator rows do nothing. "Chiudi" closes, kinds placed by clicks start a command,
    // and Check Box, label arrays and row settings are added at once. The indented "  Check Box"
    // entry is matched with its leading blanks.
    struct Caso
    {
        QString voce;
        AzioneVoceModello atteso;
    };
    const Caso casi[] = {
        {QString(), AzioneVoceModello::ChiediSelezione}, // nothing selected
        {editabile.at(2), AzioneVoceModello::Nessuna},   // separator rows
        {semplice.at(2), AzioneVoceModello::Nessuna},
        {QStringLiteral("Chiudi"), AzioneVoceModello::Chiudi},
        {QStringLiteral("  Casella di Testo"), AzioneVoceModello::AvviaComando}, // two corners by clicks
        {QStringLiteral("Campo Documento"), AzioneVoceModello::AvviaComando},
        {QStringLiteral("Codice a Barre"), AzioneVoceModello::AvviaComando},
        {QStringLiteral("  Check Box"), AzioneVoceModello::AggiungiSubito}, // not the kind "CheckBox"
        {QStringLiteral("Array Etichette"), AzioneVoceModello::AggiungiSubito},
        {QStringLiteral("Impostazioni Righe"), AzioneVoceModello::AggiungiSubito},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(AzioneVoceListaObjModel(c.voce), c.atteso) << c.voce.toStdString();
}

// MessaggioSenzaPagine words the no-pages error from the name: "Modello Fattura" yields "Il
// Modello", while "Fattura" yields "Il Documento".
TEST(OggettiModello, SenzaPagine)
{
    EXPECT_EQ(MessaggioSenzaPagine(QStringLiteral("Modello Fattura")),
              QStringLiteral("Impossibile Procedere.\nIl Modello non contiene pagine."));
    EXPECT_EQ(MessaggioSenzaPagine(QStringLiteral("Fattura")),
              QStringLiteral("Impossibile Procedere.\nIl Documento non contiene pagine."));
}

} // namespace
