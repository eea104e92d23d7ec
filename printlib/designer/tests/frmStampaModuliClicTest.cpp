// Form filling and the entries that change the page under the boxes: every entry, followed at
// once by a click into a box, as the user does it with the mouse. The click reaches the box
// it was meant for or none; no box is deleted while the click is being delivered; the page
// shown again keeps its boxes.
#include "ClsPagina.h"
#include "ModuliCompilabili.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "FinestraStampaDiProva.h"
#include "frmStampa.h"

#include "platform/Prompts.h"
#include "platform/widgets/PictureBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString Casella(const QString &legame, const QString &valore, double x1, double y1)
{
    const QStringList tc = legame.split(QLatin1Char('!'));
    return QStringLiteral("|Tabella=%1|Campo=%2|Valore=%3|x1=%4|y1=%5|L=60|H=8|NCar=0|Carattere=DejaVu Sans|"
                          "Altezza=12|Col=0|Allineamento=%6|")
        .arg(tc.at(0), tc.at(1), valore, QString::number(x1), QString::number(y1),
             y1 > 100 ? QStringLiteral("Destra") : QStringLiteral("Sinistra"));
}

// The boxes each page shows, as "binding=value".
const QStringList Pagine[] = {
    {"Clienti!Nome=Rossi", "Clienti!Citta=Roma", "Fornitori!Nome=Verdi"},
    {"Clienti!Citta=Roma"},
    {"Clienti!Nome=Rossi", "Fornitori!Nome=Verdi"},
};

class ModuliClic;

// An entry that changes (or shows again) the page, made while the page box's number box
// holds the focus, as after typing a page number; `pagina` is the page on show afterwards
// (0: none).
struct Ingresso
{
    const char *nome;
    std::function<void(ModuliClic &)> fai;
    int pagina;
    bool stessaPagina = false; // the page on show is shown again: its boxes stay as they are
};

struct Caso
{
    const Ingresso *ingresso;
    int casella; // the box clicked right after the entry
};

class ModuliClic : public ProvaFinestraStampa, public testing::WithParamInterface<Caso>
{
public:
    // The entries of the table act on them.
    using ProvaFinestraStampa::cls;
    using ProvaFinestraStampa::prompts;
    using ProvaFinestraStampa::win;

    void SetUp() override
    {
        ProvaFinestraStampa::SetUp();
        IniziaDocumentoDiProva(cls);
        // Three boxes, one near the foot of the sheet; one; two.
        cls.AggiungiClasseComando(TipoCasellaTesto,
                                  Casella(QStringLiteral("Clienti!Nome"), QStringLiteral("Rossi"), 20, 30));
        cls.AggiungiClasseComando(TipoCasellaTesto,
                                  Casella(QStringLiteral("Clienti!Citta"), QStringLiteral("Roma"), 20, 50));
        cls.AggiungiClasseComando(TipoCasellaTesto,
                                  Casella(QStringLiteral("Fornitori!Nome"), QStringLiteral("Verdi"), 100, 250));
        cls.NewPage();
        cls.AggiungiClasseComando(TipoCasellaTesto,
                                  Casella(QStringLiteral("Clienti!Citta"), QStringLiteral("Roma"), 40, 80));
        cls.NewPage();
        cls.AggiungiClasseComando(TipoCasellaTesto,
                                  Casella(QStringLiteral("Clienti!Nome"), QStringLiteral("Rossi"), 20, 30));
        cls.AggiungiClasseComando(TipoCasellaTesto,
                                  Casella(QStringLiteral("Fornitori!Nome"), QStringLiteral("Verdi"), 20, 60));
        cls.EndDoc();
        ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(cls, win));
        win->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    }

    QLineEdit *Box(int j) const { return win->findChild<QLineEdit *>(QStringLiteral("txtCasellaTesto_%1").arg(j)); }
    QStringList Mostrati() const
    {
        QStringList m;
        for (int j = 1; Box(j); ++j)
            if (Box(j)->isVisible())
                m << Box(j)->toolTip() + QLatin1Char('=') + Box(j)->text();
        return m;
    }
    // Lets the calls queued so far run, and those they queue in turn (the end of the page
    // box's editing is itself queued by the click): a marker queued last has run once all
    // the calls before it have; three rounds of it.
    void Consegna()
    {
        for (int giro = 0; giro < 3; ++giro) {
            bool fatto = false;
            QMetaObject::invokeMethod(win.get(), [&fatto] { fatto = true; }, Qt::QueuedConnection);
            ASSERT_TRUE(QTest::qWaitFor([&] { return fatto; }, 5000));
        }
    }
    QLineEdit *TxtPag() const { return win->findChild<QLineEdit *>(QStringLiteral("TxtPag")); }
    void Clic(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3)); }
    void Pulsante(const char *barra, const char *chiave)
    {
        auto *b = win->findChild<QToolBar *>(QString::fromUtf8(barra));
        Clic(b->widgetForAction(b->findChild<QAction *>(QString::fromUtf8(chiave))));
    }
    // The page number typed into its box, as the user does it.
    void DigitaPagina(const char *testo)
    {
        Clic(TxtPag());
        TxtPag()->selectAll();
        QTest::keyClicks(TxtPag(), QString::fromUtf8(testo));
    }

    QTemporaryDir cartella;
};

