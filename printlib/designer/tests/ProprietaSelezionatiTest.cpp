// The properties verb, headless: which dialogs open for the selected objects of a page, in
// which order, how they are filled ("Vari" where objects differ) and what OK changes.
#include "FinestraDiProva.h"
#include "Risponditore.h"
#include "ApplicaDialoghi.h"
#include "EstraiValore.h"
#include "FinestraAnteprima.h"
#include "ProprietaSelezionati.h"
#include "StiliPredefiniti.h"
#include "TipoCodBarre.h"
#include "TipoLinea.h"
#include "TipoModulo_CasellaTesto.h"
#include "TipoQuota.h"
#include "TipoSuperficie.h"
#include "TipoTesto.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

using FinestraSenzaFinestra = FinestraDiProva;

using Azione = Risponditore::Azione;

template <class T> Azione Su(std::function<void(T &)> f)
{
    return [f](QDialog &d) {
        auto *t = qobject_cast<T *>(&d);
        ASSERT_NE(t, nullptr) << qPrintable(d.windowTitle());
        f(*t);
    };
}

QString TestoStr(const char *testo, const char *col, const char *angolo, const char *grassetto = "False",
                 const char *opaco = "False")
{
    return QStringLiteral("|Testo=%1|x1=10,000|y1=20,000|Carattere=Arial|Altezza=12,00|Col=%2|Grassetto=%3|"
                          "Sottolineato=False|Barrato=False|Corsivo=False|Angolo=%4|Opaco=%5|ColoreOpaco=255|NCar=0|")
        .arg(QString::fromUtf8(testo), QString::fromUtf8(col), QString::fromUtf8(grassetto), QString::fromUtf8(angolo),
             QString::fromUtf8(opaco));
}

QString CasellaStr(const char *allineamento, int bordoSup)
{
    return QStringLiteral("|Tabella=Clienti|Campo=Nome|Valore=Rossi|x1=10|y1=20|L=50|H=8|Angolo=0|NCar=0|"
                          "SpaceCar=0|Carattere=Arial|Altezza=10,00|Col=0|Grassetto=False|Sottolineato=False|"
                          "Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|BordoSup=%1|BordoInf=0|BordoSx=0|"
                          "BordoDx=0|Allineamento=%2|")
        .arg(bordoSup)
        .arg(QString::fromUtf8(allineamento));
}

class ProprietaSelezionati : public testing::Test
{
protected:
    void SetUp() override
    {
        Prompts::setInstance(&prompts);
        PaginaVuotaInAnteprima(cls, finestra);
        cls.dati().Stili() = StiliPredefiniti{};
    }
    void TearDown() override
    {
        RegistraProprietaLinee({});
        RegistraProprietaQuote({});
        cls.dati().finestra = nullptr;
        Prompts::setInstance(nullptr);
    }
    QList<ClsComandi> &Comandi() { return cls.dati().Pagina(1).Comandi; }
    void Aggiungi(const QString &tipo, const QString &s, bool selezionato = true)
    {
        ClsComandi c(tipo, s);
        if (selezionato)
            c.StatoComando = QStringLiteral("Selezionato");
        Comandi().append(c);
    }
    QString Chiave(int i, const char *k)
    {
        return clsEstrai_Valore(QStringLiteral("|%1=").arg(QString::fromUtf8(k)), Comandi().at(i).StringaComando);
    }

    ScriptedPrompts prompts;
    FinestraSenzaFinestra finestra;
    clsModStampa cls;
};

