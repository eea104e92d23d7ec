// The deflection dialog closed while a box holds a text "OK" refuses: that text is an edit the
// project does not hold, so every way of closing (Esc, the close box, "Annulla") asks first, and
// "Annulla" to the question keeps the dialog open with the text as typed.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "StatoProgramma.h"
#include "TestSupport.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "platform/Regionale.h"
#include "ui/frecform.h"
#include "ui/frmCoefSic.h"

namespace {

class FrecformChiusura : public TestSupport::StatoProgramma
{
};

// Every way of closing an input dialog: Esc, the window's close box, its "Annulla".
const struct
{
    const char *nome;
    void (*chiudi)(QDialog &);
} ModiChiusura[] = {
    {"Esc", [](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    {"pulsante di chiusura", [](QDialog &d) { d.close(); }},
    {"Annulla",
     [](QDialog &d) { QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton); }},
};

// The boxes of dialog `D`'s own list, each with the upper bound of its domain.
template <class D> QList<std::pair<QLineEdit *, double>> CaselleDi(QDialog &d)
{
    QList<std::pair<QLineEdit *, double>> c;
    for (const typename D::Casella &k : static_cast<D &>(d).Caselle())
        c.append({k.casella, k.dominio.massimo});
    return c;
}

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
    for (const auto &r : rifiutati) {
        for (const auto &m : ModiChiusura) {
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

// Every box of each input dialog's own list (a box added later joins by itself) holding a text its
// "OK" refuses, no number or a number just beyond the box's domain: every way of closing asks,
// and "Annulla" to the question keeps the dialog open with the text and the project as it was.
TEST_F(FrecformChiusura, OgniCasellaDeiDialoghiConUnTestoRifiutatoChiedePrimaDiChiudere)
{
    // A dialog: how it is built, and its boxes with the upper bound of each.
    const struct
    {
        const char *nome;
        std::function<std::unique_ptr<QDialog>()> crea;
        std::function<QList<std::pair<QLineEdit *, double>>(QDialog &)> caselle;
    } dialoghi[] = {
        {"frecform", [] { return std::make_unique<frecform>(); }, CaselleDi<frecform>},
        {"frmCoefSic", [] { return std::make_unique<frmCoefSic>(); }, CaselleDi<frmCoefSic>},
    };
    for (const auto &dialogo : dialoghi) {
        const qsizetype n = dialogo.caselle(*dialogo.crea()).size();
        EXPECT_GE(n, 3) << dialogo.nome;
        for (qsizetype k = 0; k < n; ++k)
            for (const auto &m : ModiChiusura) {
                std::unique_ptr<QDialog> d = dialogo.crea();
                d->show();
                const auto [box, massimo] = dialogo.caselle(*d)[k];
                for (const QString &testo : {QStringLiteral("abc"), Regionale::TestoNumero(massimo + 1.0)}) {
                    SCOPED_TRACE(std::string(dialogo.nome) + "/" + box->objectName().toStdString() + " '"
                                 + testo.toStdString() + "', " + m.nome);
                    const ModOrvantoSL prima = Prog;
                    const QString mostrato = box->text();
                    box->setText(testo);
                    prompts.messaggi.clear();
                    prompts.rispondi(Risposta::Annulla);
                    m.chiudi(*d);
                    ASSERT_EQ(prompts.messaggi.size(), 1) << "closed without asking";
                    EXPECT_TRUE(prompts.messaggi[0].testo.contains(QStringLiteral("non sono stati registrati")))
                        << prompts.messaggi[0].testo.toStdString();
                    EXPECT_TRUE(d->isVisible());
                    EXPECT_EQ(box->text(), testo);
                    EXPECT_TRUE(Prog == prima);
                    box->setText(mostrato);
                }
            }
    }
}

} // namespace
