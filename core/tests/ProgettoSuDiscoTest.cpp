// Saving and opening a project on disk with the windows open: the changed flag, the panel,
// the windows refreshed in order, and failures (full disk, refused file) that change nothing.
#include <gtest/gtest.h>

#include <functional>

#include <QBuffer>
#include <QDir>
#include <grp.h>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QtEndian>
#include <bit>
#include <cstring>

#include "CarichiCoerenti.h"
#include "StatoProgramma.h"
#include "TestSupport.h"
#include "FinestreDiProva.h"
#include "core/Finestre.h"
#include "core/FileProgetto.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "SupportoFileProgetto.h"
#include "platform/SettingsStore.h"
#include "platform/tests/ProcessoLimitato.h"

namespace {

using namespace SupportoFileProgetto;

// --- SalvaProgetto / LeggiProgetto with the windows ----------------------------------------

class ProgettoSuDisco : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override
    {
        StatoProgramma::SetUp();
        Prog = RecordCampione();
        Prog.VerificaEseguita = 0;
        // Loads the sample's parameters give, so that a save has nothing to warn of.
        TestSupport::ImpostaNeveCoerente(Prog, 1.2f);
        TestSupport::ImpostaVentoCoerente(Prog, 0.72f);
    }
    void TearDown() override { StatoProgramma::TearDown(); }

    TestSupport::FinestreDiProva finestre;
    SostituzioneFinestre sostituzione{finestre};
    QString &pannello = finestre.pannello;
    std::array<bool, NumeroToggle> &aperte = finestre.premuti;
    std::array<std::optional<qint16>, NumeroToggle> &modificato = finestre.modificato;
    QStringList &chiamate = finestre.chiamate;
};

TEST_F(ProgettoSuDisco, SaveWritesTheFileAndClearsTheChangedFlag)
{
    const QString file = percorso(QStringLiteral("Solaio è.ORX"));
    QFile vecchio(file);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write(QByteArray(40000, 'z')); // a longer old file does not leave a tail behind
    vecchio.close();

    Prog.PercorsoProgetto = file;
    Prog.ProgettoModificato = 1;
    ASSERT_TRUE(SalvaProgetto());
    EXPECT_EQ(Prog.ProgettoModificato, 0);
    EXPECT_EQ(pannello, QStringLiteral("Nome Progetto : \"") + file + QLatin1Char('"'));
    EXPECT_TRUE(prompts.messaggi.isEmpty());

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Scrivi(Prog, VersioneFileProgetto()));
}

TEST_F(ProgettoSuDisco, FailedSaveIsReportedAndChangesNothing)
{
    const QString file = percorso(QStringLiteral("manca/Solaio.ORX"));
    Prog.PercorsoProgetto = file;
    Prog.ProgettoModificato = 1;
    pannello = QStringLiteral("prima");
    EXPECT_FALSE(SalvaProgetto());
    EXPECT_EQ(Prog.ProgettoModificato, 1);
    EXPECT_EQ(pannello, "prima");
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_TRUE(prompts.ultimoTesto().startsWith(QStringLiteral("Impossibile salvare il Progetto nel File:\n") + file));
    EXPECT_FALSE(QFileInfo::exists(file));
}

// A text the file cannot hold: the save stops with a message naming the field, before
// the old file is touched, also where the save would write straight into it.
TEST_F(ProgettoSuDisco, TextTheFileCannotHoldStopsTheSaveAndKeepsTheOldFile)
{
    for (const bool protetta : {false, true}) {
        const QString cartella = percorso(protetta ? QStringLiteral("protetta") : QStringLiteral("libera"));
        ASSERT_TRUE(QDir().mkpath(cartella));
        const QString file = cartella + QStringLiteral("/Solaio.ORX");
        const QByteArray vecchio("vecchio progetto");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(vecchio);
        f.close();
        if (protetta) // the folder refuses the temporary file, the file itself may be written
            QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        Prog.PercorsoProgetto = file;
        Prog.ProgettoModificato = 1;
        Prog.DescrPermanenti[12] = QString::fromUtf8("Sala Ω ≥ 5");
        prompts.messaggi.clear();
        EXPECT_FALSE(SalvaProgetto());
        QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(Prog.ProgettoModificato, 1);
        ASSERT_EQ(prompts.messaggi.size(), 1);
        const QString testo = prompts.ultimoTesto();
        EXPECT_TRUE(testo.startsWith(QStringLiteral("Impossibile salvare il Progetto nel File:\n") + file));
        EXPECT_TRUE(testo.contains(QStringLiteral("Il file già presente non è stato modificato.")));
        EXPECT_TRUE(testo.contains(QStringLiteral("\"Descrizione del carico permanente 12\""))) << testo.toStdString();
        // The text is the cause, not the disk.
        EXPECT_FALSE(testo.contains(QStringLiteral("disco"))) << testo.toStdString();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), vecchio) << "protetta " << protetta;
        f.close();
    }
}

