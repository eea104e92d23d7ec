// Every place that opens a file the user names, given a named pipe, a device, a folder or a
// socket (or a link to one): each refuses it at once in the same words, opens nothing, leaves
// nothing open and keeps the document in hand. A pipe is watched while the opener runs, so that
// an opener that waits on it is woken (and then fails the test by what it says) instead of
// holding the test for ever.
#include "ApplicaDialoghi.h"
#include "AvvioOspite.h"
#include "EsportaBMP.h"
#include "FileUtente.h"
#include "ImmaginiOspite.h"
#include "FinestraStampaDiProva.h"
#include "InterfacciaFinestra.h"
#include "TipoSuperficie.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "frmStampa.h"

#include "platform/Prompts.h"
#include "platform/tests/FileNonRegolari.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QAction>
#include <QFileInfo>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using prova::Natura;
using Caso = prova::NonRegolare;

// The words every opener says of each, after the file's name.
QString Parole(Natura n)
{
    return n == Natura::Cartella ? u"non è un file regolare (è una cartella)"_s
                                 : u"non è un file regolare (è un dispositivo, una coda o un socket)"_s;
}

// What each opener would have done with the file, as it says it after the reason: written
// out for each from what it does, so that an opener that speaks of another's use is seen.
QString Uso(AperturaFile a)
{
    switch (a) {
    case AperturaFile::ApriDallaFinestra: // "Apri" reads a template or a document
    case AperturaFile::LeggiModello:
    case AperturaFile::IntestazioneModello:
    case AperturaFile::FileDellOspite: return u"non si legge come modello o documento di stampa."_s;
    case AperturaFile::Salva: // writes the document
    case AperturaFile::SalvaConNome: return u"non vi si scrive."_s;
    case AperturaFile::CreaDXF: return u"non vi si scrive."_s;       // writes the drawing
    case AperturaFile::CreaBMP: return u"non vi si scrive."_s;       // writes the bitmap
    case AperturaFile::PdfDellOspite: return u"non vi si scrive."_s; // writes the PDF
    case AperturaFile::StampaSuFile: return u"non vi si scrive."_s;  // the printer writes the PDF
    case AperturaFile::Immagine: // reads a picture
    case AperturaFile::Campitura:
    case AperturaFile::ImmagineProdotto: return u"non si legge come immagine."_s;
    case AperturaFile::ImpostazioniOspite: // reads and writes the settings
    case AperturaFile::ImpostazioniLibreria: return u"le impostazioni non vi si leggono né scrivono."_s;
    }
    return u"?"_s;
}

// Open file handles of this process on `percorso` (what a link names).
int DescrittoriAperti(const QString &percorso)
{
    int n = 0;
    const QString vero = QFileInfo(percorso).canonicalFilePath();
    for (const QFileInfo &f : QDir(u"/proc/self/fd"_s).entryInfoList(QDir::System | QDir::Files))
        if (f.symLinkTarget() == vero)
            ++n;
    return n;
}

// Held while the watch below holds an end of the pipe, and while a program is started: a child
// forked in that moment would hold a copy of the watch's reading end until it runs its program,
// and be counted as a reader of the pipe.
std::mutex EstremiDellaGuardia;

// While it lives, nobody waits on the pipe at `percorso`: it opens the pipe's ends in turn, for
// a moment each, so that a reader waiting for a writer and a writer waiting for a reader are
// both let through (the reader then reads nothing, the writer's bytes are refused). It counts
// the times it found the pipe open for reading by someone else.
class GuardiaCoda
{
public:
    explicit GuardiaCoda(const QString &percorso) : m_nome(QFile::encodeName(percorso))
    {
        m_filo = std::thread([this] {
            while (!m_fine.load()) {
                {
                    const std::lock_guard<std::mutex> estremi(EstremiDellaGuardia);
                    // Succeeds only while someone holds (or waits to hold) the reading end.
                    if (const int w = ::open(m_nome.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); w >= 0) {
                        ++m_lettori;
                        ::close(w);
                    }
                    if (const int r = ::open(m_nome.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); r >= 0)
                        ::close(r);
                }
                std::this_thread::yield();
            }
        });
    }
    ~GuardiaCoda() { Ferma(); }
    // Stops watching; how often the pipe was found open for reading.
    int Ferma()
    {
        m_fine = true;
        if (m_filo.joinable())
            m_filo.join();
        return m_lettori.load();
    }

private:
    QByteArray m_nome;
    std::atomic<bool> m_fine{false};
    std::atomic<int> m_lettori{0};
    std::thread m_filo;
};

