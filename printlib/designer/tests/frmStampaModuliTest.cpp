// Form filling over the preview window: edit boxes over the text boxes of a three-page
// document, their values written into every page.
#include "ClsPagina.h"
#include "EstraiValore.h"
#include "ModuliCompilabili.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "FinestraStampaDiProva.h"
#include "frmStampa.h"

#include "platform/Prompts.h"
#include "platform/widgets/PictureBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QKeyEvent>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

QString Casella(const QString &legame, const QString &valore, double x1, double y1, const QString &altro = QString())
{
    const QStringList tc = legame.split(QLatin1Char('!'));
    return QStringLiteral("|Tabella=%1|Campo=%2|Valore=%3|x1=%4|y1=%5|L=60|H=8|NCar=0|Carattere=DejaVu Sans|"
                          "Altezza=12|Col=255|Allineamento=Sinistra|%6")
        .arg(tc.at(0), tc.at(1), valore, QString::number(x1), QString::number(y1), altro);
}

class Moduli : public ProvaFinestraStampa
{
protected:
    void SetUp() override
    {
        ProvaFinestraStampa::SetUp();
        IniziaDocumentoDiProva(cls);
        // Page 1: name, city and the name once more; page 2: the city and a plain text that
        // mentions the old value; page 3: the name and a supplier's name with the same value.
        cls.AggiungiClasseComando(TipoCasellaTesto,
                                  Casella(QStringLiteral("Clienti!Nome"), QStringLiteral("Rossi"), 20, 30,
                                          QStringLiteral("Note=Valore=Rossi|")));
        cls.AggiungiClasseComando(TipoCasellaTesto,
                                  Casella(QStringLiteral("Clienti!Citta"), QStringLiteral("Roma"), 20, 50));
        cls.AggiungiClasseComando(TipoCasellaTesto,
                                  Casella(QStringLiteral("Clienti!Nome"), QStringLiteral("Rossi"), 100, 250));
        cls.NewPage();
        cls.AggiungiClasseComando(QStringLiteral("Testo"),
                                  QStringLiteral("|Testo=Valore=Roma|x1=10|y1=10|Carattere=DejaVu Sans|Altezza=10|"));
        cls.AggiungiClasseComando(TipoCasellaTesto,
                                  Casella(QStringLiteral("Clienti!Citta"), QStringLiteral("Roma"), 40, 80));
        cls.NewPage();
        cls.AggiungiClasseComando(TipoCasellaTesto,
                                  Casella(QStringLiteral("Clienti!Nome"), QStringLiteral("Rossi"), 20, 30));
        cls.AggiungiClasseComando(TipoCasellaTesto,
                                  Casella(QStringLiteral("Fornitori!Nome"), QStringLiteral("Rossi"), 20, 60));
        cls.EndDoc(); // no window registered: only closes the document
        ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(cls, win));
        prima = Stringhe();
    }

    QStringList Stringhe() const
    {
        QStringList s;
        for (int p = 1; p <= cls.PagineTotAnteprima(); ++p)
            for (const ClsComandi &c : cls.dati().Pagina(p).Comandi)
                if (c.NomeComando != QLatin1String("New Page"))
                    s << c.StringaComando;
        return s;
    }
    QAction *Pulsante() const
    {
        return win->findChild<QToolBar *>(QStringLiteral("Toolbar1_3"))
            ->findChild<QAction *>(QStringLiteral("Compila Moduli"));
    }
    void ClicPulsante()
    {
        auto *barra = win->findChild<QToolBar *>(QStringLiteral("Toolbar1_3"));
        QTest::mouseClick(barra->widgetForAction(Pulsante()), Qt::LeftButton);
    }
    QLineEdit *Box(int j) const { return win->findChild<QLineEdit *>(QStringLiteral("txtCasellaTesto_%1").arg(j)); }
    PictureBox *Cornice(int j) const
    {
        return win->findChild<PictureBox *>(QStringLiteral("picCasellaTesto_%1").arg(j));
    }
    // The boxes shown, as "binding=text".
    QStringList Mostrati() const
    {
        QStringList m;
        for (int j = 1; Box(j); ++j)
            if (Box(j)->isVisible())
                m << Box(j)->toolTip() + QLatin1Char('=') + Box(j)->text();
        return m;
    }
    void Digita(int j, const QString &testo)
    {
        Box(j)->setFocus();
        Box(j)->selectAll();
        QTest::keyClicks(Box(j), testo);
    }
    // The boxes of a page come once the event that asked for them is over.
    bool Attendi(const QStringList &attesi)
    {
        return QTest::qWaitFor([&] { return Mostrati() == attesi; }, 5000);
    }
    void Naviga(const QString &chiave)
    {
        auto *barra = win->findChild<QToolBar *>(QStringLiteral("Toolbar2"));
        QTest::mouseClick(barra->widgetForAction(barra->findChild<QAction *>(chiave)), Qt::LeftButton);
    }

    QStringList prima;
};

