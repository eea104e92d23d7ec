// The load window's closing, "Registra" and "Inizializza" driven as a user drives them:
// questions asked, faults found in order, and what reaches the project record.

#include "sovraccarichiProva.h"

namespace {

// --- Closing ------------------------------------------------------------------------

struct CasoChiusura
{
    const char *nome;
    qint16 conNeve, conVento; // recorded before the window opens
    // The user's edits on the opened window; each one must leave Modificato at 1, because the loop
    // asserts that before closing.
    std::function<void(sovraccarichi &)> modifica;
    // The switches expected in Prog after the No. In "snow unticked" the click clears ConNeve at
    // once, yet the recorded 1 must return.
    qint16 attesoNeve, attesoVento;
};

// Each case starts from a fresh record with Hsl 800, opens the window, makes unrecorded edits and
// answers No to the closing question, then checks that the switches and Hsl are back to their
// recorded values and that the rest of the record matches the copy taken before opening.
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
             // impostaHsl makes the hand-over write Hsl 123 into the record straight away, so the
             // No on closing must bring back the 800 set before opening.
             c.impostaHsl = true;
             c.Hsl = 123;
             c.caricoVento = QStringLiteral("0,50");
             w.applicaConsegna(c);
         },
         0, 0},
    };
    for (const CasoChiusura &c : casi) {
        SCOPED_TRACE(c.nome);
        // Resetting the record for each case keeps one case's switches from carrying into the
        // next.
        Prog = ModOrvantoSL{};
        Prog.ConNeve = c.conNeve;
        Prog.ConVento = c.conVento;
        Prog.Hsl = 800;
        Prog.G2 = 4.5f;
        // A copy taken before opening, so that G2, SelPermanenti and ProgettoModificato can be
        // compared after the No.
        const ModOrvantoSL prima = Prog;
        sovraccarichi &w = apri();
        c.modifica(w);
        // Closing asks nothing when no edit is pending, so without this the message count below
        // would fail for the wrong reason.
        ASSERT_EQ(w.Modificato, 1);
        // Drops any message from opening, so that only the closing question is counted.
        prompts.messaggi.clear();
        // The answer is queued before scarica because scarica asks its question during the call.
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
        // Checked against the literal rather than the copy, because the wind case's hand-over had
        // written 123.
        EXPECT_FLOAT_EQ(Prog.Hsl, 800.0f);
        EXPECT_FLOAT_EQ(Prog.G2, prima.G2);
        EXPECT_EQ(Prog.SelPermanenti, prima.SelPermanenti);
        EXPECT_EQ(Prog.ProgettoModificato, prima.ProgettoModificato);
    }
    // Closing writes the window's settings even when the edits are given up: the CheckAttivi entry
    // for key "3" reads NO, and a Top position is stored.
    EXPECT_EQ(GetSetting(TitoloProgramma, QStringLiteral("CheckAttivi"), QStringLiteral("3")), QStringLiteral("NO"));
    EXPECT_FALSE(GetSetting(TitoloProgramma, QStringLiteral("Sovraccarichi"), QStringLiteral("Top")).isEmpty());
}

// Cancel leaves the window open and the record untouched. Yes records but still does not close,
// and a later close with nothing pending unloads without a question.
TEST_F(Sovraccarichi, CancelKeepsTheWindowAndYesRecords)
{
    sovraccarichi &w = apri();
    w.chkPerm[1]->click();
    prompts.rispondi(Risposta::Annulla);
    sovraccarichi::scarica();
    ASSERT_TRUE(sovraccarichi::isLoaded());
    // Item 1 was ticked only in the window, so after Annulla the record still shows it unselected.
    EXPECT_EQ(Prog.SelPermanenti.value(1), 0.0f);

    prompts.rispondi(Risposta::Si);
    sovraccarichi::scarica();
    ASSERT_TRUE(sovraccarichi::isLoaded());
    EXPECT_EQ(Prog.SelPermanenti.value(1), 1.0f);
    // 0,3 is item 1's value and the only ticked item on a default record.
    EXPECT_FLOAT_EQ(Prog.G2, 0.3f);
    EXPECT_EQ(w.Modificato, 0);
    EXPECT_EQ(w.Command1->text(), QStringLiteral("Registra Modifica"));
    EXPECT_FALSE(w.Command1->isEnabled());

    // Nothing left to record: the next close asks nothing.
    prompts.messaggi.clear();
    sovraccarichi::scarica();
    EXPECT_FALSE(sovraccarichi::isLoaded());
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    // The only release recorded is 3, made by this last close.
    EXPECT_EQ(finestre.rilasciati, QList<int>{3});
}

// --- Registra -----------------------------------------------------------------------

