// What every box of the style dialogs refuses as it is typed or pasted, and the rules of
// its keys.
#include "FinestraDiProva.h"
#include "ControlliDialogo.h"
#include "CoordVert.h"
#include "TipoCodBarre.h"
#include "TipoLinea.h"
#include "TipoModulo_CasellaTesto.h"
#include "TipoQuota.h"
#include "TipoSuperficie.h"
#include "TipoTesto.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QValidator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Greek omega and a CJK ideograph have no place in Windows-1252; the euro sign has one.
const QString Omega = QString(QChar(0x03A9));
const QString Ideogramma = QString(QChar(0x4E2D));

QString TestoDi(QWidget *w)
{
    if (auto *l = qobject_cast<QLineEdit *>(w))
        return l->text();
    return static_cast<QPlainTextEdit *>(w)->toPlainText();
}

void Svuota(QWidget *w)
{
    if (auto *l = qobject_cast<QLineEdit *>(w))
        l->clear();
    else
        static_cast<QPlainTextEdit *>(w)->clear();
}

// Types `testo` a character at a time, as a keyboard that has every one of them.
void Digita(QWidget *w, const QString &testo)
{
    for (QChar c : testo) {
        QKeyEvent giu(QEvent::KeyPress, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_unknown, Qt::NoModifier,
                      QString(c));
        QApplication::sendEvent(w, &giu);
        QKeyEvent su(QEvent::KeyRelease, giu.key(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &su);
    }
}

void Incolla(QWidget *w, const QString &testo)
{
    QApplication::clipboard()->setText(testo);
    if (auto *l = qobject_cast<QLineEdit *>(w))
        l->paste();
    else
        static_cast<QPlainTextEdit *>(w)->paste();
    QCoreApplication::processEvents(); // the beep of a refused paste follows the edit
}

// The boxes a user can type in: line edits (those of editable combo boxes too) and
// multi-line boxes, enabled and not read-only.
QList<QWidget *> Caselle(QWidget *dialogo)
{
    QList<QWidget *> caselle;
    for (QLineEdit *l : dialogo->findChildren<QLineEdit *>())
        if (!l->isReadOnly())
            caselle.append(l);
    for (QPlainTextEdit *p : dialogo->findChildren<QPlainTextEdit *>())
        if (!p->isReadOnly())
            caselle.append(p);
    return caselle;
}

class CaratteriRifiutati : public DialogoDiProva
{
};

TEST_F(CaratteriRifiutati, OgniCasellaDeiDialoghiRifiutaICaratteriCheIFileNonRegistrano)
{
    const std::vector<std::pair<const char *, std::function<std::unique_ptr<QWidget>()>>> dialoghi = {
        {"TipoTesto", [this] { return std::make_unique<TipoTesto>(cls); }},
        {"TipoLinea", [this] { return std::make_unique<TipoLinea>(cls); }},
        {"TipoSuperficie", [this] { return std::make_unique<TipoSuperficie>(cls); }},
        {"TipoQuota", [this] { return std::make_unique<TipoQuota>(cls); }},
        {"TipoCodBarre", [this] { return std::make_unique<TipoCodBarre>(cls); }},
        {"TipoModulo_CasellaTesto", [this] { return std::make_unique<TipoModulo_CasellaTesto>(cls); }},
        {"CoordVert", [] { return std::make_unique<CoordVert>(); }},
    };
    for (const auto &[nome, crea] : dialoghi) {
        std::unique_ptr<QWidget> d = crea();
        const QList<QWidget *> caselle = Caselle(d.get());
        ASSERT_FALSE(caselle.isEmpty()) << nome;
        for (QWidget *w : caselle) {
            const QString dove = QString::fromUtf8(nome) + QLatin1Char('.') + w->objectName()
                + (w->parent() ? QLatin1Char('/') + w->parent()->objectName() : QString());
            Svuota(w);
            const int beepPrima = prompts.beeps;
            Digita(w, QStringLiteral("1") + Omega + Ideogramma + QStringLiteral("2"));
            EXPECT_EQ(TestoDi(w), QStringLiteral("12")) << dove.toStdString();
            EXPECT_EQ(prompts.beeps - beepPrima, 2) << dove.toStdString(); // one beep per refused key

            // A paste holding a refused character brings none of it in a line, only the
            // rest in a multi-line box; both beep.
            Svuota(w);
            const int beepIncolla = prompts.beeps;
            Incolla(w, QStringLiteral("3") + Omega + QStringLiteral("4"));
            EXPECT_FALSE(TestoDi(w).contains(Omega)) << dove.toStdString();
            EXPECT_GT(prompts.beeps, beepIncolla) << dove.toStdString();
        }
    }
}

TEST_F(CaratteriRifiutati, UnTestoDelProgrammaRestaEOgniCarattereDellaCodificaPassa)
{
    TipoTesto d(cls);
    // A text put in by the program is never altered; typing after it is judged alone.
    d.Text1->setText(QStringLiteral("a") + Omega);
    QCoreApplication::processEvents();
    QTest::keyClicks(d.Text1, QStringLiteral("b"));
    EXPECT_EQ(d.Text1->text(), QStringLiteral("a") + Omega + QStringLiteral("b"));
    // Accented letters, the euro sign and the typographic quotes are stored by the files.
    d.Text1->clear();
    const QString scrivibili = QStringLiteral(u"àèéìòù€“”…");
    Digita(d.Text1, scrivibili);
    Incolla(d.Text9, scrivibili);
    EXPECT_EQ(d.Text1->text(), scrivibili);
    EXPECT_EQ(d.Text9->toPlainText(), scrivibili);
    EXPECT_EQ(prompts.beeps, 0);
}

TEST(RegolaCasella, CambiarlaTrovaIlFiltroTraGliAltriFigliDellaCasella)
{
    // A line edit holds children of its own before the filter is installed: the change
    // must reach the filter, not the first child.
    QLineEdit box;
    new QObject(&box);
    ImpostaRegolaCasella(&box, RegolaCasella::Decimale);
    QTest::keyClicks(&box, QStringLiteral("1.5"));
    EXPECT_EQ(box.text(), QStringLiteral("1,5"));
    CambiaRegolaCasella(&box, RegolaCasella::Intero);
    box.clear();
    QTest::keyClicks(&box, QStringLiteral("1.5,2"));
    EXPECT_EQ(box.text(), QStringLiteral("152"));
}

} // namespace