TEST_F(Moduli, IValoriDigitatiRaggiungonoOgniPagina)
{
    ASSERT_TRUE(Pulsante()->isEnabled());
    cls.ModifDoc = 0;
    ClicPulsante();
    QAction *voce = win->findChild<QAction *>(QStringLiteral("Edita_12"));
    EXPECT_TRUE(voce->isChecked()); // the menu item follows the button
    EXPECT_EQ(cls.ModifDoc, 0);     // the mode alone changes nothing
    EXPECT_EQ(Mostrati(), (QStringList{"Clienti!Nome=Rossi", "Clienti!Citta=Roma", "Clienti!Nome=Rossi"}));

    // Typing shows at once in the other box of the same field; Enter goes on to the next box.
    Digita(1, QStringLiteral("Bianchi"));
    EXPECT_EQ(Box(3)->text(), QStringLiteral("Bianchi"));
    QTest::keyClick(Box(1), Qt::Key_Return);
    EXPECT_TRUE(Box(2)->hasFocus());
    EXPECT_EQ(Box(2)->selectedText(), QStringLiteral("Roma"));
    QTest::keyClicks(Box(2), QStringLiteral("Milano"));
    QTest::keyClick(Box(2), Qt::Key_Return);
    QTest::keyClick(Box(3), Qt::Key_Return);
    EXPECT_TRUE(Box(3)->hasFocus()); // the last box keeps the focus
    // The box near the foot of the sheet was scrolled into the page area when it took the focus.
    QWidget *area = win->findChild<QWidget *>(QStringLiteral("PicContainer"));
    EXPECT_TRUE(area->rect().contains(QRect(Cornice(3)->mapTo(area, QPoint(0, 0)), Cornice(3)->size())));
    EXPECT_EQ(Stringhe(), prima); // nothing written while typing

    // A page change writes the values and shows the boxes of the new page.
    Naviga(QStringLiteral("Successiva"));
    EXPECT_EQ(win->nPagCorr(), 2);
    EXPECT_TRUE(Attendi(QStringList{"Clienti!Citta=Milano"})) << Mostrati().join(u' ').toStdString();
    Naviga(QStringLiteral("Ultima"));
    EXPECT_TRUE(Attendi({"Clienti!Nome=Bianchi", "Fornitori!Nome=Rossi"})) << Mostrati().join(u' ').toStdString();

    // The menu item switches off: every box goes, every bound command has its new value
    // and nothing else of the document changed.
    voce->trigger();
    EXPECT_FALSE(Pulsante()->isChecked());
    EXPECT_EQ(Box(1), nullptr);
    QStringList atteso = prima;
    for (int i : {0, 2, 5})
        atteso[i].replace(QStringLiteral("|Valore=Rossi|"), QStringLiteral("|Valore=Bianchi|"));
    for (int i : {1, 4})
        atteso[i].replace(QStringLiteral("|Valore=Roma|"), QStringLiteral("|Valore=Milano|"));
    EXPECT_EQ(Stringhe(), atteso);
    EXPECT_TRUE(atteso[0].endsWith(QStringLiteral("Note=Valore=Rossi|"))); // the other key kept its text
}

TEST_F(Moduli, CaratteriCheSpezzerebberoIlComandoSonoRifiutati)
{
    struct Caso
    {
        const char *come;
        QString testo;
    };
    const Caso casi[] = {
        {"digitato", QStringLiteral("|")},           // the bar typed alone
        {"digitato", QStringLiteral("ab|x1=0")},     // a bar inside, with a forged key after it
        {"incollato", QStringLiteral("Via Po\n12")}, // a line break pasted in
        {"incollato", QStringLiteral("Via Po\r\n12|")},
        {"inserito", QStringLiteral("\r")},
    };
    ClicPulsante();
    int messaggi = 0;
    for (const Caso &c : casi) {
        const QString come = QString::fromUtf8(c.come);
        QLineEdit *box = Box(2);
        box->setFocus();
        box->setText(QStringLiteral("Roma"));
        box->end(false);
        if (come == QLatin1String("digitato")) {
            QTest::keyClicks(box, c.testo);
        } else if (come == QLatin1String("incollato")) {
            QApplication::clipboard()->setText(c.testo);
            QTest::keySequence(box, QKeySequence::Paste);
        } else {
            box->insert(c.testo);
        }
        // The refusal is told once the edit is over.
        EXPECT_TRUE(QTest::qWaitFor([&] { return prompts.messaggi.size() > messaggi; }, 5000)) << c.come;
        // The refused characters never enter; what was typed around them may.
        EXPECT_TRUE(ValoreAmmesso(box->text())) << c.come << " " << box->text().toStdString();
        messaggi = int(prompts.messaggi.size());
    }
    EXPECT_TRUE(prompts.ultimoTesto().contains(QStringLiteral("\"|\"")));
    win->findChild<QAction *>(QStringLiteral("Edita_12"))->trigger();
    QStringList s = Stringhe();
    ASSERT_EQ(s.size(), prima.size());
    for (int i = 0; i < s.size(); ++i) // every other key of every command as it was
        EXPECT_EQ(QString(s[i]).section(QStringLiteral("|Valore="), 1).section(QLatin1Char('|'), 1),
                  QString(prima[i]).section(QStringLiteral("|Valore="), 1).section(QLatin1Char('|'), 1));
}

