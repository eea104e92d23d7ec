// The projects the report tests compose: the example read from its file and variants of
// it with snow, wind and failing checks.
#include "CarichiCoerenti.h"
#include "Progetti.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/FileProgetto.h"
#include "core/FormatoProgetto.h"
#include "EsempioProgetto.h"
#include "platform/RichTextBox.h"
#include "platform/tests/Oro.h"

namespace ProgettiRelazione {

using FormatoProgetto::MaxTesto;

// Returns the shared example project from the test support, unchanged.
ModOrvantoSL Esempio()
{
    return TestSupport::EsempioProgetto();
}

// Each change is made on a copy of the example. The end-moment divisor is stored as a double
// because 1e50 is far outside a 16-bit value, while the midspan divisor stays a 16-bit value.
ModOrvantoSL ConNeveVentoNonVerificato()
{
    ModOrvantoSL p = Esempio();
    p.LuceSolaio = 7.5f;
    p.InclinazioneSolaio = 15;
    p.TipoVincolo = ValoreInt16(4);
    p.DivMomentoEstremi = ValoreDouble(1e50);
    p.DivMomentoMezzeria = ValoreInt16(8);
    p.SelVarLunga[1] = 1;
    p.ValVarLunga[1] = 0.5f;
    p.DescrVarLunga[1] = QStringLiteral("Impianti fissi sospesi");
    p.SelVarLunga[2] = 1;
    p.ValVarLunga[2] = 0.25f;
    p.DescrVarLunga[2] = QStringLiteral("Arredi fissi");
    p.Qk1 = 0.75f;
    // Snow and wind as the load windows compute them at 1200 m and 15°.
    p.Hsl = 1200;
    TestSupport::ImpostaNeveCoerente(p, 3.2f);
    TestSupport::ImpostaVentoCoerente(p, 0.62f);
    p.MontaIniziale = 0.5f;
    return p;
}

// InizializzaProgetto fills the global Prog, so the global is saved first and restored once the
// defaults are copied out. Without the restore, later tests would see the new project instead of
// whatever Prog held before.
ModOrvantoSL NuovoConAcciaioDaArchivio()
{
    const ModOrvantoSL programma = Prog;
    InizializzaProgetto();
    ModOrvantoSL p = Prog;
    Prog = programma;
    // The archive's row 2.
    p.NumMateriale = 2;
    p.NomeAcciaio = QStringLiteral("Acciaio S275 - laminato a caldo, t <= 40 mm");
    p.Fyk = 275;
    p.Ftk = 430;
    p.ModuloElastico = 210000;
    return p;
}

// Appends the words in turn, each after a blank, until the text reaches the length, then cuts it
// there. For example, "S275 per" with 20 grows to "S275 per trave saldata" (22 characters) and is
// cut to "S275 per trave salda". A start already longer than the length is only cut.
QString TestoLungo(const QString &inizio, int lunghezza)
{
    static const QStringList parole = {QStringLiteral("trave"), QStringLiteral("saldata"),
                                       QStringLiteral("più"),   QStringLiteral("ala"),
                                       QStringLiteral("larga"), QStringLiteral("rinforzata")};
    QString t = inizio;
    for (int i = 0; t.size() < lunghezza; ++i)
        t += QLatin1Char(' ') + parole[i % parole.size()];
    t.truncate(lunghezza);
    // If the cut lands just after a word, the last character is a blank; it becomes 'x' so the
    // text never ends in a blank.
    if (t.endsWith(QLatin1Char(' ')))
        t[t.size() - 1] = QLatin1Char('x');
    return t;
}

// G2 and Qk1 are set to the sums of the selected items (0.1 for each permanent item, 0.2 for each
// long-duration item), so the totals agree with the lists. The items are indexed from 1 up to and
// including their count.
ModOrvantoSL ConNomiLunghi()
{
    ModOrvantoSL p = ConNeveVentoNonVerificato();
    p.NomeSezione = TestoLungo(QStringLiteral("HEB 200 composto"), MaxTesto);
    p.NomeAcciaio = TestoLungo(QStringLiteral("S275 per"), MaxTesto);
    float g2 = 0;
    for (int i = 1; i <= NumPermanenti; ++i) {
        p.SelPermanenti[i] = 1;
        p.ValPermanenti[i] = 0.1f;
        p.DescrPermanenti[i] = TestoLungo(QStringLiteral("Permanente %1").arg(i), MaxTesto);
        g2 += p.ValPermanenti[i];
    }
    p.G2 = g2;
    float qk1 = 0;
    for (int i = 1; i <= NumVarLunga; ++i) {
        p.SelVarLunga[i] = 1;
        p.ValVarLunga[i] = 0.2f;
        p.DescrVarLunga[i] = TestoLungo(QStringLiteral("Variabile %1").arg(i), MaxTesto);
        qk1 += p.ValVarLunga[i];
    }
    p.Qk1 = qk1;
    p.DescrVarMedia = TestoLungo(QStringLiteral("Media durata"), MaxTesto);
    // The snow and wind descriptions are the computations' own lines (ConNeveVentoNonVerificato):
    // any other text is no load the report prints (the cases of ValoriEstremiTest).
    return p;
}

// Comune keeps blanks around its text, and several fields hold characters outside ASCII.
DatiTestata Testata()
{
    DatiTestata t;
    t.Comune = QStringLiteral("  Cantù ");
    t.Provincia = QStringLiteral("Como");
    t.Oggetto = QStringLiteral("Solaio in acciaio e tavelloni – piano primo");
    t.Committente = QStringLiteral("Niccolò Bàrberi");
    t.Indirizzo = QStringLiteral("Via Fontana 12");
    t.Mater1 = QStringLiteral("Acciaio S275");
    t.Mater2 = QStringLiteral("Calcestruzzo alleggerito");
    t.Progettista = QStringLiteral("Ing. Elena Ferrè");
    return t;
}

namespace {

// Names only what differs from the body format (Courier New, 10, black, plain), in a fixed order.
// A bold, underlined run in palette colour 9 gives "b u c9".
QString attributi(const RichCharFormat &f)
{
    QStringList a;
    if (f.fontName != QLatin1String("Courier New"))
        a << f.fontName;
    if (f.bold)
        a << QStringLiteral("b");
    if (f.italic)
        a << QStringLiteral("i");
    if (f.underline)
        a << QStringLiteral("u");
    if (f.charOffset > 0)
        a << QStringLiteral("^");
    if (f.charOffset < 0)
        a << QStringLiteral("_");
    if (f.fontSize != 10)
        a << QStringLiteral("s%1").arg(f.fontSize);
    if (f.color != QColor(0, 0, 0)) {
        int indice = -1;
        // The last palette index that matches wins; a colour not in the palette prints as "c-1".
        for (int i = 0; i < 16; ++i)
            if (paletteColor(i) == f.color)
                indice = i;
        a << QStringLiteral("c%1").arg(indice);
    }
    return a.join(QLatin1Char(' '));
}

} // namespace

QString Descrivi(const RichTextBox &box)
{
    QString out;
    // Paragraph markers come first, in the order page break, centre, indent, then one "[txN]" per
    // tab stop, before the runs.
    for (const RichTextBox::Paragraph &p : box.paragraphs()) {
        if (p.format.pageBreakBefore)
            out += QStringLiteral("[pb]");
        if (p.format.alignment == RichAlignment::Center)
            out += QStringLiteral("[C]");
        if (p.format.indent)
            out += QStringLiteral("[li%1]").arg(p.format.indent);
        for (int t : p.format.tabs)
            out += QStringLiteral("[tx%1]").arg(t);
        for (const RichTextBox::Run &r : p.runs) {
            if (r.format.picture >= 0) {
                // A picture run shows as "{pic}" whatever text it carries.
                out += QStringLiteral("{pic}");
                continue;
            }
            QString t = r.text;
            t.replace(QLatin1Char('\t'), QStringLiteral("<TAB>"));
            const QString a = attributi(r.format);
            out += a.isEmpty() ? t : QLatin1Char('{') + a + QLatin1Char(':') + t + QLatin1Char('}');
        }
        out += QLatin1Char('\n');
    }
    return out;
}

// Adds each character's advance in twips: 20 per point of font size, times 1229/2048 for Courier
// New or 0.75 for a symbol font. At size 10, "ab " gives about 120, 240 and 360, but the width
// returned is 240, the point after the last non-blank.
double LarghezzaRiga(const RichTextBox::Paragraph &p, bool *misurabile)
{
    double x = 0, finoAlTesto = 0;
    *misurabile = true;
    for (const RichTextBox::Run &r : p.runs) {
        const bool simbolo = isSymbolFont(r.format.fontName);
        // Once any run is a picture or uses another font, the line counts as unmeasurable and 0 is
        // returned.
        if (r.format.picture >= 0 || (!simbolo && r.format.fontName != QLatin1String("Courier New")))
            *misurabile = false;
        for (QChar c : r.text) {
            x += 20 * r.format.fontSize * (simbolo ? 0.75 : 1229.0 / 2048);
            if (c != QLatin1Char(' '))
                finoAlTesto = x;
        }
    }
    return *misurabile ? finoAlTesto : 0;
}

void ConfrontaConAtteso(const QString &testo, const QString &nome)
{
    // The golden file is looked up under TEST_DATA_DIR; its name also serves as the comparison's
    // label.
    TestSupport::ConfrontaConOro(testo.toUtf8(), QStringLiteral(TEST_DATA_DIR "/") + nome, nome);
}

} // namespace ProgettiRelazione
