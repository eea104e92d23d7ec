// The load-analysis file holds what the windows show: every box of the load window and of
// the snow and wind windows, after the loads are applied (recorded or not), saved and
// opened in a new project, shows what it showed before saving, or the user is told it
// cannot. The boxes are taken from the windows themselves, so a box added later is in.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>

#include "GuidaModale.h"
#include "loads/windows/sovrcar_neve.h"
#include "loads/windows/sovrcar_vento.h"
#include "sovraccarichiProva.h"

namespace {

// What every input control of `finestra` shows, by name: text, tick, choice; the hidden
// parameter frames aside (no user sees them).
QMap<QString, QString> Mostrato(QWidget *finestra)
{
    QMap<QString, QString> m;
    const auto nascosto = [finestra](QWidget *w) {
        for (QWidget *p = w->parentWidget(); p && p != finestra; p = p->parentWidget())
            if (p->objectName() == QLatin1String("Frame3") || p->objectName() == QLatin1String("Frame6"))
                return true;
        return false;
    };
    for (QLineEdit *t : finestra->findChildren<QLineEdit *>())
        if (!nascosto(t) && !t->objectName().isEmpty())
            m[t->objectName()] = t->text() + (t->isEnabled() ? QString() : QStringLiteral(" (disabilitata)"));
    for (QAbstractButton *b : finestra->findChildren<QAbstractButton *>())
        if (b->isCheckable() && !b->objectName().isEmpty())
            m[b->objectName()] = b->isChecked() ? QStringLiteral("sì") : QStringLiteral("no");
    for (QComboBox *c : finestra->findChildren<QComboBox *>())
        m[c->objectName()] = c->currentText();
    return m;
}

// Types over a box's whole text, as a user does.
void Digita(QLineEdit *box, const QString &testo)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, testo);
}

class AnalisiSalvaApri : public Sovraccarichi
{
protected:
    // Every box of the load window changed, and snow and wind applied in their windows.
    void compila(sovraccarichi &w)
    {
        for (int i = 1; i <= NumPermanenti; ++i) {
            if (!w.chkPerm[i]->isChecked())
                w.chkPerm[i]->click();
            if (i != 10)
                Digita(w.txtPerm[i], QStringLiteral("0,%1").arg(i + 10));
        }
        w.Combo1->setCurrentIndex(3); // 1,60 into item 10
        for (int i = 1; i <= 3; ++i)
            Digita(w.txtDescrPerm[i], QStringLiteral("Voce libera %1").arg(i));
        for (int i = 1; i <= NumVarLunga; ++i) {
            w.chkLD[i]->click();
            Digita(w.txtLD[i], QStringLiteral("Deposito %1").arg(i));
            Digita(w.txtVLD[i], QStringLiteral("%1,25").arg(i));
        }
        w.Option1[19]->click();
        Digita(w.Text14, QStringLiteral("Sala prove"));
        Digita(w.Text2[19], QStringLiteral("3,75"));
        Digita(w.Text3[19], QStringLiteral("4,5"));

        w.SSTab1->setCurrentIndex(3);
        w.CheckNeve->click();
        GuidaFinestraCarico<sovrcar_neve>([](sovrcar_neve &finestra) {
            auto *n = &finestra;
            n->Option3->click();
            n->Option7->click();
            n->Option4->click();
            Digita(n->Text7, QStringLiteral("600"));
            Digita(n->Text3, QStringLiteral("1,1"));
            Digita(n->Text4, QStringLiteral("0,9"));
            QTest::mouseClick(n->Command1, Qt::LeftButton);
        });
        QTest::mouseClick(w.Command7, Qt::LeftButton);
        ASSERT_FALSE(w.txtCarNeve->text().isEmpty());
        w.CheckVento->click();
        GuidaFinestraCarico<sovrcar_vento>([this](sovrcar_vento &finestra) {
            auto *v = &finestra;
            const int messaggi = prompts.messaggi.size();
            Digita(v->Text16, QStringLiteral("-0,6")); // a minus sign first, then the rest
            EXPECT_EQ(v->Text16->text(), QStringLiteral("-0,6"));
            EXPECT_EQ(prompts.messaggi.size(), messaggi) << "no message while typing";
            QTest::mouseClick(v->Command1, Qt::LeftButton);
        });
        QTest::mouseClick(w.Command8, Qt::LeftButton);
        ASSERT_TRUE(w.txtCarVento->text().startsWith(QLatin1Char('-'))) << w.txtCarVento->text().toStdString();
    }