struct CasoRegistra
{
    const char *nome;
    // Edits that leave the window holding the case's fault.
    std::function<void(sovraccarichi &)> prepara;
    const char *messaggio; // first message, empty: none
    // Title expected on that message; empty when there is no message.
    const char *titolo;
    const char *casella; // box focused and selected, empty: recorded
};

// Each case starts from a default record with CatEdif 1 and calls Command1_Click directly. A
// refusal is expected exactly when casella names a box: then that box's text is selected, and
// neither ProgettoModificato nor Modificato changes. Otherwise recording sets ProgettoModificato,
// clears VerificaEseguita and calls SelezionaParagrafi.
TEST_F(Sovraccarichi, RegistraStopsAtTheFirstFaultInOrder)
{
    const CasoRegistra casi[] = {
        // A permanent item comes first, even with a long-duration box also faulty.
        {"permanent first",
         [](sovraccarichi &w) {
             w.chkLD[1]->click();
             w.txtVLD[1]->setText(QStringLiteral("x"));
             w.chkPerm[3]->click();
             // An emptied box counts as a fault, just as text that is not a number does.
             w.txtPerm[3]->clear();
         },
         "Inserire Carico della voce 3 \"Pavimento in gomma, linoleum, etc\" con formato numerico corretto",
         "Carichi Permanenti non Strutturali", "txtPerm_3"},
        {"long duration",
         [](sovraccarichi &w) {
             w.chkLD[4]->click();
             // With two commas the text is not a number in the comma-decimal format.
             w.txtVLD[4]->setText(QStringLiteral("1,2,3"));
         },
         "Inserire Carico di lunga durata della voce 4 con formato numerico corretto", "Carichi Variabili di Lunga Durata",
         "txtVLD_4"},
        // The concentrated value is checked once the distributed one passed.
        {"concentrated",
         [](sovraccarichi &w) {
             w.Option1[12]->click();
             w.Text3[12]->setText(QStringLiteral("abc"));
         },
         "Inserire Carico Concentrato della riga 12 \"Biblioteche, archivi, magazzini, depositi, laboratori\" con "
         "formato numerico corretto",
         "Carichi Variabili di Media Durata", "Text3_12"},
        {"distributed before concentrated",
         [](sovraccarichi &w) {
             w.Option1[12]->click();
             w.Text2[12]->setText(QStringLiteral("x"));
             w.Text3[12]->setText(QStringLiteral("abc"));
         },
         "Inserire Carico Ripartito della riga 12 \"Biblioteche, archivi, magazzini, depositi, laboratori\" con "
         "formato numerico corretto",
         "Carichi Variabili di Media Durata", "Text2_12"},
        // Numbers a single holds, but no load a floor can carry.
        {"permanent item of 1e30",
         [](sovraccarichi &w) {
             w.chkPerm[2]->click();
             w.txtPerm[2]->clear();
             // Typed key by key with a lowercase exponent; the number parses, so it is the range
             // check that refuses it.
             QTest::keyClicks(w.txtPerm[2], QStringLiteral("1e30"));
         },
         "Carico della voce 2 \"Malta di allettamento (3,0cm)\": valore fuori dai limiti: da 0 a 1000 kN/mq.",
         "Carichi Permanenti non Strutturali", "txtPerm_2"},
        {"concentrated load of 1E6",
         [](sovraccarichi &w) {
             w.Option1[15]->click();
             w.Text3[15]->clear();
             // 1E6 exceeds the 10000 kN bound that applies to concentrated loads.
             QTest::keyClicks(w.Text3[15], QStringLiteral("1E6"));
         },
         "Carico Concentrato della riga 15 \"Rimesse e parcheggi di automezzi P> 30 kN\": valore fuori dai limiti: da "
         "0 a 10000 kN.",
         "Carichi Variabili di Media Durata", "Text3_15"},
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
        // Category 1 is shown in the message as residential, which makes row 16 incongruent.
        Prog.CatEdif = 1;
        sovraccarichi &w = apri();
        c.prepara(w);
        prompts.messaggi.clear();
        // The beep count is reset so that each case's single beep can be counted.
        prompts.beeps = 0;
        finestre.chiamate.clear();
        const bool registrato = w.Command1_Click();
        // "incongruent category" has a message but an empty casella, so it is expected to record.
        const bool rifiuto = *c.casella != 0;
        EXPECT_EQ(registrato, !rifiuto);
        // A fault and the category warning alike give exactly one critical message and one beep.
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
            // The whole text is selected, ready to be typed over. For the emptied box in
            // "permanent first", both texts are empty.
            EXPECT_EQ(box->selectedText(), box->text());
            EXPECT_EQ(Prog.ProgettoModificato, 0); // nothing recorded
            EXPECT_EQ(w.Modificato, 1);
        } else {
            EXPECT_EQ(Prog.ProgettoModificato, 1);
            EXPECT_EQ(Prog.VerificaEseguita, 0);
            EXPECT_EQ(w.Modificato, 0);
            EXPECT_TRUE(finestre.chiamate.contains(QStringLiteral("SelezionaParagrafi")));
        }
        // Zeroing Modificato lets scarica close without a question, so no answer leaks into the
        // next case.
        w.Modificato = 0;
        sovraccarichi::scarica();
    }
}

