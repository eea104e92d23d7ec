// The report window's keys as in the other windows: Esc closes it wherever the focus is,
// Enter on the chapter panel composes the ticked chapters (on one of the panel's buttons it
// presses that button). One row per control of the panel that takes the focus.
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "EsempioProgetto.h"
#include "StatoProgramma.h"
#include "core/ModOrvantoSL.h"
#include "platform/RichTextBox.h"
#include "platform/widgets/RichTextView.h"
#include "report/windows/frmRel.h"

using FrmRelTastiTest = TestSupport::StatoProgramma;

namespace {

const QString kIstruzioni = QStringLiteral(" Selezionare Paragrafi");

// The window on the verified example, its chapter panel up.
frmRel *apri()
{
    frmRel::scarica();
    Prog = TestSupport::EsempioProgetto();
    Prog.VerificaEseguita = 1;
    frmRel *w = frmRel::mostra();
    w->SelezionaParagrafi();
    return w;
}

// The controls of the panel the user can put the focus on, as the window has them.
QList<QWidget *> ControlliPannello(const frmRel *w)
{
    QList<QWidget *> controlli;
    for (QWidget *c : w->Picture1()->findChildren<QWidget *>())
        if (c->focusPolicy() != Qt::NoFocus)
            controlli << c;
    return controlli;
}

QString Nome(const QWidget *w)
{
    return w->objectName();
}

} // namespace

TEST_F(FrmRelTastiTest, EscClosesTheWindowWhereverTheFocusIs)
{
    // The panel's controls, and with the panel down the report and the strip's buttons.
    const int n = int(ControlliPannello(apri()).size());
    ASSERT_GE(n, 8); // six chapters, "Compila", "Annulla"
    for (int k = 0; k < n + 3; ++k) {
        frmRel *w = apri();
        QWidget *fuoco = nullptr;
        if (k < n) {
            fuoco = ControlliPannello(w).at(k);
        } else {
            QTest::mouseClick(w->Picture1()->findChild<QPushButton *>(QStringLiteral("Command5")), Qt::LeftButton);
            const char *const striscia[] = {"RichTextBox1", "Command1", "Command3"};
            fuoco = w->findChild<QWidget *>(QLatin1String(striscia[k - n]));
        }
        ASSERT_NE(fuoco, nullptr) << k;
        SCOPED_TRACE(Nome(fuoco).toStdString());
        QTest::keyClick(fuoco, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([] { return !frmRel::isLoaded(); }));
    }
}

TEST_F(FrmRelTastiTest, EnterOnThePanelComposes)
{
    const int n = int(ControlliPannello(apri()).size());
    for (const Qt::Key tasto : {Qt::Key_Return, Qt::Key_Enter}) {
        for (int k = 0; k < n; ++k) {
            frmRel *w = apri();
            w->Check1(1)->setChecked(false); // no cover: the report begins with the introduction
            QWidget *fuoco = ControlliPannello(w).at(k);
            SCOPED_TRACE(Nome(fuoco).toStdString() + (tasto == Qt::Key_Return ? " Invio" : " Enter"));
            QTest::keyClick(fuoco, tasto);
            ASSERT_TRUE(frmRel::isLoaded());
            EXPECT_TRUE(w->Picture1()->isHidden());
            EXPECT_FALSE(w->Frame1()->isHidden());
            // "Annulla" takes its own Enter: the panel goes down and nothing is composed.
            if (Nome(fuoco) == QLatin1String("Command5")) {
                EXPECT_TRUE(w->box()->text().startsWith(kIstruzioni));
            } else {
                EXPECT_TRUE(w->box()->text().contains(QStringLiteral("PREMESSA")));
                EXPECT_TRUE(w->box()->text().contains(QStringLiteral("VERIFICHE  S.L.E.")));
            }
        }
    }
    // With the panel down Enter composes nothing.
    frmRel *w = apri();
    QTest::mouseClick(w->Picture1()->findChild<QPushButton *>(QStringLiteral("Command5")), Qt::LeftButton);
    QTest::keyClick(w->RichTextBox1(), Qt::Key_Return);
    EXPECT_TRUE(w->box()->text().startsWith(kIstruzioni));
    frmRel::scarica();
}
