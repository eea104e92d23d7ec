// Properties of objects in the designer window, as a user reaches them: the "Proprietà
// Oggetto" button with a selection window and a right click, and the object panel's
// "Modifica"; each dialog opens with its caption and its OK changes the objects.
#include "EstraiValore.h"
#include "MacchinaComandi.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "FinestraStampaDiProva.h"
#include "Risponditore.h"
#include "frmStampa.h"

#include "platform/Prompts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Types `testo` into the named box of the dialog and presses OK.
Risponditore::Azione ScriviEConferma(const QString &casella, const QString &testo)
{
    return [casella, testo](QDialog &d) {
        auto *b = d.findChild<QLineEdit *>(casella);
        ASSERT_NE(b, nullptr) << casella.toStdString();
        b->setText(testo);
        auto *ok = d.findChild<QPushButton *>(QStringLiteral("Command1"));
        ASSERT_NE(ok, nullptr);
        ok->click();
    };
}

const QString kFont = QStringLiteral("Carattere=Arial|Altezza=12,00|Col=0|Grassetto=False|Sottolineato=False|"
                                     "Barrato=False|Corsivo=False|");

// A kind, one object's string (placed at y = {y}), the caption for one and for several, the
// box to change and the key it writes.
struct Caso
{
    const char *tipo;
    QString specifica;
    const char *uno, *piu;
    const char *casella, *chiave, *valore;
    const char *atteso; // the key's text after OK
};

const QList<Caso> &Casi()
{
    static const QList<Caso> casi = {
        {"Linea", QStringLiteral("|x1=20|y1={y}|x2=40|y2={y}|Col=0|TipoCont=0|SpesCont=0,5|"),
         "Proprietà Linea Selezionata", "Proprietà Linee Selezionate", "Text1", "SpesCont", "2", "2"},
        {"Polilinea", QStringLiteral("|nVert=3|x1=20|y1={y}|x2=30|y2={y}|x3=40|y3={y}|Col=0|TipoCont=0|SpesCont=0,5|"),
         "Proprietà Polilinea Selezionata", "Proprietà Polilinee Selezionate", "Text1", "SpesCont", "2", "2"},
        {"Rettangolo",
         QStringLiteral("|x1=20|y1={y}|x2=40|y2={y}|x3=40|y3={y}|x4=20|y4={y}|Col=0|TipoCont=0|SpesCont=0,5|"
                        "Campitura=7|ColCamp=0|"),
         "Proprietà Rettangolo Selezionato", "Proprietà Rettangoli Selezionati", "Text1", "SpesCont", "2", "2"},
        {"Cerchio", QStringLiteral("|x1=30|y1={y}|x2=33|y2={y}|Col=0|TipoCont=0|SpesCont=0,5|Campitura=7|ColCamp=0|"),
         "Proprietà Cerchio Selezionato", "Proprietà Cerchi Selezionati", "Text1", "SpesCont", "2", "2"},
        {"Testo",
         QStringLiteral("|Testo=Prova|x1=20|y1={y}|") + kFont
             + QStringLiteral("Angolo=0|Opaco=False|ColoreOpaco=0|NCar=0|"),
         "Proprietà Testo Selezionato", "Proprietà Testi Selezionati", "Text2", "Angolo", "30", "30"},
        {"Testo Esteso",
         QStringLiteral("|Testo=Prova|x1=20|y1={y}|") + kFont
             + QStringLiteral("Interlinea=6|Opaco=False|ColoreOpaco=0|NCar=70|"),
         "Proprietà Testo Esteso Selezionato", "Proprietà Testi Estesi Selezionati", "Text2", "Interlinea", "8", "8"},
        {"Quota",
         QStringLiteral("|Quota= 20,00 |x1=20|y1={y}|x2=40|y2={y}|ColLinea=0|Simbolo=Frecce|DimSimbolo=3|"
                        "AngoloQuota=0|")
             + kFont,
         "Proprietà Quota Selezionata", "Proprietà Quote Selezionate", "Text1", "DimSimbolo", "5", "5"},
        {"Casella di Testo",
         QStringLiteral("|Tabella=Clienti|Campo=Nome|Valore=Rossi|x1=20|y1={y}|L=20|H=6|Angolo=0|NCar=0|SpaceCar=0|")
             + kFont
             + QStringLiteral("Opaco=False|ColoreOpaco=0|BordoSup=0|BordoInf=0|BordoSx=0|BordoDx=0|"
                              "Allineamento=Sinistra|"),
         "Proprietà Casella di Testo Selezionata", "Proprietà Caselle di Testo Selezionate", "Text2", "Angolo", "15",
         "15"},
        {"Campo Cliente",
         QStringLiteral("|Campo=Nome|x1=20|y1={y}|") + kFont
             + QStringLiteral("Angolo=0|Opaco=False|ColoreOpaco=0|NCar=10|"),
         "Proprietà Campo Cliente Selezionato", "Proprietà Campi Cliente Selezionati", "Text8", "NCar", "12", "12"},
        {"Data Stampa",
         QStringLiteral("|Testo=Data Stampa|x1=20|y1={y}|Formato=dd/mm/yyyy|") + kFont
             + QStringLiteral("Angolo=0|Opaco=False|ColoreOpaco=0|NCar=10|"),
         "Proprietà Data Stampa Selezionato", "Proprietà Data Stampa Selezionati", "Text8", "NCar", "12", "12"},
    };
    return casi;
}

