// Text boxes: the fields of a fillable form, drawn through the surface, line and text
// renderers.
#include "CorniceRenderer.h"
#include "EstraiValore.h"
#include "FacciaBarreEAN.h"
#include "Primitive.h"
#include "RenderAusiliari.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include <QFontMetricsF>

#include <cmath>
#include <optional>

namespace {

constexpr double PiGreco = 3.14159265358979;
constexpr qint32 GrigioChiaro = 12632256;

// "|nVert=4|x1=...|y4=...|" for the four corners.
QString Quadrilatero(const QPointF (&p)[4])
{
    QString s = QStringLiteral("|nVert=4|");
    for (int i = 0; i < 4; ++i)
        s += QStringLiteral("x%1=%2|y%1=%3|").arg(i + 1).arg(TreDecimali(p[i].x()), TreDecimali(p[i].y()));
    return s;
}

QString Lato(QPointF a, QPointF b)
{
    return QStringLiteral("|x1=%1|y1=%2|x2=%3|y2=%4|Col=0|TipoCont=0|SpesCont=0|")
        .arg(DueDecimali(a.x()), DueDecimali(a.y()), DueDecimali(b.x()), DueDecimali(b.y()));
}

// Width in sheet millimetres of t as the text renderer draws it from `s` on this output: the
// same font, size and scale, so an aligned text ends where the box says in print and preview.
double LarghezzaDisegnataMm(const Cornice &c, const QString &s, const QString &t, double altezza, float fc)
{
    testo pr;
    pr.DC = c.pittore();
    pr.carattere_testo(LeggiTesto(s, QStringLiteral("|Carattere=")));
    pr.bold_testo = LeggiBooleano(s, QStringLiteral("|Grassetto="));
    pr.corsivo_testo = LeggiBooleano(s, QStringLiteral("|Corsivo="));
    pr.nCartesto = LeggiIntero(s, QStringLiteral("|NCar="));
    pr.stringa_testo = t;
    if (c.stampante())
        pr.dimens_testo = float(-c.LunghezzaY(altezza * fc * 25.4 / 72.0));
    else
        pr.dimens_testo = float(c.LunghezzaY(altezza * 22.388 / 1440.0 * 25.4));
    double pixel = 0.0;
    if (pr.carattere_testo().trimmed().compare(QString::fromUtf16(FacciaBarreEAN::NomeFaccia), Qt::CaseInsensitive)
        == 0) {
        pixel = FacciaBarreEAN::Impagina(pr.TestoDaDisegnare()).larghezza * pr.ModuloBarre();
    } else {
        pixel = QFontMetricsF(pr.Carattere(), c.pittore()->device()).horizontalAdvance(pr.TestoDaDisegnare())
            * pr.ScalaCarattere();
    }
    return pixel / c.superficie.pxPerMmX;
}

} // namespace

