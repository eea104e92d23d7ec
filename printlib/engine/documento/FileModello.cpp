// Template and print-document files: the header keys, the values' formats, the line breaks of
// long texts, and the writer and the all-or-nothing reader of the whole file (its lines are
// split in FileModelloRighe.cpp).
#include "FileModello.h"
#include "MotiviBitmap.h"

#include "EstraiValore.h"
#include "LimitiValori.h"

#include "platform/Cp1252.h"
#include "platform/Regionale.h"

#include <QHash>
#include <QIODevice>

#include <algorithm>
#include <cmath>

namespace {

const QString NomeNewPage = QStringLiteral("New Page");
const QString NomeTestoEsteso = QStringLiteral("Testo Esteso");
const QString RigaOggetto = QStringLiteral("OGGETTO  : ");
const QString RigaSpecifica = QStringLiteral("SPECIFICA: ");

// Header keys, in the order of the file.
enum Chiave
{
    kPaperSize,
    kOrientamento,
    kQualita,
    kTipoCampSup,
    kColCampSup,
    kColContornoSup,
    kSpesContornoSup,
    kTipoContornoSup,
    kColLinea,
    kTipoLinea,
    kSpesLinea,
    kCarattere,
    kDimens,
    kBold,
    kCorsivo,
    kBarrato,
    kSottolineato,
    kColore,
    kOpaco,
    kColoreOpaco,
    kNumChiavi
};

const QString &NomeChiave(int k)
{
    static const QString nomi[kNumChiavi] = {
        QStringLiteral("[PaperSize]:"),
        QStringLiteral("[Orientamento]:"),
        QStringLiteral("[PrintyQuality]:"),
        QStringLiteral("[tipo_camp_Sup]:"),
        QStringLiteral("[col_camp_Sup]:"),
        QStringLiteral("[col_contorno_Sup]:"),
        QStringLiteral("[spes_contorno_Sup]:"),
        QStringLiteral("[tipo_contorno_Sup]:"),
        QStringLiteral("[col_Linea]:"),
        QStringLiteral("[tipo_Linea]:"),
        QStringLiteral("[spes_Linea]:"),
        QStringLiteral("[CarattereTesto_gen]:"),
        QStringLiteral("[DimensTesto_gen]:"),
        QStringLiteral("[BoldTesto_gen]:"),
        QStringLiteral("[CorsivoTesto_gen]:"),
        QStringLiteral("[BarratoTesto_gen]:"),
        QStringLiteral("[SottolineatoTesto_gen]:"),
        QStringLiteral("[ColoreTesto_gen]:"),
        QStringLiteral("[OpacoTesto_gen]:"),
        QStringLiteral("[ColoreOpacoTesto_gen]:"),
    };
    return nomi[k];
}

// ---------------------------------------------------------------- values

QString Booleano(bool v)
{
    return v ? QStringLiteral("True") : QStringLiteral("False");
}

// Period as separator, no leading zero, no trailing zeros, seven significant digits.
QString NumeroInvariante(float v)
{
    QString t = QString::number(double(v), 'G', 7);
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    else if (t.startsWith(QLatin1String("-0.")))
        t.remove(1, 1);
    return t;
}

// A whole number read by the regional rules, halves to the even neighbour.
std::optional<qint64> Intero(const QString &t, qint64 minimo, qint64 massimo)
{
    const std::optional<double> v = Regionale::ToNumber(t);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    const double r = std::nearbyint(*v);
    if (r < double(minimo) || r > double(massimo))
        return std::nullopt;
    return qint64(r);
}

std::optional<short> Corto(const QString &t)
{
    const auto v = Intero(t, -32768, 32767);
    return v ? std::optional<short>(short(*v)) : std::nullopt;
}

std::optional<qint32> Lungo(const QString &t)
{
    const auto v = Intero(t, -2147483647 - 1, 2147483647);
    return v ? std::optional<qint32>(qint32(*v)) : std::nullopt;
}

std::optional<float> Singolo(const std::optional<double> &v)
{
    if (!v || !std::isfinite(*v) || std::fabs(*v) > 3.4e38)
        return std::nullopt;
    return float(*v);
}

// The invariant width: a period is the decimal separator, whatever the regional one. A
// comma (a hand-edited file) is read by the regional rules.
std::optional<float> SingoloInvariante(const QString &t)
{
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    if (ok)
        return Singolo(v);
    if (t.contains(QLatin1Char('.')))
        return std::nullopt;
    return Singolo(Regionale::ToNumber(t));
}

std::optional<bool> Booleano(const QString &t)
{
    const QString s = t.trimmed();
    if (s.compare(QLatin1String("Vero"), Qt::CaseInsensitive) == 0)
        return true;
    if (s.compare(QLatin1String("Falso"), Qt::CaseInsensitive) == 0)
        return false;
    if (s.isEmpty())
        return std::nullopt;
    return BooleanoValore(s);
}

template <typename T> void Assegna(T &destinazione, const std::optional<T> &valore)
{
    if (valore)
        destinazione = *valore;
}

// ---------------------------------------------------------------- line breaks

// Control characters other than the tab would make the file unreadable as text: blanks.
bool Controllo(QChar c)
{
    return c.unicode() < 0x20 && c != QLatin1Char('\t');
}

QString SenzaAcapo(QString t)
{
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar &c : t)
        if (Controllo(c))
            c = QLatin1Char(' ');
    return t;
}

