#pragma once
// Fixture for the tests that hand every opener of the program (FileNominati.h) something at the
// name it opens: the program started on a copy of the example project, a CAD stand-in that counts
// its starts, and one row per opener saying how the user reaches it and in which words it tells
// what it would have done with its file. A test adds the rows whose reaching is its own.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <csignal>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "ProgrammaAvviato.h"
#include "archives/AvvioArchivi.h"
#include "core/ComandiProgetto.h"
#include "core/FileNominati.h"
#include "detail/AvvioCad.h"
#include "detail/OpzioniPartBord.h"
#include "detail/windows/partbord.h"
#include "loads/windows/sovraccarichi.h"
#include "report/windows/frmRel.h"
#include "ui/SfondoPrincipale.h"

// How each opener is reached, and what it says it would have done with its file.
struct Innesco
{
    QString opener;                            // its name, in the test's messages
    const char *uso;                           // the opener's own words
    std::function<QString(int n)> nome;        // where the thing goes for case n
    std::function<void(const QString &)> apri; // runs the opener as the user does
    std::function<QString()> detto = nullptr;  // where it says it, when not in a message
    std::function<void()> dopo = nullptr;      // puts back what the case moved
};

class AperturePerNome : public ProgrammaAvviato
{
protected:
    void SetUp() override
    {
        ProgrammaAvviato::SetUp();
        m_sigpipe = std::signal(SIGPIPE, SIG_IGN); // a writer let through by the watch
    }
    void TearDown() override
    {
        cad.reset();
        ProgrammaAvviato::TearDown();
        std::signal(SIGPIPE, m_sigpipe);
    }

