// What every box of the style dialogs refuses as it is typed or pasted, and the rules of
// its keys.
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

// Greek omega and a CJK ideograph have no place in Windows-1252; the euro sign has one.
const QString Omega = QString(QChar(0x03A9));
const QString Ideogramma = QString(QChar(0x4E2D));

QString TestoDi(QWidget *w)
{
    if (auto *l = qobject_cast<QLineEdit *>(w))
        return l->text();
    return static_cast<QPlainTextEdit *>(w)->toPlainText();
}

void Svuota(QWidget *w)
{
    if (auto *l = qobject_cast<QLineEdit *>(w))
        l->clear();
    else
        static_cast<QPlainTextEdit *>(w)->clear();
}

// Types `testo` a character at a time, as a keyboard that has every one of them.
void Digita(QWidget *w, const QString &testo)
{
    for (QChar c : testo) {
        QKeyEvent giu(QEvent::KeyPress, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_unknown, Qt::NoModifier,
                      QString(c));
        QApplication::sendEvent(w, &giu);
        QKeyEvent su(QEvent::KeyRelease, giu.key(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &su);
    }
}

void Incolla(QWidget *w, const QString &testo)
{
    QApplication::clipboard()->setText(testo);
    if (auto *l = qobject_cast<QLineEdit *>(w))
        l->paste();
    else
        static_cast<QPlainTextEdit *>(w)->paste();
    QCoreApplication::processEvents(); // the beep of a refused paste follows the edit
}

// The boxes a user can type in: line edits (those of editable combo boxes too) and
// multi-line boxes, enabled and not read-only.
QList<QWidget *> Caselle(QWidget *dialogo)
{
    QList<QWidget *> caselle;
    for (QLineEdit *l : dialogo->findChildren<QLineEdit *>())
        if (!l->isReadOnly())
            caselle.append(l);
    for (QPlainTextEdit *p : dialogo->findChildren<QPlainTextEdit *>())
        if (!p->isReadOnly())
            caselle.append(p);
    return caselle;
}

class CaratteriRifiutati : public DialogoDiProva
{
};

TEST_F(CaratteriRifiutati, OgniCasellaDeiDialoghiRifiutaICaratteriCheIFileNonRegistrano)
{
    const std::vector<std::pair<const char *, std::function<std::unique_ptr<QWidget>()>>> dialoghi = {
        {"TipoTesto", [this] { return std::make_unique<TipoTesto>(cls); }},
        {"TipoLinea", [this] { return std::make_unique<TipoLinea>(cls); }},
        {"TipoSuperficie", [this] { return std::make_unique<TipoSuperficie>(cls); }},
        {"TipoQuota", [this] { return std::make_unique<TipoQuota>(cls); }},
        {"TipoCodBarre", [this] { return std::make_unique<TipoCodBarre>(cls); }},
        {"TipoModulo_CasellaTesto", [this] { return std::make_unique<TipoModulo_CasellaTesto>(cls); }},
        {"CoordVert", [] { return std::make_unique<CoordVert>(); }},
    };
    for (const auto &[nome, crea] : dialoghi) {
        std::unique_ptr<QWidget> d = crea();
        const QList<QWidget *> caselle = Caselle(d.get());
        ASSERT_FALSE(caselle.isEmpty()) << nome;
        for (QWidget *w : caselle) {
            const QString dove = QString::fromUtf8(nome) + QLatin1Char('.') + w->objectName()
                + (w->parent() ? QLatin1Char('/') + w->parent()->objectName() : QString());
            Svuota(w);
            const int beepPrima = prompts.beeps;
            Digita(w, QStringLiteral("1") + Omega + Ideogramma + QStringLiteral("2"));
            EXPECT_EQ(TestoDi(w), QStringLiteral("12")) << dove.toStdString();
            EXPECT_EQ(prompts.beeps - beepPrima, 2) << dove.toStdString(); // one beep per refused key

            // A paste holding a refused character brings none of it in a line, only the
            // rest in a multi-line box; both beep.
            Svuota(w);
            const int beepIncolla = prompts.beeps;
            Incolla(w, QStringLiteral("3") + Omega + QStringLiteral("4"));
            EXPECT_FALSE(TestoDi(w).contains(Omega)) << dove.toStdString();
            EXPECT_GT(prompts.beeps, beepIncolla) << dove.toStdString();
        }
    }
}

TEST_F(CaratteriRifiutati, UnTestoDelProgrammaRestaEOgniCarattereDellaCodificaPassa)
{
    TipoTesto d(cls);
    // A text put in by the program is never altered; typing after it is judged alone.
    d.Text1->setText(QStringLiteral("a") + Omega);
    QCoreApplication::processEvents();
    QTest::keyClicks(d.Text1, QStringLiteral("b"));
    EXPECT_EQ(d.Text1->text(), QStringLiteral("a") + Omega + QStringLiteral("b"));
    // Accented letters, the euro sign and the typographic quotes are stored by the files.
    d.Text1->clear();
    const QString scrivibili = QStringLiteral(u"àèéìòù€“”…");
    Digita(d.Text1, scrivibili);
    Incolla(d.Text9, scrivibili);
    EXPECT_EQ(d.Text1->text(), scrivibili);
    EXPECT_EQ(d.Text9->toPlainText(), scrivibili);
    EXPECT_EQ(prompts.beeps, 0);
}

// The tips shown, as they show: a tip may go again before a test can look at it.
class TipMostrati : public QObject
{
public:
    TipMostrati() { QApplication::instance()->installEventFilter(this); }
    ~TipMostrati() override { QApplication::instance()->removeEventFilter(this); }
    QStringList testi;
    // No tip at all, so that the next one shows anew (one still fading would be reused).
    static void Nessuno()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("qtooltip_label"))
                delete w;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("qtooltip_label"))
            if (auto *l = qobject_cast<QLabel *>(o))
                testi.append(l->text());
        return false;
    }
};