// A line break of an extended text is stored as one of two bytes that Windows-1252 leaves
// undefined, so no text typed elsewhere can hold them: a backslash followed by a letter
// (C:\nuovi) stays what it is.
constexpr char16_t SegnoCR = 0x8D;
constexpr char16_t SegnoLF = 0x8F;

QString CodificaAcapo(const QString &t)
{
    QString out = t;
    for (QChar &c : out) {
        if (c == QLatin1Char('\r'))
            c = QChar(SegnoCR);
        else if (c == QLatin1Char('\n'))
            c = QChar(SegnoLF);
        else if (Controllo(c) || c.unicode() == SegnoCR || c.unicode() == SegnoLF)
            c = QLatin1Char(' ');
    }
    return out;
}

QString DecodificaAcapo(QString t)
{
    // A text without breaks is given back as it is, its data shared.
    const auto segno = [](QChar c) { return c.unicode() == SegnoCR || c.unicode() == SegnoLF; };
    if (std::none_of(t.cbegin(), t.cend(), segno))
        return t;
    for (QChar &c : t) {
        if (c.unicode() == SegnoCR)
            c = QLatin1Char('\r');
        else if (c.unicode() == SegnoLF)
            c = QLatin1Char('\n');
    }
    return t;
}

// Why a command string cannot be saved: its line would be longer than the reader takes.
QString TestoTroppoLungo(qint32 pagina, qint32 oggetto, const QString &tipo, qsizetype lunghezza)
{
    return QStringLiteral("Pagina %1, oggetto %2 (\"%3\"): la stringa di comando è lunga %4 caratteri, più dei %5 "
                          "che una riga del file può contenere. Accorciare il testo e ripetere il salvataggio.")
        .arg(pagina)
        .arg(oggetto)
        .arg(tipo)
        .arg(lunghezza)
        .arg(RigaMassimaModello);
}

void ChiudiPagina(ListaPagine &pagine)
{
    auto pagina = std::make_shared<ClsPagina>();
    pagina->Comandi.append(ClsComandi(NomeNewPage, QString()));
    pagine.append(pagina);
}

QString Fase(const QString &nome, const QString &stringa)
{
    return QStringLiteral("Lettura Comando : %1\nSpecifica=%2").arg(nome, stringa);
}

} // namespace

// ---------------------------------------------------------------- public functions

