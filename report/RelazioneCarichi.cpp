// Load-analysis chapter.
#include "CapitoliRelazione.h"
#include "ScritturaRelazione.h"
#include "core/CalcoloCarichi.h"
#include "core/ModOrvantoSL.h"
#include "platform/Regionale.h"
#include "platform/RichTextBox.h"

namespace {

using Regionale::Format;
using Regionale::FormatTesto;

// The unit column of every load value: the value's text fills the six @ places, then the unit
// follows.
const QString kNmq = QStringLiteral("@@@@@@ kN/mq");

// The description in a field of 59 characters ending in a dotted leader.
QString descrizioneVoce(const QString &descrizione)
{
    // Cut to 59 and pad with " ." pairs until the trimmed text reaches 58, then justify to exactly
    // 59. For "Massetto" (8 characters) the dots run 10, 12, … 58 and one blank closes it. For a
    // 9-character text they run to 59 and stop. An empty description becomes a full dotted line.
    QString campo = descrizione.left(59);
    while (campo.trimmed().size() < 58)
        campo = campo.trimmed() + QStringLiteral(" .");
    return campo.leftJustified(59, QLatin1Char(' '), true);
}

// The 30 places of a weight's formula: the formula, or what is missing to write it.
QString formula(const QString &mancante, const QString &testo)
{
    // An empty reason means the formula prints as given. A reason takes the formula's 30 places
    // with a leading blank. A reason longer than 29 characters would widen the line, since
    // leftJustified here does not truncate.
    if (mancante.isEmpty())
        return testo;
    return (QLatin1Char(' ') + mancante).leftJustified(30, QLatin1Char(' '));
}

// What the beams' weight per square metre lacks, or nothing.
QString mancaPesoTravi(const ModOrvantoSL &p)
{
    // A value counts as missing unless it is above 0, so zero and negative both count. When both
    // are missing, one message names both.
    const bool peso = p.PesoProfilo > 0, interasse = p.InterasseProfili > 0;
    if (!peso && !interasse)
        return QStringLiteral("mancano peso e interasse");
    if (!peso)
        return QStringLiteral("manca il peso del profilo");
    if (!interasse)
        return QStringLiteral("manca l'interasse dei profili");
    return {};
}

// The same test as for the beams: both missing first, then each alone.
QString mancaPesoTavelloni(const ModOrvantoSL &p)
{
    const bool peso = p.PesoSpecTavelloni > 0, spessore = p.SpessoreTavelloni > 0;
    if (!peso && !spessore)
        return QStringLiteral("mancano peso e spessore");
    if (!peso)
        return QStringLiteral("manca il peso dei tavelloni");
    if (!spessore)
        return QStringLiteral("manca lo spessore tavelloni");
    return {};
}

// The fill's thickness is the clear height above the bottom flange less the tiles: a
// section not given, or tiles that fill that height, leave no thickness to show.
QString mancaPesoCls(const ModOrvantoSL &p, double riempimento)
{
    // The `!(x > 0)` form also catches NaN. The height is checked first because `riempimento` is
    // derived from it, so a missing height would otherwise read as "no fill".
    if (!(p.AltezzaProfilo > 0))
        return QStringLiteral("manca l'altezza del profilo");
    if (!(riempimento > 0))
        return QStringLiteral("nessuno (tavelloni >= h - tf)");
    if (!(p.PesoSpecCls > 0))
        return QStringLiteral("manca il peso del cls");
    return {};
}

// Writes the load-analysis chapter through `w`. `m_strutturali` and `m_variabili` number the
// subscripts Gk1, Gk2, … and Qk1, Qk2, … in the order lines are written. They are never reset, so
// each object should write its chapter once.
class Carichi
{
public:
    Carichi(ScritturaRelazione &w, const ModOrvantoSL &p) : w(w), p(p) {}

