// Surfaces, rectangles and circles from their style dialog: the whole string of one object,
// or the dialog's values laid over the strings of several.
#include "ApplicaSuperficie.h"

#include "clsModStampa.h"

#include "platform/Regionale.h"

namespace {

const QString ColonnaX = QStringLiteral("List1(0)");
const QString ColonnaY = QStringLiteral("List1(1)");

// Joins keys as "|k=v"; Fine closes with a bar, so Chiave("Col","3") followed by Fine gives
// "|Col=3|".
class Scrittura
{
public:
    void Chiave(const QString &k, const QString &v) { m_s += QLatin1Char('|') + k + QLatin1Char('=') + v; }
    QString Fine() const { return m_s + QLatin1Char('|'); }

private:
    QString m_s;
};

// Every refusal in this file throws ErroreQuadrel with code 13.
[[noreturn]] void Rifiuta(const QString &testo)
{
    throw ErroreQuadrel(13, testo);
}

// The vertex rows the kind needs, refused as a whole when they are too few.
void ControllaRighe(const QString &tipo, const QStringList &x, const QStringList &y)
{
    // Only pairs with both an x and a y count toward the minimum.
    const qsizetype n = std::min(x.size(), y.size());
    if (tipo == QLatin1String("Rettangolo") && n < 4)
        Rifiuta(QStringLiteral("Inserire le Coordinate di tutti e quattro i Vertici del Rettangolo"));
    if (tipo == QLatin1String("Superficie") && n < 2)
        Rifiuta(QStringLiteral("Inserire almeno 2 Vertici."));
    if (tipo == QLatin1String("Cerchio") && n < 2)
        Rifiuta(QStringLiteral("Inserire Centro e Raggio del Cerchio."));
}

// Writes x1/y1 through xn/yn; a row that NumeroTreDecimali refuses throws out of a local
// Scrittura, so nothing partial reaches the caller.
void Vertici(Scrittura &s, const QStringList &x, const QStringList &y, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        const QString k = QString::number(i + 1);
        s.Chiave(QStringLiteral("x") + k, NumeroTreDecimali(x.at(i), QStringLiteral("x") + k));
        s.Chiave(QStringLiteral("y") + k, NumeroTreDecimali(y.at(i), QStringLiteral("y") + k));
    }
}

} // namespace

// At most nine digits are read, so toInt stays within int: " 2" gives 1, "0" gives 5, and
// "1234567890" reads 123456789 and gives 123456788.
int TipoContDaCampione(const QString &segnaposto)
{
    const QString t = segnaposto.trimmed();
    qsizetype n = 0;
    while (n < t.size() && n < 9 && t.at(n).isDigit())
        ++n;
    const int h = n > 0 ? t.left(n).toInt() : 0;
    return h != 0 ? h - 1 : 5;
}

// Maps types 0 to 4 back to swatches 1 to 5, so those five types survive a round trip through
// TipoContDaCampione; type 5 and any other value, negative ones included, give swatch 0.
int CampioneDaTipoCont(int tipoCont)
{
    return tipoCont >= 0 && tipoCont < 5 ? tipoCont + 1 : 0;
}

