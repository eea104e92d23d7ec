// The cards' designation, description and family boxes, whose texts end up in the
// project file: no more characters than the card holds, none outside Windows-1252.

#include <QClipboard>
#include <QComboBox>
#include <QSignalSpy>

#include "Digita.h"
#include "SchedeDiProva.h"

namespace {

using CaselleTestoFileSchede = SchedeDiProva;
using TestSupport::Digita;

TEST_F(CaselleTestoFileSchede, SteelCardTakesOnlyWhatTheProjectFileHolds)
{
    RecordsetRef elenco = materiali(QStringLiteral("Select * From Acciaio"));
    NuovaSchedaAcciaio(elenco);
    SchedaAcciaio *s = SchedaAcciaioCorrente;
    QLineEdit *sigla = s->Text1[0], *descrizione = s->Text1[1];

    sigla->setFocus();
    QSignalSpy beep(sigla, &QLineEdit::inputRejected);
    Digita(sigla, QString::fromUtf8("S355 Ω JR 1234"));
    EXPECT_EQ(sigla->text(), QString::fromUtf8("S355  JR 1")); // 10 characters, Ω left out
    EXPECT_GE(beep.count(), 1);

    descrizione->setFocus();
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Acciaio S355 ≥ 40 mm – à caldo"));
    QTest::keyClick(descrizione, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(descrizione->text(), QString::fromUtf8("Acciaio S355  40 mm – à caldo"));
}

TEST_F(CaselleTestoFileSchede, ProfileCardTakesOnlyWhatTheProjectFileHolds)
{
    RecordsetRef elenco = profili(QStringLiteral("Select * From Profili"));
    NuovaSchedaProf(elenco);
    SchedaProf *s = SchedaProfCorrente;
    QLineEdit *sigla = s->Text1[0];
    sigla->setFocus();
    Digita(sigla, QString::fromUtf8("HEA 200 α doppio T"));
    EXPECT_EQ(sigla->text(), QString::fromUtf8("HEA 200  doppio")); // 15 characters, α left out

    QLineEdit *famiglia = s->Combo1->lineEdit();
    famiglia->clear();
    Digita(famiglia, QString::fromUtf8("HEB: Profili Ω"));
    EXPECT_EQ(famiglia->text(), QString::fromUtf8("HEB: Profili "));
    Digita(famiglia, QString(130, QLatin1Char('x')));
    EXPECT_EQ(famiglia->text().size(), 126);
    // Keys typed with the focus on the list box itself reach its text the same way.
    famiglia->clear();
    s->Combo1->setFocus();
    Digita(s->Combo1, QString::fromUtf8("HEA Ω"));
    EXPECT_EQ(famiglia->text(), QString::fromUtf8("HEA "));
}

} // namespace
