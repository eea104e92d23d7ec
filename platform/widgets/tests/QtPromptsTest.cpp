// The toolkit's prompts: file-type lists matching any letter case, the save dialog in
// Italian adding the extension, Qt's Italian locale, and device failures with no text.
#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QStyle>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTreeView>
#include <QScreen>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>

#include "GuidaModale.h"
#include "TestSupport.h"
#include "platform/Regionale.h"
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
        // The written pattern first: its suffix is what the dialog gives a name when the
        // user picks the entry.
        {"Progetti Orvanto-Velk (*.ORX);;Tutti i file (*)",
         {"Progetti Orvanto-Velk (*.ORX) (*.ORX *.[oO][rR][xX])", "Tutti i file (*) (*)"},
         "ORX"},
        // Several patterns: each is freed of letter case; the first gives the extension.
        {"Analisi (*.ACS *.bak)", {"Analisi (*.ACS *.bak) (*.ACS *.bak *.[aA][cC][sS] *.[bB][aA][kK])"}, "ACS"},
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
        QLocale::setDefault(localePrima);
        Sandbox::TearDown();
    }
    const QLocale localePrima; // the default before the fixture made it Italian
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

// Saving under the name proposed: the dialog shows it with its own suffix, choosing the
// entries of the type list keeps a real suffix, and the file is written under that name.
// Files of the type show whatever the letter case of their suffix. The template dialogs,
// the project and the load-analysis dialogs all come through here.
TEST_F(QtPromptsTest, SaveDialogProposesTheNameWithItsOwnSuffix)
{
    const QString cartella = percorso("modelli");
    ASSERT_TRUE(QDir().mkpath(cartella));
    for (const char *nome : {"altro.Qtz", "nota.txt"}) {
        QFile f(cartella + QLatin1Char('/') + QLatin1String(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const struct
    {
        const char *proposto, *filtro;
        const char *mostrato;   // the name in the box when the dialog opens
        const char *dopoFiltri; // after choosing the second entry and the first again
        const char *voce;       // the first entry as the list shows it
    } casi[] = {
        {"t1.qtz", "Modello di Stampa Documento (*.QTZ);;Tutti i file (*)", "t1.qtz", "t1.QTZ",
         "Modello di Stampa Documento (*.QTZ)"},
        {"t1.QSZ", "Documento di Stampa (*.QSZ);;Tutti i file (*)", "t1.QSZ", "t1.QSZ", "Documento di Stampa (*.QSZ)"},
        {"prova.orx", "Progetti Orvanto-Velk (*.ORX);;Tutti i file (*)", "prova.orx", "prova.ORX",
         "Progetti Orvanto-Velk (*.ORX)"},
        {"carichi.acs", "Analisi Carichi Solai (*.ACS *.acs);;Tutti i file (*)", "carichi.acs", "carichi.ACS",
         "Analisi Carichi Solai (*.ACS *.acs)"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.proposto);
        QString mostrato, dopoFiltri, voce;
        QStringList elencati;
        TestSupport::GuidaProssimoModale([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            ASSERT_NE(d, nullptr);
            auto *nome = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            auto *tipo = d->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(nome, nullptr);
            ASSERT_NE(tipo, nullptr);
            mostrato = nome->text();
            voce = tipo->itemText(0);
            auto *elenco = d->findChild<QListView *>(QStringLiteral("listView"));
            ASSERT_NE(elenco, nullptr);
            if (QByteArray(c.filtro).startsWith("Modello")) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return elenco->model()->rowCount(elenco->rootIndex()) > 0; }, 3000));
                for (int r = 0; r < elenco->model()->rowCount(elenco->rootIndex()); ++r)
                    elencati << elenco->model()->index(r, 0, elenco->rootIndex()).data().toString();
            }
            // The user picks "Tutti i file" and then the type again, as from the list.
            tipo->setCurrentIndex(1);
            emit tipo->activated(1);
            tipo->setCurrentIndex(0);
            emit tipo->activated(0);
            dopoFiltri = nome->text();
            d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Save)->click();
        });
        QtPrompts prompts;
        const QString scelto = prompts.fileSalva(QString(), cartella + QLatin1Char('/') + QLatin1String(c.proposto),
                                                 QLatin1String(c.filtro));
        EXPECT_EQ(mostrato, QLatin1String(c.mostrato));
        EXPECT_EQ(dopoFiltri, QLatin1String(c.dopoFiltri));
        EXPECT_EQ(voce, QLatin1String(c.voce));
        EXPECT_EQ(scelto, cartella + QLatin1Char('/') + QLatin1String(c.dopoFiltri));
        if (QByteArray(c.filtro).startsWith("Modello")) {
            EXPECT_EQ(elencati, QStringList{"altro.Qtz"});
        }
    }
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


