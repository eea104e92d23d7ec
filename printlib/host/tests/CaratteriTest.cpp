// The font of the style dialogs: the font line shows the face's name, and the font dialog
// keeps the style of a face that is not installed.
#include "ControlliDialogo.h"
#include "CorniciDialogo.h"

#include "platform/tests/AlDialogo.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// A long font line in a narrow box starts at the face's name.
TEST(Caratteri, LaRigaDelCarattereMostraIlNome)
{
    QGroupBox cornice;
    QLineEdit *riga = Controlli::LetturaCarattere(&cornice);
    riga->setFixedWidth(80);
    cornice.show();
    BloccoCarattere c;
    c.nome = QStringLiteral("Times New Roman");
    c.grassetto = c.corsivo = true;
    riga->setText(Controlli::TestoLetturaCarattere(c));
    EXPECT_EQ(riga->cursorPosition(), 0);
}

struct Caso
{
    const char *nome;
    bool grassetto, corsivo;
};

class DialogoCarattere : public testing::TestWithParam<Caso>
{
};

// OK without changes gives back the face, its name and its style, whether it is installed
// or stands in for one that is not.
TEST_P(DialogoCarattere, OkSenzaModificheTieneLoStile)
{
    const Caso &c = GetParam();
    BloccoCarattere attuale;
    attuale.nome = QString::fromUtf8(c.nome);
    attuale.dimensione = 12;
    attuale.grassetto = c.grassetto;
    attuale.corsivo = c.corsivo;
    AlDialogo<QFontDialog> carattere([](QFontDialog &d) { d.accept(); });
    AlDialogo<QColorDialog> colore([](QColorDialog &d) { d.accept(); });
    const std::optional<BloccoCarattere> b = ScegliCarattere(nullptr, attuale);
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(carattere.aperti, 1);
    EXPECT_EQ(b->nome, attuale.nome);
    EXPECT_EQ(b->grassetto, c.grassetto);
    EXPECT_EQ(b->corsivo, c.corsivo);
    EXPECT_DOUBLE_EQ(b->dimensione, 12);
}

INSTANTIATE_TEST_SUITE_P(Facce, DialogoCarattere,
                         testing::Values(Caso{"Arial", true, false},          // not installed: another face stands in
                                         Caso{"Times New Roman", true, true}, // the same, bold and italic
                                         Caso{"DejaVu Sans", true, false}));  // installed

} // namespace
