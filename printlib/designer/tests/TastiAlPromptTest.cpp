// While a command awaits a point, a length or an angle, what the user types reaches it
// wherever the window's keyboard was: every control of the window that can hold the focus,
// for every command of the drawing and editing bars. The page on show and the zoom stay, and
// nothing is said; the control that had the keyboard keeps it.
#include "FinestraStampaDiProva.h"
#include "MacchinaComandi.h"
#include "MacchinaComandiRegole.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// What a command does with an input, as the prompts and the next step read it.
QString Stato(const MacchinaComandi &m)
{
    const ComandoDisegno &c = m.ComandoInCorso;
    return QStringLiteral("%1 | fase %2 | %3 %4 %5 %6 | %7 | %8")
        .arg(c.Nome)
        .arg(m.FaseComando)
        .arg(c.x1)
        .arg(c.y1)
        .arg(c.x2)
        .arg(c.y2)
        .arg(m.barra.Label1, m.barra.Label2);
}

// A line from (20; 20) to (60; 20) on the first page: what the verbs act on.
const QString Linea = QStringLiteral("|x1=20,000|y1=20,000|x2=60,000|y2=20,000|Col=0|TipoCont=0|SpesCont=0,10|");
constexpr int Pagine = 20;

class TastiAlPrompt : public ProvaFinestraStampa
{
protected:
    void Apri()
    {
        IniziaDocumentoDiProva(cls, QStringLiteral("Modello Fattura"));
        cls.AggiungiClasseComando(QStringLiteral("Linea"), Linea);
        for (int i = 1; i < Pagine; ++i)
            cls.NewPage();
        cls.EndDoc();
        ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(cls, win));
        win->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
        // The object panel shows, so that its list is among the places of the keyboard.
        auto *pannello = win->findChild<QAction *>(QStringLiteral("mnuDBoggetti"));
        ASSERT_NE(pannello, nullptr);
        pannello->setChecked(true);
        win->ImpostaFiltroSelezione(3);
        zoom = win->findChild<QComboBox *>(QStringLiteral("CmbZoom"));
        ASSERT_NE(zoom, nullptr);
    }

    // Every control of the window that can hold the keyboard, but the prompt's own boxes.
    QList<QWidget *> PostiDellaTastiera() const
    {
        QList<QWidget *> posti;
        for (QWidget *w : win->findChildren<QWidget *>())
            if (w->focusPolicy() != Qt::NoFocus && w->isVisible() && w->isEnabled() && w->window() == win.get()
                && w->objectName() != QLatin1String("Text1") && w->objectName() != QLatin1String("Text2"))
                posti << w;
        return posti;
    }

    // Types `testo` and Enter with the keyboard in `w`; a dialog that the input opens is
    // cancelled, and its position boxes taken down.
    void Digita(QWidget *w, const QString &testo)
    {
        // A dialog the input before opened has given the keyboard back to the window.
        win->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
        w->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([w] { return w->hasFocus(); }, 5000)) << Nome(w);
        dialogo.clear();
        QTimer::singleShot(0, win.get(), [this] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                for (const char *b : {"Text3", "Text4"})
                    if (auto *t = d->findChild<QLineEdit *>(QString::fromLatin1(b)))
                        dialogo << t->text();
                d->reject();
            }
        });
        QTest::keyClicks(w, testo);
        const int casella = win->Macchina().CasellaInAttesa();
        // The text went to the box that awaits it, and the keyboard stayed where it was.
        EXPECT_EQ(win->Macchina().barra.Text1 + QLatin1Char('|') + win->Macchina().barra.Text2,
                  casella == 2 ? win->Macchina().barra.Text1 + QLatin1Char('|') + testo
                               : testo + QLatin1Char('|') + win->Macchina().barra.Text2)
            << Nome(w);
        EXPECT_TRUE(w->hasFocus()) << Nome(w);
        QTest::keyClick(w, Qt::Key_Return);
    }

    static std::string Nome(const QWidget *w)
    {
        return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
            .toStdString();
    }

    void NullaAltroCambia(QWidget *w)
    {
        EXPECT_EQ(win->nPagCorr(), 1) << Nome(w);
        EXPECT_EQ(zoom->currentData().toInt(), zoom0) << Nome(w);
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << Nome(w) << ": " << prompts.ultimoTesto().toStdString();
    }

    QComboBox *zoom = nullptr;
    int zoom0 = 0;
    QStringList dialogo;
};

