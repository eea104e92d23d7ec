// What the material card and the profile card do alike: opening in one of four modes, the
// write-back of the card's row, and the keys of their boxes.
#include "SchedeComuni.h"

#include <QKeyEvent>
#include <cmath>
#include <limits>

#include "archives/ModProfili.h"
#include "archives/modLutria_Gen.h"
#include "finestre/ModificheDialogo.h"
#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/widgets/SelezionaTesto.h"
#include "platform/widgets/TestoFile.h"

namespace {

// These captions are the card's mode: ImpostaPulsantiModo writes them and ModoDi reads them back,
// so both compare against these same strings, exactly, and any other caption reads as view mode.
const QString Registra = QStringLiteral("Registra");
const QString RegistraModifica = QStringLiteral("Registra Modifica");
const QString ConfermaElimina = QStringLiteral("Conferma Elimina");

// Both the main Return key and the keypad Enter count as Enter.
bool invio(const QKeyEvent *k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

// A text box gets the focus with its text selected through SelezionaTesto, so typing replaces it;
// any other widget, such as a button, only takes the focus.
void vaiA(QWidget *w)
{
    if (auto *box = qobject_cast<QLineEdit *>(w))
        SelezionaTesto(*box);
    else
        w->setFocus(Qt::OtherFocusReason);
}

// Other rows holding a number, and the first free one.
struct UsoNumero
{
    int altre = 0;          // rows other than the card's own
    QString sigla;          // designation of the first of them
    qint64 primoLibero = 1; // after the highest number in use (looked up only when needed)
};

// First every row holding `numero` is read and each one whose key is not `propria` is counted. The
// second query, for the highest number, runs only when some other row holds it. Example: rows
// numbered 1, 2 and 5 and a new card asking for 2 give altre 1 and primoLibero 6.
UsoNumero usoDelNumero(const ArchivioScheda &a, qint64 numero, qint64 propria)
{
    UsoNumero uso;
    RecordsetRef rs;
    QString errore;
    a.leggi(rs, QStringLiteral("Select * From ") + a.tabella + QStringLiteral(" Where Numero = ?"), errore, {numero});
    // A failed look-up finds nothing: the write that follows reports the archive's fault.
    if (!errore.isEmpty() || !rs)
        return uso;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        if (rs->chiave() == propria)
            continue;
        // The post-increment makes the test true only on the first other row, so `sigla` names
        // that row and no later one.
        if (uso.altre++ == 0)
            uso.sigla = Designazione(rs);
    }
    if (uso.altre == 0)
        return uso;
    RecordsetRef massimo;
    a.leggi(massimo, QStringLiteral("Select max(Numero) As Massimo From ") + a.tabella, errore, {});
    if (errore.isEmpty() && massimo && massimo->recordCount() > 0) {
        const QVariant m = massimo->value(QStringLiteral("Massimo"));
        // A maximum at 2147483647, the field's largest value, has no number after it, so
        // primoLibero stays 1. std::max keeps the result at least 1: a highest number of -3 gives
        // 1.
        if (!m.isNull() && m.toLongLong() < 2147483647)
            uso.primoLibero = std::max<qint64>(1, m.toLongLong() + 1);
    }
    return uso;
}

// `articolo` and the row named by its designation: "dal materiale "S355"", or "dal
// materiale senza sigla".
QString nomeRiga(const ArchivioScheda &a, const QString &articolo, const QString &sigla)
{
    // An empty designation gives, for example, "dal materiale senza sigla" in place of empty
    // quotes.
    if (sigla.isEmpty())
        return articolo + QStringLiteral(" ") + a.oggetto + QStringLiteral(" senza sigla");
    return articolo + QStringLiteral(" ") + a.oggetto + QStringLiteral(" \"") + sigla + QLatin1Char('"');
}

// A card's number: a whole number from 1 up to the largest the archive's field holds.
constexpr Dominio NumeroScheda{1, 2147483647, ""};

LetturaCasella leggiNumero(const QString &testo, const QString &oggetto)
{
    // The refusal messages built by LeggiCasella name the box as "Numero del <oggetto>".
    return LeggiCasella(testo, QStringLiteral("Numero del ") + oggetto, NumeroScheda);
}

// Only whether the text is a whole number in the domain matters here, so the name passed is empty.
// A text read as 2.5, or one the read refuses, gives nothing.
std::optional<qint64> numeroIntero(const QString &testo)
{
    const LetturaCasella l = leggiNumero(testo, QString());
    if (!l || l->valore() != std::floor(l->valore()))
        return std::nullopt;
    return qint64(l->valore());
}

// Same value: both empty, equal numbers, or equal texts.
bool stessoValore(const QVariant &a, const QVariant &b)
{
    // An invalid and a null variant both count as empty; an empty value equals only another empty
    // one.
    const bool an = !a.isValid() || a.isNull(), bn = !b.isValid() || b.isNull();
    if (an || bn)
        return an == bn;
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB);
    // Numbers compare as numbers only when neither side is a string: an integer 10 and a double
    // 10.0 are equal. A stored text "10" against "10.0" is compared as text and differs.
    const bool numeri = a.typeId() != QMetaType::QString && b.typeId() != QMetaType::QString;
    if (numeri && okA && okB)
        return x == y;
    return a.toString() == b.toString();
}

} // namespace

