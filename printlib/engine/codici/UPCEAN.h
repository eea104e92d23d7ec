// EAN/UPC encoders: a string of digits becomes the string of characters that the barcode face
// "Barre EAN" draws as bars, guards and human-readable digits.
//
// Character set of the face (d a digit 0..9): left-half digit of odd parity "0".."9"; of even parity
// "Q".."Z"; right-half digit "A".."J"; UPC-A number-system bars "a".."j"; UPC-A check-digit bars
// "q".."z"; a human-readable digit outside the bars U+00C0 + d (codes 192..201 of the Windows-1252
// page); guards "(" start, "*" centre, ")" end, "+" UPC-E end.
//
// Every encoder first brings its input to a fixed length: shorter input is completed with "0" at its
// end, longer input is cut. Input that is not made of digits encodes to the empty string.
#pragma once

#include <QString>

namespace UPCEAN {

// Standard modulo-10 check digit of the digits (the rightmost weighs 3); -1 when a character is not a digit.
int CifraControllo(const QString &cifre);

QString CodificaEAN13(const QString &cifre); // 12 digits -> 16 characters
QString CodificaEAN8(const QString &cifre);  // 7 digits -> 11 characters
QString CodificaUPCA(const QString &cifre);  // 11 digits -> 17 characters
QString CodificaUPCE(const QString &cifre);  // 6 digits -> 10 characters, number system 0

// Seven digits (number system and the six UPC-E digits) -> the eleven UPC-A digits without check
// digit; empty when the input is not seven digits.
QString EspandiUPCE(const QString &s);

// The digits a code of `tipoCodice` ("EAN13", "EAN8", "UPC-A", "UPC-E") prints, read from `valore`:
// the data digits alone (12 for EAN-13, 7 for EAN-8, 11 for UPC-A, 6 for UPC-E of number system
// 0), which get their check digit computed, or the data digits followed by their check digit,
// printed only when that digit is right; a UPC-E also in its 8-digit form (number system 0 or 1,
// six digits, check digit). `cifre` holds the data digits without check digit (for UPC-E the six
// digits, `sistema` its number system); anything else leaves `cifre` empty and says why in
// `errore`. A type outside the four gives an empty result.
struct CifreCodice
{
    QString cifre;
    int sistema = 0;
    QString errore;
};
CifreCodice LeggiCifreCodice(const QString &tipoCodice, const QString &valore);

// Six UPC-E digits of number system 0 or 1 -> 10 characters (number system 1 takes the opposite
// parities); empty when the input is not six digits or the number system is neither.
QString CodificaUPCESistema(const QString &cifre, int sistema);

// What a "Codice a Barre" command draws: Campo cut to its first nCar characters when nCar >= 1, then
// read by LeggiCifreCodice and encoded by tipoCodice ("EAN13", "EAN8", "UPC-A", "UPC-E"); any other
// type keeps the text as it is. errore is empty on success, otherwise why the code is not printed
// (testo empty).
struct TestoCodice
{
    QString testo;
    QString errore;
};
TestoCodice TestoCodiceABarre(const QString &tipoCodice, const QString &campo, int nCar);

} // namespace UPCEAN