QString TestoNonSalvabile(qint32 pagina, qint32 oggetto, const QString &tipo, const QString &testo)
{
    return QStringLiteral("Pagina %1, oggetto %2 (\"%3\"): il testo contiene caratteri che non si possono salvare "
                          "nella codifica del file (%4). Sostituirli e ripetere il salvataggio.")
        .arg(pagina)
        .arg(oggetto)
        .arg(tipo, Cp1252::unrepresentable(testo));
}

bool ScriviModello(QIODevice &uscita, const StampanteModello &stampante, const StiliPredefiniti &s,
                   const ListaPagine &pagine, QString *errore)
{
    QByteArray dati;
    QString perso;
    // The length of the first line longer than the reader takes, 0 while there is none.
    qsizetype lunga = 0;
    // Each line in the code page; a text the code page cannot hold, or a line longer than the
    // reader takes, stops the writing.
    auto scrivi = [&dati, &lunga](const QString &riga) {
        bool ok = true;
        const QByteArray b = Cp1252::fromUnicode(riga, &ok);
        if (b.size() > RigaMassimaModello) {
            lunga = lunga ? lunga : b.size();
            return false;
        }
        dati += b;
        dati += "\r\n";
        return ok;
    };
    auto riga = [&scrivi](int k, const QString &valore) { return scrivi(NomeChiave(k) + valore); };
    auto intero = [](qint64 v) { return QString::number(v); };
    riga(kPaperSize, intero(stampante.paperSize.value_or(9)));
    riga(kOrientamento, intero(stampante.orientamento.value_or(1)));
    riga(kQualita, intero(stampante.qualita.value_or(-4)));
    riga(kTipoCampSup, intero(s.tipo_camp_Sup));
    riga(kColCampSup, intero(s.col_camp_Sup));
    riga(kColContornoSup, intero(s.col_contorno_Sup));
    riga(kSpesContornoSup, NumeroInvariante(s.spes_contorno_Sup));
    riga(kTipoContornoSup, intero(s.tipo_contorno_Sup));
    riga(kColLinea, intero(s.col_Linea));
    riga(kTipoLinea, intero(s.tipo_Linea));
    riga(kSpesLinea, Regionale::Format(s.spes_Linea, QStringLiteral("0.000")));
    if (!riga(kCarattere, SenzaAcapo(s.CarattereTesto_gen)))
        perso = lunga ? QStringLiteral("Il nome del carattere predefinito dei testi è lungo %1 caratteri, più dei %2 "
                                       "che una riga del file può contenere.")
                            .arg(s.CarattereTesto_gen.size())
                            .arg(RigaMassimaModello)
                      : QStringLiteral("Il carattere predefinito dei testi \"%1\" contiene caratteri che non si "
                                       "possono salvare nella codifica del file.")
                            .arg(s.CarattereTesto_gen);
    riga(kDimens, intero(s.DimensTesto_gen));
    riga(kBold, Booleano(s.BoldTesto_gen));
    riga(kCorsivo, Booleano(s.CorsivoTesto_gen));
    riga(kBarrato, Booleano(s.BarratoTesto_gen));
    riga(kSottolineato, Booleano(s.SottolineatoTesto_gen));
    riga(kColore, intero(s.ColoreTesto_gen));
    riga(kOpaco, Booleano(s.OpacoTesto_gen));
    riga(kColoreOpaco, intero(s.ColoreOpacoTesto_gen));

    for (qsizetype p = 0; p < pagine.size() && perso.isEmpty(); ++p) {
        if (!pagine.at(p))
            continue;
        // Every page starts with its page break, as the reader makes it, wherever the page
        // holds it (a recorded page ends with it): a file read and written again is the same
        // file, and an empty page is never lost.
        scrivi(RigaOggetto);
        scrivi(NomeNewPage);
        scrivi(RigaSpecifica);
        scrivi(QString());
        const QList<ClsComandi> &comandi = pagine.at(p)->Comandi;
        for (qsizetype k = 0; k < comandi.size(); ++k) {
            const ClsComandi &c = comandi.at(k);
            if (c.NomeComando == NomeNewPage)
                continue;
            scrivi(RigaOggetto);
            bool ok = scrivi(SenzaAcapo(c.NomeComando));
            scrivi(RigaSpecifica);
            // A picture fill read from a file goes back with the number the file had: saving
            // again changes no figure the user did not change.
            ok = scrivi(c.NomeComando == NomeTestoEsteso ? CodificaAcapo(c.StringaComando)
                                                         : SenzaAcapo(MotiviPerIlFile(c.StringaComando)))
                && ok;
            if (!ok) {
                perso = lunga ? TestoTroppoLungo(qint32(p + 1), qint32(k + 1), c.NomeComando, lunga)
                              : TestoNonSalvabile(qint32(p + 1), qint32(k + 1), c.NomeComando,
                                                  c.NomeComando + c.StringaComando);
                break;
            }
            // The reader takes no larger file: the object that passes it is named.
            if (dati.size() > FileMassimoModello) {
                perso = QStringLiteral("Pagina %1, oggetto %2 (\"%3\"): con questo oggetto il file supera %4 byte, "
                                       "più di quanti se ne possano rileggere. Dividere il documento in più file.")
                            .arg(p + 1)
                            .arg(k + 1)
                            .arg(c.NomeComando)
                            .arg(FileMassimoModello);
                break;
            }
        }
    }
    if (perso.isEmpty() && dati.size() > FileMassimoModello)
        perso = QStringLiteral("Il file supererebbe %1 byte, più di quanti se ne possano rileggere: le sue %2 pagine "
                               "vanno divise in più file.")
                    .arg(FileMassimoModello)
                    .arg(pagine.size());
    if (!perso.isEmpty()) {
        if (errore)
            *errore = perso;
        return false;
    }
    if (uscita.write(dati) != dati.size()) {
        if (errore)
            *errore = uscita.errorString();
        return false;
    }
    return true;
}

