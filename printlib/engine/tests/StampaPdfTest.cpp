// Printing recorded pages and direct printing on the PDF file printer, read back with
// the poppler tools.
#include "DispatchComandi.h"
#include "EstraiValore.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "LetturaStampa.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using lettura::Esegui;
using lettura::PagineDelPdf;

QString TestoDellaPagina(const QString &file, int pagina)
{
    const QString n = QString::number(pagina);
    return Esegui(QStringLiteral("pdftotext"),
                  {QStringLiteral("-f"), n, QStringLiteral("-l"), n, file, QStringLiteral("-")})
        .simplified();
}

// A stand-in renderer: writes the |Testo= value at (x1, y1) mm, shifted on the printer.
void TestoDiProva(clsModStampa &cls, QString &, QString &specifica, bool)
{
    const SuperficieDisegno s = cls.dati().Superficie();
    const double dx = s.stampante ? cls.MargineX() + 1.0 : 0.0;
    const double dy = s.stampante ? cls.MargineY() + 1.0 : 0.0;
    const double x = NumeroOZero(clsEstrai_Valore(QStringLiteral("|x1="), specifica)) + dx;
    const double y = NumeroOZero(clsEstrai_Valore(QStringLiteral("|y1="), specifica)) + dy;
    s.pittore->setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    s.pittore->drawText(QPointF(x * s.pxPerMmX, y * s.pxPerMmY),
                        clsEstrai_Valore(QStringLiteral("|Testo="), specifica));
    // Renderers may rewrite the string they are given; the stored command must not change.
    specifica.clear();
    // Drawing runs with recording off.
    EXPECT_FALSE(cls.dati().anteprima);
}

class StampaPdf : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        pdf = m_dir.filePath(QStringLiteral("uscita.pdf"));
        precedente = RegistraRenderer(QStringLiteral("Testo"), &TestoDiProva);
    }
    void TearDown() override { RegistraRenderer(QStringLiteral("Testo"), precedente); }

    void SuFile(clsModStampa &cls)
    {
        QPrinter &p = cls.dati().stampante;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    }

    QTemporaryDir m_dir;
    QString pdf;
    RendererComando precedente = nullptr;
};

TEST_F(StampaPdf, PagineRegistrateStampateInUnFile)
{
    clsModStampa cls;
    SuFile(cls);
    cls.Anteprima(true);
    cls.PaperSize(Dimensioni_Foglio::a4);
    cls.AggiungiClasseComando(QStringLiteral("Testo"), QStringLiteral("|Testo=Primo foglio|x1=20|y1=30|"));
    cls.AggiungiClasseComando(QStringLiteral("CheckBox"), QStringLiteral("|x1=1|")); // no renderer: skipped
    cls.NewPage();
    cls.AggiungiClasseComando(QStringLiteral("Sconosciuto"), QStringLiteral("|x1=1|"));
    cls.NewPage();
    cls.AggiungiClasseComando(QStringLiteral("Testo"), QStringLiteral("|Testo=Terzo foglio|x1=20,5|y1=250|"));
    cls.EndDoc();

    ASSERT_TRUE(StampaPagine(cls, 1, cls.PagineTotAnteprima()));
    EXPECT_EQ(PagineDelPdf(pdf), 3);
    EXPECT_EQ(TestoDellaPagina(pdf, 1), QStringLiteral("Primo foglio"));
    EXPECT_EQ(TestoDellaPagina(pdf, 2), QString());
    EXPECT_EQ(TestoDellaPagina(pdf, 3), QStringLiteral("Terzo foglio"));

    // The document is unchanged and still recording; the printer job is closed.
    EXPECT_TRUE(cls.dati().anteprima);
    EXPECT_EQ(cls.dati().Pagina(1).Comandi.first().StringaComando, QStringLiteral("|Testo=Primo foglio|x1=20|y1=30|"));
    EXPECT_FALSE(cls.dati().pittoreStampante.isActive());

    // A range is printed as its own job.
    QFile::remove(pdf);
    ASSERT_TRUE(StampaPagine(cls, 3, 3));
    EXPECT_EQ(PagineDelPdf(pdf), 1);
    EXPECT_EQ(TestoDellaPagina(pdf, 1), QStringLiteral("Terzo foglio"));
    EXPECT_FALSE(StampaPagine(cls, 4, 9)); // no such pages: nothing printed
}

TEST_F(StampaPdf, StampaDirettaConNewPageEEndDoc)
{
    clsModStampa cls;
    SuFile(cls);
    EXPECT_EQ(cls.Page(), 1);
    QString tipo = QStringLiteral("Testo");
    QString specifica = QStringLiteral("|Testo=Diretta uno|x1=10|y1=10|");
    InstradaComando(cls, tipo, specifica, true);
    cls.NewPage();
    EXPECT_EQ(cls.Page(), 2);
    specifica = QStringLiteral("|Testo=Diretta due|x1=10|y1=10|");
    InstradaComando(cls, tipo, specifica, true);
    cls.EndDoc();
    EXPECT_EQ(cls.Page(), 1);
    EXPECT_EQ(PagineDelPdf(pdf), 2);
    EXPECT_EQ(TestoDellaPagina(pdf, 2), QStringLiteral("Diretta due"));
}

TEST_F(StampaPdf, KillDocNonLasciaMezzoDocumento)
{
    clsModStampa cls;
    SuFile(cls);
    cls.NewPage();
    ASSERT_TRUE(cls.dati().pittoreStampante.isActive());
    cls.KillDoc();
    EXPECT_FALSE(cls.dati().pittoreStampante.isActive());
    EXPECT_FALSE(QFile::exists(pdf));
    // The printer names the file the user gave again, not the job's own file beside it: the next
    // job writes that one.
    EXPECT_EQ(cls.dati().stampante.outputFileName(), pdf);
    cls.KillDoc(); // nothing open: nothing happens
}

} // namespace
