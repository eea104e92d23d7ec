// How every chapter of the calculation report writes: at the caret of the box, one line
// feed per line, body text "Courier New" 10 in black with columns made of blanks.
#include "ScritturaRelazione.h"

#include <QStringList>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "MotoreVerifica.h"
#include "platform/Regionale.h"
#include "platform/RichTextBox.h"
#include "platform/RtfWriter.h"

namespace {
const QString CourierNew = QStringLiteral("Courier New");
const QString Normale = QStringLiteral("Normale");
} // namespace

void ScritturaRelazione::carattere(const QString &font, double dimensione, const QString &stile, int colore)
{
    MotoreVerifica::ImpostaCarattere(m_box, font, dimensione, stile, colore);
}

void ScritturaRelazione::stile(const QString &parola, int colore)
{
    carattere(CourierNew, 10, parola, colore);
}

void ScritturaRelazione::pezzo(const QString &testo)
{
    m_box.setSelFontSize(10);
    m_box.setSelColor(*paletteColor(0));
    m_box.setSelText(testo);
}

void ScritturaRelazione::riga(const QString &testo)
{
    pezzo(testo + QLatin1Char('\n'));
}

void ScritturaRelazione::titoloCapitolo(const QString &titolo)
{
    stile(Normale);
    m_box.setSelText(QStringLiteral("     "));
    stile(QStringLiteral("SottolineatoGrassetto"));
    m_box.setSelText(titolo + QLatin1Char('\n'));
    stile(Normale);
    m_box.setSelText(QStringLiteral("\n"));
}

void ScritturaRelazione::sottotitolo(const QString &testo, bool fineSottolineata)
{
    pezzo(QStringLiteral("     "));
    stile(QStringLiteral("Sottolineato"));
    m_box.setSelText(fineSottolineata ? testo + QLatin1Char('\n') : testo);
    stile(Normale);
    if (!fineSottolineata)
        pezzo(QStringLiteral("\n"));
}

// A value that is not finite (the data overflowed the calculation) has no number to show
// and reads "n.s.", never a number.
QString ScritturaRelazione::campo(double valore, const QString &formato, const QString &allineamento)
{
    return Regionale::FormatTesto(std::isfinite(valore) ? Regionale::Format(valore, formato) : QStringLiteral("n.s."),
                                  allineamento);
}

QString ScritturaRelazione::campo(float valore, const QString &formato, const QString &allineamento)
{
    return campo(double(valore), formato, allineamento);
}

void ScritturaRelazione::rigaValore(const QString &etichetta, float valore, const QString &allineamento,
                                    const QString &formato)
{
    riga(etichetta + campo(valore, formato, allineamento));
}

void ScritturaRelazione::greca(QChar lettera)
{
    carattere(QStringLiteral("Symbol"), 10, Normale, 0);
    m_box.setSelText(QString(lettera));
    carattere(CourierNew, 10, Normale, 0);
}

void ScritturaRelazione::apice(const QString &testo, double dimensione)
{
    m_box.setSelFontSize(dimensione);
    m_box.setSelColor(*paletteColor(0));
    m_box.setSelCharOffset(45);
    m_box.setSelText(testo);
    m_box.setSelFontSize(10);
    m_box.setSelCharOffset(0);
}

void ScritturaRelazione::pedice(const QString &testo, double dimensione)
{
    m_box.setSelFontSize(dimensione);
    m_box.setSelColor(*paletteColor(0));
    m_box.setSelCharOffset(-40);
    m_box.setSelText(testo);
    m_box.setSelFontSize(10);
    m_box.setSelCharOffset(0);
}

QString TestoDivisore(double divisore, const QString &formato)
{
    if (!(std::fabs(divisore) <= FLT_MAX))
        return Regionale::Format(divisore, QStringLiteral("Scientific"));
    return Regionale::Format(divisore, formato);
}

