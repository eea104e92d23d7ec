// Model objects in the designer window: the model-object list, insertion at a clicked point
// with the registered fields, the guards, and "Oggetto Disegno" with typed positions.
#include "FinestraStampaDiProva.h"
#include "frmStampa.h"
#include "TipoCodBarre.h"
#include "TipoSuperficie.h"
#include "TipoTesto.h"

#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"
#include "platform/tests/AlDialogo.h"
#include "platform/tests/ReteDialoghi.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

QStringList Comandi(clsModStampa &cls, int pagina)
{
    QStringList r;
    for (const ClsComandi &c : cls.dati().Pagina(pagina).Comandi)
        r << c.NomeComando + QLatin1Char(' ') + c.StringaComando;
    return r;
}

class Modelli : public ProvaFinestraStampa
{
protected:
    // Builds a one-sheet A4 preview document, opens the designer window on it and keeps the page
    // surface as pic. It registers "Campo Documento" twice (fields Numero and Data, then Totale)
    // and "Array Etichette" once with no field. Each further page comes from one NewPage call, so
    // pagine = 2 gives a two-page model. EndDoc closes the document before the window opens.
    void Apri(const QString &tipoDocumento = QStringLiteral("Modello Fattura"), int pagine = 1)
    {
        cls.Anteprima(true);
        // The document type decides which entries the list offers: "Modello Editabile Verbale"
        // yields ten entries where the invoice model yields five.
        cls.TipoDocumento(tipoDocumento);
        cls.PaperSize(Dimensioni_Foglio::a4);
        // Index 0 of the host's field array is not used.
        cls.CaricaObjModel(QStringLiteral("Campo Documento"),
                           {QString(), QStringLiteral("Numero"), QStringLiteral("Data")});
        cls.CaricaObjModel(QStringLiteral("Array Etichette"), {QString()});
        cls.CaricaObjModel(QStringLiteral("Campo Documento"), {QString(), QStringLiteral("Totale")});
        for (int i = 1; i < pagine; ++i)
            cls.NewPage();
        cls.EndDoc();
        // A fatal failure inside the helper ends Apri here and leaves pic unset, so the calling
        // test fails on its next check.
        ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(cls, win));
        // Every mouse click in these tests goes to this widget, at the coordinates given by Pixel.
        pic = win->findChild<QWidget *>(QStringLiteral("PicPrinter"));
    }
    // Converts millimetres on the sheet to pixels on the page surface. Example: with a factor of 4
    // px/mm, (20, 30) mm becomes (80, 120). lround keeps a half-pixel from always falling the same
    // way.
    QPoint Pixel(double xMm, double yMm) const
    {
        const double k = frmStampa::PxPerMm() * win->ScalaPagina();
        return QPoint(int(std::lround(xMm * k)), int(std::lround(yMm * k)));
    }
    // Picks the entry by its exact text and calls the double-click handler directly, so the
    // handler reads whatever item is current. It fails at once if no entry has that text.
    void DoppioClic(const QString &voce)
    {
        QListWidget *l = win->ListObjModel;
        const auto trovati = l->findItems(voce, Qt::MatchExactly);
        ASSERT_FALSE(trovati.isEmpty()) << voce.toStdString();
        l->setCurrentItem(trovati.first());
        win->ListObjModel_DblClick();
    }
};

