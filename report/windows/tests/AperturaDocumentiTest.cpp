// Documents the report windows hand to the desktop: the saved report, the help file, a web
// page. The desktop's opener is a stand-in `xdg-open` first on PATH; when it fails, the
// user is told.
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "StatoProgramma.h"
#include "TestSupport.h"
#include "core/FileProgetto.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "core/ServiziComuni.h"
#include "platform/ShellOpen.h"
#include "report/windows/frmRel.h"
#include "report/windows/frmtestata.h"

namespace {

const char *const NessunProgrammaRtf =
    "Nessun Programma installato nel PC è dedicato ad aprire file con estensione .RTF";

class AperturaDocumentiTest : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override
    {
        StatoProgramma::SetUp();
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("bin")));
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(percorso(QStringLiteral("bin"))) + ':' + m_path);
        ShellOpen::setInstance(&desktop);
        Prog.DirLavoro = m_dir.path();
    }
    void TearDown() override
    {
        frmRel::scarica();
        qputenv("PATH", m_path);
        StatoProgramma::TearDown();
    }

    // The stand-in opener: records its one argument, then ends with `uscita`.
    void opener(int uscita)
    {
        QFile::remove(argomento());
        QFile f(percorso(QStringLiteral("bin/xdg-open")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s' \"$1\" > '" + QFile::encodeName(argomento()) + "'\n");
        if (uscita != 0)
            f.write("echo \"xdg-open: no method available for opening '$1'\" >&2\n");
        f.write("exit " + QByteArray::number(uscita) + "\n");
        f.close();
        ASSERT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QString argomento() const { return percorso(QStringLiteral("argomento.txt")); }
    QString ricevuto() const
    {
        QFile f(argomento());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    DesktopShellOpen desktop;
    QByteArray m_path;
};

// "Salva su File" as the user does it: the report is saved, then handed to the desktop;
// when no program takes it, the user is told, and the saved file stays.
TEST_F(AperturaDocumentiTest, SavedReportThatNoProgramOpens)
{
    QFile orx(QStringLiteral(EXAMPLES_DIR "/solaio-IPE.ORX"));
    ASSERT_TRUE(orx.open(QIODevice::ReadOnly));
    ASSERT_EQ(LeggiDatiProgetto(orx, Prog, VersioneFileProgetto()).esito, LetturaProgetto::Esito::Letto);
    frmRel *w = frmRel::mostra();
    w->SelezionaParagrafi();
    QTest::mouseClick(w->Picture1()->findChild<QPushButton *>(QStringLiteral("Command4")), Qt::LeftButton);

    const struct
    {
        int uscita; // of the opener
        const char *messaggio;
    } casi[] = {
        {3, NessunProgrammaRtf}, // "no method available"
        {0, nullptr},            // opened
    };
    for (const auto &c : casi) {
        opener(c.uscita);
        prompts.messaggi.clear();
        const QString file = percorso(QStringLiteral("relazione %1.rtf").arg(c.uscita));
        prompts.nomeFile(file);
        QTest::mouseClick(w->Frame1()->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        // The opener's end is told from the event loop.
        EXPECT_TRUE(QTest::qWaitFor([] { return ProgrammiSorvegliati() == 0; }, 20000));
        EXPECT_TRUE(QFile(file).size() > 0) << c.uscita;
        EXPECT_EQ(ricevuto(), file) << c.uscita;
        if (c.messaggio) {
            ASSERT_EQ(prompts.messaggi.size(), 1) << c.uscita;
            EXPECT_TRUE(prompts.messaggi[0].testo.startsWith(QString::fromUtf8(c.messaggio)));
            EXPECT_TRUE(prompts.messaggi[0].testo.contains(file));
            EXPECT_EQ(prompts.messaggi[0].titolo, TitoloProgramma);
        } else {
            EXPECT_TRUE(prompts.messaggi.isEmpty()) << c.uscita;
        }
    }
}

// The help file ("?" of the header window) and a web page (the download page) go the same
// way; an opener that ends well shows nothing.
TEST_F(AperturaDocumentiTest, HelpAndWebPage)
{
    const QString help = PercorsoHelp();
    QFile f(help);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html></html>");
    f.close();
    const QString pagina = QStringLiteral("https://www.example.com/download");

    const struct
    {
        const char *caso;
        int uscita;
        bool daFinestra; // "?" of the header window, else the shared open routine with the page
        QString ricevuto;
        QString messaggio; // empty: none
    } casi[] = {
        {"help, no program", 3, true, help,
         QStringLiteral("Nessun Programma installato nel PC è dedicato ad aprire file con estensione HTML")},
        {"help opened", 0, true, help, {}},
        {"page, no browser", 3, false, pagina, QStringLiteral("Errore non individuabile nell'apertura del File")},
        {"page opened", 0, false, pagina, {}},
    };
    for (const auto &c : casi) {
        opener(c.uscita);
        prompts.messaggi.clear();
        if (c.daFinestra) {
            frmtestata d;
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);
        } else {
            Apri_FileAssociato(pagina, VoceApertura::PaginaAggiornamenti);
        }
        EXPECT_TRUE(QTest::qWaitFor([] { return ProgrammiSorvegliati() == 0; }, 20000)) << c.caso;
        EXPECT_EQ(ricevuto(), c.ricevuto) << c.caso;
        if (c.messaggio.isEmpty()) {
            EXPECT_TRUE(prompts.messaggi.isEmpty()) << c.caso;
        } else {
            ASSERT_EQ(prompts.messaggi.size(), 1) << c.caso;
            EXPECT_TRUE(prompts.messaggi[0].testo.startsWith(c.messaggio)) << c.caso;
        }
    }
}

} // namespace
