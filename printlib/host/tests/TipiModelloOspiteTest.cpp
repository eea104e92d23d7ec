// The host's model types in the designer window: "Inserisci > Oggetto Modello" lists them,
// a barcode and a print date are placed with a click and their registered fields, the
// object panel's "Modifica" reopens them, and a new template keeps offering them.
#include "TipiModelloOspite.h"

#include "EsportaBMP.h"
#include "OggettiModello.h"
#include "TipoCodBarre.h"
#include "TipoTesto.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "ModelloOspiteDiProva.h"
#include "frmStampa.h"

#include "platform/Prompts.h"
#include "platform/tests/AlDialogo.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

QStringList Voci(const QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

class TipiOspite : public ProvaFinestraStampa
{
protected:
    void SetUp() override
    {
        ProvaFinestraStampa::SetUp();
        ASSERT_NO_FATAL_FAILURE(ApriModelloOspite(cls, win, true));
        pic = win->findChild<QWidget *>(QStringLiteral("PicPrinter"));
    }
    QList<ClsComandi> &Comandi() { return cls.dati().Pagina(1).Comandi; }
    // "Inserisci > Oggetto Modello", then a double click on `voce`.
    void Scegli(const QString &voce)
    {
        QAction *menu = win->findChild<QAction *>(QStringLiteral("mnuOggettoModello"));
        ASSERT_TRUE(menu && menu->isVisible() && menu->isEnabled());
        menu->trigger();
        QListWidget *l = win->ListObjModel;
        ASSERT_TRUE(l->isVisible());
        const auto trovati = l->findItems(voce, Qt::MatchExactly);
        ASSERT_EQ(trovati.size(), 1) << voce.toStdString();
        l->setCurrentItem(trovati.first());
        const QRect r = l->visualItemRect(trovati.first());
        // A double click as the system delivers it: a click, then the second press.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }
    void Clic(double x, double y)
    {
        const double k = frmStampa::PxPerMm() * win->ScalaPagina();
        const QPoint p(int(std::lround(x * k)), int(std::lround(y * k)));
        QTest::mouseMove(pic, p);
        QTest::mouseClick(pic, Qt::LeftButton, {}, p);
    }
};

TEST_F(TipiOspite, CodiceABarreEDataStampaSiPosanoConICampiRegistrati)
{
    QStringList campi;
    AlDialogo<TipoCodBarre> barre([&](TipoCodBarre &d) {
        campi = Voci(d.Combo1);
        d.Combo1->setCurrentText(QStringLiteral("CodiceArticolo"));
        d.Command1->click();
    });
    Scegli(QStringLiteral("Codice a Barre"));
    Clic(30, 40);
    EXPECT_EQ(barre.titolo, QStringLiteral("Inserisci Codice a Barre"));
    EXPECT_EQ(barre.rifiutati, 0) << prompts.ultimoTesto().toStdString();
    EXPECT_EQ(campi, (QStringList{QStringLiteral("CodiceArticolo"), QStringLiteral("NumeroDocumento")}));
    ASSERT_EQ(Comandi().size(), 1);
    EXPECT_EQ(Comandi().at(0).NomeComando, QStringLiteral("Codice a Barre"));
    EXPECT_TRUE(Comandi().at(0).StringaComando.contains(QLatin1String("|Campo=CodiceArticolo|")))
        << Comandi().at(0).StringaComando.toStdString();
    QTest::keyClick(win.get(), Qt::Key_Escape);

    QStringList formati;
    AlDialogo<TipoTesto> data([&](TipoTesto &d) {
        formati = Voci(d.Combo1);
        d.Combo1->setCurrentText(QStringLiteral("d mmmm yyyy"));
        d.Text8->setText(QStringLiteral("12")); // the characters the date may take
        d.Command1->click();
    });
    Scegli(QStringLiteral("Data Stampa"));
    Clic(30, 80);
    EXPECT_EQ(data.titolo, QStringLiteral("Inserisci Data Stampa"));
    EXPECT_EQ(data.rifiutati, 0) << prompts.ultimoTesto().toStdString();
    EXPECT_EQ(formati, (QStringList{QStringLiteral("dd/mm/yyyy"), QStringLiteral("d mmmm yyyy")}));
    ASSERT_EQ(Comandi().size(), 2);
    EXPECT_EQ(Comandi().at(1).NomeComando, QStringLiteral("Data Stampa"));
    EXPECT_TRUE(Comandi().at(1).StringaComando.contains(QLatin1String("|Formato=d mmmm yyyy|")))
        << Comandi().at(1).StringaComando.toStdString();
    QTest::keyClick(win.get(), Qt::Key_Escape);

    // The object panel's "Modifica" on the barcode: its own dialog, its field selected.
    win->findChild<QAction *>(QStringLiteral("mnuDBoggetti"))->trigger();
    auto *lista = win->findChild<QTreeWidget *>(QStringLiteral("ListVdb"));
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    lista->setCurrentItem(lista->topLevelItem(0));
    QString campo;
    AlDialogo<TipoCodBarre> proprieta([&](TipoCodBarre &d) { campo = d.Combo1->currentText(); });
    auto *barra = win->findChild<QToolBar *>(QStringLiteral("Toolbar3"));
    QTest::mouseClick(barra->widgetForAction(barra->findChild<QAction *>(QStringLiteral("Modifica"))), Qt::LeftButton);
    EXPECT_EQ(proprieta.titolo, QStringLiteral("Proprietà Codice a Barre Selezionato"));
    EXPECT_EQ(campo, QStringLiteral("CodiceArticolo"));
}

// "Nuovo" starts an empty template that still offers the host's types.
TEST_F(TipiOspite, UnNuovoModelloOffreAncoraITipi)
{
    prompts.rispondi(Risposta::No); // nothing to save
    auto *file = win->findChild<QToolBar *>(QStringLiteral("Toolbar1_1"));
    ASSERT_NE(file, nullptr);
    QTest::mouseClick(file->widgetForAction(file->findChild<QAction *>(QStringLiteral("Nuovo"))), Qt::LeftButton);
    EXPECT_EQ(cls.PagineTotAnteprima(), 1);
    win->findChild<QAction *>(QStringLiteral("mnuOggettoModello"))->trigger();
    EXPECT_EQ(win->ListObjModel->findItems(QStringLiteral("Codice a Barre"), Qt::MatchExactly).size(), 1);
    EXPECT_EQ(win->ListObjModel->findItems(QStringLiteral("Data Stampa"), Qt::MatchExactly).size(), 1);
}


// Fills what a user must fill in an insertion dialog: the first entry of every list that
// offers entries and has none chosen, a name in an empty editable list, a number in every
// empty box the user may type in. Then OK.
void CompilaEConferma(QDialog &d)
{
    for (QComboBox *c : d.findChildren<QComboBox *>()) {
        if (!c->isVisible() || !c->isEnabled())
            continue;
        if (c->count() > 0 && c->currentIndex() < 0)
            c->setCurrentIndex(0);
        else if (c->isEditable() && c->currentText().trimmed().isEmpty())
            c->setEditText(QStringLiteral("Cliente"));
    }
    for (QLineEdit *t : d.findChildren<QLineEdit *>())
        if (t->isVisible() && t->isEnabled() && !t->isReadOnly() && t->text().trimmed().isEmpty()
            && !qobject_cast<QComboBox *>(t->parentWidget()))
            t->setText(QStringLiteral("10"));
    if (auto *ok = d.findChild<QPushButton *>(QStringLiteral("Command1")))
        ok->click();
}

// Every kind of the list is placed on a new template from the list itself, as its user
// does: a click (two for a text box) or at once, then its dialog filled with the host's
// fields and confirmed. The page then draws without a message.
TEST_F(TipiOspite, OgniVoceDellaListaSiPosaESiDisegna)
{
    const QStringList tipi = TipiModelloOspite();
    // Every registered kind, then the separator and "Chiudi".
    win->findChild<QAction *>(QStringLiteral("mnuOggettoModello"))->trigger();
    ASSERT_EQ(win->ListObjModel->count(), tipi.size() + 2);
    for (const char *atteso : {"Immagine Prodotto", "Casella di Testo", "Array Etichette", "IdCarcassa",
                               "Campo Cliente", "Campo Documento", "Campo Colonna", "Impostazioni Righe"})
        EXPECT_TRUE(tipi.contains(QLatin1String(atteso))) << atteso;

    auto *file = win->findChild<QToolBar *>(QStringLiteral("Toolbar1_1"));
    ASSERT_NE(file, nullptr);
    for (const QString &tipo : tipi) {
        SCOPED_TRACE(tipo.toStdString());
        // Each on a new template of its own (unsaved changes are let go).
        prompts.risposte = {Risposta::No};
        QTest::mouseClick(file->widgetForAction(file->findChild<QAction *>(QStringLiteral("Nuovo"))), Qt::LeftButton);
        prompts.risposte.clear();
        ASSERT_TRUE(Comandi().size() <= 1); // the page break of an empty page at most
        const qsizetype prima = Comandi().size();
        prompts.messaggi.clear();
        AlDialogo<QDialog> dialogo([](QDialog &d) { CompilaEConferma(d); });
        Scegli(tipo);
        if (AzioneVoceListaObjModel(tipo) == AzioneVoceModello::AvviaComando) {
            Clic(40, 150);
            if (tipo == QLatin1String("Casella di Testo"))
                Clic(90, 160);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogo.aperti > 0 && !QApplication::activeModalWidget(); }, 10000));
        EXPECT_EQ(dialogo.rifiutati, 0) << prompts.ultimoTesto().toStdString();
        ASSERT_EQ(Comandi().size(), prima + 1);
        EXPECT_EQ(Comandi().last().NomeComando, tipo);
        QTest::keyClick(win.get(), Qt::Key_Escape);
        win->VisualizzaPagina();
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    }
}

