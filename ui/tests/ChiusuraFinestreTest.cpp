// Every window that takes input met by every way of closing it, edited or not: an edit
// not yet recorded is never dropped without a question, nothing is asked when nothing
// was edited; "No" drops the edit, "Sì" records it, "Annulla" keeps the window and the
// edit. The child windows come from the program's list (frmMain::FinestreFiglie), which
// also tells whether a window takes input; the modal input dialogs are opened as their
// menu entries and buttons open them.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

#include "ProgrammaAvviato.h"
#include "archives/ModProfili.h"
#include "archives/modLutria_Gen.h"
#include "archives/windows/ModLutria_Acciaio.h"
#include "archives/windows/SchedaAcciaio.h"
#include "archives/windows/SchedaProf.h"
#include "archives/windows/SchedeProfili.h"
#include "core/ComandiProgetto.h"
#include "finestre/FinestraFiglia.h"
#include "loads/windows/sovraccarichi.h"
#include "loads/windows/sovrcar_neve.h"
#include "loads/windows/sovrcar_vento.h"
#include "report/windows/frmtestata.h"
#include "ui/Vincolo.h"
#include "ui/cargeom.h"
#include "ui/frecform.h"
#include "ui/frmCoefSic.h"

using namespace Qt::StringLiterals;

namespace {

const QString kUscita = u"\nSalvare le modifiche apportate prima di Uscire?"_s;
const QString kCambio = u"\nRegistrare le modifiche apportate prima di proseguire?"_s;

// A row of the archive, read with no window involved.
RecordsetRef riga(bool acciaio, int numero)
{
    RecordsetRef rs;
    QString errore;
    if (acciaio)
        LeggiRecordset_Materiali(rs, u"Select * From Acciaio Where Numero = ?"_s, errore, {numero});
    else
        LeggiRecordset_Profili(rs, u"Select * From Profili Where Numero = ?"_s, errore, {numero});
    EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
    if (rs)
        rs->moveFirst();
    return rs;
}
double campo(bool acciaio, int numero, const QString &nome)
{
    const RecordsetRef rs = riga(acciaio, numero);
    return rs && !rs->eof() ? rs->value(nome).toDouble() : -1;
}
void scriviCampo(bool acciaio, int numero, const QString &nome, double valore)
{
    const RecordsetRef rs = riga(acciaio, numero);
    ASSERT_TRUE(rs && !rs->eof());
    ASSERT_TRUE(rs->setValue(nome, valore));
    ASSERT_TRUE(rs->update());
}

// A window that takes input: how it opens, the edit typed into one box, its exit button,
// the question it asks, and whether the record (or archive) holds the edit, stated apart
// from the window: the value the test types, against the value before.
struct Finestra
{
    const char *classe;
    bool figlia; // a child window of the work area (else a modal dialog)
    std::function<QWidget *(frmMain &)> apri;
    std::function<QLineEdit *(QWidget *)> casella;
    QString modifica;
    const char *esci;
    QString domanda;       // asked when it closes
    QString domandaCambio; // asked on "Nuovo" and "Apri"; empty: not a window of the project
    std::function<bool()> registrata;
    std::function<void()> ripristina;
};

template <class T> T *figlia(QWidget *w)
{
    return static_cast<T *>(w);
}

QWidget *scheda(bool acciaio)
{
    if (acciaio) {
        ApriSchedaAcciaio_Numero(u"Modifica"_s, u"1"_s);
        return SchedaAcciaioCorrente.data();
    }
    RecordsetRef rs = riga(false, 1); // the card keeps it
    ModificaSchedaProf(rs);
    return SchedaProfCorrente.data();
}

const std::vector<Finestra> &FinestreConInput()
{
    static const std::vector<Finestra> elenco = {
        // Child windows of the project.
        {"cargeom", true,
         [](frmMain &w) {
             w.mnuGeom_Click();
             return static_cast<QWidget *>(cargeom::istanza());
         },
         [](QWidget *f) { return figlia<cargeom>(f)->TxtLuce; }, u"6,1"_s, "Command3",
         u"Attenzione!\nLe caratteristiche geometriche non sono state registrate. "_s + kUscita,
         u"Attenzione!\nLe caratteristiche geometriche non sono state registrate. "_s + kCambio,
         [] { return Prog.LuceSolaio == 6.1f; }, [] {}},
        {"Vincolo", true,
         [](frmMain &w) {
             w.mnuVincolo_Click();
             Vincolo *v = Vincolo::istanza();
             // The semi-fixed end's box, enabled: what is typed there is the edit.
             v->Option3->click();
             v->Modificato = 0;
             return static_cast<QWidget *>(v);
         },
         [](QWidget *f) { return figlia<Vincolo>(f)->Text4; }, u"20"_s, "Command2",
         u"Attenzione!\nL'Ipotesi di Vincolo non è stata registrata. "_s + kUscita,
         u"Attenzione!\nL'Ipotesi di Vincolo non è stata registrata. "_s + kCambio,
         [] { return Numero(Prog.TipoVincolo) == 3 && Numero(Prog.DivMomentoEstremi) == 20; }, [] {}},
        {"sovraccarichi", true,
         [](frmMain &w) {
             w.mnuCarichi_Click();
             return static_cast<QWidget *>(sovraccarichi::istanza());
         },
         // The distributed load of the use category chosen.
         [](QWidget *f) {
             auto *s = figlia<sovraccarichi>(f);
             for (int i = 1; i <= NumCategorie; ++i)
                 if (s->Option1[size_t(i)]->isChecked())
                     return s->Text2[size_t(i)];
             return s->Text2[1];
         },
         u"2,75"_s, "Command2",
         u"Attenzione!\nL'Analisi dei Carichi non è stata registrata. "_s + kUscita,
         u"Attenzione!\nL'Analisi dei Carichi non è stata registrata. "_s + kCambio,
         [] { return Prog.Qk2 == 2.75f; }, [] {}},
        // The archive cards: not part of the project, "Nuovo" and "Apri" leave them be.
        {"SchedaAcciaio", true, [](frmMain &) { return scheda(true); },
         [](QWidget *f) { return figlia<SchedaAcciaio>(f)->Text1[3]; }, u"410"_s, "Command2",
         u"Attenzione!\nLe modifiche apportate alla Scheda non sono state registrate. \n"
         u"Salvare la Scheda Materiale prima di Uscire?"_s,
         {}, [] { return campo(true, 1, u"ftk"_s) == 410; }, [] { scriviCampo(true, 1, u"ftk"_s, 360); }},
        {"SchedaProf", true, [](frmMain &) { return scheda(false); },
         [](QWidget *f) { return figlia<SchedaProf>(f)->Text1[6]; }, u"99"_s, "Command2",
         u"Attenzione!\nLe modifiche apportate alla Scheda non sono state registrate. \n"
         u"Salvare la Scheda Profilo prima di Uscire?"_s,
         {}, [] { return campo(false, 1, u"Massa"_s) == 99; },
         [] {
             static const double prima = campo(false, 1, u"Massa"_s); // first read before any edit
             scriviCampo(false, 1, u"Massa"_s, prima);
         }},
        // Modal dialogs, from the main window's menu and the input windows' buttons.
        {"frmCoefSic", false, [](frmMain &w) { return static_cast<QWidget *>(new frmCoefSic(&w)); },
         [](QWidget *f) { return figlia<frmCoefSic>(f)->txtCoefAz[2]; }, u"1,40"_s, "Command2",
         u"Attenzione!\nI Coefficienti di sicurezza non sono stati registrati. "_s + kUscita, {},
         [] { return Prog.GammaG2 == 1.4f; }, [] { Imposta_CoefNormativi_Default(); }},
        {"frecform", false, [](frmMain &w) { return static_cast<QWidget *>(new frecform(&w)); },
         [](QWidget *f) { return figlia<frecform>(f)->Text1; }, u"400"_s, "Command2",
         u"Attenzione!\nI limiti di Freccia Massima non sono stati registrati. "_s + kUscita, {},
         [] { return Prog.RapportoFrecciaMax == 400.0f; }, [] { Prog.RapportoFrecciaMax = 250; }},
        {"frmtestata", false, [](frmMain &w) { return static_cast<QWidget *>(new frmtestata(&w)); },
         [](QWidget *f) { return figlia<frmtestata>(f)->Text(1); }, u"Cesena"_s, "Command2",
         u"Attenzione!\nLa Testata Progetto non è stata registrata. "_s + kUscita, {},
         [] { return Prog.TestataRelazione.Comune == u"Cesena"_s; }, [] { Prog.TestataRelazione.Comune.clear(); }},
        {"sovrcar_neve", false,
         [](frmMain &w) {
             auto *n = new sovrcar_neve(&w);
             n->Riempi(FinestraNeve{});
             return static_cast<QWidget *>(n);
         },
         [](QWidget *f) { return figlia<sovrcar_neve>(f)->Text3; }, u"1,10"_s, "Command2",
         u"Attenzione!\nIl Carico da neve non è stato applicato. "_s + kUscita, {},
         [] { return Prog.ConNeve == 1; }, [] { Prog.ConNeve = 0; }},
        {"sovrcar_vento", false,
         [](frmMain &w) {
             auto *v = new sovrcar_vento(&w);
             v->Riempi(FinestraVento{});
             v->Calcola_P();
             return static_cast<QWidget *>(v);
         },
         [](QWidget *f) { return figlia<sovrcar_vento>(f)->Text16; }, u"0,8"_s, "Command2",
         u"Attenzione!\nIl Carico da vento non è stato applicato. "_s + kUscita, {},
         [] { return Prog.ConVento == 1; }, [] { Prog.ConVento = 0; }},
    };
    return elenco;
}

enum class Modo
{
    Esc,
    Esci,
    CasellaChiusura,
    Nuovo,
    Apri,
    EsciProgramma
};
const struct
{
    const char *nome;
    Modo modo;
    bool soloFiglie;
} kModi[] = {{"Esc", Modo::Esc, false},
             {"exit button", Modo::Esci, false},
             {"close box", Modo::CasellaChiusura, false},
             {"Nuovo", Modo::Nuovo, true},
             {"Apri", Modo::Apri, true},
             {"the program's Esci", Modo::EsciProgramma, true}};

enum class Caso
{
    NonModificato,
    No,
    Annulla,
    Si
};
const struct
{
    const char *nome;
    Caso caso;
} kCasi[] = {{"not edited", Caso::NonModificato},
             {"edited, No", Caso::No},
             {"edited, Annulla", Caso::Annulla},
             {"edited, Si", Caso::Si}};

class ChiusuraFinestreTest : public ProgrammaAvviato
{
protected:
    void SetUp() override
    {
        ProgrammaAvviato::SetUp();
        file = percorso("solaio.ORX");
        ASSERT_TRUE(QFile::copy(kEsempio, file));
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    void TearDown() override
    {
        lasciaSchede();
        ProgrammaAvviato::TearDown();
    }

    // The cards hold nothing to ask about: the program closes without their question.
    static void lasciaSchede()
    {
        for (QWidget *w : QApplication::allWidgets()) {
            if (auto *a = qobject_cast<SchedaAcciaio *>(w))
                a->ricordaMostrato();
            if (auto *p = qobject_cast<SchedaProf *>(w))
                p->ricordaMostrato();
        }
    }
    // The program closed without questions, and started again on the example.
    frmMain &riavvia()
    {
        lasciaSchede();
        if (frmMain::isLoaded()) {
            Prog.ProgettoModificato = 0;
            for (const Toggle t : {Toggle::Geometria, Toggle::Vincolo, Toggle::Carichi})
                ::Finestre().ScriviModificato(t, 0); // no question on the way out
            frmMain::instance().close();
            QApplication::processEvents();
        }
        prompts.messaggi.clear();
        return avvia(file);
    }

    QString file;
};

bool aperta(const QPointer<QWidget> &f)
{
    return f && f->isVisible();
}

void chiudi(frmMain &w, QWidget *f, const Finestra &finestra, Modo modo, const QString &file,
            ScriptedPrompts &prompts)
{
    switch (modo) {
    case Modo::Esc:
        QTest::keyClick(finestra.casella(f), Qt::Key_Escape);
        break;
    case Modo::Esci: QTest::mouseClick(f->findChild<QPushButton *>(QLatin1String(finestra.esci)), Qt::LeftButton); break;
    case Modo::CasellaChiusura: FinestraFiglia::Contenitore(f)->close(); break;
    case Modo::Nuovo: w.mnuNuovo_Click(); break;
    case Modo::Apri:
        prompts.nomeFile(file);
        w.mnuApri_Click();
        break;
    case Modo::EsciProgramma: w.close(); break;
    }
    QApplication::processEvents();
}

} // namespace

// Every window of the program's list that takes input (an editable box) has its row in
// the table below: a window added later fails here until it has one. The list windows
// take only the text of their filter and the start-up screen a strip of its own, which
// record nothing.
TEST_F(ChiusuraFinestreTest, EveryChildWindowWithInputHasARow)
{
    frmMain &w = avvia(file);
    const QStringList senzaRegistrazione = {u"FrmListaAcciaio"_s, u"FrmListaSezProf"_s, u"maschera"_s};
    QStringList conRiga;
    for (const Finestra &f : FinestreConInput())
        conRiga << QString::fromLatin1(f.classe);
    for (const frmMain::FinestraArea &f : frmMain::FinestreFiglie()) {
        SCOPED_TRACE(f.classe);
        f.apri(w);
        QApplication::processEvents();
        bool input = false;
        for (QWidget *x : QApplication::allWidgets())
            if (x->objectName() == QLatin1String(f.classe) && x->isVisible())
                for (const QLineEdit *e : x->findChildren<QLineEdit *>())
                    if (e->isVisibleTo(x) && !e->isReadOnly() && !qobject_cast<QComboBox *>(e->parentWidget()))
                        input = true;
        if (input && !senzaRegistrazione.contains(QLatin1String(f.classe))) {
            EXPECT_TRUE(conRiga.contains(QLatin1String(f.classe))) << f.classe << " takes input and has no row";
        }
    }
}

namespace {

// A row of the table below: an input window and a way of closing it that applies to it.
struct Chiusura
{
    size_t finestra; // in FinestreConInput()
    size_t modo;     // in kModi
};

std::vector<Chiusura> Chiusure()
{
    std::vector<Chiusura> righe;
    for (size_t f = 0; f < FinestreConInput().size(); ++f)
        for (size_t m = 0; m < std::size(kModi); ++m)
            if (!kModi[m].soloFiglie || FinestreConInput()[f].figlia)
                righe.push_back({f, m});
    return righe;
}

std::string NomeChiusura(const testing::TestParamInfo<Chiusura> &riga)
{
    std::string nome = std::string(FinestreConInput()[riga.param.finestra].classe) + "_" + kModi[riga.param.modo].nome;
    for (char &c : nome)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return nome;
}

class ChiusuraFinestreOgniModo : public ChiusuraFinestreTest, public testing::WithParamInterface<Chiusura>
{
};

} // namespace

// Each input window × each way of closing it, a row of its own, × edited or not and every
// answer to the question.
TEST_P(ChiusuraFinestreOgniModo, NoWayOfClosingDropsAnEditWithoutAsking)
{
    frmMain *w = &avvia(file);
    const Finestra &finestra = FinestreConInput()[GetParam().finestra];
    const auto &m = kModi[GetParam().modo];
    for (const auto &c : kCasi) {
        SCOPED_TRACE(std::string(finestra.classe) + " / " + m.nome + " / " + c.nome);
        if (finestra.figlia || !frmMain::isLoaded())
            w = &riavvia();
        finestra.ripristina();
        ASSERT_FALSE(finestra.registrata());
        prompts.messaggi.clear();
        prompts.risposte.clear();
        prompts.nomiFile.clear();
        std::unique_ptr<QWidget> dialogo;
        QPointer<QWidget> f = finestra.apri(*w);
        ASSERT_TRUE(f);
        if (!finestra.figlia) {
            dialogo.reset(f);
            f->show();
        }
        QApplication::processEvents();
        QLineEdit *box = finestra.casella(f);
        const bool modificata = c.caso != Caso::NonModificato;
        if (modificata) {
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, finestra.modifica);
            ASSERT_EQ(box->text(), finestra.modifica);
        }
        if (c.caso == Caso::No)
            prompts.rispondi(Risposta::No);
        if (c.caso == Caso::Annulla)
            prompts.rispondi(Risposta::Annulla);
        if (c.caso == Caso::Si) {
            prompts.rispondi(Risposta::Si);
            prompts.rispondi(Risposta::Annulla); // the project's question, when one follows
        }

        chiudi(*w, f, finestra, m.modo, file, prompts);

        // A child window does not close on Esc; the archive cards are not asked
        // about on the way to another project.
        const bool tocca = !(finestra.figlia && m.modo == Modo::Esc)
                           && !((m.modo == Modo::Nuovo || m.modo == Modo::Apri) && finestra.domandaCambio.isEmpty());
        const bool chiede = modificata && tocca;
        if (chiede) {
            const bool cambio = m.modo == Modo::Nuovo || m.modo == Modo::Apri;
            EXPECT_FALSE(prompts.messaggi.isEmpty()) << "no question";
            if (!prompts.messaggi.isEmpty()) {
                EXPECT_EQ(prompts.messaggi[0].testo, cambio ? finestra.domandaCambio : finestra.domanda);
                EXPECT_EQ(prompts.messaggi[0].pulsanti, Pulsanti::SiNoAnnulla);
            }
        } else {
            for (const auto &msg : prompts.messaggi)
                EXPECT_FALSE(msg.testo.startsWith(u"Attenzione!"_s)) << msg.testo.toStdString();
        }
        if (!tocca || c.caso == Caso::Annulla) {
            // The window and the edit stay, and nothing was recorded.
            EXPECT_TRUE(aperta(f));
            if (f && modificata) {
                EXPECT_EQ(finestra.casella(f)->text(), finestra.modifica);
            }
        }
        const bool chiude = m.modo == Modo::Esc || m.modo == Modo::Esci || m.modo == Modo::CasellaChiusura;
        if (tocca && chiude && (c.caso == Caso::No || c.caso == Caso::NonModificato)) {
            EXPECT_FALSE(aperta(f)); // closed, the edit given up
        }
        // The archives close with the program: read again once it runs.
        if (!frmMain::isLoaded() && finestra.domandaCambio.isEmpty())
            w = &riavvia();
        EXPECT_EQ(finestra.registrata(), c.caso == Caso::Si && tocca);
        if (dialogo && aperta(f))
            static_cast<QDialog *>(f.data())->done(QDialog::Rejected);
    }
}