    void scrivi();

private:
    void pedice(const QString &testo) { w.pedice(testo, 8); }
    void sottotitolo(const QString &testo) { w.sottotitolo(testo, false); }
    // A rule of 20 dashes from column 62, drawn under the item values just before a total.
    void regola() { w.riga(QString(62, QLatin1Char(' ')) + QString(20, QLatin1Char('-'))); }
    // The included items of a list; the first with its unit, the later ones with a ditto mark.
    void voci(const QVector<float> &sel, const QVector<float> &val, const QVector<QString> &descr, int quante)
    {
        // Slots count from 1 and an item is written only where its flag is exactly 1. `value()`
        // gives 0 or an empty text past a list's end, so a short list simply writes fewer lines.
        bool primo = true;
        for (int i = 1; i <= quante; ++i) {
            if (sel.value(i) != 1)
                continue;
            const QString v = Format(val.value(i), QStringLiteral("##0.00"));
            w.riga(QStringLiteral("     ") + descrizioneVoce(descr.value(i)) + QStringLiteral("    =")
                   + (primo ? FormatTesto(v, kNmq) : FormatTesto(v, QStringLiteral("@@@@@@   ")) + QLatin1Char('"')));
            primo = false;
        }
    }
    void totale(const char *lettera, const QString &pediceTotale, float valore)
    {
        // The total's letter stands after 64 blanks, then its subscript, then the value with its
        // unit.
        w.pezzo(QString(64, QLatin1Char(' ')) + QLatin1String(lettera));
        pedice(pediceTotale);
        w.riga(QStringLiteral("=") + ScritturaRelazione::campo(valore, QStringLiteral("###0.00"), kNmq));
    }
    void strutturale(const QString &testa, float peso)
    {
        w.pezzo(testa + QStringLiteral("G"));
        // The permanent weights become Gk1, then Gk2 and Gk3 when tiles are present.
        pedice(QStringLiteral("k") + QString::number(++m_strutturali));
        w.riga(QStringLiteral("=") + ScritturaRelazione::campo(peso, QStringLiteral("###0.00"), kNmq));
    }
    void azioneVariabile(const QString &descrizione, float valore)
    {
        w.pezzo(QStringLiteral("     ") + descrizioneVoce(descrizione) + QStringLiteral(" Q"));
        // This counter is shared with the long-duration total, so the numbers follow the order of
        // the sections written.
        pedice(QStringLiteral("k") + QString::number(++m_variabili));
        w.riga(QStringLiteral("=") + ScritturaRelazione::campo(valore, QStringLiteral("###0.00"), kNmq));
        favorevole(valore);
    }
    // A variable load below 0 enters no combination: the reader is told why.
    void favorevole(float valore)
    {
        // Only a load that `AzioneFavorevole` accepts gets the two explanatory lines; a zero or
        // positive one gets nothing.
        if (AzioneFavorevole(valore)) {
            w.riga(QStringLiteral("     Azione favorevole (valore negativo): nelle combinazioni di carico è assunta"));
            w.riga(QStringLiteral("     con coefficiente parziale 0, come prevede la Tab. 2.6.I del D.M. 17/01/2018."));
        }
    }
    static QString campo5(double v, const char *allineamento)
    {
        return ScritturaRelazione::campo(v, QStringLiteral("###0.00"), QLatin1String(allineamento));
    }

