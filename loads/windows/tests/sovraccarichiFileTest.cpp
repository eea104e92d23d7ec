// The load window's file commands driven as a user drives them: save and open, damaged
// files, where the dialogs start, and the window after a project is opened.

#include "GuidaModale.h"
#include "loads/windows/sovrcar_vento.h"
#include "sovraccarichiProva.h"

namespace {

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

    // Saved again under the existing name chosen in the dialog: the dialog asked about it,
    // the program asks nothing more (one question, not two).
    const int messaggi = prompts.messaggi.size();
    prompts.nomeFile(file);
    w.aprisalv(QStringLiteral("SalvaConNome"));
    EXPECT_EQ(prompts.dialoghi.size(), 2);
    EXPECT_EQ(prompts.messaggi.size(), messaggi);
    EXPECT_EQ(QFileInfo(file).size(), 54 * 128);

    // A name the extension completes was never seen by the dialog: the existing file is
    // asked about; No shows the dialog again.
    prompts.nomeFile(file.chopped(4));
    prompts.rispondi(Risposta::No);
    prompts.nomeFile(QString()); // then cancelled
    w.aprisalv(QStringLiteral("SalvaConNome"));
    EXPECT_EQ(prompts.dialoghi.size(), 4);
    ASSERT_EQ(prompts.messaggi.size(), messaggi + 1);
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

    // No analysis file yet: both dialogs start in the project's folder, the save dialog
    // with the project's name as an analysis file.
    sovraccarichi &w = apri();
    QTest::mouseClick(w.Command4, Qt::LeftButton);
    QTest::mouseClick(w.Command5, Qt::LeftButton);
    ASSERT_EQ(prompts.partenze.size(), 2);
    EXPECT_EQ(prompts.partenze[0], cartellaProgetto);
    EXPECT_EQ(prompts.partenze[1], cartellaProgetto + QStringLiteral("/solaio.ACS"));

    // Saved into another folder, then the window filled again from the record (no name).
    prompts.nomeFile(cartellaAnalisi + QStringLiteral("/uno.ACS"));
    QTest::mouseClick(w.Command5, Qt::LeftButton);
    ASSERT_EQ(w.Text13->text(), cartellaAnalisi + QStringLiteral("/uno.ACS"));
    w.MostraAnalisi();
    ASSERT_EQ(w.Text13->text(), QStringLiteral("Senza Nome"));
    QTest::mouseClick(w.Command3, Qt::LeftButton); // "Salva" without a name asks
    QTest::mouseClick(w.Command4, Qt::LeftButton);
    ASSERT_EQ(prompts.partenze.size(), 5);
    EXPECT_EQ(prompts.partenze[3], cartellaAnalisi + QStringLiteral("/solaio.ACS"));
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
    b.ConTavelloni = Vero;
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

// The wind pressure coefficient goes with the project: a project saved with its wind load
// at Cp 0,60 and opened again (the settings holding nothing) gives the wind window "*"
// that Cp, so the window's pressure is the one the load window shows.
TEST_F(Sovraccarichi, WindWindowOpensWithTheCoefficientOfTheProjectOpened)
{
    ModOrvantoSL salvato = Prog;
    DimensionaListe(salvato);
    salvato.ConVento = 1;
    salvato.Hsl = 750;
    salvato.Cpres = 0.6f;
    salvato.DescrCaricoVento = QStringLiteral("qr·Ce·Cp·Cd =682,28·1,71·0,60·1,00 = 699,00 N/m²");
    salvato.CaricoVento = 0.7f;
    salvato.PercorsoProgetto = percorso(QStringLiteral("vento.ORX"));
    Prog = salvato;
    ASSERT_TRUE(SalvaProgetto());

    Prog.Cpres = 0.4f; // as at start-up, or in the project open before
    ASSERT_TRUE(LeggiProgetto());
    EXPECT_FLOAT_EQ(Prog.Cpres, 0.6f);
    sovraccarichi &w = apri();
    ASSERT_TRUE(w.CheckVento->isChecked());
    ASSERT_EQ(w.txtCarVento->text(), QStringLiteral("0,70"));
    EXPECT_EQ(w.Text28->text(), QStringLiteral("0,6"));

    w.SSTab1->setCurrentIndex(3);
    bool aperta = false;
    GuidaFinestraCarico<sovrcar_vento>([&](sovrcar_vento &finestra) {
        auto *v = &finestra;
        aperta = true;
        EXPECT_EQ(v->Text16->text(), QStringLiteral("0,6"));
        EXPECT_EQ(v->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(), QStringLiteral("0,70"));
        EXPECT_EQ(v->findChild<QLineEdit *>(QStringLiteral("Text8"))->text(), salvato.DescrCaricoVento);
        QTest::mouseClick(v->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
    });
    QTest::mouseClick(w.Command8, Qt::LeftButton);
    EXPECT_TRUE(aperta);
}

} // namespace

// An analysis saved with the snow and wind rows ticked differently reopens with each row
// as it was shown, both ways (and with both or neither), whatever the window showed before.
TEST_F(Sovraccarichi, EachRowsTickComesBackAsItWasSaved)
{
    const struct
    {
        bool neve, vento;
    } casi[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string("snow ") + (c.neve ? "ticked" : "not") + ", wind " + (c.vento ? "ticked" : "not"));
        sovraccarichi &w = apri();
        if (w.CheckNeve->isChecked() != c.neve)
            w.CheckNeve->click();
        if (w.CheckVento->isChecked() != c.vento)
            w.CheckVento->click();
        const QString file = percorso(QStringLiteral("spunte.ACS"));
        prompts.nomeFile(file);
        w.aprisalv(QStringLiteral("SalvaConNome"));
        ASSERT_EQ(w.Text13->text(), file);
        // The window shows the opposite before the file is opened.
        w.CheckNeve->click();
        w.CheckVento->click();
        prompts.nomeFile(file);
        w.aprisalv(QStringLiteral("Apri"));
        EXPECT_EQ(w.CheckNeve->isChecked(), c.neve);
        EXPECT_EQ(w.CheckVento->isChecked(), c.vento);
        w.Modificato = 0;
        sovraccarichi::scarica();
    }
}
