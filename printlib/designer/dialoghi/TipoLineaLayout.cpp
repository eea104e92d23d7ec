// The line dialog's line-type swatches and preview, the layout of each kind, the defaults,
// the fill from a selected command and the checks of OK.
#include "TipoLinea.h"

#include "CampioniStile.h"
#include "ControlliDialogo.h"
#include "EstraiValore.h"
#include "FinestraAnteprima.h"
#include "ModuloFunzioniGeometria.h"
#include "ApplicaLinee.h"
#include "StiliPredefiniti.h"
#include "clsModStampa.h"
#include "InterfacciaFinestra.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

double Numero(const QString &t, double altrimenti)
{
    return Regionale::ToNumber(t).value_or(altrimenti);
}

} // namespace

// Label8 holds the chosen swatch index as text, which the preview and set_carattGenLinee read
// back; all six swatches are repainted and then the preview.
void TipoLinea::picture1_Click(int i)
{
    Label8->setText(QString::number(i));
    Frame3->setTitle(QStringLiteral("Tratto Contorno: ") + picture1[i]->toolTip());
    for (QWidget *p : picture1)
        p->update();
    Anteprima();
}

void TipoLinea::MostraTipoCont(int tipoCont)
{
    // A negative line type leaves the swatches and the holder as they are.
    if (tipoCont < 0)
        return;
    // Line type t maps to swatch t + 1, and 5 or more maps to swatch 0; for example, 0 gives
    // swatch 1, 4 gives swatch 5 and 5 gives swatch 0.
    picture1_Click(tipoCont >= 5 ? 0 : tipoCont + 1);
}

void TipoLinea::TrattoVari()
{
    // "Vari" is not a number, so the preview's toInt on Label8 reads it as 0 and draws swatch 0.
    Label8->setText(QStringLiteral("Vari"));
    Label8->show();
    Frame3->setTitle(QStringLiteral("Tratto Contorno:"));
    for (QWidget *p : picture1)
        p->update();
    Anteprima();
}

void TipoLinea::Anteprima()
{
    Picture4->update();
}

void TipoLinea::DisegnaAnteprima(QPainter &p, const QRect &r) const
{
    p.fillRect(r, Qt::white);
    const int stile = Label8->text().toInt(); // 0 none ... 5 dash-dot-dot; "Vari" draws none
    const qint32 colore = qint32(Numero(Label2->text(), 0));
    // The line type as the page draws it.
    const short tipo = TipoContDelCampione(stile);
    // Every kind other than row settings gets one horizontal sample, 20 pixels in from each side,
    // through the middle of the surface.
    if (!ModoDiLinea(m_modo).tipo.startsWith(QLatin1String("Impostazioni Righe"))) {
        // One pixel per tenth of a millimetre.
        CampioneTratto(p, QPointF(r.left() + 20, r.center().y()), QPointF(r.right() - 20, r.center().y()), tipo,
                       MisuraCampione{m_spessore, 10.0}, colore);
        return;
    }
    // A miniature page: header, rows of the body, footer, margins.
    const double W = r.width(), H = r.height();
    // The grid's lines use 10/18 of the sample's scale, so the same width draws thinner on the
    // miniature page.
    const MisuraCampione spessore{m_spessore, 10.0 / 18.0};
    const double n = m_righe.valore(), h = m_altezzaRighe.valore();
    const double altezzaPagina =
        InterfacciaFinestra(m_cls).Stampante().pageLayout().fullRect(QPageLayout::Millimeter).height();
    // rr is pixels per millimetre: the surface height over the printer's full page height, or over
    // 297 when the layout gives no height. For example, H = 297 px on a 297 mm page gives rr = 1,
    // and the header band ends at t = 90.
    const double rr = H / (altezzaPagina > 0 ? altezzaPagina : 297.0);
    // The body's bottom kept within reach of the surface: many tall rows would put it beyond
    // what a painter's coordinates hold, where nothing of it shows anyway.
    const double t = 90 * rr, b = std::clamp(t + n * h * rr, -1e6, 1e6);
    QFont f = p.font();
    f.setPointSizeF(6);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 0, W, t), Qt::AlignCenter, QStringLiteral("Intestazione Documento"));
    if (Check1->isChecked())
        for (int k = 0; k <= 5; ++k) {
            // Six vertical lines run from 15% to 85% of the width in steps of 14%: k = 0 gives
            // 0.15·W and k = 5 gives 0.85·W.
            const double x = 0.15 * W + k * (0.85 * W - 0.15 * W) / 5;
            CampioneTratto(p, QPointF(x, t), QPointF(x, b), tipo, spessore, colore);
        }
    // Only the lines the surface shows: a long body runs past its bottom.
    if (Check2->isChecked() && h * rr > 0.5)
        for (double y = t; y <= std::min(b + 1, H); y += h * rr)
            CampioneTratto(p, QPointF(0.15 * W, y), QPointF(0.85 * W, y), tipo, spessore, colore);
    p.setPen(Qt::black);
    // The footer fills from the body's bottom to the surface's bottom; max keeps its height at
    // zero when the body runs past the bottom.
    p.drawText(QRectF(0, b, W, std::max(0.0, H - b)), Qt::AlignCenter, QStringLiteral("Fine Documento"));
    p.setPen(QPen(Qt::black, 1));
    // The margin lines sit at 13% and 87%, just outside the 15%–85% span of the rows.
    p.drawLine(QPointF(0.13 * W, 0), QPointF(0.13 * W, H));
    p.drawLine(QPointF(0.87 * W, 0), QPointF(0.87 * W, H));
    f.setBold(true);
    p.setFont(f);
    // The bold title is centred in the body band between t and b.
    p.drawText(QRectF(0, t, W, b - t), Qt::AlignCenter, QStringLiteral("CORPO DOCUMENTO"));
}

