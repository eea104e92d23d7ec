// The net under the window tests: a modal dialog that waits in exec() while no driver of the
// test waits for it fails the test at once, naming the dialog, and is closed so the test goes
// on; a dialog a driver waits for, one answered from a call queued before it opened, and one
// shown without waiting on it are left to the test.
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

#include "platform/tests/AlDialogo.h"
#include "platform/tests/GuidaDialoghi.h"

using namespace Qt::StringLiterals;

namespace {

struct Tipo
{
    const char *nome;
    QString testo; // what the dialog says besides its caption
    std::function<QDialog *()> crea;
};

struct Guida
{
    const char *nome;
    bool attesa; // the test waits for the dialog: no failure
    // Set up before the dialog opens; what it returns lives until the dialog has closed.
    std::function<std::shared_ptr<void>(const Tipo &)> prepara;
};

std::shared_ptr<void> nessuna(const Tipo &)
{
    return nullptr;
}

TEST(ReteDialoghi, AModalNoDriverWaitsForFailsTheTestAtOnceByNameAndIsClosed)
{
    const Tipo tipi[] = {
        {"dialogo", u"Il carico è cambiato"_s,
         [] {
             auto *d = new QDialog;
             auto *l = new QVBoxLayout(d);
             l->addWidget(new QLabel(u"Il carico è cambiato"_s));
             return d;
         }},
        {"messaggio", u"Salvare le modifiche?"_s,
         [] {
             return new QMessageBox(QMessageBox::Question, QString(), u"Salvare le modifiche?"_s,
                                    QMessageBox::Yes | QMessageBox::No);
         }},
        {"scelta di un file", QString(),
         [] {
             auto *d = new QFileDialog;
             d->setOption(QFileDialog::DontUseNativeDialog);
             return static_cast<QDialog *>(d);
         }},
        {"richiesta di un testo", u"Nome della sezione:"_s,
         [] {
             auto *d = new QInputDialog;
             d->setLabelText(u"Nome della sezione:"_s);
             return static_cast<QDialog *>(d);
         }},
    };
    const Guida guide[] = {
        {"nessuna guida", false, nessuna},
        {"guida del prossimo modale", true,
         [](const Tipo &) {
             GuidaDialoghi::ProssimoModale([](QWidget *) {});
             return std::shared_ptr<void>();
         }},
        {"risposta al dialogo di un altro tipo", false,
         [](const Tipo &) {
             return std::static_pointer_cast<void>(
                 std::make_shared<AlDialogo<QProgressDialog>>([](QProgressDialog &d) { d.cancel(); }));
         }},
        {"risposta al dialogo del suo tipo", true,
         [](const Tipo &) {
             return std::static_pointer_cast<void>(std::make_shared<AlDialogo<QDialog>>([](QDialog &d) { d.reject(); }));
         }},
        {"risposta accodata prima di aprirlo", true,
         [](const Tipo &) {
             QTimer::singleShot(0, qApp, [] {
                 if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                     d->reject();
             });
             return std::shared_ptr<void>();
         }},
        {"risposta accodata che fa girare gli eventi", true,
         [](const Tipo &) {
             QTimer::singleShot(0, qApp, [] {
                 auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                 // Turns of the loop while the answer is being given.
                 int giri = 0;
                 EXPECT_TRUE(QTest::qWaitFor([&] { return ++giri == 20; }));
                 if (d)
                     d->reject();
             });
             return std::shared_ptr<void>();
         }},
    };
    for (const Tipo &t : tipi) {
        for (const Guida &g : guide) {
            SCOPED_TRACE(std::string(t.nome) + ", " + g.nome);
            std::unique_ptr<QDialog> d(t.crea());
            const QString titolo = u"Dialogo n. %1 · %2"_s.arg(&t - tipi).arg(QString::fromUtf8(g.nome));
            d->setWindowTitle(titolo);
            testing::TestPartResultArray fallimenti;
            int esito = -1;
            {
                const testing::ScopedFakeTestPartResultReporter registra(
                    testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &fallimenti);
                const std::shared_ptr<void> guida = g.prepara(t);
                esito = d->exec(); // returns: nothing waits for ever
            }
            EXPECT_FALSE(d->isVisible());
            EXPECT_EQ(esito, QDialog::Rejected);
            if (g.attesa) {
                EXPECT_EQ(fallimenti.size(), 0) << fallimenti.GetTestPartResult(0).message();
            } else {
                ASSERT_EQ(fallimenti.size(), 1);
                const std::string detto = fallimenti.GetTestPartResult(0).message();
                EXPECT_TRUE(fallimenti.GetTestPartResult(0).nonfatally_failed());
                EXPECT_NE(detto.find(titolo.toStdString()), std::string::npos) << detto;
                EXPECT_NE(detto.find(t.testo.toStdString()), std::string::npos) << detto;
            }
        }
    }
}

// A modal dialog a test shows and works on without waiting in it is the test's own, also
// when it is shown from inside a loop that then waits, turn after turn.
TEST(ReteDialoghi, AModalShownWithoutWaitingIsLeftToTheTest)
{
    for (const bool dentroUnCiclo : {false, true}) {
        SCOPED_TRACE(dentroUnCiclo ? "mostrato dentro un ciclo" : "mostrato dal test");
        testing::TestPartResultArray fallimenti;
        QDialog d;
        d.setModal(true);
        d.setWindowTitle(u"Coefficienti"_s);
        {
            const testing::ScopedFakeTestPartResultReporter registra(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &fallimenti);
            if (dentroUnCiclo) {
                QEventLoop ciclo;
                int turni = 0;
                std::function<void()> turno = [&] {
                    if (turni++ == 0)
                        d.show();
                    if (turni == 10)
                        ciclo.quit();
                    else
                        QTimer::singleShot(0, &ciclo, turno);
                };
                QTimer::singleShot(0, &ciclo, turno);
                ciclo.exec();
            } else {
                d.show();
                bool girato = false;
                QTimer::singleShot(0, qApp, [&] { girato = true; });
                ASSERT_TRUE(QTest::qWaitFor([&] { return girato; }));
            }
        }
        EXPECT_EQ(fallimenti.size(), 0);
        EXPECT_TRUE(d.isVisible());
    }
}

// A dialog opened by the answer to another, which nobody waits for, is named and closed;
// the first goes on being answered.
TEST(ReteDialoghi, ADialogOpenedWhileAnsweringAnotherIsCaughtToo)
{
    QDialog primo;
    primo.setWindowTitle(u"Analisi dei Carichi"_s);
    testing::TestPartResultArray fallimenti;
    {
        const testing::ScopedFakeTestPartResultReporter registra(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &fallimenti);
        GuidaDialoghi::ProssimoModale([](QWidget *w) {
            QDialog secondo(w);
            secondo.setWindowTitle(u"Impossibile eseguire Verifica!"_s);
            secondo.exec();
        });
        primo.exec();
    }
    EXPECT_FALSE(primo.isVisible());
    ASSERT_EQ(fallimenti.size(), 1);
    const std::string detto = fallimenti.GetTestPartResult(0).message();
    EXPECT_NE(detto.find("Impossibile eseguire Verifica!"), std::string::npos) << detto;
}

// A dialog that asks before closing and is told "Annulla" refuses reject(): the net and the
// drivers' own closing end it all the same, so no exec() waits for ever.
class DialogoCheChiede : public QDialog
{
public:
    int richieste = 0;
    void reject() override { ++richieste; } // the question answered "Annulla": stays open
};

TEST(ReteDialoghi, ADialogThatRefusesToBeCancelledIsEndedAllTheSame)
{
    for (const bool dallaGuida : {false, true}) {
        SCOPED_TRACE(dallaGuida ? "chiuso dalla guida" : "chiuso dalla rete");
        DialogoCheChiede d;
        d.setWindowTitle(u"Carico da neve"_s);
        testing::TestPartResultArray fallimenti;
        int esito = -1;
        {
            const testing::ScopedFakeTestPartResultReporter registra(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &fallimenti);
            if (dallaGuida)
                GuidaDialoghi::ProssimoModale([](QWidget *w) { GuidaDialoghi::Chiudi(w); });
            esito = d.exec();
        }
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(esito, QDialog::Rejected);
        EXPECT_GE(d.richieste, 1);
        EXPECT_EQ(fallimenti.size(), dallaGuida ? 0 : 1);
    }
}

} // namespace
