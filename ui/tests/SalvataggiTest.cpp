// Every entry of the program that writes a file: met by a disk that refuses it (a folder
// the user may not write, a read-only file) it says in Italian that the file was not
// written and why, and changes nothing else; every save dialog proposes a name of its
// file type, lists that type first and adds its extension to a name typed without one.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "ProgrammaAvviato.h"
#include "core/ParametriRegistro.h"
#include "detail/AvvioCad.h"
#include "detail/OpzioniPartBord.h"
#include "detail/windows/partbord.h"
#include "loads/windows/sovraccarichi.h"
#include "platform/SettingsStore.h"
#include "platform/tests/ProcessoLimitato.h"
#include "report/windows/frmRel.h"
#include "ui/frmMain.h"

#include <grp.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

enum class Ostacolo
{
    CartellaNonScrivibile, // the target is new, its folder may not be written
    FileSolaLettura,       // the target is there and read-only, its folder writable
};

// One entry that writes a file: the name it writes, the state it starts from and the
// user's action (both run in the child process, the target's path given), and the start
// of the message it gives.
struct Voce
{
    const char *nome;
    QString file;
    std::function<void(const QString &bersaglio)> prepara;
    std::function<void(frmMain &)> esegui;
    QString messaggio;
};

// What a refused save must leave as it was.
struct Stato
{
    QString progetto, pannello, titolo, estensioneRelazione, nomeAnalisi, impostazione;
    int modificato = 0;
    QStringList recenti;

    static Stato attuale(frmMain &w)
    {
        Stato s;
        s.progetto = Prog.PercorsoProgetto;
        s.modificato = Prog.ProgettoModificato;
        s.pannello = w.pannello(0)->text();
        s.titolo = w.windowTitle();
        s.estensioneRelazione = Prog.EstensioneRelazione;
        for (const QString &r : Prog.ElencoRecenti)
            s.recenti << r;
        if (sovraccarichi *c = sovraccarichi::istanza())
            s.nomeAnalisi = c->Text13->text();
        s.impostazione = GetSetting(TitoloProgramma, u"Carico Neve"_s, u"Zona"_s, u"<assente>"_s);
        return s;
    }
    QString differenze(const Stato &d) const
    {
        QString out;
        auto confronta = [&](const char *campo, const QString &a, const QString &b) {
            if (a != b)
                out += QString::fromUtf8(campo) + u": «"_s + a + u"» → «"_s + b + u"»; "_s;
        };
        confronta("progetto", progetto, d.progetto);
        confronta("modificato", QString::number(modificato), QString::number(d.modificato));
        confronta("barra di stato", pannello, d.pannello);
        confronta("titolo", titolo, d.titolo);
        confronta("estensione relazione", estensioneRelazione, d.estensioneRelazione);
        confronta("recenti", recenti.join(u'|'), d.recenti.join(u'|'));
        confronta("nome analisi", nomeAnalisi, d.nomeAnalisi);
        confronta("impostazione", impostazione, d.impostazione);
        return out;
    }
};

// Runs `prova` in a child process as a user the obstacles stop: root writes anywhere, so
// as root the child becomes the unprivileged "nobody". Returns what the child reported,
// empty when all went as expected.
QString inFiglio(const std::function<QString()> &prova)
{
    int tubo[2];
    if (pipe(tubo) != 0)
        return u"pipe non creata"_s;
    const int esito = ProcessoLimitato::esegui([&] {
        close(tubo[0]);
        QString errori;
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            errori = u"utente non cambiato"_s;
        else
            errori = prova();
        const QByteArray b = errori.toUtf8();
        if (!b.isEmpty() && write(tubo[1], b.constData(), size_t(b.size())) < 0)
            return 2;
        close(tubo[1]);
        return b.isEmpty() ? 0 : 1;
    });
    close(tubo[1]);
    QByteArray letto;
    char buf[4096];
    for (ssize_t n; (n = read(tubo[0], buf, sizeof buf)) > 0;)
        letto.append(buf, n);
    close(tubo[0]);
    if (esito != 0 && letto.isEmpty())
        return u"il processo di prova è terminato con %1"_s.arg(esito);
    return QString::fromUtf8(letto);
}

