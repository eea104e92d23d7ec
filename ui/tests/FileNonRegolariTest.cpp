// Every place of the program that opens a file the user names, given a named pipe, a link to
// one, a folder, a device or a socket: each refuses it at once, says what it is and what it
// would have done with it, and changes nothing (the project, the thing at the name). The rows
// come from the program's own list of openers. A pipe is watched while the opener runs, so
// that an opener that waits on it is woken (and then fails the test by what it says) instead
// of holding the test for ever.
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

#include "ProgrammaAvviato.h"
#include "archives/AvvioArchivi.h"
#include "core/ComandiProgetto.h"
#include "core/FileNominati.h"
#include "core/FileProgetto.h"
#include "detail/AvvioCad.h"
#include "detail/OpzioniPartBord.h"
#include "detail/windows/partbord.h"
#include "loads/windows/sovraccarichi.h"
#include "platform/tests/FileNonRegolari.h"
#include "report/windows/frmRel.h"
#include "report/windows/frmtestata.h"
#include "ui/SfondoPrincipale.h"

using namespace Qt::StringLiterals;

namespace {

using prova::Natura;

// While it lives, nobody waits on the pipe at `percorso`: a reader that waits for a writer is
// let through (and counted), a writer that waits for a reader too.
class GuardiaCoda
{
public:
    explicit GuardiaCoda(const QString &percorso) : m_nome(QFile::encodeName(percorso))
    {
        m_filo = std::thread([this] {
            while (!m_fine) {
                const int w = ::open(m_nome.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (w >= 0) {
                    ++lettori; // someone holds the reading end
                    ::close(w);
                }
                const int r = ::open(m_nome.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                if (r >= 0)
                    ::close(r);
                ::usleep(2000);
            }
        });
    }
    ~GuardiaCoda()
    {
        m_fine = true;
        m_filo.join();
    }
    std::atomic<int> lettori{0};

private:
    QByteArray m_nome;
    std::atomic<bool> m_fine{false};
    std::thread m_filo;
};

// The kind of what stands at a name, as the system tells it without following a link.
mode_t Tipo(const QString &percorso)
{
    struct stat info;
    return ::lstat(QFile::encodeName(percorso).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

QByteArray Progetto()
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    ScriviDatiProgetto(b, Prog, VersioneFileProgetto());
    return b.data();
}

class FileNonRegolariTest : public ProgrammaAvviato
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

TEST_F(FileNonRegolariTest, EveryOpenerRefusesAtOnceSayingWhatItIsAndChangesNothing)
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
              frmtestata d;
              const QString prima = d.Text(8)->text();
              prompts.nomeFile(p); // then the dialog is cancelled
              d.Command6_Click();
              EXPECT_EQ(d.Text(8)->text(), prima);
          }}},
        {FileNominato::ApriLogoTestata,
         {u"ApriLogoTestata"_s, "non si legge come immagine.", nomeIn("aperto %1.bmp"), [&](const QString &p) {
              frmtestata d;
              d.Text(8)->setText(p);
              d.Command5_Click();
              EXPECT_TRUE(shell.richieste.isEmpty()) << "handed to another program";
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
          [&](const QString &p) { testoLogoStudio = SettingsStore::instance().setFilePath(p); },
          [&] { return u"File: "_s + testoLogoStudio; },
          [&] { SettingsStore::instance().setFilePath(percorso(u"impostazioni.txt"_s)); }}},
    };

    // The kinds a user can give: stated here, in the words every opener uses for them.
    const struct
    {
        const char *nome;
        const char *parole;
    } nature[] = {
        {"Coda", "non è un file regolare (è un dispositivo, una coda o un socket)"},
        {"LinkCoda", "non è un file regolare (è un dispositivo, una coda o un socket)"},
        {"Cartella", "non è un file regolare (è una cartella)"},
        {"Dispositivo", "non è un file regolare (è un dispositivo, una coda o un socket)"},
        {"Socket", "non è un file regolare (è un dispositivo, una coda o un socket)"},
    };

    int n = 0;
    for (const FileNominato apertura : OgniFileNominato) {
        const auto innesco = inneschi.find(apertura);
        if (innesco == inneschi.end()) {
            ADD_FAILURE() << "opener without a row: " << int(apertura);
            continue;
        }
        const Innesco &i = innesco->second;
        for (const auto &natura : nature) {
            const prova::NonRegolare *caso = nullptr;
            for (const prova::NonRegolare &c : prova::OgniNonRegolare)
                if (std::string(c.nome) == natura.nome)
                    caso = &c;
            ASSERT_NE(caso, nullptr);
            SCOPED_TRACE(i.opener.toStdString() + ", " + natura.nome);
            const QString p = i.nome(++n);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(p).absolutePath()));
            QString bersaglio = p;
            if (caso->collegamento) {
                bersaglio = percorso(u"bersaglio %1"_s.arg(n));
                ASSERT_TRUE(QFile::link(bersaglio, p));
            }
            if (!prova::Crea(caso->natura, bersaglio)) {
                ADD_FAILURE() << "cannot make " << natura.nome;
                continue;
            }
            const mode_t tipo = Tipo(p), tipoBersaglio = Tipo(bersaglio);
            const QByteArray prima = Progetto();
            const QString nomePrima = Prog.PercorsoProgetto;
            prompts.messaggi.clear();
            shell.richieste.clear();
            const int avviiPrima = avviiCad;
            int lettori = 0;
            {
                std::optional<GuardiaCoda> guardia;
                if (caso->natura == Natura::Coda)
                    guardia.emplace(bersaglio);
                i.apri(p);
                if (guardia)
                    lettori = guardia->lettori;
            }
            EXPECT_EQ(lettori, 0) << "the opener waited on the pipe";

            QStringList detti;
            if (i.detto)
                detti << i.detto();
            else
                for (const auto &m : prompts.messaggi)
                    detti << m.testo;
            ASSERT_EQ(detti.size(), 1) << detti.join(u"\n---\n"_s).toStdString();
            const QString &testo = detti[0];
            if (!i.detto) {
                EXPECT_TRUE(testo.contains(p)) << testo.toStdString();
            }
            EXPECT_TRUE(testo.contains(QString::fromUtf8(natura.parole) + u": "_s + QString::fromUtf8(i.uso)))
                << testo.toStdString();

            // Nothing changed: the project, and what stands at the name.
            if (apertura != FileNominato::ProgettoRigaComando) { // a new start, checked in its row
                EXPECT_EQ(Progetto(), prima);
                EXPECT_EQ(Prog.PercorsoProgetto, nomePrima);
            }
            EXPECT_EQ(Tipo(p), tipo);
            EXPECT_EQ(Tipo(bersaglio), tipoBersaglio);
            EXPECT_EQ(avviiCad, avviiPrima) << "the CAD program was started";
            if (i.dopo)
                i.dopo();
            if (HasFailure())
                return; // one case at a time
        }
    }
}

} // namespace