// Each command of the bars waits for its first point: typed wherever the keyboard is, the
// point ("1;5", which the page box would take for page 15) is the command's, as the same
// point typed into the prompt itself.
TEST_F(TastiAlPrompt, IlPuntoDigitatoVaAlComandoDovunqueSiaLaTastiera)
{
    ASSERT_NO_FATAL_FAILURE(Apri());
    const QList<QWidget *> posti = PostiDellaTastiera();
    // The page number, the zoom list and the object list at least.
    for (const char *n : {"TxtPag", "CmbZoom", "ListVdb"})
        EXPECT_TRUE(std::any_of(posti.begin(), posti.end(),
                                [n](const QWidget *w) { return w->objectName() == QLatin1String(n); }))
            << n;
    const QStringList comandi = RegoleComandi::StrumentiDisegno + RegoleComandi::ComandiModifica;
    for (QWidget *w : posti)
        for (const QString &comando : comandi) {
            SCOPED_TRACE(Nome(w) + ", " + comando.toStdString());
            prompts.messaggi.clear();
            zoom0 = zoom->currentData().toInt();
            struct : AmbienteComandi
            {
                bool Aggiungi(const QString &, const QString &) override { return true; }
            } nulla;
            MacchinaComandi atteso(nulla);
            atteso.ImpostaFiltroMenu(3);
            if (RegoleComandi::ComandiModifica.contains(comando)) {
                win->AvviaComandoModifica(comando);
                atteso.AvviaComandoModifica(comando);
            } else {
                win->AvviaComandoDisegno(comando);
                atteso.AvviaComandoDisegno(comando);
            }
            ASSERT_NE(win->Macchina().CasellaInAttesa(), 0);
            ASSERT_EQ(atteso.CasellaInAttesa(), win->Macchina().CasellaInAttesa());
            if (atteso.CasellaInAttesa() == 1)
                atteso.ImpostaText1(QStringLiteral("1;5"));
            else
                atteso.ImpostaText2(QStringLiteral("1;5"));
            atteso.Invio();
            ASSERT_NO_FATAL_FAILURE(Digita(w, QStringLiteral("1;5")));
            EXPECT_EQ(Stato(win->Macchina()), Stato(atteso));
            // The point itself, as the command keeps it or hands it to its dialog.
            const ComandoDisegno &c = win->Macchina().ComandoInCorso;
            if (comando == QLatin1String("Polilinea") || comando == QLatin1String("Superficie")) {
                EXPECT_TRUE(c.Nome.contains(QStringLiteral("|x1=1,000|y1=5,000|"))) << c.Nome.toStdString();
            } else {
                EXPECT_EQ(QPointF(c.x1, c.y1), QPointF(1, 5));
            }
            if (comando == QLatin1String("Testo") || comando == QLatin1String("Testo Esteso")
                || comando == QLatin1String("Immagine")) {
                EXPECT_EQ(dialogo, QStringList({QStringLiteral("1,000"), QStringLiteral("5,000")}));
            }
            NullaAltroCambia(w);
            win->Macchina().annullacomandoDis();
            win->Macchina().UltimoComando.clear();
        }
}

// A length and an angle: the radius of "Cerchio" after its centre, the angle of "Ruota" after
// the line is picked and its base point given, each typed wherever the keyboard is.
TEST_F(TastiAlPrompt, LunghezzaEAngoloDigitatiVannoAlComando)
{
    ASSERT_NO_FATAL_FAILURE(Apri());
    for (QWidget *w : PostiDellaTastiera()) {
        SCOPED_TRACE(Nome(w));
        prompts.messaggi.clear();
        zoom0 = zoom->currentData().toInt();
        QList<ClsComandi> &comandi = cls.dati().Pagina(1).Comandi;
        const qsizetype prima = comandi.size();
        win->AvviaComandoDisegno(QStringLiteral("Cerchio"));
        ASSERT_NO_FATAL_FAILURE(Digita(w, QStringLiteral("1;5")));
        ASSERT_NO_FATAL_FAILURE(Digita(w, QStringLiteral("7")));
        ASSERT_EQ(comandi.size(), prima + 1);
        EXPECT_EQ(comandi.last().NomeComando, QStringLiteral("Cerchio"));
        EXPECT_TRUE(comandi.last().StringaComando.startsWith(QStringLiteral("|x1=1,000|y1=5,000|x2=8,000|y2=5,000|")))
            << comandi.last().StringaComando.toStdString();
        comandi.removeLast();

        // "Ruota" picking the line at (40; 20), about (20; 20) by 9 degrees: its end (60; 20)
        // goes to (20 + 40 cos 9°; 20 + 40 sin 9°) = (59,5075; 26,2573), y downwards.
        win->ImpostaFiltroSelezione(1);
        win->AvviaComandoModifica(QStringLiteral("Ruota"));
        ASSERT_NO_FATAL_FAILURE(Digita(w, QStringLiteral("40;20")));
        EXPECT_EQ(win->Macchina().NumOggettiSelezionati, 1);
        w->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(w, Qt::Key_Return); // confirms the selection
        EXPECT_EQ(win->Macchina().FaseComando, 2);
        ASSERT_NO_FATAL_FAILURE(Digita(w, QStringLiteral("20;20")));
        EXPECT_EQ(win->Macchina().FaseComando, 3);
        ASSERT_NO_FATAL_FAILURE(Digita(w, QStringLiteral("9")));
        EXPECT_FALSE(win->Macchina().InCorso());
        ASSERT_EQ(comandi.size(), prima);
        ASSERT_EQ(comandi.first().NomeComando, QStringLiteral("Linea"));
        const QString ruotata = comandi.first().StringaComando;
        EXPECT_TRUE(ruotata.contains(QStringLiteral("|x2=59,508|y2=26,257|"))) << ruotata.toStdString();
        NullaAltroCambia(w);
        comandi.first().StringaComando = Linea;
        win->Macchina().UltimoComando.clear();
        win->ImpostaFiltroSelezione(3);
    }
}

