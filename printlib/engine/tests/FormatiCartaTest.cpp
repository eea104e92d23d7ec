// Every paper size the page set-up dialog offers is kept by the template: chosen, saved, read
// back and on the printer again.
#include "FormatiCarta.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The sizes the dialog lists, as the library prepares it for the system printer.
QList<QPageSize> FormatiOfferti(int *offertiDaQt = nullptr)
{
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    QPageSetupDialog dialogo(&p);
    auto *combo = dialogo.findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
    if (offertiDaQt)
        *offertiDaQt = combo ? combo->count() : 0;
    PreparaImpostaPagina(dialogo);
    QList<QPageSize> r;
    const auto *modello = combo ? qobject_cast<QStandardItemModel *>(combo->model()) : nullptr;
    for (int i = 0; modello && i < combo->count(); ++i)
        if (modello->item(i) && modello->item(i)->isEnabled())
            r << combo->itemData(i).value<QPageSize>();
    return r;
}

// Chooses `formato` in the dialog that ShowPrinterSetup is about to open, and confirms it;
// `margini` tells whether the margins were left on show.
void ScegliNelDialogo(const QPageSize &formato, bool *margini = nullptr)
{
    QTimer::singleShot(0, [formato, margini] {
        auto *d = qobject_cast<QPageSetupDialog *>(QApplication::activeModalWidget());
        if (!d)
            return;
        if (auto *combo = d->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"))) {
            int i = 0;
            while (i < combo->count() && combo->itemData(i).value<QPageSize>().id() != formato.id())
                ++i;
            combo->setCurrentIndex(i < combo->count() ? i : -1);
        }
        if (margini) {
            auto *m = d->findChild<QDoubleSpinBox *>(QStringLiteral("topMargin"));
            *margini = m && m->isVisibleTo(d);
        }
        if (const QString cartella = qEnvironmentVariable("QUADREL_GRAB_DIR");
            !cartella.isEmpty() && formato.id() == QPageSize::A6)
            d->grab().save(cartella + QStringLiteral("/ImpostaPaginaA6.png"));
        d->accept();
    });
}

QByteArray RigaFormato(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readLine().trimmed();
}

class FormatiCarta : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Prompts::setInstance(&prompts);
    }
    void TearDown() override { Prompts::setInstance(nullptr); }
    QTemporaryDir dir;
    ScriptedPrompts prompts;
};

// The list keeps what a file can hold, which is nearly all: the ISO A and B series, the
// envelopes and the North American sizes among them.
TEST_F(FormatiCarta, LaFinestraOffreCioCheIlModelloTiene)
{
    int daQt = 0;
    const QList<QPageSize> offerti = FormatiOfferti(&daQt);
    ASSERT_GT(daQt, 0) << "the page set-up dialog has no list of sizes to look at";
    EXPECT_GE(offerti.size(), 40);
    for (const QPageSize &f : offerti)
        EXPECT_TRUE(FormatoRegistrabile(f.id())) << f.name().toStdString();
    for (const QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::A5, QPageSize::A6, QPageSize::A3,
                                           QPageSize::Letter, QPageSize::Legal, QPageSize::EnvelopeDL})
        EXPECT_TRUE(std::any_of(offerti.cbegin(), offerti.cend(), [id](const QPageSize &f) { return f.id() == id; }))
            << QPageSize::name(id).toStdString();
}

// Each size offered: chosen in "Imposta Stampante", saved in the template, read back by another
// print object, and on its printer.
TEST_F(FormatiCarta, OgniFormatoOffertoSalvatoERiletto)
{
    const QList<QPageSize> offerti = FormatiOfferti();
    ASSERT_FALSE(offerti.isEmpty());
    const QString file = dir.filePath(QStringLiteral("formato.qtz"));
    for (const QPageSize &formato : offerti) {
        SCOPED_TRACE(formato.name().toStdString());
        clsModStampa cls;
        cls.dati().stampante.setOutputFormat(QPrinter::PdfFormat);
        cls.dati().stampante.setOutputFileName(dir.filePath(QStringLiteral("x.pdf")));
        cls.Anteprima(true);
        cls.AggiungiClasseComando(QStringLiteral("Linea"), QStringLiteral("|x1=10|y1=10|x2=50|y2=10|"));
        cls.EndDoc();
        bool margini = true;
        ScegliNelDialogo(formato, &margini);
        QString nome = cls.dati().stampante.outputFileName();
        ASSERT_TRUE(cls.ShowPrinterSetup(nullptr, nome)) << prompts.ultimoTesto().toStdString();
        EXPECT_FALSE(margini) << "margins that change nothing are on show";
        ASSERT_EQ(cls.dati().stampante.pageLayout().pageSize().id(), formato.id());
        cls.NomeDocumento(file);
        cls.SalvaModello();
        EXPECT_NE(RigaFormato(file), QByteArray("[PaperSize]:256"));

        clsModStampa letto;
        letto.PaperSize(formato.id() == QPageSize::A4 ? Dimensioni_Foglio::A5 : Dimensioni_Foglio::a4);
        ASSERT_TRUE(letto.ApriDocumento(file)) << prompts.ultimoTesto().toStdString();
        EXPECT_EQ(letto.dati().stampante.pageLayout().pageSize().id(), formato.id());
    }
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
}

