#pragma once
// Page 1 of a document file as medianaPagina draws it, painted straight with QPainter from what
// the library gave its output: the same shapes, pens and fonts, with nothing of the library's own
// between them. The painting must give the library's pixels; a page it cannot paint alike fails
// (`pronta` false).

#include <QImage>
#include <QString>

#include <memory>

class MotoreRegistratore;

class PaginaQPainter
{
public:
    explicit PaginaQPainter(const QString &percorso);
    ~PaginaQPainter();
    // One painting on a white page: its time in ms.
    double Dipingi();
    bool pronta = false;

private:
    std::unique_ptr<MotoreRegistratore> m_motore;
    QImage m_img;
};