INSTANTIATE_TEST_SUITE_P(ChiusuraFinestreTest, ChiusuraFinestreOgniModo, testing::ValuesIn(Chiusure()), NomeChiusura);

namespace {

// The options, ticks and lists of a window that the user can change: every checkable button
// and list box it holds that is enabled, by name.
QStringList Scelte(QWidget *f)
{
    QStringList nomi;
    for (QAbstractButton *b : f->findChildren<QAbstractButton *>())
        if (b->isCheckable() && b->isEnabled())
            nomi << b->objectName();
    for (QComboBox *c : f->findChildren<QComboBox *>())
        if (c->isEnabled() && c->count() > 1)
            nomi << c->objectName();
    return nomi;
}

// Changes the option, tick or list `nome` of `f` alone, as a click or a choice does; false
// when a click leaves it as it was (an option already chosen).
bool CambiaDaSola(QWidget *f, const QString &nome)
{
    if (auto *c = f->findChild<QComboBox *>(nome)) {
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i) != c->currentText()) {
                c->setCurrentIndex(i);
                return true;
            }
        return false;
    }
    auto *b = f->findChild<QAbstractButton *>(nome);
    if (!b || (b->isChecked() && qobject_cast<QRadioButton *>(b)))
        return false;
    b->click();
    return true;
}

