// A folder, a pipe, a device or a socket (or a link to one) chosen as the load-analysis file:
// "Apri Analisi" and "Salva con Nome" refuse it at once, each in its own words, and change
// neither the boxes nor the thing at the name.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <sys/stat.h>

#include "FileAnalisiProva.h"
#include "TestSupport.h"
#include "loads/FileAnalisi.h"
#include "platform/tests/FileNonRegolari.h"

using namespace ProvaFileAnalisi;

namespace {

class FileAnalisiNonRegolare : public TestSupport::Sandbox
{
};

// What the system tells of the thing at a name, without following a link.
mode_t Tipo(const QString &percorso)
{
    struct stat info;
    return ::lstat(QFile::encodeName(percorso).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

const char *Parole(prova::Natura n)
{
    return n == prova::Natura::Cartella ? "non è un file regolare (è una cartella)"
                                        : "non è un file regolare (è un dispositivo, una coda o un socket)";
}

TEST_F(FileAnalisiNonRegolare, ApriESalvaLoRifiutanoConLeLoroParole)
{
    int n = 0;
    for (const prova::NonRegolare &caso : prova::OgniNonRegolare) {
        SCOPED_TRACE(caso.nome);
        const QString p = percorso(QStringLiteral("carichi %1.ACS").arg(++n));
        QString bersaglio = p;
        if (caso.collegamento) {
            bersaglio = percorso(QStringLiteral("bersaglio %1").arg(n));
            ASSERT_TRUE(QFile::link(bersaglio, p));
        }
        if (!prova::Crea(caso.natura, bersaglio)) {
            ASSERT_EQ(caso.natura, prova::Natura::Dispositivo) << "cannot make it";
            continue; // a device needs rights a test may not have
        }
        const mode_t tipo = Tipo(p), tipoBersaglio = Tipo(bersaglio);

        BoxCarichi b = BoxRiga12();
        const QString nomePrima = b.NomeFileAnalisi;
        const EsitoFileAnalisi aperto = ApriAnalisi(p, b);
        EXPECT_FALSE(aperto.riuscito);
        ASSERT_EQ(aperto.messaggi.size(), 1);
        EXPECT_EQ(aperto.messaggi[0].testo,
                  QStringLiteral("File: \"") + p + QStringLiteral("\" ") + QString::fromUtf8(Parole(caso.natura))
                      + QStringLiteral(": non si legge come analisi dei carichi."));
        EXPECT_EQ(b.NomeFileAnalisi, nomePrima);

        const EsitoFileAnalisi salvato = SalvaAnalisi(p, b);
        EXPECT_FALSE(salvato.riuscito);
        ASSERT_EQ(salvato.messaggi.size(), 1);
        EXPECT_TRUE(salvato.messaggi[0].testo.contains(QString::fromUtf8(Parole(caso.natura))
                                                       + QStringLiteral(": non vi si scrive.")))
            << salvato.messaggi[0].testo.toStdString();
        EXPECT_EQ(b.NomeFileAnalisi, nomePrima);

        EXPECT_EQ(Tipo(p), tipo);
        EXPECT_EQ(Tipo(bersaglio), tipoBersaglio);
    }
}

} // namespace
