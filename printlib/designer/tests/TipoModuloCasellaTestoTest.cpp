// The text-box dialog, headless: typing, checks, OK in each mode its opener gives, and the
// defaults.
#include "FinestraDiProva.h"
#include "ControlliDialogo.h"
#include "FinestraAnteprima.h"
#include "StiliPredefiniti.h"
#include "TipoModulo_CasellaTesto.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "frmStampa.h"

#include "platform/Prompts.h"
#include "platform/tests/GuidaDialoghi.h"
#include "platform/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

class DialogoCasella : public DialogoDiProva
{
protected:
    // Sets the document type before any dialog is built, since the constructor reads it to decide
    // whether the table and field boxes are editable. A name starting with "Modello" leaves them
    // free, as NelDocumentoIlLegameEBloccato shows.
    DialogoCasella() { tipoDocumento = QStringLiteral("Modello Editabile"); }
    void Aggiungi(const QString &s)
    {
        // Each box is appended already marked "Selezionato", so a properties dialog opened
        // afterwards applies its OK to every box added this way, in order of addition.
        ClsComandi c(QStringLiteral("Casella di Testo"), s);
        c.StatoComando = QStringLiteral("Selezionato");
        Comandi().append(c);
    }
    // A dialog in insert mode with a bound box at 10, 20 of 50 x 8 mm.
    void Compila(TipoModulo_CasellaTesto &d)
    {
        d.setWindowTitle(QStringLiteral("Inserisci Casella di Testo"));
        d.ImpostaModo(ModoDialogo::DiInserimento(QStringLiteral("Casella di Testo")));
        // Loading the shared styles fills size, font, angle and borders from the defaults. Only
        // table, field and position are then typed over.
        d.impost_TipoCasellaTesto(cls.dati().Stili());
        d.Combo1->setEditText(QStringLiteral("Cliente"));
        d.Combo2->setEditText(QStringLiteral("Nome"));
        d.Text3->setText(QStringLiteral("10"));
        d.Text4->setText(QStringLiteral("20"));
    }
};