void clsModStampa::StampaCasellaTesto(QString &Specifica, bool attivo)
{
    const QString s = Specifica;
    EseguiRenderer(
        *this, QStringLiteral("Casella di Testo"), QStringLiteral("Errore nella Stampa della Casella di Testo."), s,
        [&](Cornice &c) {
            const double altezza = LeggiNumero(s, QStringLiteral("|Altezza="));
            const double x1 = LeggiNumero(s, QStringLiteral("|x1="));
            const double y1 = LeggiNumero(s, QStringLiteral("|y1="));
            const double l = LeggiNumero(s, QStringLiteral("|L="));
            const double h = LeggiNumero(s, QStringLiteral("|H="));
            const qint32 nCar = LeggiIntero(s, QStringLiteral("|NCar="));
            const double a = LeggiNumero(s, QStringLiteral("|Angolo=")) * PiGreco / 180.0;
            const bool opaco = LeggiBooleano(s, QStringLiteral("|Opaco="));
            const qint32 coloreOpaco = LeggiIntero(s, QStringLiteral("|ColoreOpaco="));

            // y grows downwards: a positive angle lifts the right end of the top side.
            const QPointF p1(x1, y1);
            const QPointF p2(x1 + l * std::cos(a), y1 - l * std::sin(a));
            const QPointF p3(p2.x() + h * std::sin(a), p2.y() + h * std::cos(a));
            const QPointF p4(x1 + h * std::sin(a), y1 + h * std::cos(a));
            const QPointF angoli[4] = {p1, p2, p3, p4};

            if (opaco)
                DisegnaComando(
                    *this, QStringLiteral("Superficie"),
                    Quadrilatero(angoli)
                        + QStringLiteral("Col=0|TipoCont=5|SpesCont=0|Campitura=6|ColCamp=%1|").arg(coloreOpaco),
                    attivo);
            // The guide frame shows where the box is on screen; paper shows only the borders.
            // Both come after the text, so that an opaque text cell never covers them.
            const auto contorno = [&] {
                if (!c.stampante())
                    DisegnaComando(*this, QStringLiteral("Superficie"),
                                   Quadrilatero(angoli)
                                       + QStringLiteral("Col=%1|TipoCont=2|SpesCont=0|Campitura=7|ColCamp=0|")
                                             .arg(GrigioChiaro),
                                   attivo);
                const struct
                {
                    const char *chiave;
                    QPointF da, a;
                } bordi[] = {
                    {"|BordoSup=", p1, p2}, {"|BordoInf=", p4, p3}, {"|BordoSx=", p1, p4}, {"|BordoDx=", p2, p3}};
                for (const auto &b : bordi)
                    if (LeggiNumero(s, QLatin1String(b.chiave)) == 1.0)
                        DisegnaComando(*this, QStringLiteral("Linea"), Lato(b.da, b.a), attivo);
            };

            // An empty box of a template shows the name of its field.
            const QString valore = LeggiTesto(s, QStringLiteral("|Valore="));
            QString v = valore;
            if (d->tipoDocumento.left(7) == QLatin1String("Modello") && v.trimmed().isEmpty())
                v = LeggiTesto(s, QStringLiteral("|Campo="));
            const QString t = v.trimmed().isEmpty() ? QString() : (nCar < 1 ? v : v.left(nCar));
            if (altezza <= 0.0 || SoloSpazi(t)) {
                contorno();
                return;
            }

            // The text is handed to the text renderer as the box's own string read with its value
            // as "Testo" (and, aligned, its anchor moved): from the reading in force, so that a
            // label array's copy keeps its moved points and its string is not written out again.
            // The caller's string is then that text written out, unless it is read changed (a
            // copy of a label array).
            const LetturaComando *fuori = LetturaDi(Specifica);
            const bool riscrivi = !fuori || fuori->Invariata();
            LetturaComando testo(Specifica);
            const QString allineamento = LeggiTesto(s, QStringLiteral("|Allineamento="));
            if (allineamento == QLatin1String("Centro") || allineamento == QLatin1String("Destra")) {
                PonCarattereUscita(*d, LeggiTesto(s, QStringLiteral("|Carattere=")), altezza);
                const double passo = LeggiNumero(s, QStringLiteral("|SpaceCar="));
                const double w = passo != 0.0 ? t.size() * passo : LarghezzaDisegnataMm(c, s, t, altezza, fc);
                const double k = allineamento == QLatin1String("Centro") ? 0.5 : 1.0;
                const QPointF base = allineamento == QLatin1String("Centro") ? (p1 + p2) / 2.0 : p2;
                const double x = base.x() - k * w * std::cos(a);
                const double y = base.y() + k * w * std::sin(a);
                testo.Sostituisci(u"x1", DueDecimali(x));
                testo.Sostituisci(u"y1", DueDecimali(y));
            }
            // The value as written: one the reader reads otherwise ("Vero" read "True") is not
            // the text of the field, and no "Testo" arises, as when the field is replaced by text.
            if (ValoreLettoGrezzo(Specifica, u"Valore") == std::optional<QString>(valore) && ValoreAmmesso(t))
                testo.Sostituisci(u"Valore", t, QStringLiteral("Testo"));
            QString comando = Specifica;
            StampaTesto(comando, attivo);
            if (riscrivi)
                Specifica = testo.Testo();
            contorno();
        });
}
