// Applying the style dialogs to command strings: the defaults, the command a dialog inserts
// and the changes it makes to the selected objects, free of widgets. The captions that name
// the kinds are in ApplicaDialoghiTitoli.cpp.
#include "ApplicaDialoghi.h"
#include "ApplicaSuperficie.h"

#include "ApplicaLinee.h"

#include "ClsPagina.h"
#include "EstraiValore.h"
#include "StringheCaselleCodici.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Regionale.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

std::array<const FonteValoriDialogo *, 6> dialoghiAperti{};

const QString Sel = QStringLiteral("Selezionato");

// ---------------------------------------------------------------- writing values

// Kinds whose insert string writes the colour grouped and the flags as regional words.
bool StileA(const QString &tipo)
{
    static const QStringList a = {QStringLiteral("Testo"),       QStringLiteral("Testo Esteso"),
                                  QStringLiteral("Data Stampa"), QStringLiteral("Titolo Documento"),
                                  QStringLiteral("Campo Conti"), QStringLiteral("Campo SottoConti"),
                                  QStringLiteral("IdCarcassa")};
    return a.contains(tipo) || tipo.startsWith(QLatin1String("Riepilogo"));
}

void BloccoFont(ScritturaStringaComando &s, const BloccoCarattere &c, bool coloreRaggruppato)
{
    s.Chiave(QStringLiteral("Carattere"), c.nome);
    s.Chiave(QStringLiteral("Altezza"), Regionale::Format(c.dimensione, QStringLiteral("0.00")));
    s.Chiave(QStringLiteral("Col"),
             coloreRaggruppato ? Regionale::Format(double(c.colore), QStringLiteral("#,##0"))
                               : QString::number(c.colore));
}

void Stili(ScritturaStringaComando &s, const BloccoCarattere &c, bool paroleRegionali)
{
    const auto w = [paroleRegionali](bool b) {
        return paroleRegionali ? ParolaBooleana(b) : ParolaBooleanaInglese(b);
    };
    s.Chiave(QStringLiteral("Grassetto"), w(c.grassetto));
    s.Chiave(QStringLiteral("Sottolineato"), w(c.sottolineato));
    s.Chiave(QStringLiteral("Barrato"), w(c.barrato));
    s.Chiave(QStringLiteral("Corsivo"), w(c.corsivo));
}

void Opaco(ScritturaStringaComando &s, const ValoriDialogo &v)
{
    const bool si = v.Spuntato(QStringLiteral("Check1"));
    s.Chiave(QStringLiteral("Opaco"), ParolaBooleanaInglese(si));
    s.Chiave(QStringLiteral("ColoreOpaco"), si ? v.Testo(QStringLiteral("Label8")) : QStringLiteral("0"));
}

// ---------------------------------------------------------------- the text dialog's kinds

