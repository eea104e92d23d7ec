#pragma once
// What the tables of number boxes share: the texts no number box takes, and the names the snow
// and wind windows' boxes are refused by (the load tests drive those windows alone, the input
// window tests among all the others).

#include <QString>

#include <map>

// Letters; a number with a letter O for a zero; a number written with a decimal point, which
// groups no thousands in the regional form; a number beyond any double.
inline const QString TestiNonNumerici[] = {QStringLiteral("abc"), QStringLiteral("1O0"), QStringLiteral("0.9"),
                                           QStringLiteral("1e999")};

// The name each box of the snow and wind windows' lists is refused by, as "window/box", as the
// windows label them.
inline const std::map<QString, QString> &NomiCaselleNeveVento()
{
    static const std::map<QString, QString> nomi = {
        {QStringLiteral("sovrcar_neve/Text7"), QStringLiteral("Altezza Livello Mare")},
        {QStringLiteral("sovrcar_neve/Text3"), QStringLiteral("Coefficiente di Esposizione")},
        {QStringLiteral("sovrcar_neve/Text4"), QStringLiteral("Coefficiente Termico")},
        {QStringLiteral("sovrcar_neve/Text5"), QStringLiteral("Coefficiente di Forma")},
        {QStringLiteral("sovrcar_vento/Text7"), QStringLiteral("Altezza sul Livello del Mare")},
        {QStringLiteral("sovrcar_vento/Text3"), QStringLiteral("Altezza Edificio")},
        {QStringLiteral("sovrcar_vento/Text4"), QStringLiteral("Distanza dal Mare")},
        {QStringLiteral("sovrcar_vento/Text5"), QStringLiteral("Coefficiente di Topografia")},
        {QStringLiteral("sovrcar_vento/Text15"), QStringLiteral("Coefficiente Dinamico")},
        {QStringLiteral("sovrcar_vento/Text16"), QStringLiteral("Coefficiente di Forma")},
    };
    return nomi;
}