// The row check runs before the kind is tested, but it checks only the three kinds, so an unknown
// kind reaches the empty optional below without any error.
std::optional<QString> StringaSuperficie(const QString &tipo, const ValoriDialogo &v, FormaScrittura forma)
{
    const QStringList x = v.righe.value(ColonnaX), y = v.righe.value(ColonnaY);
    ControllaRighe(tipo, x, y);
    Scrittura s;
    if (tipo == QLatin1String("Rettangolo")) {
        // Exactly four vertices are written; rows past the fourth are ignored.
        Vertici(s, x, y, 4);
    } else if (tipo == QLatin1String("Superficie")) {
        const qsizetype n = std::min(x.size(), y.size());
        s.Chiave(QStringLiteral("nVert"), QString::number(n));
        Vertici(s, x, y, n);
    } else if (tipo == QLatin1String("Cerchio")) {
        // Row 1 the centre, row 2 the radius in the y column.
        const double xc = Regionale::ToNumber(NumeroTreDecimali(x.at(0), QStringLiteral("x1"))).value_or(0);
        const double yc = Regionale::ToNumber(NumeroTreDecimali(y.at(0), QStringLiteral("y1"))).value_or(0);
        const double r = Regionale::ToNumber(NumeroTreDecimali(y.at(1), QStringLiteral("Raggio"))).value_or(0);
        const QString f = QStringLiteral("0.000");
        s.Chiave(QStringLiteral("x1"), Regionale::Format(xc, f));
        s.Chiave(QStringLiteral("y1"), Regionale::Format(yc, f));
        s.Chiave(QStringLiteral("x2"), Regionale::Format(xc + r, f));
        s.Chiave(QStringLiteral("y2"), Regionale::Format(yc, f));
    } else {
        return std::nullopt;
    }
    s.Chiave(QStringLiteral("Col"), v.Testo(QStringLiteral("Label6")));
    s.Chiave(QStringLiteral("TipoCont"), QString::number(TipoContDaCampione(v.Testo(QStringLiteral("Label8")))));
    s.Chiave(QStringLiteral("SpesCont"), v.Testo(QStringLiteral("Text1")));
    // -1 is used when the map has no List2 entry, meaning no row of the fill list is selected.
    const int campitura = v.selezione.value(QStringLiteral("List2"), -1);
    if (campitura < 0) {
        // A stored fill the list does not show (-1, drawn in mask mode) stays in its holder.
        const QString fuoriLista = v.Testo(QStringLiteral("Label9")).trimmed();
        const std::optional<double> codice = Regionale::ToNumber(fuoriLista);
        // Only a readable code outside 0 to 8 keeps the holder's text and its colour: "12" stays
        // 12, while "3" or an unreadable holder falls back to fill 7 with colour 0.
        const bool tenuta = codice && (*codice < 0 || *codice > 8);
        s.Chiave(QStringLiteral("Campitura"), tenuta ? fuoriLista : QStringLiteral("7"));
        s.Chiave(QStringLiteral("ColCamp"), tenuta ? v.Testo(QStringLiteral("Label10")) : QStringLiteral("0"));
    } else {
        s.Chiave(QStringLiteral("Campitura"), QString::number(campitura));
        s.Chiave(QStringLiteral("ColCamp"), v.Testo(QStringLiteral("Label10")));
    }
    // An empty picture holder is written as "0".
    const QString motivo =
        v.Testo(QStringLiteral("Picture2")).isEmpty() ? QStringLiteral("0") : v.Testo(QStringLiteral("Picture2"));
    if (campitura == 8) {
        // A property string repeats "no fill" before the picture: readers take the first
        // occurrence of a key, so the picture fill stays in force.
        if (forma == FormaScrittura::Proprieta) {
            // For example "|Campitura=8|ColCamp=c|Campitura=7|ColCamp=0|hBrush=n|".
            s.Chiave(QStringLiteral("Campitura"), QStringLiteral("7"));
            s.Chiave(QStringLiteral("ColCamp"), QStringLiteral("0"));
            s.Chiave(QStringLiteral("hBrush"), motivo);
        } else {
            // Rectangles and circles draw their picture as surfaces do.
            s.Chiave(QStringLiteral("hBrush"), motivo);
        }
    }
    return s.Fine();
}

// Only the outline and fill keys are replaced; the vertex keys stay as they are.
QString ApplicaSuperficie(const QString &tipo, const QString &stringa, const ValoriDialogo &v)
{
    if (tipo != QLatin1String("Rettangolo") && tipo != QLatin1String("Cerchio") && tipo != QLatin1String("Superficie"))
        return stringa;
    QString s = stringa;
    const auto metti = [&s](const char *k, const QString &val) {
        s = SostituisciChiave(s, QString::fromLatin1(k), val);
    };
    if (!v.Vari(QStringLiteral("Label6")))
        metti("Col", v.Testo(QStringLiteral("Label6")));
    // Gated by Label7, but the value written is the width typed in Text1, not that holder.
    if (!v.Vari(QStringLiteral("Label7")))
        metti("SpesCont", v.Testo(QStringLiteral("Text1")));
    if (!v.IniziaVari(QStringLiteral("Label8")))
        metti("TipoCont", QString::number(TipoContDaCampione(v.Testo(QStringLiteral("Label8")))));
    // The fill is written as the holder's text, not as the index of the list row.
    if (!v.Vari(QStringLiteral("Label9")))
        metti("Campitura", v.Testo(QStringLiteral("Label9")));
    if (!v.Vari(QStringLiteral("Label10")))
        metti("ColCamp", v.Testo(QStringLiteral("Label10")));
    // hBrush is touched only when the fill is shared by the selection and the picture row (8) is
    // the one selected; otherwise any existing hBrush stays.
    if (!v.Vari(QStringLiteral("Label9")) && v.selezione.value(QStringLiteral("List2"), -1) == 8)
        metti("hBrush",
              v.Testo(QStringLiteral("Picture2")).isEmpty() ? QStringLiteral("0")
                                                            : v.Testo(QStringLiteral("Picture2")));
    return s;
}
