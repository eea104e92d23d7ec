#pragma once
// The objects of the sample documents (the host's demonstration document, the test template
// and document), one row each, and a reading of a command string into its keys that the
// dialogs' tables compare against.

#include "FinestraDiProva.h"

#include <QList>
#include <QSet>
#include <QString>

#include <utility>

struct OggettoCampione
{
    QString origine; // the document it comes from, its page and place
    QString tipo;
    QString stringa;
    QString tipoDocumento;
};

// Every command of every sample document but the page breaks; empty when a file cannot be read.
inline QList<OggettoCampione> OggettiCampione()
{
    const std::optional<QList<DocumentoCampione>> documenti = DocumentiCampione();
    QList<OggettoCampione> oggetti;
    if (!documenti)
        return oggetti;
    for (const DocumentoCampione &d : *documenti)
        for (qsizetype p = 0; p < d.pagine.size(); ++p)
            for (qsizetype i = 0; i < d.pagine.at(p)->Comandi.size(); ++i) {
                const ClsComandi &c = d.pagine.at(p)->Comandi.at(i);
                if (c.NomeComando != QLatin1String("New Page"))
                    oggetti.append({QStringLiteral("%1, pagina %2, oggetto %3").arg(d.nome).arg(p + 1).arg(i + 1),
                                    c.NomeComando, c.StringaComando, d.tipoDocumento});
            }
    return oggetti;
}

// The first object of each kind, per document type.
inline QList<OggettoCampione> UnoPerTipo()
{
    QList<OggettoCampione> r;
    QSet<QString> visti;
    for (const OggettoCampione &o : OggettiCampione())
        if (!visti.contains(o.tipoDocumento + QLatin1Char('/') + o.tipo)) {
            visti.insert(o.tipoDocumento + QLatin1Char('/') + o.tipo);
            r.append(o);
        }
    return r;
}

// The keys of a command string in their order, each with its value: the text between two
// bars, split at its first "=".
using CoppieChiave = QList<std::pair<QString, QString>>;
inline CoppieChiave CoppieDi(const QString &stringa)
{
    CoppieChiave r;
    const QStringList parti = stringa.split(QLatin1Char('|'));
    for (qsizetype i = 1; i + 1 < parti.size(); ++i) {
        const qsizetype u = parti.at(i).indexOf(QLatin1Char('='));
        r.append(u < 0 ? std::pair{parti.at(i), QString()} : std::pair{parti.at(i).left(u), parti.at(i).mid(u + 1)});
    }
    return r;
}
