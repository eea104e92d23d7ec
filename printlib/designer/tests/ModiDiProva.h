#pragma once
// The mode each caption of the line, dimension-line and surface tests' tables of cases
// stands for, so that those tables keep naming a case by the caption the user reads.

#include "ApplicaDialoghi.h"

#include <QHash>
#include <QString>

inline ModoDialogo ModoDaTitolo(const QString &titolo)
{
    using M = ModoDialogo;
    static const QHash<QString, ModoDialogo> modi = {
        {QStringLiteral("Inserisci Linea"), M::DiInserimento(QStringLiteral("Linea"))},
        {QStringLiteral("Inserisci Arco"), M::DiInserimento(QStringLiteral("Arco"))},
        {QStringLiteral("Inserisci Impostazioni Righe"), M::DiInserimento(QStringLiteral("Impostazioni Righe"))},
        {QStringLiteral("Inserisci Quota"), M::DiInserimento(QStringLiteral("Quota"))},
        {QStringLiteral("Inserisci Superficie"), M::DiInserimento(QStringLiteral("Superficie"))},
        {QStringLiteral("Inserisci Rettangolo"), M::DiInserimento(QStringLiteral("Rettangolo"))},
        {QStringLiteral("Proprietà Linea Selezionata"), M::DiProprieta(QStringLiteral("Linea"), false)},
        {QStringLiteral("Proprietà Quota Selezionata"), M::DiProprieta(QStringLiteral("Quota"), false)},
        {QStringLiteral("Proprietà Quote Selezionate"), M::DiProprieta(QStringLiteral("Quota"), true)},
        {QStringLiteral("Caratteristiche Generali Quote"), M::DiPredefiniti()},
    };
    const auto it = modi.constFind(titolo);
    return it != modi.cend() ? *it : ModoDialogo();
}
