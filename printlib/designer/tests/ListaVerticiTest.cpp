// The vertex lists of the line and surface dialogs: a click on a row of any column selects
// that row in every column and makes "Modifica" and "Elimina" available.
#include "FinestraDiProva.h"
#include "EstraiValore.h"
#include "ModiDiProva.h"
#include "TipoLinea.h"
#include "TipoSuperficie.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Adds nothing to DialogoDiProva; the tests below use the cls it supplies.
class ListaVertici : public DialogoDiProva
{
};

// Fills both columns with three rows, shows the dialog, clicks row 2 of `colonna`.
template <class D> void ClicSullaColonna(D &d, int colonna)
{
    // Both columns get the same three rows, so row index 1 (the text "2") exists whichever column
    // is clicked.
    for (int c = 0; c < 2; ++c)
        for (const char *r : {"1", "2", "3"})
            d.List1[c]->addItem(QString::fromLatin1(r));
    d.show();
    // A fatal failure here returns only from this helper, which is why each caller wraps the call
    // in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QListWidget *l = d.List1[colonna];
    // The click lands on the centre of the second row inside the viewport, as a user's would. Any
    // selection the other column shows must therefore come from the dialog's own handling of that
    // click.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
}

TEST_F(ListaVertici, UnClicSuOgniColonnaAbilitaModificaEElimina)
{
    struct Caso
    {
        const char *dialogo, *tipo;
        std::function<std::unique_ptr<QDialog>(clsModStampa &)> crea;
    };
    // Superficie and Rettangolo share TipoSuperficie but are laid out differently, so the rule is
    // checked for each layout.
    const Caso casi[] = {
        {"TipoLinea", "Polilinea", [](clsModStampa &c) { return std::make_unique<TipoLinea>(c); }},
        {"TipoSuperficie", "Superficie", [](clsModStampa &c) { return std::make_unique<TipoSuperficie>(c); }},
        {"TipoSuperficie", "Rettangolo", [](clsModStampa &c) { return std::make_unique<TipoSuperficie>(c); }},
    };
    for (const Caso &caso : casi) {
        for (int colonna = 0; colonna < 2; ++colonna) {
            SCOPED_TRACE(std::string(caso.dialogo) + " " + caso.tipo + " colonna " + std::to_string(colonna));
            std::unique_ptr<QDialog> d = caso.crea(cls);
            const QString tipo = QString::fromLatin1(caso.tipo);
            QListWidget *const *liste = nullptr;
            QPushButton *modifica = nullptr, *elimina = nullptr;
            // The two dialog classes are reached separately for their List1, Command3 and
            // Command7. In each branch the mode is set before LayoutPerTipo lays the dialog out
            // for the kind.
            if (auto *l = dynamic_cast<TipoLinea *>(d.get())) {
                l->ImpostaModo(ModoDialogo::DiInserimento(tipo));
                l->LayoutPerTipo(tipo);
                ASSERT_NO_FATAL_FAILURE(ClicSullaColonna(*l, colonna));
                liste = l->List1;
                modifica = l->Command3;
                elimina = l->Command7;
            } else {
                auto *s = dynamic_cast<TipoSuperficie *>(d.get());
                s->ImpostaModo(ModoDialogo::DiInserimento(tipo));
                s->LayoutPerTipo(tipo);
                ASSERT_NO_FATAL_FAILURE(ClicSullaColonna(*s, colonna));
                liste = s->List1;
                modifica = s->Command3;
                elimina = s->Command7;
            }
            // Row 1 must be current in both columns whichever one was clicked, and both buttons
            // must then be enabled.
            EXPECT_EQ(liste[0]->currentRow(), 1);
            EXPECT_EQ(liste[1]->currentRow(), 1);
            EXPECT_TRUE(modifica->isEnabled());
            EXPECT_TRUE(elimina->isEnabled());
        }
    }
}

} // namespace

// A dialog opened on a polygon of thousands of vertices reads its string in one walk, not a
// walk for each vertex, and lists every vertex at its place.
TEST_F(ListaVertici, PoligonoLettoInUnaPassata)
{
    constexpr int n = 2000;
    QString s = QStringLiteral("|nVert=%1|").arg(n);
    for (int k = 1; k <= n; ++k)
        s += QStringLiteral("x%1=%2|y%1=%3|").arg(k).arg(k).arg(n - k);
    s += QStringLiteral("Col=0|TipoCont=0|SpesCont=0,5|");
    const struct
    {
        const char *tipo;
        std::function<QListWidget *const *(clsModStampa &, std::unique_ptr<QDialog> &)> apri;
    } casi[] = {
        {"Polilinea",
         [&](clsModStampa &c, std::unique_ptr<QDialog> &d) {
             // Polilinea is filled through RiempiDaComando after its layout. Superficie takes the
             // same string through CaricaOggetti, as a one-item list.
             auto l = std::make_unique<TipoLinea>(c);
             l->ImpostaModo(ModoDialogo::DiInserimento(QStringLiteral("Polilinea")));
             l->LayoutPerTipo(QStringLiteral("Polilinea"));
             l->RiempiDaComando(QStringLiteral("Polilinea"), s);
             // The list pointer is read before ownership moves into d; moving the unique_ptr
             // leaves the dialog where it was.
             QListWidget *const *liste = l->List1;
             d = std::move(l);
             return liste;
         }},
        {"Superficie",
         [&](clsModStampa &c, std::unique_ptr<QDialog> &d) {
             auto l = std::make_unique<TipoSuperficie>(c);
             l->CaricaOggetti(QStringLiteral("Superficie"), {s});
             QListWidget *const *liste = l->List1;
             d = std::move(l);
             return liste;
         }},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.tipo);
        std::unique_ptr<QDialog> d;
        const qint64 prima = CaratteriLetti();
        QListWidget *const *liste = caso.apri(cls, d);
        // The string is read at most 40 times its length. Rescanning it once per vertex would read
        // on the order of n = 2000 times its length.
        EXPECT_LE(CaratteriLetti() - prima, 40LL * s.size());
        ASSERT_EQ(liste[0]->count(), n);
        ASSERT_EQ(liste[1]->count(), n);
        // Vertex k at (k, n - k): the first, one in the middle and the last.
        for (const int k : {1, 1234, n}) {
            EXPECT_EQ(liste[0]->item(k - 1)->text().trimmed(), QString::number(k));
            EXPECT_EQ(liste[1]->item(k - 1)->text().trimmed(), QString::number(n - k));
        }
    }
}