const ArchivioScheda &ArchivioMateriali()
{
    // Built on the first call and shared afterwards by every card of this kind.
    static const ArchivioScheda a{LeggiRecordset_Materiali, QStringLiteral("Acciaio"), QStringLiteral("materiale"),
                                  QStringLiteral("materiali")};
    return a;
}

const ArchivioScheda &ArchivioProfili()
{
    static const ArchivioScheda a{LeggiRecordset_Profili, QStringLiteral("Profili"), QStringLiteral("profilo"),
                                  QStringLiteral("profili")};
    return a;
}

// Example: proposto "7", some row already holds 7 and the highest number in use is 12, so "13" is
// returned. A text that is no whole number comes back as it is, left to ErroreNumeroScheda when
// the card is written.
QString NumeroLibero(const ArchivioScheda &archivio, const QString &proposto)
{
    const auto numero = numeroIntero(proposto);
    if (!numero)
        return proposto;
    // -1 as the own key because a new card has no row of its own to skip.
    const UsoNumero uso = usoDelNumero(archivio, *numero, -1);
    return uso.altre == 0 ? proposto : Regionale::TestoNumero(uso.primoLibero);
}

void AvvisoNumeroDuplicato(const ArchivioScheda &archivio, const Recordset &rs, const QString &titolo)
{
    const QVariant numero = rs.value(QStringLiteral("Numero"));
    if (numero.isNull())
        return;
    // The current row's key is skipped, so only the other rows holding the same number count.
    const UsoNumero uso = usoDelNumero(archivio, numero.toLongLong(), rs.chiave());
    if (uso.altre == 0)
        return;
    const QString n = QString::number(numero.toLongLong());
    // The count shown adds the card's own row: two other rows with Numero 4 give "ci sono 3".
    MsgBox(QStringLiteral("Nell'archivio ci sono ") + QString::number(uso.altre + 1) + QLatin1Char(' ')
               + archivio.oggetti + QStringLiteral(" con il Numero ") + n + QStringLiteral(": un Numero deve indicare un solo ")
               + archivio.oggetto + QStringLiteral(".\nLa scheda che si apre è ")
               + nomeRiga(archivio, QStringLiteral("quella del"), rs.value(QStringLiteral("sigla")).toString().trimmed())
               + QStringLiteral(". Per correggere l'archivio, registrarlo con un Numero libero (il primo libero è ")
               + QString::number(uso.primoLibero)
               + QStringLiteral(") dalla sua scheda \"Modifica\", oppure eliminarlo dalla scheda \"Elimina\"."),
           Pulsanti::Ok, Icona::Attenzione, titolo);
}

ModoScheda ModoDi(const QPushButton *conferma)
{
    const QString modo = conferma->text();
    if (modo == Registra)
        return ModoScheda::Nuova;
    if (modo == RegistraModifica)
        return ModoScheda::Modifica;
    if (modo == ConfermaElimina)
        return ModoScheda::Elimina;
    return ModoScheda::Visualizza;
}

bool RigaCorrenteOppureAvviso(const RecordsetRef &rs, const QString &avviso, const QString &titolo)
{
    // The record set must be open and on a row: neither before the first nor after the last.
    if (rs && rs->isOpen() && !rs->bof() && !rs->eof())
        return true;
    MsgBox(avviso, Pulsanti::Ok, Icona::Attenzione, titolo);
    return false;
}