TEST_F(DialogoCasella, InserisceLaCasellaDigitata)
{
    // Builds the dialog by hand rather than through Compila, so that every box below is reached by
    // real key events on a shown widget.
    TipoModulo_CasellaTesto d(cls);
    d.setWindowTitle(QStringLiteral("Inserisci Casella di Testo"));
    d.ImpostaModo(ModoDialogo::DiInserimento(QStringLiteral("Casella di Testo")));
    d.impost_TipoCasellaTesto(cls.dati().Stili());
    d.show();
    // The bar is refused as it is typed, so "Cli|ente" arrives as "Cliente", as the check on
    // Combo1 below confirms.
    QTest::keyClicks(d.Combo1, QStringLiteral("Cli|ente"));
    QTest::keyClick(d.Combo1, Qt::Key_Return); // on to the field
    QTest::keyClicks(d.Combo2, QStringLiteral("Nome"));
    QTest::keyClicks(d.Text7, QStringLiteral("Ros|si"));
    d.Text3->clear();
    // A dot typed as the decimal mark comes out with a comma in the string: "12.5" is recorded as
    // x1=12,5 and "2.5" as SpaceCar=2,5.
    QTest::keyClicks(d.Text3, QStringLiteral("12.5"));
    d.Text2->clear();
    QTest::keyClicks(d.Text2, QStringLiteral("4.5")); // the angle takes no separator
    d.Text8->clear();
    QTest::keyClicks(d.Text8, QStringLiteral("2.5"));
    // Toolbar1_3 is the right-align button, giving Allineamento=Destra. Check2_1 is the top
    // border, giving BordoSup=1 while the other three borders stay 0.
    d.Toolbar1_3->click();
    d.Check2_1->click();
    EXPECT_EQ(d.Combo1->currentText(), QStringLiteral("Cliente"));
    EXPECT_EQ(d.Label2->text(), QStringLiteral("Cliente!Nome = Rossi"));
    // A screenshot is saved only when the grab directory variable is set. Otherwise the test does
    // no file writing.
    if (const QString png = qEnvironmentVariable("QUADREL_GRAB_DIR"); !png.isEmpty())
        d.grab().save(png + QStringLiteral("/TipoModulo_CasellaTesto.png"));
    d.Command1->click();

    // Exactly one command is added by the insert, named after the kind given to
    // ModoDialogo::DiInserimento. y1 is 0 because Text4 was never filled.
    ASSERT_EQ(Comandi().size(), 1);
    EXPECT_EQ(Comandi().at(0).NomeComando, QStringLiteral("Casella di Testo"));
    // The defaults' blank limit became 0; no border but the one ticked.
    EXPECT_EQ(Comandi().at(0).StringaComando.toStdString(),
              std::string("|Tabella=Cliente|Campo=Nome|Valore=Rossi|x1=12,5|y1=0|L=50|H=8|Angolo=45|NCar=0|"
                          "SpaceCar=2,5|Carattere=Arial|Altezza=10,00|Col=0|Grassetto=False|Sottolineato=False|"
                          "Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|Allineamento=Destra|BordoSup=1|"
                          "BordoInf=0|BordoSx=0|BordoDx=0|"));
    // One accepted insert asks the window for one redraw. The dialog closes as Accepted.
    EXPECT_EQ(finestra.ridisegni, 1);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(DialogoCasella, Esempio)
{
    // One dialog is reused for every case, so each row must set all three boxes; the example label
    // is recomputed from whatever they hold at that moment.
    TipoModulo_CasellaTesto d(cls);
    struct Caso
    {
        // esempio is the text Label2 is expected to show. With table and field it reads
        // "Tabella!Campo", a value is appended after " = ", and with all three empty it falls back
        // to the kind name.
        const char *tabella, *campo, *valore, *esempio;
    } casi[] = {
        {"Cliente", "Nome", "", "Cliente!Nome"},
        {"", "", "abc", "abc"},
        {"", "Nome", "abc", "Nome = abc"}, // no "!" without a table
        {"", "", "", "Casella di Testo"},
    };
    for (const Caso &c : casi) {
        d.Combo1->setEditText(QString::fromUtf8(c.tabella));
        d.Combo2->setEditText(QString::fromUtf8(c.campo));
        d.Text7->setText(QString::fromUtf8(c.valore));
        EXPECT_EQ(d.Label2->text(), QString::fromUtf8(c.esempio));
    }
}

// The example stands in its box as the text will on the page, whichever button is pressed.
TEST_F(DialogoCasella, LEsempioSegueLAllineamento)
{
    // The dialog is shown so that mouse clicks reach the tool buttons and their checked state is
    // real.
    TipoModulo_CasellaTesto d(cls);
    d.show();
    const struct
    {
        QToolButton *pulsante;
        Qt::Alignment orizzontale;
    } casi[] = {{d.Toolbar1_1, Qt::AlignLeft}, {d.Toolbar1_2, Qt::AlignHCenter}, {d.Toolbar1_3, Qt::AlignRight},
                {d.Toolbar1_1, Qt::AlignLeft}};
    for (const auto &c : casi) {
        // The tooltip names the button in any failure message.
        SCOPED_TRACE(c.pulsante->toolTip().toStdString());
        QTest::mouseClick(c.pulsante, Qt::LeftButton);
        ASSERT_TRUE(c.pulsante->isChecked());
        // Only the horizontal bits are compared, so any vertical alignment of the label does not
        // affect the check.
        EXPECT_EQ(d.Label2->alignment() & Qt::AlignHorizontal_Mask, c.orizzontale);
    }
    // PremiAllineamento(0) is the state with no button pressed. The example then falls back to
    // left alignment rather than keeping the last one.
    d.PremiAllineamento(0); // none pressed: the text goes to the left
    EXPECT_EQ(d.Label2->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

// One row of the OK-button checks, run by ControlliDiOK on a freshly filled dialog.
struct CasoControllo
{
    const char *nome;
    // prepara runs after Compila and before OK, spoiling one box so that only that check fires.
    std::function<void(TipoModulo_CasellaTesto &)> prepara;
    // risposte are queued as the replies to any question the dialog asks. It is empty for cases
    // that show only a message.
    QList<Risposta> risposte;
    const char *messaggio; // last message shown, "" for none
    const char *chiave;    // a key the inserted string holds, "" when nothing is inserted
};

// Each refused case expects no command and the dialog still visible. Each case with a chiave
// expects exactly one command containing it.
const CasoControllo casiControllo[] = {
    {"tabella vuota",
     [](TipoModulo_CasellaTesto &d) { d.Combo1->setEditText(QString()); },
     {},
     "Inserire Nome Modulo - Sezione Tabella.",
     ""},
    {"campo vuoto",
     [](TipoModulo_CasellaTesto &d) { d.Combo2->setEditText(QStringLiteral("  ")); },
     {},
     "Inserire Nome Modulo - Sezione Campo.",
     ""},
    {"X non numerica",
     [](TipoModulo_CasellaTesto &d) { d.Text3->setText(QStringLiteral("a")); },
     {},
     "Inserire Posizione Pos. X= con Formato numerico Corretto.",
     ""},
    // Outside the sheet: the question; Yes records the position as typed, No keeps the dialog.
    {"X -5, Si",
     [](TipoModulo_CasellaTesto &d) { d.Text3->setText(QStringLiteral("-5")); },
     {Risposta::Si},
     "Attenzione!\nLa posizione X è esterna all'area di stampa.\nConfermi Comando Inserisci Casella di Testo??",
     "|x1=-5|"},
    {"Y 400, No",
     [](TipoModulo_CasellaTesto &d) { d.Text4->setText(QStringLiteral("400")); },
     {Risposta::No},
     "Attenzione!\nLa posizione Y è esterna all'area di stampa.\nConfermi Comando Inserisci Casella di Testo??",
     ""},
    // A box has no negative side; zero is a box of no size.
    {"larghezza negativa",
     [](TipoModulo_CasellaTesto &d) { d.Text5->setText(QStringLiteral("-50")); },
     {},
     "Inserire Larghezza L= maggiore o uguale a zero.",
     ""},
    {"altezza negativa",
     [](TipoModulo_CasellaTesto &d) { d.Text6->setText(QStringLiteral("-0,5")); },
     {},
     "Inserire Altezza H= maggiore o uguale a zero.",
     ""},
    {"larghezza zero", [](TipoModulo_CasellaTesto &d) { d.Text5->setText(QStringLiteral("0")); }, {}, "", "|L=0|"},
    {"angolo",
     [](TipoModulo_CasellaTesto &d) { d.Text2->setText(QStringLiteral("x")); },
     {},
     "Inserire Angolo con Formato numerico Corretto.",
     ""},
    {"limite",
     [](TipoModulo_CasellaTesto &d) { d.Text1->setText(QStringLiteral("1e9")); },
     {},
     "Casella \"nCar\": Il valore 1e9 è fuori dai limiti ammessi (da -32767 a 32767).",
     ""},
    {"passo",
     [](TipoModulo_CasellaTesto &d) { d.Text8->setText(QStringLiteral("2,5mm")); },
     {},
     "Inserire Spaziatura Caratteri con Formato numerico Corretto.",
     ""},
    {"limite vuoto", [](TipoModulo_CasellaTesto &d) { d.Text1->clear(); }, {}, "", "|NCar=0|"},
    // A bar pasted past the key rule, in any box, is refused by the shared check.
    {"barra nel valore",
     [](TipoModulo_CasellaTesto &d) { d.Text7->setText(QStringLiteral("a|Campo=b")); },
     {},
     "Il carattere \"|\" e gli a capo non sono ammessi.",
     ""},
    {"barra nella tabella",
     [](TipoModulo_CasellaTesto &d) { d.Combo1->setEditText(QStringLiteral("Cli|x")); },
     {},
     "Il carattere \"|\" e gli a capo non sono ammessi.",
     ""},
    {"a capo nel campo",
     [](TipoModulo_CasellaTesto &d) { d.Combo2->setEditText(QStringLiteral("a\nb")); },
     {},
     "Il carattere \"|\" e gli a capo non sono ammessi.",
     ""},
};

TEST_F(DialogoCasella, ControlliDiOK)
{
    for (const CasoControllo &c : casiControllo) {
        // Commands and shown messages are cleared per case so that counts and "last message"
        // belong to this case alone. Each case also gets a new dialog.
        Comandi().clear();
        prompts.messaggi.clear();
        prompts.risposte = c.risposte;
        TipoModulo_CasellaTesto d(cls);
        // Compila fills a valid box first, so an unprepared OK would insert. Any refusal therefore
        // comes from prepara.
        Compila(d);
        d.show();
        c.prepara(d);
        d.Command1->click();
        EXPECT_EQ(prompts.ultimoTesto(), QString::fromUtf8(c.messaggio)) << c.nome;
        // An empty chiave marks a refusal, so the first character decides whether an insert is
        // expected.
        const bool inserito = *c.chiave != 0;
        ASSERT_EQ(Comandi().size(), inserito ? 1 : 0) << c.nome;
        if (inserito) {
            EXPECT_TRUE(Comandi().at(0).StringaComando.contains(QString::fromUtf8(c.chiave))) << c.nome;
        }
        // After a refusal, including a No to the out-of-sheet question, the dialog must still be
        // shown. After an insert it must have closed.
        EXPECT_EQ(d.isVisible(), !inserito) << c.nome; // a refusal keeps the dialog open
    }
}

// One selected: every selected box gets the same string; several: fields left "Vari" pass
// the checks and keep each box's own value.
TEST_F(DialogoCasella, ProprietaDiUnaEDiPiuCaselle)
{
    // Both selected boxes start from this string. b differs only in field and angle, so those are
    // the values a multi-selection must leave untouched.
    const QString a = QStringLiteral("|Tabella=T|Campo=A|Valore=1|x1=1|y1=1|L=10|H=5|Angolo=0|NCar=0|SpaceCar=0|"
                                     "Carattere=Arial|Altezza=10,00|Col=0|Grassetto=False|Sottolineato=False|"
                                     "Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|BordoSup=0|BordoInf=0|"
                                     "BordoSx=0|BordoDx=0|Allineamento=Destra|");
    const QString b = QString(a)
                          .replace(QStringLiteral("Campo=A"), QStringLiteral("Campo=B"))
                          .replace(QStringLiteral("Angolo=0"), QStringLiteral("Angolo=30"));
    Aggiungi(a);
    Aggiungi(b);
    {
        TipoModulo_CasellaTesto d(cls);
        d.setWindowTitle(QStringLiteral("Proprietà Caselle di Testo Selezionate"));
        d.ImpostaModo(ModoDialogo::DiProprieta(QStringLiteral("Casella di Testo"), true));
        // "Vari" in a box marks it as mixed. On OK the box is skipped, so each selected box keeps
        // its own angle, X and Y.
        for (QLineEdit *box : {d.Text2, d.Text3, d.Text4})
            box->setText(QStringLiteral("Vari"));
        d.Combo2->setEditText(QStringLiteral("Vari"));
        d.Combo1->setEditText(QStringLiteral("Ordine"));
        // The font, colour and alignment markers are also set to their "Vari" forms, so none of
        // those properties is written over. The expected strings keep Arial, Col=0 and Destra.
        d.txtCar->setText(QStringLiteral("Tipo Carattere: Vari"));
        d.Label8->setText(QStringLiteral("Vari Sfondi e/o Colori "));
        d.Label15->setText(QStringLiteral("Vari"));
        d.Toolbar1->setToolTip(QStringLiteral("Vari"));
        // Only table and limit carry real new values. Text8 "0" matches the existing SpaceCar=0,
        // so the expected strings change just Tabella and NCar.
        d.Text1->setText(QStringLiteral("12"));
        d.Text8->setText(QStringLiteral("0"));
        d.Command1->click();
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << qPrintable(prompts.ultimoTesto());
        // The expected result is each original string with two substitutions. Key order, including
        // Allineamento placed last, is kept as it was rather than rebuilt.
        const auto atteso = [](QString s) {
            return s.replace(QStringLiteral("Tabella=T"), QStringLiteral("Tabella=Ordine"))
                .replace(QStringLiteral("NCar=0"), QStringLiteral("NCar=12"));
        };
        EXPECT_EQ(Comandi().at(0).StringaComando, atteso(a));
        EXPECT_EQ(Comandi().at(1).StringaComando, atteso(b));
    }
    {
        TipoModulo_CasellaTesto d(cls);
        d.setWindowTitle(QStringLiteral("Proprietà Casella di Testo Selezionata"));
        // With the flag false, a single set of values is written to every selected box. Both
        // commands end up with the same string, starting from the typed table, field and position.
        d.ImpostaModo(ModoDialogo::DiProprieta(QStringLiteral("Casella di Testo"), false));
        d.Combo1->setEditText(QStringLiteral("T"));
        d.Combo2->setEditText(QStringLiteral("C"));
        d.Text3->setText(QStringLiteral("7"));
        d.Text4->setText(QStringLiteral("8"));
        d.Command1->click();
        ASSERT_TRUE(prompts.messaggi.isEmpty()) << qPrintable(prompts.ultimoTesto());
        EXPECT_EQ(Comandi().at(0).StringaComando, Comandi().at(1).StringaComando);
        EXPECT_TRUE(Comandi().at(0).StringaComando.startsWith(QStringLiteral("|Tabella=T|Campo=C|Valore=|x1=7|y1=8|")));
        // Two accepted properties dialogs in this test give two redraws in all.
        EXPECT_EQ(finestra.ridisegni, 2);
    }
}

// In a document the binding is fixed and the value box is called so.
TEST_F(DialogoCasella, NelDocumentoIlLegameEBloccato)
{
    // A document type without "Modello" locks the binding. The table line edit becomes read-only,
    // the field combo takes no focus, and the value box is labelled "Valore".
    cls.TipoDocumento(QStringLiteral("Fattura"));
    TipoModulo_CasellaTesto d(cls);
    EXPECT_TRUE(d.Combo1->lineEdit()->isReadOnly());
    EXPECT_EQ(d.Combo2->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(d.Label7->text(), QStringLiteral("Valore"));
    // For a model type the same dialog leaves the table editable and labels the box as a default
    // value.
    cls.TipoDocumento(QStringLiteral("Modello Fattura"));
    TipoModulo_CasellaTesto m(cls);
    EXPECT_FALSE(m.Combo1->lineEdit()->isReadOnly());
    EXPECT_EQ(m.Label7->text(), QStringLiteral("Valore di Default"));
}

// Clicks OK of the text-box dialog once it shows, after `prima` has run on it.
void PremiOKQuandoAperto(const std::function<void(TipoModulo_CasellaTesto &)> &prima = {})
{
    // Registers a handler with the dialog driver for the next TipoModulo_CasellaTesto that opens.
    // It must be called before the code that opens the dialog, because that code blocks until OK
    // closes it.
    GuidaDialoghi::QuandoAperto<TipoModulo_CasellaTesto>([prima](TipoModulo_CasellaTesto &d) {
        // prima is optional. An empty function just presses OK.
        if (prima)
            prima(d);
        d.Command1->click();
    });
}

TEST_F(DialogoCasella, IlMenuDeiPredefinitiSalvaLoStile)
{
    StiliPredefiniti &stili = cls.dati().Stili();
    // Start values for the defaults: alignment 2 shows as the centre button and bottom border 1
    // shows as Check2_2 alone. Both are read back inside the handler.
    stili.AllineamentoCasellaTesto_gen = 2;
    stili.bordoInfCasellaTesto_gen = 1;
    frmStampa win;
    win.Init(cls);
    // The font and colour choosers are replaced with stubs, so no real picker opens. The font
    // comes back as Courier New at 9.5 italic, and the colour as 255.
    ImpostaSceltaCarattere([](QWidget *, const BloccoCarattere &c) {
        BloccoCarattere b = c;
        b.nome = QStringLiteral("Courier New");
        b.dimensione = 9.5;
        b.corsivo = true;
        return std::optional<BloccoCarattere>(b);
    });
    ImpostaSceltaColore([](QWidget *, qint32) { return std::optional<qint32>(255); });
    bool compatto = false, bordoInf = false, centro = false;
    PremiOKQuandoAperto([&](TipoModulo_CasellaTesto &d) {
        // In defaults mode the dialog is compact. Position and table are hidden, the value box is
        // disabled, and the example shows a fixed placeholder binding.
        compatto = d.Text3->isHidden() && d.Combo1->isHidden() && !d.Text7->isEnabled()
            && d.Label2->text() == QLatin1String("NomeCasella!Valore");
        bordoInf = d.Check2_2->isChecked() && !d.Check2_1->isChecked();
        centro = d.Toolbar1_2->isChecked();
        if (const QString png = qEnvironmentVariable("QUADREL_GRAB_DIR"); !png.isEmpty())
            d.grab().save(png + QStringLiteral("/TipoModulo_CasellaTestoPredefiniti.png"));
        // These clicks run the stubbed font chooser, tick Check1 and run the colour chooser. The
        // results show up as the font, Opaco=True and ColoreOpaco=255. Left alignment via
        // Toolbar1_1 is then stored as 1.
        d.Command3->click();
        d.Check1->click();
        d.Command4->click();
        d.Text2->setText(QStringLiteral("15"));
        d.Text8->setText(QStringLiteral("1,5"));
        d.Toolbar1_1->click();
    });
    QAction *voce = win.findChild<QAction *>(QStringLiteral("mnuTipoCaselleTesto"));
    ASSERT_NE(voce, nullptr);
    EXPECT_TRUE(voce->isEnabled());
    // Triggering the menu entry runs the dialog modally. The handler above has clicked OK before
    // trigger returns, so the flags can be checked right after.
    voce->trigger();
    EXPECT_TRUE(compatto);
    EXPECT_TRUE(bordoInf);
    EXPECT_TRUE(centro);
    EXPECT_EQ(stili.CarattereTxtCasellaTesto_gen, QStringLiteral("Courier New"));
    // The chooser's 9.5 is stored as 10.
    EXPECT_EQ(stili.DimensTxtCasellaTesto_gen, 10); // whole points
    EXPECT_TRUE(stili.CorsivoTxtCasellaTesto_gen);
    EXPECT_TRUE(stili.OpacoCasellaTesto_gen);
    EXPECT_EQ(stili.ColoreOpacoCasellaTesto_gen, 255);
    EXPECT_EQ(stili.angoloCasellaTesto_gen, 15.0f);
    EXPECT_EQ(stili.SpaceCarCasellaTesto_gen, 1.5f);
    EXPECT_EQ(stili.AllineamentoCasellaTesto_gen, 1);
    EXPECT_EQ(stili.bordoInfCasellaTesto_gen, 1);
    // The defaults are also written to the settings store under the CasellaTesto section, with
    // alignment saved as its number.
    EXPECT_EQ(GetSetting(TitoloLibreria, QStringLiteral("CasellaTesto"), QStringLiteral("Carattere")),
              QStringLiteral("Courier New"));
    EXPECT_EQ(GetSetting(TitoloLibreria, QStringLiteral("CasellaTesto"), QStringLiteral("Allineamento")),
              QStringLiteral("1"));

    // A box inserted afterwards starts from these defaults, and keeps the size as typed.
    PremiOKQuandoAperto([](TipoModulo_CasellaTesto &d) {
        d.Combo1->setEditText(QStringLiteral("T"));
        d.Combo2->setEditText(QStringLiteral("C"));
    });
    // The setup callback fills X and Y before the dialog shows. The handler registered just above
    // then adds table and field and presses OK.
    EXPECT_EQ(ApriDialogoCasellaTesto(cls, ModoDialogo::DiInserimento(QStringLiteral("Casella di Testo")),
                                      QStringLiteral("Inserisci Casella di Testo"),
                                      [](TipoModulo_CasellaTesto &d) {
                                          d.Text3->setText(QStringLiteral("10,000"));
                                          d.Text4->setText(QStringLiteral("20,000"));
                                      }),
              QDialog::Accepted);
    ASSERT_EQ(Comandi().size(), 1);
    // The new box takes angle, spacing, font, italic, opacity, colour, left alignment and bottom
    // border from the saved defaults. The positions keep their three typed decimals.
    EXPECT_EQ(Comandi().at(0).StringaComando,
              QStringLiteral("|Tabella=T|Campo=C|Valore=|x1=10,000|y1=20,000|L=50|H=8|Angolo=15|NCar=0|SpaceCar=1,5|"
                             "Carattere=Courier New|Altezza=10,00|Col=0|Grassetto=False|Sottolineato=False|"
                             "Barrato=False|Corsivo=True|Opaco=True|ColoreOpaco=255|Allineamento=Sinistra|BordoSup=0|"
                             "BordoInf=1|BordoSx=0|BordoDx=0|"));
}

} // namespace
