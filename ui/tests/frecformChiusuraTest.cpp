// The deflection dialog closed while a box holds a text "OK" refuses: that text is an edit the
// project does not hold, so every way of closing (Esc, the close box, "Annulla") asks first, and
// "Annulla" to the question keeps the dialog open with the text as typed.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "StatoProgramma.h"
#include "TestSupport.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "ui/frecform.h"

namespace {

class FrecformChiusura : public TestSupport::StatoProgramma
{
};

TEST_F(FrecformChiusura, UnTestoCheOkRifiutaNonSiPerdeChiudendo)
{
    // Texts "OK" refuses, by box: a ratio of 0 or less, letters, beyond the range; a camber below 0.
    const struct
    {
        int casella; // 0 Rmax, 1 R2, 2 camber
        const char *testo;
    } rifiutati[] = {
        {0, "0"}, {0, "-5"},  {0, "abc"}, {0, "250abc"}, {0, "1000000"}, {0, ""},
        {1, "0"}, {1, "abc"}, {1, ""},    {2, "-0,5"},   {2, "abc"},     {2, "150"},
    };
    const struct
    {
        const char *nome;
        std::function<void(frecform &)> chiudi;
    } modi[] = {
        {"Esc", [](frecform &f) { QTest::keyClick(&f, Qt::Key_Escape); }},
        {"pulsante di chiusura", [](frecform &f) { f.close(); }},
        {"Annulla", [](frecform &f) { QTest::mouseClick(f.Command2, Qt::LeftButton); }},
    };
    for (const auto &r : rifiutati) {
        for (const auto &m : modi) {
            SCOPED_TRACE(std::to_string(r.casella) + " '" + r.testo + "', " + m.nome);
            Prog = ModOrvantoSL{};
            Prog.RapportoFrecciaMax = 250;
            Prog.RapportoFrecciaVar = 300;
            Prog.MontaIniziale = 1.5f;
            prompts.messaggi.clear();
            frecform f;
            f.show();
            QLineEdit *box[] = {f.Text1, f.Text2, f.Text3};
            box[r.casella]->setText(QString::fromUtf8(r.testo));
            prompts.rispondi(Risposta::Annulla);
            m.chiudi(f);
            ASSERT_EQ(prompts.messaggi.size(), 1) << "closed without asking";
            EXPECT_TRUE(prompts.messaggi[0].testo.contains(QStringLiteral("non sono stati registrati")))
                << prompts.messaggi[0].testo.toStdString();
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(box[r.casella]->text(), QString::fromUtf8(r.testo));
            EXPECT_FLOAT_EQ(Prog.RapportoFrecciaMax, 250);
            EXPECT_FLOAT_EQ(Prog.RapportoFrecciaVar, 300);
            EXPECT_FLOAT_EQ(Prog.MontaIniziale, 1.5f);
        }
    }
}

} // namespace
