// The material card: new cards and their proposed number, a steel written and read back,
// change and delete by number, view mode, look-ups and pasted numbers.
#include <QSqlDatabase>
#include <QSqlQuery>

#include "SchedeDiProva.h"

namespace {

using SchedaAcciaioTest = SchedeDiProva;

// The full list of steels, used as the list recordset that each new card is opened from and reads
// its proposed number from.
const QString TuttiGliAcciai = QStringLiteral("Select * From Acciaio");

// Returns the rows whose Numero equals the given number, so a recordCount of 0 means no such steel
// and 2 means a duplicate; the error text from the read is dropped.
RecordsetRef acciaio(int numero)
{
    RecordsetRef rs;
    QString errore;
    // The number goes in as a bound parameter, not spliced into the SQL text.
    LeggiRecordset_Materiali(rs, QStringLiteral("Select * From Acciaio Where Numero = ?"), errore, {numero});
    return rs;
}

// Counts the rows straight through the materials connection, apart from any card's recordset, so
// it shows what was really written.
int righeAcciaio()
{
    QSqlQuery q(QSqlDatabase::database(ConnMateriali));
    q.exec(QStringLiteral("select count(*) from Acciaio"));
    // next() moves onto the single result row; without it value(0) would not hold the count.
    q.next();
    return q.value(0).toInt();
}

TEST_F(SchedaAcciaioTest, NuoveSchedeNumeranoLeFinestreAperteEPropongonoIlNumeroSeguente)
{
    // All three cards are opened from the same list, and the first is kept through a QPointer so
    // its boxes can still be checked after the later cards open.
    RecordsetRef elenco = materiali(TuttiGliAcciai);
    NuovaSchedaAcciaio(elenco);
    QPointer<SchedaAcciaio> prima = SchedaAcciaioCorrente;
    NuovaSchedaAcciaio(elenco);
    NuovaSchedaAcciaio(elenco);
    EXPECT_EQ(prima->Text2->text(), QStringLiteral("6")); // the shipped archive ends at 5
    // The caption names the number the card will write, not how many cards were opened,
    // and follows the number box.
    EXPECT_EQ(prima->windowTitle(), QStringLiteral("Nuovo Materiale (ACCIAIO): Scheda N. 6"));
    // The newest card's caption is built from its own number box, whatever number it holds.
    EXPECT_EQ(SchedaAcciaioCorrente->windowTitle(),
              QStringLiteral("Nuovo Materiale (ACCIAIO): Scheda N. ") + SchedaAcciaioCorrente->Text2->text());
    EXPECT_EQ(NumSchedeAcciaio, 3);
    // Typing over the number retitles the card at once: 6 becomes 12.
    SchedeDiProva::scrivi(prima->Text2, QStringLiteral("12"));
    EXPECT_EQ(prima->windowTitle(), QStringLiteral("Nuovo Materiale (ACCIAIO): Scheda N. 12"));
    prima->Text2->clear();
    // With the box empty the caption ends at "N." with no trailing space.
    EXPECT_EQ(prima->windowTitle(), QStringLiteral("Nuovo Materiale (ACCIAIO): Scheda N."));
    EXPECT_EQ(prima->Command1->text(), QStringLiteral("Registra"));
    // Typing into and then clearing the number box leaves modif at 0.
    EXPECT_EQ(prima->modif, 0);
    // Each card is a top-level window with no parent.
    EXPECT_FALSE(prima->parentWidget());
    EXPECT_TRUE(prima->isVisible());

    // Closing a card counts it no more (its number was typed over: "No" gives that up).
    prompts.rispondi(Risposta::No);
    prima->Command2->click();
    EXPECT_EQ(prompts.ultimoTesto(), QStringLiteral("Attenzione!\nLa Scheda non è stata registrata. \n"
                                                    "Salvare la Scheda Materiale prima di Uscire?"));
    // The count follows the cards still open, not the cards ever opened: 3, then 2 after the
    // close, then 3 again.
    EXPECT_EQ(NumSchedeAcciaio, 2);
    NuovaSchedaAcciaio(elenco);
    EXPECT_EQ(NumSchedeAcciaio, 3);
}

TEST_F(SchedaAcciaioTest, SuArchivioVuotoIlNumeroRestaVuoto)
{
    // With every row deleted there is no last number to add one to.
    ASSERT_TRUE(esegui(ConnMateriali, QStringLiteral("delete from Acciaio")));
    RecordsetRef elenco = materiali(TuttiGliAcciai);
    NuovaSchedaAcciaio(elenco);
    // The number box is left empty rather than proposing 1.
    EXPECT_TRUE(SchedaAcciaioCorrente->Text2->text().isEmpty());
}

TEST_F(SchedaAcciaioTest, UnNuovoAcciaioScrittoDallaSchedaSiRilegge)
{
    RecordsetRef elenco = materiali(TuttiGliAcciai);
    NuovaSchedaAcciaio(elenco);
    SchedaAcciaio *s = SchedaAcciaioCorrente;
    // The filter drops both "." and ",", so "1.2," ends up as 12.
    SchedeDiProva::scrivi(s->Text2, QStringLiteral("1.2,")); // the number box swallows both separators
    EXPECT_EQ(s->Text2->text(), QStringLiteral("12"));
    // Blanks around the sigla are typed in; the row read back holds "S 450", trimmed at both ends
    // with the inner blank kept.
    SchedeDiProva::scrivi(s->Text1[0], QStringLiteral("  S 450  "));
    SchedeDiProva::scrivi(s->Text1[1], QStringLiteral("Acciaio di prova"));
    SchedeDiProva::scrivi(s->Text1[2], QStringLiteral("235.5")); // "." typed gives ","
    EXPECT_EQ(s->Text1[2]->text(), QStringLiteral("235,5"));
    SchedeDiProva::scrivi(s->Text1[3], QStringLiteral("360"));
    SchedeDiProva::scrivi(s->Text1[4], QStringLiteral("210000"));
    // Box 5 (G) is skipped on purpose, to reach the bounds check below.
    SchedeDiProva::scrivi(s->Text1[6], QStringLiteral("0.3"));
    // A number in exponent form with a decimal comma is accepted and reads back as 1.2e-5.
    SchedeDiProva::scrivi(s->Text1[7], QStringLiteral("1,2E-05"));
    // Typing into the data boxes marks the card as changed.
    EXPECT_EQ(s->modif, 1);
    // G left blank is set to 0, which no steel has: refused at its box with its bounds.
    QPointer<SchedaAcciaio> scheda = s;
    QTest::mouseClick(s->Command1, Qt::LeftButton);
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].testo,
              QStringLiteral("Modulo di Elasticità Trasversale: valore fuori dai limiti: da 0 (escluso) a 10000000 "
                             "N/mm²."));
    // The blank G box is filled with "0" and that text is selected, so typing replaces it.
    EXPECT_EQ(s->Text1[5]->text(), QStringLiteral("0"));
    EXPECT_EQ(s->Text1[5]->selectedText(), QStringLiteral("0"));
    // The refusal comes before any write: number 12 is still absent.
    EXPECT_EQ(acciaio(12)->recordCount(), 0);
    SchedeDiProva::scrivi(s->Text1[5], QStringLiteral("80769"));
    SchedeDiProva::scrivi(s->Text1[8], QStringLiteral("7850"));
    prompts.messaggi.clear();
    QTest::mouseClick(s->Command1, Qt::LeftButton);
    // On failure the prompt that appeared is printed, to show which check fired.
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    // After a good write the card is either gone or hidden.
    EXPECT_TRUE(scheda.isNull() || !scheda->isVisible());

    RecordsetRef rs = acciaio(12);
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->value(QStringLiteral("sigla")).toString(), QStringLiteral("S 450"));
    EXPECT_EQ(rs->value(QStringLiteral("Descrizione")).toString(), QStringLiteral("Acciaio di prova"));
    // "235,5" typed with a comma is stored as the number 235.5.
    EXPECT_DOUBLE_EQ(rs->value(QStringLiteral("Fyk")).toDouble(), 235.5);
    EXPECT_DOUBLE_EQ(rs->value(QStringLiteral("E")).toDouble(), 210000);
    EXPECT_DOUBLE_EQ(rs->value(QStringLiteral("G")).toDouble(), 80769);
    EXPECT_DOUBLE_EQ(rs->value(QStringLiteral("v")).toDouble(), 0.3);
    EXPECT_DOUBLE_EQ(rs->value(QStringLiteral("alfa")).toDouble(), 1.2e-5);
    EXPECT_DOUBLE_EQ(rs->value(QStringLiteral("rok")).toDouble(), 7850);
    // Once the card has written and closed, no card is counted as open.
    EXPECT_EQ(NumSchedeAcciaio, 0);
}