// What the files cannot store is refused whether typed or pasted, the rest of a paste goes in,
// and the box tells which characters it refused, again when the key is released (which takes
// any tip away).
TEST_F(CaratteriRifiutati, LaCasellaDiceQualiCaratteriHaRifiutato)
{
    TipoTesto d(cls);
    d.Text9->show();
    d.show();
    const QString avviso = QStringLiteral("Caratteri non ammessi: ");
    for (QWidget *w : {static_cast<QWidget *>(d.Text1), static_cast<QWidget *>(d.Text9)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        Svuota(w);
        TipMostrati tip;
        TipMostrati::Nessuno();
        Incolla(w, QStringLiteral("3") + Omega + QStringLiteral("4") + Ideogramma + QStringLiteral("5"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return TestoDi(w) == QStringLiteral("345"); }, 5000))
            << TestoDi(w).toStdString();
        EXPECT_EQ(tip.testi, QStringList{avviso + Omega + QLatin1Char(' ') + Ideogramma});

        tip.testi.clear();
        TipMostrati::Nessuno();
        QKeyEvent giu(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, Omega);
        QApplication::sendEvent(w, &giu);
        EXPECT_EQ(TestoDi(w), QStringLiteral("345"));
        EXPECT_EQ(tip.testi, QStringList{avviso + Omega});
        TipMostrati::Nessuno();
        QKeyEvent su(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, Omega);
        QApplication::sendEvent(w, &su);
        EXPECT_EQ(tip.testi, (QStringList{avviso + Omega, avviso + Omega}));
    }
    // A paste over a selection replaces it with what is allowed.
    d.Text1->setText(QStringLiteral("abcd"));
    d.Text1->setSelection(1, 2);
    Incolla(d.Text1, QStringLiteral("X") + Omega + QStringLiteral("Y"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.Text1->text() == QStringLiteral("aXYd"); }, 5000))
        << d.Text1->text().toStdString();
}

// Every box of the text dialog, laid out for each kind it edits, says at the box, with a beep,
// a "|" it refuses, and a whole-number box the decimal separator it cannot keep.
TEST_F(CaratteriRifiutati, LaBarraEIlSeparatoreSonoDettiAllaCasella)
{
    int provate = 0;
    for (const char *tipo : {"Testo", "Testo Esteso", "Immagine", "Array Etichette", "Campo Colonna", "Data Stampa"}) {
        TipoTesto d(cls);
        d.ImpostaModo(ModoDialogo::DiInserimento(QString::fromUtf8(tipo)));
        d.LayoutPerTipo(QString::fromUtf8(tipo));
        d.show();
        for (QWidget *w : d.findChildren<QWidget *>()) {
            auto *riga = qobject_cast<QLineEdit *>(w);
            if (!(riga || qobject_cast<QPlainTextEdit *>(w)) || !w->isVisibleTo(&d) || !w->isEnabled()
                || (riga && riga->isReadOnly()) || w->parentWidget()->inherits("QComboBox"))
                continue;
            SCOPED_TRACE(std::string(tipo) + " " + w->objectName().toStdString());
            ++provate;
            for (const QString &carattere : {QStringLiteral("|"), QStringLiteral(",")}) {
                Svuota(w);
                TipMostrati tip;
                TipMostrati::Nessuno();
                const int beep = prompts.beeps;
                QKeyEvent giu(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, carattere);
                QApplication::sendEvent(w, &giu);
                if (!TestoDi(w).isEmpty())
                    continue; // kept: nothing to say
                EXPECT_GT(prompts.beeps, beep) << carattere.toStdString();
                ASSERT_EQ(tip.testi.size(), 1) << carattere.toStdString();
                EXPECT_TRUE(tip.testi.first().contains(carattere)) << tip.testi.first().toStdString();
            }
        }
    }
    EXPECT_GT(provate, 20);
}

