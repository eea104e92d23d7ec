// The snow and wind windows driven as a user drives them: typing, options, the
// recompute, "Applica" and "Annulla".
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

#include "GuidaFinestraCarico.h"
#include "StatoProgramma.h"
#include "TestSupport.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "loads/windows/AperturaNeveVento.h"
#include "loads/windows/sovrcar_neve.h"
#include "loads/windows/sovrcar_vento.h"
#include "platform/Regionale.h"

namespace {

using NeveVentoTest = TestSupport::StatoProgramma;

// Types over the box's whole text, as a user who selects it first (the first key
// replaces the text, so the box is never empty on the way).
void Scrivi(QLineEdit *box, const char *testo)
{
    box->setFocus();
    box->selectAll();
    if (*testo)
        QTest::keyClicks(box, QString::fromUtf8(testo));
    else
        QTest::keyClick(box, Qt::Key_Delete);
}

// Shows the window and waits until it is the active one, so that focus moves are seen.
void Attiva(QWidget &w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 10000));
}

// Leaves the box for the next control, as the Tab key does.
void Lascia(QLineEdit *box)
{
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_FALSE(box->hasFocus());
}

// Clicks an option on its round mark.
void Clicca(QRadioButton *o)
{
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
}

} // namespace

// --- Recompute at each edit --------------------------------------------------------------

TEST_F(NeveVentoTest, WindTypedIntoTheBoxesGivesTheCheckedPressure)
{
    sovrcar_vento w;
    // Filled as the load window does before showing it: nothing recomputes yet.
    FinestraVento pre;
    pre.zona = 1, pre.classe = "A", pre.altitudine = "100", pre.altezzaEdificio = "12", pre.distanzaMare = "3",
    pre.coefficientePressione = "0,8";
    w.Riempi(pre);
    EXPECT_FALSE(w.attivo());
    EXPECT_EQ(w.Text8->text(), "");
    w.show();
    ASSERT_TRUE(w.attivo());

    Clicca(w.OptZona[4]);
    Clicca(w.OptClasse[4]);
    Scrivi(w.Text7, "750");
    Scrivi(w.Text4, "50");
    Scrivi(w.Text3, "4");
    Scrivi(w.Text16, "0.40"); // the point key gives the decimal comma
    EXPECT_EQ(w.Text16->text(), "0,40");

    EXPECT_EQ(w.Text10->text(), "33,04");
    EXPECT_EQ(w.Text11->text(), "III");
    EXPECT_EQ(w.Text6->text(), "(1/2)·ρ·Vr² = 0,5·1,25·33,04² = 682,28 N/m²");
    EXPECT_EQ(w.Text2->text(), "0,68");
    EXPECT_EQ(w.Text8->text(), "qr·Ce·Cp·Cd =682,28·1,71·0,40·1,00 = 466,00 N/m²");
    EXPECT_EQ(w.Text1->text(), "0,47");
    EXPECT_TRUE(prompts.messaggi.isEmpty());

    // Another zone recomputes at once: zone 3 at 1000 m, ca 1,37.
    Clicca(w.OptZona[3]);
    Scrivi(w.Text7, "1000");
    EXPECT_EQ(w.Text10->text(), "36,99");
}

