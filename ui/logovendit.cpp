// The branding data: the reseller's identity texts (by default the software house's own),
// the two logo pictures and the option that shows both logos.
#include "logovendit.h"

#include <algorithm>

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

int AltezzaNomeLogo(QFont f, const QString &nome, double larghezza, double altezza)
{
    // The largest pixel height, at most a fifth of the logo's, at which the name takes at
    // most nine tenths of its width. Each height measured loads a font of its own, so the
    // width at the largest height gives the height that fits (the width grows with the
    // height), and only that one is measured again.
    const double limite = larghezza * 0.9;
    const int massima = std::max(6, int(altezza * 0.2));
    f.setPixelSize(massima);
    const int allaMassima = QFontMetrics(f).horizontalAdvance(nome);
    if (allaMassima <= limite || massima == 6)
        return massima;
    int h = std::clamp(int(massima * limite / allaMassima), 6, massima - 1);
    f.setPixelSize(h);
    while (h > 6 && QFontMetrics(f).horizontalAdvance(nome) > limite)
        f.setPixelSize(--h);
    return h;
}

QPixmap DisegnaLogoSoftwareHouse(int larghezza, int altezza)
{
    QPixmap px(std::max(1, larghezza), std::max(1, altezza));
    px.fill(QColor(245, 247, 250));
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = px.width(), h = px.height();

    // The I-section, upper two thirds, centred.
    const double sh = h * 0.58, sw = std::min(w * 0.5, sh * 0.9);
    const double x0 = (w - sw) / 2, y0 = h * 0.08;
    const double ali = sh * 0.14, anima = sw * 0.16;
    QPainterPath profilo;
    profilo.addRect(x0, y0, sw, ali);
    profilo.addRect(x0, y0 + sh - ali, sw, ali);
    profilo.addRect(x0 + (sw - anima) / 2, y0 + ali, anima, sh - 2 * ali);
    profilo.setFillRule(Qt::WindingFill);
    QLinearGradient acciaio(x0, y0, x0 + sw, y0 + sh);
    acciaio.setColorAt(0, QColor(70, 110, 170));
    acciaio.setColorAt(1, QColor(20, 45, 95));
    p.fillPath(profilo.simplified(), acciaio);

    // The name below it.
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    const QString nome = QStringLiteral("ORVANTO");
    f.setPixelSize(AltezzaNomeLogo(f, nome, w, h));
    p.setFont(f);
    p.setPen(QColor(20, 45, 95));
    p.drawText(QRectF(0, y0 + sh + h * 0.02, w, h - (y0 + sh)), Qt::AlignHCenter | Qt::AlignTop, nome);
    p.setPen(QColor(150, 160, 175));
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return px;
}

logovendit &logovendit::instance()
{
    return *caricaCon([](logovendit *) {});
}

void logovendit::unload()
{
    delete istanza();
}

QPixmap logovendit::immagineLogo1() const
{
    return logo1->pixmap();
}

QPixmap logovendit::immagineLogoRiv() const
{
    return logoRiv->pixmap();
}

logovendit::logovendit(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("logovendit"));
    auto *modulo = new QFormLayout(this);
    auto casella = [&](QLineEdit *&campo, const char *nome, const QString &etichetta, const QString &testo) {
        campo = new QLineEdit(testo, this);
        campo->setObjectName(QString::fromLatin1(nome));
        modulo->addRow(etichetta, campo);
    };
    // By default the reseller is the software house itself; no address or number is
    // given, so the start-up screen shows none.
    casella(Text1, "Text1", QStringLiteral("Nome esteso Società"), QStringLiteral("Software di calcolo strutturale"));
    casella(Text2, "Text2", QStringLiteral("Indirizzo Riv."), QString());
    casella(Text3, "Text3", QStringLiteral("Città Riv."), QString());
    casella(Text4, "Text4", QStringLiteral("Telefono Riv."), QString());
    casella(Text5, "Text5", QStringLiteral("Fax"), QString());
    casella(Text6, "Text6", QStringLiteral("Sigla Società"), QStringLiteral("Orvanto"));
    casella(Text7, "Text7", QStringLiteral("E-Mail Rivenditore"), QString());
    casella(Text8, "Text8", QStringLiteral("Sito WEB Rivenditore"), QString());

    const QPixmap marchio = DisegnaLogoSoftwareHouse(144, 101); // 2160 x 1515 twips
    logo1 = new QLabel(this);
    logo1->setObjectName(QStringLiteral("logo1"));
    logo1->setPixmap(marchio);
    logoRiv = new QLabel(this);
    logoRiv->setObjectName(QStringLiteral("logoRiv"));
    logoRiv->setPixmap(marchio);
    modulo->addRow(logo1, logoRiv);

    Check1 = new QCheckBox(QStringLiteral("Mostra entrambi i Logo nel form di Avvio"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setChecked(false);
    modulo->addRow(Check1);

    hide();
}
