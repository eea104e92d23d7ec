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

// What a "Codice a Barre" command draws: Campo cut to its first nCar characters when nCar >= 1, then
// encoded by tipoCodice ("EAN13", "EAN8", "UPC-A", "UPC-E"); any other type keeps the text as it is.
// errore is empty on success, otherwise the description for the barcode error report (testo empty).
struct TestoCodice
{
    QString testo;
    QString errore;
};
TestoCodice TestoCodiceABarre(const QString &tipoCodice, const QString &campo, int nCar);

} // namespace UPCEAN
