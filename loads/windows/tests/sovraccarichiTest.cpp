// The load window driven as a user drives it: ticks, captions, category rows, the
// snow and wind boxes, "Registra", "Inizializza", the file commands and closing.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "FinestreDiProva.h"
#include "StatoProgramma.h"
#include "core/ComandiProgetto.h"
#include "core/FileProgetto.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "loads/FileAnalisi.h"
#include "loads/windows/sovraccarichi.h"
#include "platform/SettingsStore.h"

namespace {

class Sovraccarichi : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override
    {
        StatoProgramma::SetUp();
        m_guardia = std::make_unique<SostituzioneFinestre>(finestre);
        // Structural parts as a geometry would leave them.
        Prog.PesoCls = 0.2f;
        Prog.PesoProprioTravi = 1.5f;
        Prog.PesoTavelloni = 0.8f;
        Prog.CatEdif = 1;
    }
    void TearDown() override
    {
        if (sovraccarichi *w = sovraccarichi::istanza()) {
            w->Modificato = 0;
            sovraccarichi::scarica();
        }
        m_guardia.reset();
        StatoProgramma::TearDown();
    }

    sovraccarichi &apri()
    {
        sovraccarichi *w = sovraccarichi::mostra();
        w->Modificato = 0;
        return *w;
    }

    TestSupport::FinestreDiProva finestre;
    std::unique_ptr<SostituzioneFinestre> m_guardia;
};

// --- Sums and the total line --------------------------------------------------------

struct CasoSomme
{
    const char *nome;
    std::function<void(sovraccarichi &)> azioni;
    const char *g2, *qk1, *text11, *qt;
};

TEST_F(Sovraccarichi, TicksAndValuesGiveTheSumsAndTheTotal)
{
    // Structural parts 0,2 + 1,5 + 0,8 = 2,5 in every case.
    const CasoSomme casi[] = {
        // Items 1 and 2 with their design texts 0,30 + 0,50.
        {"two items",
         [](sovraccarichi &w) {
             w.chkPerm[1]->click();
             w.chkPerm[2]->click();
         },
         "0,8", "0", "", "Qt = 3,300 kN/mq"},
        // Unticking item 1 leaves item 2 alone.
        {"one unticked",
         [](sovraccarichi &w) {
             w.chkPerm[1]->click();
             w.chkPerm[2]->click();
             w.chkPerm[1]->click();
         },
         "0,5", "0", "", "Qt = 3,000 kN/mq"},
        // A ticked item with an empty box, another with letters: nothing added.
        {"empty and letters",
         [](sovraccarichi &w) {
             w.chkPerm[3]->click();
             w.txtPerm[3]->clear();
             w.chkPerm[4]->click();
             w.txtPerm[4]->setText(QStringLiteral("1,2abc"));
         },
         "0", "0", "", "Qt = 2,500 kN/mq"},
        // A click on a caption ticks the item (0,25), a second one unticks it again.
        {"caption click",
         [](sovraccarichi &w) {
             QTest::mouseClick(w.lblPerm[4], Qt::LeftButton);
             QTest::mouseClick(w.lblPerm[5], Qt::LeftButton);
             QTest::mouseClick(w.lblPerm[5], Qt::LeftButton);
         },
         "0,25", "0", "", "Qt = 2,750 kN/mq"},
        // Partition class 2 writes 1,20 into item 10.
        {"partition class",
         [](sovraccarichi &w) {
             w.chkPerm[10]->click();
             w.Combo1->setCurrentIndex(2);
         },
         "1,2", "0", "", "Qt = 3,700 kN/mq"},
        // Long-duration items: 1,5 counted, "abc" not, the unticked 9 not.
        {"long duration",
         [](sovraccarichi &w) {
             w.chkLD[1]->click();
             w.txtVLD[1]->setText(QStringLiteral("1,5"));
             w.chkLD[2]->click();
             w.txtVLD[2]->setText(QStringLiteral("abc"));
             w.txtVLD[3]->setText(QStringLiteral("9"));
         },
         "0", "1,5", "", "Qt = 4,000 kN/mq"},
        // Row 14: the distributed 2,50 counts, the concentrated 20,00 never does.
        {"category 14", [](sovraccarichi &w) { w.Option1[14]->click(); }, "0", "0", "2,50", "Qt = 5,000 kN/mq"},
        // 2,5 + 1,5 + 2,00 + snow 1,2 = 7,2.
        {"snow ticked",
         [](sovraccarichi &w) {
             w.txtPerm[1]->setText(QStringLiteral("1,5"));
             w.chkPerm[1]->click();
             w.Option1[1]->click();
             w.CheckNeve->click();
             w.txtCarNeve->setText(QStringLiteral("1,2"));
         },
         "1,5", "0", "2,00", "Qt = 7,200 kN/mq"},
        // The same with snow unticked again: 6,0.
        {"snow unticked",
         [](sovraccarichi &w) {
             w.txtPerm[1]->setText(QStringLiteral("1,5"));
             w.chkPerm[1]->click();
             w.Option1[1]->click();
             w.CheckNeve->click();
             w.txtCarNeve->setText(QStringLiteral("1,2"));
             w.CheckNeve->click();
         },
         "1,5", "0", "2,00", "Qt = 6,000 kN/mq"},
        // Wind ticked with an empty value adds nothing; a released row drops its 2,00.
        {"wind empty, row released",
         [](sovraccarichi &w) {
             w.CheckVento->click();
             w.txtCarVento->clear();
             w.Option1[1]->click();
             QTest::mouseDClick(w.Option1[1], Qt::LeftButton);
         },
         "0", "0", "", "Qt = 2,500 kN/mq"},
    };
    for (const CasoSomme &c : casi) {
        SCOPED_TRACE(c.nome);
        Prog = ModOrvantoSL{};
        Prog.PesoCls = 0.2f;
        Prog.PesoProprioTravi = 1.5f;
        Prog.PesoTavelloni = 0.8f;
        sovraccarichi &w = apri();
        c.azioni(w);
        EXPECT_EQ(w.txtValPerm->text(), QString::fromUtf8(c.g2));
        EXPECT_EQ(w.txtValLD->text(), QString::fromUtf8(c.qk1));
        EXPECT_EQ(w.Text11->text(), QString::fromUtf8(c.text11));
        EXPECT_EQ(w.Text1->text(), QString::fromUtf8(c.qt));
        EXPECT_EQ(w.Modificato, 1);
        EXPECT_TRUE(w.Command1->isEnabled());
        w.Modificato = 0;
        sovraccarichi::scarica();
        ASSERT_FALSE(sovraccarichi::isLoaded());
    }
}