// Qt's dialogs name months and file types in Italian, whatever the system's language; the
// program's numbers keep their own rules (decimal comma, dot grouping) and its files the
// decimal point.
TEST_F(QtPromptsTest, QtSpeaksItalianAndTheNumbersKeepTheirRules)
{
    EXPECT_EQ(QLocale().language(), QLocale::Italian);
    EXPECT_EQ(QLocale().monthName(12), "dicembre");
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 14), QLocale::ShortFormat), "14/12/26");

    const QString cartella = percorso("tipi");
    ASSERT_TRUE(QDir().mkpath(cartella));
    QFile ignoto(cartella + QStringLiteral("/dati.zzqq"));
    ASSERT_TRUE(ignoto.open(QIODevice::WriteOnly));
    ignoto.write("\x01\x02\x03\xff", 4);
    ignoto.close();
    QLocale mostrato;
    QString tipo;
    TestSupport::GuidaProssimoModale([&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(d, nullptr);
        mostrato = d->locale();
        auto *elenco = d->findChild<QListView *>(QStringLiteral("listView"));
        ASSERT_NE(elenco, nullptr);
        const QAbstractItemModel *m = elenco->model();
        EXPECT_TRUE(QTest::qWaitFor([&] { return m->rowCount(elenco->rootIndex()) > 0; }, 3000));
        if (m->rowCount(elenco->rootIndex()) > 0)
            tipo = m->index(0, 2, elenco->rootIndex()).data().toString(); // the type column
        d->reject();
    });
    QtPrompts prompts;
    prompts.fileApri(QString(), cartella, QStringLiteral("Tutti i file (*)"));
    EXPECT_EQ(mostrato.language(), QLocale::Italian);
    EXPECT_EQ(tipo, "Sconosciuto"); // a file of no known type

    EXPECT_EQ(Regionale::TestoNumero(1234.5), "1234,5");
    EXPECT_EQ(Regionale::Format(1234567.5, QStringLiteral("#,##0.00")), "1.234.567,50");
    EXPECT_EQ(Regionale::ToNumber(QStringLiteral("1.234,5")), 1234.5);
    EXPECT_EQ(QString::number(1234.5), "1234.5"); // what the files write
    EXPECT_EQ(QStringLiteral("2.5").toDouble(), 2.5);
}

} // namespace

// A message naming a long path or a long value stays inside its box: the box may break
// such a word, so no piece of the text is wider than the label that shows it.
TEST_F(QtPromptsTest, LongWordsOfAMessageStayInsideTheBox)
{
    const QString percorsoLungo =
        QStringLiteral("/home/utente/Documenti/Modelli di stampa/Clienti/Archivio 2026/") +
        QStringLiteral("modello-fattura-accompagnatoria-con-riepilogo-iva-e-righe-di-dettaglio-").repeated(2) +
        QStringLiteral("definitivo.qtz");
    const QString valoreLungo = QStringLiteral("NCar=") + QStringLiteral("9").repeated(120);
    for (const QString &testo :
         {QStringLiteral("Riga 12: il file è troncato a metà di un comando: ") + percorsoLungo,
          QStringLiteral("Overflow: %1 supera il limite di 32767.").arg(valoreLungo)}) {
        int piuLargo = 0, larghezzaEtichetta = 0;
        QString mostrato;
        TestSupport::GuidaProssimoModale([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            ASSERT_NE(box, nullptr);
            auto *etichetta = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(etichetta, nullptr);
            mostrato = etichetta->text();
            larghezzaEtichetta = etichetta->width();
            const QFontMetrics fm(etichetta->font());
            static const QRegularExpression pause(QStringLiteral("[\\s\\x{200B}]+"));
            for (const QString &pezzo : mostrato.split(pause, Qt::SkipEmptyParts))
                piuLargo = std::max(piuLargo, fm.horizontalAdvance(pezzo));
            box->accept();
        });
        QtPrompts prompts;
        prompts.msgBox(testo, Pulsanti::Ok, Icona::Critico, QStringLiteral("Quadrel"));
        ASSERT_FALSE(mostrato.isEmpty());
        EXPECT_LE(piuLargo, larghezzaEtichetta) << testo.toStdString();
        // What the user reads is the message itself (break points and joiners are unseen).
        EXPECT_EQ(QString(mostrato).remove(QChar(0x200B)).remove(QChar(0x2060)), testo);
    }
}

