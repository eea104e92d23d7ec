// Esc and the drop-downs of the archive windows.
#include <QComboBox>
#include <QMdiArea>

#include "SchedeDiProva.h"
#include "archives/windows/FrmListaAcciaio.h"
#include "archives/windows/FrmListaSezProf.h"

namespace {

class TendineTest : public SchedeDiProva
{
protected:
    void SetUp() override
    {
        SchedeDiProva::SetUp();
        area.resize(1000, 700);
        area.show();
    }
    void TearDown() override
    {
        FrmListaAcciaio::scarica();
        FrmListaSezProf::scarica();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SchedeDiProva::TearDown();
    }
    QMdiArea area;
};

// An open drop-down takes Esc first, in every window of the archives: the key closes the
// drop-down and the window stays; the next Esc is the window's own.
TEST_F(TendineTest, EscClosesAnOpenDropDownBeforeItsWindow)
{
    RecordsetRef acciai, sezioni;
    QString errore;
    LeggiRecordset_Materiali(acciai, "Select * from Acciaio ", errore);
    LeggiRecordset_Profili(sezioni, "Select * from Profili ", errore);
    NuovaSchedaAcciaio(acciai);
    NuovaSchedaProf(sezioni);
    const QList<QPointer<QWidget>> finestre = {FrmListaAcciaio::mostra(&area), FrmListaSezProf::mostra(&area),
                                               SchedaAcciaioCorrente.data(), SchedaProfCorrente.data()};
    int tendine = 0;
    for (const QPointer<QWidget> &w : finestre) {
        ASSERT_TRUE(w);
        for (QComboBox *combo : w->findChildren<QComboBox *>()) {
            ++tendine;
            const std::string nome = (w->objectName() + "." + combo->objectName()).toStdString();
            combo->showPopup();
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) << nome;
            QWidget *tendina = QApplication::activePopupWidget();
            QTest::keyClick(tendina->focusWidget() ? tendina->focusWidget() : tendina, Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; })) << nome;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_TRUE(w) << nome;
            EXPECT_TRUE(w->isVisible()) << nome;
        }
    }
    EXPECT_GE(tendine, 2); // the family boxes of the sections list and of the profile card
    EXPECT_TRUE(FrmListaAcciaio::isLoaded());
    EXPECT_TRUE(FrmListaSezProf::isLoaded());
    // With no drop-down open, Esc still closes a list.
    QTest::keyClick(FrmListaSezProf::istanza()->Combo1->lineEdit(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FrmListaSezProf::isLoaded());
    delete finestre[2].data(); // the cards; the lists go with the fixture
    delete finestre[3].data();
}

} // namespace