std::optional<QString> StringaTesto(const QString &tipo, const ValoriDialogo &v, FormaScrittura forma)
{
    const bool ins = forma == FormaScrittura::Inserimento;
    const bool a = ins && StileA(tipo);
    const bool raggruppato = a || tipo.startsWith(QLatin1String("Riepilogo"));
    const auto t = [&v](const char *n) { return v.Rifilato(QString::fromLatin1(n)); };
    ScritturaStringaComando s;
    // The common tail of the text-like kinds: font, angle or spacing, flags, background.
    const auto carattere = [&](const QString &chiaveAngolo) {
        BloccoFont(s, v.carattere, raggruppato);
        s.Chiave(chiaveAngolo, t("Text2"));
        Stili(s, v.carattere, a);
        Opaco(s, v);
    };

    if (tipo == QLatin1String("Immagine") || tipo == QLatin1String("Immagine Prodotto")) {
        s.Chiave(QStringLiteral("x1"), t("Text3"));
        s.Chiave(QStringLiteral("y1"), t("Text4"));
        s.Chiave(QStringLiteral("L"), t("Text5"));
        s.Chiave(QStringLiteral("H"), t("Text6"));
        if (tipo == QLatin1String("Immagine"))
            s.Chiave(QStringLiteral("Percorso"), t("Text1"));
        else
            s.Chiave(QStringLiteral("N"), t("Text7"));
    } else if (tipo == QLatin1String("Array Etichette")) {
        s.Chiave(QStringLiteral("NX"), t("Text3"));
        s.Chiave(QStringLiteral("DX"), t("Text4"));
        s.Chiave(QStringLiteral("NY"), t("Text5"));
        s.Chiave(QStringLiteral("DY"), t("Text6"));
    } else if (tipo.startsWith(QLatin1String("Campo Colonna"))) {
        s.Chiave(QStringLiteral("Campo"), v.Testo(QStringLiteral("Combo1")));
        s.Chiave(QStringLiteral("x1"), t("Text3"));
        s.Chiave(QStringLiteral("x2"), t("Text4"));
        s.Chiave(QStringLiteral("Y"), t("Text5"));
        carattere(QStringLiteral("Angolo"));
        s.Chiave(QStringLiteral("DX"), t("Text6"));
        s.Chiave(QStringLiteral("NCar"), t("Text7"));
    } else if (tipo == QLatin1String("Campo Conti") || tipo == QLatin1String("Campo SottoConti")) {
        QString campo = t("Combo4") + QLatin1Char('#') + t("txtNconto");
        if (tipo == QLatin1String("Campo SottoConti"))
            campo += QLatin1Char('#') + t("txtNsottoConto");
        s.Chiave(QStringLiteral("Campo"), campo);
        s.Chiave(QStringLiteral("x1"), t("Text3"));
        s.Chiave(QStringLiteral("y1"), t("Text4"));
        carattere(QStringLiteral("Angolo"));
        s.Chiave(QStringLiteral("NCar"), t("Text8"));
    } else if (tipo == QLatin1String("Rigo DDTMac")) {
        return std::nullopt; // no command of its own
    } else if (tipo.startsWith(QLatin1String("Campo"))) {
        s.Chiave(QStringLiteral("Campo"), v.Testo(QStringLiteral("Combo1")));
        s.Chiave(QStringLiteral("x1"), t("Text3"));
        s.Chiave(QStringLiteral("y1"), t("Text4"));
        carattere(QStringLiteral("Angolo"));
        s.Chiave(QStringLiteral("NCar"), t("Text8"));
    } else if (tipo == QLatin1String("Data Stampa")) {
        // A new date holds its kind's name; a stored one keeps the text it has (the dialog
        // shows it, locked), which UnisciStringa carries over.
        if (ins)
            s.Chiave(QStringLiteral("Testo"), tipo);
        s.Chiave(QStringLiteral("x1"), t("Text3"));
        s.Chiave(QStringLiteral("y1"), t("Text4"));
        s.Chiave(QStringLiteral("Formato"), v.Testo(QStringLiteral("Combo1")));
        carattere(QStringLiteral("Angolo"));
        s.Chiave(QStringLiteral("NCar"), t("Text8"));
    } else if (tipo.startsWith(QLatin1String("Riepilogo"))) {
        s.Chiave(QStringLiteral("IVA"), t("Combo2"));
        s.Chiave(QStringLiteral("x1"), t("Text3"));
        s.Chiave(QStringLiteral("y1"), t("Text4"));
        carattere(QStringLiteral("Angolo"));
        s.Chiave(QStringLiteral("NCar"), t("Text8"));
    } else if (tipo == QLatin1String("IdCarcassa")) {
        s.Chiave(QStringLiteral("NCaratteri"), QLatin1Char('(') + t("Text1") + QLatin1Char(')'));
        s.Chiave(QStringLiteral("x1"), t("Text3"));
        s.Chiave(QStringLiteral("y1"), t("Text4"));
        carattere(QStringLiteral("Angolo"));
        if (ins)
            s.Chiave(QStringLiteral("NCar"), QStringLiteral("0"));
    } else if (tipo == QLatin1String("Testo Esteso")) {
        s.Chiave(QStringLiteral("Testo"), t("Text9"));
        s.Chiave(QStringLiteral("x1"), t("Text3"));
        s.Chiave(QStringLiteral("y1"), t("Text4"));
        carattere(QStringLiteral("Interlinea"));
        s.Chiave(QStringLiteral("NCar"), t("Text8"));
    } else if (tipo == QLatin1String("Testo") || tipo == QLatin1String("Titolo Documento")) {
        // A new title holds its kind's name; a stored one keeps its own text (shown locked,
        // carried over by UnisciStringa).
        if (tipo == QLatin1String("Testo"))
            s.Chiave(QStringLiteral("Testo"), t("Text1"));
        else if (ins)
            s.Chiave(QStringLiteral("Testo"), tipo);
        s.Chiave(QStringLiteral("x1"), t("Text3"));
        s.Chiave(QStringLiteral("y1"), t("Text4"));
        carattere(QStringLiteral("Angolo"));
        // The dialog shows no count for these kinds: a new one prints whole, a stored one
        // keeps its own count (carried over by UnisciStringa).
        if (ins)
            s.Chiave(QStringLiteral("NCar"), QStringLiteral("0"));
    } else {
        return std::nullopt;
    }
    return s.Fine();
}