TEST_F(SchedaAcciaioTest, ResistenzaEModuloVuotiSiRifiutanoFinoAQuandoSonoScritti)
{
    RecordsetRef elenco = materiali(TuttiGliAcciai);
    NuovaSchedaAcciaio(elenco);
    // The card is shown and made active because the hasFocus checks below only hold in an active
    // window; the wait is up to 10000 ms.
    QPointer<SchedaAcciaio> scheda = SchedaAcciaioCorrente.data();
    scheda->show();
    scheda->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(scheda, 10000));
    // Boxes are found by object name "Text1_i" rather than through the Text1 array, so these names
    // must stay as they are.
    auto casella = [&](int i) { return scheda->findChild<QLineEdit *>(QStringLiteral("Text1_%1").arg(i)); };
    auto *registra = scheda->findChild<QPushButton *>(QStringLiteral("Command1"));
    SchedeDiProva::scrivi(casella(0), QStringLiteral("S 420"));
    SchedeDiProva::scrivi(casella(2), QStringLiteral("420"));
    // Boxes 3 (ftk) and 4 (E) are left blank; the loop maps box i to altre[i - 5].
    const char *altre[] = {"80769", "0,3", "0,000012", "7850"}; // G, v, alfa, rok
    for (int i = 5; i <= 8; ++i)
        SchedeDiProva::scrivi(casella(i), QString::fromLatin1(altre[i - 5]));

    // ftk left blank, then E: each refused in turn at its box, nothing written.
    const struct
    {
        // The box that must be refused while blank.
        int vuota;
        const char *messaggio;
        int scritta; // the box then typed
        const char *valore;
    } passi[] = {
        {3, "Inserire Resistenza a Rottura. Campo Obbligatorio", 3, "520"},
        {4, "Inserire Modulo Elastico. Campo Obbligatorio", 4, "210000"},
    };
    // Each pass clicks Registra once: the first click stops at ftk; once ftk holds 520 the second
    // stops at E.
    for (const auto &p : passi) {
        prompts.messaggi.clear();
        QTest::mouseClick(registra, Qt::LeftButton);
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi[0].testo, QString::fromUtf8(p.messaggio));
        EXPECT_EQ(prompts.messaggi[0].titolo, QStringLiteral("Scheda Acciaio"));
        EXPECT_TRUE(casella(p.vuota)->hasFocus());
        // Unlike G above, a blank ftk or E is left empty, not set to 0.
        EXPECT_EQ(casella(p.vuota)->text(), QString()); // not turned into 0
        EXPECT_TRUE(scheda && scheda->isVisible());
        // The shipped archive's 5 rows are untouched after each refusal.
        EXPECT_EQ(righeAcciaio(), 5);
        SchedeDiProva::scrivi(casella(p.scritta), QString::fromLatin1(p.valore));
    }

    prompts.messaggi.clear();
    QTest::mouseClick(registra, Qt::LeftButton);
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    // The card writes the number it proposed, 6, the one after the shipped 5.
    RecordsetRef rs = acciaio(6);
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_DOUBLE_EQ(rs->value(QStringLiteral("ftk")).toDouble(), 520);
    EXPECT_DOUBLE_EQ(rs->value(QStringLiteral("E")).toDouble(), 210000);
    EXPECT_DOUBLE_EQ(rs->value(QStringLiteral("G")).toDouble(), 80769);
}

