// The load window driven as a user drives it: ticks and sums, captions, category rows,
// the snow and wind boxes, and the window as it opens.

#include "sovraccarichiProva.h"
#include "platform/Regionale.h"

namespace {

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
    // An edit of the chosen row follows into the totals; letters stand as typed, never as 0
    // ("Registra" refuses them by the row's name).
    w.Text3[12]->setText(QStringLiteral("abc"));
    EXPECT_EQ(w.Text12->text(), QStringLiteral("abc"));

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
    // The release alone is an edit: closing asks before it is dropped.
    EXPECT_EQ(w.Modificato, 1);
    EXPECT_TRUE(w.Command1->isEnabled());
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

// Every handed-over snow and wind value lands in the box that holds it, and a
// recording reads it back from there.
TEST_F(Sovraccarichi, HandedOverSnowAndWindValuesShowInTheirOwnBoxes)
{
    sovraccarichi &w = apri();
    w.CheckNeve->click();
    w.CheckVento->click();
    // Hand-overs as the two windows make them, each parameter distinct; the loads are
    // theirs, so that "Registra" takes them.
    FinestraNeve fn;
    fn.zona = ZonaNeve::II;
    fn.altitudine = QStringLiteral("501");
    fn.coefficienteForma = QStringLiteral("0,71"); // typed over the slope's
    fn.esposizione = QStringLiteral("0,92");
    fn.coefficienteTermico = QStringLiteral("0,93");
    fn.inclinazione = QStringLiteral("0");
    fn.dueFalde = true;
    fn.parapetto = true;
    const ConsegnaNeve n = ApplicaNeve(fn, Calcola_qs(fn), 0, 0);
    ASSERT_FALSE(n.rifiutata);
    w.applicaConsegna(n);
    FinestraVento fv;
    fv.zona = 7;
    fv.classe = QStringLiteral("B");
    fv.altitudine = QStringLiteral("501");
    fv.distanzaMare = QStringLiteral("12,5");
    fv.altezzaEdificio = QStringLiteral("9,5");
    fv.coefficienteTopografia = QStringLiteral("1,05");
    fv.coefficienteDinamico = QStringLiteral("1,06");
    fv.coefficientePressione = QStringLiteral("0,41");
    const ConsegnaVento v = ApplicaVento(Calcola_P(fv), fv.altitudine, 0, 0);
    ASSERT_FALSE(v.rifiutata);
    w.applicaConsegna(v);

    const struct
    {
        const char *casella;
        QString testo;
    } attesi[] = {
        {"Text6", n.descrizioneNeve},
        {"txtCarNeve", n.caricoNeve},
        {"Text7", "501"},
        {"Text8", "II"},
        {"Text9", "0,71"},
        {"Text10", "0,92"},
        {"Text16", "0,93"},
        {"Text17", "2"},
        {"Text18", "1"},
        {"Text20", "SI"},
        {"Text15", v.descrizioneVento},
        {"txtCarVento", v.caricoVento},
        {"Text23", "7"},
        {"Text24", "B"},
        {"Text25", "12,5"},
        {"Text26", "9,5"},
        {"Text27", "IV"},
        {"Text30", v.esposizioneVento}, // checked apart below
        {"Text32", "1,05"},
        {"Text22", "1,06"},
        {"Text28", "0,41"},
        {"Text31", "28"}, // zone 7 below its a0 of 1000 m: vb0
    };
    for (const auto &a : attesi) {
        auto *box = w.findChild<QLineEdit *>(QLatin1String(a.casella));
        ASSERT_NE(box, nullptr) << a.casella;
        EXPECT_EQ(box->text(), a.testo) << a.casella;
    }

    // Category IV (kr 0,22, z0 0,30) at 9,5 m, ct 1,05:
    // 0,22²·1,05·ln(9,5/0,3)·(7 + 1,05·ln(9,5/0,3)) = 1,8663.
    EXPECT_NEAR(Regionale::ToNumber(w.Text30->text()).value_or(0), 1.8663, 1e-4);
    ASSERT_TRUE(w.Command1_Click());
    EXPECT_EQ(Prog.ZonaVento, 7);
    EXPECT_EQ(Prog.ClasseRugosita, QStringLiteral("B"));
    EXPECT_FLOAT_EQ(Prog.DistanzaMare, 12.5f);
    EXPECT_FLOAT_EQ(Prog.Hedificio, 9.5f);
    EXPECT_FLOAT_EQ(Prog.Cdin, 1.06f);
    EXPECT_FLOAT_EQ(Prog.CoefTermico, 0.93f);
}

TEST_F(Sovraccarichi, AppliedSnowReachesTheBoxesAndTheSwitch)
{
    sovraccarichi &w = apri();
    w.CheckNeve->click();
    // Zone II at 500 m, μ 0,8, two pitches, a parapet: qsk = 0,85·[1+(500/481)²] = 1,7685,
    // qs = 0,8·1,7685 = 1,41.
    FinestraNeve f;
    f.zona = ZonaNeve::II;
    f.altitudine = QStringLiteral("500");
    f.inclinazione = QStringLiteral("0");
    f.coefficienteForma = QStringLiteral("0,8");
    f.esposizione = QStringLiteral("1");
    f.coefficienteTermico = QStringLiteral("1");
    f.dueFalde = true;
    f.parapetto = true;
    const ConsegnaNeve c = ApplicaNeve(f, Calcola_qs(f), 0, 0);
    ASSERT_TRUE(c.impostaHsl);
    w.applicaConsegna(c);
    EXPECT_EQ(Prog.ConNeve, 1);
    EXPECT_FLOAT_EQ(Prog.Hsl, 500.0f);
    EXPECT_EQ(w.Text20->text(), QStringLiteral("SI"));
    EXPECT_EQ(w.txtCarNeve->text(), QStringLiteral("1,41"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("Qt = 3,910 kN/mq")); // 0,2 + 1,5 + 0,8 + 1,41
    ASSERT_TRUE(w.Command1_Click());
    EXPECT_FLOAT_EQ(Prog.CaricoNeve, 1.41f);
    EXPECT_EQ(Prog.ZonaNeve, QStringLiteral("II"));
    EXPECT_EQ(Prog.NumFalde, 2);
    EXPECT_EQ(Prog.Parapetto, 1);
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

namespace {

// A load outside its range is never added as another value: the sum and Qt say there is
// none, and leaving the box tells the refusal naming the row, its text selected.
TEST_F(Sovraccarichi, ALoadOutsideItsRangeIsRefusedAtItsBox)
{
    sovraccarichi &w = apri();
    QWidget *finestra = w.window();
    finestra->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra, 10000));
    w.chkPerm[2]->click();
    for (const char *testo : {"1E30", "1E400", "-0,5", "1000,5"}) {
        SCOPED_TRACE(testo);
        prompts.messaggi.clear();
        w.txtPerm[2]->setFocus();
        w.txtPerm[2]->selectAll();
        QTest::keyClicks(w.txtPerm[2], QString::fromLatin1(testo));
        EXPECT_EQ(w.txtPerm[2]->text(), QString::fromLatin1(testo));
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << "nothing while typing";
        EXPECT_EQ(w.txtValPerm->text(), QString());
        EXPECT_EQ(w.Text1->text(), QStringLiteral("Qt non calcolabile: carico fuori dai limiti"));
        QTest::keyClick(w.txtPerm[2], Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.messaggi.isEmpty(); }));
        EXPECT_EQ(prompts.messaggi.last().testo,
                  QStringLiteral("Carico della voce 2 \"Malta di allettamento (3,0cm)\": valore fuori dai limiti: "
                                 "da 0 a 1000 kN/mq."));
        EXPECT_EQ(w.txtPerm[2]->selectedText(), QString::fromLatin1(testo));
    }
    // The chosen category row's distributed load: the total shows it as typed, Qt none.
    w.SSTab1->setCurrentIndex(2);
    w.Option1[3]->click();
    for (const char *testo : {"1E30", "1E400"}) {
        SCOPED_TRACE(testo);
        w.Text2[3]->setText(QString::fromLatin1(testo));
        EXPECT_EQ(w.Text11->text(), QString::fromLatin1(testo));
        EXPECT_EQ(w.Text1->text(), QStringLiteral("Qt non calcolabile: carico fuori dai limiti"));
    }
    w.Text2[3]->setText(QStringLiteral("0"));
    w.SSTab1->setCurrentIndex(0);
    prompts.messaggi.clear();
    w.txtPerm[2]->setFocus();
    w.txtPerm[2]->selectAll();
    QTest::keyClicks(w.txtPerm[2], QStringLiteral("1000"));
    // 0,2 + 1,5 + 0,8 of the structure and the item.
    EXPECT_EQ(w.Text1->text(), QStringLiteral("Qt = 1002,500 kN/mq"));
    QTest::keyClick(w.txtPerm[2], Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompts.messaggi.isEmpty());
}

} // namespace