QString ApplicaTesto(const QString &tipo, const QString &stringa, const ValoriDialogo &v)
{
    QString s = stringa;
    const auto metti = [&s](const char *k, const QString &val) {
        s = SostituisciChiave(s, QString::fromLatin1(k), val);
    };
    const bool testuale = tipo == QLatin1String("Testo") || tipo == QLatin1String("Testo Esteso")
        || tipo == QLatin1String("IdCarcassa") || tipo == QLatin1String("Data Stampa")
        || tipo == QLatin1String("Titolo Documento") || tipo.startsWith(QLatin1String("Campo"))
        || tipo.startsWith(QLatin1String("Riepilogo"));
    if (testuale) {
        // The dialog shows the angle (the spacing of extended texts) for every one of these
        // kinds, so a new value reaches them all.
        if (!v.Vari(QStringLiteral("Text2")) && !v.disabilitati.contains(QStringLiteral("Text2")))
            metti(tipo == QLatin1String("Testo Esteso") ? "Interlinea" : "Angolo", v.Testo(QStringLiteral("Text2")));
        if (!v.ContieneVari(QStringLiteral("txtCar"))) {
            const BloccoCarattere &c = v.carattere;
            metti("Carattere", c.nome);
            metti("Altezza", Regionale::Format(c.dimensione, QStringLiteral("0.00")));
            metti("Col", QString::number(c.colore));
            metti("Grassetto", ParolaBooleanaInglese(c.grassetto));
            metti("Sottolineato", ParolaBooleanaInglese(c.sottolineato));
            metti("Barrato", ParolaBooleanaInglese(c.barrato));
            metti("Corsivo", ParolaBooleanaInglese(c.corsivo));
        }
        if (!v.IniziaVari(QStringLiteral("Label8"))) {
            const bool si = v.Spuntato(QStringLiteral("Check1"));
            metti("Opaco", ParolaBooleanaInglese(si));
            metti("ColoreOpaco", si ? v.Testo(QStringLiteral("Label8")) : QStringLiteral("0"));
        }
        // The character count of every kind that shows it editable (extended texts too,
        // whose count is compared and shown as the others').
        const bool nCar = tipo == QLatin1String("Data Stampa") || tipo == QLatin1String("Testo Esteso")
            || tipo.startsWith(QLatin1String("Campo")) || tipo.startsWith(QLatin1String("Riepilogo"));
        if (nCar && !v.Vari(QStringLiteral("Text8")) && v.testi.contains(QStringLiteral("Text8"))
            && !v.disabilitati.contains(QStringLiteral("Text8")))
            metti("NCar", v.Testo(QStringLiteral("Text8")));
        if (tipo == QLatin1String("Data Stampa") && !v.Vari(QStringLiteral("Combo1"))
            && v.testi.contains(QStringLiteral("Combo1")))
            metti("Formato", v.Testo(QStringLiteral("Combo1")));
    } else if (tipo == QLatin1String("Immagine")) {
        for (const auto &[box, k] : {std::pair{"Text5", "L"}, std::pair{"Text6", "H"}}) {
            const QString n = QString::fromLatin1(box);
            if (v.Vari(n))
                continue;
            const QString testo = v.Testo(n);
            const std::optional<double> x = Regionale::ToNumber(testo);
            metti(k, x ? Regionale::Format(*x, QStringLiteral("0.000")) : testo);
        }
    }
    return s;
}