// A long text in any box keeps every dialog at its designed width: the sample that shows
// the text is cut at the dialog's edge, never widening it past the screen.
TEST_F(CaratteriRifiutati, UnTestoLungoNonAllargaIDialoghi)
{
    const QString lungo = QString(300, QLatin1Char('W'));
    const std::vector<std::pair<const char *, std::function<std::unique_ptr<QDialog>()>>> dialoghi = {
        {"TipoTesto", [this] { return std::make_unique<TipoTesto>(cls); }},
        {"TipoLinea", [this] { return std::make_unique<TipoLinea>(cls); }},
        {"TipoSuperficie", [this] { return std::make_unique<TipoSuperficie>(cls); }},
        {"TipoQuota", [this] { return std::make_unique<TipoQuota>(cls); }},
        {"TipoCodBarre", [this] { return std::make_unique<TipoCodBarre>(cls); }},
        {"TipoModulo_CasellaTesto", [this] { return std::make_unique<TipoModulo_CasellaTesto>(cls); }},
    };
    for (const auto &[nome, crea] : dialoghi) {
        SCOPED_TRACE(nome);
        std::unique_ptr<QDialog> d = crea();
        d->show();
        QCoreApplication::processEvents();
        const int progettata = d->width();
        for (QWidget *w : Caselle(d.get())) {
            if (auto *l = qobject_cast<QLineEdit *>(w))
                l->setText(lungo);
            else
                static_cast<QPlainTextEdit *>(w)->setPlainText(lungo);
        }
        for (QComboBox *c : d->findChildren<QComboBox *>())
            if (c->isEditable())
                c->setEditText(lungo);
        // The samples follow the text, and the layout settles.
        if (auto *t = qobject_cast<TipoTesto *>(d.get()))
            t->set_carattere();
        if (d->layout())
            d->layout()->activate();
        QCoreApplication::processEvents();
        EXPECT_LE(d->width(), progettata);
        EXPECT_LE(d->minimumSizeHint().width(), progettata);
        if (const QString png = qEnvironmentVariable("QUADREL_GRAB_DIR"); !png.isEmpty())
            d->grab().save(png + QStringLiteral("/%1-lungo.png").arg(QString::fromUtf8(nome)));
        EXPECT_LE(d->width(), 1366);
    }
}

TEST(RegolaCasella, CambiarlaTrovaIlFiltroTraGliAltriFigliDellaCasella)
{
    // A line edit holds children of its own before the filter is installed: the change
    // must reach the filter, not the first child.
    QLineEdit box;
    new QObject(&box);
    ImpostaRegolaCasella(&box, RegolaCasella::Decimale);
    QTest::keyClicks(&box, QStringLiteral("1.5"));
    EXPECT_EQ(box.text(), QStringLiteral("1,5"));
    CambiaRegolaCasella(&box, RegolaCasella::Intero);
    box.clear();
    QTest::keyClicks(&box, QStringLiteral("1.5,2"));
    EXPECT_EQ(box.text(), QStringLiteral("152"));
}

// The font read-out of the text-box and barcode dialogs shows its size with the decimal
// comma, like every number of the dialogs.
TEST(LetturaCarattere, DimensioneConLaVirgolaDecimale)
{
    BloccoCarattere c;
    c.nome = QStringLiteral("Arial");
    c.dimensione = 10.5;
    const QString lettura = Controlli::TestoLetturaCarattere(c);
    EXPECT_TRUE(lettura.startsWith(QStringLiteral("Arial 10,5 Pt."))) << lettura.toStdString();
}

} // namespace

