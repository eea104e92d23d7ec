// An input window is edited exactly while it shows something other than the project: every
// input window of the project (the child windows of the program's own list whose toggle
// has an edited state) met by every change of each box, tick, option and list it lets the
// user reach, by the same change put back, and, in the load window, by analysis files that
// differ from the project in one value or equal it. "Registra" is offered and the close
// question asked exactly then. The expectation is the window's own text: edited while its
// controls hold other than what they held when it showed the project.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "CambiFinestre.h"
#include "CarichiCoerenti.h"
#include "ProgrammaAvviato.h"
#include "finestre/FinestraFiglia.h"
#include "finestre/ModificheDialogo.h"
#include "loads/windows/sovraccarichi.h"
#include "ui/Vincolo.h"
#include "ui/cargeom.h"
#include "ui/frecform.h"
#include "ui/frmCoefSic.h"
#include "FinestreUiDiProva.h"
#include <QDialog>

using namespace Qt::StringLiterals;

namespace {

using namespace CambiFinestre;

const QString kUscita = u"\nSalvare le modifiche apportate prima di Uscire?"_s;
const QString kCambio = u"\nRegistrare le modifiche apportate prima di proseguire?"_s;

// An input window of the project: its toggle, the question it asks and how it opens.
struct Finestra
{
    const char *classe;
    Toggle toggle;
    void (*apri)(frmMain &);
    QString domanda;
};

QWidget *finestraDi(Toggle t)
{
    if (t == Toggle::Geometria)
        return cargeom::istanza();
    if (t == Toggle::Vincolo)
        return Vincolo::istanza();
    if (t == Toggle::Carichi)
        return sovraccarichi::istanza();
    return nullptr;
}

QString domandaDi(Toggle t)
{
    if (t == Toggle::Geometria)
        return u"Attenzione!\nLe caratteristiche geometriche non sono state registrate. "_s;
    if (t == Toggle::Vincolo)
        return u"Attenzione!\nL'Ipotesi di Vincolo non è stata registrata. "_s;
    return u"Attenzione!\nL'Analisi dei Carichi non è stata registrata. "_s;
}

class FinestreModificateTest : public ProgrammaAvviato
{
protected:
    // The input windows of the project: those of the program's list whose toggle has an
    // edited state once they are open.
    QList<Finestra> finestreInput(frmMain &w)
    {
        QList<Finestra> elenco;
        for (const frmMain::FinestraArea &a : frmMain::FinestreFiglie()) {
            if (a.toggle < 0)
                continue;
            a.apri(w);
            if (Finestre().LeggiModificato(ToggleNumero(a.toggle)).has_value())
                elenco.append({a.classe, ToggleNumero(a.toggle), a.apri, domandaDi(ToggleNumero(a.toggle))});
            if (a.scarica)
                a.scarica();
            QApplication::processEvents();
        }
        return elenco;
    }

    bool modificata(Toggle t) { return Finestre().LeggiModificato(t) == qint16(1); }

    // Closing asks the window's question exactly when `atteso`; "Annulla" (no answer
    // scripted) keeps it open, else it closes.
    void chiusura(const Finestra &fin, bool atteso, const QString &caso)
    {
        prompts.messaggi.clear();
        QPointer<QWidget> f = finestraDi(fin.toggle);
        FinestraFiglia::Contenitore(f)->close();
        QApplication::processEvents();
        if (atteso) {
            ASSERT_EQ(prompts.messaggi.size(), 1) << caso.toStdString();
            EXPECT_EQ(prompts.messaggi[0].testo, fin.domanda + kUscita) << caso.toStdString();
            EXPECT_TRUE(f && f->isVisible()) << caso.toStdString();
        } else {
            EXPECT_TRUE(prompts.messaggi.isEmpty()) << caso.toStdString() << " "
                                                    << prompts.ultimoTesto().toStdString();
            EXPECT_FALSE(f && f->isVisible()) << caso.toStdString();
        }
    }

