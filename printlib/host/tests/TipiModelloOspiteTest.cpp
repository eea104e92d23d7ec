// The host's model types in the designer window: "Inserisci > Oggetto Modello" lists them,
// a barcode and a print date are placed with a click and their registered fields, the
// object panel's "Modifica" reopens them, and a new template keeps offering them.
#include "TipiModelloOspite.h"

#include "TipoCodBarre.h"
#include "TipoTesto.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "frmStampa.h"

#include "platform/Prompts.h"
#include "platform/tests/AlDialogo.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

QStringList Voci(const QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

class TipiOspite : public testing::Test
{
protected:
    void SetUp() override
    {
        Prompts::setInstance(&prompts);
        cls.Anteprima(true);
        RegistraTipiModelloOspite(cls);
        cls.TipoDocumento(QStringLiteral("Modello"));
        cls.PaperSize(Dimensioni_Foglio::a4);
        cls.EndDoc();
        win = std::make_unique<frmStampa>();
        cls.dati().ImpostaUscita(win->PicPrinter());
        win->Init(cls);
        cls.dati().finestra = win.get();
        win->ShowFirstPage();
        win->ImpostaForm();
        win->resize(1366, 768);
        win->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(win.get()));
        pic = win->findChild<QWidget *>(QStringLiteral("PicPrinter"));
    }
    void TearDown() override
    {
        cls.dati().finestra = nullptr;
        win.reset();
        Prompts::setInstance(nullptr);
    }
    QList<ClsComandi> &Comandi() { return cls.dati().Pagina(1).Comandi; }
    // "Inserisci > Oggetto Modello", then a double click on `voce`.
    void Scegli(const QString &voce)
    {
        QAction *menu = win->findChild<QAction *>(QStringLiteral("mnuOggettoModello"));
        ASSERT_TRUE(menu && menu->isVisible() && menu->isEnabled());
        menu->trigger();
        QListWidget *l = win->ListObjModel;
        ASSERT_TRUE(l->isVisible());
        const auto trovati = l->findItems(voce, Qt::MatchExactly);
        ASSERT_EQ(trovati.size(), 1) << voce.toStdString();
        l->setCurrentItem(trovati.first());
        const QRect r = l->visualItemRect(trovati.first());
        // A double click as the system delivers it: a click, then the second press.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }
    void Clic(double x, double y)
    {
        const double k = frmStampa::PxPerMm() * win->ScalaPagina();
        const QPoint p(int(std::lround(x * k)), int(std::lround(y * k)));
        QTest::mouseMove(pic, p);
        QTest::mouseClick(pic, Qt::LeftButton, {}, p);
    }

    ScriptedPrompts prompts;
    clsModStampa cls;
    std::unique_ptr<frmStampa> win;
    QWidget *pic = nullptr;
};

TEST_F(TipiOspite, CodiceABarreEDataStampaSiPosanoConICampiRegistrati)
{
    QStringList campi;
    AlDialogo<TipoCodBarre> barre([&](TipoCodBarre &d) {
        campi = Voci(d.Combo1);
        d.Combo1->setCurrentText(QStringLiteral("CodiceArticolo"));
        d.Command1->click();
    });
    Scegli(QStringLiteral("Codice a Barre"));
    Clic(30, 40);
    EXPECT_EQ(barre.titolo, QStringLiteral("Inserisci Codice a Barre"));
    EXPECT_EQ(barre.rifiutati, 0) << prompts.ultimoTesto().toStdString();
    EXPECT_EQ(campi, (QStringList{QStringLiteral("CodiceArticolo"), QStringLiteral("NumeroDocumento")}));
    ASSERT_EQ(Comandi().size(), 1);
    EXPECT_EQ(Comandi().at(0).NomeComando, QStringLiteral("Codice a Barre"));
    EXPECT_TRUE(Comandi().at(0).StringaComando.contains(QLatin1String("|Campo=CodiceArticolo|")))
        << Comandi().at(0).StringaComando.toStdString();
    QTest::keyClick(win.get(), Qt::Key_Escape);

    QStringList formati;
    AlDialogo<TipoTesto> data([&](TipoTesto &d) {
        formati = Voci(d.Combo1);
        d.Combo1->setCurrentText(QStringLiteral("d mmmm yyyy"));
        d.Text8->setText(QStringLiteral("12")); // the characters the date may take
        d.Command1->click();
    });
    Scegli(QStringLiteral("Data Stampa"));
    Clic(30, 80);
    EXPECT_EQ(data.titolo, QStringLiteral("Inserisci Data Stampa"));
    EXPECT_EQ(data.rifiutati, 0) << prompts.ultimoTesto().toStdString();
    EXPECT_EQ(formati, (QStringList{QStringLiteral("dd/mm/yyyy"), QStringLiteral("d mmmm yyyy")}));
    ASSERT_EQ(Comandi().size(), 2);
    EXPECT_EQ(Comandi().at(1).NomeComando, QStringLiteral("Data Stampa"));
    EXPECT_TRUE(Comandi().at(1).StringaComando.contains(QLatin1String("|Formato=d mmmm yyyy|")))
        << Comandi().at(1).StringaComando.toStdString();
    QTest::keyClick(win.get(), Qt::Key_Escape);

    // The object panel's "Modifica" on the barcode: its own dialog, its field selected.
    win->findChild<QAction *>(QStringLiteral("mnuDBoggetti"))->trigger();
    auto *lista = win->findChild<QTreeWidget *>(QStringLiteral("ListVdb"));
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    lista->setCurrentItem(lista->topLevelItem(0));
    QString campo;
    AlDialogo<TipoCodBarre> proprieta([&](TipoCodBarre &d) { campo = d.Combo1->currentText(); });
    auto *barra = win->findChild<QToolBar *>(QStringLiteral("Toolbar3"));
    QTest::mouseClick(barra->widgetForAction(barra->findChild<QAction *>(QStringLiteral("Modifica"))), Qt::LeftButton);
    EXPECT_EQ(proprieta.titolo, QStringLiteral("Proprietà Codice a Barre Selezionato"));
    EXPECT_EQ(campo, QStringLiteral("CodiceArticolo"));
}

// "Nuovo" starts an empty template that still offers the host's types.
TEST_F(TipiOspite, UnNuovoModelloOffreAncoraITipi)
{
    prompts.rispondi(Risposta::No); // nothing to save
    auto *file = win->findChild<QToolBar *>(QStringLiteral("Toolbar1_1"));
    ASSERT_NE(file, nullptr);
    QTest::mouseClick(file->widgetForAction(file->findChild<QAction *>(QStringLiteral("Nuovo"))), Qt::LeftButton);
    EXPECT_EQ(cls.PagineTotAnteprima(), 1);
    win->findChild<QAction *>(QStringLiteral("mnuOggettoModello"))->trigger();
    EXPECT_EQ(win->ListObjModel->findItems(QStringLiteral("Codice a Barre"), Qt::MatchExactly).size(), 1);
    EXPECT_EQ(win->ListObjModel->findItems(QStringLiteral("Data Stampa"), Qt::MatchExactly).size(), 1);
}

} // namespace
