// The host's command line, read before any display is needed, and its own settings folder.
#include "AvvioOspite.h"

#include "platform/SettingsStore.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Caso
{
    QStringList argomenti;
    bool aiuto;
    bool errore;
    const char *pdf;
    const char *file;
};

class Argomenti : public testing::TestWithParam<Caso>
{
};

TEST_P(Argomenti, SiLeggonoSenzaApplicazione)
{
    const Caso &c = GetParam();
    const ArgomentiOspite a = LeggiArgomentiOspite(c.argomenti);
    EXPECT_EQ(a.aiuto, c.aiuto);
    EXPECT_EQ(!a.errore.isEmpty(), c.errore) << a.errore.toStdString();
    EXPECT_EQ(a.pdf, QString::fromUtf8(c.pdf));
    EXPECT_EQ(a.file, QString::fromUtf8(c.file));
}

INSTANTIATE_TEST_SUITE_P(
    Ospite, Argomenti,
    testing::Values(Caso{{}, false, false, "", ""},                                        // the demonstration
                    Caso{{"--help"}, true, false, "", ""},                                  // usage
                    Caso{{"-h"}, true, false, "", ""},                                      // its short form
                    Caso{{"--pdf", "a.pdf", "m.QTZ"}, false, false, "a.pdf", "m.QTZ"},     // print a template
                    Caso{{"m.QTZ", "--pdf=b.pdf"}, false, false, "b.pdf", "m.QTZ"},        // the joined form
                    Caso{{"--pdf"}, false, true, "", ""},                                   // no file after it
                    Caso{{"--xyz"}, false, true, "", ""},                                   // unknown option
                    Caso{{"a.QTZ", "b.QTZ"}, false, true, "", "a.QTZ"}));                   // one file only

// The usage is printed in Italian, with no display and no platform named, and says nothing
// in Qt's English; an unknown option is refused the same way.
TEST(Ospite, LAiutoNonHaBisognoDiUnoSchermo)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(v));
    const struct
    {
        const char *argomento;
        int uscita;
    } casi[] = {{"--help", 0}, {"--sconosciuta", 1}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.argomento);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QUADREL_HOST), {QString::fromLatin1(c.argomento)});
        ASSERT_TRUE(p.waitForFinished(-1));
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << out.toStdString();
        EXPECT_EQ(p.exitCode(), c.uscita) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("Uso: quadrel-host"))) << out.toStdString();
        EXPECT_FALSE(out.contains(QStringLiteral("Usage"))) << out.toStdString();
    }
}

TEST(Ospite, LeImpostazioniStannoInUnaCartellaPropria)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_EQ(FileImpostazioniOspite(), QDir(config).filePath(QStringLiteral("Quadrel/impostazioni.txt")));
}

// A failed save of the host's settings, and any message of the library without a title of its
// own, is titled with the host's name in the host's prompts; a title of its own is kept.
TEST(Ospite, IMessaggiSenzaTitoloPortanoIlNomeDellOspite)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SettingsStore &store = SettingsStore::instance();
    const QString prima = store.filePath();
    ScriptedPrompts finestre;
    PromptsConNomeOspite prompts(finestre);
    Prompts::setInstance(&prompts);
    // A write that succeeds first: the failure after it is told.
    ASSERT_TRUE(ImpostaArchivioOspite(dir.filePath(QStringLiteral("impostazioni.txt"))).isEmpty());
    ASSERT_TRUE(SaveSetting(QStringLiteral("Quadrel"), QStringLiteral("Zoom"), QStringLiteral("Valore"),
                            QStringLiteral("100")));
    // A folder where the file should be: the store writes nothing there.
    EXPECT_FALSE(ImpostaArchivioOspite(dir.path()).isEmpty());
    EXPECT_FALSE(SaveSetting(QStringLiteral("Quadrel"), QStringLiteral("Zoom"), QStringLiteral("Valore"),
                             QStringLiteral("120")));
    MsgBox(QStringLiteral("Con titolo"), Pulsanti::Ok, Icona::Nessuna, QStringLiteral("Stampa Pagina"));
    Prompts::setInstance(nullptr);
    store.setProgramName(QStringLiteral("Orvanto"));
    store.setFilePath(prima);
    ASSERT_EQ(finestre.messaggi.size(), 2);
    EXPECT_TRUE(finestre.messaggi.at(0).testo.startsWith(QStringLiteral("Impossibile salvare le impostazioni")));
    EXPECT_EQ(finestre.messaggi.at(0).titolo, QStringLiteral("quadrel-host"));
    EXPECT_EQ(finestre.messaggi.at(1).titolo, QStringLiteral("Stampa Pagina"));
}

} // namespace