// One selected object of each kind: the caption names it in the singular and the boxes show
// its own values; "Annulla" leaves it as it was.
TEST_F(ProprietaSelezionati, UnOggettoPerTipoRiempieIlSuoDialogo)
{
    struct Caso
    {
        const char *tipo;
        QString stringa;
        const char *titolo;
        Azione verifica;
    };
    const QList<Caso> casi = {
        // a text: its content, position and angle
        {"Testo", TestoStr("Ciao", "255", "30"), "Proprietà Testo Selezionato", Su<TipoTesto>([](TipoTesto &d) {
             EXPECT_EQ(d.Text1->text(), QStringLiteral("Ciao"));
             EXPECT_EQ(d.Text2->text(), QStringLiteral("30"));
             EXPECT_EQ(d.Text3->text(), QStringLiteral("10,000"));
             EXPECT_EQ(d.carattere.colore, 255);
             EXPECT_FALSE(d.txtCar->text().contains(QLatin1String("Vari")));
         })},
        // an extended text: content in the multi-line box, line pitch and width
        {"Testo Esteso",
         QStringLiteral("|Testo=Riga lunga|x1=5|y1=6|Carattere=Arial|Altezza=10,00|Col=0|Interlinea=6|Grassetto=False|"
                        "Sottolineato=False|Barrato=False|Corsivo=False|Opaco=True|ColoreOpaco=65535|NCar=70|"),
         "Proprietà Testo Esteso Selezionato", Su<TipoTesto>([](TipoTesto &d) {
             EXPECT_EQ(d.Text9->toPlainText(), QStringLiteral("Riga lunga"));
             EXPECT_EQ(d.Text2->text(), QStringLiteral("6"));
             EXPECT_EQ(d.Text8->text(), QStringLiteral("70"));
             EXPECT_TRUE(d.Check1->isChecked());
             EXPECT_EQ(d.Label8->text(), QStringLiteral("65535"));
         })},
        // a picture: its file and size, browse allowed
        {"Immagine", QStringLiteral("|x1=1|y1=2|L=30|H=40|Percorso=/tmp/a.bmp|"), "Proprietà Immagine Selezionata",
         Su<TipoTesto>([](TipoTesto &d) {
             EXPECT_EQ(d.Text1->text(), QStringLiteral("/tmp/a.bmp"));
             EXPECT_EQ(d.Text5->text(), QStringLiteral("30"));
             EXPECT_EQ(d.Text6->text(), QStringLiteral("40"));
             EXPECT_TRUE(d.Command5->isEnabled());
         })},
        // a text box: binding, value, and the button of its alignment down
        {"Casella di Testo", CasellaStr("Centro", 1), "Proprietà Casella di Testo Selezionata",
         Su<TipoModulo_CasellaTesto>([](TipoModulo_CasellaTesto &d) {
             EXPECT_EQ(d.Combo1->currentText(), QStringLiteral("Clienti"));
             EXPECT_EQ(d.Text7->text(), QStringLiteral("Rossi"));
             EXPECT_EQ(d.Text5->text(), QStringLiteral("50"));
             EXPECT_TRUE(d.Toolbar1_2->isChecked());
             EXPECT_FALSE(d.Toolbar1_1->isChecked());
             EXPECT_TRUE(d.Check2_1->isChecked());
             EXPECT_TRUE(d.Label15->isHidden());
         })},
        // a rectangle: outline width in its box
        {"Rettangolo",
         QStringLiteral("|x1=0,000|y1=0,000|x2=10,000|y2=0,000|x3=10,000|y3=5,000|x4=0,000|y4=5,000|Col=0|TipoCont=0|"
                        "SpesCont=0,5|Campitura=7|ColCamp=0|"),
         "Proprietà Rettangolo Selezionato", Su<TipoSuperficie>([](TipoSuperficie &d) {
             EXPECT_EQ(d.Text1->text(), QStringLiteral("0,5"));
             EXPECT_FALSE(d.Frame5->isHidden());
         })},
    };
    for (const Caso &c : casi) {
        Comandi().clear();
        Aggiungi(QString::fromUtf8(c.tipo), c.stringa);
        Risponditore r({c.verifica});
        EXPECT_EQ(ApriProprietaSelezionati(cls, 1), 1) << c.tipo;
        EXPECT_EQ(r.titoli, QStringList{QString::fromUtf8(c.titolo)}) << c.tipo;
        EXPECT_EQ(Comandi().at(0).StringaComando, c.stringa) << c.tipo;
    }
}