// The host draws its product's picture in the box of "Immagine Prodotto"; a product the data
// set does not hold keeps the library's grey placeholder.
TEST_F(TipiOspite, LImmagineProdottoEDisegnataDallOspite)
{
    RegistraImmaginiProdotto();
    const QImage prodotto = ImmagineProdottoOspite(1);
    ASSERT_FALSE(prodotto.isNull());
    EXPECT_TRUE(ImmagineProdottoOspite(2).isNull());

    const auto centro = [&](int n) {
        QImage img(400, 300, QImage::Format_RGB32);
        img.fill(Qt::white);
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&img);
        QString tipo = QStringLiteral("Immagine Prodotto");
        QString s = QStringLiteral("|x1=10|y1=10|L=60|H=40|N=%1|").arg(n);
        cls.Pic_VisualizzaOggetto(tipo, s, true);
        cls.dati().ImpostaUscita(win->PicPrinter());
        const double k = 96 / 25.4;
        // A point of the box where the host's picture shows its carton.
        return img.pixelColor(int((10 + 60 * 0.5) * k), int((10 + 40 * 0.8) * k));
    };
    const QColor cartone = prodotto.pixelColor(prodotto.width() / 2, prodotto.height() * 4 / 5);
    const QColor primo = centro(1);
    EXPECT_LT(std::abs(primo.red() - cartone.red()) + std::abs(primo.green() - cartone.green())
                  + std::abs(primo.blue() - cartone.blue()),
              30)
        << primo.name().toStdString() << " " << cartone.name().toStdString();
    const QColor altro = centro(2);
    EXPECT_EQ(altro.red(), altro.green()) << altro.name().toStdString(); // grey
    EXPECT_EQ(altro.green(), altro.blue());
}


