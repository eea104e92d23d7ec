// Every place of the program that opens a file the user names, given a named pipe, a link to
// one, a folder, a device or a socket: each refuses it at once, says what it is and what it
// would have done with it, and changes nothing (the project, the thing at the name). The rows
// come from the program's own list of openers. A pipe is watched while the opener runs, so
// that an opener that waits on it is woken (and then fails the test by what it says) instead
// of holding the test for ever.
#include <QBuffer>
#include <QTest>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "AperturePerNome.h"
#include "core/FileProgetto.h"
#include "platform/tests/FileNonRegolari.h"
#include "report/windows/frmtestata.h"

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

using FileNonRegolariTest = AperturePerNome;

TEST_F(FileNonRegolariTest, EveryOpenerRefusesAtOnceSayingWhatItIsAndChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(AvviaSulProgetto());
    const auto inneschi = Inneschi({
        {FileNominato::ScegliLogoTestata,
         {u"ScegliLogoTestata"_s, "non si legge come immagine.", NomeIn("scelto %1.bmp"), [&](const QString &p) {
              frmtestata d;
              const QString prima = d.Text(8)->text();
              prompts.nomeFile(p); // then the dialog is cancelled
              d.Command6_Click();
              EXPECT_EQ(d.Text(8)->text(), prima);
          }}},
        {FileNominato::ApriLogoTestata,
         {u"ApriLogoTestata"_s, "non si legge come immagine.", NomeIn("aperto %1.bmp"), [&](const QString &p) {
              frmtestata d;
              d.Text(8)->setText(p);
              d.Command5_Click();
              EXPECT_TRUE(shell.richieste.isEmpty()) << "handed to another program";
          }}},
        {FileNominato::Impostazioni,
         {u"Impostazioni"_s, "le impostazioni non vi si leggono né scrivono.", NomeIn("impostazioni %1.txt"),
          [&](const QString &p) { testoLogoStudio = SettingsStore::instance().setFilePath(p); },
          [&] { return u"File: "_s + testoLogoStudio; },
          [&] { SettingsStore::instance().setFilePath(percorso(u"impostazioni.txt"_s)); }}},
    });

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
    for (const auto &[apertura, i] : inneschi) {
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
