#pragma once
// How every chapter of the calculation report writes: at the caret of the box, one line
// feed per line, body text "Courier New" 10 in black with columns made of blanks, headings
// underlined, values right-aligned in fields of a fixed width followed by their unit,
// Greek letters in the "Symbol" font, raised and lowered text.

#include <QString>

class RichTextBox;

class ScritturaRelazione
{
public:
    explicit ScritturaRelazione(RichTextBox &box) : m_box(box) {}

    RichTextBox &box() { return m_box; }

    // The shared style routine on the caret: size, font, palette colour, then the style
    // word ("Normale" clears bold, italic, underline and the offset; the others only add).
    void carattere(const QString &font, double dimensione, const QString &stile, int colore = 0);
    // The same in the body font.
    void stile(const QString &parola, int colore = 0);

    // Size 10 and black, then the text (font and style carry over).
    void pezzo(const QString &testo);
    // A body line: the text and its line feed.
    void riga(const QString &testo = QString());

    // Five plain blanks, the title bold and underlined with its line end, an empty plain line.
    void titoloCapitolo(const QString &titolo);
    // Five plain blanks and the underlined text. With `fineSottolineata` the line end is
    // written underlined with the text; otherwise after the return to plain text.
    void sottotitolo(const QString &testo, bool fineSottolineata);

    // A value formatted by a number pattern ("###0.00": two decimals, decimal comma) and
    // placed by a field pattern ("@@@@@@@@@@ m": right-aligned in ten places, a blank, the
    // unit; a longer text is not cut).
    static QString campo(double valore, const QString &formato, const QString &allineamento);
    static QString campo(float valore, const QString &formato, const QString &allineamento);
    // Label, value and line feed.
    void rigaValore(const QString &etichetta, float valore, const QString &allineamento,
                    const QString &formato = QStringLiteral("###0.00"));

    // The Greek letter drawn by `lettera` in "Symbol" ("a" alpha, "d" delta, "g" gamma,
    // "m" mu, "y" psi, "S" Sigma), then back to the body font.
    void greca(QChar lettera);
    // Raised text (offset +45 twips) at `dimensione`, then size 10 on the baseline.
    void apice(const QString &testo, double dimensione = 7);
    // Lowered text (offset -40 twips) at `dimensione`, then size 10 on the baseline.
    void pedice(const QString &testo, double dimensione);

private:
    RichTextBox &m_box;
};

// Breaks every line between `da` and `a` that is wider than the text of an A4 page
// (PaginaRtf), so that the word processor never wraps it: at the last blank where the line
// still fits (at a gap of two or more blanks when one lies in the second half of the line,
// so a formula is not split inside itself; never at a blank of lowered text, nor between a
// number and the unit that follows it, as "40 mm", unless no other blank fits), or, in a word
// longer than the line, where it runs out. The blanks at the break give way to a line end
// and a continuation line that begins with the broken line's leading blanks, plain and at
// their own sizes, so its text starts under the column where the line's text began; sizes
// are kept. Lines in other fonts or with pictures (the cover's) are left to the word
// processor. Always ends: every break keeps text on its line. The caret ends at the end of
// the box with the formatting it had. Gives the number of characters added; `righe`, when
// given, receives the number of lines the region has afterwards as the breaker went through
// them (one pass each).
int SpezzaRigheLunghe(RichTextBox &box, int da, int a, int *righe = nullptr);

// A moment divisor as the report prints it: by `formato`, or, for a divisor beyond single
// precision (10^50 stands for "no moment"), in scientific notation ("1,00E+50").
QString TestoDivisore(double divisore, const QString &formato);
