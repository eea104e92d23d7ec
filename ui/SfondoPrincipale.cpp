// Drawings of the main window: the background behind the child windows and the side
// panel's gradient and layout. Coordinates are twips from the top-left corner.
#include "SfondoPrincipale.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QImageReader>
#include <QLineEdit>
#include <QPen>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/FileNominati.h"
#include "logovendit.h"
#include "platform/widgets/PictureBox.h"

namespace {

constexpr double Tw = PictureBox::TwipsPerPixel;
constexpr int PuntiPerMetro96Dpi = 3780; // fonts in points measure as on a 96 dpi screen

// Nearest whole number, a half to the even one.
int arrotonda(double v)
{
    return int(std::nearbyint(v));
}

int pixel(double twips)
{
    return int(std::lround(twips / Tw));
}

QFont carattere(const QString &nome, int punti, bool grassetto, bool corsivo, bool sottolineato = false)
{
    QFont f(nome, punti, grassetto ? QFont::Bold : QFont::Normal, corsivo);
    f.setUnderline(sottolineato);
    return f;
}

// Writes like a picture box's Print: (x, y) is the top-left corner of the text, in twips.
// Without a painter it only measures, on a device of the same resolution, the area the
// drawing would cover.
class Penna
{
public:
    explicit Penna(QPainter &p) : m_p(&p), m_metrica(p.device()) {}
    explicit Penna(const QPaintDevice *metrica) : m_metrica(metrica) {}
    void scrivi(double x, double y, const QString &testo, const QFont &f, const QColor &colore)
    {
        const QFontMetricsF fm(f, m_metrica);
        const QPointF origine(x / Tw, y / Tw + fm.ascent());
        if (m_p) {
            m_p->setFont(f);
            m_p->setPen(colore);
            m_p->drawText(origine, testo);
        } else { // the ink may reach past the advance (italics) or under it (underline)
            m_area |= fm.boundingRect(testo).translated(origine);
            m_area |= QRectF(x / Tw, y / Tw, fm.horizontalAdvance(testo), fm.height());
        }
    }
    void immagine(double x, double y, const QImage &img)
    {
        if (m_p)
            m_p->drawImage(QPointF(x / Tw, y / Tw), img);
        else
            m_area |= QRectF(QPointF(x / Tw, y / Tw), QSizeF(img.size()));
    }
    double larghezza(const QString &testo, const QFont &f) const
    {
        return QFontMetricsF(f, m_metrica).horizontalAdvance(testo) * Tw;
    }
    double altezza(const QFont &f) const { return QFontMetricsF(f, m_metrica).height() * Tw; }
    // Ends the drawing, runs `intanto` and starts it again.
    void pausa(const std::function<void()> &intanto)
    {
        if (!m_p || !intanto)
            return;
        QPaintDevice *tela = m_p->device();
        m_p->end();
        intanto();
        m_p->begin(tela);
        m_p->setRenderHint(QPainter::TextAntialiasing);
    }
    // Measuring: pixels from the top-left corner that the drawing covers.
    QRectF area() const { return m_area; }

private:
    QPainter *m_p = nullptr;
    const QPaintDevice *m_metrica;
    QRectF m_area;
};

// Colours of the sixteen-colour palette used here.
const QColor Nero(0, 0, 0);
const QColor CianoScuro(0, 128, 128);
const QColor BluChiaro(0, 0, 255);
const QColor Bianco(255, 255, 255);

} // namespace

std::optional<LogoLetto> LogoStudio(QString fileLogo)
{
    while (fileLogo.endsWith(QLatin1Char(' ')))
        fileLogo.chop(1);
    if (fileLogo.trimmed().isEmpty())
        return std::nullopt;
    if (QString motivo = MotivoFileNominato(fileLogo, FileNominato::LogoStudio); !motivo.isEmpty())
        return LogoLetto{QImage(), std::move(motivo)};
    FileRegolareAperto file = ApriFileNominato(fileLogo, FileNominato::LogoStudio);
    if (!file.aperto())
        return LogoLetto{};
    QImageReader lettore(&file.dispositivo());
    return LogoLetto{lettore.read(), QString()};
}