TEST_F(NeveVentoTest, SnowTypedIntoTheBoxesFollowsZoneAltitudeSlopeAndParapet)
{
    const struct
    {
        const char *caso;
        QLabel *sovrcar_neve::*provincia; // clicked to choose the zone
        const char *altitudine, *pendenza;
        bool parapetto, dueFalde;
        const char *Text5, *Text6, *Text8, *Text1;
    } casi[] = {
        // the window's own example: zone II at 750 m, flat roof
        {"II 750", &sovrcar_neve::Label8, "750", "0", false, false, "0,80", "0,85·[1+(750/481)²] = 2,92 kN/mq",
         "0,80·[0,85·[1+(750/481)²]]·1,00·1,00 = 2,33 kN/mq", "2,33"},
        // and zone III at 150 m: the constant of the zone
        {"III 150", &sovrcar_neve::Label9, "150", "0", false, false, "0,80", "0,60 = 0,60 kN/mq",
         "0,80·[0,60]·1,00·1,00 = 0,48 kN/mq", "0,48"},
        // 200 m still takes the constant; 201 m in I-Alpina the formula, 1,496 shown 1,50
        {"Ia 200", &sovrcar_neve::Label7, "200", "0", false, false, "0,80", "1,50 = 1,50 kN/mq",
         "0,80·[1,50]·1,00·1,00 = 1,20 kN/mq", "1,20"},
        {"Ia 201", &sovrcar_neve::Label7, "201", "0", false, false, "0,80", "1,39·[1+(201/728)²] = 1,50 kN/mq",
         "0,80·[1,39·[1+(201/728)²]]·1,00·1,00 = 1,20 kN/mq", "1,20"},
        // 45° halves μ1; a parapet keeps it at 0,80; two pitches change only the sketch
        {"Im 45", &sovrcar_neve::Label47, "100", "45", false, true, "0,40", "1,50 = 1,50 kN/mq",
         "0,40·[1,50]·1,00·1,00 = 0,60 kN/mq", "0,60"},
        {"Im 45 parapet", &sovrcar_neve::Label47, "100", "45", true, false, "0,80", "1,50 = 1,50 kN/mq",
         "0,80·[1,50]·1,00·1,00 = 1,20 kN/mq", "1,20"},
        // a slope falling the other way counts by its size
        {"III -45", &sovrcar_neve::Label9, "0", "-45", false, false, "0,40", "0,60 = 0,60 kN/mq",
         "0,40·[0,60]·1,00·1,00 = 0,24 kN/mq", "0,24"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        sovrcar_neve w;
        w.show();
        QTest::mouseClick(w.*c.provincia, Qt::LeftButton);
        Scrivi(w.Text7, c.altitudine);
        w.Text9->setText(QString::fromLatin1(c.pendenza)); // the load window writes the slope
        Clicca(c.parapetto ? w.Option4 : w.Option5);
        Clicca(c.dueFalde ? w.Option7 : w.Option6);
        EXPECT_EQ(w.schizzoDueFalde(), c.dueFalde);
        EXPECT_EQ(w.Text5->text(), c.Text5);
        EXPECT_EQ(w.Text6->text(), c.Text6);
        EXPECT_EQ(w.Text8->text(), c.Text8);
        EXPECT_EQ(w.Text1->text(), c.Text1);
    }
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

TEST_F(NeveVentoTest, PointAndCommaRefusedInTheAltitudeBoxes)
{
    sovrcar_neve neve;
    sovrcar_vento vento;
    neve.show();
    vento.show();
    for (QLineEdit *quota : {neve.Text7, vento.Text7}) {
        Scrivi(quota, "1.2,50");
        EXPECT_EQ(quota->text(), "1250") << quota->window()->objectName().toStdString();
    }
    Scrivi(neve.Text3, "0.9");
    EXPECT_EQ(neve.Text3->text(), "0,9");
    EXPECT_EQ(neve.Text1->text(), "2,85"); // 0,80·[0,51·[1+(1250/481)²]]·0,90·1,00
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

// --- "Applica" and "Annulla" -------------------------------------------------------------------

TEST_F(NeveVentoTest, SnowApplyHandsOverAndStoresAltitudeAndSwitchAtOnce)
{
    Prog.ConVento = 0, Prog.Hsl = 300;
    FinestraNeve pre;
    pre.zona = ZonaNeve::IAlpina, pre.altitudine = "750", pre.inclinazione = "0", pre.coefficienteForma = "0,80",
    pre.dueFalde = true;
    pre.parapetto = true;
    std::optional<ConsegnaNeve> ricevuta;
    float hslAllaConsegna = -1;
    GuidaFinestraCarico<sovrcar_neve>([](sovrcar_neve &w) {
        EXPECT_TRUE(w.Option1->isChecked());
        EXPECT_TRUE(w.schizzoDueFalde());
        QTest::keyClick(w.Text3, Qt::Key_Return); // Enter in any box presses "Applica"
    });
    ApriFinestraNeve(pre, [&](const ConsegnaNeve &c) {
        ricevuta = c;
        hslAllaConsegna = Prog.Hsl;
    });
    ASSERT_TRUE(ricevuta);
    EXPECT_FLOAT_EQ(hslAllaConsegna, 750); // stored before the load window gets the boxes
    EXPECT_FLOAT_EQ(Prog.Hsl, 750);
    EXPECT_EQ(Prog.ConNeve, 1);
    EXPECT_EQ(ricevuta->altitudine, "750");
    EXPECT_EQ(ricevuta->zonaNeve, "Ia");
    EXPECT_EQ(ricevuta->coefficienteForma, "0,80");
    EXPECT_EQ(ricevuta->esposizioneNeve, "1,00");
    EXPECT_EQ(ricevuta->coefficienteTermico, "1,00");
    EXPECT_EQ(ricevuta->falde, "2");
    EXPECT_EQ(ricevuta->parapetto, "1");
    EXPECT_EQ(ricevuta->descrizioneNeve, "0,80·[1,39·[1+(750/728)²]]·1,00·1,00 = 2,29 kN/mq");
    EXPECT_EQ(ricevuta->caricoNeve, "2,29");
}

TEST_F(NeveVentoTest, WindApplyHandsOverTheLastCalculation)
{
    Prog.ConNeve = 1, Prog.Hsl = 750; // the snow load agrees on the altitude
    std::optional<ConsegnaVento> ricevuta;
    GuidaFinestraCarico<sovrcar_vento>([](sovrcar_vento &w) {
        EXPECT_EQ(w.Text1->text(), "0,47"); // computed before showing
        QTest::keyClick(w.Text16, Qt::Key_Return);
    });
    ApriFinestraVento(FinestraVento{}, [&](const ConsegnaVento &c) { ricevuta = c; });
    ASSERT_TRUE(ricevuta);
    EXPECT_EQ(Prog.ConVento, 1);
    EXPECT_FLOAT_EQ(Prog.Hsl, 750);
    EXPECT_EQ(ricevuta->altitudine, "750");
    EXPECT_EQ(ricevuta->descrizioneVento, "qr·Ce·Cp·Cd =682,28·1,71·0,40·1,00 = 466,00 N/m²");
    EXPECT_EQ(ricevuta->caricoVento, "0,47");
    EXPECT_EQ(ricevuta->zonaVento, "4");
    EXPECT_EQ(ricevuta->classeRugosita, "D");
    EXPECT_EQ(ricevuta->distanzaMare, "50");
    EXPECT_EQ(ricevuta->altezzaEdificio, "4");
    EXPECT_EQ(ricevuta->categoriaEsposizione, "III");
    EXPECT_EQ(ricevuta->coefficientePressione, "0,4");
    EXPECT_EQ(ricevuta->velocitaRiferimento, "33,04");
}

TEST_F(NeveVentoTest, CancelStoresNothing)
{
    for (bool neve : {true, false}) {
        for (bool tasto : {false, true}) {
            SCOPED_TRACE(neve ? "snow" : "wind");
            SCOPED_TRACE(tasto ? "Esc" : "Annulla");
            Prog.ConNeve = 0, Prog.ConVento = 0, Prog.Hsl = 120;
            bool chiamata = false;
            prompts.rispondi(Risposta::No); // the edit given up at the question
            GuidaFinestraCarico<FinestraNeveVento>([tasto](FinestraNeveVento &finestra) {
                QWidget *m = &finestra;
                auto *quota = m->findChild<QLineEdit *>("Text7");
                Scrivi(quota, "900");
                if (tasto)
                    QTest::keyClick(quota, Qt::Key_Escape);
                else
                    QTest::mouseClick(m->findChild<QPushButton *>("Command2"), Qt::LeftButton);
                EXPECT_FALSE(m->isVisible());
            });
            if (neve)
                ApriFinestraNeve(FinestraNeve{}, [&](const ConsegnaNeve &) { chiamata = true; });
            else
                ApriFinestraVento(FinestraVento{}, [&](const ConsegnaVento &) { chiamata = true; });
            EXPECT_FALSE(chiamata);
            EXPECT_EQ(Prog.ConNeve, 0);
            EXPECT_EQ(Prog.ConVento, 0);
            EXPECT_FLOAT_EQ(Prog.Hsl, 120);
        }
    }
}

// --- Refusals ----------------------------------------------------------------------------------

TEST_F(NeveVentoTest, WindApplyRefusedWithoutAPressure)
{
    const struct
    {
        const char *caso;
        qint16 conNeve;
        float hsl;
        int classe;                   // OptClasse element chosen
        const char *casella, *testo;  // a box typed over
        const char *messaggioCalcolo; // what the recompute says (nullptr: nothing)
        const char *titolo, *messaggio;
        const char *selezionata; // the box selected after the refusal
    } casi[] = {
        // typing says nothing: the fault is told on "Applica" (or when the box is left)
        {"height not a number", 0, 0, 4, "Text3", "4x", nullptr, "Carico da Vento",
         "Inserire Altezza Edificio con formato numerico corretto", "Text3"},
        {"sea cell without category", 0, 0, 1, "Text4", "0", nullptr, "Carico da Vento",
         "Nessuna Categoria di Esposizione per la Classe di Rugosità A a distanza dal mare di 0 km (Zona 4).\n"
         "Impossibile calcolare la pressione del vento: indicare una Distanza dal Mare maggiore di 0 o un'altra "
         "Classe di Rugosità.",
         "Text4"},
        {"altitude differs from the snow load's", 1, 800, 4, "Text7", "750", nullptr, "Errore Altezza Livello Mare",
         "Impossibile Procedere, l'Altezza sul Livello del mare indicata per il calcolo dell'azione della Neve è "
         "diversa da quella indicata per l'azione del Vento.\nHsl(mare) = 800,00",
         "Text7"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        Prog.ConNeve = c.conNeve, Prog.ConVento = 0, Prog.Hsl = c.hsl;
        prompts.messaggi.clear();
        bool chiamata = false;
        sovrcar_vento w;
        w.impostaApplica([&](const ConsegnaVento &) { chiamata = true; });
        w.show();
        Clicca(w.OptClasse[c.classe]);
        auto *box = w.findChild<QLineEdit *>(c.casella);
        Scrivi(box, c.testo);
        if (c.messaggioCalcolo) {
            ASSERT_FALSE(prompts.messaggi.isEmpty());
            EXPECT_EQ(prompts.messaggi.last().testo, c.messaggioCalcolo);
            EXPECT_EQ(prompts.messaggi.last().titolo, TitoloProgramma);
        }
        if (QString(c.casella) == "Text4") {
            EXPECT_TRUE(w.lblAvviso->isVisibleTo(&w));
            EXPECT_EQ(w.Text11->text(), "");
        }
        EXPECT_EQ(w.Text1->text(), c.conNeve ? "0,47" : "");
        prompts.messaggi.clear();
        const int beep = prompts.beeps;
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi[0].titolo, c.titolo);
        EXPECT_EQ(prompts.messaggi[0].testo, c.messaggio);
        EXPECT_EQ(prompts.messaggi[0].icona, Icona::Critico);
        EXPECT_EQ(prompts.beeps, beep + 1);
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(chiamata);
        EXPECT_EQ(Prog.ConVento, 0);
        EXPECT_FLOAT_EQ(Prog.Hsl, c.hsl);
        EXPECT_EQ(w.findChild<QLineEdit *>(c.selezionata)->selectedText(),
                  w.findChild<QLineEdit *>(c.selezionata)->text());
    }
}

TEST_F(NeveVentoTest, SnowCoefficientOutsideItsRangeIsRefusedOnApply)
{
    Prog.ConNeve = 0, Prog.ConVento = 0, Prog.Hsl = 0;
    bool chiamata = false;
    sovrcar_neve w;
    w.impostaApplica([&](const ConsegnaNeve &) { chiamata = true; });
    w.show();
    Scrivi(w.Text3, "1e30");
    EXPECT_TRUE(w.Text1->text().isEmpty()); // no load on show
    EXPECT_TRUE(w.Text8->text().isEmpty());
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_FALSE(chiamata);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Prog.ConNeve, 0);
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].testo,
              QStringLiteral("Coefficiente di Esposizione: valore fuori dai limiti: da 0 a 10."));
    EXPECT_EQ(w.Text3->selectedText(), w.Text3->text());
}

