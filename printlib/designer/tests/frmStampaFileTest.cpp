// The preview window's file commands, modes and stored values, headless, with scripted
// dialogs and a settings file of each test's own.
#include "ClsPagina.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "FinestraStampaDiProva.h"
#include "frmStampa.h"

#include "platform/Prompts.h"
#include "platform/SettingsStore.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QRegularExpression>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

using Pagine = QList<QStringList>; // each command as "kind|string"

Pagine Contenuto(const clsModStampa &cls)
{
    Pagine out;
    if (!cls.dati().pagine)
        return out;
    for (const auto &p : *cls.dati().pagine) {
        QStringList c;
        for (const ClsComandi &k : p->Comandi)
            c << k.NomeComando + QLatin1Char('|') + k.StringaComando;
        out << c;
    }
    return out;
}

QByteArray Dati(const QString &nome)
{
    QFile f(QStringLiteral(TEST_DATA_DIR "/") + nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Scripted answers that also remember what each file dialog proposed and offered.
class PromptsFile : public ScriptedPrompts
{
public:
    QString fileApri(const QString &titolo, const QString &cartella, const QString &filtro) override
    {
        proposte << cartella;
        filtri << filtro;
        return ScriptedPrompts::fileApri(titolo, cartella, filtro);
    }
    QString fileSalva(const QString &titolo, const QString &percorso, const QString &filtro) override
    {
        proposte << percorso;
        filtri << filtro;
        return ScriptedPrompts::fileSalva(titolo, percorso, filtro);
    }
    QStringList proposte, filtri;
};

class FileFinestra : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        m_impostazioni = SettingsStore::instance().filePath();
        SettingsStore::instance().setFilePath(Percorso(QStringLiteral("impostazioni.txt")));
        Prompts::setInstance(&prompts);
        oro = Dati(QStringLiteral("modello.qtz"));
        ASSERT_FALSE(oro.isEmpty());
    }
    void TearDown() override
    {
        Chiudi();
        Prompts::setInstance(nullptr);
        SettingsStore::instance().setFilePath(m_impostazioni);
    }

    QString Percorso(const QString &nome) const { return dir.filePath(nome); }
    QString Scrivi(const QString &nome, const QByteArray &dati) const
    {
        QFile f(Percorso(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
        return f.fileName();
    }

    // A class with one recorded page, as a host leaves it, and a window opened on it.
    void Apri(const QString &tipoDocumento, const QString &nome = QString())
    {
        cls = std::make_unique<clsModStampa>();
        cls->Anteprima(true);
        cls->NomeSoftware(QStringLiteral("Prova"));
        cls->TipoDocumento(tipoDocumento);
        cls->NomeDocumento(nome);
        cls->AggiungiClasseComando(QStringLiteral("Linea"), QStringLiteral("|x1=1|y1=1|x2=9|y2=9|"));
        cls->EndDoc(); // no window registered: only closes the document
        ApriFinestra();
    }
    void ApriFinestra()
    {
        win = CreaFinestraStampa(*cls);
        MostraFinestraStampa(*win, false);
    }
    // Drops the window without its close prompt.
    void Chiudi()
    {
        if (win) {
            cls->dati().finestra = nullptr;
            win.reset();
        }
    }

    template <class T> T *Controllo(const QString &nome) const
    {
        T *c = win->findChild<T *>(nome);
        EXPECT_NE(c, nullptr) << nome.toStdString();
        return c;
    }
    QAction *Azione(const QString &nome) const { return Controllo<QAction>(nome); }
    QAction *Pulsante(const QString &chiave) const
    {
        return Controllo<QToolBar>(QStringLiteral("Toolbar1_1"))->findChild<QAction *>(chiave);
    }
    // Clicks a button of the main tool bar as the user would (a disabled one does nothing).
    void Clic(const QString &chiave)
    {
        auto *b = Controllo<QToolBar>(QStringLiteral("Toolbar1_1"));
        QWidget *w = b->widgetForAction(Pulsante(chiave));
        ASSERT_NE(w, nullptr) << chiave.toStdString();
        QTest::mouseClick(w, Qt::LeftButton);
    }
    QByteArray Bytes(const QString &file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QByteArray oro;
    PromptsFile prompts;
    std::unique_ptr<clsModStampa> cls;
    std::unique_ptr<frmStampa> win;

private:
    QString m_impostazioni;
};

// The golden template opened through the open dialog shows its pages, header and name;
// saved under another name it is the same file to the byte; a later "Salva" writes there
// without asking.
// A template named after its file, as the host names the one it opens, takes the name of the
// template read next, in the class and the title; and the close question of a document says
// "Documento", not "Modello".
TEST_F(FileFinestra, ApriDaIlNomeDelNuovoModelloEChiudiNominaIlDocumento)
{
    const QString m3 = Scrivi(QStringLiteral("m3.qtz"), oro);
    const QString m4 = Scrivi(QStringLiteral("m4.qtz"), oro);
    Apri(QStringLiteral("Modello m3"), m3);
    prompts.nomeFile(m4);
    Clic(QStringLiteral("Apri"));
    EXPECT_EQ(cls->TipoDocumento(), QStringLiteral("Modello m4"));
    EXPECT_TRUE(win->windowTitle().startsWith(QStringLiteral("[Prova] - Tipo Documento: \"m4\"")))
        << win->windowTitle().toStdString();
    Chiudi();

    Apri(QStringLiteral("Fattura"), Percorso(QStringLiteral("f.qsz")));
    cls->ModifDoc = 1;
    prompts.messaggi.clear();
    prompts.rispondi(Risposta::Annulla);
    Clic(QStringLiteral("Chiudi"));
    ASSERT_FALSE(prompts.messaggi.isEmpty());
    EXPECT_EQ(prompts.messaggi.first().titolo, QStringLiteral("Chiudi Documento"));
    cls->ModifDoc = 0;
}

TEST_F(FileFinestra, ModelloApertoERisalvatoUgualeAlByte)
{
    Apri(QStringLiteral("Modello Fattura"), QStringLiteral("Senza Nome"));
    cls->nomeDirModelli(Percorso(QStringLiteral("modelli")));
    const QString oroPath = Scrivi(QStringLiteral("oro.qtz"), oro);

    prompts.nomeFile(oroPath);
    Clic(QStringLiteral("Apri"));
    EXPECT_EQ(prompts.dialoghi, QStringList{QStringLiteral("Apri Modelli di Stampa.")});
    EXPECT_EQ(prompts.proposte.value(0), Percorso(QStringLiteral("modelli"))); // the templates' folder
    // One pattern per type; the dialogs match it whatever the letter case.
    EXPECT_EQ(prompts.filtri.value(0), QStringLiteral("Modello di Stampa Documento (*.QTZ);;Tutti i file (*)"));
    ASSERT_EQ(cls->PagineTotAnteprima(), 2);
    EXPECT_EQ(win->nPagCorr(), 1);
    EXPECT_EQ(Controllo<QLineEdit>(QStringLiteral("TxtPag"))->text(), QStringLiteral("1 / 2"));
    EXPECT_TRUE(Controllo<QWidget>(QStringLiteral("PicPrinter"))->isVisible());
    EXPECT_EQ(win->windowTitle(),
              QStringLiteral("[Prova] - Tipo Documento: \"Fattura\" - File Modello: \"%1\"").arg(oroPath));
    EXPECT_EQ(win->Stili().CarattereTesto_gen, QStringLiteral("Times New Roman")); // from the header
    EXPECT_EQ(cls->ModifDoc, 0);
    // The golden template exercises the file format, not drawing: its page may report objects it
    // cannot draw (a picture file missing here), but the reading itself reports nothing.
    for (const auto &m : prompts.messaggi)
        EXPECT_FALSE(m.testo.contains(QStringLiteral("lettura"))) << m.testo.toStdString();
    if (const QString foto = qEnvironmentVariable("QUADREL_FOTO_MODI"); !foto.isEmpty()) {
        win->resize(1366, 768);
        EXPECT_TRUE(QTest::qWaitFor([&] { return win->size() == QSize(1366, 768); }, 5000));
        win->grab().save(foto + QStringLiteral("-aperto.png"));
    }

    const QString copia = Percorso(QStringLiteral("copia.qtz"));
    prompts.nomeFile(copia);
    cls->ModifDoc = 1;
    Azione(QStringLiteral("opfile_4"))->trigger(); // the menu's "Salva con Nome"
    EXPECT_EQ(prompts.dialoghi.value(1), QStringLiteral("Salva con Nome Modelli di Stampa."));
    EXPECT_EQ(prompts.proposte.value(1), oroPath); // the document's own name is proposed
    EXPECT_EQ(Bytes(copia), oro);
    EXPECT_EQ(cls->NomeDocumento(), copia);
    EXPECT_TRUE(win->windowTitle().endsWith(QStringLiteral("File Modello: \"%1\"").arg(copia)));
    EXPECT_EQ(cls->ModifDoc, 0);

    cls->AggiungiClasseComando(QStringLiteral("Testo"), QStringLiteral("|x1=5|y1=5|Testo=in più|"));
    cls->ModifDoc = 1;
    Clic(QStringLiteral("Salva"));
    EXPECT_EQ(prompts.dialoghi.size(), 2); // no dialog for a named document
    EXPECT_TRUE(Bytes(copia).contains("\r\nTesto\r\nSPECIFICA: \r\n|x1=5|y1=5|Testo=in pi\xF9|\r\n"));
    EXPECT_EQ(cls->ModifDoc, 0);
}

// Closing with changes asks first; each answer and what it leaves.
// The repository's template is a valid one: every page draws without an error box (only
// the notice that its picture, named by a path of another machine, is missing here).
TEST_F(FileFinestra, IlModelloDiProvaSiDisegnaSenzaErrori)
{
    Apri(QStringLiteral("Modello Fattura"), QStringLiteral("Senza Nome"));
    prompts.nomeFile(Scrivi(QStringLiteral("oro.qtz"), oro));
    Clic(QStringLiteral("Apri"));
    ASSERT_EQ(cls->PagineTotAnteprima(), 2);
    win->VisualizzaPagina();
    auto *navigazione = Controllo<QToolBar>(QStringLiteral("Toolbar2"));
    QTest::mouseClick(navigazione->widgetForAction(navigazione->findChild<QAction *>(QStringLiteral("Successiva"))),
                      Qt::LeftButton);
    ASSERT_EQ(win->nPagCorr(), 2);
    QStringList errori;
    // The notice comes in the page's one message, the picture its only command that did not draw.
    const QRegularExpression soloImmagine(QStringLiteral(
        "^Pagina \\d+ - comandi non disegnati: 1\\.\n[^\n]*\n\n- comando \\d+ \\(Immagine\\): L'Immagine specificata: "
        "[^\n]*\n  Specifica di Stampa: [^\n]*$"));
    for (const auto &m : prompts.messaggi)
        if (!soloImmagine.match(m.testo).hasMatch())
            errori << m.testo;
    EXPECT_TRUE(errori.isEmpty()) << errori.join(QStringLiteral("\n---\n")).toStdString();
    EXPECT_FALSE(cls->ErroreStampa());
}

TEST_F(FileFinestra, ChiusuraConModificheChiede)
{
    const struct
    {
        const char *caso;
        QString nome; // the document's name when the window opens
        Risposta risposta;
        QString dialogo; // the name the save dialog answers, if it shows
        bool chiusa;
        bool salvato;
    } casi[] = {
        {"Sì saves to the document's file", QStringLiteral("nominato.qtz"), Risposta::Si, {}, true, true},
        {"Sì on an unnamed one asks for a name", QStringLiteral("Senza Nome"), Risposta::Si,
         QStringLiteral("scelto.qtz"), true, true},
        {"Sì, then the dialog cancelled: stays open", QStringLiteral("Senza Nome"), Risposta::Si, {}, false, false},
        {"No closes without saving", QStringLiteral("nominato.qtz"), Risposta::No, {}, true, false},
        {"Annulla keeps the window", QStringLiteral("nominato.qtz"), Risposta::Annulla, {}, false, false},
    };
    for (const auto &c : casi) {
        QDir(dir.path()).remove(QStringLiteral("nominato.qtz"));
        QDir(dir.path()).remove(QStringLiteral("scelto.qtz"));
        prompts.messaggi.clear();
        const QString nome = c.nome == QLatin1String("Senza Nome") ? c.nome : Percorso(c.nome);
        Apri(QStringLiteral("Modello Fattura"), nome);
        cls->ModifDoc = 1;
        prompts.rispondi(c.risposta);
        if (!c.dialogo.isEmpty())
            prompts.nomeFile(Percorso(c.dialogo));

        Clic(QStringLiteral("Esci"));
        EXPECT_EQ(win->isVisible(), !c.chiusa) << c.caso;
        ASSERT_FALSE(prompts.messaggi.isEmpty()) << c.caso;
        const auto &domanda = prompts.messaggi.first();
        EXPECT_EQ(domanda.titolo, QStringLiteral("Esci")) << c.caso;
        EXPECT_EQ(domanda.pulsanti, Pulsanti::SiNoAnnulla) << c.caso;
        EXPECT_EQ(domanda.testo,
                  QStringLiteral("Attenzione!\nLe modifiche apportate al Modello: \"%1\"\nnon sono "
                                 "state salvate.\n\nSalvare le Modifiche al Modello Corrente?")
                      .arg(nome))
            << c.caso;
        const QString file = c.dialogo.isEmpty() ? nome : Percorso(c.dialogo);
        EXPECT_EQ(QFileInfo::exists(file), c.salvato) << c.caso;
        EXPECT_EQ(cls->ModifDoc, c.salvato ? 0 : 1) << c.caso;
        Chiudi();
    }

    // Without changes the window closes at once; a document asks in its own words.
    Apri(QStringLiteral("Fattura"), Percorso(QStringLiteral("doc.qsz")));
    prompts.messaggi.clear();
    EXPECT_TRUE(win->close());
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    Chiudi();
    Apri(QStringLiteral("Fattura"), Percorso(QStringLiteral("doc.qsz")));
    cls->ModifDoc = 1;
    prompts.rispondi(Risposta::Annulla);
    EXPECT_FALSE(win->close());
    EXPECT_TRUE(prompts.ultimoTesto().startsWith(QStringLiteral("Attenzione!\nLe modifiche apportate al Documento: ")));
    EXPECT_TRUE(prompts.ultimoTesto().endsWith(QStringLiteral("\n\nSalvare le Modifiche?")));
}

// The mode follows TipoDocumento: captions, the commands shown, and with no page the
// commands that stay available.
TEST_F(FileFinestra, ModelloEDocumentoAbilitanoIComandiGiusti)
{
    const struct
    {
        const char *caso;
        QString tipo;
        bool modello;
    } casi[] = {
        {"template", QStringLiteral("Modello Fattura"), true},
        {"print document", QStringLiteral("Fattura"), false},
        {"'modello' in small letters is a document", QStringLiteral("modello Fattura"), false},
    };
    const QStringList legati = {QStringLiteral("Salva"),  QStringLiteral("Salva con Nome"), QStringLiteral("Chiudi"),
                                QStringLiteral("Stampa"), QStringLiteral("Adatta"),         QStringLiteral("Zoom")};
    const QStringList sempre = {QStringLiteral("Apri"), QStringLiteral("ShowPrinter"), QStringLiteral("Esci")};
    for (const auto &c : casi) {
        Apri(c.tipo, Percorso(QStringLiteral("file")));
        EXPECT_EQ(Controllo<QMenu>(QStringLiteral("mnuModello"))->title(),
                  c.modello ? QStringLiteral("&Modello") : QStringLiteral("&Documento"))
            << c.caso;
        EXPECT_EQ(Controllo<QLabel>(QStringLiteral("Label4"))->text(),
                  c.modello ? QStringLiteral("Modello") : QStringLiteral("Documento"))
            << c.caso;
        EXPECT_EQ(Controllo<QLabel>(QStringLiteral("lblPag"))->text(),
                  c.modello ? QStringLiteral("Pagine Modello") : QStringLiteral("Pag. Documento"))
            << c.caso;
        // "Nuovo" belongs to templates, form filling to documents.
        EXPECT_EQ(Pulsante(QStringLiteral("Nuovo"))->isVisible(), c.modello) << c.caso;
        EXPECT_EQ(Azione(QStringLiteral("opfile_1"))->isVisible(), c.modello) << c.caso;
        EXPECT_EQ(Azione(QStringLiteral("Edita_12"))->isVisible(), !c.modello) << c.caso;
        // The page area's background: grey for templates, blue for documents.
        const QImage sfondo = Controllo<QWidget>(QStringLiteral("PicContainer"))->grab().toImage();
        const QColor px = sfondo.pixelColor(2, 2);
        EXPECT_EQ(px.blue() == 255 && px.red() == 0, !c.modello) << c.caso;

        const auto stato = [&](bool pagine) {
            for (const QString &k : legati)
                EXPECT_EQ(Pulsante(k)->isEnabled(), pagine) << c.caso << " " << k.toStdString();
            for (int i : {3, 4, 5})
                EXPECT_EQ(Azione(QStringLiteral("opfile_%1").arg(i))->isEnabled(), pagine) << c.caso << " " << i;
            for (const QString &k : sempre)
                EXPECT_TRUE(Pulsante(k)->isEnabled()) << c.caso << " " << k.toStdString();
            if (c.modello) { // a hidden action is never enabled
                EXPECT_TRUE(Pulsante(QStringLiteral("Nuovo"))->isEnabled()) << c.caso;
            }
            EXPECT_TRUE(Azione(QStringLiteral("opfile_2"))->isEnabled()) << c.caso;
        };
        stato(true);
        const QString foto = qEnvironmentVariable("QUADREL_FOTO_MODI");
        if (!foto.isEmpty()) {
            win->resize(1366, 768);
            EXPECT_TRUE(QTest::qWaitFor([&] { return win->size() == QSize(1366, 768); }, 5000));
            win->grab().save(foto + QStringLiteral("-%1.png").arg(c.modello ? "modello" : "documento"));
        }

        Clic(QStringLiteral("Chiudi"));
        EXPECT_EQ(cls->PagineTotAnteprima(), 0) << c.caso;
        EXPECT_EQ(win->nPagCorr(), 0) << c.caso;
        EXPECT_TRUE(cls->NomeDocumento().isEmpty()) << c.caso;
        EXPECT_FALSE(Controllo<QWidget>(QStringLiteral("PicPrinter"))->isVisible()) << c.caso;
        stato(false);
        if (!foto.isEmpty())
            win->grab().save(foto + QStringLiteral("-vuoto-%1.png").arg(c.modello ? "modello" : "documento"));
        // An unnamed window says which program it serves.
        EXPECT_EQ(win->windowTitle(),
                  c.modello ? QStringLiteral("[Prova] - Tipo Documento: \"Fattura\" - Gestore Modelli di Stampa "
                                             "Documenti [Velk]")
                            : QStringLiteral("[Prova] - Tipo Documento: \"%1\" - File : \"Senza Nome\"").arg(c.tipo))
            << c.caso;
        Chiudi();
    }
}

// "Nuovo" on a changed template: asked first, then one empty page, no name, and the
// default styles back to the stored ones; "Salva" on it asks for a name.
TEST_F(FileFinestra, NuovoModello)
{
    SaveSetting(TitoloLibreria, QStringLiteral("Testo"), QStringLiteral("Dimensione"), QStringLiteral("14"));
    Apri(QStringLiteral("Modello Fattura"), Scrivi(QStringLiteral("oro.qtz"), oro));
    EXPECT_EQ(win->Stili().DimensTesto_gen, 14); // read with the window
    cls->ImpostaPagina_Modello(cls->NomeDocumento());
    EXPECT_EQ(win->Stili().DimensTesto_gen, 12); // the header's
    cls->ModifDoc = 1;

    prompts.rispondi(Risposta::No);
    Clic(QStringLiteral("Nuovo"));
    EXPECT_EQ(prompts.messaggi.value(0).titolo, QStringLiteral("Nuovo Modello"));
    ASSERT_EQ(cls->PagineTotAnteprima(), 1);
    EXPECT_EQ(Contenuto(*cls), Pagine{{QStringLiteral("New Page|")}});
    EXPECT_EQ(win->nPagCorr(), 1);
    EXPECT_EQ(cls->NomeDocumento(), QStringLiteral("Senza Nome"));
    EXPECT_EQ(cls->ModifDoc, 0);
    EXPECT_EQ(win->Stili().DimensTesto_gen, 14);

    cls->nomeDirModelli(Percorso(QStringLiteral("modelli")));
    Clic(QStringLiteral("Salva"));
    EXPECT_EQ(prompts.dialoghi, QStringList{QStringLiteral("Salva Modelli di Stampa.")});
    EXPECT_EQ(prompts.proposte.value(0), Percorso(QStringLiteral("modelli"))); // no file name proposed
    EXPECT_EQ(cls->NomeDocumento(), QStringLiteral("Senza Nome"));

    // "Annulla" at the prompt leaves everything as it was.
    cls->ModifDoc = 1;
    prompts.rispondi(Risposta::Annulla);
    Clic(QStringLiteral("Chiudi"));
    EXPECT_EQ(cls->PagineTotAnteprima(), 1);
    EXPECT_EQ(cls->ModifDoc, 1);
}

// A file that cannot be opened, or is not a template, is reported and leaves the document,
// its name and its changes as they were.
TEST_F(FileFinestra, FileRifiutatoLasciaIlDocumento)
{
    QByteArray binario = oro;
    binario[300] = '\0';
    const struct
    {
        const char *caso;
        QString file;
        QString messaggio; // how the report begins
        int beep;
    } casi[] = {
        // Refused before any page or command was read: no phase to name, the cause at once.
        {"binary", Scrivi(QStringLiteral("binario.qtz"), binario),
         QStringLiteral("Errore nella lettura del Modello di Stampa.\n\nRiga 14: "), 0},
        {"cut short", Scrivi(QStringLiteral("troncato.qtz"), oro.left(oro.size() - 5)),
         QStringLiteral("Errore nella lettura del Modello di Stampa.\nFase: "), 0},
        {"empty", Scrivi(QStringLiteral("vuoto.qtz"), QByteArray()),
         QStringLiteral("Errore nella lettura del Modello di Stampa.\n\n"), 0},
        {"not a template", Scrivi(QStringLiteral("lettera.qtz"), QByteArray("Caro amico,\r\nti scrivo.\r\n")),
         QStringLiteral("Errore nella lettura del Modello di Stampa.\n\n"), 0},
        {"missing", Percorso(QStringLiteral("manca.qtz")),
         QStringLiteral("File: \"%1\" inesistente o non leggibile dal programma")
             .arg(Percorso(QStringLiteral("manca.qtz"))),
         1},
        {"a folder", dir.path(),
         QStringLiteral("File: \"%1\" non è un file regolare (è una cartella)").arg(dir.path()), 1},
    };
    for (const auto &c : casi) {
        Apri(QStringLiteral("Modello Fattura"), Percorso(QStringLiteral("mio.qtz")));
        cls->ModifDoc = 1;
        const Pagine prima = Contenuto(*cls);
        const QString titolo = win->windowTitle();
        prompts.messaggi.clear();
        prompts.beeps = 0;
        prompts.rispondi(Risposta::No); // do not save the changes
        prompts.nomeFile(c.file);

        Clic(QStringLiteral("Apri"));
        EXPECT_EQ(Contenuto(*cls), prima) << c.caso;
        EXPECT_EQ(cls->NomeDocumento(), Percorso(QStringLiteral("mio.qtz"))) << c.caso;
        EXPECT_EQ(win->windowTitle(), titolo) << c.caso;
        EXPECT_EQ(cls->ModifDoc, 1) << c.caso;
        EXPECT_EQ(win->nPagCorr(), 1) << c.caso;
        ASSERT_EQ(prompts.messaggi.size(), 2) << c.caso; // the save question, then the report
        EXPECT_TRUE(prompts.messaggi.at(1).testo.startsWith(c.messaggio))
            << c.caso << ": " << prompts.messaggi.at(1).testo.toStdString();
        EXPECT_EQ(prompts.beeps, c.beep) << c.caso;
        Chiudi();
    }
}

// A save that fails is reported under the command's name, keeps the changes marked, keeps
// the document's name, and stops the close that asked for it.
TEST_F(FileFinestra, SalvataggioFallitoRiferitoENonChiude)
{
    const QString cartella = Percorso(QStringLiteral("cartella.qtz"));
    ASSERT_TRUE(QDir().mkdir(cartella));
    const QString vecchio = Scrivi(QStringLiteral("cartella.qtz/dentro"), "vecchio");
    const QString valido = Scrivi(QStringLiteral("valido.qtz"), "vecchio");

    // "Salva" into a name that cannot be written (a folder).
    Apri(QStringLiteral("Modello Fattura"), cartella);
    cls->ModifDoc = 1;
    Clic(QStringLiteral("Salva"));
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi.at(0).titolo, QStringLiteral("Salva"));
    EXPECT_FALSE(prompts.messaggi.at(0).testo.isEmpty());
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(cls->ModifDoc, 1);
    EXPECT_EQ(Bytes(vecchio), QByteArray("vecchio"));

    // "Salva con Nome" onto a folder: refused before anything is written.
    prompts.nomeFile(cartella);
    Clic(QStringLiteral("Salva con Nome"));
    EXPECT_EQ(prompts.messaggi.value(1).titolo, QStringLiteral("Salva con Nome"));
    EXPECT_EQ(cls->NomeDocumento(), cartella);
    EXPECT_EQ(cls->ModifDoc, 1);

    // Closing: "Sì" whose save fails keeps the window open.
    prompts.rispondi(Risposta::Si);
    EXPECT_FALSE(win->close());
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(prompts.messaggi.last().titolo, QStringLiteral("Salva"));

    // The writability check of "Salva con Nome" leaves an existing file whole when the user
    // then saves elsewhere... and a good save replaces it.
    prompts.nomeFile(valido);
    Clic(QStringLiteral("Salva con Nome"));
    EXPECT_TRUE(Bytes(valido).startsWith("[PaperSize]:"));
    EXPECT_EQ(cls->NomeDocumento(), valido);
    EXPECT_EQ(cls->ModifDoc, 0);
}

// The window's values go to the settings when it closes and come back with the next window;
// stored values out of their range read as the table says.
TEST_F(FileFinestra, ImpostazioniDellaFinestraSopravvivonoAllaRiapertura)
{
    Apri(QStringLiteral("Modello Fattura"), Percorso(QStringLiteral("m.qtz")));
    win->move(40, 50);
    win->resize(700, 600); // inside the test screen (800 x 800)
    auto *zoom = Controllo<QComboBox>(QStringLiteral("CmbZoom"));
    zoom->setCurrentIndex(zoom->findData(150));
    Azione(QStringLiteral("mnuRighelli"))->trigger();
    Azione(QStringLiteral("mnuCoordinate"))->trigger();
    const ParametriFinestra prima = win->ParametriCorrenti();
    EXPECT_EQ(prima.RighelliAttivi, 0);
    win->Stili().DimensTesto_gen = 33; // held by the window only, never stored
    ASSERT_TRUE(win->close());
    Chiudi();

    ApriFinestra();
    const ParametriFinestra dopo = win->ParametriCorrenti();
    EXPECT_EQ(dopo, prima);
    EXPECT_EQ(win->pos(), QPoint(40, 50));
    EXPECT_EQ(win->Zoom(), 150);
    EXPECT_FALSE(Azione(QStringLiteral("mnuRighelli"))->isChecked());
    EXPECT_FALSE(Controllo<QWidget>(QStringLiteral("PicContainerRighello_0"))->isVisible());
    EXPECT_FALSE(Controllo<QWidget>(QStringLiteral("PicCoordinate"))->isVisible());
    EXPECT_TRUE(Controllo<QWidget>(QStringLiteral("PicComandi"))->isVisible());
    EXPECT_EQ(win->Stili().DimensTesto_gen, 10); // a new window starts from the built-in styles
    Chiudi();

    QRect schermo(0, 0, 1024, 768);
    if (const QScreen *s = QGuiApplication::primaryScreen())
        schermo = s->availableGeometry();
    const QRect predefinita = PosizionePredefinita(schermo);
    const struct
    {
        const char *sezione, *chiave, *valore;
        std::function<void(const frmStampa &)> verifica;
    } casi[] = {
        {"PassoGridStep", "Valore", "0,5",
         [](const frmStampa &w) { EXPECT_EQ(w.ParametriCorrenti().PassoGridStep, 1.0f); }}, // raised to 1
        {"PassoGridStep", "Valore", "2,5",
         [](const frmStampa &w) { EXPECT_EQ(w.ParametriCorrenti().PassoGridStep, 2.5f); }},
        {"PassoGridStep", "Valore", "x",
         [](const frmStampa &w) { EXPECT_EQ(w.ParametriCorrenti().PassoGridStep, 1.0f); }},
        {"FiltroSelezione", "Tipo", "Xyz",
         [this](const frmStampa &w) {
             EXPECT_EQ(w.ParametriCorrenti().TipoSelezione, QStringLiteral("Inters"));
             EXPECT_TRUE(Azione(QStringLiteral("impo_3"))->isChecked()); // "Seleziona Intersezione"
         }},
        {"FiltroSelezione", "Tipo", "Fines",
         [this](const frmStampa &w) {
             EXPECT_EQ(w.ParametriCorrenti().TipoSelezione, QStringLiteral("Fines"));
             EXPECT_TRUE(Azione(QStringLiteral("impo_2"))->isChecked());
             EXPECT_FALSE(Azione(QStringLiteral("impo_3"))->isChecked());
         }},
        {"Zoom", "Valore", "abc", [](const frmStampa &w) { EXPECT_EQ(w.Zoom(), 100); }}, // not a number: none read
        {"Zoom", "Valore", "75", [](const frmStampa &w) { EXPECT_EQ(w.Zoom(), 75); }},
        // A value the list does not hold comes back at 100 %, not at the list's first entry.
        {"Zoom", "Valore", "77", [](const frmStampa &w) { EXPECT_EQ(w.Zoom(), 100); }},
        {"Zoom", "Valore", "1", [](const frmStampa &w) { EXPECT_EQ(w.Zoom(), 100); }},
        {"Zoom", "Valore", "9999", [](const frmStampa &w) { EXPECT_EQ(w.Zoom(), 100); }},
        {"Zoom", "Valore", "-5", [](const frmStampa &w) { EXPECT_EQ(w.Zoom(), 100); }},
        {"frmStampa", "Left", "alto",
         [predefinita](const frmStampa &w) { EXPECT_EQ(w.pos().x(), predefinita.x()); }},       // the default
        {"frmStampa", "Width", "9000", [](const frmStampa &w) { EXPECT_EQ(w.width(), 600); }}, // twips
        {"Step", "Attivo", "1", [](const frmStampa &w) { EXPECT_EQ(w.ParametriCorrenti().StepAttivo, 1); }},
        {"BarraStrumenti", "Attivo", "0",
         [this](const frmStampa &) { EXPECT_FALSE(Controllo<QWidget>(QStringLiteral("PicStrumenti"))->isVisible()); }},
    };
    for (const auto &c : casi) {
        SettingsStore::instance().setFilePath(Percorso(QStringLiteral("caso.txt")));
        QFile::remove(Percorso(QStringLiteral("caso.txt")));
        SettingsStore::instance().setFilePath(Percorso(QStringLiteral("caso.txt")));
        SaveSetting(TitoloLibreria, QLatin1String(c.sezione), QLatin1String(c.chiave), QLatin1String(c.valore));
        ApriFinestra();
        SCOPED_TRACE(std::string(c.sezione) + " " + c.valore);
        c.verifica(*win);
        Chiudi();
    }
}

} // namespace