namespace {

// Draws (or measures) the whole background with `penna`.
void traccia(Penna &penna, const DatiSfondo &d, const std::optional<LogoLetto> &logoStudio,
             const std::function<void()> &mostraParziale)
{
    const QString arial = QStringLiteral("Arial");

    const double larghezzaSA = d.picSA.width() * Tw, altezzaSA = d.picSA.height() * Tw;
    double x = 200, y = 300;
    if (!d.picSA.isNull())
        penna.immagine(x, y, d.picSA);

    const QString nome = QStringLiteral("Orvanto.2018");
    const QFont fNome = carattere(arial, 40, true, false);
    const double xTesti = 200 + larghezzaSA + 100;
    x = xTesti;
    y = 300 + (altezzaSA - penna.altezza(fNome)) / 2;
    penna.scrivi(x, y, nome, fNome, CianoScuro); // the shadow
    x -= 40;
    y -= 20;
    penna.scrivi(x, y, nome, fNome, BluChiaro);
    penna.pausa(mostraParziale);

    const QString linea = QStringLiteral("Orvanto (Stati Limite)");
    const QFont fLinea = carattere(arial, 16, true, false);
    x = xTesti;
    y += 1000;
    penna.scrivi(x, y, linea, fLinea, BluChiaro);

    x += penna.larghezza(linea, fLinea) + 200;
    y += 60;
    penna.scrivi(
        x, y,
        QStringLiteral("Vers.ne :  %1.%2.%3").arg(d.versione.Major).arg(d.versione.Minor).arg(d.versione.Revision),
        carattere(arial, 12, true, true), Nero);

    const QString descrizione =
        QStringLiteral("Software di calcolo con il metodo di verifica della sicurezza agli stati limite.");
    const QFont fDescrizione = carattere(arial, 14, true, true);
    x = xTesti;
    y += 800;
    penna.scrivi(x, y, descrizione, fDescrizione, Nero);
    x += 15;
    y += 15;
    penna.scrivi(x, y, descrizione, fDescrizione, Bianco);

    y += 800;
    penna.scrivi(x, y,
                 QStringLiteral("Archivio Profili, Analisi Carichi, Carico Neve, Carico Vento, Verifica SLU, "
                                "Particolari Costruttivi."),
                 carattere(arial, 10, true, true), Nero);
    y += 400;
    penna.scrivi(x, y, QStringLiteral("D.M. 17/01/2018  Aggiornamento delle \"Norme Tecniche per le Costruzioni\""),
                 carattere(arial, 10, true, false), Nero);

    y += 400;
    if (logoStudio) {
        if (!logoStudio->immagine.isNull())
            penna.immagine(x, y, logoStudio->immagine);
        else
            penna.scrivi(x, y,
                         logoStudio->motivo.isEmpty() ? QStringLiteral("File Logo Studio Inesistente")
                                                      : QStringLiteral("File Logo Studio: ") + logoStudio->motivo,
                         carattere(arial, 10, true, false), QColor(255, 0, 0));
        return;
    }

    const DatiStudio &s = d.studio;
    const QString courier = QStringLiteral("Courier New");
    const QString titolare = QStringLiteral("TITOLARE  : ") + s.Nome.trimmed() + QLatin1Char(' ') + s.Cognome.trimmed();
    penna.scrivi(x, y, titolare, carattere(courier, 10, false, false, true), Nero);
    x -= 15;
    y -= 15;
    penna.scrivi(x, y, titolare, carattere(courier, 10, false, false, true), Bianco);
    const QFont fDati = carattere(courier, 10, false, false);
    x += 10;
    y += 300;
    penna.scrivi(x, y, QStringLiteral("INDIRIZZO : ") + s.Indirizzo.trimmed(), fDati, Nero);
    y += 200;
    penna.scrivi(x, y, QStringLiteral("CITTA'    : ") + s.Citta.trimmed(), fDati, Nero);
    y += 200;
    penna.scrivi(x, y, QStringLiteral("TELEFONO  : ") + s.Telefono.trimmed(), fDati, Nero);
    y += 200;
    penna.scrivi(x, y, QStringLiteral("P.IVA     : ") + s.PartitaIva.trimmed(), fDati, Nero);
}

// Fonts in points measure and draw as on a 96 dpi screen, whatever the screen.
void A96Dpi(QImage &img)
{
    img.setDotsPerMeterX(PuntiPerMetro96Dpi);
    img.setDotsPerMeterY(PuntiPerMetro96Dpi);
}

void disegna(QImage &tela, const DatiSfondo &d, const std::optional<LogoLetto> &logoStudio,
             const std::function<void()> &mostraParziale)
{
    A96Dpi(tela);
    QPainter p(&tela);
    p.setRenderHint(QPainter::TextAntialiasing);
    Penna penna(p);
    traccia(penna, d, logoStudio, mostraParziale);
}

} // namespace

void ComponiSfondo(QImage &tela, const DatiSfondo &d, const std::function<void()> &mostraParziale)
{
    disegna(tela, d, LogoStudio(d.fileLogo), mostraParziale);
}

