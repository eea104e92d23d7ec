// A document whose pages were all removed can have a page added back, from the menu and the
// tool bar; a closed one cannot.
#include "AnteprimaDiProva.h"

#include <QMenu>

namespace {

class PagineRimosse : public Anteprima
{
protected:
    QAction *VoceMenu() const
    {
        for (QAction *a : Controllo<QMenu>(QStringLiteral("mnuModello"))->actions())
            if (a->text() == QStringLiteral("Aggiungi Pagina"))
                return a;
        return nullptr;
    }
    void Prova(const QString &tipo);
};

// Every page removed, one by one; then one page added by the tool bar, one by the menu.
void PagineRimosse::Prova(const QString &tipo)
{
    Apri(tipo);
    while (cls.PagineTotAnteprima() > 0) {
        prompts.rispondi(Risposta::Si);
        Azione(QStringLiteral("delPage"))->trigger();
    }
    ASSERT_EQ(cls.PagineTotAnteprima(), 0);
    QAction *menu = VoceMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(Azione(QStringLiteral("newPage"))->isEnabled());
    EXPECT_TRUE(Azione(QStringLiteral("Pagine"))->isEnabled()); // the tool bar's button that holds it
    if (const QString png = qEnvironmentVariable("QUADREL_GRAB_DIR"); !png.isEmpty())
        win->grab().save(png + QStringLiteral("/SenzaPagine.png"));
    Azione(QStringLiteral("newPage"))->trigger();
    EXPECT_EQ(cls.PagineTotAnteprima(), 1);
    menu->trigger();
    EXPECT_EQ(cls.PagineTotAnteprima(), 2);
    EXPECT_EQ(win->nPagCorr(), 2);
    cls.ModifDoc = 0;
}

TEST_F(PagineRimosse, AggiungiPaginaNelDocumento)
{
    Prova(QStringLiteral("Fattura"));
}

TEST_F(PagineRimosse, AggiungiPaginaNelModello)
{
    Prova(QStringLiteral("Modello Fattura"));
}

} // namespace