// Kinds open in the designer's order, each once for all its objects; unselected objects and
// kinds without a dialog yet open nothing.
TEST_F(ProprietaSelezionati, ITipiSiApronoInOrdineUnaVoltaCiascuno)
{
    const QString rett = QStringLiteral("|x1=0|y1=0|x2=1|y2=0|x3=1|y3=1|x4=0|y4=1|Col=0|TipoCont=0|SpesCont=%1|"
                                        "Campitura=7|ColCamp=0|");
    Aggiungi(QStringLiteral("Testo"), TestoStr("A", "0", "0"));
    Aggiungi(QStringLiteral("Linea"), QStringLiteral("|x1=0|y1=0|x2=1|y2=1|Col=0|TipoCont=0|SpesCont=0,1|"));
    Aggiungi(QStringLiteral("Rettangolo"), rett.arg(QStringLiteral("0,5")));
    Aggiungi(QStringLiteral("Testo"), TestoStr("B", "0", "0"), false);
    Aggiungi(QStringLiteral("Rettangolo"), rett.arg(QStringLiteral("1")));

    Risponditore r({Su<TipoSuperficie>([](TipoSuperficie &d) {
        EXPECT_TRUE(d.Text1->text().isEmpty());
        EXPECT_EQ(d.Label7->text(), QStringLiteral("Vari"));
        EXPECT_TRUE(d.Frame5->isHidden());
    })});
    EXPECT_EQ(ApriProprietaSelezionati(cls, 1), 3);
    EXPECT_EQ(
        r.titoli,
        (QStringList{QStringLiteral("Proprietà Rettangoli Selezionati"), QStringLiteral("Proprietà Linea Selezionata"),
                     QStringLiteral("Proprietà Testo Selezionato")}));

    // a registered line dialog gets the arcs before the lines, with their strings
    Aggiungi(QStringLiteral("Arco"), QStringLiteral("|x1=0|y1=0|x2=1|y2=1|x3=2|y3=0|Col=0|TipoCont=0|SpesCont=0,1|"));
    Aggiungi(QStringLiteral("Arco"), QStringLiteral("|x1=5|y1=0|x2=1|y2=1|x3=2|y3=0|Col=0|TipoCont=0|SpesCont=0,1|"));
    QStringList linee;
    RegistraProprietaLinee(
        [&](clsModStampa &, const QString &tipo, const QStringList &ss, const QString &titolo, QWidget *) {
            linee.append(tipo + QLatin1Char(' ') + QString::number(ss.size()) + ' ' + titolo);
        });
    Risponditore r2;
    EXPECT_EQ(ApriProprietaSelezionati(cls, 1), 4);
    EXPECT_EQ(linee,
              (QStringList{QStringLiteral("Arco 2 Proprietà Archi Selezionati"),
                           QStringLiteral("Linea 1 Proprietà Linea Selezionata")}));
}

// Several lines of different widths: the width is marked, and OK with a new colour keeps
// each line's own width and points.
TEST_F(ProprietaSelezionati, PiuLineeConSpessoriDiversi)
{
    Aggiungi(QStringLiteral("Linea"), QStringLiteral("|x1=0|y1=0|x2=1|y2=1|Col=0|TipoCont=0|SpesCont=0,1|"));
    Aggiungi(QStringLiteral("Linea"), QStringLiteral("|x1=5|y1=5|x2=6|y2=6|Col=0|TipoCont=0|SpesCont=0,3|"));
    Risponditore r({Su<TipoLinea>([](TipoLinea &d) {
        EXPECT_TRUE(d.Text1->text().isEmpty());
        EXPECT_EQ(d.Label1->text(), QStringLiteral("Vari"));
        EXPECT_NE(d.Label2->text(), QStringLiteral("Vari")); // same colour
        d.Label2->setText(QStringLiteral("255"));
        d.Command1->click();
    })});
    ApriProprietaSelezionati(cls, 1);
    ASSERT_EQ(r.titoli, QStringList{QStringLiteral("Proprietà Linee Selezionate")});
    EXPECT_EQ(Comandi().at(0).StringaComando, QStringLiteral("|x1=0|y1=0|x2=1|y2=1|Col=255|TipoCont=0|SpesCont=0,1|"));
    EXPECT_EQ(Comandi().at(1).StringaComando, QStringLiteral("|x1=5|y1=5|x2=6|y2=6|Col=255|TipoCont=0|SpesCont=0,3|"));
}

