// Printing from the preview when the printer is a PDF file, as on a machine without
// printers: the user is told the file written, and a second print never replaces the first.
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "FinestraStampaDiProva.h"
#include "frmStampa.h"

#include "platform/Prompts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QByteArray Contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class StampaSuFile : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Prompts::setInstance(&prompts);
        cls.Anteprima(true);
        cls.TipoDocumento(QStringLiteral("Documento"));
        cls.AggiungiClasseComando(QStringLiteral("Testo"),
                                  QStringLiteral("|Testo=Prima|x1=20|y1=20|Carattere=DejaVu Sans|Altezza=12|Col=0|"));
        cls.NewPage();
        cls.AggiungiClasseComando(QStringLiteral("Testo"),
                                  QStringLiteral("|Testo=Seconda|x1=20|y1=20|Carattere=DejaVu Sans|Altezza=12|Col=0|"));
        cls.EndDoc();
        QPrinter &p = cls.dati().stampante;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        win = CreaFinestraStampa(cls);
        win->show();
    }
    void TearDown() override
    {
        cls.dati().finestra = nullptr;
        win.reset();
        Prompts::setInstance(nullptr);
    }
    QAction *Azione(const char *nome) { return win->findChild<QAction *>(QString::fromLatin1(nome)); }

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Quadrel.pdf"));
    ScriptedPrompts prompts;
    clsModStampa cls;
    std::unique_ptr<frmStampa> win;
};

// Each print names its file; the second and third take new names beside the first, which
// stays as it was, and the printer keeps the name it was given.
TEST_F(StampaSuFile, OgniStampaDiceIlFileENonSovrascrive)
{
    const struct
    {
        const char *azione;
        const char *titolo;
        const char *file;
    } stampe[] = {
        {"stampaT", "Stampa Tutto", "Quadrel.pdf"},                // the name the printer has
        {"stampaP", "Stampa Pagina Corrente", "Quadrel (2).pdf"},  // that one exists
        {"stampaT", "Stampa Tutto", "Quadrel (3).pdf"},            // both exist
    };
    QByteArray primo;
    for (const auto &s : stampe) {
        SCOPED_TRACE(s.azione);
        prompts.messaggi.clear();
        ASSERT_NE(Azione(s.azione), nullptr);
        Azione(s.azione)->trigger();
        const QString scritto = dir.filePath(QString::fromUtf8(s.file));
        EXPECT_TRUE(QFile::exists(scritto));
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi.first().titolo, QString::fromUtf8(s.titolo));
        EXPECT_TRUE(prompts.messaggi.first().testo.endsWith(QDir::toNativeSeparators(scritto)))
            << prompts.ultimoTesto().toStdString();
        EXPECT_EQ(cls.dati().stampante.outputFileName(), pdf);
        if (primo.isEmpty())
            primo = Contenuto(pdf);
    }
    EXPECT_FALSE(primo.isEmpty());
    EXPECT_EQ(Contenuto(pdf), primo);
}

// A name with more than one dot keeps all of it before the extension: the free name is
// "Quadrel.v2 (2).pdf", beside the first file.
TEST_F(StampaSuFile, IlNomeLiberoTieneTuttiIPunti)
{
    const QString punti = dir.filePath(QStringLiteral("Quadrel.v2.pdf"));
    cls.dati().stampante.setOutputFileName(punti);
    for (const char *atteso : {"Quadrel.v2.pdf", "Quadrel.v2 (2).pdf", "Quadrel.v2 (3).pdf"}) {
        SCOPED_TRACE(atteso);
        prompts.messaggi.clear();
        Azione("stampaT")->trigger();
        EXPECT_TRUE(QFile::exists(dir.filePath(QString::fromUtf8(atteso))));
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_TRUE(prompts.messaggi.first().testo.endsWith(QDir::toNativeSeparators(dir.filePath(QString::fromUtf8(atteso)))))
            << prompts.ultimoTesto().toStdString();
    }
    EXPECT_EQ(cls.dati().stampante.outputFileName(), punti);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 3);
}

} // namespace
