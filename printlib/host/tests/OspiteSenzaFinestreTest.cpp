// quadrel-host without windows: every failure of --pdf says its reason in Italian, the host's
// settings file names the host, and the demonstration document's text boxes each have a
// field of their own.
#include "AvvioOspite.h"
#include "DocumentoDimostrativo.h"
#include "OspiteInProcesso.h"

#include "EstraiValore.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every way --pdf can fail ends with its reason, in Italian; the good run says nothing.
TEST(OspiteSenzaFinestre, OgniStampaNonRiuscitaDiceIlMotivo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto in = [&](const char *nome) { return dir.filePath(QString::fromUtf8(nome)); };
    ASSERT_NO_FATAL_FAILURE(ScriviFile(in("file.txt"), "testo"));
    ASSERT_NO_FATAL_FAILURE(ScriviFile(in("rotto.QTZ"), "non un modello\r\n"));
    ASSERT_NO_FATAL_FAILURE(ScriviFile(in("vuoto.QTZ"), QByteArray()));
    const struct
    {
        const char *caso;
        QStringList argomenti;
        QString motivo; // a part of the reason
    } casi[] = {
        {"cartella che non esiste", {QStringLiteral("--pdf"), in("manca/uscita.pdf")},
         QStringLiteral("non esiste")},
        {"una cartella al posto del file", {QStringLiteral("--pdf"), dir.path()}, QStringLiteral("è una cartella")},
        {"un file al posto della cartella", {QStringLiteral("--pdf"), in("file.txt/uscita.pdf")},
         QStringLiteral("non è una cartella")},
        {"modello che non esiste", {QStringLiteral("--pdf"), in("uscita.pdf"), in("manca.QTZ")},
         QStringLiteral("non esiste")},
        {"una cartella al posto del modello", {QStringLiteral("--pdf"), in("uscita.pdf"), dir.path()},
         QStringLiteral("è una cartella")},
        {"un file che non è un modello", {QStringLiteral("--pdf"), in("uscita.pdf"), in("rotto.QTZ")},
         QStringLiteral("Modello")},
        {"un modello vuoto", {QStringLiteral("--pdf"), in("uscita.pdf"), in("vuoto.QTZ")}, QStringLiteral("vuoto")},
        // A folder that looks writable to its owner but takes no new file (root included).
        {"una cartella di sistema", {QStringLiteral("--pdf"), QStringLiteral("/proc/quadrel-uscita.pdf")},
         QStringLiteral("/proc")},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        const EsitoOspite e = EseguiOspite(dir, c.argomenti);
        EXPECT_EQ(e.uscita, 1) << e.errori.toStdString();
        EXPECT_TRUE(e.errori.contains(c.motivo, Qt::CaseInsensitive)) << e.errori.toStdString();
        EXPECT_FALSE(e.errori.trimmed().endsWith(QStringLiteral("Stampa non riuscita:"))) << e.errori.toStdString();
        EXPECT_FALSE(e.errori.contains(QStringLiteral("QPainter"))) << e.errori.toStdString(); // Qt's English
        EXPECT_FALSE(QFile::exists(in("uscita.pdf")));
    }
    const EsitoOspite buono = EseguiOspite(dir, {QStringLiteral("--pdf"), in("uscita.pdf")});
    EXPECT_EQ(buono.uscita, 0) << buono.errori.toStdString();
    EXPECT_TRUE(buono.errori.isEmpty()) << buono.errori.toStdString();
    EXPECT_GT(QFile(in("uscita.pdf")).size(), 0);
}

