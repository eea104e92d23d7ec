// What the dialogs' samples and the window's paintings take: every box that feeds a sample,
// in every dialog the window opens (the defaults of "Caratteristiche Generali Oggetti" and the
// properties of an object of each kind), keeps its sample as it was while it holds a number
// beyond its limits, typed key by key with the sample painted at each key, and OK refuses that
// number with the box's limits; and a painting that fails inside the paint event of any widget
// the window or a dialog paints is told once, the program going on.
#include "FinestraDiProva.h"
#include "FinestraStampaDiProva.h"
#include "Risponditore.h"
#include "CampioniStileTela.h"
#include "ControlliDialogo.h"
#include "ProprietaSelezionati.h"
#include "TipiModelloOspite.h"
#include "TipoTesto.h"

#include "platform/Prompts.h"

#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The limits each box that feeds a sample is refused with, by dialog and box: a symbol's size,
// a row's height are measures of either sign; a width is 0 or more; a page has 1 to 32767 rows.
struct LimitiAttesi
{
    const char *dialogo, *casella, *limiti;
};
const LimitiAttesi Attesi[] = {
    {"TipoQuota", "Text1", "da -100000 a 100000"},
    {"TipoLinea", "Text1", "da 0 a 100000"},
    {"TipoLinea", "Text12", "da -100000 a 100000"},
    {"TipoLinea", "Text13", "da 1 a 32767"},
    {"TipoSuperficie", "Text1", "da 0 a 100000"},
};

QString LimitiDi(const QDialog &d, const QLineEdit *b)
{
    for (const LimitiAttesi &a : Attesi)
        if (d.objectName() == QLatin1String(a.dialogo) && b->objectName() == QLatin1String(a.casella))
            return QString::fromLatin1(a.limiti);
    return {};
}

// The numbers no box takes: beyond every measure and count, beyond a float, beyond a double.
const char *const Oltre[] = {"1e10", "1e39", "-1e39", "3e38", "1e999"};

// What the widgets `w` holds that paint look like now (painting them).
QList<QImage> Dipinti(QWidget &w)
{
    QList<QImage> r;
    for (QWidget *x : w.findChildren<QWidget *>())
        if (DipintoProtettoDi(x) && x->isVisibleTo(&w))
            r.append(x->grab().toImage());
    return r;
}

// Runs every posted call: those queued before it have run when it does.
void EventiInCoda()
{
    bool fatto = false;
    QMetaObject::invokeMethod(qApp, [&] { fatto = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fatto; }));
}

class CampioniNeiLimiti : public ProvaFinestraStampa
{
protected:
    void SetUp() override
    {
        ProvaFinestraStampa::SetUp();
        ImpostaSceltaCarattere({});
        ImpostaSceltaColore({});
        IniziaDocumentoDiProva(cls, u"Modello Fattura"_s);
        // One object of each kind of the sample documents on the page.
        const std::optional<QList<DocumentoCampione>> documenti = DocumentiCampione();
        ASSERT_TRUE(documenti.has_value());
        QSet<QString> visti;
        for (const DocumentoCampione &d : *documenti)
            for (const auto &p : d.pagine)
                for (const ClsComandi &c : p->Comandi)
                    if (c.NomeComando != "New Page"_L1 && !visti.contains(c.NomeComando)) {
                        visti.insert(c.NomeComando);
                        oggetti.append(c);
                        QString tipo = c.NomeComando, s = c.StringaComando;
                        cls.AggiungiClasseComando(tipo, s);
                    }
        cls.EndDoc();
        RegistraTipiModelloOspite(cls);
        ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(cls, win));
    }
    void TearDown() override
    {
        ImpostaGuastoPittura({});
        ProvaFinestraStampa::TearDown();
    }

    // Every way to a dialog: the window's defaults menu, item by item, and the properties of
    // one object of each kind; `azione` acts on the dialog opened.
    void PerOgniDialogo(const std::function<void(QDialog &)> &azione)
    {
        auto *menu = win->findChild<QMenu *>(u"mnuCaratteristicheGenerali"_s);
        ASSERT_NE(menu, nullptr);
        for (QAction *a : menu->actions()) {
            if (a->isSeparator())
                continue;
            SCOPED_TRACE(a->text().toStdString());
            Risponditore r({[&](QDialog &d) { azione(d); }});
            a->trigger();
            EXPECT_EQ(r.titoli.size(), 1);
        }
        for (const ClsComandi &c : oggetti) {
            SCOPED_TRACE(c.NomeComando.toStdString());
            Risponditore r({[&](QDialog &d) { azione(d); }});
            ApriProprietaOggetto(cls, 1, c.NomeComando, c.StringaComando, win.get());
        }
    }

    // Every widget of `finestra` shown and painting through the protected painting, `azione` on
    // each until a fatal failure; how many were tried.
    static int PerOgniDipinto(QWidget &finestra, const std::function<void(QWidget *)> &azione)
    {
        int n = 0;
        for (QWidget *w : finestra.findChildren<QWidget *>()) {
            if (!DipintoProtettoDi(w) || !w->isVisibleTo(&finestra))
                continue;
            SCOPED_TRACE(qPrintable(finestra.objectName() + u": "_s + QString::fromLatin1(w->metaObject()->className())
                                    + u" "_s + w->objectName()));
            ++n;
            azione(w);
            if (testing::Test::HasFatalFailure())
                break;
        }
        return n;
    }

    QList<ClsComandi> oggetti;
};

