// The numeric boxes of the style dialogs at OK: a value a command key cannot carry is refused
// naming the box and the bounds; the mode the opener gives decides what OK does; Enter
// confirms from wherever the focus rests where no box leads it on.
#include "FinestraDiProva.h"
#include "ControlliDialogo.h"
#include "CoordVert.h"
#include "CorniciDialogo.h"
#include "TipoCodBarre.h"
#include "TipoLinea.h"
#include "TipoModulo_CasellaTesto.h"
#include "TipoQuota.h"
#include "TipoSuperficie.h"
#include "TipoTesto.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>
#include <QValidator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Clears a box before typing. Any widget that is not a line edit is cleared as a plain text edit,
// so a name in a case's `digita` must be one of these two kinds, or a combo box, which the caller
// handles before getting here.
void Svuota(QWidget *w)
{
    if (auto *l = qobject_cast<QLineEdit *>(w))
        l->clear();
    else
        static_cast<QPlainTextEdit *>(w)->clear();
}

// Every numeric box refuses, as the user types it and presses OK, a value its command key
// cannot carry or the page cannot draw; the largest value it can is accepted. Each case
// opens the dialog through its opener, types into the boxes named and presses OK.
struct CasoIntervallo
{
    // Label for SCOPED_TRACE, so a failing row shows which case it was.
    const char *nome;
    // Opens the dialog modally and returns only when it has closed, so the timer set just before
    // it is what fills the dialog and presses OK; the int it returns is not checked.
    std::function<int(clsModStampa &)> apri;
    std::vector<std::pair<const char *, QString>> digita; // box name, text typed
    // The test expects the dialog to stay open exactly when this is non-empty, and compares it
    // with the text of the last prompt shown (empty when none was shown).
    const char *messaggio; // the refusal; "" when the value is accepted and the dialog closes
    // Checked only when `messaggio` is non-empty.
    const char *titolo;    // title of the refusal: the library's, or the dialog's caption
};

// Eleven digits: above 2147483647, the largest 32-bit int, and far above every bound the table
// names, so each box must refuse it at OK rather than wrap it into range.
const QString Enorme = QStringLiteral("99999999999");