TEST_F(Sovraccarichi, RegistraWritesItemDescriptionsAndKeepsUntickedValues)
{
    sovraccarichi &w = apri();
    w.chkPerm[10]->click();
    // Class 2 writes 1,20 into item 10, and the class's text becomes the item's recorded
    // description.
    w.Combo1->setCurrentIndex(2);
    w.chkPerm[11]->click();
    w.txtPerm[11]->setText(QStringLiteral("0,7"));
    // txtDescrPerm[1] belongs to free item 11, and its typed text is recorded as that item's
    // description.
    w.txtDescrPerm[1]->setText(QStringLiteral("Controsoffitto"));
    // With item 6 at 0,8, G2 = 1,2 + 0,7 + 0,8 = 2,7.
    w.chkPerm[6]->click();
    ASSERT_TRUE(w.Command1_Click());
    EXPECT_EQ(Prog.DescrPermanenti.value(10), QStringLiteral("Incidenza Tramezzi 2,00 < G/ml <= 3,00 kN/m"));
    EXPECT_EQ(Prog.DescrPermanenti.value(11), QStringLiteral("Controsoffitto"));
    EXPECT_FLOAT_EQ(Prog.G2, 2.7f);

    // Once unticked and recorded, item 6 keeps its 0,8 value but is no longer selected, and its
    // description goes back to the caption.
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
    EXPECT_EQ(r.txtPerm[10]->text(), QStringLiteral("1,20"));
    EXPECT_EQ(r.txtDescrPerm[1]->text(), QStringLiteral("Controsoffitto"));
    EXPECT_FALSE(r.chkPerm[6]->isChecked());
    // 1,20 + 0,70: item 6 is no longer counted.
    EXPECT_EQ(r.txtValPerm->text(), QStringLiteral("1,9"));
}

// --- Inizializza --------------------------------------------------------------------

TEST_F(Sovraccarichi, InizializzaWritesTheCodeValuesOnceConfirmed)
{
    // Cpres must return to 0,4 after Yes, while Cesp keeps its 2,5.
    Prog.Cpres = 0.7f;
    Prog.Cesp = 2.5f;
    sovraccarichi &w = apri();
    w.Option1[14]->click();
    // These edits are to be overwritten by the reset: row 14's distributed load, items 5 and 10,
    // and class 4. Free item 11 is to be kept.
    w.Text2[14]->setText(QStringLiteral("9"));
    w.txtPerm[5]->setText(QStringLiteral("7"));
    w.txtPerm[11]->setText(QStringLiteral("3"));
    w.chkPerm[10]->click();
    w.Combo1->setCurrentIndex(4);
    w.txtPerm[10]->setText(QStringLiteral("5"));

    prompts.rispondi(Risposta::No);
    // No leaves both the boxes and the record as they were.
    w.Command9_Click();
    EXPECT_EQ(w.Text2[14]->text(), QStringLiteral("9"));
    EXPECT_FLOAT_EQ(Prog.Cpres, 0.7f);

    prompts.messaggi.clear();
    prompts.rispondi(Risposta::Si);
    w.Command9_Click();
    ASSERT_EQ(prompts.messaggi.size(), 1); // snow and wind off: no second message
    EXPECT_EQ(prompts.messaggi[0].titolo, QStringLiteral("Carichi da Normativa = D.M. 17/01/2018"));
    // The expected texts for every category row and for items 1 to 9.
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
    // Only item 10 is ticked, at 2,00, and the sum is shown without decimals.
    EXPECT_EQ(w.txtValPerm->text(), QStringLiteral("2"));
    // Coefficients reset in the record at once; ce keeps its value.
    EXPECT_FLOAT_EQ(Prog.Cpres, 0.4f);
    EXPECT_FLOAT_EQ(Prog.VelRif, 1.0f);
    EXPECT_FLOAT_EQ(Prog.CoefFormaNeve, 1.0f);
    EXPECT_FLOAT_EQ(Prog.Cesp, 2.5f);
    // Coefficients changed in the record are a change of the project.
    EXPECT_EQ(Prog.ProgettoModificato, 1);
}

// With snow on, the reset writes the shape coefficient 1 over the recorded 0,5 in Text9 and adds a
// second message asking for the snow and wind calculation to be run again.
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

} // namespace