TEST_F(Sovraccarichi, TickingEnablesTheRowAndItsDescription)
{
    sovraccarichi &w = apri();
    EXPECT_FALSE(w.txtPerm[11]->isEnabled());
    EXPECT_FALSE(w.txtDescrPerm[1]->isEnabled());
    EXPECT_FALSE(w.Combo1->isEnabled());
    w.chkPerm[11]->click();
    w.chkPerm[10]->click();
    w.chkLD[2]->click();
    EXPECT_TRUE(w.txtPerm[11]->isEnabled());
    EXPECT_TRUE(w.txtDescrPerm[1]->isEnabled());
    EXPECT_TRUE(w.Combo1->isEnabled());
    EXPECT_TRUE(w.txtVLD[2]->isEnabled());
    EXPECT_TRUE(w.txtLD[2]->isEnabled());
    // Ticking item 10 keeps its value until a class is chosen.
    EXPECT_EQ(w.txtPerm[10]->text(), QStringLiteral("0,40"));
}

TEST_F(Sovraccarichi, TypedPointBecomesComma)
{
    sovraccarichi &w = apri();
    w.chkPerm[1]->click();
    w.chkLD[1]->click();
    w.Option1[3]->click();
    for (QLineEdit *box : {w.txtPerm[1], w.txtVLD[1], w.Text2[3], w.Text3[3]}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->clear();
        QTest::keyClicks(box, QStringLiteral("1.25"));
        EXPECT_EQ(box->text(), QStringLiteral("1,25"));
    }
    EXPECT_EQ(w.txtValPerm->text(), QStringLiteral("1,25"));
    EXPECT_EQ(w.txtValLD->text(), QStringLiteral("1,25"));
    EXPECT_EQ(w.Text11->text(), QStringLiteral("1,25"));
    EXPECT_EQ(w.Text12->text(), QStringLiteral("1,25"));
}

// --- Use category -------------------------------------------------------------------

TEST_F(Sovraccarichi, CategoryRowCopiesIntoTheTotalsAndRow19TakesItsName)
{
    sovraccarichi &w = apri();
    w.Option1[12]->click();
    EXPECT_EQ(w.Text11->text(), QStringLiteral("6,00"));
    EXPECT_EQ(w.Text12->text(), QStringLiteral("7,00"));
    EXPECT_TRUE(w.Text2[12]->isEnabled());
    // An edit of the chosen row follows into the totals; letters show as 0.
    w.Text3[12]->setText(QStringLiteral("abc"));
    EXPECT_EQ(w.Text12->text(), QStringLiteral("0"));

    w.Option1[19]->click();
    EXPECT_FALSE(w.Text2[12]->isEnabled());
    EXPECT_TRUE(w.Text14->isEnabled());
    w.Text14->setText(QStringLiteral("Sala prove"));
    w.Text2[19]->setText(QStringLiteral("3,5"));
    w.Text3[19]->setText(QStringLiteral("2"));
    EXPECT_EQ(w.Text11->text(), QStringLiteral("3,5"));
    ASSERT_TRUE(w.Command1_Click());
    EXPECT_EQ(Prog.TipoVarMedia, 19);
    EXPECT_EQ(Prog.DescrVarMedia, QStringLiteral("Sala prove"));
    EXPECT_FLOAT_EQ(Prog.Qk2, 3.5f);
    EXPECT_FLOAT_EQ(Prog.Qk2Conc, 2.0f);
    EXPECT_TRUE(prompts.messaggi.isEmpty()); // row 19 suits every building category

    // Released: no row, empty totals, recorded as none.
    QTest::mouseDClick(w.Option1[19], Qt::LeftButton);
    EXPECT_EQ(w.box().rigaCategoria, 0);
    EXPECT_TRUE(w.Text11->text().isEmpty());
    EXPECT_TRUE(w.Text12->text().isEmpty());
    w.txtPerm[1]->setText(QStringLiteral("0,31"));
    ASSERT_TRUE(w.Command1_Click());
    EXPECT_EQ(Prog.TipoVarMedia, 0);
    EXPECT_TRUE(Prog.DescrVarMedia.isEmpty());
    EXPECT_FLOAT_EQ(Prog.Qk2, 0.0f);
    EXPECT_EQ(w.Text11->text(), QStringLiteral("0"));
}