std::optional<QString> NumeroProposto(RecordsetRef &rs)
{
    // moveLast moves the record set the list shares. The last row is the last in the record set's
    // order, which need not hold the highest number; NumeroLibero corrects a clash afterwards.
    if (!rs || rs->recordCount() < 1 || !rs->moveLast())
        return std::nullopt;
    const QVariant numero = rs->value(QStringLiteral("Numero"));
    // A double field stays a double, so 4.0 proposes its successor as a double; other non-null
    // types go through qint64.
    if (numero.typeId() == QMetaType::Double)
        return TestoCampo(QVariant(numero.toDouble() + 1));
    if (!numero.isNull())
        return TestoCampo(QVariant(numero.toLongLong() + 1));
    return std::nullopt;
}

QString Designazione(const RecordsetRef &rs)
{
    return rs->value(QStringLiteral("sigla")).toString().trimmed();
}

void ContaScheda(qint16 &numero)
{
    // Example: 32767 stays 32767. A counter of -5 becomes -4 and then 1.
    if (numero < 32767)
        ++numero;
    if (numero < 1)
        numero = 1;
}

void ImpostaPulsantiModo(QPushButton *conferma, QPushButton *chiudi, ModoScheda modo)
{
    if (modo == ModoScheda::Modifica) {
        conferma->setText(RegistraModifica);
    } else if (modo == ModoScheda::Elimina) {
        conferma->setText(ConfermaElimina);
        chiudi->setText(QStringLiteral("Annulla"));
    }
}

QString ErroreNumeroScheda(const QLineEdit *numero, const QString &oggetto)
{
    // The checks run in order: empty box, then a number above the largest, then a number that is
    // not whole or below 1.
    if (numero->text().trimmed().isEmpty())
        return QStringLiteral("Inserire Numero del ") + oggetto + QStringLiteral(". Campo Obbligatorio");
    // The number is written as it is read: it must be whole, or the archive would round
    // it into another record's number.
    const LetturaCasella l = leggiNumero(numero->text(), oggetto);
    const auto v = l.valoreLetto();
    // valoreLetto is tested before the whole-number check, so a number above 2147483647 gets the
    // refusal that names the limits rather than the generic message.
    if (v && *v > NumeroScheda.massimo)
        return l.rifiuto(); // the limit named, as for the other fields
    // "0", below the domain, and "2,5", not whole, both end here.
    if (!l || l->valore() != std::floor(l->valore()))
        return QStringLiteral("Il Campo Numero del ") + oggetto
            + QStringLiteral(" deve essere un numero intero positivo.");
    return {};
}

QString ErroreNumeroInUso(const ArchivioScheda &archivio, const QLineEdit *numero, qint64 propria)
{
    const auto n = numeroIntero(numero->text());
    // A text that is no whole number is not looked up; ErroreNumeroScheda reports it.
    if (!n)
        return {};
    const UsoNumero uso = usoDelNumero(archivio, *n, propria);
    if (uso.altre == 0)
        return {};
    return QStringLiteral("Il Numero ") + QString::number(*n) + QStringLiteral(" è già usato nell'archivio ")
        + nomeRiga(archivio, QStringLiteral("dal"), uso.sigla)
        + QStringLiteral(": inserire un Numero libero (il primo libero è ") + QString::number(uso.primoLibero)
        + QStringLiteral(").");
}

QString NomeCasella(const QString &etichetta)
{
    QString nome = etichetta;
    nome.replace(QLatin1Char('='), QLatin1Char(' '));
    nome.replace(QLatin1Char('.'), QLatin1Char(' '));
    // The replacements leave runs of blanks that simplified() collapses and trims: "Iy       ="
    // gives "Iy".
    return nome.simplified();
}

LetturaCasella LeggiQuantita(const QLineEdit *box, const Dominio *dominio, const QString &nome)
{
    // The widest finite range, so that an infinity or an overflowing text is still refused.
    static constexpr Dominio Finito{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), ""};
    return LeggiCasella(box->text(), nome, dominio ? *dominio : Finito);
}