TEST_F(SchedaAcciaioTest, ModificaEdEliminazionePerNumero)
{
    // The mode and the number are both passed as text.
    ApriSchedaAcciaio_Numero(QStringLiteral("Modifica"), QStringLiteral("3"));
    SchedaAcciaio *s = SchedaAcciaioCorrente;
    ASSERT_TRUE(s);
    // In change mode the caption names the sigla, not the number.
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Modifica Scheda Materiale (ACCIAIO): S355"));
    EXPECT_EQ(s->Command1->text(), QStringLiteral("Registra Modifica"));
    EXPECT_EQ(s->Text1[2]->text(), QStringLiteral("355"));
    // Stored values are shown with a decimal comma, and 1.2e-5 is shown as 0,000012, not in
    // exponent form.
    EXPECT_EQ(s->Text1[6]->text(), QStringLiteral("0,3"));
    EXPECT_EQ(s->Text1[7]->text(), QStringLiteral("0,000012"));
    // Loading a steel into the card does not count as a change.
    EXPECT_EQ(s->modif, 0);
    SchedeDiProva::scrivi(s->Text1[2], QStringLiteral("350"));
    s->Command1->click();
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    EXPECT_DOUBLE_EQ(acciaio(3)->value(QStringLiteral("Fyk")).toDouble(), 350);
    // A field left alone keeps its stored value after the write.
    EXPECT_EQ(acciaio(3)->value(QStringLiteral("sigla")).toString(), QStringLiteral("S355"));

    ApriSchedaAcciaio_Numero(QStringLiteral("Elimina"), QStringLiteral("2"));
    s = SchedaAcciaioCorrente;
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Elimina Scheda Materiale (ACCIAIO): S275"));
    EXPECT_EQ(s->Command1->text(), QStringLiteral("Conferma Elimina"));
    EXPECT_EQ(s->Command2->text(), QStringLiteral("Annulla"));
    // In delete mode the number and the data boxes are read-only.
    EXPECT_TRUE(s->Text2->isReadOnly());
    EXPECT_TRUE(s->Text1[1]->isReadOnly());
    // The delete is confirmed with no question asked, and the card then closes.
    s->Command1->click();
    EXPECT_EQ(acciaio(2)->recordCount(), 0);
    // 5 rows become 4; steel 3 was changed above, not removed.
    EXPECT_EQ(righeAcciaio(), 4);
    EXPECT_EQ(aperte<SchedaAcciaio>(), 0);
}