const char *Nome(AperturaFile a)
{
    switch (a) {
    case AperturaFile::ApriDallaFinestra: return "ApriDallaFinestra";
    case AperturaFile::LeggiModello: return "LeggiModello";
    case AperturaFile::IntestazioneModello: return "IntestazioneModello";
    case AperturaFile::FileDellOspite: return "FileDellOspite";
    case AperturaFile::Salva: return "Salva";
    case AperturaFile::SalvaConNome: return "SalvaConNome";
    case AperturaFile::CreaDXF: return "CreaDXF";
    case AperturaFile::CreaBMP: return "CreaBMP";
    case AperturaFile::PdfDellOspite: return "PdfDellOspite";
    case AperturaFile::Immagine: return "Immagine";
    case AperturaFile::Campitura: return "Campitura";
    case AperturaFile::ImmagineProdotto: return "ImmagineProdotto";
    case AperturaFile::ImpostazioniOspite: return "ImpostazioniOspite";
    case AperturaFile::StampaSuFile: return "StampaSuFile";
    case AperturaFile::ImpostazioniLibreria: return "ImpostazioniLibreria";
    }
    return "?";
}

// A template of one page with one line, written as the library writes it.
QByteArray Modello()
{
    return QByteArrayLiteral("[PaperSize]:9\r\n[Orientamento]:1\r\n"
                             "OGGETTO  : \r\nNew Page\r\nSPECIFICA: \r\n\r\n"
                             "OGGETTO  : \r\nLinea\r\nSPECIFICA: \r\n|x1=10|y1=10|x2=100|y2=10|Col=0|TipoCont=0|SpesCont=0|\r\n");
}