TEST_F(NeveVentoTest, SnowAltitudeCheckedWhenTheBoxIsLeftAndOnApply)
{
    const struct
    {
        const char *caso;
        qint16 conVento;
        float hsl;
        const char *altitudine;
        const char *Text6;            // the qsk row once typed: it follows the box, or stays empty
        const char *messaggioUscita;  // what leaving the box tells ("" nothing)
        const char *messaggioApplica; // nullptr: accepted
        float hslDopo;
    } casi[] = {
        // "-" on the way is no number, "-5" is below 0: told once, when left
        {"negative altitude", 0, 0, "-5", "", "Inserire Altezza Livello Mare : valore positivo",
         "Inserire Altezza Livello Mare : valore positivo", 0},
        // typed whole before it is judged, and no result of a shorter number on show
        {"altitude beyond the range", 0, 0, "99999999", "",
         "Altezza Livello Mare: valore fuori dai limiti: da 0 a 5000 m.",
         "Altezza Livello Mare: valore fuori dai limiti: da 0 a 5000 m.", 0},
        // zone III at 800 m: 0,51·[1 + (800/481)²] = 1,92
        {"altitude differs from the wind load's", 1, 750, "800", "0,51·[1+(800/481)²] = 1,92 kN/mq", "",
         "Impossibile Procedere, l'Altezza sul Livello del mare indicata per il calcolo dell'azione del vento è "
         "diversa da quella indicata per l'azione della neve.\nHsl(vento) = 750,00",
         750},
        {"no altitude stored yet: any is taken", 1, 0, "800", "0,51·[1+(800/481)²] = 1,92 kN/mq", "", nullptr, 800},
        {"wind not included: any is taken", 0, 750, "800", "0,51·[1+(800/481)²] = 1,92 kN/mq", "", nullptr, 800},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        Prog.ConNeve = 0, Prog.ConVento = c.conVento, Prog.Hsl = c.hsl;
        prompts.messaggi.clear();
        bool chiamata = false;
        sovrcar_neve w;
        w.impostaApplica([&](const ConsegnaNeve &) { chiamata = true; });
        Attiva(w);
        Scrivi(w.Text7, c.altitudine);
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        EXPECT_EQ(w.Text7->text(), c.altitudine);
        EXPECT_EQ(w.Text6->text(), c.Text6);
        if (!*c.Text6) {
            EXPECT_EQ(w.Text8->text(), "");
            EXPECT_EQ(w.Text1->text(), "");
        }

        const int beep = prompts.beeps;
        Lascia(w.Text7);
        if (*c.messaggioUscita) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.messaggi.isEmpty(); }, 10000));
            ASSERT_EQ(prompts.messaggi.size(), 1);
            EXPECT_EQ(prompts.messaggi[0].testo, c.messaggioUscita);
            EXPECT_EQ(prompts.messaggi[0].titolo, TitoloProgramma);
            EXPECT_EQ(prompts.beeps, beep + 1);
            EXPECT_TRUE(w.Text7->hasFocus()); // back to the box, to correct it
            EXPECT_EQ(w.Text7->selectedText(), w.Text7->text());
        } else {
            QCoreApplication::sendPostedEvents();
            EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        }

        prompts.messaggi.clear();
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(chiamata, c.messaggioApplica == nullptr);
        EXPECT_EQ(w.isVisible(), c.messaggioApplica != nullptr);
        EXPECT_FLOAT_EQ(Prog.Hsl, c.hslDopo);
        EXPECT_EQ(Prog.ConNeve, c.messaggioApplica ? 0 : 1);
        if (c.messaggioApplica) {
            // The refusal alone: leaving the box for "Applica" tells nothing more.
            ASSERT_EQ(prompts.messaggi.size(), 1);
            EXPECT_EQ(prompts.messaggi[0].testo, c.messaggioApplica);
            EXPECT_EQ(prompts.messaggi[0].icona, Icona::Critico);
            EXPECT_EQ(w.Text7->selectedText(), w.Text7->text());
        } else {
            EXPECT_TRUE(prompts.messaggi.isEmpty());
        }
    }
}

