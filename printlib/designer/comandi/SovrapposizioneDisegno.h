#pragma once
// A transparent layer over the page box that draws the designer's guides: the grid of
// dots, the cross-hair, the rubber band, the trace of a window, rectangle or circle and the
// pick circle. The page's own drawing underneath is never touched.

#include <QWidget>

struct AiutiDisegno;
struct Traccia;

class SovrapposizioneDisegno : public QWidget
{
    Q_OBJECT
public:
    // Covers `pagina` and follows its size; lets the mouse through to it.
    explicit SovrapposizioneDisegno(QWidget *pagina);

    // What to draw: the trace and the aids (not owned), and paper mm -> pixels.
    void Imposta(const Traccia *traccia, const AiutiDisegno *aiuti, double pixelPerMmCarta);
    // The cross-hair shows only while the pointer is over the page box and no drag runs.
    void MostraCroce(bool si);

protected:
    void paintEvent(QPaintEvent *) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Dipingi();
    const Traccia *m_traccia = nullptr;
    const AiutiDisegno *m_aiuti = nullptr;
    double m_pxPerMm = 1.0;
    bool m_croce = false;
};
