// A report belongs to the data it was composed from: after every entry that changes the
// project, the open report window never saves a report composed before the change. Either
// what "Salva su File" writes is a report composed from the data as they are now, or nothing
// is written and the user is told why.
#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "ComandiUtente.h"
#include "ProgrammaAvviato.h"
#include "core/EseguiVerifica.h"
#include "core/FileProgetto.h"
#include "loads/windows/sovraccarichi.h"
#include "platform/RichTextBox.h"
#include "platform/RtfWriter.h"
#include "report/ComponiRelazione.h"
#include "report/windows/frmRel.h"
#include "report/windows/frmtestata.h"
#include "archives/windows/FrmListaSezProf.h"
#include "archives/windows/ModLutria_Acciaio.h"
#include "archives/windows/SchedaAcciaio.h"
#include "archives/windows/SchedaProf.h"
#include "archives/windows/SchedeProfili.h"
#include "ui/Vincolo.h"
#include "ui/cargeom.h"
#include "ui/frmCoefSic.h"

using namespace Qt::StringLiterals;

namespace {

// An entry that changes the project, as the user reaches it, and whether it leaves the
// project's data as they were (a run repeated on the same data).
struct Voce
{
    const char *nome;
    std::function<void(frmMain &, ScriptedPrompts &, const QString &cartella)> esegui;
    const char *finestra = nullptr; // the window of the work area whose record it is, if any
    bool datiUguali = false;
    bool rifiutata = false; // the run that follows refuses the data
};

using ComandiUtente::Comando;
using ComandiUtente::Digita;

// The example with one datum changed, saved where the entry opens it from.
QString AltroProgetto(const QString &cartella)
{
    ModOrvantoSL p;
    QFile esempio(kEsempio);
    EXPECT_TRUE(esempio.open(QIODevice::ReadOnly));
    EXPECT_EQ(LeggiDatiProgetto(esempio, p, VersioneFileProgetto()).esito, LetturaProgetto::Esito::Letto);
    p.LuceSolaio = 5.2f;
    const QString file = cartella + u"/altro.ORX"_s;
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    EXPECT_TRUE(ScriviDatiProgetto(f, p, VersioneFileProgetto()));
    return file;
}

const std::vector<Voce> &Voci()
{
    static const std::vector<Voce> voci = {
        // The beam weight set to 0: the run, with the verification window open, is refused.
        {"Caratteristiche Geometriche, Registra (verifica rifiutata)",
         [](frmMain &w, ScriptedPrompts &, const QString &) {
             Comando(w, "mnuGeom");
             Digita(cargeom::istanza(), "txtProf_7", u"0"_s);
             QTest::mouseClick(cargeom::istanza()->Command1, Qt::LeftButton);
         },
         "cargeom", false, true},
        {"Caratteristiche Geometriche, Registra (luce)",
         [](frmMain &w, ScriptedPrompts &, const QString &) {
             Comando(w, "mnuGeom");
             Digita(cargeom::istanza(), "TxtLuce", u"5,1"_s);
             QTest::mouseClick(cargeom::istanza()->Command1, Qt::LeftButton);
         },
         "cargeom"},
        {"Ipotesi di Vincolo, Registra",
         [](frmMain &w, ScriptedPrompts &, const QString &) {
             Comando(w, "mnuVincolo");
             Vincolo::istanza()->Option3->click();
             QTest::mouseClick(Vincolo::istanza()->Command1, Qt::LeftButton);
         },
         "Vincolo"},
        {"Analisi dei Carichi, Registra",
         [](frmMain &w, ScriptedPrompts &, const QString &) {
             Comando(w, "mnuCarichi");
             sovraccarichi::istanza()->chkPerm[5]->click();
             QTest::mouseClick(sovraccarichi::istanza()->Command1, Qt::LeftButton);
         },
         "sovraccarichi"},
        {"Coefficienti di sicurezza, Registra",
         [](frmMain &, ScriptedPrompts &, const QString &) {
             frmCoefSic d;
             d.show();
             Digita(&d, "txtCoefAz_2", u"1,4"_s);
             d.Command1_Click();
         }},
        {"Testata, OK",
         [](frmMain &, ScriptedPrompts &, const QString &) {
             frmtestata d;
             d.show();
             d.Text(1)->setText(u"Città di Castello"_s);
             d.Command1_Click();
         }},
        // The archive's rows of the project's steel and section changed and recorded: the
        // project keeps its own values until the user chooses them again in the geometry window.
        {"Scheda Materiale, Registra Modifica",
         [](frmMain &w, ScriptedPrompts &prompts, const QString &) {
             Comando(w, "mnuArchMat");
             ApriSchedaAcciaio_Numero(u"Modifica"_s, QString::number(Prog.NumMateriale));
             ASSERT_TRUE(SchedaAcciaioCorrente);
             Digita(SchedaAcciaioCorrente, "Text1_2", u"300"_s);
             SchedaAcciaioCorrente->Command1->click();
             EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
         },
         "SchedaAcciaio", true},
        {"Scheda Profilo, Registra Modifica",
         [](frmMain &w, ScriptedPrompts &prompts, const QString &) {
             Comando(w, "mnuArchProf");
             FrmListaSezProf &lista = *FrmListaSezProf::istanza();
             const QAbstractItemModel *m = lista.DataGrid1->model();
             for (int r = 0; r < m->rowCount(); ++r)
                 for (int c = 0; c < m->columnCount(); ++c)
                     if (m->headerData(c, Qt::Horizontal).toString() == u"Numero"_s
                         && m->index(r, c).data().toInt() == Prog.NumProfilo)
                         lista.DataGrid1->setCurrentIndex(m->index(r, c));
             lista.Toolbar1_ButtonClick(4); // "Modifica"
             ASSERT_TRUE(SchedaProfCorrente);
             Digita(SchedaProfCorrente, "Text1_6", u"30"_s);
             SchedaProfCorrente->Command1->click();
             EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
         },
         "SchedaProf", true},
        // The verification window closed and opened again: a run on the same data.
        {"Verifica eseguita di nuovo",
         [](frmMain &w, ScriptedPrompts &, const QString &) {
             Comando(w, "mnuVerifica");
             Comando(w, "mnuVerifica");
         },
         nullptr, true},
        // The changed project is not saved ("No").
        {"Nuovo",
         [](frmMain &w, ScriptedPrompts &prompts, const QString &) {
             prompts.rispondi(Risposta::No);
             Comando(w, "mnuNuovo");
         }},
        {"Apri",
         [](frmMain &w, ScriptedPrompts &prompts, const QString &cartella) {
             prompts.rispondi(Risposta::No);
             prompts.nomeFile(AltroProgetto(cartella));
             Comando(w, "mnuApri");
         }},
        {"File recente",
         [](frmMain &w, ScriptedPrompts &prompts, const QString &cartella) {
             prompts.rispondi(Risposta::No);
             Prog.ElencoRecenti[1] = AltroProgetto(cartella);
             w.ultimifile_Click(1);
         }},
    };
    return voci;
}

class RelazioneAggiornataTest : public ProgrammaAvviato
{
protected:
    // The program has handled what the user did and waits for the next input.
    static void InAttesa()
    {
        QApplication::processEvents();
        emit QAbstractEventDispatcher::instance()->aboutToBlock();
    }

