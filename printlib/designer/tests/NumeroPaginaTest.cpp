// A page number or a print range the document does not have is refused in words that name
// what is open, a template or a document, and the pages it has.
#include "FinestraStampaDiProva.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

class NumeroPagina : public ProvaFinestraStampa
{
};

TEST_F(NumeroPagina, IlRifiutoNominaCioCheEApertoELeSuePagine)
{
    const struct
    {
        const char *tipo;
        int pagine;
        const char *messaggio, *intervallo;
    } casi[] = {
        {"Fattura", 2, "Numero di pagina non valido: il documento ha le pagine da 1 a 2.",
         "Intervallo non valido: il documento ha le pagine da 1 a 2."},
        {"Fattura", 3, "Numero di pagina non valido: il documento ha le pagine da 1 a 3.",
         "Intervallo non valido: il documento ha le pagine da 1 a 3."},
        {"Modello Fattura", 2, "Numero di pagina non valido: il modello ha le pagine da 1 a 2.",
         "Intervallo non valido: il modello ha le pagine da 1 a 2."},
        {"Modello Fattura", 3, "Numero di pagina non valido: il modello ha le pagine da 1 a 3.",
         "Intervallo non valido: il modello ha le pagine da 1 a 3."},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.tipo) + ", " + std::to_string(c.pagine));
        clsModStampa doc;
        std::unique_ptr<frmStampa> win;
        IniziaDocumentoDiProva(doc, QString::fromUtf8(c.tipo));
        for (int i = 1; i < c.pagine; ++i)
            doc.NewPage();
        doc.EndDoc();
        ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(doc, win));
        prompts.messaggi.clear();
        auto *t = win->findChild<QLineEdit *>(QStringLiteral("TxtPag"));
        ASSERT_NE(t, nullptr);
        t->setFocus();
        t->selectAll();
        QTest::keyClicks(t, QStringLiteral("7"));
        QTest::keyClick(t, Qt::Key_Return);
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.ultimoTesto().toStdString(), c.messaggio);
        // "Stampa Intervallo" answered with a range past the last page (asked again: then nothing).
        prompts.messaggi.clear();
        prompts.testi << QStringLiteral("1-7");
        QAction *intervallo = win->findChild<QAction *>(QStringLiteral("stampaI"));
        ASSERT_NE(intervallo, nullptr);
        intervallo->trigger();
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.ultimoTesto().toStdString(), c.intervallo);
        doc.dati().finestra = nullptr;
    }
}

// The columns of `img` between `da` and `a` (excluded) that hold a pixel darker than the
// background, as [first, last]; {-1, -1} when none.
std::pair<int, int> Inchiostro(const QImage &img, int da, int a, int riga0, int riga1)
{
    int primo = -1, ultimo = -1;
    const QRgb fondo = img.pixel(da, (riga0 + riga1) / 2);
    for (int x = da; x < a; ++x)
        for (int y = riga0; y < riga1; ++y)
            if (qGray(img.pixel(x, y)) + 40 < qGray(fondo)) {
                if (primo < 0)
                    primo = x;
                ultimo = x;
                break;
            }
    return {primo, ultimo};
}

// The page box shows the page on show and the count whole, whatever the count's digits: its
// text is drawn inside its frame as wide as the same text drawn freely in its font, and the box
// lies whole in a window of 1366 x 768.
TEST_F(NumeroPagina, LaCasellaDellaPaginaMostraIlConteggioIntero)
{
    for (const int pagine : {1, 12, 999, 200000}) {
        SCOPED_TRACE(pagine);
        clsModStampa doc;
        std::unique_ptr<frmStampa> win;
        IniziaDocumentoDiProva(doc);
        doc.AggiungiClasseComando(QStringLiteral("Testo"), QStringLiteral("|Testo=Prova|x1=10|y1=10|"));
        for (int i = 1; i < pagine; ++i)
            doc.NewPage();
        doc.EndDoc();
        ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(doc, win));
        auto *t = win->findChild<QLineEdit *>(QStringLiteral("TxtPag"));
        ASSERT_NE(t, nullptr);
        QAction *ultima = win->findChild<QAction *>(QStringLiteral("Ultima"));
        ASSERT_NE(ultima, nullptr);
        for (const bool allUltima : {false, true}) {
            if (allUltima && pagine > 1)
                ultima->trigger();
            const QString atteso = QStringLiteral("%1 / %2").arg(allUltima ? pagine : 1).arg(pagine);
            ASSERT_EQ(t->text(), atteso);
            const QFontMetrics fm = t->fontMetrics();
            EXPECT_LT(fm.horizontalAdvance(atteso), t->width()) << t->width();
            EXPECT_GE(t->width(), t->minimumSizeHint().width());
            // The same text drawn freely in the box's font: its ink is what the box must show.
            QImage libero(fm.horizontalAdvance(atteso) + 40, t->height(), QImage::Format_RGB32);
            libero.fill(t->palette().color(QPalette::Base));
            {
                QPainter p(&libero);
                p.setFont(t->font());
                // In the colour the box writes in (grey while it is disabled, with one page).
                p.setPen(t->palette().color(t->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
                p.drawText(20, fm.ascent() + (t->height() - fm.height()) / 2, atteso);
            }
            const auto [l0, l1] = Inchiostro(libero, 0, libero.width(), 0, libero.height());
            ASSERT_GE(l0, 0);
            const QImage box = t->grab().toImage();
            const int bordo = 3; // the frame's lines, left out
            const auto [b0, b1] = Inchiostro(box, bordo, box.width() - bordo, bordo, box.height() - bordo);
            ASSERT_GE(b0, 0) << "nothing drawn in the box";
            EXPECT_GE(b1 - b0, l1 - l0 - 1) << "the box shows part of " << atteso.toStdString();
            EXPECT_GT(b0, bordo) << "text against the box's left edge";
            EXPECT_LT(b1, box.width() - bordo - 1) << "text against the box's right edge";
            // At 1366 x 768 the box is whole inside its bar and the window.
            EXPECT_TRUE(t->isVisible());
            const QRect inFinestra(t->mapTo(win.get(), QPoint(0, 0)), t->size());
            EXPECT_TRUE(win->rect().contains(inFinestra)) << inFinestra.right() << " " << win->width();
            auto *barra = win->findChild<QToolBar *>(QStringLiteral("Toolbar2"));
            ASSERT_NE(barra, nullptr);
            EXPECT_TRUE(QRect(QPoint(0, 0), barra->size()).contains(QRect(t->mapTo(barra, QPoint(0, 0)), t->size())));
        }
        doc.dati().finestra = nullptr;
    }
}

} // namespace
