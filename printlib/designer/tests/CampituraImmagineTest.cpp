// The picture fill asks for its picture when the user chooses it, never because an opener shows
// it: the surface dialog opened on the default picture fill, or on an object filled with a
// picture it has none of, asks nothing until the user picks "Immagine" in the fill list.
#include "FinestraDiProva.h"
#include "Risponditore.h"
#include "ProprietaSelezionati.h"
#include "StiliPredefiniti.h"
#include "TipoSuperficie.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class CampituraImmagine : public DialogoDiProva
{
};

TEST_F(CampituraImmagine, SiChiedeLImmagineSoloQuandoLUtenteSceglieLaCampitura)
{
    // Fill 8 ("Immagine") without a picture, as the settings keep it from one run to the next.
    struct Via
    {
        const char *nome;
        std::function<void()> apri;
    };
    const Via vie[] = {
        {"predefiniti",
         [&] {
             InterfacciaFinestra(cls).Stili().tipo_camp_Sup = 8;
             ApriDialogoSuperficie(cls, ModoDialogo::DiPredefiniti(), u"Caratteristiche Generali Superfici, Rettangoli, Cerchi"_s);
         }},
        {"inserimento di un rettangolo",
         [&] {
             InterfacciaFinestra(cls).Stili().tipo_camp_Sup = 8;
             ApriDialogoSuperficie(cls, ModoDialogo::DiInserimento(u"Rettangolo"_s), u"Inserisci Rettangolo"_s);
         }},
        {"proprietà di un rettangolo",
         [&] {
             const QString s = u"|x1=10|y1=10|x2=60|y2=10|x3=60|y3=40|x4=10|y4=40|Campitura=8|ColCamp=0|"_s;
             Comandi().append(ClsComandi(u"Rettangolo"_s, s));
             ApriProprietaOggetto(cls, 1, u"Rettangolo"_s, s);
         }},
    };
    for (const Via &via : vie) {
        SCOPED_TRACE(via.nome);
        prompts.dialoghi.clear();
        qsizetype chiesteAllApertura = -1, chiesteDopo = -1;
        Risponditore r({[&](QDialog &d) {
            auto *lista = d.findChild<QListWidget *>(u"List2"_s);
            ASSERT_NE(lista, nullptr);
            EXPECT_EQ(lista->currentRow(), 8);
            chiesteAllApertura = prompts.dialoghi.size();
            // The user picks another fill, then the picture fill: then, and only then, the file.
            lista->setFocus();
            QTest::keyClick(lista, Qt::Key_Up);
            EXPECT_EQ(lista->currentRow(), 7);
            EXPECT_EQ(prompts.dialoghi.size(), chiesteAllApertura);
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(8)).center());
            chiesteDopo = prompts.dialoghi.size();
            d.reject();
        }});
        via.apri();
        EXPECT_EQ(r.titoli.size(), 1);
        EXPECT_EQ(chiesteAllApertura, 0) << "a file chooser as the dialog opens";
        EXPECT_EQ(chiesteDopo, 1);
    }
}

} // namespace