namespace {

// Width of a character in twips at one point of size: the body font is fixed-pitch at
// 0,6 em; the Greek letters of "Symbol" are taken a little wider than the widest of them.
constexpr double TwipsCarattereFisso = 20 * 0.601;
constexpr double TwipsCarattereSimbolo = 20 * 0.75;

bool FontRelazione(const RichCharFormat &f)
{
    return f.picture < 0 && (f.fontName.compare(CourierNew, Qt::CaseInsensitive) == 0 || isSymbolFont(f.fontName));
}

double LarghezzaCarattere(const RichCharFormat &f)
{
    return f.fontSize * (isSymbolFont(f.fontName) ? TwipsCarattereSimbolo : TwipsCarattereFisso);
}

// The units the report writes after a number (the cm⁴ of a second moment reads "cm4": its
// raised 4 follows without a blank).
bool UnitaDiMisura(const QString &parola)
{
    static const QStringList unita = {
        QStringLiteral("m"),      QStringLiteral("cm"),     QStringLiteral("mm"),     QStringLiteral("km"),
        QStringLiteral("m²"),     QStringLiteral("m³"),     QStringLiteral("mq"),     QStringLiteral("ml"),
        QStringLiteral("cm²"),    QStringLiteral("cm³"),    QStringLiteral("cm4"),    QStringLiteral("mm²"),
        QStringLiteral("N"),      QStringLiteral("N/m²"),   QStringLiteral("N/mq"),   QStringLiteral("N/mm²"),
        QStringLiteral("daN"),    QStringLiteral("daN/m"),  QStringLiteral("daN/ml"), QStringLiteral("daN/m²"),
        QStringLiteral("daN/mq"), QStringLiteral("daN/m³"), QStringLiteral("kN"),     QStringLiteral("kNm"),
        QStringLiteral("kN/m"),   QStringLiteral("kN/ml"),  QStringLiteral("kN/m²"),  QStringLiteral("kN/mq"),
        QStringLiteral("kN/m³"),  QStringLiteral("m/s"),    QStringLiteral("°"),      QStringLiteral("%"),
    };
    return unita.contains(parola);
}

// Whether the blanks [corsa, dopo) of a line ending at `fine` stand between a number and its
// unit ("40 mm)", "12,50 m", "1,00E+50 kNm"): a break there would leave the unit alone.
bool TraNumeroEUnita(const QString &testo, int corsa, int dopo, int fine)
{
    if (corsa < 1 || !testo[corsa - 1].isDigit())
        return false;
    int finePrima = dopo;
    while (finePrima < fine && testo[finePrima] != QLatin1Char(' '))
        ++finePrima;
    QString parola = testo.mid(dopo, finePrima - dopo);
    // What closes a phrase after the unit ("mm)", "m,", "kN.") belongs to neither.
    while (!parola.isEmpty() && QStringLiteral(").,;:]").contains(parola.back()))
        parola.chop(1);
    return UnitaDiMisura(parola);
}

void ImpostaFormato(RichTextBox &box, const RichCharFormat &f)
{
    box.setSelFontName(f.fontName);
    box.setSelFontSize(f.fontSize);
    box.setSelColor(f.color);
    box.setSelBold(f.bold);
    box.setSelItalic(f.italic);
    box.setSelUnderline(f.underline);
    box.setSelStrikethrough(f.strikethrough);
    box.setSelCharOffset(f.charOffset);
}

} // namespace

