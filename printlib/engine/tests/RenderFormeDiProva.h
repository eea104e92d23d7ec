#pragma once
// Shared by the tests of the shape and dimension-line renderers: colours, pixel readers of a
// 96 dpi bitmap, and the fixture that draws one command or prints the page to PDF.
#include "DispatchComandi.h"
#include "LetturaStampa.h"
#include "MotiviBitmap.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>

namespace ProvaRenderForme {

using lettura::Esegui;
using lettura::PxPerMm96;
using lettura::StampaSuPdf;

constexpr QRgb Bianco = qRgb(255, 255, 255);
constexpr QRgb Nero = qRgb(0, 0, 0);
constexpr QRgb Rosso = qRgb(255, 0, 0);    // 255
constexpr QRgb Blu = qRgb(0, 0, 255);      // 16711680
constexpr QRgb Giallo = qRgb(255, 255, 0); // 65535
constexpr QRgb Verde = qRgb(0, 255, 0);    // 65280

inline QPoint Px(double xMm, double yMm)
{
    return QPoint(qRound(xMm * PxPerMm96), qRound(yMm * PxPerMm96));
}

// True when a pixel of `colore` lies within 2 pixels of the point (mm).
inline bool ColoreVicino(const QImage &img, double xMm, double yMm, QRgb colore)
{
    const QPoint c = Px(xMm, yMm);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p = c + QPoint(dx, dy);
            if (img.rect().contains(p) && img.pixel(p) == colore)
                return true;
        }
    return false;
}

// The box (pixels) of the pixels of one colour; of everything not white when colore is Bianco.
inline QRect Riquadro(const QImage &img, QRgb colore = Bianco)
{
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (colore == Bianco ? p != Bianco : p == colore)
                x0 = qMin(x0, x), y0 = qMin(y0, y), x1 = qMax(x1, x), y1 = qMax(y1, y);
        }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Text is drawn smoothed: its ink is any pixel of a clearly blue tint.
inline bool Bluastro(QRgb p)
{
    return qBlue(p) > qRed(p) + 50 && qBlue(p) > qGreen(p) + 50;
}

inline QRect RiquadroBlu(const QImage &img)
{
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (Bluastro(img.pixel(x, y)))
                x0 = qMin(x0, x), y0 = qMin(y0, y), x1 = qMax(x1, x), y1 = qMax(y1, y);
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

inline QRectF InMm(const QRect &r)
{
    return QRectF(r.left() / PxPerMm96, r.top() / PxPerMm96, (r.width()) / PxPerMm96, r.height() / PxPerMm96);
}

class RenderForme : public StampaSuPdf
{
protected:
    RenderForme() : StampaSuPdf(QStringLiteral("forme.pdf")) {}

    // One command drawn on a white 100 x 100 mm bitmap at 100 %, through the renderer table.
    QImage Disegna(const QString &tipo, const QString &specifica, bool attivo = true, QImage img = QImage())
    {
        if (img.isNull()) {
            img = QImage(Px(100, 100).x(), Px(100, 100).y(), QImage::Format_RGB32);
            img.fill(Qt::white);
        }
        cls.dati().scalaPagina = 1.0;
        cls.dati().ImpostaUscita(&img);
        QString t = tipo;
        QString s = specifica;
        cls.Pic_VisualizzaOggetto(t, s, attivo);
        EXPECT_EQ(s, specifica);
        cls.dati().UscitaSuStampante();
        return img;
    }

    QImage PdfComeBitmap(int dpi = 96)
    {
        const QString base = dir.filePath(QStringLiteral("pagina"));
        QFile::remove(base + QStringLiteral(".png"));
        Esegui(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                base});
        return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }
};

} // namespace ProvaRenderForme
