// Boxes limited to what a file can hold: characters outside the code page and text past
// the width are refused while typing and pasting; text set by the program stays whole.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QIntValidator>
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

TEST(LimitaTestoFile, AValidatorTheBoxHadStillJudges)
{
    Casella c(10, new QIntValidator(0, 9999));
    Digita(c.box, QString::fromUtf8("1a2Ω3"));
    EXPECT_EQ(c.box->text(), QStringLiteral("123"));
}

} // namespace