// Every entry that shows a page or lays the boxes anew.
const Ingresso Ingressi[] = {
    {"pagina digitata e Invio",
     [](ModuliClic &t) {
         t.DigitaPagina("3");
         QTest::keyClick(t.TxtPag(), Qt::Key_Return);
     },
     3},
    // The click into the box is what ends the typing.
    {"pagina digitata, la modifica finisce col clic", [](ModuliClic &t) { t.DigitaPagina("3"); }, 3},
    {"la stessa pagina digitata e Invio",
     [](ModuliClic &t) {
         t.DigitaPagina("1");
         QTest::keyClick(t.TxtPag(), Qt::Key_Return);
     },
     1, true},
    {"la stessa pagina digitata, la modifica finisce col clic", [](ModuliClic &t) { t.DigitaPagina("1"); }, 1, true},
    {"pagina fuori dal documento",
     [](ModuliClic &t) {
         t.DigitaPagina("9");
         QTest::keyClick(t.TxtPag(), Qt::Key_Return);
     },
     1, true},
    {"pagina successiva", [](ModuliClic &t) { t.Pulsante("Toolbar2", "Successiva"); }, 2},
    {"ultima pagina", [](ModuliClic &t) { t.Pulsante("Toolbar2", "Ultima"); }, 3},
    {"ultima e prima pagina",
     [](ModuliClic &t) {
         t.Pulsante("Toolbar2", "Ultima");
         t.Pulsante("Toolbar2", "Prima");
     },
     1},
    {"successiva e precedente",
     [](ModuliClic &t) {
         t.Pulsante("Toolbar2", "Successiva");
         t.Pulsante("Toolbar2", "Precedente");
     },
     1},
    {"zoom dalla lista",
     [](ModuliClic &t) {
         auto *z = t.win->findChild<QComboBox *>(QStringLiteral("CmbZoom"));
         z->setCurrentIndex(z->findData(150));
     },
     1},
    {"adatta la pagina", [](ModuliClic &t) { t.Pulsante("Toolbar1_1", "Adatta"); }, 1},
    {"finestra ridimensionata", [](ModuliClic &t) { t.win->resize(1200, 700); }, 1},
    {"modo spento e riacceso",
     [](ModuliClic &t) {
         t.Pulsante("Toolbar1_3", "Compila Moduli");
         t.Pulsante("Toolbar1_3", "Compila Moduli");
     },
     1},
    {"documento riaperto",
     [](ModuliClic &t) {
         const QString file = t.cartella.filePath(QStringLiteral("d.qsz"));
         t.cls.NomeDocumento(file);
         t.win->ScriviValoriModuli(); // the file holds what the boxes show
         t.cls.SalvaModello();
         t.prompts.rispondi(Risposta::No); // the changes of the mode are not saved
         t.prompts.nomeFile(file);
         t.win->GestioneFile(QStringLiteral("Apri"));
     },
     1},
    {"documento chiuso",
     [](ModuliClic &t) {
         t.prompts.rispondi(Risposta::No);
         t.win->GestioneFile(QStringLiteral("Chiudi"));
     },
     0},
};

std::vector<Caso> Casi()
{
    std::vector<Caso> c;
    for (const Ingresso &i : Ingressi)
        for (int j = 1; j <= Pagine[0].size(); ++j)
            c.push_back({&i, j});
    return c;
}

