#pragma once
// The drawing calls written as records of the CAD drawing file: a line is a "Linea",
// a rectangle four of them, a circle a "Cerchio", a text a "Testo". The pen of each
// call becomes the file's current pen.

#include "FileDisegnoCad.h"
#include "SuperficieDisegno.h"

class SuperficieCad : public SuperficieDisegno
{
public:
    explicit SuperficieCad(FileDisegnoCad &file) : m_file(file) {}

    void linea(QPointF da, QPointF a, const Penna &penna) override;
    void rettangolo(QPointF c1, QPointF c2, const Penna &penna) override;
    void cerchio(QPointF centro, double raggio, bool pieno, const Penna &penna) override;
    void testo(QPointF punto, const TestoDisegno &t) override;

private:
    void imposta(const Penna &penna);
    FileDisegnoCad &m_file;
};
