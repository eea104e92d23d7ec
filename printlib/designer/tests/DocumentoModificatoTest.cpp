// Every command of the designer that changes the document marks it, so that closing the
// window asks whether to save; a command that changed nothing leaves it unmarked.
#include "MacchinaComandi.h"
#include "MacchinaComandiRegole.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "PaginaDiProva.h"
#include "Risponditore.h"
#include "frmStampa.h"

#include "platform/Prompts.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QString Linea = QStringLiteral("|x1=20,000|y1=30,000|x2=60,000|y2=30,000|Col=0|TipoCont=0|SpesCont=0,50|");

class DocumentoModificato : public ProvaPaginaModificata
{
protected:
    void Apri()
    {
        cls.Anteprima(true);
        cls.TipoDocumento(QStringLiteral("Modello Fattura"));
        cls.PaperSize(Dimensioni_Foglio::a4);
        cls.AggiungiClasseComando(QStringLiteral("Linea"), Linea);
        ASSERT_NO_FATAL_FAILURE(ApriPagina());
    }
};

// Whether each command changes the document when it acts on the line, as the user sees it.
bool CambiaIlDocumento(const QString &comando)
{
    if (comando == QStringLiteral("Distanza-Angolo") || comando == QStringLiteral("Copia negli Appunti"))
        return false; // they measure and copy
    if (comando == QStringLiteral("Proprietà Oggetto"))
        return false; // its dialog is cancelled below
    return true; // delete, move, copy, rotate, mirror, stretch
}

// Every editing command of the designer's tool bar, from its own list: chosen, fed the same
// points (a crossing window over the line, then two points), then the window closed.
TEST_F(DocumentoModificato, OgniComandoDiModificaEChiusura)
{
    for (const QString &comando : RegoleComandi::ComandiModifica) {
        SCOPED_TRACE(comando.toStdString());
        ASSERT_NO_FATAL_FAILURE(Apri());
        const QStringList prima = Comandi();
        QAction *a = win->findChild<QToolBar *>(QStringLiteral("Toolbar1_3"))->findChild<QAction *>(comando);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        Risponditore annulla; // a dialog the command opens is cancelled
        a->trigger();
        Clic(17.5, 27.5); // window corners (15, 25) and (65, 35): over the whole line
        Clic(67.5, 37.5);
        Clic(67.5, 37.5, Qt::RightButton);
        Clic(22.5, 32.5); // base point, centre or first axis point (20, 30)
        Clic(27.5, 47.5); // final point, angle or second axis point (25, 45)
        win->Macchina().Esc();
        const bool cambiato = Comandi() != prima;
        EXPECT_EQ(cambiato, CambiaIlDocumento(comando)) << Comandi().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(ChiusuraChiede(), CambiaIlDocumento(comando));
        ChiudiFinestra();
        cls.ModifDoc = 0;
    }
}

// Paste from the clipboard: a text ending in a line break is accepted, the pasted line is a
// change that closing asks about. A text that is refused changes nothing and does not ask.
TEST_F(DocumentoModificato, IncollaAppuntiEChiusura)
{
    const struct
    {
        const char *testo;
        bool cambia;
    } casi[] = {
        {"Pagina:1 Oggetto:Linea Specifica:|x1=20,000|y1=20,000|x2=120,000|y2=60,000|Col=0|TipoCont=0|SpesCont=0,5| \n",
         true},
        {"Pagina:1 Oggetto:Linea Specifica:|x1=20,000|y1=20,000|x2=120,000|y2=60,000|Col=0|TipoCont=0|SpesCont=0,5| ",
         true},
        {"non sono oggetti", false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.testo);
        ASSERT_NO_FATAL_FAILURE(Apri());
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.testo));
        QAction *a =
            win->findChild<QToolBar *>(QStringLiteral("Toolbar1_3"))->findChild<QAction *>(QStringLiteral("Incolla Appunti"));
        ASSERT_NE(a, nullptr);
        a->trigger();
        EXPECT_EQ(Comandi().size(), c.cambia ? 2 : 1);
        EXPECT_EQ(ChiusuraChiede(), c.cambia);
        ChiudiFinestra();
        cls.ModifDoc = 0;
    }
}

// The drawing tools, from the designer's own list: chosen and left with Esc before any point,
// they change nothing and closing does not ask; a line drawn is a change.
TEST_F(DocumentoModificato, StrumentiDiDisegnoEChiusura)
{
    for (const QString &strumento : RegoleComandi::StrumentiDisegno) {
        SCOPED_TRACE(strumento.toStdString());
        ASSERT_NO_FATAL_FAILURE(Apri());
        win->AvviaComandoDisegno(strumento);
        win->Macchina().Esc();
        EXPECT_FALSE(ChiusuraChiede());
        ChiudiFinestra();
    }
    ASSERT_NO_FATAL_FAILURE(Apri());
    win->AvviaComandoDisegno(QStringLiteral("Linea"));
    Clic(22.5, 52.5);
    Clic(62.5, 52.5);
    Clic(62.5, 52.5, Qt::RightButton);
    ASSERT_EQ(Comandi().size(), 2);
    EXPECT_TRUE(ChiusuraChiede());
}

// The default styles of new objects are kept in the template: their dialogs, cancelled,
// change nothing and closing does not ask.
TEST_F(DocumentoModificato, StiliPredefinitiAnnullatiNonChiedono)
{
    ASSERT_NO_FATAL_FAILURE(Apri());
    auto *menu = win->findChild<QMenu *>(QStringLiteral("mnuCaratteristicheGenerali"));
    ASSERT_NE(menu, nullptr);
    int voci = 0;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator() || !a->isEnabled())
            continue;
        SCOPED_TRACE(a->text().toStdString());
        ++voci;
        Risponditore annulla;
        a->trigger();
        EXPECT_EQ(annulla.titoli.size(), 1);
        EXPECT_EQ(cls.ModifDoc, 0);
    }
    EXPECT_GT(voci, 0);
    EXPECT_FALSE(ChiusuraChiede());
}

} // namespace
