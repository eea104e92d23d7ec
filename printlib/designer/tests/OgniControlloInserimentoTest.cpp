// Every control of the dialog that inserts a new object sets its keys in the object placed:
// for each kind the designer places by a click and a dialog, the dialog is walked as it
// shows, each control through which a value is set is changed alone as a user does, OK, and
// the new object's command string holds the value chosen in the keys that control sets (the
// rows of the property dialogs' table); the page draws it as the object placed without the
// change does not. A control with no row fails.
#include "ApplicaDialoghi.h"
#include "ControlliDeiDialoghi.h"
#include "EstraiValore.h"
#include "FinestraAnteprima.h"
#include "FinestraStampaDiProva.h"
#include "ProprietaSelezionati.h"
#include "Risponditore.h"
#include "RigheControlli.h"
#include "UsoControlli.h"
#include "TipoTesto.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "frmStampa.h"

#include "platform/Prompts.h"
#include "platform/tests/AlDialogo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QPoint PixelCarta(const frmStampa &f, double x, double y)
{
    const double k = frmStampa::PxPerMm() * f.ScalaPagina();
    return QPoint(int(std::lround(x * k)), int(std::lround(y * k)));
}

class OgniControlloInserimento : public ProvaConImmagineRossa
{
protected:
    void SetUp() override
    {
        ProvaConImmagineRossa::SetUp();
        ASSERT_NO_FATAL_FAILURE(ApriModelloA4(QStringLiteral("Modello Fattura")));
    }
    void TearDown() override
    {
        ChiudiFinestra();
        RegistraFinestraAnteprima({});
        ProvaConImmagineRossa::TearDown();
    }
    // The kind's tool, a click at (40; 50) mm, the dialog answered by `f`, the command ended:
    // the commands of page 1 afterwards.
    QList<ClsComandi> Inserisci(const QString &tipo, const std::function<void(TipoTesto &)> &f)
    {
        cls.dati().Pagina(1).Comandi.clear();
        auto *b = win->findChild<QToolBar *>(QStringLiteral("Toolbar1_2"));
        QTest::mouseClick(b->widgetForAction(b->findChild<QAction *>(tipo)), Qt::LeftButton);
        AlDialogo<TipoTesto> d(f);
        QTest::mouseMove(pic, PixelCarta(*win, 40, 50));
        QTest::mouseClick(pic, Qt::LeftButton, {}, PixelCarta(*win, 40, 50));
        QTest::keyClick(win.get(), Qt::Key_Escape);
        EXPECT_EQ(d.aperti, 1) << qPrintable(tipo);
        return cls.dati().Pagina(1).Comandi;
    }
    // What a new object needs to be placed at all: a text, a picture's file.
    void Base(const QString &tipo, TipoTesto &d, const QString &tranne)
    {
        if (tipo == QLatin1String("Testo") && tranne != QLatin1String("Text1"))
            d.Text1->setText(QStringLiteral("Prova"));
        if (tipo == QLatin1String("Testo Esteso") && tranne != QLatin1String("Text9"))
            d.Text9->setPlainText(QStringLiteral("Prova di un testo\nsu due righe")); // a pitch and a width show
        if (tipo == QLatin1String("Immagine") && tranne != QLatin1String("Text1") && tranne != QLatin1String("Command5")) {
            d.Text1->setText(file);
            d.Text5->setText(QStringLiteral("30"));
            d.Text6->setText(QStringLiteral("20"));
        }
    }
};

TEST_F(OgniControlloInserimento, CiascunControlloImpostaLeSueChiaviNelNuovoOggetto)
{
    ScelteDiProva();
    int provati = 0;
    for (const QString &tipo : {QStringLiteral("Testo"), QStringLiteral("Testo Esteso"), QStringLiteral("Immagine")}) {
        // The controls as the insertion dialog shows, and the object placed with none changed.
        QStringList nomi;
        QString classe;
        const QList<ClsComandi> base = Inserisci(tipo, [&](TipoTesto &d) {
            classe = QString::fromLatin1(d.metaObject()->className());
            for (const ControlloDialogo &c : ControlliDiValore(d))
                nomi.append(c.nome);
            Base(tipo, d, {});
            d.Command1->click();
        });
        ASSERT_EQ(base.size(), 1) << qPrintable(tipo + QStringLiteral(": ") + prompts.ultimoTesto());
        ASSERT_FALSE(nomi.isEmpty());
        const QImage prima = Disegno(base.at(0));
        for (const QString &nome : nomi) {
            SCOPED_TRACE(qPrintable(tipo + QStringLiteral(", inserimento, ") + nome));
            const Riga *riga = RigaDi(classe, tipo, nome);
            if (!riga) {
                ADD_FAILURE() << "nessuna riga per il controllo " << qPrintable(nome);
                continue;
            }
            prompts.messaggi.clear();
            prompts.nomiFile = {file};
            UsoControllo uso;
            const QList<ClsComandi> dopo = Inserisci(tipo, [&](TipoTesto &d) {
                Base(tipo, d, nome);
                QWidget *w = d.findChild<QWidget *>(nome);
                ASSERT_NE(w, nullptr);
                uso = UsaControllo(d, w, nome, *riga, file);
                d.Command1->click();
            });
            ASSERT_EQ(dopo.size(), 1) << qPrintable(prompts.ultimoTesto());
            ++provati;
            const QString s = dopo.at(0).StringaComando;
            bool cambia = false, colore = false;
            const QHash<QString, QString> chiavi = ChiaviAttese(*riga, uso, file);
            for (auto it = chiavi.cbegin(); it != chiavi.cend(); ++it) {
                const QString &k = it.key(), &v = it.value();
                const QString letto = clsEstrai_Valore(QLatin1Char('|') + k + QLatin1Char('='), s);
                EXPECT_TRUE(s.contains(QLatin1Char('|') + k + QLatin1Char('='))) << qPrintable(k + QStringLiteral(" in ") + s);
                if (v != QLatin1String("*")) {
                    // The same value: a new text's colour is written grouped (3.448.850), as readers take it.
                    EXPECT_TRUE(letto == v || (StessoValore(letto, v) && QString(letto).remove(QLatin1Char('.')) == v))
                        << qPrintable(k + QStringLiteral(" = ") + letto + QStringLiteral(" in ") + s + QStringLiteral(", atteso ") + v);
                }
                colore = colore || v == QString::number(Scelto) || v == QLatin1String("3.448.850");
                cambia = cambia || !StessoValore(letto, clsEstrai_Valore(QLatin1Char('|') + k + QLatin1Char('='), base.at(0).StringaComando));
            }
            if (!cambia || !riga->disegnato)
                continue;
            // The page draws the object placed otherwise than the one placed without the change.
            const QImage ora = Disegno(dopo.at(0));
            EXPECT_NE(ora, prima) << "disegnato come senza il cambio: " << qPrintable(s);
            if (colore) {
                EXPECT_GT(PixelDelColore(ora, SceltoRgb), 0) << "il colore scelto non si vede";
            }
            if (s.contains(QStringLiteral("|Percorso=") + file)) {
                EXPECT_GT(PixelDelColore(ora, qRgb(255, 0, 0)), 100) << "l'immagine non si vede";
            }
        }
    }
    EXPECT_GT(provati, 15);
}

} // namespace