TEST_F(CampioniNeiLimiti, UnNumeroOltreILimitiNonArrivaAlCampioneEOkLoRifiuta)
{
    QStringList provate;
    PerOgniDialogo([&](QDialog &d) {
        for (QLineEdit *b : CaselleCampione(&d)) {
            if (!b->isVisibleTo(&d) || !b->isEnabled())
                continue;
            const QString nome = d.objectName() + u"/"_s + b->objectName();
            SCOPED_TRACE(qPrintable(d.windowTitle() + u": "_s + nome));
            provate << nome;
            const QString limiti = LimitiDi(d, b);
            ASSERT_FALSE(limiti.isEmpty()) << "a box feeding a sample without its limits in the table";
            const QString originale = b->text();
            for (const char *valore : Oltre) {
                SCOPED_TRACE(valore);
                const QString testo = QString::fromLatin1(valore);
                b->clear();
                b->setFocus();
                QList<QImage> prima;
                // Key by key, each key's sample painted, as the user's screen shows it.
                for (qsizetype i = 0; i < testo.size(); ++i) {
                    prima = Dipinti(d);
                    QTest::keyClick(b, testo.at(i).toLatin1());
                    QApplication::processEvents();
                    Dipinti(d);
                }
                ASSERT_EQ(b->text(), testo);
                // The last key took the box beyond its limits: the samples stay as they were.
                EXPECT_EQ(Dipinti(d), prima);
                EXPECT_TRUE(CasellaFuoriLimiti(b));
                const qsizetype messaggi = prompts.messaggi.size();
                GuidaDialoghi::RifiutoAtteso(&d);
                d.findChild<QPushButton *>(u"Command1"_s)->click();
                ASSERT_EQ(prompts.messaggi.size(), messaggi + 1);
                EXPECT_TRUE(prompts.messaggi.last().testo.contains(
                    u"Il valore %1 è fuori dai limiti ammessi (%2)."_s.arg(testo, limiti)))
                    << prompts.messaggi.last().testo.toStdString();
                EXPECT_TRUE(d.isVisible()) << "OK took it";
            }
            b->setText(originale);
        }
        d.reject();
    });
    // The dimension line's symbol in its defaults and in a dimension line's properties, at least.
    EXPECT_GE(provate.count(u"TipoQuota/Text1"_s), 2) << provate.join(u", "_s).toStdString();
}