class FileNonRegolari : public testing::TestWithParam<std::tuple<AperturaFile, Caso>>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        std::signal(SIGPIPE, SIG_IGN); // a writer let through a pipe is refused its bytes, not killed
        Prompts::setInstance(&prompts);
        const Caso c = std::get<1>(GetParam());
        QString qui = dir.filePath(u"oggetto.qtz"_s);
        if (!prova::Crea(c.natura, qui)) {
            // Only a device may be out of reach: an ordinary user reads the system's zero device,
            // which no writer of a test run by such a user could replace.
            ASSERT_EQ(c.natura, Natura::Dispositivo) << "what the case names could not be made";
            if (::geteuid() == 0)
                GTEST_SKIP() << "no device of its own can be made, and the system's would be at stake";
            ASSERT_TRUE(QFileInfo(u"/dev/zero"_s).exists());
            qui = u"/dev/zero"_s;
        }
        cosa = qui;
        percorso = cosa;
        if (c.collegamento) {
            percorso = dir.filePath(u"collegamento.qtz"_s);
            ASSERT_TRUE(QFile::link(cosa, percorso));
        }
        QFile m(dir.filePath(u"buono.qtz"_s));
        ASSERT_TRUE(m.open(QIODevice::WriteOnly));
        m.write(Modello());
    }
    void TearDown() override
    {
        if (win) {
            cls.dati().finestra = nullptr;
            win.reset();
        }
        Prompts::setInstance(nullptr);
    }

    // A document of one page on show in the window.
    void Finestra()
    {
        cls.Anteprima(true);
        cls.TipoDocumento(u"Modello Prova"_s);
        cls.AggiungiClasseComando(u"Linea"_s, u"|x1=10|y1=10|x2=100|y2=10|Col=0|TipoCont=0|SpesCont=0|"_s);
        cls.NewPage();
        cls.NomeDocumento(dir.filePath(u"buono.qtz"_s));
        win = CreaFinestraStampa(cls);
        win->show();
    }

    // quadrel-host run to its end, its error stream.
    QString Ospite(const QStringList &argomenti, int *uscita)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u"config"_s));
        env.insert(u"XDG_CACHE_HOME"_s, dir.filePath(u"cache"_s));
        p.setProcessEnvironment(env);
        {
            // Running its own program, the child holds none of the watch's ends.
            const std::lock_guard<std::mutex> estremi(EstremiDellaGuardia);
            p.start(QStringLiteral(QUADREL_HOST), argomenti);
            p.waitForStarted(-1);
        }
        // Never waits for ever: the pipe it might wait on is watched.
        p.waitForFinished(-1);
        *uscita = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return QString::fromLocal8Bit(p.readAllStandardError());
    }

    // Runs the opener on `percorso`; what it said (messages, error stream, returned text), none
    // for the one opener that says nothing by design.
    std::optional<QString> Apri(AperturaFile a)
    {
        QString detto;
        const auto messaggi = [&] {
            for (const auto &m : std::as_const(prompts.messaggi))
                detto += m.testo + u'\n';
        };
        switch (a) {
        case AperturaFile::ApriDallaFinestra: {
            Finestra();
            cls.ModifDoc = 0;
            prompts.nomeFile(percorso);
            win->GestioneFile(u"Apri"_s);
            messaggi();
            EXPECT_EQ(cls.NomeDocumento(), dir.filePath(u"buono.qtz"_s));
            EXPECT_EQ(cls.PagineTotAnteprima(), 1);
            break;
        }
        case AperturaFile::LeggiModello: {
            Finestra();
            EXPECT_FALSE(cls.ApriDocumento(percorso));
            messaggi();
            EXPECT_EQ(cls.NomeDocumento(), dir.filePath(u"buono.qtz"_s));
            EXPECT_EQ(cls.PagineTotAnteprima(), 1);
            break;
        }
        case AperturaFile::IntestazioneModello: {
            // Says nothing (a header that cannot be applied is passed over): the pipe's watch
            // tells whether it was opened.
            cls.Anteprima(true);
            cls.ImpostaPagina_Modello(percorso);
            messaggi();
            EXPECT_TRUE(detto.isEmpty());
            return std::nullopt;
        }
        case AperturaFile::FileDellOspite: {
            int uscita = 0;
            detto = Ospite({u"--pdf"_s, dir.filePath(u"uscita.pdf"_s), percorso}, &uscita);
            EXPECT_EQ(uscita, 1);
            EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"uscita.pdf"_s)));
            break;
        }
        case AperturaFile::Salva: {
            Finestra();
            cls.NomeDocumento(percorso);
            cls.ModifDoc = 1;
            win->GestioneFile(u"Salva"_s);
            messaggi();
            EXPECT_EQ(cls.ModifDoc, 1);
            break;
        }
        case AperturaFile::SalvaConNome: {
            Finestra();
            cls.ModifDoc = 1;
            prompts.nomeFile(percorso);
            win->GestioneFile(u"Salva con Nome"_s);
            messaggi();
            EXPECT_EQ(prompts.dialoghi.size(), 1);
            EXPECT_EQ(prompts.messaggi.value(0).titolo, u"Salva con Nome"_s);
            EXPECT_EQ(cls.NomeDocumento(), dir.filePath(u"buono.qtz"_s));
            EXPECT_EQ(cls.ModifDoc, 1);
            break;
        }
        case AperturaFile::CreaDXF:
        case AperturaFile::CreaBMP: {
            Finestra();
            prompts.nomeFile(percorso);
            a == AperturaFile::CreaDXF ? win->EsportaDXF() : win->EsportaBMP();
            messaggi();
            EXPECT_EQ(prompts.dialoghi.size(), 2);
            break;
        }
        case AperturaFile::PdfDellOspite: {
            int uscita = 0;
            detto = Ospite({u"--pdf"_s, percorso, dir.filePath(u"buono.qtz"_s)}, &uscita);
            EXPECT_EQ(uscita, 1);
            break;
        }
        case AperturaFile::Immagine: {
            // Chosen in its dialog or found in a document, it is drawn by the page: the page says
            // why it is not.
            cls.Anteprima(true);
            cls.AggiungiClasseComando(u"Immagine"_s, u"|x1=10|y1=10|L=20|H=20|Percorso=%1|"_s.arg(percorso));
            cls.NewPage();
            ImmaginePagina(cls, 1, QSize(300, 400), 36.0);
            messaggi();
            break;
        }
        case AperturaFile::Campitura: {
            cls.Anteprima(true);
            TipoSuperficie d(cls);
            d.ImpostaModo(ModoDialogo::DiInserimento(u"Superficie"_s));
            d.LayoutPerTipo(u"Superficie"_s);
            d.MostraPredefiniti(StiliPredefiniti{});
            prompts.nomeFile(percorso); // then the dialog again, cancelled
            d.List2->setCurrentRow(8);
            messaggi();
            EXPECT_EQ(d.MotivoCorrente(), 0);
            EXPECT_EQ(prompts.dialoghi.size(), 2);
            break;
        }
        case AperturaFile::ImmagineProdotto: {
            // The host's own name is taken by something else: the picture goes beside it, under
            // a name of the host's own, without a word.
            if (QFileInfo(percorso).absolutePath() != QFileInfo(dir.path()).absoluteFilePath()) {
                [] { GTEST_SKIP() << "the system's own device is not the host's folder"; }();
                return std::nullopt;
            }
            QImage img(8, 8, QImage::Format_RGB32);
            img.fill(Qt::red);
            const QString scritto = FileImmagineOspite(dir.path(), QFileInfo(percorso).fileName(), img);
            EXPECT_FALSE(scritto.isEmpty());
            EXPECT_NE(QFileInfo(scritto).absoluteFilePath(), QFileInfo(percorso).absoluteFilePath());
            EXPECT_TRUE(QFileInfo(scritto).isFile());
            return std::nullopt;
        }
        case AperturaFile::ImpostazioniOspite: {
            const QString prima = SettingsStore::instance().filePath();
            detto = ImpostaArchivioOspite(percorso);
            SettingsStore::instance().setFilePath(prima);
            break;
        }
        case AperturaFile::StampaSuFile: {
            // The printer is a PDF file under that name; "Tutte le Pagine" of the window.
            Finestra();
            QPrinter &stampante = cls.dati().stampante;
            stampante.setOutputFormat(QPrinter::PdfFormat);
            stampante.setOutputFileName(percorso);
            const auto nomi = [&] {
                return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).join(u" | "_s);
            };
            const QString prima = nomi();
            auto *tutte = win->findChild<QAction *>(u"stampaT"_s);
            EXPECT_TRUE(tutte);
            if (tutte)
                tutte->trigger();
            messaggi();
            EXPECT_EQ(prompts.messaggi.size(), 1);
            EXPECT_EQ(prompts.messaggi.value(0).titolo, u"Stampa Tutto"_s);
            // Nothing written, under that name or beside it; the printer keeps its name and the
            // window draws its page again.
            EXPECT_EQ(nomi().toStdString(), prima.toStdString());
            EXPECT_EQ(stampante.outputFileName(), percorso);
            EXPECT_EQ(cls.OutputStampa(), win->PicPrinter());
            EXPECT_FALSE(InterfacciaFinestra(cls).LavoroStampaAperto());
            break;
        }
        case AperturaFile::ImpostazioniLibreria: {
            // A host program names the library's settings file; the library reads its text scale
            // from it and writes a new one.
            SettingsStore &s = SettingsStore::instance();
            const QString prima = s.filePath();
            s.setFilePath(percorso);
            EXPECT_FLOAT_EQ(cls.PercText(), 1.0f);
            cls.PercText(0.5f);
            messaggi();
            EXPECT_EQ(prompts.messaggi.size(), 1);
            EXPECT_FLOAT_EQ(cls.PercText(), 1.0f);
            s.setFilePath(prima);
            break;
        }
        }
        return detto;
    }

    QTemporaryDir dir;
    QString cosa;     // what stands there
    QString percorso; // the name given: it, or a link to it
    ScriptedPrompts prompts;
    clsModStampa cls;
    std::unique_ptr<frmStampa> win;
};