// Several dimension lines: differing symbol size and font marked; OK applies the angle only.
TEST_F(ProprietaSelezionati, PiuQuoteMarcanoLeDifferenze)
{
    const QString q = QStringLiteral("|Quota= 10,00 |x1=0|y1=0|x2=10|y2=0|ColLinea=0|Simbolo=Frecce|DimSimbolo=%1|"
                                     "AngoloQuota=0|Carattere=Arial|Altezza=10,00|Col=%2|Grassetto=False|"
                                     "Sottolineato=False|Barrato=False|Corsivo=False|");
    Aggiungi(QStringLiteral("Quota"), q.arg(3).arg(0));
    Aggiungi(QStringLiteral("Quota"), q.arg(5).arg(255));
    Risponditore r({Su<TipoQuota>([](TipoQuota &d) {
        EXPECT_EQ(d.Text1->text(), QStringLiteral("Vari"));
        EXPECT_EQ(d.Text4->text(), QStringLiteral("0"));
        EXPECT_FALSE(d.Label1->isHidden());
        EXPECT_NE(d.Label2->text(), QStringLiteral("Vari"));
        d.Text4->setText(QStringLiteral("90"));
        d.Command1->click();
    })});
    ApriProprietaSelezionati(cls, 1);
    ASSERT_EQ(r.titoli, QStringList{QStringLiteral("Proprietà Quote Selezionate")});
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Chiave(i, "AngoloQuota"), QStringLiteral("90")) << i;
    EXPECT_EQ(Chiave(0, "DimSimbolo"), QStringLiteral("3"));
    EXPECT_EQ(Chiave(1, "DimSimbolo"), QStringLiteral("5"));
    EXPECT_EQ(Chiave(0, "Col"), QStringLiteral("0")); // differing fonts stay each their own
    EXPECT_EQ(Chiave(1, "Col"), QStringLiteral("255"));
}

// Several texts: what differs is marked, what is common is shown; OK changes only the
// edited key and keeps every object's own content and colour.
TEST_F(ProprietaSelezionati, PiuTestiMarcanoVariEOKCambiaSoloIlModificato)
{
    Aggiungi(QStringLiteral("Testo"), TestoStr("Uno", "255", "30", "False", "True"));
    Aggiungi(QStringLiteral("Testo"), TestoStr("Due", "65280", "30", "False", "False"));
    Aggiungi(QStringLiteral("Testo"), TestoStr("Tre", "0", "30", "False", "False"));
    Risponditore r({Su<TipoTesto>([](TipoTesto &d) {
        EXPECT_EQ(d.txtCar->text(), QStringLiteral("Tipo Carattere: Vari"));
        EXPECT_EQ(d.Text2->text(), QStringLiteral("30")); // the common angle
        EXPECT_EQ(d.Label8->text(), QStringLiteral("Vari Sfondi e/o Colori "));
        EXPECT_EQ(d.Text1->text(), QStringLiteral("Click su carattere modifica impostazioni"));
        EXPECT_FALSE(d.Text1->isEnabled());
        EXPECT_FALSE(d.Text3->isEnabled());
        d.Text2->setText(QStringLiteral("15"));
        d.Command1->click();
    })});
    ApriProprietaSelezionati(cls, 1);
    ASSERT_EQ(r.titoli, QStringList{QStringLiteral("Proprietà Testi Selezionati")});
    const char *testi[] = {"Uno", "Due", "Tre"};
    const char *colori[] = {"255", "65280", "0"};
    const char *opachi[] = {"True", "False", "False"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Chiave(i, "Angolo"), QStringLiteral("15")) << i;
        EXPECT_EQ(Chiave(i, "Testo"), QString::fromUtf8(testi[i])) << i;
        EXPECT_EQ(Chiave(i, "Col"), QString::fromUtf8(colori[i])) << i;
        EXPECT_EQ(Chiave(i, "Opaco"), QString::fromUtf8(opachi[i])) << i;
        EXPECT_EQ(Chiave(i, "x1"), QStringLiteral("10,000")) << i;
    }
}

// Flags spelt "Vero"/"Falso" by one object and "True"/"False" by another mean the same:
// nothing is marked, and OK keeps every flag's meaning.
TEST_F(ProprietaSelezionati, BooleaniInDueGrafieNonSonoVari)
{
    Aggiungi(QStringLiteral("Testo"), TestoStr("Uno", "0", "0", "Vero", "Falso"));
    Aggiungi(QStringLiteral("Testo"), TestoStr("Due", "0", "0", "True", "False"));
    EXPECT_FALSE(GruppoVaria({Comandi().at(0).StringaComando, Comandi().at(1).StringaComando},
                             {QStringLiteral("Grassetto"), QStringLiteral("Opaco")}));
    Risponditore r({Su<TipoTesto>([](TipoTesto &d) {
        EXPECT_FALSE(d.txtCar->text().contains(QLatin1String("Vari")));
        EXPECT_FALSE(d.Label8->text().startsWith(QLatin1String("Vari")));
        EXPECT_TRUE(d.carattere.grassetto);
        EXPECT_FALSE(d.Check1->isChecked());
        d.Command1->click();
    })});
    ApriProprietaSelezionati(cls, 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(BooleanoOFalso(Chiave(i, "Grassetto"))) << i;
        EXPECT_FALSE(BooleanoOFalso(Chiave(i, "Opaco"))) << i;
    }
}