// A PDF asked for through a symbolic link is written where the link leads, the link kept, as for a
// link to a file that exists: whether its file is there yet or not, named near or far, through
// one link or two. Nothing else is left behind.
TEST(OspiteSenzaFinestre, IlPdfSuUnCollegamentoVaDoveEssoPorta)
{
    const struct
    {
        const char *caso;
        QStringList collegamenti; // each names the next; the last names the file
        bool fileEsiste;
    } casi[] = {
        {"collegamento a un file che c'è", {QStringLiteral("link.pdf")}, true},
        {"collegamento a un file che non c'è", {QStringLiteral("link.pdf")}, false},
        {"collegamento relativo a un file che non c'è", {QStringLiteral("link.pdf")}, false},
        {"due collegamenti a un file che non c'è", {QStringLiteral("link.pdf"), QStringLiteral("sub/medio.pdf")}, false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("dest")) && QDir(dir.path()).mkpath(QStringLiteral("sub")));
        const QString file = dir.filePath(QStringLiteral("dest/vero.pdf"));
        if (c.fileEsiste) {
            ASSERT_NO_FATAL_FAILURE(ScriviFile(file, "vecchio"));
        }
        const bool relativo = QString::fromUtf8(c.caso).contains(QStringLiteral("relativo"));
        QStringList catena = c.collegamenti;
        for (qsizetype i = 0; i < catena.size(); ++i) {
            const QString dove = dir.filePath(catena.at(i));
            const QString verso = i + 1 < catena.size() ? dir.filePath(catena.at(i + 1)) : file;
            ASSERT_TRUE(QFile::link(relativo ? QFileInfo(dove).dir().relativeFilePath(verso) : verso, dove));
        }
        const auto tutti = [&] {
            QStringList t;
            for (const char *sotto : {".", "dest", "sub"})
                for (const QString &f : QDir(dir.filePath(QString::fromUtf8(sotto)))
                                            .entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
                    t << QString::fromUtf8(sotto) + u'/' + f;
            t.removeAll(QStringLiteral("./config"));
            return t;
        };
        QStringList prima = tutti();
        if (!c.fileEsiste)
            prima << QStringLiteral("dest/vero.pdf");
        prima.sort();
        const QString link = dir.filePath(catena.first());
        const QString bersaglio = QFileInfo(link).symLinkTarget();

        const EsitoOspite e = EseguiOspite(dir, {QStringLiteral("--pdf"), link});

        EXPECT_EQ(e.uscita, 0) << e.errori.toStdString();
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), bersaglio);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.read(5) == "%PDF-");
        QStringList dopo = tutti();
        dopo.sort();
        EXPECT_EQ(dopo, prima);
    }
}

// Whatever a run without windows leaves out of the PDF is said on the error stream, and the
// exit status tells it apart from a whole print (2) and from no print at all (1).
TEST(OspiteSenzaFinestre, OgniCosaTralasciataEDettaConUscitaDue)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto in = [&](const char *nome) { return dir.filePath(QString::fromUtf8(nome)); };
    const auto modello = [](const QByteArray &tipo, const QByteArray &specifica) {
        return QByteArray("OGGETTO  : \r\nLinea\r\nSPECIFICA: \r\n|x1=10|y1=10|x2=80|y2=10|Col=0|TipoCont=0|SpesCont=0,3|"
                          "\r\nOGGETTO  : \r\n")
            + tipo + "\r\nSPECIFICA: \r\n" + specifica + "\r\n";
    };
    const struct
    {
        const char *caso;
        QByteArray file;
        int uscita;
        QString detto; // a part of what the error stream says
    } casi[] = {
        {"tutto stampato", modello("Linea", "|x1=10|y1=20|x2=80|y2=20|Col=0|TipoCont=0|SpesCont=0,3|"), 0, QString()},
        {"un comando di un tipo sconosciuto", modello("Pippo", "|x1=10|y1=20|"), 2,
         QStringLiteral("il comando è tralasciato")},
        {"un'immagine che non c'è", modello("Immagine", "|x1=10|y1=20|L=20|H=20|Percorso=/non/esiste.bmp|"), 2,
         QStringLiteral("non esiste")},
        // 10 vertices in each of 181 x 181 copies: more than a page draws.
        {"una pagina che non si disegna",
         modello("Polilinea", "|nVert=10|x1=1|y1=1|x2=2|y2=1|x3=3|y3=1|x4=4|y4=1|x5=5|y5=1|x6=6|y6=1|x7=7|y7=1|x8=8|"
                              "y8=1|x9=9|y9=1|x10=10|y10=1|Col=0|TipoCont=0|SpesCont=0,3|")
             + "OGGETTO  : \r\nArray Etichette\r\nSPECIFICA: \r\n|NX=181|DX=0,01|NY=181|DY=0,01|\r\n",
         2, QStringLiteral("Stampa incompleta")},
        // A code given wrong is not printed as another article's: said, naming the code.
        {"un EAN-13 con una lettera",
         modello("Codice a Barre", "|TipoCodice=EAN13|Campo=40063813339x|x1=10|y1=20|Carattere=Barre EAN|Altezza=24|"),
         2, QStringLiteral("\"40063813339x\"")},
        {"un EAN-8 con la cifra di controllo sbagliata",
         modello("Codice a Barre", "|TipoCodice=EAN8|Campo=96385071|x1=10|y1=20|Carattere=Barre EAN|Altezza=24|"), 2,
         QStringLiteral("\"96385071\"")},
        {"un EAN-13 senza la cifra di controllo",
         modello("Codice a Barre", "|TipoCodice=EAN13|Campo=400638133393|x1=10|y1=20|Carattere=Barre EAN|Altezza=24|"),
         0, QString()},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QFile::remove(in("uscita.pdf"));
        ASSERT_NO_FATAL_FAILURE(ScriviFile(in("prova.QTZ"), c.file));
        const EsitoOspite e = EseguiOspite(dir, {QStringLiteral("--pdf"), in("uscita.pdf"), in("prova.QTZ")});
        EXPECT_EQ(e.uscita, c.uscita) << e.errori.toStdString();
        if (c.uscita == 0)
            EXPECT_TRUE(e.errori.isEmpty()) << e.errori.toStdString();
        else
            EXPECT_TRUE(e.errori.contains(c.detto)) << e.errori.toStdString();
        EXPECT_GT(QFile(in("uscita.pdf")).size(), 0);
    }
}