    // "Registra" offered and the close question asked exactly when `atteso`.
    void verifica(const Finestra &fin, bool atteso, const QString &caso, bool chiudi)
    {
        QWidget *f = finestraDi(fin.toggle);
        EXPECT_EQ(modificata(fin.toggle), atteso) << caso.toStdString();
        EXPECT_EQ(Registra(f)->isEnabled(), atteso) << caso.toStdString();
        if (chiudi)
            chiusura(fin, atteso, caso);
    }
};

TEST_F(FinestreModificateTest, EveryControlChangedAndPutBack)
{
    frmMain &w = avvia(kEsempio);
    const QList<Finestra> elenco = finestreInput(w);
    QStringList classi;
    for (const Finestra &f : elenco)
        classi << QLatin1String(f.classe);
    EXPECT_EQ(classi, QStringList({u"cargeom"_s, u"Vincolo"_s, u"sovraccarichi"_s}));

    for (const Finestra &fin : elenco) {
        fin.apri(w);
        QWidget *f = finestraDi(fin.toggle);
        ASSERT_NE(f, nullptr);
        const QStringList progetto = Mostrato(f);
        verifica(fin, false, QLatin1String(fin.classe) + u" aperta"_s, false);
        const ModOrvantoSL registrato = Prog;
        const QList<Cambio> elencoCambi = Cambi(f);
        EXPECT_GE(elencoCambi.size(), 2) << fin.classe;
        for (const Cambio &c : elencoCambi) {
            const QString caso = QLatin1String(fin.classe) + u"."_s + c.nome;
            f = finestraDi(fin.toggle);
            if (!f || Mostrato(f) != progetto) {
                // Shown afresh on the project: closed and opened again.
                if (f) {
                    Finestre().ScriviModificato(fin.toggle, 0);
                    FinestraFiglia::Contenitore(f)->close();
                    QApplication::processEvents();
                }
                Prog = registrato;
                fin.apri(w);
                f = finestraDi(fin.toggle);
                ASSERT_EQ(Mostrato(f), progetto) << caso.toStdString();
            }
            // The control of the window on view, found again by the change's own pointer.
            const QList<Cambio> attuali = Cambi(f);
            auto trovato = std::find_if(attuali.begin(), attuali.end(), [&](const Cambio &a) { return a.nome == c.nome; });
            if (trovato == attuali.end())
                continue; // reached only from another state of the window
            trovato->cambia();
            // The infill options take effect in the record at once (and mark the project
            // changed): the window then shows what the project holds.
            const bool subito = fin.toggle == Toggle::Geometria && c.nome.startsWith(u"Option"_s);
            if (subito) {
                EXPECT_NE(Prog.ConTavelloni, registrato.ConTavelloni) << caso.toStdString();
                EXPECT_EQ(Prog.ProgettoModificato, 1) << caso.toStdString();
            }
            verifica(fin, !subito, caso + u" cambiato"_s, !subito);
            trovato->ripristina();
            const bool uguale = Mostrato(f) == progetto;
            verifica(fin, !uguale, caso + u" rimesso"_s, true);
        }
        // Nothing left for the next window.
        if (QWidget *resta = finestraDi(fin.toggle)) {
            Finestre().ScriviModificato(fin.toggle, 0);
            FinestraFiglia::Contenitore(resta)->close();
            QApplication::processEvents();
        }
        Prog = registrato;
        Prog.ProgettoModificato = 0;
    }
}

TEST_F(FinestreModificateTest, LoadFilesThatDifferInOneValueOrEqualTheProject)
{
    frmMain &w = avvia(kEsempio);
    w.mnuCarichi_Click();
    sovraccarichi *s = sovraccarichi::istanza();
    const Finestra fin{"sovraccarichi", Toggle::Carichi, nullptr, domandaDi(Toggle::Carichi)};
    const QStringList progetto = Mostrato(s);

    // A file written from the window as it shows the project equals the project.
    const QString uguale = percorso(u"uguale.ACS"_s);
    prompts.nomeFile(uguale);
    s->aprisalv(u"SalvaConNome"_s);
    prompts.nomeFile(uguale);
    s->aprisalv(u"Apri"_s);
    verifica(fin, Mostrato(s) != progetto, u"file uguale"_s, false);
    EXPECT_FALSE(modificata(Toggle::Carichi));

    // One file for each change: written with it, put back, opened.
    int n = 0;
    for (const Cambio &c : Cambi(s)) {
        const QString caso = u"file con "_s + c.nome;
        c.cambia();
        const QString file = percorso(u"diverso%1.ACS"_s.arg(++n));
        prompts.nomeFile(file);
        s->aprisalv(u"SalvaConNome"_s);
        c.ripristina();
        if (Mostrato(s) != progetto) {
            s->MostraAnalisi();
            Finestre().ScriviModificato(Toggle::Carichi, 0);
        }
        ASSERT_EQ(Mostrato(s), progetto) << caso.toStdString();
        prompts.nomeFile(file);
        s->aprisalv(u"Apri"_s);
        verifica(fin, Mostrato(s) != progetto, caso, false);
        s->MostraAnalisi();
        Finestre().ScriviModificato(Toggle::Carichi, 0);
    }
    EXPECT_GE(n, 13 + 5);
}

// A file whose snow load alone differs from the project (snow and wind included in each),
// opened after a "Registra" or in a window just opened: "Registra" is offered and "Esci"
// asks.
TEST_F(FinestreModificateTest, LoadFileDifferingOnlyInSnowAndWind)
{
    frmMain &w = avvia(kEsempio);
    w.mnuCarichi_Click();
    sovraccarichi *s = sovraccarichi::istanza();
    const Finestra fin{"sovraccarichi", Toggle::Carichi, nullptr, domandaDi(Toggle::Carichi)};
    // Snow and wind included and recorded (each row shows the load its parameters give).
    for (QCheckBox *c : {s->CheckNeve, s->CheckVento})
        if (!c->isChecked())
            c->click();
    ASSERT_TRUE(s->Command1_Click());
    const float neve = Prog.CaricoNeve, vento = Prog.CaricoVento;
    const QString file = percorso(u"neve.ACS"_s);
    prompts.nomeFile(file);
    s->aprisalv(u"SalvaConNome"_s);
    // A project that differs in the two loads alone, shown as a project read is.
    const auto altriCarichi = [&] {
        // The snow computed from parameters of its own, as a project read holds them. A load
        // file keeps no wind parameters: a wind load other than the project's own is refused
        // as computed with other values, so the wind stays the project's.
        TestSupport::ImpostaNeveCoerente(Prog, neve + 0.5f);
        s->MostraAnalisi();
        Finestre().ScriviModificato(Toggle::Carichi, 0);
    };
    altriCarichi();
    ASSERT_TRUE(s->Command1_Click()); // recorded once: "Registra Modifica"
    ASSERT_EQ(Prog.CaricoNeve, neve + 0.5f);
    verifica(fin, false, u"registrata"_s, false);

    prompts.nomeFile(file);
    s->aprisalv(u"Apri"_s);
    verifica(fin, true, u"file aperto dopo Registra"_s, true);
    ASSERT_TRUE(s->Command1_Click()) << prompts.ultimoTesto().toStdString();
    EXPECT_EQ(Prog.CaricoNeve, neve);
    EXPECT_EQ(Prog.CaricoVento, vento);

    // In a window just opened.
    altriCarichi();
    FinestraFiglia::Contenitore(s)->close();
    QApplication::processEvents();
    ASSERT_FALSE(sovraccarichi::isLoaded());
    w.mnuCarichi_Click();
    s = sovraccarichi::istanza();
    verifica(fin, false, u"finestra appena aperta"_s, false);
    prompts.nomeFile(file);
    s->aprisalv(u"Apri"_s);
    verifica(fin, true, u"file aperto in una finestra appena aperta"_s, true);
}

// A tick and an option changed and put back leave nothing to record, whichever command
// follows; a change left unrecorded is asked about by each of them. The switches the load
// window changes in the record at once are those recorded once nothing is left to record.
TEST_F(FinestreModificateTest, EditsPutBackAcrossTheMainWindowCommands)
{
    frmMain &w = avvia(kEsempio);
    const ModOrvantoSL registrato = Prog;
    struct Passo
    {
        const char *caso;
        std::function<void()> modifica;
        bool modificato;
    };
    const auto marmo = [] { sovraccarichi::istanza()->chkPerm[6]->click(); };
    const auto neve = [] { sovraccarichi::istanza()->CheckNeve->click(); };
    const auto incastro = [] { Vincolo::istanza()->Option2->click(); };
    const auto appoggio = [] { Vincolo::istanza()->Option1->click(); };
    const auto avanti = [](QWidget *f) { f->findChild<QLineEdit *>(u"TxtLuce"_s)->insert(u"1"_s); };
    for (const char *comando : {"Esci", "Nuovo", "Apri"}) {
        const std::vector<Passo> passi = {
            {"marmo e ritorno", [&] { marmo(); marmo(); }, false},
            {"neve e ritorno", [&] { neve(); neve(); }, false},
            {"incastro e appoggio", [&] { incastro(); appoggio(); }, false},
            {"marmo", marmo, true},
            {"incastro", incastro, true},
            {"luce", [&] { avanti(cargeom::istanza()); }, true},
        };
        for (const Passo &p : passi) {
            const QString caso = QLatin1String(comando) + u": "_s + QLatin1String(p.caso);
            Prog = registrato;
            Prog.ProgettoModificato = 0;
            w.mnuGeom_Click();
            w.mnuVincolo_Click();
            w.mnuCarichi_Click();
            const qint16 conNeve = Prog.ConNeve;
            p.modifica();
            const bool ancora = modificata(Toggle::Geometria) || modificata(Toggle::Vincolo)
                || modificata(Toggle::Carichi);
            EXPECT_EQ(ancora, p.modificato) << caso.toStdString();
            if (!p.modificato) {
                EXPECT_EQ(Prog.ConNeve, conNeve) << caso.toStdString();
            }
            prompts.messaggi.clear();
            const QString comandoText = QLatin1String(comando);
            if (comandoText == u"Esci"_s) {
                for (Toggle t : {Toggle::Geometria, Toggle::Vincolo, Toggle::Carichi})
                    if (QWidget *f = finestraDi(t))
                        FinestraFiglia::Contenitore(f)->close();
            } else if (comandoText == u"Nuovo"_s) {
                w.mnuNuovo_Click();
            } else {
                const QString file = percorso(u"progetto.ORX"_s);
                QFile::remove(file);
                QFile::copy(kEsempio, file);
                prompts.nomeFile(file);
                w.mnuApri_Click();
            }
            QApplication::processEvents();
            bool chiesto = false;
            for (const auto &m : prompts.messaggi)
                if (m.testo.contains(u"non è stata registrata"_s) || m.testo.contains(u"non sono state registrate"_s))
                    chiesto = true;
            EXPECT_EQ(chiesto, p.modificato) << caso.toStdString();
            // Whatever is left: given up, windows closed.
            for (Toggle t : {Toggle::Geometria, Toggle::Vincolo, Toggle::Carichi})
                if (QWidget *f = finestraDi(t)) {
                    Finestre().ScriviModificato(t, 0);
                    FinestraFiglia::Contenitore(f)->close();
                }
            QApplication::processEvents();
        }
    }
}

} // namespace