// Two text boxes aligned differently, with different borders: no button down and the marks
// shown; OK leaves alignment and borders of each as they were.
TEST_F(ProprietaSelezionati, CaselleConAllineamentiDiversi)
{
    Aggiungi(QStringLiteral("Casella di Testo"), CasellaStr("Centro", 1));
    Aggiungi(QStringLiteral("Casella di Testo"), CasellaStr("Destra", 0));
    Risponditore r({Su<TipoModulo_CasellaTesto>([](TipoModulo_CasellaTesto &d) {
        EXPECT_EQ(d.Toolbar1->toolTip(), QStringLiteral("Vari"));
        for (QToolButton *b : {d.Toolbar1_1, d.Toolbar1_2, d.Toolbar1_3})
            EXPECT_FALSE(b->isChecked());
        EXPECT_FALSE(d.Label15->isHidden());
        EXPECT_EQ(d.Combo1->currentText(), QStringLiteral("Clienti")); // common table
        EXPECT_FALSE(d.Text7->isEnabled());
        d.Text2->setText(QStringLiteral("90"));
        d.Command1->click();
    })});
    ApriProprietaSelezionati(cls, 1);
    ASSERT_EQ(r.titoli, QStringList{QStringLiteral("Proprietà Caselle di Testo Selezionate")});
    EXPECT_EQ(Chiave(0, "Allineamento"), QStringLiteral("Centro"));
    EXPECT_EQ(Chiave(1, "Allineamento"), QStringLiteral("Destra"));
    EXPECT_EQ(Chiave(0, "BordoSup"), QStringLiteral("1"));
    EXPECT_EQ(Chiave(1, "BordoSup"), QStringLiteral("0"));
    EXPECT_EQ(Chiave(0, "Angolo"), QStringLiteral("90"));
    EXPECT_EQ(Chiave(1, "Angolo"), QStringLiteral("90"));
}

// One object from the object panel: only it is edited, though another of its kind was
// selected, and nothing is selected afterwards.
TEST_F(ProprietaSelezionati, UnOggettoDalPannello)
{
    Aggiungi(QStringLiteral("Testo"), TestoStr("Uno", "0", "0"));
    Aggiungi(QStringLiteral("Testo"), TestoStr("Due", "0", "0"), false);
    Risponditore r({Su<TipoTesto>([](TipoTesto &d) {
        EXPECT_EQ(d.Text1->text(), QStringLiteral("Due"));
        d.Text1->setText(QStringLiteral("Nuovo"));
        d.Command1->click();
    })});
    ApriProprietaOggetto(cls, 1, QStringLiteral("Testo"), Comandi().at(1).StringaComando);
    EXPECT_EQ(r.titoli, QStringList{QStringLiteral("Proprietà Testo Selezionato")});
    EXPECT_EQ(Chiave(0, "Testo"), QStringLiteral("Uno"));
    EXPECT_EQ(Chiave(1, "Testo"), QStringLiteral("Nuovo"));
    for (const ClsComandi &c : Comandi())
        EXPECT_TRUE(c.StatoComando.isEmpty());
}

