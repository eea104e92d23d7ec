// How the report writes: value fields, the end-moment term with its divisor, and the
// conventions of lines and columns.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>

#include "Progetti.h"
#include "TestSupport.h"
#include "platform/RichTextBox.h"
#include "platform/RtfWriter.h"
#include "report/CapitoliRelazione.h"
#include "report/ScritturaRelazione.h"

using ProgettiRelazione::Descrivi;

namespace {

TEST(ScritturaRelazione, ValueFields)
{
    const struct
    {
        double valore;
        const char *formato, *allineamento, *atteso;
    } casi[] = {
        {12.5, "###0.00", "@@@@@@@@@@ m", "     12,50 m"},       // five blanks, the value, a blank, the unit
        {-0.5, "###0.00", "@@@@@@@@@@ m", "     -0,50 m"},       // leading minus, one integer digit
        {123456789.0, "###0.00", "@@@@@ cm", "123456789,00 cm"}, // longer than its field: whole, unit shifted
        {1.3, "##0.00", "@@@@@", " 1,30"},                       // a factor in a field of five
        {12, "###0.0", "@@@@", "12,0"},                          // a moment divisor
        {8, "###0.0", "@@@@", " 8,0"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(ScritturaRelazione::campo(c.valore, QLatin1String(c.formato), QString::fromUtf8(c.allineamento)),
                  QString::fromUtf8(c.atteso))
            << c.valore;
}

TEST(ScritturaRelazione, EndMomentTermAndDivisor)
{
    const struct
    {
        double x;
        const char *termine;
    } casi[] = {
        {12, "96"},         // 8·12
        {10.55, "84,40"},   // not whole: two decimals, the factor the deflection uses
        {12.0001, "96"},    // whole to two decimals: as a whole number
        {0.05, "0,40"},     // not whole: printed, not rounded away to nothing
        {0.0001, ""},       // 0,0008 is whole to two decimals: nothing below one half
        {1e50, "8,00E+50"}, // no end moment: beyond single precision, never "inf" or fifty digits
        {-1e50, "-8,00E+50"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(TermineMomentoEstremi(c.x), QString::fromUtf8(c.termine)) << c.x;
    EXPECT_EQ(TestoDivisore(24, QStringLiteral("###0.0")), "24,0");
    EXPECT_EQ(TestoDivisore(1e50, QStringLiteral("###0.0")), "1,00E+50");
}

// Every convention once, in the body font: what each piece looks like and what it leaves
// in force for the text after it.
TEST(ScritturaRelazione, Conventions)
{
    RichTextBox box;
    ScritturaRelazione w(box);
    w.titoloCapitolo(QStringLiteral("TITOLO"));
    w.sottotitolo(QStringLiteral("Sotto"), true);
    w.sottotitolo(QStringLiteral("Altro"), false);
    w.rigaValore(QStringLiteral("        Luce Solaio           L ="), 12.5f, QStringLiteral("@@@@@@@@@@ m"));
    w.pezzo(QStringLiteral("  "));
    w.greca(QLatin1Char('d'));
    w.pezzo(QStringLiteral(" cm"));
    w.apice(QStringLiteral("4"));
    w.pezzo(QStringLiteral(" F"));
    w.pedice(QStringLiteral("k1"), 8);
    w.riga(QStringLiteral("="));
    w.stile(QStringLiteral("Grassetto"), 9);
    box.setSelText(QStringLiteral("NO\n")); // a body line would set black again
    w.stile(QStringLiteral("Normale"));
    w.riga(QStringLiteral("fine"));
    EXPECT_EQ(Descrivi(box).toStdString(),
              "     {b u:TITOLO}\n"
              "\n"
              "     {u:Sotto}\n"
              "     {u:Altro}\n"
              "        Luce Solaio           L =     12,50 m\n"
              "  {Symbol:d} cm{^ s7:4} F{_ s8:k1}=\n"
              "{b c9:NO}\n"
              "fine\n"
              "\n");
    // Line feeds only, and the greek letter in the Symbol font at size 10.
    EXPECT_FALSE(box.text().contains(QLatin1Char('\r')));
    const int d = box.text().indexOf(QStringLiteral("d cm"));
    EXPECT_EQ(box.charFormatAt(d).fontName, "Symbol");
    EXPECT_EQ(box.charFormatAt(d).fontSize, 10);
    EXPECT_EQ(box.charFormatAt(box.text().indexOf(QStringLiteral("4 F"))).charOffset, 45);
    EXPECT_EQ(box.charFormatAt(box.text().indexOf(QStringLiteral("k1="))).charOffset, -40);
}

// Lines wider than the text of an A4 page (87 characters of the body font) are broken at a
// blank onto continuation lines that begin under the line's text; the rest is untouched.
TEST(ScritturaRelazione, LinesWiderThanThePageAreBroken)
{
    const QString abcd = QStringLiteral("abcd ").repeated(16); // 80 characters, the last a blank
    const QString formula =
        QStringLiteral("A = (5/384 - 1/8,00E+50)·qv·L^4 / E·Jy    ;  B =(5/384 - 1/8,00E+50)·qo·L^4 / E·Jz");
    const struct
    {
        const char *caso;
        std::function<void(ScritturaRelazione &)> scrivi;
        QString atteso; // as Descrivi shows it
    } casi[] = {
        {"87 characters fit", [](ScritturaRelazione &w) { w.riga(QString(5, ' ') + QString(82, 'x')); },
         QString(5, ' ') + QString(82, 'x') + "\n"},
        {"a trailing blank hangs in the margin", [&](ScritturaRelazione &w) { w.riga(QString(8, ' ') + abcd); },
         QString(8, ' ') + abcd + "\n"},
        // 90 characters: the last blank where the line still fits ends it; the rest goes on
        // under the first "a".
        {"broken at the last blank that fits", [&](ScritturaRelazione &w) { w.riga(QString(8, ' ') + abcd + "ef"); },
         QString(8, ' ') + abcd.trimmed() + "\n" + QString(8, ' ') + "ef\n"},
        // The gap between two formulas, not a blank inside the second.
        {"a gap of blanks is preferred", [&](ScritturaRelazione &w) { w.riga(QString(22, ' ') + formula); },
         QString(22, ' ') + formula.section(QStringLiteral("  B"), 0, 0).trimmed() + "\n" + QString(22, ' ')
             + QStringLiteral("B =") + formula.section(QStringLiteral("B ="), 1) + "\n"},
        // Underlined text goes on underlined; the continuation's blanks are plain.
        {"underlined heading", [&](ScritturaRelazione &w) { w.sottotitolo(abcd + QStringLiteral("ef gh"), true); },
         "     {u:" + abcd + "ef}\n     {u:gh}\n"},
        // A word longer than the line is cut where the line runs out.
        {"no blank to break at", [](ScritturaRelazione &w) { w.riga(QString(5, ' ') + QString(100, 'x')); },
         QString(5, ' ') + QString(82, 'x') + "\n" + QString(5, ' ') + QString(18, 'x') + "\n"},
        // Lowered text keeps its size and offset on the continuation.
        {"subscripts",
         [&](ScritturaRelazione &w) {
             w.pezzo(QString(5, ' ') + QString(80, 'y') + QStringLiteral(" G"));
             w.pedice(QStringLiteral("k1"), 8);
             w.riga(QStringLiteral("=1"));
         },
         QString(5, ' ') + QString(80, 'y') + "\n     G{_ s8:k1}=1\n"},
        // Other fonts are laid out by the word processor (the cover's).
        {"other fonts",
         [&](ScritturaRelazione &w) {
             w.carattere(QStringLiteral("Times New Roman"), 10, QStringLiteral("Normale"));
             w.box().setSelText(QString(8, ' ') + abcd + abcd + "\n");
         },
         "{Times New Roman:" + QString(8, ' ') + abcd + abcd + "}\n"},
    };
    for (const auto &c : casi) {
        RichTextBox box;
        ScritturaRelazione w(box);
        w.stile(QStringLiteral("Normale"));
        c.scrivi(w);
        SpezzaRigheLunghe(box, 0, box.length());
        EXPECT_EQ(Descrivi(box).toStdString(), (c.atteso + "\n").toStdString()) << c.caso;
    }
}

// Whatever the text, breaking ends: each pass of the breaker settles one line of the result,
// nothing but blanks at the breaks is lost, a second run finds nothing to do, and every line
// fits the page unless its indent alone leaves no room.
TEST(ScritturaRelazione, BreakingAlwaysEnds)
{
    const QString cifre = QStringLiteral("340282346638528859811704183484516925440,00");
    const struct
    {
        const char *caso;
        std::function<void(ScritturaRelazione &)> scrivi;
        bool entra; // every line fits afterwards
    } casi[] = {
        {"empty", [](ScritturaRelazione &) {}, true},
        // A subscript that ends in a blank, then a plain blank: the serviceability load lines.
        {"lowered blank before a plain blank",
         [&](ScritturaRelazione &w) {
             w.pezzo(QStringLiteral("     Carichi Permanenti :      G  = G"));
             w.pedice(QStringLiteral("1 "), 8);
             w.pezzo(QStringLiteral(" + G"));
             w.pedice(QStringLiteral("2 "), 8);
             w.pezzo(QStringLiteral(" = ") + cifre + QStringLiteral(" kN/mq ; ") + QStringLiteral("  q"));
             w.pedice(QStringLiteral("p "), 8);
             w.riga(QStringLiteral(" = ") + cifre + QStringLiteral(" kN/m"));
         },
         true},
        // Nothing but such runs: no plain blank to break at, the text is cut.
        {"only lowered blanks before plain ones",
         [](ScritturaRelazione &w) {
             for (int i = 0; i < 40; ++i) {
                 w.pezzo(QStringLiteral("G"));
                 w.pedice(QStringLiteral("k "), 8);
                 w.pezzo(QStringLiteral(" "));
             }
             w.riga();
         },
         true},
        {"a lowered line full of blanks",
         [](ScritturaRelazione &w) {
             w.pezzo(QStringLiteral("     x"));
             w.pedice(QStringLiteral("k1 ").repeated(60), 8);
             w.riga(QStringLiteral("="));
         },
         true},
        {"leading lowered blanks", [](ScritturaRelazione &w) {
             w.pedice(QString(6, ' '), 8);
             w.riga(QString(200, 'x'));
         }, true},
        {"a word three lines long", [](ScritturaRelazione &w) { w.riga(QString(260, 'x')); }, true},
        {"an indented word longer than the line",
         [](ScritturaRelazione &w) { w.riga(QString(40, ' ') + QString(200, 'x')); }, true},
        {"only blanks", [](ScritturaRelazione &w) { w.riga(QString(300, ' ')); }, true},
        {"one character after the blanks", [](ScritturaRelazione &w) { w.riga(QString(300, ' ') + 'x'); }, false},
        {"a figure wider than the line",
         [&](ScritturaRelazione &w) { w.riga(QStringLiteral("        L =") + cifre.repeated(3) + QStringLiteral(" m")); },
         true},
        // An indent as wide as the page leaves no room for a continuation: left as it is.
        {"an indent wider than the page", [](ScritturaRelazione &w) { w.riga(QString(86, ' ') + "ab cd ef"); }, false},
        {"many lines",
         [&](ScritturaRelazione &w) {
             for (int i = 0; i < 30; ++i)
                 w.riga(QString(i % 9, ' ') + QStringLiteral("abc ").repeated(i * 3) + QString(i, 'z'));
         },
         true},
    };
    const double utile = PaginaRtf().larghezzaUtile();
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        RichTextBox box;
        ScritturaRelazione w(box);
        w.stile(QStringLiteral("Normale"));
        c.scrivi(w);
        const QString prima = box.text();
        int passi = -1;
        SpezzaRigheLunghe(box, 0, box.length(), &passi);
        const QString dopo = box.text();
        const int righe = dopo.isEmpty() ? 0 : int(dopo.count('\n')) + (dopo.endsWith('\n') ? 0 : 1);
        EXPECT_EQ(passi, righe);
        static const QRegularExpression spazi(QStringLiteral("\\s"));
        EXPECT_EQ(QString(dopo).remove(spazi), QString(prima).remove(spazi));
        EXPECT_EQ(SpezzaRigheLunghe(box, 0, box.length(), &passi), 0);
        EXPECT_EQ(passi, righe);
        if (!c.entra)
            continue;
        for (const RichTextBox::Paragraph &p : box.paragraphs()) {
            bool misurabile = false;
            EXPECT_LE(ProgettiRelazione::LarghezzaRiga(p, &misurabile), utile);
        }
    }
}

// A continuation begins under the column where its line's text began, whatever the size of
// the line's leading blanks.
TEST(ScritturaRelazione, ContinuationKeepsItsIndentAtEverySize)
{
    for (const double dimensione : {8.0, 10.0, 12.0}) {
        SCOPED_TRACE(dimensione);
        RichTextBox box;
        ScritturaRelazione w(box);
        w.stile(QStringLiteral("Normale"));
        box.setSelFontSize(dimensione);
        box.setSelText(QString(6, ' ') + QStringLiteral("abcd ").repeated(40) + QStringLiteral("\n"));
        SpezzaRigheLunghe(box, 0, box.length());
        const QVector<RichTextBox::Paragraph> par = box.paragraphs();
        ASSERT_GE(par.size(), 3);
        for (int i = 0; i + 1 < par.size(); ++i) {
            bool misurabile = false;
            RichTextBox::Paragraph rientro = par[i];
            rientro.runs = {par[i].runs.first()};
            rientro.runs[0].text = rientro.runs[0].text.left(int(rientro.runs[0].text.indexOf('a')));
            rientro.runs[0].text.append('a');
            // The width up to the first letter is the same on every line.
            EXPECT_DOUBLE_EQ(ProgettiRelazione::LarghezzaRiga(rientro, &misurabile), 7 * 20 * dimensione * 1229.0 / 2048)
                << i;
        }
    }
}

// The caret goes on where the text ends, in the formatting the writer left in force, and
// only the region asked for is broken.
TEST(ScritturaRelazione, BreakingKeepsTheCaretAndWhatIsOutside)
{
    RichTextBox box;
    ScritturaRelazione w(box);
    w.stile(QStringLiteral("Normale"));
    const QString lunga = QString(5, ' ') + QStringLiteral("abcd ").repeated(20);
    w.riga(lunga);
    const int da = box.length();
    w.riga(lunga);
    w.stile(QStringLiteral("Sottolineato"), 9);
    EXPECT_EQ(SpezzaRigheLunghe(box, da, box.length()), 5); // five blanks and a line end for one blank
    box.setSelText(QStringLiteral("z"));
    EXPECT_EQ(Descrivi(box).toStdString(),
              (lunga + "\n" + QString(5, ' ') + QStringLiteral("abcd ").repeated(16).trimmed() + "\n     "
               + QStringLiteral("abcd ").repeated(4) + "\n{u c9:z}\n")
                  .toStdString());
}

// A break never parts a number from its unit: where the last blank that fits stands between
// the two, the line ends before the number, which goes on with its unit. One row per unit the
// report prints after a number (the body units, those of the load analysis, the "cm4" of a
// second moment whose 4 is raised).
TEST(ScritturaRelazione, ANumberKeepsItsUnit)
{
    const char *const unita[] = {"m",     "cm",    "mm",    "cm²",   "cm³",   "cm4",   "daN/m", "daN/m³", "N/mm²",
                                 "N/m²",  "°",     "kN/mq", "kN/m",  "kN/ml", "kN",    "kNm",   "mq"};
    for (const char *u : unita) {
        const QString unitaTesto = QString::fromUtf8(u);
        SCOPED_TRACE(u);
        // 5 blanks, 75 letters, " <= 40 ", the unit and ")": the blank before the unit is the
        // 87th character, the last place where the line still fits; the one before "40" fits too.
        const QString testa = QString(5, ' ') + QString(75, 'x') + QStringLiteral(" <=");
        RichTextBox box;
        ScritturaRelazione w(box);
        w.stile(QStringLiteral("Normale"));
        w.riga(testa + QStringLiteral(" 40 ") + unitaTesto + QStringLiteral(")"));
        SpezzaRigheLunghe(box, 0, box.length());
        EXPECT_EQ(Descrivi(box).toStdString(),
                  (testa + "\n" + QString(5, ' ') + QStringLiteral("40 ") + unitaTesto + ")\n\n").toStdString());
    }
    // With no other blank that fits, a number and its unit are parted rather than a word cut.
    {
        RichTextBox box;
        ScritturaRelazione w(box);
        w.stile(QStringLiteral("Normale"));
        w.riga(QString(5, ' ') + QString(78, 'x') + QStringLiteral("40 mm ") + QString(10, 'y'));
        SpezzaRigheLunghe(box, 0, box.length());
        EXPECT_EQ(Descrivi(box).toStdString(),
                  (QString(5, ' ') + QString(78, 'x') + QStringLiteral("40\n     mm ") + QString(10, 'y') + "\n\n")
                      .toStdString());
    }
    // A word that is no unit is broken before as any other.
    RichTextBox box;
    ScritturaRelazione w(box);
    w.stile(QStringLiteral("Normale"));
    w.riga(QString(5, ' ') + QString(75, 'x') + QStringLiteral(" <= 40 travi"));
    SpezzaRigheLunghe(box, 0, box.length());
    EXPECT_EQ(Descrivi(box).toStdString(),
              (QString(5, ' ') + QString(75, 'x') + QStringLiteral(" <= 40\n     travi\n\n")).toStdString());
}

} // namespace
