// An archive that refuses every write (its file read-only): every writing entry of the
// two cards tells the cause in Italian, never in the engine's words, and the archive and
// the list stay as they were.
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <functional>

#include "SchedeDiProva.h"
#include "archives/ErroreArchivio.h"
#include "platform/tests/ProcessoLimitato.h"

#include <grp.h>
#include <unistd.h>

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
        const char *titolo;    // the title of the card's messages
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
         "Impossibile Registrare Materiale.", "Scheda Acciaio"},
        {"modifica acciaio", ConnMateriali, QStringLiteral("Acciaio"),
         [](RecordsetRef &) -> QWidget * {
             ApriSchedaAcciaio_Numero(QStringLiteral("Modifica"), QStringLiteral("3"));
             SchedaAcciaio *s = SchedaAcciaioCorrente;
             s->Text1[2]->setText(QStringLiteral("350"));
             return s;
         },
         "Impossibile effettuare Registrazione Modifica Materiale.", "Scheda Acciaio"},
        {"elimina acciaio", ConnMateriali, QStringLiteral("Acciaio"),
         [](RecordsetRef &) -> QWidget * {
             ApriSchedaAcciaio_Numero(QStringLiteral("Elimina"), QStringLiteral("2"));
             return SchedaAcciaioCorrente;
         },
         "Impossibile Eliminare Materiale.\n\nErrore nell'Eliminazione della scheda dal Database.", "Scheda Acciaio"},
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
         "Impossibile Registrare Profilo.", "Orvanto"},
        {"modifica profilo", ConnSezioni, QStringLiteral("Profili"),
         [](RecordsetRef &) -> QWidget * {
             RecordsetRef elenco = profili(QStringLiteral("Select * From Profili Where Numero = 41"));
             ModificaSchedaProf(elenco);
             SchedaProf *s = SchedaProfCorrente;
             s->Text1[6]->setText(QStringLiteral("123"));
             return s;
         },
         "Impossibile effettuare Registrazione Modifica Profilo.", "Orvanto"},
        {"elimina profilo", ConnSezioni, QStringLiteral("Profili"),
         [](RecordsetRef &) -> QWidget * {
             RecordsetRef elenco = profili(QStringLiteral("Select * From Profili Where Numero = 40"));
             EliminaSchedaProf(elenco);
             return SchedaProfCorrente;
         },
         "Impossibile Eliminare Profilo.\n\nErrore nell'Eliminazione del Profilo dal Database.", "Orvanto"},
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
        EXPECT_EQ(m.titolo, QLatin1String(v.titolo));
        EXPECT_EQ(righe(v.connessione, v.tabella), prima);
        EXPECT_TRUE(scheda->isVisible()); // the card stays, with what was typed
        scheda->close();
    }
}

} // namespace

namespace {

// Runs `prova` in a child process as a user the file's permissions stop (root writes
// anywhere: as root the child becomes "nobody"); gives what the child wrote back.
QString ComeUtenteLimitato(const std::function<QString()> &prova)
{
    int tubo[2];
    if (pipe(tubo) != 0)
        return QStringLiteral("pipe non creata");
    const int esito = ProcessoLimitato::esegui([&] {
        close(tubo[0]);
        QString testo;
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            testo = QStringLiteral("utente non cambiato");
        else
            testo = prova();
        const QByteArray b = testo.toUtf8();
        const bool scritto = b.isEmpty() || write(tubo[1], b.constData(), size_t(b.size())) == b.size();
        close(tubo[1]);
        return scritto ? 0 : 2;
    });
    close(tubo[1]);
    QByteArray letto;
    char buf[4096];
    for (ssize_t n; (n = read(tubo[0], buf, sizeof buf)) > 0;)
        letto.append(buf, n);
    close(tubo[0]);
    if (esito != 0)
        return QStringLiteral("il processo di prova è terminato con %1").arg(esito);
    return QString::fromUtf8(letto);
}

QByteArray Contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<assente>");
}

} // namespace

