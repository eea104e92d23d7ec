// The line and dimension-line dialogs' strings: built from a dialog's values for one object,
// or laid over the strings of several.
#include "ApplicaLinee.h"

#include "clsModStampa.h"

#include "platform/Regionale.h"

namespace {

// The style tail every line kind ends with.
void Tratto(ScritturaStringaComando &s, const ValoriDialogo &v)
{
    // The style keys are always written after the geometry keys, in the order Col, TipoCont,
    // SpesCont; the colour holder's text is written as it stands.
    s.Chiave(QStringLiteral("Col"), v.Testo(QStringLiteral("Label2")));
    s.Chiave(QStringLiteral("TipoCont"), TipoContDaSegnaposto(v.Testo(QStringLiteral("Label8"))));
    s.Chiave(QStringLiteral("SpesCont"), v.Testo(QStringLiteral("Text1")));
}

} // namespace

// Reads the leading digits of the holder as a swatch number: "3…" gives "2", "1" gives "0", while
// "0" or a holder with no leading digit gives "5".
QString TipoContDaSegnaposto(const QString &segnaposto)
{
    qsizetype n = 0;
    while (n < segnaposto.size() && segnaposto.at(n).isDigit())
        ++n;
    // QString::toInt returns 0 when the digits overflow int, so an overlong number also ends as
    // "5".
    const int h = n == 0 ? 0 : segnaposto.left(n).toInt();
    return QString::number(h == 0 ? 5 : h - 1);
}

// The FormaScrittura argument is not read, so inserting and editing produce the same string here.
std::optional<QString> StringaLinea(const QString &tipo, const ValoriDialogo &v, FormaScrittura)
{
    // Each value goes through Rifilato before it is written; only the style tail reads the raw
    // text.
    const auto t = [&v](const char *n) { return v.Rifilato(QString::fromLatin1(n)); };
    ScritturaStringaComando s;
    if (tipo == QLatin1String("Linea") || tipo == QLatin1String("Arco")) {
        // Start point from Text5/Text6 and end point from Text2/Text3, written under x1/y1 and
        // x2/y2.
        s.Chiave(QStringLiteral("x1"), t("Text5"));
        s.Chiave(QStringLiteral("y1"), t("Text6"));
        s.Chiave(QStringLiteral("x2"), t("Text2"));
        s.Chiave(QStringLiteral("y2"), t("Text3"));
        if (tipo == QLatin1String("Arco")) {
            s.Chiave(QStringLiteral("x3"), t("Text7"));
            s.Chiave(QStringLiteral("y3"), t("Text8"));
        }
    } else if (tipo == QLatin1String("Polilinea")) {
        const QStringList xs = v.righe.value(QStringLiteral("List1(0)"));
        const QStringList ys = v.righe.value(QStringLiteral("List1(1)"));
        // Rows past the shorter column are dropped: three x and two y give nVert=2.
        const qsizetype n = std::min(xs.size(), ys.size());
        // Every row converted before anything is written, so a bad row leaves no half string.
        QStringList valori;
        // The converted values are stored interleaved, x of row i at 2*i and its y at 2*i+1, which
        // the writing loop below relies on.
        for (qsizetype i = 0; i < n; ++i) {
            valori << NumeroTreDecimali(xs.at(i), QStringLiteral("x%1").arg(i + 1))
                   << NumeroTreDecimali(ys.at(i), QStringLiteral("y%1").arg(i + 1));
        }
        // nVert is written ahead of the vertex keys; a missing column gives 0 rows, so the string
        // holds "nVert=0" and no vertices.
        s.Chiave(QStringLiteral("nVert"), QString::number(n));
        for (qsizetype i = 0; i < n; ++i) {
            s.Chiave(QStringLiteral("x%1").arg(i + 1), valori.at(2 * i));
            s.Chiave(QStringLiteral("y%1").arg(i + 1), valori.at(2 * i + 1));
        }
    } else if (tipo.startsWith(QLatin1String("Impostazioni Righe"))) {
        s.Chiave(QStringLiteral("NRighexPagina"), t("Text13"));
        s.Chiave(QStringLiteral("Altezza"), t("Text12"));
        s.Chiave(QStringLiteral("Linee Verticali"),
                 v.Spuntato(QStringLiteral("Check1")) ? QStringLiteral("SI") : QStringLiteral("NO"));
        s.Chiave(QStringLiteral("Linee Orizzontali"),
                 v.Spuntato(QStringLiteral("Check2")) ? QStringLiteral("SI") : QStringLiteral("NO"));
    } else {
        // For an unknown kind nothing is built and the caller gets an empty optional.
        return std::nullopt;
    }
    Tratto(s, v);
    return s.Fine();
}