    // What the snow or wind window shows when its button opens it, cancelled afterwards.
    QMap<QString, QString> finestraAperta(QPushButton *pulsante, QString *avviso = nullptr)
    {
        QMap<QString, QString> m;
        GuidaFinestraCarico<FinestraNeveVento>([&](FinestraNeveVento &finestra) {
            QWidget *f = &finestra;
            m = Mostrato(f);
            if (avviso)
                if (auto *l = f->findChild<QLabel *>(QStringLiteral("lblAvviso")))
                    *avviso = l->isVisibleTo(f) ? l->text() : QString();
            QTest::mouseClick(f->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
        });
        QTest::mouseClick(pulsante, Qt::LeftButton);
        return m;
    }
};

TEST_F(AnalisiSalvaApri, EveryBoxComesBackOrTheUserIsTold)
{
    for (bool registrato : {false, true}) {
        SCOPED_TRACE(registrato ? "recorded" : "not recorded");
        const ModOrvantoSL progetto = Prog;
        sovraccarichi &w = apri();
        compila(w);
        if (registrato) {
            ASSERT_TRUE(w.Command1_Click());
        }
        const QString file = percorso(registrato ? QStringLiteral("registrata.ACS") : QStringLiteral("applicata.ACS"));
        prompts.nomeFile(file);
        w.aprisalv(QStringLiteral("Salva"));
        ASSERT_EQ(w.Text13->text(), file);
        const QMap<QString, QString> carichi = Mostrato(&w);
        ASSERT_GE(carichi.size(), 100); // every row of the four tabs
        const QMap<QString, QString> neve = finestraAperta(w.Command7);
        const QMap<QString, QString> vento = finestraAperta(w.Command8);
        const QString caricoVento = w.txtCarVento->text(), descrizioneVento = w.Text15->text();

        // A new project, with the same floor, shows the analysis read from the file.
        w.Modificato = 0;
        Prog = progetto;
        DimensionaListe(Prog);
        w.MostraAnalisi();
        const int messaggi = prompts.messaggi.size();
        prompts.nomeFile(file);
        w.aprisalv(QStringLiteral("Apri"));
        ASSERT_EQ(w.Text13->text(), file);
        QString detto;
        for (int i = messaggi; i < prompts.messaggi.size(); ++i)
            detto += prompts.messaggi[i].testo;

        const QMap<QString, QString> letti = Mostrato(&w);
        for (auto it = carichi.cbegin(); it != carichi.cend(); ++it) {
            if (letti.value(it.key()) == it.value())
                continue;
            // The descriptions the file does not hold: the user is told which.
            const QString nome = it.key();
            const bool descrizione =
                nome.startsWith(QLatin1String("txtDescrPerm_")) || nome.startsWith(QLatin1String("txtLD_"));
            EXPECT_TRUE(descrizione) << nome.toStdString() << ": " << it.value().toStdString() << " -> "
                                     << letti.value(nome).toStdString();
            if (nome.startsWith(QLatin1String("txtDescrPerm_"))) {
                EXPECT_TRUE(detto.contains(QStringLiteral("\"Altro..\" 11, 12, 13"))) << detto.toStdString();
            }
            if (nome.startsWith(QLatin1String("txtLD_"))) {
                EXPECT_TRUE(detto.contains(QStringLiteral("voci di lunga durata 1, 2, 3, 4, 5")))
                    << detto.toStdString();
            }
        }
        EXPECT_EQ(w.Combo1->currentIndex(), 3); // the class of 1,60

        // The snow window opens as before. The wind's parameters are not in the file: when
        // those the boxes hold give another wind row, the user is told, "Registra" does not
        // take the row read, and the wind window computes from the parameters in the boxes.
        EXPECT_EQ(finestraAperta(w.Command7), neve);
        const QMap<QString, QString> ventoLetto = finestraAperta(w.Command8);
        EXPECT_FALSE(ventoLetto.value(QStringLiteral("Text8")).isEmpty());
        if (ventoLetto.value(QStringLiteral("Text8")) != descrizioneVento) {
            EXPECT_TRUE(detto.contains(QStringLiteral("parametri del carico da vento"))) << detto.toStdString();
            const ModOrvantoSL primaDiRegistra = Prog;
            const int prima = prompts.messaggi.size();
            EXPECT_FALSE(w.Command1_Click());
            EXPECT_GT(prompts.messaggi.size(), prima);
            EXPECT_EQ(Prog.DescrCaricoVento, primaDiRegistra.DescrCaricoVento);
            EXPECT_EQ(Prog.CaricoVento, primaDiRegistra.CaricoVento);
        }
        GuidaFinestraCarico<FinestraNeveVento>([](FinestraNeveVento &finestra) {
            QWidget *m = &finestra;
            QTest::mouseClick(m->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        });
        const BoxCarichi primaDiApplica = w.box();
        QTest::mouseClick(w.Command8, Qt::LeftButton);
        EXPECT_EQ(w.Text15->text(), ventoLetto.value(QStringLiteral("Text8")));
        EXPECT_EQ(w.txtCarVento->text(), ventoLetto.value(QStringLiteral("Text1")));
        // Nothing else moved: the parameters of both loads, and the snow window.
        const BoxCarichi dopo = w.box();
        for (QString BoxCarichi::*campo :
             {&BoxCarichi::altitudine, &BoxCarichi::zonaVento, &BoxCarichi::classeRugosita, &BoxCarichi::distanzaMare,
              &BoxCarichi::altezzaEdificio, &BoxCarichi::coefficienteTopografia, &BoxCarichi::coefficienteDinamico,
              &BoxCarichi::coefficientePressione})
            EXPECT_EQ(dopo.*campo, primaDiApplica.*campo);
        EXPECT_EQ(finestraAperta(w.Command7), neve);
        EXPECT_TRUE(w.Command1_Click());

        w.Modificato = 0;
        sovraccarichi::scarica();
        Prog = progetto;
    }
}

// Opening a snow or wind window and cancelling it changes nothing and marks nothing.
TEST_F(AnalisiSalvaApri, CancellingTheSnowOrWindWindowMarksNothing)
{
    sovraccarichi &w = apri();
    w.SSTab1->setCurrentIndex(3);
    w.CheckNeve->click();
    w.CheckVento->click();
    w.Modificato = 0;
    w.Command1->setEnabled(false);
    for (QPushButton *pulsante : {w.Command7, w.Command8}) {
        const BoxCarichi prima = w.box();
        finestraAperta(pulsante);
        EXPECT_EQ(w.Modificato, 0) << pulsante->objectName().toStdString();
        EXPECT_FALSE(w.Command1->isEnabled()) << pulsante->objectName().toStdString();
        EXPECT_EQ(w.box().caricoVento, prima.caricoVento);
        EXPECT_EQ(w.box().caricoNeve, prima.caricoNeve);
    }
}

// A wind load recorded with suction makes its coefficient the default of the next new
// project: the new project's wind window shows it, negative as it was.
TEST_F(AnalisiSalvaApri, ANewProjectsWindWindowShowsTheDefaultsANegativeCpKept)
{
    sovraccarichi &w = apri();
    w.SSTab1->setCurrentIndex(3);
    w.CheckVento->click();
    GuidaFinestraCarico<sovrcar_vento>([](sovrcar_vento &finestra) {
        auto *v = &finestra;
        Digita(v->Text16, QStringLiteral("-0,6"));
        Digita(v->Text3, QStringLiteral("7,5"));
        QTest::mouseClick(v->Command1, Qt::LeftButton);
    });
    QTest::mouseClick(w.Command8, Qt::LeftButton);
    ASSERT_TRUE(w.Command1_Click());
    ASSERT_FLOAT_EQ(Prog.Cpres, -0.6f);

    w.Modificato = 0;
    Prog.ProgettoModificato = 0;
    Prog.Cpres = 0.4f;
    Prog.Hedificio = 4;
    ASSERT_TRUE(NuovoProgetto());
    EXPECT_FLOAT_EQ(Prog.Cpres, -0.6f);
    w.MostraAnalisi();
    ASSERT_FALSE(w.CheckVento->isChecked()); // the new project includes no wind yet
    w.CheckVento->click();
    const QMap<QString, QString> vento = finestraAperta(w.Command8);
    EXPECT_EQ(vento.value(QStringLiteral("Text16")), QStringLiteral("-0,6"));
    EXPECT_EQ(vento.value(QStringLiteral("Text3")), QStringLiteral("7,5"));
}

} // namespace