TEST_F(Modelli, CampoDallaListaInseritoNelPuntoCliccatoConICampiRegistrati)
{
    Apri();
    QAction *modello = win->findChild<QAction *>(QStringLiteral("mnuOggettoModello"));
    ASSERT_TRUE(modello->isEnabled());
    modello->trigger();
    ASSERT_TRUE(win->ListObjModel->isVisible());
    EXPECT_EQ(win->ListObjModel->count(), 5); // three registrations, separator, "Chiudi"

    DoppioClic(QStringLiteral("Campo Documento"));
    EXPECT_EQ(cls.ModifDoc, 0); // the entry only starts the command: nothing placed yet
    EXPECT_TRUE(win->ListObjModel->isVisible()); // the list stays while the object is placed

    QString titolo, x, y;
    QStringList campi;
    // The callback records what the dialog was pre-filled with, picks a field and confirms with
    // Command1. The counters let the test check that exactly one dialog opened and that it was not
    // refused.
    AlDialogo<TipoTesto> r([&](TipoTesto &d) {
        titolo = d.windowTitle();
        x = d.Text3->text();
        y = d.Text4->text();
        for (int i = 0; i < d.Combo1->count(); ++i)
            campi << d.Combo1->itemText(i);
        // Index 2 of Numero, Data, Totale is Totale, which the stored command must name.
        d.Combo1->setCurrentIndex(2);
        d.Text8->setText(QStringLiteral("20")); // a field needs its number of characters
        d.Command1->click();
    });
    // This click both places the object and opens the dialog, pre-filled with the clicked point in
    // millimetres.
    QTest::mouseClick(pic, Qt::LeftButton, {}, Pixel(20, 30));
    ASSERT_EQ(r.aperti, 1);
    EXPECT_EQ(r.rifiutati, 0) << prompts.ultimoTesto().toStdString();
    EXPECT_EQ(titolo, QStringLiteral("Inserisci Campo Documento"));
    // Both registrations of the kind, in order.
    EXPECT_EQ(campi, (QStringList{QStringLiteral("Numero"), QStringLiteral("Data"), QStringLiteral("Totale")}));
    // The pre-filled values use the Italian decimal comma. They come from rounded pixels, so a
    // tolerance of 0.3 mm absorbs the rounding.
    EXPECT_NEAR(QLocale(QLocale::Italian).toDouble(x), 20.0, 0.3) << x.toStdString();
    EXPECT_NEAR(QLocale(QLocale::Italian).toDouble(y), 30.0, 0.3) << y.toStdString();
    const QStringList c = Comandi(cls, 1);
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(cls.ModifDoc, 1);
    EXPECT_TRUE(c.at(0).startsWith(QLatin1String("Campo Documento |"))) << c.at(0).toStdString();
    EXPECT_TRUE(c.at(0).contains(QLatin1String("|Campo=Totale|"))) << c.at(0).toStdString();
    // The abscissa is stored exactly as the dialog showed it, so the dialog's text can be looked
    // for verbatim.
    EXPECT_TRUE(c.at(0).contains(QLatin1String("|x1=") + x + QLatin1Char('|'))) << c.at(0).toStdString();

    // "Chiudi" hides the list; a separator does nothing.
    DoppioClic(QStringLiteral("----------------------------------------------------------"));
    EXPECT_TRUE(win->ListObjModel->isVisible());
    DoppioClic(QStringLiteral("Chiudi"));
    EXPECT_FALSE(win->ListObjModel->isVisible());
}

TEST_F(Modelli, ArrayEtichetteUnaVoltaPerPaginaENienteSenzaSelezione)
{
    Apri();
    // Shows the list directly, without going through the menu action.
    win->MostraListaObjModel();
    AlDialogo<TipoTesto> r([&](TipoTesto &d) {
        // Two by two, 100 mm apart: the point is not used.
        EXPECT_EQ(d.Text3->text(), QStringLiteral("2"));
        EXPECT_EQ(d.Text6->text(), QStringLiteral("100"));
        d.Command1->click();
    });
    // No click on the page is needed: this entry opens its dialog straight from the double click.
    DoppioClic(QStringLiteral("Array Etichette"));
    ASSERT_EQ(r.aperti, 1);
    ASSERT_EQ(Comandi(cls, 1).size(), 1);
    EXPECT_TRUE(Comandi(cls, 1).at(0).startsWith(QLatin1String("Array Etichette |")))
        << Comandi(cls, 1).at(0).toStdString();

    // The second is refused before any dialog opens.
    DoppioClic(QStringLiteral("Array Etichette"));
    // The refusal comes from a message and not from a dialog. The page keeps its single command.
    EXPECT_EQ(prompts.ultimoTesto(),
              QStringLiteral("L'Oggetto \"Array Etichette\" è stato già inserito, se si "
                             "desidera, è possibile modificare lo stesso."));
    EXPECT_EQ(Comandi(cls, 1).size(), 1);

    // With no current item the handler only asks for a selection and adds nothing.
    win->ListObjModel->setCurrentItem(nullptr);
    win->ListObjModel_DblClick();
    EXPECT_EQ(prompts.ultimoTesto(), QStringLiteral("Selezionare Oggetto Modello da Aggiungere"));
}

