// Command strings of text boxes and barcodes built from their dialogs, and the checks a
// barcode value passes before it reaches an encoder.
#include "StringheCaselleCodici.h"

#include "platform/Regionale.h"

namespace {

// Each border key of the command string is paired with the dialog check box whose state it takes.
// StringaCasellaTesto and ApplicaCasellaTesto both walk this table in its order (top, bottom,
// left, right) and write each check's state as a number.
const char *const Bordi[][2] = {
    {"BordoSup", "Check2_1"}, {"BordoInf", "Check2_2"}, {"BordoSx", "Check2_3"}, {"BordoDx", "Check2_4"}};

// "Sinistra", "Centro" or "Destra" for the first pressed alignment button; null for none.
QString Allineamento(const ValoriDialogo &v)
{
    // The button number i + 1 picks the name: Toolbar1_1 gives "Sinistra", Toolbar1_2 "Centro" and
    // Toolbar1_3 "Destra". The loop returns at the first pressed button, so if two are pressed the
    // lower number wins.
    static const char *const nomi[] = {"Sinistra", "Centro", "Destra"};
    for (int i = 0; i < 3; ++i)
        if (v.Spuntato(QStringLiteral("Toolbar1_%1").arg(i + 1)))
            return QString::fromLatin1(nomi[i]);
    // A null string, not just an empty one, because the callers test isNull to leave the
    // Allineamento key out altogether.
    return QString();
}

// Appends the four style keys in a fixed order (bold, underline, strikethrough, italic), each as
// the English boolean word. Text boxes and barcodes both call it, so their strings list these keys
// alike.
void Flags(ScritturaStringaComando &s, const BloccoCarattere &c)
{
    s.Chiave(QStringLiteral("Grassetto"), ParolaBooleanaInglese(c.grassetto));
    s.Chiave(QStringLiteral("Sottolineato"), ParolaBooleanaInglese(c.sottolineato));
    s.Chiave(QStringLiteral("Barrato"), ParolaBooleanaInglese(c.barrato));
    s.Chiave(QStringLiteral("Corsivo"), ParolaBooleanaInglese(c.corsivo));
}

// The font block and the flags of a several-objects change (colour as plain digits).
QString MettiCarattere(QString s, const BloccoCarattere &c)
{
    // Each key is replaced in the existing string through SostituisciChiave rather than appended,
    // so the key order the string already has is kept.
    s = SostituisciChiave(s, QStringLiteral("Carattere"), c.nome);
    s = SostituisciChiave(s, QStringLiteral("Altezza"), Regionale::Format(c.dimensione, QStringLiteral("0.00")));
    // The colour is written as plain digits with no grouping. StringaCasellaTesto writes the same
    // colour with "#,##0", so a text box's colour looks different after a several-objects change
    // than after insertion.
    s = SostituisciChiave(s, QStringLiteral("Col"), QString::number(c.colore));
    s = SostituisciChiave(s, QStringLiteral("Grassetto"), ParolaBooleanaInglese(c.grassetto));
    s = SostituisciChiave(s, QStringLiteral("Sottolineato"), ParolaBooleanaInglese(c.sottolineato));
    s = SostituisciChiave(s, QStringLiteral("Barrato"), ParolaBooleanaInglese(c.barrato));
    return SostituisciChiave(s, QStringLiteral("Corsivo"), ParolaBooleanaInglese(c.corsivo));
}

} // namespace

