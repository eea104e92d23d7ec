// Pattern bitmaps for the fill of surfaces: registered under a number, looked up by the
// surface renderer, released when no longer wanted.
#include "MotiviBitmap.h"

#include <QHash>

#include <limits>

namespace {

struct Registro
{
    QHash<qint32, QImage> motivi;
    qint32 ultimo = 0;
};

Registro &registro()
{
    static Registro r;
    return r;
}

} // namespace

qint32 RegistraMotivo(const QImage &bitmap)
{
    Registro &r = registro();
    do {
        r.ultimo = r.ultimo == std::numeric_limits<qint32>::max() ? 1 : r.ultimo + 1;
    } while (r.motivi.contains(r.ultimo));
    r.motivi.insert(r.ultimo, bitmap);
    return r.ultimo;
}

void RilasciaMotivo(qint32 numero)
{
    registro().motivi.remove(numero);
}

QImage MotivoRegistrato(qint32 numero)
{
    return registro().motivi.value(numero);
}
