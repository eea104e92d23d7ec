// What the material card and the profile card do alike: opening in one of four modes, the
// write-back of the card's row, and the keys of their boxes.
#include "SchedeComuni.h"

#include <QKeyEvent>
#include <cmath>

#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/widgets/SelezionaTesto.h"

namespace {

const QString Registra = QStringLiteral("Registra");
const QString RegistraModifica = QStringLiteral("Registra Modifica");
const QString ConfermaElimina = QStringLiteral("Conferma Elimina");

bool invio(const QKeyEvent *k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

void vaiA(QWidget *w)
{
    if (auto *box = qobject_cast<QLineEdit *>(w))
        SelezionaTesto(*box);
    else
        w->setFocus(Qt::OtherFocusReason);
}

} // namespace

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
    if (rs && rs->isOpen() && !rs->bof() && !rs->eof())
        return true;
    MsgBox(avviso, Pulsanti::Ok, Icona::Attenzione, titolo);
    return false;
}

std::optional<QString> NumeroProposto(RecordsetRef &rs)
{
    if (!rs || rs->recordCount() < 1 || !rs->moveLast())
        return std::nullopt;
    const QVariant numero = rs->value(QStringLiteral("Numero"));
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
    if (numero->text().trimmed().isEmpty())
        return QStringLiteral("Inserire Numero del ") + oggetto + QStringLiteral(". Campo Obbligatorio");
    // The number is written as the regional rules read it: it must be whole, or the
    // archive would round it into another record's number.
    const auto v = Regionale::IsNumeric(numero->text()) ? Regionale::ToNumber(numero->text()) : std::nullopt;
    if (!v || *v < 1 || *v > 2147483647.0 || *v != std::floor(*v))
        return QStringLiteral("Il Campo Numero del ") + oggetto
            + QStringLiteral(" deve essere un numero intero positivo.");
    return {};
}

void ChiudiScheda(QWidget *scheda)
{
    FinestraFiglia::Contenitore(scheda)->close();
}

void BloccaCaselle(const QList<QLineEdit *> &caselle, const QColor &sfondo)
{
    for (QLineEdit *b : caselle) {
        b->setReadOnly(true);
        QPalette p = b->palette();
        p.setColor(QPalette::Base, sfondo);
        b->setPalette(p);
    }
}

bool TastoScheda(const QKeyEvent *k, QWidget *casella, PuntoCasella punto, QWidget *prossimo)
{
    const bool punteggiatura = k->text() == QLatin1String(",") || k->text() == QLatin1String(".");
    if (punto == PuntoCasella::Rifiutato && punteggiatura)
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
    return false;
}

QWidget *DopoUltimaCasella(QPushButton *conferma, QPushButton *chiudi)
{
    return conferma->isVisible() ? conferma : chiudi;
}

bool ScriviCampo(Recordset &rs, const QString &campo, const QVariant &valore, ErroreDb *errore)
{
    if (rs.setValue(campo, valore))
        return true;
    *errore = rs.lastError();
    return false;
}

bool ScriviNumero(Recordset &rs, const QString &campo, const QString &testoCasella, ErroreDb *errore)
{
    const std::optional<QString> numero = ConvertiPerArchivio(testoCasella);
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
        m_rs->cancelUpdate();
        m_rs->setFilter(*m_filtro);
        if (m_segnoLista >= 0)
            m_rs->setBookmark(m_segnoLista);
    }
    RigaDellaScheda(const RigaDellaScheda &) = delete;
    RigaDellaScheda &operator=(const RigaDellaScheda &) = delete;

    bool trovata(ErroreDb *errore) const
    {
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

bool InserisciRigaScheda(RecordsetRef &rs, const std::function<void(RecordsetRef &, QString &)> &leggi,
                         const std::function<bool(ErroreDb *)> &compila, QString *errore)
{
    QString erroreLettura;
    RecordsetRef nuovo;
    leggi(nuovo, erroreLettura);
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
        if (!e.presente())
            e = rs->lastError();
        rs->cancelUpdate();
        *errore = e.descrizione;
        return false;
    }
    return true;
}

bool ModificaRigaScheda(const RecordsetRef &rs, qint64 segno, const std::function<bool(ErroreDb *)> &compila,
                        ErroreDb *errore)
{
    const RigaDellaScheda riga(rs, segno);
    if (riga.trovata(errore) && compila(errore) && rs->update())
        return true;
    if (!errore->presente())
        *errore = rs->lastError();
    if (rs)
        rs->cancelUpdate();
    return false;
}

bool EliminaRigaScheda(const RecordsetRef &rs, qint64 segno, ErroreDb *errore)
{
    const RigaDellaScheda riga(rs, segno);
    if (riga.trovata(errore) && rs->deleteCurrent())
        return true;
    if (!errore->presente())
        *errore = rs->lastError();
    return false;
}