QString Chiave(const QString &specifica, const char *chiave)
{
    return clsEstrai_Valore(QStringLiteral("|%1=").arg(QString::fromUtf8(chiave)), specifica);
}

class Proprieta : public ProvaFinestraStampa
{
protected:
    // A one-page template with the model types a host registers (index 0 of a field list is
    // not used).
    void Apri()
    {
        cls.Anteprima(true);
        cls.TipoDocumento(QStringLiteral("Modello Fattura"));
        cls.PaperSize(Dimensioni_Foglio::a4);
        cls.CaricaObjModel(QStringLiteral("Campo Cliente"),
                           {QString(), QStringLiteral("Nome"), QStringLiteral("Citta")});
        cls.CaricaObjModel(QStringLiteral("Data Stampa"), {QString(), QStringLiteral("dd/mm/yyyy")});
        cls.CaricaObjModel(QStringLiteral("Codice a Barre"), {QString(), QStringLiteral("CodArticolo")});
        cls.CaricaObjModel(QStringLiteral("Campo Colonna"), {QString(), QStringLiteral("Descrizione")});
        cls.CaricaObjModel(QStringLiteral("IdCarcassa"), {QString()});
        cls.CaricaObjModel(QStringLiteral("Titolo Documento"), {QString()});
        cls.CaricaObjModel(QStringLiteral("Immagine Prodotto"), {QString()});
        cls.CaricaObjModel(QStringLiteral("Array Etichette"), {QString()});
        cls.CaricaObjModel(QStringLiteral("Impostazioni Righe"), {QString()});
        cls.EndDoc();
        ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(cls, win));
        pic = win->findChild<QWidget *>(QStringLiteral("PicPrinter"));
    }
    QList<ClsComandi> &Comandi() { return cls.dati().Pagina(1).Comandi; }
    QPoint Pixel(double x, double y) const
    {
        const double k = frmStampa::PxPerMm() * win->ScalaPagina();
        return QPoint(int(std::lround(x * k)), int(std::lround(y * k)));
    }
    void Clic(double x, double y, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseMove(pic, Pixel(x, y));
        QTest::mouseClick(pic, b, {}, Pixel(x, y));
    }
    void Pulsante(const char *barra, const QString &chiave)
    {
        auto *t = win->findChild<QToolBar *>(QString::fromUtf8(barra));
        ASSERT_NE(t, nullptr);
        QWidget *w = t->widgetForAction(t->findChild<QAction *>(chiave));
        ASSERT_NE(w, nullptr) << chiave.toStdString();
        QTest::mouseClick(w, Qt::LeftButton);
    }
};

