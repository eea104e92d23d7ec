// The window's state follows what is open. Every action of the window's menu bar and tool bars
// (the same list the marking walks build), run with a template, a document or nothing open, on a
// window at 95 % showing page 2 of 2 (none: after "Chiudi") where a wrong page number was typed
// and refused just before: the page-number box shows the page on show again after the refusal,
// and after the action; no action changes the zoom, the page on show or the page's size except
// the ones that are for that; and none leaves a message about a number typed before, for what is
// no longer open. The printer set-up is answered OK without a change.
#include "MarcaturaAzioni.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace marcatura;

enum class Aperto
{
    Modello,
    Documento,
    Niente
};

// The actions that are there to change the zoom: fitting the page, and 100 %.
bool CambiaLoZoom(const QString &chiave)
{
    return chiave == u"Toolbar1_1 > Adatta"_s || chiave == u"Toolbar1_1 > Zoom"_s;
}

// The actions that are there to change the page on show: the four navigation buttons, adding
// and removing a page, and what replaces or closes what is open.
bool CambiaLaPagina(const QString &chiave)
{
    const QString voce = chiave.section(u" > "_s, -1);
    static const QStringList proprie = {u"Prima"_s,           u"Precedente"_s,     u"Successiva"_s, u"Ultima"_s,
                                        u"Aggiungi Pagina"_s, u"Rimuovi Pagina"_s, u"Nuovo"_s,      u"Apri"_s,
                                        u"Chiudi"_s};
    return proprie.contains(voce) && !chiave.startsWith(u"&Inserisci"_s);
}

// What the page-number box shows for page `n` of `pagine`: "2 / 2", empty with none on show.
QString TestoPagina(int n, int pagine)
{
    return n > 0 ? u"%1 / %2"_s.arg(n).arg(pagine) : QString();
}

class StatoFinestra : public MarcaturaAzioni
{
public:
    int Zoom() const { return win->findChild<QComboBox *>(u"CmbZoom"_s)->currentData().toInt(); }
    QLineEdit *CasellaPagina() const { return win->findChild<QLineEdit *>(u"TxtPag"_s); }
    QSize Pagina() const { return win->findChild<QWidget *>(u"PicPrinter"_s)->size(); }
    int Pagine() const { return cls->PagineTotAnteprima(); }
    // Whether a message about a typed page number came since message `da`.
    QString MessaggioPagina(qsizetype da) const
    {
        for (qsizetype i = da; i < prompts.messaggi.size(); ++i)
            if (prompts.messaggi.at(i).testo.startsWith(u"Numero di pagina"_s))
                return prompts.messaggi.at(i).testo;
        return QString();
    }
    // Every event the action left behind delivered: a focus lost, a deferred call.
    static void Consegna()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // The window on what `aperto` says, at 95 %, on page 2 of 2, with "9" typed into the page
    // box and refused; with nothing open, that template closed after the refusal.
    void Prepara(Aperto aperto)
    {
        ASSERT_NO_FATAL_FAILURE(Apri(aperto == Aperto::Documento ? Modo::Documento : Modo::Modello));
        documento = aperto == Aperto::Documento;
        // OK in the printer's set-up without changing anything.
        win->setImpostazioneStampante([](QWidget *) { return true; });
        auto *zoom = win->findChild<QComboBox *>(u"CmbZoom"_s);
        zoom->setCurrentIndex(zoom->findData(95));
        ASSERT_EQ(Zoom(), 95);
        Azione(u"Toolbar2 > Ultima"_s)->trigger();
        ASSERT_EQ(win->nPagCorr(), 2);
        QLineEdit *t = CasellaPagina();
        QApplication::setActiveWindow(win.get());
        t->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([t] { return t->hasFocus(); }));
        t->selectAll();
        QTest::keyClicks(t, u"9"_s);
        QTest::keyClick(t, Qt::Key_Return);
        Consegna();
        ASSERT_EQ(prompts.messaggi.size(), 1);
        EXPECT_EQ(prompts.ultimoTesto(),
                  documento ? u"Numero di pagina non valido: il documento ha le pagine da 1 a 2."_s
                            : u"Numero di pagina non valido: il modello ha le pagine da 1 a 2."_s);
        // Refused: the box shows the page on show again.
        EXPECT_EQ(t->text(), u"2 / 2"_s);
        if (aperto == Aperto::Niente) {
            prompts.risposte = {Risposta::No};
            Azione(u"&Modello > Chiudi"_s)->trigger();
            prompts.risposte.clear();
            Consegna();
            ASSERT_EQ(Pagine(), 0);
            EXPECT_EQ(win->nPagCorr(), 0);
            EXPECT_EQ(t->text(), QString());
            EXPECT_EQ(MessaggioPagina(1).toStdString(), "") << "closing spoke of the number typed before";
            EXPECT_EQ(Zoom(), 95);
        }
    }

    void Percorri(Aperto aperto)
    {
        ASSERT_NO_FATAL_FAILURE(Prepara(aperto));
        QStringList chiavi;
        for (const Voce &v : AzioniFinestra(*win))
            chiavi << v.chiave;
        ASSERT_GT(chiavi.size(), 60);
        for (const QString &k : std::as_const(chiavi)) {
            SCOPED_TRACE(qPrintable(k));
            ASSERT_NO_FATAL_FAILURE(Prepara(aperto));
            QAction *a = Azione(k);
            ASSERT_NE(a, nullptr);
            const int zoom = Zoom();
            const int pagina = win->nPagCorr();
            const QSize dimensione = Pagina();
            const qsizetype da = prompts.messaggi.size();
            {
                Risponditore annulla; // every dialog the action opens cancelled
                a->trigger();
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *m = qobject_cast<QMenu *>(w); m && m->isVisible())
                        m->close();
                Consegna();
            }
            EXPECT_EQ(MessaggioPagina(da).toStdString(), "") << "a message for a number typed before";
            if (!win->isVisible())
                continue;                               // "Esci"
            QTest::keyClick(win.get(), Qt::Key_Escape); // a command in progress abandoned
            Consegna();
            EXPECT_EQ(MessaggioPagina(da).toStdString(), "") << "a message for a number typed before";
            if (!CambiaLoZoom(k)) {
                EXPECT_EQ(Zoom(), zoom);
                EXPECT_EQ(Pagina(), dimensione);
            }
            if (!CambiaLaPagina(k)) {
                EXPECT_EQ(win->nPagCorr(), pagina);
            }
            EXPECT_EQ(CasellaPagina()->text().toStdString(), TestoPagina(win->nPagCorr(), Pagine()).toStdString());
        }
    }
};

TEST_F(StatoFinestra, ConUnModelloAperto)
{
    Percorri(Aperto::Modello);
}

TEST_F(StatoFinestra, ConUnDocumentoAperto)
{
    Percorri(Aperto::Documento);
}

TEST_F(StatoFinestra, ConNienteAperto)
{
    Percorri(Aperto::Niente);
}

} // namespace
