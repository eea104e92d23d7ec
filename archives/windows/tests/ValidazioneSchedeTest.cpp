// The checks of the two archive cards: a wrong datum stops the record at its box, with
// its message, and writes nothing.
#include <QSqlDatabase>
#include <QSqlQuery>

#include "SchedeDiProva.h"

namespace {

// One wrong value on a new card: the registration stops with its message, the card stays
// open and the archive keeps its rows.
struct CasoScheda
{
    bool profilo;       // section card, else steel card
    const char *numero; // the number box
    int casella;        // Text1 box given `valore`, -1 none
    const char *valore;
    const char *messaggio;
    int selezionata; // box left selected, -1 not checked
};

void PrintTo(const CasoScheda &c, std::ostream *os)
{
    *os << (c.profilo ? "profilo " : "acciaio ") << '"' << c.numero << "\" " << c.casella << " \"" << c.valore << '"';
}

int righe(const QString &connessione, const char *tabella)
{
    QSqlQuery q(QSqlDatabase::database(connessione));
    q.exec(QStringLiteral("select count(*) from ") + QLatin1String(tabella));
    q.next();
    return q.value(0).toInt();
}

class ValidazioneScheda : public SchedeDiProva, public testing::WithParamInterface<CasoScheda>
{
protected:
    // Fills and confirms the card; its boxes stay readable through `s`.
    template <class Scheda> void registra(Scheda *s, const CasoScheda &c)
    {
        s->Text2->setText(QString::fromUtf8(c.numero));
        if (c.casella >= 0)
            s->Text1[c.casella]->setText(QString::fromUtf8(c.valore));
        s->Command1->click();
        EXPECT_TRUE(s->isVisible());
        if (c.selezionata >= 0) {
            EXPECT_EQ(s->Text1[c.selezionata]->selectedText(), s->Text1[c.selezionata]->text());
            // The blank boxes before it already hold 0.
            for (int i = 2; i < c.selezionata; ++i) {
                if (c.profilo || i > UltimoObbligatorio) {
                    EXPECT_EQ(s->Text1[i]->text(), QStringLiteral("0")) << i;
                }
            }
        }
    }

    // Boxes 2 to UltimoObbligatorio of a steel card hold what acciaioValido gives them.
    static constexpr int UltimoObbligatorio = 8;
};

TEST_P(ValidazioneScheda, UnDatoErratoFermaLaRegistrazione)
{
    const CasoScheda &c = GetParam();
    if (c.profilo) {
        RecordsetRef elenco = profili(QStringLiteral("Select * From Profili"));
        NuovaSchedaProf(elenco);
        registra(SchedaProfCorrente.data(), c);
    } else {
        RecordsetRef elenco = materiali(QStringLiteral("Select * From Acciaio"));
        NuovaSchedaAcciaio(elenco);
        acciaioValido(SchedaAcciaioCorrente.data()); // unless the case gives one of them
        registra(SchedaAcciaioCorrente.data(), c);
    }
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].testo, QString::fromUtf8(c.messaggio));
    // Each card kind keeps its own caption on the message.
    EXPECT_EQ(prompts.messaggi[0].titolo, c.profilo ? QStringLiteral("Orvanto") : QStringLiteral("Scheda Acciaio"));
    EXPECT_EQ(prompts.messaggi[0].icona, Icona::Nessuna);
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(righe(ConnMateriali, "Acciaio"), 5); // the shipped steels
    EXPECT_EQ(righe(ConnSezioni, "Profili"), 309); // the shipped sections
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ValidazioneScheda,
    testing::Values(
        CasoScheda{false, "", -1, "", "Inserire Numero del Materiale. Campo Obbligatorio", -1},
        CasoScheda{false, "   ", -1, "", "Inserire Numero del Materiale. Campo Obbligatorio", -1},
        CasoScheda{false, "0", -1, "", "Il Campo Numero del Materiale deve essere un numero intero positivo.", -1},
        CasoScheda{false, "-5", -1, "", "Il Campo Numero del Materiale deve essere un numero intero positivo.", -1},
        CasoScheda{false, "sei", -1, "", "Il Campo Numero del Materiale deve essere un numero intero positivo.", -1},
        // 0,5 is a number, but the whole part read with a point is 0.
        CasoScheda{false, "0,5", -1, "", "Il Campo Numero del Materiale deve essere un numero intero positivo.", -1},
        // A pasted decimal would be rounded into another number by the archive.
        CasoScheda{false, "12,5", -1, "", "Il Campo Numero del Materiale deve essere un numero intero positivo.", -1},
        CasoScheda{true, "1.000,5", -1, "", "Il Campo Numero del Profilo deve essere un numero intero positivo.", -1},
        CasoScheda{false, "7", 4, "2l0000", "Inserire Modulo Elastico con formato numerico corretto", 4},
        CasoScheda{false, "7", 8, "7850 kg", "Inserire Massa Volumica Caratteristica con formato numerico corretto", 8},
        // a blank strength or elastic modulus is refused, not written as 0
        CasoScheda{false, "7", 2, "", "Inserire Resistenza a Snervamento. Campo Obbligatorio", 2},
        CasoScheda{false, "7", 3, "", "Inserire Resistenza a Rottura. Campo Obbligatorio", 3},
        CasoScheda{false, "7", 4, "   ", "Inserire Modulo Elastico. Campo Obbligatorio", 4},
        CasoScheda{true, "", -1, "", "Inserire Numero del Profilo. Campo Obbligatorio", -1},
        CasoScheda{true, "-1", -1, "", "Il Campo Numero del Profilo deve essere un numero intero positivo.", -1},
        CasoScheda{true, "N1", -1, "", "Il Campo Numero del Profilo deve essere un numero intero positivo.", -1},
        // The message carries the label as it stands, inner blanks included.
        CasoScheda{true, "400", 1, "h", "Inserire H (mm) = - con formato numerico corretto", -1},
        CasoScheda{true, "400", 7, "1e", "Inserire Iy       = - con formato numerico corretto", -1},
        CasoScheda{true, "400", 12, "3,5,5", "Inserire iz        = - con formato numerico corretto", -1}));

} // namespace
