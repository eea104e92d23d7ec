// Every place of the program that opens a file the user names, given a sparse file of 2 GB
// or 64 KiB of random bytes: each refuses it or reads it within the bound of its kind, in
// memory and time, and nothing of the user's is replaced without a word. The rows come from
// the program's own list of openers. Memory is looked at through the process's peak, which a
// reader that took the whole file would raise by gigabytes.
#include <QRandomGenerator>
#include <sys/resource.h>

#include "AperturePerNome.h"
#include "report/windows/frmtestata.h"

using namespace Qt::StringLiterals;

namespace {

using FileGrandiTest = AperturePerNome;

// The process's peak resident memory, in bytes.
qint64 Picco()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return qint64(uso.ru_maxrss) * 1024;
}

TEST_F(FileGrandiTest, EveryOpenerTakesAHugeOrRandomFileWithinItsBoundAndReplacesNothingUnsaid)
{
    ASSERT_NO_FATAL_FAILURE(AvviaSulProgetto());
    const auto inneschi = Inneschi({
        {FileNominato::ScegliLogoTestata,
         {u"ScegliLogoTestata"_s, "non si legge come immagine.", NomeIn("scelto %1.bmp"), [&](const QString &p) {
              frmtestata d; // the header itself, cancelled: nothing of the user's written
              prompts.nomeFile(p);
              d.Command6_Click();
          }}},
        {FileNominato::ApriLogoTestata,
         {u"ApriLogoTestata"_s, "non si legge come immagine.", NomeIn("aperto %1.bmp"), [&](const QString &p) {
              frmtestata d;
              d.Text(8)->setText(p);
              d.Command5_Click(); // a regular file: handed to its program, not read here
          }}},
        {FileNominato::Impostazioni,
         {u"Impostazioni"_s, "le impostazioni non vi si leggono né scrivono.", NomeIn("impostazioni %1.txt"),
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
    });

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
    for (const auto &riga : inneschi) {
        const Innesco &i = riga.second;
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