// At 1366 x 768 the whole list shows, down to "Chiudi", inside the page area.
TEST_F(TipiOspite, LaListaMostraChiudiA1366x768)
{
    win->findChild<QAction *>(QStringLiteral("mnuOggettoModello"))->trigger();
    QListWidget *l = win->ListObjModel;
    ASSERT_TRUE(l->isVisible());
    const auto chiudi = l->findItems(QStringLiteral("Chiudi"), Qt::MatchExactly);
    ASSERT_EQ(chiudi.size(), 1);
    EXPECT_TRUE(l->viewport()->rect().contains(l->visualItemRect(chiudi.first())))
        << l->visualItemRect(chiudi.first()).bottom() << " > " << l->viewport()->height();
    EXPECT_LE(l->geometry().bottom(), l->parentWidget()->rect().bottom());
    // The list as its user sees it, for a look by eye.
    win->grab().save(QDir::temp().filePath(QStringLiteral("quadrel-host-lista.png")));
}

// The example of a "d mmmm yyyy" print date names the month in Italian.
TEST_F(TipiOspite, LaDataDiEsempioHaIlMeseInItaliano)
{
    QString esempio;
    AlDialogo<TipoTesto> data([&](TipoTesto &d) {
        d.Combo1->setCurrentText(QStringLiteral("d mmmm yyyy"));
        d.set_carattere(); // the example follows the format chosen
        esempio = d.Label2->text();
    });
    Scegli(QStringLiteral("Data Stampa"));
    Clic(30, 80);
    ASSERT_EQ(data.aperti, 1);
    const QStringList parti = esempio.split(QLatin1Char(' '));
    ASSERT_EQ(parti.size(), 3) << esempio.toStdString();
    QStringList mesi;
    for (int m = 1; m <= 12; ++m)
        mesi << QLocale(QLocale::Italian).monthName(m);
    EXPECT_TRUE(mesi.contains(parti.at(1))) << esempio.toStdString();
}


