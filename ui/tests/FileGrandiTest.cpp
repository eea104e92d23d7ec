// Every place of the program that opens a file the user names, given a sparse file of 2 GB
// or 64 KiB of random bytes: each refuses it or reads it within the bound of its kind, in
// memory and time, and nothing of the user's is replaced without a word. The rows come from
// the program's own list of openers. Memory is looked at through the process's peak, which a
// reader that took the whole file would raise by gigabytes.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <sys/resource.h>
#include <QRandomGenerator>

#include "ProgrammaAvviato.h"
#include "archives/AvvioArchivi.h"
#include "core/ComandiProgetto.h"
#include "core/FileNominati.h"
#include "core/FileProgetto.h"
#include "detail/AvvioCad.h"
#include "detail/OpzioniPartBord.h"
#include "detail/windows/partbord.h"
#include "loads/windows/sovraccarichi.h"
#include "report/windows/frmRel.h"
#include "report/windows/frmtestata.h"
#include "platform/SettingsStore.h"
#include "ui/SfondoPrincipale.h"

using namespace Qt::StringLiterals;

namespace {

class FileGrandiTest : public ProgrammaAvviato
{
protected:
    void SetUp() override
    {
        ProgrammaAvviato::SetUp();
        m_sigpipe = std::signal(SIGPIPE, SIG_IGN); // a writer let through by the watch
    }
    void TearDown() override
    {
        ProgrammaAvviato::TearDown();
        std::signal(SIGPIPE, m_sigpipe);
    }
    void (*m_sigpipe)(int) = nullptr;
};

// How each opener is reached, and what it says it would have done with its file.
struct Innesco
{
    QString opener;                             // its name, in the test's messages
    const char *uso;                            // the opener's own words
    std::function<QString(int n)> nome;         // where the thing goes for case n
    std::function<void(const QString &)> apri;  // runs the opener as the user does
    std::function<QString()> detto = nullptr;   // where it says it, when not in a message
    std::function<void()> dopo = nullptr;       // puts back what the case moved
};

// The process's peak resident memory, in bytes.
qint64 Picco()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return qint64(uso.ru_maxrss) * 1024;
}