// --- Snow and wind switches ---------------------------------------------------------

TEST_F(Sovraccarichi, SnowAndWindBoxesClearTheirSwitchesAtOnce)
{
    Prog.ConNeve = 1;
    Prog.ConVento = 1;
    Prog.CaricoNeve = 1.2f;
    Prog.DescrCaricoNeve = QStringLiteral("neve registrata");
    sovraccarichi &w = apri();
    // The fill shows both ticked and leaves the switches as they were.
    EXPECT_TRUE(w.CheckNeve->isChecked());
    EXPECT_TRUE(w.CheckVento->isChecked());
    EXPECT_EQ(w.Text6->text(), QStringLiteral("neve registrata"));
    EXPECT_EQ(w.txtCarNeve->text(), QStringLiteral("1,20"));
    EXPECT_EQ(Prog.ConNeve, 1);
    EXPECT_EQ(Prog.ConVento, 1);

    w.CheckNeve->click();
    EXPECT_EQ(Prog.ConNeve, 0);
    EXPECT_EQ(Prog.ConVento, 1);
    EXPECT_FALSE(w.Command7->isEnabled());
    EXPECT_FALSE(w.Text6->isEnabled());
    w.CheckVento->click();
    EXPECT_EQ(Prog.ConVento, 0);
    // Ticking again sets no switch: the snow window's "Applica" does.
    w.CheckNeve->click();
    EXPECT_EQ(Prog.ConNeve, 0);
    EXPECT_TRUE(w.Command7->isEnabled());
}

