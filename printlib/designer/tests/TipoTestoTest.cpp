// The text dialog, headless: typing, checks, OK in each mode its opener gives, and the
// defaults.
#include "FinestraDiProva.h"
#include "LetturaStampa.h"
#include "ApplicaDialoghi.h"
#include "ControlliDialogo.h"
#include "EstraiValore.h"
#include "FinestraAnteprima.h"
#include "StiliPredefiniti.h"
#include "TipoTesto.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "frmStampa.h"

#include "ProprietaSelezionati.h"

#include "platform/Prompts.h"
#include "platform/tests/GuidaDialoghi.h"
#include "platform/SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QPushButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Shows page 1 and counts redraws.

class DialogoTesto : public DialogoDiProva
{
protected:
    // Appends a command named `tipo` with the string `s` to the fixture's command list; only when
    // `selezionato` holds is it marked "Selezionato", so a test can mix objects the property
    // dialogs act on with objects they must leave alone.
    void Aggiungi(const char *tipo, const QString &s, bool selezionato = true)
    {
        ClsComandi c(QString::fromUtf8(tipo), s);
        if (selezionato)
            c.StatoComando = QStringLiteral("Selezionato");
        Comandi().append(c);
    }
};

// The dialog is built and set up by hand here, without an opener: caption, then mode, then layout,
// then the styles it starts from.
TEST_F(DialogoTesto, InserisceIlTestoDigitato)
{
    TipoTesto d(cls);
    d.setWindowTitle(QStringLiteral("Inserisci Testo"));
    d.ImpostaModo(ModoDialogo::DiInserimento(QStringLiteral("Testo")));
    d.LayoutPerTipo(QStringLiteral("Testo"));
    // A default style set with bold turned on; the command string below shows it as
    // "Grassetto=Vero", and the other fields come from the style's defaults.
    StiliPredefiniti stili;
    stili.BoldTesto_gen = true;
    d.impost_TipoTesto(stili);
    d.show();
    // The bar is refused, the apostrophe becomes the typographic one, Enter goes on to X.
    QTest::keyClicks(d.Text1, QStringLiteral("l'ora|"));
    QTest::keyClick(d.Text1, Qt::Key_Return);
    // The point typed in X is shown as a comma, as checked two lines below.
    QTest::keyClicks(d.Text3, QStringLiteral("12.5"));
    QTest::keyClicks(d.Text4, QStringLiteral("30"));
    QTest::keyClicks(d.Text2, QStringLiteral("4.5")); // the angle takes no separator
    // The bar never reached the box and the plain apostrophe was swapped for U+2019.
    EXPECT_EQ(d.Text1->text(), QStringLiteral("l\u2019ora"));
    EXPECT_EQ(d.Text3->text(), QStringLiteral("12,5"));
    EXPECT_EQ(d.Text2->text(), QStringLiteral("45"));
    // A picture of the dialog is saved only when QUADREL_GRAB_DIR is set; an empty variable skips
    // it.
    if (const QString png = qEnvironmentVariable("QUADREL_GRAB_DIR"); !png.isEmpty())
        d.grab().save(png + QStringLiteral("/TipoTestoInserisci.png"));
    // OK is pressed with a real mouse event rather than click(), so the button's mouse handling is
    // covered as well.
    QTest::mouseClick(d.Command1, Qt::LeftButton);

    ASSERT_EQ(Comandi().size(), 1);
    EXPECT_EQ(Comandi().at(0).NomeComando, QStringLiteral("Testo"));
    // X keeps the "12,5" typed, the height is written with two decimals, the angle is the 45 left
    // in Text2, bold comes from the style, and the flags are written as Vero/Falso while Opaco is
    // written as False.
    EXPECT_EQ(Comandi().at(0).StringaComando,
              QStringLiteral(
                  "|Testo=l\u2019ora|x1=12,5|y1=30|Carattere=Arial|Altezza=10,00|Col=0|Angolo=45|"
                  "Grassetto=Vero|Sottolineato=Falso|Barrato=Falso|Corsivo=Falso|Opaco=False|ColoreOpaco=0|NCar=0|"));
    // One accepted insert redraws the page exactly once.
    EXPECT_EQ(finestra.ridisegni, 1);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// One OK check: the case's changes, the answers to any question, the last message expected and how
// many commands OK adds.
struct CasoControllo
{
    const char *nome;
    const char *titolo;
    std::function<void(TipoTesto &)> prepara;
    // Answers queued in the scripted prompts, used in order by the questions the dialog asks.
    QList<Risposta> risposte;
    const char *messaggio; // last message shown, "" for none
    int aggiunti;          // commands added
};

// Each case differs from the valid baseline of ControlliDiOK by one value, so the message names
// the single check that refused it.
const CasoControllo casiControllo[] = {
    {"testo vuoto", "Inserisci Testo", [](TipoTesto &d) { d.Text1->clear(); }, {}, "Inserire Testo.", 0},
    {"X non numerica",
     "Inserisci Testo",
     [](TipoTesto &d) { d.Text3->setText(QStringLiteral("a")); },
     {},
     "Inserire Posizione Pos. X= con Formato numerico Corretto.",
     0},
    // Outside the sheet: the question, No keeps the dialog open, Yes inserts.
    {"X fuori, No",
     "Inserisci Testo",
     [](TipoTesto &d) { d.Text3->setText(QStringLiteral("250")); },
     {Risposta::No},
     "Attenzione!\nLa posizione X è esterna all'area di stampa.\nConfermi Comando Inserisci Testo??",
     0},
    {"X fuori, Si",
     "Inserisci Testo",
     [](TipoTesto &d) { d.Text3->setText(QStringLiteral("250")); },
     {Risposta::Si},
     "Attenzione!\nLa posizione X è esterna all'area di stampa.\nConfermi Comando Inserisci Testo??",
     1},
    // A bar pasted past the key rule is refused by the shared check, never written.
    {"barra incollata",
     "Inserisci Testo",
     [](TipoTesto &d) { d.Text1->setText(QStringLiteral("a|b=c")); },
     {},
     "Il carattere \"|\" e gli a capo non sono ammessi.",
     0},
    // An extended text keeps its lines.
    {"a capo nel testo esteso",
     "Inserisci Testo Esteso",
     [](TipoTesto &d) {
         // The extended editor is swapped in by hand: Text1 hidden, Text9 shown, and Text8
         // (written as NCar) given a value.
         d.Text1->hide();
         d.Text9->show();
         d.Text8->setText(QStringLiteral("20"));
         d.Text9->setPlainText(QStringLiteral("uno\ndue"));
     },
     {},
     "",
     1},
    {"barra nel testo esteso",
     "Inserisci Testo Esteso",
     [](TipoTesto &d) {
         d.Text1->hide();
         d.Text9->show();
         d.Text8->setText(QStringLiteral("20"));
         d.Text9->setPlainText(QStringLiteral("uno\nd|ue"));
     },
     {},
     "Il carattere \"|\" e gli a capo non sono ammessi.",
     0},
    {"etichette 0",
     "Inserisci Array Etichette",
     [](TipoTesto &d) {
         // The label-array layout is applied inside the case, and all four counts and distances
         // are set to 0; the first refusal is the across count.
         d.LayoutPerTipo(QStringLiteral("Array Etichette"));
         for (QLineEdit *b : {d.Text3, d.Text4, d.Text5, d.Text6})
             b->setText(QStringLiteral("0"));
     },
     {},
     "Inserire N° Etichette in Orizzontale >0.",
     0},
    {"carcassa 3,9",
     "Inserisci Identificativo Carcassa",
     [](TipoTesto &d) { d.Text1->setText(QStringLiteral("3,9")); },
     {},
     "Specificare Carattere Iniziale e Finale della Stringa da Estrarre dall'Identificativo carcassa (separati da "
     "virgola).\nInserire N° Carattere Finale minore di 8",
     0},
    {"carcassa 3,5",
     "Inserisci Identificativo Carcassa",
     [](TipoTesto &d) { d.Text1->setText(QStringLiteral("3,5")); },
     {},
     "",
     1},
    {"immagine assente",
     "Inserisci Immagine",
     [](TipoTesto &d) { d.Text1->setText(QStringLiteral("/non/esiste.bmp")); },
     {},
     "Il File Immagine specificato non esiste.",
     0},
    // What the page could not read as a picture is refused here, not added to show a crossed
    // box: a device, a folder.
    {"immagine dispositivo",
     "Inserisci Immagine",
     [](TipoTesto &d) { d.Text1->setText(QStringLiteral("/dev/zero")); },
     {},
     "Il File Immagine specificato non è un file regolare (è un dispositivo, una coda o un socket): non si legge "
     "come immagine.",
     0},
    {"immagine cartella",
     "Inserisci Immagine",
     [](TipoTesto &d) { d.Text1->setText(QStringLiteral("/tmp")); },
     {},
     "Il File Immagine specificato non è un file regolare (è una cartella): non si legge come immagine.",
     0},
};

// Each case gets a fresh dialog over an empty command list, with no messages left and its own
// answers queued.
TEST_F(DialogoTesto, ControlliDiOK)
{
    for (const CasoControllo &c : casiControllo) {
        Comandi().clear();
        prompts.messaggi.clear();
        prompts.risposte = c.risposte;
        TipoTesto d(cls);
        d.setWindowTitle(QString::fromUtf8(c.titolo));
        // The mode comes from the caption through TipoDaTitoloInserisci, so each caption in the
        // table picks its own kind of object.
        d.ImpostaModo(ModoDialogo::DiInserimento(TipoDaTitoloInserisci(QString::fromUtf8(c.titolo))));
        // A baseline that passes every check: X and Y at 10, angle 0, text "abc", with Frame4 and
        // Text8 hidden.
        d.Frame4->hide();
        d.Text3->setText(QStringLiteral("10"));
        d.Text4->setText(QStringLiteral("10"));
        d.Text2->setText(QStringLiteral("0"));
        d.Text8->hide();
        d.Text1->setText(QStringLiteral("abc"));
        d.show();
        // The case runs after show(), so whatever it hides or shows acts on a visible dialog.
        c.prepara(d);
        d.Command1->click();
        EXPECT_EQ(prompts.ultimoTesto(), QString::fromUtf8(c.messaggio)) << c.nome;
        EXPECT_EQ(Comandi().size(), c.aggiunti) << c.nome;
        // An accepted OK closes the dialog; every refusal, including a No to the question, leaves
        // it open.
        EXPECT_EQ(d.isVisible(), c.aggiunti == 0) << c.nome; // a refusal keeps the dialog open
    }
}

// Enter and a pasted line break start a new line of an extended text; the command holds each
// as a carriage return, and its properties show the lines again and keep them on OK.
TEST_F(DialogoTesto, IlTestoEstesoVaACapo)
{
    TipoTesto d(cls);
    d.setWindowTitle(QStringLiteral("Inserisci Testo Esteso"));
    d.ImpostaModo(ModoDialogo::DiInserimento(QStringLiteral("Testo Esteso")));
    d.LayoutPerTipo(QStringLiteral("Testo Esteso"));
    d.Text3->setText(QStringLiteral("10"));
    d.Text4->setText(QStringLiteral("10"));
    d.Text2->setText(QStringLiteral("6"));
    d.Text8->setText(QStringLiteral("40"));
    d.show();
    // Typing goes to the focused widget, so Text9 is focused before the keys are sent.
    d.Text9->setFocus();
    QTest::keyClicks(d.Text9, QStringLiteral("uno"));
    // Both Return and the keypad's Enter are tried; each must start a new line rather than press
    // OK.
    QTest::keyClick(d.Text9, Qt::Key_Return);
    QTest::keyClicks(d.Text9, QStringLiteral("due"));
    QTest::keyClick(d.Text9, Qt::Key_Enter);
    // A CR LF on the clipboard must become a single line break in the editor, not two.
    QApplication::clipboard()->setText(QStringLiteral("tre\r\nquattro"));
    d.Text9->paste();
    EXPECT_EQ(d.Text9->toPlainText(), QStringLiteral("uno\ndue\ntre\nquattro"));
    d.Command1->click();
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << qPrintable(prompts.ultimoTesto());
    ASSERT_EQ(Comandi().size(), 1);
    const QString s = Comandi().at(0).StringaComando;
    // The command holds each break as CR LF: three breaks between four lines.
    EXPECT_EQ(clsEstrai_Valore(QStringLiteral("|Testo="), s), QStringLiteral("uno\r\ndue\r\ntre\r\nquattro"));

    // Marked selected so the properties opener loads this command.
    Comandi()[0].StatoComando = QStringLiteral("Selezionato");
    int righe = 0;
    GuidaDialoghi::QuandoAperto<TipoTesto>([&](TipoTesto &p) {
        // Lines are counted as line feeds plus one: "uno\ndue\ntre\nquattro" has three, so four
        // lines.
        righe = int(p.Text9->toPlainText().count(QLatin1Char('\n'))) + 1;
        p.Command1->click();
    });
    ApriProprietaOggetto(cls, 1, QStringLiteral("Testo Esteso"), s);
    EXPECT_EQ(righe, 4);
    // OK in the properties leaves the stored text exactly as it was.
    EXPECT_EQ(clsEstrai_Valore(QStringLiteral("|Testo="), Comandi().at(0).StringaComando),
              QStringLiteral("uno\r\ndue\r\ntre\r\nquattro"));
}

// A pasted text keeps its line breaks whatever ended its lines: Windows (CR LF), Unix (LF),
// old Mac (a lone CR) or a mix; each is a carriage return and a line feed in the command.
TEST_F(DialogoTesto, IlTestoEstesoIncollatoTieneOgniFineRiga)
{
    // Line endings pasted: Windows, Unix, a lone CR, and a lone CR followed by CR LF.
    const struct
    {
        const char *nome;
        QString incollato;
    } casi[] = {
        {"CR LF", QStringLiteral("uno\r\ndue\r\ntre")},
        {"LF", QStringLiteral("uno\ndue\ntre")},
        {"CR", QStringLiteral("uno\rdue\rtre")},
        {"misti", QStringLiteral("uno\rdue\r\ntre")},
    };
    for (const auto &c : casi) {
        // SCOPED_TRACE tags each failure with the case's name, since every case runs in the same
        // test.
        SCOPED_TRACE(c.nome);
        Comandi().clear();
        TipoTesto d(cls);
        d.setWindowTitle(QStringLiteral("Inserisci Testo Esteso"));
        d.ImpostaModo(ModoDialogo::DiInserimento(QStringLiteral("Testo Esteso")));
        d.LayoutPerTipo(QStringLiteral("Testo Esteso"));
        d.Text3->setText(QStringLiteral("10"));
        d.Text4->setText(QStringLiteral("10"));
        d.Text2->setText(QStringLiteral("6"));
        d.Text8->setText(QStringLiteral("40"));
        d.show();
        d.Text9->setFocus();
        QApplication::clipboard()->setText(c.incollato);
        d.Text9->paste();
        // Whatever the clipboard held, the editor ends up with plain line feeds only.
        EXPECT_EQ(d.Text9->toPlainText(), QStringLiteral("uno\ndue\ntre"));
        d.Command1->click();
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << qPrintable(prompts.ultimoTesto());
        ASSERT_EQ(Comandi().size(), 1);
        EXPECT_EQ(clsEstrai_Valore(QStringLiteral("|Testo="), Comandi().at(0).StringaComando),
                  QStringLiteral("uno\r\ndue\r\ntre"));
    }
}

// Every line typed is a line of the page: an empty one between two breaks (Enter, Enter) keeps
// its place, typed key by key or pasted with CR LF. Read back from the PDF (pdftotext): the
// fourth line lies two pitches below the second.
TEST_F(DialogoTesto, IlTestoEstesoTieneOgniRigaDigitata)
{
    // The same four lines with an empty third one, made once by typing and once by pasting.
    const struct
    {
        const char *nome;
        std::function<void(QPlainTextEdit *)> scrivi;
    } casi[] = {
        {"digitato",
         [](QPlainTextEdit *t) {
             QTest::keyClicks(t, QStringLiteral("Riga uno"));
             QTest::keyClick(t, Qt::Key_Return);
             QTest::keyClicks(t, QStringLiteral("Riga due"));
             QTest::keyClick(t, Qt::Key_Return);
             // Return and then Enter with nothing typed between them leave an empty third line.
             QTest::keyClick(t, Qt::Key_Enter);
             QTest::keyClicks(t, QStringLiteral("Riga quattro"));
         }},
        {"incollato con CR LF",
         [](QPlainTextEdit *t) {
             // The empty line here is the "\r\n\r\n" pair.
             QApplication::clipboard()->setText(QStringLiteral("Riga uno\r\nRiga due\r\n\r\nRiga quattro"));
             t->paste();
         }},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        Comandi().clear();
        prompts.messaggi.clear();
        TipoTesto d(cls);
        d.setWindowTitle(QStringLiteral("Inserisci Testo Esteso"));
        d.ImpostaModo(ModoDialogo::DiInserimento(QStringLiteral("Testo Esteso")));
        d.LayoutPerTipo(QStringLiteral("Testo Esteso"));
        d.Text3->setText(QStringLiteral("20"));
        d.Text4->setText(QStringLiteral("30"));
        // Text2 is the line spacing of an extended text (8 mm), which the PDF check below
        // measures.
        d.Text2->setText(QStringLiteral("8"));
        d.Text8->setText(QStringLiteral("40"));
        d.show();
        d.Text9->setFocus();
        c.scrivi(d.Text9);
        d.Command1->click();
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << qPrintable(prompts.ultimoTesto());
        ASSERT_EQ(Comandi().size(), 1);

        // Page 1 is printed through the document's printer into a PDF in the temporary folder.
        QPrinter &p = cls.dati().stampante;
        p.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = dir.filePath(QStringLiteral("righe.pdf"));
        // The earlier case's file is removed first, so a stale PDF cannot be read in place of this
        // one.
        QFile::remove(pdf);
        p.setOutputFileName(pdf);
        ASSERT_TRUE(StampaPagine(cls, 1, 1));
        // The words are read back with their boxes in millimetres; all three must be found before
        // any distance is measured.
        const QList<lettura::Parola> parole = lettura::ParoleDelPdf(pdf);
        const auto uno = lettura::Cerca(parole, QStringLiteral("uno"));
        const auto due = lettura::Cerca(parole, QStringLiteral("due"));
        const auto quattro = lettura::Cerca(parole, QStringLiteral("quattro"));
        ASSERT_TRUE(uno && due && quattro) << lettura::TestoDelPdf(pdf).toStdString();
        // The pitch is the gap between the tops of lines one and two; with a spacing of 8 a top at
        // y gives y+8 for "due" and y+24 for "quattro", so the gap from "due" to "quattro" is 16,
        // twice the pitch, which shows the empty line kept its place.
        const double passo = due->mm.top() - uno->mm.top();
        EXPECT_NEAR(passo, 8.0, 0.5);
        EXPECT_NEAR(quattro->mm.top() - due->mm.top(), 2 * passo, 0.5);
    }
}

// A selected text whose box is left empty is accepted without a message, and its text is written
// empty.
TEST_F(DialogoTesto, UnTestoSelezionatoVuotoEAccettato)
{
    Aggiungi("Testo", QStringLiteral("|Testo=vecchio|x1=1|y1=1|"));
    TipoTesto d(cls);
    d.setWindowTitle(QStringLiteral("Proprietà Testo Selezionato"));
    d.ImpostaModo(ModoDialogo::DiProprieta(QStringLiteral("Testo"), false));
    // The dialog is never shown, and the text box is left empty.
    d.LayoutPerTipo(QStringLiteral("Testo"));
    d.Text3->setText(QStringLiteral("5"));
    d.Text4->setText(QStringLiteral("6"));
    d.Text2->setText(QStringLiteral("0"));
    d.Command1->click();
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    // With no styles applied the font written is Times New Roman, and the coordinates are those
    // typed.
    EXPECT_TRUE(
        Comandi().at(0).StringaComando.startsWith(QStringLiteral("|Testo=|x1=5|y1=6|Carattere=Times New Roman|")))
        << qPrintable(Comandi().at(0).StringaComando);
}

// Two texts, one with regional flags and one with True/False: a new font reaches both with
// every flag as chosen; leaving the font marked keeps each its own.
TEST_F(DialogoTesto, PiuTestiConFlagScrittiInModiDiversi)
{
    // Text a writes its flags as Vero/Falso and text b writes them as True/False.
    const QString a = QStringLiteral("|Testo=a|x1=1|y1=1|Carattere=Arial|Altezza=10,00|Col=0|Angolo=0|Grassetto=Vero|"
                                     "Sottolineato=Falso|Barrato=Falso|Corsivo=Vero|Opaco=False|ColoreOpaco=0|NCar=0|");
    const QString b =
        QStringLiteral("|Testo=b|x1=1|y1=1|Carattere=Verdana|Altezza=8,00|Col=255|Angolo=0|Grassetto=False|"
                       "Sottolineato=False|Barrato=False|Corsivo=True|Opaco=False|ColoreOpaco=0|NCar=0|");
    // Pass one leaves the font untouched; pass two chooses a new one.
    for (bool scegli : {false, true}) {
        Comandi().clear();
        Aggiungi("Testo", a);
        Aggiungi("Testo", b);
        TipoTesto d(cls);
        d.setWindowTitle(QStringLiteral("Proprietà Testi Selezionati"));
        d.ImpostaModo(ModoDialogo::DiProprieta(QStringLiteral("Testo"), true));
        // The boxes are set as for a multiple selection: text and position disabled, and the
        // angle, font and background captions set to "Vari".
        d.Text1->setText(QStringLiteral("Click su carattere modifica impostazioni"));
        for (QLineEdit *box : {d.Text1, d.Text3, d.Text4})
            box->setEnabled(false);
        d.Text2->setText(QStringLiteral("Vari"));
        d.Text8->hide();
        d.Frame4->hide();
        d.txtCar->setText(QStringLiteral("Tipo Carattere: Vari"));
        d.Label8->setText(QStringLiteral("Vari Sfondi e/o Colori "));
        d.Label8->show();
        // The font picker is stubbed; the expectations below read its choice as bold on and italic
        // off.
        ImpostaSceltaCarattere([](QWidget *, const BloccoCarattere &) {
            return BloccoCarattere{QStringLiteral("Courier New"), 9, 0, true, false, false, false};
        });
        // Command3 opens the stubbed font picker.
        if (scegli)
            d.Command3->click();
        d.Command1->click();
        ASSERT_TRUE(prompts.messaggi.isEmpty());
        for (int i : {0, 1}) {
            const QString s = Comandi().at(i).StringaComando;
            // Reads one flag of the command through BooleanoOFalso, whichever spelling the string
            // uses.
            const auto flag = [&s](const char *k) {
                return BooleanoOFalso(clsEstrai_Valore(QStringLiteral("|%1=").arg(QLatin1String(k)), s));
            };
            // With no font chosen both strings must come back exactly as they were, spelling
            // included.
            if (!scegli) {
                EXPECT_EQ(s, i == 0 ? a : b);
                continue;
            }
            EXPECT_EQ(clsEstrai_Valore(QStringLiteral("|Carattere="), s), QStringLiteral("Courier New"));
            EXPECT_TRUE(flag("Grassetto")) << qPrintable(s);
            EXPECT_FALSE(flag("Corsivo")) << qPrintable(s);
            // Each object keeps its own text.
            EXPECT_EQ(clsEstrai_Valore(QStringLiteral("|Testo="), s),
                      i == 0 ? QStringLiteral("a") : QStringLiteral("b"));
        }
    }
}

TEST_F(DialogoTesto, PredefinitiSalvati)
{
    StiliPredefiniti &stili = cls.dati().Stili();
    stili.CarattereTesto_gen = QStringLiteral(" ");
    stili.spes_Linea = 7; // a blank font name resets every group
    TipoTesto d(cls);
    // The styles are loaded, then the defaults layout is applied; the blank font name then resets
    // the styles.
    d.impost_TipoTesto(stili);
    d.LayoutPredefiniti();
    EXPECT_EQ(stili.spes_Linea, 0.0f);
    // The font shown falls back to Arial.
    EXPECT_EQ(d.carattere.nome, QStringLiteral("Arial"));
    ImpostaSceltaColore([](QWidget *, qint32) { return std::optional<qint32>(255); });
    d.Check1->click(); // ticked: the colour button opens
    d.Command4->click();
    EXPECT_EQ(d.Label8->text(), QStringLiteral("255"));
    d.Check1->click(); // unticked again: the colour shown is stored all the same
    // OK in the defaults layout stores the styles instead of adding a command.
    d.Command1->click();
    // Opaque stays off, yet the colour 255 is kept in the styles and also written to the settings
    // under "Testo".
    EXPECT_FALSE(stili.OpacoTesto_gen);
    EXPECT_EQ(stili.ColoreOpacoTesto_gen, 255);
    EXPECT_EQ(GetSetting(TitoloLibreria, QStringLiteral("Testo"), QStringLiteral("Colore_Opaco")),
              QStringLiteral("255"));
    EXPECT_EQ(finestra.ridisegni, 0); // the defaults do not redraw the page
}

TEST_F(DialogoTesto, DataStampaMostraLaDataEContaICaratteri)
{
    TipoTesto d(cls);
    d.setWindowTitle(QStringLiteral("Inserisci Data Stampa"));
    d.ImpostaModo(ModoDialogo::DiInserimento(QStringLiteral("Data Stampa")));
    // A single format is added; the combo then already stands at row 0, so setCurrentIndex(0)
    // emits no change and Combo1_Click is called directly.
    d.Combo1->addItems({QStringLiteral("gg/mm/aaaa")});
    d.show();
    d.Combo1->setCurrentIndex(0);
    d.Combo1_Click();
    // Text8 gets the length of the date shown: "dd/MM/yyyy" gives ten characters.
    EXPECT_EQ(d.Text8->text(), QStringLiteral("10"));
    EXPECT_EQ(d.Label2->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    const QString png = qEnvironmentVariable("QUADREL_GRAB_DIR");
    if (!png.isEmpty())
        d.grab().save(png + QStringLiteral("/TipoTesto.png"));
}

// Clicks OK of the text dialog once it shows, after `prima` has run on it.
void PremiOKQuandoAperto(const std::function<void(TipoTesto &)> &prima = {})
{
    // `prima` is copied into the handler, which runs later, once the dialog shows and after this
    // function has returned.
    GuidaDialoghi::QuandoAperto<TipoTesto>([prima](TipoTesto &d) {
        if (prima)
            prima(d);
        d.Command1->click();
    });
}

TEST_F(DialogoTesto, ApriDialogoTestoInserisceConLoStilePredefinito)
{
    // The styles the opener must apply: font Verdana and an opaque background of colour 255.
    cls.dati().Stili().CarattereTesto_gen = QStringLiteral("Verdana");
    cls.dati().Stili().OpacoTesto_gen = true;
    cls.dati().Stili().ColoreOpacoTesto_gen = 255;
    QString titolo;
    // The handler is set up before the call, since the opener returns only once the dialog has
    // closed.
    PremiOKQuandoAperto([&titolo](TipoTesto &d) { titolo = d.windowTitle(); });
    const int esito = ApriDialogoTesto(cls, ModoDialogo::DiInserimento(QStringLiteral("Testo Esteso")),
                                       QStringLiteral("Inserisci Testo Esteso"), [](TipoTesto &d) {
                                           d.Text9->setPlainText(QStringLiteral("righe"));
                                           d.Text3->setText(QStringLiteral("10"));
                                           d.Text4->setText(QStringLiteral("20"));
                                           d.Text2->setText(QStringLiteral("5"));
                                           d.Text8->setText(QStringLiteral("40"));
                                       });
    EXPECT_EQ(esito, QDialog::Accepted);
    EXPECT_EQ(titolo, QStringLiteral("Inserisci Testo Esteso")); // the caption names the kind edited
    ASSERT_EQ(Comandi().size(), 1);
    EXPECT_EQ(Comandi().at(0).NomeComando, QStringLiteral("Testo Esteso"));
    // Font and opaque settings come from the styles; Text2 is written as Interlinea=5 and Text8 as
    // NCar=40, and unlike plain text no Angolo key is written.
    EXPECT_EQ(Comandi().at(0).StringaComando,
              QStringLiteral("|Testo=righe|x1=10|y1=20|Carattere=Verdana|Altezza=10,00|Col=0|Interlinea=5|"
                             "Grassetto=Falso|Sottolineato=Falso|Barrato=Falso|Corsivo=Falso|Opaco=True|"
                             "ColoreOpaco=255|NCar=40|"));
}

TEST_F(DialogoTesto, IlMenuDeiPredefinitiApreIlDialogo)
{
    frmStampa win;
    win.Init(cls);
    // The stubbed picker keeps the incoming font but changes its name and sets a fractional size
    // of 11.6.
    ImpostaSceltaCarattere([](QWidget *, const BloccoCarattere &c) {
        BloccoCarattere b = c;
        b.nome = QStringLiteral("Courier New");
        b.dimensione = 11.6;
        return std::optional<BloccoCarattere>(b);
    });
    bool compatto = false;
    PremiOKQuandoAperto([&compatto](TipoTesto &d) {
        // The defaults layout hides both the frame Frame3 and the text box.
        compatto = d.Frame3->isHidden() && d.Text1->isHidden();
        const QString png = qEnvironmentVariable("QUADREL_GRAB_DIR");
        if (!png.isEmpty())
            d.grab().save(png + QStringLiteral("/TipoTestoPredefiniti.png"));
        // Command3 opens the stubbed font picker before OK is pressed.
        d.Command3->click();
    });
    // The menu item is looked up by its object name; the main window must have created it in Init.
    QAction *voce = win.findChild<QAction *>(QStringLiteral("mnuTipoTesto"));
    ASSERT_NE(voce, nullptr);
    EXPECT_TRUE(voce->isEnabled());
    voce->trigger();
    EXPECT_TRUE(compatto);
    EXPECT_EQ(cls.dati().Stili().CarattereTesto_gen, QStringLiteral("Courier New"));
    // 11.6 points is stored rounded as 12.
    EXPECT_EQ(cls.dati().Stili().DimensTesto_gen, 12); // whole points
    EXPECT_EQ(GetSetting(TitoloLibreria, QStringLiteral("Testo"), QStringLiteral("Carattere")),
              QStringLiteral("Courier New"));
}

} // namespace

namespace {

// Each box of a label array stands under the frame caption that names its direction: the
// nearest caption above it is the one of its own frame ("... DX" for NX and DX, "... DY" for NY
// and DY), and the row across comes before the row down.
TEST_F(DialogoTesto, OgniRigaDelleEtichetteStaSottoLaSuaDidascalia)
{
    TipoTesto d(cls);
    d.setWindowTitle(QStringLiteral("Inserisci Array Etichette"));
    d.ImpostaModo(ModoDialogo::DiInserimento(QStringLiteral("Array Etichette")));
    d.LayoutPerTipo(QStringLiteral("Array Etichette"));
    d.show();
    // Waits until the window is exposed, so the child geometry read below is laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // Only visible frames with a caption count as candidates.
    QList<QGroupBox *> cornici;
    for (QGroupBox *g : d.findChildren<QGroupBox *>())
        if (g->isVisible() && !g->title().isEmpty())
            cornici << g;
    // Returns the caption of the frame whose top is the lowest of those above the box and which
    // overlaps it across; with frame tops at 10 and 80 above a box at 100, the frame at 80 is
    // chosen.
    const auto sopra = [&](const QWidget *b) -> QString {
        // The caption is drawn at the top of its frame: the lowest such top above the box.
        const QRect r(b->mapTo(&d, QPoint(0, 0)), b->size());
        const QGroupBox *scelta = nullptr;
        int alto = -1;
        for (const QGroupBox *g : cornici) {
            const QRect c(g->mapTo(&d, QPoint(0, 0)), g->size());
            // Strictly above, overlapping horizontally, and lower than the best found so far.
            if (c.top() < r.top() && c.left() < r.right() && c.right() > r.left() && c.top() > alto) {
                alto = c.top();
                scelta = g;
            }
        }
        // An empty string means no captioned frame lies above the box.
        return scelta ? scelta->title() : QString();
    };
    const struct
    {
        QLineEdit *box;
        const char *etichetta, *direzione;
    } caselle[] = {{d.Text3, "NX=", "DX"}, {d.Text4, "DX=", "DX"}, {d.Text5, "NY=", "DY"}, {d.Text6, "DY=", "DY"}};
    for (const auto &c : caselle) {
        SCOPED_TRACE(c.etichetta);
        ASSERT_TRUE(c.box->isVisible());
        // The chosen caption must end in the distance label of the box's own direction.
        EXPECT_TRUE(sopra(c.box).endsWith(QStringLiteral("Distanza %1 (mm.)").arg(QLatin1String(c.direzione))))
            << sopra(c.box).toStdString();
    }
    // The row across (NX) sits higher in the dialog than the row down (NY).
    EXPECT_LT(d.Text3->mapTo(&d, QPoint(0, 0)).y(), d.Text5->mapTo(&d, QPoint(0, 0)).y());
}

} // namespace
