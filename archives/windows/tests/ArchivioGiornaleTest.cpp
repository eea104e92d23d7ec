// The file the database engine writes beside an archive while it changes it, made unusable
// (a link to a folder that does not exist: no write can create it; a folder in its place:
// nothing can be read either). Every command of the archives that reaches the file either
// does its work or says that reading or writing failed, naming that file and never blaming
// the archive; no command ends without a word, and the archive stays as it was.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>

#include "SchedeDiProva.h"

using namespace Qt::StringLiterals;

namespace {

using ArchivioGiornaleTest = SchedeDiProva;

int righe(const QString &connessione, const QString &tabella)
{
    QSqlQuery q(QSqlDatabase::database(connessione));
    q.exec(QStringLiteral("select count(*) from ") + tabella);
    q.next();
    return q.value(0).toInt();
}

TEST_F(ArchivioGiornaleTest, EveryCommandWorksOrSaysThatReadingOrWritingFailed)
{
    enum class Ostacolo
    {
        Collegamento,
        Cartella
    };
    const struct
    {
        const char *nome;
        Ostacolo tipo;
    } ostacoli[] = {
        {"collegamento a una cartella che non esiste", Ostacolo::Collegamento},
        {"cartella al posto del file", Ostacolo::Cartella},
    };
    // A command: what it needs done before the obstacle stands (a card opened and filled),
    // and the command itself. `scrive`: it writes the archive; a read may succeed.
    struct Comando
    {
        const char *voce;
        bool materiali;
        bool scrive;
        std::function<QWidget *()> prepara; // the card whose confirm button is the command
        std::function<void()> esegui;       // or the command itself
    };
    auto confermaScheda = [](QWidget *s) { s->findChild<QPushButton *>(QStringLiteral("Command1"))->click(); };
    const QString voci[] = {QStringLiteral("Visualizza"), QStringLiteral("Modifica"), QStringLiteral("Elimina")};
    QList<Comando> comandi;
    // The materials list's toolbar: a look-up of the row's number in each mode.
    for (const QString &modo : voci)
        comandi.append({"elenco materiali", true, false, nullptr,
                        [modo] { ApriSchedaAcciaio_Numero(modo, QStringLiteral("3")); }});
    comandi.append({"nuovo acciaio", true, true,
                    [] {
                        RecordsetRef elenco = materiali(QStringLiteral("Select * From Acciaio"));
                        NuovaSchedaAcciaio(elenco);
                        SchedaAcciaio *s = SchedaAcciaioCorrente;
                        s->Text1[0]->setText(QStringLiteral("S 450"));
                        acciaioValido(s);
                        return static_cast<QWidget *>(s);
                    },
                    nullptr});
    comandi.append({"modifica acciaio", true, true,
                    [] {
                        ApriSchedaAcciaio_Numero(QStringLiteral("Modifica"), QStringLiteral("3"));
                        SchedaAcciaioCorrente->Text1[2]->setText(QStringLiteral("350"));
                        return static_cast<QWidget *>(SchedaAcciaioCorrente);
                    },
                    nullptr});
    comandi.append({"elimina acciaio", true, true,
                    [] {
                        ApriSchedaAcciaio_Numero(QStringLiteral("Elimina"), QStringLiteral("2"));
                        return static_cast<QWidget *>(SchedaAcciaioCorrente);
                    },
                    nullptr});
    comandi.append({"nuovo profilo", false, true,
                    [] {
                        RecordsetRef elenco = profili(QStringLiteral("Select * From Profili"));
                        NuovaSchedaProf(elenco);
                        SchedaProf *s = SchedaProfCorrente;
                        s->Combo1->setCurrentIndex(1);
                        s->Text1[0]->setText(QStringLiteral("IPE 777"));
                        profiloValido(s);
                        return static_cast<QWidget *>(s);
                    },
                    nullptr});
    comandi.append({"modifica profilo", false, true,
                    [] {
                        RecordsetRef elenco = profili(QStringLiteral("Select * From Profili Where Numero = 41"));
                        ModificaSchedaProf(elenco);
                        SchedaProfCorrente->Text1[6]->setText(QStringLiteral("123"));
                        return static_cast<QWidget *>(SchedaProfCorrente);
                    },
                    nullptr});
    comandi.append({"elimina profilo", false, true,
                    [] {
                        RecordsetRef elenco = profili(QStringLiteral("Select * From Profili Where Numero = 40"));
                        EliminaSchedaProf(elenco);
                        return static_cast<QWidget *>(SchedaProfCorrente);
                    },
                    nullptr});

    for (const auto &o : ostacoli) {
        for (const Comando &c : comandi) {
            SCOPED_TRACE(std::string(o.nome) + ", " + c.voce);
            const QString connessione = c.materiali ? ConnMateriali : ConnSezioni;
            const QString tabella = c.materiali ? QStringLiteral("Acciaio") : QStringLiteral("Profili");
            const QString giornale = (c.materiali ? PercorsoDBMateriali : PercorsoDBSezioni) + u"-journal"_s;
            const int prima = righe(connessione, tabella);
            const int schedePrima = aperte<SchedaAcciaio>() + aperte<SchedaProf>();
            QWidget *scheda = c.prepara ? c.prepara() : nullptr;
            if (c.prepara) {
                ASSERT_TRUE(scheda);
            }
            if (o.tipo == Ostacolo::Collegamento)
                ASSERT_TRUE(QFile::link(QDir::temp().filePath(u"manca-del-tutto/giornale"_s), giornale));
            else
                ASSERT_TRUE(QDir().mkdir(giornale));
            prompts.messaggi.clear();
            if (scheda)
                confermaScheda(scheda);
            else
                c.esegui();
            const auto messaggi = prompts.messaggi;
            if (o.tipo == Ostacolo::Collegamento)
                QFile::remove(giornale);
            else
                QDir().rmdir(giornale);
            ASSERT_FALSE(QFileInfo(giornale).exists() || QFileInfo(giornale).isSymLink());
            const int schedeDopo = aperte<SchedaAcciaio>() + aperte<SchedaProf>();

            const bool riuscito = messaggi.isEmpty();
            if (riuscito) {
                // Only a read may succeed: a card opened, or the rows read.
                EXPECT_FALSE(c.scrive);
                EXPECT_EQ(schedeDopo, schedePrima + 1);
            } else {
                ASSERT_EQ(messaggi.size(), 1);
                const QString &t = messaggi[0].testo;
                // A folder in its place stops even the reading a write starts with.
                const bool scrittura = c.scrive && o.tipo == Ostacolo::Collegamento;
                EXPECT_TRUE(t.contains(scrittura ? u"La scrittura nell'archivio non è riuscita"_s
                                                 : u"La lettura dell'archivio non è riuscita"_s))
                    << t.toStdString();
                EXPECT_TRUE(t.contains(giornale)) << t.toStdString();
                EXPECT_FALSE(t.contains(u"non può essere aperto"_s)) << t.toStdString();
                EXPECT_FALSE(t.contains(u"cartella mancante"_s)) << t.toStdString();
                EXPECT_EQ(messaggi[0].icona, Icona::Critico);
                if (scheda) {
                    EXPECT_TRUE(scheda->isVisible()); // the card stays, with what was typed
                }
                if (!c.prepara) {
                    EXPECT_EQ(schedeDopo, schedePrima); // no card on a failed look-up
                }
            }
            EXPECT_EQ(righe(connessione, tabella), prima);
            if (c.scrive) {
                // Without the obstacle the same command writes.
                EXPECT_FALSE(riuscito);
            }
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<SchedaAcciaio *>(w) || qobject_cast<SchedaProf *>(w)) {
                    if (auto *a = qobject_cast<SchedaAcciaio *>(w))
                        a->modif = 0;
                    if (auto *p = qobject_cast<SchedaProf *>(w))
                        p->modif = 0;
                    w->close();
                }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

} // namespace