void TipoLinea::MostraInfoLinea()
{
    // Cleared first, so every early return leaves the read-out empty.
    txtInfo->clear();
    // Only points the boxes take: a number typed beyond the limits gives no read-out.
    for (const QLineEdit *b : {Text5, Text6, Text2, Text3})
        if (!NumeroAmmesso(b->text()))
            return;
    // NumeroAmmesso only checks the text, so each box is read again to get its value.
    const std::optional<double> x1 = Regionale::ToNumber(Text5->text()), y1 = Regionale::ToNumber(Text6->text()),
                                x2 = Regionale::ToNumber(Text2->text()), y2 = Regionale::ToNumber(Text3->text());
    if (!x1 || !y1 || !x2 || !y2)
        return;
    using namespace ModuloFunzioniGeometria;
    // Punto holds floats, so the angle comes from single-precision coordinates, while the length
    // below uses doubles.
    const Punto a{float(*x1), float(*y1)}, b{float(*x2), float(*y2)};
    // For example, (0, 0) to (3, 4) gives a length of 5, shown as 5.00 with the regional
    // separator.
    const double l = std::hypot(*x2 - *x1, *y2 - *y1);
    const double gradi = AngoloPuntoDaCentro(a, b) * 180 / 3.14159265358979;
    txtInfo->setText(QStringLiteral("Lunghezza: ") + Regionale::Format(l, QStringLiteral("0.00"))
                     + QStringLiteral("  Angolo: ") + Regionale::Format(gradi, QStringLiteral("0.00"))
                     + QStringLiteral(" °"));
}

void TipoLinea::LayoutPerTipo(const QString &tipo)
{
    // The defaults picture is hidden for every kind; a kind not named here shows no coordinate
    // frame.
    Frame6->hide();
    if (tipo == QLatin1String("Linea") || tipo == QLatin1String("Arco")) {
        Frame4->show();
        Frame4->setTitle(tipo);
        const bool arco = tipo == QLatin1String("Arco");
        // The third point's two labels and two boxes show only for an arc.
        for (QWidget *w : {static_cast<QWidget *>(Label11), static_cast<QWidget *>(Label10),
                           static_cast<QWidget *>(Text7), static_cast<QWidget *>(Text8)})
            w->setVisible(arco);
        if (arco) {
            // Only an arc renames the point labels; a line keeps the labels it already has.
            Label3->setText(QStringLiteral("Punto Iniziale  X1 ="));
            Label6->setText(QStringLiteral("Punto Finale    X2 ="));
            Label11->setText(QStringLiteral("3° Punto        X3 ="));
        }
    } else if (tipo == QLatin1String("Polilinea")) {
        Frame5->show();
    } else if (tipo.startsWith(QLatin1String("Impostazioni Righe"))) {
        Frame2->show();
        // Row settings have no segment, so the length and angle read-out is hidden.
        txtInfo->hide();
    }
    Anteprima();
    // Called after frames are shown or hidden, so the dialog fits what is visible.
    adjustSize();
}