    ScritturaRelazione &w;
    const ModOrvantoSL &p;
    int m_strutturali = 0;
    int m_variabili = 0;
};

void Carichi::scrivi()
{
    w.titoloCapitolo(QStringLiteral("ANALISI DEI CARICHI"));
    w.sottotitolo(QStringLiteral("CARICHI PERMANENTI"), true);

    // Weight, "x1,00/" and spacing make 5 + 6 + 5 + 14 = 30 places, the width `formula` gives a
    // reason. Both values are shown divided by 100.
    const QString travi = campo5(double(p.PesoProfilo) / 100, "@@@@@") + QStringLiteral("x1,00/")
        + campo5(double(p.InterasseProfili) / 100, "@@@@@") + QString(14, QLatin1Char(' '));
    w.pezzo(QStringLiteral("      "));
    strutturale(QStringLiteral("PESO PROPRIO Travi Principali:") + formula(mancaPesoTravi(p), travi),
                p.PesoProprioTravi);
    if (p.ConTavelloni) {
        // Here 5 + 11 + 4 + 10 also make the 30 places.
        const QString tavelloni = campo5(double(p.PesoSpecTavelloni) / 100, "@@@@@") + QStringLiteral("x1,00x1,00x")
            + campo5(double(p.SpessoreTavelloni) / 100, "@@@@") + QString(10, QLatin1Char(' '));
        strutturale(QStringLiteral("     PESO Tavelloni               :") + formula(mancaPesoTavelloni(p), tavelloni),
                    p.PesoTavelloni);
        // For example, AltezzaProfilo 200, SpessoreAli 10 and SpessoreTavelloni 8 give 20 − 1 − 8
        // = 11, shown as 0,11. A result of 0 or less replaces the formula with the "nessuno"
        // reason.
        const double riempimento =
            double(p.AltezzaProfilo) / 10 - double(p.SpessoreAli) / 10 - double(p.SpessoreTavelloni);
        const QString cls = campo5(double(p.PesoSpecCls) / 100, "@@@@@") + QStringLiteral("x1,00x1,00x")
            + campo5(riempimento / 100, "@@@@") + QString(10, QLatin1Char(' '));
        strutturale(QStringLiteral("     PESO CLS di riempimento      :") + formula(mancaPesoCls(p, riempimento), cls),
                    p.PesoCls);
    }
    regola();
    // The G1 total is written even when there are no tiles, under the beams' line alone.
    totale(" G", QStringLiteral("1 "), p.G1);

    // A G2 of zero or less leaves out the whole non-structural section.
    if (p.G2 > 0) {
        sottotitolo(QStringLiteral("CARICHI PERMANENTI NON STRUTTURALI"));
        voci(p.SelPermanenti, p.ValPermanenti, p.DescrPermanenti, NumPermanenti);
        regola();
        totale(" G", QStringLiteral("2 "), p.G2);
    }
    // A favourable load is shown as well, to say why it enters no combination.
    if (p.Qk1 > 0 || AzioneFavorevole(p.Qk1)) {
        sottotitolo(QStringLiteral("CARICHI VARIABILI DI LUNGA DURATA:"));
        voci(p.SelVarLunga, p.ValVarLunga, p.DescrVarLunga, NumVarLunga);
        regola();
        // The Qk number is taken before the medium-duration load takes its own, so the
        // long-duration load, when shown, is always Qk1.
        totale(" Q", QStringLiteral("k") + QString::number(++m_variabili), p.Qk1);
        favorevole(p.Qk1);
    }
    // A positive load is shown only when a medium-duration type is chosen. A favourable one is
    // shown whatever the type.
    if ((p.Qk2 > 0 && p.TipoVarMedia != 0) || AzioneFavorevole(p.Qk2)) {
        sottotitolo(QStringLiteral("CARICHI VARIABILI DI MEDIA DURATA"));
        azioneVariabile(p.DescrVarMedia, p.Qk2);
        w.riga();
    }
    // Any non-zero snow load is shown, a negative one included, with its note. An Hsl of 1000 or
    // more makes it medium-duration, otherwise short-duration.
    if (p.CaricoNeve != 0) {
        sottotitolo(p.Hsl >= 1000 ? QStringLiteral("CARICO NEVE - VARIABILE MEDIA DURATA")
                                  : QStringLiteral("CARICO NEVE - VARIABILE BREVE DURATA"));
        const QString f = QStringLiteral("##0.00");
        w.pezzo(QStringLiteral("     ZONA ") + p.ZonaNeve + QStringLiteral("     a"));
        pedice(QStringLiteral("s"));
        w.pezzo(QStringLiteral("=") + Format(p.Hsl, f) + QStringLiteral("m.     C"));
        pedice(QStringLiteral("E"));
        w.pezzo(QStringLiteral("=") + Format(p.CoefEsposizione, f) + QStringLiteral("     C"));
        pedice(QStringLiteral("t"));
        w.pezzo(QStringLiteral("=") + Format(p.CoefTermico, f) + QStringLiteral("     "));
        w.greca(QLatin1Char('m'));
        // The value at the size of its line, as every other parameter of it.
        w.carattere(QStringLiteral("Courier New"), 10, QStringLiteral("Normale"), 0);
        // Written straight into the box so that it keeps the font just set after the Greek letter.
        // The newline ends the parameter line before the snow load's own line.
        w.box().setSelText(QStringLiteral("=") + Format(p.CoefFormaNeve, f) + QLatin1Char('\n'));
        azioneVariabile(p.DescrCaricoNeve, p.CaricoNeve);
        w.riga();
    }
    if (p.CaricoVento != 0) {
        sottotitolo(QStringLiteral("CARICO VENTO - ISTANTANEO"));
        azioneVariabile(p.DescrCaricoVento, p.CaricoVento);
        w.riga();
    }
    w.riga();
}

} // namespace

// Always returns true once the chapter is written.
bool Scrivi_Relazione_AnalisiCarichi(ScritturaRelazione &w, const ModOrvantoSL &p)
{
    Carichi(w, p).scrivi();
    return true;
}