// The sample document's customer field names a field of the host's data: printed, it shows
// the customer's name, not its placeholder.
TEST(OspiteSenzaFinestre, IlDocumentoCampioneMostraIlCliente)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("campione.pdf"));
    const EsitoOspite e =
        EseguiOspite(dir, {QStringLiteral("--pdf"), pdf, QStringLiteral(TEST_DATA_DIR "/documento.qsz")});
    ASSERT_NE(e.uscita, 1) << e.errori.toStdString();
    QProcess p;
    p.start(pdftotext, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(-1));
    const QString testo = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(testo.contains(QStringLiteral("Rossi Costruzioni s.r.l."))) << testo.toStdString();
}

// A template opened from the command line is a template of that name, in the window's title
// and for the fields.
TEST(OspiteSenzaFinestre, IlTipoDelDocumentoDalNomeDelFile)
{
    EXPECT_EQ(TipoDocumentoDelFile(QStringLiteral("/tmp/Fattura.QTZ")), QStringLiteral("Modello Fattura"));
    EXPECT_EQ(TipoDocumentoDelFile(QStringLiteral("bolla.v2.qtz")), QStringLiteral("Modello bolla.v2"));
    EXPECT_EQ(TipoDocumentoDelFile(QStringLiteral("/tmp/Fattura.QSZ")), QStringLiteral("Documento"));
}

// The host's settings file says whose it is.
TEST(OspiteSenzaFinestre, IlFileDelleImpostazioniNominaLOspite)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SettingsStore &s = SettingsStore::instance();
    const QString prima = s.filePath();
    const QString file = dir.filePath(QStringLiteral("impostazioni.txt"));
    ImpostaArchivioOspite(file);
    EXPECT_TRUE(s.setValue(QStringLiteral("Quadrel"), QStringLiteral("Zoom"), QStringLiteral("Valore"),
                           QStringLiteral("100")));
    s.setProgramName(QStringLiteral("Orvanto"));
    s.setFilePath(prima);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray prima_riga = f.readLine();
    EXPECT_TRUE(prima_riga.startsWith("# quadrel-host settings")) << prima_riga.toStdString();
    EXPECT_FALSE(prima_riga.contains("Orvanto"));
}

// Each text box of the demonstration document is bound to a field of its own, so that
// typing in one never changes another.
TEST(OspiteSenzaFinestre, OgniCasellaDimostrativaHaIlSuoCampo)
{
    clsModStampa cls;
    cls.Anteprima(true);
    RegistraDocumentoDimostrativo(cls); // no window registered: only records the document
    QStringList campi;
    QList<std::pair<QString, QString>> caselle; // binding name and value
    for (qint32 p = 1; p <= cls.PagineTotAnteprima(); ++p)
        for (const ClsComandi &c : cls.dati().Pagina(p).Comandi)
            if (c.NomeComando == QLatin1String("Casella di Testo"))
                caselle.append({clsEstrai_Valore(QStringLiteral("|Tabella="), c.StringaComando) + QStringLiteral("!")
                                    + clsEstrai_Valore(QStringLiteral("|Campo="), c.StringaComando),
                                clsEstrai_Valore(QStringLiteral("|Valore="), c.StringaComando)});
    ASSERT_GE(caselle.size(), 3);
    for (const auto &[campo, valore] : caselle) {
        SCOPED_TRACE(campo.toStdString());
        EXPECT_FALSE(campi.contains(campo));
        campi << campo;
    }
    // Form filling writes one field: the other boxes keep their values.
    cls.ModificaValoriModuli(QStringLiteral("Casella di Testo"), caselle.first().first, QStringLiteral("Bianchi"));
    qsizetype i = 0;
    for (qint32 p = 1; p <= cls.PagineTotAnteprima(); ++p)
        for (const ClsComandi &c : cls.dati().Pagina(p).Comandi)
            if (c.NomeComando == QLatin1String("Casella di Testo")) {
                const QString atteso = i == 0 ? QStringLiteral("Bianchi") : caselle.at(i).second;
                EXPECT_EQ(clsEstrai_Valore(QStringLiteral("|Valore="), c.StringaComando), atteso) << i;
                ++i;
            }
}

} // namespace
