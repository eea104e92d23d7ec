// One rule for every writer of the program, as a table over the openers that write: a file
// the user may write, in a folder the user may not write, is written whole in place (the
// project, the load-analysis file, the report, the CAD drawing, the settings alike); a disk
// without room for the new content refuses it, the old file byte for byte as it was, and
// says the disk is full. Run as "nobody", for whom the folder's permissions hold.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <grp.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "StatoProgramma.h"
#include "core/FileNominati.h"
#include "core/FileProgetto.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "detail/AiutiDisegno.h"
#include "detail/DisegnoParticolare.h"
#include "detail/EsportaParticolare.h"
#include "detail/OpzioniPartBord.h"
#include "loads/FileAnalisi.h"
#include "platform/RichTextBox.h"
#include "platform/RtfWriter.h"
#include "platform/SettingsStore.h"
#include "platform/tests/ProcessoLimitato.h"

namespace {

using ScrittoriTest = TestSupport::StatoProgramma;

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<assente>");
}

// Writes the opener's file at the path; false with the reason when refused.
using Scrittura = std::function<bool(const QString &, QString *)>;

TEST_F(ScrittoriTest, EveryWriterWritesAWritableFileInAProtectedFolderInPlaceOrRefusesItWhole)
{
    const std::map<FileNominato, Scrittura> scrittori = {
        {FileNominato::SalvaProgettoConNome,
         [](const QString &p, QString *) {
             Prog.PercorsoProgetto = p;
             return SalvaProgetto(); // tells its own failure
         }},
        {FileNominato::SalvaAnalisiConNome,
         [](const QString &p, QString *e) {
             DatiFileAnalisi d;
             d.valPermanenti[1] = QStringLiteral("1,5");
             d.selPermanenti[1] = 1;
             return SalvaFileAnalisi(p, d, e);
         }},
        {FileNominato::FileRelazione,
         [](const QString &p, QString *e) {
             RichTextBox box;
             box.setText(QStringLiteral("RELAZIONE DI CALCOLO\n").repeated(40));
             return RtfWriter::save(box, p, e);
         }},
        {FileNominato::FileCad,
         [](const QString &p, QString *e) {
             OpzioniPartBord o;
             o.tipoMuro = TipoMuro::Forati;
             o.tipoProfilo = 1;
             GeneratoreCasuale caso(1);
             return SalvaParticolareCad(p, LeggiIngresso(o), caso, e);
         }},
        {FileNominato::Impostazioni,
         [](const QString &p, QString *e) {
             SettingsStore &s = SettingsStore::instance();
             s.setFilePath(p);
             QVector<SettingsStore::Voce> voci;
             for (int i = 0; i < 60; ++i)
                 voci.append({QStringLiteral("Sezione"), QStringLiteral("Chiave%1").arg(i), QStringLiteral("valore")});
             const bool ok = s.setValues(QStringLiteral("Orvanto"), voci);
             *e = s.lastError();
             return ok;
         }},
    };

    const QString cartella = percorso(QStringLiteral("protetta"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    ::chmod(QFile::encodeName(percorso(QString())).constData(), 0755); // reached by "nobody"
    const QByteArray vecchio = "vecchio contenuto\n";
    int righe = 0;
    for (const FileNominato apertura : OgniFileNominato) {
        // The openers that write a file, and the settings' own.
        if (UsoFileNominato(apertura) != QStringLiteral("non vi si scrive.") && apertura != FileNominato::Impostazioni)
            continue;
        const auto scrittore = scrittori.find(apertura);
        if (scrittore == scrittori.end()) {
            ADD_FAILURE() << "writer without a row: " << int(apertura);
            continue;
        }
        ++righe;
        for (const bool discoPieno : {false, true}) {
            SCOPED_TRACE(std::to_string(int(apertura)) + (discoPieno ? ", full disk" : ", room enough"));
            const QString file = cartella + QStringLiteral("/file %1.dat").arg(int(apertura));
            {
                ::chmod(QFile::encodeName(cartella).constData(), 0755);
                QFile f(file);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(vecchio);
                f.close();
                ::chmod(QFile::encodeName(file).constData(), 0666);
                ::chmod(QFile::encodeName(cartella).constData(), 0555);
            }
            const int esito = ProcessoLimitato::esegui(
                [&] {
                    if (geteuid() == 0
                        && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
                        return 9;
                    prompts.messaggi.clear();
                    QString errore;
                    const bool ok = scrittore->second(file, &errore);
                    for (const auto &m : prompts.messaggi)
                        errore += m.testo;
                    if (!discoPieno)
                        return ok ? 0 : (std::fprintf(stderr, "%s\n", qPrintable(errore)), 1);
                    if (ok)
                        return 2;
                    return errore.contains(QStringLiteral("il disco è pieno"))
                        ? 0
                        : (std::fprintf(stderr, "%s\n", qPrintable(errore)), 3);
                },
                discoPieno ? 256 : RLIM_INFINITY);
            ::chmod(QFile::encodeName(cartella).constData(), 0755);
            EXPECT_EQ(esito, 0) << "1 refused, 2 saved on a full disk, 3 another cause, 9 user";
            if (discoPieno)
                EXPECT_EQ(leggi(file), vecchio);
            else
                EXPECT_GT(leggi(file).size(), 256) << "not written whole";
            EXPECT_EQ(QDir(cartella).entryList(QDir::Files | QDir::Hidden).size(), 1) << "a file left beside";
            QFile::remove(file);
        }
    }
    EXPECT_EQ(righe, 5);
}

} // namespace