// "Proprietà Oggetto" from its button: a crossing window over one object, then over two of
// a kind, a right click; the kind's dialog opens with the singular or the plural caption and
// its OK changes every selected object; an object outside the window stays as it was.
TEST_F(Proprieta, IlPulsanteApreIlDialogoDiOgniTipoPerUnoEPerPiuOggetti)
{
    Apri();
    for (const Caso &c : Casi()) {
        SCOPED_TRACE(c.tipo);
        for (const int quanti : {1, 2}) {
            SCOPED_TRACE(quanti);
            Comandi().clear();
            const QString tipo = QString::fromUtf8(c.tipo);
            for (int i = 0; i < quanti; ++i)
                ASSERT_TRUE(cls.AggiungiClasseComando(
                    tipo, QString(c.specifica).replace(QStringLiteral("{y}"), QString::number(20 + 10 * i))));
            const QString fuori = QString(c.specifica).replace(QStringLiteral("{y}"), QStringLiteral("150"));
            ASSERT_TRUE(cls.AggiungiClasseComando(tipo, fuori));
            win->VisualizzaPagina();

            Risponditore r({ScriviEConferma(QString::fromUtf8(c.casella), QString::fromUtf8(c.valore))});
            Pulsante("Toolbar1_3", QStringLiteral("Proprietà Oggetto"));
            Clic(10, 12); // a crossing window from above the first object to below the last
            Clic(60, 18 + 10 * quanti);
            EXPECT_EQ(win->Macchina().NumOggettiSelezionati, quanti);
            Clic(60, 18 + 10 * quanti, Qt::RightButton);
            EXPECT_EQ(r.titoli, QStringList{QString::fromUtf8(quanti == 1 ? c.uno : c.piu)});
            EXPECT_EQ(r.rifiutati, 0) << prompts.ultimoTesto().toStdString();
            ASSERT_EQ(Comandi().size(), quanti + 1);
            for (int i = 0; i < quanti; ++i)
                EXPECT_EQ(Chiave(Comandi().at(i).StringaComando, c.chiave), QString::fromUtf8(c.atteso))
                    << Comandi().at(i).StringaComando.toStdString();
            EXPECT_EQ(Comandi().at(quanti).StringaComando, fuori);
            for (const ClsComandi &k : Comandi())
                EXPECT_TRUE(k.StatoComando.isEmpty()); // the verb ends with nothing selected
            EXPECT_FALSE(win->Macchina().InCorso());
        }
    }
}

// Objects of several kinds under one window: one dialog per kind, in the designer's order,
// the registered model types last.
TEST_F(Proprieta, OggettiDiPiuTipiApronoUnDialogoPerTipo)
{
    Apri();
    for (const char *tipo : {"Campo Cliente", "Testo", "Linea", "Cerchio"}) {
        for (const Caso &c : Casi()) {
            if (QString::fromUtf8(c.tipo) == QString::fromUtf8(tipo)) {
                ASSERT_TRUE(cls.AggiungiClasseComando(
                    QString::fromUtf8(tipo),
                    QString(c.specifica).replace(QStringLiteral("{y}"), QStringLiteral("30"))));
            }
        }
    }
    win->VisualizzaPagina();
    Risponditore r;
    Pulsante("Toolbar1_3", QStringLiteral("Proprietà Oggetto"));
    Clic(10, 20);
    Clic(60, 45);
    Clic(60, 45, Qt::RightButton);
    EXPECT_EQ(r.titoli,
              (QStringList{QStringLiteral("Proprietà Cerchio Selezionato"),
                           QStringLiteral("Proprietà Linea Selezionata"), QStringLiteral("Proprietà Testo Selezionato"),
                           QStringLiteral("Proprietà Campo Cliente Selezionato")}));
}

// The text a box or list of the dialog shows.
QString TestoDi(QDialog &d, const QString &nome)
{
    QWidget *w = d.findChild<QWidget *>(nome);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    return QStringLiteral("<%1 non trovato>").arg(nome);
}