TEST_F(SchedaAcciaioTest, LaSchedaInVisioneNonHaConfermaEdEBloccata)
{
    ApriSchedaAcciaio_Numero(QStringLiteral("Visualizza"), QStringLiteral("1"));
    SchedaAcciaio *s = SchedaAcciaioCorrente;
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Visualizza Scheda Materiale (ACCIAIO): S235"));
    // View mode hides the confirm button and leaves only Esci.
    EXPECT_FALSE(s->Command1->isVisible());
    EXPECT_EQ(s->Command2->text(), QStringLiteral("Esci"));
    for (QLineEdit *b : s->Text1)
        EXPECT_TRUE(b->isReadOnly());
    // Keys sent to a read-only box leave it as it was, and "." is not turned into ",".
    QTest::keyClicks(s->Text1[2], QStringLiteral("9."));
    EXPECT_EQ(s->Text1[2]->text(), QStringLiteral("235"));
    s->Command2->click(); // nothing changed: no question
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    EXPECT_EQ(aperte<SchedaAcciaio>(), 0);
}

TEST_F(SchedaAcciaioTest, RicercaPerNumeroSegnalaMancantiEApreIDoppioni)
{
    ApriSchedaAcciaio_Numero(QStringLiteral("Visualizza"), QStringLiteral("77"));
    // A missing number beeps once and shows a critical message.
    EXPECT_EQ(prompts.beeps, 1);
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].testo,
              QStringLiteral("Il materiale Acciaio N.77 non è stato trovato nel database.\n"));
    EXPECT_EQ(prompts.messaggi[0].titolo, QStringLiteral("Acciaio non trovato."));
    EXPECT_EQ(prompts.messaggi[0].icona, Icona::Critico);

    // A number held twice (written by an older version) still opens, with what to do.
    ASSERT_TRUE(esegui(ConnMateriali, QStringLiteral("insert into Acciaio (Numero, sigla) values (4, 'Copia')")));
    ApriSchedaAcciaio_Numero(QStringLiteral("Modifica"), QStringLiteral("4"));
    ASSERT_EQ(prompts.messaggi.size(), 2);
    // Only the start of the message is fixed, since more text on what to do follows it.
    EXPECT_TRUE(prompts.messaggi[1].testo.startsWith(
        QStringLiteral("Nell'archivio ci sono 2 materiali con il Numero 4: un Numero deve indicare un solo materiale.")))
        << prompts.messaggi[1].testo.toStdString();
    EXPECT_EQ(prompts.messaggi[1].icona, Icona::Attenzione);
    // Despite the warning, one card opens on number 4.
    EXPECT_EQ(aperte<SchedaAcciaio>(), 1);
    // Closed here so the calls below start with no card open.
    SchedaAcciaioCorrente->close();

    // The mode word is compared exactly; a number text never reaches the SQL.
    ApriSchedaAcciaio_Numero(QStringLiteral("visualizza"), QStringLiteral("1"));
    // "1 or 1=1" is no whole number, so no card opens for it.
    ApriSchedaAcciaio_Numero(QStringLiteral("Visualizza"), QStringLiteral("1 or 1=1"));
    EXPECT_EQ(aperte<SchedaAcciaio>(), 0);
    // Between them the lower-case mode word and the bad number add one message, and neither opens
    // a card.
    EXPECT_EQ(prompts.messaggi.size(), 3);
    EXPECT_EQ(NumSchedeAcciaio, 0);
}