// A unit is never broken across two lines of a box: "N/mm²" stays whole wherever the
// words before it put it; the text is the message itself.
TEST_F(QtPromptsTest, AUnitIsNeverBrokenAcrossLines)
{
    const QStringList unita = {QStringLiteral("N/mm²"), QStringLiteral("daN/m³"), QStringLiteral("kN/mq")};
    for (const QString &u : unita) {
        // Words of every length before the unit bring it to every place of a line.
        for (int n = 0; n < 60; ++n) {
            const QString testo = QStringLiteral("Resistenza a Snervamento %1: valore fuori dai limiti: da 0 "
                                                 "(escluso) a 10000 %2.")
                                      .arg(QStringLiteral("x ").repeated(n), u);
            QStringList righe;
            QString mostrato;
            TestSupport::GuidaProssimoModale([&](QWidget *w) {
                auto *box = qobject_cast<QMessageBox *>(w);
                ASSERT_NE(box, nullptr);
                auto *etichetta = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                ASSERT_NE(etichetta, nullptr);
                mostrato = etichetta->text();
                // The lines as the label lays them out.
                QTextLayout layout(mostrato, etichetta->font());
                QTextOption opzione;
                opzione.setWrapMode(QTextOption::WordWrap);
                layout.setTextOption(opzione);
                layout.beginLayout();
                for (QTextLine r = layout.createLine(); r.isValid(); r = layout.createLine()) {
                    r.setLineWidth(etichetta->contentsRect().width());
                    righe << mostrato.mid(r.textStart(), r.textLength());
                }
                layout.endLayout();
                box->accept();
            });
            QtPrompts prompts;
            prompts.msgBox(testo, Pulsanti::Ok, Icona::Critico, QStringLiteral("Orvanto"));
            static const QRegularExpression invisibili(QStringLiteral("[\\x{200B}\\x{2060}]"));
            EXPECT_EQ(QString(mostrato).remove(invisibili), testo);
            ASSERT_GT(righe.size(), 1) << n; // the text does break somewhere
            const bool intera = std::any_of(righe.begin(), righe.end(), [&](const QString &r) {
                return QString(r).remove(invisibili).contains(u);
            });
            EXPECT_TRUE(intera) << u.toStdString() << " " << n << ": " << righe.join(QLatin1Char('|')).toStdString();
        }
    }
}