// The object panel's "Modifica" on one model object of each kind the host registered: the
// kind's own dialog with its singular caption, filled from the object (the stored field
// selected in the registered list), and its OK rewrites the object.
TEST_F(Proprieta, ModificaDalPannelloApreIlDialogoDiOgniOggettoModello)
{
    struct CasoModello
    {
        const char *tipo;
        QString specifica;
        const char *titolo;
        const char *mostrata, *mostrato; // a box filled from the object, and its text
        const char *casella, *valore, *chiave;
    };
    const QString coda = kFont + QStringLiteral("Angolo=0|Opaco=False|ColoreOpaco=0|");
    const CasoModello casi[] = {
        {"Codice a Barre",
         QStringLiteral("|TipoCodice=EAN13|Campo=CodArticolo|x1=20|y1=20|") + kFont
             + QStringLiteral("Angolo=0|NCar=13|"),
         "Proprietà Codice a Barre Selezionato", "Combo1", "CodArticolo", "Text3", "25", "x1"},
        {"Data Stampa",
         QStringLiteral("|Testo=Data Stampa|x1=20|y1=20|Formato=dd/mm/yyyy|") + coda + QStringLiteral("NCar=10|"),
         "Proprietà Data Stampa Selezionato", "Combo1", "dd/mm/yyyy", "Text3", "25", "x1"},
        {"Campo Cliente", QStringLiteral("|Campo=Citta|x1=20|y1=20|") + coda + QStringLiteral("NCar=10|"),
         "Proprietà Campo Cliente Selezionato", "Combo1", "Citta", "Text3", "25", "x1"},
        {"Titolo Documento", QStringLiteral("|Testo=Fattura|x1=20|y1=20|") + coda + QStringLiteral("NCar=0|"),
         "Proprietà Titolo Selezionato", "Text1", "Fattura", "Text3", "25", "x1"},
        {"IdCarcassa", QStringLiteral("|NCaratteri=(1,8)|x1=20|y1=20|") + coda + QStringLiteral("NCar=0|"),
         "Proprietà Identificativo Carcassa Selezionato", "Text1", "1,8", "Text3", "25", "x1"},
        {"Immagine Prodotto", QStringLiteral("|x1=20|y1=20|L=30|H=20|N=2|"), "Proprietà Immagine Prodotto Selezionata",
         "Text7", "2", "Text5", "35", "L"},
        {"Array Etichette", QStringLiteral("|NX=2|DX=100|NY=3|DY=50|"), "Proprietà Array Etichette Selezionato",
         "Text5", "3", "Text3", "4", "NX"},
        {"Impostazioni Righe",
         QStringLiteral("|NRighexPagina=20|Altezza=5|Linee Verticali=SI|Linee Orizzontali=NO|Col=0|TipoCont=0|"
                        "SpesCont=0|"),
         "Proprietà Impostazioni Righe Selezionate", "Text13", "20", "Text13", "25", "NRighexPagina"},
        {"Campo Colonna",
         QStringLiteral("|Campo=Descrizione|x1=20|x2=80|Y=100|") + coda + QStringLiteral("DX=1|NCar=20|"),
         "Proprietà Campo Colonna Selezionato", "Text5", "100", "Text7", "30", "NCar"},
    };
    Apri();
    QAction *pannello = win->findChild<QAction *>(QStringLiteral("mnuDBoggetti"));
    ASSERT_NE(pannello, nullptr);
    pannello->trigger();
    auto *lista = win->findChild<QTreeWidget *>(QStringLiteral("ListVdb"));
    ASSERT_NE(lista, nullptr);
    for (const CasoModello &c : casi) {
        SCOPED_TRACE(c.tipo);
        Comandi().clear();
        ASSERT_TRUE(cls.AggiungiClasseComando(QString::fromUtf8(c.tipo), c.specifica));
        win->VisualizzaPagina();
        ASSERT_EQ(lista->topLevelItemCount(), 1);
        lista->setCurrentItem(lista->topLevelItem(0));
        QString mostrato;
        Risponditore r({[&](QDialog &d) {
            mostrato = TestoDi(d, QString::fromUtf8(c.mostrata));
            ScriviEConferma(QString::fromUtf8(c.casella), QString::fromUtf8(c.valore))(d);
        }});
        Pulsante("Toolbar3", QStringLiteral("Modifica"));
        EXPECT_EQ(r.titoli, QStringList{QString::fromUtf8(c.titolo)});
        EXPECT_EQ(mostrato, QString::fromUtf8(c.mostrato));
        EXPECT_EQ(r.rifiutati, 0) << prompts.ultimoTesto().toStdString();
        ASSERT_EQ(Comandi().size(), 1);
        EXPECT_EQ(Chiave(Comandi().at(0).StringaComando, c.chiave), QString::fromUtf8(c.valore))
            << Comandi().at(0).StringaComando.toStdString();
        EXPECT_TRUE(Comandi().at(0).StatoComando.isEmpty());
    }
}