// In a print document the customer's and the document's fields show the data set's values in
// their own style, as a text with that value would; a template keeps showing where each field
// goes, and a field the data set lacks keeps its placeholder.
TEST_F(TipiOspite, ICampiDiUnDocumentoMostranoIValori)
{
    RegistraValoriOspite();
    const QString stile = QStringLiteral("|x1=10|y1=10|Carattere=DejaVu Sans|Altezza=12|Col=0|Angolo=0|NCar=30|");
    const auto disegna = [&](const QString &tipoDocumento, const QString &tipo, const QString &primo) {
        cls.TipoDocumento(tipoDocumento);
        QImage img(400, 120, QImage::Format_RGB32);
        img.fill(Qt::white);
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&img);
        QString t = tipo;
        QString s = primo + stile;
        cls.Pic_VisualizzaOggetto(t, s, true);
        cls.dati().ImpostaUscita(win->PicPrinter());
        return img;
    };
    const struct
    {
        const char *tipo, *campo, *valore;
    } casi[] = {
        {"Campo Cliente", "RagioneSociale", "Rossi Costruzioni s.r.l."},
        {"Campo Documento", "Numero", "12/2026"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.campo);
        ASSERT_EQ(ValoreOspite(QString::fromUtf8(c.tipo), QString::fromUtf8(c.campo)), QString::fromUtf8(c.valore));
        const QString campo = QStringLiteral("|Campo=%1").arg(QString::fromUtf8(c.campo));
        const QImage comeTesto = disegna(QStringLiteral("Documento"), QStringLiteral("Testo"),
                                         QStringLiteral("|Testo=%1").arg(QString::fromUtf8(c.valore)));
        EXPECT_EQ(disegna(QStringLiteral("Documento"), QString::fromUtf8(c.tipo), campo), comeTesto);
        EXPECT_NE(disegna(QStringLiteral("Modello"), QString::fromUtf8(c.tipo), campo), comeTesto);
    }
    // Not in the data set: the library's placeholder, in a document as in a template.
    const QString ignoto = QStringLiteral("|Campo=Fax");
    EXPECT_EQ(disegna(QStringLiteral("Documento"), QStringLiteral("Campo Cliente"), ignoto),
              disegna(QStringLiteral("Modello"), QStringLiteral("Campo Cliente"), ignoto));
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
}