// A page number typed into the page box and left there unconfirmed when a command starts is
// not taken when the box loses the keyboard: the page on show stays under the command.
TEST_F(TastiAlPrompt, LaPaginaNonCambiaSottoIlComando)
{
    ASSERT_NO_FATAL_FAILURE(Apri());
    auto *pagina = win->findChild<QLineEdit *>(QStringLiteral("TxtPag"));
    ASSERT_NE(pagina, nullptr);
    pagina->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->hasFocus(); }, 5000));
    pagina->selectAll();
    QTest::keyClicks(pagina, QStringLiteral("7"));
    ASSERT_EQ(pagina->text(), QStringLiteral("7"));
    win->AvviaComandoDisegno(QStringLiteral("Linea"));
    zoom->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->text() == QStringLiteral("1 / %1").arg(Pagine); }, 5000))
        << pagina->text().toStdString();
    EXPECT_EQ(win->nPagCorr(), 1);
    EXPECT_EQ(win->Macchina().NomeNormalizzato(), QStringLiteral("Linea"));
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
}

// While a dialog has the keyboard, the designer leaves it there: the prompt is not made the
// window's focus behind it (so the keyboard comes back where the user left it, the page
// number) and the keys typed into the dialog stay in the dialog. Back in the designer, what is
// typed goes on to the command's prompt, the focus still in the page number.
TEST_F(TastiAlPrompt, UnDialogoTieneLaTastieraELaRendeDoveEra)
{
    ASSERT_NO_FATAL_FAILURE(Apri());
    auto *pagina = win->findChild<QLineEdit *>(QStringLiteral("TxtPag"));
    ASSERT_NE(pagina, nullptr);
    win->AvviaComandoDisegno(QStringLiteral("Linea"));
    pagina->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->hasFocus(); }, 5000));

    QDialog d(win.get());
    auto *casella = new QLineEdit(&d);
    auto *ok = new QPushButton(QStringLiteral("OK"), &d);
    auto *v = new QVBoxLayout(&d);
    v->addWidget(casella);
    v->addWidget(ok);
    QString digitatoNelDialogo, prompt;
    bool attivo = false;
    QTimer::singleShot(0, &d, [&] {
        d.activateWindow();
        attivo = QTest::qWaitFor([&] { return QApplication::activeWindow() == &d; }, 5000);
        ok->setFocus(Qt::TabFocusReason);
        // The designer renews its bars meanwhile (a filter chosen, a redraw).
        win->ImpostaFiltroSelezione(1);
        casella->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        digitatoNelDialogo = casella->text();
        prompt = win->Macchina().barra.Text1;
        d.accept();
    });
    d.exec();
    EXPECT_TRUE(attivo);
    EXPECT_EQ(digitatoNelDialogo, QStringLiteral("12"));
    EXPECT_NE(prompt, QStringLiteral("12"));
    win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    EXPECT_EQ(QApplication::focusWidget(), pagina)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nessuno");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1;5"));
    EXPECT_EQ(win->Macchina().barra.Text1, QStringLiteral("1;5"));
    EXPECT_EQ(pagina->text(), QStringLiteral("1 / %1").arg(Pagine));
}