TEST_F(SchedaAcciaioTest, SenzaRigaCorrenteLaSchedaNonSiApreEDiceIlPerche)
{
    RecordsetRef elenco = materiali(TuttiGliAcciai);
    // Moving past the last row leaves the list with no current row.
    elenco->moveLast();
    elenco->moveNext(); // end of rows
    // A default RecordsetRef holds no recordset at all.
    RecordsetRef nessuno;
    VisualizzaSchedaAcciaio(elenco);
    ModificaSchedaAcciaio(nessuno);
    EliminaSchedaAcciaio(elenco);
    // Each of the three calls refuses with one message of its own, whether the list is past its
    // end or missing.
    EXPECT_EQ(prompts.messaggi.size(), 3);
    EXPECT_EQ(prompts.ultimoTesto(), QStringLiteral("Nessun materiale selezionato: la scheda non può essere aperta."));
    EXPECT_EQ(aperte<SchedaAcciaio>(), 0);
    EXPECT_EQ(NumSchedeAcciaio, 0);
}

// The number box is read by the regional rules, as every other number of the card: a
// pasted "1.000" is steel number one thousand, never a second steel number 1.
TEST_F(SchedaAcciaioTest, IlNumeroIncollatoSiLeggeConLeRegoleItaliane)
{
    const struct
    {
        const char *incollato;
        int registrato;
    } casi[] = {
        {"1.000", 1000}, // grouping dot
        {"2.000.000", 2000000},
        {" 77 ", 77}, // blanks around it
    };
    RecordsetRef elenco = materiali(TuttiGliAcciai);
    for (const auto &c : casi) {
        NuovaSchedaAcciaio(elenco);
        SchedaAcciaio *s = SchedaAcciaioCorrente;
        // setText skips the typing filter that scrivi goes through, so the text arrives as a paste
        // would, dots and blanks included.
        s->Text2->setText(QString::fromLatin1(c.incollato));
        s->Text1[0]->setText(QStringLiteral("X"));
        // After this fixture helper the card passes every check, as the empty message list after
        // the click shows.
        acciaioValido(s);
        s->Command1->click();
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        // The row is found under the converted number: 1000, 2000000 or 77.
        EXPECT_EQ(acciaio(c.registrato)->recordCount(), 1) << c.incollato;
    }
    // Steel number 1 is still the one shipped, alone.
    ASSERT_EQ(acciaio(1)->recordCount(), 1);
    EXPECT_EQ(acciaio(1)->value(QStringLiteral("sigla")).toString(), QStringLiteral("S235"));
}

