// The pictures of the preview window's buttons: drawn once, each key its own every time it is
// asked, whatever a window did with the one it was given.
#include "IconeAnteprima.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

QImage Immagine(const QIcon &icona, QIcon::Mode modo)
{
    return icona.pixmap(QSize(24, 24), modo).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(IconeAnteprima, OgniChiaveLaSuaSempreUguale)
{
    // Keys of buttons with a picture of their own, and one without.
    const QString chiavi[] = {u"Nuovo"_s, u"Apri"_s, u"Salva"_s, u"Stampa"_s, u"Zoom"_s, u"Esci"_s, u"Senza disegno"_s};
    std::map<QString, std::pair<QImage, QImage>> prime;
    for (const QString &k : chiavi) {
        const QIcon icona = IconaAnteprima(k);
        ASSERT_FALSE(icona.isNull()) << k.toStdString();
        prime[k] = {Immagine(icona, QIcon::Normal), Immagine(icona, QIcon::Disabled)};
    }
    // Each picture is its own: no two keys share one.
    for (const QString &a : chiavi) {
        for (const QString &b : chiavi) {
            if (a < b) {
                EXPECT_NE(prime[a].first, prime[b].first) << a.toStdString() << " / " << b.toStdString();
            }
        }
    }
    // A window that changes the icon it was given changes its own copy only.
    for (const QString &k : chiavi) {
        QIcon cambiata = IconaAnteprima(k);
        QPixmap rossa(24, 24);
        rossa.fill(Qt::red);
        cambiata.addPixmap(rossa);
        cambiata.addPixmap(rossa, QIcon::Disabled);
        EXPECT_EQ(Immagine(cambiata, QIcon::Normal).pixel(12, 12), QColor(Qt::red).rgba());
    }
    for (const QString &k : chiavi) {
        SCOPED_TRACE(k.toStdString());
        const QIcon ancora = IconaAnteprima(k);
        EXPECT_EQ(Immagine(ancora, QIcon::Normal), prime[k].first);
        EXPECT_EQ(Immagine(ancora, QIcon::Disabled), prime[k].second);
    }
}

} // namespace
