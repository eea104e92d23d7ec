// Pattern bitmaps for the fill of surfaces: registered under a number, looked up by the
// surface renderer, released when no longer wanted; numbers that came from elsewhere kept
// apart so that they never name a picture of this process.
#include "MotiviBitmap.h"

#include <QHash>
#include <QStringMatcher>
#include <QRegularExpression>
#include <QSet>

#include <limits>

namespace {

struct Registro
{
    QHash<qint32, QImage> motivi;
    QSet<qint32> perduti;
    QHash<qint32, QString> originali; // a lost number: the text it stood for where it came from
    qint32 ultimo = 0;
};

Registro &registro()
{
    static Registro r;
    return r;
}

qint32 NumeroLibero(Registro &r)
{
    do {
        r.ultimo = r.ultimo == std::numeric_limits<qint32>::max() ? 1 : r.ultimo + 1;
    } while (r.motivi.contains(r.ultimo) || r.perduti.contains(r.ultimo));
    return r.ultimo;
}

} // namespace

qint32 RegistraMotivo(const QImage &bitmap)
{
    Registro &r = registro();
    const qint32 n = NumeroLibero(r);
    r.motivi.insert(n, bitmap);
    return n;
}

void RilasciaMotivo(qint32 numero)
{
    registro().motivi.remove(numero);
}

QImage MotivoRegistrato(qint32 numero)
{
    return registro().motivi.value(numero);
}

bool MotivoPerduto(qint32 numero)
{
    return registro().perduti.contains(numero);
}

namespace {

// Every value of the fill key as the readers find it (after a separator, up to the next one)
// replaced by what `sostituto` gives for it; the rest of the string as it was.
template<class Sostituto>
QString SostituisciMotivi(const QString &stringa, Sostituto sostituto)
{
    static const QRegularExpression chiave(QStringLiteral("\\|hBrush=([^|]*)"));
    QString r;
    qsizetype da = 0;
    for (QRegularExpressionMatchIterator it = chiave.globalMatch(stringa); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        r += QStringView(stringa).mid(da, m.capturedStart(1) - da);
        r += sostituto(m.captured(1));
        da = m.capturedEnd(1);
    }
    r += QStringView(stringa).mid(da);
    return r;
}

// True when the string holds a picture's key: every string read from a file is asked.
bool HaMotivo(const QString &stringa)
{
    static const QStringMatcher chiave(QStringLiteral("hBrush="));
    return chiave.indexIn(stringa) >= 0;
}

} // namespace

QString MotiviDaAltraSessione(const QString &stringa)
{
    if (!HaMotivo(stringa))
        return stringa;
    return SostituisciMotivi(stringa, [](const QString &valore) {
        bool ok = false;
        const qint64 n = valore.trimmed().toLongLong(&ok);
        if (!ok || n == 0)
            return valore; // no picture, or a value the renderer refuses as it stands
        Registro &reg = registro();
        const qint32 perso = NumeroLibero(reg);
        reg.perduti.insert(perso);
        reg.originali.insert(perso, valore);
        return QString::number(perso);
    });
}

QString MotiviPerIlFile(const QString &stringa)
{
    const Registro &reg = registro();
    if (reg.originali.isEmpty() || !HaMotivo(stringa))
        return stringa;
    return SostituisciMotivi(stringa, [&reg](const QString &valore) {
        bool ok = false;
        const qint32 n = valore.toInt(&ok);
        return ok ? reg.originali.value(n, valore) : valore;
    });
}