namespace {

// The modal input dialogs: each box changed, and put back; what an "OK" refused part-way
// or "Inizializza" stored is the project's, asked about no more.
class DialoghiModificatiTest : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override
    {
        StatoProgramma::SetUp();
        Imposta_CoefNormativi_Default();
        Prog.RapportoFrecciaMax = 250;
        Prog.RapportoFrecciaVar = 300;
        Prog.MontaIniziale = 0.5f;
    }

    // Closing asks exactly when `atteso`; unanswered, the question keeps the dialog.
    void chiusura(QDialog &d, bool atteso, const QString &caso)
    {
        d.show();
        prompts.messaggi.clear();
        d.reject();
        EXPECT_EQ(prompts.messaggi.size(), atteso ? 1 : 0) << caso.toStdString();
        EXPECT_EQ(d.isVisible(), atteso) << caso.toStdString();
    }

    // Every box of `d`: changed, then put back.
    void ogniCasella(QDialog &d, QPushButton *registra)
    {
        int n = 0;
        for (QLineEdit *e : d.findChildren<QLineEdit *>()) {
            if (!e->isEnabled() || e->isReadOnly())
                continue;
            ++n;
            const QString caso = d.objectName() + u"."_s + e->objectName();
            const QString prima = e->text();
            e->setText(prima + u"1"_s);
            if (registra) {
                EXPECT_TRUE(registra->isEnabled()) << caso.toStdString();
            }
            chiusura(d, true, caso + u" cambiata"_s);
            e->setText(prima);
            if (registra) {
                EXPECT_FALSE(registra->isEnabled()) << caso.toStdString();
            }
            chiusura(d, false, caso + u" rimessa"_s);
        }
        EXPECT_GE(n, 3) << d.objectName().toStdString();
    }

