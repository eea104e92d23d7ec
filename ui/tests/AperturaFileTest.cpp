// Every entry of the program that hands a file or an address to another program, as the
// user reaches it, against a stand-in desktop opener (and a stand-in CAD program) that
// fails at once, fails long after the hand-over, or opens: a failure is told whenever it
// comes, naming what was handed over and where the file is; an opener at work keeps no
// window waiting. The rows come from the program's own list of such entries.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <map>

#include "ProgrammaAvviato.h"
#include "ServizioProva.h"
#include "core/ControlloAggiornamenti.h"
#include "core/ServiziComuni.h"
#include "detail/OpzioniPartBord.h"
#include "detail/windows/partbord.h"
#include "platform/ShellOpen.h"
#include "report/windows/frmRel.h"
#include "report/windows/frmtestata.h"
#include "ui/AggiornamentoSoftware.h"
#include "ui/logovendit.h"
#include "ui/maschera.h"

#include <QNetworkProxy>

using namespace Qt::StringLiterals;

namespace {

enum class Modo
{
    FallisceSubito, // the opener ends with an error at once
    FallisceTardi,  // it ends with an error only after the test lets it go
    Riesce,
};

class AperturaFileTest : public ProgrammaAvviato
{
protected:
    void SetUp() override
    {
        ProgrammaAvviato::SetUp();
        ASSERT_TRUE(QDir().mkpath(percorso(u"bin"_s)));
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(percorso(u"bin"_s)) + ':' + m_path);
        ShellOpen::setInstance(&desktop);
        // One stand-in serves as the desktop's opener and as the CAD program: it records its
        // argument, then does what the file "modo" says.
        const QByteArray d = QFile::encodeName(m_dir.path());
        const QByteArray script = "#!/bin/sh\nprintf '%s' \"$1\" > '" + d + "/argomento'\ncase \"$(cat '" + d
            + "/modo')\" in\n  subito) echo 'xdg-open: no method available' >&2; exit 3;;\n  tardi) while [ -d '" + d
            + "' ] && [ ! -e '" + d + "/via' ]; do sleep 0.05; done; exit 3;;\n  *) exit 0;;\nesac\n";
        for (const QString &nome : {u"bin/xdg-open"_s, u"cad/Velk-CAD"_s}) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(percorso(nome)).absolutePath()));
            QFile f(percorso(nome));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(script);
            f.close();
            ASSERT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
    }
    void TearDown() override
    {
        lascia(); // no stand-in outlives the test
        EXPECT_TRUE(QTest::qWaitFor([] { return ProgrammiSorvegliati() == 0; }, 20000));
        qputenv("PATH", m_path);
        ProgrammaAvviato::TearDown();
    }

    void scrivi(const QString &nome, const QByteArray &testo)
    {
        QFile f(percorso(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    }
    void lascia() { scrivi(u"via"_s, "via"); }
    QString ricevuto() const
    {
        QFile f(percorso(u"argomento"_s));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The messages that name what was handed over.
    QList<ScriptedPrompts::Messaggio> avvisi(const QString &consegnato) const
    {
        QList<ScriptedPrompts::Messaggio> a;
        for (const auto &m : prompts.messaggi)
            if (m.pulsanti == Pulsanti::Ok && m.testo.contains(QDir::toNativeSeparators(consegnato)))
                a << m;
        return a;
    }

    DesktopShellOpen desktop;
    QByteArray m_path;
};

TEST_F(AperturaFileTest, EveryEntryTellsAFailureWhenItComes)
{
    const QString progetto = percorso(u"solaio.ORX"_s);
    ASSERT_TRUE(QFile::copy(kEsempio, progetto));
    QFile(progetto).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    frmMain &w = avvia(progetto);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); // the update service is local
    ServizioProva servizio;
    const QString pagina = u"https://download.example.org/orvanto"_s;
    logovendit::instance().Text7->setText(u"posta@example.org"_s);
    logovendit::instance().Text8->setText(u"https://www.example.org"_s);
    int n = 0; // a fresh file name for each hand-over

    // How the user reaches each entry; each returns the file or address it hands over.
    const std::map<VoceApertura, std::function<QString()>> inneschi = {
        {VoceApertura::SalvaSuFile,
         [&] {
             if (!frmRel::isLoaded())
                 esegui(w, "mnuRelCalc"); // a second press would close it
             frmRel::istanza()->SelezionaParagrafi();
             frmRel::istanza()->CompilaRelaz(); // only a composed report is saved
             const QString file = percorso(u"relazione %1.rtf"_s.arg(++n));
             prompts.nomeFile(file);
             frmRel::istanza()->Command1_Click();
             return file;
         }},
        {VoceApertura::Help,
         [&] {
             const QString prima = Prog.DirLavoro;
             Prog.DirLavoro = m_dir.path();
             const QString help = PercorsoHelp();
             scrivi(QFileInfo(help).fileName(), "<html></html>");
             esegui(w, "mnuHelp");
             Prog.DirLavoro = prima;
             return help;
         }},
        {VoceApertura::LogoTestata,
         [&] {
             const QString logo = percorso(u"logo %1.png"_s.arg(++n));
             scrivi(QFileInfo(logo).fileName(), "png");
             frmtestata d;
             d.Text(8)->setText(logo);
             d.Command5_Click();
             return logo;
         }},
        {VoceApertura::PaginaAggiornamenti,
         [&] {
             SaveSetting(TitoloProgramma, SezioneAggiornamenti, ChiaveServizio, servizio.indirizzo());
             SaveSetting(TitoloProgramma, SezioneAggiornamenti, ChiaveAccesso, u"prove"_s);
             SaveSetting(TitoloProgramma, SezioneAggiornamenti, ChiavePaginaDownload, pagina);
             servizio.corpo = u"<html><body>|Major=9999|Minor=1|Revision=1|Data=01/06/2026|</body></html>"_s;
             prompts.rispondi(Risposta::Si); // download the new version
             ControllaAggiornamenti(20000);
             return pagina;
         }},
        {VoceApertura::EMailRivenditore,
         [&] {
             maschera::mostra();
             QTest::mouseClick(maschera::istanza()->EMailRiv, Qt::LeftButton);
             return u"mailto:posta@example.org"_s;
         }},
        {VoceApertura::SitoRivenditore,
         [&] {
             maschera::mostra();
             QTest::mouseClick(maschera::istanza()->sitoriv, Qt::LeftButton);
             return u"https://www.example.org"_s;
         }},
        {VoceApertura::ProgrammaCad,
         [&] {
             Prog.PercorsoCAD = percorso(u"cad/Velk-CAD"_s);
             partbord &d = partbord::instance();
             d.imposta(OpzioniDaProgetto(Prog, d.opzioni()));
             d.Command1->click();
             return percorso(u"solaio.txt"_s); // the drawing, beside the project
         }},
    };

    const struct
    {
        Modo modo;
        const char *nome;
        const char *testo;
    } modi[] = {
        {Modo::FallisceSubito, "fails at once", "subito"},
        {Modo::FallisceTardi, "fails late", "tardi"},
        {Modo::Riesce, "opens", "bene"},
    };

    for (const DatiVoceApertura &v : VociApertura) {
        const auto innesco = inneschi.find(v.voce);
        if (innesco == inneschi.end()) {
            ADD_FAILURE() << "entry without a row: " << v.nome;
            continue;
        }
        for (const auto &m : modi) {
            SCOPED_TRACE(std::string(v.nome) + ", " + m.nome);
            QFile::remove(percorso(u"via"_s));
            QFile::remove(percorso(u"argomento"_s));
            scrivi(u"modo"_s, m.testo);
            prompts.messaggi.clear();

            // The entry returns while the stand-in is still at work when it waits.
            const QString consegnato = innesco->second();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !ricevuto().isEmpty(); }, 20000)) << "nothing handed over";
            EXPECT_EQ(QDir::toNativeSeparators(ricevuto()), QDir::toNativeSeparators(consegnato));
            if (m.modo == Modo::FallisceTardi) {
                EXPECT_EQ(ProgrammiSorvegliati(), 1);
                QApplication::processEvents();
                EXPECT_TRUE(avvisi(consegnato).isEmpty()) << "told before the failure";
                lascia();
            }
            ASSERT_TRUE(QTest::qWaitFor([] { return ProgrammiSorvegliati() == 0; }, 20000));

            const auto detti = avvisi(consegnato);
            if (m.modo == Modo::Riesce) {
                EXPECT_TRUE(detti.isEmpty()) << detti.value(0).testo.toStdString();
                continue;
            }
            ASSERT_EQ(detti.size(), 1);
            const QString testo = detti[0].testo;
            EXPECT_EQ(detti[0].titolo, TitoloProgramma);
            // For a file: where it is, and that it was written when the entry wrote it.
            if (!consegnato.startsWith(u"http"_s) && !consegnato.startsWith(u"mailto"_s)) {
                EXPECT_TRUE(testo.contains(u"Il file è in:"_s) || testo.contains(u"Il file è stato scritto ed è in:"_s))
                    << testo.toStdString();
                EXPECT_EQ(testo.contains(u"è stato scritto"_s), v.scritto) << testo.toStdString();
                EXPECT_TRUE(QFileInfo(consegnato).size() > 0) << "the file handed over is gone";
            }
            EXPECT_TRUE(testo.contains(u"apri"_s, Qt::CaseInsensitive)) << "no word on what to do: " << testo.toStdString();
        }
    }
}

} // namespace
