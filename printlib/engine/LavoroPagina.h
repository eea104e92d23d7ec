#pragma once
// How much a page draws, counted before it is drawn: each object by the elements it draws
// (its vertices, its characters when a text is spaced character by character), a label
// array by its copies of the page's objects, a row grid by the rows it adds to the page's
// columns. A page beyond LavoroPaginaMassimo (LimitiValori.h) is not drawn.

#include "ClsComandi.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

// How many points (x1, y1 ... xp, yp) a label array moves in a copy of an object of kind
// `tipo`; 0 for what an array does not copy: column fields, page breaks, other arrays, the
// row grid and the form controls (which have no place of their own), kinds outside the
// vocabulary, and a polygon without vertices. An unreadable nVert reads 0.
int PuntiMossiInCopia(const QString &tipo, const QString &specifica);

// The copies of an object that a label array of nx x ny at pitches dx, dy (already within
// their limits: n >= 1, pitch >= 0) draws: those whose first moved point (minX, minY: the
// smallest of its points) lies within twice the sheet (mm), since a turned text or a circle
// reaches back over its anchor. Copies at one place (a zero pitch) are drawn once.
struct CopieSulFoglio
{
    qint64 colonne = 0;
    qint64 righe = 0;
    qint64 totale() const { return colonne * righe; }
};
CopieSulFoglio CopieDiUnOggetto(qint32 nx, double dx, qint32 ny, double dy, double minX, double minY,
                                const QSizeF &foglioMm);

// The rows 1..n of a row grid whose top y = y0 + i h lies within twice the sheet: the
// others are not drawn (nor counted).
bool RigaSulFoglio(double y, const QSizeF &foglioMm);

// The elements one object draws by itself: at least 1.
qint64 ElementiOggetto(const QString &tipo, const QString &specifica);

// The elements of one command of a page whose commands are `pagina`: an object's own; for
// a label array the sum, over the objects it copies, of their copies on the sheet times
// their elements; for a row grid its rows of every column field, each a placeholder and
// its lines.
qint64 ElementiComando(const ClsComandi &comando, const QList<ClsComandi> &pagina, const QSizeF &foglioMm);

// A page beyond the limit: the elements it would draw and the command that asks for most.
struct PaginaTroppoGrande
{
    qint64 elementi = 0;
    ClsComandi comando;
    qint64 elementiComando = 0;
};
std::optional<PaginaTroppoGrande> LavoroOltreIlLimite(const QList<ClsComandi> &pagina, const QSizeF &foglioMm);

// "Pagina 2 non disegnata: ..." naming that command.
QString DescrizionePaginaTroppoGrande(qint32 pagina, const PaginaTroppoGrande &p);