TEST_F(Sovraccarichi, AppliedSnowReachesTheBoxesAndTheSwitch)
{
    sovraccarichi &w = apri();
    w.CheckNeve->click();
    ConsegnaNeve c;
    c.impostaHsl = true;
    c.Hsl = 500;
    c.descrizioneNeve = QStringLiteral("qs = 1,2 kN/mq");
    c.altitudine = QStringLiteral("500");
    c.zonaNeve = QStringLiteral("II");
    c.coefficienteForma = QStringLiteral("0,8");
    c.esposizioneNeve = QStringLiteral("1");
    c.coefficienteTermico = QStringLiteral("1");
    c.caricoNeve = QStringLiteral("1,20");
    c.falde = QStringLiteral("2");
    c.parapetto = QStringLiteral("1");
    w.applicaConsegna(c);
    EXPECT_EQ(Prog.ConNeve, 1);
    EXPECT_FLOAT_EQ(Prog.Hsl, 500.0f);
    EXPECT_EQ(w.Text20->text(), QStringLiteral("SI"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("Qt = 3,700 kN/mq"));
    ASSERT_TRUE(w.Command1_Click());
    EXPECT_FLOAT_EQ(Prog.CaricoNeve, 1.2f);
    EXPECT_EQ(Prog.ZonaNeve, QStringLiteral("II"));
    EXPECT_EQ(Prog.NumFalde, 2);
    EXPECT_EQ(Prog.Parapetto, 1);
}

// --- Closing ------------------------------------------------------------------------

struct CasoChiusura
{
    const char *nome;
    qint16 conNeve, conVento; // recorded before the window opens
    std::function<void(sovraccarichi &)> modifica;
    qint16 attesoNeve, attesoVento;
};

TEST_F(Sovraccarichi, NoOnCloseGivesUpOnlyTheUnrecordedEdits)
{
    const CasoChiusura casi[] = {
        // An item edit only: the recorded switches stay.
        {"item edit", 1, 1, [](sovraccarichi &w) { w.chkPerm[2]->click(); }, 1, 1},
        // Unticked snow: its switch, cleared at once, comes back.
        {"snow unticked", 1, 0, [](sovraccarichi &w) { w.CheckNeve->click(); }, 1, 0},
        // Wind applied, not recorded: the switch and the altitude go back.
        {"wind applied", 0, 0,
         [](sovraccarichi &w) {
             w.CheckVento->click();
             ConsegnaVento c;
             c.impostaHsl = true;
             c.Hsl = 123;
             c.caricoVento = QStringLiteral("0,50");
             w.applicaConsegna(c);
         },
         0, 0},
    };
    for (const CasoChiusura &c : casi) {
        SCOPED_TRACE(c.nome);
        Prog = ModOrvantoSL{};
        Prog.ConNeve = c.conNeve;
        Prog.ConVento = c.conVento;
        Prog.Hsl = 800;
        Prog.G2 = 4.5f;
        const ModOrvantoSL prima = Prog;
        sovraccarichi &w = apri();
        c.modifica(w);
        ASSERT_EQ(w.Modificato, 1);
        prompts.messaggi.clear();
        prompts.rispondi(Risposta::No);
        sovraccarichi::scarica();
        EXPECT_FALSE(sovraccarichi::isLoaded());
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi[0].testo,
                  QStringLiteral("Attenzione!\nL'Analisi dei Carichi non è stata registrata. \n"
                                 "Salvare le modifiche apportate prima di Uscire?"));
        EXPECT_EQ(prompts.messaggi[0].pulsanti, Pulsanti::SiNoAnnulla);
        EXPECT_EQ(Prog.ConNeve, c.attesoNeve);
        EXPECT_EQ(Prog.ConVento, c.attesoVento);
        EXPECT_FLOAT_EQ(Prog.Hsl, 800.0f);
        EXPECT_FLOAT_EQ(Prog.G2, prima.G2);
        EXPECT_EQ(Prog.SelPermanenti, prima.SelPermanenti);
        EXPECT_EQ(Prog.ProgettoModificato, prima.ProgettoModificato);
    }
    EXPECT_EQ(GetSetting(TitoloProgramma, QStringLiteral("CheckAttivi"), QStringLiteral("3")), QStringLiteral("NO"));
    EXPECT_FALSE(GetSetting(TitoloProgramma, QStringLiteral("Sovraccarichi"), QStringLiteral("Top")).isEmpty());
}

TEST_F(Sovraccarichi, CancelKeepsTheWindowAndYesRecords)
{
    sovraccarichi &w = apri();
    w.chkPerm[1]->click();
    prompts.rispondi(Risposta::Annulla);
    sovraccarichi::scarica();
    ASSERT_TRUE(sovraccarichi::isLoaded());
    EXPECT_EQ(Prog.SelPermanenti.value(1), 0.0f);

    prompts.rispondi(Risposta::Si);
    sovraccarichi::scarica();
    ASSERT_TRUE(sovraccarichi::isLoaded());
    EXPECT_EQ(Prog.SelPermanenti.value(1), 1.0f);
    EXPECT_FLOAT_EQ(Prog.G2, 0.3f);
    EXPECT_EQ(w.Modificato, 0);
    EXPECT_EQ(w.Command1->text(), QStringLiteral("Registra Modifica"));
    EXPECT_FALSE(w.Command1->isEnabled());

    // Nothing left to record: the next close asks nothing.
    prompts.messaggi.clear();
    sovraccarichi::scarica();
    EXPECT_FALSE(sovraccarichi::isLoaded());
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    EXPECT_EQ(finestre.rilasciati, QList<int>{3});
}

// --- Registra -----------------------------------------------------------------------

struct CasoRegistra
{
    const char *nome;
    std::function<void(sovraccarichi &)> prepara;
    const char *messaggio; // first message, empty: none
    const char *titolo;
    const char *casella; // box focused and selected, empty: recorded
};

