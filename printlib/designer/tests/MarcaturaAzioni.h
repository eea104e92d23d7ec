#pragma once
// The window test that walks one action of the designer window: a new document of two
// pages (a line on the first) under a window, dialogs answered OK as a user fills them, and
// closing the window or the document as the user meets it, with the program's question.

#include "FinestraStampaDiProva.h"
#include "PaginaDiProva.h"
#include "Risponditore.h"
#include "TipoCodBarre.h"
#include "TipoLinea.h"
#include "TipoModulo_CasellaTesto.h"
#include "TipoQuota.h"
#include "TipoSuperficie.h"
#include "TipoTesto.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "StiliPredefiniti.h"
#include "frmStampa.h"

#include "platform/Prompts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace marcatura {

using namespace Qt::StringLiterals;

enum class Modo
{
    Modello,
    Editabile,
    Documento
};

inline const QString Linea = u"|x1=20,000|y1=30,000|x2=60,000|y2=30,000|Col=0|TipoCont=0|SpesCont=0,50|"_s;
inline const QString Casella =
    u"|Tabella=Clienti|Campo=Nome|Valore=Rossi|x1=20|y1=60|L=60|H=8|NCar=0|Carattere=DejaVu Sans|"
    u"Altezza=12|Col=0|Allineamento=Sinistra|"_s;

// The question closing asks after a change, as the user reads it.
inline const QString DomandaModello = u"Attenzione!\nLe modifiche apportate al Modello: \"Senza Nome\"\nnon sono state "
                                      u"salvate.\n\nSalvare le Modifiche al Modello Corrente?"_s;
inline const QString DomandaDocumento =
    u"Attenzione!\nLe modifiche apportate al Documento: \"Senza Nome\"\nnon sono state salvate.\n\nSalvare le Modifiche?"_s;

struct Voce
{
    QString chiave;
    QAction *azione;
};

inline void VociMenu(QMenu *m, const QString &percorso, QList<Voce> &r)
{
    for (QAction *a : m->actions()) {
        if (a->isSeparator())
            continue;
        // A value the item shows in brackets (the grid pitch) is not part of its name.
        const QString chiave = percorso + u" > "_s + a->text().section(u" ("_s, 0, 0);
        if (a->menu())
            VociMenu(a->menu(), chiave, r);
        else
            r.append({chiave, a});
    }
}

// Every action of the window's menu bar and tool bars, each named by where the user finds it.
inline QList<Voce> AzioniFinestra(frmStampa &w)
{
    QList<Voce> r;
    for (QAction *a : w.menuBar()->actions()) {
        if (a->isSeparator())
            continue;
        if (a->menu())
            VociMenu(a->menu(), a->text(), r);
        else
            r.append({a->text(), a});
    }
    for (QToolBar *t : w.findChildren<QToolBar *>()) {
        for (QAction *a : t->actions()) {
            if (a->isSeparator() || qobject_cast<QWidgetAction *>(a))
                continue;
            const QString chiave = t->objectName() + u" > "_s + a->text();
            r.append({chiave, a});
            if (a->menu())
                VociMenu(a->menu(), chiave, r);
        }
    }
    return r;
}

class MarcaturaAzioni;
using Passo = std::function<void(MarcaturaAzioni &, QAction *)>;

// What an action does to the window besides its document.
enum class Effetto
{
    Nessuno,
    ChiudeFinestra,
    SostituisceDocumento
};

struct Riga
{
    QString chiave;
    Passo annulla;  // its dialogs cancelled or the command abandoned; empty: nothing to cancel, it always changes
    Passo conferma; // its dialogs answered OK; empty when the action cannot change the document
    bool cambia;    // whether `conferma` changes the document
    Effetto effetto = Effetto::Nessuno;
    Modo modo = Modo::Modello;
};

class MarcaturaAzioni : public testing::Test
{
public:
    void SetUp() override
    {
        Prompts::setInstance(&prompts);
        ASSERT_TRUE(dir.isValid());
        immagine = dir.filePath(u"rosso.bmp"_s);
        QImage rosso(8, 8, QImage::Format_RGB32);
        rosso.fill(Qt::red);
        ASSERT_TRUE(rosso.save(immagine, "BMP"));
    }
    void TearDown() override
    {
        Chiudi();
        Prompts::setInstance(nullptr);
    }