// Each row fills the other boxes of the dialog with valid values first, so the only wrong value is
// in the box named in its message. The 32768 and 32767 rows pin the NCar upper bound: 32767 is
// accepted and 32768 is refused.
const CasoIntervallo casiIntervallo[] = {
    {"testo esteso: NCar oltre 16 bit",
     [](clsModStampa &c) {
         // Insertion mode for the "Testo Esteso" kind, with the caption the user sees; the
         // refusal's title is that caption.
         return ApriDialogoTesto(c, ModoDialogo::DiInserimento(QStringLiteral("Testo Esteso")),
                                 QStringLiteral("Inserisci Testo Esteso"));
     },
     {{"Text3", QStringLiteral("10")},
      {"Text4", QStringLiteral("10")},
      {"Text2", QStringLiteral("5")},
      {"Text9", QStringLiteral("abc")},
      {"Text8", Enorme}},
     "Casella \"NCar\": Il valore 99999999999 è fuori dai limiti ammessi (da 1 a 32767).",
     "Inserisci Testo Esteso"},
    {"testo esteso: NCar 32768",
     [](clsModStampa &c) {
         return ApriDialogoTesto(c, ModoDialogo::DiInserimento(QStringLiteral("Testo Esteso")),
                                 QStringLiteral("Inserisci Testo Esteso"));
     },
     {{"Text3", QStringLiteral("10")},
      {"Text4", QStringLiteral("10")},
      {"Text2", QStringLiteral("5")},
      {"Text9", QStringLiteral("abc")},
      {"Text8", QStringLiteral("32768")}},
     "Casella \"NCar\": Il valore 32768 è fuori dai limiti ammessi (da 1 a 32767).",
     "Inserisci Testo Esteso"},
    {"testo esteso: NCar 32767 accettato",
     [](clsModStampa &c) {
         return ApriDialogoTesto(c, ModoDialogo::DiInserimento(QStringLiteral("Testo Esteso")),
                                 QStringLiteral("Inserisci Testo Esteso"));
     },
     {{"Text3", QStringLiteral("10")},
      {"Text4", QStringLiteral("10")},
      {"Text2", QStringLiteral("5")},
      {"Text9", QStringLiteral("abc")},
      {"Text8", QStringLiteral("32767")}},
     "",
     ""},
    {"testo: X enorme",
     [](clsModStampa &c) {
         return ApriDialogoTesto(c, ModoDialogo::DiInserimento(QStringLiteral("Testo")),
                                 QStringLiteral("Inserisci Testo"));
     },
     {{"Text1", QStringLiteral("abc")}, {"Text3", Enorme}},
     "Casella \"Pos. X\": Il valore 99999999999 è fuori dai limiti ammessi (da -100000 a 100000).",
     "Inserisci Testo"},
    {"testo: angolo enorme",
     [](clsModStampa &c) {
         return ApriDialogoTesto(c, ModoDialogo::DiInserimento(QStringLiteral("Testo")),
                                 QStringLiteral("Inserisci Testo"));
     },
     {{"Text3", QStringLiteral("10")},
      {"Text4", QStringLiteral("10")},
      {"Text1", QStringLiteral("abc")},
      {"Text2", Enorme}},
     "Casella \"Angolo Rotazione\": Il valore 99999999999 è fuori dai limiti ammessi (da -100000 a 100000).",
     "Inserisci Testo"},
    // A number past the limits names the limits; a text that is no number, its format.
    {"testo: X non numerico",
     [](clsModStampa &c) {
         return ApriDialogoTesto(c, ModoDialogo::DiInserimento(QStringLiteral("Testo")),
                                 QStringLiteral("Inserisci Testo"));
     },
     {{"Text1", QStringLiteral("abc")}, {"Text3", QStringLiteral("1x")}},
     "Inserire Posizione Pos. X= con Formato numerico Corretto.",
     "Inserisci Testo"},
    {"etichette: distanza di un miliardo",
     [](clsModStampa &c) {
         // 1000000000 still fits in an int but is above the 100000 bound, so the refusal names the
         // limits, as it does for an overflowing value.
         return ApriDialogoTesto(c, ModoDialogo::DiInserimento(QStringLiteral("Array Etichette")),
                                 QStringLiteral("Inserisci Array Etichette"));
     },
     {{"Text3", QStringLiteral("2")},
      {"Text4", QStringLiteral("1000000000")},
      {"Text5", QStringLiteral("2")},
      {"Text6", QStringLiteral("10")}},
     "Casella \"DX\": Il valore 1000000000 è fuori dai limiti ammessi (da 0 a 100000).",
     "Inserisci Array Etichette"},
    // A position off the sheet asks (unanswered: No); the question is the library's too.
    {"testo: X fuori dal foglio",
     [](clsModStampa &c) {
         // X = 250 is a well-formed number but lies outside the sheet, so the check that runs is
         // the library's yes/no question, titled "Quadrel"; with no answer it counts as No and the
         // dialog stays open.
         return ApriDialogoTesto(c, ModoDialogo::DiInserimento(QStringLiteral("Testo")),
                                 QStringLiteral("Inserisci Testo"));
     },
     {{"Text3", QStringLiteral("250")}, {"Text4", QStringLiteral("10")}, {"Text1", QStringLiteral("abc")}},
     "Attenzione!\nLa posizione X è esterna all'area di stampa.\nConfermi Comando Inserisci Testo??",
     "Quadrel"},
    {"casella: Y fuori dal foglio",
     [](clsModStampa &c) {
         // The combo boxes get a data binding so that the only check that fails is the Y of 400.
         return ApriDialogoCasellaTesto(c, ModoDialogo::DiInserimento(QStringLiteral("Casella di Testo")),
                                        QStringLiteral("Inserisci Casella di Testo"));
     },
     {{"Combo1", QStringLiteral("Clienti")},
      {"Combo2", QStringLiteral("Nome")},
      {"Text3", QStringLiteral("10")},
      {"Text4", QStringLiteral("400")}},
     "Attenzione!\nLa posizione Y è esterna all'area di stampa.\nConfermi Comando Inserisci Casella di Testo??",
     "Quadrel"},
    {"etichette: numero enorme",
     [](clsModStampa &c) {
         return ApriDialogoTesto(c, ModoDialogo::DiInserimento(QStringLiteral("Array Etichette")),
                                 QStringLiteral("Inserisci Array Etichette"));
     },
     {{"Text3", Enorme},
      {"Text4", QStringLiteral("10")},
      {"Text5", QStringLiteral("2")},
      {"Text6", QStringLiteral("10")}},
     "Casella \"NX\": Il valore 99999999999 è fuori dai limiti ammessi (da 1 a 32767).",
     "Inserisci Array Etichette"},
    {"linea: X1 enorme",
     [](clsModStampa &c) {
         return ApriDialogoLinea(c, ModoDialogo::DiInserimento(QStringLiteral("Linea")),
                                 QStringLiteral("Inserisci Linea"));
     },
     {{"Text5", Enorme},
      {"Text6", QStringLiteral("1")},
      {"Text2", QStringLiteral("2")},
      {"Text3", QStringLiteral("2")}},
     "Casella \"Dal Punto X1\": Il valore 99999999999 è fuori dai limiti ammessi (da -100000 a 100000).",
     "Quadrel"},
    {"linee predefinite: spessore negativo",
     [](clsModStampa &c) {
         // Default-settings mode, where the line dialog edits general characteristics and adds no
         // object; -2 falls below the lower bound of 0.
         return ApriDialogoLinea(c, ModoDialogo::DiPredefiniti(),
                                 QStringLiteral("Caratteristiche Generali Linee, Polilinee, Archi"));
     },
     {{"Text1", QStringLiteral("-2")}},
     "Casella \"Spessore: mm.\": Il valore -2 è fuori dai limiti ammessi (da 0 a 100000).",
     "Quadrel"},
    {"linee predefinite: spessore enorme",
     [](clsModStampa &c) {
         return ApriDialogoLinea(c, ModoDialogo::DiPredefiniti(),
                                 QStringLiteral("Caratteristiche Generali Linee, Polilinee, Archi"));
     },
     {{"Text1", Enorme}},
     "Casella \"Spessore: mm.\": Il valore 99999999999 è fuori dai limiti ammessi (da 0 a 100000).",
     "Quadrel"},
    {"righe: numero enorme",
     [](clsModStampa &c) {
         return ApriDialogoLinea(c, ModoDialogo::DiInserimento(QStringLiteral("Impostazioni Righe")),
                                 QStringLiteral("Inserisci Impostazioni Righe"));
     },
     // typing stops at the limit and says so at the box; the whole number, put in, OK refuses
     {{"Text12", QStringLiteral("5")}, {"Text13", Enorme}},
     "Casella \"N° Righe x Pagina\": Il valore 99999999999 è fuori dai limiti ammessi (da 1 a 32767).",
     "Quadrel"},
    {"quota: simbolo enorme",
     [](clsModStampa &c) {
         return ApriDialogoQuota(c, ModoDialogo::DiInserimento(QStringLiteral("Quota")),
                                 QStringLiteral("Inserisci Quota"));
     },
     {{"Text1", Enorme}},
     "Casella \"Dimensioni Simbolo\": Il valore 99999999999 è fuori dai limiti ammessi (da -100000 a 100000).",
     "Quadrel"},
    {"superfici predefinite: spessore negativo",
     [](clsModStampa &c) {
         return ApriDialogoSuperficie(c, ModoDialogo::DiPredefiniti(),
                                      QStringLiteral("Caratteristiche Generali Superfici, Rettangoli, Cerchi"));
     },
     {{"Text1", QStringLiteral("-1")}},
     "Casella \"Spessore mm.\": Il valore -1 è fuori dai limiti ammessi (da 0 a 100000).",
     "Quadrel"},
    {"superfici predefinite: spessore enorme",
     [](clsModStampa &c) {
         return ApriDialogoSuperficie(c, ModoDialogo::DiPredefiniti(),
                                      QStringLiteral("Caratteristiche Generali Superfici, Rettangoli, Cerchi"));
     },
     {{"Text1", Enorme}},
     "Casella \"Spessore mm.\": Il valore 99999999999 è fuori dai limiti ammessi (da 0 a 100000).",
     "Quadrel"},
    {"codice a barre: NCar enorme",
     [](clsModStampa &c) {
         return ApriDialogoCodBarre(c, ModoDialogo::DiInserimento(QStringLiteral("Codice a Barre")),
                                    QStringLiteral("Inserisci Codice a Barre"));
     },
     {{"Text3", QStringLiteral("10")}, {"Text4", QStringLiteral("10")}, {"Text8", Enorme}},
     "Casella \"NCar\": Il valore 99999999999 è fuori dai limiti ammessi (da 1 a 32767).",
     "Quadrel"},
    {"casella: spaziatura enorme",
     [](clsModStampa &c) {
         return ApriDialogoCasellaTesto(c, ModoDialogo::DiInserimento(QStringLiteral("Casella di Testo")),
                                        QStringLiteral("Inserisci Casella di Testo"));
     },
     {{"Combo1", QStringLiteral("Clienti")},
      {"Combo2", QStringLiteral("Nome")},
      {"Text3", QStringLiteral("10")},
      {"Text4", QStringLiteral("10")},
      {"Text8", Enorme}},
     "Casella \"sCar\": Il valore 99999999999 è fuori dai limiti ammessi (da -100000 a 100000).",
     "Quadrel"},
    {"casella: larghezza enorme",
     [](clsModStampa &c) {
         return ApriDialogoCasellaTesto(c, ModoDialogo::DiInserimento(QStringLiteral("Casella di Testo")),
                                        QStringLiteral("Inserisci Casella di Testo"));
     },
     {{"Combo1", QStringLiteral("Clienti")},
      {"Combo2", QStringLiteral("Nome")},
      {"Text3", QStringLiteral("10")},
      {"Text4", QStringLiteral("10")},
      {"Text5", Enorme}},
     "Casella \"L\": Il valore 99999999999 è fuori dai limiti ammessi (da 0 a 100000).",
     "Quadrel"},
};