    // The program started on a copy of the example project, and a CAD program at a name of
    // its own whose starts are counted instead of run.
    void AvviaSulProgetto()
    {
        progetto = percorso(QStringLiteral("solaio.ORX"));
        ASSERT_TRUE(QFile::copy(kEsempio, progetto));
        QFile(progetto).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        w = &avvia(progetto);
        ASSERT_EQ(Prog.PercorsoProgetto, progetto);

        programmaCad = percorso(QStringLiteral("cad/Velk-CAD"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(programmaCad).absolutePath()));
        {
            QFile f(programmaCad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\n");
        }
        cad.emplace([this](const QString &, const QStringList &, std::function<void(int)>) {
            ++avviiCad;
            return true;
        });
    }

    // The row of every opener, in the program's order (OgniFileNominato): the shared rows and
    // the test's own `propri`. An opener without a row fails the test.
    std::vector<std::pair<FileNominato, Innesco>> Inneschi(std::map<FileNominato, Innesco> propri)
    {
        propri.merge(InneschiComuni());
        std::vector<std::pair<FileNominato, Innesco>> righe;
        for (const FileNominato apertura : OgniFileNominato) {
            const auto r = propri.find(apertura);
            if (r == propri.end())
                ADD_FAILURE() << "opener without a row: " << int(apertura);
            else
                righe.emplace_back(apertura, r->second);
        }
        return righe;
    }

    // Where a name of case n goes, in the sandbox.
    std::function<QString(int n)> NomeIn(const char *forma)
    {
        return [this, forma](int n) { return percorso(QString::fromUtf8(forma).arg(n)); };
    }

    QString progetto;        // the copy of the example the program runs on
    frmMain *w = nullptr;    // the main window, anew after a start on the command line
    QString programmaCad;    // a CAD program at a name of its own
    int avviiCad = 0;        // the starts of a CAD program
    QString testoLogoStudio; // what the studio's logo said of its file

private:
    // The rows every such test shares: all openers but the header's logo (chosen and opened)
    // and the settings file.
    std::map<FileNominato, Innesco> InneschiComuni()
    {
        const QString dati = CartellaDatiUtente();
        // The working file of an archive is moved aside while something else stands at its name.
        auto archivio = [&](const QString &opener, const char *file, void (*avvio)()) {
            const QString nome = QDir(dati).filePath(QString::fromUtf8(file));
            return Innesco{opener,
                           "non si apre come archivio.",
                           [nome](int) {
                               QFile::rename(nome, nome + QStringLiteral(".vero"));
                               return nome;
                           },
                           [avvio](const QString &) { avvio(); },
                           nullptr,
                           [nome, avvio] {
                               QFileInfo(nome).isDir() ? void(QDir(nome).removeRecursively())
                                                       : void(QFile::remove(nome));
                               QFile::rename(nome + QStringLiteral(".vero"), nome);
                               avvio();
                           }};
        };
        auto caricoAperto = [this] {
            if (!sovraccarichi::isLoaded())
                esegui(*w, "mnuCarichi");
            return sovraccarichi::istanza();
        };

        return {
            {FileNominato::ApriProgetto,
             {QStringLiteral("ApriProgetto"), "non si legge come progetto.", NomeIn("apri %1.ORX"),
              [this](const QString &p) {
                  prompts.nomeFile(p);
                  esegui(*w, "mnuApri");
              }}},
            {FileNominato::ProgettoRecente,
             {QStringLiteral("ProgettoRecente"), "non si legge come progetto.", NomeIn("recente %1.ORX"),
              [](const QString &p) { ApriFileRecente(p); }}},
            {FileNominato::ProgettoRigaComando,
             {QStringLiteral("ProgettoRigaComando"), "non si legge come progetto.", NomeIn("riga %1.ORX"),
              [this](const QString &p) {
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
              [this] {
                  prompts.nomeFile(progetto);
                  esegui(*w, "mnuApri");
              }}},
            {FileNominato::SalvaProgettoConNome,
             {QStringLiteral("SalvaProgettoConNome"), "non vi si scrive.", NomeIn("salva %1.ORX"),
              [this](const QString &p) {
                  prompts.nomeFile(p);
                  esegui(*w, "mnuSalvaNome");
              }}},
            {FileNominato::ApriAnalisi,
             {QStringLiteral("ApriAnalisi"), "non si legge come analisi dei carichi.", NomeIn("carichi %1.ACS"),
              [this, caricoAperto](const QString &p) {
                  prompts.nomeFile(p);
                  caricoAperto()->Command4->click();
              }}},
            {FileNominato::SalvaAnalisiConNome,
             {QStringLiteral("SalvaAnalisiConNome"), "non vi si scrive.", NomeIn("salva carichi %1.ACS"),
              [this, caricoAperto](const QString &p) {
                  prompts.nomeFile(p);
                  caricoAperto()->Command5->click();
              }}},
            {FileNominato::FileRelazione,
             {QStringLiteral("FileRelazione"), "non vi si scrive.", NomeIn("relazione %1.rtf"),
              [this](const QString &p) {
                  if (!frmRel::isLoaded())
                      esegui(*w, "mnuRelCalc");
                  frmRel::istanza()->SelezionaParagrafi();
                  frmRel::istanza()->CompilaRelaz(); // only a composed report is saved
                  prompts.messaggi.clear();
                  prompts.nomeFile(p);
                  frmRel::istanza()->Command1_Click();
              }}},
            {FileNominato::LogoRelazione,
             {QStringLiteral("LogoRelazione"), "non si legge come immagine.", NomeIn("relazione logo %1.bmp"),
              [this](const QString &p) {
                  Prog.TestataRelazione.FileLogo = p.leftJustified(LunghezzaFileLogo, u' ');
                  if (!frmRel::isLoaded())
                      esegui(*w, "mnuRelCalc");
                  prompts.messaggi.clear();
                  frmRel::istanza()->SelezionaParagrafi();
                  frmRel::istanza()->CompilaRelaz();
              },
              nullptr, [] { Prog.TestataRelazione.FileLogo = QString(LunghezzaFileLogo, u' '); }}},
            {FileNominato::LogoStudio,
             {QStringLiteral("LogoStudio"), "non si legge come immagine.", NomeIn("studio %1.bmp"),
              [this](const QString &p) {
                  Prog.TestataRelazione.FileLogo = p.leftJustified(LunghezzaFileLogo, u' ');
                  w->ImpostaSfondo();
                  const auto logo = LogoStudio(Prog.TestataRelazione.FileLogo);
                  testoLogoStudio = logo ? logo->motivo : QString();
              },
              [this] { return QStringLiteral("File: ") + testoLogoStudio; },
              [] { Prog.TestataRelazione.FileLogo = QString(LunghezzaFileLogo, u' '); }}},
            {FileNominato::FileCad,
             {QStringLiteral("FileCad"), "non vi si scrive.", NomeIn("disegno %1.txt"),
              [this](const QString &p) {
                  Prog.PercorsoCAD = programmaCad;
                  const QString prima = Prog.PercorsoProgetto;
                  Prog.PercorsoProgetto = p.chopped(4) + QStringLiteral(".ORX"); // the drawing takes the project's name
                  partbord &d = partbord::instance();
                  d.imposta(OpzioniDaProgetto(Prog, d.opzioni()));
                  d.Command1->click();
                  Prog.PercorsoProgetto = prima;
              }}},
            {FileNominato::ProgrammaCad,
             {QStringLiteral("ProgrammaCad"), "non si avvia come programma.", NomeIn("cad %1/Velk-CAD"),
              [this](const QString &p) {
                  Prog.PercorsoCAD = p;
                  partbord &d = partbord::instance();
                  d.imposta(OpzioniDaProgetto(Prog, d.opzioni()));
                  d.Command1->click();
                  EXPECT_FALSE(QFileInfo::exists(percorso(QStringLiteral("solaio.txt")))) << "the drawing was written";
              }}},
            {FileNominato::ArchivioMateriali,
             archivio(QStringLiteral("ArchivioMateriali"), "MaterialiVelk.QMZ", ApriDatabase_MaterialiVelk)},
            {FileNominato::ArchivioProfili,
             archivio(QStringLiteral("ArchivioProfili"), "SezioniVelk.QSZ", ApriDatabase_SezioniVelk)},
        };
    }

    std::optional<SostituzioneAvvioCad> cad;
    void (*m_sigpipe)(int) = nullptr;
};