    // The example verified, the report window open with every chapter composed.
    frmRel &relazioneComposta()
    {
        frmMain &w = avvia(kEsempio);
        esegui(w, "mnuVerifica");
        EXPECT_EQ(Prog.VerificaEseguita, 1);
        esegui(w, "mnuRelCalc");
        frmRel &r = *frmRel::istanza();
        for (int i = 1; i <= 6; ++i)
            EXPECT_TRUE(r.Check1(i)->isChecked()) << i;
        QTest::mouseClick(r.Picture1()->findChild<QPushButton *>(u"Command4"_s), Qt::LeftButton);
        EXPECT_TRUE(r.box()->text().contains(u"- VERIFICA"_s));
        InAttesa();
        prompts.messaggi.clear();
        return r;
    }

    // The chapters the data now allow, each ticked as the example's were: the cover and the
    // introduction always, geometry and loads when there are data for them, the checks after a
    // run on the data as they are.
    static CapitoliRelazione capitoliAttesi()
    {
        CapitoliRelazione c = CapitoliRelazione::tutti();
        const ModOrvantoSL &p = Prog;
        c.imposta(Capitolo::CaratteristicheGeometriche, p.BaseProfilo != 0 || p.InterasseProfili != 0 || p.AreaSezione != 0);
        c.imposta(Capitolo::AnalisiCarichi, p.InterasseProfili != 0 || p.Qk1 != 0 || p.Qk2 != 0);
        c.imposta(Capitolo::VerificheSLU, VerificaValida(p));
        c.imposta(Capitolo::VerificheSLE, VerificaValida(p));
        return c;
    }

    // The program closed without questions, for the next row.
    static void chiudi()
    {
        Prog.ProgettoModificato = 0;
        for (const Toggle t : {Toggle::Geometria, Toggle::Vincolo, Toggle::Carichi})
            Finestre().ScriviModificato(t, 0);
        frmMain::instance().close();
        QApplication::processEvents();
    }