TEST_F(Sovraccarichi, RegistraStopsAtTheFirstFaultInOrder)
{
    const CasoRegistra casi[] = {
        // A permanent item comes first, even with a long-duration box also faulty.
        {"permanent first",
         [](sovraccarichi &w) {
             w.chkLD[1]->click();
             w.txtVLD[1]->setText(QStringLiteral("x"));
             w.chkPerm[3]->click();
             w.txtPerm[3]->clear();
         },
         "Inserire Carico Con formato numerico corretto.", "Carichi Permanenti non Strutturali", "txtPerm_3"},
        {"long duration",
         [](sovraccarichi &w) {
             w.chkLD[4]->click();
             w.txtVLD[4]->setText(QStringLiteral("1,2,3"));
         },
         "Inserire Carico Con formato numerico corretto.", "Carichi Variabili di Lunga Durata", "txtVLD_4"},
        // The concentrated value is checked once the distributed one passed.
        {"concentrated",
         [](sovraccarichi &w) {
             w.Option1[12]->click();
             w.Text3[12]->setText(QStringLiteral("abc"));
         },
         "Inserire Carico Concentrato Con formato numerico corretto.", "Carichi Variabili di Media Durata", "Text3_12"},
        {"distributed before concentrated",
         [](sovraccarichi &w) {
             w.Option1[12]->click();
             w.Text2[12]->setText(QStringLiteral("x"));
             w.Text3[12]->setText(QStringLiteral("abc"));
         },
         "Inserire Carico Ripartito Con formato numerico corretto.", "Carichi Variabili di Media Durata", "Text2_12"},
        // Numbers a single holds, but no load a floor can carry.
        {"permanent item of 1e30",
         [](sovraccarichi &w) {
             w.chkPerm[2]->click();
             w.txtPerm[2]->clear();
             QTest::keyClicks(w.txtPerm[2], QStringLiteral("1e30"));
         },
         "Inserire Carico con valore compreso tra 0 e 1000 kN/mq.", "Carichi Permanenti non Strutturali", "txtPerm_2"},
        {"concentrated load of 1E6",
         [](sovraccarichi &w) {
             w.Option1[15]->click();
             w.Text3[15]->clear();
             QTest::keyClicks(w.Text3[15], QStringLiteral("1E6"));
         },
         "Inserire Carico Concentrato con valore compreso tra 0 e 10000 kN.", "Carichi Variabili di Media Durata",
         "Text3_15"},
        // Row 16 in a residential building: reported, recorded all the same.
        {"incongruent category", [](sovraccarichi &w) { w.Option1[16]->click(); },
         "Attenzione!\n\nIl Carico Variabile di Media Durata specificato non è congruente con la Categoria "
         "dell'edificio.\n\nCarico Variabile    = Coperture e sottotetti accessibili sola manutenzione .\n"
         "Categoria Edificio = A) Ambienti ad uso residenziale\n\nPrima di avviare il calcolo, occorrerà rendere "
         "congruenti i due parametri",
         "Carichi Variabili di Media Durata", ""},
        {"all good", [](sovraccarichi &w) { w.Option1[1]->click(); }, "", "", ""},
    };
    for (const CasoRegistra &c : casi) {
        SCOPED_TRACE(c.nome);
        Prog = ModOrvantoSL{};
        Prog.CatEdif = 1;
        sovraccarichi &w = apri();
        c.prepara(w);
        prompts.messaggi.clear();
        prompts.beeps = 0;
        finestre.chiamate.clear();
        const bool registrato = w.Command1_Click();
        const bool rifiuto = *c.casella != 0;
        EXPECT_EQ(registrato, !rifiuto);
        if (*c.messaggio) {
            ASSERT_EQ(prompts.messaggi.size(), 1);
            EXPECT_EQ(prompts.messaggi[0].testo, QString::fromUtf8(c.messaggio));
            EXPECT_EQ(prompts.messaggi[0].titolo, QString::fromUtf8(c.titolo));
            EXPECT_EQ(prompts.messaggi[0].icona, Icona::Critico);
            EXPECT_EQ(prompts.beeps, 1);
        } else {
            EXPECT_TRUE(prompts.messaggi.isEmpty());
        }
        if (rifiuto) {
            auto *box = w.findChild<QLineEdit *>(QLatin1String(c.casella));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->selectedText(), box->text());
            EXPECT_EQ(Prog.ProgettoModificato, 0); // nothing recorded
            EXPECT_EQ(w.Modificato, 1);
        } else {
            EXPECT_EQ(Prog.ProgettoModificato, 1);
            EXPECT_EQ(Prog.VerificaEseguita, 0);
            EXPECT_EQ(w.Modificato, 0);
            EXPECT_TRUE(finestre.chiamate.contains(QStringLiteral("SelezionaParagrafi")));
        }
        w.Modificato = 0;
        sovraccarichi::scarica();
    }
}

TEST_F(Sovraccarichi, RegistraWritesItemDescriptionsAndKeepsUntickedValues)
{
    sovraccarichi &w = apri();
    w.chkPerm[10]->click();
    w.Combo1->setCurrentIndex(2);
    w.chkPerm[11]->click();
    w.txtPerm[11]->setText(QStringLiteral("0,7"));
    w.txtDescrPerm[1]->setText(QStringLiteral("Controsoffitto"));
    w.chkPerm[6]->click();
    ASSERT_TRUE(w.Command1_Click());
    EXPECT_EQ(Prog.DescrPermanenti.value(10), QStringLiteral("Incidenza Tramezzi 2,00 < G/ml <= 3,00 kN/m"));
    EXPECT_EQ(Prog.DescrPermanenti.value(11), QStringLiteral("Controsoffitto"));
    EXPECT_FLOAT_EQ(Prog.G2, 2.7f);

    w.chkPerm[6]->click();
    ASSERT_TRUE(w.Command1_Click());
    EXPECT_EQ(Prog.SelPermanenti.value(6), 0.0f);
    EXPECT_FLOAT_EQ(Prog.ValPermanenti.value(6), 0.8f);
    EXPECT_EQ(Prog.DescrPermanenti.value(6), DidascaliaPermanente(6));

    // Reopened, the window shows what was recorded, class included.
    w.Modificato = 0;
    sovraccarichi::scarica();
    sovraccarichi &r = apri();
    EXPECT_TRUE(r.chkPerm[10]->isChecked());
    EXPECT_EQ(r.Combo1->currentIndex(), 2);
    EXPECT_EQ(r.txtPerm[10]->text(), QStringLiteral("1,2"));
    EXPECT_EQ(r.txtDescrPerm[1]->text(), QStringLiteral("Controsoffitto"));
    EXPECT_FALSE(r.chkPerm[6]->isChecked());
    EXPECT_EQ(r.txtValPerm->text(), QStringLiteral("1,9"));
}