// A text the waiting command cannot take, typed wherever the keyboard is and confirmed with
// Enter ("50,60" for a point, a word): one beep, the command waits as it was, and the box says
// at once how a point is written; the box that awaits a point says so before anything is typed.
TEST_F(TastiAlPrompt, UnTestoCheIlComandoNonPrendeLoFaAttendereEDiceComeSiScrive)
{
    ASSERT_NO_FATAL_FAILURE(Apri());
    auto *prompt = win->findChild<QLineEdit *>(QStringLiteral("Text1"));
    ASSERT_NE(prompt, nullptr);
    QList<QWidget *> posti = PostiDellaTastiera();
    posti << prompt;
    for (QWidget *w : posti)
        for (const char *testo : {"50,60", "abc", "50"}) {
            SCOPED_TRACE(Nome(w) + ", " + testo);
            win->AvviaComandoDisegno(QStringLiteral("Rettangolo"));
            ASSERT_EQ(win->Macchina().CasellaInAttesa(), 1);
            EXPECT_TRUE(prompt->toolTip().contains(QStringLiteral("x;y"))) << prompt->toolTip().toStdString();
            EXPECT_EQ(prompt->placeholderText(), QStringLiteral("x;y"));
            const QString prima = Stato(win->Macchina());
            const int beep = prompts.beeps;
            win->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
            w->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([w] { return w->hasFocus(); }, 5000));
            QTest::keyClicks(w, QString::fromLatin1(testo));
            ASSERT_EQ(prompt->text(), QString::fromLatin1(testo));
            QTest::keyClick(w, Qt::Key_Return);
            EXPECT_EQ(prompts.beeps, beep + 1);
            EXPECT_EQ(Stato(win->Macchina()), prima);
            EXPECT_EQ(win->Macchina().NomeNormalizzato(), QStringLiteral("Rettangolo"));
            EXPECT_EQ(prompt->text(), QString::fromLatin1(testo)); // kept, to be put right
            // Said over the box, and still there once the keys are let go.
            auto *avviso = win->findChild<QLabel *>(QStringLiteral("AvvisoPrompt"));
            ASSERT_NE(avviso, nullptr);
            EXPECT_TRUE(avviso->isVisible());
            EXPECT_TRUE(avviso->text().contains(QStringLiteral("x;y"))) << avviso->text().toStdString();
            EXPECT_TRUE(avviso->geometry().bottom() <= prompt->mapTo(win.get(), QPoint(0, 0)).y())
                << "not over the box";
            // Put right: the notice goes.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            EXPECT_FALSE(avviso->isVisible());
            EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
            win->Macchina().annullacomandoDis();
            win->Macchina().UltimoComando.clear();
            win->Macchina().ImpostaText1(QString());
        }
    // No command: the box awaits nothing and says nothing.
    win->AvviaComandoDisegno(QStringLiteral("Rettangolo"));
    QTest::keyClick(win.get(), Qt::Key_Escape);
    ASSERT_FALSE(win->Macchina().InCorso());
    EXPECT_TRUE(prompt->toolTip().isEmpty());
    EXPECT_TRUE(prompt->placeholderText().isEmpty());
}

// Every sign a typed point, length or angle can hold, typed wherever the keyboard is, with the
// object panel shown and hidden: it reaches the command's prompt as typed, and the panel stays
// as it was ("-" hides it only when no command waits). Then whole points with their signs, as
// the command takes them.
class SegniAlPrompt : public TastiAlPrompt, public testing::WithParamInterface<bool>
{
};