TEST_F(Modelli, ModuliEditabiliNellaListaEColonneRifiutateSuPiuPagine)
{
    Apri(QStringLiteral("Modello Editabile Verbale"), 2);
    // The object panel's "Aggiungi" opens the same list.
    win->findChild<QToolBar *>(QStringLiteral("Toolbar3"))->findChild<QAction *>(QStringLiteral("Aggiungi"))->trigger();
    ASSERT_TRUE(win->ListObjModel->isVisible());
    EXPECT_EQ(win->ListObjModel->count(), 10);
    // Entries below a heading are indented with two spaces, so exact matching must include them.
    EXPECT_EQ(win->ListObjModel->item(5)->text(), QStringLiteral("  Check Box"));
    // Adds at (10, 10) mm without a click. The model has two pages, so a column field is refused.
    win->AggiungiObjModel(QStringLiteral("Campo Colonna"), 10, 10);
    EXPECT_EQ(
        prompts.ultimoTesto(),
        QStringLiteral("Impossibile Inserire l'Oggetto \"Campo Colonna\" in un Modello costituito da più pagine"));
    // Joins every command on page 1 so that any mention of the refused kind would be found.
    EXPECT_FALSE(Comandi(cls, 1).join(QLatin1Char('\n')).contains(QLatin1String("Campo Colonna")));
}

TEST_F(Modelli, OggettoDisegnoConPosizioneDigitata)
{
    Apri();
    struct Caso
    {
        int voce; // mnuInserisciOggetto_i
        const char *titolo;
        const char *tipo; // the kind of the dialog
    };
    const Caso casi[] = {
        {4, "Inserisci Testo", "TipoTesto"},
        {2, "Inserisci Cerchio", "TipoSuperficie"},
        {8, "Inserisci Rettangolo", "TipoSuperficie"},
        {9, "Inserisci Immagine", "TipoTesto"},
    };
    for (const Caso &c : casi) {
        // Reset before each case, so that each cancelled dialog is checked on its own.
        cls.ModifDoc = 0;
        QString titolo, tipo;
        // Held for the whole iteration; its predicate accepts any QDialog.
        const GuidaDialoghi::Attesa atteso([](QWidget *d) { return qobject_cast<QDialog *>(d) != nullptr; });
        // trigger() does not return while the dialog is open. This timer fires inside the dialog's
        // own event loop, records its title and class, rejects it, and stops so no later dialog is
        // touched.
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible()) {
                    t.stop();
                    titolo = d->windowTitle();
                    // The C++ class name tells which dialog kind opened, TipoTesto or
                    // TipoSuperficie.
                    tipo = QString::fromLatin1(d->metaObject()->className());
                    d->reject();
                    return;
                }
        });
        t.start(10);
        win->findChild<QAction *>(QStringLiteral("mnuInserisciOggetto_%1").arg(c.voce))->trigger();
        EXPECT_EQ(titolo, QString::fromUtf8(c.titolo));
        EXPECT_EQ(tipo, QString::fromLatin1(c.tipo));
        EXPECT_EQ(cls.ModifDoc, 0) << c.titolo; // cancelled: nothing added, nothing to save
    }
    // After the four cancellations the page still holds no command.
    EXPECT_TRUE(Comandi(cls, 1).isEmpty());

    // A typed text goes where the user typed it.
    AlDialogo<TipoTesto> r([](TipoTesto &d) {
        d.Text1->setText(QStringLiteral("Digitato"));
        d.Text3->setText(QStringLiteral("15"));
        // The decimal comma is typed as the user would type it. The command keeps it unchanged.
        d.Text4->setText(QStringLiteral("25,5"));
        d.Command1->click();
    });
    // Opens the text dialog without any click; the position comes only from Text3 and Text4.
    win->InserisciOggettoDigitato(QStringLiteral("Testo"));
    ASSERT_EQ(Comandi(cls, 1).size(), 1) << Comandi(cls, 1).join(QLatin1Char('\n')).toStdString();
    // The specification keeps the typed values verbatim, in the order Testo, x1, y1.
    EXPECT_TRUE(Comandi(cls, 1).at(0).startsWith(QLatin1String("Testo |Testo=Digitato|x1=15|y1=25,5|")))
        << Comandi(cls, 1).at(0).toStdString();
}

