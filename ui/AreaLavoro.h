#pragma once
// The main window's work area, where the child windows open: its background is a picture
// at the top-left corner on a plain colour, neither repeated nor stretched.

#include <QImage>
#include <QMdiArea>

class AreaLavoro : public QMdiArea
{
public:
    explicit AreaLavoro(QWidget *parent = nullptr);
    void setSfondo(const QImage &immagine, const QColor &colore);
    const QImage &sfondo() const { return m_sfondo; }

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    QImage m_sfondo;
};