// A box's mark follows what the box takes now. Marked red beyond its range with the range in
// its tip, a box switched to take any text (another kind's layout) shows no mark and its own tip
// again, whatever number it holds or is typed into it; switched to another range, the mark and
// the tip give the new range. Every range a box takes, to every other and to text.
TEST(MarcaCasella, SegueCioCheLaCasellaPrendeOra)
{
    // Each range as the user reads it in the tip, with a value beyond it and one within it.
    const struct
    {
        ValoreCasella v;
        const char *nome, *limiti, *oltre, *dentro;
        bool (*prende)(double);
    } righe[] = {
        {ValoreCasella::Misura, "Misura", "da -100000 a 100000", "-100001", "-5",
         [](double v) { return v >= -100000 && v <= 100000; }},
        {ValoreCasella::MisuraNonNegativa, "MisuraNonNegativa", "da 0 a 100000", "-1", "0",
         [](double v) { return v >= 0 && v <= 100000; }},
        {ValoreCasella::MisuraPositiva, "MisuraPositiva", "maggiore di 0, fino a 100000", "0", "0,5",
         [](double v) { return v > 0 && v <= 100000; }},
        {ValoreCasella::Conteggio, "Conteggio", "da -32767 a 32767", "40000", "-3",
         [](double v) { return v >= -32767 && v <= 32767; }},
        {ValoreCasella::ConteggioPositivo, "ConteggioPositivo", "da 1 a 32767", "0", "1",
         [](double v) { return v >= 1 && v <= 32767; }},
        {ValoreCasella::FattoreTesto, "FattoreTesto", "maggiore di 0, fino a 1", "2", "0,5",
         [](double v) { return v > 0 && v <= 1; }},
    };
    const QString proprio = QStringLiteral("Suggerimento della casella");
    const auto rosso = [](const QLineEdit &b) { return b.palette().color(QPalette::Text) == QColor(Qt::red); };
    for (const auto &da : righe) {
        SCOPED_TRACE(da.nome);
        // Switched to text, then typed into.
        {
            QLineEdit box;
            box.setToolTip(proprio);
            const QColor colore = box.palette().color(QPalette::Text);
            ImpostaGrandezza(&box, da.v);
            box.setText(QString::fromLatin1(da.oltre));
            ASSERT_TRUE(CasellaFuoriLimiti(&box));
            ASSERT_TRUE(rosso(box));
            EXPECT_EQ(box.toolTip(), QStringLiteral("Il valore %1 è fuori dai limiti ammessi (%2).")
                                         .arg(QString::fromLatin1(da.oltre), QString::fromUtf8(da.limiti)));
            ImpostaCasellaTesto(&box);
            EXPECT_FALSE(CasellaFuoriLimiti(&box));
            EXPECT_EQ(box.palette().color(QPalette::Text), colore);
            EXPECT_EQ(box.toolTip(), proprio);
            for (const char *t : {"999999", "-1E300", "0"}) {
                box.setText(QString::fromLatin1(t));
                EXPECT_FALSE(CasellaFuoriLimiti(&box)) << t;
                EXPECT_FALSE(rosso(box)) << t;
                EXPECT_EQ(box.toolTip(), proprio) << t;
            }
            // A number again: the value it holds is looked at anew.
            box.setText(QString::fromLatin1(da.oltre));
            ImpostaGrandezza(&box, da.v);
            EXPECT_TRUE(CasellaFuoriLimiti(&box));
            EXPECT_TRUE(rosso(box));
        }
        // Switched to every other range, holding a value beyond the first.
        for (const auto &a : righe) {
            SCOPED_TRACE(std::string("-> ") + a.nome);
            QLineEdit box;
            box.setToolTip(proprio);
            ImpostaGrandezza(&box, da.v);
            box.setText(QString::fromLatin1(da.oltre));
            ImpostaGrandezza(&box, a.v);
            // Beyond the new range exactly when the value is: the tip names the new range.
            const bool fuori = !a.prende(QString::fromLatin1(da.oltre).replace(u',', u'.').toDouble());
            EXPECT_EQ(CasellaFuoriLimiti(&box), fuori);
            EXPECT_EQ(rosso(box), fuori);
            EXPECT_EQ(box.toolTip(), fuori ? QStringLiteral("Il valore %1 è fuori dai limiti ammessi (%2).")
                                                 .arg(QString::fromLatin1(da.oltre), QString::fromUtf8(a.limiti))
                                           : proprio);
            // Within the new range: no mark.
            box.setText(QString::fromLatin1(a.dentro));
            EXPECT_FALSE(CasellaFuoriLimiti(&box));
            EXPECT_EQ(box.toolTip(), proprio);
        }
    }
}