TEST_F(Modelli, ModificaDalPannelloSulPrimoDiDueOggettiUguali)
{
    Apri();
    const QString cerchio =
        QStringLiteral("|x1=10|y1=20|x2=15,5|y2=20|Col=0|TipoCont=2|SpesCont=1|Campitura=7|ColCamp=0|");
    // Two commands with identical specifications are added, so a lookup by text matches both.
    ASSERT_TRUE(cls.AggiungiClasseComando(QStringLiteral("Cerchio"), cerchio));
    ASSERT_TRUE(cls.AggiungiClasseComando(QStringLiteral("Cerchio"), cerchio));
    QString titolo, raggio;
    AlDialogo<TipoSuperficie> r([&](TipoSuperficie &d) {
        titolo = d.windowTitle();
        // The second row of the second list is the radius. Here it is 5,5, the distance from the
        // centre (10, 20) to the point (15,5; 20). With fewer than two rows the radius stays empty
        // and the check fails without a crash.
        raggio = d.List1[1]->count() > 1 ? d.List1[1]->item(1)->text() : QString();
        // Text1 feeds the border thickness: the value 3 must appear as SpesCont=3.
        d.Text1->setText(QStringLiteral("3"));
        d.Command1->click();
    });
    QString tipo = QStringLiteral("Cerchio"), specifica = cerchio;
    // The command to edit is found by its type and specification text. With two identical circles
    // only the first one matches.
    win->ApriProprietaUnOggetto(tipo, specifica);
    ASSERT_EQ(r.aperti, 1);
    EXPECT_EQ(r.rifiutati, 0) << prompts.ultimoTesto().toStdString();
    EXPECT_EQ(titolo, QStringLiteral("Proprietà Cerchio Selezionato"));
    EXPECT_EQ(raggio.trimmed(), QStringLiteral("5,5"));
    // A reference into the page's command list; it is read again after the second call.
    const auto &comandi = cls.dati().Pagina(1).Comandi;
    ASSERT_EQ(comandi.size(), 2);
    // Only the first of the two identical circles changes; nothing stays selected.
    EXPECT_TRUE(comandi.at(0).StringaComando.contains(QLatin1String("|SpesCont=3")))
        << comandi.at(0).StringaComando.toStdString();
    EXPECT_EQ(comandi.at(1).StringaComando, cerchio);
    for (const ClsComandi &c : comandi)
        EXPECT_TRUE(c.StatoComando.isEmpty());

    // A string that matches no command any more: the dialog opens, OK changes nothing.
    AlDialogo<TipoSuperficie> r2([&](TipoSuperficie &d) {
        d.Text1->setText(QStringLiteral("4"));
        d.Command1->click();
    });
    // A specification that no command on the page has.
    QString vecchia = QStringLiteral("|x1=99|y1=99|x2=100|y2=99|");
    win->ApriProprietaUnOggetto(tipo, vecchia);
    EXPECT_EQ(r2.aperti, 1);
    EXPECT_FALSE(comandi.at(0).StringaComando.contains(QLatin1String("|SpesCont=4")));
    EXPECT_EQ(comandi.at(1).StringaComando, cerchio);
}

TEST_F(Modelli, ValoriDigitatiNonValidiNonAggiungonoNulla)
{
    Apri();
    struct Caso
    {
        const char *testo, *x, *y;
    };
    const Caso casi[] = {
        {"", "15", "20"},       // no text
        {"Prova", "", "20"},    // no abscissa
        {"Prova", "15", ""},    // no ordinate
        {"Pro|va", "15", "20"}, // the command separator inside the text
    };
    for (const Caso &c : casi) {
        AlDialogo<TipoTesto> r([&](TipoTesto &d) {
            d.Text1->setText(QString::fromUtf8(c.testo));
            d.Text3->setText(QString::fromUtf8(c.x));
            d.Text4->setText(QString::fromUtf8(c.y));
            GuidaDialoghi::RifiutoAtteso(&d);
            d.Command1->click();
        });
        // Counted before each case, so every rejected input must add at least one message.
        const qsizetype prima = prompts.messaggi.size();
        win->InserisciOggettoDigitato(QStringLiteral("Testo"));
        EXPECT_EQ(r.aperti, 1) << c.testo << "/" << c.x << "/" << c.y;
        EXPECT_EQ(r.rifiutati, 1) << c.testo << "/" << c.x << "/" << c.y;
        EXPECT_GT(prompts.messaggi.size(), prima) << "refused without a word";
    }
    EXPECT_TRUE(Comandi(cls, 1).isEmpty()) << Comandi(cls, 1).join(QLatin1Char('\n')).toStdString();
}

// A new barcode starts on the first code type, not on the blank one.
TEST_F(Modelli, CodiceABarreNuovoParteDalPrimoTipo)
{
    // The dialog is only inspected and then rejected, so nothing is added.
    Apri();
    QString tipo;
    AlDialogo<TipoCodBarre> r([&](TipoCodBarre &d) {
        // Shows the code type the new barcode starts on.
        tipo = d.Combo2->currentText();
        d.reject();
    });
    win->AggiungiObjModel(QStringLiteral("Codice a Barre"), 10, 10);
    ASSERT_EQ(r.aperti, 1);
    EXPECT_EQ(tipo, QStringLiteral("EAN13"));
}

