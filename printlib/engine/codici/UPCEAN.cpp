// EAN/UPC encoders: a string of digits checked, given its check digit and turned into the
// characters that the barcode face draws as bars, guards and digits.
#include "UPCEAN.h"

#include <array>

namespace UPCEAN {

namespace {

// Parity of the six left-half digits, A odd and B even: by the first digit for EAN-13, by the
// check digit for UPC-E of number system 0.
constexpr std::array<const char *, 10> ParitaEAN13 = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                                      "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
// Indexed by the check digit in CodificaUPCESistema; number system 1 uses each entry with A and B
// swapped.
constexpr std::array<const char *, 10> ParitaUPCE = {"BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
                                                     "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB"};

// True for an empty string, so callers that need digits also test for emptiness.
bool soloCifre(const QString &s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Completed with "0" at the end, or cut, to n characters; empty when what is kept is not digits.
QString normalizza(const QString &cifre, qsizetype n)
{
    // Example with n 6: 123 becomes 123000 and 12a becomes empty; with n 12 a 13-digit input loses
    // its last digit.
    QString s = cifre.left(n);
    if (s.size() < n)
        s += QString(n - s.size(), u'0');
    return soloCifre(s) ? s : QString();
}

// Only meaningful on a digit; callers check with soloCifre first.
int valore(QChar c)
{
    return c.unicode() - u'0';
}

// Example: inSet('A', '7') gives H, the right-half 7.
QChar inSet(QChar base, QChar cifra)
{
    return QChar(base.unicode() + valore(cifra));
}

QChar leggibile(int cifra)
{
    return QChar(char16_t(192 + cifra));
}

// A keeps the odd-parity digit itself; B maps it to Q..Z.
QChar setAoB(char parita, QChar cifra)
{
    return parita == 'A' ? cifra : inSet(u'Q', cifra);
}

} // namespace

// Empty input passes soloCifre and gives 0.
int CifraControllo(const QString &cifre)
{
    if (!soloCifre(cifre))
        return -1;
    int somma = 0;
    for (qsizetype i = 0; i < cifre.size(); ++i) {
        const qsizetype posDaDestra = cifre.size() - i;
        // Weights alternate 3, 1 from the right; example 12345678901: sum 98, remainder 8, check
        // digit 2.
        somma += valore(cifre[i]) * (posDaDestra % 2 == 1 ? 3 : 1);
    }
    const int resto = somma % 10;
    return resto == 0 ? 0 : 10 - resto;
}

QString CodificaEAN13(const QString &cifre)
{
    const QString s = normalizza(cifre, 12);
    if (s.isEmpty())
        return {};
    // The first digit gets no bars of its own: it picks the left half's parities and prints only
    // as a human-readable digit.
    const char *parita = ParitaEAN13[valore(s[0])];
    QString r;
    r.reserve(16);
    r += leggibile(valore(s[0]));
    r += u'(';
    for (int i = 0; i < 6; ++i)
        r += setAoB(parita[i], s[1 + i]);
    r += u'*';
    for (int i = 7; i < 12; ++i)
        r += inSet(u'A', s[i]);
    // The check digit as a right-half character, computed on the twelve normalised digits.
    r += QChar(u'A' + CifraControllo(s));
    r += u')';
    return r;
}

QString CodificaEAN8(const QString &cifre)
{
    const QString s = normalizza(cifre, 7);
    if (s.isEmpty())
        return {};
    QString r;
    r.reserve(11);
    r += u'(';
    // Left-half digits of EAN-8 are all odd parity, so the digits go in unchanged.
    r += s.left(4);
    r += u'*';
    for (int i = 4; i < 7; ++i)
        r += inSet(u'A', s[i]);
    r += QChar(u'A' + CifraControllo(s));
    r += u')';
    return r;
}

QString CodificaUPCA(const QString &cifre)
{
    const QString s = normalizza(cifre, 11);
    if (s.isEmpty())
        return {};
    const int c = CifraControllo(s);
    QString r;
    r.reserve(17);
    r += leggibile(valore(s[0]));
    r += u'(';
    // UPC-A's first and last digits get guard-height bars, with their readable digit outside the
    // bars on the left and right.
    r += inSet(u'a', s[0]);
    r += s.mid(1, 5);
    r += u'*';
    for (int i = 6; i < 11; ++i)
        r += inSet(u'A', s[i]);
    r += QChar(u'q' + c);
    r += u')';
    r += leggibile(c);
    return r;
}

QString CodificaUPCE(const QString &cifre)
{
    const QString s = normalizza(cifre, 6);
    if (s.isEmpty())
        return {};
    return CodificaUPCESistema(s, 0);
}

QString CodificaUPCESistema(const QString &cifre, int sistema)
{
    if (cifre.size() != 6 || !soloCifre(cifre) || (sistema != 0 && sistema != 1))
        return {};
    // The check digit comes from the UPC-A expansion with the number system in front, and it
    // chooses the parity row.
    const int c = CifraControllo(EspandiUPCE(QChar(u'0' + sistema) + cifre));
    const char *parita = ParitaUPCE[c];
    QString r;
    r.reserve(10);
    r += leggibile(sistema);
    r += u'(';
    // Number system 1 swaps odd and even parity.
    for (int i = 0; i < 6; ++i)
        r += setAoB(sistema == 0 ? parita[i] : (parita[i] == 'A' ? 'B' : 'A'), cifre[i]);
    r += u'+';
    r += leggibile(c);
    return r;
}

QString EspandiUPCE(const QString &s)
{
    if (s.size() != 7 || !soloCifre(s))
        return {};
    // Each expansion as the positions of s it takes, 0 for a zero digit.
    const char *schema = nullptr;
    // The last UPC-E digit chooses the expansion; example 0123456 with schema 12345600007 gives
    // 01234500006, and 0123452 gives 01220000345.
    switch (valore(s[6])) {
    case 0:
    case 1:
    case 2: schema = "12370000456"; break;
    case 3: schema = "12340000056"; break;
    case 4: schema = "12345000006"; break;
    default: schema = "12345600007"; break;
    }
    QString r;
    r.reserve(11);
    for (const char *p = schema; *p; ++p)
        r += *p == '0' ? QChar(u'0') : s[*p - '1'];
    return r;
}

CifreCodice LeggiCifreCodice(const QString &tipoCodice, const QString &valore)
{
    // Data digit count for each type; any other type returns an empty CifreCodice with no error.
    qsizetype dati = 0; // data digits, without the check digit
    if (tipoCodice == u"EAN13")
        dati = 12;
    else if (tipoCodice == u"EAN8")
        dati = 7;
    else if (tipoCodice == u"UPC-A")
        dati = 11;
    else if (tipoCodice == u"UPC-E")
        dati = 6;
    else
        return {};
    const auto rifiuto = [&](const QString &motivo) {
        return CifreCodice{{}, 0, QStringLiteral("Il codice %1 \"%2\" %3").arg(tipoCodice, valore, motivo)};
    };
    // Empty input is refused here too.
    if (!soloCifre(valore) || valore.isEmpty())
        return rifiuto(QStringLiteral("contiene caratteri che non sono cifre."));
    const bool upce = tipoCodice == u"UPC-E";
    // Eight digits: number system, six digits, check digit; a seven-digit UPC-E matches no
    // accepted form and is refused at the end.
    if (upce && valore.size() == 8) {
        // Number system, six digits, check digit.
        const int sistema = valore[0].unicode() - u'0';
        if (sistema > 1)
            return rifiuto(QStringLiteral("ha il sistema di numerazione %1: un UPC-E ammette solo 0 o 1.").arg(sistema));
        const QString sei = valore.mid(1, 6);
        // Example: 01234565 expands 0123456 to 01234500006, whose check digit is 5, so it is
        // accepted with cifre 123456 and sistema 0.
        const int attesa = CifraControllo(EspandiUPCE(valore.left(7)));
        if (valore[7].unicode() - u'0' != attesa)
            return rifiuto(QStringLiteral("ha la cifra di controllo %1, ma quella giusta è %2.")
                               .arg(valore[7])
                               .arg(attesa));
        return {sei, sistema, {}};
    }
    // Data digits only: sistema stays 0 and the encoder computes the check digit.
    if (valore.size() == dati)
        return {valore, 0, {}};
    // Example: EAN8 12345670 has check 0 over 1234567 and keeps 1234567; 12345671 is refused,
    // naming 0.
    if (!upce && valore.size() == dati + 1) {
        const int attesa = CifraControllo(valore.left(dati));
        if (valore[dati].unicode() - u'0' != attesa)
            return rifiuto(QStringLiteral("ha la cifra di controllo %1, ma quella giusta è %2.")
                               .arg(valore[dati])
                               .arg(attesa));
        return {valore.left(dati), 0, {}};
    }
    return rifiuto(upce ? QStringLiteral("ha %1 cifre: un UPC-E ne ha 6, o 8 con il sistema di numerazione e la "
                                         "cifra di controllo.")
                              .arg(valore.size())
                        : QStringLiteral("ha %1 cifre: un %2 ne ha %3, o %4 con la cifra di controllo.")
                              .arg(valore.size())
                              .arg(tipoCodice)
                              .arg(dati)
                              .arg(dati + 1));
}

TestoCodice TestoCodiceABarre(const QString &tipoCodice, const QString &campo, int nCar)
{
    // An nCar of 0 or below keeps the whole field.
    const QString valoreCampo = nCar >= 1 ? campo.left(nCar) : campo;
    // An empty field (a template's field not filled yet) draws nothing and is no error.
    if (valoreCampo.trimmed().isEmpty())
        return {};
    QString (*codifica)(const QString &) = nullptr;
    if (tipoCodice == u"EAN13")
        codifica = CodificaEAN13;
    else if (tipoCodice == u"EAN8")
        codifica = CodificaEAN8;
    else if (tipoCodice == u"UPC-A")
        codifica = CodificaUPCA;
    else if (tipoCodice == u"UPC-E")
        codifica = CodificaUPCE;
    // Unknown type: the field text itself is drawn.
    if (!codifica)
        return {valoreCampo, {}};
    const CifreCodice letto = LeggiCifreCodice(tipoCodice, valoreCampo);
    if (!letto.errore.isEmpty())
        return {{}, letto.errore};
    // CodificaUPCE would force number system 0, so UPC-E goes through the number system
    // LeggiCifreCodice read.
    if (tipoCodice == u"UPC-E")
        return {CodificaUPCESistema(letto.cifre, letto.sistema), {}};
    // The digits have exactly the encoder's length here, so normalizza neither pads nor cuts.
    return {codifica(letto.cifre), {}};
}

} // namespace UPCEAN
