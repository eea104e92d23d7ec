/*
 * Records each drawing call made on a SuperficieDisegno as a Chiamata, tagged with the element
 * number last set through elemento(), so the tests can read every call in order, the lines alone,
 * or the calls of one element. Vicini compares two points coordinate by coordinate within a
 * tolerance, and PrintTo lets gtest print a QPointF as (x, y) in failure messages.
 * DispositivoGuasto opens itself for writing and accepts bytes until its limit is reached, then
 * fails every write with an error string; `scritti` holds exactly what was accepted.
 */
#pragma once
// Helpers of the detail tests: a drawing surface that records every call, and a device
// that fails after a given number of bytes.

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QPointF>
#include <cmath>
#include <map>
#include <ostream>

#include "TestSupport.h"
#include "detail/SuperficieDisegno.h"

// One call as it was made; fields the kind does not use keep their defaults, such as radius 0 and
// an empty text for a line.
struct Chiamata
{
    enum Tipo
    {
        Linea,
        Cerchio,
        Testo
    } tipo = Linea;
    // Copied from the surface's current element when the call is made; 0 before any elemento()
    // call.
    int elemento = 0; // element being drawn
    QPointF a, b;     // line ends; circle centre; text point
    double raggio = 0;
    bool pieno = false;
    Penna penna;
    TestoDisegno testo;
};

class SuperficieRegistrata : public SuperficieDisegno
{
public:
    void linea(QPointF da, QPointF a, const Penna &penna) override
    {
        Chiamata c;
        c.tipo = Chiamata::Linea;
        c.elemento = m_elemento;
        c.a = da;
        c.b = a;
        c.penna = penna;
        chiamate.append(c);
    }
    void cerchio(QPointF centro, double raggio, bool pieno, const Penna &penna) override
    {
        Chiamata c;
        c.tipo = Chiamata::Cerchio;
        c.elemento = m_elemento;
        c.a = centro;
        c.raggio = raggio;
        c.pieno = pieno;
        c.penna = penna;
        chiamate.append(c);
    }
    void testo(QPointF punto, const TestoDisegno &t) override
    {
        Chiamata c;
        c.tipo = Chiamata::Testo;
        c.elemento = m_elemento;
        c.a = punto;
        c.testo = t;
        chiamate.append(c);
    }
    // Sets the tag for the calls that follow and logs n each time, repeats included.
    void elemento(int n) override
    {
        m_elemento = n;
        elementi.append(n);
    }

    QList<Chiamata> linee() const
    {
        QList<Chiamata> l;
        for (const Chiamata &c : chiamate)
            if (c.tipo == Chiamata::Linea)
                l.append(c);
        return l;
    }
    // The calls made while element n was current, in the order they came.
    QList<Chiamata> delElemento(int n) const
    {
        QList<Chiamata> l;
        for (const Chiamata &c : chiamate)
            if (c.elemento == n)
                l.append(c);
        return l;
    }

    QList<Chiamata> chiamate;
    QList<int> elementi; // elements started, in order

private:
    int m_elemento = 0;
};

// Each coordinate is checked on its own, so the allowed region is a square of side twice the
// tolerance, not a circle.
inline bool Vicini(QPointF p, QPointF q, double tolleranza = 1e-9)
{
    return std::fabs(p.x() - q.x()) <= tolleranza && std::fabs(p.y() - q.y()) <= tolleranza;
}

inline void PrintTo(QPointF p, std::ostream *os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}

// Takes `limite` bytes, then refuses every write.
class DispositivoGuasto : public QIODevice
{
public:
    explicit DispositivoGuasto(qint64 limite) : m_limite(limite) { open(QIODevice::WriteOnly); }
    QByteArray scritti;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // Takes at most what is left below the limit: with limit 31, 25 bytes stored and 20 offered, 6
    // are kept and 6 returned; with nothing left, n is 0 and the write fails with the error
    // string.
    qint64 writeData(const char *data, qint64 len) override
    {
        const qint64 n = qMin(len, m_limite - scritti.size());
        if (n <= 0) {
            setErrorString(QStringLiteral("disco pieno (simulato)"));
            return -1;
        }
        scritti.append(data, n);
        return n;
    }

private:
    qint64 m_limite;
};