// Returns nullopt for any kind but a text box. Keys appear in the string in the order of the
// Chiave calls below.
std::optional<QString> StringaCasellaTesto(const QString &tipo, const ValoriDialogo &v, FormaScrittura forma)
{
    if (tipo != QLatin1String("Casella di Testo"))
        return std::nullopt;
    // `t` reads a dialog box trimmed. The value in Text7 is read through Testo instead, so its
    // leading and trailing blanks survive.
    const auto t = [&v](const char *n) { return v.Rifilato(QString::fromLatin1(n)); };
    ScritturaStringaComando s;
    s.Chiave(QStringLiteral("Tabella"), t("Combo1"));
    s.Chiave(QStringLiteral("Campo"), t("Combo2"));
    s.Chiave(QStringLiteral("Valore"), v.Testo(QStringLiteral("Text7")));
    for (const auto &[k, box] :
         {std::pair{"x1", "Text3"}, std::pair{"y1", "Text4"}, std::pair{"L", "Text5"}, std::pair{"H", "Text6"},
          std::pair{"Angolo", "Text2"}, std::pair{"NCar", "Text1"}, std::pair{"SpaceCar", "Text8"}})
        s.Chiave(QString::fromLatin1(k), t(box));
    const BloccoCarattere &c = v.carattere;
    s.Chiave(QStringLiteral("Carattere"), c.nome);
    s.Chiave(QStringLiteral("Altezza"), Regionale::Format(c.dimensione, QStringLiteral("0.00")));
    // Grouped format "#,##0": a large colour number gets the regional thousands separator between
    // groups of three digits.
    s.Chiave(QStringLiteral("Col"), Regionale::Format(double(c.colore), QStringLiteral("#,##0")));
    Flags(s, c);
    const bool opaco = v.Spuntato(QStringLiteral("Check1"));
    s.Chiave(QStringLiteral("Opaco"), ParolaBooleanaInglese(opaco));
    // With Check1 unchecked, the opaque colour is forced to "0" whatever Label8 shows.
    s.Chiave(QStringLiteral("ColoreOpaco"), opaco ? v.Testo(QStringLiteral("Label8")) : QStringLiteral("0"));
    const QString allineamento = Allineamento(v);
    // The form decides where Allineamento goes: insertion writes it before the four border keys, a
    // property string after them. With no alignment button pressed it is left out in both forms.
    const bool primaDeiBordi = forma == FormaScrittura::Inserimento;
    if (primaDeiBordi && !allineamento.isNull())
        s.Chiave(QStringLiteral("Allineamento"), allineamento);
    for (const auto &b : Bordi)
        s.Chiave(QString::fromLatin1(b[0]), QString::number(v.spunte.value(QString::fromLatin1(b[1]))));
    if (!primaDeiBordi && !allineamento.isNull())
        s.Chiave(QStringLiteral("Allineamento"), allineamento);
    return s.Fine();
}

// Any other kind returns `stringa` unchanged. Only the keys the dialog settles are rewritten;
// every other key keeps each object's own value.
QString ApplicaCasellaTesto(const QString &tipo, const QString &stringa, const ValoriDialogo &v)
{
    if (tipo != QLatin1String("Casella di Testo"))
        return stringa;
    QString s = stringa;
    const auto metti = [&s](const char *k, const QString &val) {
        s = SostituisciChiave(s, QString::fromLatin1(k), val);
    };
    for (const auto &[k, combo] : {std::pair{"Tabella", "Combo1"}, std::pair{"Campo", "Combo2"}}) {
        const QString n = QString::fromLatin1(combo);
        // Table and field are written only when the combo is not disabled, not Vari, and has an
        // entry in `testi`. A missing entry leaves the key as it was instead of blanking it.
        if (!v.disabilitati.contains(n) && !v.Vari(n) && v.testi.contains(n))
            metti(k, v.Testo(n));
    }
    // When txtCar passes the ContieneVari test, the whole font block, flags included, is left
    // alone.
    if (!v.ContieneVari(QStringLiteral("txtCar")))
        s = MettiCarattere(s, v.carattere);
    // The opaque flag and its colour are written together or not at all, so they cannot disagree.
    if (!v.IniziaVari(QStringLiteral("Label8"))) {
        const bool opaco = v.Spuntato(QStringLiteral("Check1"));
        metti("Opaco", ParolaBooleanaInglese(opaco));
        metti("ColoreOpaco", opaco ? v.Testo(QStringLiteral("Label8")) : QStringLiteral("0"));
    }
    for (const auto &[k, box] :
         {std::pair{"Angolo", "Text2"}, std::pair{"NCar", "Text1"}, std::pair{"SpaceCar", "Text8"}})
        if (!v.Vari(QString::fromLatin1(box)))
            metti(k, v.Testo(QString::fromLatin1(box)));
    // Label15 governs all four borders at once: either all four are rewritten or none is.
    if (!v.Vari(QStringLiteral("Label15")))
        for (const auto &b : Bordi)
            metti(b[0], QString::number(v.spunte.value(QString::fromLatin1(b[1]))));
    // If Toolbar1 is settled but no button is pressed, Allineamento returns null and the existing
    // key is kept.
    if (!v.Vari(QStringLiteral("Toolbar1")))
        if (const QString a = Allineamento(v); !a.isNull())
            metti("Allineamento", a);
    return s;
}