// Adds nothing to DialogoDiProva; it gives this file's tests their own suite name.
class IntervalliDeiNumeri : public DialogoDiProva
{
};

// When the dialog about to open shows: types into the boxes named, presses OK and tells
// whether the dialog stayed open (it is then cancelled).
void CompilaEConfermaQuandoAperto(const std::vector<std::pair<const char *, QString>> &digita, bool &rimasto)
{
    // The zero-delay timer fires only once the opener's modal loop is running, so it must be set
    // before the opener is called. It captures `digita` and `rimasto` by reference, so both must
    // live until the opener returns.
    QTimer::singleShot(0, [&digita, &rimasto] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // A failed ASSERT returns only from this lambda: nothing is typed or pressed, and
        // `rimasto` keeps the value the caller gave it.
        ASSERT_NE(d, nullptr);
        for (const auto &[nome, testo] : digita) {
            QWidget *w = d->findChild<QWidget *>(QString::fromUtf8(nome));
            ASSERT_NE(w, nullptr) << nome;
            // The binding is set as edit text, without keystrokes.
            if (auto *combo = qobject_cast<QComboBox *>(w)) {
                combo->setEditText(testo); // a binding chosen, not under test
                continue;
            }
            // Text is typed key by key so that the box's validator and length limits act as they
            // do for a user.
            Svuota(w);
            QTest::keyClicks(w, testo);
            // The box keeps every character typed, also a number beyond its limits: OK meets it.
            if (auto *l = qobject_cast<QLineEdit *>(w)) {
                // A box that cut or refused a keystroke would fail here, before OK could check the
                // value.
                EXPECT_EQ(l->text(), testo) << nome;
            }
        }
        // Command1 is the OK button.
        d->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        // An accepted dialog hides at once; a refusal leaves it visible.
        rimasto = d->isVisible();
        // A dialog left open is rejected so the opener's modal loop returns and the next case can
        // start.
        if (rimasto)
            d->reject();
    });
}

