// The profile card: a section written and read back, change and delete on the list's
// record set, view mode, a refused write, the keys and the family list.
#include <QComboBox>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "SchedeDiProva.h"
#include "archives/ModPemora.h"

namespace {

using SchedaProfTest = SchedeDiProva;

const QString TuttiIProfili = QStringLiteral("Select * From Profili");
const QString CategoriaIPE = QStringLiteral("IPE: Profili IPE ad ali parallele");

RecordsetRef profilo(int numero)
{
    RecordsetRef rs;
    QString errore;
    LeggiRecordset_Profili(rs, QStringLiteral("Select * From Profili Where Numero = ?"), errore, {numero});
    return rs;
}

QStringList categorie()
{
    QStringList voci;
    CaricaComboDatiDefault(CategoriaProfili, &voci);
    return voci;
}

// Puts the list's record set on the row of `numero`.
void vaiA(const RecordsetRef &rs, int numero)
{
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        if (rs->value(QStringLiteral("Numero")).toInt() == numero)
            return;
}

TEST_F(SchedaProfTest, UnNuovoProfiloScrittoDallaSchedaSiRilegge)
{
    RecordsetRef elenco = profili(TuttiIProfili);
    NuovaSchedaProf(elenco);
    SchedaProf *s = SchedaProfCorrente;
    EXPECT_EQ(s->Text2->text(), QStringLiteral("310")); // the shipped archive ends at 309
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Nuovo Profilo : Scheda N. 310")); // the number it will write
    EXPECT_EQ(s->Combo1->count(), 13);
    EXPECT_TRUE(s->Combo1->currentText().isEmpty());
    EXPECT_TRUE(s->Label16->isVisibleTo(s));

    s->Combo1->setCurrentIndex(s->Combo1->findText(CategoriaIPE));
    EXPECT_EQ(s->Text1[0]->text(), QStringLiteral("IPE")); // family code of an empty designation
    QTest::keyClicks(s->Text1[0], QStringLiteral(" 330"));
    const char *misure[12] = {"330",   "160",   "7.5",   "11.5",  "62.61", "49.15",
                              "11770", "713.1", "13.71", "788.1", "98.52", "3.55"};
    for (int i = 1; i <= 12; ++i)
        SchedeDiProva::scrivi(s->Text1[i], QString::fromLatin1(misure[i - 1]));
    EXPECT_EQ(s->Text1[3]->text(), QStringLiteral("7,5"));
    QPointer<SchedaProf> scheda = s;
    QTest::mouseClick(s->Command1, Qt::LeftButton);
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    EXPECT_TRUE(scheda.isNull() || !scheda->isVisible());

    RecordsetRef rs = profilo(310);
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->value(QStringLiteral("Categoria")).toString(), CategoriaIPE);
    EXPECT_EQ(rs->value(QStringLiteral("sigla")).toString(), QStringLiteral("IPE 330"));
    EXPECT_DOUBLE_EQ(rs->value(QStringLiteral("SpesAnima")).toDouble(), 7.5);
    EXPECT_DOUBLE_EQ(rs->value(QStringLiteral("InerziaY")).toDouble(), 11770);
    EXPECT_DOUBLE_EQ(rs->value(QStringLiteral("roZ")).toDouble(), 3.55);
    EXPECT_EQ(categorie().size(), 13); // a known category adds nothing

    // The counter only grows, even after the cards were closed; the caption names the
    // next free number.
    NuovaSchedaProf(elenco);
    SchedaProfCorrente->close();
    NuovaSchedaProf(elenco);
    EXPECT_EQ(NumSchedeProf, 3);
    EXPECT_EQ(SchedaProfCorrente->windowTitle(), QStringLiteral("Nuovo Profilo : Scheda N. 311"));
}