// The materials archive really read-only (the file, or the folder it lies in): every write of
// the material card says that the file cannot be written because it is read-only, naming it;
// the file stays as it was.
TEST_F(ArchivioSolaLetturaTest, AReadOnlyFileIsNamedAsNotWritable)
{
    const QFileDevice::Permissions tutti = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QString cartella = QFileInfo(PercorsoDBMateriali).absolutePath();
    const struct
    {
        const char *ostacolo;
        QFileDevice::Permissions file, cartella;
    } ostacoli[] = {
        {"file di sola lettura", QFileDevice::ReadOwner | QFileDevice::ReadOther, tutti},
        {"cartella di sola lettura", tutti,
         QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther},
    };
    const struct
    {
        const char *voce;
        std::function<void()> scrivi; // opens the card and presses its confirm button
    } voci[] = {
        {"nuovo acciaio",
         [] {
             RecordsetRef elenco = materiali(QStringLiteral("Select * From Acciaio"));
             NuovaSchedaAcciaio(elenco);
             SchedaAcciaio *s = SchedaAcciaioCorrente;
             s->Text1[0]->setText(QStringLiteral("S 450"));
             s->Text1[1]->setText(QStringLiteral("Acciaio di prova"));
             acciaioValido(s);
             s->Command1->click();
         }},
        {"modifica acciaio",
         [] {
             ApriSchedaAcciaio_Numero(QStringLiteral("Modifica"), QStringLiteral("3"));
             SchedaAcciaioCorrente->Text1[2]->setText(QStringLiteral("350"));
             SchedaAcciaioCorrente->Command1->click();
         }},
        {"elimina acciaio",
         [] {
             ApriSchedaAcciaio_Numero(QStringLiteral("Elimina"), QStringLiteral("2"));
             SchedaAcciaioCorrente->Command1->click();
         }},
    };
    // Every folder above the archive's is entered by everyone; the sandbox is the test's own.
    for (QString d = cartella; d.size() > 1 && d != QDir::tempPath(); d = QFileInfo(d).absolutePath())
        QFile::setPermissions(d, QFile(d).permissions() | QFileDevice::ExeOther | QFileDevice::ReadOther);
    ChiudiDatabase_Materiali(); // the child opens its own connection
    const QByteArray prima = Contenuto(PercorsoDBMateriali);
    for (const auto &o : ostacoli) {
        for (const auto &v : voci) {
            SCOPED_TRACE(std::string(o.ostacolo) + ", " + v.voce);
            QFile::setPermissions(PercorsoDBMateriali, o.file);
            QFile::setPermissions(cartella, o.cartella);
            const QString messaggi = ComeUtenteLimitato([&] {
                ApriDatabase_Materiali();
                if (!DatabaseMaterialiAperto())
                    return QStringLiteral("archivio non aperto");
                prompts.messaggi.clear();
                v.scrivi();
                QStringList testi;
                for (const auto &m : prompts.messaggi)
                    testi << m.testo;
                // A failure of the disk the engine may report on such a file (an extended
                // code of its kind) says the same.
                const QSqlError disco(QStringLiteral("disk I/O error"), QString(), QSqlError::StatementError,
                                      QStringLiteral("778"));
                testi << ErroreArchivio(disco, PercorsoDBMateriali).descrizione;
                return testi.join(QStringLiteral("\n---\n"));
            });
            QFile::setPermissions(cartella, tutti);
            QFile::setPermissions(PercorsoDBMateriali, tutti);
            const QStringList testi = messaggi.split(QStringLiteral("\n---\n"));
            ASSERT_EQ(testi.size(), 2) << messaggi.toStdString(); // the card's message and the disk's
            for (const QString &t : testi) {
                EXPECT_TRUE(t.contains(QStringLiteral("Il file dell'archivio:\n") + PercorsoDBMateriali
                                       + QStringLiteral("\nnon può essere scritto: è di sola lettura")))
                    << t.toStdString();
                EXPECT_FALSE(t.contains(QStringLiteral("disco"))) << t.toStdString();
            }
            EXPECT_EQ(Contenuto(PercorsoDBMateriali), prima);
        }
    }
    ApriDatabase_Materiali();
}
