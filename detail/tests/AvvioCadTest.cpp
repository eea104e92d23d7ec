// Handing the detail to the CAD program (a stand-in that records its arguments): the
// stored path, the search, the questions, and failures that start nothing.
#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

#include "SupportoDettaglio.h"
#include "core/FileProgetto.h"
#include "detail/AiutiDisegno.h"
#include "detail/AvvioCad.h"
#include "detail/DisegnoParticolare.h"
#include "detail/EsportaParticolare.h"
#include "platform/SettingsStore.h"
#include "platform/tests/ProcessoLimitato.h"

#include <grp.h>
#include <sys/stat.h>

namespace {

// A program folder, a project folder with a blank in its name, scripted starts.
class AvvioCad : public TestSupport::Sandbox
{
protected:
    void SetUp() override
    {
        Sandbox::SetUp();
        programma = percorso("programma");
        QDir().mkpath(programma);
        QDir().mkpath(percorso("lavori 2021"));
        progetto = percorso("lavori 2021/Casa.bis.ORX");
        ambiente = AmbienteCad::predefinito(programma);
        ambiente.cartellePath.clear();
        ambiente.cartellaDati = percorso("dati");
        ambiente.seme = 1;
        ambiente.avvia = [this](const QString &p, const QStringList &a, std::function<void(int)>) {
            avvii.append(p + QLatin1Char('|') + a.join(QLatin1Char('|')));
            return avvioRiesce;
        };
        opzioni.tipoMuro = TipoMuro::Forati;
        opzioni.tipoProfilo = 1;
    }

    // An executable stand-in copy of the CAD program under `nome`.
    QString copiaProgramma(const QString &nome)
    {
        QDir().mkpath(QFileInfo(nome).absolutePath());
        EXPECT_TRUE(QFile::copy(QStringLiteral(FINTO_CAD), nome));
        return nome;
    }

    QString salvato() const { return GetSetting("Orvanto", "Velk-CAD", "Percorso"); }

    QString programma, progetto;
    AmbienteCad ambiente;
    OpzioniPartBord opzioni;
    QStringList avvii;
    bool avvioRiesce = true;
};

TEST_F(AvvioCad, StartsTheRealProgramWithTheDrawingAsOneArgument)
{
    const QString uscita = percorso("argomenti.txt");
    qputenv("FINTO_CAD_USCITA", uscita.toLocal8Bit());
    AmbienteCad reale = AmbienteCad::predefinito(programma);
    reale.cartellePath.clear();
    reale.seme = 1;
    QString cad = QStringLiteral(FINTO_CAD);
    QString disegno;
    ASSERT_TRUE(GeneraParticolareCad(cad, progetto, opzioni, reale, &disegno));
    EXPECT_EQ(disegno, percorso("lavori 2021/Casa.bis.txt"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(uscita).size() > 0; }, 10000));
    QFile f(uscita);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLocal8Bit(f.readAll()), disegno + "\n"); // the path with its blank, whole
    QFile d(disegno);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    EXPECT_TRUE(d.readAll().startsWith(" 15 \r\n 5 \r\nOFF\r\n"));
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    EXPECT_EQ(salvato(), QString()); // a stored path is not saved again
    qunsetenv("FINTO_CAD_USCITA");
}

TEST_F(AvvioCad, StoredPathIsCheckedWithoutRegardToCase)
{
    const struct
    {
        const char *nome;
        bool accettato;
    } casi[] = {
        {"cad/velk-cad", true},        // lower case
        {"cad/MyVelk-CAD", true},      // only the end counts
        {"cad/Velk-CAD.exe", false},   // another name
        {"cad/manca/Velk-CAD", false}, // missing
    };
    for (const auto &c : casi) {
        QString cad = percorso(QString::fromLatin1(c.nome));
        if (!QString::fromLatin1(c.nome).contains("manca") && !QFileInfo::exists(cad))
            copiaProgramma(cad);
        EXPECT_EQ(NomeProgrammaCadValido(cad), !QString::fromLatin1(c.nome).endsWith(".exe"));
        prompts.messaggi.clear();
        avvii.clear();
        const bool avviato = GeneraParticolareCad(cad, progetto, opzioni, ambiente);
        EXPECT_EQ(avviato, c.accettato) << c.nome;
        // a refused path starts a search, which finds nothing and asks; No ends it
        EXPECT_EQ(prompts.messaggi.size(), c.accettato ? 0 : 1) << c.nome;
        EXPECT_EQ(avvii.size(), c.accettato ? 1 : 0);
    }
}