namespace {

// Every button of every kind of box carries its key: the underlined letter, with Alt or
// alone (as "N" answers No), answers as the click would, wherever the focus is in the box.
TEST_F(QtPromptsTest, EveryMessageBoxButtonHasItsKey)
{
    const struct
    {
        Pulsanti pulsanti;
        QStringList testi; // the buttons, as the box shows them
        Qt::Key tasto;     // pressed with Alt
        Risposta risposta;
    } casi[] = {
        {Pulsanti::Ok, {"&OK"}, Qt::Key_O, Risposta::Ok},
        {Pulsanti::OkAnnulla, {"&OK", "&Annulla"}, Qt::Key_O, Risposta::Ok},
        {Pulsanti::OkAnnulla, {"&OK", "&Annulla"}, Qt::Key_A, Risposta::Annulla},
        {Pulsanti::SiNo, {"&Sì", "&No"}, Qt::Key_S, Risposta::Si},
        {Pulsanti::SiNo, {"&Sì", "&No"}, Qt::Key_N, Risposta::No},
        {Pulsanti::SiNoAnnulla, {"&Sì", "&No", "&Annulla"}, Qt::Key_S, Risposta::Si},
        {Pulsanti::SiNoAnnulla, {"&Sì", "&No", "&Annulla"}, Qt::Key_N, Risposta::No},
        {Pulsanti::SiNoAnnulla, {"&Sì", "&No", "&Annulla"}, Qt::Key_A, Risposta::Annulla},
    };
    for (const Qt::KeyboardModifiers modificatori : {Qt::KeyboardModifiers(Qt::AltModifier), Qt::KeyboardModifiers()})
    for (const auto &c : casi) {
        SCOPED_TRACE(c.testi.join(QLatin1Char(' ')).toStdString()
                     + (modificatori ? " Alt+" : " ") + QKeySequence(c.tasto).toString().toStdString());
        QStringList testi;
        TestSupport::GuidaProssimoModale([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            ASSERT_NE(box, nullptr);
            QList<QAbstractButton *> pulsanti = box->buttons();
            std::sort(pulsanti.begin(), pulsanti.end(),
                      [](QAbstractButton *a, QAbstractButton *b) { return a->x() < b->x(); });
            for (QAbstractButton *b : pulsanti)
                testi << b->text();
            box->activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }, 5000));
            // The key goes where the user's would: to the button that has the focus.
            QWidget *fuoco = QApplication::focusWidget();
            QTest::keyClick(fuoco && box->isAncestorOf(fuoco) ? fuoco : box, c.tasto, modificatori);
            // The key presses its button as a click does, shown pressed for a moment.
            EXPECT_TRUE(QTest::qWaitFor([box] { return !box->isVisible(); }, 5000));
        });
        QtPrompts prompts;
        const Risposta r = prompts.msgBox(QStringLiteral("Salvare le modifiche?"), c.pulsanti, Icona::Nessuna, QString());
        std::sort(testi.begin(), testi.end());
        QStringList attesi = c.testi;
        std::sort(attesi.begin(), attesi.end());
        EXPECT_EQ(testi, attesi);
        EXPECT_EQ(r, c.risposta);
    }
}

// Every message box fits its screen, with its buttons: a text taller than the room is cut
// with "…" and the whole of it is in the detail, which opens inside the screen too.
TEST_F(QtPromptsTest, EveryMessageBoxFitsTheScreen)
{
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    SCOPED_TRACE(QStringLiteral("screen %1x%2").arg(schermo.width()).arg(schermo.height()).toStdString());
    // Where the run is meant for a given screen, it is that screen.
    if (const QString atteso = qEnvironmentVariable("ORVANTO_SCHERMO_PROVA"); !atteso.isEmpty()) {
        EXPECT_EQ(QStringLiteral("%1x%2").arg(schermo.width()).arg(schermo.height()), atteso);
    }
    QStringList righe;
    for (int i = 1; i <= 200; ++i)
        righe << QStringLiteral("Riga %1: valore fuori dai limiti").arg(i);
    QString comando;
    while (comando.size() < 3000)
        comando += QStringLiteral("TESTO;%1;1500;Arial;10;0;Riepilogo delle righe;").arg(comando.size());
    comando.truncate(3000);
    const struct
    {
        const char *caso;
        QString testo;
        bool tagliato; // cut, the whole text in the detail
    } casi[] = {
        {"short", QStringLiteral("File non trovato."), false},
        {"long single word", QStringLiteral("X").repeated(3000), true},
        {"many lines", righe.join(QLatin1Char('\n')), true},
        {"3000-character command string",
         QStringLiteral("Errore 13 nella stringa di comando:\n") + comando, true},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QRect riquadro, conDettaglio;
        QString mostrato, dettaglio;
        TestSupport::GuidaProssimoModale([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([box] { return box->isVisible() && box->width() > 0; }, 5000));
            riquadro = box->frameGeometry();
            mostrato = box->text();
            dettaglio = box->detailedText();
            // The detail button opens the scrolling detail.
            for (QAbstractButton *b : box->buttons())
                if (box->buttonRole(b) == QMessageBox::ActionRole)
                    b->click();
            QApplication::processEvents();
            conDettaglio = box->frameGeometry();
            QAbstractButton *ok = nullptr;
            for (QAbstractButton *b : box->buttons())
                if (box->buttonRole(b) == QMessageBox::AcceptRole)
                    ok = b;
            ASSERT_NE(ok, nullptr);
            // The OK button is on the screen.
            EXPECT_TRUE(schermo.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
            box->accept();
        });
        QtPrompts prompts;
        prompts.msgBox(c.testo, Pulsanti::Ok, Icona::Critico, QStringLiteral("Quadrel"));
        EXPECT_LE(riquadro.width(), schermo.width());
        EXPECT_LE(riquadro.height(), schermo.height());
        EXPECT_LE(conDettaglio.height(), schermo.height());
        EXPECT_LE(conDettaglio.width(), schermo.width());
        const QString letto = QString(mostrato).remove(QChar(0x200B)).remove(QChar(0x2060));
        if (c.tagliato) {
            ASSERT_TRUE(letto.endsWith(QChar(0x2026))) << letto.right(40).toStdString();
            EXPECT_TRUE(c.testo.startsWith(letto.chopped(1)));
            EXPECT_EQ(dettaglio, c.testo);
        } else {
            EXPECT_EQ(letto, c.testo);
            EXPECT_TRUE(dettaglio.isEmpty());
        }
    }
}