// The form is ignored, so insertion and properties build the same string. The code type (Combo2)
// and field (Combo1) are read untrimmed, unlike the coordinates.
std::optional<QString> StringaCodBarre(const QString &tipo, const ValoriDialogo &v, FormaScrittura)
{
    if (tipo != QLatin1String("Codice a Barre"))
        return std::nullopt;
    const auto t = [&v](const char *n) { return v.Rifilato(QString::fromLatin1(n)); };
    const BloccoCarattere &c = v.carattere;
    ScritturaStringaComando s;
    s.Chiave(QStringLiteral("TipoCodice"), v.Testo(QStringLiteral("Combo2")));
    s.Chiave(QStringLiteral("Campo"), v.Testo(QStringLiteral("Combo1")));
    s.Chiave(QStringLiteral("x1"), t("Text3"));
    s.Chiave(QStringLiteral("y1"), t("Text4"));
    s.Chiave(QStringLiteral("Carattere"), c.nome);
    s.Chiave(QStringLiteral("Altezza"), Regionale::Format(c.dimensione, QStringLiteral("0.00")));
    // Plain digits here, unlike the grouped colour of a text box.
    s.Chiave(QStringLiteral("Col"), QString::number(c.colore));
    s.Chiave(QStringLiteral("Angolo"), t("Text2"));
    Flags(s, c);
    s.Chiave(QStringLiteral("NCar"), t("Text8"));
    return s.Fine();
}

// Only the angle, the font block and NCar change; the code type, the field and the position stay
// as `stringa` has them.
QString ApplicaCodBarre(const QString &tipo, const QString &stringa, const ValoriDialogo &v)
{
    if (tipo != QLatin1String("Codice a Barre"))
        return stringa;
    QString s = stringa;
    if (!v.Vari(QStringLiteral("Text2")))
        s = SostituisciChiave(s, QStringLiteral("Angolo"), v.Testo(QStringLiteral("Text2")));
    if (!v.ContieneVari(QStringLiteral("txtCar")))
        s = MettiCarattere(s, v.carattere);
    if (!v.Vari(QStringLiteral("Text8")))
        s = SostituisciChiave(s, QStringLiteral("NCar"), v.Testo(QStringLiteral("Text8")));
    return s;
}

bool CodiceSoloCifre(const QString &tipoCodice)
{
    // QString equality is case-sensitive, so "ean13" or "EAN-13" is not a digit-only symbology
    // here.
    return tipoCodice == QLatin1String("EAN13") || tipoCodice == QLatin1String("EAN8")
        || tipoCodice == QLatin1String("UPC-A") || tipoCodice == QLatin1String("UPC-E");
}

QString ControllaValoreCodice(const QString &tipoCodice, const QString &valore)
{
    // Other symbologies, and an empty value, return null without reaching the reader, so an empty
    // value is accepted.
    if (!CodiceSoloCifre(tipoCodice) || valore.isEmpty()) // nothing to encode, nothing drawn
        return QString();
    // The page prints the same reading of the code, or says the same reason.
    const UPCEAN::CifreCodice letto = UPCEAN::LeggiCifreCodice(tipoCodice, valore);
    // Turns an empty but non-null message into a null string, so callers can test isNull for
    // acceptance.
    return letto.errore.isEmpty() ? QString() : letto.errore;
}

UPCEAN::TestoCodice EsempioCodiceABarre(const QString &tipoCodice, const QString &campione)
{
    // A kind that is not digit-only returns the sample text unchanged, with no message and no
    // encoding.
    if (!CodiceSoloCifre(tipoCodice))
        return {campione, {}};
    // Blanks are removed, so "9638 5074" is checked as "96385074". Any other character stays, for
    // the check to refuse.
    const QString cifre = QString(campione).remove(QLatin1Char(' '));
    // On refusal the text is null and the message travels in errore; only accepted digits reach
    // TestoCodiceABarre.
    if (const QString errore = ControllaValoreCodice(tipoCodice, cifre); !errore.isNull())
        return {QString(), errore};
    return UPCEAN::TestoCodiceABarre(tipoCodice, cifre, 0);
}
