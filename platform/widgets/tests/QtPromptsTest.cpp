// The toolkit's prompts: file-type lists matching any letter case, the save dialog in
// Italian adding the extension, and device failures with no text.
#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include "GuidaModale.h"
#include "TestSupport.h"
#include "platform/SalvataggioSicuro.h"
#include "platform/widgets/QtPrompts.h"
#include "platform/widgets/TraduzioniQt.h"

namespace {

// How a filter in Qt's form reaches the dialog: each entry shows as written and takes
// any letter case; a saved name gets the first entry's extension.
TEST(QtPromptsFiltro, EntriesKeepTheirNamesAndMatchAnyLetterCase)
{
    const struct
    {
        QString filtro;
        QStringList voci;
        QString estensione;
    } casi[] = {
        {"Progetti Orvanto-Velk (*.ORX);;Tutti i file (*)",
         {"Progetti Orvanto-Velk (*.ORX) (*.[oO][rR][xX])", "Tutti i file (*) (*)"},
         "ORX"},
        // Several patterns: each is freed of letter case; the first gives the extension.
        {"Analisi (*.ACS *.bak)", {"Analisi (*.ACS *.bak) (*.[aA][cC][sS] *.[bB][aA][kK])"}, "ACS"},
        // A first pattern that is no plain extension gives none.
        {"Tutto (*)", {"Tutto (*) (*)"}, ""},
    };
    for (const auto &c : casi) {
        const auto f = QtPrompts::preparaFiltro(c.filtro);
        EXPECT_EQ(f.voci, c.voci) << c.filtro.toStdString();
        EXPECT_EQ(f.estensione, c.estensione) << c.filtro.toStdString();
    }
}

class QtPromptsTest : public TestSupport::Sandbox
{
protected:
    void SetUp() override
    {
        Sandbox::SetUp();
        traduzione = CaricaTraduzioniQt();
    }
    void TearDown() override
    {
        if (traduzione) {
            QCoreApplication::removeTranslator(traduzione);
            delete traduzione;
        }
        Sandbox::TearDown();
    }
    QTranslator *traduzione = nullptr;
};

// The save dialog speaks Italian, starts in the given folder, lists project files in any
// letter case under its own caption, and a name typed without extension gets ".ORX".
TEST_F(QtPromptsTest, SaveDialogInItalianListsAnyCaseAndAddsTheExtension)
{
    ASSERT_NE(traduzione, nullptr) << "Qt's Italian translation is not installed";
    const QString cartella = percorso("progetti");
    ASSERT_TRUE(QDir().mkpath(cartella));
    for (const char *nome : {"vecchio.orx", "nota.txt"}) {
        QFile f(cartella + QLatin1Char('/') + QLatin1String(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QString cartellaMostrata, filtroMostrato, pulsante;
    QStringList elencati;
    TestSupport::GuidaProssimoModale([&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(d, nullptr);
        cartellaMostrata = d->directory().absolutePath();
        if (auto *tipo = d->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
            filtroMostrato = tipo->currentText();
        auto *pulsanti = d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        ASSERT_NE(pulsanti, nullptr);
        QPushButton *salva = pulsanti->button(QDialogButtonBox::Save);
        ASSERT_NE(salva, nullptr);
        pulsante = salva->text();
        auto *elenco = d->findChild<QListView *>(QStringLiteral("listView"));
        ASSERT_NE(elenco, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return elenco->model()->rowCount(elenco->rootIndex()) > 0; }, 3000));
        for (int r = 0; r < elenco->model()->rowCount(elenco->rootIndex()); ++r)
            elencati << elenco->model()->index(r, 0, elenco->rootIndex()).data().toString();
        d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("nuovo"));
        salva->click();
    });
    QtPrompts prompts;
    const QString scelto =
        prompts.fileSalva(QString(), cartella, QStringLiteral("Progetti Orvanto-Velk (*.ORX);;Tutti i file (*)"));

    EXPECT_EQ(scelto, cartella + QStringLiteral("/nuovo.ORX"));
    EXPECT_EQ(cartellaMostrata, cartella);
    EXPECT_EQ(filtroMostrato, "Progetti Orvanto-Velk (*.ORX)");
    EXPECT_EQ(elencati, QStringList{"vecchio.orx"});
    EXPECT_EQ(pulsante, "&Salva");
}

// Once Qt speaks Italian, a device without an error still has nothing to report.
TEST_F(QtPromptsTest, DeviceWithoutErrorReportsNothingInAnyLanguage)
{
    QBuffer vuoto;
    EXPECT_TRUE(ErroreDispositivo(vuoto).isEmpty()) << vuoto.errorString().toStdString();
    QFile assente(percorso("assente.bin"));
    EXPECT_FALSE(assente.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ErroreDispositivo(assente).isEmpty());
}

} // namespace