// --- Inizializza --------------------------------------------------------------------

TEST_F(Sovraccarichi, InizializzaWritesTheCodeValuesOnceConfirmed)
{
    Prog.Cpres = 0.7f;
    Prog.Cesp = 2.5f;
    sovraccarichi &w = apri();
    w.Option1[14]->click();
    w.Text2[14]->setText(QStringLiteral("9"));
    w.txtPerm[5]->setText(QStringLiteral("7"));
    w.txtPerm[11]->setText(QStringLiteral("3"));
    w.chkPerm[10]->click();
    w.Combo1->setCurrentIndex(4);
    w.txtPerm[10]->setText(QStringLiteral("5"));

    prompts.rispondi(Risposta::No);
    w.Command9_Click();
    EXPECT_EQ(w.Text2[14]->text(), QStringLiteral("9"));
    EXPECT_FLOAT_EQ(Prog.Cpres, 0.7f);

    prompts.messaggi.clear();
    prompts.rispondi(Risposta::Si);
    w.Command9_Click();
    ASSERT_EQ(prompts.messaggi.size(), 1); // snow and wind off: no second message
    EXPECT_EQ(prompts.messaggi[0].titolo, QStringLiteral("Carichi da Normativa = D.M. 17/01/2018"));
    const ValoriNormativa &v = ValoriDaNormativa();
    for (int i = 1; i <= NumCategorie; ++i) {
        EXPECT_EQ(w.Text2[i]->text(), v.distribuitoCategoria[i]) << i;
        EXPECT_EQ(w.Text3[i]->text(), v.concentratoCategoria[i]) << i;
    }
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(w.txtPerm[i]->text(), v.valorePermanente[i]) << i;
    EXPECT_EQ(w.txtPerm[10]->text(), QStringLiteral("2,00")); // the chosen class's value
    EXPECT_EQ(w.txtPerm[11]->text(), QStringLiteral("3"));    // free items stay
    // The totals show the chosen row.
    EXPECT_EQ(w.Text11->text(), QStringLiteral("2,50"));
    EXPECT_EQ(w.Text12->text(), QStringLiteral("20,00"));
    EXPECT_EQ(w.txtValPerm->text(), QStringLiteral("2"));
    // Coefficients reset in the record at once; ce keeps its value.
    EXPECT_FLOAT_EQ(Prog.Cpres, 0.4f);
    EXPECT_FLOAT_EQ(Prog.VelRif, 1.0f);
    EXPECT_FLOAT_EQ(Prog.CoefFormaNeve, 1.0f);
    EXPECT_FLOAT_EQ(Prog.Cesp, 2.5f);
    EXPECT_EQ(Prog.ProgettoModificato, 0);
}

TEST_F(Sovraccarichi, InizializzaWithSnowShowsTheResetCoefficients)
{
    Prog.ConNeve = 1;
    Prog.CoefFormaNeve = 0.5f;
    sovraccarichi &w = apri();
    EXPECT_EQ(w.Text9->text(), QStringLiteral("0,5"));
    prompts.rispondi(Risposta::Si);
    w.Command9_Click();
    EXPECT_EQ(w.Text9->text(), QStringLiteral("1"));
    ASSERT_EQ(prompts.messaggi.size(), 2);
    EXPECT_EQ(prompts.messaggi[1].testo,
              QStringLiteral("Rieseguire il calcolo del carico da neve e/o del carico da vento"));
    EXPECT_EQ(prompts.messaggi[1].titolo, QStringLiteral("Inizializzazione Carichi"));
}

// --- Load-analysis file -------------------------------------------------------------