// Registered model types come last, in their order: several objects of a type share one
// dialog (barcodes their own), a single one opens its own property dialog.
TEST_F(ProprietaSelezionati, OggettiModelloDopoGliAltriTipi)
{
    cls.CaricaObjModel(QStringLiteral("Codice a Barre"), {QStringLiteral("Codice")});
    cls.CaricaObjModel(QStringLiteral("Campo Cliente"), {QStringLiteral("Nome")});
    cls.CaricaObjModel(QStringLiteral("IdCarcassa"), {QStringLiteral("Id")});
    const QString barre = QStringLiteral("|TipoCodice=EAN13|Campo=Codice|x1=1|y1=2|Carattere=Barre EAN|Altezza=20,00|"
                                         "Col=0|Angolo=0|Grassetto=False|Sottolineato=False|Barrato=False|"
                                         "Corsivo=False|NCar=%1|");
    Aggiungi(QStringLiteral("Codice a Barre"), barre.arg(13));
    Aggiungi(QStringLiteral("Campo Cliente"), TestoStr("x", "0", "45"));
    Aggiungi(QStringLiteral("Codice a Barre"), barre.arg(8));
    Aggiungi(QStringLiteral("IdCarcassa"), TestoStr("y", "0", "0"));
    Aggiungi(QStringLiteral("Testo"), TestoStr("A", "0", "0"));
    Aggiungi(QStringLiteral("Campo Cliente"), TestoStr("z", "0", "45"));
    Risponditore r({{},
                    Su<TipoCodBarre>([](TipoCodBarre &d) {
                        EXPECT_EQ(d.Text8->text(), QStringLiteral("Vari"));
                        EXPECT_EQ(d.Text2->text(), QStringLiteral("0"));
                        EXPECT_FALSE(d.Text3->isEnabled());
                    }),
                    Su<TipoTesto>([](TipoTesto &d) {
                        EXPECT_EQ(d.Text2->text(), QStringLiteral("45"));
                        EXPECT_FALSE(d.Text1->isEnabled());
                        EXPECT_TRUE(d.Frame4->isHidden());
                    })});
    EXPECT_EQ(ApriProprietaSelezionati(cls, 1), 4);
    // The one carcass identifier opens its own dialog, not the one shared by several.
    EXPECT_EQ(r.titoli,
              (QStringList{QStringLiteral("Proprietà Testo Selezionato"),
                           QStringLiteral("Proprietà Codici a Barre Selezionati"),
                           QStringLiteral("Proprietà Campi Cliente Selezionati"),
                           QStringLiteral("Proprietà Identificativo Carcassa Selezionato")}));
}

// Column fields and carcass identifiers: one selected object is held to the checks of its
// own positions and range; several show those greyed, so a change of angle reaches them all.
TEST_F(ProprietaSelezionati, ControlliDiColonneEIdentificativiPerUnoOPiuOggetti)
{
    const QString colonna = QStringLiteral("|Campo=Nome|x1=10|x2=60|Y=20|DX=30|N=1|Carattere=Arial|Altezza=10,00|"
                                           "Col=0|Grassetto=False|Sottolineato=False|Barrato=False|Corsivo=False|"
                                           "Angolo=0|Opaco=False|ColoreOpaco=0|NCar=5|");
    const QString carcassa = QStringLiteral("|NCaratteri=(1,8)|x1=10|y1=20|Carattere=Arial|Altezza=10,00|Col=0|"
                                            "Grassetto=False|Sottolineato=False|Barrato=False|Corsivo=False|"
                                            "Angolo=0|Opaco=False|ColoreOpaco=0|NCar=0|");
    struct Caso
    {
        const char *tipo;
        const QString &stringa;
        int quanti;
        std::function<void(TipoTesto &)> guasta; // one object: a value its checks refuse
        const char *messaggio;                   // part of the refusal; "" for none
    } casi[] = {
        {"Campo Colonna", colonna, 1, [](TipoTesto &d) { d.Text4->setText(QStringLiteral("5")); },
         "Deve essere Minore di"},
        {"IdCarcassa", carcassa, 1, [](TipoTesto &d) { d.Text1->setText(QStringLiteral("5,3")); },
         "Inserire N° Carattere Finale Maggiore di N° Carattere Iniziale"},
        {"Campo Colonna", colonna, 2, {}, ""},
        {"IdCarcassa", carcassa, 2, {}, ""},
    };
    for (const char *tipo : {"Campo Colonna", "IdCarcassa"})
        cls.CaricaObjModel(QString::fromUtf8(tipo), {QString(), QStringLiteral("Nome")});
    for (const Caso &c : casi) {
        const QString tipo = QString::fromUtf8(c.tipo);
        SCOPED_TRACE(c.tipo + std::to_string(c.quanti));
        Comandi().clear();
        prompts.messaggi.clear();
        for (int i = 0; i < c.quanti; ++i)
            Aggiungi(tipo, c.stringa);
        bool chiuso = false;
        Risponditore r({Su<TipoTesto>([&](TipoTesto &d) {
            d.Text2->setText(QStringLiteral("30"));
            if (c.guasta) {
                c.guasta(d);
                GuidaDialoghi::RifiutoAtteso(&d);
            }
            d.Command1->click();
            chiuso = !d.isVisible();
        })});
        ApriProprietaSelezionati(cls, 1);
        if (*c.messaggio)
            EXPECT_TRUE(prompts.ultimoTesto().contains(QString::fromUtf8(c.messaggio)))
                << qPrintable(prompts.ultimoTesto());
        else
            EXPECT_TRUE(prompts.messaggi.isEmpty()) << qPrintable(prompts.ultimoTesto());
        EXPECT_EQ(chiuso, c.guasta == nullptr);
        for (int i = 0; i < c.quanti; ++i)
            EXPECT_EQ(Chiave(i, "Angolo"), c.guasta ? QStringLiteral("0") : QStringLiteral("30")) << i;
    }
}