TEST_F(NeveVentoTest, SnowCoefficientBeyondItsRangeIsToldWhenLeftAndRefusedOnApply)
{
    const struct
    {
        QLineEdit *sovrcar_neve::*box;
        const char *testo;
        const char *messaggio;
    } casi[] = {
        // too large for a single: out of range, not a coefficient of 0 giving qs 0,00
        {&sovrcar_neve::Text3, "1E50", "Coefficiente di Esposizione: valore fuori dai limiti: da 0 a 10."},
        {&sovrcar_neve::Text4, "-1E50", "Coefficiente Termico: valore fuori dai limiti: da 0 a 10."},
        {&sovrcar_neve::Text5, "1E39", "Coefficiente di Forma: valore fuori dai limiti: da 0 a 10."},
        {&sovrcar_neve::Text4, "11", "Coefficiente Termico: valore fuori dai limiti: da 0 a 10."},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.testo);
        Prog.ConNeve = 0, Prog.ConVento = 0, Prog.Hsl = 0;
        prompts.messaggi.clear();
        bool chiamata = false;
        sovrcar_neve w;
        w.impostaApplica([&](const ConsegnaNeve &) { chiamata = true; });
        Attiva(w);
        QLineEdit *box = w.*c.box;
        w.SSTab1->setCurrentIndex(box == w.Text5 ? 2 : 1);
        Scrivi(box, c.testo);
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        EXPECT_EQ(w.Text8->text(), ""); // no load on show
        EXPECT_EQ(w.Text1->text(), "");

        Lascia(box);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.messaggi.isEmpty(); }, 10000));
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi[0].testo, c.messaggio);
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(box->selectedText(), c.testo);

        // Another tab leaves the box as well: told again, and the box's tab comes back.
        prompts.messaggi.clear();
        w.SSTab1->setCurrentIndex(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.messaggi.isEmpty(); }, 10000));
        EXPECT_EQ(prompts.ultimoTesto(), c.messaggio);
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(box->hasFocus());

        // "Applica": the refusal alone.
        prompts.messaggi.clear();
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi[0].testo, c.messaggio);
        EXPECT_EQ(prompts.messaggi[0].icona, Icona::Critico);
        EXPECT_EQ(box->selectedText(), c.testo);
        EXPECT_FALSE(chiamata);
        EXPECT_EQ(Prog.ConNeve, 0);
    }
}

