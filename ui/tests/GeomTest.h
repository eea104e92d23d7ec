#pragma once
// Fixture of the geometry window's tests: working archives, the window opened as the main
// window opens it, a complete geometry typed as the user does, the windows recorded.

#include <QLineEdit>
#include <QRadioButton>
#include <QComboBox>
#include <QTest>
#include <cmath>

#include "ArchiviDiProva.h"
#include "FinestreUiDiProva.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "ui/cargeom.h"

inline const QString S275 = QStringLiteral("Acciaio S275 - laminato a caldo, t <= 40 mm");
inline const QString FamigliaIPE = QStringLiteral("IPE: Profili IPE ad ali parallele");

class GeomTest : public ArchiviDiProva
{
protected:
    void SetUp() override
    {
        ArchiviDiProva::SetUp();
        apri();
        Prog.PiGreco = float(4 * std::atan(1.0));
    }
    void TearDown() override
    {
        if (cargeom *w = cargeom::istanza())
            w->Modificato = 0; // no question on the way out
        cargeom::scarica();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ArchiviDiProva::TearDown();
    }

    // Opens the window as the main window does: shown, filled from the record, flag cleared.
    cargeom &apriFinestra()
    {
        cargeom *w = cargeom::mostra();
        w->MostraDatiGeometria();
        w->Modificato = 0;
        return *w;
    }

    static void scrivi(QLineEdit *box, const QString &testo)
    {
        box->selectAll();
        if (testo.isEmpty())
            box->del();
        else
            QTest::keyClicks(box, testo);
    }

    // A complete geometry typed as the user does: IPE 200 of S275 with infill.
    void digitaGeometria(cargeom &w)
    {
        scrivi(w.TxtLuce, "4.5"); // the point key gives the decimal comma
        scrivi(w.TxtAlfa, "10");
        scrivi(w.txtInterasse, "80");
        w.Option1->click();
        scrivi(w.txtPcls, "2400");
        scrivi(w.txtHtav, "8");
        scrivi(w.txtPtav, "750");
        w.Combo2->setCurrentIndex(1);
        scrivi(w.txtMonta, "1,5");
        scrivi(w.txtRmax, "250");
        scrivi(w.txtR2, "350");
        scrivi(w.Text1, "30");
        scrivi(w.Text2, "2");
    }

    // Types `voci` (each with a box's objectName and a text; a null box is skipped) over a
    // complete geometry and presses "Registra", which must refuse: one plain message,
    // `messaggio`, and the text of the box `selezionato` selected.
    template <class Voci> void registraRifiutato(const Voci &voci, const char *messaggio, const char *selezionato)
    {
        cargeom &w = apriFinestra();
        digitaGeometria(w);
        for (const auto &v : voci)
            if (v.box)
                scrivi(w.findChild<QLineEdit *>(v.box), v.testo);

        // A refused record changes nothing of the project (the infill option typed above
        // has already changed it, at once).
        const qint16 modificato = Prog.ProgettoModificato;
        EXPECT_FALSE(w.Command1_Click());
        EXPECT_EQ(Prog.ProgettoModificato, modificato);

        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.messaggi[0].testo, messaggio);
        EXPECT_EQ(prompts.messaggi[0].icona, Icona::Nessuna);
        auto *box = w.findChild<QLineEdit *>(selezionato);
        EXPECT_EQ(box->selectedText(), box->text());
    }

    FinestreUiDiProva finestre;
    SostituzioneFinestre sostituzione{finestre};
    std::array<bool, NumeroToggle> &toggle = finestre.premuti;
    QList<int> &rilasciati = finestre.rilasciati;
    int &ridisegni = finestre.ridisegni;
    int &totali = finestre.totali;
};
