// Every box of the program, in every window: a "," or a "." typed into it either goes in
// (a point as the decimal comma, where the box takes one) or is refused and said at the
// box, never dropped without a word ("150,5" must not become 1505 unseen). The windows are
// the program's own list of the windows of its work area (frmMain::FinestreFiglie) and the
// modal windows it opens (the main menu's dialogs, the snow and wind windows of the load
// window); the boxes are every box of each that the user can type into.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <memory>

#include "ProgrammaAvviato.h"
#include "detail/windows/partbord.h"
#include "finestre/FinestraFiglia.h"
#include "loads/windows/sovrcar_neve.h"
#include "loads/windows/sovrcar_vento.h"
#include "ui/frecform.h"
#include "ui/frmCoefSic.h"

using namespace Qt::StringLiterals;

namespace {

// The boxes of whole numbers, by window: the record numbers of section and steel, the moment
// divisors of the constraint, the two deflection ratios, the site altitude of snow and wind,
// the drawing dimensions of the edge detail. A separator typed there must be refused and said.
const std::map<QString, QStringList> &CaselleIntere()
{
    static const std::map<QString, QStringList> interi = {
        {u"cargeom"_s, {u"Text1"_s, u"Text2"_s}},
        {u"Vincolo"_s, {u"Text4"_s, u"Text6"_s, u"Text8"_s}},
        {u"frecform"_s, {u"Text1"_s, u"Text2"_s}},
        {u"sovrcar_neve"_s, {u"Text7"_s}},
        {u"sovrcar_vento"_s, {u"Text7"_s}},
        {u"partbord"_s,
         {u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Text5"_s, u"Text6"_s, u"Text7"_s, u"Text8"_s, u"Text9"_s, u"Text10"_s,
          u"Text11"_s, u"Text12"_s}},
    };
    return interi;
}

// The notice a refusal leaves at the box, on show; null when there is none.
QLabel *avvisoAllaCasella(QLineEdit *box)
{
    auto *l = box->window()->findChild<QLabel *>(u"avvisoTestoRifiutato"_s, Qt::FindDirectChildrenOnly);
    return l && l->isVisible() ? l : nullptr;
}

class TastiRifiutatiTest : public ProgrammaAvviato
{
protected:
    // Each key typed at the end of each editable box of `finestra`; the refused ones
    // counted into `rifiutati`.
    void ogniCasella(QWidget *finestra, const QString &nome, int &rifiutati)
    {
        for (QLineEdit *box : finestra->findChildren<QLineEdit *>()) {
            if (box->isReadOnly() || !box->isVisibleTo(finestra))
                continue;
            // A box enabled by a choice (a tick, an option) is met as the choice leaves it.
            const bool abilitata = box->isEnabled();
            box->setEnabled(true);
            if (!box->isEnabled())
                continue;
            if (qobject_cast<QComboBox *>(box->parentWidget()))
                continue; // a list's line: the list takes its keys
            ++caselle;
            const auto elenco = CaselleIntere().find(nome);
            const bool intera = elenco != CaselleIntere().end() && elenco->second.contains(box->objectName());
            if (intera)
                interiIncontrati << nome + u"."_s + box->objectName();
            const QString tasti[] = {u","_s, u"."_s};
            for (const QString &tasto : tasti) {
                const std::string caso = (nome + u"."_s + box->objectName() + u" \""_s + tasto + u"\""_s).toStdString();
                if (QLabel *vecchio = avvisoAllaCasella(box))
                    vecchio->hide();
                const QString prima = box->text();
                box->setFocus();
                box->end(false);
                QTest::keyClick(box, tasto.at(0).toLatin1());
                if (box->text() != prima) {
                    EXPECT_FALSE(intera) << caso << ": a box of whole numbers took it";
                    // Taken: as typed, or as the decimal comma.
                    EXPECT_TRUE(box->text().endsWith(tasto) || box->text().endsWith(u","_s)) << caso;
                    box->setText(prima);
                    continue;
                }
                ++rifiutati;
                QLabel *avviso = avvisoAllaCasella(box);
                EXPECT_TRUE(avviso) << caso << ": refused without a word";
                if (!avviso)
                    continue;
                EXPECT_TRUE(avviso->text().contains(tasto)) << caso << ": " << avviso->text().toStdString();
                avviso->hide();
            }
            box->setEnabled(abilitata);
        }
    }
    int caselle = 0;
    QStringList interiIncontrati;
};

TEST_F(TastiRifiutatiTest, ARefusedSeparatorIsSaidAtTheBoxInEveryWindow)
{
    frmMain &w = avvia(kEsempio);
    int rifiutati = 0;
    for (const frmMain::FinestraArea &a : frmMain::FinestreFiglie()) {
        SCOPED_TRACE(a.classe);
        a.apri(w);
        QApplication::processEvents();
        QWidget *aperta = nullptr;
        for (QWidget *c : QApplication::allWidgets())
            if (c->metaObject()->className() == QByteArray(a.classe) && c->isVisible())
                aperta = c;
        if (!aperta)
            continue; // a window that shows only while the program starts
        ogniCasella(aperta, QString::fromLatin1(a.classe), rifiutati);
        for (const Toggle t : {Toggle::Geometria, Toggle::Vincolo, Toggle::Carichi})
            Finestre().ScriviModificato(t, 0);
        if (a.scarica)
            a.scarica();
        else
            FinestraFiglia::Contenitore(aperta)->close();
        QApplication::processEvents();
    }

    // The modal windows, built as the program builds them and shown without their loop.
    const struct
    {
        const char *nome;
        std::function<std::unique_ptr<QWidget>()> crea;
    } modali[] = {
        {"frecform", [] { return std::make_unique<frecform>(); }},
        {"frmCoefSic", [] { return std::make_unique<frmCoefSic>(); }},
        {"sovrcar_neve", [] { return std::make_unique<sovrcar_neve>(nullptr); }},
        {"sovrcar_vento", [] { return std::make_unique<sovrcar_vento>(nullptr); }},
    };
    for (const auto &m : modali) {
        SCOPED_TRACE(m.nome);
        std::unique_ptr<QWidget> d = m.crea();
        d->show();
        ogniCasella(d.get(), QString::fromLatin1(m.nome), rifiutati);
        d->hide();
    }
    {
        SCOPED_TRACE("partbord");
        partbord &p = partbord::instance();
        p.show();
        ogniCasella(&p, u"partbord"_s, rifiutati);
        p.hide();
        partbord::unload();
    }
    // The table met the boxes of every window, and every box of whole numbers among them.
    EXPECT_GE(caselle, 50);
    EXPECT_GT(rifiutati, 0);
    for (const auto &[finestra, nomi] : CaselleIntere())
        for (const QString &n : nomi)
            EXPECT_TRUE(interiIncontrati.contains(finestra + u"."_s + n)) << (finestra + u"."_s + n).toStdString();
}

} // namespace