TEST_F(SchedaProfTest, UnaCategoriaConApostrofoArrivaIntattaAllArchivio)
{
    const QString nuova = QStringLiteral("X'Y: Profili dell'officina");
    RecordsetRef elenco = profili(TuttiIProfili);
    NuovaSchedaProf(elenco);
    SchedaProf *s = SchedaProfCorrente;
    QTest::keyClicks(s->Combo1, nuova);
    EXPECT_EQ(s->Combo1->currentText(), nuova);
    profiloValido(s); // 120 mm high and wide at most
    s->Command1->click();
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();

    RecordsetRef rs = profili(QStringLiteral("Select * From Profili Where Categoria = ?"), {nuova});
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->value(QStringLiteral("Numero")).toInt(), 310);
    EXPECT_TRUE(categorie().contains(nuova));
    // The table is intact and the new category is read back for the sketch's scale.
    EXPECT_EQ(profili(TuttiIProfili)->recordCount(), 310);
    EXPECT_DOUBLE_EQ(DimensioneMassimaCategoria(nuova), 120);
}

TEST_F(SchedaProfTest, ModificaEdEliminazioneSulRecordsetDellElenco)
{
    RecordsetRef elenco = profili(TuttiIProfili);
    vaiA(elenco, 41);
    ModificaSchedaProf(elenco);
    SchedaProf *s = SchedaProfCorrente;
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Modifica Scheda Profilo : IPE 600"));
    EXPECT_EQ(s->Combo1->currentText(), CategoriaIPE);
    EXPECT_EQ(s->Text1[3]->text(), QStringLiteral("12"));
    EXPECT_EQ(s->Text1[6]->text(), QStringLiteral("122,45"));
    EXPECT_EQ(s->formeDisegnate.size(), 3); // drawn while filled
    // The list moves on while the card is open: the card still writes its own row.
    vaiA(elenco, 40);
    s->Text1[6]->setText(QStringLiteral("123"));
    s->Command1->click();
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    EXPECT_DOUBLE_EQ(elenco->value(QStringLiteral("Massa")).toDouble(), 123); // seen at once by the list
    EXPECT_EQ(elenco->value(QStringLiteral("Numero")).toInt(), 41);
    EXPECT_DOUBLE_EQ(profilo(41)->value(QStringLiteral("Massa")).toDouble(), 123);
    EXPECT_DOUBLE_EQ(profilo(40)->value(QStringLiteral("Massa")).toDouble(), 105.52);

    vaiA(elenco, 40);
    EliminaSchedaProf(elenco);
    s = SchedaProfCorrente;
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Elimina Scheda Profilo : IPE 550"));
    EXPECT_EQ(s->Command2->text(), QStringLiteral("Annulla"));
    EXPECT_FALSE(s->Combo1->isEnabled());
    EXPECT_TRUE(s->Text1[0]->isReadOnly());
    s->Command1->click();
    EXPECT_EQ(profilo(40)->recordCount(), 0);
    EXPECT_EQ(elenco->recordCount(), 308);
    EXPECT_EQ(aperte<SchedaProf>(), 0);
}

// The list's family filter may hide the card's row after the card opened: the card still
// finds its row by its mark and writes it, and the list keeps its filter and its row.
TEST_F(SchedaProfTest, LaSchedaScriveLaSuaRigaAncheSeIlFiltroDellElencoLaNasconde)
{
    RecordsetRef elenco = profili(TuttiIProfili);
    vaiA(elenco, 41); // IPE 600
    ModificaSchedaProf(elenco);
    SchedaProf *modifica = SchedaProfCorrente;
    vaiA(elenco, 40); // IPE 550
    EliminaSchedaProf(elenco);
    SchedaProf *elimina = SchedaProfCorrente;

    ASSERT_TRUE(elenco->setFilter({IniziaCon(QStringLiteral("Categoria"), QStringLiteral("HE"))}));
    vaiA(elenco, 60);
    const qint64 rigaElenco = elenco->bookmark();
    const int mostrate = elenco->recordCount();

    modifica->Text1[6]->setText(QStringLiteral("123"));
    modifica->Command1->click();
    elimina->Command1->click();
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    EXPECT_DOUBLE_EQ(profilo(41)->value(QStringLiteral("Massa")).toDouble(), 123);
    EXPECT_EQ(profilo(40)->recordCount(), 0);
    EXPECT_EQ(aperte<SchedaProf>(), 0);
    // The list is as it was: filtered by its family, on its row.
    EXPECT_EQ(elenco->recordCount(), mostrate);
    EXPECT_EQ(elenco->bookmark(), rigaElenco);
    EXPECT_TRUE(elenco->value(QStringLiteral("Categoria")).toString().startsWith(QStringLiteral("HE")));
    // Without the filter the list shows what the card wrote.
    ASSERT_TRUE(elenco->clearFilter());
    vaiA(elenco, 41);
    EXPECT_DOUBLE_EQ(elenco->value(QStringLiteral("Massa")).toDouble(), 123);
    EXPECT_EQ(elenco->recordCount(), 308);
}