// A size no file can hold, should one reach the printer set-up anyway, is refused with a word
// and the sheet stays as it was.
TEST_F(FormatiCarta, UnFormatoCheIlFileNonTieneERifiutato)
{
    QPageSize::PageSizeId senzaCodice = QPageSize::Custom;
    for (int id = 0; id < int(QPageSize::LastPageSize); ++id)
        if (!FormatoRegistrabile(QPageSize::PageSizeId(id))) {
            senzaCodice = QPageSize::PageSizeId(id);
            break;
        }
    if (senzaCodice == QPageSize::Custom)
        GTEST_SKIP() << "every page size has a code";
    clsModStampa cls;
    cls.PaperSize(Dimensioni_Foglio::A5);
    QTimer::singleShot(0, [senzaCodice] {
        auto *d = qobject_cast<QPageSetupDialog *>(QApplication::activeModalWidget());
        if (!d)
            return;
        // Greyed in the list, but chosen all the same (by the keyboard of another style, say).
        if (auto *combo = d->findChild<QComboBox *>(QStringLiteral("pageSizeCombo")))
            combo->setCurrentIndex(
                combo->findText(QPageSize::name(senzaCodice)));
        d->accept();
    });
    QString nome;
    EXPECT_FALSE(cls.ShowPrinterSetup(nullptr, nome));
    EXPECT_EQ(cls.dati().stampante.pageLayout().pageSize().id(), QPageSize::A5);
    ASSERT_EQ(prompts.messaggi.size(), 1);
    EXPECT_TRUE(prompts.messaggi.at(0).testo.contains(QStringLiteral("non si può registrare nel modello")));
}

// What "Imposta Stampante" shows when it opens, and what it chooses before OK.
struct Vista
{
    QPageSize::PageSizeId formato = QPageSize::Custom;
    bool orizzontale = false;
    bool aperta = false;
};

// Reads the dialog ShowPrinterSetup is about to open; then chooses `scelto` (when valid) in
// the other orientation, or nothing, and confirms.
void LeggiEConferma(Vista &vista, std::optional<QPageSize> scelto = std::nullopt)
{
    QTimer::singleShot(0, [&vista, scelto] {
        auto *d = qobject_cast<QPageSetupDialog *>(QApplication::activeModalWidget());
        if (!d)
            return;
        auto *combo = d->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
        auto *orizzontale = d->findChild<QRadioButton *>(QStringLiteral("landscape"));
        auto *verticale = d->findChild<QRadioButton *>(QStringLiteral("portrait"));
        vista.aperta = combo && orizzontale && verticale;
        if (!vista.aperta) {
            d->reject();
            return;
        }
        vista.formato = combo->currentData().value<QPageSize>().id();
        vista.orizzontale = orizzontale->isChecked();
        if (scelto) {
            int i = 0;
            while (i < combo->count() && combo->itemData(i).value<QPageSize>().id() != scelto->id())
                ++i;
            combo->setCurrentIndex(i < combo->count() ? i : -1);
            (vista.orizzontale ? verticale : orizzontale)->click();
        }
        d->accept();
    });
}

