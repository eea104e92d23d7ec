// The barcode dialog, headless: the example per symbology, the checks, and OK in each mode
// its opener gives.
#include "FinestraDiProva.h"
#include "ControlliDialogo.h"
#include "FacciaBarreEAN.h"
#include "FinestraAnteprima.h"
#include "TipoCodBarre.h"
#include "UPCEAN.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"
#include "platform/tests/GuidaDialoghi.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class DialogoCodBarre : public DialogoDiProva
{
protected:
    DialogoCodBarre() { tipoDocumento = QStringLiteral("Modello DDT"); }
    // As the insertion of a model object leaves it: blank type, the field list, the point.
    static void Inserimento(TipoCodBarre &d)
    {
        d.setWindowTitle(QStringLiteral("Inserisci Codice a Barre"));
        d.ImpostaModo(ModoDialogo::DiInserimento(QStringLiteral("Codice a Barre")));
        d.Label12->setText(QStringLiteral("Campi Documento"));
        d.Combo1->addItems({QStringLiteral("CodiceArticolo"), QStringLiteral("EAN")});
        d.Combo2->setCurrentIndex(0);
        d.Text3->setText(QStringLiteral("10"));
        d.Text4->setText(QStringLiteral("20,5"));
    }
};

// Each symbology of the list shows the encoder's string of the sample, in the face at 20 points.
TEST_F(DialogoCodBarre, EsempioPerOgniTipo)
{
    TipoCodBarre d(cls);
    d.show();
    ASSERT_EQ(d.Combo2->count(), 5);
    EXPECT_EQ(d.Combo2->itemText(0), QStringLiteral(" ")); // the list is sorted, blank first
    struct Caso
    {
        const char *tipo;
        QString (*codifica)(const QString &); // null: the sample itself
        const char *campione, *dati;          // a code of the type (blanks group digits) and its data digits
    } casi[] = {{" ", nullptr, "12345 12345", nullptr},
                {"EAN13", UPCEAN::CodificaEAN13, "4006381333931", "400638133393"},
                {"EAN8", UPCEAN::CodificaEAN8, "9638 5074", "9638507"},
                {"UPC-A", UPCEAN::CodificaUPCA, "03600029145", "03600029145"},
                {"UPC-E", UPCEAN::CodificaUPCE, "0 123456 5", "123456"}};
    for (const Caso &c : casi) {
        d.Text1->setText(QString::fromLatin1(c.campione));
        d.Combo2->setCurrentText(QString::fromLatin1(c.tipo));
        const QString s = QString::fromLatin1(c.campione);
        EXPECT_EQ(d.Label2->text(), c.codifica ? c.codifica(QString::fromLatin1(c.dati)) : s) << c.tipo;
        EXPECT_TRUE(d.Label2->Simbolo());
        EXPECT_EQ(d.Label2->font().family(), QStringLiteral("Barre EAN"));
        EXPECT_EQ(d.Label2->font().pointSizeF(), 20.0);
    }
    d.Text1->setText(QStringLiteral("400638133393"));
    d.Combo2->setCurrentText(QStringLiteral("EAN13"));
    EXPECT_EQ(d.Label2->text().size(), 16);
    if (const QString png = qEnvironmentVariable("QUADREL_GRAB_DIR"); !png.isEmpty())
        d.grab().save(png + QStringLiteral("/TipoCodBarre.png"));
    // Letters never reach the encoder: the example says why instead.
    d.Text1->setText(QStringLiteral("40063A"));
    EXPECT_FALSE(d.Label2->Simbolo());
    EXPECT_EQ(d.Label2->text(), QStringLiteral("Il codice EAN13 \"40063A\" contiene caratteri che non sono cifre."));
    if (const QString png = qEnvironmentVariable("QUADREL_GRAB_DIR"); !png.isEmpty())
        d.grab().save(png + QStringLiteral("/TipoCodBarreRifiuto.png"));
    // A wrong check digit is said too, never shown as another code.
    d.Text1->setText(QStringLiteral("4006381333930"));
    EXPECT_FALSE(d.Label2->Simbolo());
    EXPECT_EQ(d.Label2->text(), QStringLiteral("Il codice EAN13 \"4006381333930\" ha la cifra di controllo 0, ma "
                                               "quella giusta è 1."));
    d.Text1->setText(QStringLiteral("400638133393"));
    EXPECT_TRUE(d.Label2->Simbolo());
    EXPECT_EQ(d.Label2->font().family(), QStringLiteral("Barre EAN"));
}