// The disk fills up part-way through the save: the old file stays whole and the project
// stays marked as changed.
TEST_F(ProgettoSuDisco, SaveOnAFullDiskKeepsTheOldFile)
{
    const QString file = percorso(QStringLiteral("Solaio.ORX"));
    const QByteArray vecchio(3000, 'z');
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(vecchio);
    f.close();
    Prog.PercorsoProgetto = file;
    Prog.ProgettoModificato = 1;
    ASSERT_GT(Scrivi(Prog, VersioneFileProgetto()).size(), 4096);
    const int esito = ProcessoLimitato::esegui(
        [this] {
            const bool ok = SalvaProgetto();
            const bool disco = prompts.ultimoTesto().contains(
                QStringLiteral("La scrittura del file si è interrotta: il disco è pieno"));
            return (ok ? 1 : 0) | (Prog.ProgettoModificato != 1 ? 2 : 0) | (prompts.messaggi.size() != 1 ? 4 : 0)
                | (!disco ? 8 : 0);
        },
        4096);
    EXPECT_EQ(esito, 0);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vecchio);
}

// The user may write the project file but not its folder, where the temporary file would go.
TEST_F(ProgettoSuDisco, WritableFileInAProtectedFolderIsSaved)
{
    const QString cartella = percorso(QStringLiteral("protetta"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    const QString file = cartella + QStringLiteral("/Solaio.ORX");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("vecchio");
    f.close();
    const bool root = geteuid() == 0;
    // As root the save runs as an ordinary user, who may enter the folders but write
    // only into the file.
    QFile::setPermissions(m_dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ReadOther | QFileDevice::ExeOther);
    QFile::setPermissions(cartella,
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                              | QFileDevice::ExeOther | (root ? QFileDevice::WriteOwner : QFileDevice::Permissions()));
    QFile::setPermissions(
        file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther | QFileDevice::WriteOther);
    Prog.PercorsoProgetto = file;
    const int esito = ProcessoLimitato::esegui([&] {
        if (root && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            return 3;
        return SalvaProgetto() ? 0 : 1;
    });
    QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(esito, 0);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Scrivi(Prog, VersioneFileProgetto()));
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Solaio.ORX")});
}

// The wind pressure coefficient goes with the project: opening a file gives its own, and a
// file of an earlier version, which holds none, the one of the settings; never that of the
// project open before.
TEST_F(ProgettoSuDisco, OpeningGivesThePressureCoefficientOfTheFileElseOfTheSettings)
{
    const QString proprio = percorso(QStringLiteral("Cp060.ORX"));
    Prog.PercorsoProgetto = proprio;
    Prog.Cpres = 0.6f;
    ASSERT_TRUE(SalvaProgetto());
    const QString zero = percorso(QStringLiteral("Cp0.ORX"));
    Prog.PercorsoProgetto = zero;
    Prog.Cpres = 0; // a coefficient the wind window takes
    ASSERT_TRUE(SalvaProgetto());
    prompts.messaggi.clear(); // the wind load the project holds is not the one of Cp 0: told
    const QString precedente = percorso(QStringLiteral("Precedente.ORX"));
    {
        ModOrvantoSL vecchio = RecordCampione();
        vecchio.Cpres = 0; // as every earlier version wrote record 62, with nothing after it
        QByteArray dati = Scrivi(vecchio, VersioneFileProgetto());
        dati.replace(168 * Record + 21, 4, QByteArray(4, '\0'));
        QFile f(precedente);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }

    const struct
    {
        const char *caso;
        QString file;
        const char *impostazione; // stored Cpres; nullptr: none
        float cp;
    } casi[] = {
        {"its own", proprio, "0,5", 0.6f},
        {"its own 0", zero, "0,5", 0.0f},
        {"earlier file: the settings'", precedente, "0,5", 0.5f},
        {"earlier file, nothing stored: the default", precedente, nullptr, 0.4f},
        // a suction is a value: the default of a new project keeps it
        {"earlier file, stored suction: the settings'", precedente, "-0,2", -0.2f},
        {"earlier file, stored value out of range: the default", precedente, "-12", 0.4f},
        {"earlier file, stored 0: the settings' 0", precedente, "0", 0.0f},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        if (c.impostazione)
            ASSERT_TRUE(SaveSetting(TitoloProgramma, "Carico Vento", "Cpres", QString::fromUtf8(c.impostazione)));
        else
            ASSERT_TRUE(DeleteSetting(TitoloProgramma, "Carico Vento", "Cpres"));
        Prog.Cpres = 0.9f; // the project open before
        Prog.PercorsoProgetto = c.file;
        ASSERT_TRUE(LeggiProgetto());
        EXPECT_FLOAT_EQ(Prog.Cpres, c.cp);
    }
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

TEST_F(ProgettoSuDisco, LoadRefreshesTheOpenWindowsInOrder)
{
    const QString file = percorso(QStringLiteral("Solaio.ORX"));
    Prog.PercorsoProgetto = file;
    Prog.LuceSolaio = 5.25f;
    ASSERT_TRUE(SalvaProgetto());

    Prog = ModOrvantoSL{};
    Prog.PercorsoProgetto = file;
    Prog.ProgettoModificato = 1;
    aperte[0] = aperte[1] = aperte[3] = true; // state, geometry and load windows open
    modificato[1] = modificato[3] = 1;
    pannello.clear();
    ASSERT_TRUE(LeggiProgetto());

    EXPECT_FLOAT_EQ(Prog.LuceSolaio, 5.25f);
    EXPECT_EQ(Prog.NomeSezione, "IPE 200");
    EXPECT_EQ(Prog.PercorsoProgetto, file);
    EXPECT_EQ(Prog.ProgettoModificato, 0);
    EXPECT_EQ(pannello, QStringLiteral("Nome Progetto : \"") + file + QLatin1Char('"'));
    EXPECT_EQ(chiamate,
              QStringList({"modificato 1 = 0", "modificato 3 = 0", "MostraDatiGeometria", "modificato 1 = 0",
                           "MostraAnalisi", "modificato 3 = 0", "SelezionaParagrafi", "Dis_StatoProgetto"}));
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

TEST_F(ProgettoSuDisco, LoadOfAVerifiedProjectRunsTheVerificationAgain)
{
    const QString file = percorso(QStringLiteral("Verificato.ORX"));
    Prog.PercorsoProgetto = file;
    Prog.VerificaEseguita = 1;
    ASSERT_TRUE(SalvaProgetto());

    // Window closed: it opens and closes again.
    ASSERT_TRUE(LeggiProgetto());
    EXPECT_EQ(chiamate, QStringList({"SelezionaParagrafi", "toggle 4 1", "toggle 4 0"}));

    // Window open: the toggle is not pressed again (the run happens in place; on this
    // empty record it refuses and releases the toggle itself).
    chiamate.clear();
    aperte[4] = true;
    ASSERT_TRUE(LeggiProgetto());
    EXPECT_FALSE(chiamate.contains(QStringLiteral("toggle 4 1")));
}

TEST_F(ProgettoSuDisco, RefusedOrDamagedFileLeavesTheProjectAsItWas)
{
    const QString altra = percorso(QStringLiteral("Vecchio.ORX"));
    {
        QFile f(altra);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Scrivi(RecordCampione(), QStringLiteral("2017.3")));
    }
    const QString vuoto = percorso(QStringLiteral("Vuoto.ORX"));
    {
        QFile f(vuoto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString rtf = percorso(QStringLiteral("Relazione.ORX"));
    {
        QFile f(rtf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1\\ansi\\deff0 {\\fonttbl {\\f0 Courier New;}} Relazione}");
    }
    const QString primaVersione = percorso(QStringLiteral("Prima.ORX"));
    {
        QFile f(primaVersione);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Scrivi(RecordCampione(), QString()));
    }
    const QString categoria = percorso(QStringLiteral("Categoria.ORX"));
    {
        ModOrvantoSL p = RecordCampione();
        p.CatEdif = -7;
        QFile f(categoria);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Scrivi(p, VersioneFileProgetto()));
    }
    const QString troncato = percorso(QStringLiteral("Troncato.ORX"));
    {
        QFile f(troncato);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Scrivi(RecordCampione(), VersioneFileProgetto()).left(50 * Record));
    }

    const struct
    {
        QString file, testo, titolo;
    } casi[] = {
        {altra,
         "Impossibile Leggere il File specificato.\nLo stesso è stato creato con la versione 2017.3 del programma.",
         "File non Leggibile"},
        {vuoto, "Impossibile Leggere il File specificato:\n" + vuoto + "\nIl file non è un Progetto del programma.",
         "File non Leggibile"},
        {rtf, "Impossibile Leggere il File specificato:\n" + rtf + "\nIl file non è un Progetto del programma.",
         "File non Leggibile"},
        {primaVersione,
         "Impossibile Leggere il File specificato.\nLo stesso è stato creato con la versione 1.0 del programma.",
         "File non Leggibile"},
        {categoria,
         "Errore nella lettura del File/Progetto:\n" + categoria
             + "\n\nIl progetto aperto non è stato modificato.\n\nRecord 167: Categoria dell'edificio = -7, valore non "
               "ammesso",
         TitoloProgramma},
        {troncato,
         "Errore nella lettura del File/Progetto:\n" + troncato
             + "\n\nIl progetto aperto non è stato modificato.\n\nRecord 51:",
         TitoloProgramma},
    };
    for (const auto &c : casi) {
        Prog = RecordCampione();
        Prog.LuceSolaio = 7;
        Prog.ProgettoModificato = 1;
        Prog.PercorsoProgetto = c.file;
        aperte[1] = true;
        modificato[1] = 1;
        pannello = QStringLiteral("prima");
        prompts.messaggi.clear();
        prompts.beeps = 0;

        EXPECT_FALSE(LeggiProgetto());
        EXPECT_EQ(Prog.LuceSolaio, 7);
        EXPECT_EQ(Prog.ProgettoModificato, 1);
        EXPECT_EQ(pannello, "prima");
        EXPECT_EQ(modificato[1], 0); // the open windows no longer count as edited
        EXPECT_EQ(prompts.beeps, 1);
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_TRUE(prompts.ultimoTesto().startsWith(c.testo)) << prompts.ultimoTesto().toStdString();
        EXPECT_EQ(prompts.messaggi.last().titolo, c.titolo);
        // A file that cannot be opened is an error, whatever the reason: never the information icon.
        EXPECT_EQ(prompts.messaggi.last().icona, Icona::Critico) << c.file.toStdString();
    }
}

} // namespace

namespace {

// Every real field of the project file at the edges of its domain (its bounds, 0 and a
// negative where the domain holds them), opened with the program's open and saved again with
// its save, the settings holding another pressure coefficient: every field comes back as it
// was, in the file and in the project; no value the windows take is read as a missing one.
class GiroDominiProgetto : public ProgettoSuDisco
{
};

TEST_F(GiroDominiProgetto, EveryRealFieldAtTheEdgesOfItsDomainComesBackAsSaved)
{
    ASSERT_TRUE(SaveSetting(TitoloProgramma, "Carico Vento", "Cpres", "0,7"));
    const QString origine = percorso(QStringLiteral("origine.ORX"));
    Prog.PercorsoProgetto = origine;
    ASSERT_TRUE(SalvaProgetto());
    QByteArray base;
    {
        QFile f(origine);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        base = f.readAll();
    }
    int casi = 0;
    for (const CampoFileProgetto &c : CampiFileProgetto()) {
        if (c.codifica != CodificaRecord::Reale)
            continue;
        const RegolaRecord regola = RegolaRecordProgetto(c.record);
        if (!regola.dominio)
            continue;
        const Dominio d = *regola.dominio;
        QList<float> valori = {float(d.minimo), float(d.massimo), 0.0f, -1.0f, float(d.minimo) / 2};
        for (const float v : valori) {
            if (!NelDominio(v, d))
                continue;
            SCOPED_TRACE(regola.nome.toStdString() + " = " + std::to_string(v));
            ++casi;
            QByteArray file = base;
            QByteArray valore(4, '\0');
            qToLittleEndian(std::bit_cast<quint32>(v), valore.data());
            file.replace((c.record - 1) * Record, 4, valore);
            const QString aperto = percorso(QStringLiteral("aperto.ORX"));
            {
                QFile f(aperto);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(file);
            }
            Prog = RecordCampione();
            Prog.PercorsoProgetto = aperto;
            prompts.messaggi.clear();
            if (!LeggiProgetto()) {
                ADD_FAILURE() << "refused: "
                              << (prompts.messaggi.isEmpty() ? std::string() : prompts.messaggi[0].testo.toStdString());
                continue;
            }
            const QString salvato = percorso(QStringLiteral("salvato.ORX"));
            Prog.PercorsoProgetto = salvato;
            SalvaProgetto();
            QFile f(salvato);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray riscritto = f.readAll();
            for (const CampoFileProgetto &altro : CampiFileProgetto())
                EXPECT_EQ(RecordDi(riscritto, altro.record).toHex().toStdString(),
                          RecordDi(file, altro.record).toHex().toStdString())
                    << "record " << altro.record;
        }
    }
    EXPECT_GT(casi, 60);
}

} // namespace
