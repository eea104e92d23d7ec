// The built-in barcode face "Barre EAN": the bars and digits of each character of the
// encoders' set, and the painter that draws a string of them.
#include "FacciaBarreEAN.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <array>

namespace FacciaBarreEAN {

namespace {

// Odd-parity (left) patterns of the digits, 1 a dark module. Right-half patterns are their
// complements, even-parity patterns the right-half ones reversed.
constexpr std::array<const char *, 10> ModuliDispari = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                                        "0110001", "0101111", "0111011", "0110111", "0001011"};

// Which of the three pattern forms moduliCifra gives for a digit.
enum class Parita
{
    Dispari,
    Pari,
    Destra
};

// Odd parity is the table row, right is its complement, even is that complement reversed; example
// for 1: 0011001, right 1100110, even 0110011.
QByteArray moduliCifra(int d, Parita p)
{
    QByteArray m(ModuliDispari[d]);
    if (p == Parita::Dispari)
        return m;
    for (char &c : m)
        c = c == '1' ? '0' : '1';
    if (p == Parita::Pari)
        std::reverse(m.begin(), m.end());
    return m;
}

// The brace initialisers in glifo fill these fields in declaration order, so noto stays true
// unless it is set.
struct Glifo
{
    QByteArray moduli; // empty: no bars
    int altezza = AltezzaBarra;
    bool cifraSotto = false; // the digit printed below its own bars
    bool cifraSola = false;  // a human-readable digit outside the bars
    int cifra = 0;
    bool noto = true;
};

Glifo glifo(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return {moduliCifra(u - u'0', Parita::Dispari), AltezzaBarra, true, false, u - u'0'};
    if (u >= u'Q' && u <= u'Z')
        return {moduliCifra(u - u'Q', Parita::Pari), AltezzaBarra, true, false, u - u'Q'};
    if (u >= u'A' && u <= u'J')
        return {moduliCifra(u - u'A', Parita::Destra), AltezzaBarra, true, false, u - u'A'};
    if (u >= u'a' && u <= u'j')
        return {moduliCifra(u - u'a', Parita::Dispari), AltezzaGuardia, false, false, u - u'a'};
    if (u >= u'q' && u <= u'z')
        return {moduliCifra(u - u'q', Parita::Destra), AltezzaGuardia, false, false, u - u'q'};
    // Human-readable digit: no modules, so Impagina advances it by LarghezzaCifra and lists the
    // digit at its x.
    if (u >= 192 && u <= 201)
        return {{}, 0, false, true, u - 192};
    switch (u) {
    case u'(':
    case u')': return {"101", AltezzaGuardia};
    case u'*': return {"01010", AltezzaGuardia};
    case u'+': return {"010101", AltezzaGuardia};
    default: break;
    }
    // Anything else is counted as not drawn but still advances LarghezzaCifra modules.
    Glifo ignoto;
    ignoto.noto = false;
    return ignoto;
}

} // namespace

int Impaginazione::primaBarra() const
{
    return barre.isEmpty() ? 0 : barre.front().x;
}

int Impaginazione::fineUltimaBarra() const
{
    return barre.isEmpty() ? 0 : barre.back().x + barre.back().larghezza;
}

// Walks the characters left to right, keeping x as the running advance in modules, so bars and
// digits get their x from the start of the text.
Impaginazione Impagina(const QString &testo)
{
    Impaginazione l;
    int x = 0;
    for (QChar c : testo) {
        const Glifo g = glifo(c);
        if (!g.noto)
            ++l.caratteriNonDisegnati;
        // Each run of dark modules is one bar.
        for (int i = 0; i < g.moduli.size();) {
            if (g.moduli[i] != '1') {
                ++i;
                continue;
            }
            int j = i;
            while (j < g.moduli.size() && g.moduli[j] == '1')
                ++j;
            // Example: the guard ( at x 7 has modules 101, giving bars at 7 and 9, each one module
            // wide.
            l.barre.append({x + i, j - i, g.altezza});
            i = j;
        }
        if (g.cifraSotto || g.cifraSola)
            l.cifre.append({QChar(u'0' + g.cifra), x});
        x += g.moduli.isEmpty() ? LarghezzaCifra : int(g.moduli.size());
    }
    l.larghezza = x;
    return l;
}

void Disegna(QPainter &painter, const Impaginazione &layout, QPointF origine, qreal modulo, const QColor &colore)
{
    painter.save();
    // Off so that bar edges land on whole pixels when modulo is a whole number.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Barra &b : layout.barre)
        painter.fillRect(QRectF(origine.x() + b.x * modulo, origine.y(), b.larghezza * modulo, b.altezza * modulo),
                         colore);
    if (!layout.cifre.isEmpty()) {
        // Digits are laid out in tenths of a module, so the font's whole pixel size stays fine at any scale.
        painter.translate(origine);
        // From here one painter unit is a tenth of a module: the digit cell starts 330 units down
        // and is 70 high, ending at the cell's bottom.
        painter.scale(modulo / 10, modulo / 10);
        QFont f(QStringLiteral("DejaVu Sans"));
        // 65 units, that is 6.5 modules, a little under the 7-module band.
        f.setPixelSize(AltezzaCifre * 10 - 5);
        f.setHintingPreference(QFont::PreferNoHinting);
        painter.setFont(f);
        painter.setPen(colore);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        for (const Cifra &c : layout.cifre)
            painter.drawText(QRectF(c.x * 10, CimaCifre * 10, LarghezzaCifra * 10, AltezzaCifre * 10),
                             Qt::AlignHCenter | Qt::AlignTop, QString(c.cifra));
    }
    painter.restore();
}

QImage RenderSimbolo(const QString &codificato, int modulo, int dpi)
{
    const Impaginazione l = Impagina(codificato);
    // A text with no bars (empty, or only digits and unknown characters) gives a null image, as
    // does a modulo below 1.
    if (l.barre.isEmpty() || modulo < 1)
        return {};
    // Room left of the text for the quiet zone: in EAN-13 text the start guard's first bar sits at
    // x 7, so sinistra is 7 - 11 = -4.
    const int sinistra = std::min(0, l.primaBarra() - ZonaMutaSinistra);
    // EAN-13 text is 102 modules with its last bar ending at 102, so destra is 111 and the image
    // 115 modules wide; at modulo 2 that is 230 by 90 pixels.
    const int destra = std::max(l.larghezza, l.fineUltimaBarra() + ZonaMutaDestra);
    constexpr int margineSopra = 3, margineSotto = 2;
    QImage img((destra - sinistra) * modulo, (margineSopra + ModuliPerEm + margineSotto) * modulo,
               QImage::Format_RGB32);
    img.fill(Qt::white);
    // Dots per inch to dots per metre: 600 gives 23622.
    const int dpm = qRound(dpi / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    QPainter p(&img);
    // Shifted right by -sinistra modules so the left quiet zone lies inside the image, and down
    // past the top margin.
    Disegna(p, l, QPointF(-sinistra * modulo, margineSopra * modulo), modulo, Qt::black);
    p.end();
    return img;
}

} // namespace FacciaBarreEAN
