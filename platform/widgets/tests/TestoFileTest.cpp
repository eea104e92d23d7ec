// Boxes limited to what a file can hold: characters outside the code page and text past
// the width are refused while typing and pasting; text set by the program stays whole.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "platform/widgets/TestoFile.h"

namespace {

// Types `testo` key by key, as a keyboard with those characters would (QTest::keyClicks
// takes ASCII only).
void Digita(QWidget *box, const QString &testo)
{
    for (QChar c : testo)
        QTest::sendKeyEvent(QTest::Click, box, c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown,
                            QString(c), Qt::NoModifier);
}

// A shown window with one limited box, as the program's windows hold them.
struct Casella
{
    explicit Casella(int larghezza, QValidator *validatore = nullptr)
    {
        box = new QLineEdit(&finestra);
        if (validatore)
            box->setValidator(validatore);
        LimitaTestoFile(box, larghezza);
        finestra.resize(320, 200);
        finestra.show();
        finestra.activateWindow();
        box->setFocus();
    }
    QWidget finestra;
    QLineEdit *box = nullptr;
};

TEST(LimitaTestoFile, TypedCharactersOutsideTheCodePageAreNotInserted)
{
    Casella c(126);
    QSignalSpy beep(c.box, &QLineEdit::inputRejected);
    Digita(c.box, QString::fromUtf8("Sala Ω ≥ 5 € à"));
    // Ω and ≥ have no byte in the code page; € and à have.
    EXPECT_EQ(c.box->text(), QString::fromUtf8("Sala   5 € à"));
    EXPECT_EQ(beep.count(), 2);
}

TEST(LimitaTestoFile, TypingStopsAtTheWidth)
{
    Casella c(5);
    QTest::keyClicks(c.box, QStringLiteral("abcdefg"));
    EXPECT_EQ(c.box->text(), QStringLiteral("abcde"));
    // Room again once a character goes.
    QTest::keyClick(c.box, Qt::Key_Backspace);
    QTest::keyClicks(c.box, QStringLiteral("xy"));
    EXPECT_EQ(c.box->text(), QStringLiteral("abcdx"));
}

TEST(LimitaTestoFile, PasteKeepsWhatTheCodePageAndTheWidthHold)
{
    struct Caso
    {
        int larghezza;
        const char *appunti;
        const char *atteso;
        bool beep;
    } casi[] = {
        {126, "Città Ω ≥ 5", "Città   5", true}, // refused characters left out, the rest goes in
        {126, "perché è così", "perché è così", false},
        {6, "Sala riunioni", "Sala r", false}, // cut at the width
        {4, "ΩΩab cd", "ab c", true},
    };
    for (const Caso &k : casi) {
        Casella c(k.larghezza);
        QSignalSpy beep(c.box, &QLineEdit::inputRejected);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(k.appunti));
        QTest::keyClick(c.box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(c.box->text(), QString::fromUtf8(k.atteso)) << k.appunti;
        if (k.beep) {
            EXPECT_GE(beep.count(), 1) << k.appunti;
        }
    }
}

TEST(LimitaTestoFile, ContextMenuPasteIsFilteredToo)
{
    Casella c(126);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("a≤b"));
    QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(2, 2), c.box->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(c.box, &evento);
    QMenu *menu = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<QMenu *>(w); m && m->isVisible())
            menu = m;
    ASSERT_NE(menu, nullptr);
    QAction *incolla = nullptr;
    for (QAction *a : menu->actions())
        if (a->text().endsWith(QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText)))
            incolla = a;
    ASSERT_NE(incolla, nullptr);
    incolla->trigger();
    menu->close();
    EXPECT_EQ(c.box->text(), QStringLiteral("ab"));
}

// The notice showing over the box's window, or nullptr.
QLabel *AvvisoMostrato(QWidget *box)
{
    auto *avviso = box->window()->findChild<QLabel *>(QStringLiteral("avvisoTestoRifiutato"));
    return avviso && avviso->isVisible() ? avviso : nullptr;
}

// Without sound a beep is not seen: the refusal is told at the box, naming the refused
// characters or the width.
TEST(LimitaTestoFile, ARefusalIsToldAtTheBox)
{
    const QString trecento = QString(300, QLatin1Char('x'));
    const struct
    {
        const char *caso;
        int larghezza;
        bool incolla; // pasted with the keyboard, else typed key by key
        QString testo;
        const char *rimasto;
        const char *avviso; // nullptr: no notice
    } casi[] = {
        {"typed, one refused", 126, false, QString::fromUtf8("IPE Ω"), "IPE ", "Ω non si può registrare"},
        // The last refused key is the one told.
        {"typed, several refused", 126, false, QString::fromUtf8("IPE Ω≥€日本"), "IPE €", "本 non si può registrare"},
        {"typed past the width", 5, false, QStringLiteral("abcdef"), "abcde", "massimo 5 caratteri"},
        {"pasted, refused characters", 126, true, QString::fromUtf8("IPE Ω≥€日本 Ω"), "IPE € ",
         "Ω ≥ 日 本 non si possono registrare"},
        {"pasted past the width", 126, true, trecento, nullptr, "massimo 126 caratteri"},
        {"pasted, both", 4, true, QString::fromUtf8("ΩΩab cd"), "ab c", "Ω non si può registrare\nmassimo 4 caratteri"},
        {"pasted, outside the basic plane", 126, true, QString::fromUtf8("a😀b"), "ab", "😀 non si può registrare"},
        {"typed, all taken", 126, false, QString::fromUtf8("Città €"), "Città €", nullptr},
        {"pasted, all taken", 10, true, QString::fromUtf8("perché"), "perché", nullptr},
    };
    for (const auto &k : casi) {
        SCOPED_TRACE(k.caso);
        Casella c(k.larghezza);
        if (k.incolla) {
            QGuiApplication::clipboard()->setText(k.testo);
            QTest::keyClick(c.box, Qt::Key_V, Qt::ControlModifier);
        } else {
            Digita(c.box, k.testo);
        }
        EXPECT_EQ(c.box->text(), k.rimasto ? QString::fromUtf8(k.rimasto) : k.testo.left(k.larghezza));
        QLabel *avviso = AvvisoMostrato(c.box);
        if (!k.avviso) {
            EXPECT_EQ(avviso, nullptr);
            continue;
        }
        ASSERT_NE(avviso, nullptr);
        EXPECT_EQ(avviso->text(), QString::fromUtf8(k.avviso));
        // At the box: just below it, inside the window, covering none of it.
        const QRect riquadro(c.box->mapTo(&c.finestra, QPoint(0, 0)), c.box->size());
        EXPECT_TRUE(c.finestra.rect().contains(avviso->geometry()));
        EXPECT_FALSE(avviso->geometry().intersects(riquadro));
        EXPECT_EQ(avviso->geometry().top(), riquadro.bottom() + 1);
    }
}

