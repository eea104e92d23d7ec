// The characters of command strings read on each thread, and who is told of them.
#include "CaratteriLetti.h"

#include <limits>

namespace {

thread_local qint64 caratteriLetti = 0;
thread_local qint64 sogliaLetture = std::numeric_limits<qint64>::max();
thread_local void (*osservatoreLetture)() = nullptr;
thread_local qint64 *sospese = nullptr;
thread_local qint64 totaleSospese = 0; // held by every suspension in force
// Set once, as the page's work loads, for every thread.
void (*spesaLetture)(qint64) = nullptr;

} // namespace

qint64 CaratteriLetti()
{
    // What is held was read all the same.
    return caratteriLetti + totaleSospese;
}

void ContaCaratteriLetti(qint64 n)
{
    if (n <= 0)
        return;
    if (sospese) {
        *sospese += n;
        totaleSospese += n;
        return;
    }
    caratteriLetti += n;
    if (caratteriLetti > sogliaLetture && osservatoreLetture) {
        sogliaLetture = std::numeric_limits<qint64>::max();
        osservatoreLetture();
    }
    if (spesaLetture)
        spesaLetture(n);
}

void RegistraSpesaLetture(void (*spendi)(qint64 caratteri))
{
    spesaLetture = spendi;
}

void OsservaLetture(qint64 soglia, void (*osservatore)())
{
    sogliaLetture = osservatore ? soglia : std::numeric_limits<qint64>::max();
    osservatoreLetture = osservatore;
}

LettureInSospeso::LettureInSospeso() : m_prima(sospese)
{
    sospese = &m_sospese;
}

LettureInSospeso::~LettureInSospeso()
{
    if (sospese == &m_sospese) {
        sospese = m_prima;
        totaleSospese -= m_sospese;
    }
}

void LettureInSospeso::Applica()
{
    if (sospese != &m_sospese)
        return;
    sospese = m_prima;
    totaleSospese -= m_sospese;
    const qint64 n = m_sospese;
    m_sospese = 0;
    ContaCaratteriLetti(n);
}
