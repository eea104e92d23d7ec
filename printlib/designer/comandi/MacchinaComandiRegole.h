#pragma once
// The verbs, prefixes, colours and number formats that the files of the designer's command
// machine share.

#include "platform/Regionale.h"

#include <QColor>
#include <QStringList>

#include <cmath>

namespace RegoleComandi {

inline const QColor Ciano(0, 128, 128); // colour 3 of the 16-colour palette

// Verbs that select objects before they act, as the prompts and the pick circle know them.
inline const QStringList VerbiSelezione = {QStringLiteral("Cancella"),
                                           QStringLiteral("Sposta"),
                                           QStringLiteral("Copia"),
                                           QStringLiteral("Ruota"),
                                           QStringLiteral("Proprietà Oggetto"),
                                           QStringLiteral("Specchio"),
                                           QStringLiteral("Copia negli Appunti")};
// Verbs that move or copy the selection from a base point.
inline const QStringList VerbiMobili = {QStringLiteral("Sposta"), QStringLiteral("Copia"), QStringLiteral("Ruota"),
                                        QStringLiteral("Specchio"), QStringLiteral("Copia negli Appunti")};
inline const QStringList VerbiModifica = {QStringLiteral("Cancella"),
                                          QStringLiteral("Sposta"),
                                          QStringLiteral("Copia"),
                                          QStringLiteral("Ruota"),
                                          QStringLiteral("Specchio"),
                                          QStringLiteral("Stira"),
                                          QStringLiteral("Proprietà Oggetto")};
// The drawing tools (Toolbar1(2)) and the editing commands (Toolbar1(3)), in the bars' order.
inline const QStringList StrumentiDisegno = {QStringLiteral("Linea"),      QStringLiteral("Cerchio"),
                                             QStringLiteral("Arco"),       QStringLiteral("Testo"),
                                             QStringLiteral("Testo Esteso"), QStringLiteral("Polilinea"),
                                             QStringLiteral("Superficie"), QStringLiteral("Rettangolo"),
                                             QStringLiteral("Immagine"),   QStringLiteral("Quota")};
inline const QStringList ComandiModifica = {QStringLiteral("Cancella"),
                                            QStringLiteral("Sposta"),
                                            QStringLiteral("Copia"),
                                            QStringLiteral("Ruota"),
                                            QStringLiteral("Specchio"),
                                            QStringLiteral("Stira"),
                                            QStringLiteral("Proprietà Oggetto"),
                                            QStringLiteral("Distanza-Angolo"),
                                            QStringLiteral("Copia negli Appunti")};
// Data-bound model objects placed at one point.
inline const QStringList PrefissiModello = {QStringLiteral("Campo"),
                                            QStringLiteral("Riepilogo Imponibile IVA"),
                                            QStringLiteral("Riepilogo Imposta x AliquotaIVA"),
                                            QStringLiteral("Data Stampa"),
                                            QStringLiteral("Titolo Documento"),
                                            QStringLiteral("Rigo DDTMac"),
                                            QStringLiteral("IdCarcassa")};

inline bool IniziaConUno(const QString &s, const QStringList &prefissi)
{
    for (const QString &p : prefissi)
        if (s.startsWith(p))
            return true;
    return false;
}

// A coordinate as the command strings carry it (three decimals, decimal comma).
inline QString CoordinataInComando(double v)
{
    return Regionale::Format(v, QStringLiteral("0.000"));
}

// A width or a measure as the command strings carry it (two decimals, decimal comma).
inline QString MisuraInComando(double v)
{
    return Regionale::Format(v, QStringLiteral("0.00"));
}

inline QString Bool(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

inline QColor Colore(qint32 rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// The rubber band's line style for a TipoCont code: 5 (no line) is invisible.
inline int StileLinea(int tipoCont)
{
    return tipoCont == 5 ? 0 : tipoCont + 1;
}

// The rubber band's pen width in pixels for a stored width at a zoom.
inline int SpessoreTraccia(double spessore, double scala)
{
    return int(Regionale::ArrotondaPari(std::max(1.0, spessore * scala / 2.5)));
}

// Fill style of the trace for a Campitura code: 0 solid, 1 none, 2..7 hatches.
inline int StileRiempimento(int campitura)
{
    if (campitura == 6)
        return 0;
    if (campitura < 0 || campitura > 5)
        return 1; // no fill the shape can show (none, bitmap, mask)
    return campitura + 2;
}

// The number at the start of a text, as a typed or traced radius reads: blanks, a sign,
// digits, a decimal comma or point, digits; 0 when there is none.
inline double NumeroIniziale(const QString &t)
{
    int i = 0;
    while (i < t.size() && t.at(i).isSpace())
        ++i;
    const int inizio = i;
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+')))
        ++i;
    while (i < t.size() && t.at(i).isDigit())
        ++i;
    if (i < t.size() && (t.at(i) == QLatin1Char('.') || t.at(i) == QLatin1Char(','))) {
        ++i;
        while (i < t.size() && t.at(i).isDigit())
            ++i;
    }
    bool ok = false;
    const double v = t.mid(inizio, i - inizio).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? v : 0.0;
}

// An angle as the second box holds it: the regional form that the trace writes, or one typed
// with a decimal point.
inline double Angolo(const QString &t)
{
    if (const auto v = Regionale::ToNumber(t))
        return std::round(*v * 1000.0) / 1000.0;
    return NumeroIniziale(t);
}

} // namespace RegoleComandi