// Only the style keys are rewritten; geometry and every other key of stringa stay as they are.
QString ApplicaLinea(const QString &tipo, const QString &stringa, const ValoriDialogo &v)
{
    if (tipo != QLatin1String("Linea") && tipo != QLatin1String("Arco") && tipo != QLatin1String("Polilinea"))
        return stringa;
    QString s = stringa;
    if (!v.Vari(QStringLiteral("Label2")))
        s = SostituisciChiave(s, QStringLiteral("Col"), v.Testo(QStringLiteral("Label2")));
    // The width is gated by the holder Label1, but its value is taken from the box Text1.
    if (!v.Vari(QStringLiteral("Label1")))
        s = SostituisciChiave(s, QStringLiteral("SpesCont"), v.Testo(QStringLiteral("Text1")));
    // IniziaVari, not Vari: a swatch holder counts as mixed when it begins with the mark, whatever
    // follows it.
    if (!v.IniziaVari(QStringLiteral("Label8")))
        s = SostituisciChiave(s, QStringLiteral("TipoCont"), TipoContDaSegnaposto(v.Testo(QStringLiteral("Label8"))));
    return s;
}

std::optional<QString> StringaQuota(const QString &tipo, const ValoriDialogo &v, FormaScrittura forma)
{
    if (tipo != QLatin1String("Quota"))
        return std::nullopt;
    const auto t = [&v](const char *n) { return v.Rifilato(QString::fromLatin1(n)); };
    // A value that Regionale cannot read as a number stops the whole string with error 13; the
    // message quotes the untrimmed text.
    const std::optional<double> quota = Regionale::ToNumber(t("Text7"));
    if (!quota)
        throw ErroreQuadrel(
            13, QStringLiteral("Tipo non corrispondente (Quota=\"%1\").").arg(v.Testo(QStringLiteral("Text7"))));
    const BloccoCarattere &c = v.carattere;
    ScritturaStringaComando s;
    // The value alone: the renderer leaves its own margin around it.
    s.Chiave(QStringLiteral("Quota"), Regionale::Format(*quota, QStringLiteral("0.00")));
    s.Chiave(QStringLiteral("x1"), t("Text5"));
    s.Chiave(QStringLiteral("y1"), t("Text6"));
    s.Chiave(QStringLiteral("x2"), t("Text2"));
    s.Chiave(QStringLiteral("y2"), t("Text3"));
    s.Chiave(QStringLiteral("ColLinea"), v.Testo(QStringLiteral("Label2")));
    s.Chiave(QStringLiteral("Simbolo"), v.Testo(QStringLiteral("ListView1")));
    s.Chiave(QStringLiteral("DimSimbolo"), v.Testo(QStringLiteral("Text1")));
    s.Chiave(QStringLiteral("AngoloQuota"), v.Testo(QStringLiteral("Text4")));
    s.Chiave(QStringLiteral("Carattere"), c.nome);
    s.Chiave(QStringLiteral("Altezza"), Regionale::Format(c.dimensione, QStringLiteral("0.00")));
    // On insertion the colour is formatted with the grouped pattern "#,##0"; in other forms it is
    // the plain integer, the same as ApplicaQuota writes.
    s.Chiave(QStringLiteral("Col"),
             forma == FormaScrittura::Inserimento ? Regionale::Format(double(c.colore), QStringLiteral("#,##0"))
                                                  : QString::number(c.colore));
    s.Chiave(QStringLiteral("Grassetto"), ParolaBooleanaInglese(c.grassetto));
    s.Chiave(QStringLiteral("Sottolineato"), ParolaBooleanaInglese(c.sottolineato));
    s.Chiave(QStringLiteral("Barrato"), ParolaBooleanaInglese(c.barrato));
    s.Chiave(QStringLiteral("Corsivo"), ParolaBooleanaInglese(c.corsivo));
    return s.Fine();
}

// Coordinates and the value are left untouched; the symbol comes from the holder Label9, whereas
// StringaQuota reads it from ListView1.
QString ApplicaQuota(const QString &tipo, const QString &stringa, const ValoriDialogo &v)
{
    if (tipo != QLatin1String("Quota"))
        return stringa;
    QString s = stringa;
    // Each call rewrites s in place, so the keys are replaced one after another on the running
    // result.
    const auto metti = [&s](const char *k, const QString &val) {
        s = SostituisciChiave(s, QString::fromLatin1(k), val);
    };
    if (!v.Vari(QStringLiteral("Label2")))
        metti("ColLinea", v.Testo(QStringLiteral("Label2")));
    if (!v.Vari(QStringLiteral("Label9")))
        metti("Simbolo", v.Testo(QStringLiteral("Label9")));
    if (!v.Vari(QStringLiteral("Text1")))
        metti("DimSimbolo", v.Testo(QStringLiteral("Text1")));
    if (!v.Vari(QStringLiteral("Text4")))
        metti("AngoloQuota", v.Testo(QStringLiteral("Text4")));
    // Differing fonts stay each their own until a font is chosen (the mark goes then).
    if (!v.Vari(QStringLiteral("Label1")) && !v.ContieneVari(QStringLiteral("lblCar"))) {
        const BloccoCarattere &c = v.carattere;
        metti("Carattere", c.nome);
        metti("Altezza", Regionale::Format(c.dimensione, QStringLiteral("0.00")));
        // Written as a plain number, with no grouping, whatever form was used when the object was
        // inserted.
        metti("Col", QString::number(c.colore));
        metti("Grassetto", ParolaBooleanaInglese(c.grassetto));
        metti("Sottolineato", ParolaBooleanaInglese(c.sottolineato));
        metti("Barrato", ParolaBooleanaInglese(c.barrato));
        metti("Corsivo", ParolaBooleanaInglese(c.corsivo));
    }
    return s;
}
