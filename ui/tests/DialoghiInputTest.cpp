// The modal input windows (safety factors, deflection limits) met by every way of closing
// them, edited or not: an edit not yet recorded is never dropped without the question of
// the input windows, and nothing is asked when nothing was edited.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "FinestreUiDiProva.h"
#include "StatoProgramma.h"
#include "TestSupport.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "ui/frecform.h"
#include "ui/frmCoefSic.h"

using namespace Qt::StringLiterals;

namespace {

// A modal input window: how it is built, its exit button, the start of its question,
// an edit typed in one box, and whether the record holds it.
struct Dialogo
{
    const char *nome;
    std::function<QDialog *()> crea;
    std::function<QPushButton *(QDialog *)> esci;
    QString avviso;
    std::function<QLineEdit *(QDialog *)> casella;
    QString modifica;
    std::function<bool()> registrata;
};

const std::vector<Dialogo> &Dialoghi()
{
    static const std::vector<Dialogo> elenco = {
        {"safety factors", [] { return new frmCoefSic; },
         [](QDialog *d) { return static_cast<frmCoefSic *>(d)->Command2; },
         u"Attenzione!\nI Coefficienti di sicurezza non sono stati registrati. "_s,
         [](QDialog *d) { return static_cast<frmCoefSic *>(d)->txtCoefAz[2]; }, u"1,40"_s,
         [] { return Prog.GammaG2 == 1.4f; }},
        {"deflection limits", [] { return new frecform; },
         [](QDialog *d) { return static_cast<frecform *>(d)->Command2; },
         u"Attenzione!\nI limiti di Freccia Massima non sono stati registrati. "_s,
         [](QDialog *d) { return static_cast<frecform *>(d)->Text1; }, u"400"_s,
         [] { return Prog.RapportoFrecciaMax == 400.0f; }},
    };
    return elenco;
}

class DialoghiInputTest : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override
    {
        StatoProgramma::SetUp();
        Imposta_CoefNormativi_Default();
        Prog.RapportoFrecciaMax = 250;
        Prog.RapportoFrecciaVar = 300;
    }
    FinestreUiDiProva finestre;
    SostituzioneFinestre sostituzione{finestre};
};

enum class Modo
{
    Esc,
    Esci,
    CasellaChiusura
};

void chiudi(QDialog *d, Modo modo, const Dialogo &dialogo)
{
    switch (modo) {
    case Modo::Esc: QTest::keyClick(d, Qt::Key_Escape); break;
    case Modo::Esci: QTest::mouseClick(dialogo.esci(d), Qt::LeftButton); break;
    case Modo::CasellaChiusura: d->close(); break;
    }
    QApplication::processEvents();
}

} // namespace

// Every modal input window × every way of closing it × (not edited, edited and put back,
// edited with each answer): the question comes exactly when a box holds an edit; "No"
// drops it, "Annulla" keeps the window open with the edit, "Sì" records it.
TEST_F(DialoghiInputTest, NoWayOfClosingDropsAnEditWithoutAsking)
{
    const struct
    {
        const char *nome;
        Modo modo;
    } modi[] = {{"Esc", Modo::Esc}, {"exit button", Modo::Esci}, {"close box", Modo::CasellaChiusura}};
    enum class Caso
    {
        NonModificato,
        Ripristinato,
        No,
        Annulla,
        Si
    };
    const struct
    {
        const char *nome;
        Caso caso;
    } casi[] = {{"not edited", Caso::NonModificato},
                {"edited and put back", Caso::Ripristinato},
                {"edited, No", Caso::No},
                {"edited, Annulla", Caso::Annulla},
                {"edited, Si", Caso::Si}};
    for (const Dialogo &dialogo : Dialoghi())
        for (const auto &m : modi)
            for (const auto &c : casi) {
                SCOPED_TRACE(std::string(dialogo.nome) + " / " + m.nome + " / " + c.nome);
                Imposta_CoefNormativi_Default();
                Prog.RapportoFrecciaMax = 250;
                ASSERT_FALSE(dialogo.registrata());
                prompts.messaggi.clear();
                prompts.risposte.clear();
                std::unique_ptr<QDialog> d(dialogo.crea());
                d->show();
                QLineEdit *box = dialogo.casella(d.get());
                const QString mostrato = box->text();
                if (c.caso != Caso::NonModificato) {
                    box->selectAll();
                    QTest::keyClicks(box, dialogo.modifica);
                    ASSERT_EQ(box->text(), dialogo.modifica);
                }
                if (c.caso == Caso::Ripristinato) {
                    box->selectAll();
                    QTest::keyClicks(box, mostrato);
                }
                if (c.caso == Caso::No)
                    prompts.rispondi(Risposta::No);
                if (c.caso == Caso::Annulla)
                    prompts.rispondi(Risposta::Annulla);
                if (c.caso == Caso::Si)
                    prompts.rispondi(Risposta::Si);

                chiudi(d.get(), m.modo, dialogo);

                const bool chiede = c.caso == Caso::No || c.caso == Caso::Annulla || c.caso == Caso::Si;
                if (chiede) {
                    ASSERT_EQ(prompts.messaggi.size(), 1);
                    EXPECT_EQ(prompts.messaggi[0].testo,
                              dialogo.avviso + u"\nSalvare le modifiche apportate prima di Uscire?"_s);
                    EXPECT_EQ(prompts.messaggi[0].pulsanti, Pulsanti::SiNoAnnulla);
                } else {
                    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
                }
                EXPECT_EQ(d->isVisible(), c.caso == Caso::Annulla);
                EXPECT_EQ(dialogo.registrata(), c.caso == Caso::Si);
                if (c.caso == Caso::Annulla) {
                    EXPECT_EQ(box->text(), dialogo.modifica);
                    d->done(QDialog::Rejected);
                }
                EXPECT_EQ(d->result(), c.caso == Caso::Si ? QDialog::Accepted : QDialog::Rejected);
            }
}