int SpezzaRigheLunghe(RichTextBox &box, int da, int a, int *righe)
{
    const double utile = PaginaRtf().larghezzaUtile();
    const RichCharFormat cursore = box.selFormat();
    const int lunghezza = box.length();
    const QChar blank = QLatin1Char(' ');
    // Each pass settles one line of the result: a line that is left as it is, or the part of
    // a line before its break. Every break keeps at least one character that is not a blank
    // on its line, so the passes are at most the lines and the characters of the region; the
    // bound stops a pass that made no progress instead of running on.
    const int limite = 2 * std::max(a - da, 0) + 2;
    int passi = 0;
    int inizio = da;
    for (; inizio < a && passi < limite; ++passi) {
        const QString testo = box.text();
        int fine = int(testo.indexOf(QLatin1Char('\n'), inizio));
        if (fine < 0 || fine > a)
            fine = a;
        // x[k]: where the character inizio + k begins, in twips from the margin.
        std::vector<double> x(size_t(fine - inizio) + 1, 0.0);
        std::vector<bool> base(size_t(fine - inizio), true);
        bool misurabile = true;
        for (int i = inizio; i < fine; ++i) {
            const RichCharFormat f = box.charFormatAt(i);
            misurabile = misurabile && FontRelazione(f);
            base[size_t(i - inizio)] = f.charOffset == 0;
            x[size_t(i - inizio) + 1] = x[size_t(i - inizio)] + LarghezzaCarattere(f);
        }
        auto X = [&](int i) { return x[size_t(i - inizio)]; };
        // Blanks at the end of a line hang in the margin; they make no line wider.
        int ultimo = fine;
        while (ultimo > inizio && testo[ultimo - 1] == blank)
            --ultimo;
        if (!misurabile || X(ultimo) <= utile) {
            inizio = fine + 1;
            continue;
        }

        int rientro = 0;
        while (inizio + rientro < ultimo && testo[inizio + rientro] == blank)
            ++rientro;
        const int testa = inizio + rientro; // the first character of the line's text
        // The break: the blanks [taglio, dopo) give way to the line end. A run of blanks is a
        // place to break when all of it is on the baseline (a lowered blank belongs to its
        // subscript) and it begins where the line still fits.
        int taglio = -1, dopo = -1, taglioLargo = -1, dopoLargo = -1, taglioUnita = -1, dopoUnita = -1;
        int corsa = -1;   // where the run of blanks that reaches i began
        bool suBase = true;
        for (int i = testa; i < ultimo; ++i) {
            if (testo[i] != blank)
                continue;
            if (testo[i - 1] != blank) {
                corsa = i;
                suBase = true;
            }
            suBase = suBase && base[size_t(i - inizio)];
            if (testo[i + 1] == blank || !suBase || X(corsa) > utile)
                continue;
            if (TraNumeroEUnita(testo, corsa, i + 1, ultimo)) {
                taglioUnita = corsa;
                dopoUnita = i + 1;
                continue;
            }
            taglio = corsa;
            dopo = i + 1;
            if (dopo - corsa >= 2 && X(corsa) > utile / 2) {
                taglioLargo = taglio;
                dopoLargo = dopo;
            }
        }
        if (taglioLargo >= 0) {
            taglio = taglioLargo;
            dopo = dopoLargo;
        }
        // Only a number and its unit to break between: better there than inside a word.
        if (taglio < 0 && taglioUnita >= 0) {
            taglio = taglioUnita;
            dopo = dopoUnita;
        }
        if (taglio < 0) {
            // No blank to break at: the text is cut where the line runs out, after its first
            // character at least; blanks at the cut go with the break.
            for (int i = ultimo - 1; i > testa; --i) {
                if (X(i) <= utile) {
                    taglio = dopo = i;
                    break;
                }
            }
            while (dopo >= 0 && dopo < ultimo && testo[dopo] == blank)
                ++dopo;
        }
        // The continuation begins with the line's own leading blanks, plain, at their sizes,
        // so its text starts under the column where the line's text began. One that could
        // never fit (an indent as wide as the line) is not made.
        const double larghezzaRientro = X(testa);
        if (taglio < 0 || larghezzaRientro + X(ultimo) - X(dopo) >= X(ultimo)) {
            inizio = fine + 1;
            continue;
        }
        QVector<RichCharFormat> formatiRientro;
        for (int i = inizio; i < testa; ++i) {
            RichCharFormat f = box.charFormatAt(i);
            RichCharFormat semplice;
            semplice.fontName = CourierNew;
            semplice.fontSize = f.fontSize;
            formatiRientro.append(semplice);
        }

        box.setSelStart(taglio);
        box.setSelLength(dopo - taglio);
        box.setSelText(QString());
        RichCharFormat semplice;
        semplice.fontName = CourierNew;
        ImpostaFormato(box, semplice);
        box.setSelText(QStringLiteral("\n"));
        // The continuation is no new page, whatever the line it comes from.
        box.setSelPageBreakBefore(false);
        for (const RichCharFormat &f : formatiRientro) {
            ImpostaFormato(box, f);
            box.setSelText(QString(blank));
        }
        a += 1 + rientro - (dopo - taglio);
        inizio = taglio + 1;
    }
    if (righe)
        *righe = passi;
    // What is written next takes the formatting it would have had.
    box.setSelStart(box.length());
    ImpostaFormato(box, cursore);
    return box.length() - lunghezza;
}