TEST_F(Sovraccarichi, SavedAnalysisReadsBackIntoTheWindow)
{
    sovraccarichi &w = apri();
    w.chkPerm[2]->click();
    w.txtPerm[2]->setText(QStringLiteral("0,55"));
    w.chkLD[3]->click();
    w.txtVLD[3]->setText(QStringLiteral("1,1"));
    w.Option1[19]->click();
    w.Text14->setText(QStringLiteral("  Ripostiglio "));
    w.Text2[19]->setText(QStringLiteral("2,2"));
    const QString file = percorso(QStringLiteral("analisi.ACS"));

    // "Salva" without a name asks for one.
    prompts.nomeFile(file);
    w.aprisalv(QStringLiteral("Salva"));
    EXPECT_EQ(prompts.dialoghi.size(), 1);
    EXPECT_EQ(w.Text13->text(), file);
    EXPECT_EQ(w.Text13->cursorPosition(), file.size());
    EXPECT_EQ(QFileInfo(file).size(), 54 * 128);

    // Saved again under a name: the existing file is asked about; No shows the dialog again.
    prompts.nomeFile(file);
    prompts.rispondi(Risposta::No);
    prompts.nomeFile(QString()); // then cancelled
    w.aprisalv(QStringLiteral("SalvaConNome"));
    EXPECT_EQ(prompts.dialoghi.size(), 3);
    EXPECT_TRUE(prompts.messaggi.last().testo.endsWith(QStringLiteral("\"  Esiste - Sovrapporre?")));

    w.Modificato = 0;
    sovraccarichi::scarica();
    // Snow now included in the project; the file holds none.
    Prog.ConNeve = 1;
    sovraccarichi &r = apri();
    ASSERT_TRUE(r.CheckNeve->isChecked());
    EXPECT_EQ(r.Text13->text(), QStringLiteral("Senza Nome"));
    prompts.nomeFile(file);
    r.aprisalv(QStringLiteral("Apri"));
    EXPECT_TRUE(r.chkPerm[2]->isChecked());
    EXPECT_EQ(r.txtPerm[2]->text(), QStringLiteral("0,55"));
    EXPECT_TRUE(r.chkLD[3]->isChecked());
    EXPECT_EQ(r.txtValLD->text(), QStringLiteral("1,1"));
    EXPECT_TRUE(r.Option1[19]->isChecked());
    EXPECT_EQ(r.Text14->text(), QStringLiteral("Ripostiglio"));
    EXPECT_EQ(r.Text11->text(), QStringLiteral("2,2"));
    EXPECT_EQ(r.Text13->text(), file);
    EXPECT_EQ(r.Modificato, 1);
    // The read unticked the snow box, whose reaction cleared the switch at once.
    EXPECT_FALSE(r.CheckNeve->isChecked());
    EXPECT_EQ(Prog.ConNeve, 0);
}

TEST_F(Sovraccarichi, DamagedFileLeavesTheWindowAsItWas)
{
    sovraccarichi &w = apri();
    w.chkPerm[4]->click();
    const BoxCarichi prima = w.box();
    const QString file = percorso(QStringLiteral("rotto.ACS"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(300, '\x07'));
    }
    prompts.nomeFile(file);
    w.aprisalv(QStringLiteral("Apri"));
    ASSERT_FALSE(prompts.messaggi.isEmpty());
    EXPECT_TRUE(prompts.messaggi.last().testo.startsWith(
        QStringLiteral("File danneggiato o file non contenente Analisi Carichi Solaio.")));
    const BoxCarichi dopo = w.box();
    EXPECT_EQ(dopo.permanenteIncluso, prima.permanenteIncluso);
    EXPECT_EQ(dopo.valorePermanente, prima.valorePermanente);
    EXPECT_EQ(w.Text13->text(), QStringLiteral("Senza Nome"));

    // A file that cannot be read is named in its message.
    prompts.nomeFile(percorso(QStringLiteral("manca.ACS")));
    w.aprisalv(QStringLiteral("Apri"));
    EXPECT_TRUE(prompts.messaggi.last().testo.contains(QStringLiteral("inesistente o non leggibile dal programma")));
}

TEST_F(Sovraccarichi, FileDialogsStartInTheFolderOfTheLastAnalysisElseTheProject)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("progetti")));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("analisi")));
    const QString cartellaProgetto = percorso(QStringLiteral("progetti"));
    const QString cartellaAnalisi = percorso(QStringLiteral("analisi"));
    Prog.PercorsoProgetto = cartellaProgetto + QStringLiteral("/solaio.ORX");

    // No analysis file yet: both dialogs start in the project's folder.
    sovraccarichi &w = apri();
    QTest::mouseClick(w.Command4, Qt::LeftButton);
    QTest::mouseClick(w.Command5, Qt::LeftButton);
    ASSERT_EQ(prompts.partenze.size(), 2);
    EXPECT_EQ(prompts.partenze[0], cartellaProgetto);
    EXPECT_EQ(prompts.partenze[1], cartellaProgetto);

    // Saved into another folder, then the window filled again from the record (no name).
    prompts.nomeFile(cartellaAnalisi + QStringLiteral("/uno.ACS"));
    QTest::mouseClick(w.Command5, Qt::LeftButton);
    ASSERT_EQ(w.Text13->text(), cartellaAnalisi + QStringLiteral("/uno.ACS"));
    w.MostraAnalisi();
    ASSERT_EQ(w.Text13->text(), QStringLiteral("Senza Nome"));
    QTest::mouseClick(w.Command3, Qt::LeftButton); // "Salva" without a name asks
    QTest::mouseClick(w.Command4, Qt::LeftButton);
    ASSERT_EQ(prompts.partenze.size(), 5);
    EXPECT_EQ(prompts.partenze[3], cartellaAnalisi);
    EXPECT_EQ(prompts.partenze[4], cartellaAnalisi);

    // A window opened afresh remembers it too; a named analysis proposes its own name.
    w.Modificato = 0;
    sovraccarichi::scarica();
    sovraccarichi &r = apri();
    QTest::mouseClick(r.Command4, Qt::LeftButton);
    EXPECT_EQ(prompts.partenze.last(), cartellaAnalisi);
    prompts.nomeFile(cartellaAnalisi + QStringLiteral("/uno.ACS"));
    QTest::mouseClick(r.Command4, Qt::LeftButton);
    ASSERT_EQ(r.Text13->text(), cartellaAnalisi + QStringLiteral("/uno.ACS"));
    QTest::mouseClick(r.Command5, Qt::LeftButton);
    EXPECT_EQ(prompts.partenze.last(), cartellaAnalisi + QStringLiteral("/uno.ACS"));
}

