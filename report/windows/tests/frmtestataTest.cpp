// The report-header dialog: the header kept in the settings across reopening, and the
// logo chosen, typed and opened for viewing.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "StatoProgramma.h"
#include "platform/tests/FileNonRegolari.h"
#include "TestSupport.h"
#include "core/ModOrvantoSL.h"
#include "core/ParametriRegistro.h"
#include "core/Programma.h"
#include "platform/SettingsStore.h"
#include "report/windows/frmtestata.h"

using FrmTestataTest = TestSupport::StatoProgramma;

namespace {

void clic(frmtestata &d, const char *nome)
{
    QTest::mouseClick(d.findChild<QPushButton *>(QLatin1String(nome)), Qt::LeftButton);
}

// An existing file whose full path is `lunghezza` characters long.
QString fileLungo(const QString &cartella, int lunghezza)
{
    const int nome = lunghezza - int(cartella.size()) - 1;
    const QString percorso = cartella + QLatin1Char('/') + QString(nome - 4, QLatin1Char('l')) + QStringLiteral(".png");
    QFile f(percorso);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << percorso.toStdString();
    f.write("png");
    return percorso;
}

} // namespace

// What OK records comes back in a new dialog after the settings are read again, as at the
// next start; Annulla and Esc keep nothing.
TEST_F(FrmTestataTest, HeaderKeptInTheSettingsAcrossReopen)
{
    const char *const testi[10] = {nullptr,
                                   "Forlì",
                                   "Forlì-Cesena",
                                   "Solaio di copertura – ala est",
                                   "Niccolò Bàrberi",
                                   "Acciaio S275 JR",
                                   "Tavelloni e cls alleggerito",
                                   "Ing. Elena Ferrè",
                                   "/home/studio/logo.png",
                                   "Via dell'Orso 3"};
    {
        frmtestata d;
        for (int i = 1; i <= 9; ++i)
            d.Text(i)->setText(QString::fromUtf8(testi[i]));
        clic(d, "Command1");
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(GetSetting(TitoloProgramma, "Testata", "Committente"), "Niccolò Bàrberi");
    EXPECT_EQ(GetSetting(TitoloProgramma, "Testata", "Indirizzo"), "Via dell'Orso 3");
    EXPECT_EQ(GetSetting(TitoloProgramma, "Testata", "FileLogo").size(), LunghezzaFileLogo);

    Prog = ModOrvantoSL{};
    Leggi_Parametri_Registro_Generali();
    const struct
    {
        const char *caso;
        std::function<void(frmtestata &)> chiudi;
    } chiusure[] = {
        {"Annulla", [](frmtestata &d) { clic(d, "Command2"); }},
        {"Esc in una casella", [](frmtestata &d) { QTest::keyClick(d.Text(4), Qt::Key_Escape); }},
    };
    for (const auto &c : chiusure) {
        frmtestata d;
        d.show();
        for (int i = 1; i <= 9; ++i) {
            const QString atteso = QString::fromUtf8(testi[i]);
            EXPECT_EQ(i == 8 ? d.Text(i)->text().trimmed() : d.Text(i)->text(), atteso) << c.caso << " " << i;
        }
        EXPECT_EQ(d.Text(8)->text(), "/home/studio/logo.png"); // without the blanks that pad it
        d.Text(1)->setText(QStringLiteral("Cesena"));
        prompts.rispondi(Risposta::No); // the edit given up at the question
        c.chiudi(d);
        EXPECT_EQ(d.result(), QDialog::Rejected) << c.caso;
        EXPECT_FALSE(d.isVisible()) << c.caso;
        EXPECT_EQ(Prog.TestataRelazione.Comune, "Forlì") << c.caso;
        EXPECT_EQ(GetSetting(TitoloProgramma, "Testata", "Comune"), "Forlì") << c.caso;
    }
}

TEST_F(FrmTestataTest, LogoChosenInTheOpenDialog)
{
    const QString cartella = m_dir.path();
    const QString logo = fileLungo(cartella, 60);
    const QString limite = fileLungo(cartella, LunghezzaFileLogo);
    const QString troppo = fileLungo(cartella, LunghezzaFileLogo + 1);
    const struct
    {
        const char *caso;
        QStringList scelte; // the dialog's answers in turn; none left = cancel
        QString atteso;     // the logo box after
        QStringList messaggi;
    } casi[] = {
        {"annullato", {}, "vecchio.png", {}},
        {"scelto", {logo}, logo, {}},
        // A missing file is refused and the dialog asked again.
        {"mancante poi scelto", {cartella + "/manca.png", logo}, logo, {"File non trovato"}},
        {"mancante poi annullato", {cartella + "/manca.png"}, "vecchio.png", {"File non trovato"}},
        {"250 caratteri", {limite}, limite, {}},
        {"251 caratteri",
         {troppo},
         "vecchio.png",
         {"Impossibile memorizzare percorso file Logo Azienda.\nIl percorso completo deve essere una stringa di "
          "lunghezza inferiore a 250 caratteri.\nCopiare il file in C:\\ e ripetere l'operazione."}},
    };
    for (const auto &c : casi) {
        prompts.messaggi.clear();
        prompts.beeps = 0;
        prompts.nomiFile = c.scelte;
        frmtestata d;
        d.Text(8)->setText(QStringLiteral("vecchio.png"));
        clic(d, "Command6");
        EXPECT_EQ(d.Text(8)->text(), c.atteso) << c.caso;
        QStringList mostrati;
        for (const auto &m : prompts.messaggi)
            mostrati << m.testo;
        EXPECT_EQ(mostrati, c.messaggi) << c.caso;
        EXPECT_EQ(prompts.beeps, c.messaggi.size()) << c.caso;
        // The header itself changes only with OK.
        EXPECT_EQ(Prog.TestataRelazione.FileLogo.trimmed(), "") << c.caso;
    }
}

// The header arrives with the logo path padded to its fixed length (all blanks when no
// logo is set): the box shows the path alone and takes what the user types after it.
TEST_F(FrmTestataTest, LogoBoxTakesTypingAfterTheStoredPath)
{
    QFile f(percorso(QStringLiteral("logo studio.png")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("png");
    f.close();
    const QString logo = percorso(QStringLiteral("logo studio.png"));
    const struct
    {
        const char *caso;
        QString memorizzato; // the header field as the project file gives it
        QString scritto;     // typed at the end of the box
        QString atteso;      // the box afterwards
    } casi[] = {
        {"nessun logo", QString(LunghezzaFileLogo, QLatin1Char(' ')), logo, logo},
        {"percorso completato", logo.chopped(4).leftJustified(LunghezzaFileLogo), ".png", logo},
        {"spazi iniziali tenuti", ("  " + logo).leftJustified(LunghezzaFileLogo), "", "  " + logo},
    };
    for (const auto &c : casi) {
        Prog.TestataRelazione.FileLogo = c.memorizzato;
        shell.richieste.clear();
        prompts.messaggi.clear();
        frmtestata d;
        d.show();
        d.Text(8)->setFocus();
        d.Text(8)->end(false);
        QTest::keyClicks(d.Text(8), c.scritto);
        EXPECT_EQ(d.Text(8)->text(), c.atteso) << c.caso;
        clic(d, "Command5");
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << c.caso << ": " << prompts.ultimoTesto().toStdString();
        EXPECT_EQ(shell.richieste, QList<QUrl>{QUrl::fromLocalFile(logo)}) << c.caso;
        clic(d, "Command1");
        EXPECT_EQ(Prog.TestataRelazione.FileLogo, c.atteso.leftJustified(LunghezzaFileLogo)) << c.caso;
    }
}

// "OK" looks at the logo as "Sfoglia" does: what is not a regular file (itself or through a
// link) is refused at once, saying what it is, without waiting on it; the dialog stays open and
// nothing is recorded. A regular file and a file not there are recorded.
TEST_F(FrmTestataTest, OkLooksAtTheLogoAsSfogliaDoes)
{
    struct Caso
    {
        std::string caso;
        QString logo;
        QString messaggio; // "" when recorded
    };
    std::vector<Caso> casi;
    for (const prova::NonRegolare &n : prova::OgniNonRegolare) {
        const QString cosa = percorso(QString::fromUtf8(n.nome) + QStringLiteral(".png"));
        const QString bersaglio = n.collegamento ? percorso(QString::fromUtf8(n.nome) + QStringLiteral("-x")) : cosa;
        if (!prova::Crea(n.natura, bersaglio))
            continue; // a device needs rights a test may not have
        if (n.collegamento) {
            ASSERT_TRUE(QFile::link(bersaglio, cosa)) << n.nome;
        }
        const char *che = n.natura == prova::Natura::Cartella ? "(è una cartella)"
                                                               : "(è un dispositivo, una coda o un socket)";
        casi.push_back({n.nome, cosa,
                        QStringLiteral("File Logo: ") + cosa + QStringLiteral("\nnon è un file regolare ")
                            + QString::fromUtf8(che) + QStringLiteral(": non si legge come immagine.")});
    }
    ASSERT_GE(casi.size(), 4u);
    QFile png(percorso(QStringLiteral("logo.png")));
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    png.write("png");
    png.close();
    casi.push_back({"file regolare", png.fileName(), QString()});
    casi.push_back({"file che non c'è", percorso(QStringLiteral("manca.png")), QString()});

    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        prompts.messaggi.clear();
        prompts.beeps = 0;
        Prog.TestataRelazione = DatiTestata{};
        Prog.TestataRelazione.FileLogo = QString(LunghezzaFileLogo, QLatin1Char(' '));
        DeleteSetting(TitoloProgramma, "Testata", "FileLogo");
        frmtestata d;
        d.show();
        d.Text(1)->setText(QStringLiteral("Faenza"));
        d.Text(8)->setText(c.logo);
        clic(d, "Command1");
        if (c.messaggio.isEmpty()) {
            EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
            EXPECT_EQ(d.result(), QDialog::Accepted);
            EXPECT_EQ(Prog.TestataRelazione.FileLogo.trimmed(), c.logo);
            EXPECT_EQ(GetSetting(TitoloProgramma, "Testata", "FileLogo").trimmed(), c.logo);
            continue;
        }
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi[0].testo, c.messaggio);
        EXPECT_EQ(prompts.messaggi[0].titolo, "Orvanto");
        EXPECT_EQ(prompts.beeps, 1);
        EXPECT_TRUE(d.isVisible());
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(Prog.TestataRelazione.Comune, "");
        EXPECT_EQ(Prog.TestataRelazione.FileLogo.trimmed(), "");
        EXPECT_EQ(GetSetting(TitoloProgramma, "Testata", "FileLogo"), "");
        d.hide();
    }
}

// "Apri" shows the logo picture with the desktop's viewer.
TEST_F(FrmTestataTest, LogoOpenedForViewing)
{
    QFile f(percorso(QStringLiteral("logo studio.png")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("png");
    f.close();
    frmtestata d;
    // As the box holds the stored path: padded with blanks to its fixed length.
    d.Text(8)->setText(percorso(QStringLiteral("logo studio.png")).leftJustified(LunghezzaFileLogo));
    clic(d, "Command5");
    EXPECT_EQ(shell.richieste, QList<QUrl>{QUrl::fromLocalFile(percorso(QStringLiteral("logo studio.png")))});
    EXPECT_TRUE(prompts.messaggi.isEmpty());

    d.Text(8)->setText(QString(LunghezzaFileLogo, QLatin1Char(' ')));
    clic(d, "Command5");
    EXPECT_EQ(shell.richieste.size(), 1);
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].testo, "Nessun File Grafico specificato.");
    EXPECT_EQ(prompts.messaggi[0].titolo, "Apri File");
    EXPECT_EQ(prompts.messaggi[0].icona, Icona::Critico);
}

// Each box is its own field of the project's header and its own key of the settings, both on
// opening and on "OK": every field holds a text no other holds, so a box shown or stored in
// another's place fails.
TEST_F(FrmTestataTest, EachBoxIsItsOwnFieldAndKey)
{
    const struct
    {
        int box;
        QString DatiTestata::*campo;
        const char *chiave;
        const char *aperto, *digitato; // the field's text on opening, the box's typed over it
    } caselle[] = {
        {1, &DatiTestata::Comune, "Comune", "Lugo", "Faenza"},
        {2, &DatiTestata::Provincia, "Provincia", "Ravenna", "Rimini"},
        {3, &DatiTestata::Oggetto, "Oggetto", "Solaio piano primo", "Solaio sottotetto"},
        {4, &DatiTestata::Committente, "Committente", "Ditta Bàrberi", "Condominio Aurora"},
        {5, &DatiTestata::Mater1, "Mater1", "Acciaio S235", "Acciaio S355"},
        {6, &DatiTestata::Mater2, "Mater2", "Cls C25/30", "Cls C30/37"},
        {7, &DatiTestata::Progettista, "Progettista", "Ing. Rossi", "Ing. Ferrè"},
        {9, &DatiTestata::Indirizzo, "Indirizzo", "Via Emilia 1", "Corso Mazzini 12"},
    };
    Prog = ModOrvantoSL{};
    for (const auto &c : caselle)
        Prog.TestataRelazione.*c.campo = QString::fromUtf8(c.aperto);
    frmtestata d;
    for (const auto &c : caselle) {
        EXPECT_EQ(d.Text(c.box)->text(), QString::fromUtf8(c.aperto)) << "Text" << c.box;
        d.Text(c.box)->setText(QString::fromUtf8(c.digitato));
    }
    clic(d, "Command1");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    for (const auto &c : caselle) {
        EXPECT_EQ(Prog.TestataRelazione.*c.campo, QString::fromUtf8(c.digitato)) << "Text" << c.box;
        EXPECT_EQ(GetSetting(TitoloProgramma, "Testata", c.chiave), QString::fromUtf8(c.digitato)) << c.chiave;
    }
}