// One template with every kind the host lists, each placed through the designer's insertion
// at a place of its own and saved from the window, prints through "--pdf" without a word,
// and each of its objects is drawn: the page without it is not the same page.
TEST_F(TipiOspite, UnModelloConOgniTipoSiStampaInPdf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList tipi = TipiModelloOspite();
    for (qsizetype i = 0; i < tipi.size(); ++i) {
        const QString &tipo = tipi.at(i);
        SCOPED_TRACE(tipo.toStdString());
        const double x = 15 + double(i % 2) * 95, y = 15 + double(i / 2) * 32;
        prompts.messaggi.clear();
        const qsizetype prima = Comandi().size();
        AlDialogo<QDialog> dialogo([](QDialog &d) { CompilaEConferma(d); });
        Scegli(tipo);
        if (AzioneVoceListaObjModel(tipo) == AzioneVoceModello::AvviaComando) {
            Clic(x, y);
            if (tipo == QLatin1String("Casella di Testo"))
                Clic(x + 60, y + 8);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogo.aperti > 0 && !QApplication::activeModalWidget(); }, 10000));
        EXPECT_EQ(dialogo.rifiutati, 0) << prompts.ultimoTesto().toStdString();
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        ASSERT_EQ(Comandi().size(), prima + 1);
        EXPECT_EQ(Comandi().last().NomeComando, tipo);
        QTest::keyClick(win.get(), Qt::Key_Escape);
    }
    const QString modello = dir.filePath(QStringLiteral("ogni tipo.QTZ"));
    prompts.nomeFile(modello);
    auto *file = win->findChild<QToolBar *>(QStringLiteral("Toolbar1_1"));
    QTest::mouseClick(file->widgetForAction(file->findChild<QAction *>(QStringLiteral("Salva con Nome"))),
                      Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(modello)) << prompts.ultimoTesto().toStdString();

    // Printed by the host, as its user would.
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path()); // private to the user, as Qt wants it
    host.setProcessEnvironment(env);
    const QString pdf = dir.filePath(QStringLiteral("ogni tipo.pdf"));
    host.start(QStringLiteral(QUADREL_HOST), {QStringLiteral("--pdf"), pdf, modello});
    ASSERT_TRUE(host.waitForFinished(-1));
    const QString errori = QString::fromLocal8Bit(host.readAllStandardError());
    EXPECT_EQ(host.exitCode(), 0) << errori.toStdString();
    EXPECT_TRUE(errori.isEmpty()) << errori.toStdString();
    EXPECT_GT(QFile(pdf).size(), 0);

    // Each object of the file, taken away, changes the page that the printer gets.
    RegistraImmaginiProdotto();
    RegistraValoriOspite();
    clsModStampa letto;
    letto.TipoDocumento(QStringLiteral("Modello"));
    ASSERT_TRUE(letto.ApriDocumento(modello)) << prompts.ultimoTesto().toStdString();
    RegistraTipiModelloOspite(letto);
    ASSERT_EQ(letto.PagineTotAnteprima(), 1);
    QList<ClsComandi> &comandi = letto.dati().Pagina(1).Comandi;
    const QList<ClsComandi> tutti = comandi;
    const QSize pixel(794, 1123); // A4 at 96 dots per inch
    const QImage intera = ImmaginePagina(letto, 1, pixel, 96);
    QStringList disegnati;
    for (qsizetype k = 0; k < tutti.size(); ++k) {
        if (tutti.at(k).NomeComando == QLatin1String("New Page"))
            continue;
        SCOPED_TRACE(tutti.at(k).NomeComando.toStdString());
        comandi = tutti;
        comandi.removeAt(k);
        EXPECT_NE(ImmaginePagina(letto, 1, pixel, 96), intera);
        disegnati << tutti.at(k).NomeComando;
    }
    comandi = tutti;
    disegnati.sort();
    QStringList attesi = tipi;
    attesi.sort();
    EXPECT_EQ(disegnati, attesi);
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
}

} // namespace