TEST_F(AvvioCad, SearchFindsTheProgramAndSavesItAfterTheStart)
{
    const QString trovato = copiaProgramma(programma + "/Velk-CAD");
    QString cad = percorso("altro.exe"); // stored path of another program
    QFile altro(cad);
    ASSERT_TRUE(altro.open(QIODevice::WriteOnly));
    altro.write("x");
    altro.close();

    avvioRiesce = false; // not saved while the start fails
    EXPECT_FALSE(GeneraParticolareCad(cad, progetto, opzioni, ambiente));
    EXPECT_EQ(cad, trovato);
    EXPECT_EQ(salvato(), QString());
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.ultimoTesto(),
              "Impossibile eseguire " + trovato
                  + "\r\n\nOppure\r\n\nErrore non previsto. Contattare centro Assistenza\r\n");
    EXPECT_TRUE(QFileInfo(percorso("lavori 2021/Casa.bis.txt")).size() > 0); // already written

    cad.clear();
    avvioRiesce = true;
    EXPECT_TRUE(GeneraParticolareCad(cad, progetto, opzioni, ambiente));
    EXPECT_EQ(avvii.last(), trovato + "|" + percorso("lavori 2021/Casa.bis.txt"));
    EXPECT_EQ(salvato(), trovato);

    // along the search folders when the program folder lacks it
    QFile::remove(trovato);
    const QString inPath = copiaProgramma(percorso("bin/Velk-CAD"));
    ambiente.cartellePath = {QStringLiteral("relativa"), percorso("vuota"), percorso("bin")};
    cad.clear();
    EXPECT_TRUE(GeneraParticolareCad(cad, progetto, opzioni, ambiente));
    EXPECT_EQ(cad, inPath);
}