// What the box's own validator refuses is that validator's to explain: no notice for it.
TEST(LimitaTestoFile, NoNoticeForWhatTheBoxsOwnValidatorRefuses)
{
    Casella c(10, new QIntValidator(0, 9999));
    QTest::keyClicks(c.box, QStringLiteral("1a"));
    EXPECT_EQ(c.box->text(), QStringLiteral("1"));
    EXPECT_EQ(AvvisoMostrato(c.box), nullptr);
    Digita(c.box, QString::fromUtf8("Ω"));
    ASSERT_NE(AvvisoMostrato(c.box), nullptr);
    EXPECT_EQ(AvvisoMostrato(c.box)->text(), QString::fromUtf8("Ω non si può registrare"));
}

// Near the window's bottom edge the notice goes above the box.
TEST(AvvisaTestoRifiutato, AboveTheBoxNearTheBottomEdge)
{
    Casella c(126);
    c.box->move(10, c.finestra.height() - c.box->height() - 2);
    AvvisaTestoRifiutato(c.box, QString::fromUtf8("Ω≥"), 126);
    QLabel *avviso = AvvisoMostrato(c.box);
    ASSERT_NE(avviso, nullptr);
    EXPECT_EQ(avviso->text(), QString::fromUtf8("Ω ≥ non si possono registrare\nmassimo 126 caratteri"));
    EXPECT_TRUE(c.finestra.rect().contains(avviso->geometry()));
    EXPECT_EQ(avviso->geometry().bottom() + 1, c.box->geometry().top());
}

TEST(LimitaTestoFile, TextSetByTheProgramStaysWholeAndTheBoxStaysEditable)
{
    Casella c(126);
    c.box->setText(QString(130, QLatin1Char('x')));
    EXPECT_EQ(c.box->text().size(), 130); // never cut: the writer, not the box, refuses it
    c.box->setText(QString::fromUtf8("Sala Ω"));
    EXPECT_EQ(c.box->text(), QString::fromUtf8("Sala Ω"));
    c.box->end(false);
    Digita(c.box, QString::fromUtf8("≥1≥2")); // refused from the first key on
    QTest::keyClick(c.box, Qt::Key_Home);
    QTest::keyClick(c.box, Qt::Key_Delete);
    EXPECT_EQ(c.box->text(), QString::fromUtf8("ala Ω12"));
}

// A character the program's own text already holds is still named when the user's edit
// brings in one more of it: the notice tells what the edit tried, not what is new to the box.
TEST(LimitaTestoFile, TheNoticeNamesARefusedCharacterTheBoxAlreadyHolds)
{
    const struct
    {
        const char *caso;
        const char *iniziale; // set by the program
        bool incolla;         // pasted with the keyboard, else typed key by key
        const char *inserito;
        const char *rimasto;
        const char *avviso;
    } casi[] = {
        {"typed, same character", "Sala Ω", false, "Ω", "Sala Ω", "Ω non si può registrare"},
        {"typed, same one after a new one", "Sala Ω≥", false, "≥Ω", "Sala Ω≥", "Ω non si può registrare"},
        {"typed, another one", "Sala Ω", false, "≥", "Sala Ω", "≥ non si può registrare"},
        {"pasted, same character", "Sala Ω", true, "xΩy", "Sala Ωxy", "Ω non si può registrare"},
        {"pasted, same and another", "Ω≥", true, "≥Ωa", "Ω≥a", "≥ Ω non si possono registrare"},
    };
    for (const auto &k : casi) {
        SCOPED_TRACE(k.caso);
        Casella c(126);
        c.box->setText(QString::fromUtf8(k.iniziale));
        c.box->end(false);
        ASSERT_EQ(AvvisoMostrato(c.box), nullptr);
        if (k.incolla) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(k.inserito));
            QTest::keyClick(c.box, Qt::Key_V, Qt::ControlModifier);
        } else {
            Digita(c.box, QString::fromUtf8(k.inserito));
        }
        EXPECT_EQ(c.box->text(), QString::fromUtf8(k.rimasto));
        QLabel *avviso = AvvisoMostrato(c.box);
        ASSERT_NE(avviso, nullptr);
        EXPECT_EQ(avviso->text(), QString::fromUtf8(k.avviso));
    }
}

TEST(LimitaTestoFile, AValidatorTheBoxHadStillJudges)
{
    Casella c(10, new QIntValidator(0, 9999));
    Digita(c.box, QString::fromUtf8("1a2Ω3"));
    EXPECT_EQ(c.box->text(), QStringLiteral("123"));
}

} // namespace
