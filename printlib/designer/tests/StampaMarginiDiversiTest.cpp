// Printing from the preview window on a printer whose printable area starts further down the
// sheet than across it: the lines of an extended text print where a plain text of the same
// place and style prints, 1 mm right of and below their place on the sheet, for the page on
// show and for every page.
#include "FinestraStampaDiProva.h"
#include "LetturaStampa.h"

#include <QAction>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lettura;
using namespace Qt::StringLiterals;

namespace {

const QString Stile = u"Carattere=DejaVu Sans|Altezza=14|Col=0|Angolo=0|Grassetto=False|Sottolineato=False|"
                      u"Barrato=False|Corsivo=False|Opaco=False|ColoreOpaco=0|"_s;

class StampaMarginiDiversi : public ProvaFinestraStampa
{
protected:
    void SetUp() override
    {
        ProvaFinestraStampa::SetUp();
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath(u"margini.pdf"_s);
        QPrinter &p = cls.dati().stampante;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    }

    QTemporaryDir dir;
    QString pdf;
};

TEST_F(StampaMarginiDiversi, RigheDelTestoEstesoAlLoroPosto)
{
    IniziaDocumentoDiProva(cls);
    // Printable from 5 mm across and 15 mm down.
    QPrinter &p = cls.dati().stampante;
    ASSERT_TRUE(p.setPageMargins(QMarginsF(5, 15, 5, 5), QPageLayout::Millimeter));
    cls.GetPrinterOffsets();
    ASSERT_NEAR(cls.MargineX(), -5.0, 0.3);
    ASSERT_NEAR(cls.MargineY(), -15.0, 0.3);
    // Each page: a text at (40, 60) mm, the two lines of an extended text at (120, 60) and
    // (120, 70) mm, a text at (120, 70) mm.
    for (int pagina = 1; pagina <= 2; ++pagina) {
        if (pagina > 1)
            cls.NewPage();
        cls.AggiungiClasseComando(u"Testo"_s, u"|Testo=Piano%1|x1=40|y1=60|"_s.arg(pagina) + Stile + u"NCar=0|"_s);
        cls.AggiungiClasseComando(u"Testo Esteso"_s, u"|Testo=Prima%1\rSeconda%1|x1=120|y1=60|"_s.arg(pagina) + Stile
                                                         + u"Interlinea=10|NCar=20|"_s);
        cls.AggiungiClasseComando(u"Testo"_s, u"|Testo=Sotto%1|x1=40|y1=70|"_s.arg(pagina) + Stile + u"NCar=0|"_s);
    }
    cls.EndDoc();
    ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(cls, win));
    const struct
    {
        const char *azione;
        QList<int> pagine; // the document's pages, in the order of the file's
    } casi[] = {{"stampaP", {1}}, {"stampaT", {1, 2}}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.azione);
        QFile::remove(pdf);
        prompts.messaggi.clear();
        auto *azione = win->findChild<QAction *>(QString::fromLatin1(c.azione));
        ASSERT_TRUE(azione);
        azione->trigger();
        ASSERT_EQ(PagineDelPdf(pdf), c.pagine.size());
        for (qsizetype i = 0; i < c.pagine.size(); ++i) {
            const int n = c.pagine.at(i);
            SCOPED_TRACE(n);
            const QList<Parola> parole = ParoleDelPdf(pdf, int(i) + 1);
            const auto piano = Cerca(parole, u"Piano%1"_s.arg(n));
            const auto sotto = Cerca(parole, u"Sotto%1"_s.arg(n));
            const auto prima = Cerca(parole, u"Prima%1"_s.arg(n));
            const auto seconda = Cerca(parole, u"Seconda%1"_s.arg(n));
            ASSERT_TRUE(piano && sotto && prima && seconda) << TestoDelPdf(pdf, int(i) + 1).toStdString();
            // On the sheet, 1 mm right of and below the place.
            EXPECT_NEAR(piano->mm.left(), 41, 1.0);
            EXPECT_NEAR(piano->mm.top(), 61, 1.5);
            // Each line of the extended text at the height of the plain text of its place.
            EXPECT_NEAR(prima->mm.top(), piano->mm.top(), 0.2);
            EXPECT_NEAR(seconda->mm.top(), sotto->mm.top(), 0.2);
            EXPECT_NEAR(prima->mm.left(), piano->mm.left() + 80, 0.2);
            EXPECT_NEAR(seconda->mm.left(), piano->mm.left() + 80, 0.2);
        }
    }
}

} // namespace