StampanteModello LeggiIntestazione(const QStringList &righe, StiliPredefiniti &s)
{
    StampanteModello st;
    for (const QString &riga : righe) {
        // The text after the key, up to the key's next occurrence.
        auto valore = [&riga](int k) -> std::optional<QString> {
            const QString &chiave = NomeChiave(k);
            const qsizetype i = riga.indexOf(chiave);
            if (i < 0)
                return std::nullopt;
            const qsizetype da = i + chiave.size();
            const qsizetype a = riga.indexOf(chiave, da);
            return riga.mid(da, a < 0 ? -1 : a - da);
        };
        if (auto v = valore(kPaperSize))
            if (auto c = Corto(*v))
                st.paperSize = c;
        if (auto v = valore(kOrientamento))
            if (auto c = Corto(*v))
                st.orientamento = c;
        if (auto v = valore(kQualita))
            if (auto c = Corto(*v))
                st.qualita = c;
        if (auto v = valore(kTipoCampSup))
            Assegna(s.tipo_camp_Sup, Corto(*v));
        if (auto v = valore(kColCampSup))
            Assegna(s.col_camp_Sup, Lungo(*v));
        if (auto v = valore(kColContornoSup))
            Assegna(s.col_contorno_Sup, Lungo(*v));
        if (auto v = valore(kSpesContornoSup))
            Assegna(s.spes_contorno_Sup, SingoloInvariante(*v));
        if (auto v = valore(kTipoContornoSup))
            Assegna(s.tipo_contorno_Sup, Corto(*v));
        if (auto v = valore(kColLinea))
            Assegna(s.col_Linea, Lungo(*v));
        if (auto v = valore(kTipoLinea))
            Assegna(s.tipo_Linea, Corto(*v));
        if (auto v = valore(kSpesLinea))
            Assegna(s.spes_Linea, Singolo(Regionale::ToNumber(*v)));
        if (auto v = valore(kCarattere))
            s.CarattereTesto_gen = *v;
        if (auto v = valore(kDimens))
            Assegna(s.DimensTesto_gen, Lungo(*v));
        if (auto v = valore(kBold))
            Assegna(s.BoldTesto_gen, Booleano(*v));
        if (auto v = valore(kCorsivo))
            Assegna(s.CorsivoTesto_gen, Booleano(*v));
        if (auto v = valore(kBarrato))
            Assegna(s.BarratoTesto_gen, Booleano(*v));
        if (auto v = valore(kSottolineato))
            Assegna(s.SottolineatoTesto_gen, Booleano(*v));
        if (auto v = valore(kColore))
            Assegna(s.ColoreTesto_gen, Lungo(*v));
        if (auto v = valore(kOpaco))
            Assegna(s.OpacoTesto_gen, Booleano(*v));
        if (auto v = valore(kColoreOpaco)) {
            Assegna(s.ColoreOpacoTesto_gen, Lungo(*v));
            break;
        }
    }
    return st;
}