TEST_F(SchedaProfTest, VisioneSenzaConfermaERigaMancante)
{
    RecordsetRef elenco = profili(TuttiIProfili);
    vaiA(elenco, 1);
    VisualizzaSchedaProf(elenco);
    SchedaProf *s = SchedaProfCorrente;
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Visualizza Scheda Profilo : IPN 80"));
    EXPECT_FALSE(s->Command1->isVisible());
    EXPECT_TRUE(s->Text2->isReadOnly());
    EXPECT_EQ(s->modif, 0);

    elenco->moveLast();
    elenco->moveNext();
    ModificaSchedaProf(elenco);
    EXPECT_EQ(prompts.ultimoTesto(), QStringLiteral("Nessun profilo selezionato: la scheda non può essere aperta."));
    EXPECT_EQ(aperte<SchedaProf>(), 1);
    EXPECT_EQ(NumSchedeProf, 1);
}

TEST_F(SchedaProfTest, UnaScritturaRifiutataLasciaLArchivioComEra)
{
    ASSERT_TRUE(esegui(ConnSezioni,
                       QStringLiteral("create trigger blocca before delete on Profili "
                                      "begin select raise(abort, 'Profilo in uso'); end")));
    RecordsetRef elenco = profili(TuttiIProfili);
    vaiA(elenco, 2);
    EliminaSchedaProf(elenco);
    SchedaProf *s = SchedaProfCorrente;
    s->Command1->click();
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].testo,
              QStringLiteral("Impossibile Eliminare Profilo.\n\nErrore nell'Eliminazione del "
                             "Profilo dal Database.\n\nProfilo in uso"));
    EXPECT_EQ(prompts.messaggi[0].titolo, QStringLiteral("Orvanto"));
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(profilo(2)->recordCount(), 1);

    // A record set closed under the card (the list read its table again) fails the same way.
    vaiA(elenco, 3);
    ModificaSchedaProf(elenco);
    SchedaProf *m = SchedaProfCorrente;
    elenco->close();
    m->Command1->click();
    ASSERT_EQ(prompts.messaggi.size(), 2);
    EXPECT_TRUE(prompts.messaggi[1].testo.startsWith(
        QStringLiteral("Impossibile effettuare Registrazione Modifica Profilo.\n\n")));
    EXPECT_TRUE(m->isVisible());
}

TEST_F(SchedaProfTest, TastiEScelteDellaCategoria)
{
    RecordsetRef elenco = profili(TuttiIProfili);
    NuovaSchedaProf(elenco);
    SchedaProf *s = SchedaProfCorrente;
    QTest::keyClicks(s->Text1[0], QStringLiteral("HE.1"));
    EXPECT_EQ(s->Text1[0]->text(), QStringLiteral("HE,1"));
    // A designation already typed stays when a category is chosen.
    s->Combo1->setCurrentIndex(2);
    EXPECT_EQ(s->Text1[0]->text(), QStringLiteral("HE,1"));
    s->Text1[0]->clear();
    s->Combo1->setCurrentIndex(3); // "U  : Profili ad U": the code with its blanks
    EXPECT_EQ(s->Text1[0]->text(), QStringLiteral("U  "));
    // Closing with typing not written asks first; "No" gives it up.
    prompts.rispondi(Risposta::No);
    s->close();
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_EQ(prompts.messaggi[0].testo, QStringLiteral("Attenzione!\nLa Scheda non è stata registrata. \n"
                                                        "Salvare la Scheda Profilo prima di Uscire?"));
    EXPECT_EQ(aperte<SchedaProf>(), 0);
}

} // namespace