class SalvataggiTest : public ProgrammaAvviato
{
protected:
    void SetUp() override
    {
        ProgrammaAvviato::SetUp();
        progetto = percorso(u"solaio.ORX"_s);
        ASSERT_TRUE(QFile::copy(kEsempio, progetto));
        QFile(progetto).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // The unprivileged user may enter the sandbox and write in "libera" only.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                | QFile::ReadOther | QFile::ExeOther);
        ASSERT_TRUE(QDir().mkpath(percorso(u"protetta"_s)));
        ASSERT_TRUE(QDir().mkpath(percorso(u"libera"_s)));
        QFile::setPermissions(percorso(u"libera"_s), tutti);
    }
    void TearDown() override
    {
        QFile::setPermissions(percorso(u"protetta"_s), tutti);
        QFile::setPermissions(m_dir.path(), tutti);
        ProgrammaAvviato::TearDown();
    }

    static constexpr QFileDevice::Permissions tutti = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

    QString progetto;
};

// The whole list of the program's writing entries, each against each obstacle.
TEST_F(SalvataggiTest, EveryWritingEntryTellsWhyAndChangesNothing)
{
    // A project with unsaved changes, as each question about them needs.
    const auto modificato = [](const QString &percorsoProgetto) {
        Prog.PercorsoProgetto = percorsoProgetto;
        Prog.ProgettoModificato = 1;
    };
    const auto modificatoSi = [&](const QString &percorsoProgetto) {
        modificato(percorsoProgetto);
        prompts.rispondi(Risposta::Si);
    };
    const QString cadFinto = percorso(u"Velk-CAD"_s);
    {
        QFile f(cadFinto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("programma");
    }
    const QString nonSalvato = u"Impossibile salvare il Progetto nel File:\n"_s;
    const Voce voci[] = {
        {"Salva", u"solaio.ORX"_s, modificato, [](frmMain &w) { esegui(w, "mnuSalva"); }, nonSalvato},
        {"Salva con Nome", u"altro.ORX"_s,
         [&](const QString &b) {
             modificato(progetto);
             prompts.nomeFile(b);
         },
         [](frmMain &w) { esegui(w, "mnuSalvaNome"); }, nonSalvato},
        // The questions on unsaved changes, answered "Sì".
        {"Esci", u"solaio.ORX"_s, modificatoSi, [](frmMain &w) { w.close(); }, nonSalvato},
        {"Apri", u"solaio.ORX"_s, modificatoSi, [](frmMain &w) { esegui(w, "mnuApri"); }, nonSalvato},
        {"Nuovo", u"solaio.ORX"_s, modificatoSi, [](frmMain &w) { esegui(w, "mnuNuovo"); }, nonSalvato},
        {"Analisi dei carichi, Salva con Nome", u"analisi.ACS"_s,
         [&](const QString &b) {
             prompts.nomeFile(b);
             if (QFileInfo::exists(b))
                 prompts.rispondi(Risposta::Si); // "Esiste - Sovrapporre?"
         },
         [](frmMain &) { sovraccarichi::istanza()->Command5->click(); },
         u"Impossibile salvare l'Analisi dei Carichi nel File:\n"_s},
        {"Relazione, Salva su File", u"relazione.rtf"_s, [&](const QString &b) { prompts.nomeFile(b); },
         [](frmMain &) { frmRel::istanza()->Command1_Click(); }, u"Impossibile Salvare File Relazione di Calcolo:"_s},
        // The drawing goes beside the project, under its name.
        {"Particolare per il CAD", u"solaio.txt"_s,
         [&](const QString &b) {
             Prog.PercorsoProgetto = QFileInfo(b).absolutePath() + u"/solaio.ORX"_s;
             Prog.PercorsoCAD = cadFinto;
         },
         [](frmMain &) {
             partbord &d = partbord::instance();
             d.imposta(OpzioniDaProgetto(Prog, d.opzioni()));
             d.Command1->click();
         },
         u"Impossibile scrivere il file del particolare:\r\n"_s},
        // The defaults recorded by the input windows.
        {"Impostazioni", u"impostazioni.conf"_s,
         [&](const QString &b) { SettingsStore::instance().setFilePath(b); },
         [](frmMain &) {
             Prog.ZonaNeve = u"II"_s;
             Salva_Parametri_Registro_Generali();
         },
         u"Impossibile salvare le impostazioni del programma nel file:\n"_s},
    };
    const struct
    {
        Ostacolo ostacolo;
        const char *nome;
        QString cartella;
        QString causa; // the Italian reason the message must give
    } ostacoli[] = {
        {Ostacolo::CartellaNonScrivibile, "cartella non scrivibile", u"protetta"_s,
         u"la cartella non consente la scrittura"_s},
        {Ostacolo::FileSolaLettura, "file di sola lettura", u"libera"_s, u"il file è di sola lettura"_s},
    };
    // What the system says in its own language never reaches the user.
    const QStringList inglese{u"Permission denied"_s, u"Operation not permitted"_s, u"not writable"_s,
                              u"Read-only"_s, u"No such file"_s, u"Unknown error"_s};

    frmMain &w = avvia(progetto);
    esegui(w, "mnuCarichi");
    ASSERT_TRUE(sovraccarichi::isLoaded());
    esegui(w, "mnuRelCalc");
    ASSERT_TRUE(frmRel::isLoaded());
    frmRel::istanza()->CompilaRelaz(); // only a composed report is saved
    QStringList avviati;
    const SostituzioneAvvioCad registra([&](const QString &programma, const QStringList &, std::function<void(int)>) {
        avviati << programma;
        return true;
    });

    for (const Ostacolo o : {Ostacolo::CartellaNonScrivibile, Ostacolo::FileSolaLettura}) {
        const auto &ost = ostacoli[int(o)];
        for (const Voce &v : voci) {
            SCOPED_TRACE(std::string(v.nome) + ", " + ost.nome);
            const QString bersaglio = percorso(ost.cartella + u'/' + v.file);
            QFile::setPermissions(percorso(u"protetta"_s), tutti);
            for (const QString &f : QDir(percorso(ost.cartella)).entryList(QDir::Files | QDir::Hidden))
                QFile::remove(percorso(ost.cartella + u'/' + f));
            if (o == Ostacolo::FileSolaLettura) {
                if (v.file == u"impostazioni.conf"_s) {
                    ASSERT_TRUE(QFile::copy(SettingsStore::instance().filePath(), bersaglio));
                } else {
                    QFile f(bersaglio);
                    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                    f.write("vecchio");
                }
                QFile::setPermissions(bersaglio, QFile::ReadOwner | QFile::ReadOther);
            } else {
                // Read and entered by everyone, written by nobody (root aside).
                QFile::setPermissions(percorso(u"protetta"_s), QFile::ReadOwner | QFile::ExeOwner
                                                                   | QFile::ReadOther | QFile::ExeOther);
            }
            const QByteArray vecchio = [&] {
                QFile f(bersaglio);
                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<assente>");
            }();
            // The other entries keep a settings store of their own that the child may write.
            const QString impostazioni = percorso(u"libera/orvanto-figlio.conf"_s);
            QFile::remove(impostazioni);
            ASSERT_TRUE(QFile::copy(SettingsStore::instance().filePath(), impostazioni));
            QFile::setPermissions(impostazioni, tutti);

            const QString errori = inFiglio([&] {
                if (v.file != u"impostazioni.conf"_s)
                    SettingsStore::instance().setFilePath(impostazioni);
                prompts.messaggi.clear();
                v.prepara(bersaglio);
                const Stato prima = Stato::attuale(w);
                v.esegui(w);
                QString e;
                QStringList testi;
                for (const auto &m : prompts.messaggi)
                    testi << m.testo;
                const QList<ScriptedPrompts::Messaggio> critici = [&] {
                    QList<ScriptedPrompts::Messaggio> c;
                    for (const auto &m : prompts.messaggi)
                        if (m.testo.startsWith(v.messaggio))
                            c << m;
                    return c;
                }();
                if (critici.size() != 1)
                    e += u"messaggi: [%1]; "_s.arg(testi.join(u" | "_s));
                else {
                    const QString t = critici[0].testo;
                    if (!t.contains(bersaglio))
                        e += u"percorso non nominato: "_s + t + u"; "_s;
                    if (!t.contains(ost.causa))
                        e += u"causa non detta: "_s + t + u"; "_s;
                    // One look for every save failure: OK and the error icon.
                    if (critici[0].icona != Icona::Critico || critici[0].pulsanti != Pulsanti::Ok)
                        e += u"aspetto diverso (icona %1, pulsanti %2); "_s.arg(int(critici[0].icona))
                                 .arg(int(critici[0].pulsanti));
                    // A file that is there is not created: at most overwritten.
                    if (o == Ostacolo::FileSolaLettura && t.contains(u"creato"_s))
                        e += u"file esistente detto da creare: "_s + t + u"; "_s;
                    for (const QString &parola : inglese)
                        if (t.contains(parola, Qt::CaseInsensitive))
                            e += u"testo del sistema in inglese: "_s + t + u"; "_s;
                }
                if (!frmMain::isLoaded())
                    e += u"il programma si è chiuso; "_s;
                if (!avviati.isEmpty())
                    e += u"programma CAD avviato; "_s;
                if (!prompts.partenze.isEmpty() && v.file == u"solaio.ORX"_s)
                    e += u"dopo il salvataggio fallito si è aperto un dialogo; "_s;
                e += prima.differenze(Stato::attuale(w));
                return e;
            });
            EXPECT_EQ(errori, QString());
            // On the disk: the old file whole, or no file (nor a temporary one) at all.
            QFile::setPermissions(percorso(u"protetta"_s), tutti);
            QFile f(bersaglio);
            EXPECT_EQ(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<assente>"), vecchio);
            if (o == Ostacolo::CartellaNonScrivibile) {
                EXPECT_EQ(QDir(percorso(u"protetta"_s)).entryList(QDir::Files | QDir::Hidden), QStringList());
            }
        }
    }
}

// Every save dialog of the program: the name it proposes carries the type of the file, the
// list of types starts with it, and a name typed without extension is saved with it. The
// drawing for the CAD program has no dialog: its name is the project's with ".txt".
TEST_F(SalvataggiTest, EverySaveDialogProposesItsTypeAndAddsItsExtension)
{
    const struct
    {
        const char *nome;
        std::function<void(frmMain &)> prepara, esegui;
        QString proposto, primoTipo, digitato, salvato;
    } casi[] = {
        {"Progetto, Salva con Nome (mai salvato)",
         [](frmMain &) {
             Prog.PercorsoProgetto = SenzaNome;
             Prog.ProgettoModificato = 1;
         },
         [](frmMain &w) { esegui(w, "mnuSalvaNome"); }, percorso(u"Senza Nome.ORX"_s),
         u"Progetti Orvanto-Velk (*.ORX)"_s, percorso(u"casa"_s), percorso(u"casa.ORX"_s)},
        // The project is now "casa.ORX".
        {"Analisi dei carichi, Salva con Nome", [](frmMain &w) { esegui(w, "mnuCarichi"); },
         [](frmMain &) { sovraccarichi::istanza()->Command5->click(); }, percorso(u"casa.ACS"_s),
         u"Analisi Carichi Solai (*.ACS *.acs)"_s, percorso(u"carichi"_s), percorso(u"carichi.ACS"_s)},
        // After a report saved as "copertura.rtf".
        {"Relazione, Salva su File",
         [&](frmMain &w) {
             esegui(w, "mnuRelCalc");
             frmRel::istanza()->CompilaRelaz();
             prompts.nomeFile(percorso(u"copertura.rtf"_s));
             frmRel::istanza()->Command1_Click();
         },
         [](frmMain &) { frmRel::istanza()->Command1_Click(); }, percorso(u"casa.rtf"_s),
         u"Rich Text Format (*.RTF)"_s, percorso(u"relazione"_s), percorso(u"relazione.rtf"_s)},
    };
    frmMain &w = avvia(progetto);
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        c.prepara(w);
        prompts.partenze.clear();
        prompts.filtri.clear();
        prompts.messaggi.clear();
        prompts.nomeFile(c.digitato);
        c.esegui(w);
        ASSERT_EQ(prompts.partenze.size(), 1);
        EXPECT_EQ(prompts.partenze[0], c.proposto);
        EXPECT_EQ(prompts.filtri[0].split(u";;"_s).value(0), c.primoTipo);
        EXPECT_TRUE(QFileInfo(c.salvato).isFile()) << c.salvato.toStdString();
        EXPECT_FALSE(QFileInfo::exists(c.digitato));
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    }
}

} // namespace