TEST_F(Moduli, CaratteriCheIlDocumentoNonRegistraSonoRifiutatiConUnBeep)
{
    ClicPulsante();
    QLineEdit *box = Box(2);
    box->setFocus();
    box->setText(QStringLiteral("Roma"));
    box->end(false);
    // Typed (an omega), then pasted (a CJK ideograph between letters): neither enters.
    QKeyEvent omega(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x03A9)));
    QApplication::sendEvent(box, &omega);
    EXPECT_TRUE(QTest::qWaitFor([&] { return prompts.beeps >= 1; }, 5000));
    QApplication::clipboard()->setText(QStringLiteral("a") + QChar(0x4E2D) + QStringLiteral("b"));
    QTest::keySequence(box, QKeySequence::Paste);
    EXPECT_TRUE(QTest::qWaitFor([&] { return prompts.beeps >= 2; }, 5000));
    EXPECT_EQ(box->text(), QStringLiteral("Roma"));
    EXPECT_EQ(prompts.beeps, 2);
    // What the code page holds goes in.
    QTest::keyClicks(box, QStringLiteral("na"));
    QApplication::clipboard()->setText(QStringLiteral(u" è più €"));
    QTest::keySequence(box, QKeySequence::Paste);
    EXPECT_EQ(box->text(), QStringLiteral(u"Romana è più €"));
    EXPECT_EQ(prompts.beeps, 2);
}

TEST_F(Moduli, IlZoomTieneLeCaselleSulleLoroPosizioni)
{
    ClicPulsante();
    Digita(2, QStringLiteral("Torino"));
    auto *zoom = win->findChild<QComboBox *>(QStringLiteral("CmbZoom"));
    const double k = frmStampa::PxPerMm();
    for (int z : {50, 200, 100}) {
        zoom->setCurrentIndex(zoom->findData(z));
        const double s = win->ScalaPagina();
        EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(Cornice(3)->y() - 250 * s * k) <= 1; }, 5000)) << z;
        EXPECT_NEAR(s, z / 100.0, 0.02) << z;
        // Page 1's boxes at x1, y1 with L x H, all times the page scale (60 x 8 mm).
        const double posizioni[][2] = {{20, 30}, {20, 50}, {100, 250}};
        for (int j = 1; j <= 3; ++j) {
            const QRect r = Cornice(j)->geometry();
            EXPECT_NEAR(r.x(), posizioni[j - 1][0] * s * k, 1) << z << " box " << j;
            EXPECT_NEAR(r.y(), posizioni[j - 1][1] * s * k, 1) << z << " box " << j;
            EXPECT_NEAR(r.width(), 60 * s * k, 1) << z;
            EXPECT_NEAR(r.height(), 8 * s * k, 1) << z;
            EXPECT_EQ(Box(j)->size(), r.size());
            EXPECT_NEAR(Box(j)->font().pointSizeF(), 12 * s, 0.01) << z; // Altezza at the page scale
        }
        EXPECT_EQ(Box(2)->text(), QStringLiteral("Torino")) << z; // the typed value survives the change
    }
    EXPECT_TRUE(cls.dati().Pagina(1).Comandi.at(1).StringaComando.contains(QStringLiteral("|Valore=Torino|")));
    if (qEnvironmentVariableIsSet("CATTURA_MODULI"))
        win->grab().save(qEnvironmentVariable("CATTURA_MODULI"));
}

} // namespace