TEST_F(Sovraccarichi, AfterOpeningOrNewTheWindowShowsTheProjectNowOpen)
{
    // Project B on disk: beams of 22,4 daN/m every 80 cm (0,28 kN/m²), 6 cm hollow tiles
    // of 800 daN/m³ (0,48 kN/m²), no fill above them.
    const ModOrvantoSL a = Prog;
    ModOrvantoSL b;
    b.PesoProfilo = 22.4f;
    b.InterasseProfili = 80;
    b.ConTavelloni = true;
    b.SpessoreTavelloni = 6;
    b.PesoSpecTavelloni = 800;
    b.PercorsoProgetto = percorso(QStringLiteral("b.ORX"));
    Prog = b;
    ASSERT_TRUE(SalvaProgetto());

    // The window shows project A: structural parts 2,5 and a recorded free item.
    Prog = a;
    DimensionaListe(Prog);
    Prog.SelPermanenti[12] = 1;
    Prog.ValPermanenti[12] = 0.3f;
    Prog.DescrPermanenti[12] = QStringLiteral("Controsoffitto");
    sovraccarichi &w = apri();
    ASSERT_EQ(w.Text1->text(), QStringLiteral("Qt = 2,800 kN/mq"));
    ASSERT_EQ(w.txtDescrPerm[2]->text(), QStringLiteral("Controsoffitto"));

    // B opened, the window filled again as the reader does: B's self-weight, and nothing
    // of A in the row B does not include.
    Prog.PercorsoProgetto = b.PercorsoProgetto;
    ASSERT_TRUE(LeggiProgetto());
    w.MostraAnalisi();
    EXPECT_EQ(w.Text1->text(), QStringLiteral("Qt = 0,760 kN/mq"));
    EXPECT_FALSE(w.chkPerm[12]->isChecked());
    EXPECT_TRUE(w.txtPerm[12]->text().isEmpty());
    EXPECT_TRUE(w.txtDescrPerm[2]->text().isEmpty());

    // "Nuovo": no beams yet, the tiles kept as the last project chose them.
    Prog.ProgettoModificato = 0;
    ASSERT_TRUE(NuovoProgetto());
    w.MostraAnalisi();
    EXPECT_EQ(w.Text1->text(), QStringLiteral("Qt = 0,480 kN/mq"));
}

// --- Window as built ----------------------------------------------------------------

TEST_F(Sovraccarichi, OpensOnTheFirstTabWithItsDesignTexts)
{
    sovraccarichi &w = apri();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Sovraccarichi"));
    ASSERT_EQ(w.SSTab1->count(), 4);
    EXPECT_EQ(w.SSTab1->tabText(3), QStringLiteral("Breve Durata / Istantanei"));
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    EXPECT_EQ(w.lblPerm[9]->text(), DidascaliaPermanente(9));
    EXPECT_EQ(w.Option1[15]->text(), DidascaliaCategoria(15));
    EXPECT_EQ(w.Combo1->count(), 5);
    EXPECT_FALSE(w.Command6->isEnabled());
    EXPECT_FALSE(w.Frame3->isVisible());
    EXPECT_FALSE(w.Frame6->isVisible());
    EXPECT_EQ(w.Text1->focusPolicy(), Qt::NoFocus);
    // Every box of the analysis is reachable by its control name.
    for (const char *nome :
         {"txtPerm_13", "txtDescrPerm_3", "txtVLD_5", "txtLD_5", "Text2_19", "Text3_19", "Text14", "Text31", "Text13"})
        EXPECT_NE(w.findChild<QLineEdit *>(QLatin1String(nome)), nullptr) << nome;
}

} // namespace