// ---------------------------------------------------------------- the table of kinds

using CostruttoreUno = std::optional<QString> (*)(const QString &, const ValoriDialogo &, FormaScrittura);
using ApplicatoreVari = QString (*)(const QString &, const QString &, const ValoriDialogo &);

struct VoceApplicazione
{
    DialogoStile dialogo;
    CostruttoreUno uno;   // null: the dialog's builder is still to come
    ApplicatoreVari vari; // null: the same
};

// One row per dialog. Whoever builds a dialog fills its row here.
const VoceApplicazione &TabellaApplicazione(DialogoStile d)
{
    static const std::array<VoceApplicazione, 6> tabella = {{
        {DialogoStile::Testo, &StringaTesto, &ApplicaTesto},
        {DialogoStile::Linea, &StringaLinea, &ApplicaLinea},
        {DialogoStile::Quota, &StringaQuota, &ApplicaQuota},
        {DialogoStile::Superficie, &StringaSuperficie, &ApplicaSuperficie},
        {DialogoStile::CodBarre, &StringaCodBarre, &ApplicaCodBarre},
        {DialogoStile::CasellaTesto, &StringaCasellaTesto, &ApplicaCasellaTesto},
    }};
    return tabella.at(std::size_t(d));
}

} // namespace

// ---------------------------------------------------------------- public functions

DialogoAperto::DialogoAperto(DialogoStile tipo, const FonteValoriDialogo &fonte)
    : m_tipo(tipo), m_precedente(dialoghiAperti.at(std::size_t(tipo)))
{
    dialoghiAperti.at(std::size_t(tipo)) = &fonte;
}

DialogoAperto::~DialogoAperto()
{
    dialoghiAperti.at(std::size_t(m_tipo)) = m_precedente;
}

const FonteValoriDialogo *DialogoApertoDi(DialogoStile tipo)
{
    return dialoghiAperti.at(std::size_t(tipo));
}

DialogoStile DialogoPerTipo(const QString &tipo)
{
    if (tipo == QLatin1String("Linea") || tipo == QLatin1String("Arco") || tipo == QLatin1String("Polilinea")
        || tipo == QLatin1String("Impostazioni Righe"))
        return DialogoStile::Linea;
    if (tipo == QLatin1String("Quota"))
        return DialogoStile::Quota;
    if (tipo == QLatin1String("Rettangolo") || tipo == QLatin1String("Cerchio") || tipo == QLatin1String("Superficie"))
        return DialogoStile::Superficie;
    if (tipo == QLatin1String("Codice a Barre"))
        return DialogoStile::CodBarre;
    if (tipo == QLatin1String("Casella di Testo"))
        return DialogoStile::CasellaTesto;
    return DialogoStile::Testo;
}

std::optional<QString> CostruisciStringa(const QString &tipo, const ValoriDialogo &v, FormaScrittura forma)
{
    const VoceApplicazione &voce = TabellaApplicazione(DialogoPerTipo(tipo));
    return voce.uno ? voce.uno(tipo, v, forma) : std::nullopt;
}

