// An archive that refuses every write (its file read-only): every writing entry of the
// two cards tells the cause in Italian, never in the engine's words, and the archive and
// the list stay as they were.
#include <QComboBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>

#include "SchedeDiProva.h"

namespace {

using ArchivioSolaLetturaTest = SchedeDiProva;

int righe(const QString &connessione, const QString &tabella)
{
    QSqlQuery q(QSqlDatabase::database(connessione));
    q.exec(QStringLiteral("select count(*) from ") + tabella);
    q.next();
    return q.value(0).toInt();
}

TEST_F(ArchivioSolaLetturaTest, EveryWriteOfTheCardsSaysTheCauseInItalian)
{
    const struct
    {
        const char *voce;
        const QString connessione;
        const QString tabella;
        // Opens the card on the list and fills it so that its button writes.
        std::function<QWidget *(RecordsetRef &)> apri;
        const char *primaRiga; // the card's own first line, as before
    } voci[] = {
        {"nuovo acciaio", ConnMateriali, QStringLiteral("Acciaio"),
         [](RecordsetRef &elenco) -> QWidget * {
             NuovaSchedaAcciaio(elenco);
             SchedaAcciaio *s = SchedaAcciaioCorrente;
             s->Text1[0]->setText(QStringLiteral("S 450"));
             s->Text1[1]->setText(QStringLiteral("Acciaio di prova"));
             acciaioValido(s);
             return s;
         },
         "Impossibile Registrare Materiale."},
        {"modifica acciaio", ConnMateriali, QStringLiteral("Acciaio"),
         [](RecordsetRef &) -> QWidget * {
             ApriSchedaAcciaio_Numero(QStringLiteral("Modifica"), QStringLiteral("3"));
             SchedaAcciaio *s = SchedaAcciaioCorrente;
             s->Text1[2]->setText(QStringLiteral("350"));
             return s;
         },
         ""},
        {"elimina acciaio", ConnMateriali, QStringLiteral("Acciaio"),
         [](RecordsetRef &) -> QWidget * {
             ApriSchedaAcciaio_Numero(QStringLiteral("Elimina"), QStringLiteral("2"));
             return SchedaAcciaioCorrente;
         },
         ""},
        {"nuovo profilo", ConnSezioni, QStringLiteral("Profili"),
         [](RecordsetRef &) -> QWidget * {
             RecordsetRef elenco = profili(QStringLiteral("Select * From Profili"));
             NuovaSchedaProf(elenco);
             SchedaProf *s = SchedaProfCorrente;
             s->Combo1->setCurrentIndex(1);
             s->Text1[0]->setText(QStringLiteral("IPE 777"));
             profiloValido(s);
             return s;
         },
         ""},
        {"modifica profilo", ConnSezioni, QStringLiteral("Profili"),
         [](RecordsetRef &) -> QWidget * {
             RecordsetRef elenco = profili(QStringLiteral("Select * From Profili Where Numero = 41"));
             ModificaSchedaProf(elenco);
             SchedaProf *s = SchedaProfCorrente;
             s->Text1[6]->setText(QStringLiteral("123"));
             return s;
         },
         "Impossibile effettuare Registrazione Modifica Profilo."},
        {"elimina profilo", ConnSezioni, QStringLiteral("Profili"),
         [](RecordsetRef &) -> QWidget * {
             RecordsetRef elenco = profili(QStringLiteral("Select * From Profili Where Numero = 40"));
             EliminaSchedaProf(elenco);
             return SchedaProfCorrente;
         },
         "Impossibile Eliminare Profilo.\n\nErrore nell'Eliminazione del Profilo dal Database."},
    };
    for (const auto &v : voci) {
        SCOPED_TRACE(v.voce);
        RecordsetRef elenco = materiali(QStringLiteral("Select * From Acciaio"));
        const int prima = righe(v.connessione, v.tabella);
        // The engine refuses every write on the connection, as on a read-only file.
        ASSERT_TRUE(esegui(v.connessione, QStringLiteral("PRAGMA query_only = ON")));
        QWidget *scheda = v.apri(elenco);
        ASSERT_TRUE(scheda);
        prompts.messaggi.clear();
        scheda->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        ASSERT_TRUE(esegui(v.connessione, QStringLiteral("PRAGMA query_only = OFF")));
        ASSERT_EQ(prompts.messaggi.size(), 1) << prompts.ultimoTesto().toStdString();
        const auto &m = prompts.messaggi[0];
        EXPECT_TRUE(m.testo.startsWith(QString::fromUtf8(v.primaRiga))) << m.testo.toStdString();
        // The cause, in Italian; nothing of the engine's English text.
        EXPECT_TRUE(m.testo.contains(QStringLiteral("sola lettura"))) << m.testo.toStdString();
        for (const char *inglese : {"readonly", "attempt", "write"})
            EXPECT_FALSE(m.testo.contains(QLatin1String(inglese), Qt::CaseInsensitive)) << m.testo.toStdString();
        EXPECT_EQ(m.icona, Icona::Critico);
        EXPECT_EQ(righe(v.connessione, v.tabella), prima);
        EXPECT_TRUE(scheda->isVisible()); // the card stays, with what was typed
        scheda->close();
    }
}

} // namespace