TEST_F(IntervalliDeiNumeri, OgniCasellaRifiutaAllOKIlValoreCheLaChiaveNonPorta)
{
    // Each case opens a fresh dialog, so the cases do not share state beyond `cls` and the
    // prompts.
    for (const CasoIntervallo &c : casiIntervallo) {
        SCOPED_TRACE(c.nome);
        // Clears the prompts so the last one is this case's.
        prompts.messaggi.clear();
        bool rimasto = false;
        CompilaEConfermaQuandoAperto(c.digita, rimasto);
        c.apri(cls);
        // For example, "testo esteso: NCar 32767 accettato" has an empty `messaggio`, so the
        // dialog must have closed.
        EXPECT_EQ(rimasto, *c.messaggio != 0);
        const QString ultimo = prompts.messaggi.isEmpty() ? QString() : prompts.messaggi.last().testo;
        // For an accepted case the empty string is compared with the empty `messaggio`, so any
        // prompt at all fails it.
        EXPECT_EQ(ultimo.toStdString(), c.messaggio);
        if (*c.messaggio) {
            EXPECT_EQ(prompts.messaggi.last().titolo.toStdString(), c.titolo);
        }
    }
}

// Whoever opens a dialog gives its mode and the caption apart: under a caption that names
// nothing, OK still adds the kind the opener gave, and the values handed to the applying
// routines carry that mode.
TEST_F(IntervalliDeiNumeri, IlModoDatoDaChiApreDecideLaDidascaliaSiMostraSoltanto)
{
    using Apri = std::function<int(clsModStampa &, const ModoDialogo &, const QString &)>;
    // Each row's `tipo` is the kind given to the mode and also the command name the new object
    // must carry.
    const struct
    {
        const char *tipo;
        DialogoStile stile;
        // Takes the mode and the caption separately, so the caption can be set to one that names
        // no kind.
        Apri apri;
        // Left empty for Cerchio: the surface dialog's defaults must be enough for OK.
        std::vector<std::pair<const char *, QString>> digita;
    } casi[] = {
        {"Testo",
         DialogoStile::Testo,
         [](clsModStampa &c, const ModoDialogo &m, const QString &t) { return ApriDialogoTesto(c, m, t); },
         {{"Text1", QStringLiteral("abc")},
          {"Text3", QStringLiteral("10")},
          {"Text4", QStringLiteral("10")},
          {"Text2", QStringLiteral("0")}}},
        {"Linea",
         DialogoStile::Linea,
         [](clsModStampa &c, const ModoDialogo &m, const QString &t) { return ApriDialogoLinea(c, m, t); },
         {{"Text5", QStringLiteral("1")},
          {"Text6", QStringLiteral("1")},
          {"Text2", QStringLiteral("2")},
          {"Text3", QStringLiteral("2")}}},
        {"Quota",
         DialogoStile::Quota,
         [](clsModStampa &c, const ModoDialogo &m, const QString &t) { return ApriDialogoQuota(c, m, t); },
         {{"Text5", QStringLiteral("10")},
          {"Text6", QStringLiteral("10")},
          {"Text2", QStringLiteral("40")},
          {"Text3", QStringLiteral("10")}}},
        {"Cerchio",
         DialogoStile::Superficie,
         [](clsModStampa &c, const ModoDialogo &m, const QString &t) { return ApriDialogoSuperficie(c, m, t); },
         {}},
        {"Casella di Testo",
         DialogoStile::CasellaTesto,
         [](clsModStampa &c, const ModoDialogo &m, const QString &t) { return ApriDialogoCasellaTesto(c, m, t); },
         {{"Combo1", QStringLiteral("Clienti")},
          {"Combo2", QStringLiteral("Nome")},
          {"Text3", QStringLiteral("10")},
          {"Text4", QStringLiteral("10")}}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.tipo);
        // Clears the page's commands so the size check below counts only this row's object.
        Comandi().clear();
        prompts.messaggi.clear();
        const ModoDialogo modo = ModoDialogo::DiInserimento(QString::fromUtf8(c.tipo));
        ModoDialogo consegnato;
        QString titolo;
        // Queued before the timer that fills and confirms, so it reads the mode and caption while
        // the dialog is still open.
        QTimer::singleShot(0, [&] {
            // For the open dialog of this style it gives its value source, or null; on null,
            // `consegnato` stays default-built and the check below it fails.
            if (const FonteValoriDialogo *f = DialogoApertoDi(c.stile))
                consegnato = f->Valori().modo;
            titolo = QApplication::activeModalWidget()->windowTitle();
        });
        // Starts true so that a dialog that never opened counts as one left open.
        bool rimasto = true;
        CompilaEConfermaQuandoAperto(c.digita, rimasto);
        // "Prova" names no kind, so the kind added can come only from `modo`.
        c.apri(cls, modo, QStringLiteral("Prova"));
        EXPECT_FALSE(rimasto) << qPrintable(prompts.ultimoTesto());
        EXPECT_EQ(titolo, QStringLiteral("Prova"));
        EXPECT_EQ(consegnato, modo);
        ASSERT_EQ(Comandi().size(), 1);
        // The command added carries the mode's kind, not anything read from the caption.
        EXPECT_EQ(Comandi().at(0).NomeComando, QString::fromUtf8(c.tipo));
    }
}