QString ApplicaValori(const QString &tipo, const QString &stringa, const ValoriDialogo &v)
{
    const VoceApplicazione &voce = TabellaApplicazione(DialogoPerTipo(tipo));
    return voce.vari ? voce.vari(tipo, stringa, v) : stringa;
}

namespace {

// The keys of a command string in order, with their values as written.
QList<std::pair<QString, QString>> Chiavi(const QString &stringa)
{
    QList<std::pair<QString, QString>> r;
    for (const QString &pezzo : stringa.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const qsizetype uguale = pezzo.indexOf(QLatin1Char('='));
        if (uguale > 0)
            r.append({pezzo.left(uguale), pezzo.mid(uguale + 1)});
    }
    return r;
}

// Keys that hold text: the same only when written the same ("10" is not "10,0" there).
bool ChiaveDiTesto(const QString &chiave)
{
    static const QStringList testi = {
        QStringLiteral("Testo"),    QStringLiteral("Campo"),      QStringLiteral("Tabella"),
        QStringLiteral("Valore"),   QStringLiteral("Percorso"),   QStringLiteral("Formato"),
        QStringLiteral("IVA"),      QStringLiteral("NCaratteri"), QStringLiteral("Carattere"),
        QStringLiteral("TipoCodice"), QStringLiteral("Simbolo"),  QStringLiteral("Rigo")};
    return testi.contains(chiave);
}

// A stored text as a dialog shows it and writes it back: trimmed, each line break (CR LF,
// LF or CR) a carriage return and a line feed.
QString ComeLoScriveIlDialogo(QString t)
{
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.replace(QLatin1Char('\n'), QLatin1String("\r\n")).trimmed();
}

// `b` (what a dialog wrote) means what `a` (the stored value) does.
bool StessoValoreDi(const QString &chiave, const QString &a, const QString &b)
{
    return ChiaveDiTesto(chiave) ? a == b || ComeLoScriveIlDialogo(a) == b : StessoValore(a, b);
}

// What the renderers read for a key a string does not hold: nothing, zero or False.
bool ComeMancante(const QString &chiave, const QString &valore)
{
    if (ChiaveDiTesto(chiave))
        return valore.isEmpty();
    // A text box without an alignment is aligned left.
    if (chiave == QLatin1String("Allineamento"))
        return valore.isEmpty() || valore == QLatin1String("Sinistra");
    return valore.trimmed().isEmpty() || StessoValore(valore, QStringLiteral("0"))
        || StessoValore(valore, QStringLiteral("False"));
}

// A vertex of a list the dialog rewrites whole (x1, y12, ...).
bool ChiaveVertice(const QString &chiave)
{
    if (chiave.size() < 2 || (chiave.at(0) != QLatin1Char('x') && chiave.at(0) != QLatin1Char('y')))
        return false;
    for (qsizetype i = 1; i < chiave.size(); ++i)
        if (!chiave.at(i).isDigit())
            return false;
    return true;
}

} // namespace

