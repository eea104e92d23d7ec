#pragma once
// One command of a page: a kind name and the command string of its properties,
// with the selection state that the designer keeps while the document is in hand.

#include <QList>
#include <QString>

class ClsComandi
{
public:
    ClsComandi() = default;
    ClsComandi(const QString &nome, const QString &stringa) : NomeComando(nome), StringaComando(stringa) {}

    QString NomeComando;
    QString StringaComando;
    QString StatoComando; // "Selezionato" while selected in the designer

    // Vertices tracked by the stretch selection; resizing keeps the flags already there.
    qint32 nvert() const { return qint32(qMax<qsizetype>(m_verticeSel.size(), 1)) - 1; }
    void nvert(qint32 n) { m_verticeSel.resize(qMax(0, n) + 1); }

    // Flag of vertex i (0..nvert); outside that range it reads False and is not stored.
    bool VerticeSel(qint32 i) const { return i >= 0 && i < m_verticeSel.size() && m_verticeSel.at(i); }
    void VerticeSel(qint32 i, bool v)
    {
        if (i == 0 && m_verticeSel.isEmpty())
            m_verticeSel.resize(1);
        if (i >= 0 && i < m_verticeSel.size())
            m_verticeSel[i] = v;
    }

private:
    // Vertex 0 alone, all flags False, is held as an empty list: a page read from a file holds
    // thousands of commands that never have a vertex selected.
    QList<bool> m_verticeSel;
};
