// The command bar reads whole in the window at 1366 x 768: the prompt of every command the
// designer starts (the drawing tools, the editing verbs in each selection mode, every model
// object of the list the host registered) and of its next point fits its label.
#include "MacchinaComandi.h"
#include "MacchinaComandiRegole.h"
#include "OggettiModello.h"
#include "FinestraStampaDiProva.h"
#include "TipiModelloOspite.h"
#include "frmStampa.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class BarraLeggibile : public ProvaFinestraStampa
{
protected:
    void SetUp() override
    {
        ProvaFinestraStampa::SetUp();
        IniziaDocumentoDiProva(cls, QStringLiteral("Modello Fattura"));
        cls.EndDoc();
        RegistraTipiModelloOspite(cls);
        ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(cls, win));
        pic = win->findChild<QWidget *>(QStringLiteral("PicPrinter"));
    }
    // Each prompt label shows its whole text, and its box starts after it.
    void Leggibile(const QString &comando)
    {
        for (const char *n : {"Label1", "Label2"}) {
            auto *l = win->findChild<QLabel *>(QString::fromLatin1(n));
            ASSERT_NE(l, nullptr);
            const int serve = l->fontMetrics().horizontalAdvance(l->text());
            EXPECT_LE(serve, l->contentsRect().width())
                << qPrintable(comando + QStringLiteral(": \"") + l->text() + QStringLiteral("\" in ")) << n;
            EXPECT_GE(l->geometry().right() + l->parentWidget()->mapToGlobal(QPoint()).x(), 0);
        }
        // The boxes beside the labels keep room to show a point typed.
        auto *t = win->findChild<QLineEdit *>(QStringLiteral("Text1"));
        EXPECT_GE(t->width(), t->fontMetrics().horizontalAdvance(QStringLiteral("1234,56; 1234,56")))
            << qPrintable(comando);
        EXPECT_LE(t->geometry().right(), t->parentWidget()->width()) << qPrintable(comando);
    }
    void Prompt();
    void Clic(double x, double y)
    {
        const double k = frmStampa::PxPerMm() * win->ScalaPagina();
        const QPoint p(int(std::lround(x * k)), int(std::lround(y * k)));
        QTest::mouseMove(pic, p);
        QTest::mouseClick(pic, Qt::LeftButton, {}, p);
    }
};

// At the screen's width, at the four fifths the window opens at the first time, at 1024.
TEST_F(BarraLeggibile, OgniPromptSiLeggeIntero)
{
    for (const QSize &misura : {QSize(1366, 768), QSize(1092, 614), QSize(1024, 600)}) {
        SCOPED_TRACE(misura.width());
        win->resize(misura);
        ASSERT_TRUE(QTest::qWaitFor([&] { return win->size() == misura; }));
        QCoreApplication::processEvents();
        Prompt();
    }
}

void BarraLeggibile::Prompt()
{
    // Drawing tools: the first prompt and that of the next point.
    for (const QString &s : RegoleComandi::StrumentiDisegno) {
        if (s == QLatin1String("Testo") || s == QLatin1String("Testo Esteso") || s == QLatin1String("Immagine"))
            continue; // their click opens the dialog: the first prompt only
        win->AvviaComandoDisegno(s);
        Leggibile(s);
        Clic(30, 40);
        Leggibile(s + QStringLiteral(", punto seguente"));
        win->Macchina().Esc();
        QTest::keyClick(win.get(), Qt::Key_Escape);
    }
    for (const QString &s : {QStringLiteral("Testo"), QStringLiteral("Testo Esteso"), QStringLiteral("Immagine")}) {
        win->AvviaComandoDisegno(s);
        Leggibile(s);
        QTest::keyClick(win.get(), Qt::Key_Escape);
    }
    // Editing verbs in every selection mode.
    for (int modo = 1; modo <= 4; ++modo) {
        win->ImpostaFiltroSelezione(modo);
        for (const QString &s : RegoleComandi::ComandiModifica) {
            if (s == QStringLiteral("Proprietà Oggetto") || s == QLatin1String("Copia negli Appunti"))
                continue; // they act on the selection at once
            win->AvviaComandoModifica(s);
            Leggibile(s);
            QTest::keyClick(win.get(), Qt::Key_Escape);
        }
    }
    win->ImpostaFiltroSelezione(3);
    // Every model object the list offers that is placed by a click.
    const QStringList voci = VociListaObjModel(*cls.tipoObjModel(), cls.TipoDocumento())
        + VociListaObjModel(*cls.tipoObjModel(), QStringLiteral("Modello Editabile Verbale"));
    int provati = 0;
    for (const QString &v : voci) {
        if (AzioneVoceListaObjModel(v) != AzioneVoceModello::AvviaComando)
            continue;
        win->AvviaComandoDisegno(v.trimmed());
        Leggibile(v.trimmed());
        QTest::keyClick(win.get(), Qt::Key_Escape);
        ++provati;
    }
    EXPECT_GT(provati, 8);
}

} // namespace