QString UnisciStringa(const QString &vecchia, const QString &nuova)
{
    // Each key's first value, found by its name: a polygon of thousands of vertices holds
    // thousands of keys, and a search along the list for each of them took minutes.
    const auto indice = [](const QList<std::pair<QString, QString>> &l) {
        QHash<QString, const QString *> primi;
        primi.reserve(l.size());
        for (const auto &[chiave, valore] : l)
            if (!primi.contains(chiave))
                primi.insert(chiave, &valore);
        return primi;
    };
    const QList<std::pair<QString, QString>> vecchie = Chiavi(vecchia);
    const QHash<QString, const QString *> indiceVecchie = indice(vecchie);
    const auto trova = [&indiceVecchie](const QString &k) { return indiceVecchie.value(k, nullptr); };
    const QList<std::pair<QString, QString>> nuove = Chiavi(nuova);
    const QHash<QString, const QString *> indiceNuove = indice(nuove);
    const auto trovaNuova = [&indiceNuove](const QString &k) { return indiceNuove.value(k, nullptr); };
    bool cambiata = false;
    for (const auto &[k, v] : nuove) {
        const QString *prima = trova(k);
        if (prima ? !StessoValoreDi(k, *prima, v) : !ComeMancante(k, v)) {
            cambiata = true;
            break;
        }
    }
    if (!cambiata)
        return vecchia;
    // Each key in its own place: the stored string with the values whose meaning the dialog
    // changed, then the keys it adds with a value of their own. Not when the vertices change
    // (a list rewritten whole) or a key stands twice (a picture fill's own form).
    const auto unaVolta = [](const QList<std::pair<QString, QString>> &l) {
        QSet<QString> viste;
        for (const auto &kv : l) {
            if (viste.contains(kv.first))
                return false;
            viste.insert(kv.first);
        }
        return true;
    };
    QString stessa = QStringLiteral("|");
    for (const auto &[k, v] : vecchie)
        stessa += k + QLatin1Char('=') + v + QLatin1Char('|');
    bool alPosto = stessa == vecchia && unaVolta(vecchie) && unaVolta(nuove);
    // The vertices are the dialog's only when it writes some (an array's stray x1 is not).
    const bool vertici =
        std::any_of(nuove.cbegin(), nuove.cend(), [](const auto &kv) { return ChiaveVertice(kv.first); });
    for (const auto &[k, v] : vecchie)
        alPosto = alPosto && !(vertici && ChiaveVertice(k) && !trovaNuova(k));
    for (const auto &[k, v] : nuove)
        alPosto = alPosto && !(ChiaveVertice(k) && !trova(k));
    if (alPosto) {
        QString r = QStringLiteral("|");
        for (const auto &[k, v] : vecchie) {
            const QString *dopo = trovaNuova(k);
            r += k + QLatin1Char('=') + (dopo && !StessoValoreDi(k, v, *dopo) ? *dopo : v) + QLatin1Char('|');
        }
        for (const auto &[k, v] : nuove)
            if (!trova(k) && !ComeMancante(k, v))
                r += k + QLatin1Char('=') + v + QLatin1Char('|');
        return r;
    }
    // Keys the dialog does not edit (a text's count, a character pitch, a key of a later
    // version) stay as they were, after the dialog's own.
    QString r = nuova;
    for (const auto &coppia : vecchie) {
        const auto &k = coppia.first;
        const auto &v = coppia.second;
        if (!trovaNuova(k) && !(vertici && ChiaveVertice(k)))
            r += k + QLatin1Char('=') + v + QLatin1Char('|');
    }
    return r;
}

QString SostituisciChiave(const QString &stringa, const QString &chiave, const QString &nuovo)
{
    const QString apre = QLatin1Char('|') + chiave + QLatin1Char('=');
    const qsizetype p = stringa.indexOf(apre);
    if (p < 0) {
        // A number or a flag the object lacks reads as zero or False: a value that means the
        // same leaves the string alone, any other is added, so that the change is kept. A
        // text key stays missing: what a dialog shows for it may be the dialog's own choice
        // (the first format of a date), not the user's.
        if (ChiaveDiTesto(chiave) || ComeMancante(chiave, nuovo))
            return stringa;
        const QString base = stringa.endsWith(QLatin1Char('|')) ? stringa : stringa + QLatin1Char('|');
        return base + chiave + QLatin1Char('=') + nuovo + QLatin1Char('|');
    }
    const qsizetype inizio = p + apre.size();
    const qsizetype fine = stringa.indexOf(QLatin1Char('|'), inizio);
    if (fine < 0)
        return stringa;
    // A value that already means the new one stays as it is written ("11" is not rewritten
    // "11,00", "Vero" not "True"), so that confirming unchanged leaves the bytes alone.
    const QString scritto = stringa.mid(inizio, fine - inizio);
    if (StessoValoreDi(chiave, scritto, nuovo))
        return stringa;
    // The stored text, not its reading: "Vero" must be found as surely as "True".
    const QString vecchio = apre + scritto + QLatin1Char('|');
    const QString sostituto = apre + nuovo + QLatin1Char('|');
    QString s = stringa;
    qsizetype da = 0;
    while ((da = s.indexOf(vecchio, da)) >= 0) {
        s.replace(da, vecchio.size(), sostituto);
        da += sostituto.size() - 1; // the closing bar may open the next key
    }
    return s;
}