TEST_F(SchedaAcciaioTest, UnaScritturaRifiutataLasciaLArchivioComEra)
{
    // The trigger aborts any insert of number 99 with its own text, which the card then shows in
    // its message.
    ASSERT_TRUE(esegui(ConnMateriali,
                       QStringLiteral("create trigger rifiuta before insert on Acciaio when new.Numero = 99 "
                                      "begin select raise(abort, 'Numero riservato'); end")));
    // This trigger aborts every update on the table.
    ASSERT_TRUE(esegui(ConnMateriali,
                       QStringLiteral("create trigger blocca before update on Acciaio "
                                      "begin select raise(abort, 'Archivio in sola lettura'); end")));
    RecordsetRef elenco = materiali(TuttiGliAcciai);
    NuovaSchedaAcciaio(elenco);
    SchedaAcciaio *s = SchedaAcciaioCorrente;
    s->Text2->setText(QStringLiteral("99"));
    acciaioValido(s);
    s->Command1->click();
    ASSERT_EQ(prompts.messaggi.size(), 1);
    // The message is the card's fixed heading, a blank line, then the database's error text.
    EXPECT_EQ(prompts.messaggi[0].testo, QStringLiteral("Impossibile Registrare Materiale.\n\nNumero riservato"));
    EXPECT_TRUE(s->isVisible());
    // After the failed insert the card's recordset is no longer in edit mode.
    EXPECT_FALSE(s->rs_OneAcc->inModifica());
    // The archive still holds its 5 rows.
    EXPECT_EQ(righeAcciaio(), 5);

    // A number pasted with a comma is no whole number: refused before any write.
    s->Text2->setText(QStringLiteral("12,5"));
    s->Command1->click();
    ASSERT_EQ(prompts.messaggi.size(), 2);
    EXPECT_EQ(prompts.messaggi[1].testo,
              QStringLiteral("Il Campo Numero del Materiale deve essere un numero intero positivo."));
    // Still 5 rows: the number is refused before any write is tried.
    EXPECT_EQ(righeAcciaio(), 5);

    ApriSchedaAcciaio_Numero(QStringLiteral("Modifica"), QStringLiteral("1"));
    SchedaAcciaio *m = SchedaAcciaioCorrente;
    // 999 goes into box 2, the one stored as Fyk.
    m->Text1[2]->setText(QStringLiteral("999"));
    m->Command1->click();
    ASSERT_EQ(prompts.messaggi.size(), 3);
    EXPECT_EQ(prompts.messaggi[2].testo,
              QStringLiteral("Impossibile effettuare Registrazione Modifica Materiale.\n\nArchivio in sola lettura"));
    EXPECT_EQ(prompts.messaggi[2].icona, Icona::Critico);
    EXPECT_TRUE(m->isVisible());
    // After the failed update the card's recordset holds 235 again, not the 999 typed.
    EXPECT_DOUBLE_EQ(m->rs_OneAcc->value(QStringLiteral("Fyk")).toDouble(), 235); // pending change cancelled
    EXPECT_DOUBLE_EQ(acciaio(1)->value(QStringLiteral("Fyk")).toDouble(), 235);
}