// One model object that the host lists no field for: its dialog shows the stored field, the
// VAT rate (which the user may also type) and the angle, level when none is stored; OK with a
// moved position applies and keeps them.
TEST_F(ProprietaSelezionati, OggettoModelloMostraIValoriSalvatiSenzaCampiDelloHost)
{
    const QString stile = QStringLiteral("|Carattere=Arial|Altezza=10,00|Col=0|Grassetto=False|Sottolineato=False|"
                                         "Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|");
    struct Caso
    {
        const char *tipo;
        QString stringa;
        const char *casella;  // the box that shows the stored value
        const char *mostrato; // what it shows
        const char *digitato; // typed over it before OK; null for none
        const char *chiave;   // the key OK must leave as ...
        const char *atteso;   // ... this
    };
    const QList<Caso> casi = {
        {"Campo Cliente",
         QStringLiteral("|Campo=Ragione Sociale|x1=10|y1=20") + stile + QStringLiteral("Angolo=0|NCar=30|"), "Combo1",
         "Ragione Sociale", nullptr, "Campo", "Ragione Sociale"},
        {"Campo Documento", QStringLiteral("|Campo=Numero|x1=10|y1=20") + stile + QStringLiteral("Angolo=0|NCar=8|"),
         "Combo1", "Numero", nullptr, "Campo", "Numero"},
        {"Campo Colonna",
         QStringLiteral("|Campo=Descrizione|x1=10|x2=120|Y=87") + stile + QStringLiteral("Angolo=0|DX=1|NCar=30|"),
         "Combo1", "Descrizione", nullptr, "Campo", "Descrizione"},
        {"Riepilogo Imponibile IVA",
         QStringLiteral("|IVA=22|x1=10|y1=77") + stile + QStringLiteral("Angolo=0|NCar=12|"), "Combo2", "22", nullptr,
         "IVA", "22"},
        {"Riepilogo Imposta x AliquotaIVA",
         QStringLiteral("|IVA=22|x1=10|y1=77") + stile + QStringLiteral("Angolo=0|NCar=12|"), "Combo2", "22", "10",
         "IVA", "10"},
        // written without an angle: shown level, OK is not refused for it, and none is added
        {"Data Stampa",
         QStringLiteral("|Testo=Data Stampa|x1=10|y1=20|Formato=gg/mm/aaaa") + stile + QStringLiteral("NCar=10|"),
         "Text2", "0", nullptr, "Formato", "gg/mm/aaaa"},
        {"Titolo Documento", QStringLiteral("|Testo=Titolo Documento|x1=10|y1=20") + stile + QStringLiteral("NCar=0|"),
         "Text2", "0", nullptr, "Angolo", ""},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tipo);
        Comandi().clear();
        prompts.messaggi.clear();
        Aggiungi(QString::fromUtf8(c.tipo), c.stringa, false);
        QString mostrato;
        Risponditore r({Su<TipoTesto>([&](TipoTesto &d) {
            auto *w = d.findChild<QWidget *>(QString::fromUtf8(c.casella));
            ASSERT_NE(w, nullptr);
            auto *combo = qobject_cast<QComboBox *>(w);
            mostrato = combo ? combo->currentText() : static_cast<QLineEdit *>(w)->text();
            if (c.digitato) {
                ASSERT_TRUE(combo && combo->isEditable());
                combo->lineEdit()->selectAll();
                QTest::keyClicks(combo->lineEdit(), QString::fromUtf8(c.digitato));
            }
            d.Text3->setText(QStringLiteral("33"));
            d.Command1->click();
        })});
        EXPECT_TRUE(ApriProprietaOggetto(cls, 1, QString::fromUtf8(c.tipo), c.stringa));
        EXPECT_EQ(mostrato, QString::fromUtf8(c.mostrato));
        EXPECT_EQ(r.rifiutati, 0) << qPrintable(prompts.ultimoTesto());
        EXPECT_EQ(Chiave(0, "x1"), QStringLiteral("33"));
        EXPECT_EQ(Chiave(0, c.chiave), QString::fromUtf8(c.atteso));
    }
}