namespace {

TEST_F(Moduli, LaCasellaPrendeCarattereAllineamentoELimiteDelComando)
{
    struct Caso
    {
        const char *chiavi; // replaces the tail of the first box's string
        const char *valore;
        Qt::Alignment allineamento;
        int maxLength;
        bool grassetto, corsivo;
    };
    const Caso casi[] = {
        {"Allineamento=Centro|", "Rossi", Qt::AlignHCenter, 32767, false, false},
        {"Allineamento=Destra|Grassetto=Vero|", "Rossi", Qt::AlignRight, 32767, true, false},
        {"Allineamento=centro|Corsivo=True|", "Rossi", Qt::AlignLeft, 32767, false, true}, // any other word: left
        {"NCar=10|", "abc", Qt::AlignLeft, 10, false, false},
        // A stored value longer than NCar is shown and kept whole; only typing is held back.
        {"NCar=3|", "abcdef", Qt::AlignLeft, 6, false, false},
    };
    for (const Caso &c : casi) {
        // A field of its own: every box of one field takes the value written back last.
        QString &s = cls.dati().Pagina(1).Comandi[0].StringaComando;
        s = QStringLiteral(
                "|Tabella=Clienti|Campo=Note|Valore=%1|x1=20|y1=30|L=60|H=8|Carattere=DejaVu Sans|Altezza=12|%2")
                .arg(QString::fromUtf8(c.valore), QString::fromUtf8(c.chiavi));
        const QString scritta = s;
        ClicPulsante();
        ASSERT_NE(Box(1), nullptr);
        EXPECT_EQ(Box(1)->alignment() & Qt::AlignHorizontal_Mask, c.allineamento) << c.chiavi;
        EXPECT_EQ(Box(1)->maxLength(), c.maxLength) << c.chiavi;
        EXPECT_EQ(Box(1)->font().bold(), c.grassetto) << c.chiavi;
        EXPECT_EQ(Box(1)->font().italic(), c.corsivo) << c.chiavi;
        EXPECT_EQ(Box(1)->text(), QString::fromUtf8(c.valore)) << c.chiavi;
        ClicPulsante();
        EXPECT_EQ(cls.dati().Pagina(1).Comandi[0].StringaComando, scritta) << c.chiavi; // nothing typed: unchanged
    }
}

} // namespace

namespace {

// Printing or closing the window with the mode on takes what the boxes show, not the old values.
TEST_F(Moduli, StampaEChiusuraPrendonoIValoriDigitati)
{
    QTemporaryDir dir;
    QPrinter &p = cls.dati().stampante;
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(dir.filePath(QStringLiteral("moduli.pdf")));
    ClicPulsante();
    const QString &citta = cls.dati().Pagina(1).Comandi.at(1).StringaComando;
    Digita(2, QStringLiteral("Napoli"));
    win->StampaPagCorrente();
    EXPECT_TRUE(citta.contains(QStringLiteral("|Valore=Napoli|")));
    EXPECT_TRUE(QFileInfo(p.outputFileName()).size() > 0);
    Digita(2, QStringLiteral("Bari"));
    win->close();
    EXPECT_TRUE(citta.contains(QStringLiteral("|Valore=Bari|")));
}

} // namespace

namespace {

// A value typed with the mode on reaches the file by every way the document is saved: saving
// takes what the boxes show, and a value typed after a save makes the document modified, so
// that leaving it asks to save.
TEST_F(Moduli, IValoriDigitatiRaggiungonoIlFileSalvato)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("moduli.qsz"));
    const struct
    {
        const char *nome;
        std::function<void()> salva;
        bool chiede; // the document is left, after the save prompt
    } casi[] = {
        {"Salva", [this] { win->GestioneFile(QStringLiteral("Salva")); }, false},
        {"Salva con Nome",
         [this, &file] {
             prompts.nomeFile(file);
             win->GestioneFile(QStringLiteral("Salva con Nome"));
         },
         false},
        {"Esci, salvando",
         [this] {
             prompts.rispondi(Risposta::Si);
             win->close();
         },
         true},
        {"Chiudi, salvando",
         [this] {
             prompts.rispondi(Risposta::Si);
             win->GestioneFile(QStringLiteral("Chiudi"));
         },
         true},
    };
    const auto salvato = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        ChiudiFinestra();
        ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(cls, win));
        cls.NomeDocumento(file);
        ClicPulsante();
        // Saved once with the mode on: nothing is left to save.
        win->GestioneFile(QStringLiteral("Salva"));
        ASSERT_EQ(cls.ModifDoc, 0);
        const QString valore = QStringLiteral("Citta%1").arg(QString::fromUtf8(c.nome).size());
        Digita(2, valore);
        prompts.messaggi.clear();
        c.salva();
        EXPECT_EQ(prompts.messaggi.size(), c.chiede ? 1 : 0) << prompts.ultimoTesto().toStdString();
        EXPECT_TRUE(salvato().contains(QStringLiteral("|Valore=%1|").arg(valore))) << salvato().toStdString();
    }
}

} // namespace