    // A report composed now from the project's data, as a file.
    QByteArray composizioneFresca(const CapitoliRelazione &capitoli)
    {
        RichTextBox box;
        ComponiRelazione(Prog, Prog.TestataRelazione, capitoli, box);
        const QString file = percorso("fresca.rtf");
        EXPECT_TRUE(RtfWriter::save(box, file));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

// The user goes on as the window lets: when it offers the chapters again, "Compila" (the
// chapters it keeps ticked); then "Salva su File". What is written is the report of the data now.
TEST_F(RelazioneAggiornataTest, AfterEveryChangeTheSavedReportIsOfTheDataNow)
{
    for (const Voce &v : Voci()) {
        SCOPED_TRACE(v.nome);
        frmRel &r = relazioneComposta();
        v.esegui(frmMain::instance(), prompts, m_dir.path());
        InAttesa();
        ASSERT_TRUE(frmRel::isLoaded());
        if (v.datiUguali) {
            // The report of the same data stays.
            EXPECT_TRUE(VerificaValida(Prog));
            EXPECT_TRUE(r.Picture1()->isHidden());
            EXPECT_TRUE(r.box()->text().contains(u"CARATTERISTICHE GEOMETRICHE"_s));
        }
        if (v.rifiutata) {
            EXPECT_EQ(Prog.VerificaEseguita, 0);
            EXPECT_TRUE(prompts.ultimoTesto().startsWith(u"Impossibile effettuare Verifica"_s))
                << prompts.ultimoTesto().toStdString();
        }
        if (!v.datiUguali) {
            // The report of the data before is gone from the window.
            EXPECT_FALSE(r.Picture1()->isHidden());
            EXPECT_FALSE(r.box()->text().contains(u"CARATTERISTICHE GEOMETRICHE"_s));
        }
        if (!r.Picture1()->isHidden())
            QTest::mouseClick(r.Picture1()->findChild<QPushButton *>(u"Command4"_s), Qt::LeftButton);
        const QString file = percorso("relazione.rtf");
        QFile::remove(file);
        prompts.nomeFile(file);
        QTest::mouseClick(r.Frame1()->findChild<QPushButton *>(u"Command1"_s), Qt::LeftButton);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray scritta = f.readAll();
        EXPECT_EQ(scritta, composizioneFresca(capitoliAttesi()));
        if (!VerificaValida(Prog)) {
            EXPECT_FALSE(scritta.contains("VERIFICA"));
        }
        chiudi();
    }
}

// "Salva su File" pressed before the window has seen the change (in the same action): a report
// of data changed since is not written, the user is told why and the chapters are offered again.
TEST_F(RelazioneAggiornataTest, AReportOfChangedDataIsNeverSaved)
{
    for (const Voce &v : Voci()) {
        SCOPED_TRACE(v.nome);
        frmRel &r = relazioneComposta();
        const CapitoliRelazione tutti = CapitoliRelazione::tutti();
        v.esegui(frmMain::instance(), prompts, m_dir.path());
        ASSERT_TRUE(frmRel::isLoaded());
        if (r.Frame1()->isHidden()) {
            // The window dropped the report at once: no "Salva su File" to press, only the
            // chapters to compose again.
            EXPECT_FALSE(v.datiUguali);
            EXPECT_FALSE(r.Picture1()->isHidden());
            EXPECT_FALSE(r.box()->text().contains(u"CARATTERISTICHE GEOMETRICHE"_s));
            chiudi();
            continue;
        }
        const QString file = percorso("relazione.rtf");
        QFile::remove(file);
        prompts.nomeFile(file);
        prompts.messaggi.clear();
        QTest::mouseClick(r.Frame1()->findChild<QPushButton *>(u"Command1"_s), Qt::LeftButton);
        if (v.datiUguali) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), composizioneFresca(tutti));
        } else {
            EXPECT_FALSE(QFile::exists(file));
            ASSERT_EQ(prompts.messaggi.size(), 1);
            EXPECT_EQ(prompts.messaggi[0].testo, QString::fromUtf8(MessaggioRelazioneSuperata));
            EXPECT_FALSE(r.Picture1()->isHidden());
            EXPECT_FALSE(r.box()->text().contains(u"CARATTERISTICHE GEOMETRICHE"_s));
        }
        prompts.nomiFile.clear();
        chiudi();
    }
}

// Every window of the work area with a record button ("Registra") has its row above.
TEST_F(RelazioneAggiornataTest, EveryWindowThatRecordsHasItsRow)
{
    frmMain &w = avvia(kEsempio);
    QStringList conRegistra;
    for (const frmMain::FinestraArea &f : frmMain::FinestreFiglie()) {
        f.apri(w);
        QApplication::processEvents();
        for (QWidget *finestra : QApplication::allWidgets()) {
            if (QLatin1String(finestra->metaObject()->className()) != QLatin1String(f.classe))
                continue;
            for (const QPushButton *b : finestra->findChildren<QPushButton *>())
                if (b->text().startsWith(u"Registra"_s) && !conRegistra.contains(QLatin1String(f.classe)))
                    conRegistra << QLatin1String(f.classe);
        }
    }
    QStringList senzaRiga;
    for (const QString &classe : conRegistra) {
        bool trovata = false;
        for (const Voce &v : Voci())
            trovata = trovata || (v.finestra && classe == QLatin1String(v.finestra));
        if (!trovata)
            senzaRiga << classe;
    }
    EXPECT_GE(conRegistra.size(), 3) << conRegistra.join(u" "_s).toStdString();
    EXPECT_TRUE(senzaRiga.isEmpty()) << senzaRiga.join(u" "_s).toStdString();
    chiudi();
}

} // namespace