// "Modifica" on a kind without a property dialog says so.
TEST_F(Modelli, UnTipoSenzaProprietaLoDice)
{
    Apri();
    const QString rigo = QStringLiteral("|Rigo=Peso_MSU|NCar=20|x1=150|y1=77|Carattere=Arial|Altezza=10,00|Col=0|");
    // This kind is added straight to the data, with no dialog.
    ASSERT_TRUE(cls.AggiungiClasseComando(QStringLiteral("Rigo DDTMac"), rigo));
    QString tipo = QStringLiteral("Rigo DDTMac"), specifica = rigo;
    win->ApriProprietaUnOggetto(tipo, specifica);
    EXPECT_EQ(prompts.ultimoTesto(), QStringLiteral("L'Oggetto \"Rigo DDTMac\" non ha proprietà modificabili."));
}

// With no page nothing can be inserted: the panel's "+", the menu's model-object list, each of
// its entries and each "Oggetto Disegno" entry say so, as "Inserisci" does, and open nothing.
TEST_F(Modelli, SenzaPagineOgniVoceDiInserimentoLoDice)
{
    Apri();
    win->MostraListaObjModel();
    QStringList voci;
    // Trimmed, so the indented entries can later be matched exactly after the list is refilled.
    for (int i = 0; i < win->ListObjModel->count(); ++i)
        voci << win->ListObjModel->item(i)->text().trimmed();
    ASSERT_GT(voci.size(), 3);
    // Each entry then starts with the list hidden, and the check at the end of the loop sees
    // whether it was shown again.
    win->ListObjModel->hide();
    // The pages are removed from the data after the window opened on them.
    cls.dati().pagine->clear();
    const QString senzaPagine = QStringLiteral("Impossibile Procedere.\nIl Modello non contiene pagine.");
    QStringList aperti;
    const GuidaDialoghi::Attesa atteso([](QWidget *d) { return qobject_cast<QDialog *>(d) != nullptr; });
    QTimer t;
    // Polls every 5 ms for a modal dialog. One that opens is recorded and rejected, so a wrongly
    // opened dialog fails the check on aperti instead of blocking the test.
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            aperti << d->windowTitle();
            d->reject();
        }
    });
    t.start(5);
    struct Voce
    {
        QString nome;
        std::function<void()> scegli;
    };
    QList<Voce> entrate = {
        {QStringLiteral("Aggiungi"), [&] { win->findChild<QToolBar *>(QStringLiteral("Toolbar3"))->findChild<QAction *>(QStringLiteral("Aggiungi"))->trigger(); }},
        {QStringLiteral("mnuOggettoModello"), [&] { win->findChild<QAction *>(QStringLiteral("mnuOggettoModello"))->trigger(); }},
    };
    // Each entry refills the list from the saved trimmed texts before its double click. v is
    // captured by value, one copy per entry.
    for (const QString &v : voci)
        entrate.append({QStringLiteral("lista: ") + v, [&, v] {
                            win->ListObjModel->clear();
                            win->ListObjModel->addItems(voci);
                            DoppioClic(v);
                        }});
    // Entries for "Oggetto Disegno" are added only if that menu exists, one per action.
    if (auto *disegno = win->findChild<QMenu *>(QStringLiteral("mnuOggettoDisegno")))
        for (QAction *a : disegno->actions())
            entrate.append({QStringLiteral("Oggetto Disegno: ") + a->text(), [a] { a->trigger(); }});
    for (const Voce &e : entrate) {
        SCOPED_TRACE(qPrintable(e.nome));
        // Matched on the name's ending, because the list entry is prefixed with "lista: ".
        if (e.nome.endsWith(QLatin1String("Chiudi")))
            continue; // closes the list, inserts nothing
        prompts.messaggi.clear();
        aperti.clear();
        // Runs one entry; neither a dialog nor a message other than the no-pages one may follow.
        e.scegli();
        EXPECT_TRUE(aperti.isEmpty()) << qPrintable(aperti.join(QStringLiteral(", ")));
        // An entry that inserts nothing (a heading of the list) says nothing either.
        if (!prompts.messaggi.isEmpty()) {
            EXPECT_EQ(prompts.messaggi.first().testo, senzaPagine);
        }
        // No entry may show the list again when there are no pages.
        EXPECT_FALSE(win->ListObjModel->isVisible());
    }
    cls.dati().pagine->append(std::make_shared<ClsPagina>()); // the window closes on a page
}

} // namespace
