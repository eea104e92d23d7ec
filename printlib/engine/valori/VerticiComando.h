#pragma once
// The vertices x<k>, y<k> of a command string: where they lie, the points they make, and the
// vertex fields as the reading in force reads them.

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

// The index k of a vertex key "x<k>" or "y<k>" (digits, no leading zero), 0 for any other key;
// `asse` becomes 'x' or 'y'.
qint32 IndiceVertice(QStringView chiave, char &asse);

// One vertex held by a command string: its index and the place of its values (start -1 when
// the string lacks that key).
struct VerticeComando
{
    qint32 k = 0;
    qsizetype inizioX = -1, lunghezzaX = 0;
    qsizetype inizioY = -1, lunghezzaY = 0;
};
// The vertices 1..n the string holds (either of their keys), by increasing index, read in
// one walk, however large n is.
QList<VerticeComando> VerticiComando(const QString &specifica, qint32 n);

// The vertices 1..n, each at its own place (vertex k at index k - 1), read in one walk: a key
// the string lacks, or a value that is not a number, reads 0, as NumeroOZero reads it.
QList<QPointF> VerticiOZero(const QString &specifica, qint32 n);

// The points of a polygon of n vertices as it is drawn: vertex k at (x<k>, y<k>), a key the
// string lacks reading 0. A run of vertices the string lacks altogether lies at (0, 0) and
// is given once, since a line through one place again and again draws what it draws once:
// the points cost what the string holds, not what nVert says. An unreadable value reads 0
// when `illeggibile` is null; otherwise the reading stops there, `illeggibile` gets the key
// ("|x3=") and its value, and the result is empty.
QList<QPointF> PuntiPoligono(const QString &specifica, qint32 n,
                             std::pair<QString, QString> *illeggibile = nullptr);
// PuntiPoligono(specifica, n).size(), read at the same cost, without making the points.
qsizetype NumeroPuntiPoligono(const QString &specifica, qint32 n);

// The vertex fields x<k>, y<k> (1 <= k <= n, the first of each key) of `specifica` as the
// reading in force reads it (or as it stands), by increasing k, x before y: one walk over the
// string, made once for all the readings of it.
struct CampoVertice
{
    qint32 k;
    char asse;
    QString valore;
};
QList<CampoVertice> CampiVertici(const QString &specifica, qint32 n);
// When the reading in force reads `specifica` as it stands: its text and its vertex fields (every
// index, by increasing index, VerticiComando), the same walk CampiVertici makes; nothing otherwise.
struct VerticiInPosto
{
    QStringView testo;
    const QList<VerticeComando> *vertici = nullptr;
};
std::optional<VerticiInPosto> VerticiLettiInPosto(const QString &specifica);