TEST_F(SchedaAcciaioTest, ChiusuraConModificheNonRegistrate)
{
    // Cancel keeps the card; No closes it without writing.
    ApriSchedaAcciaio_Numero(QStringLiteral("Modifica"), QStringLiteral("1"));
    QPointer<SchedaAcciaio> s = SchedaAcciaioCorrente.data();
    s->Text1[3]->setText(QStringLiteral("400"));
    // Annulla is queued first, so the close question is answered and the card stays open.
    prompts.rispondi(Risposta::Annulla);
    s->Command2->click();
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].testo,
              QStringLiteral("Attenzione!\nLe modifiche apportate alla Scheda non sono state registrate. \n"
                             "Salvare la Scheda Materiale prima di Uscire?"));
    EXPECT_EQ(prompts.messaggi[0].pulsanti, Pulsanti::SiNoAnnulla);
    EXPECT_EQ(prompts.messaggi[0].icona, Icona::Domanda);
    EXPECT_TRUE(s->isVisible());
    prompts.rispondi(Risposta::No);
    // close() asks the same question as Command2; with No it closes without writing.
    s->close();
    EXPECT_EQ(aperte<SchedaAcciaio>(), 0);
    // ftk is still 360, not the 400 typed.
    EXPECT_DOUBLE_EQ(acciaio(1)->value(QStringLiteral("ftk")).toDouble(), 360);

    // Yes with a bad quantity: the check's message, and the card stays open with the typing.
    ApriSchedaAcciaio_Numero(QStringLiteral("Modifica"), QStringLiteral("1"));
    s = SchedaAcciaioCorrente.data();
    // Not a number, so the registration that Yes starts fails its format check.
    s->Text1[3]->setText(QStringLiteral("quattrocento"));
    prompts.rispondi(Risposta::Si);
    s->close();
    EXPECT_EQ(prompts.ultimoTesto(), QStringLiteral("Inserire Resistenza a Rottura con formato numerico corretto"));
    // The card stays open with the typing, so the user can correct it.
    EXPECT_TRUE(s->isVisible());
    // Yes with good data writes and closes.
    s->Text1[3]->setText(QStringLiteral("410"));
    prompts.rispondi(Risposta::Si);
    s->close();
    EXPECT_EQ(aperte<SchedaAcciaio>(), 0);
    // Yes with a good value writes 410 and closes the card.
    EXPECT_DOUBLE_EQ(acciaio(1)->value(QStringLiteral("ftk")).toDouble(), 410);

    // A new card with only its number typed closes without a question; with a box
    // typed, Yes registers it.
    const int domande = int(prompts.messaggi.size());
    RecordsetRef elenco = materiali(TuttiGliAcciai);
    NuovaSchedaAcciaio(elenco);
    SchedaAcciaioCorrente->close();
    // No question was added for the card closed without typing.
    EXPECT_EQ(prompts.messaggi.size(), domande);
    NuovaSchedaAcciaio(elenco);
    s = SchedaAcciaioCorrente.data();
    s->Text1[0]->setText(QStringLiteral("S500"));
    acciaioValido(s);
    prompts.rispondi(Risposta::Si);
    s->close();
    // Yes on a new card gets the same question text as the first test, then registers it.
    EXPECT_EQ(prompts.messaggi.last().testo,
              QStringLiteral("Attenzione!\nLa Scheda non è stata registrata. \n"
                             "Salvare la Scheda Materiale prima di Uscire?"));
    EXPECT_EQ(aperte<SchedaAcciaio>(), 0);
    // The new steel takes number 6: the archive still ends at 5, since steel 1 was only changed.
    EXPECT_EQ(acciaio(6)->value(QStringLiteral("sigla")).toString(), QStringLiteral("S500"));
}

} // namespace