// Several objects of a type written without an angle show it level, so OK is not refused.
TEST_F(ProprietaSelezionati, PiuOggettiModelloSenzaAngolo)
{
    const QString data = QStringLiteral("|Testo=Data Stampa|x1=%1|y1=20|Formato=gg/mm/aaaa|Carattere=Arial|"
                                        "Altezza=10,00|Col=0|Grassetto=False|Sottolineato=False|Barrato=False|"
                                        "Corsivo=False|Opaco=False|ColoreOpaco=0|NCar=10|");
    cls.CaricaObjModel(QStringLiteral("Data Stampa"), {QString()});
    Aggiungi(QStringLiteral("Data Stampa"), data.arg(10));
    Aggiungi(QStringLiteral("Data Stampa"), data.arg(50));
    QString angolo, formato;
    Risponditore r({Su<TipoTesto>([&](TipoTesto &d) {
        angolo = d.Text2->text();
        formato = d.Combo1->currentText();
        d.Command1->click();
    })});
    EXPECT_EQ(ApriProprietaSelezionati(cls, 1), 1);
    EXPECT_EQ(angolo, QStringLiteral("0"));
    EXPECT_EQ(formato, QStringLiteral("gg/mm/aaaa"));
    EXPECT_EQ(r.rifiutati, 0) << qPrintable(prompts.ultimoTesto());
    EXPECT_EQ(Chiave(1, "Formato"), QStringLiteral("gg/mm/aaaa"));
}

// A dialog shows only what its kind uses: a label array no font, background or example; a
// carcass identifier what its range extracts.
TEST_F(ProprietaSelezionati, IlDialogoMostraSoloCioCheIlTipoUsa)
{
    Aggiungi(QStringLiteral("Array Etichette"), QStringLiteral("|NX=2|DX=100|NY=3|DY=50|"), false);
    {
        Risponditore r({Su<TipoTesto>([](TipoTesto &d) {
            EXPECT_EQ(d.Text5->text(), QStringLiteral("3"));
            EXPECT_FALSE(d.Frame1->isVisible()); // example, font read-out and "Sfondo Opaco"
            EXPECT_FALSE(d.Check1->isVisible());
            EXPECT_FALSE(d.Command3->isVisible()); // the font button
        })});
        EXPECT_TRUE(ApriProprietaOggetto(cls, 1, QStringLiteral("Array Etichette"), Comandi().at(0).StringaComando));
        EXPECT_EQ(r.titoli.size(), 1);
    }

    Comandi().clear();
    Aggiungi(QStringLiteral("IdCarcassa"),
             QStringLiteral("|NCaratteri=(3,8)|x1=10|y1=20|Carattere=Arial|"
                            "Altezza=10,00|Col=0|Grassetto=False|Sottolineato=False|"
                            "Barrato=False|Corsivo=False|Angolo=0|Opaco=False|"
                            "ColoreOpaco=0|NCar=0|"),
             false);
    QString esempio;
    Risponditore r2({Su<TipoTesto>([&](TipoTesto &d) { esempio = d.Label2->text(); })});
    EXPECT_TRUE(ApriProprietaOggetto(cls, 1, QStringLiteral("IdCarcassa"), Comandi().at(0).StringaComando));
    EXPECT_EQ(esempio, QStringLiteral("Da Identificativo Carcassa = 12345678 -> ESTRAI 345678"));
}

} // namespace