QByteArray Contenuto(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every size the dialog offers, in both orientations: the template's paper is what the dialog
// opens on; OK without a change leaves the file byte for byte; another size and orientation
// chosen are saved and shown the next time.
TEST_F(FormatiCarta, ImpostaStampanteSiApreSullaCartaDelModello)
{
    const QList<QPageSize> offerti = FormatiOfferti();
    ASSERT_GT(offerti.size(), 10);
    const QString file = dir.filePath(QStringLiteral("carta.qtz"));
    for (qsizetype i = 0; i < offerti.size(); ++i)
        for (const bool orizzontale : {false, true}) {
            const QPageSize &formato = offerti.at(i);
            SCOPED_TRACE(formato.name().toStdString() + (orizzontale ? " orizzontale" : " verticale"));
            {
                clsModStampa scrive;
                scrive.dati().stampante.setOutputFormat(QPrinter::PdfFormat);
                scrive.dati().stampante.setPageSize(formato);
                scrive.dati().stampante.setPageOrientation(orizzontale ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait);
                scrive.Anteprima(true);
                scrive.AggiungiClasseComando(QStringLiteral("Linea"), QStringLiteral("|x1=10|y1=10|x2=50|y2=10|"));
                scrive.EndDoc();
                scrive.NomeDocumento(file);
                scrive.SalvaModello();
            }
            const QByteArray scritto = Contenuto(file);
            ASSERT_TRUE(scritto.startsWith("[PaperSize]:"));
            ASSERT_TRUE(scritto.contains(orizzontale ? "[Orientamento]:2" : "[Orientamento]:1"));

            clsModStampa cls;
            cls.dati().stampante.setOutputFormat(QPrinter::PdfFormat);
            cls.dati().stampante.setOutputFileName(dir.filePath(QStringLiteral("x.pdf")));
            ASSERT_TRUE(cls.ApriDocumento(file)) << prompts.ultimoTesto().toStdString();
            Vista vista;
            LeggiEConferma(vista);
            QString nome;
            ASSERT_TRUE(cls.ShowPrinterSetup(nullptr, nome));
            ASSERT_TRUE(vista.aperta) << "the dialog has no size list or orientation buttons to read";
            EXPECT_EQ(vista.formato, formato.id());
            EXPECT_EQ(vista.orizzontale, orizzontale);
            cls.SalvaModello();
            EXPECT_EQ(Contenuto(file), scritto);

            // Another size, the other orientation: saved, and the dialog opens on them.
            const QPageSize altro = offerti.at((i + 1) % offerti.size());
            LeggiEConferma(vista, altro);
            ASSERT_TRUE(cls.ShowPrinterSetup(nullptr, nome));
            cls.SalvaModello();
            const QByteArray cambiato = Contenuto(file);
            EXPECT_TRUE(cambiato.contains(orizzontale ? "[Orientamento]:1" : "[Orientamento]:2"));
            {
                clsModStampa riletto;
                ASSERT_TRUE(riletto.ApriDocumento(file));
                EXPECT_EQ(riletto.dati().stampante.pageLayout().pageSize().id(), altro.id());
                EXPECT_EQ(riletto.dati().stampante.pageLayout().orientation(),
                          orizzontale ? QPageLayout::Portrait : QPageLayout::Landscape);
            }
            LeggiEConferma(vista);
            ASSERT_TRUE(cls.ShowPrinterSetup(nullptr, nome));
            EXPECT_EQ(vista.formato, altro.id());
            EXPECT_EQ(vista.orizzontale, !orizzontale);
        }
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
}

// A paper code no size answers to, read from a file: said once, naming the code; the
// document opens on the paper the printer has.
TEST_F(FormatiCarta, CodiceDiCartaSconosciutoDettoUnaVolta)
{
    const QString file = dir.filePath(QStringLiteral("ignoto.qtz"));
    {
        clsModStampa scrive;
        scrive.Anteprima(true);
        scrive.AggiungiClasseComando(QStringLiteral("Linea"), QStringLiteral("|x1=10|y1=10|x2=50|y2=10|"));
        scrive.EndDoc();
        scrive.NomeDocumento(file);
        scrive.SalvaModello();
    }
    const QByteArray buono = Contenuto(file);
    ASSERT_TRUE(buono.startsWith("[PaperSize]:9\r\n"));
    for (const char *codice : {"0", "256", "999"}) {
        SCOPED_TRACE(codice);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(buono).replace("[PaperSize]:9\r\n", QByteArray("[PaperSize]:") + codice + "\r\n"));
        f.close();
        prompts.messaggi.clear();
        clsModStampa cls;
        cls.PaperSize(Dimensioni_Foglio::A5);
        ASSERT_TRUE(cls.ApriDocumento(file));
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_TRUE(prompts.messaggi.at(0).testo.contains(QStringLiteral("codice %1,").arg(QLatin1String(codice))))
            << prompts.messaggi.at(0).testo.toStdString();
        EXPECT_EQ(cls.dati().stampante.pageLayout().pageSize().id(), QPageSize::A5);
    }
}

} // namespace