// Enter confirms the dialogs whose focus can rest where no box leads it on: the surface
// dialog's lists and the last boxes of the label array. Each row opens the dialog, fills what
// it needs, puts the focus on one place and presses Enter: the dialog acts and closes.
TEST_F(IntervalliDeiNumeri, InvioConfermaOgniDialogoDaOgniPosto)
{
    // The setup callback puts four values in each of the two vertex columns before the dialog
    // shows, so the surface has points and OK has something to add.
    const auto superficie = [](clsModStampa &c) {
        return ApriDialogoSuperficie(c, ModoDialogo::DiInserimento(QStringLiteral("Rettangolo")),
                                     QStringLiteral("Inserisci Rettangolo"), [](TipoSuperficie &d) {
                                         for (const char *v : {"0", "10", "10", "0"}) {
                                             d.List1[0]->addItem(QString::fromUtf8(v));
                                             d.List1[1]->addItem(QString::fromUtf8(v));
                                         }
                                     });
    };
    // The label array opens through the text dialog opener, with its own mode and caption.
    const auto etichette = [](clsModStampa &c) {
        return ApriDialogoTesto(c, ModoDialogo::DiInserimento(QStringLiteral("Array Etichette")),
                                QStringLiteral("Inserisci Array Etichette"));
    };
    // Each row names the widget that takes the focus before Enter; `digita` supplies the values OK
    // needs.
    const struct
    {
        const char *nome;
        std::function<int(clsModStampa &)> apri;
        std::vector<std::pair<const char *, QString>> digita;
        const char *fuoco; // where Enter is pressed
    } casi[] = {
        {"superficie: lista delle campiture", superficie, {}, "List2"},
        {"superficie: colonna X dei vertici", superficie, {}, "List1_0"},
        {"etichette: NY", etichette,
         {{"Text3", QStringLiteral("2")}, {"Text4", QStringLiteral("10")}, {"Text5", QStringLiteral("2")},
          {"Text6", QStringLiteral("10")}},
         "Text5"},
        {"etichette: DY", etichette,
         {{"Text3", QStringLiteral("2")}, {"Text4", QStringLiteral("10")}, {"Text5", QStringLiteral("2")},
          {"Text6", QStringLiteral("10")}},
         "Text6"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        Comandi().clear();
        prompts.messaggi.clear();
        bool trovato = false, rimasto = true;
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            // Values are set directly, not typed: only focus and Enter are under test here.
            for (const auto &[nome, testo] : c.digita)
                if (auto *b = d->findChild<QLineEdit *>(QString::fromUtf8(nome)))
                    b->setText(testo);
            // A missing widget leaves `trovato` false and presses nothing; the dialog is then
            // rejected below.
            QWidget *w = d->findChild<QWidget *>(QString::fromUtf8(c.fuoco));
            trovato = w != nullptr;
            if (w) {
                // The window is activated and awaited so the key event goes to the focused widget
                // of an active window.
                d->activateWindow();
                (void)QTest::qWaitForWindowActive(d);
                w->setFocus();
                QTest::keyClick(w, Qt::Key_Return);
            }
            // Enter must have closed the dialog; otherwise it is rejected so the opener returns.
            rimasto = d->isVisible();
            if (rimasto)
                d->reject();
        });
        // Blocks until the timer's lambda has closed or rejected the dialog.
        c.apri(cls);
        EXPECT_TRUE(trovato);
        EXPECT_FALSE(rimasto) << qPrintable(prompts.ultimoTesto());
        // Enter must have added exactly one object, as OK would.
        EXPECT_EQ(Comandi().size(), 1);
    }
}

} // namespace
