// Writing one key of a command string, and form values reaching every page of a
// document.
#include "ClsPagina.h"
#include "EstraiValore.h"
#include "ModuliCompilabili.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include <gtest/gtest.h>

namespace {

struct CasoScrittura
{
    const char *specifica;
    const char *valore;
    const char *atteso; // nullptr: refused, the string stays as it was
};

const CasoScrittura casiScrittura[] = {
    {"|Campo=Nome|Valore=Rossi|x1=10|", "Bianchi", "|Campo=Nome|Valore=Bianchi|x1=10|"},
    // The old value as a piece of another key's value, and a key whose name ends alike: both stay.
    {"|Note=Valore=Rossi|TipoValore=Rossi|Valore=Rossi|", "Verdi", "|Note=Valore=Rossi|TipoValore=Rossi|Valore=Verdi|"},
    {"|Valore=|x1=Valore=|", "Neri", "|Valore=Neri|x1=Valore=|"}, // an empty value is filled in place
    {"|Valore=Rossi|", "", "|Valore=|"},                          // emptied, the key stays
    {"|Valore=Vero|", "Falso", "|Valore=Falso|"},                 // written as typed, never converted
    {"|Valore=1|Valore=2|", "3", "|Valore=3|Valore=2|"},          // the occurrence the reader reads
    {"|Campo=Nome|", "X", nullptr},                               // no such key
    {"|Valore=Rossi", "X", nullptr},                              // value never closed
    {"|Valore=Rossi|", "a|b", nullptr},                           // a bar would split the value
    {"|Valore=Rossi|", "riga\nriga", nullptr},                    // line breaks would split the file's line
    {"|Valore=Rossi|", "riga\r", nullptr},
};

TEST(ScritturaChiave, SoloIlValoreDellaChiave)
{
    for (const CasoScrittura &c : casiScrittura) {
        QString s = QString::fromUtf8(c.specifica);
        const bool scritto = ScriviValoreChiave(s, QStringLiteral("|Valore="), QString::fromUtf8(c.valore));
        EXPECT_EQ(scritto, c.atteso != nullptr) << c.specifica;
        EXPECT_EQ(s, QString::fromUtf8(c.atteso ? c.atteso : c.specifica)) << c.specifica;
    }
}

QString Casella(const QString &tabella, const QString &campo, const QString &valore, double x1)
{
    return QStringLiteral("|Tabella=%1|Campo=%2|Valore=%3|x1=%4|y1=20|L=40|H=6|Carattere=Arial|Altezza=10|"
                          "Note=Valore=%3|")
        .arg(tabella, campo, valore)
        .arg(x1);
}

class ValoriModuli : public testing::Test
{
protected:
    void SetUp() override
    {
        cls.Anteprima(true);
        cls.TipoDocumento(QStringLiteral("Fattura"));
        // Page 1: name and city; page 2: a box of another table with the same value, a plain
        // text; page 3: the name again.
        cls.AggiungiClasseComando(
            TipoCasellaTesto, Casella(QStringLiteral("Clienti"), QStringLiteral("Nome"), QStringLiteral("Rossi"), 10));
        cls.AggiungiClasseComando(
            TipoCasellaTesto, Casella(QStringLiteral("Clienti"), QStringLiteral("Citta"), QStringLiteral("Rossi"), 60));
        cls.NewPage();
        cls.AggiungiClasseComando(
            TipoCasellaTesto,
            Casella(QStringLiteral("Fornitori"), QStringLiteral("Nome"), QStringLiteral("Rossi"), 10));
        cls.AggiungiClasseComando(QStringLiteral("Testo"),
                                  QStringLiteral("|Testo=Valore=Rossi|Tabella=Clienti|"
                                                 "Campo=Nome|Valore=Rossi|"));
        cls.NewPage();
        cls.AggiungiClasseComando(
            TipoCasellaTesto, Casella(QStringLiteral("Clienti"), QStringLiteral("Nome"), QStringLiteral("Rossi"), 30));
        cls.EndDoc();
        prima = Stringhe();
    }
    QStringList Stringhe() const
    {
        QStringList s;
        for (int p = 1; p <= cls.PagineTotAnteprima(); ++p)
            for (const ClsComandi &c : cls.dati().Pagina(p).Comandi)
                if (c.NomeComando != QLatin1String("New Page"))
                    s << c.StringaComando;
        return s;
    }
    clsModStampa cls;
    QStringList prima;
};

TEST_F(ValoriModuli, IlValoreRaggiungeOgniPaginaESoloLaSuaChiave)
{
    cls.ModifDoc = 0;
    cls.ModificaValoriModuli(TipoCasellaTesto, QStringLiteral("Clienti!Nome"), QStringLiteral("Bianchi"));
    QStringList atteso = prima;
    // Pages 1 and 3: the name's boxes; only their Valore key, not the note that repeats it.
    atteso[0] = Casella(QStringLiteral("Clienti"), QStringLiteral("Nome"), QStringLiteral("Rossi"), 10)
                    .replace(QStringLiteral("|Valore=Rossi|"), QStringLiteral("|Valore=Bianchi|"));
    atteso[4] = Casella(QStringLiteral("Clienti"), QStringLiteral("Nome"), QStringLiteral("Rossi"), 30)
                    .replace(QStringLiteral("|Valore=Rossi|"), QStringLiteral("|Valore=Bianchi|"));
    EXPECT_EQ(Stringhe(), atteso);
    EXPECT_EQ(cls.ModifDoc, 0);
}

TEST_F(ValoriModuli, AltriOggettiEValoriRifiutatiNonCambianoNulla)
{
    cls.ModificaValoriModuli(QStringLiteral("Testo"), QStringLiteral("Clienti!Nome"), QStringLiteral("Bianchi"));
    cls.ModificaValoriModuli(TipoCasellaTesto, QStringLiteral("Clienti!Cognome"), QStringLiteral("Bianchi"));
    EXPECT_EQ(Stringhe(), prima);
    for (const char *valore : {"Bianchi|x1=0", "Bianchi\n", "\r"}) {
        try {
            cls.ModificaValoriModuli(TipoCasellaTesto, QStringLiteral("Clienti!Nome"), QString::fromUtf8(valore));
            ADD_FAILURE() << "accepted: " << valore;
        } catch (const ErroreQuadrel &e) {
            EXPECT_EQ(e.numero(), 380);
        }
        EXPECT_EQ(Stringhe(), prima);
    }
}

} // namespace