TEST_F(NeveVentoTest, SnowCancelWithAFaultyBoxTellsNothing)
{
    bool chiamata = false;
    prompts.rispondi(Risposta::No); // the typing given up at the closing question
    GuidaFinestraCarico<sovrcar_neve>([](sovrcar_neve &w) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 10000));
        Scrivi(w.Text7, "-5");
        QTest::mouseClick(w.Command2, Qt::LeftButton);
    });
    ApriFinestraNeve(FinestraNeve{}, [&](const ConsegnaNeve &) { chiamata = true; });
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(chiamata);
    // Only the closing question: nothing about the faulty box.
    ASSERT_EQ(prompts.messaggi.size(), 1) << prompts.ultimoTesto().toStdString();
    EXPECT_EQ(prompts.messaggi[0].testo, QStringLiteral("Attenzione!\nIl Carico da neve non è stato applicato. "
                                                        "\nSalvare le modifiche apportate prima di Uscire?"));
}

// Every number the wind and snow windows print takes one form, the decimal comma and no
// grouping of thousands, but for qr in the pressure's formula: that line is the wind load's
// description, which goes with the load into the project and load files and is written as
// every program that reads it writes it, qr's thousands grouped (qr beyond 1000 N/m² here).
TEST_F(NeveVentoTest, EveryPrintedNumberTakesOneForm)
{
    sovrcar_vento vento;
    vento.show();
    Clicca(vento.OptZona[3]);
    Clicca(vento.OptClasse[4]);
    Scrivi(vento.Text7, "1400"); // vb about 45 m/s: qr above 1000 N/m²
    Scrivi(vento.Text4, "50");
    Scrivi(vento.Text3, "4");
    Scrivi(vento.Text16, "1");
    sovrcar_neve neve;
    neve.show();
    QTest::mouseClick(neve.Label8, Qt::LeftButton);
    Scrivi(neve.Text7, "1400");

    const QString qr = vento.Text6->text().section(QStringLiteral(" = "), -1).section(QLatin1Char(' '), 0, 0);
    ASSERT_GE(Regionale::ToNumber(qr).value_or(0), 1000) << vento.Text6->text().toStdString();
    // The description line, which travels with the load, writes qr with its thousands
    // grouped ("1.264,61"), as the line always did; nothing else groups them.
    ASSERT_EQ(qr.indexOf(QLatin1Char(',')), 4) << qr.toStdString();
    const QString qrRaggruppato = qr.left(1) + QLatin1Char('.') + qr.mid(1);
    EXPECT_TRUE(vento.Text8->text().startsWith(QStringLiteral("qr·Ce·Cp·Cd =") + qrRaggruppato + QStringLiteral("·")))
        << vento.Text8->text().toStdString() << " / " << qr.toStdString();

    // Every other text the windows show: a point between digits groups thousands.
    const QRegularExpression raggruppato(QStringLiteral("\\d\\.\\d{3}"));
    for (QWidget *finestra : std::initializer_list<QWidget *>{&vento, &neve}) {
        QStringList testi;
        for (const QLineEdit *t : finestra->findChildren<QLineEdit *>())
            testi << (t == vento.Text8 ? QString(t->text()).replace(qrRaggruppato, qr) : t->text());
        for (const QLabel *l : finestra->findChildren<QLabel *>())
            testi << l->text();
        for (const QString &t : testi)
            EXPECT_FALSE(raggruppato.match(t).hasMatch()) << t.toStdString();
    }
}

