// The drawing calls written as records of the CAD drawing file: a line is a "Linea", a
// rectangle four of them, a circle a "Cerchio", a text a "Testo".
#include "SuperficieCad.h"

QSizeF MisuraTestoCad(const TestoDisegno &t)
{
    const double em = t.altezza * 2.54 / 72 * 10;
    const double carattere = t.carattere == QLatin1String("Courier New") ? 0.6 : 0.75;
    return {t.testo.size() * carattere * em, 1.15 * em};
}

void SuperficieCad::imposta(const Penna &penna)
{
    m_file.colorecad = ValoreColore(penna.colore);
    m_file.spessorecad = penna.spessore;
    // The drawing file knows continuous and dashed lines only.
    m_file.tipolineacad = penna.tipo == TipoLinea::Continua ? 0 : 1;
}

void SuperficieCad::linea(QPointF da, QPointF a, const Penna &penna)
{
    imposta(penna);
    m_file.dislineacad(da.x(), da.y(), a.x(), a.y());
}

void SuperficieCad::rettangolo(QPointF c1, QPointF c2, const Penna &penna)
{
    imposta(penna);
    m_file.disrettcad(c1.x(), c1.y(), c2.x(), c2.y());
}

void SuperficieCad::cerchio(QPointF centro, double raggio, bool pieno, const Penna &penna)
{
    imposta(penna);
    if (pieno)
        m_file.discerchiopienocad(centro.x(), centro.y(), raggio);
    else
        m_file.discerchiocad(centro.x(), centro.y(), raggio);
}

void SuperficieCad::testo(QPointF punto, const TestoDisegno &t)
{
    // Lines 4 to 12 of the record: an underlined text (the title) is marked with 1 in
    // lines 5 and 8; line 9 is the height, line 10 the angle.
    const float segno = t.sottolineato ? 1.0f : 0.0f;
    m_file.scrivitestocad(punto.x(), punto.y(), {0, segno, 0, 0, segno, t.altezza, t.angolo, 0, 0}, t.carattere,
                          t.testo);
}