    // A new document of two pages (a line on the first), its window shown, unmarked.
    void Apri(Modo modo)
    {
        Chiudi();
        prompts.messaggi.clear();
        prompts.risposte.clear();
        prompts.testi.clear();
        prompts.nomiFile.clear();
        stampanteOk = false;
        cls = std::make_unique<clsModStampa>();
        IniziaDocumentoDiProva(*cls,
                               modo == Modo::Documento       ? u"Fattura"_s
                                   : modo == Modo::Editabile ? u"Modello Editabile Fattura"_s
                                                             : u"Modello Fattura"_s);
        cls->NomeDocumento(u"Senza Nome"_s);
        cls->AggiungiClasseComando(u"Linea"_s, Linea);
        if (modo == Modo::Documento)
            cls->AggiungiClasseComando(u"Casella di Testo"_s, Casella);
        cls->NewPage();
        cls->CaricaObjModel(u"Campo Documento"_s, {QString(), u"Numero"_s, u"Data"_s});
        cls->CaricaObjModel(u"Codice a Barre"_s, {QString(), u"Numero"_s});
        cls->CaricaObjModel(u"Array Etichette"_s, {QString()});
        cls->dati().stampante.setOutputFormat(QPrinter::PdfFormat);
        cls->dati().stampante.setOutputFileName(dir.filePath(u"uscita.pdf"_s));
        cls->EndDoc();
        ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(*cls, win));
        // The printer's own dialog stands here as its answer: OK turns the sheet.
        win->setImpostazioneStampante([this](QWidget *) {
            if (!stampanteOk)
                return false;
            cls->dati().stampante.setPageOrientation(QPageLayout::Landscape);
            return true;
        });
        pic = win->findChild<QWidget *>(u"PicPrinter"_s);
        cls->ModifDoc = 0;
        if (!win->Macchina().aiuti.StepAttivo)
            QTest::mouseClick(win->findChild<QLabel *>(u"Label8"_s), Qt::LeftButton);
        win->Macchina().aiuti.PassoGridStep = 5; // each click goes to the 5 mm point above and left
    }
    void Chiudi()
    {
        if (win) {
            cls->dati().finestra = nullptr;
            win.reset();
        }
        cls.reset();
    }

    // What a save keeps, as the test sees it: every page's commands, the sheet's orientation
    // and the defaults a template file carries (lines, surfaces, texts).
    std::string Documento() const
    {
        QStringList r;
        for (int p = 1; p <= cls->PagineTotAnteprima(); ++p) {
            r << u"Pagina %1"_s.arg(p);
            for (const ClsComandi &c : cls->dati().Pagina(p).Comandi)
                r << c.NomeComando + u' ' + c.StringaComando;
        }
        r << u"Orientamento %1"_s.arg(int(cls->dati().stampante.pageLayout().orientation()));
        const StiliPredefiniti &s = cls->dati().Stili();
        r << u"Linee %1 %2 %3"_s.arg(s.tipo_Linea).arg(s.spes_Linea).arg(s.col_Linea);
        r << u"Superfici %1 %2 %3 %4 %5"_s.arg(s.tipo_contorno_Sup)
                 .arg(s.spes_contorno_Sup)
                 .arg(s.col_contorno_Sup)
                 .arg(s.tipo_camp_Sup)
                 .arg(s.col_camp_Sup);
        r << u"Testo %1 %2 %3 %4 %5 %6 %7 %8 %9"_s.arg(s.CarattereTesto_gen)
                 .arg(s.DimensTesto_gen)
                 .arg(s.BoldTesto_gen)
                 .arg(s.CorsivoTesto_gen)
                 .arg(s.BarratoTesto_gen)
                 .arg(s.SottolineatoTesto_gen)
                 .arg(s.ColoreTesto_gen)
                 .arg(s.OpacoTesto_gen)
                 .arg(s.ColoreOpacoTesto_gen);
        return r.join(u'\n').toStdString();
    }

    void Clic(double x, double y, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseMove(pic, PixelPagina(*win, x, y));
        QTest::mouseClick(pic, b, {}, PixelPagina(*win, x, y));
    }
    QAction *Azione(const QString &chiave)
    {
        for (const Voce &v : AzioniFinestra(*win))
            if (v.chiave == chiave)
                return v.azione;
        return nullptr;
    }
    QLineEdit *Modulo(int j) const { return win->findChild<QLineEdit *>(u"txtCasellaTesto_%1"_s.arg(j)); }
    // The object panel shown, its line of the drawn line selected.
    void PannelloSullaLinea()
    {
        Azione(u"&Visualizza > DataBase Oggetti"_s)->setChecked(true);
        auto *lista = win->findChild<QTreeWidget *>(u"ListVdb"_s);
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            if (lista->topLevelItem(i)->text(1) == u"Linea"_s)
                lista->setCurrentItem(lista->topLevelItem(i));
        ASSERT_NE(lista->currentItem(), nullptr);
    }
    // The model-object list shown, and a double click on its entry `voce`.
    void DoppioClicLista(const QString &voce)
    {
        QListWidget *l = win->ListObjModel;
        if (!l->isVisible())
            Azione(u"&Inserisci > Oggetto Modello"_s)->trigger();
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text() == voce) {
                l->setCurrentItem(l->item(i));
                const QPoint su = l->visualItemRect(l->item(i)).center();
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, su); // the first click of the two
                QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, su);
                return;
            }
        ADD_FAILURE() << "voce assente: " << qPrintable(voce);
    }

    // A dialog answered OK: an insertion with what the new object needs (a text, a field, its
    // points); any other dialog with one value changed.
    void Rispondi(QDialog &d)
    {
        const QString t = d.windowTitle();
        const bool inserisci = t.startsWith(u"Inserisci"_s);
        const auto vuota = [](QLineEdit *e, const QString &v) {
            if (e->text().trimmed().isEmpty())
                e->setText(v);
        };
        if (auto *l = qobject_cast<TipoLinea *>(&d)) {
            if (inserisci && l->Frame5->isVisible()) {
                l->List1[0]->addItems({u"10"_s, u"50"_s, u"80"_s});
                l->List1[1]->addItems({u"10"_s, u"40"_s, u"20"_s});
            } else if (inserisci) {
                l->Text5->setText(u"10"_s), l->Text6->setText(u"10"_s);
                l->Text2->setText(u"50"_s), l->Text3->setText(u"40"_s);
                l->Text7->setText(u"30"_s), l->Text8->setText(u"60"_s); // an arc's third point
            } else {
                l->Text1->setText(u"1,5"_s);
            }
            l->Command1->click();
        } else if (auto *s = qobject_cast<TipoSuperficie *>(&d)) {
            if (inserisci && t.endsWith(u"Cerchio"_s)) {
                s->List1[0]->item(0)->setText(u"50"_s);
                s->List1[1]->item(0)->setText(u"50"_s);
            } else if (inserisci) {
                s->List1[0]->clear(), s->List1[1]->clear();
                s->List1[0]->addItems({u"10"_s, u"60"_s, u"60"_s, u"10"_s});
                s->List1[1]->addItems({u"10"_s, u"10"_s, u"40"_s, u"40"_s});
            } else {
                s->Text1->setText(u"1,5"_s);
            }
            s->Command1->click();
        } else if (auto *x = qobject_cast<TipoTesto *>(&d)) {
            if (t == u"Inserisci Testo"_s)
                x->Text1->setText(u"Prova"_s);
            else if (t == u"Inserisci Testo Esteso"_s)
                x->Text9->setPlainText(u"Prova"_s);
            else if (t == u"Inserisci Immagine"_s)
                x->Text1->setText(immagine), x->Text5->setText(u"30"_s), x->Text6->setText(u"20"_s);
            if (inserisci) {
                if (x->Combo1->isVisible() && x->Combo1->count() > 0)
                    x->Combo1->setCurrentIndex(0);
                if (x->Text8->isEnabled())
                    vuota(x->Text8, u"20"_s);
                vuota(x->Text3, u"15"_s), vuota(x->Text4, u"25"_s);
            } else {
                x->Check1->click(); // the opaque background
            }
            x->Command1->click();
        } else if (auto *b = qobject_cast<TipoCodBarre *>(&d)) {
            b->Combo1->setCurrentIndex(0);
            vuota(b->Text8, u"13"_s);
            b->Command1->click();
        } else if (auto *q = qobject_cast<TipoQuota *>(&d)) {
            q->Text1->setText(u"3"_s);
            q->Command1->click();
        } else if (auto *c = qobject_cast<TipoModulo_CasellaTesto *>(&d)) {
            if (inserisci) {
                c->Combo1->setCurrentText(u"Clienti"_s);
                c->Combo2->setCurrentText(u"Nome"_s);
                c->Text7->setText(u"Rossi"_s);
            } else {
                c->Check1->click();
            }
            c->Command1->click();
        }
    }
    QList<Risponditore::Azione> RispondiOk(int n = 4)
    {
        QList<Risponditore::Azione> r;
        for (int i = 0; i < n; ++i)
            r.append([this](QDialog &d) { Rispondi(d); });
        return r;
    }

    // Whether closing asked since message `da` under `titolo`, and the question's text.
    QString Chiesto(qsizetype da, const QString &titolo) const
    {
        for (qsizetype i = da; i < prompts.messaggi.size(); ++i)
            if (prompts.messaggi.at(i).titolo == titolo)
                return prompts.messaggi.at(i).testo;
        return QString();
    }
    QString ChiudiModello(Risposta r)
    {
        const qsizetype da = prompts.messaggi.size();
        prompts.risposte = {r};
        Azione(u"Toolbar1_1 > Chiudi"_s)->trigger();
        prompts.risposte.clear();
        return Chiesto(da, documento ? u"Chiudi Documento"_s : u"Chiudi Modello"_s);
    }
    QString ChiudiLaFinestra(Risposta r)
    {
        const qsizetype da = prompts.messaggi.size();
        prompts.risposte = {r};
        win->close();
        prompts.risposte.clear();
        return Chiesto(da, u"Esci"_s);
    }
    void Mostra()
    {
        win->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(win.get()));
    }

    // Closing after no change: neither the window's close nor "Chiudi Modello" asks.
    void NonChiede()
    {
        EXPECT_EQ(cls->ModifDoc, 0);
        if (win->isVisible()) {
            EXPECT_EQ(ChiudiLaFinestra(Risposta::Annulla), QString());
            EXPECT_FALSE(win->isVisible()) << "la finestra resta aperta";
            ASSERT_NO_FATAL_FAILURE(Mostra());
        }
        EXPECT_EQ(ChiudiModello(Risposta::Annulla), QString());
    }
    // Closing after a change asks the program's question: "Annulla" keeps the window and the
    // document, "No" closes the window and then the document, unsaved.
    void Chiede()
    {
        EXPECT_EQ(cls->ModifDoc, 1);
        const QString domanda = documento ? DomandaDocumento : DomandaModello;
        const std::string dopo = Documento();
        EXPECT_EQ(ChiudiLaFinestra(Risposta::Annulla), domanda);
        EXPECT_TRUE(win->isVisible());
        EXPECT_EQ(ChiudiModello(Risposta::Annulla), domanda);
        EXPECT_EQ(Documento(), dopo);
        EXPECT_EQ(ChiudiLaFinestra(Risposta::No), domanda);
        EXPECT_FALSE(win->isVisible());
        EXPECT_EQ(Documento(), dopo); // nothing saved, nothing lost while the window is asked
        ASSERT_NO_FATAL_FAILURE(Mostra());
        EXPECT_EQ(ChiudiModello(Risposta::No), domanda);
        EXPECT_EQ(cls->PagineTotAnteprima(), 0);
        EXPECT_TRUE(prompts.dialoghi.isEmpty())
            << "salvataggio chiesto: " << qPrintable(prompts.dialoghi.join(u", "_s));
    }

    // One walk of one action on a new window: `trova` finds the action there.
    void Percorri(const Riga &r, const Passo &passo, bool cambia, bool annullato,
                  const std::function<QAction *()> &trova)
    {
        ASSERT_NO_FATAL_FAILURE(Apri(r.modo));
        documento = r.modo == Modo::Documento;
        QAction *a = trova();
        const std::string prima = Documento();
        prompts.dialoghi.clear();
        if (annullato) {
            Risponditore annulla; // every dialog the action opens is cancelled
            passo(*this, a);
        } else {
            passo(*this, a);
        }
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<QMenu *>(w); m && m->isVisible())
                m->close();
        if (r.effetto == Effetto::ChiudeFinestra) {
            EXPECT_FALSE(win->isVisible());
            EXPECT_EQ(Chiesto(0, u"Esci"_s), QString());
            return;
        }
        QTest::keyClick(win.get(), Qt::Key_Escape); // a command in progress abandoned
        EXPECT_FALSE(win->Macchina().InCorso());
        if (cambia) {
            EXPECT_NE(Documento(), prima)
                << "il passo non ha cambiato il documento; " << qPrintable(prompts.ultimoTesto());
            Chiede();
        } else {
            if (r.effetto != Effetto::SostituisceDocumento) {
                EXPECT_EQ(Documento(), prima) << "cambiato senza segnarlo";
            }
            NonChiede();
        }
        prompts.dialoghi.clear();
    }
    void PercorriRiga(const Riga &r, const std::function<QAction *()> &trova)
    {
        if (r.annulla) {
            SCOPED_TRACE("annullata");
            Percorri(r, r.annulla, false, true, trova);
        }
        if (r.conferma) {
            SCOPED_TRACE("confermata");
            Percorri(r, r.conferma, r.cambia, false, trova);
        }
    }

    ScriptedPrompts prompts;
    QTemporaryDir dir;
    QString immagine;
    std::unique_ptr<clsModStampa> cls;
    std::unique_ptr<frmStampa> win;
    QWidget *pic = nullptr;
    bool stampanteOk = false;
    bool documento = false;
};

} // namespace marcatura
