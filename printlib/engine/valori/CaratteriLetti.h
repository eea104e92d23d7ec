#pragma once
// Characters of command strings read, and the one walk over a string that reads them.
//
// A command string is read field by field: "|key=value" runs from a bar to the next one, its
// key up to the first "=". A key is matched whole, never inside another key or a value; the
// first occurrence counts and a value without its closing bar is no value, as for
// clsEstrai_Valore.

#include <QStringView>
#include <QtGlobal>

// Characters of command strings walked by the key readers on this thread, since the start:
// reading a string costs its length, and a reader that walks it again for each key shows it.
// Reading is work: within a page's budget (LavoroPagina.h) the characters read spend from its
// reading budget, so a page that reads without end stops at its budget.
qint64 CaratteriLetti();
void ContaCaratteriLetti(qint64 n);
// Called once the characters read pass `soglia` (CaratteriLetti), then no more until it is set
// again: a watcher (the fuzzing harness) looks at the reading while a page is drawn. A null
// function stops it.
void OsservaLetture(qint64 soglia, void (*osservatore)());
// Where the characters read are charged as well: the page's work (LavoroPagina.cpp), which lies
// above the reading, registers its reading budget here as it loads. Null: charged nowhere.
void RegistraSpesaLetture(void (*spendi)(qint64 caratteri));

// While it lives, the characters read on this thread are held instead of charged: Applica charges
// them, once; what is not applied is never charged (a reading made ahead that is then made again
// the usual way is charged there, once). CaratteriLetti counts what is held as read.
class LettureInSospeso
{
public:
    LettureInSospeso();
    ~LettureInSospeso();
    LettureInSospeso(const LettureInSospeso &) = delete;
    LettureInSospeso &operator=(const LettureInSospeso &) = delete;
    // Charges what was held and ends the suspension.
    void Applica();
    // What is held so far.
    qint64 Sospese() const { return m_sospese; }

private:
    qint64 *m_prima;
    qint64 m_sospese = 0;
};

// Calls f(key, value, start of the value in `specifica`) for each closed field, in order.
template <class F> void PerOgniCampoComando(QStringView specifica, F &&f)
{
    const QChar *s = specifica.data();
    const qsizetype n = specifica.size();
    qsizetype inizio = -1, uguale = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i].unicode();
        if (c == u'|') {
            if (inizio >= 0 && uguale >= 0)
                f(QStringView(s + inizio + 1, uguale - inizio - 1), QStringView(s + uguale + 1, i - uguale - 1),
                  uguale + 1);
            inizio = i;
            uguale = -1;
        } else if (c == u'=' && uguale < 0 && inizio >= 0) {
            uguale = i;
        }
    }
    ContaCaratteriLetti(n);
}
