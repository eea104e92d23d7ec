// How the report writes: value fields, the end-moment term with its divisor, and the
// conventions of lines and columns.
#include <gtest/gtest.h>

#include "Progetti.h"
#include "TestSupport.h"
#include "platform/RichTextBox.h"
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
        {10.55, "84"},      // 84,4 read back and rounded
        {0.05, ""},         // 0,4: nothing below one half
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

} // namespace
