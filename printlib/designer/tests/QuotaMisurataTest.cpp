// The dimension dialog's measured value, headless: it follows the points the user types
// while each is a number the boxes take.
#include "FinestraDiProva.h"
#include "ModiDiProva.h"
#include "TipoQuota.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class QuotaMisurata : public DialogoDiProva
{
};

// The measured value follows the points only while each is a number the box takes: a point
// beyond the limits, as typed, leaves no value of its own beside it, nor in the value box.
TEST_F(QuotaMisurata, SoloDaPuntiNeiLimiti)
{
    TipoQuota d(cls);
    d.setWindowTitle(QStringLiteral("Inserisci Quota"));
    d.ImpostaModo(ModoDialogo::DiInserimento(QStringLiteral("Quota")));
    d.LayoutPunti();
    d.show();
    QLineEdit *const punti[] = {d.Text5, d.Text6, d.Text2, d.Text3};
    for (QLineEdit *box : punti)
        for (const char *oltre : {"-1E300", "1E300", "100001"}) {
            d.Text5->setText(QStringLiteral("0"));
            d.Text6->setText(QStringLiteral("0"));
            d.Text2->setText(QStringLiteral("30"));
            d.Text3->setText(QStringLiteral("40"));
            ASSERT_EQ(d.Text7->text(), QStringLiteral("50,00"));
            const QString prima = box->text();
            box->clear();
            QTest::keyClicks(box, QString::fromLatin1(oltre));
            EXPECT_EQ(box->text(), QString::fromLatin1(oltre)) << box->objectName().toStdString();
            EXPECT_EQ(d.Label10->text(), QString()) << box->objectName().toStdString() << oltre;
            EXPECT_EQ(d.Label12->text(), QStringLiteral("Quota ( )  Sost. =")) << box->objectName().toStdString();
            EXPECT_EQ(d.Text7->text(), QString()) << box->objectName().toStdString() << oltre;
            // back within the limits, the value follows the points again
            box->setText(prima);
            EXPECT_EQ(d.Label10->text(), QStringLiteral(" 50,00 ")) << box->objectName().toStdString();
            EXPECT_EQ(d.Label12->text(), QStringLiteral("Quota ( 50,00 )  Sost. ="));
            EXPECT_EQ(d.Text7->text(), QStringLiteral("50,00"));
        }
    // a substitute value typed by the user is never taken away
    d.Text7->clear();
    QTest::keyClicks(d.Text7, QStringLiteral("45"));
    QTest::keyClicks(d.Text2, QStringLiteral("E300"));
    EXPECT_EQ(d.Text7->text(), QStringLiteral("45"));
}

} // namespace