void ChiudiScheda(QWidget *scheda)
{
    FinestraFiglia::Contenitore(scheda)->close();
}

void BloccaCaselle(const QList<QLineEdit *> &caselle, const QColor &sfondo)
{
    for (QLineEdit *b : caselle) {
        b->setReadOnly(true);
        // Only the Base role changes; the rest of each box's palette is kept.
        QPalette p = b->palette();
        p.setColor(QPalette::Base, sfondo);
        b->setPalette(p);
    }
}

bool TastoScheda(const QKeyEvent *k, QWidget *casella, PuntoCasella punto, QWidget *prossimo)
{
    // The separator rules are checked before Enter. In Decimale mode "." is always swallowed, even
    // in a read-only box, and the regional separator is typed in its place: "," where the comma is
    // the decimal mark.
    if (punto == PuntoCasella::Rifiutato && RifiutaSeparatoreDecimale(casella, k->text()))
        return true;
    if (punto == PuntoCasella::Decimale && k->text() == QLatin1String(".")) {
        auto *box = qobject_cast<QLineEdit *>(casella);
        if (box && !box->isReadOnly())
            box->insert(QString(Regionale::SeparatoreDecimale));
        return true;
    }
    if (invio(k)) {
        vaiA(prossimo);
        return true;
    }
    // False lets the box handle the key as usual; a Libero box reaches here for every key but
    // Enter.
    return false;
}

QWidget *DopoUltimaCasella(QPushButton *conferma, QPushButton *chiudi)
{
    // The confirm button is hidden in view mode, so Enter then leads to close.
    return conferma->isVisible() ? conferma : chiudi;
}

bool ScriviCampo(Recordset &rs, const QString &campo, const QVariant &valore, ErroreDb *errore)
{
    // On refusal the record set's last error is copied; `errore` must point to a value.
    if (rs.setValue(campo, valore))
        return true;
    *errore = rs.lastError();
    return false;
}

bool ScriviNumero(Recordset &rs, const QString &campo, const QString &testoCasella, ErroreDb *errore)
{
    const std::optional<QString> numero = ConvertiPerArchivio(testoCasella);
    // ConvertiPerArchivio gives nothing for a text that is no number; the error, coded
    // ValoreNonValido, quotes the text as typed.
    if (!numero) {
        *errore = {CodiciErroreDb::ValoreNonValido,
                   QStringLiteral("Tipo di dati non corrispondente per il campo ") + campo + QStringLiteral(": ")
                       + testoCasella};
        return false;
    }
    return ScriviCampo(rs, campo, *numero, errore);
}

namespace {

// The card's row, made current whatever filter the list that shares the record set has
// set since the card opened; the filter, lifted when it hides the row, is put back by
// the destructor with the list on the row it showed.
class RigaDellaScheda
{
public:
    RigaDellaScheda(const RecordsetRef &rs, qint64 segno) : m_rs(rs)
    {
        // A null record set gives NessunaRigaCorrente. A negative mark means no row was
        // remembered, so the current row is taken as it is.
        if (!rs) {
            m_errore = {CodiciErroreDb::NessunaRigaCorrente, QStringLiteral("Nessun record corrente.")};
            return;
        }
        // The record set may have moved since the card was filled: the card writes the
        // row it shows, never the one the record set happens to be on.
        if (segno < 0 || rs->bookmark() == segno) {
            m_trovata = true;
            return;
        }
        if (rs->setBookmark(segno)) {
            m_trovata = true;
            return;
        }
        // If the plain move fails and the list has a filter, the filter and the list's current
        // mark are saved and the filter is lifted before a second try. m_filtro is set only after
        // clearFilter succeeds, so the destructor restores only a filter that was really lifted.
        m_errore = rs->lastError();
        if (rs->filter().isEmpty())
            return;
        const Filtro filtro = rs->filter();
        const qint64 segnoLista = rs->bookmark();
        if (!rs->clearFilter())
            return;
        m_filtro = filtro;
        m_segnoLista = segnoLista;
        m_trovata = rs->setBookmark(segno);
        if (m_trovata)
            m_errore = {};
        else
            m_errore = rs->lastError();
    }
    ~RigaDellaScheda()
    {
        if (!m_filtro)
            return;
        // Any edit left pending on the card's row, such as one from a failed compila, is dropped
        // before the filter and the list's row are put back.
        m_rs->cancelUpdate();
        m_rs->setFilter(*m_filtro);
        if (m_segnoLista >= 0)
            m_rs->setBookmark(m_segnoLista);
    }
    RigaDellaScheda(const RigaDellaScheda &) = delete;
    RigaDellaScheda &operator=(const RigaDellaScheda &) = delete;