TEST_P(ModuliClic, UnClicSubitoDopoRaggiungeLaCasellaONessuna)
{
    const Caso c = GetParam();
    Pulsante("Toolbar1_3", "Compila Moduli");
    ASSERT_EQ(Mostrati(), Pagine[0]);
    // A value typed and not yet written: a rebuild would put the stored one back, and lose
    // the box's own undo history with it.
    Clic(Box(1));
    Box(1)->end(false);
    QTest::keyClicks(Box(1), QStringLiteral("x"));
    const QString digitato = QStringLiteral("Rossix");
    QList<QPointer<QLineEdit>> prima;
    for (int j = 1; Box(j); ++j)
        prima << Box(j);

    c.ingresso->fai(*this);
    // Right after, before anything else is delivered: the box that is there, if any.
    QPointer<QLineEdit> bersaglio = Box(c.casella);
    if (bersaglio)
        Clic(bersaglio);
    // What the entry and the click left queued runs now, as it does before the user's next key.
    ASSERT_NO_FATAL_FAILURE(Consegna());

    QStringList attesi = c.ingresso->pagina > 0 ? Pagine[c.ingresso->pagina - 1] : QStringList();
    for (QString &a : attesi)
        a.replace(QStringLiteral("Clienti!Nome=Rossi"), QStringLiteral("Clienti!Nome=") + digitato);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Mostrati() == attesi; }, 5000)) << Mostrati().join(u' ').toStdString();
    EXPECT_EQ(win->nPagCorr(), c.ingresso->pagina);
    // The focus is in one of the boxes on show, or in no box.
    if (auto *f = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        f && f->objectName().startsWith(QLatin1String("txtCasellaTesto_"))) {
        EXPECT_TRUE(f->isVisible() && f == Box(f->objectName().mid(16).toInt()));
    }
    if (c.ingresso->stessaPagina) {
        for (int j = 1; j <= prima.size(); ++j)
            EXPECT_EQ(prima.at(j - 1).data(), Box(j)) << j;
        EXPECT_TRUE(Box(1)->isUndoAvailable()); // not laid anew
        if (bersaglio) {
            EXPECT_EQ(QApplication::focusWidget(), bersaglio.data());
            // The cursor stays where the click put it, before the end: the text was not set again.
            const int cursore = bersaglio->cursorPosition();
            EXPECT_LT(cursore, bersaglio->text().size());
            // The next key goes there, and undoing it gives back what the box showed.
            const QString mostrato = bersaglio->text();
            QTest::keyClicks(bersaglio, QStringLiteral("Y"));
            EXPECT_EQ(bersaglio->text(), QString(mostrato).insert(cursore, u'Y'));
            bersaglio->undo();
            EXPECT_EQ(bersaglio->text(), mostrato);
            if (c.casella == 1) {
                bersaglio->undo(); // and before it, the "x" typed before the entry
                EXPECT_EQ(bersaglio->text(), QStringLiteral("Rossi"));
                bersaglio->redo();
            }
        }
    }

    // Once the page has come, a click into the box of that page takes the typing.
    if (QLineEdit *b = attesi.isEmpty() ? nullptr : Box(qMin(c.casella, int(attesi.size())))) {
        Clic(b);
        EXPECT_EQ(QApplication::focusWidget(), b);
        b->end(false);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Z"));
        const QString legame = b->toolTip(), valore = b->text();
        EXPECT_TRUE(valore.endsWith(u'Z'));
        Pulsante("Toolbar1_3", "Compila Moduli");
        for (int p = 1; p <= cls.PagineTotAnteprima(); ++p)
            for (const ClsComandi &k : cls.dati().Pagina(p).Comandi)
                if (k.NomeComando == TipoCasellaTesto && NomeLegameCasella(k.StringaComando) == legame) {
                    EXPECT_TRUE(k.StringaComando.contains(QStringLiteral("|Valore=%1|").arg(valore)))
                        << k.StringaComando.toStdString();
                }
    }
}

INSTANTIATE_TEST_SUITE_P(OgniIngresso, ModuliClic, testing::ValuesIn(Casi()),
                         [](const testing::TestParamInfo<Caso> &i) {
                             QString n = QString::fromUtf8(i.param.ingresso->nome);
                             n.replace(QRegularExpression(QStringLiteral("[^A-Za-z]")), QStringLiteral("_"));
                             return (n + QStringLiteral("_casella%1").arg(i.param.casella)).toStdString();
                         });

} // namespace