// The dialog's own sample, untouched, shows bars in the chosen font for every type: a code
// of that type made of its digits, never a refusal in red.
TEST_F(DialogoCodBarre, IlCampioneInizialeSiCodificaPerOgniTipo)
{
    TipoCodBarre d(cls);
    d.show();
    EXPECT_EQ(d.Text1->text(), QStringLiteral("12345 12345"));
    for (const char *tipo : {"EAN13", "EAN8", "UPC-A", "UPC-E"}) {
        d.Combo2->setCurrentText(QString::fromLatin1(tipo));
        EXPECT_TRUE(d.Label2->Simbolo()) << tipo << ": " << qPrintable(d.Label2->text());
        EXPECT_EQ(d.Label2->font().family(), QStringLiteral("Barre EAN")) << tipo;
    }
}

TEST_F(DialogoCodBarre, InserisceIlCodice)
{
    TipoCodBarre d(cls);
    Inserimento(d);
    d.show();
    // Keys: "." becomes "," in the positions, the angle and the count take whole numbers.
    d.Text3->clear();
    QTest::keyClicks(d.Text3, QStringLiteral("12.5"));
    d.Text2->clear();
    QTest::keyClicks(d.Text2, QStringLiteral("9.0"));
    d.Text8->clear();
    QTest::keyClicks(d.Text8, QStringLiteral("1,3"));
    d.Combo1->setCurrentIndex(1);
    d.Command1->click();
    ASSERT_TRUE(prompts.messaggi.isEmpty()) << qPrintable(prompts.ultimoTesto());
    ASSERT_EQ(Comandi().size(), 1);
    EXPECT_EQ(Comandi().at(0).NomeComando, QStringLiteral("Codice a Barre"));
    EXPECT_EQ(Comandi().at(0).StringaComando.toStdString(),
              "|TipoCodice= |Campo=EAN|x1=12,5|y1=20,5|Carattere=Barre EAN|Altezza=20,00|Col=0|Angolo=90|"
              "Grassetto=False|Sottolineato=False|Barrato=False|Corsivo=False|NCar=13|");
    EXPECT_EQ(finestra.ridisegni, 1);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

struct CasoControllo
{
    const char *nome;
    std::function<void(clsModStampa &, TipoCodBarre &)> prepara;
    QList<Risposta> risposte;
    const char *messaggio; // last message shown, "" for none
    bool inserito;
};

const CasoControllo casiControllo[] = {
    {"X non numerica",
     [](clsModStampa &, TipoCodBarre &d) { d.Text3->setText(QStringLiteral("x")); },
     {},
     "Inserire Posizione X con Formato numerico Corretto.",
     false},
    {"Y non numerica",
     [](clsModStampa &, TipoCodBarre &d) { d.Text4->setText(QString()); },
     {},
     "Inserire Posizione Y con Formato numerico Corretto.",
     false},
    {"X 300, No",
     [](clsModStampa &, TipoCodBarre &d) { d.Text3->setText(QStringLiteral("300")); },
     {Risposta::No},
     "Attenzione!\nLa posizione X è esterna all'area di stampa.\nConfermi Comando Inserisci Codice a Barre??",
     false},
    {"X 300, Si",
     [](clsModStampa &, TipoCodBarre &d) { d.Text3->setText(QStringLiteral("300")); },
     {Risposta::Si},
     "Attenzione!\nLa posizione X è esterna all'area di stampa.\nConfermi Comando Inserisci Codice a Barre??",
     true},
    {"angolo",
     [](clsModStampa &, TipoCodBarre &d) { d.Text2->setText(QStringLiteral("-")); },
     {},
     "Inserire Angolo con Formato numerico Corretto.",
     false},
    {"NCar non numerico",
     [](clsModStampa &, TipoCodBarre &d) { d.Text8->setText(QStringLiteral("a")); },
     {},
     "Inserire Numero Caratteri da Stampare per il campo selezionato con Formato numerico Corretto.",
     false},
    // A count of characters is at least one.
    {"NCar 0",
     [](clsModStampa &, TipoCodBarre &d) { d.Text8->setText(QStringLiteral("0")); },
     {},
     "Il Numero di Caratteri da Stampare per il campo selezionato deve essere > 0.",
     false},
    {"NCar negativo",
     [](clsModStampa &, TipoCodBarre &d) { d.Text8->setText(QStringLiteral("-3")); },
     {},
     "Il Numero di Caratteri da Stampare per il campo selezionato deve essere > 0.",
     false},
    {"NCar 1",
     [](clsModStampa &, TipoCodBarre &d) { d.Text8->setText(QStringLiteral("1")); },
     {},
     "",
     true},
    {"campo non scelto",
     [](clsModStampa &, TipoCodBarre &d) { d.Combo1->setCurrentIndex(-1); },
     {},
     "Selezionare Campo.",
     false},
    // A template holds a field name, not digits: accepted for any symbology.
    {"modello, nome di campo",
     [](clsModStampa &, TipoCodBarre &d) { d.Combo2->setCurrentText(QStringLiteral("EAN13")); },
     {},
     "",
     true},
    // A document holds the code itself: digits only for the EAN/UPC types, within the count used.
    {"documento, lettere",
     [](clsModStampa &c, TipoCodBarre &d) {
         c.TipoDocumento(QStringLiteral("DDT"));
         d.Combo2->setCurrentText(QStringLiteral("EAN8"));
     },
     {},
     "Il codice EAN8 \"CodiceArticolo\" contiene caratteri che non sono cifre.",
     false},
    // A code whose check digit is wrong is refused, naming the code and the right digit.
    {"documento, cifra di controllo sbagliata",
     [](clsModStampa &c, TipoCodBarre &d) {
         c.TipoDocumento(QStringLiteral("DDT"));
         d.Combo1->addItem(QStringLiteral("96385071"));
         d.Combo1->setCurrentIndex(d.Combo1->count() - 1);
         d.Combo2->setCurrentText(QStringLiteral("EAN8"));
     },
     {},
     "Il codice EAN8 \"96385071\" ha la cifra di controllo 1, ma quella giusta è 4.",
     false},
    // A field the host offers for barcodes is a name in any document: it is stored as such.
    {"documento, campo dello host",
     [](clsModStampa &c, TipoCodBarre &d) {
         c.TipoDocumento(QStringLiteral("DDT"));
         c.CaricaObjModel(QStringLiteral("Codice a Barre"), {QString(), QStringLiteral("EAN")});
         d.Combo1->setCurrentText(QStringLiteral("EAN"));
         d.Combo2->setCurrentText(QStringLiteral("EAN13"));
     },
     {},
     "",
     true},
    {"documento, cifre oltre NCar",
     [](clsModStampa &c, TipoCodBarre &d) {
         c.TipoDocumento(QStringLiteral("DDT"));
         d.Combo1->addItem(QStringLiteral("9638507 lotto 4"));
         d.Combo1->setCurrentIndex(d.Combo1->count() - 1);
         d.Combo2->setCurrentText(QStringLiteral("EAN8"));
         d.Text8->setText(QStringLiteral("7"));
     },
     {},
     "",
     true},
    {"documento, testo semplice",
     [](clsModStampa &c, TipoCodBarre &) { c.TipoDocumento(QStringLiteral("DDT")); },
     {},
     "",
     true},
    // A bar in the field is refused by the shared check.
    {"barra nel campo",
     [](clsModStampa &, TipoCodBarre &d) {
         d.Combo1->addItem(QStringLiteral("a|x1=0"));
         d.Combo1->setCurrentIndex(d.Combo1->count() - 1);
     },
     {},
     "Il carattere \"|\" e gli a capo non sono ammessi.",
     false},
};

TEST_F(DialogoCodBarre, ControlliDiOK)
{
    for (const CasoControllo &c : casiControllo) {
        Comandi().clear();
        prompts.messaggi.clear();
        prompts.risposte = c.risposte;
        cls.TipoDocumento(QStringLiteral("Modello DDT"));
        TipoCodBarre d(cls);
        Inserimento(d);
        d.show();
        c.prepara(cls, d);
        d.Command1->click();
        EXPECT_EQ(prompts.ultimoTesto(), QString::fromUtf8(c.messaggio)) << c.nome;
        EXPECT_EQ(Comandi().size(), c.inserito ? 1 : 0) << c.nome;
        EXPECT_EQ(d.isVisible(), !c.inserito) << c.nome; // a refusal keeps the dialog open
    }
}

// Several barcodes: fields left "Vari" pass the checks and keep each barcode's value; the
// properties modes leave the redraw to the designer.
TEST_F(DialogoCodBarre, ProprietaDiPiuCodici)
{
    const QString a =
        QStringLiteral("|TipoCodice=EAN13|Campo=Art|x1=1|y1=2|Carattere=Barre EAN|Altezza=20,00|Col=0|"
                       "Angolo=0|Grassetto=False|Sottolineato=False|Barrato=False|Corsivo=False|NCar=12|");
    const QString b = QString(a).replace(QStringLiteral("Angolo=0"), QStringLiteral("Angolo=90"));
    for (const QString &s : {a, b}) {
        ClsComandi c(QStringLiteral("Codice a Barre"), s);
        c.StatoComando = QStringLiteral("Selezionato");
        Comandi().append(c);
    }
    TipoCodBarre d(cls);
    d.setWindowTitle(QStringLiteral("Proprietà Codici a Barre Selezionati"));
    d.ImpostaModo(ModoDialogo::DiProprieta(QStringLiteral("Codice a Barre"), true));
    d.Frame4->hide();
    d.Text3->setEnabled(false);
    d.Text4->setEnabled(false);
    d.Text2->setText(QStringLiteral("Vari"));
    d.Text8->setText(QStringLiteral("8"));
    d.txtCar->setText(QStringLiteral("Tipo Carattere: Vari"));
    d.show();
    d.Command1->click();
    ASSERT_TRUE(prompts.messaggi.isEmpty()) << qPrintable(prompts.ultimoTesto());
    EXPECT_EQ(Comandi().at(0).StringaComando, QString(a).replace(QStringLiteral("NCar=12"), QStringLiteral("NCar=8")));
    EXPECT_EQ(Comandi().at(1).StringaComando, QString(b).replace(QStringLiteral("NCar=12"), QStringLiteral("NCar=8")));
    EXPECT_EQ(finestra.ridisegni, 0);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(DialogoCodBarre, ApriDialogoCodBarreInserisce)
{
    ImpostaSceltaCarattere([](QWidget *, const BloccoCarattere &c) {
        BloccoCarattere b = c;
        b.dimensione = 24;
        b.colore = 255;
        return std::optional<BloccoCarattere>(b);
    });
    GuidaDialoghi::QuandoAperto<TipoCodBarre>([](TipoCodBarre &d) {
        d.Combo2->setCurrentText(QStringLiteral("UPC-A"));
        d.Command3->click();
        d.Command1->click();
    });
    const int esito = ApriDialogoCodBarre(cls, ModoDialogo::DiInserimento(QStringLiteral("Codice a Barre")),
                                          QStringLiteral("Inserisci Codice a Barre"), &Inserimento);
    EXPECT_EQ(esito, QDialog::Accepted);
    ASSERT_EQ(Comandi().size(), 1);
    EXPECT_EQ(Comandi().at(0).StringaComando.toStdString(),
              "|TipoCodice=UPC-A|Campo=CodiceArticolo|x1=10|y1=20,5|Carattere=Barre EAN|Altezza=24,00|Col=255|"
              "Angolo=0|Grassetto=False|Sottolineato=False|Barrato=False|Corsivo=False|NCar=50|");
}

// A barcode that holds a count of 0 (its whole field, as templates store it) keeps it through
// the properties when the user leaves the box alone; a count of 0 or less the user types is
// refused as on insertion, the dialog staying open with the box selected.
TEST_F(DialogoCodBarre, IlConteggioZeroSalvatoRestaQuelloDigitatoERifiutato)
{
    const QString a =
        QStringLiteral("|TipoCodice=EAN13|Campo=Art|x1=1|y1=2|Carattere=Barre EAN|Altezza=20,00|Col=0|"
                       "Angolo=0|Grassetto=False|Sottolineato=False|Barrato=False|Corsivo=False|NCar=0|");
    const struct
    {
        const char *digitato; // nothing: left as shown
        bool accettato;
    } casi[] = {{nullptr, true}, {"0", false}, {"-1", false}, {"00", false}, {"5", true}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.digitato ? c.digitato : "invariato");
        Comandi().clear();
        prompts.messaggi.clear();
        ClsComandi oggetto(QStringLiteral("Codice a Barre"), a);
        oggetto.StatoComando = QStringLiteral("Selezionato");
        Comandi().append(oggetto);
        TipoCodBarre d(cls);
        d.setWindowTitle(QStringLiteral("Proprietà Codice a Barre Selezionato"));
        d.ImpostaModo(ModoDialogo::DiProprieta(QStringLiteral("Codice a Barre"), false));
        d.Combo1->addItem(QStringLiteral("Art"));
        d.Combo1->setCurrentIndex(0);
        d.Text3->setText(QStringLiteral("1"));
        d.Text4->setText(QStringLiteral("2"));
        d.Text2->setText(QStringLiteral("0"));
        d.Text8->setText(QStringLiteral("0"));
        d.show();
        if (c.digitato) {
            d.Text8->clear();
            QTest::keyClicks(d.Text8, QString::fromLatin1(c.digitato));
        }
        d.Command1->click();
        EXPECT_EQ(d.isVisible(), !c.accettato);
        EXPECT_EQ(prompts.ultimoTesto(),
                  c.accettato ? QString()
                              : u"Il Numero di Caratteri da Stampare per il campo selezionato deve essere > 0."_s);
        if (!c.accettato) {
            EXPECT_EQ(Comandi().first().StringaComando, a);
            EXPECT_EQ(d.focusWidget(), d.Text8);
        }
    }
}

} // namespace
