// The geometry window's section name, which goes into the project file: the user cannot
// type more, or other characters, than the file holds.

#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "ArchiviDiProva.h"
#include "Digita.h"
#include "core/Programma.h"
#include "ui/cargeom.h"

namespace {

class CaselleTestoFileUi : public ArchiviDiProva
{
protected:
    void SetUp() override
    {
        ArchiviDiProva::SetUp();
        apri();
    }
    void TearDown() override
    {
        if (cargeom *w = cargeom::istanza())
            w->Modificato = 0;
        cargeom::scarica();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ArchiviDiProva::TearDown();
    }
};

TEST_F(CaselleTestoFileUi, SectionNameTakesOnlyWhatTheProjectFileHolds)
{
    cargeom *w = cargeom::mostra();
    w->MostraDatiGeometria();
    QLineEdit *sigla = w->txtProf[1];
    sigla->clear();
    sigla->setFocus();
    QSignalSpy beep(sigla, &QLineEdit::inputRejected);
    TestSupport::Digita(sigla, QString::fromUtf8("IPE 200 Ω"));
    EXPECT_EQ(sigla->text(), QStringLiteral("IPE 200 "));
    EXPECT_EQ(beep.count(), 1);
    TestSupport::Digita(sigla, QString(130, QLatin1Char('x')));
    EXPECT_EQ(sigla->text().size(), 126);
}

} // namespace