// Whether a question about edits not recorded was asked since `da`.
bool Chiesto(const ScriptedPrompts &prompts, qsizetype da)
{
    for (qsizetype i = da; i < prompts.messaggi.size(); ++i)
        if (prompts.messaggi[i].testo.startsWith(u"Attenzione!"_s) && prompts.messaggi[i].pulsanti == Pulsanti::SiNoAnnulla)
            return true;
    return false;
}

} // namespace

// Every input window × every option, tick and list of it (from its own children), changed
// alone: closing asks before the change is dropped, as it does for a typed one.
TEST_F(ChiusuraFinestreTest, AnOptionOrTickChangedAloneAsksBeforeItIsDropped)
{
    frmMain *w = &avvia(file);
    int provate = 0;
    for (const Finestra &finestra : FinestreConInput()) {
        SCOPED_TRACE(finestra.classe);
        const auto apri = [&]() -> QPointer<QWidget> {
            if (!frmMain::isLoaded())
                w = &riavvia();
            finestra.ripristina();
            QPointer<QWidget> f = finestra.apri(*w);
            if (f && !finestra.figlia)
                f->show();
            QApplication::processEvents();
            return f;
        };
        const auto chiudiSenzaChiedere = [&](QPointer<QWidget> f) {
            prompts.rispondi(Risposta::No);
            QTest::mouseClick(f->findChild<QPushButton *>(QLatin1String(finestra.esci)), Qt::LeftButton);
            QApplication::processEvents();
            if (f && !finestra.figlia)
                delete f.data();
            prompts.risposte.clear();
        };
        QPointer<QWidget> f = apri();
        ASSERT_TRUE(f);
        const QStringList scelte = Scelte(f);
        chiudiSenzaChiedere(f);
        for (const QString &nome : scelte) {
            SCOPED_TRACE(nome.toStdString());
            EXPECT_FALSE(nome.isEmpty()) << "an option without a name";
            f = apri();
            ASSERT_TRUE(f);
            prompts.risposte.clear();
            if (!CambiaDaSola(f, nome)) {
                chiudiSenzaChiedere(f);
                continue;
            }
            ++provate;
            QApplication::processEvents();
            // The infill options of the geometry window take effect in the record at once,
            // and the constraint the record holds chosen again shows the project: nothing
            // is left to drop, nothing asked.
            const QString classe = QLatin1String(finestra.classe);
            const bool delProgetto = (classe == u"cargeom"_s && nome.startsWith(u"Option"_s))
                || (classe == u"Vincolo"_s && nome == u"Option%1"_s.arg(int(Numero(Prog.TipoVincolo))));
            const qsizetype dopoCambio = prompts.messaggi.size();
            prompts.rispondi(Risposta::Annulla);
            QTest::mouseClick(f->findChild<QPushButton *>(QLatin1String(finestra.esci)), Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(Chiesto(prompts, dopoCambio), !delProgetto) << "closed without asking";
            EXPECT_EQ(aperta(f), !delProgetto);
            prompts.risposte.clear();
            if (aperta(f))
                chiudiSenzaChiedere(f);
        }
    }
    EXPECT_GT(provate, 0);
}

// Every input window × every tab of it visited (and every chosen option clicked again):
// nothing differs from what it opened with, and it closes without a question.
TEST_F(ChiusuraFinestreTest, VisitingTabsAndOptionsIsNoEdit)
{
    frmMain *w = &avvia(file);
    for (const Finestra &finestra : FinestreConInput())
        for (int scheda = 0;; ++scheda) {
            SCOPED_TRACE(std::string(finestra.classe) + " / tab " + std::to_string(scheda));
            if (!frmMain::isLoaded())
                w = &riavvia();
            finestra.ripristina();
            QPointer<QWidget> f = finestra.apri(*w);
            ASSERT_TRUE(f);
            std::unique_ptr<QWidget> dialogo;
            if (!finestra.figlia) {
                dialogo.reset(f);
                f->show();
            }
            QApplication::processEvents();
            prompts.risposte.clear();
            const qsizetype da = prompts.messaggi.size();
            // The tab of that number, counted over the window's tab controls.
            bool visitata = false;
            int k = scheda;
            for (QTabWidget *schede : f->findChildren<QTabWidget *>()) {
                if (k < schede->count()) {
                    QTabBar *barra = schede->tabBar();
                    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(k).center());
                    QApplication::processEvents();
                    EXPECT_EQ(schede->currentIndex(), k);
                    visitata = true;
                    break;
                }
                k -= schede->count();
            }
            for (QRadioButton *o : f->findChildren<QRadioButton *>())
                if (o->isChecked() && o->isEnabled())
                    o->click();
            QApplication::processEvents();
            QTest::mouseClick(f->findChild<QPushButton *>(QLatin1String(finestra.esci)), Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_FALSE(Chiesto(prompts, da)) << prompts.ultimoTesto().toStdString();
            EXPECT_FALSE(aperta(f));
            if (dialogo && aperta(f))
                static_cast<QDialog *>(f.data())->done(QDialog::Rejected);
            if (!visitata)
                break;
        }
}