    bool trovata(ErroreDb *errore) const
    {
        // `errore` is written only on failure.
        if (!m_trovata)
            *errore = m_errore;
        return m_trovata;
    }

private:
    RecordsetRef m_rs;
    bool m_trovata = false;
    ErroreDb m_errore;
    std::optional<Filtro> m_filtro;
    qint64 m_segnoLista = -1;
};

} // namespace

namespace {

// A row the card cannot find any more was deleted since the card was filled.
bool trovataOppureEliminata(const RigaDellaScheda &riga, ErroreDb *errore)
{
    if (riga.trovata(errore))
        return true;
    // Not even without the list's filter: deleted through the record set, or never there.
    *errore = {CodiciErroreDb::RigaNonTrovata, QStringLiteral("La riga non si trova più nel database.")};
    return false;
}

} // namespace

QVector<QVariant> ValoriRiga(const Recordset &rs)
{
    QVector<QVariant> valori;
    // The values are in field order, the order rigaComeLetta compares them in, by index.
    for (int c = 0; c < rs.fieldCount(); ++c)
        valori << rs.value(rs.fieldName(c));
    return valori;
}

bool InserisciRigaScheda(RecordsetRef &rs, const std::function<void(RecordsetRef &, QString &)> &leggi,
                         const std::function<bool(ErroreDb *)> &compila, QString *errore)
{
    QString erroreLettura;
    RecordsetRef nuovo;
    leggi(nuovo, erroreLettura);
    // A read error is recognised by a non-blank text. Only after a successful read does `rs` take
    // the new record set, and it keeps it even when a later step fails.
    if (!erroreLettura.trimmed().isEmpty()) {
        *errore = erroreLettura;
        return false;
    }
    rs = nuovo;
    if (!rs->addNew()) {
        *errore = rs->lastError().descrizione;
        return false;
    }
    ErroreDb e;
    if (!compila(&e) || !rs->update()) {
        // An error set by compila is kept; the record set's last error is used only when compila
        // left none, for example when update failed.
        if (!e.presente())
            e = rs->lastError();
        rs->cancelUpdate();
        *errore = e.descrizione;
        return false;
    }
    return true;
}

namespace {

// Whether the card's row, current in `rs`, holds in the file what the card was filled
// with; if not, why not.
bool rigaComeLetta(const Recordset &rs, const QVector<QVariant> &letti, ErroreDb *errore)
{
    QVector<QVariant> ora;
    // The values are read from the file rather than from the record set's copy, so a change
    // written through another card's record set is seen.
    if (!rs.valoriNelFile(&ora)) {
        *errore = rs.lastError();
        return false;
    }
    QStringList cambiati;
    for (int c = 0; c < ora.size() && c < letti.size(); ++c)
        if (!stessoValore(ora[c], letti[c]))
            cambiati << rs.fieldName(c) + QStringLiteral(" = ") + TestoCampo(ora[c]);
    if (cambiati.isEmpty())
        return true;
    *errore = {CodiciErroreDb::RigaCambiata, cambiati.join(QStringLiteral("; "))};
    return false;
}

} // namespace

bool ModificaRigaScheda(const RecordsetRef &rs, qint64 segno, const QVector<QVariant> &letti,
                        const std::function<bool(ErroreDb *)> &compila, ErroreDb *errore)
{
    const RigaDellaScheda riga(rs, segno);
    // Short-circuit order: compila runs only on a row found unchanged, and update only after
    // compila succeeded. `riga` is declared first, so its destructor restores the list's filter
    // after the cancelUpdate below.
    if (trovataOppureEliminata(riga, errore) && rigaComeLetta(*rs, letti, errore) && compila(errore) && rs->update())
        return true;
    if (!errore->presente())
        *errore = rs->lastError();
    if (rs)
        rs->cancelUpdate();
    return false;
}