// The file list speaks the program's language whatever the system's: sizes, dates and the
// type of a folder as in Italy, the column titles and the dialog's labels in Italian.
TEST_F(QtPromptsTest, FileListInItalianWhateverTheSystemLanguage)
{
    ASSERT_NE(traduzione, nullptr) << "Qt's Italian translation is not installed";
    SCOPED_TRACE("system locale " + QLocale::system().name().toStdString());
    const QString cartella = percorso("elenco");
    ASSERT_TRUE(QDir().mkpath(cartella + QStringLiteral("/Progetti")));
    QFile file(cartella + QStringLiteral("/solaio.ORX"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write(QByteArray(21637, 'x'));
    const QDateTime quando(QDate(2026, 12, 14), QTime(20, 13));
    ASSERT_TRUE(file.setFileTime(quando, QFileDevice::FileModificationTime));
    file.close();

    for (const bool salva : {false, true}) {
        SCOPED_TRACE(salva ? "save dialog" : "open dialog");
        QMap<QString, QStringList> righe; // by name: size, type, date
        QStringList titoli;
        TestSupport::GuidaProssimoModale([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            ASSERT_NE(d, nullptr);
            d->setViewMode(QFileDialog::Detail);
            auto *albero = d->findChild<QTreeView *>(QStringLiteral("treeView"));
            ASSERT_NE(albero, nullptr);
            const QAbstractItemModel *m = albero->model();
            const QModelIndex radice = albero->rootIndex();
            EXPECT_TRUE(QTest::qWaitFor([&] { return m->rowCount(radice) >= 2; }, 5000));
            for (int r = 0; r < m->rowCount(radice); ++r)
                righe[m->index(r, 0, radice).data().toString()] = QStringList{
                    m->index(r, 1, radice).data().toString(), m->index(r, 2, radice).data().toString(),
                    m->index(r, 3, radice).data().toString()};
            for (int k = 0; k < 4; ++k)
                titoli << m->headerData(k, Qt::Horizontal).toString();
            for (const char *nome : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                if (auto *etichetta = d->findChild<QLabel *>(QLatin1String(nome)))
                    titoli << etichetta->text();
            d->reject();
        });
        QtPrompts prompts;
        if (salva)
            prompts.fileSalva(QString(), cartella + QStringLiteral("/nuovo.ORX"), QStringLiteral("Tutti i file (*)"));
        else
            prompts.fileApri(QString(), cartella, QStringLiteral("Tutti i file (*)"));
        EXPECT_EQ(righe.value(QStringLiteral("solaio.ORX")).value(0), "21,13 KiB");
        EXPECT_EQ(righe.value(QStringLiteral("solaio.ORX")).value(2), "14/12/26 20:13");
        EXPECT_EQ(righe.value(QStringLiteral("Progetti")).value(1), "Cartella");
        EXPECT_EQ(righe.value(QStringLiteral("Progetti")).value(0), "");
        EXPECT_EQ(titoli.size(), 7);
        for (const char *inglese :
             {"Name", "Size", "Type", "Kind", "Date Modified", "Look in:", "File &name:", "Files of type:"})
            EXPECT_FALSE(titoli.contains(QLatin1String(inglese))) << titoli.join(", ").toStdString();
    }
}

// Nothing of the file list is cut at the screen the program is used on (1366 x 768): every
// column title, and every name, size, type and date of a folder holding files of several
// kinds, in the open and in the save dialog.
TEST_F(QtPromptsTest, FileListColumnsShowEveryTextWhole)
{
    ASSERT_NE(traduzione, nullptr) << "Qt's Italian translation is not installed";
    const QString cartella = percorso("colonne");
    ASSERT_TRUE(QDir().mkpath(cartella + QStringLiteral("/Una cartella")));
    const struct
    {
        const char *nome;
        qint64 byte;
    } files[] = {{"nota.txt", 12}, {"modello.qtz", 4000}, {"stampa.pdf", 250000}, {"foto.png", 3},
                 {"relazione.rtf", 70}, {"senza estensione", 1}, {"archivio.zip", 1200000}};
    for (const auto &f : files) {
        QFile file(cartella + QLatin1Char('/') + QLatin1String(f.nome));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(f.byte, 'x'));
    }
    for (const bool salva : {false, true}) {
        SCOPED_TRACE(salva ? "save dialog" : "open dialog");
        QStringList tagliati;
        int controllati = 0;
        TestSupport::GuidaProssimoModale([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            ASSERT_NE(d, nullptr);
            d->resize(d->size().boundedTo(QSize(1366, 768)));
            d->setViewMode(QFileDialog::Detail);
            auto *albero = d->findChild<QTreeView *>(QStringLiteral("treeView"));
            ASSERT_NE(albero, nullptr);
            const QAbstractItemModel *m = albero->model();
            const QModelIndex radice = albero->rootIndex();
            const int attese = int(std::size(files)) + 1;
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return m->rowCount(radice) >= attese
                        && !m->index(attese - 1, 2, radice).data().toString().isEmpty();
                },
                5000));
            QApplication::processEvents();
            // A text is drawn whole when it fits within its section less the view's margins
            // on either side; the title as the header's own style measures it.
            const int margine = albero->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, albero) + 1;
            const QFontMetrics fm(albero->font());
            const QFontMetrics fmTitolo(albero->header()->font());
            // The names, short as these, keep their room beside their icon.
            const int icona = albero->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, albero);
            for (int r = 0; r < m->rowCount(radice); ++r) {
                const QString t = m->index(r, 0, radice).data().toString();
                if (fm.horizontalAdvance(t) + icona + 4 * margine > albero->header()->sectionSize(0))
                    tagliati << t;
            }
            for (int c = 1; c < 4; ++c) {
                const int larghezza = albero->header()->sectionSize(c);
                const QString titolo = m->headerData(c, Qt::Horizontal).toString();
                if (fmTitolo.horizontalAdvance(titolo) + 2 * margine > larghezza)
                    tagliati << titolo;
                for (int r = 0; r < m->rowCount(radice); ++r) {
                    const QString t = m->index(r, c, radice).data().toString();
                    ++controllati;
                    if (fm.horizontalAdvance(t) + 2 * margine > larghezza)
                        tagliati << titolo + QStringLiteral(": ") + t;
                }
            }
            d->reject();
        });
        QtPrompts prompts;
        if (salva)
            prompts.fileSalva(QString(), cartella + QStringLiteral("/nuovo.qtz"), QStringLiteral("Tutti i file (*)"));
        else
            prompts.fileApri(QString(), cartella, QStringLiteral("Tutti i file (*)"));
        EXPECT_GE(controllati, 3 * int(std::size(files)));
        EXPECT_TRUE(tagliati.isEmpty()) << tagliati.join(QStringLiteral(" | ")).toStdString();
    }
}

} // namespace