TEST_P(SegniAlPrompt, OgniSegnoDiUnNumeroArrivaAlPromptEIlPannelloResta)
{
    const bool pannelloMostrato = GetParam();
    ASSERT_NO_FATAL_FAILURE(Apri());
    auto *voce = win->findChild<QAction *>(QStringLiteral("mnuDBoggetti"));
    voce->setChecked(pannelloMostrato);
    QWidget *pannello = win->findChild<QWidget *>(QStringLiteral("picDB"));
    ASSERT_NE(pannello, nullptr);
    ASSERT_EQ(pannello->isVisible(), pannelloMostrato);
    auto *prompt = win->findChild<QLineEdit *>(QStringLiteral("Text1"));
    ASSERT_NE(prompt, nullptr);
    QList<QWidget *> posti = PostiDellaTastiera();
    posti << prompt; // the prompt's own box as well
    if (pannelloMostrato) {
        EXPECT_TRUE(std::any_of(posti.begin(), posti.end(),
                                [](const QWidget *w) { return w->objectName() == QLatin1String("ListVdb"); }));
    }
    const QString segni = QStringLiteral("-+0123456789;,.");
    zoom0 = zoom->currentData().toInt();
    for (QWidget *w : posti) {
        SCOPED_TRACE(Nome(w));
        win->AvviaComandoDisegno(QStringLiteral("Polilinea"));
        ASSERT_EQ(win->Macchina().CasellaInAttesa(), 1);
        for (const QChar c : segni) {
            SCOPED_TRACE(std::string(1, char(c.unicode())));
            win->Macchina().ImpostaText1(QString());
            prompt->clear();
            w->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([w] { return w->hasFocus(); }, 5000));
            QTest::keyClick(w, char(c.unicode()));
            EXPECT_EQ(prompt->text(), QString(c));
            EXPECT_EQ(win->Macchina().barra.Text1, QString(c));
            EXPECT_EQ(pannello->isVisible(), pannelloMostrato);
            EXPECT_EQ(voce->isChecked(), pannelloMostrato);
        }
        win->Macchina().annullacomandoDis();
        win->Macchina().UltimoComando.clear();
    }

    // Whole points: the first vertex of a polyline, the first point of a line.
    const struct
    {
        const char *comando, *testo;
        const char *chiavi; // as the command string or the command keeps the point
    } punti[] = {
        {"Polilinea", "-20;-10", "|x1=-20,000|y1=-10,000|"},
        {"Polilinea", "+5;4.5", "|x1=5,000|y1=4,500|"},
        {"Polilinea", "-0,5;+7", "|x1=-0,500|y1=7,000|"},
        {"Linea", "-5;40", "-5 40"},
    };
    for (QWidget *w : posti)
        for (const auto &p : punti) {
            SCOPED_TRACE(Nome(w) + ", " + p.comando + " " + p.testo);
            win->AvviaComandoDisegno(QString::fromLatin1(p.comando));
            ASSERT_NO_FATAL_FAILURE(Digita(w, QString::fromLatin1(p.testo)));
            const ComandoDisegno &c = win->Macchina().ComandoInCorso;
            if (QByteArray(p.comando) == "Polilinea")
                EXPECT_TRUE(c.Nome.contains(QString::fromLatin1(p.chiavi))) << c.Nome.toStdString();
            else
                EXPECT_EQ(QStringLiteral("%1 %2").arg(c.x1).arg(c.y1), QString::fromLatin1(p.chiavi));
            EXPECT_EQ(pannello->isVisible(), pannelloMostrato);
            NullaAltroCambia(w);
            win->Macchina().annullacomandoDis();
            win->Macchina().UltimoComando.clear();
        }
}

INSTANTIATE_TEST_SUITE_P(Pannello, SegniAlPrompt, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool> &i) { return i.param ? "Mostrato" : "Nascosto"; });

// While a command waits, the combinations typed into another control (copy, paste, select all)
// stay that control's: the prompt's text and its selection are untouched, and its selection is
// not copied.
TEST_F(TastiAlPrompt, LeCombinazioniNonVannoAlPrompt)
{
    ASSERT_NO_FATAL_FAILURE(Apri());
    auto *prompt = win->findChild<QLineEdit *>(QStringLiteral("Text1"));
    ASSERT_NE(prompt, nullptr);
    QClipboard *appunti = QGuiApplication::clipboard();
    const QString incollato = QStringLiteral("7;7");
    const QString scritto = QStringLiteral("12;34");
    for (QWidget *w : PostiDellaTastiera())
        for (const Qt::Key k : {Qt::Key_C, Qt::Key_V, Qt::Key_A, Qt::Key_X}) {
            SCOPED_TRACE(Nome(w) + ", Ctrl+" + QKeySequence(k).toString().toStdString());
            win->AvviaComandoDisegno(QStringLiteral("Linea"));
            ASSERT_EQ(win->Macchina().CasellaInAttesa(), 1);
            // What the user typed in the prompt, its caret at the end and nothing selected.
            prompt->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([prompt] { return prompt->hasFocus(); }, 5000));
            prompt->clear();
            QTest::keyClicks(prompt, scritto);
            ASSERT_EQ(prompt->text(), scritto);
            appunti->setText(incollato);
            w->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([w] { return w->hasFocus(); }, 5000));
            prompt->setSelection(0, 2); // "12": what a copy there would take
            QTest::keyClick(w, k, Qt::ControlModifier);
            EXPECT_EQ(prompt->text(), scritto);
            EXPECT_EQ(win->Macchina().barra.Text1, scritto);
            EXPECT_EQ(prompt->selectedText(), QStringLiteral("12"));
            // What the control itself copies is its own (a line of the object list): never the
            // prompt's selection.
            EXPECT_NE(appunti->text(), QStringLiteral("12"));
            EXPECT_EQ(win->Macchina().NomeNormalizzato(), QStringLiteral("Linea"));
            win->Macchina().annullacomandoDis();
            win->Macchina().UltimoComando.clear();
        }
}

} // namespace
