#pragma once
// The pictures of the snow and wind windows, drawn to fit the rectangle they are given:
// the maps of the snow and wind zones, the chart of the exposure categories and the roof
// sketches. `Disegno` is the widget that shows one of them.

#include <QWidget>
#include <functional>

class QPainter;
class QRectF;

// Snow zones over Italy with the ground load of each up to 200 m.
void DisegnaMappaNeve(QPainter &p, const QRectF &area);
// The nine wind zones over Italy (zone 9: the minor islands).
void DisegnaMappaVento(QPainter &p, const QRectF &area);
// The exposure category by roughness class, distance from the sea and altitude, in four
// panels: zones 1 to 5, zone 6, zones 7 and 8, zone 9.
void DisegnaCategorieEsposizione(QPainter &p, const QRectF &area);
// One pitch: μ1 over the slope α.
void DisegnaFaldaSingola(QPainter &p, const QRectF &area);
// Two pitches α1, α2 with the load cases I, II, III.
void DisegnaDueFalde(QPainter &p, const QRectF &area);

// A picture area that redraws its picture whole at every paint.
class Disegno : public QWidget
{
    Q_OBJECT
public:
    using Funzione = std::function<void(QPainter &, const QRectF &)>;
    explicit Disegno(Funzione f, QWidget *parent = nullptr);
    void impostaFunzione(Funzione f);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Funzione m_funzione;
};