void TipoLinea::LayoutPredefiniti()
{
    for (QWidget *w : {Frame2, Frame4, Frame5})
        w->hide();
    Frame6->show();
    adjustSize();
}

void TipoLinea::impost_TipoLinea(const StiliPredefiniti &stili)
{
    Label2->setText(QString::number(stili.col_Linea));
    MostraTipoCont(stili.tipo_Linea);
    // spes_Linea is in tenths of a millimetre and the box in millimetres, so 5 shows as 0.5;
    // Label1 keeps the raw tenths.
    Text1->setText(Regionale::TestoNumero(double(stili.spes_Linea) / 10));
    Label1->setText(Regionale::TestoNumero(stili.spes_Linea));
}

void TipoLinea::set_carattGenLinee(StiliPredefiniti &stili) const
{
    // The width as the box holds it within its limits, in tenths of a millimetre.
    stili.spes_Linea = float(m_spessore.valore() * 10);
    stili.col_Linea = qint32(Numero(Label2->text(), 0));
    // Turns the swatch number held in Label8 back into a line-type code.
    stili.tipo_Linea = short(TipoContDaSegnaposto(Label8->text()).toInt());
    // Stored under the "Linee" group of the settings.
    SalvaStiliImpostazioni(stili, QStringLiteral("Linee"));
}

void TipoLinea::RiempiDaComando(const QString &tipo, const QString &stringa)
{
    // Looks up the value after "|k=" in the command; the key x1, for example, searches for "|x1=".
    const auto chiave = [&stringa](const QString &k) {
        return clsEstrai_Valore(QLatin1Char('|') + k + QLatin1Char('='), stringa);
    };
    if (tipo == QLatin1String("Linea") || tipo == QLatin1String("Arco")) {
        Text5->setText(chiave(QStringLiteral("x1")));
        Text6->setText(chiave(QStringLiteral("y1")));
        Text2->setText(chiave(QStringLiteral("x2")));
        Text3->setText(chiave(QStringLiteral("y2")));
        if (tipo == QLatin1String("Arco")) {
            Text7->setText(chiave(QStringLiteral("x3")));
            Text8->setText(chiave(QStringLiteral("y3")));
        }
    } else if (tipo == QLatin1String("Polilinea")) {
        List1[0]->clear();
        List1[1]->clear();
        // The vertices read in one walk over the string, not a walk for each.
        for (const QPointF &p : VerticiOZero(stringa, InteroOZero(chiave(QStringLiteral("nVert"))))) {
            // Each vertex fills the same row index in both lists: X in List1[0], Y in List1[1].
            List1[0]->addItem(RigaVertice(p.x()));
            List1[1]->addItem(RigaVertice(p.y()));
        }
        // Called after the lists are refilled, so the vertex buttons match the new rows.
        AggiornaPulsantiVertici();
    } else if (tipo.startsWith(QLatin1String("Impostazioni Righe"))) {
        Text13->setText(chiave(QStringLiteral("NRighexPagina")));
        Text12->setText(chiave(QStringLiteral("Altezza")));
        // Only the exact text "SI" checks a box; any other value, or none, leaves it cleared.
        Check1->setChecked(chiave(QStringLiteral("Linee Verticali")) == QLatin1String("SI"));
        Check2->setChecked(chiave(QStringLiteral("Linee Orizzontali")) == QLatin1String("SI"));
    }
    // Colour, line type and width are read for every kind, after the kind's own fields.
    Label2->setText(chiave(QStringLiteral("Col")));
    // A line type outside the codes leaves the swatches as they are.
    if (const std::optional<qint32> t = InteroValore(chiave(QStringLiteral("TipoCont"))); t && *t >= 0 && *t <= 5)
        MostraTipoCont(*t);
    // The width goes into the box exactly as the command holds it.
    Text1->setText(chiave(QStringLiteral("SpesCont")));
    Anteprima();
}

QString TipoLinea::RigaVertice(double valore)
{
    // Rounds to three decimals by formatting and reading the number back, keeping the original
    // value if that reading fails; 1.23456 becomes 1.235, then is right-aligned in ten characters.
    const double v = Numero(Regionale::Format(valore, QStringLiteral("0.000")), valore);
    return Regionale::FormatTesto(Regionale::TestoNumero(v), QStringLiteral("@@@@@@@@@@"));
}

// ---------------------------------------------------------------- checks

