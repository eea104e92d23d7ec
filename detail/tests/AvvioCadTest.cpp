// Handing the detail to the CAD program (a stand-in that records its arguments): the
// stored path, the search, the questions, and failures that start nothing.
#include <QDir>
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

} // namespace
