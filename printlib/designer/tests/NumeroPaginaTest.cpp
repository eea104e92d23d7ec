// A page number or a print range the document does not have is refused in words that name
// what is open, a template or a document, and the pages it has.
#include "FinestraStampaDiProva.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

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

} // namespace