bool StessoValore(const QString &a, const QString &b)
{
    const auto parola = [](const QString &x) -> std::optional<bool> {
        const QString t = x.trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
            || t.compare(QLatin1String("Vero"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0
            || t.compare(QLatin1String("Falso"), Qt::CaseInsensitive) == 0)
            return false;
        return std::nullopt;
    };
    const std::optional<bool> ba = parola(a), bb = parola(b);
    if (ba || bb)
        return ba && bb && *ba == *bb;
    const std::optional<double> na = Regionale::ToNumber(a), nb = Regionale::ToNumber(b);
    if (na && nb)
        return *na == *nb;
    return a == b;
}

QString ControllaTestoComando(const QString &testo)
{
    if (testo.contains(QLatin1Char('|')) || testo.contains(QLatin1Char('\n')) || testo.contains(QLatin1Char('\r'))
        || testo.contains(QChar::LineSeparator) || testo.contains(QChar::ParagraphSeparator))
        return QStringLiteral("Il carattere \"|\" e gli a capo non sono ammessi.");
    return QString();
}

QString NumeroTreDecimali(const QString &testo, const QString &chiave)
{
    const std::optional<double> v = Regionale::ToNumber(testo.trimmed());
    if (!v)
        throw ErroreQuadrel(13, QStringLiteral("Tipo non corrispondente (%1=\"%2\").").arg(chiave, testo));
    return Regionale::Format(*v, QStringLiteral("0.000"));
}

QString ParolaBooleana(bool v)
{
    return v ? QStringLiteral("Vero") : QStringLiteral("Falso");
}

QString ParolaBooleanaInglese(bool v)
{
    return v ? QStringLiteral("True") : QStringLiteral("False");
}

// ---------------------------------------------------------------- the class's two methods

void clsModStampa::set_tipoOggetto(QString &nomeOggetto)
{
    const FonteValoriDialogo *fonte = DialogoApertoDi(DialogoPerTipo(nomeOggetto));
    const qint32 n = d->nPagCorr();
    if (!fonte || n < 1)
        return;
    ClsPagina &pagina = d->Pagina(n);
    std::optional<QString> nuova;
    for (ClsComandi &c : pagina.Comandi) {
        if (c.NomeComando != nomeOggetto || c.StatoComando != Sel)
            continue;
        // Built whole before it is stored, so a refused value leaves the object as it was.
        if (!nuova)
            nuova = CostruisciStringa(nomeOggetto, fonte->Valori(), FormaScrittura::Proprieta);
        if (!nuova)
            return;
        c.StringaComando = UnisciStringa(c.StringaComando, *nuova);
        if (nomeOggetto != QLatin1String("Casella di Testo"))
            return;
    }
}

void clsModStampa::set_tipoOggetti(QString &nomeOggetto)
{
    const FonteValoriDialogo *fonte = DialogoApertoDi(DialogoPerTipo(nomeOggetto));
    const qint32 n = d->nPagCorr();
    if (!fonte || n < 1)
        return;
    const ValoriDialogo v = fonte->Valori();
    for (ClsComandi &c : d->Pagina(n).Comandi)
        if (c.NomeComando == nomeOggetto && c.StatoComando == Sel)
            c.StringaComando = ApplicaValori(nomeOggetto, c.StringaComando, v);
}
