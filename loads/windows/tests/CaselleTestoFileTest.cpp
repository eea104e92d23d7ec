// The load window's boxes whose texts go into the project and load-analysis files: the
// user cannot type or paste what those files cannot hold, and a text that still cannot
// be stored stops the save.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "Digita.h"
#include "core/Programma.h"
#include "loads/windows/sovraccarichi.h"
#include "sovraccarichiProva.h"

namespace {

using TestSupport::Digita;

class CaselleTestoFile : public FinestraCarichiDiProva
{
protected:
    // The window with every box that takes a text enabled.
    sovraccarichi &apri()
    {
        sovraccarichi &w = FinestraCarichiDiProva::apri();
        w.chkPerm[11]->click();
        w.chkLD[2]->click();
        w.Option1[19]->click();
        w.CheckNeve->click();
        return w;
    }
};

TEST_F(CaselleTestoFile, AFreeNameStopsAtTheWidthItsFilesHold)
{
    sovraccarichi &w = apri();
    w.Text14->setFocus();
    QTest::keyClicks(w.Text14, QString(200, QLatin1Char('n')));
    EXPECT_EQ(w.Text14->text(), QString(126, QLatin1Char('n')));

    // What the box holds is what the file gets back.
    const QString file = percorso(QStringLiteral("analisi.ACS"));
    prompts.nomeFile(file);
    w.aprisalv(QStringLiteral("SalvaConNome"));
    EXPECT_TRUE(prompts.messaggi.isEmpty());
    w.Text14->clear();
    prompts.nomeFile(file);
    w.aprisalv(QStringLiteral("Apri"));
    EXPECT_EQ(w.Text14->text(), QString(126, QLatin1Char('n')));
}

TEST_F(CaselleTestoFile, CharactersTheFilesCannotHoldAreNeitherTypedNorPasted)
{
    sovraccarichi &w = apri();
    for (QLineEdit *box : {w.Text14, w.txtDescrPerm[1], w.txtLD[2], w.txtPerm[11], w.Text2[19], w.Text6}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->clear();
        box->setFocus();
        QSignalSpy beep(box, &QLineEdit::inputRejected);
        Digita(box, QString::fromUtf8("Sala Ω ≥ 5 è"));
        EXPECT_EQ(box->text(), QString::fromUtf8("Sala   5 è"));
        EXPECT_EQ(beep.count(), 2);
        box->clear();
        QGuiApplication::clipboard()->setText(QString::fromUtf8("Città Ω2"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QString::fromUtf8("Città 2"));
        EXPECT_EQ(beep.count(), 3);
        QTest::keyClicks(box, QString(130, QLatin1Char('1')));
        EXPECT_EQ(box->text().size(), 126);
    }
}

// A text set from elsewhere that the file cannot hold: the save names the box's field and
// leaves the old file whole.
TEST_F(CaselleTestoFile, ASaveThatCannotHoldATextStopsAndKeepsTheOldFile)
{
    sovraccarichi &w = apri();
    const QString file = percorso(QStringLiteral("analisi.ACS"));
    prompts.nomeFile(file);
    w.aprisalv(QStringLiteral("SalvaConNome"));
    ASSERT_TRUE(prompts.messaggi.isEmpty());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray vecchio = f.readAll();
    f.close();

    w.Text14->setText(QString::fromUtf8("Sala Ω"));
    EXPECT_EQ(w.Text14->text(), QString::fromUtf8("Sala Ω"));
    w.aprisalv(QStringLiteral("Salva"));
    ASSERT_EQ(prompts.messaggi.size(), 1);
    const QString testo = prompts.messaggi.last().testo;
    EXPECT_TRUE(testo.contains(QStringLiteral("\"Nome della categoria d'uso\""))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Il file già presente non è stato modificato."))) << testo.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vecchio);
}

} // namespace