bool EliminaRigaScheda(const RecordsetRef &rs, qint64 segno, const QVector<QVariant> &letti, ErroreDb *errore)
{
    const RigaDellaScheda riga(rs, segno);
    // No cancelUpdate here because no edit was begun on the row.
    if (trovataOppureEliminata(riga, errore) && rigaComeLetta(*rs, letti, errore) && rs->deleteCurrent())
        return true;
    if (!errore->presente())
        *errore = rs->lastError();
    return false;
}

bool RicaricaRigaScheda(const RecordsetRef &rs, qint64 segno, const std::function<void()> &riempi,
                        ErroreDb *errore)
{
    const RigaDellaScheda riga(rs, segno);
    if (!trovataOppureEliminata(riga, errore))
        return false;
    // resync re-reads the row from the file before riempi shows it. Both run while `riga` is
    // alive, with the list's filter still lifted, so the card refills from its own row.
    if (!rs->resync()) {
        *errore = rs->lastError();
        return false;
    }
    riempi();
    return true;
}

void SegnalaScritturaRifiutata(const ArchivioScheda &archivio, const QString &primaRiga, const QString &numero,
                               const ErroreDb &errore, const QString &titolo, const std::function<void()> &ricarica)
{
    const QString questo = QStringLiteral("Il ") + archivio.oggetto + QStringLiteral(" N. ") + numero.trimmed();
    // Three outcomes: a deleted row and any other error only inform; a changed row asks whether to
    // reload.
    if (errore.numero == CodiciErroreDb::RigaNonTrovata) {
        MsgBox(primaRiga + QStringLiteral("\n\n") + questo
                   + QStringLiteral(" non si trova più nell'archivio: è stato eliminato dopo l'apertura di questa "
                                    "scheda. I valori scritti restano nella scheda; per registrarli di nuovo, "
                                    "aprire una scheda nuova dall'elenco."),
               Pulsanti::Ok, Icona::Critico, titolo);
        return;
    }
    if (errore.numero != CodiciErroreDb::RigaCambiata) {
        MsgBox(primaRiga + QStringLiteral("\n\n") + errore.descrizione, Pulsanti::Ok, Icona::Critico, titolo);
        return;
    }
    const Risposta r = MsgBox(
        primaRiga + QStringLiteral("\n\n") + questo
            + QStringLiteral(" è stato modificato nell'archivio dopo l'apertura di questa scheda (da un'altra "
                             "scheda): registrando questa si perderebbero quelle modifiche.\nOra nell'archivio: ")
            + errore.descrizione
            + QStringLiteral(".\n\nMostrare nella scheda i valori ora registrati?\nSì: la scheda mostra i valori "
                             "dell'archivio, e quanto scritto qui va ripetuto. No: la scheda resta com'è, non "
                             "registrata."),
        Pulsanti::SiNo, Icona::Attenzione, titolo);
    // Yes does nothing when no `ricarica` is given.
    if (r == Risposta::Si && ricarica)
        ricarica();
}

bool ChiusuraScheda(const QWidget *scheda, const QStringList &mostrato, ModoScheda modo, const QString &nomeScheda,
                    const QString &titolo, const std::function<bool()> &conferma)
{
    QString testo;
    // View and delete modes leave the text empty, so those cards always close without asking.
    if (modo == ModoScheda::Nuova)
        testo = QStringLiteral("Attenzione!\nLa Scheda non è stata registrata. \n");
    else if (modo == ModoScheda::Modifica)
        testo = QStringLiteral("Attenzione!\nLe modifiche apportate alla Scheda non sono state registrate. \n");
    // A card whose boxes still match the snapshot taken when it was shown closes without asking.
    if (testo.isEmpty() || FinestraFiglia::StatoCaselle(scheda) == mostrato)
        return true;
    testo += QStringLiteral("Salvare la Scheda ") + nomeScheda + QStringLiteral(" prima di Uscire?");
    switch (MsgBox(testo, Pulsanti::SiNoAnnulla, Icona::Domanda, titolo)) {
    case Risposta::No: return true;
    case Risposta::Si:
        // The card closes only once its record is written; otherwise it stays open with
        // the message of what went wrong, and the typing is not lost.
        return conferma();
    // Annulla, or the message box closed some other way, keeps the card open.
    default: return false;
    }
}