TEST_F(CampioniNeiLimiti, UnErroreNelDipintoEDettoUnaVoltaEIlProgrammaVaAvanti)
{
    int provati = 0;
    const auto prova = [&](QWidget &finestra) {
        provati += PerOgniDipinto(finestra, [&](QWidget *w) {
            const qsizetype prima = prompts.messaggi.size();
            ImpostaGuastoPittura([w](const QWidget *x) {
                if (x == w)
                    throw ErroreQuadrel(6, u"Overflow"_s);
            });
            w->repaint();
            // Told after the event, not from it.
            EXPECT_EQ(prompts.messaggi.size(), prima);
            ASSERT_TRUE(QTest::qWaitFor([&] { return prompts.messaggi.size() > prima; }));
            EXPECT_TRUE(prompts.messaggi.last().testo.contains(u"Overflow"_s));
            // The same failure again is not told again.
            w->repaint();
            w->grab();
            ASSERT_NO_FATAL_FAILURE(EventiInCoda());
            EXPECT_EQ(prompts.messaggi.size(), prima + 1);
            ImpostaGuastoPittura({});
            w->repaint();
        });
    };
    prova(*win);
    const int nellaFinestra = provati;
    EXPECT_GE(nellaFinestra, 1);
    QSet<QString> dialoghi;
    PerOgniDialogo([&](QDialog &d) {
        const int primaDelDialogo = provati;
        prova(d);
        if (provati > primaDelDialogo)
            dialoghi.insert(d.objectName());
        d.reject();
    });
    // Every style dialog paints a sample or an example in one of its layouts at least.
    for (const char *dialogo :
         {"TipoQuota", "TipoLinea", "TipoSuperficie", "TipoTesto", "TipoModulo_CasellaTesto", "TipoCodBarre"})
        EXPECT_TRUE(dialoghi.contains(QString::fromLatin1(dialogo))) << dialogo;
}

// The carcass identifier's example spells out every position of the range typed: a position
// beyond a count's limits leaves it as it was, however many keys follow.
TEST_F(CampioniNeiLimiti, LEsempioDellaCarcassaNonVaOltreILimiti)
{
    TipoTesto d(cls);
    d.setWindowTitle(u"Inserisci Identificativo Carcassa"_s);
    d.ImpostaModo(ModoDialogo::DiInserimento(u"IdCarcassa"_s));
    d.show();
    d.Text1->clear();
    QTest::keyClicks(d.Text1, u"3,5"_s);
    EXPECT_EQ(d.Label2->text(), u"Da Identificativo Carcassa = 12345678 -> ESTRAI 345"_s);
    // Up to 5000 each position is written (from the tenth on, less ten); 50000 and more are
    // beyond the count's 32767.
    QTest::keyClicks(d.Text1, u"000"_s);
    const QString fino5000 = d.Label2->text();
    EXPECT_TRUE(fino5000.endsWith(u"49894990"_s)) << fino5000.right(20).toStdString();
    QTest::keyClicks(d.Text1, u"00000"_s);
    EXPECT_EQ(d.Text1->text(), u"3,500000000"_s);
    EXPECT_EQ(d.Label2->text(), fino5000);
}

// An error told, then a painting that ends well, then the same error again: told again, for every
// widget the window and its dialogs paint.
TEST_F(CampioniNeiLimiti, LoStessoErroreDopoUnDipintoRiuscitoEDettoDiNuovo)
{
    int provati = 0;
    const auto prova = [&](QWidget &finestra) {
        provati += PerOgniDipinto(finestra, [&](QWidget *w) {
            const auto guasto = [w](const QWidget *x) {
                if (x == w)
                    throw ErroreQuadrel(6, u"Overflow"_s);
            };
            const qsizetype prima = prompts.messaggi.size();
            ImpostaGuastoPittura(guasto);
            w->repaint();
            ASSERT_TRUE(QTest::qWaitFor([&] { return prompts.messaggi.size() > prima; }));
            ImpostaGuastoPittura({});
            w->repaint();
            ImpostaGuastoPittura(guasto);
            w->repaint();
            ASSERT_TRUE(QTest::qWaitFor([&] { return prompts.messaggi.size() > prima + 1; }))
                << "the error after a good painting was not told";
            EXPECT_TRUE(prompts.messaggi.last().testo.contains(u"Overflow"_s));
            ImpostaGuastoPittura({});
            w->repaint();
            ASSERT_NO_FATAL_FAILURE(EventiInCoda());
            EXPECT_EQ(prompts.messaggi.size(), prima + 2);
        });
    };
    prova(*win);
    PerOgniDialogo([&](QDialog &d) {
        prova(d);
        d.reject();
    });
    EXPECT_GE(provati, 6);
}

} // namespace
