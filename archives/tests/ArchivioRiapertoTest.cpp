// An archive whose file could not be opened, and that opens once a good file stands at its name:
// the failure is forgotten, so that a later query on its closed connection says only that the
// connection is closed, never the old file and cause.
#include <gtest/gtest.h>

#include <QFile>

#include "ArchiviDiProva.h"
#include "archives/ConnessioneArchivio.h"
#include "archives/ModProfili.h"

namespace {

using ArchivioRiaperto = ArchiviDiProva;

TEST_F(ArchivioRiaperto, UnArchivioCheSiApreDimenticaIlGuastoDiPrima)
{
    const struct
    {
        const char *nome;
        QString *percorsoDb;
        QString connessione;
        void (*apri)();
        void (*chiudi)();
        void (*leggi)(RecordsetRef &, const QString &, QString &, const QVariantList &);
        const char *sql;
    } archivi[] = {
        {"MaterialiVelk.QMZ", &PercorsoDBMateriali, ConnMateriali, ApriDatabase_Materiali, ChiudiDatabase_Materiali,
         LeggiRecordset_Materiali, "Select * from Acciaio "},
        {"SezioniVelk.QSZ", &PercorsoDBSezioni, ConnSezioni, ApriDatabase_Sezioni, ChiudiDatabase_Sezioni,
         LeggiRecordset_Profili, "Select * from Profili "},
    };
    for (const auto &a : archivi) {
        SCOPED_TRACE(a.nome);
        const QString buono = percorso(a.nome);
        const QString file = percorso(QStringLiteral("riaperto ") + QString::fromLatin1(a.nome));
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("questo non è un archivio ma un testo abbastanza lungo da non sembrare vuoto");
        }
        prompts.messaggi.clear();
        *a.percorsoDb = file;
        a.apri();
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(FileArchivioNonAperto(a.connessione), file);
        RecordsetRef rs;
        QString errore;
        a.leggi(rs, QString::fromLatin1(a.sql), errore, {});
        EXPECT_TRUE(errore.contains(file)) << errore.toStdString();

        // The file replaced by a good one: it opens, and nothing is said.
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(QFile::copy(buono, file));
        prompts.messaggi.clear();
        *a.percorsoDb = file;
        a.apri();
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        EXPECT_EQ(FileArchivioNonAperto(a.connessione), QString());
        a.leggi(rs, QString::fromLatin1(a.sql), errore, {});
        EXPECT_EQ(errore, QString());

        // Closed later: the connection is closed, and that is all a query says.
        a.chiudi();
        a.leggi(rs, QString::fromLatin1(a.sql), errore, {});
        EXPECT_EQ(errore,
                  QStringLiteral("Errore N. 3001 nella lettura del Database.\n\nConnessione al database non "
                                 "aperta."));
    }
}

} // namespace