    FinestreUiDiProva finestre;
    SostituzioneFinestre sostituzione{finestre};
};

TEST_F(DialoghiModificatiTest, EveryBoxChangedAndPutBack)
{
    frmCoefSic coef;
    EXPECT_FALSE(coef.Command1->isEnabled());
    ogniCasella(coef, coef.Command1);
    frecform frecce;
    ogniCasella(frecce, nullptr);
}

TEST_F(DialoghiModificatiTest, WhatWasStoredIsNoLongerAskedAbout)
{
    // "OK" refused at the second limit has stored the first: with the second put back the
    // dialog shows what the project holds, and the project is changed.
    Prog.ProgettoModificato = 0;
    frecform frecce;
    frecce.show();
    frecce.Text1->setText(u"400"_s);
    frecce.Text2->setText(u"-1"_s);
    frecce.Command1_Click();
    ASSERT_EQ(Prog.RapportoFrecciaMax, 400.0f);
    EXPECT_EQ(Prog.ProgettoModificato, 1);
    frecce.Text2->setText(u"300"_s);
    chiusura(frecce, false, u"frecce dopo OK rifiutato"_s);

    // "Inizializza" stores the code's factors at once.
    Prog.GammaG1 = 1.4f;
    Prog.ProgettoModificato = 0;
    frmCoefSic coef;
    prompts.rispondi(Risposta::Si);
    coef.Command3_Click();
    EXPECT_EQ(Prog.GammaG1, 1.3f);
    EXPECT_EQ(Prog.ProgettoModificato, 1);
    EXPECT_FALSE(coef.Command1->isEnabled());
    chiusura(coef, false, u"coefficienti dopo Inizializza"_s);
}

} // namespace