TEST_P(FileNonRegolari, RifiutatoSubitoSenzaAprirlo)
{
    const auto [apertura, caso] = GetParam();
    const QFileInfo prima(cosa);
    std::optional<QString> detto;
    int lettori = 0;
    {
        std::unique_ptr<GuardiaCoda> guardia;
        if (caso.natura == Natura::Coda)
            guardia = std::make_unique<GuardiaCoda>(cosa);
        detto = Apri(apertura);
        if (guardia)
            lettori = guardia->Ferma();
    }
    if (detto) {
        EXPECT_TRUE(detto->contains(Parole(caso.natura) + u": "_s + Uso(apertura))) << detto->toStdString();
    }
    EXPECT_EQ(lettori, 0) << "the pipe was opened for reading";
    EXPECT_EQ(DescrittoriAperti(cosa), 0);
    // What stood there stands there still, the link too: nothing took its place.
    const QFileInfo dopo(cosa);
    EXPECT_EQ(dopo.isDir(), prima.isDir());
    EXPECT_FALSE(dopo.isFile());
    if (caso.collegamento) {
        EXPECT_TRUE(QFileInfo(percorso).isSymLink());
    }
}

INSTANTIATE_TEST_SUITE_P(OgniApertura, FileNonRegolari,
                         testing::Combine(testing::ValuesIn(OgniAperturaFile), testing::ValuesIn(prova::OgniNonRegolare)),
                         [](const testing::TestParamInfo<FileNonRegolari::ParamType> &i) {
                             return std::string(Nome(std::get<0>(i.param))) + "_" + std::get<1>(i.param).nome;
                         });

} // namespace