// The column field's dialog names its boxes as the column's edges, its first row and the
// text's offset; a count of 0 is refused with a message that names the box.
TEST_F(Proprieta, IlCampoColonnaNominaLeSueCaselle)
{
    Apri();
    ASSERT_TRUE(cls.AggiungiClasseComando(QStringLiteral("Campo Colonna"),
                                          QStringLiteral("|Campo=Descrizione|x1=20|x2=80|Y=100|") + kFont
                                              + QStringLiteral("Angolo=0|Opaco=False|ColoreOpaco=0|DX=1|NCar=20|")));
    win->VisualizzaPagina();
    QString cornice, yin, messaggio;
    QStringList suggerimenti;
    Risponditore r({[&](QDialog &d) {
        cornice = d.findChild<QGroupBox *>(QStringLiteral("Frame3"))->title();
        yin = d.findChild<QLabel *>(QStringLiteral("Label13"))->text();
        for (const char *b : {"Text3", "Text4", "Text5", "Text6"})
            suggerimenti << d.findChild<QLineEdit *>(QString::fromUtf8(b))->toolTip();
        GuidaDialoghi::RifiutoAtteso(&d);
        ScriviEConferma(QStringLiteral("Text7"), QStringLiteral("0"))(d);
        messaggio = prompts.ultimoTesto();
    }});
    QString tipo = QStringLiteral("Campo Colonna"), specifica = Comandi().at(0).StringaComando;
    win->ApriProprietaUnOggetto(tipo, specifica);
    EXPECT_EQ(r.rifiutati, 1); // OK refused the count
    EXPECT_EQ(cornice, QStringLiteral("Ascissa Iniziale e Finale (mm.)"));
    EXPECT_EQ(yin, QStringLiteral("Yin="));
    EXPECT_EQ(suggerimenti,
              (QStringList{QStringLiteral("Distanza 'Margine SX Pagina' / 'Bordo SX Colonna' (mm.)"),
                           QStringLiteral("Distanza 'Margine SX Pagina' / 'Bordo DX Colonna' (mm.)"),
                           QStringLiteral("Ordinata Y (Bordo Superiore 1^ Riga Corpo Documento)"),
                           QStringLiteral("Scostamento Dx (distanza tra Bordo Sx Colonna e punto in cui deve essere "
                                          "scritto il Campo)")}));
    EXPECT_EQ(messaggio, QStringLiteral("Il Numero di Caratteri del Campo deve essere > 0."));
}

// With the filter "Seleziona Oggetto", a click exactly at a circle's centre picks the circle
// (away from its outline elsewhere it does not), and the verb opens its dialog.
TEST_F(Proprieta, UnClicSulCentroDelCerchioLoSeleziona)
{
    Apri();
    ASSERT_TRUE(cls.AggiungiClasseComando(QStringLiteral("Cerchio"),
                                          QStringLiteral("|x1=50|y1=60|x2=70|y2=60|Col=0|"
                                                         "TipoCont=0|SpesCont=0|"
                                                         "Campitura=7|ColCamp=0|")));
    win->VisualizzaPagina();
    win->findChild<QAction *>(QStringLiteral("impo_1"))->trigger();
    // Step 5 mm, as a user hits a point exactly: each click goes to the pitch point above and
    // left of it.
    QTest::mouseClick(win->findChild<QLabel *>(QStringLiteral("Label8")), Qt::LeftButton);
    win->Macchina().aiuti.PassoGridStep = 5;
    Risponditore r;
    Pulsante("Toolbar1_3", QStringLiteral("Proprietà Oggetto"));
    Clic(57.5, 67.5); // (55, 65): inside, away from the outline and the centre
    EXPECT_EQ(win->Macchina().NumOggettiSelezionati, 0);
    Clic(52.5, 62.5); // (50, 60)
    EXPECT_EQ(win->Macchina().NumOggettiSelezionati, 1);
    Clic(52.5, 62.5, Qt::RightButton);
    EXPECT_EQ(r.titoli, QStringList{QStringLiteral("Proprietà Cerchio Selezionato")});
}

} // namespace