// Every input box of the wind window keeps what is typed, a minus sign first included, and
// says nothing until it is left: then a text that is no number is told, naming the box.
TEST_F(NeveVentoTest, WindBoxJudgedWhenLeftNeverAtAKeystroke)
{
    const struct
    {
        const char *casella;
        const char *messaggio;
    } caselle[] = {
        {"Text7", "Inserire Altezza sul Livello del Mare con formato numerico corretto"},
        {"Text3", "Inserire Altezza Edificio con formato numerico corretto"},
        {"Text4", "Inserire Distanza dal Mare con formato numerico corretto"},
        {"Text5", "Inserire Coefficiente di Topografia con formato numerico corretto"},
        {"Text15", "Inserire Coefficiente Dinamico con formato numerico corretto"},
        {"Text16", "Inserire Coefficiente di Forma con formato numerico corretto"},
    };
    Prog.ConNeve = 0, Prog.ConVento = 0, Prog.Hsl = 0;
    for (const auto &c : caselle) {
        SCOPED_TRACE(c.casella);
        sovrcar_vento w;
        Attiva(w);
        auto *box = w.findChild<QLineEdit *>(c.casella);
        ASSERT_NE(box, nullptr);
        w.SSTab1->setCurrentIndex(w.SSTab1->indexOf(w.SSTab1->widget(0)));
        for (int i = 0; i < w.SSTab1->count(); ++i)
            if (w.SSTab1->widget(i)->isAncestorOf(box))
                w.SSTab1->setCurrentIndex(i);
        prompts.messaggi.clear();
        Scrivi(box, "-");
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        QTest::keyClicks(box, QStringLiteral("1"));
        EXPECT_EQ(box->text(), "-1");
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        Scrivi(box, "-");
        Lascia(box);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.messaggi.isEmpty(); }));
        EXPECT_EQ(prompts.messaggi.last().testo, c.messaggio);
        EXPECT_EQ(box->text(), "-");
        EXPECT_EQ(box->selectedText(), "-");
    }
}

// One number form per box: vb and ce in their boxes as the formulas write them; a negative
// factor of the pressure's product stands in parentheses.
TEST_F(NeveVentoTest, WindBoxesShowTheFormulasNumbersAndANegativeFactorInParentheses)
{
    sovrcar_vento w;
    FinestraVento pre;
    pre.altitudine = "150";
    pre.coefficientePressione = "-0,6";
    w.Riempi(pre);
    w.Calcola_P();
    // Zone 4 below a0: vb 28; category II (class D, 50 km): ce = 0,19²·ln(80)·(7 + ln(80)) = 1,800536;
    // qr = 0,625·28² = 490 N/m²; p = 490·1,800536·(−0,60) = −529,36 N/m².
    EXPECT_EQ(w.Text10->text(), "28,00");
    EXPECT_EQ(w.Text13->text(), "1,80");
    EXPECT_EQ(w.Text6->text(), "(1/2)·ρ·Vr² = 0,5·1,25·28,00² = 490,00 N/m²");
    EXPECT_EQ(w.Text8->text(), "qr·Ce·Cp·Cd =490,00·1,80·(-0,60)·1,00 = -529,36 N/m²");
    EXPECT_EQ(w.Text1->text(), "-0,53");
}