TEST_F(FileGrandiTest, EveryOpenerTakesAHugeOrRandomFileWithinItsBoundAndReplacesNothingUnsaid)
{
    const QString progetto = percorso(u"solaio.ORX"_s);
    ASSERT_TRUE(QFile::copy(kEsempio, progetto));
    QFile(progetto).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    frmMain *w = &avvia(progetto);
    ASSERT_EQ(Prog.PercorsoProgetto, progetto);

    const QString programmaCad = percorso(u"cad/Velk-CAD"_s);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(programmaCad).absolutePath()));
    {
        QFile f(programmaCad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
    }
    int avviiCad = 0;
    SostituzioneAvvioCad cad([&](const QString &, const QStringList &, std::function<void(int)>) {
        ++avviiCad;
        return true;
    });
    auto nomeIn = [this](const char *forma) { return [this, forma](int n) { return percorso(QString::fromUtf8(forma).arg(n)); }; };
    QString testoLogoStudio;
    const QString dati = CartellaDatiUtente();
    // The working file of an archive is moved aside while something else stands at its name.
    auto archivio = [&](const QString &opener, const char *file, void (*avvio)()) {
        const QString nome = QDir(dati).filePath(QString::fromUtf8(file));
        return Innesco{opener, "non si apre come archivio.",
                       [nome](int) {
                           QFile::rename(nome, nome + u".vero"_s);
                           return nome;
                       },
                       [avvio](const QString &) { avvio(); },
                       nullptr,
                       [nome, avvio] {
                           QFileInfo(nome).isDir() ? void(QDir(nome).removeRecursively()) : void(QFile::remove(nome));
                           QFile::rename(nome + u".vero"_s, nome);
                           avvio();
                       }};
    };
    auto caricoAperto = [&] {
        if (!sovraccarichi::isLoaded())
            esegui(*w, "mnuCarichi");
        return sovraccarichi::istanza();
    };

    const std::map<FileNominato, Innesco> inneschi = {
        {FileNominato::ApriProgetto,
         {u"ApriProgetto"_s, "non si legge come progetto.", nomeIn("apri %1.ORX"), [&](const QString &p) {
              prompts.nomeFile(p);
              esegui(*w, "mnuApri");
          }}},
        {FileNominato::ProgettoRecente,
         {u"ProgettoRecente"_s, "non si legge come progetto.", nomeIn("recente %1.ORX"), [&](const QString &p) { ApriFileRecente(p); }}},
        {FileNominato::ProgettoRigaComando,
         {u"ProgettoRigaComando"_s, "non si legge come progetto.", nomeIn("riga %1.ORX"),
          [&](const QString &p) {
              // The program closes and starts again on the file; then the example is opened
              // again, as before the case.
              Prog.ProgettoModificato = 0;
              frmMain::instance().close();
              QApplication::processEvents();
              prompts.messaggi.clear();
              w = &avvia(p);
              EXPECT_EQ(Prog.PercorsoProgetto, SenzaNome) << "the start-up project stays";
          },
          nullptr,
          [&] {
              prompts.nomeFile(progetto);
              esegui(*w, "mnuApri");
          }}},
        {FileNominato::SalvaProgettoConNome,
         {u"SalvaProgettoConNome"_s, "non vi si scrive.", nomeIn("salva %1.ORX"), [&](const QString &p) {
              prompts.nomeFile(p);
              esegui(*w, "mnuSalvaNome");
          }}},
        {FileNominato::ApriAnalisi,
         {u"ApriAnalisi"_s, "non si legge come analisi dei carichi.", nomeIn("carichi %1.ACS"), [&](const QString &p) {
              prompts.nomeFile(p);
              caricoAperto()->Command4->click();
          }}},
        {FileNominato::SalvaAnalisiConNome,
         {u"SalvaAnalisiConNome"_s, "non vi si scrive.", nomeIn("salva carichi %1.ACS"), [&](const QString &p) {
              prompts.nomeFile(p);
              caricoAperto()->Command5->click();
          }}},
        {FileNominato::FileRelazione,
         {u"FileRelazione"_s, "non vi si scrive.", nomeIn("relazione %1.rtf"), [&](const QString &p) {
              if (!frmRel::isLoaded())
                  esegui(*w, "mnuRelCalc");
              frmRel::istanza()->SelezionaParagrafi();
              frmRel::istanza()->CompilaRelaz(); // only a composed report is saved
              prompts.messaggi.clear();
              prompts.nomeFile(p);
              frmRel::istanza()->Command1_Click();
          }}},
        {FileNominato::ScegliLogoTestata,
         {u"ScegliLogoTestata"_s, "non si legge come immagine.", nomeIn("scelto %1.bmp"), [&](const QString &p) {
              frmtestata d; // the header itself, cancelled: nothing of the user's written
              prompts.nomeFile(p);
              d.Command6_Click();
          }}},
        {FileNominato::ApriLogoTestata,
         {u"ApriLogoTestata"_s, "non si legge come immagine.", nomeIn("aperto %1.bmp"), [&](const QString &p) {
              frmtestata d;
              d.Text(8)->setText(p);
              d.Command5_Click(); // a regular file: handed to its program, not read here
          }}},
        {FileNominato::LogoRelazione,
         {u"LogoRelazione"_s, "non si legge come immagine.", nomeIn("relazione logo %1.bmp"),
          [&](const QString &p) {
              Prog.TestataRelazione.FileLogo = p.leftJustified(LunghezzaFileLogo, u' ');
              if (!frmRel::isLoaded())
                  esegui(*w, "mnuRelCalc");
              prompts.messaggi.clear();
              frmRel::istanza()->SelezionaParagrafi();
              frmRel::istanza()->CompilaRelaz();
          },
          nullptr, [&] { Prog.TestataRelazione.FileLogo = QString(LunghezzaFileLogo, u' '); }}},
        {FileNominato::LogoStudio,
         {u"LogoStudio"_s, "non si legge come immagine.", nomeIn("studio %1.bmp"),
          [&](const QString &p) {
              Prog.TestataRelazione.FileLogo = p.leftJustified(LunghezzaFileLogo, u' ');
              w->ImpostaSfondo();
              const auto logo = LogoStudio(Prog.TestataRelazione.FileLogo);
              testoLogoStudio = logo ? logo->motivo : QString();
          },
          [&] { return u"File: "_s + testoLogoStudio; },
          [&] { Prog.TestataRelazione.FileLogo = QString(LunghezzaFileLogo, u' '); }}},
        {FileNominato::FileCad,
         {u"FileCad"_s, "non vi si scrive.", nomeIn("disegno %1.txt"),
          [&](const QString &p) {
              Prog.PercorsoCAD = programmaCad;
              const QString prima = Prog.PercorsoProgetto;
              Prog.PercorsoProgetto = p.chopped(4) + u".ORX"_s; // the drawing takes the project's name
              partbord &d = partbord::instance();
              d.imposta(OpzioniDaProgetto(Prog, d.opzioni()));
              d.Command1->click();
              Prog.PercorsoProgetto = prima;
          }}},
        {FileNominato::ProgrammaCad,
         {u"ProgrammaCad"_s, "non si avvia come programma.", nomeIn("cad %1/Velk-CAD"),
          [&](const QString &p) {
              Prog.PercorsoCAD = p;
              partbord &d = partbord::instance();
              d.imposta(OpzioniDaProgetto(Prog, d.opzioni()));
              d.Command1->click();
              EXPECT_FALSE(QFileInfo::exists(percorso(u"solaio.txt"_s))) << "the drawing was written";
          }}},
        {FileNominato::ArchivioMateriali, archivio(u"ArchivioMateriali"_s, "MaterialiVelk.QMZ", ApriDatabase_MaterialiVelk)},
        {FileNominato::ArchivioProfili, archivio(u"ArchivioProfili"_s, "SezioniVelk.QSZ", ApriDatabase_SezioniVelk)},
        {FileNominato::Impostazioni,
         {u"Impostazioni"_s, "le impostazioni non vi si leggono né scrivono.", nomeIn("impostazioni %1.txt"),
          [&](const QString &p) {
              // As at start-up: the store takes its file, and what it could not read is said.
              SettingsStore::instance().setFilePath(p);
              AvvisoImpostazioni();
          },
          nullptr,
          [&] {
              SettingsStore::instance().setFilePath(percorso(u"impostazioni.txt"_s));
              for (const QString &f : QDir(percorso(QString())).entryList({u"impostazioni *.illeggibile*"_s}))
                  QFile::remove(percorso(f));
          }}},
    };

    const struct
    {
        const char *nome;
        std::function<bool(const QString &)> crea;
    } contenuti[] = {
        {"sparse 2 GB",
         [](const QString &p) {
             QFile f(p);
             return f.open(QIODevice::WriteOnly) && f.resize(qint64(2) << 30);
         }},
        {"random bytes",
         [](const QString &p) {
             QByteArray b(64 * 1024, '\0');
             QRandomGenerator g(7);
             for (char &c : b)
                 c = char(g.bounded(256));
             QFile f(p);
             return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
         }},
    };

    const qint64 piccoPrima = Picco();
    int n = 0;
    for (const FileNominato apertura : OgniFileNominato) {
        const auto innesco = inneschi.find(apertura);
        if (innesco == inneschi.end()) {
            ADD_FAILURE() << "opener without a row: " << int(apertura);
            continue;
        }
        const Innesco &i = innesco->second;
        for (const auto &contenuto : contenuti) {
            SCOPED_TRACE(i.opener.toStdString() + ", " + contenuto.nome);
            const QString p = i.nome(++n);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(p).absolutePath()));
            if (QFileInfo(p).isDir())
                QDir(p).removeRecursively();
            ASSERT_TRUE(contenuto.crea(p));
            const QFileInfo prima(p);
            const qint64 dimensione = prima.size();
            const QDateTime modificato = prima.lastModified();
            prompts.messaggi.clear();
            prompts.dialoghi.clear();
            shell.richieste.clear();
            i.apri(p);
            QStringList detti;
            if (i.detto)
                detti << i.detto();
            for (const auto &m : prompts.messaggi)
                detti << m.testo;
            // What the user named is as it was, or the user was told or asked.
            const QFileInfo dopo(p);
            const bool intatto = dopo.exists() && dopo.size() == dimensione && dopo.lastModified() == modificato;
            const bool detto = !detti.join(QString()).trimmed().isEmpty() && detti.join(QString()) != u"File: "_s;
            EXPECT_TRUE(intatto || detto || !prompts.dialoghi.isEmpty() || !shell.richieste.isEmpty())
                << "replaced without a word";
            // Nothing the size of the file was taken into memory.
            EXPECT_LT(Picco() - piccoPrima, qint64(1) << 30) << "memory grew to the file's size";
            if (i.dopo)
                i.dopo();
            QFile::remove(p);
            if (HasFailure())
                return;
        }
    }
}

} // namespace