TEST_F(AvvioCad, NotFoundAsksAndNoEndsSilently)
{
    QString cad;
    prompts.rispondi(Risposta::No);
    EXPECT_FALSE(GeneraParticolareCad(cad, progetto, opzioni, ambiente));
    ASSERT_EQ(prompts.messaggi.size(), 1);
    const auto &q = prompts.messaggi[0];
    EXPECT_EQ(q.testo,
              "Velk-CAD: Programma di gestione esecutivi di cantiere - non trovato.\r\nVuoi cercare il programma?");
    EXPECT_EQ(q.titolo, "Ricerca Programma Velk-CAD");
    EXPECT_EQ(q.pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(q.icona, Icona::Attenzione);
    EXPECT_TRUE(cad.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(percorso("lavori 2021/Casa.bis.txt"))); // no file written
    EXPECT_TRUE(avvii.isEmpty());
}

TEST_F(AvvioCad, ChosenProgramOfAnotherNameIsRefused)
{
    const QString scelto = percorso("cad/Disegno");
    copiaProgramma(scelto);
    QString cad;
    prompts.rispondi(Risposta::Si);
    prompts.nomeFile(scelto);
    EXPECT_FALSE(GeneraParticolareCad(cad, progetto, opzioni, ambiente));
    EXPECT_EQ(prompts.dialoghi.size(), 1);
    EXPECT_EQ(prompts.ultimoTesto(),
              "Il programma selezionato: " + scelto + " non è idoneo per gestire gli esecutivi di cantiere");
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_FALSE(QFileInfo::exists(percorso("lavori 2021/Casa.bis.txt")));

    // cancelling the dialog searches again and asks again; then a good choice is taken
    const QString buono = copiaProgramma(percorso("cad/Velk-CAD"));
    cad.clear();
    prompts.messaggi.clear();
    prompts.rispondi(Risposta::Si);
    prompts.nomeFile(QString());
    prompts.rispondi(Risposta::Si);
    prompts.nomeFile(buono);
    EXPECT_TRUE(GeneraParticolareCad(cad, progetto, opzioni, ambiente));
    EXPECT_EQ(prompts.messaggi.size(), 2);
    EXPECT_EQ(cad, buono);
    EXPECT_EQ(salvato(), buono);
}

// A stored path to what is not a regular file (a pipe named as the program, a folder) is
// never started and never read, and, as a missing program, is looked for: the question
// that offers to choose another says what the stored one is; at every press; the program
// chosen is started and kept.
TEST_F(AvvioCad, AStoredProgramThatIsNoRegularFileOffersToChooseAnother)
{
    const QString coda = percorso("cad coda/Velk-CAD");
    const QString cartella = percorso("cad cartella/Velk-CAD");
    QDir().mkpath(QFileInfo(coda).absolutePath());
    ASSERT_EQ(::mkfifo(QFile::encodeName(coda).constData(), 0600), 0);
    QDir().mkpath(cartella);
    const QString buono = copiaProgramma(percorso("cad/Velk-CAD"));
    for (const QString &memorizzato : {coda, cartella}) {
        SCOPED_TRACE(memorizzato.toStdString());
        for (int pressione = 1; pressione <= 2; ++pressione) {
            QString cad = memorizzato;
            prompts.messaggi.clear();
            prompts.rispondi(Risposta::No);
            EXPECT_FALSE(GeneraParticolareCad(cad, progetto, opzioni, ambiente));
            ASSERT_EQ(prompts.messaggi.size(), 1) << pressione;
            const auto &q = prompts.messaggi[0];
            EXPECT_TRUE(q.testo.startsWith("Il programma " + memorizzato + " non è un file regolare ("))
                << q.testo.toStdString();
            EXPECT_TRUE(q.testo.endsWith("Vuoi cercare il programma?")) << q.testo.toStdString();
            EXPECT_EQ(q.pulsanti, Pulsanti::SiNo);
            EXPECT_TRUE(avvii.isEmpty());
        }
        QString cad = memorizzato;
        prompts.messaggi.clear();
        prompts.rispondi(Risposta::Si);
        prompts.nomeFile(buono);
        EXPECT_TRUE(GeneraParticolareCad(cad, progetto, opzioni, ambiente));
        EXPECT_EQ(cad, buono);
        EXPECT_EQ(salvato(), buono);
        ASSERT_EQ(avvii.size(), 1);
        avvii.clear();
        DeleteSetting("Orvanto", "Velk-CAD", "Percorso");
    }
}

TEST_F(AvvioCad, FailedWriteIsToldAndTheProgramNotStarted)
{
    QString cad = copiaProgramma(programma + "/Velk-CAD");
    DispositivoGuasto guasto(200);
    ambiente.salva = [&](const QString &, const IngressoParticolare &in, GeneratoreCasuale &caso, QString *errore) {
        return creaPartBord_cad(guasto, in, caso, errore);
    };
    EXPECT_FALSE(GeneraParticolareCad(cad, progetto, opzioni, ambiente));
    EXPECT_TRUE(avvii.isEmpty());
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_TRUE(prompts.ultimoTesto().startsWith("Impossibile scrivere il file del particolare:\r\n"
                                                 + percorso("lavori 2021/Casa.bis.txt")));
    EXPECT_EQ(prompts.messaggi[0].titolo, "Orvanto");

    // a folder that cannot take the file: the real save reports it too
    ambiente.salva = AmbienteCad::predefinito(QString()).salva;
    prompts.messaggi.clear();
    EXPECT_FALSE(GeneraParticolareCad(cad, percorso("manca/Casa.ORX"), opzioni, ambiente));
    EXPECT_TRUE(avvii.isEmpty());
    EXPECT_EQ(prompts.messaggi.size(), 1);
}

TEST_F(AvvioCad, DetailThatCannotBeDrawnIsRefusedBeforeTheFile)
{
    QString cad = copiaProgramma(programma + "/Velk-CAD");
    for (const char *inclinazione : {"-90", "-150", "75"}) {
        prompts.messaggi.clear();
        opzioni.inclinazione = QString::fromLatin1(inclinazione);
        EXPECT_FALSE(GeneraParticolareCad(cad, progetto, opzioni, ambiente));
        EXPECT_EQ(prompts.messaggi.size(), 1) << inclinazione;
    }
    EXPECT_FALSE(QFileInfo::exists(percorso("lavori 2021/Casa.bis.txt")));
    EXPECT_TRUE(avvii.isEmpty());
}

TEST_F(AvvioCad, UnsavedProjectDrawsBesideTheProgramOrInTheDataFolder)
{
    QString cad = copiaProgramma(programma + "/Velk-CAD");
    QString disegno;
    EXPECT_TRUE(GeneraParticolareCad(cad, "Senza Nome", opzioni, ambiente, &disegno));
    EXPECT_EQ(disegno, programma + "/Senza Nome.txt");
    EXPECT_TRUE(QFileInfo(disegno).size() > 0);

    ambiente.cartellaProgramma = percorso("non scrivibile");
    QDir().mkpath(ambiente.cartellaDati);
    EXPECT_TRUE(GeneraParticolareCad(cad, "Senza Nome", opzioni, ambiente, &disegno));
    EXPECT_EQ(disegno, percorso("dati/Senza Nome.txt"));
}

// The drawing file takes the project's name: what is already there under that name is
// replaced without a word only when it is a drawing file of this program (its header);
// the user's file only on Yes, and No writes nothing and starts nothing; a read-only file
// is never replaced and the failure is told. Read-only cases run as "nobody", for whom
// permissions count (the tests may run as root).
TEST_F(AvvioCad, AFileOfTheUsersUnderTheDrawingsNameIsReplacedOnlyOnYes)
{
    const auto tutti = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QString cad = copiaProgramma(programma + "/Velk-CAD");
    for (const QString &cartella : {percorso(""), programma, percorso("lavori 2021")})
        ASSERT_TRUE(QFile::setPermissions(cartella, tutti));
    QFile::setPermissions(cad, tutti);
    const QString disegno = percorso("lavori 2021/Casa.bis.txt");
    // The header of a drawing file, as the file format gives it, and a record after it.
    const QByteArray nostro = " 15 \r\n 5 \r\nOFF\r\n 5 \r\nOFF\r\n 5 \r\nLinea\r\n 0 \r\n";
    const QByteArray note = "Appunti del cantiere: telefonare al fornitore.\n";
    const QByteArray inizio = nostro.left(20);
    enum class Domanda { No, Si, Nessuna };
    const struct
    {
        const char *caso;
        const QByteArray *prima; // nullptr: no file there
        bool solaLettura;
        Domanda risposta; // Nessuna: no question expected
        bool sostituito;  // the file holds the new drawing, and the program was started
    } casi[] = {
        {"nessun file", nullptr, false, Domanda::Nessuna, true},
        {"disegno scritto prima dal programma", &nostro, false, Domanda::Nessuna, true},
        {"file dell'utente, No", &note, false, Domanda::No, false},
        {"file dell'utente, Si", &note, false, Domanda::Si, true},
        {"file dell'utente di sola lettura", &note, true, Domanda::Nessuna, false},
        {"disegno del programma di sola lettura", &nostro, true, Domanda::Nessuna, false},
        // A header cut short is not the program's.
        {"inizio di un disegno", &inizio, false, Domanda::No, false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QFile::remove(disegno);
        if (c.prima) {
            QFile f(disegno);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(*c.prima);
            f.close();
            ASSERT_TRUE(QFile::setPermissions(disegno, c.solaLettura ? QFileDevice::ReadOwner | QFileDevice::ReadOther
                                                                      : tutti));
        }
        // 0: as expected; 1 questions, 2 the start, 3 the file, 4 the failure told, 9 the user.
        const int esito = ProcessoLimitato::esegui([&] {
            if (c.solaLettura && geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
                return 9;
            prompts.messaggi.clear();
            avvii.clear();
            if (c.risposta != Domanda::Nessuna)
                prompts.rispondi(c.risposta == Domanda::Si ? Risposta::Si : Risposta::No);
            QString percorsoCad = cad;
            const bool avviato = GeneraParticolareCad(percorsoCad, progetto, opzioni, ambiente);
            const int domande = int(std::count_if(prompts.messaggi.begin(), prompts.messaggi.end(),
                                                  [](const auto &m) { return m.pulsanti == Pulsanti::SiNo; }));
            if (domande != (c.risposta == Domanda::Nessuna ? 0 : 1))
                return 1;
            if (domande == 1
                && (!prompts.messaggi[0].testo.contains(disegno) || prompts.messaggi[0].icona != Icona::Attenzione))
                return 1;
            if (avviato != c.sostituito || avvii.size() != (c.sostituito ? 1 : 0))
                return 2;
            QFile f(disegno);
            const QByteArray dopo = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            if (c.sostituito ? !(dopo.startsWith(nostro.left(31)) && dopo.size() > 1000)
                             : dopo != (c.prima ? *c.prima : QByteArray()))
                return 3;
            // Read-only: the save's failure is told, with its cause.
            if (c.solaLettura
                && (prompts.messaggi.size() != 1 || !prompts.ultimoTesto().contains(QStringLiteral("sola lettura"))))
                return 4;
            if (!c.solaLettura && prompts.messaggi.size() != domande)
                return 4;
            return 0;
        });
        EXPECT_EQ(esito, 0) << "1 domande, 2 avvio, 3 file, 4 avviso, 9 utente";
    }
}

} // namespace