EsitoLettura LeggiFileModello(QIODevice &ingresso, const StiliPredefiniti &stiliIniziali,
                              const RinominaComando &rinomina)
{
    EsitoLettura esito;
    FileRighe f = LeggiRighe(ingresso);
    if (!f.errore.isEmpty()) {
        esito.descrizione = f.errore;
        esito.riga = f.riga;
        // The phase names the last command met before the fault.
        for (qsizetype i = f.righe.size() - 1; i >= 0; --i) {
            if (f.righe.at(i).startsWith(QLatin1String("OGGETTO"))) {
                esito.fase = Fase(f.righe.value(i + 1), f.righe.value(i + 3));
                break;
            }
        }
        return esito;
    }
    const QStringList &righe = f.righe;
    const qsizetype n = righe.size();

    // Something of a template must be there: a header key at the start of a line, or a
    // command. An empty or a plain text file is no template.
    const bool riconosciuto = std::any_of(righe.cbegin(), righe.cend(), [](const QString &r) {
        if (r.startsWith(QLatin1String("OGGETTO")))
            return true;
        for (int k = 0; k < kNumChiavi; ++k)
            if (r.startsWith(NomeChiave(k)))
                return true;
        return false;
    });
    if (!riconosciuto) {
        esito.descrizione = n == 0 ? QStringLiteral("Il file è vuoto: non è un modello di stampa.")
                                   : QStringLiteral("Il file non contiene né l'intestazione né i comandi di un "
                                                    "modello di stampa.");
        return esito;
    }

    // The commands as the file holds them, in one pass that follows the four lines of each
    // (a string line that begins with "OGGETTO" is a string). The file must not end inside
    // a command: that is checked before anyone is asked to rename.
    struct Grezzo
    {
        qsizetype nome = -1;    // index of the kind's line (-1: a page break)
        qsizetype stringa = -1; // index of the string's line; the string's line number is one more
    };
    // A count or a measure no dialog would take (a damaged or hand-made file) is damage like
    // any other: the values are read as the kind's renderer reads them.
    const auto fuoriLimiti = [&esito](const QString &nome, const QString &stringa, qsizetype riga) {
        const std::optional<ValoreFuori> fuori =
            ValoreFuoriLimitiTenuto(nome == QLatin1String("Label") ? QStringLiteral("Testo") : nome, stringa);
        if (!fuori)
            return false;
        esito.descrizione = QStringLiteral("Riga %1: %2").arg(riga).arg(DescrizioneFuoriLimiti(*fuori));
        esito.riga = riga;
        esito.fase = Fase(nome, stringa);
        return true;
    };
    // Blanks only (what trimming would leave empty), without making the trimmed copy.
    const auto bianca = [](const QString &s) {
        return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.isSpace(); });
    };
    QList<Grezzo> grezzi;
    grezzi.reserve(n / 4 + 1); // four lines a command
    QHash<qsizetype, QString> decodificate; // extended texts with breaks, by their string's line
    for (qsizetype i = 0; i < n; ++i) {
        if (!righe.at(i).startsWith(QLatin1String("OGGETTO")))
            continue;
        if (i + 3 >= n) {
            esito.descrizione = QStringLiteral("Riga %1: il file è troncato a metà di un comando.").arg(n);
            esito.riga = n;
            if (i + 1 < n)
                esito.fase = Fase(righe.at(i + 1), i + 3 < n ? righe.at(i + 3) : QString());
            return esito;
        }
        const QString &nome = righe.at(++i);
        if (bianca(nome))
            continue;
        if (nome == NomeNewPage)
            grezzi.append(Grezzo{});
        if (!righe.at(++i).startsWith(QLatin1String("SPECIFICA")))
            continue; // the command is dropped, the line in its place consumed
        const QString &stringa = righe.at(++i);
        if (nome == NomeNewPage || bianca(stringa))
            continue; // a page break carries no string: whatever stands there is passed over
        // An extended text's string is looked at as it is kept and drawn, its breaks restored.
        const QString letta = nome == NomeTestoEsteso ? DecodificaAcapo(stringa) : stringa;
        if (fuoriLimiti(nome, letta, i + 1))
            return esito;
        if (letta.constData() != stringa.constData())
            decodificate.insert(i, letta); // kept as looked at: its drawings find the answer with it
        grezzi.append(Grezzo{i - 2, i});
    }

    ModelloLetto m;
    m.stili = stiliIniziali;
    m.stampante = LeggiIntestazione(righe, m.stili);
    for (const Grezzo &g : std::as_const(grezzi)) {
        if (g.nome < 0) {
            ChiudiPagina(m.pagine);
            continue;
        }
        const QString &letto = righe.at(g.nome);
        const QString &stringa = righe.at(g.stringa);
        QString nome = letto == QLatin1String("Label") ? QStringLiteral("Testo") : letto;
        for (;;) {
            if (ComandoValido(nome)) {
                // A renamed command is read as its new kind reads its string.
                const QString tenuta = nome != NomeTestoEsteso ? stringa
                    : decodificate.contains(g.stringa)     ? decodificate.value(g.stringa)
                                                           : DecodificaAcapo(stringa);
                if (nome != letto && fuoriLimiti(nome, tenuta, g.stringa + 1))
                    return esito;
                if (m.pagine.isEmpty())
                    ChiudiPagina(m.pagine);
                if (nome == NomeNewPage)
                    ChiudiPagina(m.pagine); // a command renamed to a page break
                else
                    // A picture fill's number meant a picture of the session that wrote
                    // the file: here it names none.
                    m.pagine.last()->Comandi.append(
                        ClsComandi(nome, nome == NomeTestoEsteso ? tenuta : MotiviDaAltraSessione(tenuta)));
                break;
            }
            nome = rinomina ? rinomina(nome) : QString();
            if (nome.isEmpty())
                break;
        }
    }
    esito.modello = std::move(m);
    return esito;
}

QString MessaggioErroreLettura(const EsitoLettura &esito)
{
    // A file refused before any page or command was read (not a template, empty) has no
    // phase to name: the cause follows at once.
    if (esito.fase.trimmed().isEmpty())
        return QStringLiteral("Errore nella lettura del Modello di Stampa.\n\n%1").arg(esito.descrizione);
    return QStringLiteral("Errore nella lettura del Modello di Stampa.\nFase: %1\n\n%2")
        .arg(esito.fase, esito.descrizione);
}

QString TestoRichiestaNomeComando(const QString &percorso, const QString &nome)
{
    return QStringLiteral("Lettura File: %1\n\nOggetto Comando: \"%2\" non gestibile nell'attuale versione del "
                          "software.\n\nSe si desidera, è possibile modificare il nome del Comando.\n\nSpecificare "
                          "il Nome da assegnare al Comando, in sostituzione di \"%2\"\nOppure premere Annulla per "
                          "non registrare lo stesso.")
        .arg(percorso, nome);
}