QImage SfondoComposto(const DatiSfondo &d, QSize area, const QColor &fondo)
{
    const std::optional<LogoLetto> logoStudio = LogoStudio(d.fileLogo);
    QImage metrica(1, 1, QImage::Format_ARGB32_Premultiplied);
    A96Dpi(metrica);
    Penna misura(&metrica);
    traccia(misura, d, logoStudio, {});
    // A pixel more to the right and below for the anti-aliased edges.
    const QRect disegnata = misura.area().toAlignedRect().adjusted(0, 0, 1, 1);
    QImage tela(std::clamp(disegnata.right() + 1, 1, std::max(1, area.width())),
                std::clamp(disegnata.bottom() + 1, 1, std::max(1, area.height())), QImage::Format_ARGB32_Premultiplied);
    tela.fill(fondo);
    disegna(tela, d, logoStudio, {});
    return tela;
}

QVector<LineaGradiente> LineeGradiente(int altezza)
{
    QVector<LineaGradiente> linee;
    if (altezza <= 500)
        return linee;
    const int passo = arrotonda(altezza / 1000.0); // at least 1 above 500
    double c = 0;
    for (int y = 0; y <= altezza; y += passo) {
        c += 0.255;
        linee.append({y, std::min(255, arrotonda(c))});
    }
    return linee;
}

void DisponiPannello(const ControlliPannello &c, const logovendit &marchi)
{
    PictureBox *pannello = c.pannello;
    const int W = arrotonda(pannello->widthTwips());
    const int H = arrotonda(pannello->heightTwips());

    // The gradient goes over what the panel showed before.
    QImage tela(std::max(1, pannello->width()), std::max(1, pannello->height()), QImage::Format_ARGB32_Premultiplied);
    tela.fill(pannello->backColor());
    {
        QPainter p(&tela);
        if (!pannello->image().isNull())
            p.drawImage(0, 0, pannello->image());
        // A line at y twips lights the pixel row y / Tw rounded down, across the panel
        // (W twips wide); a later line on the same row covers an earlier one, so only the
        // last line of each row is drawn.
        const QVector<LineaGradiente> linee = LineeGradiente(H);
        const int larghezza = std::min(tela.width(), int(std::floor(W / Tw)) + 1);
        for (qsizetype i = 0; i < linee.size(); ++i) {
            const int riga = int(std::floor(linee[i].y / Tw));
            if (i + 1 < linee.size() && int(std::floor(linee[i + 1].y / Tw)) == riga)
                continue;
            p.fillRect(QRect(0, riga, larghezza, 1), QColor(linee[i].grigio, linee[i].grigio, linee[i].grigio));
        }
    }
    pannello->image() = tela;
    pannello->update();

    auto sposta = [](QWidget *w, double sinistra, double alto) { w->move(pixel(sinistra), pixel(alto)); };
    const double larghezzaEsterna = pannello->width() * Tw;
    const double altezzaEsterna = pannello->height() * Tw;

    // Toggles 1..6 stacked from the top; wider gaps before "Verifica" and "Archivio Acciai".
    static constexpr int spazioPrima[7] = {0, 0, 20, 20, 200, 300, 20};
    double alto = 100;
    for (int i = 1; i <= 6; ++i) {
        QWidget *t = c.toggle[i];
        if (i > 1)
            alto += c.toggle[i - 1]->height() * Tw + spazioPrima[i];
        t->resize(pixel(larghezzaEsterna - 400), t->height());
        sposta(t, (larghezzaEsterna - t->width() * Tw) / 2, alto);
    }
    QWidget *t0 = c.toggle[0];
    const double alto0 = altezzaEsterna - 1.2 * t0->height() * Tw;
    sposta(t0, (W - t0->width() * Tw) / 2, alto0);

    c.Picture3->setPixmap(marchi.immagineLogo1());
    c.Picture1->setPixmap(marchi.immagineLogoRiv());
    auto centra = [&](QLabel *l, double top) { sposta(l, (larghezzaEsterna - l->width() * Tw) / 2, top); };
    if (marchi.Check1->isChecked()) {
        c.Picture1->setVisible(true);
        const double alto1 = alto0 - 1.1 * c.Picture1->height() * Tw;
        centra(c.Picture1, alto1);
        c.Picture1->setToolTip(QStringLiteral("Rivenditore :") + marchi.Text1->text());
        centra(c.Picture3, alto1 - 1.1 * c.Picture3->height() * Tw);
    } else {
        c.Picture1->setVisible(false);
        centra(c.Picture3, alto0 - 1.1 * c.Picture3->height() * Tw);
    }
}
