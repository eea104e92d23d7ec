// What a dialog shows is what the object keeps: a picture fill chosen for any filled kind is
// drawn as the dialog previewed it; a dimension's substitute value stays when its points move.
#include "FinestraDiProva.h"
#include "Risponditore.h"
#include "EstraiValore.h"
#include "ProprietaSelezionati.h"
#include "TipoQuota.h"
#include "TipoSuperficie.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ValoriDeiDialoghi : public DialogoDiProva
{
};

// "Immagine" chosen in "Proprietà Oggetto" for each kind the dialog edits: the preview shows
// the picture, and after OK the object draws it, at once and after the dialog is gone; the
// string's first fill is the picture.
TEST_F(ValoriDeiDialoghi, UnaCampituraImmagineSiDisegnaComeInAnteprima)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("motivo.bmp"));
    QImage motivo(8, 8, QImage::Format_RGB32);
    motivo.fill(Qt::red);
    ASSERT_TRUE(motivo.save(file, "BMP"));
    const auto rossi = [](const QImage &img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixel(x, y) == qRgb(255, 0, 0);
        return n;
    };
    // Grey-filled shapes over 20-60 mm, as a template holds them.
    const std::pair<const char *, QString> oggetti[] = {
        {"Rettangolo", QStringLiteral("|x1=20,000|y1=20,000|x2=60,000|y2=20,000|x3=60,000|y3=60,000|x4=20,000|"
                                      "y4=60,000|Col=0|TipoCont=0|SpesCont=0,5|Campitura=6|ColCamp=12632256|")},
        {"Cerchio", QStringLiteral("|x1=40,000|y1=40,000|x2=60,000|y2=40,000|Col=0|TipoCont=0|SpesCont=0,5|"
                                   "Campitura=6|ColCamp=12632256|")},
        {"Superficie", QStringLiteral("|nVert=4|x1=20,000|y1=20,000|x2=60,000|y2=20,000|x3=60,000|y3=60,000|"
                                      "x4=20,000|y4=60,000|Col=0|TipoCont=0|SpesCont=0,5|Campitura=6|"
                                      "ColCamp=12632256|")},
    };
    for (const auto &[tipo, stringa] : oggetti) {
        SCOPED_TRACE(tipo);
        Comandi().clear();
        Comandi().append(ClsComandi(QString::fromUtf8(tipo), stringa));
        int anteprima = 0;
        Risponditore r({[&](QDialog &dialogo) {
            auto *d = qobject_cast<TipoSuperficie *>(&dialogo);
            ASSERT_NE(d, nullptr);
            prompts.nomiFile = {file};
            d->List2->setCurrentRow(8);
            anteprima = rossi(d->Picture2->grab().toImage().convertToFormat(QImage::Format_RGB32));
            d->Command1->click();
        }});
        ASSERT_TRUE(ApriProprietaOggetto(cls, 1, QString::fromUtf8(tipo), stringa));
        EXPECT_EQ(r.rifiutati, 0) << qPrintable(prompts.ultimoTesto());
        EXPECT_GT(anteprima, 1000);
        ASSERT_EQ(Comandi().size(), 1);
        const QString scritta = Comandi().at(0).StringaComando;
        EXPECT_EQ(clsEstrai_Valore(QStringLiteral("|Campitura="), scritta), QStringLiteral("8"));
        // Drawn at 96 dpi, as the preview at 100 %, the dialog gone.
        QImage pagina(300, 300, QImage::Format_RGB32);
        pagina.fill(Qt::white);
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&pagina);
        QString t = QString::fromUtf8(tipo), sp = scritta;
        cls.Pic_VisualizzaOggetto(t, sp, true);
        cls.dati().UscitaSuStampante();
        const int px40 = qRound(40 * 96 / 25.4);
        EXPECT_EQ(pagina.pixel(px40, px40), qRgb(255, 0, 0));
        EXPECT_GT(rossi(pagina), 10000);
    }
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << qPrintable(prompts.ultimoTesto());
}

// A substitute value, typed or stored, stays when the points change afterwards; the measured
// value follows the points while no substitute was given (or the box was emptied).
TEST_F(ValoriDeiDialoghi, IlValoreSostitutivoRestaSeCambianoIPunti)
{
    const QString memorizzata = QStringLiteral("|Quota= 95,00 |x1=0|y1=0|x2=30|y2=40|ColLinea=0|Simbolo=Tacche|"
                                               "DimSimbolo=1|AngoloQuota=0|Carattere=Courier New|Altezza=8,00|Col=0|"
                                               "Grassetto=False|Sottolineato=False|Barrato=False|Corsivo=False|");
    const QString misurata = QString(memorizzata).replace(QStringLiteral("Quota= 95,00 "), QStringLiteral("Quota= 50,00 "));
    const struct
    {
        const char *nome;
        QString stringa;      // stored, or empty for a new one
        const char *digitato; // typed in the value box before the points change; null: nothing
        const char *atteso;   // the value box after X2 becomes 60
    } casi[] = {
        {"nuova, niente digitato", QString(), nullptr, "72,11"},
        {"nuova, 95 digitato", QString(), "95", "95"},
        {"nuova, digitato e cancellato", QString(), "", "72,11"},
        {"memorizzata sostitutiva", memorizzata, nullptr, "95,00"},
        {"memorizzata misurata", misurata, nullptr, "72,11"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        TipoQuota d(cls);
        d.LayoutPunti();
        if (c.stringa.isEmpty()) {
            d.Text5->setText(QStringLiteral("0"));
            d.Text6->setText(QStringLiteral("0"));
            d.Text2->setText(QStringLiteral("30"));
            d.Text3->setText(QStringLiteral("40"));
        } else {
            d.RiempiDaComando(c.stringa);
        }
        if (c.digitato) {
            d.Text7->selectAll();
            QTest::keyClicks(d.Text7, QString::fromUtf8(c.digitato));
            if (!*c.digitato)
                QTest::keyClick(d.Text7, Qt::Key_Backspace);
        }
        d.Text2->selectAll();
        QTest::keyClicks(d.Text2, QStringLiteral("60"));
        EXPECT_EQ(d.Text7->text(), QString::fromUtf8(c.atteso));
    }
}

} // namespace