bool TipoLinea::Rifiuta(QWidget *box, const QString &messaggio)
{
    // Returns false, so each check can return its result directly after the message and the box
    // selection.
    Beep();
    MsgBox(messaggio, Pulsanti::Ok, Icona::Critico, TitoloLibreria);
    SelezionaCasella(box);
    return false;
}

bool TipoLinea::controlladati()
{
    const ModoLinea m = ModoDiLinea(m_modo);
    // Each box is checked against a quantity, Misura unless a Conteggio is given.
    const auto numero = [](const QLineEdit *b, Grandezza g = Grandezza::Misura) { return NumeroAmmesso(b->text(), g); };
    // Several objects keep a width marked "Vari" as each has it.
    const bool spessore = !(m.modo == ModoLinea::Vari && Label1->text() == QLatin1String("Vari"));
    if (spessore) {
        // An empty width becomes 0 before it is checked.
        if (Text1->text().trimmed().isEmpty())
            Text1->setText(QStringLiteral("0"));
        if (!numero(Text1))
            return Rifiuta(Text1, QStringLiteral("Inserire Spessore con Formato Numerico Corretto"));
        if (!NumeroDellaCasella(Text1))
            // A number beyond the box's own range (a width from 0): the table's words, as for one
            // beyond it at the other end.
            return Rifiuta(Text1, MessaggioCasella(Text1, this));
    }
    // Only a single object or a new object goes on to the kind's own checks; the defaults and
    // several objects stop after the width.
    if (m.modo != ModoLinea::Uno && m.modo != ModoLinea::Inserisci)
        return true;
    if (m.tipo.startsWith(QLatin1String("Impostazioni Righe"))) {
        if (!numero(Text12))
            return Rifiuta(Text12, QStringLiteral("Inserire Altezza Righe con Formato Numerico Corretto"));
        if (!numero(Text13, Grandezza::Conteggio))
            return Rifiuta(Text13, QStringLiteral("Inserire N° Righe x Pagina con Formato Numerico Corretto"));
        // The format check passed, so a failure here is a count below the box's range.
        if (!NumeroDellaCasella(Text13))
            return Rifiuta(Text13, QStringLiteral("Inserire Almeno 1 Riga"));
    }
    if (m.tipo == QLatin1String("Linea") || m.tipo == QLatin1String("Arco")) {
        const struct
        {
            QLineEdit *b;
            const char *messaggio;
        } punti[] = {
            {Text5, "Inserire Ascissa X1 Punto Iniziale con Formato Numerico Corretto"},
            {Text6, "Inserire Ordinata Y1 Punto Iniziale con Formato Numerico Corretto"},
            {Text2, "Inserire Ascissa X2 Punto Finale con Formato Numerico Corretto"},
            {Text3, "Inserire Ordinata Y2 Punto Finale con Formato Numerico Corretto"},
            {Text7, "Inserire Ascissa X3 Punto Intermedio con Formato Numerico Corretto"},
            {Text8, "Inserire Ordinata Y3 Punto Intermedio con Formato Numerico Corretto"},
        };
        // The table's order is the order of the checks; for a non-arc the loop stops at the two
        // third-point entries, which come last.
        for (const auto &p : punti) {
            if ((p.b == Text7 || p.b == Text8) && m.tipo != QLatin1String("Arco"))
                break;
            if (!numero(p.b))
                return Rifiuta(p.b, QString::fromUtf8(p.messaggio));
        }
    }
    if (m.tipo == QLatin1String("Polilinea")) {
        // Fewer than two vertex rows is refused; no box takes the focus.
        if (List1[0]->count() < 2) {
            Beep();
            MsgBox(QStringLiteral("Inserire almeno 2 Vertici."), Pulsanti::Ok, Icona::Critico, TitoloLibreria);
            return false;
        }
        // Rows come from the vertex editor as numbers; a row that is not one is refused here.
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < List1[c]->count(); ++i)
                if (!NumeroAmmesso(List1[c]->item(i)->text())) {
                    Beep();
                    MsgBox(QStringLiteral("Inserire coordinate con formato numerico corretto"), Pulsanti::Ok,
                           Icona::Critico, TitoloLibreria);
                    // The first bad row is selected and handled as a click on its column.
                    List1[c]->setCurrentRow(i);
                    List1_Click(c);
                    return false;
                }
    }
    // Every check that applies to this mode and kind has passed.
    return true;
}
