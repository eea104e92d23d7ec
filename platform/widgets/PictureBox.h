#pragma once
// A picture area that keeps what is drawn on it as a persistent image, sized and
// addressed in twips (1/1440 inch) like the program's drawings.

#include <QImage>
#include <QWidget>

class PictureBox : public QWidget
{
    Q_OBJECT
public:
    static constexpr double TwipsPerPixel = 15.0; // 96 dots per inch

    explicit PictureBox(QWidget *parent = nullptr);

    double widthTwips() const { return width() * TwipsPerPixel; }
    double heightTwips() const { return height() * TwipsPerPixel; }
    // Resizes the box; the image keeps its drawing until it is drawn again.
    void setSizeTwips(double w, double h);

    // The persistent image; drawing on it and calling update() shows the result.
    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }
    // A fresh image of the box's current size, filled with the back colour.
    void clear();
    void setBackColor(const QColor &c);
    QColor backColor() const { return m_back; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QImage m_image;
    QColor m_back = Qt::white;
};
