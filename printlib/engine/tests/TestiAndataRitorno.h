#pragma once
// The texts every writer of the library must give back to its reader: line breaks of each
// form, every character of the file's code page, the separators of the file and of the
// clipboard written inside a text, and a string as long as a line of a template may be.
#include "FileModello.h"

#include "platform/Cp1252.h"

#include <QList>
#include <QString>

namespace andataritorno {

struct Testo
{
    const char *nome;
    QString testo; // a value: never holds a bar
};

// Every character Windows-1252 defines from the blank to 0xFF, but the bar (it closes a value)
// and the delete control; the blank second, so that the text neither begins nor ends with it.
inline QString LettereCp1252()
{
    QByteArray b = "! ";
    for (int c = 0x22; c <= 0xFF; ++c)
        if (c != '|' && c != 0x7F && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D)
            b += char(c);
    return Cp1252::toUnicode(b);
}

// The numbers of the command strings at the ends of their domains (measures of 100000 mm
// either way, counts of 32767 either way), with the font and vertex count that every kind
// draws with.
inline const QString NumeriAiLimiti =
    QStringLiteral("|x1=-100000|y1=100000|x2=100000|y2=-100000|NCar=-32767|N=32767|nVert=2|Carattere=Arial|"
                   "Altezza=10|");

// The command string that carries `testo` for every kind: the text under the key the text
// kinds draw, then the numbers at their limits.
inline QString Stringa(const QString &testo)
{
    return QStringLiteral("|Testo=") + testo + NumeriAiLimiti;
}

// The texts, short ones first. The last one makes the command string exactly as long as the
// longest line a template file holds.
inline QList<Testo> Testi()
{
    const qsizetype resto = Stringa(QString()).size();
    return {
        {"CR LF", QStringLiteral("Prima riga\r\nSeconda riga")},
        {"LF", QStringLiteral("a\nb\n")},
        {"CR", QStringLiteral("\ra\rb")},
        {"solo a capo", QStringLiteral("\r\n\r\n")},
        {"lettere Windows-1252", LettereCp1252()},
        {"separatori degli appunti",
         QStringLiteral("Pagina:1 Oggetto:Linea Specifica: Oggetto: Testo Specifica:x1=5 Oggetto:")},
        {"separatori del file", QStringLiteral("OGGETTO  : Testo\r\nSPECIFICA: \r\nOGGETTO")},
        {"barre rovesce", QStringLiteral("C:\\nuovi\\r\\\\")},
        {"il più lungo", QString(RigaMassimaModello - resto, u'è')},
    };
}

} // namespace andataritorno
