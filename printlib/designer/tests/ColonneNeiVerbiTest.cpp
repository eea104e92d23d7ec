// A column field is laid by its table's rows: mirror and rotation leave it as it is, append
// no copy of it and so leave the document unmarked; a move does change it and is asked about.
#include "EstraiValore.h"
#include "PaginaDiProva.h"
#include "MacchinaComandi.h"
#include "Risponditore.h"
#include "frmStampa.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// "<Prezzo__>" from (20, 31) on: 10 mm characters stand well inside the window below.
const QString Colonna = QStringLiteral("|Campo=Prezzo|x1=20,000|x2=60,000|Y=30,000|Carattere=DejaVu Sans|Altezza=10|"
                                       "Col=0|Angolo=0|Grassetto=False|Sottolineato=False|Barrato=False|Corsivo=False|"
                                       "Opaco=False|ColoreOpaco=0|DX=0|NCar=10|");

class ColonneNeiVerbi : public ProvaPaginaModificata
{
protected:
    void Apri(const QString &tipo)
    {
        cls.Anteprima(true);
        cls.TipoDocumento(QStringLiteral("Modello Fattura"));
        cls.PaperSize(Dimensioni_Foglio::a4);
        cls.CaricaObjModel(tipo, {QStringLiteral("Prezzo")});
        cls.AggiungiClasseComando(tipo, Colonna);
        ASSERT_NO_FATAL_FAILURE(ApriPagina());
    }
};

// Every column kind of the library × the verbs: mirror and rotation change nothing; a move
// (the same clicks) moves the column, which shows that the clicks did select it.
TEST_F(ColonneNeiVerbi, SpecchioERuotaNonCambianoNulla)
{
    int righe = 0;
    for (const QString &tipo : NomiComandi()) {
        if (!tipo.startsWith(QLatin1String("Campo Colonna")))
            continue;
        for (const char *verbo : {"Specchio", "Ruota", "Sposta"}) {
            SCOPED_TRACE(tipo.toStdString());
            SCOPED_TRACE(verbo);
            const bool cambia = QByteArray(verbo) == "Sposta";
            ASSERT_NO_FATAL_FAILURE(Apri(tipo));
            const QStringList prima = Comandi();
            QAction *a = win->findChild<QToolBar *>(QStringLiteral("Toolbar1_3"))
                             ->findChild<QAction *>(QString::fromUtf8(verbo));
            ASSERT_NE(a, nullptr);
            Risponditore annulla;
            a->trigger();
            Clic(17.5, 27.5); // window corners (15, 25) and (65, 40): over the whole placeholder
            Clic(67.5, 42.5);
            Clic(67.5, 42.5, Qt::RightButton);
            Clic(22.5, 32.5); // base point, centre or first axis point (20, 30)
            Clic(27.5, 47.5); // final point, angle or second axis point (25, 45)
            win->Macchina().Esc();
            if (cambia) {
                ASSERT_EQ(Comandi().size(), 1);
                EXPECT_NE(Comandi(), prima);
            } else {
                EXPECT_EQ(Comandi(), prima); // count and strings
            }
            EXPECT_EQ(cls.ModifDoc != 0, cambia);
            EXPECT_EQ(ChiusuraChiede(), cambia);
            ChiudiFinestra();
            cls.ModifDoc = 0;
            ++righe;
        }
    }
    EXPECT_GE(righe, 3 * 3);
}

} // namespace
